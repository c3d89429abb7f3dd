/*
 * Lists the addresses in use across a project and lets the user jump to a place or edit its
 * address in the table. ProjectAddressWalk reports places, AddAddrRow collects them in m_Pending
 * and in parallel lists indexed by row, and FlushRows then puts the rows into the table. Addresses
 * that an object ties together are linked while its screen is walked, so one edit writes them all.
 * A double click goes from the row back to its screen and object by parsing the texts shown, so
 * their format matters to JumpTo.
 */
#include "AddrListDlg.h"
#include "DialogKit.h"
#include "ui_addrlistdlg.h"

#include "AddressInputDlg.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MyTableWidgetItem.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "ProjectAddressWalk.h"
#include "QNProject.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QPushButton>

namespace AddrListDlgParts {

// What an in-place edit changes, in QNProject's change kinds.
enum ChangeKind { MacroChange = 1, SettingsChange = 4, ObjectChange = 5 };


} // namespace AddrListDlgParts

AddrListDlg::AddrListDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AddrListDlg)
    , btngpShowType(nullptr)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    Init();
}

AddrListDlg::~AddrListDlg()
{
    delete ui;
}

void AddrListDlg::Init()
{
    QTableWidget* table = ui->tableAddrList;
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 250);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    btngpShowType = new QButtonGroup(this);
    btngpShowType->addButton(ui->rdoAddrShowAll, 0);
    btngpShowType->addButton(ui->rdoAddrShowSpecify, 1);
    ui->rdoAddrShowAll->setChecked(true);

    ui->cbAddrShowSpecify->addItem(tr("工程管理器"));
    if (g_HMI && g_HMI->editForm) {
        const FrameEditForm* form = g_HMI->editForm;
        for (Frame* frame : form->frameList)
            ui->cbAddrShowSpecify->addItem(ProjectAddressWalk::ScreenPlace(QString(), *frame));
        for (PopupForm* popup : form->popupList)
            ui->cbAddrShowSpecify->addItem(ProjectAddressWalk::ScreenPlace(QString(), *popup));
    }
    // Fills the table for the first time by a direct call, as the signals are not connected yet.
    btngpShowTypeClicked(0);

    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btngpShowType, &QButtonGroup::idClicked, this, &AddrListDlg::btngpShowTypeClicked);
    // Connected after the box is filled: adding the first item changes the current index, which
    // would otherwise rebuild the table during setup.
    connect(ui->cbAddrShowSpecify, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddrListDlg::cbAddrShowSpecifyIndexChanged);
    connect(table, &QTableWidget::cellDoubleClicked, this, &AddrListDlg::tableAddrListDoubleClicked);
}

// The table and the lists indexed by row are emptied together; if one kept old entries, row
// numbers would point at the wrong records.
void AddrListDlg::ClearTable()
{
    ui->tableAddrList->clearContents();
    ui->tableAddrList->setRowCount(0);
    m_Links.clear();
    m_ChangeKinds.clear();
    m_Objects.clear();
    m_Pending.clear();
}

// Returns the row the place will have, or -1 when it is not in use, has no record or its text is
// empty. Nothing is added in that case, so the parallel lists stay the same length.
int AddrListDlg::AddAddrRow(const AddressPlace& place, int changeKind)
{
    if (!place.inUse || !place.address)
        return -1;
    const QString text = Utility::GetAddrText(*place.address);
    if (text.isEmpty())
        return -1;
    // The table does not have this row yet. The number holds because ClearTable empties the lists
    // and the table together, and FlushRows adds the pending rows in the same order.
    const int row = m_Links.size();
    m_Pending << Row{place.range, place.use, text};
    // The first link of a row is the row's own record; EditInPlace relies on that, and linked
    // records are appended after it.
    m_Links << QVector<StcAddrLink>{StcAddrLink{row, place.address, place.readOnly}};
    m_ChangeKinds << changeKind;
    m_Objects << place.object;
    return row;
}

void AddrListDlg::ShowPrjAddr()
{
    if (!g_HMI)
        return;
    ProjectAddressWalk::Settings(*g_HMI, AddressWalk(AddressWalk::Table), [this](const AddressPlace& place) {
        AddAddrRow(place, AddrListDlgParts::SettingsChange);
    });
}

void AddrListDlg::ShowScreenAddr(const QString& prefix, Frame& screen)
{
    m_ObjectEntries.clear();
    ProjectAddressWalk::Screen(
        screen, prefix, AddressWalk(AddressWalk::Table),
        [this](const AddressPlace& place) {
            const int kind = place.object ? AddrListDlgParts::ObjectChange : AddrListDlgParts::MacroChange;
            const int row = AddAddrRow(place, kind);
            // Kept even when row is -1, so that a linked record without a row is still known with
            // its read-only mark.
            if (place.object)
                m_ObjectEntries << StcAddrLink{row, place.address, place.readOnly};
        },
        [this](QGraphicsItem* object) {
            // Called for an object after its places: the links need all its entries at hand, and
            // clearing them keeps them out of the next object's search.
            LinkObjectRows(object);
            m_ObjectEntries.clear();
        });
}

// Types that declare no address links leave their rows with their own record alone. For a group of
// A in row 4, B in row 5 and C without a row, row 4 ends up with A, B, C and row 5 with B, A, C.
void AddrListDlg::LinkObjectRows(QGraphicsItem* object)
{
    const ObjectType* type = ObjectTypeRegistry::Find(object->type());
    if (!type || !type->addressLinks)
        return;
    const auto entryOf = [this](StcAddr* address) {
        for (const StcAddrLink& entry : qAsConst(m_ObjectEntries)) {
            if (entry.address == address)
                return entry;
        }
        // An address the walk did not report gets row -1: it is written by an edit but has no cell
        // to refresh.
        return StcAddrLink{-1, address, 0};
    };
    for (const QList<StcAddr*>& group : type->addressLinks(object)) {
        QVector<StcAddrLink> entries;
        for (StcAddr* address : group)
            entries << entryOf(address);
        // each member with a row takes the entries of all other members,
        // those without a row included: the edit writes their records too
        for (const StcAddrLink& member : qAsConst(entries)) {
            if (member.row < 0)
                continue;
            for (const StcAddrLink& other : qAsConst(entries)) {
                if (other.address != member.address)
                    m_Links[member.row] << other;
            }
        }
    }
}

void AddrListDlg::FlushRows()
{
    // one batch with the table's updates off: a large project fills the
    // table in one step, not row by row
    QTableWidget* table = ui->tableAddrList;
    table->setUpdatesEnabled(false);
    const int first = table->rowCount();
    table->setRowCount(first + m_Pending.size());
    for (int i = 0; i < m_Pending.size(); ++i) {
        const Row& row = m_Pending.at(i);
        table->setItem(first + i, 0, new MyTableWidgetItem(row.range));
        table->setItem(first + i, 1, new MyTableWidgetItem(row.use));
        table->setItem(first + i, 2, new MyTableWidgetItem(row.address));
    }
    m_Pending.clear();
    table->setUpdatesEnabled(true);
}

void AddrListDlg::btngpShowTypeClicked(int id)
{
    ui->cbAddrShowSpecify->setVisible(id == 1);
    ClearTable();
    if (id == 0) {
        ShowPrjAddr();
        if (g_HMI && g_HMI->editForm) {
            for (Frame* frame : g_HMI->editForm->frameList)
                ShowScreenAddr(tr("画面-"), *frame);
            for (PopupForm* popup : g_HMI->editForm->popupList)
                ShowScreenAddr(tr("窗口-"), *popup);
        }
        FlushRows();
    } else if (id == 1) {
        cbAddrShowSpecifyIndexChanged(ui->cbAddrShowSpecify->currentIndex());
    }
}

void AddrListDlg::cbAddrShowSpecifyIndexChanged(int index)
{
    // Cleared before the index is checked, so an empty selection leaves an empty table.
    ClearTable();
    if (index < 0)
        return;
    if (index == 0) {
        ShowPrjAddr();
    } else if (g_HMI && g_HMI->editForm) {
        const FrameEditForm* form = g_HMI->editForm;
        const int frames = form->frameList.size();
        // The index follows the order in which Init filled the box: 0 is the project, then the
        // frames, then the pop-up windows. With 3 frames, index 3 is frame entry 2 and index 4 is
        // pop-up entry 0.
        if (index <= frames)
            ShowScreenAddr(tr("画面-"), *form->frameList.at(index - 1));
        else if (index - frames - 1 < form->popupList.size())
            ShowScreenAddr(tr("窗口-"), *form->popupList.at(index - frames - 1));
    }
    FlushRows();
}

void AddrListDlg::tableAddrListDoubleClicked(int row, int column)
{
    if (row < 0 || row >= m_Links.size())
        return;
    // The jump comes first, so the place is on screen behind the address dialog.
    JumpTo(row);
    if (column == 2)
        EditInPlace(row);
}

void AddrListDlg::JumpTo(int row)
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    FrameEditForm* form = g_HMI->editForm;
    const QString range = ui->tableAddrList->item(row, 0)->text();
    const QString use = ui->tableAddrList->item(row, 1)->text();
    bool ok = false;
    // The screen number is read from the last three characters before the first colon: a text
    // ending in 012 there gives 12. Text that is no number marks a row without a screen.
    const int number = range.section(QLatin1Char(':'), 0, 0).right(3).toInt(&ok);
    if (!ok) {
        // a project setting: no screen to show
        if (auto* view = form->findChild<QGraphicsView*>()) {
            if (view->scene())
                view->scene()->clearSelection();
        }
        return;
    }
    Frame* screen = nullptr;
    for (int i = 0; i < form->frameList.size() && !screen; ++i) {
        if (form->frameList.at(i)->Number() == number) {
            // Drops the old selection, so that only the object found below ends up selected.
            form->frameList.at(i)->clearSelection();
            screen = form->ShowListedScreen(FrameEditForm::FrameScreens, i);
        }
    }
    for (int i = 0; i < form->popupList.size() && !screen; ++i) {
        if (form->popupList.at(i)->Number() == number) {
            form->popupList.at(i)->clearSelection();
            screen = form->ShowListedScreen(FrameEditForm::PopupScreens, i);
        }
    }
    if (!screen)
        return;
    // The part before the first hyphen is the object's display name followed by four digits:
    // Lamp0007 splits into Lamp and 7. A macro row has no object to select, so the jump ends with
    // its screen shown.
    const QString object = use.section(QLatin1Char('-'), 0, 0);
    if (object == tr("宏指令") || object.size() < 4)
        return;
    const int objectNumber = object.right(4).toUShort(&ok);
    if (!ok)
        return;
    const QString name = object.left(object.size() - 4);
    const QList<QGraphicsItem*> items = screen->items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        // Number and display name must both match, and only top-level shapes count; the first
        // match wins.
        if (Utility::IsTopLevelShape(item) && ProjectAddressWalk::ObjectNumber(item) == objectNumber
            && ObjectTypeRegistry::DisplayName(item->type()) == name) {
            item->setSelected(true);
            return;
        }
    }
}

void AddrListDlg::EditInPlace(int row)
{
    // This is a reference into m_Links, so the table must not be cleared or refilled while the
    // address dialog is open.
    const QVector<StcAddrLink>& group = m_Links.at(row);
    if (group.isEmpty() || group.first().row != row || !group.first().address)
        return;
    if (group.first().readOnly == 1) {
        UiService::Warning(this, tr("警告"), tr("该地址不能在此修改"));
        return;
    }
    // the address dialog works on a copy: what it does to the record
    // (moving it off a switched-off connection) reaches the project only
    // when the user accepts it
    StcAddr edited = *group.first().address;
    auto* dialog = new AddressInputDlg(&edited, this);
    if (UiService::Instance()->Exec(dialog) != QDialog::Accepted)
        return;
    QTableWidget* table = ui->tableAddrList;
    // Writes the accepted address to the row's own record and to each linked one, then refreshes
    // the cells of those that have a row.
    for (const StcAddrLink& entry : group) {
        *entry.address = edited;
        if (entry.row >= 0 && entry.row < table->rowCount())
            table->setItem(entry.row, 2, new MyTableWidgetItem(Utility::GetAddrText(edited)));
    }
    // The change kind was stored with the row when it was collected, so the project learns whether
    // settings, a macro or an object changed.
    QNProject::SetModified(m_ChangeKinds.at(row), true);
    // Rows from settings and macros carry no object, so there is nothing to repaint for them.
    if (QGraphicsItem* object = m_Objects.at(row))
        object->update();
}
