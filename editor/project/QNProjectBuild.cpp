#include "QNProject.h"

#include "BuildOutputGuard.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PictureBound.h"
#include "ProjectBusyGuard.h"
#include "ProjectShell.h"
#include "ProjectZip.h"
#include "Utility.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>

namespace QNProjectBuild {

void ShowSummary()
{
    const int level = g_BuildErrorCount != 0 ? 2 : (g_BuildWarningCount != 0 ? 1 : 0);
    Utility::ShowMessage(QNProject::tr("\n%1个警告，%2个错误！").arg(g_BuildWarningCount).arg(g_BuildErrorCount),
                         level);
}

// A failure of the build's own steps: its message, one more error, the
// summary, the menus back.
int BuildFailed(const QString& text, int code)
{
    Utility::ShowMessage(text, 2);
    ProjectShell::SetProgress(100);
    ++g_BuildErrorCount;
    ShowSummary();
    ProjectShell::SetMenusEnabled(true);
    return code;
}

bool CompressTwice(const QString& zipPath, const QString& dir)
{
    return ProjectZip::CompressDir(zipPath, dir) || ProjectZip::CompressDir(zipPath, dir);
}

} // namespace QNProjectBuild

int QNProject::BuildPrj()
{
    // No command may change the project while it is saved, built and packed.
    ProjectBusyGuard busy;
    g_BuildErrorCount = 0;
    g_BuildWarningCount = 0;
    ProjectShell::SetMenusEnabled(false);

    const bool saved = ProjectShell::savePrj ? ProjectShell::savePrj()
                                             : (!g_CurPrjPath.isEmpty() && SavePrj(g_CurPrjPath, false));
    if (!saved || !g_HMI)
        return QNProjectBuild::BuildFailed(Utility::GetErrorText(1), 1);

    // A build that fails leaves the last good build's folder in place.
    BuildOutputGuard output(g_MakeDir);
    ProjectShell::SetProgress(0);
    const int code = g_HMI->BuildRunTime();
    if (code != 0)
        return QNProjectBuild::BuildFailed(Utility::GetErrorText(code), code);

    ProjectShell::SetProgress(95);
    if (!QNProjectBuild::CompressTwice(g_MakeDir + "/Q07000PLZ112", g_MakeDir))
        return QNProjectBuild::BuildFailed(tr("编译工程失败：工程打包失败！"), 1);

    output.Commit();
    ProjectShell::SetProgress(100);
    Utility::ShowMessage(tr("编译成功！"), 0);
    QNProjectBuild::ShowSummary();
    ProjectShell::SetMenusEnabled(true);
    return 0;
}

bool QNProject::SaveUploadCopy(const QString& target)
{
    const QString copy = g_WorkDir + "/" + Utility::GetUniqueFileName(g_WorkDir, "Savebak");
    if (!Utility::CopyDir(g_SaveDir, copy, true)) {
        Utility::ShowMessage(tr("工程目录复制失败！"), 2);
        return false;
    }
    ReduceUploadPictures(copy);
    // packed beside the copy, and the target replaced only by a whole file
    const QString zipPath = copy + ".zip";
    if (!QNProjectBuild::CompressTwice(zipPath, copy)) {
        Utility::ShowMessage(tr("保存工程失败：工程打包失败！"), 2);
        QDir(copy).removeRecursively();
        return false;
    }
    QDir(copy).removeRecursively();
    const bool ok = EncodePrjFile(zipPath, target);
    QFile::remove(zipPath);
    if (!ok)
        Utility::ShowMessage(tr("保存工程失败！"), 2);
    return ok;
}

void QNProject::ReduceUploadPictures(const QString& folder)
{
    if (!g_HMI)
        return;
    const int width = g_HMI->hmiParam->width;
    const int height = g_HMI->hmiParam->height;
    const QString project = folder + "/" + g_HMI->hmiParam->name;
    for (const QString& lib : {QStringLiteral("/Piclib/Customlib"), QStringLiteral("/Piclib/ExtPiclib")}) {
        const QFileInfoList files = QDir(project + lib).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            // case-sensitive: other pictures (GIF, SVG, capital suffixes) stay as they are
            static const QStringList suffixes = {"jpg", "jpeg", "png", "bmp"};
            if (!suffixes.contains(file.suffix()))
                continue;
            // one too large to decode is left as it is, like one that does not decode
            QImage image = PictureBound::Read(file.filePath());
            if (image.width() <= width && image.height() <= height)
                continue;
            image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(file.filePath());
        }
    }
}
