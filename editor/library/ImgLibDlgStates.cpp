// Editing the states of the current group: blank states, picture import,
// copy and paste, moving, replacing and deleting (custom libraries), export,
// the properties of a system picture and its colour variant.
#include "ImgLibDlg.h"

#include "ColorTypeDlg.h"
#include "ImgGroup.h"
#include "ImgItem.h"
#include "PictureExport.h"
#include "Platform.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_imglibdlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>

namespace ImgLibDlgStates {

// A state showing a picture of the built-in system library.
bool IsSysPicture(const QString& path)
{
    // The leading ':' marks a Qt resource, so a file on disk does not pass even if its path holds
    // the same folder names.
    return !path.isEmpty() && path.startsWith(':') && path.contains("newsyslib/images/pictures");
}

// Only marked for translation here; the text is translated by tr() where a file dialog is opened,
// so the context named must be ImgLibDlg.
const char* const PictureFilter = QT_TRANSLATE_NOOP("ImgLibDlg", "图片文件(*.jpg *.jpeg *.png *.bmp *.svg)");

} // namespace ImgLibDlgStates

void ImgLibDlg::btnCopyClicked()
{
    const QList<quint16> rows = GetSelectedRows();
    if (rows.size() != 1 || !curGroup)
        return;
    curRow = rows.first();
    // In a custom library the last table row is the add row, which has no state to copy.
    if (LibKind() == CusLib && curRow >= ui->tableImgGroup->rowCount() - 1)
        return;
    if (curRow >= curGroup->states.size())
        return;
    // The buffer holds the state itself, not a copy. Code that removes or replaces states must
    // therefore go through ForgetState or ReplaceState, or the pointer would be left dangling.
    copiedState = curGroup->states.at(curRow);
    if (LibKind() == CusLib)
        ui->btnPaste->setEnabled(copiedState != nullptr);
}

void ImgLibDlg::btnNewBlankImgClicked(int row)
{
    if (!curGroup || LibKind() != CusLib)
        return;
    if (curGroup->states.size() >= MaxStates) {
        UiService::Warning(this, tr("警告"), tr("该图片项已达最大状态数%1 !").arg(MaxStates));
        return;
    }
    // Callers pass curRow or curRow + 1 unchecked. With 3 states, -1 becomes 0 and anything above
    // 3 becomes 3, which appends.
    row = qBound(0, row, curGroup->states.size());
    // A blank state has an empty path, so no picture is stored or counted for it.
    curGroup->states.insert(row, new ImgItem(QString(), 0, QRectF(0, 0, 70, 70)));
    curGroup->stateCount = quint16(curGroup->states.size());
    ui->tableImgGroup->insertRow(row);
    UpdateRowHeaders();
    SaveCusLib();
    RebuildCusLibScene();
    SetCurrentCell(row);
    UpdateEditButtons(2);
}

void ImgLibDlg::actInsertUp_triggered()
{
    btnNewBlankImgClicked(curRow);
}

void ImgLibDlg::actInsertDown_triggered()
{
    btnNewBlankImgClicked(curRow + 1);
}

void ImgLibDlg::tableItemClicked(int row, int)
{
    // The add row serves as a button: a click on it adds a blank state and a right click imports
    // pictures.
    if (IsAddRow(row)) {
        btnNewBlankImgClicked(curRow);
        return;
    }
    UpdateEditButtons(2);
}

void ImgLibDlg::slotTableGroupContextMenuRequested(const QPoint&)
{
    const QModelIndexList cells = ui->tableImgGroup->selectionModel()->selectedIndexes();
    // With no cell or several selected there is no single state to act on, so the last current
    // cell is put back and no menu opens.
    if (cells.size() != 1) {
        ui->tableImgGroup->setCurrentCell(curRow, curColumn);
        return;
    }
    curColumn = 0;
    curRow = cells.first().row();
    if (!curGroup)
        return;
    const int count = curGroup->states.size();
    const bool stateRow = curRow < count;
    const bool sysPicture = stateRow && ImgLibDlgStates::IsSysPicture(curGroup->states.at(curRow)->imgPath);
    // System and project libraries cannot be edited here; their menu holds just the properties,
    // and opens only on a built-in picture.
    if (LibKind() != CusLib) {
        if (sysPicture) {
            QMenu menu(this);
            menu.addAction(tr("图片属性"), this, &ImgLibDlg::actProMsg_triggered);
            menu.exec(QCursor::pos());
        }
        return;
    }
    // Row count itself is let through, being the add row that is handled next; every row past this
    // point and below it is a state.
    if (curRow > count)
        return;
    if (IsAddRow(curRow)) {
        btnImportImgClicked();
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("向上插入空白"), this, &ImgLibDlg::actInsertUp_triggered);
    menu.addAction(tr("向下插入空白"), this, &ImgLibDlg::actInsertDown_triggered);
    if (sysPicture)
        menu.addAction(tr("图片属性"), this, &ImgLibDlg::actProMsg_triggered);
    menu.exec(QCursor::pos());
}

QStringList ImgLibDlg::ChoosePictures(int& count)
{
    const QStringList files = UiService::Instance()->GetOpenFileNames(
        this, tr("选择图片"), QString(), tr(ImgLibDlgStates::PictureFilter));
    // Set before the limit is tested: a cancelled dialog gives 0 and an empty list, too many files
    // an empty list with a count above MaxImportFiles.
    count = files.size();
    if (files.isEmpty())
        return files;
    if (files.size() > MaxImportFiles) {
        UiService::Warning(this, tr("警告"), tr("最多导入图片%1张！").arg(MaxImportFiles));
        return QStringList();
    }
    return files;
}

// Checks every file before the caller stores the first, so one bad picture refuses the whole
// choice. It also sets the range of the progress window, which on success may stay open: the
// caller's import loop goes on with it and FinishProgress closes it.
bool ImgLibDlg::CheckPictures(const QStringList& files)
{
    progress->setRange(0, files.size());
    progress->setWindowModality(Qt::WindowModal);
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        QCoreApplication::processEvents();
        if (!file.isEmpty() && !Utility::CheckPicValid(file, this)) {
            progress->close();
            UiService::Warning(this, tr("警告"), tr("图片导入失败！"));
            return false;
        }
        if (timer.elapsed() > 999 && progress->isHidden())
            progress->show();
    }
    return true;
}

ImgItem* ImgLibDlg::ImportPictureState(const QString& file)
{
    bool already = false;
    bool success = false;
    // Of the StorePicture calls in these methods, this is the one that asks for reencoding;
    // pasting and replacing pass false. The use is counted only after the file is stored, so a
    // failure leaves the lists as they were.
    const QString stored = StorePicture(file, CurCusLibFolder(), already, success, true);
    if (stored.isEmpty()) {
        progress->close();
        UiService::Warning(this, tr("警告"), tr("图片导入失败！"));
        return nullptr;
    }
    CountStoredPicture(stored, already, 1);
    auto* state = new ImgItem(stored, QFileInfo(stored).suffix() == "svg", QRectF(0, 0, 70, 70));
    state->colorCount = 1;
    return state;
}

// Does nothing when the work was too short for the window to appear. The loops set the value to
// the index just done, at most total - 1, so the last step to the full count is made here.
void ImgLibDlg::FinishProgress(int total)
{
    if (!progress->isVisible())
        return;
    QThread::msleep(1);
    progress->setValue(total);
    progress->close();
}

// Inserts the chosen pictures, in the order of the list, behind the highest selected row. Each
// state enters the group and the table at the same index, so that row numbers and state indexes
// keep matching; saving and rebuilding the scene wait until all are in.
void ImgLibDlg::btnImportImgClicked()
{
    if (!curGroup || LibKind() != CusLib)
        return;
    const QList<quint16> rows = GetSelectedRows();
    if (!rows.isEmpty())
        curRow = rows.first();
    if (curGroup->states.isEmpty())
        curRow = -1;
    if (curGroup->states.size() >= MaxStates) {
        UiService::Warning(this, tr("警告"), tr("该图片项已达最大状态数%1 !").arg(MaxStates));
        return;
    }
    int chosen = 0;
    const QStringList files = ChoosePictures(chosen);
    if (files.isEmpty() || !CheckPictures(files))
        return;

    QElapsedTimer timer;
    timer.start();
    // Index of the state to insert behind. With 4 states and the add row (4) selected it is 3, so
    // the first picture lands at 4, the end; an empty group gives -1 and the first picture lands
    // at 0.
    int position = qMin(curRow, curGroup->states.size() - 1);
    for (int i = 0; i < files.size(); ++i) {
        QCoreApplication::processEvents();
        // A group near its limit takes what fits: with 510 states and 5 files, two are added and
        // the rest are left out without a message.
        if (curGroup->states.size() > MaxStates - 1)
            break;
        if (files.at(i).isEmpty())
            continue;
        ImgItem* state = ImportPictureState(files.at(i));
        if (!state)
            break;
        ++position;
        curGroup->states.insert(position, state);
        // stateCount has to follow every change of the list; MaxStates keeps it well within 16
        // bits.
        curGroup->stateCount = quint16(curGroup->states.size());
        ui->tableImgGroup->insertRow(position);
        lazyFill = false;
        FillStateRow(position);
        SetCurrentCell(position);
        if (timer.elapsed() > 999 && progress->isHidden() && files.size() - i > 5)
            progress->show();
        progress->setValue(i);
    }
    SaveCusLib();
    RebuildCusLibScene();
    UpdateRowHeaders();
    lazyFill = true;
    FinishProgress(files.size());
    UpdateEditButtons(2);
}

// For states that leave their group for good: the copy buffer is emptied if it refers to the
// state, which is then freed. The caller must drop the state's pointer from the group's list.
void ImgLibDlg::ForgetState(ImgItem* state)
{
    if (state == copiedState)
        copiedState = nullptr;
    delete state;
}

// Puts the new state into the row and takes over the old one; row must be a valid state index.
// Unlike ForgetState it keeps the copy buffer filled, so the copied state can be pasted again
// after being pasted over itself.
void ImgLibDlg::ReplaceState(int row, ImgItem* state)
{
    ImgItem* old = curGroup->states.at(row);
    curGroup->states[row] = state;
    // a replaced state stays valid while the copy buffer refers to it
    if (old == copiedState)
        retiredStates.append(old);
    else
        delete old;
}

void ImgLibDlg::btnPasteClicked()
{
    const QList<quint16> rows = GetSelectedRows();
    if (rows.isEmpty() || !curGroup || LibKind() != CusLib)
        return;
    curRow = rows.first();
    // Rows come highest first, so testing the first one covers them all: a selection that includes
    // the add row is refused as a whole.
    if (curRow >= curGroup->states.size() || !copiedState)
        return;
    const int k = rows.size();
    const QString sourcePath = copiedState->imgPath;
    const bool sourceSvg = copiedState->isSvg;
    const quint8 colours = copiedState->colorCount;
    QString path;
    // A copied blank state, or one whose file has gone, leaves path empty, and the selected rows
    // turn blank.
    if (!sourcePath.isEmpty() && QFileInfo::exists(sourcePath)) {
        if (sourcePath.startsWith(':')) {
            path = sourcePath;
        } else {
            bool already = false;
            bool success = false;
            path = StorePicture(sourcePath, CurCusLibFolder(), already, success, false);
            if (path.isEmpty()) {
                UiService::Warning(this, tr("警告"), tr("图片粘贴失败！"));
                return;
            }
            // All k uses are counted before any old picture is released. If the copied picture is
            // used once, in the very row being replaced, the count goes from 1 to 2 and back to 1;
            // releasing first would bring it to 0 and remove the file.
            CountStoredPicture(path, already, k);
        }
    }
    progress->setRange(0, k);
    progress->setWindowModality(Qt::WindowModal);
    QElapsedTimer timer;
    timer.start();
    bool measured = false;
    for (int i = 0; i < k; ++i) {
        const int row = rows.at(i);
        QCoreApplication::processEvents();
        ReleasePicture(curGroup->states.at(row)->imgPath, false);
        auto* state = new ImgItem(path, sourceSvg, QRectF(0, 0, 70, 70));
        state->colorCount = colours;
        ReplaceState(row, state);
        FillStateRow(row);
        if (!measured) {
            measured = true;
            // The time of the first row is taken as a measure for all: 50 ms with 40 rows makes
            // 2000, so the window is shown.
            if (timer.elapsed() * k >= 2000)
                progress->show();
        }
        progress->setValue(i);
    }
    SaveCusLib();
    RebuildCusLibScene();
    ShowPreview(path, sourceSvg);
    FinishProgress(k);
}

// Moves the state at curRow by one place. Both places must hold states, so the ends of the list
// and the add row stop the move.
void ImgLibDlg::MoveState(bool up)
{
    const int from = curRow;
    const int to = up ? from - 1 : from + 1;
    if (!curGroup || from < 0 || to < 0 || from >= curGroup->states.size() || to >= curGroup->states.size())
        return;
    curGroup->states.move(from, to);
    // The table's rows stay where they are; the two whose states changed places are filled again.
    FillStateRow(to);
    FillStateRow(from);
    SaveCusLib();
    RebuildCusLibScene();
    SetCurrentCell(to);
}

void ImgLibDlg::btnTurnUpClicked()
{
    const QList<quint16> rows = GetSelectedRows();
    if (rows.size() != 1)
        return;
    curRow = rows.first();
    // Row 0 has nothing above it, and the last table row is the add row, which stays at the end.
    if (curRow != 0 && curRow + 1 != ui->tableImgGroup->rowCount())
        MoveState(true);
}

void ImgLibDlg::btnTurnDownClicked()
{
    const QList<quint16> rows = GetSelectedRows();
    if (rows.size() != 1)
        return;
    curRow = rows.first();
    // With 3 states the table has 4 rows, so rows 0 and 1 can move down; row 2, the last state,
    // cannot.
    if (curRow < ui->tableImgGroup->rowCount() - 2)
        MoveState(false);
}

void ImgLibDlg::tableItemDoubleClicked(int row, int column)
{
    if (LibKind() != CusLib || !curGroup)
        return;
    curRow = row;
    curColumn = column;
    if (IsAddRow(row)) {
        btnNewBlankImgClicked(row);
        return;
    }
    if (row < 0 || row >= curGroup->states.size())
        return;
    const QString file = UiService::Instance()->GetOpenFileName(this, tr("选择替换图片"), QString(),
                                                                tr(ImgLibDlgStates::PictureFilter));
    if (!file.isEmpty()) {
        if (!Utility::CheckPicValid(file, this))
            return;
        // Stored like every other picture the library takes in: a new name is
        // never that of a file already in the folder, listed or not.
        bool already = false;
        bool success = false;
        const QString path = StorePicture(file, CurCusLibFolder(), already, success, false);
        if (path.isEmpty()) {
            // The copy the full disk refused replaces nothing: the state
            // keeps its picture, whose file releasing it could remove.
            UiService::Warning(this, tr("警告"), tr("图片导入失败！"));
        } else {
            // The new picture is counted before the old one is released, so replacing a picture by
            // itself does not remove its file.
            CountStoredPicture(path, already, 1);
            auto* state = new ImgItem(path, QFileInfo(path).suffix() == "svg", QRectF(0, 0, 70, 70));
            state->colorCount = 1;
            ReleasePicture(curGroup->states.at(row)->imgPath, false);
            ReplaceState(row, state);
        }
    }
    SaveCusLib();
    RebuildCusLibScene();
    FillStateRow(row);
    // The cell is already current, so the table sends no change signal; the slot is called
    // directly to bring the panel up to the new picture.
    tableCurrentCellChanged(row, column, row, column);
    UpdateEditButtons(2);
}

void ImgLibDlg::btnDelClicked()
{
    if (!curGroup || curGroup->states.isEmpty())
        return;
    const QList<quint16> rows = GetSelectedRows();
    if (rows.isEmpty())
        return;
    // Rows run from highest to lowest, so last() is the lower end of the range shown: rows 5, 4, 3
    // read "3~5".
    const QString label = rows.size() == 1 ? QString::number(rows.first())
                                           : tr("%1~%2").arg(rows.last()).arg(rows.first());
    if (UiService::Question(this, tr("询问"), tr("确定删除状态%1？").arg(label)) == QMessageBox::No)
        return;
    // Going from the highest row down keeps the remaining row numbers valid while states are taken
    // out. The add row may be among them and is skipped.
    for (quint16 row : rows) {
        if (row >= curGroup->states.size())
            continue;
        ImgItem* state = curGroup->states.takeAt(row);
        ReleasePicture(state->imgPath, true);
        ForgetState(state);
    }
    curGroup->stateCount = quint16(curGroup->states.size());
    RefreshStateTable();
    SaveCusLib();
    RebuildCusLibScene();
    if (curGroup->states.isEmpty()) {
        previewScene->clear();
        curRow = -1;
    } else {
        // The selection moves to the lowest deleted row, where the next state now stands. Deleting
        // rows 4 and 3 of 5 states leaves 3, so row 3 is past the end and row 2 is chosen.
        curRow = rows.last();
        if (curRow >= curGroup->states.size())
            curRow = curRow - 1;
        curRow = qMin(curRow, curGroup->states.size() - 1);
        SetCurrentCell(curRow);
        slotVertivalValueChanged(curRow);
    }
    UpdateEditButtons(2);
}

void ImgLibDlg::btnDelAllClicked()
{
    if (!curGroup || curGroup->states.isEmpty())
        return;
    if (UiService::Question(this, tr("询问"), tr("确定删除所有状态？")) == QMessageBox::No)
        return;
    // The loop leaves freed pointers in the list, so it is cleared before the table, the file on
    // disk or the scene is brought up to date.
    for (ImgItem* state : qAsConst(curGroup->states)) {
        ReleasePicture(state->imgPath, true);
        ForgetState(state);
    }
    curGroup->states.clear();
    curGroup->stateCount = 0;
    curRow = -1;
    RefreshStateTable();
    SaveCusLib();
    RebuildCusLibScene();
    previewScene->clear();
    UpdateEditButtons(2);
}

// There is no test of the library kind: one selected state can be exported from the system and
// project libraries too.
void ImgLibDlg::btnExportImgClicked()
{
    const QList<quint16> rows = GetSelectedRows();
    if (rows.size() != 1 || !curGroup)
        return;
    curRow = rows.first();
    if (IsAddRow(curRow) || curGroup->states.isEmpty() || curRow >= curGroup->states.size())
        return;
    PictureExport::Run(this, curGroup->states.at(curRow)->imgPath);
}

// Reads the properties out of the file name alone. A name such as "pump012_3.svg" splits into
// "pump012" and "3": the word "pump" gives the category, the last three characters the number 12,
// the field after the underscore less one the state index 2, and the suffix the vector format.
void ImgLibDlg::actProMsg_triggered()
{
    if (!curGroup || curRow < 0 || curRow >= curGroup->states.size())
        return;
    const QString fileName = QFileInfo(curGroup->states.at(curRow)->imgPath).fileName();
    const QStringList parts = fileName.split('.');
    const QString format = parts.last() == "svg" ? tr("矢量图") : tr("位图");
    const QStringList fields = parts.first().split('_');
    const QString group = fields.value(0);
    const int stateIndex = fields.value(1).toInt() - 1;
    const int number = group.right(3).toInt();
    const QString word = group.left(qMax(0, group.size() - 3));
    // Built once, on the first call. It holds the untranslated texts, and tr() is applied on each
    // lookup, so the category follows the language in use at that time.
    static const QHash<QString, const char*> names = {
        {"button", QT_TRANSLATE_NOOP("ImgLibDlg", "按钮")},     {"lamp", QT_TRANSLATE_NOOP("ImgLibDlg", "指示灯")},
        {"arrow", QT_TRANSLATE_NOOP("ImgLibDlg", "方向箭头")},  {"background", QT_TRANSLATE_NOOP("ImgLibDlg", "背景样式")},
        {"electrical", QT_TRANSLATE_NOOP("ImgLibDlg", "电气符号")}, {"fan", QT_TRANSLATE_NOOP("ImgLibDlg", "风扇")},
        {"knob", QT_TRANSLATE_NOOP("ImgLibDlg", "旋钮")},       {"motor", QT_TRANSLATE_NOOP("ImgLibDlg", "电机")},
        {"pipe", QT_TRANSLATE_NOOP("ImgLibDlg", "管道")},       {"pump", QT_TRANSLATE_NOOP("ImgLibDlg", "泵")},
        {"sign", QT_TRANSLATE_NOOP("ImgLibDlg", "标示")},       {"switch", QT_TRANSLATE_NOOP("ImgLibDlg", "开关")},
        {"tank", QT_TRANSLATE_NOOP("ImgLibDlg", "罐体")},       {"valve", QT_TRANSLATE_NOOP("ImgLibDlg", "阀门")},
    };
    // A word that is not in the table is shown as it stands in the file name.
    const QString category = names.contains(word) ? tr(names.value(word)) : word;
    UiService::Instance()->Message(this, QMessageBox::NoIcon, tr("图片属性"),
                                   tr("图库：系统图库\n类型：%1\n格式：%2\n编号：%3\n状态序号：%4")
                                       .arg(category, format)
                                       .arg(number)
                                       .arg(stateIndex),
                                   QMessageBox::Ok, QMessageBox::Ok);
}

void ImgLibDlg::slotSelectColorClicked()
{
    curRow = ui->tableImgGroup->currentRow();
    if (!curGroup || curRow < 0 || curRow >= curGroup->states.size())
        return;
    if (UiService::Instance()->Exec(new ColorTypeDlg(curGroup->states.at(curRow), this)) != QDialog::Accepted)
        return;
    // The dialog was given the state itself, so the row and the preview are brought up to date
    // from that same state after it is accepted.
    FillStateRow(curRow);
    tableCurrentCellChanged(curRow, curColumn, curRow, curColumn);
}
