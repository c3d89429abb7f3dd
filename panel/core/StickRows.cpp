#include "StickRows.h"

#include "StickFiles.h"

#include <QFile>

StickRows::StickRows(QFile& file)
    : m_File(file)
    , m_Start(file.pos())
{
    m_Pending.reserve(BatchBytes + 4096);
}

bool StickRows::Add(const QByteArray& row)
{
    if (m_Failed)
        return false;
    m_Pending += row;
    m_Ends.append(m_Pending.size());
    return m_Pending.size() < BatchBytes || Flush();
}

bool StickRows::Flush()
{
    if (m_Failed || m_Pending.isEmpty()) {
        m_Pending.clear();
        m_Ends.clear();
        return !m_Failed;
    }
    if (StickFiles::WriteWhole(m_File, m_Pending)) {
        m_Start += m_Pending.size();
        m_Pending.clear();
        m_Ends.clear();
        return true;
    }
    // The stick took part of the rows at most, and WriteWhole cut that off
    // again: as many of them as it still takes go one by one, so that the
    // file ends where rows written one by one would have ended it.
    m_Failed = true;
    int from = 0;
    for (const int end : m_Ends) {
        if (!StickFiles::WriteWhole(m_File, m_Pending.mid(from, end - from)))
            break;
        m_Start += end - from;
        from = end;
    }
    m_Pending.clear();
    m_Ends.clear();
    return false;
}
