// One 5 ms refresh tick of a panel frame of 200 meters and pie charts (100
// pointer meters, 50 arch meters, 50 pies), shown offscreen: the refresh of
// every object that the host runs on a tick after a change, and the
// repaints it asks for (bench_panelframe measures the host's whole loop,
// which skips the ticks without a change). Printed for a
// frame where nothing changes, where a tenth of the registers change every
// tick, and where a quarter of the pies blink (they repaint on every tick,
// the others only on a change), each beside the same frame repainted whole
// on every tick, as a ratio. It never fails on time.
#include "DataAccess.h"
#include "EventCounter.h"
#include "Lamp.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QVector>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int Pointers = 100;
constexpr int Arches = 50;
constexpr int Pies = 50;
constexpr int Ticks = 400;

QFont Times(int px)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(px);
    return font;
}

void Head(QDataStream& s, int n)
{
    s << qint8(PanelFormat::ObjectMarker) << qint8(0) << QRect(10 + (n % 20) * 39, 10 + (n / 20) * 46, 38, 44)
      << qint8(0);
}

// Each object watches its own register (word 2n).
void Value(QDataStream& s, int n)
{
    s << qint16(2 << 10) << qint16(2 * n) << qint16(0);
}

void Blink(QDataStream& s, qint8 mode)
{
    s << mode << false << qint16(6 << 13) << qint16(1000) << qint16(0);
}

QByteArray Frame()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    int n = 0;
    for (int i = 0; i < Pointers; ++i, ++n) {
        Head(s, n);
        s << qint8(12) << qint8(0);
        Blink(s, 0);
        Value(s, n);
        s << qint16(0) << qint16(100) << qint8(6) << qint8(2) << 0.0 << 100.0 << true << false << QColor(42, 176, 237)
          << QColor(Qt::black) << qint8(n % 4) << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::red) << Times(8)
          << QFont() << true << true << QColor(Qt::red) << qint8(0);
    }
    for (int i = 0; i < Arches; ++i, ++n) {
        Head(s, n);
        s << qint8(11) << qint8(0);
        Blink(s, 0);
        Value(s, n);
        s << qint16(0) << qint16(100) << 36.0 << 144.0 << qint8(6) << qint8(4) << 0.0 << 100.0 << true << true;
        for (const QColor& c : {QColor(Qt::green), QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::cyan),
                                QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)})
            s << c;
        s << true << true << qint8(0) << Times(8) << Times(6) << qint16(180) << qint16(180);
    }
    for (int i = 0; i < Pies; ++i, ++n) {
        Head(s, n);
        s << qint8(14) << qint8(0) << qint16(2 << 10) << qint16(2 * n) << qint16(4);
        s << QVector<QColor>{Qt::red, Qt::green, Qt::blue, Qt::yellow};
        // a quarter of the pies blink
        Blink(s, i % 4 == 0 ? 1 : 0);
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

// `ticks` refresh ticks; `change` writes a tenth of the registers before
// each, `whole` repaints every object on every tick.
Result Measure(QWidget& page, const QList<Lamp*>& lamps, EventCounter& counter, bool change, bool whole, bool blink)
{
    counter.count = 0;
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; tick < Ticks; ++tick) {
        if (change) {
            for (int n = tick % 10; n < lamps.size(); n += 10)
                DataWrite<unsigned short>(quint16(2 * n), 0, 0, quint16((tick * 7 + n) % 100));
        }
        if (blink && tick % 20 == 0)
            g_PublicFnc.Refresh100ms();
        for (Lamp* lamp : lamps) {
            lamp->slotTimeUpdate();
            if (whole)
                lamp->update();
        }
        QApplication::processEvents();
    }
    page.repaint();
    return Result{double(timer.nsecsElapsed()) / 1e6 / Ticks, double(counter.count) / Ticks};
}

void Print(const char* what, const Result& measured, const Result& reference)
{
    std::printf("%-44s %8.3f ms/tick %6.1f repaints/tick   whole frame %8.3f ms/tick   ratio %.3f\n", what,
                measured.msPerTick, measured.paintsPerTick, reference.msPerTick,
                measured.msPerTick / reference.msPerTick);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearLocalWords();
    const QByteArray bytes = Frame();
    QWidget page;
    page.resize(800, 480);
    {
        QDataStream s(bytes);
        PanelFormat::Pin(s);
        ObjectContext context(&page);
        if (!ObjectFactory::ReadList(s, context)) {
            std::fprintf(stderr, "the frame's records were not read\n");
            return 1;
        }
    }
    page.show();
    QApplication::processEvents();
    QList<Lamp*> lamps = page.findChildren<Lamp*>();
    EventCounter counter(QEvent::Paint);
    for (Lamp* lamp : lamps)
        lamp->installEventFilter(&counter);
    std::printf("%d objects: %d pointer meters, %d arch meters, %d pies (%d blinking), %d ticks each\n",
                int(lamps.size()), Pointers, Arches, Pies, Pies / 4, Ticks);
    const Result whole = Measure(page, lamps, counter, false, true, false);
    Print("no register changes, blink phase fixed", Measure(page, lamps, counter, false, false, false), whole);
    Print("a tenth of the registers change each tick", Measure(page, lamps, counter, true, false, false), whole);
    Print("blink phase turning", Measure(page, lamps, counter, false, false, true), whole);
    return 0;
}
