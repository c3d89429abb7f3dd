// Pictures brought into the open project: a chosen file imported into the
// work folders, and the project folder's copy that the save zips.
#include "EditorGlobals.h"
#include "HMI.h"
#include "PicturePaths.h"
#include "QNProject.h"
#include "StcImgList.h"
#include "UiService.h"
#include "Utility.h"

#include <QDir>
#include <QFileInfo>

namespace UtilityProjectPictures {

// A picture folder of the project folder that the project file zips, or ""
// when there is no open project or its panel name would lead out of the save
// folder.
QString SaveTreeFolder(const QString& sub)
{
    if (!g_HMI || g_SaveDir.isEmpty())
        return QString();
    const QString projectDir = QDir::cleanPath(g_HMI->ProjectDir());
    const QFileInfo info(projectDir);
    // Only a direct child of the save folder passes. With save folder "/s", a project folder
    // "/s/../x" cleans to "/x", whose parent is "/", so it is refused; "/s/a/b" is refused too,
    // its parent being "/s/a".
    if (info.absolutePath() != QDir::cleanPath(g_SaveDir) || info.fileName() == QLatin1String("..")
        || info.fileName() == QLatin1String("."))
        return QString();
    return projectDir + "/Piclib/" + sub;
}

} // namespace UtilityProjectPictures

QString Utility::SelectPicFile(StcImgList* group, QWidget* parent, bool gif)
{
    const QString chosen = UiService::Instance()->GetOpenFileName(
        parent, tr("选择图片"), QString(),
        gif ? tr("图片文件(*.gif)") : tr("图片文件(*.jpg *.jpeg *.png *.bmp *.svg)"));
    if (chosen.isEmpty())
        return QString();
    const QFileInfo chosenInfo(chosen);
    // The size limit holds for GIFs only; exactly 400000 bytes still passes.
    if (gif && chosenInfo.size() > 400000) {
        UiService::Information(parent, tr("提示"), tr("图片大小不能超过400KB，请重新选择！"));
        return QString();
    }
    if (!CheckPicValid(chosen, parent))
        return QString();
    const QString result = ImportPicFile(chosen, parent);
    if (result.isEmpty())
        return QString();
    const QString suffix = chosenInfo.suffix();
    if (!gif && group) {
        // The chosen picture replaces whatever the group held; the two lists stay parallel, one
        // flag per path. For a GIF the group is left alone and only the returned path counts.
        group->paths = QStringList{result};
        group->svgFlags = QList<bool>{suffix == QLatin1String("svg")};
    }
    return result;
}

QString Utility::ImportPicFile(const QString& chosen, QWidget* parent)
{
    QNProject::MakeWorkDirs();
    // Starting from failure means a copy that leaves the outcome unset is reported as failed.
    PicCopyOutcome outcome = PicCopyFailed;
    const QString result = CopyPicOnce(chosen, g_ExtPiclibDir, QStringLiteral("ExtPic"), nullptr, &outcome);
    if (outcome == PicCopyFailed) {
        // On failure the returned text only fills the message; callers get an empty string instead
        // of a path.
        UiService::Warning(parent, tr("提示"), tr("图片文件复制失败：%1").arg(result));
        return QString();
    }
    return result;
}

bool Utility::CopyPicToProject(const QString& path)
{
    const QFileInfo info(path);
    // True here means there is nothing to copy: a built-in resource, or a path with no file behind
    // it.
    if (PicturePaths::IsResource(path) || !info.exists() || !info.isFile())
        return true;

    QString target;
    if (PicturePaths::InFolder(path, g_CustomlibDir) && PicturePaths::IsFileOf(path, g_CustomlibDir))
        target = UtilityProjectPictures::SaveTreeFolder("Customlib");
    else if (PicturePaths::InFolder(path, g_ExtPiclibDir) && PicturePaths::IsFileOf(path, g_ExtPiclibDir))
        target = UtilityProjectPictures::SaveTreeFolder("ExtPiclib");
    // Empty when the picture lies in neither work folder or when SaveTreeFolder refused the
    // project folder.
    if (target.isEmpty())
        return false;
    QDir().mkpath(target);
    target += "/" + info.fileName();

    bool copied = false;
    // A failed replacement is tried once more; success ends the loop at once.
    for (int attempt = 0; attempt < 2 && !copied; ++attempt)
        copied = PicturePaths::ReplaceFile(path, target);
    return copied;
}
