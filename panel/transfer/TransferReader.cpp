#include "TransferReader.h"

#include "TransferProtocol.h"

#include <QIODevice>

void TransferReader::ExpectData(qint64 size, QIODevice* sink)
{
    m_DataLeft = qMax<qint64>(size, 0);
    m_Sink = sink;
    m_SinkFailed = false;
}

void TransferReader::Reset()
{
    m_Buffer.clear();
    m_DataLeft = -1;
    m_Sink = nullptr;
}

void TransferReader::Append(const QByteArray& bytes)
{
    m_Buffer.append(bytes);
}

TransferReader::Result TransferReader::Next(QByteArray& text)
{
    if (m_DataLeft >= 0) {
        const qint64 take = qMin<qint64>(m_DataLeft, m_Buffer.size());
        if (take > 0) {
            if (m_Sink && !m_SinkFailed && m_Sink->write(m_Buffer.constData(), take) != take)
                m_SinkFailed = true;
            m_Buffer.remove(0, int(take));
            m_DataLeft -= take;
        }
        if (m_DataLeft > 0)
            return NeedMore;
        m_DataLeft = -1;
        m_Sink = nullptr;
        return DataDone;
    }
    const int end = m_Buffer.indexOf(TransferProtocol::TextEnd);
    if (end < 0)
        return m_Buffer.size() > TransferProtocol::MaxTextBytes ? TooLong : NeedMore;
    if (end > TransferProtocol::MaxTextBytes)
        return TooLong;
    text = m_Buffer.left(end);
    m_Buffer.remove(0, end + 1);
    return Text;
}
