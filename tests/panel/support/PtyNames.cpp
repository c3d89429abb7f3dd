/*
 * Gives a terminal a symlink in a private folder, and unlinks what it made on destruction.
 */
#include "PtyNames.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

PtyNames::~PtyNames()
{
    Remove();
}

QString PtyNames::Link(const QString& device)
{
    if (!m_Folder.isValid())
        return QString();
    // The number is the count of links held: folder qnpty-Ab12Cd gives qnpty-Ab12Cd-0, then -1.
    const QString link = m_Folder.filePath(
        QStringLiteral("%1-%2").arg(QFileInfo(m_Folder.path()).fileName()).arg(m_Links.size()));
    if (::symlink(QFile::encodeName(device).constData(), QFile::encodeName(link).constData()) != 0)
        return QString();
    m_Links << link;
    return link;
}

void PtyNames::Remove()
{
    for (const QString& link : qAsConst(m_Links))
        ::unlink(QFile::encodeName(link).constData());
    m_Links.clear();
}
