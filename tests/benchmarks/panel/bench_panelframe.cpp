// The panel's main loop on frames of 300 screen objects of every kind the
// panel builds, made and built by the editor's own code (qn_benchframes):
// every type the editor can write whose record the panel reads to its end
// takes part, so that a new object family is measured without a change
// here. All objects are bound to registers of one Modbus TCP device (the
// libmodbus peer), polled with the 5 ms delay.
//
// Printed, each beside a reference measured in the same run:
// - processor time of the host window's thread per 5 ms refresh tick, with
//   nothing changing and with a tenth of the frame's registers changing
//   every tick (a thread writes them into the PLC image), beside the
//   processor time that a libmodbus client spends on one pass over the same
//   requests; and beside what Qt itself costs for the same wake-ups, moves
//   and repaints: those of the host window, recorded and played again on a
//   copy of its widgets made of plain ones (no work of the panel's own),
//   idle and with a tenth changing;
// - the time of a frame change (the old frame deleted, the new one built
//   and painted), beside building, showing and painting plain widgets at
//   the places of the frame's objects, taken in turn;
// - QNPanel as a whole program, idle on the frame, beside a libmodbus client
//   polling the same requests with the same delay: processor share of each
//   and their ratio, and QNPanel's share by thread; once on the frame of
//   every kind, and once on a frame of the kinds that stay still while
//   nothing changes (no animation, scrolling text or chart that steps with
//   the ticks), on which the refresh tick may rest;
// - for each kind alone, the building and first painting of a frame of 300
//   objects of it beside plain widgets of the same places, and the heaviest
//   kinds by that ratio; frame changes between two frames of 40 objects of
//   mixed kinds (an operator screen) and the opening of a pop-up window of
//   as many, each beside plain widgets of its places; and the same for two
//   empty frames and an empty pop-up window, what a screen costs by itself.
// It never fails on time. Run as "bench_panelframe changes [n]" it times
// only n frame changes (30 by default) and prints their best, median and
// worst: quick enough to profile. Run as "bench_panelframe busy [rounds]"
// it measures only the busy tick (a tenth of the registers changing), that
// many rounds of the same length (3 by default), each printed beside the
// replay of its wake-ups, moves and paints on plain widgets, taken in turn
// with it three times a round: for comparing two builds of the panel's painting run after run;
// after the last round it prints what plain widgets at the places of the
// number and character objects cost a paint drawing the texts those showed
// with drawText (the replay draws no text), and how many pixels of the window as shown,
// once the registers stopped, differ from the window painted anew (with
// BENCH_PANELFRAME_GRAB, both pictures are left there); "idle [rounds]"
// does the same with nothing changing. Run as "bench_panelframe kinds
// [rounds [type...]]" it prints only the kinds one by one (those types
// alone, when named), the screens of 40 and the empty ones; "screens
// [rounds [type...]]" only the screens, after showing each once. With
// BENCH_PANELFRAME_GRAB set to a folder, the kinds run also leaves there,
// for each kind, the window as its frame's first paint left it
// (<type>-first.png) and after a second of the main loop
// (<type>-settled.png): two builds' pictures compared pixel by pixel show
// whether a change of how the objects are made changed what they show; so
// do the pictures it leaves of a frame of mixed kinds and of the pop-up
// windows on it (GrabWindows). With BENCH_PAINTS set to a number of
// milliseconds, the kinds run instead counts for each kind the paints of
// every object, of the page and of the banner over that long after a frame
// change the main loop makes from the empty frame: each paints once unless
// what it shows changed. With BENCH_PANELFRAME_OBJECTS set, the screens run
// instead prints what each object of the two frames of mixed kinds takes
// to be built and painted in place, changes between them taken as the
// screens run takes them, beside a plain widget of the same places: where
// a change's time goes kind by kind, each cold as a change finds it.
#include "BakWidget.h"
#include "faces/BaseLampFnc.h"
#include "faces/Lamp_ASCIIShow.h"
#include "faces/Lamp_NumberShow.h"
#include "LaidOutText.h"
#include "Button.h"
#include "CommandRecorder.h"
#include "Dialog.h"
#include "ComDataFile.h"
#include "ComPollList.h"
#include "EmulatorArgs.h"
#include "Frame.h"
#include "Lamp.h"
#include "ImageDeliveries.h"
#include "ModbusPeer.h"
#include "NotBuiltObject.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "ProcessRunner.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "RunEvents.h"
#include "SysWarning.h"
#include "Utility.h"
#include "WakeReplay.h"
#include "WinControl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QPaintEngine>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <modbus.h>
#include <unistd.h>

namespace {

constexpr int Objects = 300;
// the objects of a real operator screen
constexpr int MixedObjects = 40;
constexpr int Frames = 3;
constexpr int TickMs = 5;
constexpr int MeasureMs = 6000;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Processor seconds of a thread so far: from its schedstat file, which
// counts nanoseconds, else from its stat file (user and system, in clock
// ticks of 10 ms, too coarse for a share of a few per cent).
double TaskSeconds(const QString& taskDir)
{
    QFile schedstat(taskDir + QStringLiteral("/schedstat"));
    if (schedstat.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const double ns = QString::fromLatin1(schedstat.readAll()).section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            return ns / 1e9;
    }
    QFile stat(taskDir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QString line = QString::fromLatin1(stat.readAll());
    // The fields after the program's name, which is in parentheses.
    const QStringList fields = line.mid(line.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / sysconf(_SC_CLK_TCK);
}

// Processor seconds of a process's threads so far by thread name
// ("QNPanel" for its main thread), and of all of them under "".
QMap<QString, double> SecondsByThread(qint64 pid)
{
    QMap<QString, double> seconds;
    seconds[QString()] = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = tasks + QLatin1Char('/') + task;
        QFile comm(dir + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const double taskSeconds = TaskSeconds(dir);
        seconds[QString::fromLatin1(comm.readAll()).trimmed()] += taskSeconds;
        seconds[QString()] += taskSeconds;
    }
    return seconds;
}

// The command line of an emulated 800 x 480 panel, offline.
QStringList EmulatorArguments()
{
    return {QStringLiteral("false"), QString(), QString(), QString(), QStringLiteral("800*480"),
            QStringLiteral("English")};
}

// Runs qn_benchframes; its output lines, or none when it failed.
QStringList MakeProject(const QStringList& arguments)
{
    QProcess maker;
    maker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    maker.start(QStringLiteral(QN_BENCHFRAMES), arguments);
    if (!maker.waitForStarted(10000) || !maker.waitForFinished(300000) || maker.exitCode() != 0)
        return {};
    return QString::fromLatin1(maker.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ScreenFile(const QString& folder, int frame)
{
    return folder + QStringLiteral("/RunTime/ParamNewV109/frame_%1").arg(frame);
}

// What the panel makes of a probe frame.
struct Probe
{
    // both objects were built and read to their ends
    bool reads = false;
    // an object needs every refresh tick while nothing changes
    bool moves = false;
};

// Whether the probe frame's two objects were built and read to their ends
// (an object the panel has not built, or one whose record it left open,
// stops the list before the second), and whether they move with the ticks.
Probe ProbeFrame(const QString& folder, int frame)
{
    QFile file(ScreenFile(folder, frame));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    Frame page(stream, nullptr);
    ObjectContext context(&page);
    context.screen = quint16(frame);
    const int holders = RefreshDemand::Holders();
    if (!ObjectFactory::ReadList(stream, context))
        return {};
    const QList<QWidget*> objects = page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (objects.size() != 2)
        return {};
    for (QWidget* object : objects) {
        if (qobject_cast<NotBuiltObject*>(object))
            return {};
    }
    // Built, they saw registers of 0; some start timing only on what their
    // registers say (a flow block runs while its bit is on, as the peer's
    // values have it): refreshed once with every bit of the device's words
    // on, they show whether they would.
    AllocComWord(0xFFFF);
    {
        QWriteLocker lock(&g_ComDateLock);
        std::fill(g_ComWord.begin(), g_ComWord.end(), quint16(0xFFFF));
    }
    for (QWidget* object : objects) {
        if (object->metaObject()->indexOfSlot("slotTimeUpdate()") >= 0)
            QMetaObject::invokeMethod(object, "slotTimeUpdate", Qt::DirectConnection);
    }
    const bool moves = RefreshDemand::Holders() > holders;
    AllocComWord(0);
    return {true, moves};
}

// The Ethernet channel's block of the communication file.
StcComChannel EthernetBlock(const QString& folder)
{
    QFile file(folder + QStringLiteral("/RunTime/ParamNewV109/ComData"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    StcComDataHead head;
    ComDataFile::ReadHead(stream, head);
    quint16 controlBits = 0;
    QStringList names;
    stream >> controlBits >> names;
    for (quint8 slot = 0; slot < ComDataFile::SlotCount && stream.status() == QDataStream::Ok; ++slot) {
        qint8 marker = 0;
        stream >> marker;
        if (quint8(marker) == PanelFormat::ObjectMarker && slot < ComDataFile::MasterSlots) {
            const StcComChannel block = ComDataFile::ReadChannel(stream, slot, Frames, 0);
            if (slot == ComDataFile::EthernetSlot)
                return block;
        } else if (quint8(marker) != PanelFormat::EmptySlotMarker) {
            break;
        }
    }
    return {};
}

// One request of a polling pass: bits or words from an address.
struct Request
{
    bool bits = false;
    int address = 0;
    int count = 0;
};

// The requests of one pass over frame 0, merged as the channel thread
// merges them.
QList<Request> PassRequests(const StcComChannel& block)
{
    const QList<unsigned short> list = ComPollList::ForFrame(block, 0);
    QList<Request> requests;
    int first = -1, last = -1;
    const auto close = [&] {
        if (first < 0)
            return;
        const StcComDataMap& a = block.readMap.at(first);
        const StcComDataMap& b = block.readMap.at(last);
        requests << Request{a.BitMode == ComPollList::BitKind, a.DevAddr, b.DevAddr + b.WordCount - a.DevAddr};
    };
    for (unsigned short entry : list) {
        if (entry >= block.readMap.size())
            continue;
        if (first >= 0 && ComPollList::IsReadContinue(block, quint16(first), quint16(last), entry)) {
            last = entry;
            continue;
        }
        close();
        first = last = entry;
    }
    close();
    return requests;
}

// The PLC-image words that frame 0's read entries fill.
QList<int> FrameImageWords(const StcComChannel& block)
{
    QList<int> words;
    for (unsigned short entry : ComPollList::ForFrame(block, 0)) {
        if (entry >= block.readMap.size())
            continue;
        const StcComDataMap& map = block.readMap.at(entry);
        const int count = map.BitMode == ComPollList::BitKind ? (map.WordCount + 15) / 16 : qMax<int>(1, map.WordCount);
        for (int i = 0; i < count; ++i) {
            if (!words.contains(map.ImageAddr + i))
                words << map.ImageAddr + i;
        }
    }
    return words;
}

// A libmodbus client that makes the pass's requests, each after the delay,
// as the panel's channel thread does; counts passes and its processor time.
class ReferencePoller
{
public:
    ReferencePoller(quint16 port, QList<Request> requests)
        : m_Port(port)
        , m_Requests(std::move(requests))
    {
    }

    // Polls for `ms`; the processor share of its thread over that time.
    double Run(int ms)
    {
        modbus_t* ctx = modbus_new_tcp("127.0.0.1", m_Port);
        if (!ctx || modbus_connect(ctx) < 0) {
            if (ctx)
                modbus_free(ctx);
            return -1;
        }
        modbus_set_slave(ctx, 1);
        std::vector<uint16_t> words(MODBUS_MAX_READ_REGISTERS);
        std::vector<uint8_t> bits(MODBUS_MAX_READ_BITS);
        QElapsedTimer clock;
        clock.start();
        const double start = ThreadSeconds();
        m_Passes = 0;
        while (clock.elapsed() < ms) {
            for (const Request& r : qAsConst(m_Requests)) {
                usleep(TickMs * 1000);
                if (r.bits)
                    modbus_read_bits(ctx, r.address, r.count, bits.data());
                else
                    modbus_read_registers(ctx, r.address, r.count, words.data());
            }
            ++m_Passes;
        }
        const double share = (ThreadSeconds() - start) / (clock.elapsed() / 1000.0);
        modbus_close(ctx);
        modbus_free(ctx);
        return share;
    }
    int Passes() const { return m_Passes; }

private:
    quint16 m_Port;
    QList<Request> m_Requests;
    int m_Passes = 0;
};

// Writes a tenth of the frame's image words with new values every tick,
// from a thread of its own, until stopped.
class ChangingRegisters
{
public:
    explicit ChangingRegisters(QList<int> words)
        : m_Words(std::move(words))
    {
    }
    ~ChangingRegisters() { Stop(); }

    void Start()
    {
        m_Stop = false;
        m_Thread = std::thread([this] {
            quint16 value = 1;
            auto next = std::chrono::steady_clock::now();
            while (!m_Stop) {
                next += std::chrono::milliseconds(TickMs);
                {
                    QWriteLocker lock(&g_ComDateLock);
                    for (int i = int(value % 10); i < m_Words.size(); i += 10) {
                        if (size_t(m_Words.at(i)) < g_ComWord.size())
                            StoreWord(g_ComWord[size_t(m_Words.at(i))], value);
                    }
                }
                ++value;
                std::this_thread::sleep_until(next);
            }
        });
    }
    void Stop()
    {
        m_Stop = true;
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    QList<int> m_Words;
    std::atomic_bool m_Stop{false};
    std::thread m_Thread;
};

// Counts the timer events an object receives.
class TimerEvents : public QObject
{
public:
    QMap<int, int> byTimer;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++byTimer[static_cast<QTimerEvent*>(event)->timerId()];
        return false;
    }
};

// The class name of a face.
QString FaceName(const BaseLampFnc& face)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(face).name(), nullptr, nullptr, &status);
    const QString result = QString::fromLatin1(status == 0 && name ? name : typeid(face).name());
    std::free(name);
    return result;
}

// Counts the paint events of widgets, and the widgets that painted, by
// class name: what repaints while nothing changes shows which kinds still
// paint on every tick.
class PaintEvents : public QObject
{
public:
    QMap<QString, int> byClass;
    QMap<QString, QSet<QObject*>> widgets;
    // The pixels painted, by class.
    QMap<QString, qint64> pixels;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            QString name = QString::fromLatin1(object->metaObject()->className());
            // A lamp is named with its face, which decides whether it repaints.
            if (const auto* lamp = qobject_cast<Lamp*>(object); lamp && lamp->Face())
                name += QLatin1Char('/') + FaceName(*lamp->Face());
            ++byClass[name];
            widgets[name].insert(object);
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels[name] += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

// The paints a second of two seconds counted, by class.
void PrintPaints(const char* when, const PaintEvents& paints)
{
    std::printf("  paints a second with %s, by class:", when);
    for (auto it = paints.byClass.cbegin(); it != paints.byClass.cend(); ++it)
        std::printf(" %s %.0f (%d widgets, %.0f k pixels)", qPrintable(it.key()), it.value() / 2.0,
                    int(paints.widgets.value(it.key()).size()), paints.pixels.value(it.key()) / 2.0 / 1000);
    std::printf("\n");
}

// The host window's processor time per 5 ms of its main loop over `ms`
// (all its duties included: a tick that rests costs nothing), and the
// timer events a second it had.
struct PerTick
{
    double cpu = 0;
    double timersPerSecond = 0;
};
PerTick CpuPerTick(QWidget& host, int ms)
{
    RunEvents(500);
    TimerEvents timers;
    host.installEventFilter(&timers);
    const double start = ThreadSeconds();
    QElapsedTimer clock;
    clock.start();
    RunEvents(ms);
    const double cpu = ThreadSeconds() - start;
    const double seconds = clock.elapsed() / 1000.0;
    host.removeEventFilter(&timers);
    int events = 0;
    for (int count : qAsConst(timers.byTimer))
        events += count;
    return {cpu / (seconds * 1000.0 / TickMs), events / seconds};
}

// What the window shows, as its backing store holds it, beside the whole
// window painted anew, once the registers stopped changing and every
// repaint asked for is done: a repaint left out for a region whose pixels
// were thought not to change shows here as pixels that differ. With
// BENCH_PANELFRAME_GRAB set, both are left there as <name>-shown.png and
// <name>-repainted.png, for comparing builds.
void CompareSettled(QWidget& host, const char* name)
{
    RunEvents(500);
    QCoreApplication::sendPostedEvents();
    QScreen* screen = host.windowHandle() ? host.windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QImage shown = screen->grabWindow(host.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage repainted = host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 differing = -1;
    if (shown.size() == repainted.size()) {
        differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(repainted.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x)
                differing += a[x] != b[x] ? 1 : 0;
        }
    }
    std::printf("the window as shown at the end of the run, its registers still, beside it painted anew: %lld pixels differ (of %dx%d)\n",
                differing, shown.width(), shown.height());
    const QString grabs = qEnvironmentVariable("BENCH_PANELFRAME_GRAB");
    if (!grabs.isEmpty()) {
        QDir().mkpath(grabs);
        shown.save(grabs + QStringLiteral("/%1-shown.png").arg(QLatin1String(name)));
        repainted.save(grabs + QStringLiteral("/%1-repainted.png").arg(QLatin1String(name)));
    }
}

// The text a number or character face shows, false for other faces.
bool FaceText(const BaseLampFnc* face, QString& text)
{
    if (const auto* ascii = dynamic_cast<const Lamp_ASCIIShow*>(face)) {
        text = ascii->Text();
        return true;
    }
    if (const auto* number = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(face))
        text = number->Shown().text;
    else if (const auto* number = dynamic_cast<const Lamp_NumberShow<short>*>(face))
        text = number->Shown().text;
    else if (const auto* number = dynamic_cast<const Lamp_NumberShow<unsigned int>*>(face))
        text = number->Shown().text;
    else if (const auto* number = dynamic_cast<const Lamp_NumberShow<int>*>(face))
        text = number->Shown().text;
    else if (const auto* number = dynamic_cast<const Lamp_NumberShow<float>*>(face))
        text = number->Shown().text;
    else
        return false;
    return true;
}

// A paint device that keeps the font of the last text drawn on it: what a
// face draws its text in.
class FontProbe : public QPaintDevice
{
public:
    QFont font;
    bool found = false;
    QPaintEngine* paintEngine() const override { return &m_Engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(FontProbe& probe)
            : m_Probe(probe)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override
        {
            m_Probe.font = item.font();
            m_Probe.found = true;
        }
        Type type() const override { return User; }

    private:
        FontProbe& m_Probe;
    };
    mutable Engine m_Engine{*this};
};

// A plain widget that paints a text with drawText, or nothing.
class PlainText : public QWidget
{
public:
    using QWidget::QWidget;
    enum Drawing { Nothing, DrawText, LaidOut };
    QFont textFont;
    QString text;
    Drawing drawing = DrawText;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (drawing == Nothing)
            return;
        painter.setFont(textFont);
        painter.setPen(Qt::black);
        if (drawing == LaidOut)
            LaidOutText::Draw(&painter, rect(), Qt::AlignCenter, text);
        else
            painter.drawText(rect(), Qt::AlignCenter, text);
    }
};

// What plain widgets at the places of the number and character objects
// cost per paint when each paints the texts those objects showed, in the
// fonts they showed them in, with QPainter::drawText: the paints and texts
// of `ms` of the main loop recorded, then repainted one by one on the plain
// widgets (with and without the text). Printed as information beside the
// replay, which paints no text.
void PrintPlainTexts(QWidget& screen, int ms)
{
    struct Shown
    {
        const QWidget* widget;
        const BaseLampFnc* face;
        QFont font;
    };
    QVector<Shown> objects;
    QHash<const QObject*, int> index;
    for (QObject* child : screen.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const BaseLampFnc* face = nullptr;
        if (const auto* lamp = qobject_cast<Lamp*>(child))
            face = lamp->Face();
        else if (const auto* button = qobject_cast<Button*>(child))
            face = button->Face();
        QString text;
        if (!widget || !face || !FaceText(face, text))
            continue;
        // drawn under a painter that scales, the face leaves its text to
        // drawText, which hands the probe its font
        FontProbe probe;
        {
            QPainter painter(&probe);
            painter.scale(1.5, 1.5);
            widget->render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
        }
        if (!probe.found)
            continue;
        index.insert(widget, objects.size());
        objects.append({widget, face, probe.font});
    }
    struct Paint
    {
        int object;
        QString text;
    };
    QVector<Paint> paints;
    class Recorder : public QObject
    {
    public:
        Recorder(const QHash<const QObject*, int>& index, const QVector<Shown>& objects, QVector<Paint>& paints)
            : m_Index(index), m_Objects(objects), m_Paints(paints)
        {
        }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                const int i = m_Index.value(object, -1);
                QString text;
                if (i >= 0 && FaceText(m_Objects.at(i).face, text))
                    m_Paints.append({i, text});
            }
            return false;
        }

    private:
        const QHash<const QObject*, int>& m_Index;
        const QVector<Shown>& m_Objects;
        QVector<Paint>& m_Paints;
    } recorder(index, objects, paints);
    qApp->installEventFilter(&recorder);
    RunEvents(ms);
    qApp->removeEventFilter(&recorder);
    if (paints.isEmpty()) {
        std::printf("  no number or character object painted\n");
        return;
    }
    QWidget page;
    page.resize(screen.size());
    QVector<PlainText*> plain;
    for (const Shown& shown : qAsConst(objects)) {
        auto* widget = new PlainText(&page);
        widget->setGeometry(shown.widget->geometry());
        widget->textFont = shown.font;
        plain << widget;
    }
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        std::printf("  the page of plain texts was not exposed\n");
    RunEvents(100);
    const auto play = [&](PlainText::Drawing drawing) {
        // the texts kept by an earlier play are let go, as when fonts change
        QMetaObject::invokeMethod(qApp, "fontDatabaseChanged");
        const double start = ThreadSeconds();
        for (const Paint& paint : qAsConst(paints)) {
            PlainText* widget = plain.at(paint.object);
            widget->drawing = drawing;
            widget->text = paint.text;
            widget->repaint();
        }
        return (ThreadSeconds() - start) / paints.size();
    };
    play(PlainText::DrawText);
    const double withText = play(PlainText::DrawText);
    const double without = play(PlainText::Nothing);
    const double laidOut = play(PlainText::LaidOut);
    std::printf("  plain widgets at the places of the %d number and character objects, painting the %d texts they "
                "showed in %d ms with drawText in their fonts: %.1f us a paint (%.1f us without the text, %.1f us "
                "with the panel's kept layouts), %.1f us per 5 ms at the rate they painted\n",
                int(objects.size()), int(paints.size()), ms, withText * 1e6, without * 1e6, laidOut * 1e6,
                withText * 1e6 * paints.size() / (ms / double(TickMs)));
}

// The timed rounds of the busy and idle runs, in a function of their own so
// that a profiler can take them alone (valgrind --toggle-collect='*TimedTicks*').
__attribute__((noinline)) PerTick TimedTicks(QWidget& host, int ms)
{
    return CpuPerTick(host, ms);
}

struct Timing
{
    double wall = 1e9;
    double cpu = 1e9;
    // every change's wall and processor time, in order
    QVector<double> walls;
    QVector<double> cpus;
    void Take(double w, double c)
    {
        wall = qMin(wall, w);
        cpu = qMin(cpu, c);
        walls << w;
        cpus << c;
    }
    static double MedianOf(QVector<double> times)
    {
        std::sort(times.begin(), times.end());
        return times.isEmpty() ? 0 : times.at(times.size() / 2);
    }
    double Median() const { return MedianOf(walls); }
    double CpuMedian() const { return MedianOf(cpus); }
    double Worst() const { return walls.isEmpty() ? 0 : *std::max_element(walls.begin(), walls.end()); }
};

// The middle of a few rounds' figures: the median, or for an even count
// the mean of the two middle ones (two rounds give their mean, not the
// higher of the two).
double MiddleOf(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int half = values.size() / 2;
    return values.size() % 2 ? values.at(half) : (values.at(half - 1) + values.at(half)) / 2;
}

// The places of a screen's widgets (its objects and its banner), and which
// of them show: what a page of plain widgets copies.
struct Places
{
    QSize size;
    QVector<QRect> rects;
    QVector<bool> shown;
};
Places PlacesOf(const QWidget& screen)
{
    Places places{screen.size(), {}, {}};
    for (const QWidget* w : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        places.rects << w->geometry();
        places.shown << !w->isHidden();
    }
    return places;
}

// Paint events counted over rounds, and the widgets that had one in each.
struct PaintCount
{
    int paints = 0;
    int widgets = 0;
    int rounds = 0;
    double PerWidget() const { return widgets > 0 ? double(paints) / widgets : 0; }
    double PerRound() const { return rounds > 0 ? double(paints) / rounds : 0; }
};

// Each widget a screen is given, timed in place as the screen is made and
// painted: its building runs from its arrival on the screen (the
// ChildAdded event the screen is sent as the widget is made) to the next
// widget's arrival there, or to the screen's showing; its painting is
// every paint event sent to it and to widgets of its own. The screens
// timed are the children of one host. The application is made of this
// class only in a run that prints these times (BENCH_PANELFRAME_OBJECTS):
// every event of a run passes its notify.
class ObjectTimes : public QApplication
{
public:
    using QApplication::QApplication;

    struct Object
    {
        const QObject* widget = nullptr;
        QString kind;
        // -1: its building did not end before the screen was
        qint64 buildNs = -1;
        qint64 paintNs = 0;
    };

    // Times the screens made on host from now on.
    void Begin(const QWidget* host)
    {
        m_Host = host;
        m_Screen = nullptr;
        m_Objects.clear();
        m_Index.clear();
        m_Open = -1;
        m_Clock.start();
    }

    // What was timed since Begin, in the order the widgets came.
    QVector<Object> End()
    {
        m_Host = nullptr;
        for (Object& object : m_Objects)
            object.kind = QString::fromLatin1(object.widget->metaObject()->className());
        return m_Objects;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_Host)
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        if (type == QEvent::ChildAdded && receiver->parent() == m_Host
            && static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            const qint64 now = m_Clock.nsecsElapsed();
            Close(now);
            m_Screen = receiver;
            m_Open = m_Objects.size();
            m_OpenedAt = now;
            QObject* child = static_cast<QChildEvent*>(event)->child();
            m_Index.insert(child, m_Objects.size());
            m_Objects.append({child, QString(), -1, 0});
        } else if (type == QEvent::Show && receiver == m_Screen) {
            Close(m_Clock.nsecsElapsed());
        } else if (type == QEvent::Paint && m_Screen) {
            const qint64 from = m_Clock.nsecsElapsed();
            const bool done = QApplication::notify(receiver, event);
            const qint64 took = m_Clock.nsecsElapsed() - from;
            for (const QObject* o = receiver; o; o = o->parent()) {
                if (o->parent() == m_Screen) {
                    const auto at = m_Index.constFind(o);
                    if (at != m_Index.constEnd())
                        m_Objects[at.value()].paintNs += took;
                    break;
                }
            }
            return done;
        }
        return QApplication::notify(receiver, event);
    }

private:
    void Close(qint64 now)
    {
        if (m_Open >= 0)
            m_Objects[m_Open].buildNs = now - m_OpenedAt;
        m_Open = -1;
    }

    const QWidget* m_Host = nullptr;
    const QObject* m_Screen = nullptr;
    QVector<Object> m_Objects;
    QHash<const QObject*, int> m_Index;
    int m_Open = -1;
    qint64 m_OpenedAt = 0;
    QElapsedTimer m_Clock;
};

// Counts the paint events of the application into `count` while it lives.
class PaintCounting : public QObject
{
public:
    explicit PaintCounting(PaintCount* count)
        : m_Count(count)
    {
        if (m_Count)
            qApp->installEventFilter(this);
    }
    // one round
    ~PaintCounting() override
    {
        if (!m_Count)
            return;
        m_Count->widgets += m_Widgets.size();
        ++m_Count->rounds;
    }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++m_Count->paints;
            m_Widgets.insert(object);
        }
        return false;
    }

private:
    PaintCount* m_Count;
    QSet<QObject*> m_Widgets;
};

// Paints what waits to be painted in the window of `widget`, as the event
// loop would next. A widget shown marks its place for painting through a
// posted event, and one that paints opaquely (or fills its background) is
// not painted with its parent: painted at once (repaint) after a show, such
// widgets would be left out and painted after the time taken, or never.
void PaintPending(QWidget& widget)
{
    QCoreApplication::sendPostedEvents();
    QEvent paint(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget.window(), &paint);
}

// A page of plain widgets at the places, built, shown and painted: what Qt
// alone costs for a screen of that many widgets. The page and its widgets
// fill their backgrounds, so that nothing under the page is painted again
// (as the panel's plain page hides the host window).
std::unique_ptr<QWidget> PlainPage(QWidget& parent, const Places& places)
{
    auto page = std::make_unique<QWidget>(&parent);
    page->setGeometry(QRect(QPoint(0, 0), places.size));
    page->setAutoFillBackground(true);
    for (int k = 0; k < places.rects.size(); ++k) {
        auto* w = new QWidget(page.get());
        w->setGeometry(places.rects.at(k));
        w->setAutoFillBackground(true);
        w->setVisible(places.shown.at(k));
    }
    page->show();
    PaintPending(*page);
    return page;
}

// The frame WinControl is told to show, built (its objects refreshed as it
// is shown) and painted as the event loop paints it, into `timing` when
// timed, its paints into `paints`; false when it was not shown.
bool SwitchTo(BakWidget& host, quint16 frame, Timing* timing, PaintCount* paints = nullptr)
{
    g_WinControl.SetFrame(frame);
    PaintCounting counting(paints);
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    if (g_WinControl.FrameRefresh())
        host.SwitchFrame();
    PaintPending(host);
    if (timing)
        timing->Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
    return host.CurrentFrame();
}

// A timed frame change, in a function of its own so that a profiler can take
// the timed changes alone (valgrind --toggle-collect='*TimedSwitchTo*'): the
// kinds' first paints and the changes of the whole frames.
__attribute__((noinline)) bool TimedSwitchTo(BakWidget& host, quint16 frame, Timing& timing, PaintCount* paints)
{
    return SwitchTo(host, frame, &timing, paints);
}

// The changes between the two frames of mixed kinds and those between the
// two empty frames, each in a function of its own so that a profiler takes
// one of them alone ('*TimedMixedChange*', '*TimedEmptyChange*'): taken
// together, the empty frames' page fills weigh as much as forty objects.
// noipa keeps the compiler from folding functions of one body into one.
__attribute__((noipa)) bool TimedMixedChange(BakWidget& host, quint16 frame, Timing& timing, PaintCount* paints)
{
    return SwitchTo(host, frame, &timing, paints);
}
__attribute__((noipa)) bool TimedEmptyChange(BakWidget& host, quint16 frame, Timing& timing, PaintCount* paints)
{
    return SwitchTo(host, frame, &timing, paints);
}

// Shows a frame, untimed.
// The device answers every register of the project: the timed screens show
// what its words hold, as on a panel that has polled it a while, not the
// nothing an object shows of registers its device has not answered yet (a
// frame's registers are polled only once it is shown, after its first paint).
void DeliverWholeImage()
{
    QWriteLocker lock(&g_ComDateLock);
    ImageDeliveries::Mark(0, int(g_ComWord.size()));
}

void ShowFrame(BakWidget& host, quint16 frame)
{
    SwitchTo(host, frame, nullptr);
    QApplication::processEvents();
}

// A plain page at the places in place of `page`, into `timing`; in a
// function of its own for a profiler ('*TimedPlainPage*'), and beside each
// of the changes above in one of its own ('*TimedMixedPlain*',
// '*TimedEmptyPlain*').
__attribute__((noinline)) void TimedPlainPage(QWidget& parent, const Places& places, std::unique_ptr<QWidget>& page,
                                              Timing& timing, PaintCount* paints = nullptr)
{
    QApplication::processEvents();
    PaintCounting counting(paints);
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    page.reset();
    page = PlainPage(parent, places);
    timing.Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
}
__attribute__((noipa)) void TimedMixedPlain(QWidget& parent, const Places& places, std::unique_ptr<QWidget>& page,
                                            Timing& timing, PaintCount* paints)
{
    TimedPlainPage(parent, places, page, timing, paints);
}
__attribute__((noipa)) void TimedEmptyPlain(QWidget& parent, const Places& places, std::unique_ptr<QWidget>& page,
                                            Timing& timing, PaintCount* paints)
{
    TimedPlainPage(parent, places, page, timing, paints);
}

// The functions a series of timed changes and the plain pages beside them
// go through.
struct TimedPair
{
    bool (*change)(BakWidget&, quint16, Timing&, PaintCount*);
    void (*plain)(QWidget&, const Places&, std::unique_ptr<QWidget>&, Timing&, PaintCount*);
};
constexpr TimedPair WholeFrames{&TimedSwitchTo, &TimedPlainPage};
constexpr TimedPair MixedFrames{&TimedMixedChange, &TimedMixedPlain};
constexpr TimedPair EmptyFrames{&TimedEmptyChange, &TimedEmptyPlain};

// The class of a screen's first object; a lamp is named with its face.
QString ClassOf(const QWidget& screen)
{
    const QList<QWidget*> objects = screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (objects.isEmpty())
        return QString();
    QString name = QString::fromLatin1(objects.first()->metaObject()->className());
    if (const auto* lamp = qobject_cast<Lamp*>(objects.first()); lamp && lamp->Face())
        name += QLatin1Char('/') + FaceName(*lamp->Face());
    return name;
}

// A recording's processor time per 5 ms, played on its copy; 0 when there
// is nothing to play. Played with no host window left, so that only the
// copy runs.
// The replay's timed play, for a profiler as TimedTicks (--toggle-collect='*TimedPlay*').
__attribute__((noinline)) void TimedPlay(WakeReplay& replay, int ms)
{
    replay.Play(ms);
}

double PlayedPerTick(WakeReplay& replay, int ms = MeasureMs)
{
    if (!replay.Show())
        return 0;
    QElapsedTimer clock;
    clock.start();
    const double start = ThreadSeconds();
    TimedPlay(replay, ms);
    return (ThreadSeconds() - start) / (clock.elapsed() / double(TickMs));
}

void PrintReplay(const char* when, const WakeReplay& replay, double played, double host, double pass)
{
    std::printf("  the same wake-ups, moves and repaints %s on a copy made of plain widgets: %.0f wake-ups, %.0f moves "
                "and %.0f repaints a second recorded, %.0f repaints a second played: %7.1f us per 5 ms (%.2f x the "
                "pass; the host window %.2f x the copy)\n",
                when, replay.MomentsPerSecond(), replay.ChangesPerSecond(), replay.RecordedPaintsPerSecond(),
                replay.PlayedPaintsPerSecond(), played * 1e6, pass > 0 ? played / pass : 0,
                played > 0 ? host / played : 0);
}

// A screen's cost beside plain widgets of its places, taken in turn.
struct Beside
{
    Timing screen;
    Timing plain;
    int objects = 0;
    // the class of the first object (a lamp with its face)
    QString kind;
    // the paints of the timed rounds that count them
    PaintCount screenPaints;
    PaintCount plainPaints;
    double Ratio() const { return plain.CpuMedian() > 0 ? screen.CpuMedian() / plain.CpuMedian() : 0; }
};

// Building and first painting of a frame (the empty frame 0 shown before),
// beside a page of plain widgets at its places.
Beside FirstPaint(BakWidget& host, quint16 frame, int rounds)
{
    Beside result;
    for (int i = 0; i < rounds; ++i) {
        ShowFrame(host, 0);
        if (!TimedSwitchTo(host, frame, result.screen, &result.screenPaints))
            return result;
        const Places places = PlacesOf(*host.CurrentFrame());
        result.objects = places.rects.size() - 1;
        result.kind = ClassOf(*host.CurrentFrame());
        ShowFrame(host, 0);
        std::unique_ptr<QWidget> page;
        TimedPlainPage(host, places, page, result.plain, &result.plainPaints);
    }
    return result;
}

// The window with the frame built and painted once, and again after a
// second of the main loop, as <path>-first.png and <path>-settled.png.
void GrabKind(BakWidget& host, quint16 frame, const QString& path)
{
    ShowFrame(host, 0);
    SwitchTo(host, frame, nullptr);
    host.grab().save(path + QStringLiteral("-first.png"));
    RunEvents(1000);
    host.grab().save(path + QStringLiteral("-settled.png"));
    ShowFrame(host, 0);
}

// The window with the frame shown, then with pop-up window 0 open on it
// (its close button as it is, pressed, and with the focus of the keyboard)
// and with the empty pop-up window 1 open: <dir>/mixed-frame.png,
// popup.png, popup-pressed.png, popup-focused.png and popup-empty.png.
void GrabWindows(BakWidget& host, quint16 frame, const QString& dir)
{
    ShowFrame(host, frame);
    host.grab().save(QDir(dir).filePath(QStringLiteral("mixed-frame.png")));
    const auto open = [&host](quint8 n) -> QPushButton* {
        g_WinControl.SetDialog(n, true);
        g_WinControl.DialogRefresh();
        host.OpenDialog(n);
        QApplication::processEvents();
        const Dialog* window = host.CurrentFrame() ? host.CurrentFrame()->findChild<Dialog*>() : nullptr;
        return window ? window->findChild<QPushButton*>(QStringLiteral("ButtonClose")) : nullptr;
    };
    const auto close = [&host](quint8 n) {
        g_WinControl.SetDialog(n, false);
        g_WinControl.DialogRefresh();
        host.CloseDialog(n);
        QApplication::processEvents();
    };
    if (QPushButton* button = open(0)) {
        host.grab().save(QDir(dir).filePath(QStringLiteral("popup.png")));
        button->setDown(true);
        host.grab().save(QDir(dir).filePath(QStringLiteral("popup-pressed.png")));
        button->setDown(false);
        button->setFocus(Qt::TabFocusReason);
        host.grab().save(QDir(dir).filePath(QStringLiteral("popup-focused.png")));
    }
    close(0);
    if (open(1))
        host.grab().save(QDir(dir).filePath(QStringLiteral("popup-empty.png")));
    close(1);
    ShowFrame(host, 0);
}

// Frame changes between two frames (the other deleted, this one built and
// painted), beside plain pages at the places of the frame built, taken in
// turn.
Beside ChangesBetween(BakWidget& host, const QList<quint16>& frames, int rounds, const TimedPair& timed = WholeFrames)
{
    Beside result;
    ShowFrame(host, frames.constLast());
    std::unique_ptr<QWidget> page;
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        if (!timed.change(host, frames.at(i % frames.size()), result.screen, &result.screenPaints))
            return result;
        const Places places = PlacesOf(*host.CurrentFrame());
        result.objects = places.rects.size() - 1;
        timed.plain(host, places, page, result.plain, &result.plainPaints);
    }
    return result;
}

// Pop-up window `n` opened and painted, into `timing`; in a function of its
// own for a profiler, as TimedSwitchTo.
__attribute__((noinline)) Dialog* TimedOpen(BakWidget& host, quint8 n, Timing& timing)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    g_WinControl.SetDialog(n, true);
    g_WinControl.DialogRefresh();
    host.OpenDialog(n);
    Dialog* window = host.CurrentFrame() ? host.CurrentFrame()->findChild<Dialog*>() : nullptr;
    PaintPending(host);
    timing.Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
    return window;
}

// Pop-up window `n` closed and what it covered painted again, into
// `timing` ('*TimedClose*' for a profiler).
__attribute__((noinline)) void TimedClose(BakWidget& host, quint8 n, Timing& timing)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    g_WinControl.SetDialog(n, false);
    g_WinControl.DialogRefresh();
    host.CloseDialog(n);
    PaintPending(host);
    timing.Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
}

// The plain page in place of a window deleted and what it covered painted
// again, into `timing` ('*TimedPlainClose*').
__attribute__((noinline)) void TimedPlainClose(QWidget& host, std::unique_ptr<QWidget>& page, Timing& timing)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    page.reset();
    PaintPending(host);
    timing.Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
}

// A plain page of a window's size and places made on `frame` and moved to
// where the window was, into `timing` ('*TimedPlainOpen*').
__attribute__((noinline)) std::unique_ptr<QWidget> TimedPlainOpen(QWidget& frame, const Places& places,
                                                                  const QPoint& at, Timing& timing)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = ThreadSeconds();
    std::unique_ptr<QWidget> page = PlainPage(frame, places);
    page->move(at);
    timing.Take(clock.nsecsElapsed() / 1e9, ThreadSeconds() - cpu);
    return page;
}

// The openings and closings of the window of mixed kinds and those of the
// empty window, each in a function of its own so that a profiler takes one
// of them alone ('*TimedMixedOpen*', '*TimedEmptyOpen*', '*TimedMixedClose*',
// '*TimedEmptyClose*', and the plain pages beside the openings
// '*TimedMixedPlainOpen*', '*TimedEmptyPlainOpen*'), without the first
// showings before the timed rounds.
__attribute__((noipa)) Dialog* TimedMixedOpen(BakWidget& host, quint8 n, Timing& timing)
{
    return TimedOpen(host, n, timing);
}
__attribute__((noipa)) Dialog* TimedEmptyOpen(BakWidget& host, quint8 n, Timing& timing)
{
    return TimedOpen(host, n, timing);
}
__attribute__((noipa)) void TimedMixedClose(BakWidget& host, quint8 n, Timing& timing)
{
    TimedClose(host, n, timing);
}
__attribute__((noipa)) void TimedEmptyClose(BakWidget& host, quint8 n, Timing& timing)
{
    TimedClose(host, n, timing);
}
__attribute__((noipa)) std::unique_ptr<QWidget> TimedMixedPlainOpen(QWidget& frame, const Places& places,
                                                                   const QPoint& at, Timing& timing)
{
    return TimedPlainOpen(frame, places, at, timing);
}
__attribute__((noipa)) std::unique_ptr<QWidget> TimedEmptyPlainOpen(QWidget& frame, const Places& places,
                                                                   const QPoint& at, Timing& timing)
{
    return TimedPlainOpen(frame, places, at, timing);
}

// The functions a window's timed openings and closings go through.
struct TimedWindow
{
    Dialog* (*open)(BakWidget&, quint8, Timing&);
    void (*close)(BakWidget&, quint8, Timing&);
    std::unique_ptr<QWidget> (*plainOpen)(QWidget&, const Places&, const QPoint&, Timing&);
};
constexpr TimedWindow AnyWindow{&TimedOpen, &TimedClose, &TimedPlainOpen};
constexpr TimedWindow MixedWindow{&TimedMixedOpen, &TimedMixedClose, &TimedMixedPlainOpen};
constexpr TimedWindow EmptyWindow{&TimedEmptyOpen, &TimedEmptyClose, &TimedEmptyPlainOpen};

// A pop-up window's openings and closings, each beside plain widgets.
struct WindowRounds
{
    Beside opened;
    Beside closed;
};

// Pop-up window `n` opened and painted on the frame shown, beside a plain
// page of its size and places on the same frame, taken in turn; each is
// closed again before the next, and the frame under it painted again,
// beside the plain page deleted from the same frame.
WindowRounds WindowOpens(BakWidget& host, quint8 n, int rounds, const TimedWindow& timed = AnyWindow)
{
    WindowRounds result;
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        Dialog* window = timed.open(host, n, result.opened.screen);
        if (!window)
            return result;
        Places places = PlacesOf(*window);
        result.opened.objects = places.rects.size();
        result.closed.objects = places.rects.size();
        const QRect at = window->geometry();
        timed.close(host, n, result.closed.screen);
        QApplication::processEvents();
        std::unique_ptr<QWidget> page = timed.plainOpen(*host.CurrentFrame(), places, at.topLeft(), result.opened.plain);
        // the move above asks for the page's new place and the frame's
        // under its old one: painted before the plain page's closing starts
        QApplication::processEvents();
        TimedPlainClose(host, page, result.closed.plain);
    }
    return result;
}

void PrintBeside(const char* what, const Beside& b)
{
    std::printf("%s (%d objects): median %.2f ms processor (best %.2f, wall median %.2f); plain widgets of the same "
                "places: median %.2f ms (best %.2f, wall median %.2f); %.2f x",
                what, b.objects, b.screen.CpuMedian() * 1e3, b.screen.cpu * 1e3, b.screen.Median() * 1e3,
                b.plain.CpuMedian() * 1e3, b.plain.cpu * 1e3, b.plain.Median() * 1e3, b.Ratio());
    if (b.screenPaints.paints > 0 || b.plainPaints.paints > 0)
        std::printf("; paints %.0f, %.2f per painted widget; plain %.0f, %.2f", b.screenPaints.PerRound(),
                    b.screenPaints.PerWidget(), b.plainPaints.PerRound(), b.plainPaints.PerWidget());
    std::printf("\n");
}

// QNPanel on the folder, idle on frame 0 for `ms` after it settled: its
// processor share by thread name ("" for the whole program).
QMap<QString, double> PanelProgramShares(const QString& folder, const QStringList& arguments, int ms)
{
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QNPANEL_COMMAND_LOG"), folder + QStringLiteral("/commands.log"));
    panel.setProcessEnvironment(env);
    panel.setWorkingDirectory(folder);
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.start(QStringLiteral(QNPANEL_PROGRAM), arguments);
    if (!panel.waitForStarted(10000))
        return {};
    QTest::qWait(3000);
    const QMap<QString, double> start = SecondsByThread(panel.processId());
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(ms);
    QMap<QString, double> shares = SecondsByThread(panel.processId());
    const double seconds = clock.elapsed() / 1000.0;
    for (auto it = shares.begin(); it != shares.end(); ++it)
        it.value() = (it.value() - start.value(it.key())) / seconds;
    panel.terminate();
    if (!panel.waitForFinished(10000))
        panel.kill();
    return shares;
}

// QNPanel's share idle on a frame beside the poller's before and after it.
void PrintProgramShares(const char* frame, const QMap<QString, double>& shares, double pollerBefore,
                        double pollerAfter)
{
    const double panel = shares.value(QString(), -1);
    const double poller = (pollerBefore + pollerAfter) / 2;
    std::printf("QNPanel idle on %s: %.2f %% of a core; libmodbus client polling the same requests with the same "
                "delay: %.2f %% (%.2f %% and %.2f %%); ratio %.2f\n",
                frame, panel * 100, poller * 100, pollerBefore * 100, pollerAfter * 100, panel / poller);
    std::printf("  QNPanel's threads:");
    for (auto it = shares.cbegin(); it != shares.cend(); ++it) {
        if (!it.key().isEmpty())
            std::printf(" %s %.2f %%", qPrintable(it.key()), it.value() * 100);
    }
    std::printf("\n");
}


// Counts the paints of each widget of the frame shown, from a frame change
// the main loop makes (its 100 ms duty) for `ms`: the frame, its banner and
// each object, and how many of the objects' paints came after their first
// refresh began.
struct FramePaints
{
    int objects = 0;
    // objects by the number of paints they had
    QMap<int, int> objectsByPaints;
    int framePaints = 0;
    int bannerPaints = 0;
    int paintsAfterRefresh = 0;
    int paintsBeforeRefresh = 0;
    int paintsAfterInputs = 0;
};

class PaintsAfterChange : public QObject
{
public:
    QHash<QObject*, int> paints;
    bool refreshed = false;
    bool inputs = false;
    int before = 0, after = 0, afterInputs = 0;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints[object];
            ++(inputs ? afterInputs : refreshed ? after : before);
        }
        return false;
    }
};

FramePaints PaintsOfChange(BakWidget& host, quint16 frame, int ms)
{
    PaintsAfterChange counter;
    const QMetaObject::Connection refresh =
        QObject::connect(&host, &BakWidget::signalUpControl, [&counter] { counter.refreshed = true; });
    const QMetaObject::Connection inputs =
        QObject::connect(&host, &BakWidget::signalUpInputs, [&counter] { counter.inputs = counter.refreshed; });
    g_WinControl.SetFrame(frame);
    qApp->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    Frame* shown = host.CurrentFrame();
    while (host.CurrentFrame() == shown && clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    RunEvents(ms);
    qApp->removeEventFilter(&counter);
    QObject::disconnect(refresh);
    QObject::disconnect(inputs);
    FramePaints result;
    Frame* page = host.CurrentFrame();
    if (!page)
        return result;
    result.framePaints = counter.paints.value(page);
    result.bannerPaints = counter.paints.value(host.Banner());
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == host.Banner())
            continue;
        ++result.objects;
        ++result.objectsByPaints[counter.paints.value(w)];
    }
    result.paintsBeforeRefresh = counter.before;
    result.paintsAfterRefresh = counter.after;
    result.paintsAfterInputs = counter.afterInputs;
    return result;
}

void PrintFramePaints(const QString& what, const FramePaints& p)
{
    std::printf("%s: %d objects;", qPrintable(what), p.objects);
    for (auto it = p.objectsByPaints.cbegin(); it != p.objectsByPaints.cend(); ++it)
        std::printf(" %d painted %d x;", it.value(), it.key());
    std::printf(" frame %d x, banner %d x; paints before a tick that refreshed every object %d, after it %d, after "
                "a tick of changed inputs %d\n",
                p.framePaints, p.bannerPaints, p.paintsBeforeRefresh, p.paintsAfterRefresh, p.paintsAfterInputs);
}

// Each object of the two frames of mixed kinds built and painted in place
// (wall time, pinned), `rounds` changes between them taken as the screens'
// run takes them, each beside the plain page made after it: the median of
// every object, by its place in its frame (qn_benchframes takes the types
// in turn, the second frame one type later), and of a plain widget.
void PrintObjectTimes(BakWidget& host, ObjectTimes& times, const QList<quint16>& mixed, const QStringList& types,
                      int rounds)
{
    QVector<QVector<ObjectTimes::Object>> frames[2];
    QVector<double> plainBuild, plainPaint;
    std::unique_ptr<QWidget> page;
    ShowFrame(host, mixed.constLast());
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        Timing timing;
        times.Begin(&host);
        const bool shown = TimedSwitchTo(host, mixed.at(i % mixed.size()), timing, nullptr);
        frames[i % 2] << times.End();
        if (!shown) {
            std::printf("frame %d was not shown\n", int(mixed.at(i % mixed.size())));
            return;
        }
        const Places places = PlacesOf(*host.CurrentFrame());
        times.Begin(&host);
        TimedPlainPage(host, places, page, timing);
        for (const ObjectTimes::Object& widget : times.End()) {
            if (widget.buildNs >= 0)
                plainBuild << widget.buildNs / 1e3;
            plainPaint << widget.paintNs / 1e3;
        }
    }
    std::printf("\neach object of the frames of mixed kinds built and painted in place (wall, median of %d "
                "changes to its frame, us):\n", rounds / 2);
    for (int f = 0; f < 2; ++f) {
        const int count = frames[f].isEmpty() ? 0 : frames[f].first().size();
        double builds = 0, paints = 0;
        for (int k = 0; k < count; ++k) {
            QVector<double> build, paint;
            QString kind;
            for (const QVector<ObjectTimes::Object>& round : qAsConst(frames[f])) {
                if (k >= round.size())
                    continue;
                kind = round.at(k).kind;
                if (round.at(k).buildNs >= 0)
                    build << round.at(k).buildNs / 1e3;
                paint << round.at(k).paintNs / 1e3;
            }
            const double b = Timing::MedianOf(build), p = Timing::MedianOf(paint);
            if (k >= MixedObjects) {
                // the banner, made after the list: up to the screen's
                // showing come its own building, the objects' first
                // refresh and Qt's showing of them all
                std::printf("  frame %c %s, then the objects refreshed and shown: %.1f, its paint %.1f\n", 'A' + f,
                            qPrintable(kind), b, p);
                continue;
            }
            builds += b;
            paints += p;
            const QString type = types.isEmpty() ? QStringLiteral("-") : types.at((f + k) % types.size());
            std::printf("  frame %c %2d type %-5s %-16s build %7.1f paint %7.1f\n", 'A' + f, k, qPrintable(type),
                        qPrintable(kind), b, p);
        }
        std::printf("  frame %c, its %d objects: build %.1f paint %.1f\n", 'A' + f, qMin(count, MixedObjects), builds,
                    paints);
    }
    // a plain widget's background is filled before its paint event
    std::printf("  a plain widget of the same places: build %.2f paint event %.2f (%d widgets)\n",
                Timing::MedianOf(plainBuild), Timing::MedianOf(plainPaint), int(plainBuild.size()));
}

// The kinds one by one, and screens of a real operator screen's size: for
// each kind the building and first painting of a frame of `objects` of it
// alone, then frame changes between two frames of `mixed` objects of mixed
// kinds and the opening of a pop-up window of as many, each beside plain
// widgets of the same places, taken in turn.
bool PrintKinds(const QString& port, const EmulatorArgs& emulator, const QStringList& types, int rounds,
                bool eachKind)
{
    QTemporaryDir dir;
    const QStringList made = MakeProject(QStringList{dir.path(), port, QStringLiteral("kinds"), QString::number(Objects),
                                                     QString::number(MixedObjects)}
                                         + types);
    QList<QPair<QString, quint16>> kinds;
    QList<quint16> mixed;
    // a frame without objects, as frame 0 is
    int empty = -1;
    for (const QString& line : made) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts.at(0) == QLatin1String("kind"))
            kinds << qMakePair(parts.at(1), quint16(parts.at(2).toUInt()));
        else if (parts.size() == 3 && parts.at(0) == QLatin1String("mixed"))
            mixed = {quint16(parts.at(1).toUInt()), quint16(parts.at(2).toUInt())};
        else if (parts.size() == 2 && parts.at(0) == QLatin1String("empty"))
            empty = parts.at(1).toInt();
    }
    if (kinds.isEmpty() || mixed.isEmpty() || empty < 0) {
        std::printf("qn_benchframes made no frames of the kinds\n");
        return false;
    }
    Utility::InitPaths(emulator.Environment(QProcessEnvironment(), dir.path()));
    auto host = std::make_unique<BakWidget>();
    host->resize(emulator.panelSize);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()) || !host->GetInitStatus() || !host->CurrentFrame()) {
        std::printf("the panel did not show the empty frame\n");
        return false;
    }
    RunEvents(300);
    DeliverWholeImage();
    if (!eachKind) {
        // both frames and both windows once, so that the timed screens find
        // what a run keeps as it would after a while
        ShowFrame(*host, mixed.at(0));
        ShowFrame(*host, mixed.at(1));
        WindowOpens(*host, 0, 1);
        WindowOpens(*host, 1, 1);
        kinds.clear();
        if (auto* times = dynamic_cast<ObjectTimes*>(QCoreApplication::instance())) {
            PrintObjectTimes(*host, *times, mixed, types, 4 * rounds);
            return true;
        }
    } else {
        std::printf("\nbuilding and first painting a frame of %d objects of one kind (processor), beside %d plain "
                    "widgets of the same places, %d rounds taken in turn:\n",
                    Objects, Objects, rounds);
    }
    QList<QPair<double, QString>> ratios;
    const QString grabs = qEnvironmentVariable("BENCH_PANELFRAME_GRAB");
    if (qEnvironmentVariableIsSet("BENCH_PAINTS")) {
        const int ms = qEnvironmentVariableIntValue("BENCH_PAINTS");
        for (const auto& kind : qAsConst(kinds)) {
            ShowFrame(*host, 0);
            RunEvents(200);
            PrintFramePaints(QStringLiteral("type %1").arg(kind.first), PaintsOfChange(*host, kind.second, ms));
            std::fflush(stdout);
        }
        return true;
    }
    for (const auto& kind : qAsConst(kinds)) {
        if (!grabs.isEmpty())
            GrabKind(*host, kind.second, QDir(grabs).filePath(kind.first));
        const Beside b = FirstPaint(*host, kind.second, rounds);
        const QString name = QStringLiteral("type %1 %2").arg(kind.first, b.kind);
        PrintBeside(qPrintable(name), b);
        ratios << qMakePair(b.Ratio(), name);
        std::fflush(stdout);
    }
    if (!grabs.isEmpty())
        GrabWindows(*host, mixed.at(0), grabs);
    if (eachKind) {
        std::sort(ratios.begin(), ratios.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::printf("the heaviest kinds:");
        for (int i = 0; i < qMin(8, int(ratios.size())); ++i)
            std::printf(" %s %.2f x;", qPrintable(ratios.at(i).second), ratios.at(i).first);
        std::printf("\n");
    }
    PrintBeside("frame change between two frames of mixed kinds", ChangesBetween(*host, mixed, 4 * rounds, MixedFrames));
    const WindowRounds mixedWindow = WindowOpens(*host, 0, 4 * rounds, MixedWindow);
    PrintBeside("pop-up window of mixed kinds opened on one of them", mixedWindow.opened);
    PrintBeside("pop-up window of mixed kinds closed (the frame under it painted again)", mixedWindow.closed);
    // What a screen costs by itself, whatever it carries.
    PrintBeside("fixed cost: frame change between two empty frames",
                ChangesBetween(*host, {0, quint16(empty)}, 4 * rounds, EmptyFrames));
    const WindowRounds emptyWindow = WindowOpens(*host, 1, 4 * rounds, EmptyWindow);
    PrintBeside("fixed cost: empty pop-up window (title bar, close button) opened on one of them", emptyWindow.opened);
    PrintBeside("fixed cost: empty pop-up window closed (the frame under it painted again)", emptyWindow.closed);
    host.reset();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // every event passes the objects' timing: made only for a run that
    // prints it
    const std::unique_ptr<QApplication> app = qEnvironmentVariableIsSet("BENCH_PANELFRAME_OBJECTS")
                                                  ? std::make_unique<ObjectTimes>(argc, argv)
                                                  : std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("V109"));
    const QStringList arguments = QCoreApplication::arguments();
    const bool changesOnly = arguments.value(1) == QLatin1String("changes");
    const bool busyOnly = arguments.value(1) == QLatin1String("busy");
    const bool idleOnly = arguments.value(1) == QLatin1String("idle");
    const bool kindsOnly = arguments.value(1) == QLatin1String("kinds");
    const bool screensOnly = arguments.value(1) == QLatin1String("screens");
    const int changeCount = qMax(1, arguments.value(2, QStringLiteral("30")).toInt());
    CommandRecorder commands;
    ProcessRunner::SetInstance(&commands);
    QTemporaryDir probeDir, frameDir;
    ModbusPeer device;
    if (!device.StartTcpServer()) {
        std::printf("the libmodbus peer did not start: %s\n", qPrintable(device.Log()));
        return 1;
    }
    const QString port = QString::number(device.Port());

    // The kinds the panel builds: the editor's types whose probe frames read.
    const QStringList probes = MakeProject({probeDir.path(), port, QStringLiteral("probe")});
    if (probes.isEmpty()) {
        std::printf("qn_benchframes made no probe project\n");
        return 1;
    }
    const EmulatorArgs emulator = EmulatorArgs::Parse(EmulatorArguments());
    Utility::InitPaths(emulator.Environment(QProcessEnvironment(), probeDir.path()));
    QStringList types, stillTypes;
    for (const QString& line : probes) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() != 2)
            continue;
        const Probe probe = ProbeFrame(probeDir.path(), parts.at(1).toInt());
        if (probe.reads)
            types << parts.at(0);
        if (probe.reads && !probe.moves)
            stillTypes << parts.at(0);
    }
    std::printf("object types the editor writes and the panel reads: %d of %d (%s); %d of them stay still while "
                "nothing changes (%s)\n",
                int(types.size()), int(probes.size()), qPrintable(types.join(QLatin1Char(' '))),
                int(stillTypes.size()), qPrintable(stillTypes.join(QLatin1Char(' '))));
    if (types.isEmpty() || stillTypes.isEmpty())
        return 1;
    if (kindsOnly || screensOnly) {
        // the types named after the rounds, or all of them
        const QStringList named = arguments.mid(3);
        const bool shown = PrintKinds(port, emulator, named.isEmpty() ? types : named,
                                      qMax(1, arguments.value(2, QStringLiteral("3")).toInt()), kindsOnly);
        ProcessRunner::SetInstance(nullptr);
        return shown ? 0 : 1;
    }

    const QStringList made = MakeProject(QStringList{frameDir.path(), port, QStringLiteral("frames"),
                                                     QString::number(Objects), QString::number(Frames)}
                                         + types);
    QTemporaryDir stillDir;
    // the frame of still kinds is only idled on
    const QStringList stillMade = changesOnly || busyOnly || idleOnly ? QStringList{QStringLiteral("not made")} : MakeProject(QStringList{stillDir.path(), port, QStringLiteral("frames"),
                                                          QString::number(Objects), QString::number(Frames)}
                                              + stillTypes);
    if (made.isEmpty() || stillMade.isEmpty()) {
        std::printf("qn_benchframes made no frames\n");
        return 1;
    }
    std::printf("%d frames of %d objects, bound to %s and %s\n", Frames, Objects,
                qPrintable(made.value(0)), qPrintable(made.value(1)));
    const StcComChannel block = EthernetBlock(frameDir.path());
    const QList<Request> requests = PassRequests(block);
    const QList<int> imageWords = FrameImageWords(block);
    std::printf("frame 0 is polled in %d requests per pass, filling %d image words\n", int(requests.size()),
                int(imageWords.size()));

    // The reference: one pass of a libmodbus client over the same requests.
    ReferencePoller poller(device.Port(), requests);
    const double pollerShare = changesOnly || busyOnly || idleOnly ? 0 : poller.Run(MeasureMs);
    const double pollerCpuPerPass = pollerShare * MeasureMs / 1000.0 / qMax(1, poller.Passes());

    // The host window in this process.
    Utility::InitPaths(emulator.Environment(QProcessEnvironment(), frameDir.path()));
    auto host = std::make_unique<BakWidget>();
    host->resize(emulator.panelSize);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()) || !host->GetInitStatus() || !host->CurrentFrame()) {
        std::printf("the panel did not show frame 0\n");
        return 1;
    }
    DeliverWholeImage();
    const int shown = host->CurrentFrame()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size();
    if (changesOnly) {
        RunEvents(500);
        const Beside change = ChangesBetween(*host, {0, 1, 2}, changeCount);
        std::printf("%d frame changes (delete, build, paint), each beside plain widgets of the same places: worst "
                    "%.1f ms wall\n", changeCount, change.screen.Worst() * 1e3);
        PrintBeside("frame change", change);
        host.reset();
        ProcessRunner::SetInstance(nullptr);
        return 0;
    }
    if (busyOnly || idleOnly) {
        const int rounds = qMax(1, arguments.value(2, QStringLiteral("3")).toInt());
        ChangingRegisters changing(imageWords);
        if (busyOnly)
            changing.Start();
        const char* when = busyOnly ? "a tenth changing" : "nothing changing";
        RunEvents(1000);
        PaintEvents paints;
        qApp->installEventFilter(&paints);
        RunEvents(2000);
        qApp->removeEventFilter(&paints);
        PrintPaints(when, paints);
        // The host window and its replay are taken in turn, Pairs times a
        // round: each turn measures a host window, records its wake-ups,
        // removes it, plays them on the copy and builds the window anew for
        // the next. A round's ratio is that of its turns' sums: a change of
        // the machine's load then reaches both of its sides alike, which one
        // replay after all the rounds of the host did not.
        constexpr int Pairs = 3;
        constexpr int TurnMs = MeasureMs / 2;
        QVector<double> ticks, copies, ratios;
        std::unique_ptr<WakeReplay> replay;
        for (int i = 0; i < rounds; ++i) {
            double hostCpu = 0, copyCpu = 0, timersPerSecond = 0;
            for (int pair = 0; pair < Pairs; ++pair) {
                if (!host) {
                    host = std::make_unique<BakWidget>();
                    host->resize(emulator.panelSize);
                    host->show();
                    if (!QTest::qWaitForWindowExposed(host.get()) || !host->GetInitStatus()
                        || !host->CurrentFrame()) {
                        std::printf("the panel did not show frame 0 again\n");
                        return 1;
                    }
                    RunEvents(1000);
                    DeliverWholeImage();
                }
                const PerTick tick = TimedTicks(*host, TurnMs);
                replay = std::make_unique<WakeReplay>();
                replay->Record(*host, TurnMs);
                if (i == rounds - 1 && pair == Pairs - 1) {
                    if (busyOnly)
                        PrintPlainTexts(*host->CurrentFrame(), MeasureMs / 3);
                    changing.Stop();
                    CompareSettled(*host, busyOnly ? "busy" : "idle");
                }
                host.reset();
                hostCpu += tick.cpu / Pairs;
                timersPerSecond += tick.timersPerSecond / Pairs;
                copyCpu += PlayedPerTick(*replay, TurnMs) / Pairs;
            }
            ticks << hostCpu;
            copies << copyCpu;
            ratios << (copyCpu > 0 ? hostCpu / copyCpu : 0);
            std::printf("round %d: host window, processor per 5 ms, %s: %7.1f us  (%.0f timer events a second); "
                        "its replay on plain widgets %7.1f us: %.2f x\n",
                        i + 1, busyOnly ? "a tenth of the registers changing every tick" : "nothing changing",
                        hostCpu * 1e6, timersPerSecond, copyCpu * 1e6, ratios.last());
            std::fflush(stdout);
        }
        changing.Stop();
        std::printf("middle of the rounds (the mean of the two middle ones for an even count): host %.1f us, "
                    "replay %.1f us, ratio %.2f x\n",
                    MiddleOf(ticks) * 1e6, MiddleOf(copies) * 1e6, MiddleOf(ratios));
        PrintReplay(when, *replay, copies.last(), ticks.last(), 0);
        ProcessRunner::SetInstance(nullptr);
        return 0;
    }
    RunEvents(1000);
    PaintEvents idlePaints;
    qApp->installEventFilter(&idlePaints);
    RunEvents(2000);
    qApp->removeEventFilter(&idlePaints);
    const PerTick idle = CpuPerTick(*host, MeasureMs);
    WakeReplay replay;
    replay.Record(*host, MeasureMs / 2);
    ChangingRegisters changing(imageWords);
    std::fprintf(stderr, "measuring the host window with a tenth of the registers changing\n");
    changing.Start();
    PaintEvents busyPaints;
    qApp->installEventFilter(&busyPaints);
    RunEvents(2000);
    qApp->removeEventFilter(&busyPaints);
    const PerTick busy = CpuPerTick(*host, MeasureMs);
    WakeReplay busyReplay;
    busyReplay.Record(*host, MeasureMs / 2);
    changing.Stop();
    std::fprintf(stderr, "measuring frame changes\n");
    const Beside change = ChangesBetween(*host, {0, 1, 2}, 3 * Frames);
    host.reset();
    const double replayCpu = PlayedPerTick(replay);
    const double busyReplayCpu = PlayedPerTick(busyReplay);
    // The same idle on the frame whose objects stay still.
    Utility::InitPaths(emulator.Environment(QProcessEnvironment(), stillDir.path()));
    host = std::make_unique<BakWidget>();
    host->resize(emulator.panelSize);
    host->show();
    if (!QTest::qWaitForWindowExposed(host.get()) || !host->GetInitStatus() || !host->CurrentFrame()) {
        std::printf("the panel did not show the still frame 0\n");
        return 1;
    }
    RunEvents(1000);
    DeliverWholeImage();
    const int stillHolders = RefreshDemand::Holders();
    const PerTick stillIdle = CpuPerTick(*host, MeasureMs);
    host.reset();

    const QMap<QString, double> panelShares = PanelProgramShares(frameDir.path(), EmulatorArguments(), MeasureMs);
    const double pollerAgain = poller.Run(MeasureMs);
    ReferencePoller stillPoller(device.Port(), PassRequests(EthernetBlock(stillDir.path())));
    const double stillPollerShare = stillPoller.Run(MeasureMs);
    const QMap<QString, double> stillShares = PanelProgramShares(stillDir.path(), EmulatorArguments(), MeasureMs);
    const double stillPollerAgain = stillPoller.Run(MeasureMs);

    std::printf("\nframe 0 shows %d objects (and its banner)\n", shown - 1);
    std::printf("reference: a libmodbus client's pass over frame 0's %d requests: %.1f us processor\n",
                int(requests.size()), pollerCpuPerPass * 1e6);
    std::printf("host window, processor per 5 ms, nothing changing:        %7.1f us  (%.2f x the pass; %.0f "
                "timer events a second)\n",
                idle.cpu * 1e6, idle.cpu / pollerCpuPerPass, idle.timersPerSecond);
    PrintPaints("nothing changing", idlePaints);
    PrintReplay("nothing changing", replay, replayCpu, idle.cpu, pollerCpuPerPass);
    std::printf("host window, processor per 5 ms, nothing changing on the frame of the kinds that stay still: %7.1f us "
                " (%.2f x the pass; %.0f timer events a second; %d objects hold the tick)\n",
                stillIdle.cpu * 1e6, stillIdle.cpu / pollerCpuPerPass, stillIdle.timersPerSecond, stillHolders);
    std::printf("host window, processor per 5 ms, a tenth of the registers changing every tick: %7.1f us  (%.2f x "
                "the pass; %.0f timer events a second)\n",
                busy.cpu * 1e6, busy.cpu / pollerCpuPerPass, busy.timersPerSecond);
    PrintPaints("a tenth changing", busyPaints);
    PrintReplay("a tenth changing", busyReplay, busyReplayCpu, busy.cpu, pollerCpuPerPass);
    PrintBeside("frame change (delete, build, paint)", change);
    PrintProgramShares("frame 0 of every kind", panelShares, pollerShare, pollerAgain);
    PrintProgramShares("frame 0 of the kinds that stay still", stillShares, stillPollerShare, stillPollerAgain);
    if (!PrintKinds(port, emulator, types, 3, true))
        return 1;
    ProcessRunner::SetInstance(nullptr);
    return 0;
}
