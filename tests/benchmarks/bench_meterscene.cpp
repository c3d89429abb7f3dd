// Repaints an 800 x 480 editor frame of 200 meters (and of 200 sector
// diagrams, pie charts and scales) into an image, beside the same frame of
// 200 bit lamps, as a ratio. Prints the figures; it never fails on time.
#include "BenchEditor.h"
#include "lamps/BitLight.h"
#include "meters/BasicScale.h"
#include "meters/MeterShow.h"
#include "meters/PieChart.h"
#include "meters/SectorDiagram.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

namespace {

constexpr int Objects = 200;
constexpr int Rounds = 20;

// Milliseconds of one repaint of a frame of `Objects` objects of `make`.
double RepaintMs(const std::function<QGraphicsItem*(const QRectF&)>& make)
{
    BenchRoot root;
    Frame* frame = root.AddFrame(0);
    for (int i = 0; i < Objects; ++i) {
        QGraphicsItem* item = make(QRectF(-19, -23, 38, 46));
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
    const double lamps = RepaintMs([](const QRectF& r) { return new BitLight(r); });
    std::printf("frame of %d objects, %d repaints each\n", Objects, Rounds);
    std::printf("%-16s %8.3f ms/repaint\n", "bit lamps", lamps);
    const struct
    {
        const char* name;
        std::function<QGraphicsItem*(const QRectF&)> make;
    } types[] = {
        {"meters", [](const QRectF& r) { return new MeterShow(r); }},
        {"sector diagrams", [](const QRectF& r) { return new SectorDiagram(r); }},
        {"pie charts", [](const QRectF& r) { return new PieChart(r); }},
        {"scales", [](const QRectF& r) { return new BasicScale(r); }},
    };
    for (const auto& type : types) {
        const double ms = RepaintMs(type.make);
        std::printf("%-16s %8.3f ms/repaint   ratio to bit lamps %.2f\n", type.name, ms, ms / lamps);
    }
    return 0;
}
