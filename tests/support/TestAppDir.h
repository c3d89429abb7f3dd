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
    // The tests' source folder (fixtures below it), for helpers of the
    // support headers, whose includers need not name it themselves.
    static QString TestSourceDir();
    // Writes a file below the folder (creating sub-folders); returns its path.
    QString WriteFile(const QString& name, const QByteArray& content) const;

private:
    QTemporaryDir m_Dir;
    QByteArray m_OldApp;
    QByteArray m_OldInstall;
};

// Opens a version-ordering table with exactly these "Version/<name>" ordinals
// as the process-wide table; `project` becomes g_ProjectVersion.
#include "StreamBytes.h"

class ScopedVersionTable
{
public:
    ScopedVersionTable(const VersionOrdinals& ordinals, const QString& project);
    ~ScopedVersionTable();

private:
    QTemporaryDir m_Dir;
    QString m_OldProject;
};
