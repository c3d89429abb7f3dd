#include "QNProject.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "MissingPicture.h"
#include "PrjEncrypt.h"
#include "ProjectScreens.h"
#include "ProjectShell.h"
#include "ProjectZip.h"
#include "RecordContext.h"
#include "SafeCommit.h"
#include "SeriableBackupInfo.h"
#include "SeriableVXProject.h"
#include "ShownState.h"
#include "UiService.h"
#include "Utility.h"
#include "WarningDlg.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QThread>
#include <QUndoStack>

bool QNProject::EncodePrjFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = in.readAll().toBase64();
    in.close();
    if (text.isEmpty())
        return false;
    QSaveFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && SafeCommit::Commit(out);
}

namespace QNProjectFile {

void SetTitle(const QString& path)
{
    QString title = QCoreApplication::applicationName();
    if (!path.isEmpty())
        title += " - " + QDir::toNativeSeparators(path);
    ShownState::Instance()->ShowTitle(title);
}

void ClearUndoStack()
{
    QUndoStack* undo = ShownState::Instance()->UndoStack();
    if (undo && undo->count() > 0)
        undo->clear();
}

void ShowProject()
{
    g_HMI->HideEditForm();
    ProjectShell::SetProgress(90);
    g_HMI->ShowEditForm();
    if (ProjectShell::showProjectDocks)
        ProjectShell::showProjectDocks(true);
    if (ProjectShell::fillProjectTree)
        ProjectShell::fillProjectTree(true);
    g_PrjOpened = true;
}

void SetPosSizeRanges(int width, int height)
{
    if (ProjectShell::setPosSizeRanges)
        ProjectShell::setPosSizeRanges(width, height);
}

quint16 VersionOrdinal16(const QString& version)
{
    // a missing key counts as 0; the ordinals are compared as 16-bit numbers
    return g_ProVersionIni ? quint16(g_ProVersionIni->value("Version/" + version).toUInt()) : 0;
}

// The project file as this editor last read or wrote it. Another editor open
// on the same project (or any other program) that writes the file meanwhile
// would have its work overwritten by the next save without a word.
struct PrjFileStamp
{
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;
};
PrjFileStamp s_PrjFileStamp;

QByteArray FileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

void RememberPrjFile(const QString& path)
{
    const QFileInfo file(path);
    s_PrjFileStamp = {path, file.size(), file.lastModified(), FileHash(path)};
}

void ForgetPrjFile()
{
    s_PrjFileStamp = PrjFileStamp();
}

// True when `path` is the file this editor last read or wrote and it has
// been written since by someone else. A file touched without a change of
// content has not been changed.
bool ChangedByOthers(const QString& path)
{
    const PrjFileStamp& stamp = s_PrjFileStamp;
    const QFileInfo file(path);
    if (stamp.path.isEmpty() || file != QFileInfo(stamp.path) || !file.exists())
        return false;
    if (file.size() == stamp.size && file.lastModified() == stamp.modified)
        return false;
    return FileHash(path) != stamp.hash;
}

// Failure of an open after the project was unloaded.
bool OpenFailed(const QString& text)
{
    if (!text.isEmpty())
        Utility::ShowMessage(text, 2);
    ProjectShell::SetProgress(100);
    return false;
}

} // namespace QNProjectFile

bool QNProject::EncodePrjFile(const QString& path)
{
    return EncodePrjFile(path, path);
}

QString QNProject::DecodePrjFile(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    // characters outside the Base64 alphabet (line breaks among them) are skipped
    const QByteArray bytes = QByteArray::fromBase64(in.readAll());
    const QString target = path + "New";
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // a decoded archive cut short would open as a damaged project
    const bool written = !bytes.isEmpty() && out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written)
        QFile::remove(target);
    return written ? target : QString();
}

void QNProject::AddRecentPrj(QStringList& list, const QString& path)
{
    if (!list.isEmpty() && list.last() == path)
        return;
    if (list.size() > 5)
        list.removeFirst();
    const QString native = QDir::toNativeSeparators(path);
    list.removeOne(native);
    list.append(native);
    if (g_UserSettings)
        g_UserSettings->setValue("RecentPrj", list);
}

void QNProject::WaitProjectWorkers()
{
    if (!g_HMI || g_HMI->RunningWorkers() == 0)
        return;
    // The wait box closes (and deletes) itself once the workers have ended.
    UiService::Instance()->Exec(new WarningDlg(tr("正在关闭工程中，请等待！"), UiService::MainWindow()));
    while (g_HMI->RunningWorkers() != 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
}

bool QNProject::SavePrj(const QString& path, bool backup)
{
    if (!backup)
        Utility::ClearMessages();
    if (!g_HMI) {
        Utility::ShowMessage(tr("保存工程失败！"), 2);
        return false;
    }
    QDir(g_SaveDir).removeRecursively();
    QDir().mkpath(g_SaveDir);

    auto fail = [](const QString& text) {
        Utility::ShowMessage(text, 2);
        ProjectShell::SetProgress(100);
        return false;
    };
    if (!Utility::CheckPathIsAvailable(QFileInfo(path).absolutePath()))
        return fail(tr("保存工程失败：保存路径不可用!"));
    // Objects that could not be read when the project was opened would be
    // gone from its file for good.
    ProjectScreens* screens = ProjectScreens::Instance();
    const int leftOut = backup ? 0 : screens->LeftOutObjects(*g_HMI);
    if (leftOut > 0 && QFileInfo(path) == QFileInfo(g_CurPrjPath)) {
        if (UiService::Question(UiService::MainWindow(), tr("询问"),
                                tr("打开工程时有%1个图元无法读取而未能载入（见输出窗口），保存将以不含这些图元的工程"
                                   "覆盖原文件。是否仍然保存？")
                                    .arg(leftOut),
                                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }

    if (!backup && QNProjectFile::ChangedByOthers(path)
        && UiService::Question(UiService::MainWindow(), tr("询问"),
                               tr("工程文件%1在本软件打开或上次保存之后已被其他程序（可能是另一个QNTouch）修改，"
                                  "保存将覆盖这些修改。是否仍然保存？")
                                   .arg(QDir::toNativeSeparators(path)),
                               QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;

    ProjectShell::SetProgress(0);
    SeriableVXProject info;
    int code = info.SaveToFile();
    if (code != 0)
        return fail(tr("保存工程失败：") + Utility::GetErrorText(code));

    ProjectShell::SetProgress(10);
    code = g_HMI->SaveProject();
    if (code != 0)
        return fail(tr("保存工程失败：") + Utility::GetErrorText(code));

    // The archive is made beside the save folder and only its complete text
    // replaces the target, so a failed save leaves the previous file whole.
    ProjectShell::SetProgress(60);
    const QString zipPath = g_WorkDir + "/PrjFile.zip";
    if (!ProjectZip::CompressDir(zipPath, g_SaveDir) && !ProjectZip::CompressDir(zipPath, g_SaveDir))
        return fail(tr("保存工程失败：工程打包失败！"));
    const bool encoded = EncodePrjFile(zipPath, path);
    QFile::remove(zipPath);
    if (!encoded)
        return fail(tr("保存工程失败！"));

    ProjectShell::SetProgress(100);
    if (!backup) {
        // The project's file is now the one just written, without them.
        screens->ForgetLeftOutObjects(*g_HMI);
        g_CurPrjPath = path;
        QNProjectFile::RememberPrjFile(path);
        ClearModified();
        QNProjectFile::SetTitle(path);
        if (g_RecentPrjList.isEmpty() || g_RecentPrjList.last() != path) {
            AddRecentPrj(g_RecentPrjList, path);
            ProjectShell::UpdateRecentPrjMenu();
        }
    }
    return true;
}

namespace QNProjectFile {

// Unpacks a project file into the save folder: a plain zip archive, or the
// Base64 text of one. False (after its message) when it cannot.
bool UnpackPrjFile(const QString& path)
{
    QStringList files;
    QString problem;
    ProjectZip::ExtractStatus status = ProjectZip::ExtractDir(path, g_SaveDir, files, problem);
    // The work folder that cannot take the project is not the project
    // file's fault: it is not called damaged.
    const QString notWritten = QNProject::tr("打开工程失败：工作目录%1写入失败（磁盘已满？），工程文件未被改动！")
                                   .arg(QDir::toNativeSeparators(g_WorkDir));
    if (status == ProjectZip::NotZip) {
        const QString copy = g_WorkDir + "/" + QFileInfo(path).fileName() + "Decryption";
        QFile::remove(copy);
        if (!QFile::copy(path, copy)) {
            QFile::remove(copy);
            return OpenFailed(notWritten);
        }
        const QString decoded = QNProject::DecodePrjFile(copy);
        if (decoded.isEmpty()) {
            QFile::remove(copy);
            QFile::remove(copy + "New");
            return OpenFailed(QNProject::tr("打开工程失败,无法解析工程！"));
        }
        status = ProjectZip::ExtractDir(decoded, g_SaveDir, files, problem);
        QFile::remove(copy);
        QFile::remove(decoded);
    }
    if (status == ProjectZip::Unsafe)
        return OpenFailed(QNProject::tr("打开工程失败：工程文件中的\"%1\"会解压到工程目录之外，拒绝打开！")
                              .arg(problem));
    if (status == ProjectZip::NotWritten)
        return OpenFailed(notWritten);
    if (status == ProjectZip::TooLarge)
        return OpenFailed(QNProject::tr("打开工程失败：工程文件中的\"%1\"解压后过大，拒绝打开！").arg(problem));
    if (status != ProjectZip::Extracted)
        return OpenFailed(QNProject::tr("打开工程失败,工程文件损坏！"));
    return true;
}

// Accepts, asks about or refuses the version read from the project file;
// false ends the open.
bool CheckPrjVersion(const QString& path, const QString& version)
{
    const quint16 app = VersionOrdinal16(g_AppVersion);
    const quint16 project = VersionOrdinal16(version);
    const bool refused = (project == 0 && version != "1.0") || project > app;
    if (refused) {
        UiService::Warning(UiService::MainWindow(), QNProject::tr("警告"),
                           QNProject::tr("工程版本为%1\n打开可能会出现工程文件解析错误, 不支持打开!")
                               .arg(version));
        ProjectShell::SetProgress(100);
        return false;
    }
    if (project == app)
        return true;
    const QMessageBox::StandardButton answer = UiService::Instance()->Message(
        UiService::MainWindow(), QMessageBox::Question, QNProject::tr("询问"),
        QNProject::tr("工程版本为%1\n工程版本与软件版本不一致，是否先备份？").arg(version),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes) {
        const QString copy = QNProject::AskPrjFilePath(UiService::MainWindow(), QNProject::tr("备份工程"), path,
                                                       QNProject::tr("HMI工程文件(*.tq)"));
        // The file dialog has asked about replacing a file of that name. A
        // copy asked for and not made must not pass for one: the project is
        // written in this version's form by its next save. The dialog starts
        // at the project file itself, and a "copy" onto it keeps nothing.
        const bool ontoItself =
            !copy.isEmpty() && QFileInfo(copy).canonicalFilePath() == QFileInfo(path).canonicalFilePath();
        if (!copy.isEmpty() && (ontoItself || !SafeCommit::Copy(path, copy))) {
            UiService::Warning(UiService::MainWindow(), QNProject::tr("警告"),
                               QNProject::tr("不能将工程备份到%1，工程未打开！").arg(QDir::toNativeSeparators(copy)));
            ProjectShell::SetProgress(100);
            return false;
        }
    } else if (answer != QMessageBox::No) {
        return false;
    }
    g_OlderPrjOpened = true;
    QNProject::SetModified(2, true);
    return true;
}

} // namespace QNProjectFile

bool QNProject::OpenPrj(const QString& path, bool intoRecentList)
{
    Utility::ClearMessages();
    const QFileInfo file(path);
    // a folder of a project file's name is no project file either
    if (!file.isFile()) {
        Utility::ShowMessage(tr("HMI工程文件%1不存在!").arg(path), 2);
        // a listed project that is gone leaves the list once that is said
        if (g_RecentPrjList.removeAll(QDir::toNativeSeparators(path)) > 0) {
            if (g_UserSettings)
                g_UserSettings->setValue("RecentPrj", g_RecentPrjList);
            ProjectShell::UpdateRecentPrjMenu();
        }
        return false;
    }
    if (!file.isReadable() || !file.isWritable()) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           tr("HMI工程文件%1，QNTouch 没有读/写权限，不支持打开!").arg(path));
        ProjectShell::SetProgress(100);
        return false;
    }
    if (!AskSavePrj())
        return false;
    // A file that fails to open gives back the project that was open, as
    // its file holds it, rather than leaving the editor empty.
    const QString previous = g_PrjOpened ? g_CurPrjPath : QString();
    if (LoadPrjFile(path, intoRecentList, false))
        return true;
    if (!previous.isEmpty() && QFileInfo(previous) != file && QFileInfo::exists(previous))
        LoadPrjFile(previous, false, true);
    return false;
}

bool QNProject::LoadPrjFile(const QString& path, bool intoRecentList, bool reopening)
{
    // the output window keeps why the other file did not open
    ClearProject(reopening);
    ProjectShell::SetProgress(0);
    QDir(g_MakeDir).removeRecursively();
    QDir(g_SaveDir).removeRecursively();
    if (!QNProjectFile::UnpackPrjFile(path))
        return false;

    ProjectShell::SetProgress(10);
    SeriableVXProject info;
    if (info.LoadFromFile() != 0)
        return QNProjectFile::OpenFailed(tr("打开工程失败：") + Utility::GetErrorText(15));

    ProjectShell::SetProgress(15);
    const QStringList folders = QDir(g_SaveDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (folders.isEmpty() || !HMI::IsSafePanelName(folders.first()))
        return QNProjectFile::OpenFailed(tr("打开工程失败,工程文件损坏！"));
    g_HMI = new HMI(folders.first(), UiService::MainWindow());

    // the project given back has had its version question and its password
    if (!reopening && !QNProjectFile::CheckPrjVersion(path, info.version))
        return false;

    // Every record is read as the project's own version wrote it.
    g_HMI->openedVersion = info.version;
    const int code = g_HMI->LoadProject(RecordContext::ForProject(info.version, OutputWindowMessages::Reading()));
    if (code != 0)
        return QNProjectFile::OpenFailed(tr("打开工程失败：") + Utility::GetErrorText(code));

    if (g_HMI->prjEncrypt->enabled && !reopening
        && !(ProjectShell::runOpenEncryptPrjDlg && ProjectShell::runOpenEncryptPrjDlg())) {
        QNProjectFile::OpenFailed(QString());
        ClearProject();
        return false;
    }

    ProjectShell::SetProgress(85);
    QNProjectFile::ShowProject();
    QNProjectFile::ClearUndoStack();
    QNProjectFile::SetTitle(path);
    g_CurPrjPath = path;
    QNProjectFile::RememberPrjFile(path);
    if (ProjectShell::refreshSelectors)
        ProjectShell::refreshSelectors();
    ProjectShell::SetProgress(100);

    g_HMI->StartAllMacroChecks();
    if (g_HMI->hmiConfig->hmiStart.externalPictures)
        g_HMI->LoadBootLogos();

    int width = 0, height = 0;
    for (const QStringList& model : g_PanelModels) {
        if (model.size() >= 3 && model.at(0) == g_HMI->hmiParam->model) {
            width = model.at(1).toInt();
            height = model.at(2).toInt();
            break;
        }
    }
    if (g_HMI->hmiParam->orientation != 0)
        std::swap(width, height);
    QNProjectFile::SetPosSizeRanges(width, height);

    // Only a project that opened is listed. A project named on the command
    // line is opened before the start-up has finished and is not listed.
    if (g_ShowMessageOn && intoRecentList)
        AddRecentPrj(g_RecentPrjList, path);
    ProjectShell::UpdateRecentPrjMenu();
    return true;
}

bool QNProject::NewPrj()
{
    if (!AskSavePrj())
        return false;
    RemoveWorkDir();
    ClearProject();
    g_HMI = new HMI(QStringLiteral("HMI1"), UiService::MainWindow());
    if (!(ProjectShell::runNewPrjWizard && ProjectShell::runNewPrjWizard())) {
        ClearProject();
        return true;
    }
    ClearModified();
    SetModified(2, true);
    QNProjectFile::ShowProject();
    QNProjectFile::SetPosSizeRanges(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
    return true;
}

bool QNProject::ClosePrj()
{
    WaitProjectWorkers();
    if (!AskSavePrj())
        return false;
    ClearProject();
    RemoveWorkDir();
    return true;
}

void QNProject::ClearProject(bool keepMessages)
{
    // no worker thread of the root may still run when the root is deleted
    WaitProjectWorkers();
    QNProjectFile::SetTitle(QString());
    MakeWorkDirs();
    ClearModified();
    // the next project's missing pictures are reported again
    MissingPicture::Forget();
    QNProjectFile::ClearUndoStack();
    g_CurPrjPath.clear();
    QNProjectFile::ForgetPrjFile();
    if (g_HMI) {
        g_HMI->CloseEditForm();
        delete g_HMI;
        g_HMI = nullptr;
    }
    if (ProjectShell::fillProjectTree)
        ProjectShell::fillProjectTree(false);
    if (ProjectShell::showProjectDocks)
        ProjectShell::showProjectDocks(false);
    if (!keepMessages)
        Utility::ClearMessages();
    g_PrjOpened = false;
    SeriableBackupInfo::Instance()->Release();
}

bool QNProject::AskSavePrj()
{
    QString changes;
    if (!GetChangeText(changes))
        return true;
    if (!g_HMI) {
        ClearModified();
        return true;
    }
    const QMessageBox::StandardButton answer = UiService::Instance()->Message(
        UiService::MainWindow(), QMessageBox::Question, tr("询问"), changes + tr("是否保存当前工程?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    switch (answer) {
    case QMessageBox::Yes:
        if (ProjectShell::savePrj)
            return ProjectShell::savePrj();
        // without the main window's save (which asks for a path) only a
        // project that has one can be saved
        return !g_CurPrjPath.isEmpty() && SavePrj(g_CurPrjPath, false);
    case QMessageBox::No:
        ClearModified();
        return true;
    case QMessageBox::Cancel:
        return false;
    default:
        return true;
    }
}
