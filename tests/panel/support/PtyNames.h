#pragma once
// Names of a test's own for the ends of its pseudo-terminals: links in a
// folder of their own to /dev/pts/N. A program that still opens a line's
// name after the line went (the panel takes its port up again by name
// after a hang-up, until it is stopped) then finds nothing, where the bare
// /dev/pts/N would by then name the terminal the system gave another test
// run beside it, and the program's requests would reach that test's line.
// The links go before the terminals do.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PtyNames
{
public:
    PtyNames() = default;
    ~PtyNames();   // removes the links
    PtyNames(const PtyNames&) = delete;
    PtyNames& operator=(const PtyNames&) = delete;

    // A new name for the terminal `device`, unique on the machine (a serial
    // port's lock file is named after the last part of its name); empty
    // when the link could not be made.
    QString Link(const QString& device);
    // Removes the links made so far: before the terminals are closed.
    void Remove();

private:
    QTemporaryDir m_Folder { QDir::tempPath() + QStringLiteral("/qnpty-XXXXXX") };
    QStringList m_Links;
};
