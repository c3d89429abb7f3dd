#include "PluggableLine.h"

#include <QFile>

PluggableLine::PluggableLine(int baud)
    : m_Baud(baud)
    , m_Device(m_Folder.filePath(QStringLiteral("ttyO1")))
{
}

PluggableLine::~PluggableLine()
{
    Pull();
}

bool PluggableLine::Plug()
{
    if (!m_Folder.isValid())
        return false;
    m_Line = std::make_unique<PacedLine>(m_Baud);
    return m_Line->Start() && QFile::link(m_Line->NearEnd(), m_Device);
}

bool PluggableLine::Pull()
{
    // The name goes first: a driver that opens it again while the line
    // ends must find nothing, never a terminal of the same number that
    // another program got once this one was freed.
    const bool removed = QFile::remove(m_Device);
    m_Line.reset();
    return removed;
}
