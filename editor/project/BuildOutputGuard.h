#pragma once
#include <QString>

// Keeps the last build's folder aside while a new build fills the build
// folder, so that a build that fails leaves the runtime folder and the
// package of the last good build where they were.
class BuildOutputGuard
{
public:
    // Moves the build folder `makeDir` aside when it exists. A folder that a
    // build which never ended left aside is the last good one: it comes back
    // first.
    explicit BuildOutputGuard(const QString& makeDir);
    // Unless Commit was called: the new folder goes and the previous one
    // comes back.
    ~BuildOutputGuard();
    BuildOutputGuard(const BuildOutputGuard&) = delete;
    BuildOutputGuard& operator=(const BuildOutputGuard&) = delete;

    // The new folder is complete: the previous one is deleted.
    void Commit();

    // Where the previous folder waits.
    static QString AsidePath(const QString& makeDir);

private:
    QString m_MakeDir;
    bool m_Committed = false;
};
