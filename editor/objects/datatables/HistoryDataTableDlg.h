#pragma once
#include "common/PropertyDialog.h"
#include "datatables/HistoryDataTable.h"

namespace Ui {
class HistoryDataTableDlg;
}

class ColumnTitleRows;

// The property dialog of the history-data table (PropertyDialog): colours,
// the column titles and their fonts per language, the two time columns and
// their formats, the rows' font, row count and column widths; the group
// and the items shown; the display condition. The control register of
// older projects is neither shown nor changed. OK checks the display bit,
// then that an item is shown, and leaves both languages at the editor's.
class HistoryDataTableDlg : public PropertyDialog<HistoryDataTable>
{
    Q_OBJECT
public:
    HistoryDataTableDlg(const HistoryDataTable* object, QWidget* parent = nullptr);
    ~HistoryDataTableDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    void FillItemRows();
    // The rows' check boxes as the item flags.
    QList<bool> CheckedItems() const;
    void FollowItemBoxes();
    void ShowTimeWidgets();
    void ConnectOwn();

    Ui::HistoryDataTableDlg* ui;
    ColumnTitleRows* m_Titles;
};
