#include "QNProject.h"

#include "DialogKit.h"

#include <QDir>
#include <QFileInfo>

QString QNProject::PrjFilePath(const QString& folder, const QString& name)
{
    // "/" on every system: a backslash is a file-name character outside Windows
    return QDir::cleanPath(QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name + QStringLiteral(".tq"));
}

QString QNProject::AskPrjFilePath(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return DialogKit::AskSavePath(parent, caption, dir, filter, QStringLiteral("tq"));
}
