/*
 * Edits a copy of the project's text libraries held in three lists that run in step: the tree's
 * top-level rows, m_WorkLibs and m_Tracks, where one index means the same library. The constructor
 * copies the libraries and fills the tree; the handlers for adding, deleting, renaming and
 * changing states then update the row and the copy together. OK writes the project's list from the
 * rows, and m_Tracks carries the caller's selection and the screen objects' links over to the new
 * names and positions. Cancel leaves the project's list as it was.
 */
#include "TextLibDlg.h"

#include "AddTextDlg.h"
#include "DialogKit.h"
#include "EditLabelDlg.h"
#include "EditTextDlg.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "HelpLauncher.h"
#include "MultiLang.h"
#include "ObjectTypeRegistry.h"
#include "QNProject.h"
#include "StcTextLibReq.h"
#include "StcTextLibSel.h"
#include "TextLibSet.h"
#include "UiService.h"
#include "ui_textlibdlg.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QScopedPointer>

QStringList TextLibDlg::ShownLanguages()
{
    QStringList names;
    const MultiLang* langs = g_HMI ? g_HMI->multiLang : nullptr;
    if (!langs)
        return names;
    for (const StcLanguage& lang : langs->entries) {
        // A used language after a gap is left out: used, used, unused, used gives two names.
        if (!lang.used)
            break;
        names.append(lang.name);
    }
    return names;
}

TextLibDlg::TextLibDlg(TextLibSet* libs, StcTextLibSel* request, QWidget* parent)
    : QDialog(parent), ui(new Ui::TextLibDlg), m_Libs(libs), m_Request(request)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    if (m_Libs) {
        for (int i = 0; i < m_Libs->libs.size(); ++i) {
            const StcTextLib& lib = m_Libs->libs.at(i);
            m_WorkLibs.append(lib);
            // The first two fields stay as they are for the life of the dialog, because links made
            // earlier are looked up by them; a rename changes only the third.
            m_Tracks.append({lib.name, i, lib.name});
        }
    }
    FillTree();

    connect(ui->btnAdd, &QPushButton::clicked, this, &TextLibDlg::btnAddClicked);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TextLibDlg::btnDeleteClicked);
    connect(ui->btnDeleteAll, &QPushButton::clicked, this, &TextLibDlg::btnDeleteAllClicked);
    connect(ui->btnImport, &QPushButton::clicked, this, &TextLibDlg::btnImportClicked);
    connect(ui->btnExport, &QPushButton::clicked, this, &TextLibDlg::btnExportClicked);
    connect(ui->treeWidgetText, &QTreeWidget::itemPressed, this, &TextLibDlg::slotItemPressd);
    connect(ui->treeWidgetText, &QTreeWidget::itemDoubleClicked, this, &TextLibDlg::slotItemDoubleClicked);
    connect(ui->btnBox, &QDialogButtonBox::accepted, this, &TextLibDlg::accept);
    connect(ui->btnBox, &QDialogButtonBox::rejected, this, &TextLibDlg::reject);
    connect(ui->btnBox, &QDialogButtonBox::helpRequested, this, &TextLibDlg::btnHelpClicked);
}

TextLibDlg::~TextLibDlg()
{
    delete ui;
}

void TextLibDlg::FillTree()
{
    // Counted while the header is built; the CSV import takes texts for no more languages than
    // this.
    m_LangCount = 0;
    QStringList header{tr("名称")};
    for (const QString& name : ShownLanguages()) {
        header.append(name);
        ++m_LangCount;
    }
    ui->treeWidgetText->setHeaderLabels(header);
    ui->treeWidgetText->header()->setDefaultAlignment(Qt::AlignCenter);
    FillLibRows();
    ui->btnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->btnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    ui->btnBox->button(QDialogButtonBox::Help)->setText(tr("帮助"));
}

// Adds rows without clearing the tree, so a refill must clear it first, as the import does.
void TextLibDlg::FillLibRows()
{
    for (const StcTextLib& lib : qAsConst(m_WorkLibs))
        AddLibRow(lib);
    ui->treeWidgetText->expandAll();
}

QTreeWidgetItem* TextLibDlg::AddLibRow(const StcTextLib& lib)
{
    // Giving the tree as parent puts the row at the end, the same place where AppendLib() puts the
    // library in both lists.
    auto* row = new QTreeWidgetItem(ui->treeWidgetText, QStringList{lib.name});
    for (int s = 0; s < lib.stateCount; ++s)
        AppendStateRow(row, lib, s);
    return row;
}

// A state beyond a list's end (a record read from outside) shows empty texts.
void TextLibDlg::AppendStateRow(QTreeWidgetItem* libRow, const StcTextLib& lib, int state)
{
    auto* row = new QTreeWidgetItem(libRow);
    row->setText(0, tr("状态") + QString::number(state));
    // Languages past the last shown column are set too: the item keeps such texts unseen and
    // accept() reads them back, so OK does not lose them.
    for (int l = 0; l < StcTextLib::LangCount; ++l)
        row->setText(l + 1, lib.texts[l].value(state));
}

void TextLibDlg::RenumberStates(QTreeWidgetItem* libRow) const
{
    for (int s = 0; s < libRow->childCount(); ++s)
        libRow->child(s)->setText(0, tr("状态") + QString::number(s));
}

void TextLibDlg::AppendLib(const StcTextLib& lib)
{
    m_WorkLibs.append(lib);
    // The size is read after the append, so the position is the index just filled: 0 for the first
    // library of an empty dialog.
    m_Tracks.append({lib.name, m_WorkLibs.size() - 1, lib.name});
}

// The project stores the number of libraries in 16 bits: a save would drop
// every library past the last it can count.
bool TextLibDlg::RoomForLib()
{
    if (m_WorkLibs.size() < TextLibSet::MaxLibs)
        return true;
    UiService::Information(this, tr("提示"), tr("文本库数已达上限65535！"));
    return false;
}

QStringList TextLibDlg::LibNames() const
{
    QStringList names;
    for (const StcTextLib& lib : m_WorkLibs)
        names.append(lib.name);
    return names;
}

QTreeWidgetItem* TextLibDlg::CurrentLibRow() const
{
    QTreeWidgetItem* row = ui->treeWidgetText->currentItem();
    if (row && row->parent())
        row = row->parent();
    return row;
}

QTreeWidgetItem* TextLibDlg::CurrentStateRow() const
{
    QTreeWidgetItem* row = ui->treeWidgetText->currentItem();
    return row && row->parent() ? row : nullptr;
}

// Rows, working copy and tracking list run in step, so a library row's
// position is its library's position (names could repeat after an import).
int TextLibDlg::LibIndex(QTreeWidgetItem* libRow) const
{
    // A row that is not at the top level gives -1 here, which passes the test below unchanged;
    // callers need to check only for a negative index.
    const int index = ui->treeWidgetText->indexOfTopLevelItem(libRow);
    return index < m_WorkLibs.size() ? index : -1;
}

void TextLibDlg::btnAddClicked()
{
    if (!RoomForLib())
        return;
    StcTextLibReq request;
    if (UiService::Instance()->Exec(new AddTextDlg(&request, LibNames(), this)) != QDialog::Accepted)
        return;
    StcTextLib lib;
    lib.name = request.name;
    lib.stateCount = qint16(request.stateCount);
    // One empty text per state in every language: a count of 3 gives lists of three, so list
    // length and state count agree from the start.
    for (QStringList& list : lib.texts)
        list = QVector<QString>(request.stateCount).toList();
    AddLibRow(lib)->setExpanded(true);
    AppendLib(lib);
}

void TextLibDlg::btnDeleteClicked()
{
    QTreeWidgetItem* row = ui->treeWidgetText->currentItem();
    if (!row || row->parent())
        return;
    if (UiService::Instance()->Message(this, QMessageBox::Information, tr("提示"), tr("确认删除当前文本标签?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton)
        != QMessageBox::Ok)
        return;
    // The index has to be taken while the row is still in the tree; deleting the row removes it
    // and its state rows, and later libraries move up one place in all three lists.
    const int index = LibIndex(row);
    if (index >= 0) {
        m_WorkLibs.removeAt(index);
        m_Tracks.removeAt(index);
    }
    delete row;
}

void TextLibDlg::btnDeleteAllClicked()
{
    if (UiService::Instance()->Message(this, QMessageBox::Information, tr("提示"), tr("确认删除所有文本标签?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton)
        != QMessageBox::Ok)
        return;
    ui->treeWidgetText->clear();
    m_WorkLibs.clear();
    m_Tracks.clear();
}

QMenu* TextLibDlg::MakeContextMenu(QTreeWidgetItem* row)
{
    auto* menu = new QMenu(this);
    QAction* insert = menu->addAction(tr("插入文本状态"), this, &TextLibDlg::actInsertTrigger);
    menu->addAction(tr("修改文本状态"), this, &TextLibDlg::actEditTextTrigger);
    QAction* remove = menu->addAction(tr("删除文本状态"), this, &TextLibDlg::actDeleteStatusTrigger);
    menu->addSeparator();
    menu->addAction(tr("更改标签名称"), this, &TextLibDlg::actEdittLabelNameTrigger);
    // Inserting and deleting work at the place of a state row, so a library row disables both.
    // Changing the count and renaming work from either kind of row, through CurrentLibRow().
    if (!row->parent()) {
        insert->setEnabled(false);
        remove->setEnabled(false);
    }
    const QTreeWidgetItem* libRow = row->parent() ? row->parent() : row;
    if (libRow->childCount() == 1)
        remove->setEnabled(false);
    return menu;
}

void TextLibDlg::slotItemPressd(QTreeWidgetItem* item, int)
{
    // The signal comes for any button and does not say which, so the button is asked from the
    // application.
    if (!item || QApplication::mouseButtons() != Qt::RightButton)
        return;
    // exec() blocks until the menu closes, so the menu can be freed at the end of this scope. The
    // actions work on the tree's current row, not on the row passed in here.
    QScopedPointer<QMenu> menu(MakeContextMenu(item));
    menu->exec(QCursor::pos());
}

void TextLibDlg::actInsertTrigger()
{
    QTreeWidgetItem* row = CurrentStateRow();
    if (!row)
        return;
    QTreeWidgetItem* libRow = row->parent();
    const int p = libRow->indexOfChild(row);
    auto* added = new QTreeWidgetItem;
    for (int l = 0; l < StcTextLib::LangCount; ++l)
        added->setText(l + 1, QString());
    // The new state takes the chosen row's place and pushes it down: with states 0, 1, 2 and row 1
    // chosen, the empty state becomes 1 and the old 1 and 2 become 2 and 3.
    libRow->insertChild(p, added);
    RenumberStates(libRow);
    const int index = LibIndex(libRow);
    if (index < 0)
        return;
    StcTextLib& lib = m_WorkLibs[index];
    lib.stateCount = qint16(lib.stateCount + 1);
    // A list shorter than the state count takes the empty text at its end, since an insert past
    // the end is not allowed: with two texts and p = 4 it goes to index 2.
    for (QStringList& list : lib.texts)
        list.insert(qMin(p, list.size()), QString());
}

void TextLibDlg::actEditTextTrigger()
{
    QTreeWidgetItem* libRow = CurrentLibRow();
    const int index = libRow ? LibIndex(libRow) : -1;
    if (index < 0)
        return;
    StcTextLib& lib = m_WorkLibs[index];
    StcTextLibReq request;
    request.name = lib.name;
    // A negative count is offered as 0; converted directly, -1 would turn into 65535.
    request.stateCount = quint16(qMax<int>(0, lib.stateCount));
    request.modify = true;
    if (UiService::Instance()->Exec(new AddTextDlg(&request, LibNames(), this)) != QDialog::Accepted)
        return;
    const int n = libRow->childCount();
    const int m = request.stateCount;
    // States are added and dropped only at the end, so those that remain keep their numbers and
    // texts.
    for (QStringList& list : lib.texts) {
        while (list.size() < m)
            list.append(QString());
        while (list.size() > m)
            list.removeLast();
    }
    // From 2 to 5 states this adds rows 2, 3 and 4. From 5 to 2 it does nothing, and the loop
    // below deletes rows 4, 3 and 2.
    for (int s = n; s < m; ++s)
        AppendStateRow(libRow, lib, s);
    while (libRow->childCount() > m)
        delete libRow->takeChild(libRow->childCount() - 1);
    lib.stateCount = qint16(m);
}

void TextLibDlg::actDeleteStatusTrigger()
{
    QTreeWidgetItem* row = CurrentStateRow();
    if (!row || row->parent()->childCount() < 2)
        return;
    QTreeWidgetItem* libRow = row->parent();
    const int p = libRow->indexOfChild(row);
    const int index = LibIndex(libRow);
    if (index >= 0) {
        StcTextLib& lib = m_WorkLibs[index];
        lib.stateCount = qint16(lib.stateCount - 1);
        for (QStringList& list : lib.texts) {
            // A list that ends before this state has no text to remove.
            if (p < list.size())
                list.removeAt(p);
        }
    }
    // The position and the library index were read above, because the row leaves its parent here;
    // the rows after it then close the gap in the numbering.
    delete row;
    RenumberStates(libRow);
}

void TextLibDlg::actEdittLabelNameTrigger()
{
    QTreeWidgetItem* libRow = CurrentLibRow();
    const int index = libRow ? LibIndex(libRow) : -1;
    if (index < 0)
        return;
    QString name = m_WorkLibs.at(index).name;
    if (UiService::Instance()->Exec(new EditLabelDlg(&name, LibNames(), this)) != QDialog::Accepted)
        return;
    m_WorkLibs[index].name = name;
    // The old name stays in the track, so links that still carry it are found. The row's text must
    // change too, as accept() takes the saved name from there.
    m_Tracks[index].curName = name;
    libRow->setText(0, name);
}

void TextLibDlg::slotItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item || !item->parent())
        return;
    QTreeWidgetItem* libRow = item->parent();
    const int p = libRow->indexOfChild(item);
    QStringList texts;
    for (int l = 0; l < StcTextLib::LangCount; ++l)
        texts.append(item->text(l + 1));
    if (UiService::Instance()->Exec(new EditTextDlg(QString::number(p), &texts)) != QDialog::Accepted)
        return;
    // Relies on the dialog handing back at least LangCount texts. Until it is accepted only the
    // local list has been touched, so a cancel changes nothing.
    for (int l = 0; l < StcTextLib::LangCount; ++l)
        item->setText(l + 1, texts.at(l));
    const int index = LibIndex(libRow);
    if (index < 0)
        return;
    for (int l = 0; l < StcTextLib::LangCount; ++l) {
        QStringList& list = m_WorkLibs[index].texts[l];
        // A list that ends before this state is not extended; the row already holds the new text,
        // and accept() saves from the rows.
        if (p < list.size())
            list[p] = texts.at(l);
    }
}

void TextLibDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("SystemSetting/TextLib.htm"), this);
}

int TextLibDlg::MatchLink(const QString& name, int pos) const
{
    for (int i = 0; i < m_Tracks.size(); ++i) {
        const StcTextLibTrack& track = m_Tracks.at(i);
        // A link fits by its old name and old position together, or by a present name alone, and
        // the first entry that fits wins. If A at position 0 was renamed to B, the link (A, 0)
        // still finds it, while (A, 5) finds nothing unless some library is called A now.
        if ((name == track.oldName && pos == track.oldPos) || name == track.curName)
            return i;
    }
    return -1;
}

void TextLibDlg::accept()
{
    if (m_Libs) {
        m_Libs->libs.clear();
        QTreeWidget* tree = ui->treeWidgetText;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = tree->topLevelItem(i);
            StcTextLib lib;
            lib.name = row->text(0);
            // The count is taken from the rows, so each saved text list is exactly as long as its
            // library's state count.
            lib.stateCount = qint16(row->childCount());
            for (int s = 0; s < row->childCount(); ++s) {
                for (int l = 0; l < StcTextLib::LangCount; ++l)
                    lib.texts[l].append(row->child(s)->text(l + 1));
            }
            m_Libs->libs.append(lib);
        }
    }
    if (m_Request && m_Request->mode == 1) {
        // In this mode `states` carries a position: the old one on the way in, the new one on the
        // way out. Without a match the record stays as the caller filled it.
        const int index = MatchLink(m_Request->libName, m_Request->states);
        if (index >= 0) {
            m_Request->libName = m_Tracks.at(index).curName;
            m_Request->states = index;
            m_Request->chosen = true;
        }
    }
    if (!m_WorkLibs.isEmpty())
        UpdateObjects();
    // Set on every OK, even when nothing was edited.
    QNProject::SetModified(4, true);
    QDialog::accept();
}

// Every linked object of the project follows its library to the list OK has
// just written: a link that matches no library is dropped (the object keeps
// its texts), a matching one takes the library's name, place and texts. The
// object families say through the type registry how their objects hold the
// link and the texts. No undo step. A linked object is repainted: its
// texts may have changed under it, and nothing else would show them.
void TextLibDlg::UpdateObjects()
{
    FrameEditForm* form = g_HMI ? g_HMI->editForm.data() : nullptr;
    if (!form || !m_Libs)
        return;
    bool linked = false;
    // Handed to each type's textLibUpdate, this rewrites an object's link fields in place and
    // returns the library to take texts from, or null if the object uses none or its link was
    // dropped. The pointer leads into the project's list, so that list must not change during the
    // update.
    const ObjectType::TextLibRelink relink = [this, &linked](bool& useLib, qint32& libPos,
                                                             QString& libName) -> const StcTextLib* {
        if (!useLib)
            return nullptr;
        // Set before the match, so an object whose link is dropped is repainted as well.
        linked = true;
        const int index = MatchLink(libName, libPos);
        if (index < 0 || index >= m_Libs->libs.size()) {
            useLib = false;
            libName.clear();
            libPos = 0;
            return nullptr;
        }
        libName = m_Tracks.at(index).curName;
        // With libraries 0 and 1 deleted, a link to position 2 becomes 0.
        libPos = index;
        return &m_Libs->libs.at(index);
    };
    form->UpdateControlList_Tick();
    for (int type : ObjectTypeRegistry::Types()) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType || !objectType->textLibUpdate)
            continue;
        for (GraphicsItem* item : form->ControlList(type)) {
            if (!item)
                continue;
            // Reset for each object because the callback only ever sets it; otherwise one linked
            // object would cause every later one to be repainted.
            linked = false;
            objectType->textLibUpdate(item, relink);
            if (linked)
                item->update();
        }
    }
}
