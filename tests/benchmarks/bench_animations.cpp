// Saves and opens a frame of 50 animations of 32 states (a track of four
// points each, two languages) through its frame file, beside the same
// frame of 50 multi-state lamps of 32 states, whose faces are stored alike:
// the ratio shows what the animation's track and settings add. Best of five
// rounds each; it never fails on time.
#include "BenchEditor.h"
#include "dynamics/AnimationShow.h"
#include "lamps/MStateLight.h"

#include <cstdio>
#include <functional>

namespace {

constexpr int Objects = 50;
constexpr int States = 32;
constexpr int Rounds = 5;

// Works on both object types because they share these member names. The loop tops up whatever
// states a new object already has, and ends only if AppendState raises StateCount. Object 3, state
// 5 gets the texts "3/5" and "S5", so both kinds of object store the same texts.
template<typename Object>
void NameStates(Object* object, int n)
{
    while (object->StateCount() < States)
        object->AppendState();
    for (int state = 0; state < object->StateCount(); ++state) {
        object->faces[size_t(state)].texts[0] = QStringLiteral("%1/%2").arg(n).arg(state);
        object->faces[size_t(state)].texts[1] = QStringLiteral("S%1").arg(state);
    }
}

void Animations(Frame* frame)
{
    for (int i = 0; i < Objects; ++i) {
        auto* animation = new AnimationShow;
        animation->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(40, 10), QPointF(80, 30), QPointF(120, 0)}));
        NameStates(animation, i);
        animation->readAddr.addrText = QString::number(i);
        PlaceInGrid(frame, animation, i, i);
    }
}

void Lamps(Frame* frame)
{
    for (int i = 0; i < Objects; ++i) {
        auto* lamp = new MStateLight(QRectF(-35, -20, 70, 40));
        NameStates(lamp, i);
        lamp->readAddr.addrText = QString::number(i);
        PlaceInGrid(frame, lamp, i, i);
    }
}

struct Figures
{
    // The times start far above any real round, so the first round replaces them through qMin.
    double saveMs = 1e9;
    double loadMs = 1e9;
    qint64 bytes = 0;
};

// Saves the filled frame in every round, then opens the last file written into a new frame each
// time. Both kinds of object go through the same steps, so their figures can be compared.
Figures Measure(const QString& file, const std::function<void(Frame*)>& fill)
{
    BenchRoot bench;
    // The second language is marked used before the frame is filled and saved, as every state
    // carries a text in it.
    bench.hmi->multiLang->entries[1].used = true;
    Frame* frame = bench.AddFrame(0);
    fill(frame);
    Figures figures;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        frame->SaveToFile(file);
        figures.saveMs = qMin(figures.saveMs, timer.nsecsElapsed() / 1e6);
    }
    figures.bytes = QFileInfo(file).size();
    for (int round = 0; round < Rounds; ++round) {
        // The frames are deleted and their list emptied before number 0 is added again; the
        // pointer to the filled frame is dead from here on. All this happens before the timer
        // starts, so only LoadFromFile is timed.
        qDeleteAll(bench.hmi->editForm->frameList);
        bench.hmi->editForm->frameList.clear();
        bench.hmi->editForm->UpdateControlList_Tick();
        Frame* opened = bench.AddFrame(0);
        QElapsedTimer timer;
        timer.start();
        // A failed load prints a line and the round still counts, so the open time means something
        // only when neither message appears.
        if (opened->LoadFromFile(file, RecordContext::ForEditor()) != 0)
            std::printf("%s did not load\n", qPrintable(file));
        figures.loadMs = qMin(figures.loadMs, timer.nsecsElapsed() / 1e6);
        if (opened->items().isEmpty())
            std::printf("%s opened empty\n", qPrintable(file));
    }
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    BenchEditorApp app(argc, argv);
    g_CurLang = QStringLiteral("Chinese");
    const Figures animations = Measure(app.Path(QStringLiteral("animations.frm")), Animations);
    const Figures lamps = Measure(app.Path(QStringLiteral("lamps.frm")), Lamps);
    std::printf("%d objects of %d states a frame, best of %d rounds\n", Objects, States, Rounds);
    std::printf("%-22s %10s %10s %12s\n", "", "save ms", "open ms", "file bytes");
    std::printf("%-22s %10.2f %10.2f %12lld\n", "animations", animations.saveMs, animations.loadMs,
                static_cast<long long>(animations.bytes));
    std::printf("%-22s %10.2f %10.2f %12lld\n", "multi-state lamps", lamps.saveMs, lamps.loadMs,
                static_cast<long long>(lamps.bytes));
    // Above 1 the animations cost more: 30 ms against 20 ms prints 1.50.
    std::printf("%-22s %10.2f %10.2f %12.2f\n", "ratio", animations.saveMs / lamps.saveMs,
                animations.loadMs / lamps.loadMs, double(animations.bytes) / double(lamps.bytes));
    return 0;
}
