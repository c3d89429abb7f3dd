// The editing commands on many objects: multiple copy, copy, paste (of the
// editor's own clipboard objects and of record bytes from another editor),
// delete (of all objects and of every second one), group and ungroup, select
// all, and the undo and redo of each, on screens of 1,024, 4,096 and 16,384
// word buttons. Every step is timed with the event processing that follows
// it (the scene's index, the repaint), as the user waits for it, in
// processor time of the program's thread, which other programs on a busy
// machine disturb less than the wall clock. Prints the time per object at
// each size and the ratio of those times between neighbouring sizes: a
// command that costs the same per object whatever the size is linear
// (ratio 1); each figure is the least of three rounds. Last, the time of a
// multiple copy 90 x 90 (8,100 objects). It never fails on time.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "MainWindow.h"
#include "SelectionBatch.h"
#include "ShapeMimeData.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "buttons/WordButton.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUndoStack>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The side of each square grid of copies: 1,024, 4,096 and 16,384 objects.
const int s_Sides[] = {32, 64, 128};
// The objects of one group (at most GraphicsItemGroup::MaxMembers).
const int s_GroupSize = 250;
const int s_Rounds = 3;

struct Figures
{
    std::vector<std::string> steps;                 // in the order first timed
    std::map<std::string, std::map<int, double>> perObject; // step -> objects -> seconds per object
};

Figures s_Figures;

// Processor time of this thread, in seconds.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Runs `step` and the events it leaves, and records the time per object.
void Time(const std::string& name, int objects, const std::function<void()>& step)
{
    QApplication::processEvents();
    const double start = ThreadSeconds();
    step();
    QApplication::processEvents();
    const double seconds = ThreadSeconds() - start;
    if (!s_Figures.perObject.count(name))
        s_Figures.steps.push_back(name);
    // The least of the rounds: what the step itself costs.
    auto& row = s_Figures.perObject[name];
    const double perObject = seconds / qMax(objects, 1);
    if (!row.count(objects) || perObject < row[objects])
        row[objects] = perObject;
}

void TimeUndoRedo(const std::string& name, int objects)
{
    QUndoStack* stack = Stack();
    Time(name + ", undo", objects, [&] { stack->undo(); });
    Time(name + ", redo", objects, [&] { stack->redo(); });
}

// A step that did not make its objects (a paste of more record bytes than
// one paste takes) has no figure.
void Refused(const std::string& name, int objects)
{
    s_Figures.perObject[name][objects] = -1;
}

// Selects the objects as a drag of the selection band does: the main
// window hears of the new selection once.
void Select(Frame* frame, const QList<QGraphicsItem*>& objects)
{
    const SelectionBatch batch(frame);
    SelectOnly(frame, objects);
}

Frame* Show(HMI* root, Frame* frame)
{
    root->editForm->ShowFrame(frame);
    return frame;
}

// A 3 x 2 word button at the top left, writing HW0.
WordButton* AddSource(Frame* frame)
{
    auto* source = new WordButton(QRectF(-1.5, -1, 3, 2));
    source->writeAddr.connection = 0;
    source->writeAddr.regName = QStringLiteral("HW");
    source->writeAddr.addrText = QStringLiteral("0");
    frame->addItem(source);
    source->setPos(2, 2);
    Window()->RegisterItem(source);
    return source;
}

void Measure(HMI* root, int side, int frameNumber)
{
    MainWindow* window = Window();
    QUndoStack* stack = Stack();
    Frame* grid = Show(root, root->editForm->NewFrame(frameNumber, QStringLiteral("Grid")));
    AddSource(grid)->setSelected(true);
    const int n = side * side;
    bool copied = false;
    Time("multiple copy", n, [&] { copied = window->MultiCopy(side, side, 0, 0, false, 1); });
    const int made = TopLevel(grid).size();
    if (!copied || made != n)
        std::printf("multiple copy %d x %d made %d objects, not %d\n", side, side, made, n);
    TimeUndoRedo("multiple copy", n);

    Time("select all", n, [&] {
        grid->clearSelection();
        window->on_actSelectAll_triggered();
    });
    Time("copy", n, [&] { window->on_actCopy_triggered(); });
    const QByteArray bytes = QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format);

    Frame* pasted = Show(root, root->editForm->NewFrame(frameNumber + 1, QStringLiteral("Paste")));
    Time("paste", n, [&] { window->on_actPaste_triggered(); });
    TimeUndoRedo("paste", n);

    auto* foreign = new QMimeData;
    foreign->setData(ShapeMimeData::Format, bytes);
    QApplication::clipboard()->setMimeData(foreign);
    Frame* records = Show(root, root->editForm->NewFrame(frameNumber + 2, QStringLiteral("Records")));
    Time("paste of record bytes", n, [&] { window->on_actPaste_triggered(); });
    if (TopLevel(records).size() == n) {
        TimeUndoRedo("paste of record bytes", n);
    } else {
        // More objects than Frame::MaxPastedObjects: refused as damaged.
        for (const char* step : {"paste of record bytes", "paste of record bytes, undo", "paste of record bytes, redo"})
            Refused(step, n);
    }

    Show(root, grid);
    grid->clearSelection();
    window->on_actSelectAll_triggered();
    Time("delete", n, [&] { window->on_actDelete_triggered(); });
    TimeUndoRedo("delete", n);
    // Every second object: undo puts each back between two that stayed.
    stack->undo();
    QList<QGraphicsItem*> scattered;
    const QList<QGraphicsItem*> all = TopLevel(grid);
    for (int i = 0; i < all.size(); i += 2)
        scattered << all.at(i);
    Select(grid, scattered);
    Time("delete every second", n, [&] { window->on_actDelete_triggered(); });
    TimeUndoRedo("delete every second", n);

    // One group of s_GroupSize objects (a group holds at most 255) in a
    // screen of n: the time per object of the screen shows how the command
    // grows with the screen it works in.
    Show(root, pasted);
    Select(pasted, TopLevel(pasted).mid(n / 2, s_GroupSize));
    Time("group (250 of n)", n, [&] { window->on_actGroup_triggered(); });
    TimeUndoRedo("group (250 of n)", n);
    Time("ungroup (250 of n)", n, [&] { window->on_actUngroup_triggered(); });
    TimeUndoRedo("ungroup (250 of n)", n);

    stack->clear();
    QApplication::clipboard()->clear();
}

void PrintTable()
{
    std::printf("\nmicroseconds per object, and the ratio of that time between sizes\n");
    std::printf("%-34s", "objects");
    for (int side : s_Sides)
        std::printf(" %9d", side * side);
    std::printf("   %s\n", "4k/1k 16k/4k");
    for (const std::string& step : s_Figures.steps) {
        const std::map<int, double>& row = s_Figures.perObject[step];
        std::printf("%-34s", step.c_str());
        for (int side : s_Sides) {
            const double perObject = row.at(side * side);
            if (perObject < 0)
                std::printf(" %9s", "refused");
            else
                std::printf(" %9.2f", perObject * 1e6);
        }
        for (size_t i = 1; i < std::size(s_Sides); ++i) {
            const double before = row.at(s_Sides[i - 1] * s_Sides[i - 1]), after = row.at(s_Sides[i] * s_Sides[i]);
            if (before > 0 && after > 0)
                std::printf(" %5.2f", after / before);
            else
                std::printf(" %5s", "-");
        }
        std::printf("\n");
    }
}

// The least of the rounds' times of the 90 x 90 multiple copy: processor
// and wall time of the command, and the same with the events that follow.
double s_MultiCopy8100[4] = {1e9, 1e9, 1e9, 1e9};

void MultiCopy8100(HMI* root)
{
    Frame* frame = Show(root, root->editForm->NewFrame(100, QStringLiteral("8100")));
    AddSource(frame)->setSelected(true);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    const double start = ThreadSeconds();
    Window()->MultiCopy(90, 90, 0, 0, false, 1);
    const double figures[4] = {ThreadSeconds() - start, timer.nsecsElapsed() / 1e9, 0, 0};
    QApplication::processEvents();
    const double withEvents[2] = {ThreadSeconds() - start, timer.nsecsElapsed() / 1e9};
    for (int i = 0; i < 4; ++i)
        s_MultiCopy8100[i] = qMin(s_MultiCopy8100[i], i < 2 ? figures[i] : withEvents[i - 2]);
    if (TopLevel(frame).size() != 8100)
        std::printf("multiple copy 90 x 90 made %d objects\n", int(TopLevel(frame).size()));
    Stack()->clear();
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
    MainWindow::GetInstance()->show();

    for (int round = 0; round < s_Rounds; ++round) {
        HMI* root = NewSettledRoot(QStringLiteral("Bench"));
        g_HMI = root;
        root->ShowEditForm();
        // The type lists are rebuilt from the screens every 200 ms in the
        // editor; here they only grow, as between two of those rebuilds.
        root->editForm->listTimer->stop();
        int frameNumber = 1;
        for (int side : s_Sides) {
            Measure(root, side, frameNumber);
            frameNumber += 3;
        }
        MultiCopy8100(root);
        g_HMI = nullptr;
        delete root;
    }
    PrintTable();
    std::printf("\nmultiple copy 90 x 90 (8,100 objects): %.3f s processor, %.3f s wall; with the events that "
                "follow (the repaint): %.3f s processor, %.3f s wall\n",
                s_MultiCopy8100[0], s_MultiCopy8100[1], s_MultiCopy8100[2], s_MultiCopy8100[3]);
    return 0;
}
