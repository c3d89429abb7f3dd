// Inputs of the serial-driver target: the driver (an index into the list
// of serial drivers, taken modulo its length), a flag byte (bit 0 a write, bit 1
// one value fewer than the count, bit 2 each piece sealed), station, register
// type, access kind, address (two bytes, high first) and count (two bytes),
// then the answer bytes as pieces, each a length byte and that many bytes
// (length 0: the rest of the input); each receive of the driver takes what is
// left of the next piece. A sealed piece has its check digits or bytes
// written as its protocol computes them, so that a changed answer still
// passes its checksum and reaches the checks behind it.
#include "DriverFuzzTargets.h"

#include "CComPro_Modbus.h"
#include "CComPro_OMRON.h"
#include "CComPro_Panasonic.h"
#include "CComPro_Siemens.h"
#include "ComPro_DeltaDVP.h"
#include "ComPro_FX3Ubus.h"
#include "ComPro_Fatekbus.h"
#include "ComPro_VorlexKz10bus.h"
#include "ComPro_Vorlexbus.h"
#include "ModbusSlaveThread.h"
#include "ScriptedLink.h"

#include "DeltaDvpSimulator.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "MewtocolSimulator.h"
#include "PpiSimulator.h"

#include <QDataStream>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct DriverRequest
{
    quint8 driver = 0;   // index into SerialDrivers()
    bool write = false;
    bool fewerValues = false;
    bool sealed = false;
    quint8 station = 1;
    quint8 regType = 0;
    quint8 access = 0;
    quint16 address = 0;
    quint16 count = 1;

    static constexpr int Size = 9;

    static DriverRequest From(const QByteArray& bytes, int drivers)
    {
        const QByteArray head = bytes.left(Size).leftJustified(Size, '\0');
        const auto byte = [&head](int i) { return quint8(head.at(i)); };
        DriverRequest r;
        r.driver = quint8(byte(0) % drivers);
        r.write = byte(1) & 1;
        r.fewerValues = byte(1) & 2;
        r.sealed = byte(1) & 4;
        r.station = byte(2);
        r.regType = byte(3);
        r.access = byte(4);
        r.address = quint16(byte(5) << 8 | byte(6));
        r.count = quint16(byte(7) << 8 | byte(8));
        return r;
    }

    QByteArray Bytes() const
    {
        QByteArray head(Size, '\0');
        head[0] = char(driver);
        head[1] = char((write ? 1 : 0) | (fewerValues ? 2 : 0) | (sealed ? 4 : 0));
        head[2] = char(station);
        head[3] = char(regType);
        head[4] = char(access);
        head[5] = char(address >> 8);
        head[6] = char(address & 0xFF);
        head[7] = char(count >> 8);
        head[8] = char(count & 0xFF);
        return head;
    }
};

// The check fields of the serial protocols, written as each driver
// computes them over the bytes of the piece before them.
using P = BaseComProtocol;

void SealCrc(QByteArray& piece)
{
    if (piece.size() < 3)
        return;
    const quint16 crc = P::GetCRCCheck(piece.constData(), quint16(piece.size() - 2));
    piece[piece.size() - 2] = char(crc & 0xFF);
    piece[piece.size() - 1] = char(crc >> 8);
}

// The FX buses: the sum of the bytes after STX up to ETX, in the last two digits.
void SealFxSum(QByteArray& piece)
{
    const int n = piece.size();
    if (n >= 3)
        P::PutHexDigits(piece.data() + n - 2, P::GetSumCheck(piece.constData(), quint16(n - 2), 1), 2);
}

// PPI: the sum of the body its length byte names, before the end delimiter.
void SealPpiSum(QByteArray& piece)
{
    int e = piece.size() - 1;
    while (e >= 5 && quint8(piece.at(e)) != 0x16)
        --e;
    if (e >= 5)
        piece[e - 1] = char(P::GetSumCheck(piece.constData() + 4, quint16(qMin(int(quint8(piece.at(2))), e - 5)), 0));
}

// Delta: the LRC in two digits before CR LF.
void SealLrc(QByteArray& piece)
{
    const int n = piece.size();
    if (n >= 4)
        P::PutHexDigits(piece.data() + n - 4, P::GetLRCCheck(piece.constData(), quint16(n - 4)), 2);
}

// Fatek: the sum of every byte before it, two digits before ETX.
void SealFatekSum(QByteArray& piece)
{
    const int n = piece.size();
    if (n >= 3)
        P::PutHexDigits(piece.data() + n - 3, P::GetSumCheck(piece.constData(), quint16(n - 3), 0), 2);
}

// Host Link: the FCS before "*" CR; MEWTOCOL: the FCS before CR.
template <int Trailer>
void SealFcs(QByteArray& piece)
{
    const int n = piece.size();
    if (n >= Trailer + 2)
        P::PutHexDigits(piece.data() + n - Trailer - 2, P::GetFCSCheck(piece.constData(), n - Trailer - 2), 2);
}

// What a master makes of the bytes a line brought while it was away from
// the line, to tell whose late answer they are: the answer's shape, empty
// for bytes that are no whole answer of its protocol.
template <typename Driver>
struct ShapeReader : Driver
{
    using BaseComProtocol::ShapeOf;
};

template <typename Driver>
QByteArray ShapeOf(const char* answer, int n)
{
    static const ShapeReader<Driver> reader;
    return reader.ShapeOf(answer, n);
}

// PPI counts the telegrams that came by their lengths.
QByteArray PpiTelegramShape(const char* answer, int n)
{
    const int length = CComPro_Siemens::TelegramLength(answer, n);
    return length > 0 && length <= n ? QByteArray::number(length) : QByteArray();
}

struct SerialDriver
{
    const char* name;
    ScriptedDriver (*make)();
    void (*seal)(QByteArray& piece);
    QByteArray (*shape)(const char* answer, int n);
};

// Every driver of a serial channel, in the order of their protocol codes.
const QList<SerialDriver>& SerialDrivers()
{
    static const QList<SerialDriver> drivers{
        {"modbus_rtu", &Scripted<CComPro_Modbus>, &SealCrc, &ShapeOf<CComPro_Modbus>},
        {"vorlexbus", &Scripted<ComPro_Vorlexbus>, &SealFxSum, &ShapeOf<ComPro_Vorlexbus>},
        {"fx3u", &Scripted<ComPro_FX3Ubus>, &SealFxSum, &ShapeOf<ComPro_FX3Ubus>},
        {"siemens_ppi", &Scripted<CComPro_Siemens>, &SealPpiSum, &PpiTelegramShape},
        {"delta_dvp", &Scripted<ComPro_DeltaDVP>, &SealLrc, &ShapeOf<ComPro_DeltaDVP>},
        {"fatek", &Scripted<ComPro_Fatekbus>, &SealFatekSum, &ShapeOf<ComPro_Fatekbus>},
        {"omron_hostlink", &Scripted<CComPro_OMRON>, &SealFcs<2>, &ShapeOf<CComPro_OMRON>},
        {"panasonic", &Scripted<CComPro_Panasonic>, &SealFcs<1>, &ShapeOf<CComPro_Panasonic>},
        {"vorlex_kz10", &Scripted<ComPro_VorlexKz10bus>, &SealFxSum, &ShapeOf<ComPro_VorlexKz10bus>},
    };
    return drivers;
}

// Makes the request; a write sends count values 1, 2, ... (one fewer when
// asked). A request refused as impossible must have sent nothing.
quint16 Run(ScriptedDriver& d, const DriverRequest& r)
{
    QList<unsigned short> values;
    quint16 result;
    if (r.write) {
        const int n = r.fewerValues && r.count > 0 ? r.count - 1 : r.count;
        for (int i = 0; i < n; ++i)
            values.append(quint16(i + 1));
        result = d.driver->Writer(r.station, r.regType, r.access, r.address, r.count, values);
    } else {
        result = d.driver->Read(r.station, r.regType, r.access, r.address, r.count, values);
    }
    if (result == BaseComProtocol::ResultBadRequest && !d.script->sent.isEmpty()) {
        std::fprintf(stderr, "%s: a request refused as impossible sent %d frames\n",
                     SerialDrivers().at(r.driver).name, int(d.script->sent.size()));
        std::abort();
    }
    return result;
}

bool ReadDriverAnswer(const QByteArray& bytes)
{
    const DriverRequest r = DriverRequest::From(bytes, SerialDrivers().size());
    ScriptedDriver d = SerialDrivers().at(r.driver).make();
    for (int at = DriverRequest::Size; at < bytes.size();) {
        const int n = quint8(bytes.at(at++));
        const QByteArray piece = n == 0 ? bytes.mid(at) : bytes.mid(at, n);
        at += n == 0 ? piece.size() : n;
        if (piece.isEmpty())
            continue;
        d.script->replies.append(piece);
        if (r.sealed)
            SerialDrivers().at(r.driver).seal(d.script->replies.last());
    }
    return Run(d, r) == BaseComProtocol::ResultOk;
}

// Input of the answer-shape target: the driver (as the serial-driver
// target's first byte), then the bytes the line brought. Every start of
// them is looked at as the line may have brought it so far, in a buffer
// of just its size, so that a look past what came stops the process. A
// shape once told must stay as more bytes come: the bytes behind an
// answer belong to no answer, and a shape they changed would give the
// answer to another request. True when the bytes hold a whole answer.
bool ReadAnswerShape(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    const SerialDriver& driver = SerialDrivers().at(quint8(bytes.at(0)) % SerialDrivers().size());
    const QByteArray line = bytes.mid(1, BaseComProtocol::BufferSize);
    QByteArray told;
    for (int n = 0; n <= line.size(); ++n) {
        const std::unique_ptr<char[]> came(new char[size_t(n)]);
        std::memcpy(came.get(), line.constData(), size_t(n));
        const QByteArray shape = driver.shape(came.get(), n);
        if (!told.isEmpty() && shape != told) {
            std::fprintf(stderr, "%s: the shape of an answer changed from '%s' to '%s' once %d bytes had come\n",
                         driver.name, told.toHex().constData(), shape.toHex().constData(), n);
            std::abort();
        }
        told = shape;
    }
    return !told.isEmpty();
}

// A simulated controller of the tests, answering frames handed to it
// directly (its line is never opened).
template <typename Simulator>
struct Answering : Simulator
{
    using Simulator::Simulator;
    QByteArray Reply(const QByteArray& frame)
    {
        QMutexLocker locker(&this->m_Mutex);
        return this->Answer(frame, PtyDeviceSimulator::Fault::None);
    }
};

// The panel as a Modbus RTU slave answers for a Modbus device (its local
// registers): the slave of a channel never started, its block empty.
ModbusSlaveThread& ModbusDevice()
{
    static std::unique_ptr<ModbusSlaveThread> slave([] {
        QByteArray none;
        QDataStream block(none);
        return new ModbusSlaveThread(0, block);
    }());
    return *slave;
}

struct SeedRequest
{
    const char* name;
    bool write;
    quint8 station;
    quint8 regType;
    quint8 access;
    quint16 address;
    quint16 count;
};

// A conversation of a seed: its name, its request, the answers the driver received.
using KeepConversation = std::function<void(const QString& name, const DriverRequest& r, const QList<QByteArray>& answers)>;

// Runs each request against the responder and keeps the conversation.
void AddConversations(const KeepConversation& keep, quint8 driver, const QList<SeedRequest>& requests,
                      const std::function<QByteArray(const QByteArray&)>& responder)
{
    for (const SeedRequest& s : requests) {
        DriverRequest r;
        r.driver = driver;
        r.write = s.write;
        r.station = s.station;
        r.regType = s.regType;
        r.access = s.access;
        r.address = s.address;
        r.count = s.count;
        ScriptedDriver d = SerialDrivers().at(driver).make();
        QList<QByteArray> answers;
        d.script->responder = [&](const QByteArray& frame) {
            const QByteArray answer = responder(frame);
            if (!answer.isEmpty())
                answers.append(answer);
            return answer;
        };
        Run(d, r);
        keep(QStringLiteral("%1-%2").arg(QLatin1String(SerialDrivers().at(driver).name), QLatin1String(s.name)), r,
             answers);
    }
}

// The conversations of every driver with its simulated controller.
void Conversations(const KeepConversation& keep)
{
    AddConversations(keep, 0,
                     {{"read-registers", false, 1, 0, 0, 100, 2},
                      {"write-register", true, 1, 0, 0, 300, 1},
                      {"write-registers", true, 1, 0, 0, 400, 3}},
                     [](const QByteArray& frame) { return ModbusDevice().Respond(1, frame); });
    const QList<SeedRequest> fx{{"read-words", false, 0, 0, 0, 10, 2},
                                {"write-words", true, 0, 0, 0, 20, 2},
                                {"set-bit", true, 0, 0, 1, 5, 1}};
    for (quint8 driver : {1, 2, 8}) {
        auto device = std::make_shared<Answering<FxSimulator>>(QString());
        AddConversations(keep, driver, fx, [device](const QByteArray& frame) { return device->Reply(frame); });
    }
    {
        auto device = std::make_shared<Answering<PpiSimulator>>(QString(), 2);
        AddConversations(keep, 3,
                         {{"read-v-words", false, 2, CComPro_Siemens::AreaVMemory, 0, 0, 2},
                          {"write-v-word", true, 2, CComPro_Siemens::AreaVMemory, 0, 10, 1},
                          {"read-timers", false, 2, CComPro_Siemens::AreaTimers, 0, 0, 2}},
                         [device](const QByteArray& frame) { return device->Reply(frame); });
    }
    {
        auto device = std::make_shared<Answering<DeltaDvpSimulator>>(QString(), 1);
        AddConversations(keep, 4,
                         {{"read-registers", false, 1, 0, 0, 0x1000, 2},
                          {"read-bits", false, 1, 0, 1, 0x0500, 10},
                          {"read-counters32", false, 1, ComPro_DeltaDVP::RegCounter32, 0, 0x0EC8, 2},
                          {"write-registers", true, 1, 0, 0, 0x1000, 3},
                          {"force-bit", true, 1, 0, 1, 0x0500, 1}},
                         [device](const QByteArray& frame) { return device->Reply(frame); });
    }
    {
        auto device = std::make_shared<Answering<FatekSimulator>>(QString(), 1);
        AddConversations(keep, 5,
                         {{"read-d", false, 1, 8, 0, 0, 2},
                          {"read-timer-statuses", false, 1, 5, 0, 0, 1},
                          {"read-drc", false, 1, ComPro_Fatekbus::RegCounter32, 0, 200, 1},
                          {"write-d", true, 1, 8, 0, 100, 2},
                          {"write-drc", true, 1, ComPro_Fatekbus::RegCounter32, 0, 200, 2},
                          {"set-m", true, 1, 3, 1, 10, 1}},
                         [device](const QByteArray& frame) { return device->Reply(frame); });
    }
    {
        auto device = std::make_shared<Answering<HostLinkSimulator>>(QString(), 0);
        AddConversations(keep, 6,
                         {{"read-dm", false, 0, 0x82, 0, 100, 2}, {"write-dm", true, 0, 0x82, 0, 100, 2}},
                         [device](const QByteArray& frame) { return device->Reply(frame); });
    }
    {
        auto device = std::make_shared<Answering<MewtocolSimulator>>(QString(), 1);
        AddConversations(keep, 7,
                         {{"read-dt", false, 1, 9, 0, 100, 2}, {"write-dt", true, 1, 9, 0, 100, 2}},
                         [device](const QByteArray& frame) { return device->Reply(frame); });
    }
}

// A conversation as the serial-driver target takes it: the request, then
// the answers in pieces of at most 255 bytes.
QMap<QString, QByteArray> DriverSeeds()
{
    QMap<QString, QByteArray> seeds;
    Conversations([&](const QString& name, const DriverRequest& r, const QList<QByteArray>& answers) {
        QByteArray pieces;
        for (const QByteArray& answer : answers) {
            for (int from = 0; from < answer.size(); from += 255) {
                const QByteArray piece = answer.mid(from, 255);
                pieces.append(char(piece.size())).append(piece);
            }
        }
        seeds.insert(name, r.Bytes() + pieces);
    });
    return seeds;
}

// Each answer of the conversations, behind its driver.
QMap<QString, QByteArray> AnswerShapeSeeds()
{
    QMap<QString, QByteArray> seeds;
    Conversations([&](const QString& name, const DriverRequest& r, const QList<QByteArray>& answers) {
        for (int i = 0; i < answers.size(); ++i)
            seeds.insert(QStringLiteral("%1-%2").arg(name).arg(i + 1), char(r.driver) + answers.at(i));
    });
    return seeds;
}

} // namespace

QList<FuzzTarget> DriverFuzzTargets::All()
{
    return {{QStringLiteral("serial_drivers"), &ReadDriverAnswer, &DriverSeeds},
            {QStringLiteral("answer_shapes"), &ReadAnswerShape, &AnswerShapeSeeds}};
}
