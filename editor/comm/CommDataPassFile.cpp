// The panel's communication file ComData: the PLC image size, the
// byte-addressed image ranges, the station control bits, and one slot per
// port telling the panel whether it runs a master channel there (with its
// protocol, timing, poll lists, read map and write map), the Modbus slave
// or a user-defined protocol. Every gate compares the panel version N.
#include "CommDataPass.h"

#include "CommData.h"

#include "AddressCollection.h"
#include "CommConnect.h"
#include "CommDevice.h"
#include "EthernetParam.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "HMI.h"
#include "PanelFormat.h"
#include "ReadBlockBuilder.h"
#include "RecordContext.h"
#include "SafeCommit.h"
#include "StcRegTriple.h"
#include "Utility1.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace CommDataPassFile {

using PollList = QList<quint16>;

// What the panel polls of one channel, as positions in its read map.
struct PollLists
{
    PollList always;                        // list kind 0
    QVector<PollList> frames;               // 1, by frame position
    QVector<PollList> windows;              // 2, by window position
    QVector<PollList> common;               // 3, by table index
    QVector<QVector<PollList>> frameTables;  // 4, by frame position, then table index
    QVector<QVector<PollList>> windowTables; // 5
    QVector<PollList> singleRead;           // 6, by table index
};

// One connection's share of the file.
struct Channel
{
    const HConnect* connection = nullptr;
    const CommDevice* device = nullptr;
    QList<StcComMapEntry> entries;
    QList<StcComMapEntry> readMap;
    QList<StcComMapEntry> writeMap;
    int start = 0;
    int end = 0;
    int minVersion = 102;
    PollLists lists;

    bool MapsEmpty() const { return readMap.isEmpty() && writeMap.isEmpty(); }
    // The S7-200's places count bytes of the image: the panel takes every
    // image address within the channel's range for a byte offset.
    bool ByteAddressed() const;
};

// Where the channels' shares of the image go, one after the other.
struct ImageCursor
{
    int next = 0;           // the first image word no channel holds yet
    int byteRangeEnd = -1;  // the last address of the byte-addressed range laid out, if any

    // A channel with addresses begins past a byte-addressed range before
    // it, as the panel would take a word numbered within the range for a
    // byte of it.
    int StartOf(const Channel& channel) const
    {
        return channel.entries.isEmpty() ? next : qMax(next, byteRangeEnd + 1);
    }
    void After(const Channel& channel)
    {
        next = channel.end;
        if (channel.ByteAddressed() && channel.end != channel.start)
            byteRangeEnd = channel.end;
    }
};

const char* const SiemensDevice = "Siemens_Simatic S7-200(PPI)";
const char* const EthernetDevice = "Modbus TCP_Modbus Master TCP/IP";
const char* const SlaveModel = "Modbus RTU Slave";
const char* const UserProtocolModel = "User-defined Protocol";

bool Channel::ByteAddressed() const
{
    return device && device->name == QLatin1String(SiemensDevice);
}

PollList& Grown(QVector<PollList>& tables, qint32 index)
{
    if (tables.size() <= index)
        tables.resize(index + 1);
    return tables[index];
}

// Each read-map position into the list its entry's list kind names; a
// position whose list does not exist is in no list.
void FillPollLists(const QList<StcComMapEntry>& readMap, quint16 frameCount, quint16 windowCount, PollLists& lists)
{
    lists.frames.resize(frameCount);
    lists.windows.resize(windowCount);
    lists.frameTables.resize(frameCount);
    lists.windowTables.resize(windowCount);
    for (int p = 0; p < readMap.size(); ++p) {
        const StcComMapEntry& e = readMap.at(p);
        const quint16 position = quint16(p);
        const bool frame = e.ListPos < frameCount;
        const bool window = e.ListPos < windowCount;
        const bool table = e.TableIndex >= 0;
        switch (e.ListKind) {
        case StcComMapEntry::AlwaysList:
            lists.always << position;
            break;
        case StcComMapEntry::FrameList:
            if (frame)
                lists.frames[e.ListPos] << position;
            break;
        case StcComMapEntry::WindowList:
            if (window)
                lists.windows[e.ListPos] << position;
            break;
        case StcComMapEntry::XyTrendTable:
            if (table)
                Grown(lists.common, e.TableIndex) << position;
            break;
        case StcComMapEntry::FrameXyCurveTable:
            if (frame && table)
                Grown(lists.frameTables[e.ListPos], e.TableIndex) << position;
            break;
        case StcComMapEntry::WindowXyCurveTable:
            if (window && table)
                Grown(lists.windowTables[e.ListPos], e.TableIndex) << position;
            break;
        case StcComMapEntry::SingleReadTable:
            if (table)
                Grown(lists.singleRead, e.TableIndex) << position;
            break;
        default:
            break;
        }
    }
}

// A map record: 11 bytes, or 9 for the V102 panel, which has no stations
// taken from panel words and gets the connection's device station instead.
void WriteMap(QDataStream& s, const QList<StcComMapEntry>& map, const RecordContext& context,
              const HConnect& connection)
{
    s << qint32(map.size());
    for (const StcComMapEntry& e : map) {
        if (context.TargetIs(102)) {
            const quint8 station = e.IndirectStation ? connection.extendParam->deviceStation : quint8(e.Station);
            s << qint8(station);
        } else {
            s << qint8(e.IndirectStation) << qint16(e.Station);
        }
        s << qint8(e.RegCode) << qint8(e.BitMode) << qint8(e.WordCount) << qint8(e.BitNo) << qint16(e.DevAddr)
          << qint16(e.ImageAddr);
    }
}

void WriteMasterBlock(QDataStream& s, const Channel& channel, const RecordContext& context, bool ethernet)
{
    const HConnect& c = *channel.connection;
    const ExtendCommParam& settings = *c.extendParam;
    s << qint8(PanelFormat::ObjectMarker) << qint8(Utility1::GetProtocolNo(c.firm, c.model, context.target));
    if (context.TargetIs(103))
        s << qint8(Utility1::GetDeviceNo(c.firm, c.model));
    else if (context.TargetAtLeast(104))
        s << Utility1::GetProtocolName(c.firm, c.model);
    if (ethernet)
        s << c.ethernetParam->ipAddress.toString() << qint16(c.ethernetParam->port);
    s << qint16(settings.readLength);
    if (context.TargetAtLeast(109))
        s << qint16(settings.writeLength);
    s << qint16(settings.blockGap);
    const PollLists& lists = channel.lists;
    s << lists.always;
    for (const PollList& list : lists.frames)
        s << list;
    for (const PollList& list : lists.windows)
        s << list;
    if (context.TargetAtLeast(109))
        s << lists.common << lists.frameTables << lists.windowTables << lists.singleRead;
    WriteMap(s, channel.readMap, context, c);
    WriteMap(s, channel.writeMap, context, c);
    s << qint8(PanelFormat::EndMarker);
}

// A serial port: its master block, the Modbus slave, or unused. A device
// the panel version does not drive yet leaves the slot unused, although
// its addresses are placed like every other.
void WriteSerialSlot(QDataStream& s, const Channel& channel, const RecordContext& context, bool recipes)
{
    const HConnect& c = *channel.connection;
    if (!context.TargetAtLeast(channel.minVersion)) {
        s << qint8(PanelFormat::EmptySlotMarker);
    } else if (c.model == QLatin1String(SlaveModel)) {
        if (c.enabled)
            s << qint8(PanelFormat::SlaveSlotMarker) << Utility1::GetProtocolName(c.firm, c.model)
              << qint8(PanelFormat::EndMarker);
        else
            s << qint8(PanelFormat::EmptySlotMarker);
    } else if (channel.MapsEmpty() && !recipes) {
        s << qint8(PanelFormat::EmptySlotMarker);
    } else {
        WriteMasterBlock(s, channel, context, false);
    }
}

void WriteUserProtocolSlot(QDataStream& s, const HConnect& c)
{
    if (c.model == QLatin1String(UserProtocolModel) && c.enabled)
        s << qint8(PanelFormat::ObjectMarker) << c.model << qint8(PanelFormat::EndMarker);
    else
        s << qint8(PanelFormat::EmptySlotMarker);
}

// Runs the channel's builder on the image from where the cursor stands. A
// byte-addressed channel begins at the first byte of that word, so that its
// bytes follow the words of the channels before it instead of lying on them.
bool BuildChannel(Channel& channel, const ReadBlockBuilder* builder, ImageCursor& cursor, QString& failure)
{
    int start = cursor.StartOf(channel);
    if (builder && channel.ByteAddressed() && !channel.entries.isEmpty())
        start *= 2;
    channel.start = start;
    channel.end = start;
    if (builder && !builder->Build(channel.entries, channel.readMap, channel.writeMap, start, channel.end, failure))
        return false;
    cursor.After(channel);
    return true;
}

QList<quint16> Range(const Channel& channel)
{
    return {quint16(channel.start), quint16(channel.ByteAddressed() ? channel.end : channel.start)};
}

} // namespace CommDataPassFile

bool CommDataPass::WriteComData(const HMI& hmi, int target, AddressCollection& collection, quint16 frameCount,
                                quint16 windowCount, const QString& folder, QString& failure)
{
    using namespace CommDataPassFile;
    // The file's fields are chosen by the panel version alone.
    RecordContext context;
    context.target = target;
    if (!hmi.commConnect || hmi.commConnect->connects.size() < 4) {
        failure = CommData::tr("工程的连接不全，通信数据无法生成!");
        return false;
    }
    const QList<HConnect*>& connects = hmi.commConnect->connects;

    Channel channels[3];
    QList<StcComMapEntry> ctrlEntries;
    for (const StcComMapEntry& e : qAsConst(collection.entries)) {
        if (e.RegName == QLatin1String("Ctrl"))
            ctrlEntries << e;
        else if (e.Channel < 3)
            channels[e.Channel].entries << e;
    }
    for (int i = 0; i < 3; ++i) {
        channels[i].connection = connects.at(i + 1);
        channels[i].device = CommDevice::Find(connects.at(i + 1)->firm, connects.at(i + 1)->model);
    }

    // The serial ports take their devices' builders; the first port must
    // carry a device the panel knows.
    Channel& com1 = channels[0];
    if (!com1.device || com1.device->minVersion == 0) {
        failure = CommData::tr("COM1的设备%1不能用于触摸屏，通信数据无法生成!")
                      .arg(CommData::GetDeviceName(com1.connection->firm, com1.connection->model));
        return false;
    }
    com1.minVersion = com1.device->minVersion;
    ImageCursor cursor;
    if (!BuildChannel(com1, ReadBlockBuilder::For(com1.device->builder), cursor, failure))
        return false;
    Channel& com2 = channels[1];
    const bool com2Known = com2.device && com2.device->minVersion != 0;
    com2.minVersion = com2Known ? com2.device->minVersion : 102;
    if (!BuildChannel(com2, com2Known ? ReadBlockBuilder::For(com2.device->builder) : nullptr, cursor, failure))
        return false;
    // Ethernet carries the Modbus TCP master only.
    Channel& ethernet = channels[2];
    const bool tcp = ethernet.device && ethernet.device->name == QLatin1String(EthernetDevice);
    if (!BuildChannel(ethernet, tcp ? ReadBlockBuilder::For(ethernet.device->builder) : nullptr, cursor, failure))
        return false;

    for (Channel& channel : channels)
        FillPollLists(channel.readMap, frameCount, windowCount, channel.lists);
    // The control bits are numbered in every pass, also when the file
    // does not carry them.
    const QStringList ctrlNames = NumberCtrlBits(ctrlEntries);
    const quint8 recipes = RecipeConnections(hmi);

    const QString path = folder + QStringLiteral("/ComData");
    QDir().mkpath(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        failure = CommData::tr("不能打开文件 %1: \n%2").arg(path, file.errorString());
        return false;
    }
    QDataStream s(&file);
    PanelFormat::Pin(s);
    s << qint16(ethernet.end);
    if (context.TargetAtLeast(104))
        s << QList<QList<quint16>>{Range(com1), Range(com2)};
    if (context.TargetAtLeast(108))
        s << qint16(ctrlNames.size()) << ctrlNames;
    WriteSerialSlot(s, com1, context, recipes & 1);
    WriteSerialSlot(s, com2, context, recipes & 2);
    if ((ethernet.MapsEmpty() && !(recipes & 4)) || !ethernet.connection->enabled)
        s << qint8(PanelFormat::EmptySlotMarker);
    else
        WriteMasterBlock(s, ethernet, context, true);
    s << qint8(PanelFormat::EmptySlotMarker);  // a fourth master slot, which no port has
    if (context.TargetAtLeast(104)) {
        WriteUserProtocolSlot(s, *com1.connection);
        WriteUserProtocolSlot(s, *com2.connection);
    }
    if (s.status() != QDataStream::Ok || !SafeCommit::Commit(file)) {
        failure = CommData::tr("写入文件 %1 失败: \n%2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QStringList CommDataPass::NumberCtrlBits(QList<StcComMapEntry>& ctrlEntries)
{
    std::stable_sort(ctrlEntries.begin(), ctrlEntries.end(), [](const StcComMapEntry& a, const StcComMapEntry& b) {
        return a.Channel != b.Channel ? a.Channel < b.Channel : quint16(a.Station) < quint16(b.Station);
    });
    QStringList names;
    for (int i = 0; i < ctrlEntries.size(); ++i) {
        StcComMapEntry& e = ctrlEntries[i];
        const bool sameStation = i > 0 && ctrlEntries.at(i - 1).Channel == e.Channel
                                 && ctrlEntries.at(i - 1).Station == e.Station;
        if (!sameStation)
            names << QStringLiteral("%1_%2.%3").arg(e.Channel).arg(quint16(e.Station)).arg(names.size());
        e.ImageAddr = names.size() - 1;
        if (e.Triple)
            e.Triple->address = qint16(e.ImageAddr);
    }
    return names;
}
