#pragma once
#include "StcAddr.h"
#include "StcHisdataItem.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
struct StcHisdataSample;

namespace Ui {
class HisdataSampleDlg;
}

// One history-data group: its name, how many samples the panel keeps, when
// it samples (every few seconds, or on a trigger bit that is on, off or
// changes), what it does when full, and its data items. It works on copies
// of the items and of the two addresses; OK writes the group once the
// addresses in use parse, the name is set and there is an item, and marks
// the data collection changed. It deletes itself when closed.
class HisdataSampleDlg : public QDialog
{
    Q_OBJECT
public:
    HisdataSampleDlg(StcHisdataSample* group, QWidget* parent = nullptr);
    ~HisdataSampleDlg() override;

    // Runs the dialog on `group`; whether it was confirmed (and the group
    // written). The main window's history-data commands take this one.
    static bool Edit(StcHisdataSample& group, QWidget* parent);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbHisdataLangTypeCurrentIndexChanged(int index);
    void btngpSampleModeClicked(int id);
    void cbTriggerConditionCurrentIndexChanged(int index);
    void btnTriggerAddrClicked();
    void ckbInformStateChanged(int state);
    void btnInformAddrClicked();
    void btnNewClicked();
    void btnEditClicked();
    void btnDeleteClicked();
    void btnDelAllClicked();
    void tableHisdataItemsDoubleClicked(int row, int column);
    void btnHelpClicked();

private:
    // Runs the item dialog on `item`; whether it was confirmed.
    bool EditItem(StcHisdataItem& item, bool countEditable);
    void AppendRow(const StcHisdataItem& item);
    void ShowRow(int row, const StcHisdataItem& item);
    void EditRow(int row);
    void RenumberRows();
    void ShowModeWidgets(int mode);

    Ui::HisdataSampleDlg* ui;
    StcHisdataSample* m_Group;
    QList<StcHisdataItem> m_Items;   // row r shows entry r
    StcAddr m_TriggerAddr;
    StcAddr m_InformAddr;
    QButtonGroup* m_Modes;
};
