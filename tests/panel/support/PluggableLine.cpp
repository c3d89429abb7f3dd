#include "PluggableLine.h"

#include <QFile>

PluggableLine::PluggableLine(int baud)
    : m_Baud(baud)
    , m_Device(m_Folder.filePath(QStringLiteral("ttyO1")))
{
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
    m_Line.reset();
    return QFile::remove(m_Device);
}
