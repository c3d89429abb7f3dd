#pragma once
#include "common/PropertyDialog.h"
#include "stepbuttons/SliderSwitch.h"

class QButtonGroup;
class QPushButton;

namespace Ui {
class SliderSwitchDlg;
}

// The property dialog of the slider: its colours, data type, written
// register and range ("基本"), its scale with ticks, marks, position and
// direction ("刻度"), and the touch, notification and display conditions.
// The colours, the data type and the scale settings are written at once;
// the range and the conditions at OK, which parses the range as numbers of
// the data type.
class SliderSwitchDlg : public PropertyDialog<SliderSwitch>
{
    Q_OBJECT
public:
    SliderSwitchDlg(const SliderSwitch* object, QWidget* parent = nullptr);
    ~SliderSwitchDlg() override;

    // The range a data type offers when it is chosen.
    static QStringList RangeOf(quint8 dataType);

public Q_SLOTS:
    void btnBgColorClicked();
    void btnSlideRailColorClicked();
    void btnSlideBgColorClicked();
    void btnSlideBorderColorClicked();
    void btnScaleColorClicked();
    void btngpScalePosClicked(int id);
    void btngpScaleDirectionClicked(int id);
    void cbSlideDataTypeIndexChanged(int index);
    void btnWriteAddrClicked();
    void ckbShowScaleStateChanged(int state);
    void ckbScaleMarkStateChanged(int state);
    void cbScaleMarkFontSizeTextChanged(const QString& text);
    void spinNumMajorScaleValueChanged(int value);
    void spinNumMinorScaleValueChanged(int value);
    void editScaleMarkMinEditingFinished();
    void editScaleMarkMaxEditingFinished();
    void spinScaleMarkTotalDigitsValueChanged(int value);
    void spinScaleMarkFracDigitsValueChanged(int value);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;
    void ReadChoices(SliderSwitchData& data) const override;

private:
    void LoadOwn();
    void ConnectOwn();
    // The range edits take only values of the data type.
    void BoundRange(quint8 dataType);
    bool CheckRange(QString* failure);
    bool CheckScaleMarks(QString* failure) const;
    // The data type the combo shows.
    quint8 ShownDataType() const;

    Ui::SliderSwitchDlg* ui;
    QButtonGroup* m_ScalePos;
    QButtonGroup* m_ScaleDirection;
};
