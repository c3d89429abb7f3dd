// The main window's arrangement commands (alignment, spacing, sizes,
// stacking, mirroring, zoom), the position and size fields with the edit
// actions they refresh, the text tool bar, the displayed language and state
// of the screens and creation from the Draw menu, on a real frame shown in
// the main window's editing area.
#include "buttons/BitButton.h"
#include "DrawTool.h"
#include "dynamics/AnimationShow.h"
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "GraphicsPolygonItem.h"
#include "HMI.h"
#include "MainWindow.h"
#include "MultiLang.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeNumbers.h"
#include "ObjectTypeRegistry.h"
#include "displays/TextLabel.h"
#include "meters/MeterShow.h"
#include "texts/CharInput.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "shapes/BasicLine.h"
#include "shapes/CornerFlowBlock.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"
#include "buttons/WordButton.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The plain objects stand for rectangles, a type without texts.
constexpr int PlainType = 65545;
using Rects = QList<QRectF>;

// A line object: the polygon item under the line's type number.
class TestLine : public GraphicsPolygonItem
{
public:
    int type() const override { return 65542; }
};

QRectF Rounded(const QRectF& r)
{
    auto round = [](double v) { return qRound64(v * 1e6) / 1e6; };
    return QRectF(round(r.x()), round(r.y()), round(r.width()), round(r.height()));
}

void SendMouse(QGraphicsScene* scene, QEvent::Type type, const QPointF& pos)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    event.setButtonDownScenePos(Qt::LeftButton, pos);
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestArrange : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    FrameEditForm* Editor() const { return m_Root->editForm; }

    static QAction* Action(const char* name) { return Window()->findChild<QAction*>(QString::fromLatin1(name)); }

    // Refreshes the action states as the GUI timer does, then triggers.
    static void Trigger(const char* name)
    {
        Window()->UpdateEditActions();
        QAction* action = Action(name);
        QVERIFY2(action, name);
        action->trigger();
    }

    // A plain object whose bounding rectangle is `r` in the scene.
    RecordRect* AddRect(const QRectF& r, Frame* frame = nullptr)
    {
        auto* shape = new RecordRect(PlainType, QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
        (frame ? frame : m_Frame)->addItem(shape);
        shape->setPos(r.center());
        Window()->RegisterItem(shape);
        return shape;
    }

    static Rects SceneRects(const QList<RecordRect*>& items)
    {
        Rects rects;
        for (RecordRect* item : items)
            rects << Rounded(item->sceneBoundingRect());
        return rects;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        RegisterRecordShapes({PlainType});
        Window()->show();
    }

    void init()
    {
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        m_Root->ShowEditForm();
        m_Frame = Editor()->NewFrame(1, QStringLiteral("F1"));
        DrawTool::s_CurShapeKind = 0;
        QNProject::ClearModified();
    }

    void cleanup()
    {
        Stack()->clear();
        g_PrjOpened = false;
        CloseTestRoot(m_Root);
    }

    // ---- Alignment, spacing and sizes ----

    void arrange_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<Rects>("input");
        QTest::addColumn<int>("reference");
        QTest::addColumn<Rects>("expected");
        QTest::addColumn<int>("steps");

        const Rects three = {QRectF(0, 0, 10, 10), QRectF(20, 50, 10, 20), QRectF(40, 100, 30, 10)};
        // The last-clicked object lies lowest: the others go down to its top.
        QTest::newRow("top to the lowest") << QByteArray("actAlignTop") << three << 2
                                           << Rects{QRectF(0, 100, 10, 10), QRectF(20, 100, 10, 20),
                                                    QRectF(40, 100, 30, 10)}
                                           << 2;
        QTest::newRow("bottom") << QByteArray("actAlignBottom") << three << 1
                                << Rects{QRectF(0, 60, 10, 10), QRectF(20, 50, 10, 20), QRectF(40, 60, 30, 10)}
                                << 2;
        QTest::newRow("left") << QByteArray("actAlignLeft") << three << 1
                              << Rects{QRectF(20, 0, 10, 10), QRectF(20, 50, 10, 20), QRectF(20, 100, 30, 10)}
                              << 2;
        QTest::newRow("right") << QByteArray("actAlignRight") << three << 2
                               << Rects{QRectF(60, 0, 10, 10), QRectF(60, 50, 10, 20), QRectF(40, 100, 30, 10)}
                               << 2;
        QTest::newRow("horizontal centre") << QByteArray("actAlignHorzCenter") << three << 1
                                           << Rects{QRectF(0, 55, 10, 10), QRectF(20, 50, 10, 20),
                                                    QRectF(40, 55, 30, 10)}
                                           << 2;
        QTest::newRow("vertical centre") << QByteArray("actAlignVertCenter") << three << 2
                                         << Rects{QRectF(50, 0, 10, 10), QRectF(50, 50, 10, 20),
                                                  QRectF(40, 100, 30, 10)}
                                         << 2;
        // Centres 5, 60, 105: the middle one goes to 45; every object is one
        // step, the two that stay too.
        QTest::newRow("equal horizontal spacing")
            << QByteArray("actEqualHorzSpace")
            << Rects{QRectF(0, 0, 10, 10), QRectF(50, 30, 20, 10), QRectF(100, 60, 10, 10)} << 0
            << Rects{QRectF(0, 0, 10, 10), QRectF(45, 30, 20, 10), QRectF(100, 60, 10, 10)} << 3;
        // Sorted by centre, not by list order: the wide one in the middle.
        QTest::newRow("equal vertical spacing")
            << QByteArray("actEqualVertSpace")
            << Rects{QRectF(0, 200, 10, 20), QRectF(30, 0, 10, 10), QRectF(60, 60, 10, 40)} << 0
            << Rects{QRectF(0, 200, 10, 20), QRectF(30, 0, 10, 10), QRectF(60, 85, 10, 40)} << 3;
        // The left edge stays; an object as wide as the reference is no step.
        QTest::newRow("equal width")
            << QByteArray("actEqualWidth")
            << Rects{QRectF(0, 0, 100, 10), QRectF(10, 50, 50, 20), QRectF(300, 100, 100, 30)} << 0
            << Rects{QRectF(0, 0, 100, 10), QRectF(10, 50, 100, 20), QRectF(300, 100, 100, 30)} << 1;
        QTest::newRow("equal height")
            << QByteArray("actEqualHeight") << Rects{QRectF(0, 0, 10, 40), QRectF(50, 50, 20, 10)} << 0
            << Rects{QRectF(0, 0, 10, 40), QRectF(50, 50, 20, 40)} << 1;
        QTest::newRow("equal width and height")
            << QByteArray("actEqualWH") << Rects{QRectF(0, 0, 30, 40), QRectF(50, 50, 20, 10)} << 0
            << Rects{QRectF(0, 0, 30, 40), QRectF(50, 50, 30, 40)} << 1;
    }
    void arrange()
    {
        QFETCH(QByteArray, action);
        QFETCH(Rects, input);
        QFETCH(int, reference);
        QFETCH(Rects, expected);
        QFETCH(int, steps);
        QList<RecordRect*> items;
        for (const QRectF& r : input)
            items << AddRect(r);
        for (RecordRect* item : items)
            item->setSelected(true);
        items.at(reference)->SetHandleHighlight(1);

        const int before = Stack()->count();
        Trigger(action.constData());
        QCOMPARE(SceneRects(items), expected);
        QCOMPARE(Stack()->count() - before, steps);

        // One undo per recorded step puts everything back.
        for (int i = 0; i < steps; ++i)
            Stack()->undo();
        QCOMPARE(SceneRects(items), input);
        for (int i = 0; i < steps; ++i)
            Stack()->redo();
        QCOMPARE(SceneRects(items), expected);
    }

    // The keys of the window's commands act on the frame shown, the focus in
    // the frame, in either interface language, whose texts the key
    // sequences are built from: two objects a (0, 0, 10 x 10) and b
    // (40, 60, 20 x 30), both selected but for select all, b the reference.
    void shortcutsActOnTheShownFrame_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<Rects>("expected");   // a, b; empty: neither is left in the frame
        QTest::addColumn<int>("objects");      // the frame's objects after the keys
        QTest::addColumn<int>("selected");
        for (const char* language : {"Chinese", "English"}) {
            const QString in = QString::fromLatin1(language);
            const Rects stay = {QRectF(0, 0, 10, 10), QRectF(40, 60, 20, 30)};
            QTest::addRow("%s: select all", language) << in << QKeySequence("Ctrl+A") << stay << 2 << 2;
            QTest::addRow("%s: align top", language)
                << in << QKeySequence("Ctrl+Up") << Rects{QRectF(0, 60, 10, 10), QRectF(40, 60, 20, 30)} << 2 << 2;
            QTest::addRow("%s: align bottom", language)
                << in << QKeySequence("Ctrl+Down") << Rects{QRectF(0, 80, 10, 10), QRectF(40, 60, 20, 30)} << 2 << 2;
            QTest::addRow("%s: align left", language)
                << in << QKeySequence("Ctrl+Left") << Rects{QRectF(40, 0, 10, 10), QRectF(40, 60, 20, 30)} << 2 << 2;
            QTest::addRow("%s: align right", language)
                << in << QKeySequence("Ctrl+Right") << Rects{QRectF(50, 0, 10, 10), QRectF(40, 60, 20, 30)} << 2 << 2;
            QTest::addRow("%s: delete", language) << in << QKeySequence(Qt::Key_Delete) << Rects{} << 0 << 0;
            QTest::addRow("%s: copy and paste", language)
                << in << QKeySequence("Ctrl+C, Ctrl+V") << stay << 4 << 2;
            QTest::addRow("%s: cut", language) << in << QKeySequence("Ctrl+X") << Rects{} << 0 << 0;
        }
    }

    void shortcutsActOnTheShownFrame()
    {
        QFETCH(QString, language);
        QFETCH(QKeySequence, keys);
        QFETCH(Rects, expected);
        QFETCH(int, objects);
        QFETCH(int, selected);
        Window()->SwitchLanguage(language);
        const auto chinese = qScopeGuard([] { Window()->SwitchLanguage(QStringLiteral("Chinese")); });
        Editor()->ShowFrame(m_Frame);
        RecordRect* a = AddRect(QRectF(0, 0, 10, 10));
        RecordRect* b = AddRect(QRectF(40, 60, 20, 30));
        if (keys != QKeySequence("Ctrl+A")) {
            SelectOnly(m_Frame, {b, a});
            b->SetHandleHighlight(1);
        }
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        Editor()->view->setFocus();
        Window()->UpdateUiState();

        QTest::keySequence(Editor()->view, keys);

        QList<QGraphicsItem*> left;
        for (QGraphicsItem* item : m_Frame->items()) {
            if (item->type() == PlainType)
                left << item;
        }
        QCOMPARE(left.size(), objects);
        QCOMPARE(m_Frame->selectedItems().size(), selected);
        if (!expected.isEmpty())
            QCOMPARE(SceneRects({a, b}), expected);
    }

    // Invert selection: a, b, c apart, d and e grouped; the objects chosen
    // by `before` selected (a group counts as one), then the command.
    void invertSelection_data()
    {
        QTest::addColumn<QString>("before");   // letters of a, b, c, g (the group)
        QTest::addColumn<QString>("after");
        QTest::newRow("one of four") << "a" << "bcg";
        QTest::newRow("the group and one") << "gb" << "ac";
        QTest::newRow("none") << "" << "abcg";
        QTest::newRow("all") << "abcg" << "";
    }

    void invertSelection()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QMap<QChar, QGraphicsItem*> objects;
        objects['a'] = AddRect(QRectF(0, 0, 10, 10));
        objects['b'] = AddRect(QRectF(50, 0, 10, 10));
        objects['c'] = AddRect(QRectF(100, 0, 10, 10));
        RecordRect* d = AddRect(QRectF(0, 100, 10, 10));
        RecordRect* e = AddRect(QRectF(50, 100, 10, 10));
        objects['g'] = m_Frame->CreateItemGroup({d, e}, true);
        QVERIFY(objects['g']);
        Editor()->ShowFrame(m_Frame);
        m_Frame->clearSelection();
        for (QChar letter : before)
            objects[letter]->setSelected(true);
        const int commands = Stack()->count();

        Trigger("actOppositeSel");

        QString selected;
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (it.value()->isSelected())
                selected += it.key();
        }
        std::sort(after.begin(), after.end());
        QCOMPARE(selected, after);
        // the group's members go with it, never on their own
        QVERIFY(!d->isSelected() && !e->isSelected());
        QCOMPARE(m_Frame->selectedItems().size(), after.size());
        // a selection is no edit
        QCOMPARE(Stack()->count(), commands);
    }

    // Without a reference mark the first object of the selection list is
    // the reference.
    void alignWithoutMarkUsesFirstSelected()
    {
        QList<RecordRect*> items = {AddRect(QRectF(0, 10, 10, 10)), AddRect(QRectF(20, 70, 10, 10))};
        SelectOnly(m_Frame, {items.at(0), items.at(1)});
        const double top = m_Frame->selectedItems().first()->sceneBoundingRect().top();
        Trigger("actAlignTop");
        QCOMPARE(items.at(0)->sceneBoundingRect().top(), top);
        QCOMPARE(items.at(1)->sceneBoundingRect().top(), top);
    }

    // A group moves as one object; its member is not aligned on its own.
    void groupAlignsAsOne()
    {
        RecordRect* a = AddRect(QRectF(0, 0, 10, 10));
        RecordRect* b = AddRect(QRectF(20, 20, 10, 10));
        GraphicsItemGroup* group = m_Frame->CreateItemGroup({a, b}, true);
        QVERIFY(group);
        RecordRect* reference = AddRect(QRectF(100, 200, 10, 10));
        SelectOnly(m_Frame, {group, reference});
        a->setSelected(true); // a member never stays selected on its own
        reference->SetHandleHighlight(1);
        Trigger("actAlignTop");
        QCOMPARE(Rounded(group->sceneBoundingRect()).top(), 200.0);
        QCOMPARE(Rounded(b->sceneBoundingRect()).topLeft() - Rounded(a->sceneBoundingRect()).topLeft(),
                 QPointF(20, 20));
        QCOMPARE(Stack()->count(), 1);
    }

    void arrangeWithEmptySelectionDoesNothing()
    {
        RecordRect* a = AddRect(QRectF(0, 0, 10, 10));
        for (const char* name : {"actAlignTop", "actEqualHorzSpace", "actEqualWH"})
            Window()->findChild<QAction*>(QString::fromLatin1(name))->activate(QAction::Trigger);
        m_Frame->ArrangeSelection(Frame::EqualWH);
        QCOMPARE(Rounded(a->sceneBoundingRect()), QRectF(0, 0, 10, 10));
        QCOMPARE(Stack()->count(), 0);
    }

    // ---- Stacking ----

    // Three overlapping objects a (bottom), b, c and one apart, d.
    void stacking_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("expected"); // bottom first
        QTest::newRow("bring a forward") << QByteArray("actBringForward") << 0 << "bacd";
        QTest::newRow("bring a to front") << QByteArray("actBringToFront") << 0 << "bcad";
        QTest::newRow("send c backward") << QByteArray("actSendBackward") << 2 << "acbd";
        QTest::newRow("send c to back") << QByteArray("actSendToBack") << 2 << "cabd";
        QTest::newRow("c already on top") << QByteArray("actBringForward") << 2 << "abcd";
        QTest::newRow("d overlaps nothing") << QByteArray("actSendToBack") << 3 << "abcd";
    }
    void stacking()
    {
        QFETCH(QByteArray, action);
        QFETCH(int, selected);
        QFETCH(QString, expected);
        const QList<RecordRect*> items = {AddRect(QRectF(0, 0, 40, 40)), AddRect(QRectF(10, 10, 40, 40)),
                                          AddRect(QRectF(20, 20, 40, 40)), AddRect(QRectF(300, 300, 10, 10))};
        SelectOnly(m_Frame, {items.at(selected)});
        Trigger(action.constData());
        QString order;
        for (QGraphicsItem* item : TopLevel(m_Frame))
            order += QChar('a' + items.indexOf(static_cast<RecordRect*>(item)));
        QCOMPARE(order, expected);
        QCOMPARE(Stack()->count(), 0);
        // the order is saved with the frame: a changed one is left to save
        QString changes;
        QCOMPARE(QNProject::GetChangeText(changes), expected != QLatin1String("abcd"));
    }

    // ---- Mirror and zoom ----

    void mirror_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QPolygonF>("expected");
        QTest::newRow("horizontal") << QByteArray("actHorzMirror") << QPolygonF(QVector<QPointF>{QPointF(40, 0), QPointF(0, 10)});
        QTest::newRow("vertical") << QByteArray("actVertMirror") << QPolygonF(QVector<QPointF>{QPointF(0, 10), QPointF(40, 0)});
    }
    void mirror()
    {
        QFETCH(QByteArray, action);
        QFETCH(QPolygonF, expected);
        auto* line = new TestLine;
        m_Frame->addItem(line);
        line->SetPoints(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(40, 10)}));
        const QTransform transform = line->transform();
        SelectOnly(m_Frame, {line});
        Trigger(action.constData());
        QCOMPARE(line->GetPoints(), expected);
        QCOMPARE(line->transform(), transform);
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
        QCOMPARE(Stack()->count(), 0);
    }

    void mirrorNeedsALine()
    {
        RecordRect* a = AddRect(QRectF(0, 0, 10, 10));
        SelectOnly(m_Frame, {a});
        Window()->UpdateEditActions();
        QVERIFY(!Action("actHorzMirror")->isEnabled());
        Window()->on_actHorzMirror_triggered();
        QString changes;
        QVERIFY(!QNProject::GetChangeText(changes));
    }

    void zoomResetRestoresScale()
    {
        QGraphicsView* view = Editor()->view;
        for (int i = 0; i < 10; ++i)
            Trigger("actZoomIn");
        QVERIFY(qAbs(view->transform().m11() - qPow(1.1, 10)) < 1e-9);
        Trigger("actZoomOut");
        QVERIFY(qAbs(view->transform().m11() - qPow(1.1, 9)) < 1e-9);
        Trigger("actZoomReset");
        QCOMPARE(view->transform().m11(), 1.0);
        QCOMPARE(view->transform().m22(), 1.0);
        QCOMPARE(view->transformationAnchor(), QGraphicsView::AnchorViewCenter);
    }

    // ---- Edit-action state and position fields ----

    void actionStateFollowsSelection_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("space");
        QTest::addColumn<bool>("fields");
        QTest::newRow("none") << 0 << false << false << false;
        QTest::newRow("one") << 1 << false << false << true;
        QTest::newRow("two") << 2 << true << false << false;
        QTest::newRow("three") << 3 << true << true << false;
    }
    void actionStateFollowsSelection()
    {
        QFETCH(int, count);
        QFETCH(bool, align);
        QFETCH(bool, space);
        QFETCH(bool, fields);
        QList<QGraphicsItem*> items;
        for (int i = 0; i < count; ++i)
            items << AddRect(QRectF(i * 50, 0, 20, 10));
        SelectOnly(m_Frame, items);
        Window()->UpdateEditActions();
        QCOMPARE(Action("actAlignTop")->isEnabled(), align);
        QCOMPARE(Action("actEqualWH")->isEnabled(), align);
        QCOMPARE(Action("actEqualHorzSpace")->isEnabled(), space);
        QCOMPARE(Action("actBringForward")->isEnabled(), count >= 1);
        QCOMPARE(Window()->leftEdit->isEnabled(), fields);
        QCOMPARE(Window()->widthEdit->text(), fields ? QStringLiteral("20") : QString());
        // A drawing tool other than the selection tool keeps Delete disabled.
        DrawTool::s_CurShapeKind = 9;
        Window()->UpdateEditActions();
        QVERIFY(!Action("actDelete")->isEnabled());
        DrawTool::s_CurShapeKind = 0;
    }

    // Typed values with the values before the edit never recorded (the
    // field reached by keyboard): the edit still lands and one undo puts the
    // object back where it was.
    void typedPositionAndSize_data()
    {
        QTest::addColumn<int>("field"); // left, top, width, height
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("steps");
        QTest::newRow("left") << 0 << "120" << QRectF(120, 50, 40, 20) << "120" << 1;
        QTest::newRow("top") << 1 << "7.5" << QRectF(100, 7.5, 40, 20) << "7.5" << 1;
        QTest::newRow("not a number is 0") << 0 << "abc" << QRectF(0, 50, 40, 20) << "0" << 1;
        QTest::newRow("width") << 2 << "90" << QRectF(100, 50, 90, 20) << "90" << 1;
        QTest::newRow("height") << 3 << "35" << QRectF(100, 50, 40, 35) << "35" << 1;
        QTest::newRow("width past the scene edge") << 2 << "760" << QRectF(100, 50, 40, 20) << "40" << 0;
        QTest::newRow("width 0 is the minimum") << 2 << "0" << QRectF(100, 50, 0.01, 20) << "0" << 1;
        QTest::newRow("negative height") << 3 << "-5" << QRectF(100, 50, 40, 0.01) << "0" << 1;
    }
    void typedPositionAndSize()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QRectF, expected);
        QFETCH(QString, shown);
        QFETCH(int, steps);
        RecordRect* a = AddRect(QRectF(100, 50, 40, 20));
        SelectOnly(m_Frame, {a});
        Window()->UpdateEditActions();
        Window()->posSizeBeforeEdit.clear();
        QLineEdit* edits[] = {Window()->leftEdit, Window()->topEdit, Window()->widthEdit, Window()->heightEdit};
        QLineEdit* edit = edits[field];
        QVERIFY(edit->isEnabled());
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Rounded(a->sceneBoundingRect()), expected);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Stack()->count(), steps);
        if (steps) {
            Stack()->undo();
            QCOMPARE(Rounded(a->sceneBoundingRect()), QRectF(100, 50, 40, 20));
        }
    }

    // An animation, whose face hangs below its track, lands with the top of
    // its whole box on the typed value.
    void aTypedTopPlacesAnAnimationsWholeBox()
    {
        auto* animation = new AnimationShow;
        animation->setPos(180, 250);
        m_Frame->addItem(animation);
        animation->SetPoints(animation->mapFromScene(QPolygonF(QVector<QPointF>{QPointF(180, 250), QPointF(244, 290)})));
        animation->RecenterGeometry();
        SelectOnly(m_Frame, {animation});
        Window()->UpdateEditActions();
        Window()->posSizeBeforeEdit.clear();
        Window()->topEdit->setText("100");
        QTest::keyClick(Window()->topEdit, Qt::Key_Return);
        QCOMPARE(animation->sceneBoundingRect().top(), 100.0);
        QCOMPARE(animation->sceneBoundingRect().left(), 178.0);
    }

    // Enter twice in a row: each step undoes exactly its own move.
    void twoTypedMovesUndoOneByOne()
    {
        RecordRect* a = AddRect(QRectF(100, 50, 40, 20));
        SelectOnly(m_Frame, {a});
        Window()->UpdateEditActions();
        QTest::mouseClick(Window()->leftEdit, Qt::LeftButton);
        Window()->leftEdit->setText("200");
        QTest::keyClick(Window()->leftEdit, Qt::Key_Return);
        Window()->leftEdit->setText("300");
        QTest::keyClick(Window()->leftEdit, Qt::Key_Return);
        QCOMPARE(a->sceneBoundingRect().left(), 300.0);
        Stack()->undo();
        QCOMPARE(a->sceneBoundingRect().left(), 200.0);
        Stack()->undo();
        QCOMPARE(a->sceneBoundingRect().left(), 100.0);
    }

    // ---- A line's drawn box ----

    // A horizontal line from (x1, 100) to (x2, 100) in the shown frame.
    BasicLine* AddLine(double x1, double x2, int width, int arrow)
    {
        auto* line = new BasicLine;
        line->lineWidth = quint8(width);
        line->endArrow = qint8(arrow);
        m_Frame->addItem(line);
        line->SetPoints(QPolygonF(QVector<QPointF>{QPointF(x1, 100), QPointF(x2, 100)}));
        line->RecenterGeometry();
        Window()->RegisterItem(line);
        return line;
    }

    // The fields show what the line paints: from its square-capped start
    // to just past the arrow's tip, as high as the arrow's arms (width + 8
    // long, half a radian off the line) with their outline, and never
    // the wider area it is picked in.
    void theFieldsShowALinesDrawnBox_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<double>("left");
        // A start on the frame's edge is kept inside by half the line and
        // 4 for the arrow; the square cap reaches half the line back.
        QTest::newRow("closed arrow at the frame's left edge") << 0.0 << 1 << 2 << 4.0;
        QTest::newRow("open arrow, 3 wide") << 50.0 << 3 << 1 << 48.5;
        QTest::newRow("notched arrow, 6 wide") << 50.0 << 6 << 3 << 47.0;
        QTest::newRow("no arrow") << 50.0 << 1 << 0 << 49.5;
    }

    void theFieldsShowALinesDrawnBox()
    {
        QFETCH(double, x1);
        QFETCH(int, width);
        QFETCH(int, arrow);
        QFETCH(double, left);
        BasicLine* line = AddLine(x1, 300, width, arrow);
        SelectOnly(m_Frame, {line});
        // A field with the focus keeps what is typed in it.
        for (QLineEdit* edit : {Window()->leftEdit, Window()->topEdit, Window()->widthEdit, Window()->heightEdit})
            edit->clearFocus();
        Window()->UpdateEditActions();
        const QRectF shown(Window()->leftEdit->text().toDouble(), Window()->topEdit->text().toDouble(),
                           Window()->widthEdit->text().toDouble(), Window()->heightEdit->text().toDouble());
        const double arm = arrow ? (width + 8) * qSin(0.5) : 0;
        const double half = qMax(arm, width / 2.0);
        QVERIFY2(qAbs(shown.left() - left) < 1e-3, qPrintable(QString::number(shown.left())));
        // A miter corner of the arrow may reach twice its width past it.
        QVERIFY2(shown.right() >= 300 + width / 2.0 - 1e-3 && shown.right() <= 300 + 2 * width + 1e-3,
                 qPrintable(QString::number(shown.right())));
        QVERIFY2(shown.top() <= 100 - half + 1e-3 && shown.top() >= 100 - half - 2 * width - 1e-3,
                 qPrintable(QString::number(shown.top())));
        QVERIFY2(shown.bottom() >= 100 + half - 1e-3 && shown.bottom() <= 100 + half + 2 * width + 1e-3,
                 qPrintable(QString::number(shown.bottom())));
        // Typing the shown left back leaves the line where it is, and the
        // field keeps saying so.
        const QPointF at = line->pos();
        const QString shownLeft = Window()->leftEdit->text();
        Window()->posSizeBeforeEdit.clear();
        Window()->leftEdit->setText(shownLeft);
        QTest::keyClick(Window()->leftEdit, Qt::Key_Return);
        QVERIFY(qAbs(line->pos().x() - at.x()) < 1e-3);
        QCOMPARE(Window()->leftEdit->text(), shownLeft);
        // A typed width is answered with the drawn width the refresh shows.
        Window()->widthEdit->setText(QStringLiteral("150"));
        QTest::keyClick(Window()->widthEdit, Qt::Key_Return);
        const QString answered = Window()->widthEdit->text();
        QCOMPARE(QString::number(ShownBox().width(), 'g', 6), answered);
    }

    // A band dragged leftwards takes a line with an end arrow once it
    // encloses what the line paints, though not its wider pick area; one
    // that cuts off a piece of the line or arrow leaves it. A group holding
    // such a line is taken the same way, by what its members paint.
    void aLeftwardsBandAroundTheDrawnLineSelectsIt_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QRectF>("band");
        QTest::addColumn<bool>("selected");
        // The line runs from (100, 100) to (300, 100); the arms reach about
        // 4.3 above and below it, 1 wide.
        // The press, at the lower right, lies off the pick area and off the
        // group's box, which would start a move.
        for (const bool grouped : {false, true}) {
            const char* how = grouped ? "in a group: " : "alone: ";
            QTest::addRow("%sclose around", how) << grouped << QRectF(QPointF(98, 94), QPointF(303, 125)) << true;
            QTest::addRow("%scuts the tip", how) << grouped << QRectF(QPointF(98, 94), QPointF(298, 125)) << false;
            QTest::addRow("%scuts the upper arm", how)
                << grouped << QRectF(QPointF(98, 97), QPointF(303, 125)) << false;
            QTest::addRow("%scuts the start", how) << grouped << QRectF(QPointF(102, 94), QPointF(303, 125)) << false;
        }
    }

    void aLeftwardsBandAroundTheDrawnLineSelectsIt()
    {
        QFETCH(bool, grouped);
        QFETCH(QRectF, band);
        QFETCH(bool, selected);
        DrawTool::CreateTools();
        QGraphicsItem* taken = AddLine(100, 300, 1, 2);
        if (grouped) {
            // beside the line, inside every band
            RecordRect* box = AddRect(QRectF(150, 103, 20, 4));
            taken = m_Frame->CreateItemGroup({taken, box}, true);
            QVERIFY(taken);
        }
        m_Frame->clearSelection();
        // From the lower right to the upper left, starting on empty space.
        SendMouse(m_Frame, QEvent::GraphicsSceneMousePress, band.bottomRight());
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseMove, band.topLeft());
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseRelease, band.topLeft());
        QCOMPARE(taken->isSelected(), selected);
    }

    // The four position fields as the user reads them.
    static QRectF ShownBox()
    {
        // A field with the focus keeps what is typed in it.
        for (QLineEdit* edit : {Window()->leftEdit, Window()->topEdit, Window()->widthEdit, Window()->heightEdit})
            edit->clearFocus();
        Window()->UpdateEditActions();
        return QRectF(Window()->leftEdit->text().toDouble(), Window()->topEdit->text().toDouble(),
                      Window()->widthEdit->text().toDouble(), Window()->heightEdit->text().toDouble());
    }

    // A group holding a line with an end arrow shows, and is placed by,
    // what its members paint, as the line alone is: a typed left or top
    // puts that edge there.
    void aGroupWithAnArrowedLineIsPlacedByWhatItPaints()
    {
        BasicLine* line = AddLine(100, 300, 1, 2);
        const QRectF drawn = line->mapRectToScene(line->DrawnRect());
        auto* group = m_Frame->CreateItemGroup({line, AddRect(QRectF(150, 99, 20, 2))}, true);
        QVERIFY(group);
        SelectOnly(m_Frame, {group});
        const QRectF shown = ShownBox();
        QVERIFY2(qAbs(shown.left() - drawn.left()) < 1e-3 && qAbs(shown.top() - drawn.top()) < 1e-3
                     && qAbs(shown.width() - drawn.width()) < 1e-3 && qAbs(shown.height() - drawn.height()) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(shown.left()).arg(shown.top()).arg(shown.width())
                                .arg(shown.height())));
        Window()->posSizeBeforeEdit.clear();
        Window()->leftEdit->setText(QStringLiteral("120"));
        QTest::keyClick(Window()->leftEdit, Qt::Key_Return);
        // the field, still being typed in, says where the edge went
        QCOMPARE(Window()->leftEdit->text(), QStringLiteral("120"));
        Window()->topEdit->setText(QStringLiteral("50"));
        QTest::keyClick(Window()->topEdit, Qt::Key_Return);
        QCOMPARE(Window()->topEdit->text(), QStringLiteral("50"));
        const QRectF moved = line->mapRectToScene(line->DrawnRect());
        QVERIFY2(qAbs(moved.left() - 120) < 1e-3 && qAbs(moved.top() - 50) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(moved.left()).arg(moved.top())));
        QCOMPARE(ShownBox().topLeft(), QPointF(120, 50));
    }

    // ---- A corner flow block drawn by dragging ----

    // Pressed at one corner of a box, dragged to the other and ended with
    // Escape, the block is the pipe its path makes: one leg along the
    // longer side, a whole number of cells up to the release and one cell
    // on the end. It lies on whole pixels, the fields say so, and a
    // double-click in its middle opens its dialog.
    void aDraggedCornerFlowBlockLiesOnWholePixels_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("release");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("60 x 60: across") << QPointF(600, 135) << QPointF(660, 195) << QRectF(600, 135, 80, 20);
        QTest::newRow("taller than wide: down") << QPointF(100, 100) << QPointF(130, 170) << QRectF(100, 100, 20, 80);
        QTest::newRow("leftwards, short of a cell") << QPointF(300, 200) << QPointF(241, 210)
                                                    << QRectF(260, 200, 60, 20);
        // Its cells begin on the frame's edges.
        QTest::newRow("from the frame's corner") << QPointF(0, 0) << QPointF(45, 10) << QRectF(0, 0, 60, 20);
    }

    void aDraggedCornerFlowBlockLiesOnWholePixels()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, release);
        QFETCH(QRectF, box);
        DrawTool::CreateTools();
        DrawTool::s_CurShapeKind = 50;
        SendMouse(m_Frame, QEvent::GraphicsSceneMousePress, press);
        for (int step = 1; step <= 6; ++step)
            SendMouse(m_Frame, QEvent::GraphicsSceneMouseMove, press + (release - press) * step / 6);
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseRelease, release);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_Frame, &escape);
        QCOMPARE(DrawTool::s_CurShapeKind, 0);

        const QList<QGraphicsItem*> selected = m_Frame->selectedItems();
        QCOMPARE(selected.size(), 1);
        auto* block = qgraphicsitem_cast<CornerFlowBlock*>(selected.first());
        QVERIFY(block);
        QCOMPARE(block->sceneBoundingRect(), box);
        QCOMPARE(ShownBox(), box);

        FakeUiService ui;
        QString opened;
        ui.onExec = [&](QDialog* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        };
        m_Frame->clearSelection();
        SendMouse(m_Frame, QEvent::GraphicsSceneMousePress, box.center());
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseRelease, box.center());
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseDoubleClick, box.center());
        SendMouse(m_Frame, QEvent::GraphicsSceneMouseRelease, box.center());
        QCOMPARE(opened, QStringLiteral("CornerFlowBlockDlg"));
    }

    void fieldsWithoutSelectionDoNothing()
    {
        RecordRect* a = AddRect(QRectF(100, 50, 40, 20));
        Window()->posSizeBeforeEdit.clear();
        Window()->leftEdit->setText("5");
        Window()->widthEdit->setText("5");
        Window()->itemEditLeftPos();
        Window()->itemEditTopPos();
        Window()->itemEditWidth();
        Window()->itemEditHeight();
        QCOMPARE(Rounded(a->sceneBoundingRect()), QRectF(100, 50, 40, 20));
        QCOMPARE(Stack()->count(), 0);
    }


    // ---- Text tool bar ----

    // Which of the bar's controls act on each class that has texts: each
    // control sets one attribute of the style the object shows (its first
    // state and language), and that attribute changes under exactly the
    // controls of the class's row. An object the bar does not act on blanks
    // the font boxes when it is selected alone.
    void textBarControlsByClass_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("pinyin");
        QTest::addColumn<int>("acting");
        using A = ObjectTextAccess;
        const int all = A::AllControls;
        const int noAlign = all & ~A::Align;
        const int noStyle = all & ~(A::Bold | A::Italic | A::Underline);
        const QList<std::tuple<const char*, int, int>> rows{
            {"text label", 65548, all},          {"bit button", 65556, all},
            {"word button", 65557, all},         {"function button", 65559, all},
            {"multi-state lamp", 65561, all},    {"number display", 65563, all},
            {"text input", 65566, all},          {"weekday display", 65570, all},
            {"alarm table", 65576, all},         {"history alarm table", 65577, all},
            {"alarm roll bar", 65578, noAlign},  {"recipe table", 65580, all},
            {"history data table", 65581, all},  {"log table", 65593, A::Colour | A::Align},
            {"message display", 65597, noAlign}, {"step button", 65598, noStyle},
            {"radio button", 65599, noStyle},    {"scrolling text", 65636, noAlign},
            {"multi-state picture", 65572, 0},
        };
        for (const auto& [name, type, acting] : rows)
            QTest::newRow(name) << type << false << acting;
        QTest::newRow("text input, pinyin keyboard") << 65566 << true << int(A::Colour | A::Align);
    }
    void textBarControlsByClass()
    {
        QFETCH(int, type);
        QFETCH(bool, pinyin);
        QFETCH(int, acting);
        FakeUiService ui;
        ui.colour = QColor(1, 2, 3);
        QGraphicsItem* item = ObjectTypeRegistry::Create(type, QRectF(0, 0, 80, 40));
        QVERIFY(item);
        if (pinyin)
            static_cast<CharInput*>(item)->keyboardKind = CharInput::PinyinKeyboard;
        m_Frame->addItem(item);
        const ObjectTextAccess* access = ObjectTypeRegistry::Find(type)->textAccess;
        QVERIFY(access);
        Window()->fontSizeCombo->setCurrentText("12");
        SelectOnly(m_Frame, {item});
        QCOMPARE(Window()->fontSizeCombo->currentIndex() == -1, acting == 0);
        const StcTextStyle* style = access->style(item, 0, 0);
        using A = ObjectTextAccess;
        const QList<std::tuple<int, std::function<void()>, std::function<QVariant()>>> controls{
            {A::Family, [] { Window()->cbFontTextChanged("QN Bar Family"); }, [&] { return style->font.family(); }},
            {A::Size, [] { Window()->cbFontsizeTextChanged("77"); }, [&] { return style->font.pixelSize(); }},
            {A::Bold, [] { Action("actBold")->setChecked(true); Window()->actBold_triggered(); },
             [&] { return style->font.weight(); }},
            {A::Italic, [] { Action("actItalic")->setChecked(true); Window()->actItalic_triggered(); },
             [&] { return style->font.italic(); }},
            {A::Underline, [] { Action("actUnderline")->setChecked(true); Window()->actUnderline_triggered(); },
             [&] { return style->font.underline(); }},
            {A::Colour, [] { Trigger("actTextColor"); }, [&] { return style->color; }},
            {A::Align, [] { Window()->SetTextAlign(8); }, [&] { return style->alignment; }},
        };
        for (const auto& [control, apply, read] : controls) {
            const QVariant before = read();
            apply();
            QVERIFY2((read() != before) == bool(acting & control), qPrintable(QString::number(control)));
        }
    }

    // The meter has a text size alone: the bar shows it and the size box
    // sets it; no other control reaches the meter.
    void textBarSetsTheMetersTextSize()
    {
        auto* meter = new MeterShow(QRectF(0, 0, 100, 100));
        meter->dialScale.scaleMarkFontSize = 20;
        m_Frame->addItem(meter);
        SelectOnly(m_Frame, {meter});
        QCOMPARE(Window()->fontSizeCombo->currentText(), QStringLiteral("20"));
        QCOMPARE(Window()->fontCombo->currentIndex(), -1);
        Window()->cbFontTextChanged("QN Bar Family");
        Action("actBold")->setChecked(true);
        Window()->actBold_triggered();
        Window()->SetTextAlign(0);
        QCOMPARE(meter->dialScale.scaleMarkFontSize, quint8(20));
        Window()->cbFontsizeTextChanged("33");
        QCOMPARE(meter->dialScale.scaleMarkFontSize, quint8(33));
    }

    // Family and size follow the language scope; objects inside a
    // selected group stay as they are.
    void textBarFamilyScopeAndGroups()
    {
        auto* label = new TextLabel(QRectF(0, 0, 60, 30));
        m_Frame->addItem(label);
        auto* member = new TextLabel(QRectF(100, 0, 60, 30));
        m_Frame->addItem(member);
        RecordRect* plain = AddRect(QRectF(200, 0, 10, 10));
        QGraphicsItem* group = m_Frame->CreateItemGroup({member, plain}, true);
        QVERIFY(group);
        const QString memberFamily = member->face.styles[1].font.family();
        SelectOnly(m_Frame, {label, group});
        Window()->textLangCombo->addItem("L1");
        Window()->textLangCombo->addItem("L2");
        auto removeLanguages = qScopeGuard([] {
            Window()->textLangCombo->removeItem(2);
            Window()->textLangCombo->removeItem(1);
        });
        Window()->textLangCombo->setCurrentIndex(2);
        Window()->cbFontTextChanged("QN Bar Family");
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            QCOMPARE(label->face.styles[lang].font.family() == "QN Bar Family", lang == 1);
        QCOMPARE(member->face.styles[1].font.family(), memberFamily);
    }

    void textColourMarksProjectChanged_data()
    {
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<bool>("changed");
        QTest::newRow("red") << QColor(Qt::red) << true;
        QTest::newRow("cancelled") << QColor() << false;
    }
    void textColourMarksProjectChanged()
    {
        QFETCH(QColor, chosen);
        QFETCH(bool, changed);
        FakeUiService ui;
        ui.colour = chosen;
        // Languages 0 and 1 in use: the colour reaches those two only.
        m_Root->multiLang->entries[1].used = true;
        auto* button = new BitButton(QRectF(0, 0, 60, 30));
        m_Frame->addItem(button);
        const QColor before = button->onFace.styles[2].color;
        SelectOnly(m_Frame, {button});
        QNProject::ClearModified();
        Trigger("actTextColor");
        QString changes;
        QCOMPARE(QNProject::GetChangeText(changes), changed);
        for (int state = 0; state < 2; ++state) {
            StateFace& face = button->Face(state == 1);
            QCOMPARE(face.styles[0].color == chosen, changed);
            QCOMPARE(face.styles[1].color == chosen, changed);
            QCOMPARE(face.styles[2].color, before);
        }
    }

    // The state scope: 0 every state, k state k - 1; a state the object does
    // not have leaves it unchanged.
    void textStyleScopes_data()
    {
        QTest::addColumn<int>("stateScope");
        QTest::addColumn<int>("italicStyles"); // of the bit button's 12
        QTest::newRow("all states") << 0 << 12;
        QTest::newRow("state 1") << 2 << 6;
        QTest::newRow("state 2 beyond the button") << 3 << 0;
    }
    void textStyleScopes()
    {
        QFETCH(int, stateScope);
        QFETCH(int, italicStyles);
        auto* button = new BitButton(QRectF(0, 0, 60, 30));
        m_Frame->addItem(button);
        SelectOnly(m_Frame, {button});
        Window()->textStateCombo->setCurrentIndex(stateScope);
        Window()->UpdateEditActions();
        Action("actItalic")->setChecked(true);
        Window()->actItalic_triggered();
        int italic = 0;
        for (int state = 0; state < 2; ++state) {
            for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
                italic += button->Face(state == 1).styles[lang].font.italic() ? 1 : 0;
        }
        QCOMPARE(italic, italicStyles);
        if (italicStyles == 6)
            QVERIFY(button->onFace.styles[0].font.italic() && !button->offFace.styles[0].font.italic());
    }

    // Selecting shows the object's font of its displayed language and
    // resets the scopes; two objects blank the boxes.
    void selectionShowsFont()
    {
        auto* label = new WordButton(QRectF(0, 0, 60, 30));
        auto* other = new WordButton(QRectF(100, 0, 60, 30));
        label->face.styles[0].font.setPixelSize(33);
        label->face.styles[0].font.setBold(true);
        label->face.styles[1].font.setPixelSize(44);
        m_Frame->addItem(label);
        m_Frame->addItem(other);
        Window()->textLangCombo->addItem("L1");
        Window()->textLangCombo->setCurrentIndex(1);
        SelectOnly(m_Frame, {label});
        QCOMPARE(Window()->fontSizeCombo->currentText(), QStringLiteral("33"));
        QVERIFY(Action("actBold")->isChecked());
        QCOMPARE(Window()->textLangCombo->currentIndex(), 0);
        // A new displayed language refreshes the boxes from that language.
        Window()->SetSceneLanguage(m_Frame, 1);
        QCOMPARE(Window()->fontSizeCombo->currentText(), QStringLiteral("44"));
        QCOMPARE(label->marking.displayLang, quint8(1));
        SelectOnly(m_Frame, {label, other});
        QCOMPARE(Window()->fontCombo->currentIndex(), -1);
        QCOMPARE(Window()->fontSizeCombo->currentIndex(), -1);
        QVERIFY(!Action("actBold")->isChecked());
        Window()->textLangCombo->removeItem(1);
    }

    // ---- Displayed language and state ----

    void displayLanguageAndState()
    {
        auto* inFrame = new BitButton(QRectF(0, 0, 60, 30));
        m_Frame->addItem(inFrame);
        auto* member = new BitButton(QRectF(100, 0, 60, 30));
        m_Frame->addItem(member);
        RecordRect* plain = AddRect(QRectF(200, 0, 10, 10));
        QVERIFY(m_Frame->CreateItemGroup({member, plain}, true));
        auto* popup = new PopupForm(1, "W1", Editor());
        Editor()->NewPopupForm(popup);
        auto* inPopup = new BitButton(QRectF(0, 0, 60, 30));
        popup->addItem(inPopup);
        auto* sysWindow = new PopupForm(2, "S1", Editor());
        Editor()->sysWindowList.append(sysWindow);
        auto* inSysWindow = new BitButton(QRectF(0, 0, 60, 30));
        sysWindow->addItem(inSysWindow);
        Editor()->ShowFrame(m_Frame);

        Window()->cbCurrentLangTextChanged(2);
        Window()->cbCurrentStatusTextChanged(3);
        for (BitButton* button : {inFrame, member, inPopup}) {
            QCOMPARE(button->marking.displayLang, quint8(2));
            QVERIFY(button->curState);
        }
        QCOMPARE(inSysWindow->marking.displayLang, quint8(0));
        QVERIFY(!inSysWindow->curState);
        Window()->cbCurrentStatusTextChanged(0);
        QVERIFY(!inFrame->curState);
        QString changes;
        QVERIFY(!QNProject::GetChangeText(changes));
        QCOMPARE(Stack()->count(), 0);
        Editor()->sysWindowList.removeOne(sysWindow);
        delete sysWindow;
    }

    // One object of every type from the toolbox: every type with texts per
    // language follows the language box (the multi-state picture, which has
    // no text, takes the index as well), and exactly the types with states
    // follow the state box, each by its own rule for a wanted state.
    void everyTypeFollowsTheDisplayBoxesByItsRule_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::newRow("state 3") << 3;
        QTest::newRow("state 200") << 200;
    }

    void everyTypeFollowsTheDisplayBoxesByItsRule()
    {
        QFETCH(int, wanted);
        namespace N = ObjectTypeNumber;
        const QSet<int> onOff{N::BitButton, N::BitLight};
        const QSet<int> counted{N::MStateLight, N::MStateButton, N::MStateImage, N::GraphicsMove,
                                N::AnimationShow, N::MessageDisplay, N::StepButton, N::SingleButton};
        const QSet<int> languages{N::TextLabel,        N::BitButton,       N::WordButton,     N::FrameButton,
                                  N::FuncButton,       N::BitLight,        N::MStateLight,    N::MStateButton,
                                  N::WeekShow,         N::AlarmShowTable,  N::HistoryAlarmTable,
                                  N::RollAlarmBar,     N::RecipeShowTable, N::HistoryDataTable,
                                  N::MultiFuncButton,  N::DropDownBox,     N::GraphicsMove,   N::AnimationShow,
                                  N::LogTable,         N::MessageDisplay,  N::StepButton,     N::SingleButton,
                                  N::RollText};
        QList<QGraphicsItem*> objects;
        for (int type : ObjectTypeRegistry::ScreenObjectTypes()) {
            QGraphicsItem* object = ObjectTypeRegistry::Create(type, QRectF(10, 10, 60, 40));
            QVERIFY2(object, qPrintable(QString::number(type)));
            m_Frame->addItem(object);
            objects << object;
        }
        Editor()->ShowFrame(m_Frame);

        Window()->cbCurrentLangTextChanged(2);
        Window()->cbCurrentStatusTextChanged(wanted);

        QSet<int> withStates, withLanguages;
        for (QGraphicsItem* object : qAsConst(objects)) {
            const int type = object->type();
            const ObjectTextAccess* access = ObjectTypeRegistry::Find(type)->textAccess;
            if (access && access->setDisplayedLang) {
                withLanguages << type;
                QCOMPARE(access->displayedLang(object), 2);
            }
            if (!access || !access->showState)
                continue;
            withStates << type;
            const int count = access->stateCount(object);
            int expected = qMin(wanted, count - 1);
            if (onOff.contains(type))
                expected = wanted != 0 ? 1 : 0;
            else if (type == N::WeekShow)
                expected = qMin(wanted, 6);
            QVERIFY2(access->displayedState(object) == expected,
                     qPrintable(QStringLiteral("type %1: state %2 of %3, expected %4")
                                    .arg(type)
                                    .arg(access->displayedState(object))
                                    .arg(count)
                                    .arg(expected)));
        }
        // The types found beyond the listed ones and the listed ones not found.
        const auto differ = [](const QSet<int>& found, const QSet<int>& listed) {
            const auto numbers = [](const QSet<int>& set) {
                QStringList texts;
                for (int type : set)
                    texts << QString::number(type);
                texts.sort();
                return texts.join(QLatin1Char(' '));
            };
            return QStringLiteral("also %1; missing %2")
                .arg(numbers(QSet<int>(found).subtract(listed)), numbers(QSet<int>(listed).subtract(found)));
        };
        QVERIFY2(withStates == onOff + counted + QSet<int>{N::WeekShow}, qPrintable(differ(withStates, onOff + counted + QSet<int>{N::WeekShow})));
        QVERIFY2(withLanguages == languages + QSet<int>{N::MStateImage}, qPrintable(differ(withLanguages, languages)));
    }

    // ---- Draw menu ----

    void drawMenuReplacesSelected()
    {
        RecordRect* old = AddRect(QRectF(100, 50, 40, 20));
        RecordRect* below = AddRect(QRectF(90, 40, 80, 60));
        below->stackBefore(old);
        auto* numbered = new BitButton(QRectF(300, 300, 60, 30));
        m_Frame->addItem(numbered);
        Window()->RegisterItem(numbered); // number 0 is taken
        SelectOnly(m_Frame, {old});
        Trigger("actBitBtn");
        QVERIFY(!old->scene());
        QList<QGraphicsItem*> selected = m_Frame->selectedItems();
        QCOMPARE(selected.size(), 1);
        auto* made = dynamic_cast<BitButton*>(selected.first());
        QVERIFY(made);
        QCOMPARE(Rounded(made->sceneBoundingRect()), QRectF(100, 50, 40, 20));
        QCOMPARE(made->GetControlNo(), qint16(1));
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        QCOMPARE(Stack()->count(), 1);
        Stack()->undo();
        QCOMPARE(old->scene(), m_Frame);
        QVERIFY(!made->scene());
        QCOMPARE(Rounded(old->sceneBoundingRect()), QRectF(100, 50, 40, 20));
    }

    void drawMenuArms_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<int>("selectedCount");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("line with one selected") << QByteArray("actBasicLine") << 1 << 1 << QString();
        QTest::newRow("bit button with two selected") << QByteArray("actBitBtn") << 2 << 9 << QString();
        QTest::newRow("bit button with none selected") << QByteArray("actBitBtn") << 0 << 9 << QString();
        QTest::newRow("history chart without data") << QByteArray("actHistoryChart") << 1 << 0
                                                   << QStringLiteral("请先建立历史数据!");
        QTest::newRow("recipe table without recipe") << QByteArray("actRecipeTable") << 0 << 0
                                                    << QStringLiteral("请先建立配方!");
    }
    void drawMenuArms()
    {
        QFETCH(QByteArray, action);
        QFETCH(int, selectedCount);
        QFETCH(int, kind);
        QFETCH(QString, warning);
        FakeUiService ui;
        QList<QGraphicsItem*> items;
        for (int i = 0; i < selectedCount; ++i)
            items << AddRect(QRectF(i * 50, 0, 20, 10));
        SelectOnly(m_Frame, items);
        Trigger(action.constData());
        QCOMPARE(DrawTool::s_CurShapeKind, kind);
        QCOMPARE(m_Frame->selectedItems().size(), selectedCount);
        QCOMPARE(TopLevel(m_Frame).size(), selectedCount);
        QCOMPARE(Stack()->count(), 0);
        QCOMPARE(ui.messages.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(ui.messages.first().text, warning);
        DrawTool::s_CurShapeKind = 0;
    }
};

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
