// The basic shapes at size. Loading: projects of n lines (n 1000 and
// 10000, 500 a frame) opened, each line taking the smallest free number of
// its type as it loads; prints the time per line at each size and their
// ratio (linear gives about 1). Building: 50 frames of 500 shapes (lines,
// polylines, polygons, rectangles, ellipses, arcs, regular polygons and
// tables in turn) written as panel records for the eight panel versions,
// a recorded picture per shape and version, beside saving the same shapes
// to the project stream, measured in the same run; prints both and their
// ratio. Never fails on time.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "RecordContext.h"
#include "ScreenCompile.h"
#include "StartUp.h"
#include "StreamBytes.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "shapes/BasicArc.h"
#include "shapes/BasicEllipse.h"
#include "shapes/BasicLine.h"
#include "shapes/BasicPolygon.h"
#include "shapes/BasicPolyline.h"
#include "shapes/BasicRect.h"
#include "shapes/BasicRegularPolygon.h"
#include "shapes/BasicTable.h"

#include "AbstractShapeType.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const int s_PerFrame = 500;

HMI* OpenRoot()
{
    g_HMI = nullptr;
    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    return root;
}

void CloseRoot(HMI* root)
{
    g_HMI = nullptr;
    delete root;
}

QPolygonF Points(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Shape i of a frame, placed on a 25 x 20 grid of 32 x 24 cells.
QGraphicsItem* MakeShape(int kind, int i)
{
    const QRectF rect(-12, -8, 24, 16);
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case 0: {
        auto* line = new BasicLine;
        line->SetPoints(Points({{-12, -8}, {12, 8}}));
        line->endArrow = 2;
        item = line;
        break;
    }
    case 1: {
        auto* polyline = new BasicPolyline;
        polyline->SetPoints(Points({{-12, 8}, {0, -8}, {12, 8}}));
        item = polyline;
        break;
    }
    case 2: {
        auto* polygon = new BasicPolygon;
        polygon->SetPoints(Points({{-12, 8}, {0, -8}, {12, 8}}));
        item = polygon;
        break;
    }
    case 3: item = new BasicRect(rect); break;
    case 4: item = new BasicEllipse(rect); break;
    case 5: item = new BasicArc(rect); break;
    case 6: item = new BasicRegularPolygon(rect); break;
    default: item = new BasicTable(rect); break;
    }
    item->setPos(16 + (i % 25) * 32, 12 + (i / 25) * 24);
    return item;
}

void AddFrames(HMI* root, int frames, const std::function<QGraphicsItem*(int)>& make)
{
    FrameEditForm* form = root->editForm;
    for (int f = 1; f <= frames; ++f) {
        auto* frame = new Frame(f, QStringLiteral("F%1").arg(f), StcFrameProp(), form);
        frame->setSceneRect(0, 0, 800, 480);
        form->frameList.append(frame);
        for (int i = 0; i < s_PerFrame; ++i) {
            QGraphicsItem* item = make(i);
            frame->addItem(item);
            MainWindow::GetInstance()->RegisterItem(item);
        }
    }
}

struct Loaded
{
    double seconds = 0;
    int result = -1;
    int lines = 0;
    int highestNumber = -1;
};

Loaded LoadLines(int count)
{
    HMI* root = OpenRoot();
    AddFrames(root, count / s_PerFrame, [](int i) { return MakeShape(0, i); });
    const int saved = root->SaveProject();
    CloseRoot(root);
    Loaded loaded;
    if (saved != 0)
        return loaded;
    root = OpenRoot();
    QElapsedTimer timer;
    timer.start();
    loaded.result = root->LoadProject(RecordContext::ForEditor());
    loaded.seconds = timer.nsecsElapsed() / 1e9;
    root->editForm->UpdateControlList_Tick();
    const auto lines = root->editForm->ControlList(BasicLine::Type);
    loaded.lines = lines.size();
    for (const GraphicsItem* item : lines)
        loaded.highestNumber = qMax(loaded.highestNumber, int(item->GetControlNo()));
    CloseRoot(root);
    QDir(g_SaveDir).removeRecursively();
    return loaded;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestAppDir appDir;
    appDir.OpenEditorFolders();
    g_PanelModels = StartUp::PanelModelTable();
    g_CurLang = QStringLiteral("English");

    std::printf("%8s %10s %14s %12s\n", "lines", "load s", "us per line", "numbers");
    double perLine[2] = {0, 0};
    const int counts[2] = {1000, 10000};
    for (int k = 0; k < 2; ++k) {
        const Loaded loaded = LoadLines(counts[k]);
        // Loaded in order, the lines take the numbers 0 to n - 1.
        if (loaded.result != 0 || loaded.lines != counts[k] || loaded.highestNumber != counts[k] - 1) {
            std::printf("%d lines: load %d, %d lines, highest number %d\n", counts[k], loaded.result, loaded.lines,
                        loaded.highestNumber);
            return 1;
        }
        perLine[k] = loaded.seconds * 1e6 / counts[k];
        std::printf("%8d %10.3f %14.1f %8d..%d\n", counts[k], loaded.seconds, perLine[k], 0, loaded.highestNumber);
    }
    std::printf("load time per line, 10000 / 1000: %.2f (linear gives about 1)\n", perLine[1] / perLine[0]);

    HMI* root = OpenRoot();
    AddFrames(root, 50, [](int i) { return MakeShape(i % 8, i); });
    QList<QGraphicsItem*> shapes;
    for (Frame* frame : root->editForm->frameList)
        shapes << frame->items();
    shapes.erase(std::remove_if(shapes.begin(), shapes.end(),
                                [](QGraphicsItem* item) { return item->parentItem() != nullptr; }),
                 shapes.end());
    QElapsedTimer timer;
    timer.start();
    qint64 built = 0;
    for (int target = 102; target <= 109; ++target) {
        const RecordContext context = RecordContext::ForPanel(target);
        for (QGraphicsItem* item : qAsConst(shapes))
            built += StreamBytes([&](QDataStream& s) { ScreenCompile::WriteObject(item, s, context); }).size();
    }
    const double buildSeconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    qint64 saved = 0;
    for (QGraphicsItem* item : qAsConst(shapes)) {
        auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
        saved += StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); }).size();
    }
    const double saveSeconds = timer.nsecsElapsed() / 1e9;
    CloseRoot(root);
    if (shapes.size() != 50 * s_PerFrame || built == 0 || saved == 0) {
        std::printf("build: %d shapes, %lld bytes built, %lld saved\n", int(shapes.size()), built, saved);
        return 1;
    }
    std::printf("\n%8s %14s %14s %16s %16s %8s\n", "shapes", "build s (x8)", "save s", "build us/shape",
                "save us/shape", "ratio");
    std::printf("%8d %14.3f %14.3f %16.1f %16.1f %8.1f\n", int(shapes.size()), buildSeconds, saveSeconds,
                buildSeconds * 1e6 / shapes.size(), saveSeconds * 1e6 / shapes.size(), buildSeconds / saveSeconds);
    std::printf("build of eight panel versions per shape / one project save: %.1f\n", buildSeconds / saveSeconds);
    return 0;
}
