// One 5 ms refresh tick of a panel frame of 200 dynamic and moving objects
// (50 circles placed by their centre, 50 rectangles placed by their
// corner, 100 moving graphics placed by an X-Y pair of registers), shown
// offscreen: the refresh of every object and the repaints it causes.
// Printed for a frame where nothing changes and where a tenth of the
// registers change every tick, each beside the same frame whose shapes are
// given their geometry again on every tick whether it changed or not, as
// a ratio. It never fails on time.
#include "DataAccess.h"
#include "EventCounter.h"
#include "FaceRecords.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "moves/SpcMove.h"
#include "shapes/SpcDynamic.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace {

constexpr int Shapes = 200;
constexpr int Ticks = 400;

// Object n reads its x and y from words 4n and 4n + 1: every second one a
// moving graphic, the others dynamic circles and rectangles in turn.
QByteArray Frame()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    for (int n = 0; n < Shapes; ++n) {
        if (n % 2 == 1) {
            s << qint8(PanelFormat::ObjectMarker) << qint8(4) << QRect(0, 0, 30, 20) << false << qint8(0);
            FaceRecords::WriteStatic(s, 0, FaceRecords::Blink(), FaceRecords::Look());
            s << qint8(3) << qint8(1) << qint16((1 << 13) | (2 << 10)) << qint16(4 * n) << qint16(0);
            s << qint16(0) << qint16(800) << qint16(0) << qint16(480) << false;
            continue;
        }
        const bool rectangle = n % 4 == 2;
        s << qint8(PanelFormat::ObjectMarker) << qint8(3) << QRect(0, 0, 30, 20) << qint8(0);
        s << qint8(0) << qint8(rectangle ? 5 : 4);
        s << qint8(0) << false << qint16(6 << 13) << qint16(1000) << qint16(0);
        s << qint16((1 << 13) | (2 << 10)) << qint16(4 * n) << qint16(0);
        s << QPoint(15, 10) << qint8(1) << QColor(Qt::black) << QColor(Qt::red) << rectangle;
        if (rectangle)
            s << qint8(n % 3) << qint16(5) << qint16(5);
    }
    s << qint8(PanelFormat::EndMarker);
    return bytes;
}

struct Result
{
    double msPerTick;
    double paintsPerTick;
};

void Place(int n, int tick)
{
    DataWrite<short>(quint16(4 * n), 0, 1 << 13, short(20 + (n % 20) * 38 + tick % 7));
    DataWrite<short>(quint16(4 * n + 1), 0, 1 << 13, short(20 + (n / 20) * 44));
}

// `change` moves a tenth of the shapes before each tick; `always` gives
// every shape its geometry again after its refresh, as a refresh that does
// not compare would.
Result Measure(QWidget& page, const QList<QWidget*>& shapes, const QList<std::function<void()>>& refreshes,
               EventCounter& counter, bool change, bool always)
{
    counter.count = 0;
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; tick < Ticks; ++tick) {
        if (change) {
            for (int n = tick % 10; n < shapes.size(); n += 10)
                Place(n, tick);
        }
        for (int i = 0; i < shapes.size(); ++i) {
            QWidget* shape = shapes[i];
            refreshes[i]();
            if (always) {
                // the same place, set anew: Qt moves nothing but the
                // widget still asks for its repaint
                const QRect g = shape->geometry();
                shape->setGeometry(g.adjusted(0, 0, 1, 0));
                shape->setGeometry(g);
            }
        }
        QApplication::processEvents();
    }
    page.repaint();
    return Result{double(timer.nsecsElapsed()) / 1e6 / Ticks, double(counter.count) / Ticks};
}

void Print(const char* what, const Result& measured, const Result& reference)
{
    std::printf("%-40s %8.3f ms/tick %6.1f repaints/tick   set every tick %8.3f ms/tick   ratio %.3f\n", what,
                measured.msPerTick, measured.paintsPerTick, reference.msPerTick,
                measured.msPerTick / reference.msPerTick);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearLocalWords();
    for (int n = 0; n < Shapes; ++n)
        Place(n, 0);
    QWidget page;
    page.resize(800, 480);
    const QByteArray frame = Frame();
    QDataStream s(frame);
    PanelFormat::Pin(s);
    ObjectContext context(&page);
    if (!ObjectFactory::ReadList(s, context)) {
        std::fprintf(stderr, "the frame was not read\n");
        return 1;
    }
    QList<QWidget*> shapes;
    QList<std::function<void()>> refreshes;
    int moves = 0;
    for (QObject* child : page.children()) {
        if (auto* shape = qobject_cast<SpcDynamic*>(child)) {
            shapes << shape;
            refreshes << [shape] { shape->slotTimeUpdate(); };
        } else if (auto* move = qobject_cast<SpcMove*>(child)) {
            shapes << move;
            refreshes << [move] { move->slotTimeUpdate(); };
            ++moves;
        }
    }
    EventCounter counter(QEvent::Paint);
    for (QWidget* shape : shapes)
        shape->installEventFilter(&counter);
    page.show();
    QApplication::processEvents();
    std::printf("%d dynamic shapes and %d moving graphics, %d ticks each\n", int(shapes.size()) - moves, moves, Ticks);
    const Result still = Measure(page, shapes, refreshes, counter, false, false);
    const Result stillAlways = Measure(page, shapes, refreshes, counter, false, true);
    Print("nothing changes", still, stillAlways);
    const Result moving = Measure(page, shapes, refreshes, counter, true, false);
    const Result movingAlways = Measure(page, shapes, refreshes, counter, true, true);
    Print("a tenth move every tick", moving, movingAlways);
    return 0;
}
