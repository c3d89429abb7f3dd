#pragma once
#include "common/PropertyDialog.h"
#include "xycurvesbars/DataGroup.h"

#include <array>

class QComboBox;
class QPushButton;

namespace Ui {
class DataGroupDlg;
}

// The property dialog of the data-group display (PropertyDialog, no
// preview drawn): on the basic tab the background, data type, trigger bits
// and the bars with their read addresses, one bar's address shown at a
// time; on the axis tab the colours and the two axes; on the curve tab the
// six bars' fill, outline and colour; the display condition. The typed
// bar addresses wait in the edited value and are parsed at OK, each for
// every value the panel reads from it.
class DataGroupDlg : public PropertyDialog<DataGroup>
{
    Q_OBJECT
public:
    DataGroupDlg(const DataGroup* object, QWidget* parent = nullptr);
    ~DataGroupDlg() override;

    // The bar whose address the read-address field shows.
    int CurrentBar() const { return m_CurrentBar; }

public Q_SLOTS:
    void spinNumCurvesValueChanged(int bars);
    void cbCurentChanelIndedxChanged(int bar);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    struct BarRow
    {
        QComboBox* style;
        QComboBox* lineType;
        QPushButton* colour;
        QWidget* group;
    };

    void LoadOwn();
    void ConnectOwn();
    void ShowAxisRows();
    bool CheckBars(QString* failure);
    bool CheckValueRange(QString* failure) const;

    Ui::DataGroupDlg* ui;
    std::array<BarRow, StcBarBuffer::MaxBars> m_BarRows;
    int m_CurrentBar = 0;
};
