// Whole groups in the library view: choosing one, the cell menu (copy,
// paste, delete, the objects using a project group), new empty groups and
// groups imported from picture files (custom libraries only).
#include "ImgLibDlg.h"

#include "ImgGroup.h"
#include "ImgItem.h"
#include "ImgLibScene.h"
#include "StcCusImgLib.h"
#include "UiService.h"
#include "ui_imglibdlg.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

namespace ImgLibDlgGroups {

// Marks a deleted group. Such a group stays allocated in deletedGroups, so a copiedGroup that
// still points to it can be read, and the cell menu and paste take this name as an empty copy
// buffer. AppendNewGroup gives numbers as names, so a new group never carries the mark.
const QString DeletedName = QStringLiteral("deleted");

// Null for no cell and for the add cell, which is an ImgItem; the type() test is what makes the
// static_cast valid.
ImgGroup* GroupOf(QGraphicsRectItem* cell)
{
    return cell && cell->type() == ImgGroup::Type ? static_cast<ImgGroup*>(cell) : nullptr;
}

} // namespace ImgLibDlgGroups

void ImgLibDlg::slotSceneItemSelected()
{
    ImgLibScene* scene = ShownScene();
    if (!scene)
        return;
    QGraphicsRectItem* cell = scene->clickedItem;
    if (!cell) {
        // A click beside the cells clears the scene's selection, so the current group is marked
        // again and stays in step with the panel.
        if (curGroup)
            curGroup->setSelected(true);
        return;
    }
    // The add cell is an ImgItem among the ImgGroup cells; a left click on it makes an empty
    // group, a right click starts a picture import.
    if (cell->type() == ImgItem::Type) {
        btnNewImgGroupClicked();
        return;
    }
    ImgGroup* group = ImgLibDlgGroups::GroupOf(cell);
    if (!group)
        return;
    ClearGroupView();
    MakeGroupCurrent(group);
    UpdateEditButtons(1);
}

void ImgLibDlg::OnSceneContextMenuShow()
{
    ImgLibScene* scene = ShownScene();
    if (!scene)
        return;
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("复制图片项"), this, &ImgLibDlg::actCopyGroup_triggered);
    QAction* paste = menu.addAction(tr("粘贴图片项"), this, &ImgLibDlg::actPasteGroup_triggered);
    QAction* del = menu.addAction(tr("删除图片项"), this, &ImgLibDlg::actDelGroup_triggered);

    ImgGroup* group = nullptr;
    if (QGraphicsRectItem* cell = scene->clickedItem) {
        if (cell->type() == ImgItem::Type) {
            actImport_triggered();
            return;
        }
        group = ImgLibDlgGroups::GroupOf(cell);
        UpdateEditButtons(1);
        // The menu's slots work on curGroup, not on the cell that was clicked, so the group under
        // the cursor has to become current before the menu runs.
        if (group && group != curGroup) {
            ClearGroupView();
            MakeGroupCurrent(group);
        }
    }
    if (LibKind() == CusLib) {
        if (copiedGroup && copiedGroup->name == ImgLibDlgGroups::DeletedName)
            copiedGroup = nullptr;
        copy->setEnabled(group != nullptr);
        del->setEnabled(group != nullptr);
        paste->setEnabled(copiedGroup != nullptr);
    } else {
        copy->setEnabled(group != nullptr);
        paste->setEnabled(false);
        del->setEnabled(false);
        if (LibKind() == PrjLib && group) {
            QMenu* users = menu.addMenu(tr("使用控件"));
            // A project group lists at most 11 of the objects using it. With 14 users the submenu
            // shows 11 names and then a row of six bullets for the rest.
            const int shown = qMin(group->objNames.size(), 11);
            for (int i = 0; i < shown; ++i)
                users->addAction(group->objNames.at(i));
            if (group->objNames.size() > 11)
                users->addAction(QString(6, QChar(0x2022)));
        }
    }
    menu.exec(QCursor::pos());
}

// Needs a current custom library and room below MaxGroups; the callers check both. The name is the
// group count before the append, so a library of 3 groups gets a new group "3". The new group
// becomes curGroup, but saving and rebuilding the scene are left to the caller.
ImgGroup* ImgLibDlg::AppendNewGroup()
{
    StcCusImgLib* lib = CurCusLib();
    auto* group = new ImgGroup(QString::number(lib->groups.size()), QRectF(0, 0, 90, 105));
    lib->groups.append(group);
    curGroup = group;
    return group;
}

void ImgLibDlg::btnNewImgGroupClicked()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || LibKind() != CusLib)
        return;
    if (lib->groups.size() >= MaxGroups) {
        RebuildCusLibScene();
        UiService::Warning(this, tr("提示"), tr("已达最大图片项数%1 !").arg(MaxGroups));
        return;
    }
    ClearGroupView();
    AppendNewGroup();
    SaveCusLib();
    RebuildCusLibScene();
    RefreshStateTable();
    UpdateEditButtons(1);
}

// Only the pointer is kept. The states are read when pasting, so edits made to the group in
// between are pasted too.
void ImgLibDlg::actCopyGroup_triggered()
{
    copiedGroup = curGroup;
}

void ImgLibDlg::actImport_triggered()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || LibKind() != CusLib)
        return;
    if (lib->groups.size() >= MaxGroups) {
        UiService::Warning(this, tr("提示"), tr("已达最大图片项数%1 !").arg(MaxGroups));
        return;
    }
    int chosen = 0;
    const QStringList files = ChoosePictures(chosen);
    // The files are chosen and checked before the group is made, so a cancelled or refused choice
    // leaves no empty group behind.
    if (files.isEmpty() || !CheckPictures(files))
        return;

    ClearGroupView();
    ImgGroup* group = AppendNewGroup();
    RebuildCusLibScene();
    QElapsedTimer timer;
    timer.start();
    // No state limit is tested here: the group starts empty and ChoosePictures lets through at
    // most MaxImportFiles, which equals MaxStates. A picture that cannot be stored ends the loop,
    // and the states taken in before it are still saved below.
    for (int i = 0; i < files.size(); ++i) {
        QCoreApplication::processEvents();
        if (files.at(i).isEmpty())
            continue;
        ImgItem* state = ImportPictureState(files.at(i));
        if (!state)
            break;
        group->states.append(state);
        group->stateCount = quint16(group->states.size());
        lazyFill = false;
        RefreshStateTable();
        SetCurrentCell(group->states.size() - 1);
        // The window appears only after a second of work and with more than 5 files to go, so
        // short imports do not flash it.
        if (timer.elapsed() > 999 && progress->isHidden() && files.size() - i > 5)
            progress->show();
        progress->setValue(i);
    }
    SaveCusLib();
    RebuildCusLibScene();
    lazyFill = true;
    FinishProgress(files.size());
    UpdateEditButtons(1);
}

// Builds a new group in the current custom library from the copied one, which may lie in a library
// of another kind. The new states are objects of their own; nothing is shared with the source
// group but the paths of built-in pictures.
void ImgLibDlg::actPasteGroup_triggered()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || LibKind() != CusLib || !copiedGroup || copiedGroup->name == ImgLibDlgGroups::DeletedName)
        return;
    if (lib->groups.size() > MaxGroups - 1) {
        UiService::Warning(this, tr("提示"), tr("已达最大图片项数%1 !").arg(MaxGroups));
        return;
    }
    // the copied group may be the new group's own library: take its states first
    struct Source
    {
        QString imgPath;
        bool isSvg;
        quint8 colorCount;
    };
    QList<Source> sources;
    for (const ImgItem* state : qAsConst(copiedGroup->states))
        sources.append({state->imgPath, state->isSvg, state->colorCount});
    ClearGroupView();
    ImgGroup* group = AppendNewGroup();
    const int m = sources.size();
    progress->setRange(0, m);
    progress->setWindowModality(Qt::WindowModal);
    QElapsedTimer timer;
    timer.start();
    const QString folder = CurCusLibFolder();
    for (int i = 0; i < m; ++i) {
        QCoreApplication::processEvents();
        QString path = sources.at(i).imgPath;
        // Blank states and built-in pictures (":" paths) keep their path as it is. Other files are
        // stored in this library's folder and counted, so the new group does not depend on the
        // source library's files.
        if (!path.isEmpty() && !path.startsWith(':')) {
            bool already = false;
            bool success = false;
            path = StorePicture(path, folder, already, success, false);
            if (path.isEmpty()) {
                UiService::Warning(this, tr("警告"), tr("图片粘贴失败！"));
                break;
            }
            CountStoredPicture(path, already, 1);
        }
        auto* state = new ImgItem(path, sources.at(i).isSvg, QRectF(0, 0, 70, 70));
        state->colorCount = sources.at(i).colorCount;
        group->states.append(state);
        group->stateCount = quint16(group->states.size());
        if (timer.elapsed() >= 1000 && progress->isHidden() && m - i > 5)
            progress->show();
        progress->setValue(i);
    }
    SaveCusLib();
    RebuildCusLibScene();
    RefreshStateTable();
    if (!group->states.isEmpty())
        SetCurrentCell(0);
    FinishProgress(m);
    UpdateEditButtons(1);
}

void ImgLibDlg::actDelGroup_triggered()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib || LibKind() != CusLib || !curGroup)
        return;
    ImgGroup* group = curGroup;
    const int position = lib->groups.indexOf(group);
    if (position < 0)
        return;
    lib->groups.removeAt(position);
    // The states are freed now, each giving up its use of a picture file, while the emptied group
    // itself lives on because copiedGroup may point to it.
    for (ImgItem* state : qAsConst(group->states)) {
        ReleasePicture(state->imgPath, false);
        ForgetState(state);
    }
    group->states.clear();
    group->stateCount = 0;
    group->name = ImgLibDlgGroups::DeletedName;
    // removeItem hands ownership back to the dialog; left in the scene, the group would be deleted
    // together with it.
    if (group->scene())
        group->scene()->removeItem(group);
    deletedGroups.append(group);
    ClearGroupView();
    SaveCusLib();
    // The group that moved into the gap becomes current, or the new last one: deleting index 4 of
    // 5 gives min(4, 3) = 3. It is set after ClearGroupView and before the scene is rebuilt, and
    // SelectCurrentGroup then works from it.
    if (!lib->groups.isEmpty())
        curGroup = lib->groups.at(qMin(position, lib->groups.size() - 1));
    RebuildCusLibScene();
    SelectCurrentGroup(CusLib);
    UpdateEditButtons(0);
}
