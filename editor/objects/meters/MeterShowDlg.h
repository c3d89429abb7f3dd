#pragma once
#include "common/PropertyDialog.h"
#include "meters/MeterShow.h"

class DialRangePage;
class ScaleMarksPage;
class QButtonGroup;

namespace Ui {
class MeterShowDlg;
}

// The property dialog of the meter (PropertyDialog): on the basic tab the
// direction, data type, read address, value range (DialRangePage), dial
// style and colours and the flashing rows; the scale tab (ScaleMarksPage);
// the display condition.
class MeterShowDlg : public PropertyDialog<MeterShow>
{
    Q_OBJECT
public:
    MeterShowDlg(const MeterShow* object, QWidget* parent = nullptr);
    ~MeterShowDlg() override;

public Q_SLOTS:
    void btnReadAddrClicked();
    void on_btnMeterShape_clicked();

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}
    void ReadChoices(MeterShowData& data) const override;

private:
    Ui::MeterShowDlg* ui;
    DialRangePage* m_Range;
    ScaleMarksPage* m_Scale;
    QButtonGroup* m_Direction;
};
