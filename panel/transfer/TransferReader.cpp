#include "TransferReader.h"

#include "TransferProtocol.h"

#include <QIODevice>
#include <cstring>

namespace {

bool InTail(TransferReader::Form::Tail tail, char c)
{
    if (tail == TransferReader::Form::Digits)
        return c >= '0' && c <= '9';
    return quint8(c) >= 0x20;
}

} // namespace

void TransferReader::ExpectData(qint64 size, QIODevice* sink)
{
    m_DataLeft = qMax<qint64>(size, 0);
    m_Sink = sink;
    m_SinkFailed = false;
}

void TransferReader::Reset()
{
    m_Buffer.clear();
    m_Pos = 0;
    m_DataLeft = -1;
    m_Sink = nullptr;
    m_Cut = 0;
}

void TransferReader::Append(const QByteArray& bytes)
{
    // What was taken goes before new bytes come: the buffer holds at most
    // one text and one read of the link.
    if (m_Pos > 0) {
        m_Buffer.remove(0, m_Pos);
        m_Pos = 0;
    }
    m_Buffer.append(bytes);
}

int TransferReader::WholeLength(const char* p, int n, bool* longer, bool* cut) const
{
    int whole = 0;
    *longer = false;
    bool open = false;
    for (const Form& form : m_Forms) {
        const int head = form.head.size();
        if (std::memcmp(p, form.head.constData(), size_t(qMin(n, head))) != 0)
            continue;
        if (n < head) {
            *longer = true;   // the bytes are the start of this text
        } else if (form.tail == Form::Exact) {
            whole = qMax(whole, head);
        } else {
            // An open text has no length of its own: while every byte fits
            // its tail it may go on, and only the silence ends it.
            int end = head;
            while (end < n && InTail(form.tail, p[end]))
                ++end;
            if (end == n)
                *longer = open = true;
        }
    }
    *cut = *longer && whole == 0 && !open;
    return whole;
}

TransferReader::Result TransferReader::Take(QByteArray& text, int length, int skip)
{
    if (length > TransferProtocol::MaxTextBytes)
        return TooLong;
    text = m_Buffer.mid(m_Pos, length);
    m_Pos += length + skip;
    return Text;
}

TransferReader::Result TransferReader::Next(QByteArray& text, bool quiet)
{
    if (m_DataLeft >= 0) {
        const qint64 take = qMin<qint64>(m_DataLeft, Pending());
        if (take > 0) {
            if (m_Sink && !m_SinkFailed && m_Sink->write(m_Buffer.constData() + m_Pos, take) != take)
                m_SinkFailed = true;
            m_Pos += int(take);
            m_DataLeft -= take;
        }
        if (m_DataLeft > 0)
            return NeedMore;
        m_DataLeft = -1;
        m_Sink = nullptr;
        return DataDone;
    }
    // A zero byte only ends a text: one on its own is nothing.
    while (Pending() > 0 && m_Buffer.at(m_Pos) == TransferProtocol::TextEnd)
        ++m_Pos;
    const int pending = Pending();
    if (pending == 0)
        return NeedMore;
    const char* p = m_Buffer.constData() + m_Pos;
    const int scan = qMin(pending, TransferProtocol::MaxTextBytes + 1);
    const void* zero = std::memchr(p, TransferProtocol::TextEnd, size_t(scan));
    const int length = zero ? int(static_cast<const char*>(zero) - p) : pending;
    bool longer = false;
    bool cut = false;
    // Beyond the bound of texts nothing more is looked at.
    const int whole = WholeLength(p, qMin(length, TransferProtocol::MaxTextBytes + 1), &longer, &cut);
    if (m_Cut > 0) {
        // A word's start that a silence found: the bytes after it either go
        // on into a text, or it was a text of its own.
        const int held = m_Cut;
        m_Cut = 0;
        if (whole == 0 && !longer)
            return Take(text, held, 0);
    }
    if (whole > 0 && !longer)
        return Take(text, whole, 0);
    if (zero)
        return Take(text, length, 1);
    if (quiet && cut) {
        m_Cut = length;
        return NeedMore;
    }
    if (quiet || (whole == 0 && !longer))
        return Take(text, length, 0);
    return length > TransferProtocol::MaxTextBytes ? TooLong : NeedMore;
}
