#include "PpiSimulator.h"

namespace {

quint8 Sum(const QByteArray& bytes, int from, int to)
{
    quint8 sum = 0;
    for (int i = from; i < to; ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

int Word(const QByteArray& b, int at)
{
    return (quint8(b.at(at)) << 8) | quint8(b.at(at + 1));
}

void Append16(QByteArray& b, int value)
{
    b.append(char(value >> 8));
    b.append(char(value & 0xFF));
}

} // namespace

int PpiSimulator::FrameLength(const QByteArray& pending) const
{
    switch (quint8(pending.at(0))) {
    case 0x68:
        return pending.size() < 2 ? 0 : quint8(pending.at(1)) + 6;
    case 0x10:
        return 6;
    default:
        return 1;
    }
}

QByteArray PpiSimulator::Telegram(QByteArray body, Fault fault) const
{
    // body: from the destination on, without check and end.
    QByteArray t;
    t.append(char(0x68)).append(char(body.size())).append(char(body.size())).append(char(0x68));
    t += body;
    t.append(char(Sum(body, 0, body.size()) + (fault == Fault::BadCheck ? 1 : 0)));
    t.append(char(0x16));
    return t;
}

QByteArray PpiSimulator::Answer(const QByteArray& frame, Fault fault)
{
    const quint8 first = quint8(frame.at(0));
    if (first == 0x10) {
        if (quint8(frame.at(1)) != m_Station || quint8(frame.at(4)) != Sum(frame, 1, 4) || frame.at(5) != 0x16)
            return {};
        const QByteArray answer = m_Pending.isEmpty() ? QByteArray(1, char(0xE5)) : m_Pending;
        m_Pending.clear();
        return answer;
    }
    if (first != 0x68 || frame.size() < 9)
        return {};
    const int end = frame.size() - 1;
    if (frame.at(3) != 0x68 || frame.at(end) != 0x16 || quint8(frame.at(end - 1)) != Sum(frame, 4, end - 1))
        return {};
    if (quint8(frame.at(17)) == 0x28) {
        m_StartJobs.fetchAndAddRelaxed(1);
        m_StartStation.storeRelaxed(quint8(frame.at(4)));
    }
    if (quint8(frame.at(4)) != m_Station)
        return {};
    switch (quint8(frame.at(17))) {
    case 0x04:
        m_Pending = ReadAnswer(frame, fault);
        break;
    case 0x05:
        m_Pending = WriteAnswer(frame, fault);
        break;
    case 0x28: {
        QByteArray body;
        body.append(char(0)).append(char(m_Station)).append(char(0x08));
        body += QByteArray::fromHex("3203000000000002000000") + QByteArray(1, char(0x28));
        m_Pending = Telegram(body, fault);
        break;
    }
    default:
        return {};
    }
    return QByteArray(1, char(0xE5));
}

QByteArray PpiSimulator::ReadAnswer(const QByteArray& job, Fault fault)
{
    const int transport = quint8(job.at(22));
    const int elements = Word(job, 23);
    const int area = quint8(job.at(27));
    const quint32 bitAddress = (quint8(job.at(28)) << 16) | (quint8(job.at(29)) << 8) | quint8(job.at(30));
    QByteArray data;
    int lengthField;
    if (transport == 0x1F || transport == 0x1E) {
        // Timer: status, three bytes, value high and low; counter: status, value.
        for (int j = 0; j < elements; ++j) {
            const quint16 value = CellLocked(area, bitAddress + j);
            data.append(char(CellLocked(area + StatusArea, bitAddress + j)));
            if (transport == 0x1F)
                data.append(QByteArray(2, '\0'));
            Append16(data, value);
        }
        Note(area, bitAddress, elements, false);
        lengthField = data.size();
    } else {
        const int bytes = transport == 0x04 ? 2 * elements : elements;
        const quint32 start = bitAddress / 8;
        for (int j = 0; j < bytes; ++j)
            data.append(char(CellLocked(area, start + quint32(j))));
        Note(area, start, bytes, false);
        lengthField = 8 * data.size();
    }
    QByteArray body;
    body.append(char(0)).append(char(m_Station)).append(char(0x08));
    body += QByteArray::fromHex("32030000");
    body.append(job.mid(11, 2));
    Append16(body, 2);
    Append16(body, data.size() + 4);
    body += QByteArray::fromHex("0000");
    body.append(char(0x04)).append(char(0x01));
    body.append(char(fault == Fault::ErrorCode ? RefusedItem : 0xFF));
    body.append(char(transport == 0x1F || transport == 0x1E ? 0x09 : 0x04));
    Append16(body, lengthField);
    body += data;
    return Telegram(body, fault);
}

QByteArray PpiSimulator::WriteAnswer(const QByteArray& job, Fault fault)
{
    const int transport = quint8(job.at(22));
    const int elements = Word(job, 23);
    const int area = quint8(job.at(27));
    const quint32 bitAddress = (quint8(job.at(28)) << 16) | (quint8(job.at(29)) << 8) | quint8(job.at(30));
    const QByteArray data = job.mid(35, Word(job, 33) / 8);
    if (fault != Fault::ErrorCode) {
        if (transport == 0x1F || transport == 0x1E) {
            const int size = transport == 0x1F ? 5 : 3;
            for (int j = 0; j < elements && size * (j + 1) <= data.size(); ++j)
                SetCellLocked(area, bitAddress + quint32(j), quint16(Word(data, size * j + size - 2)));
            Note(area, bitAddress, elements, true);
        } else {
            const quint32 start = bitAddress / 8;
            for (int j = 0; j < data.size(); ++j)
                SetCellLocked(area, start + quint32(j), quint8(data.at(j)));
            Note(area, start, data.size(), true);
        }
    }
    QByteArray body;
    body.append(char(0)).append(char(m_Station)).append(char(0x08));
    body += QByteArray::fromHex("32030000");
    body.append(job.mid(11, 2));
    body += QByteArray::fromHex("000200010000");
    body.append(char(0x05)).append(char(0x01));
    body.append(char(fault == Fault::ErrorCode ? RefusedItem : 0xFF));
    return Telegram(body, fault);
}
