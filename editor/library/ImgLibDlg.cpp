/*
 * Shows the picture libraries of three kinds: a tree picks a library or category, a scene shows
 * its groups, a table lists the current group's states and a preview shows one of them. Choosing
 * in the tree or the kind box clears the group panel, shows the matching scene, makes a group
 * current and then updates the buttons. curCategory, curCusLib, curGroup and curRow carry the
 * choice from one handler to the next. The library records own the groups and scenes just show
 * them, so a group must have left its scene before that scene is deleted.
 */
#include "ImgLibDlg.h"

#include "DialogKit.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "ImgLibScene.h"
#include "PictureBound.h"
#include "StcCusImgLib.h"
#include "StcImgList.h"
#include "Utility.h"
#include "ui_imglibdlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QPainter>
#include <QTreeWidgetItem>

#include <limits>

namespace ImgLibDlgForm {

// The tree captions of the system categories, in category order.
const char* const CategoryCaptions[] = {
    QT_TRANSLATE_NOOP("ImgLibDlg", "按钮"),   QT_TRANSLATE_NOOP("ImgLibDlg", "指示灯"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "开关"),   QT_TRANSLATE_NOOP("ImgLibDlg", "旋钮"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "管道"),   QT_TRANSLATE_NOOP("ImgLibDlg", "阀门"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "罐体"),   QT_TRANSLATE_NOOP("ImgLibDlg", "风扇"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "电机"),   QT_TRANSLATE_NOOP("ImgLibDlg", "泵"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "标示"),   QT_TRANSLATE_NOOP("ImgLibDlg", "方向箭头"),
    QT_TRANSLATE_NOOP("ImgLibDlg", "电气符号"), QT_TRANSLATE_NOOP("ImgLibDlg", "背景样式"),
};

// Kept in the stored form of the system pictures, like every picture
// resource that picture cells draw.
const QString AddCellPicture = QStringLiteral(":/img/addimg");

} // namespace ImgLibDlgForm

ImgLibDlg::ImgLibDlg(StcImgList* selection, int mode, QWidget* parent)
    : QDialog(parent), ui(new Ui::ImgLibDlg), selection(selection), mode(mode)
{
    // the add-cell picture rides with this static library
    Q_INIT_RESOURCE(library);
    ui->setupUi(this);
    DialogKit::Prepare(this);
    ui->BtnBox->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    ui->BtnBox->button(QDialogButtonBox::Cancel)->setText(tr("取消"));

    ui->treeImgLib->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->treeImgLib->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ui->treeImgLib->setContextMenuPolicy(Qt::CustomContextMenu);

    ui->tableImgGroup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableImgGroup->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ui->tableImgGroup->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableImgGroup->setContextMenuPolicy(Qt::CustomContextMenu);
    ui->tableImgGroup->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui->tableImgGroup->verticalHeader()->setStyleSheet("QHeaderView::section{background:#b8b8b8;color: black;}");
    ui->tableImgGroup->setStyleSheet("selection-background-color:rgb(0,85,255);");

    progress = new QProgressDialog(this);
    progress->setWindowTitle(tr("请等待"));
    progress->setLabelText(tr("正在执行..."));
    progress->setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    progress->setCancelButton(nullptr);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    // shown by the long operations themselves, never on its own
    progress->setMinimumDuration(std::numeric_limits<int>::max());
    // QProgressDialog starts its show timer on construction; reset() stops it.
    progress->reset();
    progress->close();

    // The order matters: prjLib must exist before the libraries load, and InitLibTree reads
    // cusLibs and shows prjScene.
    prjLib = new StcCusImgLib;
    LoadAllLibs();
    InitLibTree();
    InitConnections();
    Utility::AdjustChildrenSize(this);
}

ImgLibDlg::~ImgLibDlg()
{
    ui->gvImgList->setScene(nullptr);
    // the records own the groups: take them out of their scenes first
    qDeleteAll(sysLibs);
    qDeleteAll(cusLibs);
    delete prjLib;
    // A group in deletedGroups or a state in retiredStates must no longer belong to a library
    // record, or it would be deleted twice.
    for (ImgGroup* group : qAsConst(deletedGroups))
        StcCusImgLib::DeleteGroup(group);
    qDeleteAll(retiredStates);
    // With the groups gone, deleting a scene frees just what it still holds, such as the add cell.
    qDeleteAll(sysScenes);
    qDeleteAll(cusScenes);
    delete prjScene;
    delete ui;
}

void ImgLibDlg::InitLibTree()
{
    // LibKind() returns the index in this box, so the entries must stay in the order of SysLib,
    // CusLib and PrjLib.
    ui->cbImgLibType->addItems({tr("系统图库"), tr("自定义图库"), tr("工程图库")});
    typeButtons = new QButtonGroup(this);
    // btngpImgTypeClicked relies on these ids: 0 for bitmap, 1 for SVG.
    typeButtons->addButton(ui->rdoBitmap, 0);
    typeButtons->addButton(ui->rdoSvg, 1);

    sysRoot = new QTreeWidgetItem(ui->treeImgLib, QStringList(tr("系统图库")));
    // A caption's place becomes curCategory and, doubled, the index of its first scene, so
    // reordering the captions would pair them with the wrong pictures.
    for (const char* caption : ImgLibDlgForm::CategoryCaptions)
        categoryItems.append(new QTreeWidgetItem(sysRoot, QStringList(tr(caption))));
    cusRoot = new QTreeWidgetItem(ui->treeImgLib, QStringList(tr("自定义图库")));
    for (const StcCusImgLib* lib : qAsConst(cusLibs))
        new QTreeWidgetItem(cusRoot, QStringList(lib->name));
    prjRoot = new QTreeWidgetItem(ui->treeImgLib, QStringList(tr("工程图库")));

    ui->rdoSvg->setChecked(true);
    ui->rdoBitmap->hide();
    ui->rdoSvg->hide();

    const QRectF previewRect(0, 0, ui->gvPreview->width(), ui->gvPreview->height());
    previewScene = new QGraphicsScene(previewRect, this);
    ui->gvPreview->setScene(previewScene);
    ui->gvPreview->setSceneRect(previewRect);

    ui->cbImgLibType->setCurrentIndex(PrjLib);
    // The box is not connected yet, so setting its index calls nothing and the handler has to be
    // called directly.
    cbImgLibTypeIndexChanged(PrjLib);
}

void ImgLibDlg::InitConnections()
{
    connect(ui->cbImgLibType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImgLibDlg::cbImgLibTypeIndexChanged);
    // idClicked comes from a click and not from setChecked(), so presetting a button in code does
    // not switch the scene.
    connect(typeButtons, &QButtonGroup::idClicked, this, &ImgLibDlg::btngpImgTypeClicked);
    connect(ui->treeImgLib, &QTreeWidget::itemClicked, this, &ImgLibDlg::treeImgLibClicked);
    connect(ui->treeImgLib, &QWidget::customContextMenuRequested, this, &ImgLibDlg::TreeImgLibContextMenuRequested);
    connect(ui->tableImgGroup, &QTableWidget::cellClicked, this, &ImgLibDlg::tableItemClicked);
    connect(ui->tableImgGroup, &QTableWidget::currentCellChanged, this, &ImgLibDlg::tableCurrentCellChanged);
    connect(ui->tableImgGroup, &QTableWidget::cellDoubleClicked, this, &ImgLibDlg::tableItemDoubleClicked);
    connect(ui->tableImgGroup, &QWidget::customContextMenuRequested, this,
            &ImgLibDlg::slotTableGroupContextMenuRequested);
    connect(ui->tableImgGroup->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImgLibDlg::slotVertivalValueChanged);
    connect(ui->btnSelectColor, &QPushButton::clicked, this, &ImgLibDlg::slotSelectColorClicked);
    connect(ui->btnImportImg, &QPushButton::clicked, this, &ImgLibDlg::btnImportImgClicked);
    connect(ui->btnExportImg, &QPushButton::clicked, this, &ImgLibDlg::btnExportImgClicked);
    connect(ui->btnCopy, &QPushButton::clicked, this, &ImgLibDlg::btnCopyClicked);
    connect(ui->btnPaste, &QPushButton::clicked, this, &ImgLibDlg::btnPasteClicked);
    connect(ui->btnTurnUp, &QPushButton::clicked, this, &ImgLibDlg::btnTurnUpClicked);
    connect(ui->btnTurnDown, &QPushButton::clicked, this, &ImgLibDlg::btnTurnDownClicked);
    connect(ui->btnDel, &QPushButton::clicked, this, &ImgLibDlg::btnDelClicked);
    connect(ui->btnDelAll, &QPushButton::clicked, this, &ImgLibDlg::btnDelAllClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &ImgLibDlg::btnOKClicked);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &ImgLibDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &ImgLibDlg::btnHelpClicked);
}

int ImgLibDlg::LibKind() const
{
    return ui->cbImgLibType->currentIndex();
}

StcCusImgLib* ImgLibDlg::CurCusLib() const
{
    // Null when no custom library is chosen (-1) or the index is past the end.
    return curCusLib >= 0 && curCusLib < cusLibs.size() ? cusLibs.at(curCusLib) : nullptr;
}

bool ImgLibDlg::IsAddRow(int row) const
{
    // A custom library's table ends with a row for adding a state: 3 states give 4 rows, and row 3
    // is the add row.
    return LibKind() == CusLib && row >= 0 && row + 1 == ui->tableImgGroup->rowCount();
}

// ---- library type, tree and scenes ----

void ImgLibDlg::cbImgLibTypeIndexChanged(int type)
{
    sysRoot->setHidden(type != SysLib);
    cusRoot->setHidden(type != CusLib);
    prjRoot->setHidden(type != PrjLib);
    ui->rdoBitmap->setVisible(type == SysLib);
    ui->rdoSvg->setVisible(type == SysLib);
    // Done before the scene changes, so no state or preview of the previous group stays on show.
    ClearGroupView();

    bool shown = false;
    if (type == SysLib) {
        if (curCategory < 0)
            curCategory = 0;
        sysRoot->setExpanded(true);
        ui->treeImgLib->setCurrentItem(categoryItems.at(curCategory));
        // Each category takes two places, SVG first: category 3 has its SVG scene at 6 and its
        // bitmap scene at 7. An index past the end yields null and an empty view.
        ShowScene(sysScenes.value(curCategory * 2 + (ui->rdoSvg->isChecked() ? 0 : 1)));
        shown = true;
    } else if (type == CusLib) {
        cusRoot->setExpanded(true);
        if (cusLibs.isEmpty()) {
            ShowScene(nullptr);
        } else {
            // Clicking a root in the tree sets the index to -1; coming back to this kind then
            // falls back to the first library.
            if (curCusLib < 0 || curCusLib >= cusLibs.size())
                curCusLib = 0;
            ui->treeImgLib->setCurrentItem(cusRoot->child(curCusLib));
            ShowScene(cusScenes.value(curCusLib));
            shown = true;
        }
    } else if (type == PrjLib) {
        prjRoot->setExpanded(true);
        ShowScene(prjScene);
        shown = true;
    }
    if (shown)
        SelectCurrentGroup(type);
    UpdateEditButtons(0);
}

void ImgLibDlg::btngpImgTypeClicked(int id)
{
    ClearGroupView();
    if (LibKind() != SysLib)
        return;
    if (curCategory < 0)
        curCategory = 0;
    ui->treeImgLib->setCurrentItem(categoryItems.at(curCategory));
    // Same layout as in cbImgLibTypeIndexChanged, but chosen by the clicked id: category 3 with id
    // 0 (bitmap) gives scene 7.
    ShowScene(sysScenes.value(curCategory * 2 + (id == 1 ? 0 : 1)));
    SelectCurrentGroup(SysLib);
    UpdateEditButtons(0);
}

void ImgLibDlg::treeImgLibClicked(QTreeWidgetItem* item, int)
{
    ClearGroupView();
    if (!item) {
        UpdateEditButtons(0);
        return;
    }
    if (item->parent() == sysRoot) {
        curCategory = sysRoot->indexOfChild(item);
        ShowScene(sysScenes.value(curCategory * 2 + (ui->rdoSvg->isChecked() ? 0 : 1)));
        SelectCurrentGroup(SysLib);
    } else if (item == prjRoot) {
        // The project library has no child items, so its root itself is what the user clicks.
        ShowScene(prjScene);
        SelectCurrentGroup(PrjLib);
    } else if (item->parent() == cusRoot) {
        curCusLib = cusRoot->indexOfChild(item);
        ui->treeImgLib->setCurrentItem(item);
        ShowScene(cusScenes.value(curCusLib));
        SelectCurrentGroup(CusLib);
    } else {
        // Reached by a click on the system or custom root, which stands for no single library, so
        // the view is emptied.
        curCusLib = -1;
        ShowScene(nullptr);
        curGroup = nullptr;
    }
    UpdateEditButtons(0);
}

// A null lib gives a scene without groups. The dialog keeps the returned scene and has to delete
// it, through DropScene while the groups are still in use.
ImgLibScene* ImgLibDlg::BuildScene(const StcCusImgLib* lib, bool addCell)
{
    const int count = lib ? lib->groups.size() : 0;
    auto* scene = new ImgLibScene(count + (addCell ? 1 : 0));
    for (int i = 0; i < count; ++i) {
        ImgGroup* group = lib->groups.at(i);
        group->groupNo = i + 1;
        group->setSelected(false);
        // An item can be in one scene at a time. Taking the group out of its old scene also means
        // that deleting that scene later does not delete the group.
        if (group->scene())
            group->scene()->removeItem(group);
        group->setPos(ImgLibScene::CellPos(i));
        scene->addItem(group);
        // number, state count or first picture may have changed
        group->update();
    }
    if (addCell) {
        auto* add = new ImgItem(ImgLibDlgForm::AddCellPicture, 0, QRectF(0, 0, 70, 70));
        // The add cell takes the next place in a grid of four columns: after 5 groups, 5 % 4 = 1
        // and 5 / 4 = 1 put it at (116, 132.5).
        add->setPos((count % 4) * 96 + 20, (count / 4) * 110 + 22.5);
        scene->addItem(add);
    }
    return scene;
}

void ImgLibDlg::DropScene(ImgLibScene* scene)
{
    if (!scene)
        return;
    // The view lets go of the scene first, so it never shows a deleted one.
    if (ui->gvImgList->scene() == scene)
        ui->gvImgList->setScene(nullptr);
    // the groups belong to their library record, not to the scene
    for (QGraphicsItem* item : scene->items()) {
        // Deleting a scene deletes the items left in it. Groups are taken out, while an add cell
        // stays and goes with the scene.
        if (item->type() == ImgGroup::Type)
            scene->removeItem(item);
    }
    delete scene;
}

void ImgLibDlg::CreateSysLibScene(int position)
{
    // The scene is appended, so calls must come in order of position, starting at 0, for scene and
    // library to share an index. The same holds for CreateCusLibScene.
    sysScenes.append(BuildScene(sysLibs.value(position), false));
}

void ImgLibDlg::CreateCusLibScene(int position)
{
    cusScenes.append(BuildScene(cusLibs.value(position), true));
}

void ImgLibDlg::CreatePrjLibScene()
{
    DropScene(prjScene);
    prjScene = BuildScene(prjLib, false);
    if (!selection)
        return;
    // BuildScene has just deselected the groups, so this must follow it. SelectCurrentGroup later
    // finds the selected groups and makes one of them current.
    for (ImgGroup* group : qAsConst(prjLib->groups)) {
        if (group->objNames.contains(selection->objectName))
            group->setSelected(true);
    }
}

void ImgLibDlg::ShowScene(ImgLibScene* scene)
{
    ui->gvImgList->setScene(scene);
}

ImgLibScene* ImgLibDlg::ShownScene() const
{
    return qobject_cast<ImgLibScene*>(ui->gvImgList->scene());
}

void ImgLibDlg::ConnectScene(ImgLibScene* scene)
{
    if (!scene)
        return;
    // A scene is connected again whenever it is shown; UniqueConnection keeps one click from being
    // handled several times.
    connect(scene, &ImgLibScene::ClickedImgGroup, this, &ImgLibDlg::slotSceneItemSelected, Qt::UniqueConnection);
    connect(scene, &ImgLibScene::ContextMenuRequest, this, &ImgLibDlg::OnSceneContextMenuShow,
            Qt::UniqueConnection);
}

void ImgLibDlg::ClearGroupView()
{
    curGroup = nullptr;
    // Removing rows can change the current cell, so the handler stays disconnected until the table
    // is empty.
    disconnect(ui->tableImgGroup, &QTableWidget::currentCellChanged, this, &ImgLibDlg::tableCurrentCellChanged);
    ui->tableImgGroup->clearContents();
    ui->tableImgGroup->setRowCount(0);
    connect(ui->tableImgGroup, &QTableWidget::currentCellChanged, this, &ImgLibDlg::tableCurrentCellChanged);
    if (previewScene)
        previewScene->clear();
}

void ImgLibDlg::UpdateRowHeaders()
{
    const int rows = ui->tableImgGroup->rowCount();
    for (int row = 0; row < rows; ++row) {
        auto* header = new QTableWidgetItem(QString::number(row));
        header->setTextAlignment(Qt::AlignCenter);
        // The table takes over the header item and deletes the one it replaces.
        ui->tableImgGroup->setVerticalHeaderItem(row, header);
    }
    // The add row's number is replaced by a caption, since it is not a state.
    if (LibKind() == CusLib && rows > 0) {
        auto* header = new QTableWidgetItem(tr("新\n增"));
        header->setTextAlignment(Qt::AlignCenter);
        ui->tableImgGroup->setVerticalHeaderItem(rows - 1, header);
    }
}

// ---- the group panel ----

QList<quint16> ImgLibDlg::GetSelectedRows() const
{
    QList<quint16> rows;
    for (const QModelIndex& index : ui->tableImgGroup->selectionModel()->selectedIndexes()) {
        const quint16 row = quint16(index.row());
        // The selection lists cells, so a row can turn up more than once.
        if (!rows.contains(row))
            rows.append(row);
    }
    // Highest row first: removing rows in this order does not shift those still to come.
    std::sort(rows.begin(), rows.end(), std::greater<quint16>());
    return rows;
}

// Context 0 refreshes everything, including which buttons are visible; 1 leaves visibility alone;
// other values, such as the 2 passed by the table, also leave the import button as it is.
void ImgLibDlg::UpdateEditButtons(int context)
{
    const int kind = LibKind();
    const bool hasGroup = curGroup != nullptr;
    const int count = hasGroup ? curGroup->states.size() : 0;
    const bool hasStates = hasGroup && count > 0;
    const QList<quint16> rows = GetSelectedRows();
    // Row number count lies just past the last state, which is the add row in a custom library:
    // row 3 with 3 states. While it is selected or current, the actions on chosen states are off.
    const bool addRowInvolved = rows.contains(quint16(count)) || curRow == count;
    const bool some = hasStates && !addRowInvolved && !rows.isEmpty();
    const bool one = hasStates && !addRowInvolved && rows.size() == 1;
    // The range check comes before at(), which must not be given a row past the end.
    const bool variants = one && rows.first() < count && curGroup->states.at(rows.first())
                          && curGroup->states.at(rows.first())->colorCount > 1;

    ui->btnSelectColor->setEnabled(kind == SysLib && variants);
    ui->btnExportImg->setEnabled(kind != SysLib && one);
    ui->btnCopy->setEnabled(one);
    ui->btnPaste->setEnabled(kind == CusLib && some && copiedState);
    ui->btnTurnUp->setEnabled(kind == CusLib && one);
    ui->btnTurnDown->setEnabled(kind == CusLib && one);
    ui->btnDel->setEnabled(kind == CusLib && some);
    ui->btnDelAll->setEnabled(kind == CusLib && hasStates);
    if (context == 0 || context == 1)
        ui->btnImportImg->setEnabled(kind == CusLib && hasGroup);
    if (context == 0) {
        ui->btnSelectColor->setVisible(kind == SysLib);
        ui->btnImportImg->setVisible(kind != SysLib);
    }
}

void ImgLibDlg::RebuildCusLibScene()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return;
    if (ImgLibScene* shown = ShownScene())
        shown->clearSelection();
    // Building the new scene moves the groups out of the old one, so this comes before the old
    // scene is dropped.
    ImgLibScene* scene = BuildScene(lib, true);
    if (curCusLib < cusScenes.size()) {
        DropScene(cusScenes.at(curCusLib));
        cusScenes[curCusLib] = scene;
    } else {
        // Suits a library without a scene yet; the indexes match if curCusLib is the next free
        // place.
        cusScenes.append(scene);
    }
    ShowScene(scene);
    // BuildScene deselected the groups, so the current one is selected again, provided it belongs
    // to this library.
    if (curGroup && curGroup->scene() == scene)
        curGroup->setSelected(true);
    ConnectScene(scene);
}

void ImgLibDlg::SelectCurrentGroup(int kind)
{
    ImgLibScene* scene = ShownScene();
    if (!scene)
        return;
    // A group that is already selected, from an earlier visit or by CreatePrjLibScene, takes
    // precedence over the first cell.
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    ImgGroup* first = nullptr;
    for (QGraphicsItem* item : selected) {
        if (item->type() == ImgGroup::Type) {
            first = static_cast<ImgGroup*>(item);
            break;
        }
    }
    if (first) {
        curGroup = first;
        ui->gvImgList->centerOn(first->pos());
    } else {
        // With nothing selected, the group at (50, 50) is taken. In an empty custom library the
        // add cell lies there, from (20, 22.5) and 70 wide; it is not a group, so curGroup is left
        // unchanged.
        QGraphicsItem* item = scene->itemAt(QPointF(50, 50), QTransform());
        ImgGroup* there = item && item->type() == ImgGroup::Type ? static_cast<ImgGroup*>(item) : nullptr;
        bool decided = false;
        if (kind == SysLib) {
            curGroup = there;
            decided = true;
        } else if (kind == CusLib && !cusLibs.isEmpty() && there) {
            curGroup = there;
            decided = true;
        } else if (kind == PrjLib && !prjLib->groups.isEmpty() && there) {
            curGroup = there;
            decided = true;
        }
        if (decided)
            ui->gvImgList->centerOn(0, 0);
    }
    if (curGroup) {
        curGroup->setSelected(true);
        RefreshStateTable();
        if (!curGroup->states.isEmpty()) {
            ui->tableImgGroup->setCurrentCell(0, 0);
            // The signal comes only when the current cell changes; the direct call makes sure the
            // preview and the buttons follow the new group.
            tableCurrentCellChanged(0, 0, -1, -1);
        }
    }
    ConnectScene(scene);
}

void ImgLibDlg::RefreshStateTable()
{
    ui->tableImgGroup->clearContents();
    ui->tableImgGroup->setRowCount(0);
    if (!curGroup)
        return;
    const int count = curGroup->states.size();
    ui->tableImgGroup->setRowCount(count);
    // Decoding is costly, so just the first four rows get their thumbnails now;
    // slotVertivalValueChanged fills others as the table is scrolled.
    for (int row = 0; row < qMin(count, 4); ++row)
        FillStateRow(row);
    if (LibKind() == CusLib) {
        ui->tableImgGroup->insertRow(count);
        SetAddRowLabel(count);
    }
    UpdateRowHeaders();
    ui->tableImgGroup->setColumnWidth(0, 80);
    ui->tableImgGroup->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ImgLibDlg::SetAddRowLabel(int row)
{
    auto* label = new QLabel;
    label->setPixmap(MakeThumbnail(ImgLibDlgForm::AddCellPicture, false));
    label->setAlignment(Qt::AlignCenter);
    // The table takes ownership of the label and deletes the one it replaces, so a row can be
    // filled again without a leak.
    ui->tableImgGroup->setCellWidget(row, 0, label);
}

void ImgLibDlg::FillStateRow(int row)
{
    if (!curGroup || row < 0 || row >= curGroup->states.size())
        return;
    const ImgItem* state = curGroup->states.at(row);
    if (state && !state->imgPath.isEmpty()) {
        auto* label = new QLabel;
        label->setPixmap(MakeThumbnail(state->imgPath, state->isSvg));
        label->setAlignment(Qt::AlignCenter);
        ui->tableImgGroup->setCellWidget(row, 0, label);
    } else {
        // A state without a picture must also lose the label left from an earlier one.
        ui->tableImgGroup->removeCellWidget(row, 0);
    }
    // The group cell draws the first state's picture from a cache, so a change in row 0 has to
    // refresh it.
    if (row == 0)
        curGroup->update();
}

// An empty path or a bitmap that cannot be read gives a transparent 60 x 60 pixmap, so callers get
// something to show in every case.
QPixmap ImgLibDlg::MakeThumbnail(const QString& path, bool svg)
{
    QPixmap pixmap(60, 60);
    pixmap.fill(Qt::transparent);
    if (path.isEmpty())
        return pixmap;
    // Paths starting with a colon are resources and are loaded from the bytes that
    // Utility::ReadEncryptPic returns; files are read directly.
    const bool resource = path.startsWith(':');
    if (svg) {
        QSvgRenderer renderer;
        if (resource)
            renderer.load(Utility::ReadEncryptPic(path));
        else
            renderer.load(path);
        QPainter painter(&pixmap);
        // Without a target rectangle the drawing is stretched over the whole 60 x 60 pixmap.
        renderer.render(&painter);
        return pixmap;
    }
    if (!resource) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // a picture too large to decode shows as one that does not decode
        if (size.isValid() && !PictureBound::Fits(size))
            return pixmap;
        // Set before read(), so the reader delivers the small image itself: a 600 x 300 picture
        // arrives as 60 x 30.
        if (size.isValid())
            reader.setScaledSize(size.scaled(60, 60, Qt::KeepAspectRatio));
        const QImage image = reader.read();
        return image.isNull() ? pixmap : QPixmap::fromImage(image);
    }
    QPixmap restored;
    restored.loadFromData(Utility::ReadEncryptPic(path));
    return restored.isNull() ? pixmap : restored.scaled(60, 60, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void ImgLibDlg::slotVertivalValueChanged(int value)
{
    if (!curGroup || !lazyFill)
        return;
    const int count = curGroup->states.size();
    // The scroll value is used as a row number, with some rows to spare on both sides: value 10
    // fills rows 6 to 13.
    for (int row = value - 4; row <= value + 3; ++row) {
        if (row < 0)
            continue;
        // With 12 states in a custom library, rows up to 11 get pictures, row 12 gets the add
        // picture, and row 13 ends the loop.
        if (row < count)
            FillStateRow(row);
        else if (row == count && LibKind() == CusLib)
            SetAddRowLabel(row);
        else
            break;
    }
}

void ImgLibDlg::ShowPreview(const QString& path, bool svg)
{
    // clear() deletes the item shown before, so an empty path leaves the preview blank.
    previewScene->clear();
    if (path.isEmpty())
        return;
    auto* item = new ImgItem(path, svg, QRectF(0, 0, 230, 230));
    item->setPos(5, 5);
    previewScene->addItem(item);
}

void ImgLibDlg::tableCurrentCellChanged(int row, int column, int, int)
{
    previewScene->clear();
    // The table reports row -1 when it has no current cell; curRow then keeps its last value.
    if (row < 0 || !curGroup)
        return;
    // Stored before the calls below, because UpdateEditButtons reads curRow.
    curRow = row;
    curColumn = column;
    // The add row has no state to preview, but the buttons must still be updated so that the state
    // actions go off.
    if (IsAddRow(row) || row >= curGroup->states.size()) {
        UpdateEditButtons(2);
        return;
    }
    const ImgItem* state = curGroup->states.at(row);
    ShowPreview(state->imgPath, state->isSvg);
    UpdateEditButtons(2);
}

void ImgLibDlg::MakeGroupCurrent(ImgGroup* group)
{
    curGroup = group;
    // Clearing first leaves the new group as the only selected one. A null group ends with no
    // selection and an empty table.
    if (ImgLibScene* scene = ShownScene())
        scene->clearSelection();
    if (group)
        group->setSelected(true);
    RefreshStateTable();
    // Must follow RefreshStateTable, which creates the rows.
    if (group && !group->states.isEmpty())
        SetCurrentCell(0);
}

void ImgLibDlg::SetCurrentCell(int row)
{
    // The preview and the buttons follow through currentCellChanged, which tableCurrentCellChanged
    // handles.
    ui->tableImgGroup->setCurrentCell(row, 0);
}
