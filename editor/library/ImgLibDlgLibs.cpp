// The custom libraries of the library tree: new, rename, delete, import
// from and export to ".ilb" files (Base64 text of a zip of the folder).
#include "ImgLibDlg.h"

#include "AddImgLibDlg.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "ImgGroup.h"
#include "ImgLibScene.h"
#include "Platform.h"
#include "ProjectZip.h"
#include "StcCusImgLib.h"
#include "StickFiles.h"
#include "UiService.h"
#include "ui_imglibdlg.h"

#include <JlCompress.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

namespace ImgLibDlgLibs {

// Runs the naming dialog on the record; true when a name was stored.
bool RunNameDialog(StcCusImgLib* lib, const QStringList& usedNames, QWidget* parent)
{
    // The dialog writes into the record it is given, so after an accepted run the caller finds the
    // new name there. It is deleted here, once Exec has returned its result.
    auto* dialog = new AddImgLibDlg(lib, usedNames, parent);
    const bool accepted = UiService::Instance()->Exec(dialog) == QDialog::Accepted;
    delete dialog;
    return accepted;
}

} // namespace ImgLibDlgLibs

void ImgLibDlg::TreeImgLibContextMenuRequested(const QPoint& pos)
{
    QTreeWidgetItem* item = ui->treeImgLib->itemAt(pos);
    // Only the custom root and its direct children have a menu; the system and project branches
    // and empty space are ignored.
    if (!item || (item != cusRoot && item->parent() != cusRoot))
        return;
    QMenu menu(this);
    if (item->parent() == cusRoot) {
        // The library entries act on curCusLib, so the item under the cursor is made the current
        // library before they can be chosen.
        treeImgLibClicked(item, 0);
        menu.addAction(tr("重命名"), this, &ImgLibDlg::actRename_triggered);
        menu.addAction(tr("删除分类"), this, &ImgLibDlg::actDeleteLib_triggered);
        menu.addAction(tr("导出图库"), this, &ImgLibDlg::actExportLib_triggered);
    }
    menu.addAction(tr("新建分类"), this, &ImgLibDlg::actNewLib_triggered);
    menu.addAction(tr("导入图库"), this, &ImgLibDlg::actImportLib_triggered);
    menu.exec(QCursor::pos());
}

bool ImgLibDlg::RefuseAtLibLimit()
{
    if (cusLibs.size() < MaxCusLibs)
        return false;
    // child() returns null for an index of -1, so with no current custom library the tree
    // selection is left alone.
    if (QTreeWidgetItem* item = cusRoot->child(curCusLib))
        ui->treeImgLib->setCurrentItem(item);
    UiService::Warning(this, tr("提示"), tr("已达最大图库数%1 !").arg(MaxCusLibs));
    return true;
}

void ImgLibDlg::actNewLib_triggered()
{
    if (RefuseAtLibLimit())
        return;
    // Held by a unique_ptr until it joins cusLibs, so a cancelled name or a missing folder frees
    // the record on return.
    auto lib = std::make_unique<StcCusImgLib>();
    QStringList names;
    for (const StcCusImgLib* other : qAsConst(cusLibs))
        names.append(other->name);
    if (!ImgLibDlgLibs::RunNameDialog(lib.get(), names, this))
        return;
    // The folder is taken only after the name is accepted, so cancelling leaves nothing on disk.
    const QString folder = NewCusLibFolder();
    if (folder.isEmpty()) {
        // every folder number is taken on disk by libraries that dropped out
        UiService::Warning(this, tr("提示"), tr("已达最大图库数%1 !").arg(MaxCusLibs));
        return;
    }
    lib->folder = folder;
    cusLibs.append(lib.release());
    curCusLib = cusLibs.size() - 1;
    // Record, scene and tree item are each added at the end. One position, curCusLib, indexes
    // cusLibs, cusScenes and the children of cusRoot, so the three must stay in the same order.
    CreateCusLibScene(curCusLib);
    SaveCusLib();
    SaveCusLibIndex();

    auto* item = new QTreeWidgetItem(cusRoot, QStringList(cusLibs.last()->name));
    ui->treeImgLib->setCurrentItem(item);
    // setCurrentItem does not emit the clicked signal, so the slot is called directly to show the
    // library.
    treeImgLibClicked(item, 0);
    UpdateEditButtons(0);
}

void ImgLibDlg::actRename_triggered()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return;
    QStringList names;
    for (const StcCusImgLib* other : qAsConst(cusLibs)) {
        // The library's own name is left out, or it would count as a clash with itself.
        if (other != lib)
            names.append(other->name);
    }
    lib->rename = true;
    if (!ImgLibDlgLibs::RunNameDialog(lib, names, this))
        return;
    if (QTreeWidgetItem* item = cusRoot->child(curCusLib))
        item->setText(0, lib->name);
    SaveCusLib();
}

// Deletes the current library after a question: first the folder on disk, then its tree item,
// scene and record, all at the same position, and last the index is written without it.
void ImgLibDlg::actDeleteLib_triggered()
{
    StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return;
    if (UiService::Question(this, tr("询问"), tr("确定删除图库 %1？").arg(lib->name)) != QMessageBox::Yes)
        return;
    // The folder goes first; when it cannot be removed, the library keeps its place in the tree
    // and the lists.
    if (!QDir(CurCusLibFolder()).removeRecursively()) {
        UiService::Warning(this, tr("警告"), tr("文件正在占用! "));
        return;
    }
    const int position = curCusLib;
    ClearGroupView();
    delete cusRoot->takeChild(position);
    DropScene(cusScenes.takeAt(position));
    // Copy buffers pointing into this library are emptied while its groups can still be searched;
    // once the record is deleted they could no longer be compared.
    if (copiedGroup && lib->groups.contains(copiedGroup))
        copiedGroup = nullptr;
    for (ImgGroup* group : qAsConst(lib->groups)) {
        if (copiedState && group && group->states.contains(copiedState))
            copiedState = nullptr;
    }
    delete cusLibs.takeAt(position);
    SaveCusLibIndex();

    QTreeWidgetItem* next = cusRoot;
    // The library now at the same position is chosen, or the last one: deleting index 2 of 3 gives
    // min(2, 1) = 1. With none left the custom root is chosen.
    if (!cusLibs.isEmpty())
        next = cusRoot->child(qMin(position, cusLibs.size() - 1));
    ui->treeImgLib->setCurrentItem(next);
    treeImgLibClicked(next, 0);
    UpdateEditButtons(0);
}

// Takes in the chosen files one after another, each saved and shown before the next is begun. The
// first failure ends the run, and the libraries already imported stay.
void ImgLibDlg::actImportLib_triggered()
{
    if (RefuseAtLibLimit())
        return;
    const QStringList files =
        UiService::Instance()->GetOpenFileNames(this, tr("导入图库"), QString(), tr("图库文件(*.ilb)"));
    for (const QString& file : files) {
        // Tested again for each file, as every imported library uses up one place: with 99
        // libraries and 3 files, the first is taken and the second is refused.
        if (cusLibs.size() >= MaxCusLibs) {
            UiService::Warning(this, tr("提示"), tr("已达最大图库数%1 !").arg(MaxCusLibs));
            return;
        }
        if (!QFileInfo::exists(file)) {
            UiService::Warning(this, tr("提示"), tr("图库文件%1不存在!").arg(file));
            return;
        }
        // baseName() ends at the first dot, so "Pumps.v2.ilb" becomes "Pumps". The length and
        // duplicate tests apply to this shortened name; the duplicate test is an exact,
        // case-sensitive match.
        const QString name = QFileInfo(file).baseName();
        if (name.length() > MaxLibNameLength) {
            UiService::Warning(this, tr("提示"), tr("图库文件名称长度超过%1，导入失败!").arg(MaxLibNameLength));
            return;
        }
        for (const StcCusImgLib* other : qAsConst(cusLibs)) {
            if (other->name == name) {
                UiService::Warning(this, tr("提示"), tr("已存在图库名称 %1，导入失败!").arg(name));
                return;
            }
        }
        const QString folder = NewCusLibFolder();
        if (folder.isEmpty()) {
            UiService::Warning(this, tr("提示"), tr("已达最大图库数%1 !").arg(MaxCusLibs));
            return;
        }
        const QString folderPath = g_CustomImgLibDir + "/" + folder;
        // The decoded archive lies beside the new folder, not in it, so it does not mix with the
        // unpacked files. It is removed after unpacking whatever the outcome.
        const QString workPath = folderPath + ".ilb";

        qint64 written = 0;
        // a FIFO or device under the name would hold the editor or never end
        QFile source;
        QFile work(workPath);
        if (StickFiles::OpenChosenFile(source, file) && work.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
            written = work.write(QByteArray::fromBase64(source.readAll()));
            work.close();
        }
        source.close();
        // an archive whose entries would land outside the new folder, hold
        // links or unpack beyond the limits is refused like a damaged one
        QStringList unpacked;
        QString problem;
        // An unreadable source or one that decodes to nothing leaves written at 0, and a failed
        // write gives -1, so neither gets as far as unpacking.
        const bool extracted =
            written > 0
            && ProjectZip::ExtractDir(workPath, folderPath, unpacked, problem) == ProjectZip::Extracted;
        QFile::remove(workPath);
        if (!extracted) {
            // The folder is cleared away whether empty or partly filled, which frees its number
            // for the next library.
            QDir dir(folderPath);
            if (dir.exists() && dir.isEmpty())
                QDir().rmdir(folderPath);
            else
                dir.removeRecursively();
            UiService::Warning(this, tr("提示"), tr("图库文件损坏，导入失败！"));
            return;
        }

        cusLibs.append(new StcCusImgLib);
        curCusLib = cusLibs.size() - 1;
        // ReadCusLib fills the record at the given position, so an empty one is appended first and
        // taken off again when reading fails.
        if (!ReadCusLib(folder, curCusLib)) {
            delete cusLibs.takeLast();
            curCusLib = -1;
            UiService::Instance()->Message(this, QMessageBox::Critical, tr("提示"), tr("导入图库失败！"),
                                           QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        StcCusImgLib* lib = cusLibs.last();
        // The file's name replaces the name read from the library, so renaming an exported file
        // renames the library it imports as. The duplicate test above was made on this name.
        lib->name = name;
        auto* item = new QTreeWidgetItem(cusRoot, QStringList(name));
        ui->treeImgLib->setCurrentItem(item);
        CreateCusLibScene(curCusLib);
        SaveCusLib();
        SaveCusLibIndex();
        treeImgLibClicked(item, 0);
        UiService::Information(this, tr("提示"), tr("导入图库成功！"));
    }
}

void ImgLibDlg::actExportLib_triggered()
{
    const StcCusImgLib* lib = CurCusLib();
    if (!lib)
        return;
    const QString desktop = Platform::DesktopDir();
    const QString target =
        DialogKit::AskSavePath(this, tr("导出图库"), desktop + "/" + lib->name, tr("图库文件(*.ilb)"), "ilb");
    if (target.isEmpty())
        return;
    // Packed in a folder of the editor's own, the archive's text reaches the
    // chosen name whole or not at all: a link standing there (a stick may
    // hold one) is replaced, never written through, and a full or pulled
    // stick is told as a failure rather than leaving part of the file.
    QTemporaryDir work;
    // The temporary folder and the zip in it are removed when work goes out of scope, on each way
    // out of the method.
    const QString packed = work.filePath(QStringLiteral("library.zip"));
    if (!work.isValid() || !JlCompress::compressDir(packed, CurCusLibFolder(), true)) {
        UiService::Instance()->Message(this, QMessageBox::Critical, tr("提示"), tr("导出图库文件压缩失败！"),
                                       QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QFile archive(packed);
    // The zip is read whole into memory and turned into Base64 text, the form that the import
    // decodes.
    const bool written =
        archive.open(QIODevice::ReadOnly) && StickFiles::WriteWholeFile(target, archive.readAll().toBase64());
    if (written)
        UiService::Information(this, tr("提示"), tr("导出图库成功！"));
    else
        UiService::Instance()->Message(this, QMessageBox::Critical, tr("提示"), tr("导出图库失败！"),
                                       QMessageBox::Ok, QMessageBox::Ok);
}
