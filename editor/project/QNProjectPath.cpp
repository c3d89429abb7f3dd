#include "QNProject.h"

#include "UiService.h"

#include <QDir>
#include <QFileInfo>

QString QNProject::PrjFilePath(const QString& folder, const QString& name)
{
    // "/" on every system: a backslash is a file-name character outside Windows
    return QDir::cleanPath(QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name + QStringLiteral(".tq"));
}

QString QNProject::AskPrjFilePath(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    const QString chosen = UiService::Instance()->GetSaveFileName(parent, caption, dir, filter);
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".tq"), Qt::CaseInsensitive))
        return chosen;
    // File -> Open lists only ".tq" files: a name typed without it gets it.
    // The dialog asked about replacing the name typed, not this one.
    const QString path = chosen + QStringLiteral(".tq");
    if (QFileInfo::exists(path)
        && UiService::Question(parent, tr("询问"),
                               tr("%1 已存在。\n要替换它吗？").arg(QDir::toNativeSeparators(path)))
               != QMessageBox::Yes)
        return QString();
    return path;
}
