#include "ModbusFuzzTargets.h"

#include "CComPro_Modbus.h"
#include "ComPro_ModbusTcp.h"
#include "ModbusPdu.h"
#include "ModbusSlaveFrame.h"
#include "ModbusSlaveThread.h"
#include "ScriptedLink.h"

#include <QDataStream>
#include <cstring>
#include <memory>

namespace {

// The head of a master target's input: bit 0 of its first byte a write,
// bit 1 (RTU) the answer's last two bytes made its CRC, so that a changed
// answer still passes its CRC and reaches the checks behind it.
struct MasterRequest
{
    bool write = false;
    bool sealed = false;
    quint8 station = 1;
    quint8 regType = 0;
    quint8 access = 0;
    quint16 address = 0;
    quint8 count = 1;

    static constexpr int Size = 7;

    static MasterRequest From(const QByteArray& bytes)
    {
        const QByteArray head = bytes.left(Size).leftJustified(Size, '\0');
        MasterRequest r;
        r.write = head.at(0) & 1;
        r.sealed = head.at(0) & 2;
        r.station = quint8(head.at(1));
        r.regType = quint8(head.at(2));
        r.access = quint8(head.at(3));
        r.address = ModbusPdu::Word(head.constData() + 4);
        r.count = quint8(head.at(6));
        return r;
    }

    QByteArray Bytes() const
    {
        QByteArray head(Size, '\0');
        head[0] = char((write ? 1 : 0) | (sealed ? 2 : 0));
        head[1] = char(station);
        head[2] = char(regType);
        head[3] = char(access);
        ModbusPdu::PutWord(head.data() + 4, address);
        head[6] = char(count);
        return head;
    }
};

// Makes the request through the driver; a write sends count values 1, 2, ...
template <typename Driver>
quint16 Run(ScriptedLink<Driver>& driver, const MasterRequest& r)
{
    QList<unsigned short> values;
    if (!r.write)
        return driver.Read(r.station, r.regType, r.access, r.address, r.count, values);
    for (int i = 0; i < r.count; ++i)
        values.append(quint16(i + 1));
    return driver.Writer(r.station, r.regType, r.access, r.address, r.count, values);
}

// A TCP master configured as a channel thread configures it (the socket is
// never connected: the script stands in for it).
struct TcpMaster : ScriptedLink<ComPro_ModbusTcp>
{
    TcpMaster() { SetNetParameter(1000, 0, 0); }
};

// The slave of the first serial channel, never started: its block is empty.
ModbusSlaveThread& Slave()
{
    static std::unique_ptr<ModbusSlaveThread> slave([] {
        QByteArray none;
        QDataStream block(none);
        return new ModbusSlaveThread(0, block);
    }());
    return *slave;
}

// The requests the seeds are made of: those the slave serves.
QMap<QString, MasterRequest> SeedRequests()
{
    QMap<QString, MasterRequest> requests;
    auto add = [&](const char* name, bool write, quint8 regType, quint16 address, quint8 count) {
        MasterRequest r;
        r.write = write;
        r.regType = regType;
        r.address = address;
        r.count = count;
        requests.insert(QString::fromLatin1(name), r);
    };
    add("read-holding-2", false, 0, 100, 2);
    add("read-input-3", false, CComPro_Modbus::RegReadOnly | 0x80, 200, 3);
    add("read-double-word", false, CComPro_Modbus::RegDoubleWord, 250, 2);
    add("read-125", false, 0, 1000, 125);
    add("write-one", true, 0, 300, 1);
    add("write-three", true, 0, 400, 3);
    add("write-swapped-pair", true, CComPro_Modbus::RegSwappedPair, 500, 2);
    return requests;
}

// The frame the RTU master sends for the request.
QByteArray RtuRequestFrame(const MasterRequest& r)
{
    ScriptedLink<CComPro_Modbus> master;
    Run(master, r);
    return master.sent.value(0);
}

QByteArray WithCrc(const QByteArray& frame)
{
    const quint16 crc = BaseComProtocol::GetCRCCheck(frame.constData(), quint16(frame.size()));
    return frame + char(crc & 0xFF) + char(crc >> 8);
}

// The byte stream of the TCP target in pieces of at most 255 bytes, cut
// at least at each of `cuts`.
QByteArray Pieces(const QByteArray& stream, const QList<int>& cuts)
{
    QByteArray out;
    int from = 0;
    QList<int> ends = cuts;
    ends.append(stream.size());
    for (int end : qAsConst(ends)) {
        while (from < end) {
            const int n = qMin(255, end - from);
            out.append(char(n)).append(stream.mid(from, n));
            from += n;
        }
    }
    return out;
}

// An input of the slave target: the slave's own station, a flag byte (bit 0:
// the request's last two bytes made its CRC, so that a changed request still
// reaches the checks behind its CRC), then the request as the line brings it.
bool ReadSlave(const QByteArray& bytes)
{
    QByteArray request = bytes.mid(2);
    if (bytes.size() > 1 && (bytes.at(1) & 1) && request.size() > 2)
        request = WithCrc(request.chopped(2));
    const QByteArray answer = Slave().Respond(bytes.isEmpty() ? 0 : quint8(bytes.at(0)), request);
    return answer.size() > 2 && !(quint8(answer.at(1)) & ModbusPdu::ExceptionFlag);
}

QMap<QString, QByteArray> SlaveSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, MasterRequest> requests = SeedRequests();
    for (auto it = requests.begin(); it != requests.end(); ++it)
        seeds.insert(it.key(), char(it->station) + ('\0' + RtuRequestFrame(*it)));
    return seeds;
}

// An input of the slave-line target: the slave's own station, then the
// bytes its line brings (requests to it and to other stations, their
// answers, noise). They are framed as the slave's receive frames them,
// the line's bytes coming one by one, each start of a frame looked at in a
// buffer of just its size, so that a look past what came stops the
// process; a frame ends at the length its first bytes tell, on a full
// buffer, or where the bytes end (the silence). Each frame is answered.
// True when a request was answered with values.
bool ReadSlaveLine(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const quint8 own = quint8(bytes.at(0));
    const QByteArray line = bytes.mid(1);
    bool served = false;
    for (int at = 0; at < line.size();) {
        const int rest = qMin(line.size() - at, int(ModbusSlaveThread::FrameSize));
        int frame = rest;
        for (int n = 1; n <= rest; ++n) {
            const std::unique_ptr<char[]> came(new char[size_t(n)]);
            std::memcpy(came.get(), line.constData() + at, size_t(n));
            const int length = ModbusSlaveFrame::FrameLength(own, came.get(), n);
            if (length > 0 && n >= length) {
                frame = length;
                break;
            }
        }
        const QByteArray answer = Slave().Respond(own, line.mid(at, frame));
        served = served || (answer.size() > 2 && !(quint8(answer.at(1)) & ModbusPdu::ExceptionFlag));
        at += frame;
    }
    return served;
}

// Each request the slave serves alone, and all of them in a row with
// another station's answer between them, as a shared line carries them.
QMap<QString, QByteArray> SlaveLineSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, MasterRequest> requests = SeedRequests();
    QByteArray all;
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        const QByteArray request = RtuRequestFrame(*it);
        seeds.insert(it.key(), char(it->station) + request);
        all += request + WithCrc(QByteArray::fromHex("0203020001"));
    }
    seeds.insert(QStringLiteral("shared-line"), char(1) + all);
    return seeds;
}

bool ReadRtuAnswer(const QByteArray& bytes)
{
    ScriptedLink<CComPro_Modbus> master;
    const MasterRequest request = MasterRequest::From(bytes);
    QByteArray answer = bytes.mid(MasterRequest::Size);
    if (request.sealed && answer.size() > 2)
        answer = WithCrc(answer.chopped(2));
    if (!answer.isEmpty())
        master.replies.append(answer);
    return Run(master, request) == BaseComProtocol::ResultOk;
}

QMap<QString, QByteArray> RtuAnswerSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, MasterRequest> requests = SeedRequests();
    for (auto it = requests.begin(); it != requests.end(); ++it)
        seeds.insert(it.key(), it->Bytes() + Slave().Respond(it->station, RtuRequestFrame(*it)));
    return seeds;
}

bool ReadTcpAnswer(const QByteArray& bytes)
{
    TcpMaster master;
    for (int at = MasterRequest::Size; at < bytes.size();) {
        const int n = quint8(bytes.at(at++));
        const QByteArray piece = n == 0 ? bytes.mid(at) : bytes.mid(at, n);
        at += n == 0 ? piece.size() : n;
        if (!piece.isEmpty())
            master.replies.append(piece);
    }
    return Run(master, MasterRequest::From(bytes)) == BaseComProtocol::ResultOk;
}

QMap<QString, QByteArray> TcpAnswerSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, MasterRequest> requests = SeedRequests();
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        TcpMaster master;
        Run(master, *it);
        const QByteArray request = master.sent.value(0);
        constexpr int Header = ComPro_ModbusTcp::HeaderSize;
        // The slave's answer to the same PDU, its CRC taken off, behind
        // the request's MBAP header with the answer's length.
        const QByteArray rtu = Slave().Respond(it->station, WithCrc(request.mid(Header - 1)));
        QByteArray answer = request.left(Header - 1) + rtu.left(rtu.size() - 2);
        ModbusPdu::PutWord(answer.data() + 4, quint16(rtu.size() - 2));
        seeds.insert(it.key(), it->Bytes() + Pieces(answer, {}));
        seeds.insert(it.key() + "-in-pieces", it->Bytes() + Pieces(answer, {3, Header, Header + 2}));
    }
    return seeds;
}

} // namespace

void ModbusFuzzTargets::Prepare()
{
    Slave();
}

QList<FuzzTarget> ModbusFuzzTargets::All()
{
    return {
        {QStringLiteral("modbus_slave"), &ReadSlave, &SlaveSeeds},
        {QStringLiteral("slave_line"), &ReadSlaveLine, &SlaveLineSeeds},
        {QStringLiteral("rtu_answer"), &ReadRtuAnswer, &RtuAnswerSeeds},
        {QStringLiteral("tcp_answer"), &ReadTcpAnswer, &TcpAnswerSeeds},
    };
}
