// Repaints an 800 x 480 editor frame of 200 tank bar graphs (the thirty
// tank styles in turn; each picture parsed once and shared through the
// renderer cache) and of 200 plain bar graphs, beside the same frame of 200
// bit lamps, as a ratio. Prints the figures; it never fails on time.
#include "BenchEditor.h"
#include "lamps/BitLight.h"
#include "xycurvesbars/BarChart.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

constexpr int Objects = 200;
constexpr int Rounds = 20;

// Milliseconds of one repaint of a frame of `Objects` objects of `make`.
double RepaintMs(const std::function<QGraphicsItem*(const QRectF&, int)>& make)
{
    BenchRoot root;
    Frame* frame = root.AddFrame(0);
    for (int i = 0; i < Objects; ++i) {
        QGraphicsItem* item = make(QRectF(-19, -23, 38, 46), i);
        item->setPos(30 + (i % 20) * 39, 30 + (i / 20) * 46);
        frame->addItem(item);
    }
    QImage image(800, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    frame->render(&painter);   // once before the clock: fonts and caches
    QElapsedTimer timer;
    timer.start();
    for (int round = 0; round < Rounds; ++round)
        frame->render(&painter);
    return double(timer.nsecsElapsed()) / 1e6 / Rounds;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    const double lamps = RepaintMs([](const QRectF& r, int) { return new BitLight(r); });
    std::printf("frame of %d objects, %d repaints each\n", Objects, Rounds);
    std::printf("%-20s %8.3f ms/repaint\n", "bit lamps", lamps);
    const double plain = RepaintMs([](const QRectF& r, int) { return new BarChart(r); });
    std::printf("%-20s %8.3f ms/repaint   ratio to bit lamps %.2f\n", "plain bar graphs", plain, plain / lamps);
    const double tanks = RepaintMs([](const QRectF& r, int i) {
        auto* bar = new BarChart(r);
        bar->shapeStyle = quint8(2 + i % BarChart::TankCount);
        return bar;
    });
    std::printf("%-20s %8.3f ms/repaint   ratio to bit lamps %.2f\n", "tank bar graphs", tanks, tanks / lamps);
    if (!QFile::exists(BarChart::TankPictures().first()))
        std::printf("(the library's tank pictures are not in this build: the tanks draw their windows alone)\n");
    return 0;
}
