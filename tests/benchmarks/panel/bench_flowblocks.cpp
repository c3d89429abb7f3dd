// One 5 ms refresh tick of a panel frame of 100 running flow blocks (their
// run bit on, the fast speed: each steps every 20 ticks, the steps spread
// over the ticks), shown offscreen: the holders' refresh the host runs on
// every tick (RefreshDemand::TickHolders) and the repaints it asks for; a
// standing flow block holds no tick.
// Printed for straight flow blocks of 30 cells and for corner flow blocks
// of three legs, each beside the same frame standing still (run bit off)
// and the same frame repainted whole on every tick, as ratios. It never
// fails on time.
#include "DataAccess.h"
#include "EventCounter.h"
#include "Lamp.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int Blocks = 100;
constexpr int Ticks = 2000;
constexpr quint16 RunWord = 50;

void Head(QDataStream& s, int n, const QSize& size)
{
    s << qint8(PanelFormat::ObjectMarker) << qint8(0)
      << QRect(QPoint(5 + (n % 10) * 79, 5 + (n / 10) * 47), size) << qint8(0);
}

void RunBit(QDataStream& s)
{
    s << qint16(6 << 13 | 2 << 10) << qint16(RunWord) << qint16(0);
}

void Zeros(QDataStream& s)
{
    s << qint16(0) << qint16(0) << qint16(0);
}

// Straight pipes of 30 cells in a gradient fill, flowing right.
QByteArray StraightFrame()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    for (int n = 0; n < Blocks; ++n) {
        Head(s, n, QSize(76, 20));
        s << qint8(15) << qint8(30) << qint8(1) << qint8(3);
        RunBit(s);
        Zeros(s);
        Zeros(s);
        s << QColor(Qt::white) << QBrush(Qt::blue) << QColor(Qt::white) << QBrush(Qt::red) << QColor(Qt::black)
          << qint8(16) << false << qint8(0) << false;
        Zeros(s);
    }
    s << qint8(PanelFormat::EndMarker);
    return bytes;
}

// Corner pipes of 10 px cells along three legs, 22 cells each.
QByteArray CornerFrame()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    for (int n = 0; n < Blocks; ++n) {
        Head(s, n, QSize(76, 44));
        s << qint8(18) << qint32(4) << QPoint(0, 0) << QPoint(60, 0) << QPoint(60, 30) << QPoint(0, 30);
        s << qint8(10) << true << qint8(0) << qint8(3);
        RunBit(s);
        Zeros(s);
        Zeros(s);
        s << QBrush(Qt::white) << QBrush(QColor(112, 178, 227)) << QColor(Qt::black) << false;
    }
    s << qint8(PanelFormat::EndMarker);
    return bytes;
}

// Counts the paint events of the lamps.
struct Result
{
    double msPerTick;
    double paintsPerTick;
};

// `Ticks` refresh ticks of the holders; `whole` repaints every lamp on
// every tick.
Result Measure(QWidget& page, const QList<Lamp*>& lamps, EventCounter& counter, bool run, bool whole)
{
    DataWrite<bool>(RunWord, 0, 0, run);
    // the host's refresh after the change, then the steps spread over the
    // ticks, as pipes switched on at different times do
    for (int i = 0; i < lamps.size(); ++i) {
        for (int t = 0; t <= i % 20; ++t)
            lamps.at(i)->slotTimeUpdate();
    }
    QApplication::processEvents();
    counter.count = 0;
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; tick < Ticks; ++tick) {
        // as the host window: the tick counts, then the holders due at it
        RefreshDemand::Advance(1);
        RefreshDemand::TickHolders();
        if (whole) {
            for (Lamp* lamp : lamps)
                lamp->update();
        }
        QApplication::processEvents();
    }
    page.repaint();
    return Result{double(timer.nsecsElapsed()) / 1e6 / Ticks, double(counter.count) / Ticks};
}

void Print(const char* what, const Result& measured, const Result& still, const Result& whole)
{
    std::printf("%-30s %7.3f ms/tick %5.1f repaints/tick   standing %7.3f ms/tick (ratio %.2f)   "
                "repainted whole %7.3f ms/tick (ratio %.2f)\n",
                what, measured.msPerTick, measured.paintsPerTick, still.msPerTick,
                measured.msPerTick / still.msPerTick, whole.msPerTick, measured.msPerTick / whole.msPerTick);
}

bool Run(const char* what, const QByteArray& bytes)
{
    QWidget page;
    page.resize(800, 480);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    ObjectContext context(&page);
    if (!ObjectFactory::ReadList(s, context)) {
        std::fprintf(stderr, "the frame's records were not read\n");
        return false;
    }
    page.show();
    QApplication::processEvents();
    const QList<Lamp*> lamps = page.findChildren<Lamp*>();
    EventCounter counter(QEvent::Paint);
    for (Lamp* lamp : lamps)
        lamp->installEventFilter(&counter);
    const Result still = Measure(page, lamps, counter, false, false);
    const Result whole = Measure(page, lamps, counter, true, true);
    const Result running = Measure(page, lamps, counter, true, false);
    Print(what, running, still, whole);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearLocalWords();
    std::printf("%d running flow blocks on one frame, %d ticks each\n", Blocks, Ticks);
    return Run("straight, 30 cells", StraightFrame()) && Run("corner, 22 cells", CornerFrame()) ? 0 : 1;
}
