// One 5 ms refresh tick of a panel frame of 200 dynamic shapes (100
// circles placed by their centre, 100 rectangles placed by their corner),
// shown offscreen: the refresh of every shape and the repaints it causes.
// Printed for a frame where nothing changes and where a tenth of the
// registers change every tick, each beside the same frame whose shapes are
// given their geometry again on every tick whether it changed or not, as
// a ratio. It never fails on time.
#include "DataAccess.h"
#include "ObjectContext.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"
#include "shapes/SpcDynamic.h"

#include <QApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int Shapes = 200;
constexpr int Ticks = 400;

// Shape n reads its x and y from words 4n and 4n + 1.
QByteArray Frame()
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    for (int n = 0; n < Shapes; ++n) {
        const bool rectangle = n % 2 == 1;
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

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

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
Result Measure(QWidget& page, const QList<SpcDynamic*>& shapes, PaintCounter& counter, bool change, bool always)
{
    counter.paints = 0;
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; tick < Ticks; ++tick) {
        if (change) {
            for (int n = tick % 10; n < shapes.size(); n += 10)
                Place(n, tick);
        }
        for (SpcDynamic* shape : shapes) {
            shape->slotTimeUpdate();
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
    return Result{double(timer.nsecsElapsed()) / 1e6 / Ticks, double(counter.paints) / Ticks};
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
    const QList<SpcDynamic*> shapes = page.findChildren<SpcDynamic*>();
    PaintCounter counter;
    for (SpcDynamic* shape : shapes)
        shape->installEventFilter(&counter);
    page.show();
    QApplication::processEvents();
    std::printf("%d dynamic shapes, %d ticks each\n", int(shapes.size()), Ticks);
    const Result still = Measure(page, shapes, counter, false, false);
    const Result stillAlways = Measure(page, shapes, counter, false, true);
    Print("nothing changes", still, stillAlways);
    const Result moving = Measure(page, shapes, counter, true, false);
    const Result movingAlways = Measure(page, shapes, counter, true, true);
    Print("a tenth move every tick", moving, movingAlways);
    return 0;
}
