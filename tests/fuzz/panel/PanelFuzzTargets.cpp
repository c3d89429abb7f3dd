// The panel's fuzz targets: the Modbus slave's request parser, the RTU
// and TCP masters' answer parsers and the communication file. The masters
// run their real Read and Writer over a scripted link, so the whole framing
// and every check of an answer is exercised.
//
// Inputs of the master targets start with the request to make (7 bytes:
// kind with bit 0 for a write, station, register type, access, address high
// and low, count); the RTU target takes the rest as one received frame, the
// TCP target as pieces of a byte stream, each a length byte and that many
// bytes (length 0: the rest of the input). Inputs of the slave target are
// its own station, then one received frame. Inputs of the communication-file
// target are a whole file of a project with three frames and two pop-up
// windows; its slave and user-protocol slots are left to their threads and
// count as refused here. The serial drivers' target is in
// DriverFuzzTargets.cpp. The recipe-names target reads a stored names blob
// of Recipe.db, the recipe-CSV target a CSV file imported into a group of
// one element of every type; the USB-package target checks a whole ".uq"
// file. The
// project files' targets are in PanelFileTargets.cpp.
#include "FuzzTargets.h"
#include "DriverFuzzTargets.h"
#include "PanelFileTargets.h"
#include "TransferTargets.h"

#include "ComDataBytes.h"
#include "ComDataFile.h"
#include "CtrlAddr.h"
#include "PanelFormat.h"
#include "Recipe.h"
#include "RecipeCsvImport.h"
#include "RecipeNames.h"
#include "UsbPackage.h"
#include "UsbPackageDigest.h"
#include "PanelPaths.h"
#include "Utility.h"

#include "CComPro_Modbus.h"
#include "ComPro_ModbusTcp.h"
#include "ModbusPdu.h"
#include "ModbusSlaveThread.h"
#include "ScriptedLink.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QDataStream>
#include <QTemporaryDir>
#include <memory>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

struct MasterRequest
{
    bool write = false;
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
        head[0] = char(write ? 1 : 0);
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

bool ReadSlave(const QByteArray& bytes)
{
    const QByteArray answer = Slave().Respond(bytes.isEmpty() ? 0 : quint8(bytes.at(0)), bytes.mid(1));
    return answer.size() > 2 && !(quint8(answer.at(1)) & ModbusPdu::ExceptionFlag);
}

QMap<QString, QByteArray> SlaveSeeds()
{
    QMap<QString, QByteArray> seeds;
    const QMap<QString, MasterRequest> requests = SeedRequests();
    for (auto it = requests.begin(); it != requests.end(); ++it)
        seeds.insert(it.key(), char(it->station) + RtuRequestFrame(*it));
    return seeds;
}

bool ReadRtuAnswer(const QByteArray& bytes)
{
    ScriptedLink<CComPro_Modbus> master;
    if (bytes.size() > MasterRequest::Size)
        master.replies.append(bytes.mid(MasterRequest::Size));
    return Run(master, MasterRequest::From(bytes)) == BaseComProtocol::ResultOk;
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

constexpr int ComFrames = 3;
constexpr int ComDialogs = 2;

bool ReadComData(const QByteArray& bytes)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    StcComDataHead head;
    if (!ComDataFile::ReadHead(s, head))
        return false;
    g_CtrlAddr.Init(s);
    bool taken = s.status() == QDataStream::Ok;
    for (int slot = 0; slot < ComDataFile::SlotCount && taken; ++slot) {
        quint8 marker = 0;
        s >> marker;
        if (marker == PanelFormat::ObjectMarker && slot < ComDataFile::MasterSlots)
            taken = ComDataFile::ReadChannel(s, quint8(slot), ComFrames, ComDialogs).complete;
        else
            taken = marker == PanelFormat::EmptySlotMarker;
    }
    return taken && s.status() == QDataStream::Ok;
}

QMap<QString, QByteArray> ComDataSeeds()
{
    ComDataBytes::MasterBlock rtu;
    rtu.frameLists = { { 0 }, {}, { 1, 2 } };
    rtu.dialogLists = { {}, { 2 } };
    rtu.alwaysGroups = { { 3 } };
    rtu.frameGroups = { {}, { { 0, 3 } }, {} };
    rtu.dialogGroups = { {}, {} };
    rtu.singleLists = { {}, { 1 } };
    ComDataBytes::MapEntry word;
    word.devAddr = 100;
    word.length = 10;
    ComDataBytes::MapEntry coil = word;
    coil.kind = 2;
    coil.length = 1;
    coil.image = 20;
    rtu.readMap = { word, coil, word, coil };
    rtu.writeMap = { coil, word };
    ComDataBytes::MasterBlock tcp = rtu;
    tcp.protocol = 2;
    tcp.address = QStringLiteral("192.168.0.5");
    tcp.port = 502;
    ComDataBytes::MasterBlock empty;
    empty.frameLists = { {}, {}, {} };
    empty.dialogLists = { {}, {} };
    const QByteArray head = ComDataBytes::Head(300, { { 0, 0 }, { 0, 0 } }, { QStringLiteral("0_1.0") });
    return {
        { QStringLiteral("no-channels"), ComDataBytes::File(ComDataBytes::Head(0), {}) },
        { QStringLiteral("com1-rtu"), ComDataBytes::File(head, { { 0, rtu } }) },
        { QStringLiteral("com2-and-ethernet"), ComDataBytes::File(head, { { 1, empty }, { 2, tcp } }) },
    };
}

bool ReadRecipeNames(const QByteArray& bytes)
{
    QStringList names[RecipeNames::LanguageCount];
    return RecipeNames::Decode(bytes, names);
}

// A group of one element of every type a recipe holds, a text of five
// bytes last.
const StcRecipeParam& CsvGroup()
{
    static const StcRecipeParam group = [] {
        StcRecipeParam g;
        const quint8 types[] = {0, 1, 2, 3, 4, 5, 6, 8};
        quint16 offset = 0;
        for (quint8 type : types) {
            StcRecipeDataType element;
            element.WordCount = type == 8 ? 3 : (type == 1 || type == 3 || type == 5 || type == 6) ? 2 : 1;
            element.DataOffset = offset;
            offset = quint16(offset + element.WordCount);
            g.elements.append(element);
            g.dataTypes.append(type);
            g.totalDigits.append(5);
            g.fractionDigits.append(type == 6 ? 2 : 0);
            g.elementNames[0].append(QStringLiteral("e%1").arg(type));
        }
        g.elementCount = quint16(g.elements.size());
        return g;
    }();
    return group;
}

bool ReadRecipeCsv(const QByteArray& bytes)
{
    return RecipeCsvImport::Parse(bytes, CsvGroup(), true).outcome == RecipeCsvImport::Read;
}

QMap<QString, QByteArray> RecipeCsvSeeds()
{
    return {
        {QStringLiteral("two-ratios"), QByteArray("e0,e1,e2,e3,e4,e5,e6,e8\n1,70000,-3,-70000,1234,12345678,1.25,abc\n"
                                                  ",,,,,,,\n")},
        {QStringLiteral("line-ends-crlf"), QByteArray("e0,e1,e2,e3,e4,e5,e6,e8\r\n5,6\r\n")},
    };
}

QMap<QString, QByteArray> RecipeNamesSeeds()
{
    QStringList names[RecipeNames::LanguageCount];
    names[0] = QStringList{QStringLiteral("first"), QString(), QStringLiteral("third")};
    names[2] = QStringList{QStringLiteral("\u914d\u6bd4")};
    QStringList plain[RecipeNames::LanguageCount];
    plain[0] = QStringList{QStringLiteral("a"), QStringLiteral("b")};
    return {
        {QStringLiteral("current-form"), RecipeNames::Encode(names)},
        {QStringLiteral("line-form"), RecipeNames::EncodeLineForm(plain)},
    };
}

bool ReadUsbPackage(const QByteArray& bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/package.uq");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(bytes);
    file.close();
    return UsbPackage::Verify(path) == UsbPackage::Valid;
}

QByteArray ZipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return bytes;
}

QMap<QString, QByteArray> UsbPackageSeeds()
{
    const QList<QPair<QString, QByteArray>> entries{
        {QStringLiteral("Q07000PLZ112"), ZipOf({{QStringLiteral("RunTime/version"), QByteArray("1")}})},
        {QStringLiteral("version"), QByteArray("2.1.0")},
    };
    QByteArray digest;
    for (const auto& entry : entries)
        digest += QCryptographicHash::hash(entry.second, UsbPackageDigest::Algorithm).toHex()
            + UsbPackageDigest::Separator + entry.first.toUtf8() + '\n';
    auto digested = entries;
    digested.append({QString::fromLatin1(UsbPackageDigest::EntryName), digest});
    return {{QStringLiteral("digested"), ZipOf(digested)}};
}

} // namespace

void FuzzTargets::Prepare(int& argc, char** argv)
{
    // the screen files' targets build widgets
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    // The panel's folders are the process's own: the control-bit section
    // restores its bits from a database there, and the receiver's targets
    // install and remove below its HMI folder.
    static QTemporaryDir root;
    PanelPaths::Use(root.path());
    Slave();
}

const QList<FuzzTarget>& FuzzTargets::All()
{
    static const QList<FuzzTarget> targets = QList<FuzzTarget>{
        {QStringLiteral("modbus_slave"), &ReadSlave, &SlaveSeeds},
        {QStringLiteral("rtu_answer"), &ReadRtuAnswer, &RtuAnswerSeeds},
        {QStringLiteral("tcp_answer"), &ReadTcpAnswer, &TcpAnswerSeeds},
        {QStringLiteral("com_data"), &ReadComData, &ComDataSeeds},
        {QStringLiteral("recipe_names"), &ReadRecipeNames, &RecipeNamesSeeds},
        {QStringLiteral("recipe_csv"), &ReadRecipeCsv, &RecipeCsvSeeds},
        {QStringLiteral("usb_package"), &ReadUsbPackage, &UsbPackageSeeds},
    } + PanelFileTargets::All() + DriverFuzzTargets::All() + TransferTargets::All();
    return targets;
}
