// The address tools on generated projects: frames of 200 objects of every
// type the editor builds, in turn, each address filled in, and on every
// tenth frame one full XY curve chart (six curves of 1,000 points, 12,000
// point registers), at a tenth and at the whole size of 200 frames. Times the project's address list, the
// build's address check, filling the address list dialog (its rows added in
// one batch with the table's updates off) and one address search; prints
// the figures and the per-address ratio that shows whether each grows
// linearly (best of three rounds); it never fails on time.
#include "AddrFindDlg.h"
#include "AddrListDlg.h"
#include "AddressCheck.h"
#include "BenchEditor.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "ProjectAddressList.h"
#include "xycurvesbars/XYCurveChart.h"
#include "StcAddr.h"
#include "Utility.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QLineEdit>
#include <cstdio>
#include <functional>

namespace {

const int s_ObjectsPerFrame = 200;
const int s_FramesPerFullChart = 10;
const int s_FrameCounts[] = {20, 200};
const int s_Rounds = 3;

// Every object type that can be placed, in type order.
QList<int> BuiltTypes()
{
    QList<int> types;
    for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
        const ObjectType* t = ObjectTypeRegistry::Find(type);
        if (t && t->create && t->addressRoles)
            types << type;
    }
    return types;
}

// An XY curve chart whose six curves have every point they may have.
QGraphicsItem* FullXYCurveChart()
{
    auto* chart = static_cast<XYCurveChart*>(ObjectTypeRegistry::Create(XYCurveChart::Type, QRectF(0, 0, 30, 20)));
    chart->autoUpdate = false;
    chart->xAxis.adjustRange = chart->yAxis.adjustRange = true;
    chart->numCurves = StcXYCurves::MaxCurves;
    for (int curve = 0; curve < StcXYCurves::MaxCurves; ++curve)
        chart->SetPointCount(curve, StcXYCurves::MaxPoints);
    return chart;
}

// Objects of the built types in turn; every address of theirs a panel
// word of its own number, so that a search finds a few of them.
void FillFrame(Frame* frame, const QList<int>& types)
{
    const int base = frame->Number() * s_ObjectsPerFrame;
    for (int i = 0; i < s_ObjectsPerFrame; ++i) {
        const int type = i == 0 && frame->Number() % s_FramesPerFullChart == 0 ? int(XYCurveChart::Type)
                                                                               : types.at(i % types.size());
        QGraphicsItem* item = type == XYCurveChart::Type && i == 0 ? FullXYCurveChart()
                                                                   : ObjectTypeRegistry::Create(type, QRectF(0, 0, 30, 20));
        if (!item)
            continue;
        int n = 0;
        ObjectTypeRegistry::Find(type)->addressRoles(
            item, AddressWalk(AddressWalk::List), [&](bool, StcAddr* addr, const QString&, int, const AddressUses&) {
                addr->connection = 0;
                addr->regName = addr->wordFlag ? QStringLiteral("HW") : QStringLiteral("HW_Bit");
                addr->addrText = addr->wordFlag ? QString::number((base + i + n) % 60000)
                                                : QStringLiteral("%1.%2").arg((base + i) % 60000).arg(n % 16);
                ++n;
            });
        frame->addItem(item);
        item->setPos((i % 20) * 38, (i / 20) * 45);
    }
}

double Best(const std::function<void()>& work)
{
    double best = 1e9;
    for (int round = 0; round < s_Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

struct Figures
{
    int addresses = 0;
    double list = 0;
    double check = 0;
    double table = 0;
    double search = 0;
};

Figures Measure(int frameCount, const QList<int>& types)
{
    BenchRoot bench;
    for (int n = 0; n < frameCount; ++n)
        FillFrame(bench.AddFrame(n), types);
    g_ShowMessageOn = false;
    Figures f;
    f.list = Best([&] {
        QList<StcAddrItem> list;
        ProjectAddressList::GetAllAddr(*bench.hmi, list);
        f.addresses = list.size();
    });
    f.check = Best([&] { AddressCheck::CheckAllAddr(*bench.hmi); });
    f.table = Best([] { AddrListDlg dialog; });
    f.search = Best([] {
        auto* dialog = new AddrFindDlg;
        dialog->findChild<QLineEdit*>(QStringLiteral("editFindAddr"))->setText(QStringLiteral("HW100"));
        dialog->accept();
        delete dialog;
    });
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    const QList<int> types = BuiltTypes();
    std::printf("%d object types built; one full XY curve chart (%d point registers) on every %d frames\n",
                types.size(), 2 * StcXYCurves::MaxCurves * StcXYCurves::MaxPoints, s_FramesPerFullChart);
    std::printf("%7s %8s %10s %9s %9s %9s %9s %14s\n", "frames", "objects", "addresses", "list s", "check s",
                "table s", "search s", "us per address (list/check/table/search)");
    Figures first;
    for (int frameCount : s_FrameCounts) {
        const Figures f = Measure(frameCount, types);
        const double n = qMax(1, f.addresses);
        if (first.addresses == 0)
            first = f;
        const double m = qMax(1, first.addresses);
        std::printf("%7d %8d %10d %9.3f %9.3f %9.3f %9.3f   %.2f/%.2f/%.2f/%.2f", frameCount,
                    frameCount * s_ObjectsPerFrame, f.addresses, f.list, f.check, f.table, f.search,
                    f.list * 1e6 / n, f.check * 1e6 / n, f.table * 1e6 / n, f.search * 1e6 / n);
        std::printf("   (ratio to the smallest: %.2f/%.2f/%.2f/%.2f)\n", (f.list / n) / (first.list / m),
                    (f.check / n) / (first.check / m), (f.table / n) / (first.table / m),
                    (f.search / n) / (first.search / m));
    }
    std::printf("list = the project's address list; check = the build's address check; table = the address "
                "list dialog filled; search = one address search\n");
    return 0;
}
