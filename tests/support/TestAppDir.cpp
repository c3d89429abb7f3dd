/*
 * Gives tests a private copy of the installed files and a private version-ordering table.
 * TestAppDir copies the files, then points two environment variables at the copy until it is
 * destroyed. ScopedVersionTable writes an ini file, opens it process-wide and links itself to the
 * table before it, so that ReadingContext takes its project version from the innermost one.
 */
#include "TestAppDir.h"

#include "EditorGlobals.h"
#include "QNProject.h"
#include "TestDefinitions.h"
#include "Utility.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

QString TestSourceDir()
{
    return QStringLiteral(QN_TEST_SOURCE_DIR);
}

TestAppDir::TestAppDir()
    : m_OldApp(qgetenv("QNTOUCH_APP_DIR"))
    , m_OldInstall(qgetenv("QNTOUCH_INSTALL_DIR"))
{
    const QDir installed(QStringLiteral(QN_INSTALL_FILES_DIR));
    QDirIterator it(installed.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The path below the installed folder is kept: a/b.txt lands in a/b.txt under m_Dir. Its
        // folder is made first, because QFile::copy creates none.
        const QString target = m_Dir.filePath(installed.relativeFilePath(it.filePath()));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(it.filePath(), target);
    }
    qputenv("QNTOUCH_APP_DIR", m_Dir.path().toUtf8());
    qputenv("QNTOUCH_INSTALL_DIR", m_Dir.path().toUtf8());
}

TestAppDir::~TestAppDir()
{
    qputenv("QNTOUCH_APP_DIR", m_OldApp);
    qputenv("QNTOUCH_INSTALL_DIR", m_OldInstall);
}

void TestAppDir::OpenEditorFolders() const
{
    QNProject::InitFolders(Path());
    QNProject::MakeWorkDirs();
    Utility::OpenVersionTable();
}

QString TestAppDir::WriteFile(const QString& name, const QByteArray& content) const
{
    const QString path = m_Dir.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

namespace {
const ScopedVersionTable* g_InnermostTable = nullptr;
} // namespace

ScopedVersionTable::ScopedVersionTable(const VersionOrdinals& ordinals, const QString& project)
    : m_Project(project)
    , m_Outer(g_InnermostTable)
{
    const QString path = m_Dir.filePath("ProVersion.ini");
    {
        // The block ends f's life, which flushes and closes the file before OpenVersionTable is
        // given its path.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[Version]\n");
        for (const auto& entry : ordinals)
            f.write(QString("%1=%2\n").arg(entry.first).arg(entry.second).toUtf8());
    }
    Utility::OpenVersionTable(path);
    g_InnermostTable = this;
}

ScopedVersionTable::~ScopedVersionTable()
{
    delete g_ProVersionIni;
    g_ProVersionIni = nullptr;
    // Tables form a stack through m_Outer, so nested ones must end in reverse order of their
    // creation.
    g_InnermostTable = m_Outer;
}

RecordContext ReadingContext(RecordMessages* messages)
{
    // With no table alive, the context is of the editor's own version.
    return RecordContext::ForProject(g_InnermostTable ? g_InnermostTable->m_Project : g_AppVersion, messages);
}

