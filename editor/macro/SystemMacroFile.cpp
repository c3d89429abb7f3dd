#include "SystemMacroFile.h"

#include <QFile>

QList<SystemMacroFile::Group> SystemMacroFile::Read(const QString& path)
{
    QList<Group> groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return groups;
    int bound = 0;
    int headers = 0;
    for (int lineNo = 0; !file.atEnd(); ++lineNo) {
        QByteArray bytes = file.readLine();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        const QString line = QString::fromLatin1(bytes);
        if (lineNo == 0 || lineNo > bound) {
            // the line's last character is its line end
            bound = line.left(line.size() - 1).toInt();
            ++headers;
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (headers == 1) {
            const QString name = parts.last().left(parts.last().size() - 1);
            if (!name.isEmpty())
                groups << Group{name, {}, {}};
            continue;
        }
        const int group = parts.first().toInt();
        const QString insert = parts.last();
        if (insert.isEmpty() || parts.size() < 2 || group < 0 || group >= groups.size())
            continue;
        groups[group].captions << parts.at(1);
        groups[group].inserts << insert;
    }
    return groups;
}
