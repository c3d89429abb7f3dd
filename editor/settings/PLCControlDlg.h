#pragma once
#include "StcBitSwFrame.h"
#include "StcWordSwFrame.h"

#include <QDialog>
#include <QList>

class AddrFieldRow;
class PLCControl;
class QAction;
class QCheckBox;
class QMenu;
class QTableWidget;

namespace Ui {
class PLCControlDlg;
}

// What the PLC controls on the panel: the recipe-change, recipe-write and
// user-level registers, and screen switching by PLC words and bits, each
// list in a table whose last row "新建" adds an entry. Works on copies; OK
// writes them into the project's record.
class PLCControlDlg : public QDialog
{
    Q_OBJECT
public:
    PLCControlDlg(PLCControl* control, QWidget* parent = nullptr);
    ~PLCControlDlg() override;

public Q_SLOTS:
    void accept() override;

private:
    struct Register
    {
        QCheckBox* box;
        AddrFieldRow* field;
        bool* enabled;    // the record's flag
        StcAddr* addr;    // the record's address
    };
    // The actions of one table's context menu.
    struct TableMenu
    {
        QMenu* menu;
        QAction* actNew;
        QAction* actEdit;
        QAction* actDelete;
    };

    void InitDialog();
    TableMenu MakeMenu(QTableWidget* table);
    void ShowMenu(QTableWidget* table, const TableMenu& menu);
    // The entry rows above the "新建" row.
    static int EntryRows(const QTableWidget* table);
    static bool IsNewRow(const QTableWidget* table, int row);
    static void RenumberRows(QTableWidget* table);
    // A refusal when the list cannot take another entry.
    bool HasRoom(int count);

    // Runs the entry dialog on a working entry; whether it was confirmed.
    template<typename Dialog, typename Entry>
    bool Confirm(Entry& entry);
    void ShowWordRow(int row, const StcWordSwFrame& entry);
    void ShowBitRow(int row, const StcBitSwFrame& entry, bool byNumber);
    void actNewWordTriggered();
    void actNewTriggered();
    void EditWordSwFrame(int row);
    void EditBitSwFrame(int row);
    void DeleteRow(QTableWidget* table, int row);
    // Each entry's address read again from its text, as a word or bit address.
    template<typename Entry>
    bool CheckEntries(QList<Entry>& entries, bool word, const QString& label);

    Ui::PLCControlDlg* ui;
    PLCControl* m_Control;
    QList<Register> m_Registers;
    QList<StcWordSwFrame> m_WordList;
    QList<StcBitSwFrame> m_BitList;
    TableMenu m_WordMenu;
    TableMenu m_BitMenu;
};
