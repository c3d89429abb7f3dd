/*
 * Edits the pictures of an object's states as a grid of cells, one for each state, kept in order
 * in m_ImgGroup->states. The handlers change or replace cells there, and RefreshScene() then
 * builds a new scene around them. m_CurItem and m_CopiedItem point into that list, so
 * ReplaceCell() clears them before it frees a cell, while m_RememberedState keeps a position that
 * survives replacement. The caller's StcImgList is read at the start and written only by
 * btnOKClicked().
 */
#include "EditPicGroupDlg.h"

#include "ColorTypeDlg.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HelpLauncher.h"
#include "ImgGroup.h"
#include "ImgGroupScene.h"
#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "PictureExport.h"
#include "Platform.h"
#include "QNProject.h"
#include "StcImgList.h"
#include "TextItem.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_editpicgroupdlg.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace EditPicGroupDlgFiles {

// Limits one external selection; a larger one is refused as a whole before any file is checked or
// copied.
const int s_MaxImportFiles = 512;

// Compares cleaned absolute paths, so "a/../b" equals "b". An empty folder must be ruled out
// first, because QDir takes an empty path as the current directory.
bool SameFolder(const QString& file, const QString& folder)
{
    return !folder.isEmpty()
        && QDir::cleanPath(QFileInfo(file).absolutePath()) == QDir::cleanPath(QDir(folder).absolutePath());
}

// A path handed back by the picture library, as the object will use it:
// system pictures and blanks unchanged, pictures of the project's imported
// pictures as the first file there with the same contents, any other file
// through the project's custom-library folder (copied there once).
QString ResolveLibPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')))
        return path;
    // When the search finds no file with the same contents, the path is kept as it came.
    if (SameFolder(path, g_ExtPiclibDir)) {
        const QString same = Utility::FindSamePic(g_ExtPiclibDir, path);
        return same.isEmpty() ? path : same;
    }
    // a failed copy is not reported: the cell then names a missing file and shows no picture
    return Utility::CopyPicOnce(path, g_CustomlibDir, QStringLiteral("CustomPic"));
}

// Both tests are needed: the leading colon marks a Qt resource, and the folder part separates the
// picture library from other resources.
bool IsSystemPicture(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) && path.contains(QLatin1String("newsyslib/images/pictures"));
}

} // namespace EditPicGroupDlgFiles

namespace EditPicGroupDlgLayout {
const int s_Columns = 4;
const qreal s_ColumnPitch = 120;
// A row takes 100 for the picture and 20 for its label, which leaves a gap of 10.
const qreal s_RowPitch = 130;
const QRectF s_CellRect(0, 0, 100, 100);
const QRectF s_LabelRect(0, 0, 100, 20);
} // namespace EditPicGroupDlgLayout

// m_OpenedEmpty is fixed here and does not follow later edits, so an object opened without
// pictures keeps its import buttons enabled even with nothing selected.
EditPicGroupDlg::EditPicGroupDlg(StcImgList* pictures, int stateCount, QWidget* parent)
    : QDialog(parent), ui(new Ui::EditPicGroupDlg), m_Pictures(pictures), m_StateCount(stateCount),
      m_OpenedEmpty(pictures->paths.isEmpty())
{
    ui->setupUi(this);
    DialogKit::Prepare(this);

    m_ImgGroup = new ImgGroup(QStringLiteral("PrjGroup"), QRectF(0, 0, 90, 105));
    m_ImgGroup->stateCount = quint16(qMin(m_Pictures->paths.size(), 0xFFFF));
    // Builds exactly m_StateCount cells: with 2 paths and 4 states, cells 2 and 3 are blank. A
    // missing SVG flag counts as false.
    for (int i = 0; i < m_StateCount; ++i) {
        ImgItem* cell;
        if (i < m_Pictures->paths.size())
            cell = new ImgItem(m_Pictures->paths.at(i), m_Pictures->svgFlags.value(i, false),
                               EditPicGroupDlgLayout::s_CellRect);
        else
            cell = new ImgItem(QString(), false, EditPicGroupDlgLayout::s_CellRect);
        m_ImgGroup->states.append(cell);
    }

    RefreshScene();
    ui->gvImgList->centerOn(0, 0);
    UpdateButtons();
    InitConnections();
}

EditPicGroupDlg::~EditPicGroupDlg()
{
    // the scene holds every cell
    delete m_Scene;
    delete m_ImgGroup;
    delete ui;
}

void EditPicGroupDlg::InitConnections()
{
    connect(ui->btnLibImportImg, &QPushButton::clicked, this, &EditPicGroupDlg::btnLibImportImgClicked);
    connect(ui->btnExtImportImg, &QPushButton::clicked, this, &EditPicGroupDlg::btnExtImportImgClicked);
    connect(ui->btnExportImg, &QPushButton::clicked, this, &EditPicGroupDlg::btnExportImgClicked);
    connect(ui->btnSelectColor, &QPushButton::clicked, this, &EditPicGroupDlg::slotSelectColorClicked);
    connect(ui->btnCopy, &QPushButton::clicked, this, &EditPicGroupDlg::btnCopyClicked);
    connect(ui->btnPaste, &QPushButton::clicked, this, &EditPicGroupDlg::btnPasteClicked);
    connect(ui->btnTurnUp, &QPushButton::clicked, this, &EditPicGroupDlg::btnTurnUpClicked);
    connect(ui->btnTurnDown, &QPushButton::clicked, this, &EditPicGroupDlg::btnTurnDownClicked);
    connect(ui->btnDel, &QPushButton::clicked, this, &EditPicGroupDlg::btnDelClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &EditPicGroupDlg::btnOKClicked);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &EditPicGroupDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &EditPicGroupDlg::btnHelpClicked);
}

// Must run after cells are replaced or moved: it renumbers stateIndex from the list order and
// gives new cells their scene. Adding a cell to the new scene takes it out of the old one, so the
// old scene is later deleted with its labels but without the cells.
void EditPicGroupDlg::RefreshScene()
{
    using namespace EditPicGroupDlgLayout;
    const QList<ImgItem*>& cells = m_ImgGroup->states;
    const int n = cells.size();
    auto* scene = new ImgGroupScene(n);
    for (int i = 0; i < n; ++i) {
        ImgItem* cell = cells.at(i);
        cell->stateIndex = quint16(i);
        // State 5 falls in column 1, row 1: x = 130, y = 140, with its label at y = 240.
        const qreal x = (i % s_Columns) * s_ColumnPitch + 10;
        const qreal y = (i / s_Columns) * s_RowPitch + 10;
        // moving into the new scene keeps the cell's selection
        scene->addItem(cell);
        cell->setPos(x, y);
        cell->update();
        auto* label = new TextItem(tr("状态") + QString::number(i), s_LabelRect);
        scene->addItem(label);
        label->setPos(x, y + 100);
    }
    ui->gvImgList->setScene(scene);
    // A refresh may run from inside a handler of the old scene (double-click).
    if (m_Scene)
        m_Scene->deleteLater();
    m_Scene = scene;

    // Falls back to the remembered position only if no cell kept its selection, as happens after
    // the selected cell was replaced. A position of -1 or past the end selects nothing.
    if (SelectedCellCount() == 0 && m_RememberedState >= 0 && m_RememberedState < n) {
        m_CurItem = cells.at(m_RememberedState);
        m_CurItem->setSelected(true);
        ScrollToCurrent();
    }
    // The signals belong to the scene object, so each rebuilt scene has to be connected again.
    connect(scene, &ImgGroupScene::ClickedImgItem, this, &EditPicGroupDlg::slotSceneItemSelected);
    connect(scene, &ImgGroupScene::DoubleClickedImgItem, this, &EditPicGroupDlg::slotDoubleClickedImgItem);
    connect(scene, &ImgGroupScene::ContextMenuRequest, this, &EditPicGroupDlg::OnSceneContextMenuShow,
            Qt::UniqueConnection);
}

void EditPicGroupDlg::ScrollToCurrent()
{
    if (m_CurItem)
        ui->gvImgList->ensureVisible(m_CurItem, 0, 30);
}

int EditPicGroupDlg::SelectedCellCount() const
{
    int count = 0;
    for (const ImgItem* cell : m_ImgGroup->states)
        count += cell->isSelected() ? 1 : 0;
    return count;
}

// Returns positions in ascending order; paste and delete use them as indexes into the states list.
QList<int> EditPicGroupDlg::SelectedStates() const
{
    QList<int> states;
    for (int i = 0; i < m_ImgGroup->states.size() && i < m_StateCount; ++i) {
        if (m_ImgGroup->states.at(i)->isSelected())
            states.append(i);
    }
    return states;
}

// More than a test: on success it also refreshes the current cell's colorCount, which callers read
// right afterwards. A true result also means that m_CurItem is not null.
bool EditPicGroupDlg::CurrentIsSystemPicture()
{
    if (!m_CurItem || !EditPicGroupDlgFiles::IsSystemPicture(m_CurItem->imgPath))
        return false;
    // every entry of the picture's state folder is one colour variant
    const QDir folder = QFileInfo(m_CurItem->imgPath).dir();
    const int entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                            .size();
    // colorCount is a quint8, so the count is capped: 300 entries become 255 instead of wrapping
    // to 44.
    m_CurItem->colorCount = quint8(qMin(entries, 255));
    return true;
}

// Reads the selection and the current cell separately, since either may exist without the other.
// Paste and delete accept several selected cells; export, copy, move and colour choice need
// exactly one.
void EditPicGroupDlg::UpdateButtons()
{
    const int selected = SelectedCellCount();
    const bool one = selected == 1;
    const bool any = selected > 0;
    const bool cur = m_CurItem != nullptr;
    // Has to precede the colour button's test below, which relies on the colorCount refreshed by
    // this call.
    const bool system = CurrentIsSystemPicture();
    ui->btnLibImportImg->setEnabled(one || m_OpenedEmpty);
    ui->btnExtImportImg->setEnabled(one || m_OpenedEmpty);
    ui->btnExportImg->setEnabled(one && cur);
    ui->btnCopy->setEnabled(one && cur);
    ui->btnTurnUp->setEnabled(one && cur);
    ui->btnTurnDown->setEnabled(one && cur);
    ui->btnSelectColor->setEnabled(one && cur && system && m_CurItem->colorCount > 1);
    ui->btnPaste->setEnabled(any && cur && m_CopiedItem);
    ui->btnDel->setEnabled(any);
}

// A click on a label or on empty space drops the current cell. On a cell, a plain click first
// clears the other selections; the other click modes leave them, so several cells can be selected.
void EditPicGroupDlg::slotSceneItemSelected()
{
    QGraphicsRectItem* clicked = m_Scene->clickedItem;
    if (clicked && clicked->type() == ImgItem::Type) {
        m_CurItem = static_cast<ImgItem*>(clicked);
        m_RememberedState = m_CurItem->stateIndex;
        if (m_Scene->clickMode == ImgGroupScene::PlainClick)
            m_Scene->clearSelection();
        m_CurItem->setSelected(true);
    } else {
        m_CurItem = nullptr;
    }
    UpdateButtons();
}

// Makes the clicked cell the sole selection for double-click and context menu. Returns false, with
// nothing changed, if no picture cell was hit.
bool EditPicGroupDlg::TakeClickedCell()
{
    QGraphicsRectItem* clicked = m_Scene->clickedItem;
    if (!clicked || clicked->type() != ImgItem::Type)
        return false;
    m_CurItem = static_cast<ImgItem*>(clicked);
    m_Scene->clearSelection();
    m_CurItem->setSelected(true);
    return true;
}

void EditPicGroupDlg::slotDoubleClickedImgItem()
{
    if (TakeClickedCell())
        ImportFromLib(3);
}

void EditPicGroupDlg::OnSceneContextMenuShow()
{
    if (!TakeClickedCell())
        return;
    // Called before the menu is built because the colour entry needs a current colorCount as well
    // as the result.
    const bool system = CurrentIsSystemPicture();

    QMenu menu(this);
    menu.addAction(tr("导入图片项"), this, &EditPicGroupDlg::btnLibImportImgClicked);
    menu.addAction(tr("外部导入"), this, &EditPicGroupDlg::btnExtImportImgClicked);
    menu.addAction(tr("导出图片"), this, &EditPicGroupDlg::btnExportImgClicked);
    menu.addAction(tr("复制"), this, &EditPicGroupDlg::btnCopyClicked);
    menu.addAction(tr("粘贴"), this, &EditPicGroupDlg::btnPasteClicked)->setEnabled(m_CopiedItem != nullptr);
    menu.addAction(tr("前移"), this, &EditPicGroupDlg::btnTurnUpClicked);
    menu.addAction(tr("后移"), this, &EditPicGroupDlg::btnTurnDownClicked);
    menu.addAction(tr("删除"), this, &EditPicGroupDlg::btnDelClicked);
    menu.addAction(tr("选择颜色"), this, &EditPicGroupDlg::slotSelectColorClicked)
        ->setEnabled(system && m_CurItem->colorCount > 1);
    menu.addAction(tr("图片属性"), this, &EditPicGroupDlg::slotProMsg_triggered)->setEnabled(system);
    // Blocks until the menu closes, and the chosen handler runs meanwhile, so the local menu lives
    // long enough.
    menu.exec(QCursor::pos());
}

// Swaps in a new cell that is not in any scene yet, so the caller has to run RefreshScene()
// afterwards. state must be a valid index. Pointers to the old cell are cleared before it is
// deleted, which means that m_CurItem may be null after the call.
void EditPicGroupDlg::ReplaceCell(int state, const QString& path, bool svg)
{
    auto* cell = new ImgItem(path, svg, EditPicGroupDlgLayout::s_CellRect);
    // One colour until CurrentIsSystemPicture() counts the variants.
    cell->colorCount = 1;
    ImgItem* old = m_ImgGroup->states.at(state);
    m_ImgGroup->states[state] = cell;
    if (m_CurItem == old)
        m_CurItem = nullptr;
    // the copied picture went with its cell
    if (m_CopiedItem == old)
        m_CopiedItem = nullptr;
    delete old;
}

void EditPicGroupDlg::btnLibImportImgClicked()
{
    ImportFromLib(2);
}

// Puts the chosen pictures into consecutive states from the current one, or from state 0 without a
// current cell. The dialog's result comes back through m_LibSelection.
void EditPicGroupDlg::ImportFromLib(int mode)
{
    m_LibSelection = StcImgList();
    m_LibSelection.objectName = m_Pictures->objectName;
    // Read before the replacing starts, because ReplaceCell() may clear m_CurItem.
    const int start = m_CurItem ? m_CurItem->stateIndex : 0;
    auto* dlg = new ImgLibDlg(&m_LibSelection, mode, this);
    if (UiService::Instance()->Exec(dlg) != QDialog::Accepted)
        return;

    const StcImgList chosen = m_LibSelection;
    // One before the start means that nothing was filled. With start 2, 4 states and 3 pictures,
    // states 2 and 3 are filled, last ends at 3 and the third picture is dropped.
    int last = start - 1;
    for (int i = 0; i < chosen.paths.size(); ++i) {
        const int state = start + i;
        if (state >= m_StateCount)
            break;
        ReplaceCell(state, EditPicGroupDlgFiles::ResolveLibPath(chosen.paths.at(i)),
                    chosen.svgFlags.value(i, false));
        last = state;
    }
    m_RememberedState = last;
    RefreshScene();
    if (last >= start) {
        // The refresh may have selected just the last filled state; this widens the selection to
        // the whole filled range and makes its last cell current.
        m_Scene->clearSelection();
        for (int state = start; state <= last; ++state)
            m_ImgGroup->states.at(state)->setSelected(true);
        m_CurItem = m_ImgGroup->states.at(last);
        ScrollToCurrent();
    }
    UpdateButtons();
}

void EditPicGroupDlg::btnExtImportImgClicked()
{
    const int start = m_CurItem ? m_CurItem->stateIndex : 0;
    const QStringList files = UiService::Instance()->GetOpenFileNames(
        this, tr("选择图片"), QString(), tr("图片文件(*.jpg *.jpeg *.png *.bmp *.svg)"));
    if (files.isEmpty())
        return;
    if (files.size() > EditPicGroupDlgFiles::s_MaxImportFiles) {
        UiService::Warning(this, tr("警告"), tr("最多导入图片%1张！").arg(EditPicGroupDlgFiles::s_MaxImportFiles));
        return;
    }
    // All files are checked before the first is imported, so one invalid file leaves every state
    // as it was.
    for (const QString& file : files) {
        if (!Utility::CheckPicValid(file, this))
            return;
    }
    int state = start;
    for (const QString& file : files) {
        if (state >= m_StateCount)
            break;
        // A copy the full disk refused would leave the state naming a file
        // that is not there, and the project saved without its picture.
        const QString path = Utility::ImportPicFile(file, this);
        // States filled before the failed copy keep their new pictures; the rest of the selection
        // is skipped.
        if (path.isEmpty())
            break;
        ReplaceCell(state, path, QFileInfo(path).suffix() == QLatin1String("svg"));
        ++state;
    }
    if (state == start)
        return;
    // state is one past the last filled: start 1 with two files ends at 3, so state 2 is
    // remembered.
    m_RememberedState = state - 1;
    RefreshScene();
    // Set explicitly because RefreshScene() leaves m_CurItem alone when some other cell is still
    // selected.
    if (m_RememberedState >= 0 && m_RememberedState < m_ImgGroup->states.size())
        m_CurItem = m_ImgGroup->states.at(m_RememberedState);
    ScrollToCurrent();
    UpdateButtons();
}

void EditPicGroupDlg::btnExportImgClicked()
{
    if (m_CurItem)
        PictureExport::Run(this, m_CurItem->imgPath);
}

// Keeps a pointer to the cell, not a snapshot of its picture: if the cell gets another colour
// before the paste, that colour is what gets pasted.
void EditPicGroupDlg::btnCopyClicked()
{
    m_CopiedItem = m_CurItem;
    ui->btnPaste->setEnabled(m_CurItem != nullptr);
}

void EditPicGroupDlg::btnPasteClicked()
{
    if (!m_CopiedItem)
        return;
    const QString path = m_CopiedItem->imgPath;
    const bool svg = m_CopiedItem->isSvg;
    const quint8 colours = m_CopiedItem->colorCount;
    // Changes the selected cells in place, so their selection and any pointers to them stay valid.
    // The source cell may be among them; it simply receives its own values.
    for (int state : SelectedStates()) {
        ImgItem* cell = m_ImgGroup->states.at(state);
        cell->imgPath = path;
        cell->isSvg = svg;
        cell->colorCount = colours;
    }
    if (m_CurItem)
        m_RememberedState = m_CurItem->stateIndex;
    RefreshScene();
    UpdateButtons();
}

void EditPicGroupDlg::btnTurnUpClicked()
{
    MoveState(-1);
}

void EditPicGroupDlg::btnTurnDownClicked()
{
    MoveState(1);
}

// Swaps the current cell with its neighbour; step is -1 or 1. At either end of the list nothing
// happens, there is no wrap-around.
void EditPicGroupDlg::MoveState(int step)
{
    if (!m_CurItem)
        return;
    const int from = m_ImgGroup->states.indexOf(m_CurItem);
    const int to = from + step;
    if (from < 0 || to < 0 || to > m_StateCount - 1 || to >= m_ImgGroup->states.size())
        return;
    // From 2 with step -1, the current cell goes to 1 and the cell that was at 1 goes to 2. Only
    // these two indexes change, so updating both is enough.
    m_ImgGroup->states.move(from, to);
    m_ImgGroup->states.at(from)->stateIndex = quint16(from);
    m_CurItem->stateIndex = quint16(to);
    m_RememberedState = to;
    RefreshScene();
    ScrollToCurrent();
}

// Blanks the pictures of the selected states but keeps the cells, so the number of states and the
// positions of the others do not change.
void EditPicGroupDlg::btnDelClicked()
{
    const QList<int> states = SelectedStates();
    if (states.isEmpty())
        return;
    const QString question = states.size() == 1 ? tr("确定删除状态%1的图片？").arg(states.first())
                                                : tr("确定删除选中的%1个状态的图片？").arg(states.size());
    if (UiService::Question(this, tr("询问"), question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    for (int state : states) {
        ImgItem* cell = m_ImgGroup->states.at(state);
        cell->imgPath.clear();
        cell->isSvg = false;
    }
    m_RememberedState = states.last() - 1;
    RefreshScene();
    // If the copied cell was among those blanked, there is nothing left to paste; forgetting it
    // before UpdateButtons() disables the paste button.
    if (m_CopiedItem && m_CopiedItem->imgPath.isEmpty())
        m_CopiedItem = nullptr;
    UpdateButtons();
}

void EditPicGroupDlg::slotSelectColorClicked()
{
    // the picker needs a system picture with several variants
    if (!CurrentIsSystemPicture() || m_CurItem->colorCount < 2)
        return;
    // The picker writes straight into the current cell, so after OK only a redraw is needed.
    auto* dlg = new ColorTypeDlg(m_CurItem, this);
    if (UiService::Instance()->Exec(dlg) == QDialog::Accepted)
        RefreshScene();
}

// A word without a translation is returned unchanged, so its pictures still get a readable
// category.
QString EditPicGroupDlg::CategoryText(const QString& word)
{
    if (word == QLatin1String("button"))
        return tr("按钮");
    if (word == QLatin1String("lamp"))
        return tr("指示灯");
    if (word == QLatin1String("arrow"))
        return tr("方向箭头");
    if (word == QLatin1String("background"))
        return tr("背景样式");
    if (word == QLatin1String("electrical"))
        return tr("电气符号");
    if (word == QLatin1String("fan"))
        return tr("风扇");
    if (word == QLatin1String("knob"))
        return tr("旋钮");
    if (word == QLatin1String("motor"))
        return tr("电机");
    if (word == QLatin1String("pipe"))
        return tr("管道");
    if (word == QLatin1String("pump"))
        return tr("泵");
    if (word == QLatin1String("sign"))
        return tr("标示");
    if (word == QLatin1String("switch"))
        return tr("开关");
    if (word == QLatin1String("tank"))
        return tr("罐体");
    if (word == QLatin1String("valve"))
        return tr("阀门");
    return word;
}

// Works on the file name alone. "lamp012_3_1.svg" gives category lamp, number 12, vector format
// and state 2, because names count states from 1 while the cell labels count from 0.
QString EditPicGroupDlg::PictureProperties(const QString& path)
{
    // <category><3-digit number>_<state from 1>_<colour>.<suffix>
    const QStringList dotParts = QFileInfo(path).fileName().split(QLatin1Char('.'));
    const QString format = dotParts.last() == QLatin1String("svg") ? tr("矢量图") : tr("位图");
    const QStringList nameParts = dotParts.first().split(QLatin1Char('_'));
    const QString group = nameParts.first();
    const int state = nameParts.value(1).toInt() - 1;
    const int number = group.right(3).toInt();
    // The lower bound matters for names shorter than three characters: QString::left() returns the
    // whole string for a negative length.
    const QString category = CategoryText(group.left(qMax(group.size() - 3, 0)));
    return tr("图库：系统图库\n类型：%1\n格式：%2\n编号：%3\n状态序号：%4")
        .arg(category, format, QString::number(number), QString::number(state));
}

void EditPicGroupDlg::slotProMsg_triggered()
{
    if (!m_CurItem)
        return;
    UiService::Instance()->Message(this, QMessageBox::Information, tr("图片属性"),
                                   PictureProperties(m_CurItem->imgPath), QMessageBox::Ok, QMessageBox::Ok);
}

// Rewrites both lists together in the cells' current order, so they stay parallel and hold
// m_StateCount entries each. A blank state is stored as an empty path, which keeps the later
// states at their positions.
void EditPicGroupDlg::btnOKClicked()
{
    m_Pictures->paths.clear();
    m_Pictures->svgFlags.clear();
    for (int state = 0; state < m_StateCount; ++state) {
        const ImgItem* cell = m_ImgGroup->states.at(state);
        m_Pictures->paths.append(cell->imgPath);
        m_Pictures->svgFlags.append(cell->isSvg);
    }
    accept();
}

void EditPicGroupDlg::btnHelpClicked()
{
    HelpLauncher::ShowTopic(QStringLiteral("Configuration/ImageLib.htm"), this);
}
