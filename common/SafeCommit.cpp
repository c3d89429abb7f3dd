/*
 * Guards file replacement through QSaveFile: Commit brings write errors to light before the old
 * file is given up, and Copy reads its whole source before it opens the target, then ends through
 * Commit.
 */
#include "SafeCommit.h"

#include <QFile>
#include <QSaveFile>

bool SafeCommit::Commit(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    // Flushing here shows a late write error while the commit can still be cancelled.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        // the cancelled commit removes the partial file
        file.commit();
        return false;
    }
    return file.commit();
}

bool SafeCommit::Copy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return Commit(out);
}
