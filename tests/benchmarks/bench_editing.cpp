// Editing commands on large selections: a 60 x 60 multiple copy (3,599
// copies, each numbered with the smallest free control number of its type,
// taken from the type's set of free numbers; for comparison, the same
// numbers found by walking the type list each time), and copying a frame of
// 2,000 objects to the clipboard with pastes of it in the same process and
// from the record bytes. Prints the times; it never fails on time.
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ShapeMimeData.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QUndoStack>
#include <cstdio>

namespace {

const int s_ObjectType = 65572;  // a multi-state image: its address advances from copy to copy
const int s_Grid = 60;
const int s_FrameObjects = 2000;

double Seconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

int TopLevelCount(const QGraphicsScene* scene)
{
    int count = 0;
    for (QGraphicsItem* item : scene->items()) {
        if (!item->parentItem())
            ++count;
    }
    return count;
}

RecordRect* AddObject(Frame* frame, const QRectF& rect, const QPointF& pos, qint16 number)
{
    auto* object = new RecordRect(s_ObjectType, rect);
    object->SetControlNo(number);
    object->text = QStringLiteral("Obj%1").arg(number);
    object->addr.regName = QStringLiteral("HW");
    object->addr.addrText = QStringLiteral("0");
    frame->addItem(object);
    object->setPos(pos);
    MainWindow::GetInstance()->RegisterItem(object);
    return object;
}

void MultiCopy(HMI* root)
{
    Frame* frame = root->editForm->NewFrame(1, QStringLiteral("Grid"));
    RecordRect* source = AddObject(frame, QRectF(-2, -2, 4, 4), QPointF(2, 2), 0);
    source->setSelected(true);
    QElapsedTimer timer;
    timer.start();
    const bool done = MainWindow::GetInstance()->MultiCopy(s_Grid, s_Grid, 1, 1, false, 1);
    const double seconds = Seconds(timer);
    std::printf("multiple copy %d x %d: %s, %d objects, %.3f s\n", s_Grid, s_Grid, done ? "done" : "FAILED",
                TopLevelCount(frame), seconds);

    // The same numbering by walking the type list for every copy.
    QList<int> used{0};
    timer.restart();
    for (int i = 1; i < s_Grid * s_Grid; ++i)
        used << GraphicsItem::ControlNoForMode(1, used);
    std::printf("  numbering by walking the list: %.3f s (last number %d)\n", Seconds(timer), used.last());
    MainWindow::GetInstance()->UndoStack()->clear();
}

void CopyFrame(HMI* root)
{
    Frame* frame = root->editForm->NewFrame(2, QStringLiteral("Big"));
    for (int i = 0; i < s_FrameObjects; ++i)
        AddObject(frame, QRectF(-4, -3, 8, 6), QPointF(10 + (i % 50) * 15, 10 + (i / 50) * 11), qint16(i));
    for (QGraphicsItem* item : frame->items())
        item->setSelected(true);
    MainWindow* window = MainWindow::GetInstance();

    QElapsedTimer timer;
    timer.start();
    window->on_actCopy_triggered();
    const double copySeconds = Seconds(timer);
    const QByteArray bytes = QApplication::clipboard()->mimeData()->data(ShapeMimeData::Format);
    std::printf("copy of a %d-object frame: %.3f s, %d bytes of records\n", s_FrameObjects, copySeconds,
                int(bytes.size()));

    Frame* target = root->editForm->NewFrame(3, QStringLiteral("Target"));
    timer.restart();
    window->on_actPaste_triggered();
    std::printf("  paste of the copies: %.3f s, %d objects\n", Seconds(timer), TopLevelCount(target));

    auto* foreign = new QMimeData;
    foreign->setData(ShapeMimeData::Format, bytes);
    QApplication::clipboard()->setMimeData(foreign);
    Frame* other = root->editForm->NewFrame(4, QStringLiteral("Other"));
    timer.restart();
    window->on_actPaste_triggered();
    std::printf("  paste of the record bytes: %.3f s, %d objects\n", Seconds(timer), TopLevelCount(other));
    window->UndoStack()->clear();
    QApplication::clipboard()->clear();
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
    RegisterRecordShapes({s_ObjectType});
    MainWindow::GetInstance()->show();

    HMI* root = NewSettledRoot(QStringLiteral("Bench"));
    g_HMI = root;
    root->ShowEditForm();
    MultiCopy(root);
    CopyFrame(root);
    g_HMI = nullptr;
    delete root;
    return 0;
}
