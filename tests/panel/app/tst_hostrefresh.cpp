// The host window in this process refreshing the objects of its screens:
// the host's services as the objects and their faces get them, and the 5 ms
// tick that refreshes the objects only when what they show may have
// changed (a register, the clock's second, a 100 ms duty, an object's own
// demand), and rests otherwise.
#include "HostWindowFixture.h"
#include "TestDefinitions.h"
#include "faces/BaseLampFnc.h"
#include "faces/LampFncFactory.h"
#include "ClockCon.h"
#include "ConditionRights.h"
#include "EmulatorArgs.h"
#include "DataAccess.h"
#include "Dialog.h"
#include "ErrorMemu.h"
#include "KeyBuff.h"
#include "Frame.h"
#include "HsDataSpl.h"
#include "AlarmEvent.h"
#include "MacroThread.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PanelClock.h"
#include "PanelServices.h"
#include "ParamErrorReport.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "EditRecipeExchangeDlg.h"
#include "EventCounter.h"
#include "RecipeParamBytes.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "RunEvents.h"
#include "SpcData.h"
#include "StcComDataMap.h"
#include "SysWarning.h"
#include "UDiskWidget.h"
#include "UdiskWaringMsg.h"
#include "Utility.h"
#include "WinControl.h"

#include <QAbstractButton>
#include <QTableWidget>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>
#include <dlfcn.h>
#include <memory>
#include <algorithm>
#include <thread>

namespace {

// What a screen object and the face of a lamp were built with.
const PanelServices* s_ObjectServices = nullptr;
QObject* s_ObjectHost = nullptr;
const PanelServices* s_FaceServices = nullptr;

QWidget* NewServicesProbe(QDataStream&, const ObjectContext& context)
{
    s_ObjectServices = context.services;
    s_ObjectHost = context.host;
    return new QWidget(context.parent);
}

class ServicesProbeFace : public BaseLampFnc
{
public:
    ServicesProbeFace(QDataStream&, const ObjectContext& context) { s_FaceServices = context.services; }
    bool Refresh() override { return false; }
    void Draw(QPainter*, QRectF) override {}
};

// A screen object that counts its refreshes; its record's byte asks for
// every tick. The objects that ask count the ticks for the others. While a
// test watches something, each refresh notes whether it holds: what an
// object that shows it would show.
int s_Ticks = 0;
std::function<bool()> s_Watch;

class RefreshProbe : public QWidget
{
    Q_OBJECT
public:
    // The record's byte: 0 the probe holds no demand, 1 it holds every
    // tick, more: it steps once every so many ticks and is due at its steps;
    // -1: it holds no demand and reads the blink phase and the clock, as a
    // blinking date display. But the stepping one, it shows LW600 and the
    // PLC image's word 0.
    RefreshProbe(QDataStream& stream, const ObjectContext& context)
        : QWidget(context.parent)
    {
        qint8 everyTick = 0;
        stream >> everyTick;
        m_Period = everyTick;
        if (m_Period > 1)
            m_Demand.DueIn(m_Period);
        else
            m_Demand.Set(everyTick == 1);
    }
    static constexpr quint16 ShownLocal = 600;
    bool EveryTick() const { return m_Demand.IsSet() && m_Period <= 1; }
    int Period() const { return m_Period; }

    int refreshes = 0;
    QList<int> ticks;   // the tick of each refresh
    QList<bool> watched;
    // a stepping probe: the window's tick and the time of each step
    QList<quint64> stepTicks;
    QList<qint64> stepTimes;

public Q_SLOTS:
    void slotTimeUpdate()
    {
        if (m_Period > 1) {
            m_Counted += m_Demand.Ticks();
            if (m_Counted >= m_Period) {
                m_Counted = 0;
                stepTicks << RefreshDemand::Now();
                stepTimes << QDateTime::currentMSecsSinceEpoch();
            }
            m_Demand.DueIn(m_Period - m_Counted);
            return;
        }
        ++refreshes;
        DataRead<quint16>(ShownLocal, 0, 0);
        DataRead<quint16>(0, 0, RegAttr::AreaPlc << 7);
        if (m_Period < 0) {
            g_PublicFnc.GetFlick();
            PanelClock::Second();
        }
        if (EveryTick())
            ++s_Ticks;
        ticks.append(s_Ticks);
        if (s_Watch)
            watched.append(s_Watch());
    }

private:
    int m_Period = 0;
    int m_Counted = 0;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};

// How a screen object reads what it shows, one row each: the word that
// changes what it shows is the first one, but for a 32-bit value and a
// text (the second) and a list (the third).
enum Family {
    LocalWordRead,
    LocalBitRead,
    LocalPairRead,
    LocalTextRead,
    ImageWordRead,
    ImageBitRead,
    ImageListRead,
    ClockRead
};
constexpr quint16 ReadBit = 3;

bool InImage(int family)
{
    return family >= ImageWordRead && family <= ImageListRead;
}

bool IsBit(int family)
{
    return family == LocalBitRead || family == ImageBitRead;
}

// The words an object of the family reads.
int Span(int family)
{
    switch (family) {
    case LocalPairRead:
    case LocalTextRead: return 2;
    case ImageListRead: return 3;
    default: return 1;
    }
}

int ChangedWord(int family)
{
    switch (family) {
    case LocalPairRead:
    case LocalTextRead: return 1;
    case ImageListRead: return 2;
    default: return 0;
    }
}

// What an object of the family shows while its changed word holds value
// and its other words 0.
quint32 Shown(int family, quint16 value)
{
    switch (family) {
    case LocalBitRead:
    case ImageBitRead: return (value >> ReadBit) & 1;
    case LocalPairRead:
    case LocalTextRead: return quint32(value) << 16;
    default: return value;
    }
}

// A screen object that shows what it reads from the registers at its
// refresh, as the object families read: its record is the family, the
// first address and a period: more than 0, it steps every so many ticks
// and is due at its steps only (a chart, a GIF), else it holds no demand.
class RegisterReader : public QWidget
{
    Q_OBJECT
public:
    RegisterReader(QDataStream& stream, const ObjectContext& context)
        : QWidget(context.parent)
    {
        stream >> m_Family >> m_Address >> m_Period;
        if (m_Period > 0)
            m_Demand.DueIn(m_Period);
    }
    int refreshes = 0;
    quint32 shown = 0xFFFFFFFF;
    quint16 Address() const { return m_Address; }

public Q_SLOTS:
    void slotTimeUpdate()
    {
        ++refreshes;
        const quint16 plc = RegAttr::AreaPlc << 7;
        switch (m_Family) {
        case LocalWordRead: shown = DataRead<quint16>(m_Address, 0, 0); break;
        case LocalBitRead: shown = DataRead<bool>(m_Address, 0, ReadBit); break;
        case LocalPairRead: shown = DataRead<quint32>(m_Address, 0, 0); break;
        case LocalTextRead: {
            QList<char> text;
            DataListRead<char>(m_Address, 0, 4, text);
            shown = 0;
            for (int i = 0; i < text.size(); ++i)
                shown |= quint32(quint8(text.at(i))) << (8 * i);
            break;
        }
        case ImageWordRead: shown = DataRead<quint16>(m_Address, 0, plc); break;
        case ImageBitRead: shown = DataRead<bool>(m_Address, 0, plc | ReadBit); break;
        case ImageListRead: {
            QList<short> values;
            DataListRead<short>(m_Address, plc, 3, values);
            shown = values.size() == 3 ? quint16(values.at(2)) : 0xFFFFFFFF;
            break;
        }
        case ClockRead: shown = SpcData::Read(m_Address); break;
        }
        if (m_Period > 0)
            m_Demand.DueIn(m_Period);
    }

private:
    qint8 m_Family = 0;
    quint16 m_Address = 0;
    qint16 m_Period = 0;
    RefreshDemand m_Demand{this, [this] { slotTimeUpdate(); }};
};

// A screen object that counts its paints and paints what it shows, taken
// from LW600 at its refreshes. Its record: how it comes to show it, and its
// x. What it shows and whether it is shown are only right after its first
// refresh for the first two, as for most objects of the panel.
enum PaintStart : qint8 {
    // shows nothing until its first refresh reads the value
    ValueAtRefresh,
    // built hidden; its first refresh shows it (a display condition)
    ShownAtRefresh,
    // reads the value when built already
    ValueAtBuild
};

// The screen a test shows: a frame after the empty one, a frame after one
// with objects, a pop-up window.
enum ShownScreen { NewFrame, FrameAfterFrame, NewWindow };

class PaintProbe : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint16 Word = 600;
    static constexpr quint32 Nothing = 0xFFFFFFFF;

    PaintProbe(QDataStream& stream, const ObjectContext& context)
        : QWidget(context.parent)
    {
        qint16 x = 0;
        stream >> m_Start >> x;
        setGeometry(x, 40, 30, 30);
        if (m_Start == ValueAtBuild)
            m_Shown = DataRead<quint16>(Word, 0, 0);
        if (m_Start == ShownAtRefresh) {
            m_Shown = DataRead<quint16>(Word, 0, 0);
            hide();
        }
    }
    // what each paint showed
    QList<quint32> painted;

public Q_SLOTS:
    void slotTimeUpdate()
    {
        const quint32 value = DataRead<quint16>(Word, 0, 0);
        if (value != m_Shown) {
            m_Shown = value;
            update();
        }
        if (isHidden())
            show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        painted << m_Shown;
        QPainter(this).fillRect(rect(), QColor::fromRgb(m_Shown));
    }

private:
    qint8 m_Start = ValueAtRefresh;
    quint32 m_Shown = Nothing;
};

// Counts the paint events of every widget.
class PaintCounter : public QObject
{
public:
    QHash<QObject*, int> paints;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[object];
        return false;
    }
};

// The ways a register changes.
enum Route {
    // a button's write, in the window's thread
    ButtonWrite,
    // a macro's write, from the macro thread
    MacroWrite,
    // the answer of a polled device, stored by its channel thread
    CommAnswer,
    // a channel thread's result code
    CommResult,
    // a list of words (a recipe into its registers, a user's name)
    ListWrite,
    // a service of the runtime (the 100 ms and 1 s duties)
    ServiceWrite,
    // the clock registers, by the 1 s duty from the panel's clock
    ClockDuty
};

// Changes word `word` (a bit of it for a bit family) to value by the route.
void ChangeBy(int route, int family, quint16 word, quint16 value)
{
    const quint16 attribute = InImage(family) ? quint16(RegAttr::AreaPlc << 7) : 0;
    const bool on = (value >> ReadBit) & 1;
    switch (route) {
    case ButtonWrite:
        if (IsBit(family))
            DataWrite<bool>(word, 0, attribute | ReadBit, on);
        else if (family == LocalPairRead)
            DataWrite<quint32>(word - 1, 0, attribute, quint32(value) << 16);
        else
            DataWrite<quint16>(word, 0, attribute, value);
        break;
    case MacroWrite:
        std::thread([=] {
            if (IsBit(family))
                DataWriteMacro<bool>(word, 0, attribute | ReadBit, on);
            else
                DataWriteMacro<quint16>(word, 0, attribute, value);
        }).join();
        break;
    case CommAnswer:
        std::thread([=] {
            StcComDataMap entry;
            entry.ImageAddr = word;
            entry.WordCount = 1;
            entry.BitNo = ReadBit;
            QWriteLocker lock(&g_ComDateLock);
            if (IsBit(family))
                entry.BitWrite(on);
            else
                entry.WordWrite({value});
        }).join();
        break;
    case CommResult:
        std::thread([=] {
            QWriteLocker lock(&g_InDateLock);
            StoreWord(LocalWord[word], value);
        }).join();
        break;
    case ListWrite:
        DataListWriter(word, 0, attribute, {value});
        break;
    case ServiceWrite:
        SpcData::Writer(word, value);
        break;
    default:
        break;
    }
}

// What the objects show besides the registers, one row each.
enum Source {
    BlinkPhase,
    Language,
    Rights,
    LoginCloses,
    RecipeMemory,
    WindowOpens,
    WindowCloses,
    KeyboardOpens,
    AlarmRises,
    ClockSecond
};

} // namespace

class TestHostRefresh : public QObject, public HostWindowFixture
{
    Q_OBJECT

    // Waits for the blink phase to move and for the refresh that follows.
    bool AfterBlinkMove()
    {
        const bool phase = g_PublicFnc.GetFlick();
        return QTest::qWaitFor([&] { return g_PublicFnc.GetFlick() != phase; }, 5000)
            && QTest::qWaitFor([&] { return m_Host->RefreshResting(); }, 5000);
    }

    // The clock registers as the 1 s duty writes them, from the clock the
    // test has just set: now, rather than at the duty's next run.
    static void WriteClockRegisters()
    {
        QList<unsigned short> time;
        ClockCon::GetBCDTime(time);
        SpcData::ClockWriter(time);
    }

private Q_SLOTS:
    // The blink phase turns on every third 100 ms duty: the tests that
    // follow its moves wait 300 ms for each, rather than the 600 ms of the
    // usual period, and two duties between moves still do not move it.
    void initTestCase() { WriteProject(QStringLiteral(QNP_RECORDING_MACRO), 2); }
    void cleanupTestCase() { ForgetProject(); }
    void init() { StartEach(); }
    void cleanup()
    {
        EndEach();
        s_Watch = nullptr;
    }

    // An object of frame 1 (kind 7 stands for any kind) and the face of a
    // lamp there (code 9 for any face) reach the host's own services: its
    // history-data sampler and its one-shot reads.
    void theScreenObjectsReachTheHostsServices()
    {
        ObjectFactory::Register(7, &NewServicesProbe);
        LampFncFactory::Register(9, &LampFncFactory::Make<ServicesProbeFace>);
        const QByteArray objects = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(0xAB) << qint8(7);
            s << qint8(0xAB) << qint8(0) << QRect(0, 0, 10, 10) << qint8(0) << qint8(9);
            s << qint8(PanelFormat::EndMarker);
        });
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame().chopped(1) + objects));
        g_WinControl.SetFrame(1);
        QTRY_VERIFY(g_WinControl.GetFrame() == 1 && m_Host->CurrentFrame() && s_FaceServices);
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame()));
        QCOMPARE(s_ObjectHost, m_Host.get());
        QVERIFY(s_ObjectServices);
        QCOMPARE(s_ObjectServices->host, static_cast<ScreenHost*>(m_Host.get()));
        QVERIFY(s_ObjectServices->history);
        QCOMPARE(s_ObjectServices->history->parent(), m_Host.get());
        QCOMPARE(s_ObjectServices->keyboards, PanelServices::Process().keyboards);
        QCOMPARE(s_FaceServices, s_ObjectServices);
    }

    // The 5 ms tick refreshes the objects only when what they show may have
    // changed: a register, the clock's second, or a 100 ms duty (screens,
    // windows, blink phase, language, rights); an object that times
    // something is refreshed on every tick all the same.
    void theObjectsAreRefreshedWhenWhatTheyShowMayHaveChanged()
    {
        ObjectFactory::Register(7, &ObjectFactory::Make<RefreshProbe>);
        // the one that shows reads the clock and the blink phase too
        const QByteArray objects = PanelFiles::Bytes([](QDataStream& s) {
            s << qint8(0xAB) << qint8(7) << qint8(-1);
            s << qint8(0xAB) << qint8(7) << qint8(1);
            s << qint8(PanelFormat::EndMarker);
        });
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame().chopped(1) + objects));
        g_WinControl.SetFrame(1);
        QTRY_VERIFY(m_Host->CurrentFrame() && m_Host->CurrentFrame()->findChildren<RefreshProbe*>().size() == 2);
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame()));
        const QList<RefreshProbe*> probes = m_Host->CurrentFrame()->findChildren<RefreshProbe*>();
        RefreshProbe* shows = probes.at(0)->EveryTick() ? probes.at(1) : probes.at(0);
        RefreshProbe* times = probes.at(0)->EveryTick() ? probes.at(0) : probes.at(1);
        QVERIFY(!shows->EveryTick() && times->EveryTick());

        // Idle, only the 100 ms duties, the clock's seconds and the
        // registers the host's own duties write refresh it: some 12 times
        // a second, however many ticks a busy machine lets through.
        const int ticks = s_Ticks, refreshes = shows->refreshes;
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(s_Ticks >= ticks + 200, 20000);
        const qint64 ms = clock.elapsed();
        const int idle = shows->refreshes - refreshes;
        QVERIFY2(idle >= 1 && idle <= ms / 50 + 5,
                 qPrintable(QStringLiteral("%1 refreshes in %2 ticks, %3 ms").arg(idle).arg(s_Ticks - ticks).arg(ms)));

        // A changed register is shown at the next tick, whichever way it
        // came; writing what a register holds already changes nothing.
        for (quint16 value = 1; value <= 6; ++value) {
            const int before = shows->refreshes;
            QTRY_VERIFY(shows->refreshes > before);
            const int written = s_Ticks;
            if (value % 2)
                SpcData::Writer(600, value);
            else
                DataWrite<quint16>(600, 0, 0, value);
            const int seen = shows->refreshes;
            QTRY_VERIFY(shows->refreshes > seen);
            // the first refresh after the write; later ones may follow while the test waits
            const int shown = shows->ticks.at(seen);
            QVERIFY2(shown - written <= 2,
                     qPrintable(QStringLiteral("written at tick %1, shown at %2").arg(written).arg(shown)));
        }
    }

    // A frame or a pop-up window shown by the main loop is painted once,
    // and so is each of its objects, whatever their first refresh found:
    // the first picture already shows what the registers hold. The objects
    // of one row start the same way; the last row mixes them.
    void aNewScreenIsPaintedOnce_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<int>>("starts");
        const QList<int> mixed{ValueAtRefresh, ShownAtRefresh, ValueAtBuild, ValueAtRefresh};
        for (const int screen : {NewFrame, FrameAfterFrame, NewWindow}) {
            const char* name = screen == NewWindow ? "window" : screen == NewFrame ? "frame" : "frame after frame";
            QTest::addRow("%s, value at the first refresh", name) << screen << QVector<int>(4, ValueAtRefresh).toList();
            QTest::addRow("%s, shown at the first refresh", name) << screen << QVector<int>(4, ShownAtRefresh).toList();
            QTest::addRow("%s, value when built", name) << screen << QVector<int>(4, ValueAtBuild).toList();
            QTest::addRow("%s, mixed", name) << screen << mixed;
        }
    }
    void aNewScreenIsPaintedOnce()
    {
        QFETCH(int, screen);
        QFETCH(QList<int>, starts);
        ObjectFactory::Register(7, &ObjectFactory::Make<PaintProbe>);
        const QByteArray objects = PanelFiles::Bytes([&](QDataStream& s) {
            for (int i = 0; i < starts.size(); ++i)
                s << qint8(0xAB) << qint8(7) << qint8(starts.at(i)) << qint16(10 + 40 * i);
            s << qint8(PanelFormat::EndMarker);
        });
        // the frame after a frame is frame 0, shown again after frame 1
        QStringList files{ProjectFile(screen == NewWindow ? "dialog_0" : "frame_1")};
        if (screen == FrameAfterFrame)
            files << ProjectFile("frame_0");
        QList<QByteArray> empty;
        for (const QString& file : files) {
            empty << Get(file);
            QVERIFY(Put(file, empty.constLast().chopped(1) + objects));
        }
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < files.size(); ++i)
                Put(files.at(i), empty.at(i));
        });
        const quint16 value = 0x3456;
        SpcData::Writer(PaintProbe::Word, value);
        m_Host->resize(800, 480);
        m_Host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Host.get()));
        if (screen == FrameAfterFrame) {
            const QPointer<Frame> before = m_Host->CurrentFrame();
            g_WinControl.SetFrame(1);
            QTRY_VERIFY(!before && m_Host->CurrentFrame());
        }
        RunEvents(200);

        PaintCounter counter;
        qApp->installEventFilter(&counter);
        const auto stop = qScopeGuard([&] { qApp->removeEventFilter(&counter); });
        QWidget* shown = nullptr;
        if (screen == NewWindow) {
            g_WinControl.SetDialog(0, true);
            QTRY_VERIFY((shown = m_Host->CurrentFrame()->findChild<Dialog*>(QStringLiteral("/dialog_0"))));
        } else {
            const QPointer<Frame> before = m_Host->CurrentFrame();
            g_WinControl.SetFrame(screen == FrameAfterFrame ? 0 : 1);
            QTRY_VERIFY(!before && m_Host->CurrentFrame());
            shown = m_Host->CurrentFrame();
        }
        // past the first refresh and its paints
        RunEvents(300);
        const QList<PaintProbe*> probes = shown->findChildren<PaintProbe*>();
        QCOMPARE(probes.size(), starts.size());
        QCOMPARE(counter.paints.value(shown), 1);
        if (screen != NewWindow)
            QCOMPARE(counter.paints.value(m_Host->Banner()), 1);
        for (PaintProbe* probe : probes) {
            QVERIFY(probe->isVisible());
            QCOMPARE(probe->painted, QList<quint32>{value});
        }
    }

    // A register changed by any route reaches every object that reads it,
    // at the next ticks, whatever the family of the object; an object that
    // reads the next words is not refreshed for it. One row per route, with
    // an object of each family the route reaches; the last rows' objects
    // step every 4000 ticks (20 s) and are due only then, yet a change of
    // what they read reaches them at the next ticks all the same.
    void aChangedRegisterReachesTheObjectsThatReadIt_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QList<int>>("families");
        QTest::addColumn<qint16>("period");
        QTest::newRow("a button") << int(ButtonWrite)
                                  << QList<int>{LocalWordRead, LocalBitRead, LocalPairRead, ImageWordRead, ImageBitRead}
                                  << qint16(0);
        QTest::newRow("a macro") << int(MacroWrite)
                                 << QList<int>{LocalWordRead, LocalBitRead, ImageWordRead, ImageListRead} << qint16(0);
        QTest::newRow("a device's answer") << int(CommAnswer)
                                           << QList<int>{ImageWordRead, ImageBitRead, ImageListRead} << qint16(0);
        QTest::newRow("a channel's result code") << int(CommResult) << QList<int>{LocalWordRead} << qint16(0);
        QTest::newRow("a list write") << int(ListWrite)
                                      << QList<int>{LocalWordRead, LocalPairRead, LocalTextRead, ImageWordRead,
                                                    ImageListRead}
                                      << qint16(0);
        QTest::newRow("a service") << int(ServiceWrite) << QList<int>{LocalWordRead, LocalTextRead} << qint16(0);
        QTest::newRow("the clock duty") << int(ClockDuty) << QList<int>{ClockRead} << qint16(0);
        QTest::newRow("a button, to stepping objects") << int(ButtonWrite)
                                                       << QList<int>{LocalWordRead, ImageWordRead, ImageBitRead}
                                                       << qint16(4000);
        QTest::newRow("a device's answer, to stepping objects") << int(CommAnswer) << QList<int>{ImageListRead}
                                                                << qint16(4000);
        QTest::newRow("the clock duty, to a stepping object") << int(ClockDuty) << QList<int>{ClockRead}
                                                              << qint16(4000);
    }
    void aChangedRegisterReachesTheObjectsThatReadIt()
    {
        QFETCH(int, route);
        QFETCH(QList<int>, families);
        QFETCH(qint16, period);
        static QDateTime s_Now;
        s_Now = QDateTime(QDate(2026, 5, 4), QTime(10, 0, 20));
        PanelClock::SetSource([] { return s_Now; });
        WriteClockRegisters();
        QCOMPARE(SpcData::Read(SysReg::Year + 5), quint16(0x20));
        QVERIFY(g_ComWord.size() >= 10);
        // Each family's object reads from `first` on, the one beside it
        // (a local word beside the clock) the words right after, left at 0.
        struct Pair
        {
            int family;
            quint16 first;
            quint16 next;
            RegisterReader* reader = nullptr;
            RegisterReader* beside = nullptr;
        };
        QList<Pair> pairs;
        quint16 local = 700, image = 0;
        for (int family : families) {
            quint16& at = InImage(family) ? image : local;
            const int span = Span(family);
            if (family == ClockRead)
                pairs.append({family, quint16(SysReg::Year + 5), at});
            else
                pairs.append({family, at, quint16(at + span)});
            DataListWriter(at, 0, InImage(family) ? quint16(RegAttr::AreaPlc << 7) : 0, QVector<quint16>(2 * span, 0).toList());
            at += quint16(2 * span);
        }
        ObjectFactory::Register(7, &ObjectFactory::Make<RegisterReader>);
        const QByteArray objects = PanelFiles::Bytes([&](QDataStream& s) {
            for (const Pair& pair : qAsConst(pairs)) {
                s << qint8(0xAB) << qint8(7) << qint8(pair.family) << pair.first << period;
                s << qint8(0xAB) << qint8(7) << qint8(pair.family == ClockRead ? LocalWordRead : pair.family)
                  << pair.next << period;
            }
            s << qint8(PanelFormat::EndMarker);
        });
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame().chopped(1) + objects));
        g_WinControl.SetFrame(1);
        QTRY_VERIFY(m_Host->CurrentFrame()
                    && m_Host->CurrentFrame()->findChildren<RegisterReader*>().size() == 2 * pairs.size());
        QVERIFY(Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame()));
        // in the order they were built
        const QList<RegisterReader*> readers = m_Host->CurrentFrame()->findChildren<RegisterReader*>();
        for (int i = 0; i < pairs.size(); ++i) {
            pairs[i].reader = readers.at(2 * i);
            pairs[i].beside = readers.at(2 * i + 1);
            QCOMPARE(pairs[i].reader->Address(), pairs[i].first);
            QTRY_VERIFY(pairs[i].reader->refreshes > 0 && pairs[i].beside->refreshes > 0);
        }

        for (const quint16 value : {quint16(0x5A08), quint16(0x2A30)}) {
            QTRY_VERIFY(m_Host->RefreshResting());
            QList<int> besideBefore;
            for (const Pair& pair : qAsConst(pairs))
                besideBefore << pair.beside->refreshes;
            if (route == ClockDuty)
                s_Now = s_Now.addSecs(value == 0x5A08 ? 21 : 3);
            for (const Pair& pair : qAsConst(pairs)) {
                if (route != ClockDuty)
                    ChangeBy(route, pair.family, pair.first + quint16(ChangedWord(pair.family)), value);
            }
            for (int i = 0; i < pairs.size(); ++i) {
                const int second = s_Now.time().second();
                const quint32 expected = route == ClockDuty ? quint32(second / 10 * 16 + second % 10)
                                                            : Shown(pairs[i].family, value);
                QTRY_COMPARE_WITH_TIMEOUT(pairs[i].reader->shown, expected, 3000);
                QVERIFY2(pairs[i].beside->refreshes == besideBefore.at(i),
                         qPrintable(QStringLiteral("family %1").arg(pairs[i].family)));
            }
        }
    }

    // Builds frame 1 with one RegisterReader for each (family, first word)
    // and returns them in that order once each was refreshed, or none.
    QList<RegisterReader*> ShowReaders(const QList<QPair<int, quint16>>& readers)
    {
        ObjectFactory::Register(7, &ObjectFactory::Make<RegisterReader>);
        const QByteArray objects = PanelFiles::Bytes([&](QDataStream& s) {
            for (const auto& reader : readers)
                s << qint8(0xAB) << qint8(7) << qint8(reader.first) << reader.second << qint16(0);
            s << qint8(PanelFormat::EndMarker);
        });
        if (!Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame().chopped(1) + objects))
            return {};
        g_WinControl.SetFrame(1);
        QList<RegisterReader*> shown;
        // a wait that runs out leaves too few readers: the caller sees an empty list
        static_cast<void>(QTest::qWaitFor([&] {
            shown = m_Host->CurrentFrame() ? m_Host->CurrentFrame()->findChildren<RegisterReader*>()
                                           : QList<RegisterReader*>();
            return shown.size() == readers.size()
                && std::all_of(shown.begin(), shown.end(), [](RegisterReader* r) { return r->refreshes > 0; });
        }));
        Put(ProjectFile("frame_1"), PanelFiles::EmptyFrame());
        return shown.size() == readers.size() ? shown : QList<RegisterReader*>();
    }

    // Whatever a device stores between two refresh ticks reaches the
    // objects that read it: the last of two changes of a word, a word
    // changed and back and changed again at a later tick, a bit set and
    // cleared, other bits of its word moving around a bit that stays, and
    // the word beside it (in the same block of words) changing with it.
    // A burst's stores are made one after the other in the window's thread
    // (each by the route's own thread, joined), so that no tick runs
    // between them; the tick rests before each burst. The stores: "o:v"
    // stores value v (hex) in the word at offset o from the reader's, "b:v"
    // sets (1) or clears (0) the reader's bit alone; "|" ends a burst. A
    // word reader and a bit reader of the same word, of the image and of
    // the local words, follow the same stores.
    void aStoreBetweenTwoTicksIsNeverMissed_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("stores");
        const struct
        {
            const char* name;
            int route;
        } routes[] = {{"a device's answer", CommAnswer}, {"a button", ButtonWrite}, {"a macro", MacroWrite}};
        const struct
        {
            const char* name;
            const char* stores;
        } rows[] = {
            {"a word changed twice", "0:11 0:22 | 0:33 0:48"},
            {"a word changed and back, then again", "0:18 | 0:20 0:18 | 0:20"},
            {"its bit set and cleared, then set", "b:1 | b:0 | b:1 b:0 | b:1"},
            {"the other bits move around its bit", "0:8 | 0:1f | 0:f7 | 0:fe 0:f6 | 0:8"},
            {"the word beside it changes with it", "1:5 0:8 | 0:0 1:6 | 1:7 | 1:0 0:9 1:8"},
        };
        for (const auto& route : routes) {
            for (const auto& row : rows)
                QTest::addRow("%s: %s", route.name, row.name) << route.route << QString::fromLatin1(row.stores);
        }
    }
    void aStoreBetweenTwoTicksIsNeverMissed()
    {
        QFETCH(int, route);
        QFETCH(QString, stores);
        QVERIFY(g_ComWord.size() >= 10);
        // image words 4 and 5, local words 720 and 721: each pair within
        // one block of 64 words
        const quint16 image = 4, local = 720;
        const bool device = route == CommAnswer;
        const quint16 first = device ? image : local;
        const int wordFamily = device ? ImageWordRead : LocalWordRead;
        const int bitFamily = device ? ImageBitRead : LocalBitRead;
        const quint16 attribute = device ? quint16(RegAttr::AreaPlc << 7) : 0;
        DataListWriter(first, 0, attribute, {0, 0});
        const QList<RegisterReader*> readers = ShowReaders({{wordFamily, first}, {bitFamily, first}});
        QCOMPARE(readers.size(), 2);
        QCOMPARE(readers.at(0)->shown, 0u);
        quint16 held[2] = {0, 0};
        for (const QString& burst : stores.split(QLatin1Char('|'))) {
            QTRY_VERIFY(m_Host->RefreshResting());
            for (const QString& store : burst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList parts = store.split(QLatin1Char(':'));
                QCOMPARE(parts.size(), 2);
                const quint16 value = parts.at(1).toUShort(nullptr, 16);
                if (parts.at(0) == QLatin1String("b")) {
                    held[0] = quint16(value ? held[0] | (1u << ReadBit) : held[0] & ~(1u << ReadBit));
                    ChangeBy(route, bitFamily, first, quint16(value << ReadBit));
                } else {
                    const int offset = parts.at(0).toInt();
                    held[offset] = value;
                    ChangeBy(route, wordFamily, quint16(first + offset), value);
                }
            }
            QCOMPARE(DataRead<quint16>(first, 0, attribute), held[0]);
            QCOMPARE(DataRead<quint16>(quint16(first + 1), 0, attribute), held[1]);
            QTRY_COMPARE_WITH_TIMEOUT(readers.at(0)->shown, quint32(held[0]), 3000);
            QTRY_COMPARE_WITH_TIMEOUT(readers.at(1)->shown, quint32((held[0] >> ReadBit) & 1), 3000);
            // and it stays so: no tick to come shows anything else
            QTRY_VERIFY(m_Host->RefreshResting());
            QCOMPARE(readers.at(0)->shown, quint32(held[0]));
            QCOMPARE(readers.at(1)->shown, quint32((held[0] >> ReadBit) & 1));
        }
    }

    // Shows frame n with one probe of each kind (the probe's record byte)
    // and returns them in that order, or none.
    QList<RefreshProbe*> ShowProbes(quint16 n, const QList<int>& kinds)
    {
        ObjectFactory::Register(7, &ObjectFactory::Make<RefreshProbe>);
        const QByteArray objects = PanelFiles::Bytes([&kinds](QDataStream& s) {
            for (int kind : kinds)
                s << qint8(0xAB) << qint8(7) << qint8(kind);
            s << qint8(PanelFormat::EndMarker);
        });
        const QString file = ProjectFile(QStringLiteral("frame_%1").arg(n));
        if (!Put(file, PanelFiles::EmptyFrame().chopped(1) + objects))
            return {};
        g_WinControl.SetFrame(n);
        const auto probes = [&]() -> QList<RefreshProbe*> {
            const QList<RefreshProbe*> shown =
                m_Host->CurrentFrame() ? m_Host->CurrentFrame()->findChildren<RefreshProbe*>() : QList<RefreshProbe*>();
            if (shown.size() != kinds.size())
                return {};
            for (int i = 0; i < kinds.size(); ++i) {
                if (shown.at(i)->Period() != kinds.at(i))
                    return {};
            }
            return shown;
        };
        // a wait that runs out gives the caller no probes
        static_cast<void>(QTest::qWaitFor([&] { return !probes().isEmpty(); }));
        Put(file, PanelFiles::EmptyFrame());
        return probes();
    }

    // Shows frame n with one refresh probe whose record byte is everyTick.
    RefreshProbe* ShowProbe(quint16 n, int everyTick)
    {
        const QList<RefreshProbe*> shown = ShowProbes(n, {everyTick});
        return shown.isEmpty() ? nullptr : shown.first();
    }

    // With nothing on the screen that times something, the 5 ms tick rests
    // between the changes (the host's other timers go on), and a register
    // change wakes it at once, whichever thread makes it, and refreshes the
    // object that shows the register; writing what a register holds already
    // lets it rest, and a register no object shows wakes it for nothing.
    void theRefreshTickRestsUntilARegisterChanges_data()
    {
        QTest::addColumn<bool>("ownThread");
        QTest::addColumn<bool>("sameValue");
        QTest::addColumn<bool>("imageWord");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a local word from another thread") << true << false << false << false << true;
        QTest::newRow("a local word from the window's thread") << false << false << false << false << true;
        QTest::newRow("a PLC image word from another thread") << true << false << true << false << true;
        QTest::newRow("the value the local word holds") << true << true << false << false << true;
        QTest::newRow("a window started before the old one went") << true << false << false << true << true;
        QTest::newRow("a local word no object shows") << true << false << false << false << false;
        QTest::newRow("a PLC image word no object shows") << true << false << true << false << false;
    }
    void theRefreshTickRestsUntilARegisterChanges()
    {
        QFETCH(bool, ownThread);
        QFETCH(bool, sameValue);
        QFETCH(bool, imageWord);
        QFETCH(bool, replaced);
        QFETCH(bool, shown);
        if (replaced)
            StartHost();
        RefreshProbe* shows = ShowProbe(1, false);
        QVERIFY(shows);
        QTRY_VERIFY(m_Host->RefreshResting());

        // The 20 ms, 100 ms and 1 s timers and the refresh after each
        // 100 ms duty: some 72 timer events a second, never the 200 of a
        // 5 ms tick alone.
        EventCounter timers(QEvent::Timer);
        m_Host->installEventFilter(&timers);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        m_Host->removeEventFilter(&timers);
        QVERIFY2(timers.count < clock.elapsed() / 8,
                 qPrintable(QStringLiteral("%1 timer events in %2 ms").arg(timers.count).arg(clock.elapsed())));

        // rested a tick's time, so that a change wakes it at once
        QTRY_VERIFY(m_Host->RefreshRestingMs() >= 5);
        if (imageWord)
            QVERIFY(g_ComWord.size() >= 2);
        const quint16 local = shown ? RefreshProbe::ShownLocal : RefreshProbe::ShownLocal + 1;
        const size_t image = shown ? 0 : 1;
        const quint16 value = sameValue ? SpcData::Read(local) : quint16(SpcData::Read(local) + 1);
        const auto write = [&] {
            if (imageWord) {
                QWriteLocker lock(&g_ComDateLock);
                StoreWord(g_ComWord[image], quint16(g_ComWord[image] + 1));
            } else {
                SpcData::Writer(local, value);
            }
        };
        const int before = shows->refreshes;
        if (ownThread)
            std::thread(write).join();
        else
            write();
        // The wake is an event posted to the window, and the tick runs at
        // once (no timer runs here); then it rests again.
        QCoreApplication::sendPostedEvents(m_Host.get(), QEvent::MetaCall);
        QCOMPARE(shows->refreshes, sameValue || !shown ? before : before + 1);
        QVERIFY(m_Host->RefreshResting());
    }

    // While registers change all the time, a change that comes less than a
    // tick's time after the last tick waits for the next 5 ms tick instead
    // of a tick (and a repaint) of its own; it is shown there.
    void aChangeRightAfterATickIsShownAtTheNextTick()
    {
        RefreshProbe* shows = ShowProbe(1, false);
        QVERIFY(shows);
        bool deferred = false;
        for (int attempt = 0; attempt < 5 && !deferred; ++attempt) {
            QTRY_VERIFY(m_Host->RefreshRestingMs() >= 5);
            const int before = shows->refreshes;
            SpcData::Writer(RefreshProbe::ShownLocal, quint16(SpcData::Read(RefreshProbe::ShownLocal) + 1));
            QCoreApplication::sendPostedEvents(m_Host.get(), QEvent::MetaCall);
            QCOMPARE(shows->refreshes, before + 1);
            // the tick that ran rests again at once
            if (!m_Host->RefreshResting() || m_Host->RefreshRestingMs() >= 3)
                continue;
            SpcData::Writer(RefreshProbe::ShownLocal, quint16(SpcData::Read(RefreshProbe::ShownLocal) + 1));
            QCoreApplication::sendPostedEvents(m_Host.get(), QEvent::MetaCall);
            if (m_Host->RefreshRestingMs() >= 0 || shows->refreshes != before + 1)
                continue;
            deferred = true;
            QTRY_COMPARE_WITH_TIMEOUT(shows->refreshes, before + 2, 1000);
        }
        QVERIFY(deferred);
    }

    // An object that times something (a flashing or moving object, a chart)
    // keeps the tick going; one that starts to while the tick rests wakes
    // it, and the tick rests again when it lets go.
    void anObjectThatTimesSomethingKeepsTheTickGoing()
    {
        RefreshProbe* times = ShowProbe(1, true);
        QVERIFY(times);
        const int ticks = s_Ticks;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 500) {
            QVERIFY(!m_Host->RefreshResting());
            QTest::qWait(20);
        }
        QVERIFY2(s_Ticks - ticks >= 20, qPrintable(QStringLiteral("%1 ticks").arg(s_Ticks - ticks)));

        QVERIFY(ShowProbe(0, false));
        QTRY_VERIFY(m_Host->RefreshResting());
        int refreshes = 0;
        RefreshDemand flashing([&] { ++refreshes; });
        flashing.Set(true);
        QVERIFY(!m_Host->RefreshResting());
        QTRY_VERIFY(refreshes >= 10);
        QVERIFY(!m_Host->RefreshResting());
        flashing.Set(false);
        QTRY_VERIFY(m_Host->RefreshResting());
    }

    // A demand that no object of a screen owns (so that no screen's
    // refresh follows it) is made due by the window itself when a word its
    // refresh read changes, long before its next step; not when a word
    // beside it does.
    void aDemandOfNoScreenIsDueWhenWhatItReadChanges()
    {
        QVERIFY(ShowProbe(1, 0));
        constexpr quint16 Word = 710;
        DataWrite<quint16>(Word, 0, 0, 0);
        DataWrite<quint16>(Word + 1, 0, 0, 0);
        QList<quint16> seen;
        RefreshDemand* self = nullptr;
        RefreshDemand stepping([&] {
            seen << DataRead<quint16>(Word, 0, 0);
            self->DueIn(4000);
        });
        self = &stepping;
        stepping.DueIn(1);
        QTRY_COMPARE(seen.size(), 1);
        QTRY_VERIFY(m_Host->RefreshResting());
        DataWrite<quint16>(Word + 1, 0, 0, 7);
        QTest::qWait(200);
        QCOMPARE(seen.size(), 1);
        DataWrite<quint16>(Word, 0, 0, 0x1234);
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 2, 3000);
        QCOMPARE(seen.last(), quint16(0x1234));
    }

    // An object that steps every so many ticks lets the tick sleep until its
    // next step: the window takes no more timer events than its other timers
    // and those steps need, and the steps keep their pace in ticks and in
    // time (the window counts the ticks it slept through).
    void aSteppingObjectWakesTheTickOnlyAtItsSteps_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("every 40 ticks (a GIF, a scrolling text)") << 40;
        QTest::newRow("every 101 ticks (a chart)") << 101;
        QTest::newRow("every 20 ticks (a flow block)") << 20;
    }
    void aSteppingObjectWakesTheTickOnlyAtItsSteps()
    {
        QFETCH(int, period);
        QVERIFY(ShowProbe(1, 0));
        QTRY_VERIFY(m_Host->RefreshResting());
        const auto timerEvents = [&] {
            EventCounter timers(QEvent::Timer);
            m_Host->installEventFilter(&timers);
            QElapsedTimer clock;
            clock.start();
            QTest::qWait(1500);
            m_Host->removeEventFilter(&timers);
            return timers.count * 1000.0 / clock.elapsed();
        };
        const double resting = timerEvents();

        RefreshProbe* steps = ShowProbe(0, period);
        QVERIFY(steps);
        const double stepping = timerEvents();
        const double stepsPerSecond = 1000.0 / (period * 5);
        // a step may wake it once more than the 5 ms tick's own timer: the
        // refresh it runs when a change woke it
        QVERIFY2(stepping <= resting + 2 * stepsPerSecond + 4,
                 qPrintable(QStringLiteral("%1 timer events a second, %2 resting, %3 steps a second")
                                .arg(stepping).arg(resting).arg(stepsPerSecond)));
        // three steps of a chart take longer than the window measured; a
        // busy machine (or an emulated processor) only slows the tick
        QTRY_VERIFY_WITH_TIMEOUT(steps->stepTicks.size() >= 3, 15000);
        for (int i = 1; i < steps->stepTicks.size(); ++i) {
            QCOMPARE(steps->stepTicks.at(i) - steps->stepTicks.at(i - 1), quint64(period));
            // on the 5 ms tick's own pace, which a busy machine may only slow
            const qint64 ms = steps->stepTimes.at(i) - steps->stepTimes.at(i - 1);
            QVERIFY2(ms >= period * 5 - 10, qPrintable(QStringLiteral("%1 ms between steps").arg(ms)));
        }
    }

    // With the screens' clock standing still, an idle object that blinks is
    // refreshed once for each move of the blink phase, not on the 100 ms
    // duties between (three of them to each move); one that reads neither the
    // phase nor the clock is left out of the moves and, with the clock
    // going, of its seconds and of the clock registers the 1 s duty writes.
    void anIdleFrameIsRefreshedOnlyWhenTheBlinkPhaseMoves_data()
    {
        QTest::addColumn<bool>("blinks");
        QTest::addColumn<bool>("clockGoes");
        QTest::newRow("an object that blinks") << true << false;
        QTest::newRow("an object that does not") << false << false;
        QTest::newRow("an object that does not, the clock going") << false << true;
    }
    void anIdleFrameIsRefreshedOnlyWhenTheBlinkPhaseMoves()
    {
        QFETCH(bool, blinks);
        QFETCH(bool, clockGoes);
        if (clockGoes) {
            const QDateTime start(QDate(2026, 5, 4), QTime(10, 0));
            QElapsedTimer since;
            since.start();
            PanelClock::SetSource([start, since] { return start.addMSecs(since.elapsed()); });
        } else {
            PanelClock::SetSource([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
        }
        // the 1 s duty's clock registers follow it first (the minute)
        WriteClockRegisters();
        QVERIFY(SpcData::Read(SysReg::Year + 3) == 0x10 && SpcData::Read(SysReg::Year + 4) == 0);
        RefreshProbe* shows = ShowProbe(1, blinks ? -1 : 0);
        QVERIFY(shows);
        QVERIFY(AfterBlinkMove());
        const int before = shows->refreshes;
        const quint32 changesBefore = RegisterChanges();
        QElapsedTimer clock;
        clock.start();
        // with the clock going, until the 1 s duty has written its next
        // second too
        for (int move = 0; move < 3 || (clockGoes && SpcData::Read(SysReg::Year + 5) == 0 && move < 20); ++move)
            QVERIFY(AfterBlinkMove());
        const int refreshes = shows->refreshes - before;
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        // each refresh but the moves' needs a register change
        const int changes = int(RegisterChanges() - changesBefore);
        const QString seen = QStringLiteral("%1 refreshes in %2 ms, %3 register changes")
                                 .arg(refreshes).arg(clock.elapsed()).arg(changes);
        if (blinks)
            QVERIFY2(refreshes >= 3 && refreshes <= 3 + seconds, qPrintable(seen));
        else
            QVERIFY2(refreshes <= changes, qPrintable(seen));
        if (clockGoes)
            QVERIFY2(SpcData::Read(SysReg::Year + 5) != 0, qPrintable(seen));
    }

    // An object that blinks shows a turn of the phase from the duty that
    // turned it, not from a wake-up of the refresh of its own after it:
    // also when an object that steps every other tick had its tick just
    // before the duty.
    void aTurnOfTheBlinkPhaseIsShownByTheDutyThatTurnsIt_data()
    {
        QTest::addColumn<QList<int>>("besides");
        // Resting, the refresh is woken by the duty and shows the turn at
        // once. Beside an object that steps, a 5 ms tick may be under way
        // when the duty turns the phase: that tick shows it, long before the
        // phase turns again.
        QTest::addColumn<bool>("byTheDuty");
        QTest::newRow("alone") << QList<int>() << true;
        QTest::newRow("beside an object that steps every other tick") << QList<int>{2} << false;
    }

    void aTurnOfTheBlinkPhaseIsShownByTheDutyThatTurnsIt()
    {
        QFETCH(QList<int>, besides);
        QFETCH(bool, byTheDuty);
        PanelClock::SetSource([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
        const QList<RefreshProbe*> probes = ShowProbes(1, QList<int>{-1} + besides);
        QVERIFY(!probes.isEmpty());
        RefreshProbe* shows = probes.first();
        QVERIFY(AfterBlinkMove());
        s_Watch = [] { return g_PublicFnc.GetFlick(); };
        const auto unwatch = qScopeGuard([] { s_Watch = nullptr; });
        for (int turn = 0; turn < 6; ++turn) {
            // one wake-up at a time, so that what the wake-up of the turn
            // showed is seen before the next one
            const bool phase = g_PublicFnc.GetFlick();
            QElapsedTimer waited;
            waited.start();
            while (g_PublicFnc.GetFlick() == phase && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY(g_PublicFnc.GetFlick() != phase);
            QVERIFY(!shows->watched.isEmpty());
            while (!byTheDuty && shows->watched.last() == phase && g_PublicFnc.GetFlick() != phase
                   && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY2(g_PublicFnc.GetFlick() != phase, qPrintable(QStringLiteral("turn %1 not shown").arg(turn)));
            QVERIFY2(shows->watched.last() != phase, qPrintable(QStringLiteral("turn %1").arg(turn)));
        }
    }

    // Each input of the screen objects besides the registers: a change of it
    // is refreshed on the next tick, long before the blink phase moves
    // (which refreshes everything anyway; a change that met a move is tried
    // again).
    void aChangeOfWhatTheObjectsShowIsRefreshedAtOnce_data()
    {
        QTest::addColumn<int>("source");
        QTest::newRow("the blink phase") << int(BlinkPhase);
        QTest::newRow("the project language") << int(Language);
        QTest::newRow("the user's rights") << int(Rights);
        QTest::newRow("a login dialog that closes") << int(LoginCloses);
        QTest::newRow("the recipe memory, from another thread") << int(RecipeMemory);
        QTest::newRow("a window that opens") << int(WindowOpens);
        QTest::newRow("a window that closes") << int(WindowCloses);
        QTest::newRow("a keyboard that opens") << int(KeyboardOpens);
        QTest::newRow("an alarm that rises") << int(AlarmRises);
        QTest::newRow("the clock's next second") << int(ClockSecond);
    }
    void aChangeOfWhatTheObjectsShowIsRefreshedAtOnce()
    {
        QFETCH(int, source);
        constexpr quint16 AlarmBit = 6 << 13;
        if (source == RecipeMemory || source == AlarmRises) {
            m_Host.reset();
            if (source == RecipeMemory) {
                RecipeParamBytes::Group group;
                group.elements = {{0, 1, 200, 0, 5, 0}};
                group.elementNames = QStringList{"v"};
                QVERIFY(Put(ProjectFile("RecipeParam"), RecipeParamBytes::RecipeParam({group})));
                QFile::remove(Path("db/Recipe.db"));
            } else {
                // one alarm on the local bit 10, no pop-up window
                QVERIFY(Put(ProjectFile("AlarmParam"), PanelFiles::Bytes([](QDataStream& s) {
                                s << true << false << qint16(0) << qint16(1) << qint8(0) << qint16(0);
                                PanelFiles::Triple(s, 10, AlarmBit);
                                s << QVariant(true) << QVariant(true) << QColor(Qt::red)
                                  << QStringList({"alarm", "Alarm"}) << false << qint8(0) << qint16(-1) << qint32(0)
                                  << quint8(0xCD);
                            })));
            }
            StartHost();
        }
        // A clock just short of its next second wakes the resting tick on
        // every tick, so that the second's move is seen at once.
        static QDateTime s_Now;
        s_Now = QDateTime(QDate(2026, 5, 4), QTime(10, 0, 0, source == ClockSecond ? 995 : 0));
        PanelClock::SetSource([] { return s_Now; });
        // the 1 s duty's clock registers follow it first
        WriteClockRegisters();
        QVERIFY(SpcData::Read(SysReg::Year + 3) == 0x10 && SpcData::Read(SysReg::Year + 4) == 0);
        static quint8 s_Rights = 0;
        s_Rights = 0;
        ConditionRights::Install([] { return s_Rights; });
        // a probe that blinks, so that a move of the phase is one of its changes
        RefreshProbe* shows = ShowProbe(1, -1);
        QVERIFY(shows);
        const auto child = [this](const char* name) {
            return m_Host->CurrentFrame()->findChild<QWidget*>(QLatin1String(name));
        };

        // what each attempt prepares, changes and expects a refresh to see
        std::function<void()> prepare = [] {};
        std::function<void(int)> change;
        std::function<bool()> seen;
        bool phase = false;
        switch (source) {
        case BlinkPhase:
            change = [&](int) { phase = g_PublicFnc.GetFlick(); };
            seen = [&] { return g_PublicFnc.GetFlick() != phase; };
            break;
        case Language:
            // the register is read into the language by the 100 ms duty
            change = [](int attempt) { SpcData::Writer(SysReg::ProjectLanguage, quint16(attempt % 2)); };
            seen = [&] { return g_PublicFnc.GetLanguage() == SpcData::Read(SysReg::ProjectLanguage); };
            break;
        case Rights:
            change = [](int attempt) { s_Rights = quint8(attempt); };
            seen = [] { return ConditionRights::GetLev() == s_Rights; };
            break;
        case LoginCloses:
            prepare = [&] {
                if (!child("Userlogin"))
                    g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
                // the watch of the change fails where the dialog never came
                static_cast<void>(QTest::qWaitFor([&] { return child("Userlogin") != nullptr; }, 5000));
            };
            // the dialog's end closes the system-dialog mailbox
            change = [&](int) { delete child("Userlogin"); };
            seen = [] { return g_KeyBuff.GetSysKey() == KeyBuff::NoDialog; };
            break;
        case RecipeMemory:
            change = [](int attempt) {
                std::thread([attempt] { g_Recipe.SetRecipe(0, quint16(100 + attempt)); }).join();
            };
            seen = [] { return g_Recipe.GetRecipe(0) >= 100; };
            prepare = [] { g_Recipe.SetRecipe(0, quint16(0)); };
            break;
        case WindowOpens:
        case WindowCloses: {
            const bool opens = source == WindowOpens;
            prepare = [&, opens] {
                g_WinControl.SetDialog(0, !opens);
                static_cast<void>(QTest::qWaitFor([&] { return (child("/dialog_0") != nullptr) != opens; }, 5000));
            };
            change = [opens](int) { g_WinControl.SetDialog(0, opens); };
            seen = [&, opens] { return (child("/dialog_0") != nullptr) == opens; };
            break;
        }
        case KeyboardOpens:
            prepare = [&] { delete child("NumberKey"); };
            change = [](int) { g_KeyBuff.SetNumKey(false, 0, 0, 0, 100, 0, 10, 0, 1, 0); };
            seen = [&] { return child("NumberKey") != nullptr; };
            break;
        case AlarmRises:
            prepare = [] {
                DataWrite<bool>(10, 0, AlarmBit, false);
                static_cast<void>(QTest::qWaitFor([] { return g_AlarmEvent.GetAlarmIdList().isEmpty(); }, 5000));
            };
            change = [](int) { DataWrite<bool>(10, 0, AlarmBit, true); };
            seen = [] { return !g_AlarmEvent.GetAlarmIdList().isEmpty(); };
            break;
        case ClockSecond:
            change = [](int) { s_Now = s_Now.addSecs(1); };
            seen = [] { return PanelClock::Second() == s_Now.toSecsSinceEpoch(); };
            break;
        }

        bool shown = false;
        for (int attempt = 1; attempt <= 4 && !shown; ++attempt) {
            prepare();
            QVERIFY(AfterBlinkMove());
            const bool before = g_PublicFnc.GetFlick();
            const auto moved = [&] { return source != BlinkPhase && g_PublicFnc.GetFlick() != before; };
            shows->watched.clear();
            s_Watch = seen;
            change(attempt);
            // what the wait saw is read again below
            static_cast<void>(QTest::qWaitFor([&] { return shows->watched.contains(true) || moved(); }, 5000));
            s_Watch = nullptr;
            shown = shows->watched.contains(true) && !moved();
        }
        QVERIFY(shown);
    }
};

QTEST_MAIN(TestHostRefresh)
#include "tst_hostrefresh.moc"
