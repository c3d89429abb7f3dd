#include "ComThread.h"

#include "ComPollList.h"
#include "CtrlAddr.h"
#include "DroppedWrites.h"
#include "ImageWrites.h"
#include "ModbusPdu.h"
#include "PanelLog.h"
#include "ProtocolFactory.h"
#include "PublicFnc.h"
#include "RecipeTransfer.h"
#include "RegisterMemory.h"
#include "SendCache.h"
#include "SerialSettings.h"
#include "SpcData.h"
#include "WriteFaults.h"

#include <QReadLocker>
#include <QStringList>
#include <QWriteLocker>
#include <algorithm>
#include <bitset>

using ComPollList::BitKind;
using ComPollList::IsKnownKind;

namespace ComThreadRegisters {

constexpr quint8 Com1 = 0;
constexpr quint8 Com2 = 1;
constexpr quint8 Ethernet = ComDataFile::EthernetSlot;

// Settings block of a serial channel: LW64300 (COM1) or LW64350 (COM2),
// whose first word asks for the settings to be applied again.
quint16 SettingsBase(quint8 channel)
{
    return channel == Com1 ? SysReg::Com1Base : SysReg::Com2Base;
}

// Status registers of a channel: code and station.
bool StatusRegistersOf(quint8 channel, quint16& code, quint16& station)
{
    if (channel == Com1 || channel == Com2) {
        code = quint16(SettingsBase(channel) + SysReg::PortResultOffset);
        station = quint16(SettingsBase(channel) + SysReg::PortStationOffset);
        return true;
    }
    if (channel == Ethernet) {
        code = SysReg::EthResult;
        station = SysReg::EthStation;
        return true;
    }
    return false;
}

// A dotted IPv4 text as two register words, then the port; missing or bad
// parts count 0.
void WriteDeviceAddress(const QString& address, qint16 port)
{
    const QStringList parts = address.split(QLatin1Char('.'));
    auto part = [&parts](int i) { return i < parts.size() ? parts.at(i).toInt() : 0; };
    SpcData::Writer(SysReg::EthDeviceIp, quint16(part(0) * 256 + (part(1) & 255)));
    SpcData::Writer(SysReg::EthDeviceIp + 1, quint16(part(2) * 256 + (part(3) & 255)));
    SpcData::Writer(SysReg::EthDeviceIp + 2, quint16(port));
}

quint16 Swapped(quint16 word)
{
    return quint16((word << 8) | (word >> 8));
}

} // namespace ComThreadRegisters

using namespace ComThreadRegisters;

ComThread::ComThread(quint8 channel, const StcComChannel& block, QObject* parent)
    : QThread(parent)
    , m_Channel(channel)
    , m_Block(block)
{
    m_HasStatus = StatusRegistersOf(channel, m_CodeRegister, m_StationRegister);
    g_PublicFnc.SetProcotolStr(channel, block.driverName);
    if (channel == Com1 || channel == Com2)
        m_PortType = quint8(SpcData::Read(quint16(SettingsBase(channel) + SysReg::PortCodeOffset)));
    else if (channel == Ethernet)
        WriteDeviceAddress(block.address, block.port);
    m_ReadLimit = quint16(block.readLimit);
    m_WriteLimit = quint16(block.writeLimit);
    m_MergeGap = quint16(block.mergeGap);

    qCDebug(lcComm, "channel %d: protocol %d, %d read entries, %d write entries, %d always polled, "
                    "%d frame lists, complete %d",
            int(channel), int(block.protocol), int(block.readMap.size()), int(block.writeMap.size()),
            int(block.alwaysList.size()), int(block.frameLists.size()), int(block.complete));
    if (!block.complete) {
        ComStatus(StatusBadBlock, 0);
        return;
    }
    {
        // what the channel reads is its devices' to deliver
        QWriteLocker lock(&g_ComDateLock);
        for (const StcComDataMap& entry : block.readMap)
            entry.NotePolled();
    }
    m_PollList = block.alwaysList;
    start(QThread::InheritPriority);
}

ComThread::~ComThread()
{
    Stop();
}

void ComThread::Stop()
{
    m_Stop = true;
    wait();
}

bool ComThread::Pause(unsigned long ms) const
{
    return Transport::Pause(&m_Stop, ms);
}

// --- poll lists (GUI thread) ---------------------------------------------

void ComThread::InstallPollList(const QList<unsigned short>& list)
{
    qCDebug(lcComm, "channel %d: poll list of %d entries", int(m_Channel), int(list.size()));
    QWriteLocker locker(&m_Lock);
    // A single read under way keeps its list; the new one follows it.
    if (m_Single.active) {
        m_Single.savedList = list;
        return;
    }
    m_PollList = list;
    m_GroupsStale = true;
    m_ListChanged = true;
    m_PassDone = list.isEmpty();
}

void ComThread::ChangeFrame(quint16 frame)
{
    InstallPollList(m_FrameLists.ForFrame(m_Block, frame));
}

void ComThread::OpenDialog(int frame, quint64 openDialogs)
{
    InstallPollList(ComPollList::ForScreens(m_Block, frame, openDialogs));
}

void ComThread::CloseDialog(int frame, quint64 openDialogs)
{
    OpenDialog(frame, openDialogs);
}

bool ComThread::CallSingleSet(int number, SingleReadDone done)
{
    {
        QWriteLocker locker(&m_Lock);
        const bool usable = number >= 0 && number < m_Block.singleLists.size() && !m_Single.active
                            && !m_Block.singleLists.at(number).isEmpty();
        if (usable) {
            m_Single.savedList = m_PollList;
            m_PollList = m_Block.singleLists.at(number);
            m_GroupsStale = true;
            m_ListChanged = true;
            m_Single.active = true;
            m_Single.done = done;
            m_PassDone = false;
            return true;
        }
    }
    if (done)
        *done = true;
    return false;
}

bool ComThread::IsSingleModel()
{
    QReadLocker locker(&m_Lock);
    return m_Single.active;
}

bool ComThread::IsPassDone()
{
    QReadLocker locker(&m_Lock);
    return m_PassDone;
}

QList<unsigned short> ComThread::PollList()
{
    QReadLocker locker(&m_Lock);
    return m_PollList;
}

ComThread::Status ComThread::GetStatus() const
{
    Status status;
    if (m_HasStatus) {
        status.code = SpcData::Read(m_CodeRegister);
        status.station = SpcData::Read(m_StationRegister);
    }
    return status;
}

void ComThread::RecoverFromSingleMode()
{
    QWriteLocker locker(&m_Lock);
    m_Single.active = false;
    m_PollList = m_Single.savedList;
    m_GroupsStale = true;
    m_Single.savedList.clear();
    // The list polled from now on has not been polled yet.
    m_ListChanged = true;
    m_PassDone = m_PollList.isEmpty();
    if (m_Single.done)
        *m_Single.done = true;
    m_Single.done.reset();
}

void ComThread::FinishPass()
{
    QWriteLocker locker(&m_Lock);
    // A list replaced during the pass's last read has not been polled.
    if (!m_ListChanged)
        m_PassDone = true;
}

// --- the thread ----------------------------------------------------------

bool ComThread::CreateComProtocol()
{
    m_Driver = ProtocolFactory::Create(m_Block.protocol);
    if (!m_Driver)
        return false;
    m_Driver->SetStopFlag(&m_Stop);
    if (ProtocolFactory::LinkOf(m_Block.protocol) == ProtocolFactory::Link::Net)
        m_Driver->SetIPPort(m_Block.address, quint16(m_Block.port));
    else
        m_Driver->SetComPort(m_PortType);
    return true;
}

bool ComThread::ParamChage()
{
    // A channel without a driver or without settings has nothing to set up.
    if (!m_Driver)
        return true;
    if (m_Channel == Com1 || m_Channel == Com2) {
        const SerialSettings line = SerialSettings::FromRegisters(SettingsBase(m_Channel));
        return m_Driver->SetParameter(line.baudIndex, line.dataBits, line.stopBits, line.parity, line.recvTimeoutMs,
                                      line.delayMs, line.retries);
    }
    if (m_Channel == Ethernet) {
        quint16 timeout, delay, retries;
        {
            QReadLocker locker(&g_InDateLock);
            timeout = LocalWord[SysReg::EthBlockGap + 1];
            delay = LocalWord[SysReg::EthBlockGap + 2];
            retries = LocalWord[SysReg::EthBlockGap + 3];
        }
        return m_Driver->SetNetParameter(timeout, delay, retries);
    }
    return true;
}

void ComThread::run()
{
    Poll();
    // The driver and its transport were made in this thread and go with it.
    m_Driver.reset();
}

void ComThread::Poll()
{
    // A protocol without a driver polls nothing, but its passes still take
    // the queued writes, recipe transfers and single reads (each failing
    // with status 3), so that nobody waits for this channel for ever.
    const bool driven = CreateComProtocol();
    if (!driven)
        ComStatus(StatusImpossible, 0);
    while (!ParamChage()) {
        ComStatus(StatusSettingsFailed, 0);
        if (!PauseDroppingWrites(SettingsRetryMs))
            return;
    }
    if (driven) {
        ComStatus(StatusStarted, 0);
        if (m_Driver->LinkDown() && !ConnectLink())
            return;
        // The controllers this channel serves are brought into a mode that
        // takes writes once, here; no other station is ever addressed.
        if (IsProtocol(ProtocolFactory::SiemensPpi) || IsProtocol(ProtocolFactory::OmronHostLink)) {
            for (quint8 station : ServedStations())
                m_Driver->ShackHands(station);
        }
    }

    for (;;) {
        bool single = false;
        {
            // One look at both: a single read set up in between would
            // otherwise end its pass at once as a changed list.
            QWriteLocker locker(&m_Lock);
            m_ListChanged = false;
            single = m_Single.active;
        }
        const PassResult result = OneRound();
        if (single)
            RecoverFromSingleMode();
        if (result == PassStopped)
            return;
        if (!driven && !Pause(IdlePassMs))
            return;
    }
}

bool ComThread::ApplyChangedSettings()
{
    if (m_Channel != Com1 && m_Channel != Com2)
        return true;
    const quint16 request = SettingsBase(m_Channel);
    if (SpcData::Read(request) == 0)
        return true;
    if (ParamChage()) {
        SpcData::Writer(request, 0);
        return true;
    }
    ComStatus(StatusSettingsFailed, 0);
    PauseDroppingWrites(SettingsRetryMs);
    return false;
}

bool ComThread::ConnectLink()
{
    // An attempt may wait long for a device out of reach: once it has waited
    // longer than an answer may take, the status shows the missing
    // connection, and what is queued meanwhile is dropped and reported as it
    // comes, as during the pauses.
    QElapsedTimer attempt;
    const auto eachSlice = [this, &attempt] {
        if (attempt.elapsed() >= m_Driver->RecvTimeout() && GetStatus().code <= BaseComProtocol::ResultOk)
            ComStatus(StatusNoConnection, 0);
        DropOutageWrites();
    };
    bool failed = m_LinkMade;
    for (attempt.start(); !m_Driver->NetConnect(eachSlice); attempt.start()) {
        failed = true;
        ComStatus(StatusNoConnection, 0);
        if (!PauseDroppingWrites(ConnectRetryMs))
            return false;
    }
    // What was queued while the link was down is not sent now that it is
    // back. The first link made at once was never down: what the panel
    // queued while it started (its init macros' writes) goes. A success
    // shows only when the status shows no station's failure: a device that
    // drops the connection after every request stays shown.
    m_LinkMade = true;
    if (failed)
        DropQueuedWrites(AllStations, StatusNoConnection);
    ComStatus(StatusStarted, 0);
    return true;
}

bool ComThread::PauseDroppingWrites(unsigned long ms)
{
    // Only a port that cannot be set up or a link that cannot be made
    // pauses the thread: nothing queued meanwhile can be delivered.
    while (ms > 0) {
        DropOutageWrites();
        const unsigned long slice = qMin<unsigned long>(ms, Transport::StopSliceMs);
        if (!Pause(slice))
            return false;
        ms -= slice;
    }
    DropOutageWrites();
    return true;
}

void ComThread::DropOutageWrites()
{
    // A transfer asked for while the link is down would go out whenever it
    // is back, long after the operator asked for it.
    if (RecipeTransfer::Current()->GetComState() & (1u << (m_Channel + 1)))
        RecipeCom(true);
    if (!g_SendCache.HasEntries(m_Channel))
        return;
    const quint16 shown = GetStatus().code;
    DropQueuedWrites(AllStations, shown > BaseComProtocol::ResultOk ? shown : quint16(StatusNoConnection));
}

ComThread::PassResult ComThread::OneRound()
{
    {
        // The list is cut into its requests once, not at every request.
        QWriteLocker locker(&m_Lock);
        if (m_GroupsStale) {
            m_Groups = ComPollList::ReadGroups(m_Block, m_PollList);
            m_GroupsStale = false;
        }
    }
    const int count = m_Groups.size();
    int g = 0;
    m_SentInPass = false;
    for (;;) {
        if (m_Stop)
            return PassStopped;
        // A dropped connection is made anew before anything else goes out.
        if (m_Driver && m_Driver->LinkDown() && !ConnectLink())
            return PassStopped;
        if (!ApplyChangedSettings())
            return PassSettingsFailed;
        if (RecipeTransfer::Current()->GetComState() & (1u << (m_Channel + 1)))
            RecipeCom();
        // Writes go before every group read: they never wait for a whole pass.
        ComWriter();
        if (m_Stop)
            return PassStopped;
        if (m_ListChanged)
            return PassListChanged;
        if (count == 0) {
            FinishPass();
            Pause(IdlePassMs);
            return PassComplete;
        }
        ComRead(m_Groups.at(g++));
        if (g >= count) {
            FinishPass();
            // A pass that sent nothing (disabled stations, requests the
            // driver refuses) rests as an empty one does rather than spin.
            if (!m_SentInPass)
                Pause(IdlePassMs);
            return PassComplete;
        }
    }
}

quint8 ComThread::StationOf(qint8 indirect, qint16 station) const
{
    if (indirect)
        return quint8(SpcData::Read(quint16(station)));
    return quint8(station);
}

QList<quint8> ComThread::ServedStations() const
{
    QList<quint8> stations;
    for (const QList<StcComDataMap>* map : { &m_Block.readMap, &m_Block.writeMap }) {
        for (const StcComDataMap& e : *map) {
            const quint8 station = StationOf(e.IndirectStation, e.Station);
            if (!stations.contains(station) && g_CtrlAddr.CheckCtrlAddr(m_Channel, station))
                stations.append(station);
        }
    }
    return stations;
}

quint16 ComThread::DeviceRead(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                              QList<unsigned short>& values)
{
    quint16 result = StatusImpossible;
    if (IsProtocol(ProtocolFactory::ModbusRtu))
        result = ReadByLimitLen(station, regType, kind, address, count, values);
    else if (m_Driver)
        result = m_Driver->Read(station, regType, kind, address, count, values);
    NoteSent(result);
    return result;
}

quint16 ComThread::DeviceWrite(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                               QList<unsigned short>& values)
{
    quint16 result = StatusImpossible;
    if (IsProtocol(ProtocolFactory::ModbusRtu))
        result = WriteByLimitLen(station, regType, kind, address, count, values);
    else if (m_Driver)
        result = m_Driver->Writer(station, regType, kind, address, count, values);
    NoteSent(result);
    return result;
}

void ComThread::NoteSent(quint16 result)
{
    if (result != BaseComProtocol::ResultNotSent && result != BaseComProtocol::ResultBadRequest)
        m_SentInPass = true;
}

QList<StcComDataMap> ComThread::QueuedWrites() const
{
    QList<StcComDataMap> queued;
    if (!g_SendCache.HasEntries(m_Channel))
        return queued;
    for (quint16 index : g_SendCache.GetQueue(m_Channel) + g_SendCache.GetMacroQueue(m_Channel)) {
        if (index < m_Block.writeMap.size())
            queued.append(m_Block.writeMap.at(index));
    }
    return queued;
}

void ComThread::ComRead(const QVector<unsigned short>& group)
{
    const QList<StcComDataMap>& map = m_Block.readMap;
    // Indices beyond the read map stand alone in their group (they merge
    // with nothing) and are skipped.
    if (group.isEmpty() || group.first() >= map.size())
        return;
    const StcComDataMap& first = map.at(group.first());
    const StcComDataMap& last = map.at(group.last());
    const quint16 start = first.DevAddr;
    const quint8 station = StationOf(first.IndirectStation, first.Station);
    if (!g_CtrlAddr.CheckCtrlAddr(m_Channel, station)) {
        ComStatus(StatusStarted, station);
        return;
    }
    if (!IsKnownKind(first.BitMode)) {
        ComStatus(StatusImpossible, station);
        return;
    }
    const bool siemens = IsProtocol(ProtocolFactory::SiemensPpi);
    // The answer goes into the room the last one left: no allocation per
    // request.
    QList<unsigned short>& reply = m_Reply;
    if (!reply.isEmpty())
        reply.erase(reply.begin(), reply.end());
    quint16 result;
    const quint32 asked = ImageWrites::Now();
    if (first.BitMode != BitKind) {
        int end = start;
        for (unsigned short index : group) {
            const StcComDataMap& e = map.at(index);
            end = qMax(end, ComPollList::WordRequestEnd(m_Block.protocol, e));
            if (IsProtocol(ProtocolFactory::DeltaDvp) && e.RegCode == 255 && e.DevAddr == 3839 && e.WordCount == 2)
                end -= 1;
        }
        const quint16 count = quint16(end - start);
        // Room for the answer at once rather than growing with every value.
        reply.reserve(2 * count);
        result = DeviceRead(station, first.RegCode, siemens ? quint8(first.BitMode) : 0, start, count, reply);
        if (result != BaseComProtocol::ResultOk) {
            ComStatus(result, station);
            return;
        }
        // Registers of two words each.
        const bool twoWords = (first.RegCode == 255 && IsProtocol(ProtocolFactory::DeltaDvp))
                              || (first.RegCode == 12 && IsProtocol(ProtocolFactory::Fatek))
                              || (first.RegCode == 113 && IsProtocol(ProtocolFactory::ModbusCatalogue));
        if (!siemens && reply.size() != (twoWords ? 2 : 1) * count) {
            ComStatus(StatusBadLength, station);
            return;
        }
        StoreWords(group, reply, twoWords, asked);
    } else {
        const quint16 count = quint16(last.DevAddr + 1 - start);
        reply.reserve((count + 15) / 16);
        result = DeviceRead(station, first.RegCode, 1, start, count, reply);
        if (result != BaseComProtocol::ResultOk) {
            ComStatus(result, station);
            return;
        }
        const bool onePerBit = siemens && reply.size() == count;
        if (reply.size() != (count + 15) / 16 && !onePerBit) {
            ComStatus(StatusBadLength, station);
            return;
        }
        StoreBits(group, reply, asked);
    }
    ComStatus(result, station);
}

void ComThread::StoreWords(const QVector<unsigned short>& group, const QList<unsigned short>& reply, bool twoWords,
                           quint32 asked)
{
    const QList<StcComDataMap>& map = m_Block.readMap;
    const quint16 start = map.at(group.first()).DevAddr;
    const bool siemens = IsProtocol(ProtocolFactory::SiemensPpi);
    const int unit = siemens ? 2 : 1;
    // A write still queued, on its way to the queue, or made while the
    // request was out, is newer than anything the device answered: entries
    // whose image range meets one keep their image values. The queue is
    // looked at under the image lock, after the holds (no new hold can begin
    // under that lock), so that a write leaving its hold for the queue
    // meanwhile is seen in one of the two.
    QWriteLocker image(&g_ComDateLock);
    const HeldEntries held = HeldOf(group, unit);
    const QList<StcComDataMap> queued = QueuedWrites();
    // Mostly nothing was written meanwhile: then no entry needs that look.
    const bool written = ImageWrites::Now() != asked;
    for (int i = 0; i < group.size(); ++i) {
        const StcComDataMap& e = map.at(group.at(i));
        const int first = e.ImageAddr;
        const int end = first + unit * e.WordCount;
        bool overlaps = (!held.isEmpty() && held.at(i))
                        || (written && ImageWrites::WrittenSince(first, end - first, asked));
        for (const StcComDataMap& w : queued)
            overlaps = overlaps || (first < w.ImageAddr + unit * w.WordCount && w.ImageAddr < end);
        if (overlaps)
            continue;
        const int r = (e.DevAddr - start) * (twoWords ? 2 : 1);
        const int step = siemens && (e.BitMode == 5 || e.BitMode == 6) ? 2 : 1;
        e.WordWrite(reply, r, step);
    }
}

ComThread::HeldEntries ComThread::HeldOf(const QVector<unsigned short>& group, int unit) const
{
    // Mostly no write is on its way: then no entry needs its look.
    HeldEntries held;
    if (!ImageWrites::AnyUnqueued())
        return held;
    for (unsigned short index : group) {
        const StcComDataMap& e = m_Block.readMap.at(index);
        held.append(ImageWrites::Unqueued(e.ImageAddr, unit == 0 ? 1 : unit * e.WordCount));
    }
    return held;
}

void ComThread::StoreBits(const QVector<unsigned short>& group, const QList<unsigned short>& reply, quint32 asked)
{
    const QList<StcComDataMap>& map = m_Block.readMap;
    const quint16 start = map.at(group.first()).DevAddr;
    const int count = map.at(group.last()).DevAddr + 1 - start;
    const bool onePerBit = IsProtocol(ProtocolFactory::SiemensPpi) && reply.size() == count;
    // From the first bit that lies in a queued write, one on its way to the
    // queue, or a word written while the request was out, on, the bits keep
    // their image values in this pass (the queue is looked at as for words).
    QWriteLocker image(&g_ComDateLock);
    const HeldEntries held = HeldOf(group, 0);
    const QList<StcComDataMap> queued = QueuedWrites();
    const bool written = ImageWrites::Now() != asked;
    for (int i = 0; i < group.size(); ++i) {
        const StcComDataMap& e = map.at(group.at(i));
        if ((!held.isEmpty() && held.at(i)) || (written && ImageWrites::WrittenSince(e.ImageAddr, 1, asked)))
            return;
        for (const StcComDataMap& w : queued) {
            if (e.ImageAddr >= w.ImageAddr && e.ImageAddr <= w.ImageAddr + w.WordCount)
                return;
        }
        const int d = e.DevAddr - start;
        const bool bit = onePerBit ? reply.value(d) != 0 : (reply.value(d / 16) >> (d & 15)) & 1;
        e.BitWrite(bit);
    }
}

void ComThread::ComWriter()
{
    // One batch: up to four HMI writes, or up to three and one macro
    // write, or one macro write alone.
    ReportQueueDrops();
    int counter = 0;
    while (counter <= 3) {
        // Mostly nothing is queued: nothing to take then.
        if (!g_SendCache.HasEntries(m_Channel))
            return;
        quint16 index = 0;
        quint16 value = 0;
        if (g_SendCache.GetSendData(m_Channel, index) && g_SendCache.GetData(m_Channel, value))
            counter += 1;
        else if (g_SendCache.GetMacroSendData(m_Channel, index) && g_SendCache.GetMacroData(m_Channel, value))
            counter += 4;
        else
            return;
        if (index >= m_Block.writeMap.size())
            continue;
        const StcComDataMap& w = m_Block.writeMap.at(index);
        const quint8 station = StationOf(w.IndirectStation, w.Station);
        if (!g_CtrlAddr.CheckCtrlAddr(m_Channel, station)) {
            ComStatus(StatusStarted, station);
            return;
        }
        const quint16 result = WriteEntry(w, station, value);
        // The write is reported before the status drops what else waits
        // for the same station.
        if (result != BaseComProtocol::ResultOk)
            WriteFailed(w, station, result);
        ComStatus(result, station);
    }
}

bool ComThread::IsLinkFailure(quint16 code)
{
    // A bad answer is an answer: something is there and talks, if not as
    // asked; some drivers report a controller's error answer as a bad
    // answer or a failed receive. A TCP connection that drops is made anew
    // before anything else goes out, and what was queued meanwhile is
    // dropped then.
    return code == BaseComProtocol::ResultNoAnswer || code == StatusSettingsFailed || code == StatusNoConnection
           || code == BaseComProtocol::ResultSendFailed;
}

bool ComThread::StationAnswers(quint8 station) const
{
    return !m_PortFailing.load() && !(m_Failing[station / 64].load() & (quint64(1) << (station % 64)));
}

void ComThread::NoteDelivery(quint16 code, quint16 station)
{
    // The port or the link itself fails: no station can be reached.
    if (code == StatusSettingsFailed || code == StatusNoConnection) {
        m_PortFailing = true;
        DropQueuedWrites(AllStations, code);
        return;
    }
    if (station > 255)
        return;
    const bool failed = IsLinkFailure(code);
    // Codes 0 and 3 tell nothing of the device; every other code is an
    // answer of some kind.
    if (code == BaseComProtocol::ResultNotSent || code == StatusImpossible)
        return;
    std::atomic<quint64>& word = m_Failing[station / 64];
    const quint64 bit = quint64(1) << (station % 64);
    const bool wasFailing = word.load() & bit;
    // The writes that waited while the station could not be reached, up
    // to its first answer, were queued during the outage: never sent.
    if (failed || wasFailing)
        DropQueuedWrites(station, failed ? code : m_FailingCode[station]);
    if (failed) {
        m_FailingCode[station] = code;
        word.fetch_or(bit);
        return;
    }
    if (wasFailing) {
        word.fetch_and(~bit);
        ReleaseMissed(station);
    }
    if (m_PortFailing.exchange(false))
        ReleaseMissed(AllStations);
}

void ComThread::ReleaseMissed(int station)
{
    for (int i = m_Missed.size() - 1; i >= 0; --i) {
        const Missed& missed = m_Missed.at(i);
        if (station != AllStations && missed.station != station)
            continue;
        DroppedWrites::Back(missed.first, missed.end - missed.first);
        m_Missed.remove(i);
    }
}

void ComThread::DropQueuedWrites(int station, quint16 reason)
{
    // During an outage the pass sends nothing: writes a full queue lost
    // meanwhile are reported here.
    ReportQueueDrops();
    if (!g_SendCache.HasEntries(m_Channel))
        return;
    const QList<StcComDataMap>& map = m_Block.writeMap;
    // The stations are looked up first: a station taken from a register
    // needs the registers' lock, which is never taken under the queues' mutex.
    QVector<bool> picked;
    if (station != AllStations) {
        picked.resize(map.size());
        for (int i = 0; i < map.size(); ++i)
            picked[i] = StationOf(map.at(i).IndirectStation, map.at(i).Station) == station;
    }
    const QList<SendCache::TakenWrite> dropped = g_SendCache.Take(m_Channel, [&](quint16 index) {
        return station == AllStations || (index < picked.size() && picked.at(index));
    });
    for (const SendCache::TakenWrite& write : dropped)
        ReportDropped(write.index, reason, false);
}

void ComThread::ReportDropped(quint16 index, quint16 code, bool queueFull)
{
    const QList<StcComDataMap>& map = m_Block.writeMap;
    if (index >= map.size())
        return;
    const StcComDataMap& w = map.at(index);
    const quint8 at = StationOf(w.IndirectStation, w.Station);
    // A disabled station's writes are dropped without a word, as the pass
    // drops them.
    if (!g_CtrlAddr.CheckCtrlAddr(m_Channel, at))
        return;
    ShowDelivered(w);
    ReportWriteFault(w, at, code, true, queueFull);
}

void ComThread::ReportQueueDrops()
{
    // Nothing was sent: no result stopped them.
    for (quint16 index : g_SendCache.TakeDropped(m_Channel))
        ReportDropped(index, BaseComProtocol::ResultNotSent, true);
}

void ComThread::ShowDelivered(const StcComDataMap& w)
{
    // A later write of the same register, queued or on its way to the
    // queue, is what the screens show until it goes out.
    int first = 0, end = 0;
    ImageRange(w, first, end);
    QWriteLocker image(&g_ComDateLock);
    if (ImageWrites::Unqueued(first, end - first))
        return;
    for (const StcComDataMap& queued : QueuedWrites()) {
        int queuedFirst = 0, queuedEnd = 0;
        ImageRange(queued, queuedFirst, queuedEnd);
        if (queuedFirst < end && first < queuedEnd)
            return;
    }
    w.ShowDelivered();
}

void ComThread::ImageRange(const StcComDataMap& e, int& first, int& end) const
{
    const int unit = IsProtocol(ProtocolFactory::SiemensPpi) ? 2 : 1;
    first = e.ImageAddr;
    end = first + (e.BitMode == BitKind ? 1 : unit * qMax<int>(1, e.WordCount));
}

void ComThread::WriteFailed(const StcComDataMap& w, quint8 station, quint16 result)
{
    const bool refused = result >= BaseComProtocol::ResultRefused;
    ShowDelivered(w);
    ReportWriteFault(w, station, result, !refused);
    // The device answered: what it holds is read at once, so that no screen
    // shows the refused value as if it had been written.
    if (refused)
        ReadBack(w);
}

void ComThread::ReportWriteFault(const StcComDataMap& w, quint8 station, quint16 code, bool dropped, bool queueFull)
{
    WriteFaults::Fault fault;
    fault.dropped = dropped;
    fault.code = code;
    fault.station = station;
    fault.bit = w.BitMode == 1 || w.BitMode == BitKind || w.BitMode == 3;
    fault.bitNo = w.BitMode == 1 || w.BitMode == 3 ? qint8(w.BitNo & 15) : qint8(-1);
    fault.address = w.DevAddr;
    if (dropped && !queueFull && code != BaseComProtocol::ResultBadRequest) {
        int first = 0, end = 0;
        ImageRange(w, first, end);
        const bool noted = std::any_of(m_Missed.cbegin(), m_Missed.cend(), [&](const Missed& missed) {
            return missed.station == station && missed.first == first && missed.end == end;
        });
        if (!noted)
            m_Missed.append({station, first, end});
    }
    // Logged before it is shown, so that whoever sees the fault finds its
    // line in the log.
    if (queueFull)
        qCWarning(lcComm).noquote() << QStringLiteral("channel %1: write of %2 (station %3) dropped: the write queue "
                                                      "was full")
                                           .arg(m_Channel)
                                           .arg(fault.Where())
                                           .arg(station);
    else if (code == BaseComProtocol::ResultBadRequest)
        // The driver has no request for this write (an input, say): the
        // device was not asked, so nothing is said of whether it answers.
        qCWarning(lcComm).noquote() << QStringLiteral("channel %1: write of %2 (station %3) not sent: the protocol "
                                                      "cannot write it, result 0x%4")
                                           .arg(m_Channel)
                                           .arg(fault.Where())
                                           .arg(station)
                                           .arg(code, 0, 16);
    else if (dropped)
        qCWarning(lcComm).noquote() << QStringLiteral("channel %1: write of %2 (station %3) dropped: not delivered, "
                                                      "the device does not answer, result 0x%4")
                                           .arg(m_Channel)
                                           .arg(fault.Where())
                                           .arg(station)
                                           .arg(code, 0, 16);
    else
        qCWarning(lcComm).noquote() << QStringLiteral("channel %1: write of %2 refused by station %3, result 0x%4")
                                           .arg(m_Channel)
                                           .arg(fault.Where())
                                           .arg(station)
                                           .arg(code, 0, 16);
    g_WriteFaults.Report(m_Channel, fault);
}

void ComThread::ReadBack(const StcComDataMap& w)
{
    const QList<StcComDataMap>& map = m_Block.readMap;
    int first = 0, end = 0;
    ImageRange(w, first, end);
    for (int i = 0; i < map.size() && !m_Stop; ++i) {
        int readFirst = 0, readEnd = 0;
        ImageRange(map.at(i), readFirst, readEnd);
        if (readFirst < end && first < readEnd)
            ComRead(QVector<unsigned short>{quint16(i)});
    }
}

quint16 ComThread::WriteEntry(const StcComDataMap& w, quint8 station, quint16 value)
{
    if (!IsKnownKind(w.BitMode))
        return StatusImpossible;
    const bool siemens = IsProtocol(ProtocolFactory::SiemensPpi);
    if (w.BitMode == 1 || w.BitMode == 3) {
        // A bit inside a word register: read the word, change the bit and
        // send the word back unless it already holds the bit.
        QList<unsigned short> word;
        const quint16 result = DeviceRead(station, w.RegCode, siemens ? 3 : 0, w.DevAddr, 1, word);
        if (result != BaseComProtocol::ResultOk || !w.WordBitCompare(word, value))
            return result;
        const QList<unsigned short> changed = word;
        if (siemens)
            word[0] = Swapped(word.at(0));
        return Confirmed(w, DeviceWrite(station, w.RegCode, 0, w.DevAddr, 1, word), changed);
    }
    if (w.BitMode == BitKind) {
        QList<unsigned short> bit { quint16((value & w.BitMask()) ? 1 : 0) };
        return Confirmed(w, DeviceWrite(station, w.RegCode, 1, w.DevAddr, 1, bit), bit);
    }
    // The words come from the image, where the register access already
    // stored them; the queued value is not needed.
    QList<unsigned short> words;
    w.WordRead(words);
    return Confirmed(w, DeviceWrite(station, w.RegCode, quint8(w.BitMode), w.DevAddr, w.WordCount, words), words);
}

quint16 ComThread::Confirmed(const StcComDataMap& w, quint16 result, const QList<unsigned short>& sent)
{
    // What the device took is what it holds, also where no poll reads it: a
    // later write dropped shows it again.
    if (result == BaseComProtocol::ResultOk)
        w.KeepSent(sent);
    return result;
}

void ComThread::RecipeCom(bool linkDown)
{
    RecipeTransfer* store = RecipeTransfer::Current();
    const quint8 order = store->TransferOrd();
    const int items = store->ComItemNum();
    const bool siemens = IsProtocol(ProtocolFactory::SiemensPpi);
    // the stations that left an item of this transfer unanswered
    std::bitset<256> away;
    quint16 previous = 0;
    bool add = true;
    for (int i = 0; i < items; ++i) {
        StcRecipeDataType item;
        store->GetComInfor(i, item);
        const quint8 station = StationOf(item.IndirectStation, item.Station);
        if (!g_CtrlAddr.CheckCtrlAddr(m_Channel, station)) {
            // the status shows the outage while the link is down
            if (!linkDown)
                ComStatus(StatusStarted, station);
            previous = 0;
            continue;
        }
        if (item.Connection != m_Channel + 1)
            continue;
        const bool reachable = !linkDown && !away.test(station);
        quint16 result = reachable ? previous : linkDown ? quint16(StatusNoConnection) : m_FailingCode[station];
        QList<unsigned short> values;
        if (order == RecipeTransfer::OrderWrite) {
            if (reachable) {
                store->SaveRegisterDataToRecipe();
                store->GetDateList(i, values);
                result = DeviceWrite(station, item.WriteCode, siemens ? 6 : 0, item.DevAddr, item.WordCount, values);
            }
        } else if (order == RecipeTransfer::OrderRead || order == RecipeTransfer::OrderReadAgain) {
            if (reachable) {
                result = DeviceRead(station, item.ReadCode, 0, item.DevAddr, item.WordCount, values);
                if (siemens) {
                    for (unsigned short& value : values)
                        value = Swapped(value);
                }
            }
            // What was read is kept, also when the read failed midway.
            store->SetDateList(i, values, add);
            store->SaveRatioDataToRegister();
        }
        if (reachable) {
            ComStatus(result, station);
            if (IsLinkFailure(result))
                away.set(station);
        } else {
            qCWarning(lcComm).noquote() << QStringLiteral("channel %1: recipe item %2 (station %3) not %4: the "
                                                          "device does not answer, result 0x%5")
                                               .arg(m_Channel)
                                               .arg(i)
                                               .arg(station)
                                               .arg(order == RecipeTransfer::OrderWrite ? QStringLiteral("written")
                                                                                        : QStringLiteral("read"))
                                               .arg(result, 0, 16);
        }
        previous = result;
    }
    store->ComComplete(quint8(m_Channel + 1));
}

quint16 ComThread::ReadByLimitLen(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                                  QList<unsigned short>& values)
{
    const int limit = kind == 1 ? m_ReadLimit * 16 : m_ReadLimit;
    if (limit == 0 || count == 0)
        return BaseComProtocol::ResultNotSent;
    // A device reads no more at once, whatever the limit allows: longer
    // chunks would fail every time.
    const int chunkLimit = qMin<int>(limit, ProtocolFactory::LongestRead(m_Block.protocol, regType, kind == 1));
    if (!m_Driver)
        return StatusImpossible;
    int remaining = count;
    while (remaining > 0) {
        const quint16 chunk = quint16(qMin(remaining, chunkLimit));
        const quint16 result = m_Driver->Read(station, regType, kind, address, chunk, values);
        if (result != BaseComProtocol::ResultOk)
            return result;
        address = quint16(address + chunk);
        remaining -= chunk;
    }
    return BaseComProtocol::ResultOk;
}

quint16 ComThread::WriteByLimitLen(quint8 station, quint8 regType, quint8 kind, quint16 address, quint16 count,
                                   QList<unsigned short>& values)
{
    const int limit = kind == 1 ? m_WriteLimit * 16 : m_WriteLimit;
    if (limit == 0 || count == 0)
        return BaseComProtocol::ResultNotSent;
    // Only the Modbus RTU master's writes are cut; its devices take no more
    // registers at once, whatever the limit allows.
    const int chunkLimit = kind == 1 ? limit : qMin(limit, ModbusPdu::LongestWrite);
    // Fewer values than the request covers (an entry beyond the image) is
    // no write that could succeed.
    if (!m_Driver || values.size() < count)
        return StatusImpossible;
    for (int at = 0; at < count; at += chunkLimit) {
        QList<unsigned short> chunk = values.mid(at, qMin(chunkLimit, count - at));
        const quint16 result = m_Driver->Writer(station, regType, kind, quint16(address + at),
                                                quint16(chunk.size()), chunk);
        if (result != BaseComProtocol::ResultOk)
            return result;
    }
    return BaseComProtocol::ResultOk;
}

void ComThread::ComStatus(quint16 code, quint16 station)
{
    // A request cut short by a stop tells nothing of the device.
    if (m_Stop)
        return;
    NoteDelivery(code, station);
    if (!m_HasStatus)
        return;
    // A success clears only the status of the station shown.
    const auto unchanged = [&] {
        const quint16 shown = LocalWord[m_StationRegister];
        return (code <= BaseComProtocol::ResultOk && shown != station)
               || (shown == station && LocalWord[m_CodeRegister] == code);
    };
    {
        // Mostly every request reports what the registers show already: one
        // look then, under the read lock, which the screens' readers share.
        QReadLocker look(&g_InDateLock);
        if (unchanged())
            return;
    }
    QWriteLocker lock(&g_InDateLock);
    if (unchanged())
        return;
    StoreWord(LocalWord[m_CodeRegister], code);
    StoreWord(LocalWord[m_StationRegister], station);
}
