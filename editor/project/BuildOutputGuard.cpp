/*
 * Swaps the build folder with a sibling folder by renaming. The constructor sets the old folder
 * aside, and the destructor puts it back unless Commit ran first.
 */
#include "BuildOutputGuard.h"

#include <QDir>
#include <QFileInfo>

namespace BuildOutputGuardSteps {

// Replaces `makeDir` by the folder set aside, when there is one.
void PutBack(const QString& makeDir)
{
    const QString aside = BuildOutputGuard::AsidePath(makeDir);
    if (!QFileInfo(aside).isDir())
        return;
    // The target must be gone first, because QDir::rename does not replace an existing folder.
    QDir(makeDir).removeRecursively();
    QDir().rename(aside, makeDir);
}

} // namespace BuildOutputGuardSteps

BuildOutputGuard::BuildOutputGuard(const QString& makeDir)
    : m_MakeDir(makeDir)
{
    // QDir takes an empty path as the current directory, which must not be moved or deleted.
    if (m_MakeDir.isEmpty())
        return;
    BuildOutputGuardSteps::PutBack(m_MakeDir);
    if (QFileInfo(m_MakeDir).isDir())
        QDir().rename(m_MakeDir, AsidePath(m_MakeDir));
}

BuildOutputGuard::~BuildOutputGuard()
{
    if (!m_Committed && !m_MakeDir.isEmpty())
        BuildOutputGuardSteps::PutBack(m_MakeDir);
}

void BuildOutputGuard::Commit()
{
    m_Committed = true;
    if (!m_MakeDir.isEmpty())
        QDir(AsidePath(m_MakeDir)).removeRecursively();
}

QString BuildOutputGuard::AsidePath(const QString& makeDir)
{
    return makeDir + QStringLiteral(".previous");
}
