#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary application and install folder holding copies of the editor's
// installed files. While it lives, QNTOUCH_APP_DIR and QNTOUCH_INSTALL_DIR
// point at it; the destructor restores both.
class TestAppDir
{
public:
    TestAppDir();
    ~TestAppDir();

    QString Path() const { return m_Dir.path(); }
    // Makes this folder the editor's application folder for a project: work
    // folders below it, the installed version table open, the editor's own
    // version as the project version.
    void OpenEditorFolders() const;
    QString FilePath(const QString& name) const { return m_Dir.filePath(name); }
    // Writes a file below the folder (creating sub-folders); returns its path.
    QString WriteFile(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_Dir;
    QByteArray m_OldApp;
    QByteArray m_OldInstall;
};

// The tests' source folder (tests/), where the fixtures are kept. The
// support library knows it, so that a header of golden records needs no
// path on its includer's compile line.
QString TestSourceDir();

// Opens a version-ordering table with exactly these "Version/<name>" ordinals
// as the process-wide table; the records a test reads while it lives are of
// the project version `project`.
#include "StreamBytes.h"

class ScopedVersionTable
{
public:
    ScopedVersionTable(const VersionOrdinals& ordinals, const QString& project);
    ~ScopedVersionTable();

private:
    friend RecordContext ReadingContext(RecordMessages* messages);

    QTemporaryDir m_Dir;
    QString m_Project;
    const ScopedVersionTable* m_Outer;
};
