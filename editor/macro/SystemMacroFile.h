#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The system functions the macro editor offers to insert, as the installed
// file "systemMacro.txt" lists them. The file is Latin-1 text read line by
// line, each line with its line end:
//   line 0        the number N of group lines
//   lines 1..N    "<position>-<group name>"
//   line N+1      the number of the last function line
//   then          "<group position>-<caption>-<inserted text>"
// and further header lines may bound further function lines the same way.
// The inserted text is the line's last "-" part with its line end.
class SystemMacroFile
{
public:
    struct Group
    {
        QString name;
        QStringList captions;
        QStringList inserts;   // parallel to the captions
    };

    SystemMacroFile() = delete;

    // The groups of the file in file order; none when it cannot be read.
    // A function line whose group position names no group, or that has no
    // caption, is skipped.
    static QList<Group> Read(const QString& path);
};
