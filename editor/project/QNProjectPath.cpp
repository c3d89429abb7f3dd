#include "QNProject.h"

#include <QDir>

QString QNProject::PrjFilePath(const QString& folder, const QString& name)
{
    // "/" on every system: a backslash is a file-name character outside Windows
    return QDir::cleanPath(QDir::fromNativeSeparators(folder) + QLatin1Char('/') + name + QStringLiteral(".tq"));
}
