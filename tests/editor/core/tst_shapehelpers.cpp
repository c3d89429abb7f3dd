// Object names, the stacking helpers of the undo commands, the property
// swap of the edit command, frame texts and frame pictures.
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "GraphicsRectItem.h"
#include "HMI.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "Utility.h"

#include <QDir>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using RectList = QList<QRectF>;

namespace {

// An object of any type number with one property of its own, for code that
// dispatches by type. It counts its re-centrings.
class SwapShape : public BareShape
{
public:
    // The rect handed to the base is centred on the origin. The type is fixed here for the life of
    // the object.
    explicit SwapShape(int type, const QString& text = QString())
        : BareShape(QRectF(-5, -5, 10, 10))
        , m_Type(type)
        , text(text)
    {
    }
    // Returns the stored number, so one class can stand in for whatever type a data row names when
    // code dispatches by type().
    int type() const override { return m_Type; }
    // Only counts, leaving the geometry as it is, so a changed position in propertySwap() cannot
    // come from here.
    void RecenterGeometry() override { ++recenters; }
    // Takes over the text and the pen but neither the position nor the count. A target that ends
    // up at a copy's position was therefore moved by ApplyShapeProperty itself.
    void CopyFrom(const SwapShape& other)
    {
        text = other.text;
        SetPen(other.GetPen());
    }

    int m_Type;
    QString text;
    // CopyFrom() leaves this alone, so after a swap it tells how often the target itself was
    // re-centred.
    int recenters = 0;
};

// Registers both halves that a type needs here: how to create an object and how to copy its
// properties. The factory captures the number by value, since it has to stay usable after this
// function has returned.
void RegisterSwapType(int type)
{
    ObjectTypeRegistry::RegisterFactory(type, [type](const QRectF&) -> QGraphicsItem* { return new SwapShape(type); });
    ObjectTypeRegistry::RegisterCopy(type, ObjectTypeRegistry::CopyFromOf<SwapShape>());
}

// Groups the objects as the group command does: the new group takes their
// place in the scene and fits its rect to them.
GraphicsItemGroup* Group(QGraphicsScene* scene, const QList<QGraphicsItem*>& items)
{
    // From here on the items are children of the group, so StackOrder() lists the group in their
    // place.
    GraphicsItemGroup* group = GroupItems(items);
    scene->addItem(group);
    group->RecenterGeometry();
    return group;
}

// The local rect starts at (0, 0) and the position carries the corner: a scene rect of (150, 150,
// 100, 100) becomes a 100 x 100 box at (150, 150). The scene owns the box, and among objects of
// equal Z value a box added later lies above the earlier ones.
BareShape* AddBox(QGraphicsScene* scene, const QRectF& sceneRect)
{
    auto* box = new BareShape(QRectF(0, 0, sceneRect.width(), sceneRect.height()));
    scene->addItem(box);
    box->setPos(sceneRect.topLeft());
    return box;
}

// The top-level objects of the scene, topmost first.
QList<QGraphicsItem*> StackOrder(QGraphicsScene* scene)
{
    QList<QGraphicsItem*> order;
    // QGraphicsScene::items() lists in descending stacking order and includes child items. The
    // filter below drops resize handles and group members, which would otherwise mix into the
    // compared orders.
    for (QGraphicsItem* item : scene->items()) {
        if (Utility::IsTopLevelShape(item))
            order << item;
    }
    return order;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts from its own root,
// while the application folder and the type registrations last for the whole run.
class TestShapeHelpers : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;

    // Goes through m_Root on each call, so it may be used only between init() and cleanup().
    FrameEditForm* Editor() const { return m_Root->editForm; }
    // A new empty frame of 800 x 480, shown in the visible editing area.
    Frame* ShowNewFrame()
    {
        Frame* frame = Editor()->NewFrame(1, "F1");
        frame->setSceneRect(0, 0, 800, 480);
        // Both steps matter to the stacking helpers: the editing area must be visible and its view
        // must show a Frame. stackingNeedsShownFrame() takes each of them away in turn.
        m_Root->ShowEditForm();
        Editor()->ShowFrame(frame);
        return frame;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The folder has to exist first, because InitFolders() takes its path and MakeWorkDirs()
        // comes after that.
        m_App.reset(new TestAppDir);
        QNProject::InitFolders(m_App->Path());
        QNProject::MakeWorkDirs();
        MainWindow::GetInstance()->show();
        RegisterSwapType(65556);  // a bit button: nothing besides the copy
        RegisterSwapType(65542);  // a line: position and re-centring
        RegisterSwapType(65594);  // a corner flow block: re-centring
        // a type that has no property copy (its family's, if any, taken away)
        ObjectTypeRegistry::RegisterFactory(65559, [](const QRectF&) -> QGraphicsItem* { return new SwapShape(65559); });
        // With a null copy function ApplyShapeProperty has to leave the target untouched, which
        // the row "type without copy" checks.
        ObjectTypeRegistry::RegisterCopy(65559, nullptr);
    }

    void init()
    {
        m_Root = OpenSettledRoot();
    }

    // Qt Test calls this after a failed row too, so the root is closed even when a check returned
    // early.
    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    void cleanupTestCase() { MainWindow::GetInstance()->hide(); }

    void shapeName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        // Numbers are padded to four digits but not cut to them: 1 gives 0001, while 23456 keeps
        // all five digits.
        QTest::newRow("first") << 65556 << 1 << "BBtn0001";
        QTest::newRow("zero") << 65556 << 0 << "BBtn0000";
        QTest::newRow("five digits") << 65556 << 23456 << "BBtn23456";
        QTest::newRow("all numbers taken") << 65556 << 10000 << "BBtn10000";
        // The cast turns -1 into 65535 before it is stored in the int column, and the name shows
        // that unsigned value.
        QTest::newRow("stored -1") << 65556 << int(quint16(-1)) << "BBtn65535";
        QTest::newRow("locus chart") << 65637 << 0 << "Locus0000";
        QTest::newRow("frame button") << 65558 << 7 << "SBtn0007";
        QTest::newRow("message display shares it") << 65597 << 7 << "SBtn0007";
        // Types without a name prefix give an empty name, without even the number.
        QTest::newRow("xy trend chart") << 65600 << 3 << "";
        QTest::newRow("xy curve chart") << 65601 << 3 << "";
        QTest::newRow("group") << 65540 << 1 << "";
        QTest::newRow("resize handle") << 65555 << 1 << "";
    }
    void shapeName()
    {
        QFETCH(int, type);
        QFETCH(int, number);
        QFETCH(QString, name);
        // The number is narrowed to 16 bits for the call. The rows stay within 0 to 65535, so no
        // value changes on the way.
        QCOMPARE(Utility::GetShapeName(type, quint16(number)), name);
    }

    void topLevelShape()
    {
        // This scene is shown in no view, so the check has to work from the item alone.
        QGraphicsScene scene;
        BareShape* a = AddBox(&scene, QRectF(10, 10, 20, 20));
        BareShape* b = AddBox(&scene, QRectF(40, 10, 20, 20));
        BareShape* c = AddBox(&scene, QRectF(70, 10, 20, 20));
        QVERIFY(!Utility::IsTopLevelShape(nullptr));
        QVERIFY(Utility::IsTopLevelShape(a));
        // A handle belongs to its shape, so it is not an object in its own right even while the
        // shape is top-level.
        QVERIFY(!Utility::IsTopLevelShape(a->GetHandles().first()));
        GraphicsItemGroup* group = Group(&scene, {b, c});
        QVERIFY(group);
        QVERIFY(Utility::IsTopLevelShape(group));
        QVERIFY(!Utility::IsTopLevelShape(b));
        QVERIFY(!Utility::IsTopLevelShape(group->GetHandles().first()));
    }

    // The item (100, 100, 100, 100) with objects added before it (below) and
    // after it (above); one object far away always. Objects above may be
    // grouped, and the topmost one is selected and half transparent.
    void stacking_data()
    {
        QTest::addColumn<RectList>("below");
        QTest::addColumn<RectList>("above");
        QTest::addColumn<bool>("groupAbove");
        QTest::addColumn<int>("index");
        // Each rect overlaps the item: over1 in (150, 150) to (200, 200), over2 in (100, 100) to
        // (150, 150), and over3 in the strip from x 120 to 160 over the item's full height.
        const QRectF over1(150, 150, 100, 100), over2(50, 50, 100, 100), over3(120, 60, 40, 200);
        QTest::newRow("alone") << RectList() << RectList() << false << 0;
        QTest::newRow("under three") << RectList() << RectList({over1, over2, over3}) << false << 3;
        // Only objects above the item count. The two below overlap it as well but add nothing, so
        // the index is 1.
        QTest::newRow("one above, two below") << RectList({over1, over2}) << RectList({over3}) << false << 1;
        QTest::newRow("above all") << RectList({over1, over2, over3}) << RectList() << false << 0;
        // A group counts as one object however many members overlap the item.
        QTest::newRow("under a group of two") << RectList() << RectList({over1, over2}) << true << 1;
        QTest::newRow("under a group and one") << RectList({over3}) << RectList({over1, over2}) << true << 1;
    }
    void stacking()
    {
        QFETCH(RectList, below);
        QFETCH(RectList, above);
        QFETCH(bool, groupAbove);
        QFETCH(int, index);
        Frame* frame = ShowNewFrame();
        // Added first and touching nothing, this box lies at the bottom. It must not be counted,
        // and it must keep its place in the compared orders.
        AddBox(frame, QRectF(600, 300, 50, 50));
        for (const QRectF& r : below)
            AddBox(frame, r);
        BareShape* item = AddBox(frame, QRectF(100, 100, 100, 100));
        QList<QGraphicsItem*> aboveItems;
        for (const QRectF& r : above)
            aboveItems << AddBox(frame, r);
        // The list now holds just the group, so last() below picks the group and not a member.
        if (groupAbove)
            aboveItems = {Group(frame, aboveItems)};
        QGraphicsItem* topmost = aboveItems.isEmpty() ? nullptr : aboveItems.last();
        if (topmost) {
            topmost->setSelected(true);
            topmost->setOpacity(0.5);
        }
        const QList<QGraphicsItem*> before = StackOrder(frame);
        // Created after the selection above, so it records only changes made by the helper.
        QSignalSpy selection(frame, &QGraphicsScene::selectionChanged);

        // Qt deselects an item when it is hidden, so a helper that hides objects while it looks
        // for overlaps has to restore more than visibility. The checks below cover each such
        // state.
        QCOMPARE(Utility::GetOverlapIndex(item), index);
        // Nothing stays hidden, transparent or deselected.
        for (QGraphicsItem* object : before)
            QVERIFY(object->isVisible());
        if (topmost) {
            QVERIFY(topmost->isSelected());
            QCOMPARE(topmost->opacity(), 0.5);
        }
        // An object deselected and selected again would pass the isSelected() check but be counted
        // here.
        QCOMPARE(selection.count(), 0);
        QCOMPARE(StackOrder(frame), before);

        // Taken out and put back, the item lies on top; restoring its depth
        // gives back the order from before.
        frame->removeItem(item);
        frame->addItem(item);
        QCOMPARE(Utility::GetOverlapIndex(item), 0);
        // In the row "under three" the order is item, over3, over2, over1, far box. Moving back by
        // 3 puts the item under over1 and still above the far box. With index 0 it stays on top.
        Utility::MoveItemBackward(item, index);
        QCOMPARE(Utility::GetOverlapIndex(item), index);
        QCOMPARE(StackOrder(frame), before);
    }

    // Without a frame scene in the visible editing area the helpers do nothing.
    void stackingNeedsShownFrame()
    {
        Frame* frame = ShowNewFrame();
        BareShape* item = AddBox(frame, QRectF(100, 100, 100, 100));
        AddBox(frame, QRectF(150, 150, 100, 100));
        const QList<QGraphicsItem*> order = StackOrder(frame);
        // One box overlaps from above, so the 0 comes from the hidden editing area and not from
        // the layout.
        m_Root->HideEditForm();
        QCOMPARE(Utility::GetOverlapIndex(item), 0);
        m_Root->ShowEditForm();
        QCOMPARE(Utility::GetOverlapIndex(item), 1);
        // A plain scene is not a Frame, so the helpers must refuse it even though the view is
        // visible.
        QGraphicsScene plain;
        Editor()->view->setScene(&plain);
        QCOMPARE(Utility::GetOverlapIndex(item), 0);
        // Putting the item back on top gives the next call something to move; otherwise an ignored
        // call could not be told from one with nothing to do.
        frame->removeItem(item);
        frame->addItem(item);
        Utility::MoveItemBackward(item, 1);
        QCOMPARE(StackOrder(frame).first(), static_cast<QGraphicsItem*>(item));
        // The same call now takes effect, which shows that the scene in the view made the
        // difference.
        Editor()->view->setScene(frame);
        Utility::MoveItemBackward(item, 1);
        QCOMPARE(StackOrder(frame), order);
    }

    // A group member is never restacked on its own.
    void groupMemberNotMoved()
    {
        Frame* frame = ShowNewFrame();
        BareShape* a = AddBox(frame, QRectF(100, 100, 50, 50));
        BareShape* b = AddBox(frame, QRectF(120, 120, 50, 50));
        Group(frame, {a, b});
        // This box lies above the group and overlaps both members, so the scene holds other
        // candidates for restacking as well.
        AddBox(frame, QRectF(100, 100, 100, 100));
        // childItems() is sorted by stacking order, so comparing the lists reveals any restacking.
        // Member b lies over a and overlaps it, so one step back would be possible.
        const QList<QGraphicsItem*> children = a->parentItem()->childItems();
        Utility::MoveItemBackward(b, 1);
        QCOMPARE(a->parentItem()->childItems(), children);
    }

    // [target, edited copy, earlier copy]: the target takes the edited (redo)
    // or earlier (undo) properties; it was moved to (300, 200) after the
    // copies were made at (50, 60) and (70, 80).
    void propertySwap_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("redo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<int>("recenters");
        const QPointF moved(300, 200);
        // This type takes the text and pen but stays at (300, 200), so undoing a property edit
        // does not undo a later move.
        QTest::newRow("bit button redo") << 65556 << 1 << "new" << moved << 0;
        QTest::newRow("bit button undo keeps the move") << 65556 << 0 << "old" << moved << 0;
        // A line also takes the position of the chosen copy and is re-centred twice; the corner
        // flow block below keeps its position and is re-centred once.
        QTest::newRow("line redo") << 65542 << 1 << "new" << QPointF(50, 60) << 2;
        QTest::newRow("line undo goes back") << 65542 << 0 << "old" << QPointF(70, 80) << 2;
        QTest::newRow("corner flow block") << 65594 << 0 << "old" << moved << 1;
        QTest::newRow("type without copy") << 65559 << 1 << "current" << moved << 0;
    }
    void propertySwap()
    {
        QFETCH(int, type);
        QFETCH(int, redo);
        QFETCH(QString, text);
        QFETCH(QPointF, position);
        QFETCH(int, recenters);
        // The shapes live on the stack and in no scene, so nothing else owns or moves them.
        SwapShape target(type, "current"), edited(type, "new"), earlier(type, "old");
        edited.setPos(50, 60);
        edited.SetPen(QPen(Qt::red));
        earlier.setPos(70, 80);
        earlier.SetPen(QPen(Qt::blue));
        target.setPos(300, 200);
        // The flag picks the source: 1 copies from the second entry, 0 from the third.
        Utility::ApplyShapeProperty({&target, &edited, &earlier}, redo);
        QCOMPARE(target.text, text);
        QCOMPARE(target.pos(), position);
        QCOMPARE(target.recenters, recenters);
        // Without a copy function no pen is taken over, so there is no red or blue to expect.
        if (text != "current")
            QCOMPARE(target.GetPen().color(), QColor(redo ? Qt::red : Qt::blue));
    }

    void propertySwapRefusesBadLists()
    {
        SwapShape target(65556, "current"), line(65542, "line"), button(65556, "new");
        // Both copies are lines while the target is a bit button. A mismatched type must change
        // nothing.
        Utility::ApplyShapeProperty({&target, &line, &line}, 1);
        QCOMPARE(target.text, QString("current"));
        Utility::ApplyShapeProperty({&target, &button}, 1);
        QCOMPARE(target.text, QString("current"));
        // The null entry is the one that redo selects. The valid third entry must not be used in
        // its place.
        Utility::ApplyShapeProperty({&target, nullptr, &button}, 1);
        QCOMPARE(target.text, QString("current"));
        // Passes if the call returns, since an empty list has not even a target to read.
        Utility::ApplyShapeProperty({}, 0);
    }

    void frameText_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // The text is the frame's number, padded to at least three digits, and its name. Position
        // 1 gives 012 because frame 12 is second in the list.
        QTest::newRow("first") << 0 << "001:Start";
        QTest::newRow("second") << 1 << "012:Main";
        QTest::newRow("four digits") << 2 << "2345:Main";
        QTest::newRow("at the end wraps") << 3 << "001:Start";
        // Positions wrap by the count of three frames: 4 becomes 1 and 6 becomes 0.
        QTest::newRow("past the end wraps") << 4 << "012:Main";
        QTest::newRow("twice past the end") << 6 << "001:Start";
        // Negative positions do not wrap from the end; -1 gives the first frame.
        QTest::newRow("negative") << -1 << "001:Start";
    }
    void frameText()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        // Two frames share a name, so only the number tells positions 1 and 2 apart.
        Editor()->NewFrame(1, "Start");
        Editor()->NewFrame(12, "Main");
        Editor()->NewFrame(2345, "Main");
        QCOMPARE(Utility::GetFrameText(position), text);
    }

    void frameTextWithoutFrames()
    {
        // With no frames there is no count to wrap by, so even position 0 must give an empty text.
        QCOMPARE(Utility::GetFrameText(0), QString());
        // Only the global pointer is cleared. m_Root still holds the root for cleanup() to close.
        g_HMI = nullptr;
        QCOMPARE(Utility::GetFrameText(0), QString());
    }

    // The frame or window at a list position, rendered at its scene size.
    void frameImage_data()
    {
        QTest::addColumn<bool>("isFrame");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("saved");
        QTest::newRow("frame png") << true << 1 << "f.png" << true;
        QTest::newRow("frame bmp") << true << 0 << "f.bmp" << true;
        QTest::newRow("window") << false << 0 << "w.png" << true;
        // Two frames fill positions 0 and 1, so 2 is past the end. Unlike GetFrameText(), saving
        // does not wrap, and a negative position is refused too.
        QTest::newRow("frame at the end") << true << 2 << "f.png" << false;
        QTest::newRow("window at the end") << false << 1 << "w.png" << false;
        QTest::newRow("negative") << true << -1 << "f.png" << false;
        QTest::newRow("unknown format") << true << 1 << "f.xyz" << false;
        QTest::newRow("missing folder") << true << 1 << "none/f.png" << false;
    }
    void frameImage()
    {
        QFETCH(bool, isFrame);
        QFETCH(int, position);
        QFETCH(QString, fileName);
        QFETCH(bool, saved);
        Editor()->NewFrame(1, "A");
        Frame* frame = Editor()->NewFrame(2, "B");
        auto* popup = new PopupForm(3, "W", Editor());
        Editor()->NewPopupForm(popup);
        // value() gives null for a position outside the list, so in those rows the box goes into
        // frame instead.
        Frame* shown = isFrame ? Editor()->frameList.value(position) : Editor()->popupList.value(position);
        for (Frame* scene : {static_cast<Frame*>(Editor()->frameList.at(0)), frame, static_cast<Frame*>(popup)}) {
            scene->setSceneRect(0, 0, 80, 48);
            scene->setBackgroundBrush(Qt::green);
        }
        auto* box = new GraphicsRectItem(QRectF(0, 0, 20, 20));
        (shown ? shown : frame)->addItem(box);
        // The box then covers 10 to 30 in both directions: pixel (22, 24) lies inside it and (60,
        // 40) on the background.
        box->setPos(10, 10);
        box->SetBrush(QBrush(Qt::red));
        box->setSelected(true);

        QTemporaryDir dir;
        const QString file = dir.filePath(fileName);
        // SaveFrameImage changes the path it is given and empties it on failure, so the original
        // is kept in file for comparison.
        QString path = file;
        Utility::SaveFrameImage(position, isFrame, path);
        QCOMPARE(path, saved ? file : QString());
        QCOMPARE(QFile::exists(file), saved);
        // Counts files of any name, so a failed save that left something behind under another name
        // is noticed as well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), saved ? 1 : 0);
        if (!saved)
            return;
        // A successful save clears the selection.
        QVERIFY(!box->isSelected());
        const QImage image(file);
        QCOMPARE(image.size(), QSize(80, 48));
        QCOMPARE(image.pixelColor(22, 24), QColor(Qt::red));
        QCOMPARE(image.pixelColor(60, 40), QColor(Qt::green));
    }
};

// Supplies the QApplication that the widgets need. The class is declared in a .cpp file, so its
// moc output is included below.
QTEST_MAIN(TestShapeHelpers)
#include "tst_shapehelpers.moc"
