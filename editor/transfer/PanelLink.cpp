#include "PanelLink.h"

#include "TransferProtocol.h"

#include <QIODevice>

namespace {

// How much of a file may wait in the link's output buffer.
constexpr qint64 SendWindow = 1 << 20;
constexpr qint64 SendBlock = 64 * 1024;

} // namespace

PanelLink::PanelLink(QObject* parent)
    : QObject(parent)
{
}

void PanelLink::SetDevice(QIODevice* device)
{
    if (m_Device)
        m_Device->disconnect(this);
    StopSending();
    Clear();
    m_Device = device;
    if (device) {
        connect(device, &QIODevice::readyRead, this, &PanelLink::OnReadyRead);
        connect(device, &QIODevice::bytesWritten, this, &PanelLink::OnBytesWritten);
    }
}

bool PanelLink::SendText(const QString& text)
{
    if (!m_Device || !m_Device->isOpen())
        return false;
    const QByteArray bytes = text.toUtf8() + TransferProtocol::TextEnd;
    return m_Device->write(bytes) == bytes.size();
}

bool PanelLink::SendData(QIODevice* source, qint64 size)
{
    StopSending();
    if (!m_Device || !m_Device->isOpen() || !source || !source->isOpen() || size < 0)
        return false;
    m_Source = source;
    m_SendTotal = size;
    FeedSend();
    return true;
}

void PanelLink::StopSending()
{
    m_Source = nullptr;
    m_SendTotal = m_SendQueued = m_SendWritten = 0;
}

void PanelLink::FeedSend()
{
    while (m_Source && m_SendQueued < m_SendTotal && m_Device->bytesToWrite() < SendWindow) {
        const QByteArray block = m_Source->read(qMin(SendBlock, m_SendTotal - m_SendQueued));
        // A file that ends early or a link that refuses bytes ends the send:
        // the panel would wait for bytes that never come.
        if (block.isEmpty() || m_Device->write(block) != block.size()) {
            StopSending();
            emit sendFailed();
            return;
        }
        m_SendQueued += block.size();
    }
    if (m_Source && m_SendTotal == 0) {
        StopSending();
        emit dataSent(0, 0);
    }
}

void PanelLink::OnBytesWritten()
{
    if (!m_Source)
        return;
    // The link's own count includes the texts written between sends, which
    // are never written while a file is under way; the queue tells the rest.
    m_SendWritten = m_SendQueued - m_Device->bytesToWrite();
    const qint64 written = m_SendWritten;
    const qint64 total = m_SendTotal;
    if (written >= total)
        StopSending();
    emit dataSent(written, total);
    FeedSend();
}

void PanelLink::ExpectData(qint64 size)
{
    m_DataLeft = qMax<qint64>(0, size);
}

void PanelLink::Clear()
{
    m_Buffer.clear();
    m_DataLeft = 0;
}

qint64 PanelLink::ParseSize(const QString& text)
{
    if (text.isEmpty() || text.size() > TransferProtocol::MaxSizeDigits)
        return -1;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toLongLong();
}

void PanelLink::OnReadyRead()
{
    if (!m_Device)
        return;
    m_Buffer += m_Device->readAll();
    Process();
}

void PanelLink::Process()
{
    // A handler may open a modal box whose event loop delivers more bytes:
    // they wait in the buffer for the loop that is already running.
    if (m_Processing)
        return;
    m_Processing = true;
    QPointer<PanelLink> alive(this);
    while (alive && !m_Buffer.isEmpty()) {
        if (m_DataLeft > 0) {
            const QByteArray block = m_Buffer.left(int(qMin<qint64>(m_DataLeft, m_Buffer.size())));
            m_Buffer.remove(0, block.size());
            m_DataLeft -= block.size();
            emit dataReceived(block, m_DataLeft == 0);
            continue;
        }
        const int end = m_Buffer.indexOf(TransferProtocol::TextEnd);
        if (end < 0) {
            if (m_Buffer.size() > TransferProtocol::MaxTextBytes) {
                Clear();
                emit protocolError();
            }
            break;
        }
        if (end > TransferProtocol::MaxTextBytes) {
            Clear();
            emit protocolError();
            break;
        }
        const QString text = QString::fromUtf8(m_Buffer.left(end));
        m_Buffer.remove(0, end + 1);
        emit textReceived(text);
    }
    if (alive)
        m_Processing = false;
}
