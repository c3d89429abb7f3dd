// The channel thread: its poll lists and read groups, and the thread itself
// built from a communication file written here, polling a libmodbus server
// over TCP on loopback and over a pseudo-terminal pair: the image follows
// the server, queued writes and recipe transfers reach it, the status
// registers follow its going and coming back, requests are cut and merged
// by the channel's limits, single reads, and stopping within a second
// wherever the thread waits.
#include "ComDataBytes.h"
#include "ComDataFile.h"
#include "ComPollList.h"
#include "ComThread.h"
#include "CtrlAddr.h"
#include "DataAccess.h"
#include "FatekSimulator.h"
#include "HostLinkSimulator.h"
#include "LoopbackDevice.h"
#include "ModbusPeer.h"
#include "PacedLine.h"
#include "PanelFormat.h"
#include "PpiSimulator.h"
#include "PrivateNetwork.h"
#include "PtyPair.h"
#include "Recipe.h"
#include "RecipeParamBytes.h"
#include "RecipeTransfer.h"
#include "RegisterMemory.h"
#include "RuntimeRegisterServices.h"
#include "SendCache.h"
#include "SpcData.h"
#include "SteadyClock.h"
#include "Utility.h"
#include "WriteFaults.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWaitCondition>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

using ComDataBytes::MapEntry;
using ComDataBytes::MasterBlock;
using ModbusTestFrames::ImageWords;

namespace {

// The panel's steady clock as a test moves it: the monotonic one, or the
// moment it was made to stand at.
std::atomic<qint64> s_SteadyAt{-1};

qint64 TestSteadyMs()
{
    static const QElapsedTimer real = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    const qint64 at = s_SteadyAt.load();
    return at >= 0 ? at : real.elapsed();
}

using List = QList<unsigned short>;

enum ThreadLink { TcpLink, RtuLink };

constexpr int ThreadFrames = 2;
constexpr int ThreadDialogs = 3;
constexpr quint16 ImageSize = 2000;
constexpr quint16 AttrPlc = RegAttr::AreaPlc << 7;
constexpr quint16 ThreadTimeoutMs = 300;

int SlotOf(ThreadLink link)
{
    return link == TcpLink ? ComDataFile::EthernetSlot : 0;
}

quint16 SendCode(ThreadLink link, quint16 index)
{
    return quint16(SlotOf(link) << 13 | index);
}

MapEntry Words(quint16 devAddr, quint8 length, quint16 image)
{
    MapEntry e;
    e.devAddr = devAddr;
    e.length = length;
    e.image = image;
    return e;
}

// A coil (kind 2, register type 1), or a bit of a holding register (kind 1).
MapEntry Bit(quint16 devAddr, quint16 image, qint8 bit, qint8 kind = 2)
{
    MapEntry e;
    e.regCode = kind == 2 ? 1 : 0;
    e.kind = kind;
    e.devAddr = devAddr;
    e.image = image;
    e.bit = bit;
    return e;
}

// Read map: 0 and 1 holding registers 10-19 and 25-26 (one request), 2 and
// 3 coils 30 and 33 (one request) into bits 0 and 3 of image word 120,
// 4 registers 500-501, 5 120 registers from 1000, 6 and 7 registers 100-101
// and 105. Write map: 0 register 200, 1 coil 60 from bit 3 of image word
// 301, 2 registers 210-211, 3 bit 5 of register 220.
MasterBlock StandardBlock(ThreadLink link, quint16 port)
{
    MasterBlock b;
    if (link == TcpLink) {
        b.protocol = 2;
        b.driverName = QStringLiteral("Modbus TCP");
        b.address = QStringLiteral("127.0.0.1");
        b.port = qint16(port);
    }
    b.readMap = { Words(10, 10, 100), Words(25, 2, 110), Bit(30, 120, 0), Bit(33, 120, 3), Words(500, 2, 150),
                  Words(1000, 120, 400), Words(100, 2, 600), Words(105, 1, 602) };
    b.writeMap = { Words(200, 1, 300), Bit(60, 301, 3), Words(210, 2, 302), Bit(220, 304, 5, 1) };
    b.alwaysList = { 0, 1, 2, 3 };
    b.frameLists = { {}, { 4 } };
    b.dialogLists = { {}, {}, {} };
    b.singleLists = { { 4 }, { 5 }, { 6, 7 }, {} };
    return b;
}

// A recipe store that records what the channel thread asks of it. It can
// also hold the thread at the start of its next step, where it asks for the
// transfer state, before it takes the queued writes.
class FakeRecipe : public RecipeTransfer
{
public:
    quint8 GetComState() override
    {
        QMutexLocker locker(&mutex);
        while (held) {
            parked = true;
            moved.wakeAll();
            moved.wait(&mutex);
        }
        return state;
    }
    void Hold()
    {
        QMutexLocker locker(&mutex);
        held = true;
        parked = false;
    }
    // Whether the thread stopped at the hold within timeoutMs.
    bool WaitParked(int timeoutMs)
    {
        QMutexLocker locker(&mutex);
        QDeadlineTimer deadline(timeoutMs);
        while (!parked) {
            if (!moved.wait(&mutex, deadline))
                return false;
        }
        return true;
    }
    void Release()
    {
        QMutexLocker locker(&mutex);
        held = false;
        moved.wakeAll();
    }
    void SetComState(quint8 bits)
    {
        QMutexLocker locker(&mutex);
        state = bits;
    }
    void ComComplete(quint8 bit) override
    {
        QMutexLocker locker(&mutex);
        state = quint8(state & ~(1u << bit));
        calls << QStringLiteral("complete %1").arg(bit);
    }
    quint8 GetOrd() override { return order; }
    int ComItemNum() override { return items.size(); }
    void GetComInfor(int item, StcRecipeDataType& info) override { info = items.value(item); }
    void GetDateList(int item, QList<unsigned short>& values) override
    {
        QMutexLocker locker(&mutex);
        values = data.value(item);
    }
    void SetDateList(int item, const QList<unsigned short>& values, bool& add) override
    {
        QMutexLocker locker(&mutex);
        data[item] = values;
        calls << QStringLiteral("set %1%2").arg(item).arg(add ? " add" : "");
        add = false;
    }
    void SaveRegisterDataToRecipe() override { Record(QStringLiteral("registers to recipe")); }
    void SaveRatioDataToRegister() override { Record(QStringLiteral("recipe to registers")); }

    void Record(const QString& call)
    {
        QMutexLocker locker(&mutex);
        calls << call;
    }

    // Set before the transfer is ordered; read after it has ended.
    quint8 order = 0;
    QList<StcRecipeDataType> items;
    QMap<int, QList<unsigned short>> data;
    QStringList calls;

private:
    QMutex mutex;
    QWaitCondition moved;
    quint8 state = 0;
    bool held = false;
    bool parked = false;
};

StcRecipeDataType RecipeItem(int connection, quint16 devAddr, quint8 count)
{
    StcRecipeDataType item;
    item.Connection = qint8(connection);
    item.Station = 1;
    item.DevAddr = devAddr;
    item.WordCount = count;
    return item;
}

void DrainQueues()
{
    quint16 index = 0;
    quint16 value = 0;
    for (quint8 channel = 0; channel < SendCache::ChannelCount; ++channel) {
        while (g_SendCache.GetSendData(channel, index) && g_SendCache.GetData(channel, value)) {
        }
        while (g_SendCache.GetMacroSendData(channel, index) && g_SendCache.GetMacroData(channel, value)) {
        }
    }
}

// A register service whose write requests wait for Release(): the screen's
// thread between a write into the image and its request in the queue.
class HeldQueue : public RuntimeRegisterServices
{
public:
    void SetSendData(quint16 sendCode, quint16 value, bool macro) override
    {
        held.append({sendCode, value, macro});
    }
    void Release()
    {
        for (const Request& r : held)
            RuntimeRegisterServices::SetSendData(r.sendCode, r.value, r.macro);
        held.clear();
    }

private:
    struct Request
    {
        quint16 sendCode;
        quint16 value;
        bool macro;
    };
    QList<Request> held;
};

// Keeps the screen's thread inside the queueing of its write, as a busy
// machine may, until released.
class StalledQueue : public RuntimeRegisterServices
{
public:
    void SetSendData(quint16 sendCode, quint16 value, bool macro) override
    {
        entered.release();
        released.acquire();
        RuntimeRegisterServices::SetSendData(sendCode, value, macro);
    }

    QSemaphore entered;
    QSemaphore released;
};

// One whole Modbus TCP request as a device receives it; empty after 5 s.
QByteArray NextRequest(QTcpSocket& device)
{
    QByteArray frame;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        if (frame.size() >= 6 && frame.size() >= 6 + (quint8(frame.at(4)) << 8 | quint8(frame.at(5))))
            return frame;
        if (device.bytesAvailable() > 0 || device.waitForReadyRead(100))
            frame.append(device.read(6 + 260 - frame.size()));
    }
    return QByteArray();
}

quint8 FunctionOf(const QByteArray& request)
{
    return request.size() > 7 ? quint8(request.at(7)) : 0;
}

// The answer to a read of holding registers (function 3), all `value`, to a
// read of coils (function 1), bit i of `value` for the i-th coil, or to a
// write (functions 5, 6 and 16).
void Answer(QTcpSocket& device, const QByteArray& request, quint16 value)
{
    QByteArray pdu;
    if (FunctionOf(request) == 1) {
        const int count = quint8(request.at(10)) << 8 | quint8(request.at(11));
        pdu.append(char(1)).append(char((count + 7) / 8));
        for (int i = 0; i < (count + 7) / 8; ++i)
            pdu.append(char(i < 2 ? (value >> (8 * i)) & 0xFF : 0));
    } else if (FunctionOf(request) == 3) {
        const int count = quint8(request.at(10)) << 8 | quint8(request.at(11));
        pdu.append(char(3)).append(char(2 * count));
        for (int i = 0; i < count; ++i)
            pdu.append(char(value >> 8)).append(char(value & 0xFF));
    } else {
        pdu = request.mid(7, 5);
    }
    QByteArray frame = request.left(4);
    frame.append(char((pdu.size() + 1) >> 8)).append(char((pdu.size() + 1) & 0xFF)).append(request.at(6));
    device.write(frame + pdu);
    device.flush();
}

// Register 105 polled alone into image word 602, and a write of it from there.
void PollAndWrite105(MasterBlock& block)
{
    block.alwaysList = { 7 };
    block.writeMap.append(Words(105, 1, 602));
}

quint16 FreeTcpPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// A Modbus TCP device that takes each request and then either closes the
// connection (Close) or never answers (Silent); it accepts again and again.
class UnansweringDevice : public LoopbackDevice
{
public:
    enum Mode { Close, Silent };
    explicit UnansweringDevice(Mode mode)
        : m_Mode(mode)
    {
    }
    ~UnansweringDevice() override
    {
        m_Stop = true;
        wait();
    }
    int Requests() const { return m_Requests; }

protected:
    void Serve(QTcpServer& server) override
    {
        QList<QTcpSocket*> open;
        while (!m_Stop) {
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket* socket = server.nextPendingConnection();
            while (!m_Stop && socket->state() == QAbstractSocket::ConnectedState && !socket->waitForReadyRead(50)) {
            }
            if (socket->bytesAvailable() > 0) {
                socket->readAll();
                ++m_Requests;
            }
            if (m_Mode == Close) {
                socket->close();
                delete socket;
            } else {
                open << socket;
            }
        }
        qDeleteAll(open);
    }

private:
    const Mode m_Mode;
    std::atomic_bool m_Stop { false };
    std::atomic_int m_Requests { 0 };
};

// The lines the channel thread reports on the log (qnpanel.comm warnings)
// while it lives.
class CommLog
{
public:
    CommLog()
    {
        s_Current = this;
        m_Previous = qInstallMessageHandler(&CommLog::Handler);
    }
    ~CommLog()
    {
        qInstallMessageHandler(m_Previous);
        s_Current = nullptr;
    }
    QStringList Lines() const
    {
        QMutexLocker locker(&m_Lock);
        return m_Lines;
    }

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_Current && type == QtWarningMsg && context.category && QByteArray(context.category) == "qnpanel.comm") {
            QMutexLocker locker(&s_Current->m_Lock);
            s_Current->m_Lines << text;
            return;
        }
        if (s_Current && s_Current->m_Previous)
            s_Current->m_Previous(type, context, text);
    }

    static CommLog* s_Current;
    QtMessageHandler m_Previous = nullptr;
    mutable QMutex m_Lock;
    QStringList m_Lines;
};
CommLog* CommLog::s_Current = nullptr;

// The standard block, and holding register 200 and coil 60, which the write
// map writes, polled too (read-map entries 8 and 9).
// How long the channel takes to stop: it must stop within a second at any
// point of its work.
qint64 StopMs(ComThread& thread)
{
    QElapsedTimer clock;
    clock.start();
    thread.Stop();
    return clock.elapsed();
}

MasterBlock WrittenRegistersPolled(ThreadLink link, quint16 port)
{
    MasterBlock b = StandardBlock(link, port);
    b.readMap << Words(200, 1, 300) << Bit(60, 301, 3);
    b.alwaysList = { 0, 1, 8, 9 };
    return b;
}

} // namespace

Q_DECLARE_METATYPE(ThreadLink)
Q_DECLARE_METATYPE(ComDataBytes::MapEntry)

class TestComThread : public QObject
{
    Q_OBJECT

private:
    PtyPair m_Line;   // the panel on its first end, the server on its second
    ModbusPeer m_Server;
    std::unique_ptr<QTemporaryDir> m_Dir;

    // Points COM1 at the device; the path settings are made anew, the
    // database folder stays the test's own.
    void MapCom1(const QString& device)
    {
        ModbusTestFrames::MapCom1(device);
        if (m_Dir)
            Utility::s_DataBasePath = m_Dir->path();
    }

    bool StartServer(ThreadLink link, quint16 port = 0)
    {
        if (link == TcpLink)
            return m_Server.StartTcpServer(port);
        return m_Server.StartRtu(QStringLiteral("rtu-server"), m_Line.Second(), 115200, 1);
    }

    // Writes a communication file with the block in the link's slot and reads
    // it as the start-up does: head, control bits, slots.
    StcComChannel Load(ThreadLink link, const MasterBlock& block, const QStringList& ctrlNames = {})
    {
        const int slot = SlotOf(link);
        const QByteArray file = ComDataBytes::File(ComDataBytes::Head(ImageSize, { { 0, 0 }, { 0, 0 } }, ctrlNames),
                                                   { { slot, block } });
        QDataStream s(file);
        PanelFormat::Pin(s);
        StcComDataHead head;
        StcComChannel channel;
        if (!ComDataFile::ReadHead(s, head))
            return channel;
        AllocComWord(head.imageWords);
        g_CtrlAddr.Init(s);
        for (int i = 0; i < ComDataFile::SlotCount; ++i) {
            quint8 marker = 0;
            s >> marker;
            if (i == slot && marker == PanelFormat::ObjectMarker)
                channel = ComDataFile::ReadChannel(s, quint8(i), ThreadFrames, ThreadDialogs);
        }
        return channel;
    }

    std::unique_ptr<ComThread> Start(ThreadLink link, const MasterBlock& block, const QStringList& ctrlNames = {})
    {
        const StcComChannel channel = Load(link, block, ctrlNames);
        if (!channel.complete)
            return nullptr;
        return std::unique_ptr<ComThread>(new ComThread(quint8(SlotOf(link)), channel));
    }

    std::unique_ptr<ComThread> StartStandard(ThreadLink link)
    {
        return Start(link, StandardBlock(link, m_Server.Port()));
    }

    // A Modbus TCP device that the case answers by hand (NextRequest,
    // Answer): a server on a free port, the channel thread started on the
    // standard block pointed at it and edited by the case, and the thread's
    // connection taken (null where a step failed). The connection goes
    // first, then the thread, then the server.
    struct HandAnsweredDevice
    {
        std::unique_ptr<QTcpServer> server { new QTcpServer };
        std::unique_ptr<ComThread> thread;
        std::unique_ptr<QTcpSocket> socket;
    };
    HandAnsweredDevice StartHandAnswered(const std::function<void(MasterBlock&)>& edit)
    {
        HandAnsweredDevice device;
        if (!device.server->listen(QHostAddress::LocalHost, 0))
            return device;
        MasterBlock block = StandardBlock(TcpLink, device.server->serverPort());
        edit(block);
        device.thread = Start(TcpLink, block);
        if (device.thread && device.server->waitForNewConnection(5000))
            device.socket.reset(device.server->nextPendingConnection());
        return device;
    }

    static void AddLinkRows()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::newRow("TCP") << TcpLink;
        QTest::newRow("RTU") << RtuLink;
    }

    // The server's values of the standard read map's always-read entries
    // as the image holds them.
    QList<quint16> ServerImage()
    {
        const QList<quint16> coils = m_Server.Get(QStringLiteral("co"), 30, 4);
        const QList<quint16> words = m_Server.Get(QStringLiteral("hr"), 10, 17);
        if (coils.size() != 4 || words.size() != 17)
            return {};
        return words.mid(0, 10) + words.mid(15, 2) + QList<quint16>{ quint16(coils.at(0) | coils.at(3) << 3) };
    }
    static QList<quint16> Image() { return ImageWords(100, 12) + ImageWords(120, 1); }

    // Besides what WrittenRegistersPolled reads: coils 59-61, all set, into
    // bits 2-4 of image word 301 (coil 60 is written there), and register
    // 220, bits 5 and 7 set, into word 304, polled or not; register 200 holds
    // 1111. False when the server does not take the values.
    bool WordsAndBitsPolled(ThreadLink link, MasterBlock& block, bool register220Polled = true)
    {
        if (!m_Server.Set(QStringLiteral("co"), 59, { 1, 1, 1 }) || !m_Server.Set(QStringLiteral("hr"), 200, { 1111 })
            || !m_Server.Set(QStringLiteral("hr"), 220, { 0x00A0 }))
            return false;
        block = WrittenRegistersPolled(link, m_Server.Port());
        block.readMap << Bit(59, 301, 2) << Bit(61, 301, 4) << Words(220, 1, 304);
        block.alwaysList << 10 << 11;
        if (register220Polled)
            block.alwaysList << 12;
        return true;
    }

    // The operator writes write-map entry `write`: 0 register 200 to 2222,
    // 1 coil 60 off, 3 bit 5 of register 220 off.
    static void PressWrite(ThreadLink link, int write)
    {
        if (write == 0)
            DataWrite<unsigned short>(300, SendCode(link, 0), AttrPlc, 2222);
        else if (write == 1)
            DataWrite<bool>(301, SendCode(link, 1), AttrPlc | 3, false);
        else
            DataWrite<bool>(304, SendCode(link, 3), AttrPlc | 5, false);
    }

    // The TCP server in a network of the test program's own, whose cable
    // the test may pull, holding coil 60 off and register 200 at 1111. False
    // with skip set when the system gives no such network, false alone when
    // the server did not start or take the values.
    bool ServeBehindACable(QString& skip)
    {
        if (!PrivateNetwork::Enter(&skip))
            return false;
        skip.clear();
        return StartServer(TcpLink) && m_Server.Set(QStringLiteral("co"), 60, { 0 })
               && m_Server.Set(QStringLiteral("hr"), 200, { 1111 });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_Line.Start(), "socat could not make a pseudo-terminal pair");
        MapCom1(m_Line.First());
        RuntimeRegisterServices::Install();
    }

    void init()
    {
        m_Dir.reset(new QTemporaryDir);
        QVERIFY(m_Dir->isValid());
        Utility::s_DataBasePath = m_Dir->path();
        DrainQueues();
        g_WriteFaults.Clear();
        // Requests left unanswered by earlier cases are no one's any more.
        PtyPeer(m_Line.Second()).Drain();
        ClearLocalWords();
        // Ethernet: the same time-out as COM1.
        ModbusTestFrames::SetCom1(ThreadTimeoutMs);
        SpcData::Writer(SysReg::EthBlockGap + 1, ThreadTimeoutMs);
    }

    void cleanup()
    {
        // A cable a case pulled is plugged in again for the next.
        PrivateNetwork::SetLoopback(true);
        m_Server.Stop();
        MapCom1(m_Line.First());
        RecipeTransfer::Install(nullptr);
    }

    // --- poll lists and read groups ------------------------------------------

    void addList_data()
    {
        QTest::addColumn<List>("from");
        QTest::addColumn<List>("into");
        QTest::addColumn<List>("merged");
        QTest::newRow("between and around") << List{ 2, 5, 9 } << List{ 1, 5, 7 } << List{ 1, 2, 5, 7, 9 };
        QTest::newRow("into nothing") << List{ 3, 4 } << List{} << List{ 3, 4 };
        QTest::newRow("nothing new") << List{ 1, 7 } << List{ 1, 5, 7 } << List{ 1, 5, 7 };
        QTest::newRow("all in front") << List{ 0, 1 } << List{ 8, 9 } << List{ 0, 1, 8, 9 };
        QTest::newRow("all behind") << List{ 8, 9 } << List{ 0, 1 } << List{ 0, 1, 8, 9 };
        QTest::newRow("the rest of into after the last new value") << List{ 2 } << List{ 1, 3, 4, 5 }
                                                                  << List{ 1, 2, 3, 4, 5 };
        QTest::newRow("interleaved, shared at both ends") << List{ 0, 2, 4, 6, 9 } << List{ 0, 1, 2, 3, 7, 8, 9 }
                                                         << List{ 0, 1, 2, 3, 4, 6, 7, 8, 9 };
        QTest::newRow("nothing to add") << List{} << List{ 1, 5 } << List{ 1, 5 };
    }
    void addList()
    {
        QFETCH(List, from);
        QFETCH(List, into);
        QFETCH(List, merged);
        ComPollList::AddList(from, into);
        QCOMPARE(into, merged);
    }

    void pollListOfScreens_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<quint64>("dialogs");
        QTest::addColumn<List>("list");
        // Screen lists merge in ascending, groups are appended as they stand.
        QTest::newRow("frame 0") << 0 << quint64(0) << List{ 1, 2, 4, 6, 21, 20, 30 };
        QTest::newRow("frame 1") << 1 << quint64(0) << List{ 0, 1, 4, 21, 20 };
        QTest::newRow("frame without lists") << 7 << quint64(0) << List{ 1, 4, 21, 20 };
        QTest::newRow("pop-up windows 0 and 2") << 0 << quint64(0b101)
                                                << List{ 1, 2, 3, 4, 5, 6, 8, 21, 20, 30, 40, 43, 42 };
        QTest::newRow("pop-up window without lists") << 1 << (quint64(1) << 63) << List{ 0, 1, 4, 21, 20 };
    }
    void pollListOfScreens()
    {
        QFETCH(int, frame);
        QFETCH(quint64, dialogs);
        QFETCH(List, list);
        StcComChannel block;
        block.alwaysList = { 1, 4 };
        block.frameLists = { { 2, 4, 6 }, { 0 } };
        block.dialogLists = { { 3 }, { 9 }, { 5, 8 } };
        block.alwaysGroups = { { 21, 20 } };
        block.frameGroups = { { { 30 } }, {} };
        block.dialogGroups = { { { 40 } }, { { 41 } }, { { 43, 42 } } };
        QCOMPARE(ComPollList::ForScreens(block, frame, dialogs), list);
        if (dialogs == 0)
            QCOMPARE(ComPollList::ForFrame(block, frame), list);
    }

    // Frames shown in turn, more of them than are kept, each polls its own
    // list: the one made for it, never one kept for another frame.
    void keptFrameListsFollowTheFrameShown_data()
    {
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("back and forth") << QList<int>{ 0, 1, 0, 1, 1, 0 };
        QTest::newRow("more frames than kept, then the first again") << QList<int>{ 0, 1, 2, 3, 4, 5, 0, 5, 1 };
        QTest::newRow("a frame without lists among them") << QList<int>{ 9, 0, 9, 3, 9 };
    }
    void keptFrameListsFollowTheFrameShown()
    {
        QFETCH(QList<int>, frames);
        StcComChannel block;
        block.alwaysList = { 1, 4 };
        block.frameLists = { { 2, 4, 6 }, { 0 }, { 5 }, { 3, 7 }, { 8 }, { 1, 9 } };
        block.alwaysGroups = { { 21, 20 } };
        block.frameGroups = { { { 30 } }, {}, { { 32 } }, {}, { { 34 } }, {} };
        ComPollList::KeptFrameLists kept;
        for (int frame : frames)
            QCOMPARE(kept.ForFrame(block, frame), ComPollList::ForFrame(block, frame));
    }

    void readGroups_data()
    {
        QTest::addColumn<MapEntry>("first");
        QTest::addColumn<MapEntry>("current");
        QTest::addColumn<MapEntry>("next");
        QTest::addColumn<int>("mergeGap");
        QTest::addColumn<int>("readLimit");
        QTest::addColumn<bool>("joins");
        const MapEntry at100 = Words(100, 2, 0);
        MapEntry otherStation = Words(105, 1, 0);
        otherStation.station = 2;
        MapEntry indirect = Words(105, 1, 0);
        indirect.indirect = 1;
        MapEntry otherType = Words(105, 1, 0);
        otherType.regCode = 3;
        MapEntry unknownKind = at100;
        unknownKind.kind = 7;
        MapEntry negativeKind = at100;
        negativeKind.kind = -1;
        QTest::newRow("gap 3 within 10") << at100 << at100 << Words(105, 1, 0) << 10 << 100 << true;
        QTest::newRow("gap 3 beyond 2") << at100 << at100 << Words(105, 1, 0) << 2 << 100 << false;
        QTest::newRow("other station") << at100 << at100 << otherStation << 10 << 100 << false;
        QTest::newRow("station from a register") << at100 << at100 << indirect << 10 << 100 << false;
        QTest::newRow("other register type") << at100 << at100 << otherType << 10 << 100 << false;
        QTest::newRow("behind the current entry") << at100 << at100 << Words(99, 1, 0) << 10 << 100 << false;
        QTest::newRow("ends at the limit") << at100 << at100 << Words(105, 95, 0) << 10 << 100 << true;
        QTest::newRow("ends past the limit") << at100 << at100 << Words(105, 96, 0) << 10 << 100 << false;
        QTest::newRow("limit counts from the first") << Words(0, 1, 0) << Words(60, 2, 0) << Words(95, 10, 0) << 50
                                                     << 100 << false;
        QTest::newRow("unknown access kind") << unknownKind << unknownKind << Words(102, 1, 0) << 10 << 100 << false;
        QTest::newRow("negative access kind") << negativeKind << negativeKind << Words(102, 1, 0) << 10 << 100 << false;
        // Bits: gaps and limits count sixteen times as much.
        QTest::newRow("bits within the gap") << Bit(10, 0, 0) << Bit(10, 0, 0) << Bit(171, 0, 0) << 10 << 100 << true;
        QTest::newRow("bits beyond the gap") << Bit(10, 0, 0) << Bit(10, 0, 0) << Bit(172, 0, 0) << 10 << 100 << false;
        MapEntry lastBits = Bit(1590, 0, 0);
        lastBits.length = 10;
        QTest::newRow("bits to the limit") << Bit(0, 0, 0) << Bit(1500, 0, 0) << lastBits << 10 << 100 << true;
        lastBits.length = 11;
        QTest::newRow("bits past the limit") << Bit(0, 0, 0) << Bit(1500, 0, 0) << lastBits << 10 << 100 << false;
    }
    void readGroups()
    {
        QFETCH(MapEntry, first);
        QFETCH(MapEntry, current);
        QFETCH(MapEntry, next);
        QFETCH(int, mergeGap);
        QFETCH(int, readLimit);
        QFETCH(bool, joins);
        MasterBlock written = StandardBlock(RtuLink, 0);
        written.mergeGap = qint16(mergeGap);
        written.readLimit = qint16(readLimit);
        written.readMap = { first, current, next };
        const StcComChannel block = Load(RtuLink, written);
        QVERIFY(block.complete);
        QCOMPARE(ComPollList::IsReadContinue(block, 0, 1, 2), joins);
        // An index beyond the read map joins nothing.
        QVERIFY(!ComPollList::IsReadContinue(block, 0, 1, 3));
    }

    // --- the thread against a server ------------------------------------------

    void imageFollowsTheServer_data() { AddLinkRows(); }
    void imageFollowsTheServer()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 30, { 1, 0, 0, 1 }));
        const auto thread = StartStandard(link);
        QVERIFY(thread && thread->isRunning());
        QTRY_COMPARE(Image(), ServerImage());
        QVERIFY(thread->IsPassDone());

        QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { 0xAAAA, 0xBBBB }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 26, { 0x1234 }));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 30, { 0, 0, 0, 1 }));
        QTRY_COMPARE(Image(), ServerImage());
        QCOMPARE(ImageWords(120, 1), QList<quint16>{ 0x0008 });
        QVERIFY(thread->GetStatus().code <= BaseComProtocol::ResultOk);
    }

    // A replaced poll list is what the next passes request: the entries of
    // the new frame are read, those of the frame left behind no more.
    void aReplacedPollListIsWhatIsPolled_data() { AddLinkRows(); }
    void aReplacedPollListIsWhatIsPolled()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 500, { 0x5151, 0x5252 }));
        const auto thread = StartStandard(link);
        QVERIFY(thread && thread->isRunning());
        QTRY_VERIFY(thread->IsPassDone());
        QCOMPARE(ImageWords(150, 2), (QList<quint16>{ 0, 0 }));   // frame 1's entry only
        thread->ChangeFrame(1);
        QTRY_COMPARE(ImageWords(150, 2), (QList<quint16>{ 0x5151, 0x5252 }));
        thread->ChangeFrame(0);
        QTRY_VERIFY(thread->IsPassDone());
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 500, { 1, 2 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 26, { 0x2626 }));
        thread->ChangeFrame(0);   // one more whole pass after the change on the server
        QTRY_VERIFY(thread->IsPassDone());
        QCOMPARE(ImageWords(111, 1), QList<quint16>{ 0x2626 });
        QCOMPARE(ImageWords(150, 2), (QList<quint16>{ 0x5151, 0x5252 }));
    }

    void queuedWritesReachTheServer_data() { AddLinkRows(); }
    void queuedWritesReachTheServer()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 60, { 0 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 220, { 0x0003 }));
        const auto thread = StartStandard(link);
        QVERIFY(thread);
        QTRY_VERIFY(thread->IsPassDone());

        // As screen objects write: into the image, and the send code queued.
        DataWrite<unsigned short>(300, SendCode(link, 0), AttrPlc, 0xBEEF);
        DataWrite<bool>(301, SendCode(link, 1), AttrPlc | 3, true);
        DataWrite<unsigned int>(302, SendCode(link, 2), AttrPlc, 0x12345678u);
        DataWrite<bool>(304, SendCode(link, 3), AttrPlc | 5, true);
        QTRY_COMPARE(m_Server.Get(QStringLiteral("hr"), 200, 1), QList<quint16>{ 0xBEEF });
        QTRY_COMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 1 });
        QTRY_COMPARE(m_Server.Get(QStringLiteral("hr"), 210, 2), (QList<quint16>{ 0x5678, 0x1234 }));
        // A bit inside a register: the register is read, the bit set, the rest kept.
        QTRY_COMPARE(m_Server.Get(QStringLiteral("hr"), 220, 1), QList<quint16>{ 0x0023 });
        QCOMPARE(ImageWords(304, 1), QList<quint16>{ 0x0023 });
        QVERIFY(g_SendCache.SendEmpty(quint8(SlotOf(link))));
    }

    // A read that comes while a write of the same register is still queued
    // leaves the register's image alone: the write takes its words from the
    // image, and the device's old value would be sent back instead.
    void queuedWriteKeepsItsImage_data() { AddLinkRows(); }
    void queuedWriteKeepsItsImage()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 15, { 1111 }));
        FakeRecipe gate;
        RecipeTransfer::Install(&gate);
        MasterBlock block = StandardBlock(link, m_Server.Port());
        block.alwaysList = { 0, 1 };   // one group: registers 10 to 26
        block.writeMap.append(Words(15, 1, 105));
        const auto thread = Start(link, block);
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(105, 1), QList<quint16>{ 1111 });

        gate.Hold();
        QVERIFY(gate.WaitParked(3000));
        // A batch takes four writes: the fifth waits through the group's read.
        for (quint16 i = 0; i < 4; ++i)
            DataWrite<unsigned short>(300, SendCode(link, 0), AttrPlc, quint16(0x100 + i));
        DataWrite<unsigned short>(105, SendCode(link, 4), AttrPlc, 2222);
        gate.Release();
        QTRY_COMPARE(m_Server.Get(QStringLiteral("hr"), 15, 1), QList<quint16>{ 2222 });
        QTRY_VERIFY(g_SendCache.SendEmpty(quint8(SlotOf(link))));
        QTRY_VERIFY(thread->IsPassDone());
        QCOMPARE(ImageWords(105, 1), QList<quint16>{ 2222 });
        QCOMPARE(m_Server.Get(QStringLiteral("hr"), 200, 1), QList<quint16>{ 0x103 });
    }

    // Coils 30-32 polled in one request into image words 700-702, coil 31
    // written from image word 701: the answer that comes while the write
    // waits in its queue stores the coils before it, and neither it nor any
    // coil after it; once the write went out, the next answer stores all.
    void bitsFromAQueuedWriteOnKeepTheirImage()
    {
        quint16 write = 0;
        const HandAnsweredDevice hand = StartHandAnswered([&](MasterBlock& block) {
            block.readMap = { Bit(30, 700, 0), Bit(31, 701, 0), Bit(32, 702, 0) };
            block.alwaysList = { 0, 1, 2 };
            // A bit entry's length is 0: its range is its own image word alone.
            MapEntry coil31 = Bit(31, 701, 0);
            coil31.length = 0;
            block.writeMap.append(coil31);
            write = quint16(block.writeMap.size() - 1);
        });
        QVERIFY(hand.socket);
        QTcpSocket& device = *hand.socket;
        const auto bits = [] { return ImageWords(700, 3); };
        QByteArray request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(1));
        QCOMPARE(request.mid(8, 4), QByteArray("\x00\x1E\x00\x03", 4));   // coils 30-32 in one
        Answer(device, request, 0b000);
        request = NextRequest(device);
        QCOMPARE(bits(), (List{ 0, 0, 0 }));

        DataWrite<bool>(701, SendCode(TcpLink, write), AttrPlc, true);
        Answer(device, request, 0b101);
        request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(5));
        QCOMPARE(bits(), (List{ 1, 1, 0 }));
        Answer(device, request, 0);
        request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(1));
        Answer(device, request, 0b111);
        QTRY_COMPARE(bits(), (List{ 1, 1, 1 }));
    }

    // A write made while a read of its register is out, and not yet in its
    // queue when the answer comes (the screen's thread between the image
    // and the queue), is newer than the answer: the image keeps the written
    // value, and the write sends it.
    void writeDuringARequestKeepsItsImage()
    {
        const HandAnsweredDevice hand = StartHandAnswered(PollAndWrite105);
        QVERIFY(hand.socket);
        QTcpSocket& device = *hand.socket;
        QByteArray request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(3));
        Answer(device, request, 1111);
        QTRY_COMPARE(ImageWords(602, 1), List{ 1111 });

        request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(3));
        HeldQueue queue;
        RegisterServices::Install(&queue);
        DataWrite<unsigned short>(602, SendCode(TcpLink, 4), AttrPlc, 2222);
        Answer(device, request, 1111);
        // the next request comes after that answer was stored
        request = NextRequest(device);
        QCOMPARE(ImageWords(602, 1), List{ 2222 });
        queue.Release();
        RuntimeRegisterServices::Install();
        for (int i = 0; i < 10 && FunctionOf(request) == 3; ++i) {
            Answer(device, request, 1111);
            request = NextRequest(device);
        }
        QVERIFY2(FunctionOf(request) == 6 || FunctionOf(request) == 16, request.toHex().constData());
        QCOMPARE(request.right(2), QByteArray("\x08\xAE", 2));   // 2222
        Answer(device, request, 0);
        QCOMPARE(ImageWords(602, 1), List{ 2222 });
    }

    // A write whose words are in the image but not yet in its queue when a
    // read goes out and its answer comes is just as new: the answer leaves
    // the image alone, and the write sends the written value.
    void writeOnItsWayToTheQueueKeepsItsImage()
    {
        const HandAnsweredDevice hand = StartHandAnswered(PollAndWrite105);
        QVERIFY(hand.socket);
        QTcpSocket& device = *hand.socket;
        QByteArray request = NextRequest(device);
        Answer(device, request, 1111);
        QTRY_COMPARE(ImageWords(602, 1), List{ 1111 });

        StalledQueue queue;
        RegisterServices::Install(&queue);
        std::thread screen([] { DataWrite<unsigned short>(602, SendCode(TcpLink, 4), AttrPlc, 2222); });
        QVERIFY(queue.entered.tryAcquire(1, 5000));
        // the request out now may have left before the write; the next one
        // leaves after it, and its answer holds the device's old value
        request = NextRequest(device);
        Answer(device, request, 1111);
        request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(3));
        Answer(device, request, 1111);
        request = NextRequest(device);
        const QList<quint16> kept = ImageWords(602, 1);
        queue.released.release();
        screen.join();
        RuntimeRegisterServices::Install();
        QCOMPARE(kept, List{ 2222 });
        for (int i = 0; i < 10 && FunctionOf(request) == 3; ++i) {
            Answer(device, request, 1111);
            request = NextRequest(device);
        }
        QVERIFY2(FunctionOf(request) == 6 || FunctionOf(request) == 16, request.toHex().constData());
        QCOMPARE(request.right(2), QByteArray("\x08\xAE", 2));   // 2222
        Answer(device, request, 0);
    }

    // Writes pressed faster than the device takes them fill the channel's
    // queue; the oldest is pushed out and never sent. The operator is told
    // which write that was, while the later writes go out.
    void aWritePushedOutOfAFullQueueIsReported()
    {
        CommLog log;
        const HandAnsweredDevice hand = StartHandAnswered([](MasterBlock& block) {
            block.alwaysList = { 7 };   // register 105
        });
        QVERIFY(hand.socket);
        QTcpSocket& device = *hand.socket;
        // The first read is out and held: the thread takes nothing from its
        // queue until it is answered. Register 200 first, then one write of
        // coil 60 more than the queue holds beside it.
        QByteArray request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(3));
        DataWrite<unsigned short>(300, SendCode(TcpLink, 0), AttrPlc, 2222);
        for (int i = 0; i < SendCache::HmiLimit; ++i)
            DataWrite<bool>(301, SendCode(TcpLink, 1), AttrPlc | 3, i % 2 == 0);
        QCOMPARE(g_SendCache.GetQueue(quint8(SlotOf(TcpLink))).size(), SendCache::HmiLimit);

        int coilWrites = 0;
        int registerWrites = 0;
        for (int i = 0; i < 200 && coilWrites < SendCache::HmiLimit; ++i) {
            Answer(device, request, 1111);
            request = NextRequest(device);
            QVERIFY2(!request.isEmpty(), "the thread stopped asking");
            if (FunctionOf(request) == 5)
                ++coilWrites;
            else if (FunctionOf(request) == 6 || FunctionOf(request) == 16)
                ++registerWrites;
        }
        Answer(device, request, 1111);
        QCOMPARE(coilWrites, SendCache::HmiLimit);
        QCOMPARE(registerWrites, 0);
        WriteFaults::Fault fault;
        QVERIFY(g_WriteFaults.Current(quint8(SlotOf(TcpLink)), fault));
        QVERIFY(fault.dropped);
        QCOMPARE(fault.Where(), QString("word 200"));
        QCOMPARE(fault.station, quint8(1));
        QVERIFY(hand.thread->StationAnswers(1));
        const QStringList lines = log.Lines();
        QVERIFY2(lines.size() == 1 && lines.first().contains("word 200 (station 1) dropped: the write queue was full"),
                 qPrintable(lines.join('\n')));
    }

    void statusFollowsTheServer_data() { AddLinkRows(); }
    void statusFollowsTheServer()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        const quint16 port = m_Server.Port();
        const auto thread = StartStandard(link);
        QVERIFY(thread);
        QTRY_COMPARE(Image(), ServerImage());

        m_Server.Stop();
        // A dropped link shows 7 while it is made again; a silent line, no answer from station 1.
        const quint16 down = link == TcpLink ? quint16(ComThread::StatusNoConnection) : quint16(BaseComProtocol::ResultNoAnswer);
        QTRY_COMPARE(thread->GetStatus().code, down);

        QVERIFY2(StartServer(link, port), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 11, { 4321 }));
        QTRY_VERIFY_WITH_TIMEOUT(thread->GetStatus().code <= BaseComProtocol::ResultOk, 8000);
        QTRY_COMPARE(Image(), ServerImage());
    }

    // Every result looks at the status registers as they stand, whoever
    // wrote them last: a fault someone else wrote for the station polled is
    // cleared by its next success, one written for another station stays
    // while the polled station goes on answering.
    void statusWrittenElsewhereIsLookedAtAgain_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<quint16>("station");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("TCP, the station polled") << TcpLink << quint16(1) << true;
        QTest::newRow("TCP, another station") << TcpLink << quint16(9) << false;
        QTest::newRow("RTU, the station polled") << RtuLink << quint16(1) << true;
        QTest::newRow("RTU, another station") << RtuLink << quint16(9) << false;
    }
    void statusWrittenElsewhereIsLookedAtAgain()
    {
        QFETCH(ThreadLink, link);
        QFETCH(quint16, station);
        QFETCH(bool, cleared);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        const auto thread = StartStandard(link);
        QVERIFY(thread);
        QTRY_COMPARE(Image(), ServerImage());
        const quint16 codeRegister = link == TcpLink ? SysReg::EthResult : SysReg::Com1Base + SysReg::PortResultOffset;
        const quint16 stationRegister = link == TcpLink ? SysReg::EthStation : SysReg::Com1Base + SysReg::PortStationOffset;
        const quint16 fault = BaseComProtocol::ResultNoAnswer;
        {
            // Both at once, as a reader sees them.
            QWriteLocker lock(&g_InDateLock);
            StoreWord(LocalWord[codeRegister], fault);
            StoreWord(LocalWord[stationRegister], station);
        }
        // Some requests answered after the change.
        const long before = m_Server.Requests();
        QTRY_VERIFY(m_Server.Requests() >= before + 6);
        if (cleared) {
            QTRY_COMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultOk));
            QCOMPARE(thread->GetStatus().station, quint16(1));
        } else {
            QCOMPARE(thread->GetStatus().code, fault);
            QCOMPARE(thread->GetStatus().station, station);
        }
        // And a fault of the polled station is written over what stands.
        m_Server.Stop();
        const quint16 down = link == TcpLink ? quint16(ComThread::StatusNoConnection) : quint16(BaseComProtocol::ResultNoAnswer);
        QTRY_COMPARE(thread->GetStatus().code, down);
    }

    // The device refuses holding register 200 and coil 60 (exception 2):
    // each write is sent once, never again; the image takes what the device
    // holds at once; the refusal stays in the status registers for its hold
    // time though the reads of the same station go on succeeding, and it
    // names the address; then it is gone.
    void aRefusedWriteIsNotShownAsDone_data() { AddLinkRows(); }
    void aRefusedWriteIsNotShownAsDone()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 1111 }));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 60, { 0 }));
        QVERIFY(m_Server.Refuse(QStringLiteral("hr"), 200));
        QVERIFY(m_Server.Refuse(QStringLiteral("co"), 60));
        // the hold is counted on a clock the test moves at the end
        SteadyClock::SetSource(TestSteadyMs);
        const auto steady = qScopeGuard([] {
            SteadyClock::SetSource(nullptr);
            s_SteadyAt = -1;
        });
        CommLog log;
        const auto thread = Start(link, WrittenRegistersPolled(link, m_Server.Port()));
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(300, 1), QList<quint16>{ 1111 });

        DataWrite<unsigned short>(300, SendCode(link, 0), AttrPlc, 2222);
        QTRY_COMPARE(m_Server.Writes(QStringLiteral("hr"), 200), 1L);
        QTRY_COMPARE(ImageWords(300, 1), QList<quint16>{ 1111 });
        const qint64 written = TestSteadyMs();
        DataWrite<bool>(301, SendCode(link, 1), AttrPlc | 3, true);
        QTRY_COMPARE(m_Server.Writes(QStringLiteral("co"), 60), 1L);
        QTRY_COMPARE(ImageWords(301, 1), QList<quint16>{ 0 });
        // The device counts the write before it answers: the refusal is
        // reported once the channel has read that answer.
        WriteFaults::Fault fault;
        QTRY_VERIFY(g_WriteFaults.Current(quint8(SlotOf(link)), fault) && fault.Where() == QLatin1String("bit 60"));
        const qint64 reported = TestSteadyMs();
        QVERIFY(!fault.dropped);
        QCOMPARE(fault.code, quint16(0x202));
        QCOMPARE(fault.Where(), QString("bit 60"));
        const QStringList lines = log.Lines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains("word 200 refused by station 1, result 0x202"), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains("bit 60 refused by station 1, result 0x202"), qPrintable(lines.at(1)));

        // Reads go on (the image follows the server) while the refusal
        // shows; the device answers, so the status is not held at the
        // refusal: it shows the reads' success.
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 11, { 4321 }));
        QTRY_COMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultOk));
        // ten passes of the poll list's four entries
        const long requests = m_Server.Requests();
        QElapsedTimer shown;
        shown.start();
        while (m_Server.Requests() < requests + 40) {
            QVERIFY(g_WriteFaults.Current(quint8(SlotOf(link)), fault));
            QCOMPARE(fault.code, quint16(0x202));
            QVERIFY(thread->StationAnswers(1));
            QVERIFY2(shown.elapsed() < 20000, "the reads stopped");
            QTest::qWait(20);
        }
        QCOMPARE(ImageWords(101, 1), QList<quint16>{ 4321 });
        QCOMPARE(m_Server.Writes(QStringLiteral("hr"), 200), 1L);
        QCOMPARE(m_Server.Writes(QStringLiteral("co"), 60), 1L);
        QCOMPARE(ImageWords(300, 2), (QList<quint16>{ 1111, 0 }));
        // Held for its time from the report, and no longer.
        s_SteadyAt = written + WriteFaults::HoldMs - 1;
        QVERIFY(g_WriteFaults.Current(quint8(SlotOf(link)), fault));
        QCOMPARE(fault.Where(), QString("bit 60"));
        s_SteadyAt = reported + WriteFaults::HoldMs;
        QVERIFY(!g_WriteFaults.Current(quint8(SlotOf(link)), fault));
    }

    // A write pressed while the device cannot be reached is dropped and
    // reported; when the device comes back later the write is not sent,
    // and the image shows what the device holds.
    void aWriteThatCannotBeDeliveredIsNeverSentLater_data() { AddLinkRows(); }
    void aWriteThatCannotBeDeliveredIsNeverSentLater()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        const quint16 port = m_Server.Port();
        QVERIFY(m_Server.Set(QStringLiteral("co"), 60, { 0 }));
        CommLog log;
        const auto thread = Start(link, WrittenRegistersPolled(link, port));
        QVERIFY(thread);
        QTRY_VERIFY(thread->IsPassDone());
        m_Server.Stop();
        const quint16 down = link == TcpLink ? quint16(ComThread::StatusNoConnection) : quint16(BaseComProtocol::ResultNoAnswer);
        QTRY_COMPARE(thread->GetStatus().code, down);

        DataWrite<bool>(301, SendCode(link, 1), AttrPlc | 3, true);
        WriteFaults::Fault fault;
        QTRY_VERIFY(g_WriteFaults.Current(quint8(SlotOf(link)), fault));
        QVERIFY(!thread->StationAnswers(1));
        QVERIFY(fault.dropped);
        QCOMPARE(fault.code, down);
        QCOMPARE(fault.Where(), QString("bit 60"));
        QVERIFY(g_SendCache.SendEmpty(quint8(SlotOf(link))));
        QVERIFY2(log.Lines().size() == 1 && log.Lines().first().contains("bit 60 (station 1) dropped"),
                 qPrintable(log.Lines().join('\n')));

        // The device is back after that time: the write does not reach it.
        QTest::qWait(2 * ThreadTimeoutMs);
        if (link == RtuLink)
            PtyPeer(m_Line.Second()).Drain();   // what the panel sent to no one is gone, as on a real line
        QVERIFY2(StartServer(link, port), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 60, { 0 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 11, { 4321 }));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(101, 1), QList<quint16>{ 4321 }, 8000);
        QTRY_COMPARE(ImageWords(301, 1), QList<quint16>{ 0 });
        QCOMPARE(m_Server.Writes(QStringLiteral("co"), 60), 0L);
        QCOMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 0 });
    }

    // A device that hangs while its network stack still takes the
    // requests, and later runs on: it answers the requests of the outage
    // all at once, none of which may pass for a fresh value, and a write
    // made once the outage shows never reaches it.
    void aFrozenDeviceGetsNoWriteLater()
    {
        QVERIFY2(StartServer(TcpLink), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 60, { 0 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 1111 }));
        const auto thread = Start(TcpLink, WrittenRegistersPolled(TcpLink, m_Server.Port()));
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(300, 1), QList<quint16>{ 1111 });
        QVERIFY(m_Server.Freeze(true));
        auto thaw = qScopeGuard([this] { m_Server.Freeze(false); });
        QTRY_COMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultNoAnswer));
        DataWrite<bool>(301, SendCode(TcpLink, 1), AttrPlc | 3, true);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(quint8(SlotOf(TcpLink)), fault), 8000);
        QVERIFY(fault.dropped);
        QTest::qWait(3 * ThreadTimeoutMs);
        QVERIFY(m_Server.Freeze(false));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 2222 }));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(300, 1), QList<quint16>{ 2222 }, 8000);
        // no answer of the outage, all of them 1111, is taken later
        for (int look = 0; look < 25; ++look) {
            QCOMPARE(ImageWords(300, 1), QList<quint16>{ 2222 });
            QTest::qWait(20);
        }
        QTRY_COMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultOk));
        QCOMPARE(m_Server.Writes(QStringLiteral("co"), 60), 0L);
        QCOMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 0 });
    }

    // The cable of a TCP device is pulled: no close, no reset, the
    // connection stays open and what the panel sends stays unacknowledged
    // in its socket, where the system would send it again and again until
    // the cable is back. A write that went out just then is reported as not
    // delivered; it must not reach the device once the cable is back, nor
    // may a value of the outage pass for a fresh one: the panel gives the
    // connection up and makes it anew. The channel is idle when the cable
    // goes, so the write is the first request to meet the outage.
    void aPulledCableGetsNoWriteLater()
    {
        QString skip;
        const bool serving = ServeBehindACable(skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY2(serving, qPrintable(m_Server.Log()));
        // Frame 1 reads register 200; frame 0 reads nothing.
        MasterBlock block = WrittenRegistersPolled(TcpLink, m_Server.Port());
        block.frameLists = { {}, block.alwaysList };
        block.alwaysList = {};
        const auto thread = Start(TcpLink, block);
        QVERIFY(thread);
        thread->ChangeFrame(1);
        QTRY_COMPARE(ImageWords(300, 1), QList<quint16>{ 1111 });
        thread->ChangeFrame(0);
        QTest::qWait(100);   // the request under way, if any, is done

        QVERIFY(PrivateNetwork::SetLoopback(false));
        DataWrite<bool>(301, SendCode(TcpLink, 1), AttrPlc | 3, true);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(quint8(SlotOf(TcpLink)), fault), 8000);
        QVERIFY(fault.dropped);
        QCOMPARE(fault.Where(), QString("bit 60"));
        QTRY_VERIFY(thread->GetStatus().code > BaseComProtocol::ResultOk);
        QVERIFY(!thread->StationAnswers(1));
        thread->ChangeFrame(1);
        QTest::qWait(1500);   // long enough for the system to send it again a few times
        QCOMPARE(ImageWords(300, 1), QList<quint16>{ 1111 });

        // The cable is back. Any read that shows the new value went to the
        // device after the write on one connection, so had the write been
        // sent again it is there by then.
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 2222 }));
        QVERIFY(PrivateNetwork::SetLoopback(true));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(300, 1), QList<quint16>{ 2222 }, 20000);
        QTRY_VERIFY(thread->GetStatus().code <= BaseComProtocol::ResultOk);   // the banner goes
        QVERIFY(thread->StationAnswers(1));
        QCOMPARE(m_Server.Writes(QStringLiteral("co"), 60), 0L);
        QCOMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 0 });

        // Pulled again while it polls: the channel still stops within a second.
        QVERIFY(PrivateNetwork::SetLoopback(false));
        QTRY_VERIFY(thread->GetStatus().code > BaseComProtocol::ResultOk);
        QTest::qWait(200);
        const qint64 stopMs = StopMs(*thread);
        QVERIFY2(stopMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(stopMs)));
        QVERIFY(thread->isFinished());
    }

    // What the panel queues while it starts (the init macros write so)
    // waits for the channel's first connection and reaches a device that
    // answers from the start: no link was ever down.
    void aWriteQueuedBeforeTheChannelStartsIsSent_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::newRow("TCP") << TcpLink;
        QTest::newRow("RTU") << RtuLink;
    }
    void aWriteQueuedBeforeTheChannelStartsIsSent()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        const StcComChannel channel = Load(link, WrittenRegistersPolled(link, m_Server.Port()));
        QVERIFY(channel.complete);
        DataWrite<bool>(301, SendCode(link, 1), AttrPlc | 3, true);
        std::unique_ptr<ComThread> thread(new ComThread(quint8(SlotOf(link)), channel));
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.Writes(QStringLiteral("co"), 60), 1L, 10000);
        QCOMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 1 });
        WriteFaults::Fault fault;
        QVERIFY(!g_WriteFaults.Current(quint8(SlotOf(link)), fault));
    }

    // The cable is out when the channel starts: its connection attempt
    // waits for an answer that does not come, up to its 30 s. A write
    // pressed meanwhile is dropped and reported at once, not when the
    // attempt ends; once the cable is back the channel connects, reads, and
    // the device never gets the write.
    void aWriteDuringAHangingConnectIsReportedAtOnce()
    {
        QString skip;
        const bool serving = ServeBehindACable(skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        QVERIFY2(serving, qPrintable(m_Server.Log()));
        QVERIFY(PrivateNetwork::SetLoopback(false));
        const auto thread = Start(TcpLink, WrittenRegistersPolled(TcpLink, m_Server.Port()));
        QVERIFY(thread);
        // inside the connection attempt, which has waited longer than an answer may take
        QTRY_COMPARE_WITH_TIMEOUT(thread->GetStatus().code, quint16(ComThread::StatusNoConnection), 2000);
        DataWrite<bool>(301, SendCode(TcpLink, 1), AttrPlc | 3, true);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(quint8(SlotOf(TcpLink)), fault), 3000);
        QVERIFY(fault.dropped);
        QCOMPARE(fault.code, quint16(ComThread::StatusNoConnection));
        QCOMPARE(fault.Where(), QString("bit 60"));
        QVERIFY(g_SendCache.SendEmpty(quint8(SlotOf(TcpLink))));
        QCOMPARE(ImageWords(300, 1), QList<quint16>{ 0 });

        QVERIFY(PrivateNetwork::SetLoopback(true));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(300, 1), QList<quint16>{ 1111 }, 20000);
        QTRY_VERIFY(thread->GetStatus().code <= BaseComProtocol::ResultOk);
        QCOMPARE(m_Server.Writes(QStringLiteral("co"), 60), 0L);
        QCOMPARE(m_Server.Get(QStringLiteral("co"), 60, 1), QList<quint16>{ 0 });
    }

    // A write that never reaches its device does not stay on the screens
    // as if it had been done: once it is dropped the image shows again what
    // the device last delivered there, for as long as the device stays
    // away, and nothing else of the word changes. A register, a coil and a
    // bit of a register; the device gone or hung.
    void aDroppedWriteShowsWhatTheDeviceHolds_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<bool>("frozen");
        QTest::addColumn<int>("write");   // write-map index: 0 register 200, 1 coil 60, 3 bit 5 of register 220
        QTest::newRow("TCP, gone, register") << TcpLink << false << 0;
        QTest::newRow("TCP, gone, coil") << TcpLink << false << 1;
        QTest::newRow("TCP, hung, bit of a register") << TcpLink << true << 3;
        QTest::newRow("RTU, gone, register") << RtuLink << false << 0;
        QTest::newRow("RTU, gone, bit of a register") << RtuLink << false << 3;
        QTest::newRow("RTU, hung, coil") << RtuLink << true << 1;
    }
    void aDroppedWriteShowsWhatTheDeviceHolds()
    {
        QFETCH(ThreadLink, link);
        QFETCH(bool, frozen);
        QFETCH(int, write);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        MasterBlock block;
        QVERIFY(WordsAndBitsPolled(link, block));
        const auto thread = Start(link, block);
        QVERIFY(thread);
        const QList<quint16> delivered { 1111, 0x1C, 0, 0, 0x00A0 };
        QTRY_COMPARE(ImageWords(300, 5), delivered);
        if (frozen)
            QVERIFY(m_Server.Freeze(true));
        else
            m_Server.Stop();
        auto thaw = qScopeGuard([&] { m_Server.Freeze(false); });
        QTRY_VERIFY_WITH_TIMEOUT(!thread->StationAnswers(1), 8000);

        PressWrite(link, write);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(quint8(SlotOf(link)), fault), 8000);
        QVERIFY(fault.dropped);
        QCOMPARE(ImageWords(300, 5), delivered);
        QTest::qWait(2 * ThreadTimeoutMs);
        QCOMPARE(ImageWords(300, 5), delivered);
        QVERIFY(!thread->StationAnswers(1));
    }

    // A device that answers its reads but drops a write (no answer at all)
    // or refuses it: the write is reported once, dropped or refused, and
    // never sent again; the image shows what the device delivered, also
    // the other bits of the word a bit write read just before, and the
    // next reads bring the device's values at once. A register, a coil and
    // a bit of a register (whose word the device changes as it is pressed),
    // polled or read only by the write itself.
    void aWriteTheDeviceDropsLeavesTheReadsGoing_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<int>("write");   // write-map index: 0 register 200, 1 coil 60, 3 bit 5 of register 220
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("polled");   // register 220 in the poll list
        QTest::newRow("TCP, register, no answer") << TcpLink << 0 << false << true;
        QTest::newRow("TCP, coil, no answer") << TcpLink << 1 << false << true;
        QTest::newRow("TCP, bit of a register, no answer") << TcpLink << 3 << false << true;
        QTest::newRow("TCP, bit of a register no poll reads, no answer") << TcpLink << 3 << false << false;
        QTest::newRow("TCP, bit of a register, refused") << TcpLink << 3 << true << true;
        QTest::newRow("RTU, register, no answer") << RtuLink << 0 << false << true;
        QTest::newRow("RTU, coil, no answer") << RtuLink << 1 << false << true;
        QTest::newRow("RTU, bit of a register, no answer") << RtuLink << 3 << false << true;
        QTest::newRow("RTU, bit of a register no poll reads, no answer") << RtuLink << 3 << false << false;
        QTest::newRow("RTU, bit of a register, refused") << RtuLink << 3 << true << true;
    }
    void aWriteTheDeviceDropsLeavesTheReadsGoing()
    {
        QFETCH(ThreadLink, link);
        QFETCH(int, write);
        QFETCH(bool, refused);
        QFETCH(bool, polled);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        MasterBlock block;
        QVERIFY(WordsAndBitsPolled(link, block, polled));
        const QString table = write == 1 ? QStringLiteral("co") : QStringLiteral("hr");
        const int address = write == 0 ? 200 : write == 1 ? 60 : 220;
        QVERIFY(refused ? m_Server.Refuse(table, address) : m_Server.Ignore(table, address));
        CommLog log;
        const auto thread = Start(link, block);
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(300, 5), (QList<quint16>{ 1111, 0x1C, 0, 0, quint16(polled ? 0x00A0 : 0) }));

        // bit 8 comes on in the device as the operator presses
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 220, { 0x01A0 }));
        PressWrite(link, write);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(quint8(SlotOf(link)), fault), 8000);
        QCOMPARE(fault.dropped, !refused);
        QCOMPARE(fault.code, refused ? quint16(0x202) : quint16(BaseComProtocol::ResultNoAnswer));
        const QString where = write == 0 ? QStringLiteral("word 200") : write == 1 ? QStringLiteral("bit 60")
                                                                                  : QStringLiteral("bit 220.5");
        QCOMPARE(fault.Where(), where);
        const long sent = m_Server.Writes(table, address);
        QVERIFY2(sent >= 1, qPrintable(QString::number(sent)));
        const QList<quint16> held { 1111, 0x1C, 0, 0, 0x01A0 };
        QTRY_COMPARE(ImageWords(300, 5), held);
        QTRY_VERIFY(thread->StationAnswers(1));

        // What the device holds next is what the next reads bring.
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 3333 }));
        QVERIFY(m_Server.Set(QStringLiteral("co"), 61, { 0 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 220, { 0x0003 }));
        const QList<quint16> fresh { 3333, 0x0C, 0, 0, quint16(polled ? 0x0003 : 0x01A0) };
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(300, 5), fresh, 8000);
        QTRY_COMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultOk));
        QCOMPARE(m_Server.Writes(table, address), sent);
        const QStringList lines = log.Lines();
        QVERIFY2(lines.size() == 1 && lines.first().contains(where + (refused ? " refused" : " (station 1) dropped")),
                 qPrintable(lines.join('\n')));
    }

    // Stations 1 and 2 on one RS-485 line: station 1 a libmodbus slave,
    // station 2 silent (gone, or switched off). What station 1 holds still
    // reaches the image pass after pass, a write to it is delivered while
    // station 2 is silent, and only station 2's write is dropped and
    // reported, its register showing again what it showed before; the
    // status names station 2. Station 1 hears every request
    // for station 2 and takes none for its own. (A libmodbus slave reads
    // the frame behind a request for another station as that station's
    // answer: the line needs a retry, as such lines have.)
    void theOtherStationsOfALineGoOnWhileOneIsSilent()
    {
        SpcData::Writer(SysReg::Com1Base + 8, 1);   // one retry
        QVERIFY2(StartServer(RtuLink), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { 1234 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 200, { 1111 }));
        MapEntry silentRead = Words(10, 1, 700);
        silentRead.station = 2;
        MapEntry silentWrite = Words(200, 1, 710);
        silentWrite.station = 2;
        MasterBlock block = StandardBlock(RtuLink, 0);
        block.readMap = { Words(10, 1, 100), silentRead, Words(200, 1, 300) };
        block.writeMap = { Words(200, 1, 300), silentWrite };
        block.alwaysList = { 0, 1, 2 };
        block.frameLists = { {}, {} };
        block.singleLists = { {}, {}, {}, {} };
        CommLog log;
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(100, 1), List{ 1234 });
        QTRY_VERIFY(!thread->StationAnswers(2));
        QTRY_VERIFY(thread->GetStatus().station == 2
                    && thread->GetStatus().code == quint16(BaseComProtocol::ResultNoAnswer));
        for (quint16 value : { 2345, 3456 }) {
            QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { value }));
            QTRY_COMPARE_WITH_TIMEOUT(ImageWords(100, 1), List{ value }, 8000);
        }
        QVERIFY(thread->StationAnswers(1));

        DataWrite<unsigned short>(300, SendCode(RtuLink, 0), AttrPlc, 2222);
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.Get(QStringLiteral("hr"), 200, 1), List{ 2222 }, 8000);
        DataWrite<unsigned short>(710, SendCode(RtuLink, 1), AttrPlc, 7777);
        WriteFaults::Fault fault;
        QTRY_VERIFY_WITH_TIMEOUT(g_WriteFaults.Current(0, fault) && fault.station == 2, 8000);
        QVERIFY(fault.dropped);
        QCOMPARE(fault.code, quint16(BaseComProtocol::ResultNoAnswer));
        QCOMPARE(fault.Where(), QString("word 200"));
        // station 2 never told what it holds: the screens show what they showed before the press
        QCOMPARE(ImageWords(710, 1), List{ 0 });
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { 4567 }));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(100, 1), List{ 4567 }, 8000);
        QCOMPARE(ImageWords(300, 1), List{ 2222 });
        QCOMPARE(m_Server.Get(QStringLiteral("hr"), 200, 1), List{ 2222 });
        QCOMPARE(m_Server.Writes(QStringLiteral("hr"), 200), 1L);
        const QStringList lines = log.Lines();
        QVERIFY2(lines.size() == 1 && lines.first().contains("word 200 (station 2) dropped"),
                 qPrintable(lines.join('\n')));
    }

    // A macro writes 50 registers of a device on a 9600-baud line (the
    // editor's settings: time-out 200 ms, delay 5 ms, 3 retries) while the
    // screen's register is polled: the writes go out one a batch between
    // the reads, for seconds, and every one of them arrives, in order. The
    // same writes made while the device is away are dropped and reported,
    // and none arrives once the device is back. The panel's own writes the
    // same, as many as its queue holds, four a batch.
    void writesOnASlowLine_data()
    {
        QTest::addColumn<bool>("outage");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<int>("count");
        QTest::newRow("macro, the device answers") << false << true << 50;
        QTest::newRow("macro, the device is away") << true << true << 50;
        QTest::newRow("panel, the device answers") << false << false << 31;
        QTest::newRow("panel, the device is away") << true << false << 31;
    }
    void writesOnASlowLine()
    {
        QFETCH(bool, outage);
        QFETCH(bool, macro);
        QFETCH(int, count);
        const int Writes = count;
        PacedLine line(9600);
        QVERIFY(line.Start());
        MapCom1(line.NearEnd());
        const auto startServer = [&] {
            return m_Server.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 9600, 1);
        };
        QVERIFY2(startServer(), qPrintable(m_Server.Log()));
        SpcData::Writer(SysReg::Com1Base + 1, 3);
        SpcData::Writer(SysReg::Com1Base + 6, 200);
        SpcData::Writer(SysReg::Com1Base + 7, 5);
        SpcData::Writer(SysReg::Com1Base + 8, 3);
        MasterBlock block = StandardBlock(RtuLink, 0);
        block.readMap = { Words(10, 1, 100) };
        block.alwaysList = { 0 };
        block.frameLists = { {}, {} };
        block.singleLists = {};
        block.writeMap.clear();
        for (int i = 0; i < Writes; ++i)
            block.writeMap << Words(quint16(1000 + i), 1, quint16(500 + i));
        QList<quint16> before;
        for (int i = 0; i < Writes; ++i)
            before << quint16(i);
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 1000, before));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { 7 }));
        CommLog log;
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(100, 1), QList<quint16>{ 7 });
        if (outage) {
            m_Server.Stop();
            QTRY_COMPARE_WITH_TIMEOUT(thread->GetStatus().code, quint16(BaseComProtocol::ResultNoAnswer), 5000);
        }

        QList<quint16> written;
        QList<quint16> addresses;
        for (int i = 0; i < Writes; ++i) {
            written << quint16(40000 + 11 * i);
            addresses << quint16(1000 + i);
            if (macro)
                DataWriteMacro<unsigned short>(quint16(500 + i), SendCode(RtuLink, quint16(i)), AttrPlc, written.last());
            else
                DataWrite<unsigned short>(quint16(500 + i), SendCode(RtuLink, quint16(i)), AttrPlc, written.last());
        }
        if (!outage) {
            QTRY_COMPARE_WITH_TIMEOUT(m_Server.Get(QStringLiteral("hr"), 1000, Writes), written, 20000);
            // A write whose answer reached the panel late or cut by a pause
            // of the line's relay (the test machine held it up past the
            // time-out or the silence gap) is sent again at once, as a
            // master retries: the device sees it twice in a row. Every
            // write still comes, once in its turn, none sent again later.
            QList<quint16> order = m_Server.WriteOrder(QStringLiteral("hr"));
            order.erase(std::unique(order.begin(), order.end()), order.end());
            QCOMPARE(order, addresses);
            QVERIFY2(log.Lines().isEmpty(), qPrintable(log.Lines().join('\n')));
            QVERIFY(thread->StationAnswers(1));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(g_SendCache.MacroSendEmpty(0) && g_SendCache.SendEmpty(0), 10000);
        QTRY_COMPARE(log.Lines().size(), Writes);
        for (const QString& line : log.Lines())
            QVERIFY2(line.contains("(station 1) dropped") && line.contains("result 0x2"), qPrintable(line));
        WriteFaults::Fault fault;
        QVERIFY(g_WriteFaults.Current(0, fault));
        QVERIFY(fault.dropped);
        QVERIFY(!thread->StationAnswers(1));
        // The device is back: reads go on, the writes never come.
        QVERIFY2(startServer(), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 1000, before));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 10, { 8 }));
        QTRY_COMPARE_WITH_TIMEOUT(ImageWords(100, 1), QList<quint16>{ 8 }, 5000);
        QTRY_VERIFY(thread->StationAnswers(1));
        QTest::qWait(1000);
        QCOMPARE(m_Server.WriteOrder(QStringLiteral("hr")), QList<quint16>{});
        QCOMPARE(m_Server.Get(QStringLiteral("hr"), 1000, Writes), before);
    }

    // A device that never delivers an answer is a fault that stays shown,
    // whether the connection times out, is refused or is closed after each
    // request: the status never shows success or the start code meanwhile.
    void aLinkThatDeliversNoAnswerIsAFault_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<quint16>("status");
        QTest::newRow("closes after each request") << "closes" << quint16(BaseComProtocol::ResultRecvFailed);
        QTest::newRow("never answers") << "silent" << quint16(BaseComProtocol::ResultNoAnswer);
        QTest::newRow("refuses the connection") << "refuses" << quint16(ComThread::StatusNoConnection);
    }
    void aLinkThatDeliversNoAnswerIsAFault()
    {
        QFETCH(QString, device);
        QFETCH(quint16, status);
        std::unique_ptr<UnansweringDevice> peer;
        quint16 port = FreeTcpPort();
        if (device != QLatin1String("refuses")) {
            peer.reset(new UnansweringDevice(device == QLatin1String("closes") ? UnansweringDevice::Close
                                                                               : UnansweringDevice::Silent));
            peer->start();
            port = peer->WaitForPort();
            QVERIFY(port != 0);
        }
        const auto thread = Start(TcpLink, StandardBlock(TcpLink, port));
        QVERIFY(thread);
        QTRY_COMPARE_WITH_TIMEOUT(thread->GetStatus().code, status, 5000);
        QElapsedTimer sampled;
        sampled.start();
        while (sampled.elapsed() < 2500) {
            const quint16 code = thread->GetStatus().code;
            QVERIFY2(code == status || (code > BaseComProtocol::ResultOk && device == "closes"),
                     qPrintable(QString::number(code, 16)));
            QTest::qWait(20);
        }
        // A device that closes is connected again and again; a silent one
        // keeps its connection.
        if (peer)
            QVERIFY(peer->Requests() >= (device == QLatin1String("closes") ? 2 : 1));
    }

    void stopEndsWithinASecond_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<QString>("device");
        QTest::addColumn<quint16>("waitFor");   // status code at which the thread waits
        QTest::newRow("TCP device never up") << TcpLink << "never up" << quint16(ComThread::StatusNoConnection);
        QTest::newRow("TCP device gone") << TcpLink << "gone" << quint16(ComThread::StatusNoConnection);
        QTest::newRow("TCP device up, in a 5 s delay") << TcpLink << "up, long delay" << quint16(0);
        QTest::newRow("RTU device silent, 5 s time-out") << RtuLink << "silent" << quint16(0);
        QTest::newRow("RTU port that does not open") << RtuLink << "no port" << quint16(ComThread::StatusSettingsFailed);
    }
    void stopEndsWithinASecond()
    {
        QFETCH(ThreadLink, link);
        QFETCH(QString, device);
        QFETCH(quint16, waitFor);
        quint16 port = FreeTcpPort();
        if (device == QLatin1String("gone") || device == QLatin1String("up, long delay")) {
            QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
            port = m_Server.Port();
        }
        if (device == QLatin1String("up, long delay"))
            SpcData::Writer(SysReg::EthBlockGap + 2, 5000);
        if (device == QLatin1String("silent"))
            SpcData::Writer(SysReg::Com1Base + 6, 5000);
        if (device == QLatin1String("no port"))
            MapCom1(m_Dir->filePath(QStringLiteral("no-such-tty")));
        const auto thread = Start(link, StandardBlock(link, port));
        QVERIFY(thread);
        if (device == QLatin1String("gone")) {
            QTRY_VERIFY(thread->IsPassDone());
            m_Server.Stop();
        }
        QTRY_COMPARE(thread->GetStatus().code, waitFor);
        QTest::qWait(200);   // well inside a wait now

        const qint64 stopMs = StopMs(*thread);
        QVERIFY2(stopMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(stopMs)));
        QVERIFY(thread->isFinished());
    }

    // A serial port whose device is not there when the channel starts
    // shows the settings failure and is tried again until it opens; the
    // channel then reads its device as if it had been there from the start.
    void aPortThatDoesNotOpenIsTriedAgain()
    {
        QVERIFY2(StartServer(RtuLink), qPrintable(m_Server.Log()));
        const QString device = m_Dir->filePath(QStringLiteral("com1"));
        MapCom1(device);
        const auto thread = StartStandard(RtuLink);
        QVERIFY(thread);
        QTRY_COMPARE(thread->GetStatus().code, quint16(ComThread::StatusSettingsFailed));
        QVERIFY(!thread->IsPassDone());
        QVERIFY(QFile::link(m_Line.First(), device));
        QTRY_VERIFY(thread->IsPassDone());
        QTRY_COMPARE(Image(), ServerImage());
        QVERIFY(m_Server.Requests() > 0);
    }

    // A single read's requests are the only traffic of a channel whose
    // poll list is empty: the server's request count shows how its list was
    // cut and merged.
    void singleReadRequests_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("readLimit");
        QTest::addColumn<int>("mergeGap");
        QTest::addColumn<int>("requests");
        QTest::addColumn<quint16>("shownStation");   // status station before the read
        QTest::addColumn<quint16>("status");         // status code after it
        QTest::newRow("RTU 120 words at limit 50") << RtuLink << 1 << 50 << 10 << 3 << quint16(1) << quint16(1);
        QTest::newRow("TCP 120 words in one") << TcpLink << 1 << 50 << 10 << 1 << quint16(1) << quint16(1);
        QTest::newRow("RTU 100 and 105 merge with gap 10") << RtuLink << 2 << 100 << 10 << 1 << quint16(5) << quint16(2);
        QTest::newRow("RTU 100 and 105 apart with gap 2") << RtuLink << 2 << 100 << 2 << 2 << quint16(1) << quint16(1);
        QTest::newRow("RTU read limit 0 sends nothing") << RtuLink << 0 << 0 << 10 << 0 << quint16(1) << quint16(0);
        QTest::newRow("RTU read limit 0, another station shown") << RtuLink << 0 << 0 << 10 << 0 << quint16(5)
                                                                 << quint16(2);
    }
    void singleReadRequests()
    {
        QFETCH(ThreadLink, link);
        QFETCH(int, list);
        QFETCH(int, readLimit);
        QFETCH(int, mergeGap);
        QFETCH(int, requests);
        QFETCH(quint16, shownStation);
        QFETCH(quint16, status);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        MasterBlock block = StandardBlock(link, m_Server.Port());
        block.alwaysList.clear();
        block.readLimit = qint16(readLimit);
        block.mergeGap = qint16(mergeGap);
        const auto thread = Start(link, block);
        QVERIFY(thread);
        QTRY_VERIFY(thread->IsPassDone());
        const quint16 codeRegister = link == TcpLink ? SysReg::EthResult : SysReg::Com1Base + SysReg::PortResultOffset;
        const quint16 stationRegister = link == TcpLink ? SysReg::EthStation : SysReg::Com1Base + SysReg::PortStationOffset;
        SpcData::Writer(codeRegister, 2);
        SpcData::Writer(stationRegister, shownStation);
        const long before = m_Server.Requests();

        const SingleReadDone done = NewSingleReadDone();
        QVERIFY(thread->CallSingleSet(list, done));
        QTRY_VERIFY(*done);
        QVERIFY(!thread->IsSingleModel());
        QCOMPARE(thread->PollList(), List{});
        QVERIFY(before >= 0);
        QCOMPARE(m_Server.Requests() - before, long(requests));
        QCOMPARE(thread->GetStatus().code, status);
        if (requests > 0) {
            for (quint16 index : block.singleLists.at(list)) {
                const MapEntry e = block.readMap.at(index);
                QCOMPARE(ImageWords(e.image, e.length), m_Server.Get(QStringLiteral("hr"), e.devAddr, e.length));
            }
        }
    }

    void singleReadTakesItsTime()
    {
        // No server on the line: every read waits for its time-out.
        const auto thread = StartStandard(RtuLink);
        QVERIFY(thread);
        const SingleReadDone done = NewSingleReadDone();
        QVERIFY(thread->CallSingleSet(1, done));
        QVERIFY(thread->IsSingleModel());
        const SingleReadDone second = NewSingleReadDone();
        QVERIFY(!thread->CallSingleSet(0, second));
        QVERIFY(*second);
        // A frame change waits for the single read; its list follows it.
        thread->ChangeFrame(1);
        QCOMPARE(thread->PollList(), List{ 5 });
        QVERIFY(!*done);
        QTRY_VERIFY(*done);
        QCOMPARE(thread->PollList(), (List{ 0, 1, 2, 3, 4 }));
        QVERIFY(!thread->IsPassDone());
        QTRY_VERIFY_WITH_TIMEOUT(thread->IsPassDone(), 8000);
    }

    void refusedSingleRead_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("negative number") << -1;
        QTest::newRow("empty list") << 3;
        QTest::newRow("number beyond the lists") << 4;
    }
    void refusedSingleRead()
    {
        QFETCH(int, list);
        const auto thread = StartStandard(RtuLink);
        QVERIFY(thread);
        const SingleReadDone done = NewSingleReadDone();
        QVERIFY(!thread->CallSingleSet(list, done));
        QVERIFY(*done);
        QVERIFY(!thread->IsSingleModel());
        QVERIFY(!thread->CallSingleSet(list, SingleReadDone()));
    }

    void screensReplaceThePollList()
    {
        // A protocol without a driver yet: the lists work all the same.
        MasterBlock block = StandardBlock(RtuLink, 0);
        block.protocol = 1;
        block.frameLists = { { 6 }, { 4 } };
        block.dialogLists = { { 7 }, { 1 }, { 5 } };
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QCOMPARE(thread->PollList(), (List{ 0, 1, 2, 3 }));
        thread->ChangeFrame(0);
        QCOMPARE(thread->PollList(), (List{ 0, 1, 2, 3, 6 }));
        thread->OpenDialog(1, 0b101);
        QCOMPARE(thread->PollList(), (List{ 0, 1, 2, 3, 4, 5, 7 }));
        thread->CloseDialog(1, 0b100);
        QCOMPARE(thread->PollList(), (List{ 0, 1, 2, 3, 4, 5 }));
        QTRY_VERIFY(thread->IsPassDone());
    }

    void channelWithoutDriver()
    {
        FakeRecipe recipe;
        MasterBlock block = StandardBlock(RtuLink, 0);
        block.protocol = 12;
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread && thread->isRunning());
        QTRY_COMPARE(thread->GetStatus().code, quint16(ComThread::StatusImpossible));
        // Nothing waits for it for ever: writes are taken, recipe transfers
        // and single reads end.
        recipe.order = RecipeTransfer::OrderRead;
        RecipeTransfer::Install(&recipe);
        recipe.SetComState(1 << 1);
        DataWrite<unsigned short>(300, SendCode(RtuLink, 0), AttrPlc, 1);
        const SingleReadDone done = NewSingleReadDone();
        QVERIFY(thread->CallSingleSet(0, done));
        QTRY_VERIFY(*done);
        QTRY_VERIFY(g_SendCache.SendEmpty(0));
        QTRY_COMPARE(recipe.GetComState(), quint8(0));
        QTRY_VERIFY(thread->IsPassDone());
        QVERIFY(StopMs(*thread) < 1000);
    }

    void recipeTransfer_data()
    {
        QTest::addColumn<ThreadLink>("link");
        QTest::addColumn<quint8>("order");
        QTest::newRow("TCP write") << TcpLink << quint8(RecipeTransfer::OrderWrite);
        QTest::newRow("TCP read") << TcpLink << quint8(RecipeTransfer::OrderRead);
        QTest::newRow("RTU write") << RtuLink << quint8(RecipeTransfer::OrderWrite);
        QTest::newRow("RTU read again") << RtuLink << quint8(RecipeTransfer::OrderReadAgain);
    }
    void recipeTransfer()
    {
        QFETCH(ThreadLink, link);
        QFETCH(quint8, order);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 700, { 7, 8, 9 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 710, { 5, 6 }));
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 800, { 1, 1 }));
        const int connection = SlotOf(link) + 1;
        FakeRecipe recipe;
        recipe.order = order;
        // The middle element lives on another connection.
        recipe.items = { RecipeItem(connection, 700, 3), RecipeItem(connection % 3 + 1, 800, 2),
                         RecipeItem(connection, 710, 2) };
        recipe.data = { { 0, { 11, 22, 33 } }, { 1, { 66, 77 } }, { 2, { 44, 55 } } };
        RecipeTransfer::Install(&recipe);
        const auto thread = StartStandard(link);
        QVERIFY(thread);
        QTRY_VERIFY(thread->IsPassDone());
        recipe.SetComState(quint8(1 | 1 << connection));
        QTRY_COMPARE(recipe.GetComState(), quint8(1));   // its own bit only

        const QString complete = QStringLiteral("complete %1").arg(connection);
        if (order == RecipeTransfer::OrderWrite) {
            QCOMPARE(m_Server.Get(QStringLiteral("hr"), 700, 3), (QList<quint16>{ 11, 22, 33 }));
            QCOMPARE(m_Server.Get(QStringLiteral("hr"), 710, 2), (QList<quint16>{ 44, 55 }));
            QCOMPARE(recipe.calls, (QStringList{ "registers to recipe", "registers to recipe", complete }));
        } else {
            QCOMPARE(recipe.data.value(0), (List{ 7, 8, 9 }));
            QCOMPARE(recipe.data.value(2), (List{ 5, 6 }));
            // The first element may add a recipe, the later ones fill it.
            QCOMPARE(recipe.calls, (QStringList{ "set 0 add", "recipe to registers", "set 2", "recipe to registers",
                                                 complete }));
        }
        QCOMPARE(recipe.data.value(1), (List{ 66, 77 }));
        QCOMPARE(m_Server.Get(QStringLiteral("hr"), 800, 2), (QList<quint16>{ 1, 1 }));
    }

    // An upload from the device into the recipe memory keeps only what the
    // device delivered: a new ratio stays when the device answered, and is
    // taken back when it was silent or a read of the element was cut short
    // (the device refuses the register past its last), rather than kept
    // with zeros it never sent; the current ratio keeps its words then.
    void recipeUploadKeepsWhatWasDelivered_data()
    {
        QTest::addColumn<bool>("mayAdd");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<quint16>("address");   // of the element's 3 words
        QTest::addColumn<List>("ratios");       // every ratio's words after the upload
        QTest::newRow("new ratio, device answers") << true << true << quint16(700) << List{ 1, 2, 3, 7, 8, 9 };
        QTest::newRow("new ratio, device silent") << true << false << quint16(700) << List{ 1, 2, 3 };
        QTest::newRow("new ratio, read cut short") << true << true << quint16(9998) << List{ 1, 2, 3 };
        QTest::newRow("current ratio, device answers") << false << true << quint16(700) << List{ 7, 8, 9 };
        QTest::newRow("current ratio, read cut short") << false << true << quint16(9998) << List{ 1, 2, 3 };
    }
    void recipeUploadKeepsWhatWasDelivered()
    {
        QFETCH(bool, mayAdd);
        QFETCH(bool, answers);
        QFETCH(quint16, address);
        QFETCH(List, ratios);
        if (answers) {
            QVERIFY2(StartServer(RtuLink), qPrintable(m_Server.Log()));
            // the server's last registers are 9998 and 9999
            QVERIFY(m_Server.Set(QStringLiteral("hr"), address, address == 700 ? QList<quint16>{ 7, 8, 9 }
                                                                                : QList<quint16>{ 7, 8 }));
        }
        // one group of one element: 3 words of station 1 on COM1
        RecipeParamBytes::Group group;
        group.mayAdd = mayAdd;
        group.ratios = 1;
        group.elements = { { 1, 3, address, 0, 5, 0 } };
        group.ratioNames = QStringList{ QStringLiteral("r0") };
        group.elementNames = QStringList{ QStringLiteral("a") };
        Utility::s_PathFileFolder = m_Dir->path();
        QFile file(Utility::s_PathFileFolder + QStringLiteral("/RecipeParam"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecipeParamBytes::RecipeParam({ group }));
        file.close();
        QVERIFY(g_Recipe.Init());
        const auto reset = qScopeGuard([] { g_Recipe.Reset(); });
        RecipeTransfer::Install(&g_Recipe);
        // reads of two words at most: the element takes two requests
        MasterBlock block = StandardBlock(RtuLink, 0);
        block.readLimit = 2;
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QVERIFY(g_Recipe.SetOrd(2));
        // the main loop's part: the slots without a thread, and the refresh
        for (quint8 slot = 2; slot <= 4; ++slot)
            g_Recipe.ComComplete(slot);
        QTRY_VERIFY_WITH_TIMEOUT((g_Recipe.ParRefresh(), g_Recipe.GetOrd() == 0), 10000);
        QCOMPARE(int(g_Recipe.RatioCount(0)), ratios.size() / 3);
        QCOMPARE(int(SpcData::Read(SysReg::RecipeRatioCount)), ratios.size() / 3);
        List words;
        for (int w = 0; w < ratios.size(); ++w)
            words.append(g_Recipe.GetRecipe(quint16(w)));
        QCOMPARE(words, ratios);
        if (!answers)
            QCOMPARE(thread->GetStatus().code, quint16(BaseComProtocol::ResultNoAnswer));
        thread->Stop();
    }

    // A station switched off by its control bit is not asked for its
    // element, and an upload into a new ratio does not wait for it: the
    // ratio keeps what the others delivered.
    void recipeUploadWaitsForNoStationSwitchedOff()
    {
        RecipeParamBytes::Group group;
        group.mayAdd = true;
        group.ratios = 1;
        // element 0 in the panel, element 1 at register 700 of station 1 on COM1
        group.elements = { { 0, 1, 100, 0, 5, 0 }, { 1, 1, 700, 0, 5, 0 } };
        group.ratioNames = QStringList{ QStringLiteral("r0") };
        group.elementNames = QStringList{ QStringLiteral("a"), QStringLiteral("b") };
        Utility::s_PathFileFolder = m_Dir->path();
        QFile file(Utility::s_PathFileFolder + QStringLiteral("/RecipeParam"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RecipeParamBytes::RecipeParam({ group }));
        file.close();
        QVERIFY(g_Recipe.Init());
        const auto reset = qScopeGuard([] { g_Recipe.Reset(); });
        RecipeTransfer::Install(&g_Recipe);
        const auto thread = Start(RtuLink, StandardBlock(RtuLink, 0), { QStringLiteral("0_1.0") });
        QVERIFY(thread);
        g_CtrlAddr.SetAddrValue(0, true);
        const auto switchOn = qScopeGuard([] { g_CtrlAddr.SetAddrValue(0, false); });
        LocalWord[100] = 11;
        QVERIFY(g_Recipe.SetOrd(2));
        for (quint8 slot = 2; slot <= 4; ++slot)
            g_Recipe.ComComplete(slot);
        QTRY_VERIFY_WITH_TIMEOUT((g_Recipe.ParRefresh(), g_Recipe.GetOrd() == 0), 10000);
        QCOMPARE(g_Recipe.RatioCount(0), quint16(2));
        QCOMPARE((List{ g_Recipe.GetRecipe(0), g_Recipe.GetRecipe(1), g_Recipe.GetRecipe(2), g_Recipe.GetRecipe(3) }),
                 (List{ 1, 2, 11, 0 }));
        thread->Stop();
    }

    // A recipe transfer ordered while a pass is under way goes out with the
    // channel's next request, not after the rest of the pass.
    void recipeTransferIsTheNextRequest()
    {
        const int connection = SlotOf(TcpLink) + 1;
        FakeRecipe recipe;
        recipe.order = RecipeTransfer::OrderWrite;
        recipe.items = { RecipeItem(connection, 700, 3) };
        recipe.data = { { 0, { 11, 22, 33 } } };
        RecipeTransfer::Install(&recipe);
        const HandAnsweredDevice hand = StartHandAnswered([](MasterBlock& block) {
            // registers 10-26, 500-501 and 100-105: three requests a pass
            block.alwaysList = { 0, 1, 4, 6, 7 };
        });
        QVERIFY(hand.socket);
        QTcpSocket& device = *hand.socket;
        const auto address = [](const QByteArray& request) {
            return request.size() > 9 ? quint8(request.at(8)) << 8 | quint8(request.at(9)) : -1;
        };
        // The first request of a pass is out: two more reads would follow it.
        QByteArray request = NextRequest(device);
        for (int i = 0; i < 10 && address(request) != 10; ++i) {
            Answer(device, request, 1);
            request = NextRequest(device);
        }
        QCOMPARE(address(request), 10);
        recipe.SetComState(quint8(1 << connection));
        Answer(device, request, 1);
        request = NextRequest(device);
        QCOMPARE(FunctionOf(request), quint8(16));
        QCOMPARE(address(request), 700);
        QCOMPARE(request.mid(13), QByteArray("\x00\x0B\x00\x16\x00\x21", 6));   // 11, 22, 33
        Answer(device, request, 0);
        QTRY_COMPARE(recipe.GetComState(), quint8(0));
    }

    void disabledStationIsLeftAlone_data() { AddLinkRows(); }
    void disabledStationIsLeftAlone()
    {
        QFETCH(ThreadLink, link);
        QVERIFY2(StartServer(link), qPrintable(m_Server.Log()));
        const QString station = QStringLiteral("%1_1.0").arg(SlotOf(link));
        const auto thread = Start(link, StandardBlock(link, m_Server.Port()), { station });
        QVERIFY(thread);
        QTRY_COMPARE(Image(), ServerImage());

        g_CtrlAddr.SetAddrValue(0, true);
        QTest::qWait(int(ThreadTimeoutMs));
        const long before = m_Server.Requests();
        QVERIFY(m_Server.Set(QStringLiteral("hr"), 12, { 999 }));
        DataWrite<unsigned short>(300, SendCode(link, 0), AttrPlc, 0x5151);
        QTest::qWait(int(ThreadTimeoutMs));
        QCOMPARE(m_Server.Requests(), before);
        QVERIFY(ImageWords(102, 1) != QList<quint16>{ 999 });
        QVERIFY(g_SendCache.SendEmpty(quint8(SlotOf(link))));   // dropped, not kept

        g_CtrlAddr.SetAddrValue(0, false);
        QTRY_COMPARE(Image(), ServerImage());
    }

    // A controller that must be switched into a mode that takes writes (an
    // S7-200 put into RUN, an OMRON unit into MONITOR) is switched once, at
    // the channel's start, and only the station the maps name; a write it
    // refuses later switches nothing.
    void controllerModeOnlyAtStart_data()
    {
        QTest::addColumn<qint8>("protocol");
        QTest::addColumn<quint8>("regCode");
        QTest::addColumn<qint8>("kind");
        QTest::newRow("S7-200 PPI") << qint8(4) << quint8(0x84) << qint8(6);
        QTest::newRow("OMRON Host Link") << qint8(7) << quint8(0x82) << qint8(0);
    }
    void controllerModeOnlyAtStart()
    {
        QFETCH(qint8, protocol);
        QFETCH(quint8, regCode);
        QFETCH(qint8, kind);
        const int station = 3;
        const bool siemens = protocol == 4;
        std::unique_ptr<PtyDeviceSimulator> device;
        if (siemens)
            device.reset(new PpiSimulator(m_Line.Second(), station));
        else
            device.reset(new HostLinkSimulator(m_Line.Second(), station));
        device->start();
        auto switches = [&]() {
            return siemens ? static_cast<PpiSimulator*>(device.get())->StartJobs()
                           : static_cast<HostLinkSimulator*>(device.get())->ModeChanges().size();
        };
        MasterBlock block;
        block.protocol = protocol;
        MapEntry read = Words(10, 1, 100);
        read.station = station;
        read.regCode = regCode;
        read.kind = kind;
        MapEntry write = read;
        write.devAddr = 20;
        write.image = 300;
        block.readMap = { read };
        block.writeMap = { write };
        block.alwaysList = { 0 };
        block.frameLists = { {}, {} };
        block.dialogLists = { {}, {}, {} };
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QTRY_VERIFY(thread->IsPassDone());
        QTRY_COMPARE(device->Accesses().isEmpty(), false);
        QCOMPARE(switches(), 1);
        if (siemens)
            QCOMPARE(static_cast<PpiSimulator*>(device.get())->StartStation(), station);

        device->SetFault(PtyDeviceSimulator::Fault::ErrorCode);
        DataWrite<unsigned short>(300, SendCode(RtuLink, 0), AttrPlc, 0x5151);
        auto refusedWrites = [&]() {
            int writes = 0;
            for (const QByteArray& frame : device->Received())
                writes += siemens ? frame.size() > 17 && frame.at(17) == 0x05 : frame.mid(26, 4) == "0102";
            return writes;
        };
        QTRY_VERIFY(refusedWrites() >= 1);
        QTRY_VERIFY(g_SendCache.SendEmpty(0));
        // A few more passes, each refused as well.
        QTest::qWait(int(3 * ThreadTimeoutMs));
        QVERIFY(thread->GetStatus().code > BaseComProtocol::ResultOk);
        QCOMPARE(device->Cell(regCode, 20), quint16(0));
        QCOMPARE(switches(), 1);
        thread->Stop();
    }

    // A FATEK controller has no write for its inputs X: a set button on X5
    // sends nothing, is reported as a failed write, and the screen goes on
    // showing what the controller holds. A set button on Y3 of the same
    // channel reaches the controller.
    void aWriteTheDeviceCannotTakeIsReportedNotDone()
    {
        const int station = 1;
        FatekSimulator device(m_Line.Second(), station);
        device.start();
        MasterBlock block;
        block.protocol = 6;
        auto words = [&](quint8 regCode, quint16 image) {
            MapEntry e = Words(0, 1, image);
            e.station = station;
            e.regCode = regCode;
            return e;
        };
        auto bit = [&](quint8 regCode, quint16 devAddr, quint16 image, qint8 imageBit) {
            MapEntry e = Bit(devAddr, image, imageBit);
            e.station = station;
            e.regCode = regCode;
            return e;
        };
        // X0-X15 into image word 100, Y0-Y15 into 101.
        block.readMap = { words(1, 100), words(2, 101) };
        block.writeMap = { bit(1, 5, 100, 5), bit(2, 3, 101, 3) };
        block.alwaysList = { 0, 1 };
        block.frameLists = { {}, {} };
        block.dialogLists = { {}, {}, {} };
        device.SetBit("X", 2, true);
        CommLog log;
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QTRY_COMPARE(ImageWords(100, 2), (QList<quint16>{ 1 << 2, 0 }));

        DataWrite<bool>(100, SendCode(RtuLink, 0), AttrPlc | 5, true);
        WriteFaults::Fault fault;
        QTRY_VERIFY(g_WriteFaults.Current(0, fault));
        QCOMPARE(fault.code, quint16(BaseComProtocol::ResultBadRequest));
        QCOMPARE(fault.Where(), QString("bit 5"));
        QTRY_VERIFY(g_SendCache.SendEmpty(0));
        QTRY_COMPARE(ImageWords(100, 1), QList<quint16>{ 1 << 2 });
        QVERIFY(!device.Bit("X", 5));
        QVERIFY2(log.Lines().size() == 1 && log.Lines().first().contains("bit 5 (station 1) not sent: the protocol cannot write it"),
                 qPrintable(log.Lines().join('\n')));
        for (const QByteArray& frame : device.Received())
            QVERIFY2(frame.mid(3, 2) != "42" || frame.at(6) != 'X', frame.constData());

        DataWrite<bool>(101, SendCode(RtuLink, 1), AttrPlc | 3, true);
        QTRY_VERIFY(device.Bit("Y", 3));
        QTRY_COMPARE(ImageWords(100, 2), (QList<quint16>{ 1 << 2, 1 << 3 }));
        QVERIFY(thread->StationAnswers(station));
        thread->Stop();
    }

    // A 32-bit register of a catalogue Modbus device answers four bytes;
    // its two words reach the image in answer order. A station answering
    // two bytes holds half a value: nothing shows and the status says the
    // reply's length was wrong.
    void aThirtyTwoBitRegisterShowsOnlyWhole_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<quint16>>("image");
        QTest::addColumn<quint16>("status");
        using ModbusTestFrames::Hex;
        using ModbusTestFrames::WithCrc;
        QTest::newRow("four bytes") << WithCrc(Hex("01 03 04 2A 5C 7E 31")) << QList<quint16>{ 0x2A5C, 0x7E31 }
                                    << quint16(BaseComProtocol::ResultOk);
        QTest::newRow("two bytes") << WithCrc(Hex("01 03 02 2A 5C")) << QList<quint16>{ 0, 0 }
                                   << quint16(ComThread::StatusBadLength);
    }
    void aThirtyTwoBitRegisterShowsOnlyWhole()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QList<quint16>, image);
        QFETCH(quint16, status);
        // The same answer to every poll of the pass.
        ScriptedPtyPeer device(m_Line.Second(), QVector<QByteArray>(1000, answer).toList());
        device.start();
        MasterBlock block;
        block.protocol = 11;
        MapEntry e = Words(32, 2, 100);
        e.station = 1;
        e.regCode = 113;
        block.readMap = { e };
        block.alwaysList = { 0 };
        block.frameLists = { {}, {} };
        block.dialogLists = { {}, {}, {} };
        const auto thread = Start(RtuLink, block);
        QVERIFY(thread);
        QTRY_VERIFY(!device.Received().isEmpty());
        QCOMPARE(device.Received().first(), ModbusTestFrames::WithCrc(ModbusTestFrames::Hex("01 03 00 20 00 01")));
        if (status == BaseComProtocol::ResultOk) {
            QTRY_COMPARE(ImageWords(100, 2), image);
            QVERIFY(thread->GetStatus().code <= BaseComProtocol::ResultOk);
        } else {
            QTRY_COMPARE(thread->GetStatus().code, status);
            QCOMPARE(ImageWords(100, 2), image);
        }
        thread->Stop();
    }

    // --- set-up ----------------------------------------------------------------

    void ethernetDeviceRegisters_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<qint16>("port");
        QTest::addColumn<QList<quint16>>("registers");
        QTest::newRow("10.0.0.7:502") << "10.0.0.7" << qint16(502) << QList<quint16>{ 0x0A00, 0x0007, 502 };
        QTest::newRow("192.168.1.20:8000") << "192.168.1.20" << qint16(8000) << QList<quint16>{ 0xC0A8, 0x0114, 8000 };
        QTest::newRow("parts missing") << "10.1" << qint16(1) << QList<quint16>{ 0x0A01, 0, 1 };
        QTest::newRow("parts not numbers") << "a.b.c.d" << qint16(2) << QList<quint16>{ 0, 0, 2 };
        QTest::newRow("part above a byte") << "1.300.2.3" << qint16(3) << QList<quint16>{ 0x012C, 0x0203, 3 };
    }
    void ethernetDeviceRegisters()
    {
        QFETCH(QString, address);
        QFETCH(qint16, port);
        QFETCH(QList<quint16>, registers);
        MasterBlock block = StandardBlock(TcpLink, quint16(port));
        block.address = address;
        block.end = 0;   // written before the block is judged; no thread starts
        const StcComChannel channel = Load(TcpLink, block);
        QVERIFY(!channel.complete);
        ComThread thread(ComDataFile::EthernetSlot, channel);
        QList<quint16> got;
        for (quint16 r = SysReg::EthDeviceIp; r < SysReg::EthDeviceIp + 3; ++r)
            got.append(SpcData::Read(r));
        QCOMPARE(got, registers);
    }

    void incompleteBlockIsNotStarted_data() { AddLinkRows(); }
    void incompleteBlockIsNotStarted()
    {
        QFETCH(ThreadLink, link);
        MasterBlock block = StandardBlock(link, 0);
        block.end = 0x33;
        const StcComChannel channel = Load(link, block);
        QVERIFY(!channel.complete);
        SpcData::Writer(link == TcpLink ? SysReg::EthStation : SysReg::Com1Base + SysReg::PortStationOffset, 4);
        ComThread thread(quint8(SlotOf(link)), channel);
        QVERIFY(!thread.isRunning());
        QCOMPARE(thread.GetStatus().code, quint16(ComThread::StatusBadBlock));
        QCOMPARE(thread.GetStatus().station, quint16(0));
        thread.ChangeFrame(1);   // harmless
        QVERIFY(!thread.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestComThread)
#include "tst_comthread.moc"
