#include "PictureExport.h"

#include "DialogKit.h"
#include "Platform.h"
#include "UiService.h"

#include <QFile>
#include <QFileInfo>

void PictureExport::Run(QWidget* parent, const QString& path)
{
    const QFileInfo source(path);
    if (path.isEmpty() || !source.isFile()) {
        UiService::Warning(parent, tr("警告"), tr("此为空图片，无法导出！"));
        return;
    }
    if (path.startsWith(QLatin1Char(':'))) {
        UiService::Warning(parent, tr("警告"), tr("此为系统图片，无法导出！"));
        return;
    }
    const QString suffix = source.suffix();
    const QString target = DialogKit::AskSavePath(parent, tr("导出图片"), Platform::DesktopDir(),
                                                  tr("图片(*.%1)").arg(suffix), suffix);
    if (target.isEmpty())
        return;
    // a target that is the picture itself (chosen in the library's folder)
    // would be removed before the copy that was to replace it
    if (QFileInfo(target).canonicalFilePath() == source.canonicalFilePath())
        return;
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!QFile::copy(path, target))
        UiService::Warning(parent, tr("警告"), tr("导出图片失败！"));
}
