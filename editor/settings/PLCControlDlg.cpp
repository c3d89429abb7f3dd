/*
 * Edits three control registers and two lists of switch entries, one driven by words and one by
 * bits. The dialog works on its own copies of the lists; entries are added, changed and deleted
 * there, and accept puts them into the project after its checks. Row i of a table is entry i of
 * its list, so both must change together. Below the entries each table has one blank row, which
 * stands for a new entry and has no counterpart in the list.
 */
#include "PLCControlDlg.h"

#include "AddrFieldRow.h"
#include "BitSwitchFrameDlg.h"
#include "MyTableWidgetItem.h"
#include "PLCControl.h"
#include "SettingsDialogKit.h"
#include "SwitchTargets.h"
#include "UiService.h"
#include "Utility.h"
#include "WordSwitchFrameDlg.h"
#include "ui_plccontroldlg.h"

#include <QHeaderView>
#include <QMenu>

// The lists are copied here, so Cancel simply drops the changes. The registers keep pointers into
// the control record, which therefore has to outlive the dialog.
PLCControlDlg::PLCControlDlg(PLCControl* control, QWidget* parent)
    : QDialog(parent), ui(new Ui::PLCControlDlg), m_Control(control), m_WordList(control->wordSwFrameList),
      m_BitList(control->bitSwFrameList)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    m_Registers = {
        {ui->ckbCtrlChangeRecipe,
         new AddrFieldRow(this, ui->editAddrChangeRecipe, ui->btnAddrChangeRecipe, control->addrChangeRecipe,
                          tr("更改配方")),
         &control->ctrlChangeRecipe, &control->addrChangeRecipe},
        {ui->ckbCtrlWriteRecipe,
         new AddrFieldRow(this, ui->editAddrWriteRecipe, ui->btnAddrWriteRecipe, control->addrWriteRecipe,
                          tr("写入配方")),
         &control->ctrlWriteRecipe, &control->addrWriteRecipe},
        {ui->ckbCtrlCurGrade,
         new AddrFieldRow(this, ui->editAddrCtrlCurGrade, ui->btnAddrCtrlCurGrade, control->addrCtrlCurGrade,
                          tr("用户等级")),
         &control->ctrlCurGrade, &control->addrCtrlCurGrade}};
    InitDialog();
}

PLCControlDlg::~PLCControlDlg()
{
    delete ui;
}

// Fills the widgets first and connects them last, so that loading does not trigger the handlers.
void PLCControlDlg::InitDialog()
{
    for (const Register& reg : qAsConst(m_Registers)) {
        reg.box->setChecked(*reg.enabled);
        reg.field->Fill();
        reg.field->SetVisible(reg.box->isChecked());
    }

    ui->ckbWordSwFrame->setChecked(m_Control->wordSwFrame);
    ui->tableWordSwFrame->setVisible(ui->ckbWordSwFrame->isChecked());
    for (int i = 0; i < m_WordList.size(); ++i) {
        // The table must already have its blank row: inserting at i puts the entries above it and
        // leaves it at the bottom.
        ui->tableWordSwFrame->insertRow(i);
        ShowWordRow(i, m_WordList.at(i));
    }
    ui->ckbBitSwFrame->setChecked(m_Control->bitSwFrame);
    for (int i = 0; i < m_BitList.size(); ++i) {
        ui->tableBitSwFrame->insertRow(i);
        // a target is found again by its number, which survives renumbering
        ShowBitRow(i, m_BitList.at(i), true);
    }
    ui->tableBitSwFrame->setVisible(ui->ckbBitSwFrame->isChecked());
    const QList<int> wordWidths{80, 80};
    const QList<int> bitWidths{80, 80, 125};
    for (QTableWidget* table : {ui->tableWordSwFrame, ui->tableBitSwFrame}) {
        const QList<int>& widths = table == ui->tableWordSwFrame ? wordWidths : bitWidths;
        for (int column = 0; column < widths.size(); ++column)
            table->setColumnWidth(column, widths.at(column));
        table->horizontalHeader()->setStretchLastSection(true);
        table->verticalHeader()->setDefaultSectionSize(25);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Gives the blank row empty items in all its columns. It has to follow the inserts, as
        // rowCount() - 1 is the blank row in the finished table.
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(table->rowCount() - 1, column, new MyTableWidgetItem);
    }
    m_WordMenu = MakeMenu(ui->tableWordSwFrame);
    m_BitMenu = MakeMenu(ui->tableBitSwFrame);
    // Delete removes the current bit entry from anywhere in the dialog
    m_BitMenu.actDelete->setShortcut(QKeySequence::Delete);
    addAction(m_BitMenu.actDelete);

    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &PLCControlDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &PLCControlDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this,
            [this] { SettingsDialogKit::ShowHelp(QStringLiteral("PLCControl"), this); });
    for (const Register& reg : qAsConst(m_Registers)) {
        AddrFieldRow* field = reg.field;
        connect(reg.box, &QCheckBox::stateChanged, this, [field](int state) { field->SetVisible(state != 0); });
    }
    connect(ui->ckbWordSwFrame, &QCheckBox::stateChanged, this,
            [this](int state) { ui->tableWordSwFrame->setVisible(state != 0); });
    connect(ui->ckbBitSwFrame, &QCheckBox::stateChanged, this,
            [this](int state) { ui->tableBitSwFrame->setVisible(state != 0); });
    connect(m_WordMenu.actNew, &QAction::triggered, this, &PLCControlDlg::actNewWordTriggered);
    connect(m_WordMenu.actEdit, &QAction::triggered, this, [this] {
        // currentRow() is -1 when no cell is current. The blank row gets past this test, but the
        // edit method refuses it because it lies beyond the list.
        if (ui->tableWordSwFrame->currentRow() >= 0)
            EditWordSwFrame(ui->tableWordSwFrame->currentRow());
    });
    connect(m_WordMenu.actDelete, &QAction::triggered, this,
            [this] { DeleteRow(ui->tableWordSwFrame, ui->tableWordSwFrame->currentRow()); });
    connect(m_BitMenu.actNew, &QAction::triggered, this, &PLCControlDlg::actNewTriggered);
    connect(m_BitMenu.actEdit, &QAction::triggered, this, [this] {
        if (ui->tableBitSwFrame->currentRow() >= 0)
            EditBitSwFrame(ui->tableBitSwFrame->currentRow());
    });
    connect(m_BitMenu.actDelete, &QAction::triggered, this,
            [this] { DeleteRow(ui->tableBitSwFrame, ui->tableBitSwFrame->currentRow()); });
    // Qt sends this signal only while the table's context menu policy is CustomContextMenu.
    connect(ui->tableWordSwFrame, &QTableWidget::customContextMenuRequested, this,
            [this] { ShowMenu(ui->tableWordSwFrame, m_WordMenu); });
    connect(ui->tableBitSwFrame, &QTableWidget::customContextMenuRequested, this,
            [this] { ShowMenu(ui->tableBitSwFrame, m_BitMenu); });
    connect(ui->tableWordSwFrame, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (IsNewRow(ui->tableWordSwFrame, row))
            actNewWordTriggered();
        else
            EditWordSwFrame(row);
    });
    connect(ui->tableBitSwFrame, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (IsNewRow(ui->tableBitSwFrame, row))
            actNewTriggered();
        else
            EditBitSwFrame(row);
    });
}

// The table owns the menu and the menu owns its actions, so nothing here needs deleting. The
// braces are evaluated from left to right, which fixes the order of the menu entries.
PLCControlDlg::TableMenu PLCControlDlg::MakeMenu(QTableWidget* table)
{
    auto* menu = new QMenu(table);
    TableMenu actions{menu, menu->addAction(tr("新建")), menu->addAction(tr("编辑")), menu->addAction(tr("删除"))};
    return actions;
}

// Follows the current row: the blank row offers only New, an entry row only Edit and Delete.
void PLCControlDlg::ShowMenu(QTableWidget* table, const TableMenu& menu)
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    const bool newRow = IsNewRow(table, row);
    menu.actNew->setEnabled(newRow);
    menu.actEdit->setEnabled(!newRow);
    menu.actDelete->setEnabled(!newRow);
    menu.menu->popup(QCursor::pos());
}

// Leaves out the blank row, so the result is the number of entries and also the index of the blank
// row.
int PLCControlDlg::EntryRows(const QTableWidget* table)
{
    return table->rowCount() - 1;
}

bool PLCControlDlg::IsNewRow(const QTableWidget* table, int row)
{
    return row == EntryRows(table);
}

// Needed after a deletion: the headers move with their rows, so deleting the second of three would
// leave 1 and 3.
void PLCControlDlg::RenumberRows(QTableWidget* table)
{
    for (int row = 0; row < EntryRows(table); ++row)
        table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
}

// Takes the size before adding, so a list may grow to MaxSwitches entries and the next one is
// refused.
bool PLCControlDlg::HasRoom(int count)
{
    // the project and the panel count each list in one byte
    if (count < PLCControl::MaxSwitches)
        return true;
    SettingsDialogKit::Warn(this, tr("每个列表最多只能有255项!"));
    return false;
}

void PLCControlDlg::ShowWordRow(int row, const StcWordSwFrame& entry)
{
    QTableWidget* table = ui->tableWordSwFrame;
    table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    table->setItem(row, 0, new MyTableWidgetItem(Utility::GetAddrText(entry.addr)));
    // Type 0 switches a screen and type 1 a window. For other types the cell is emptied: takeItem
    // hands the item over to the caller, which is why it is deleted, and deleting null does no
    // harm.
    if (entry.switchType == 0)
        table->setItem(row, 1, new MyTableWidgetItem(tr("画面")));
    else if (entry.switchType == 1)
        table->setItem(row, 1, new MyTableWidgetItem(tr("窗口")));
    else
        delete table->takeItem(row, 1);
}

// The target text is found in two ways. On loading it is searched by the stored number; straight
// after the entry dialog it is taken by the index in the entry.
void PLCControlDlg::ShowBitRow(int row, const StcBitSwFrame& entry, bool byNumber)
{
    QTableWidget* table = ui->tableBitSwFrame;
    table->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
    table->setItem(row, 0, new MyTableWidgetItem(QString::number(entry.condition ? 1 : 0)));
    table->setItem(row, 1, new MyTableWidgetItem(Utility::GetAddrText(entry.addr)));
    QString target;
    if (byNumber) {
        // A number that matches no target leaves the text empty, so the row still appears, with a
        // blank target cell.
        for (const QString& text : SwitchTargets::Texts(entry.switchType))
            if (SwitchTargets::NumberOf(text) == entry.frameNo)
                target = text;
    } else {
        target = SwitchTargets::TextAt(entry.switchType, entry.frameIndex);
    }
    table->setItem(row, 2, new MyTableWidgetItem(target));
}

// The entry dialog gets a pointer to the entry, so callers pass a local copy and put it into the
// list only when this returns true. A cancelled dialog then changes nothing.
template<typename Dialog, typename Entry>
bool PLCControlDlg::Confirm(Entry& entry)
{
    // the entry dialog deletes itself when closed
    return UiService::Instance()->Exec(new Dialog(&entry, this)) == QDialog::Accepted;
}

void PLCControlDlg::actNewWordTriggered()
{
    // Asked before the entry dialog opens, so the user does not fill in an entry that could not be
    // added.
    if (!HasRoom(m_WordList.size()))
        return;
    StcWordSwFrame entry;
    if (!Confirm<WordSwitchFrameDlg>(entry))
        return;
    // With three entries the table has four rows and this gives 3: the new row takes that place,
    // the blank one moves to 4, and the append below puts the entry at index 3 of the list.
    const int row = EntryRows(ui->tableWordSwFrame);
    ui->tableWordSwFrame->insertRow(row);
    ShowWordRow(row, entry);
    m_WordList.append(entry);
}

void PLCControlDlg::actNewTriggered()
{
    if (!HasRoom(m_BitList.size()))
        return;
    StcBitSwFrame entry;
    if (!Confirm<BitSwitchFrameDlg>(entry))
        return;
    const int row = EntryRows(ui->tableBitSwFrame);
    ui->tableBitSwFrame->insertRow(row);
    // Shown by index rather than by number, as the entry comes fresh from its dialog.
    ShowBitRow(row, entry, false);
    m_BitList.append(entry);
}

void PLCControlDlg::EditWordSwFrame(int row)
{
    // Also turns away a double click or a menu call on the blank row, whose index equals the size
    // of the list.
    if (row < 0 || row >= m_WordList.size())
        return;
    StcWordSwFrame entry = m_WordList.at(row);
    if (!Confirm<WordSwitchFrameDlg>(entry))
        return;
    ShowWordRow(row, entry);
    m_WordList[row] = entry;
}

// Works like EditWordSwFrame, on a copy that replaces the entry only after OK.
void PLCControlDlg::EditBitSwFrame(int row)
{
    if (row < 0 || row >= m_BitList.size())
        return;
    StcBitSwFrame entry = m_BitList.at(row);
    if (!Confirm<BitSwitchFrameDlg>(entry))
        return;
    ShowBitRow(row, entry, false);
    m_BitList[row] = entry;
}

// Takes the row out of the table and its entry out of the list at the same index. The test covers
// -1, for no current cell, and the blank row, which must stay.
void PLCControlDlg::DeleteRow(QTableWidget* table, int row)
{
    if (row < 0 || IsNewRow(table, row))
        return;
    table->removeRow(row);
    RenumberRows(table);
    if (table == ui->tableWordSwFrame)
        m_WordList.removeAt(row);
    else
        m_BitList.removeAt(row);
}

// Turns each address into text and parses it again, which puts stored addresses through the same
// parser as typed ones. The entries are not const because the parser gets the address to write to;
// these are the dialog's copies, so the project is not touched.
template<typename Entry>
bool PLCControlDlg::CheckEntries(QList<Entry>& entries, bool word, const QString& label)
{
    for (int n = 1; n <= entries.size(); ++n) {
        StcAddr& addr = entries[n - 1].addr;
        // Goes in as the row's name, such as the label followed by 2 for the second entry, and is
        // the text shown when parsing fails.
        QString failure = label + QString::number(n);
        if (!Utility::ParseAddrText(word, Utility::GetAddrText(addr), addr, failure)) {
            SettingsDialogKit::Warn(this, failure);
            return false;
        }
    }
    return true;
}

// Makes all its checks before the first write, so a refusal leaves the project as it was and the
// dialog open.
void PLCControlDlg::accept()
{
    for (const Register& reg : qAsConst(m_Registers))
        if (!reg.field->Check(reg.box->isChecked()))
            return;
    const bool word = ui->ckbWordSwFrame->isChecked();
    const bool bit = ui->ckbBitSwFrame->isChecked();
    // A list that is switched on needs at least one entry; the blank row does not count. A list
    // that is switched off may be empty, and its addresses are not checked.
    if (word && EntryRows(ui->tableWordSwFrame) == 0) {
        SettingsDialogKit::Warn(this, tr("字控制画面切换缺少设置项!"));
        return;
    }
    if (bit && EntryRows(ui->tableBitSwFrame) == 0) {
        SettingsDialogKit::Warn(this, tr("位控制画面切换缺少设置项!"));
        return;
    }
    if (word && !CheckEntries(m_WordList, true, tr("字控制画面切换地址-")))
        return;
    if (bit && !CheckEntries(m_BitList, false, tr("位控制画面切换地址-")))
        return;
    // Writes through the pointers set in the constructor, straight into the control record.
    for (const Register& reg : qAsConst(m_Registers)) {
        *reg.enabled = reg.box->isChecked();
        *reg.addr = reg.field->addr;
    }
    m_Control->wordSwFrame = word;
    m_Control->bitSwFrame = bit;
    // The lists are stored even when their boxes are off, so the entries are still there when the
    // switching is turned on again.
    m_Control->wordSwFrameList = m_WordList;
    m_Control->bitSwFrameList = m_BitList;
    SettingsDialogKit::MarkChanged();
    QDialog::accept();
}
