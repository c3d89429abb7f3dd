#include "PanelLink.h"

#include "TransferProtocol.h"

#include <QAbstractSocket>
#include <QIODevice>
#include <QSerialPort>
#include <cstring>

namespace {

// How much of a file may wait in the link's output buffer.
constexpr qint64 SendWindow = 1 << 20;
constexpr qint64 SendBlock = 64 * 1024;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsPrintable(char c)
{
    return c >= 0x20 && c <= 0x7e;
}

} // namespace

PanelLink::PanelLink(QObject* parent)
    : QObject(parent)
{
    m_Silence.setSingleShot(true);
    m_Silence.setInterval(TransferProtocol::TextSilenceMs);
    connect(&m_Silence, &QTimer::timeout, this, &PanelLink::OnSilence);
}

void PanelLink::SetDevice(QIODevice* device)
{
    if (m_Device)
        m_Device->disconnect(this);
    StopSending();
    Clear();
    m_ThrowAway = false;
    m_Read.invalidate();
    m_Device = device;
    if (device) {
        connect(device, &QIODevice::readyRead, this, &PanelLink::OnReadyRead);
        connect(device, &QIODevice::bytesWritten, this, &PanelLink::OnBytesWritten);
    }
}

bool PanelLink::SendText(const QString& text, const Replies& replies)
{
    m_Replies = replies;
    if (!m_Device || !m_Device->isOpen())
        return false;
    const QByteArray bytes = text.toUtf8();
    if (m_Device->write(bytes) != bytes.size())
        return false;
    // The caller's time-out starts now: the request leaves now too, not at
    // the window's next pass, which a busy machine may hold past it.
    if (auto* socket = qobject_cast<QAbstractSocket*>(m_Device))
        socket->flush();
    else if (auto* port = qobject_cast<QSerialPort*>(m_Device))
        port->flush();
    return true;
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
    m_Written.start();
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
    m_Cut = 0;
    m_DataLeft = 0;
    m_Silence.stop();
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
    const QByteArray bytes = m_Device->readAll();
    if (!bytes.isEmpty())
        m_Read.start();
    if (m_ThrowAway)
        return;
    m_Buffer += bytes;
    Process();
}

int PanelLink::LateLength(const char* bytes, int n, bool* prefix) const
{
    *prefix = false;
    for (const QString& word : m_Replies.late) {
        const QByteArray w = word.toLatin1();
        if (n < w.size())
            *prefix = *prefix || std::memcmp(bytes, w.constData(), size_t(n)) == 0;
        else if (std::memcmp(bytes, w.constData(), size_t(w.size())) == 0)
            return int(w.size());
    }
    return 0;
}

int PanelLink::ReplyLength(const char* bytes, int n, bool* longer, bool* cut) const
{
    int whole = 0;
    *longer = false;
    bool open = false;
    for (const QString& word : m_Replies.words) {
        const QByteArray w = word.toLatin1();
        if (n < w.size())
            *longer = *longer || std::memcmp(bytes, w.constData(), size_t(n)) == 0;
        else if (std::memcmp(bytes, w.constData(), size_t(w.size())) == 0)
            whole = qMax(whole, int(w.size()));
    }
    // A size or a text has no length of its own: while every byte fits, it
    // may go on, and only the silence ends it.
    if (m_Replies.size || m_Replies.anyText) {
        int end = 0;
        while (end < n && (m_Replies.anyText ? IsPrintable(bytes[end]) : IsDigit(bytes[end])))
            ++end;
        if (end == n)
            *longer = open = true;
    }
    *cut = *longer && whole == 0 && !open;
    return whole;
}

void PanelLink::Process(bool quiet)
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
        // A zero byte only ends a reply: one on its own is nothing.
        if (m_Buffer.at(0) == TransferProtocol::TextEnd) {
            m_Buffer.remove(0, 1);
            continue;
        }
        bool latePrefix = false;
        const int late = LateLength(m_Buffer.constData(), m_Buffer.size(), &latePrefix);
        if (late > 0) {
            m_Buffer.remove(0, late);
            continue;
        }
        if (latePrefix && !quiet)
            break;   // the rest of it, or the silence, decides
        const int scan = qMin(m_Buffer.size(), TransferProtocol::MaxTextBytes + 1);
        const char* zero = static_cast<const char*>(std::memchr(m_Buffer.constData(), TransferProtocol::TextEnd, size_t(scan)));
        const int length = zero ? int(zero - m_Buffer.constData()) : m_Buffer.size();
        bool longer = false;
        bool cut = false;
        const int whole = ReplyLength(m_Buffer.constData(), qMin(length, scan), &longer, &cut);
        const int held = m_Cut;
        m_Cut = 0;
        int take = -1;
        int end = 0;   // the zero byte that ends the reply goes with it
        if (held > 0 && whole == 0 && !longer) {
            take = held;   // a word's start that the next bytes do not go on
        } else if (whole > 0 && !longer) {
            take = whole;
        } else if (zero) {
            take = length;
            end = 1;
        } else if (quiet && cut) {
            m_Cut = length;   // waits for the rest of the word
            break;
        } else if (quiet || (whole == 0 && !longer)) {
            take = length;   // ended by the silence, or no reply the step waits for
        }
        if (take < 0 && length <= TransferProtocol::MaxTextBytes)
            break;   // more bytes, or the silence, decide
        if (take < 0 || take > TransferProtocol::MaxTextBytes) {
            Clear();
            emit protocolError();
            break;
        }
        const QString text = QString::fromLatin1(m_Buffer.constData(), take);
        m_Buffer.remove(0, take + end);
        emit textReceived(text);
    }
    if (!alive)
        return;
    m_Processing = false;
    // The bytes of a reply without an end of its own wait for the silence
    // (a word's start that a silence found waits for more bytes only).
    if (m_DataLeft == 0 && m_Buffer.size() > m_Cut) {
        m_Silence.start();
        m_SilenceClock.start();
    } else {
        m_Silence.stop();
    }
}

void PanelLink::OnSilence()
{
    // A timer that comes far too late means the event loop was held up:
    // bytes may have come meanwhile that were not read yet, so the link has
    // not been seen silent. It is watched for another silence; but a loop
    // that stays that late brings no timer in time again, and once it has
    // gone round for a while by the wall clock with nothing read, the
    // link is silent.
    const bool late = m_SilenceClock.elapsed() > m_Silence.interval() + qMax(m_Silence.interval() / 2, 50);
    if (late && m_Read.isValid() && m_Read.elapsed() < HeldSilenceLimitMs) {
        m_Silence.start();
        m_SilenceClock.start();
        return;
    }
    if (m_Device && m_Device->bytesAvailable() > 0) {
        OnReadyRead();
        return;
    }
    Process(true);
}
