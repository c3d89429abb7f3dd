// The right-click menu of the edited screen: the pick list of the objects
// under the mouse, the property command on the selection or the screen, and
// the screen saved as a picture.
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "ListDialog.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "PopupMenu.h"
#include "TestAppDir.h"
#include "TestHome.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Named "ADRoll" and its number in pick lists; no object family of the
// test program claims it.
constexpr int NamedType = 65636;

// The entries of a menu by object name: "separator", a sub-menu's name, an
// action's name.
QStringList Entries(const QMenu* menu)
{
    // The separator test comes first, because a separator has no menu and no telling name. A
    // sub-menu is known by the name of the menu it opens, not by the action that stands for it in
    // the parent.
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            names << QStringLiteral("separator");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// One pick-list entry as "text" or "text*" when checked.
QStringList Picks(const QMenu* pick)
{
    QStringList entries;
    // The check mark is folded into the text, so that comparing one list covers the wording, the
    // order and the checked state together.
    for (QAction* action : pick->actions())
        entries << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
    return entries;
}

// Finds a direct sub-menu by object name; null when there is none, which is how the menu test sees
// that no pick list was offered.
QMenu* SubMenu(const QMenu* menu, const QString& name)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() && action->menu()->objectName() == name)
            return action->menu();
    }
    return nullptr;
}

// Right-clicks the scene at `pos` and hands the menu that opens to `use`
// before it closes; false when no menu opened.
bool WithContextMenu(QGraphicsScene* scene, const QPointF& pos, const std::function<void(QMenu*)>& use)
{
    return WithPopupMenu(
        [&] {
            // Sent, not posted: the scene handles the event before sendEvent returns, so it may
            // live on the stack. Only the scene position is set; the widget and screen positions
            // keep their defaults.
            QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
            event.setScenePos(pos);
            QCoreApplication::sendEvent(scene, &event);
        },
        use);
}

// The menu without its pick list, in order. The picture command closes it, and tests below reach
// that command as the last action, so a new last entry would break them as well as this
// comparison.
const QStringList CommandEntries = {
    "actPropSet", "separator", "mnuControl", "separator", "mnuDraw",      "separator", "actCut",
    "actCopy",    "actMultiCopy", "actPaste", "actDelete", "separator",   "actSelectAll", "separator",
    "mnuAllign",  "mnuLayer",  "separator",  "mnuGroup",  "separator",    "mnuZoom",   "separator",
    "actGrid",    "separator", "actSeceneImg"};

} // namespace

// The application folder is set up once, while init makes the fake service, the root, the frame
// and its objects anew for each test and data row. What a test leaves in shared places, such as
// the dialog registry, the undo stack and g_PrjOpened, has to be taken back by cleanup.
class TestSceneMenu : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    QScopedPointer<FakeUiService> m_Ui;
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;
    // The objects: 0 and 1 overlap at (100, 100), 2 and 3 form a group at
    // (300, 300) nested in a group with 4, 5 stands alone at (500, 300).
    QList<RecordRect*> m_Objects;
    GraphicsItemGroup* m_Inner = nullptr;
    GraphicsItemGroup* m_Outer = nullptr;

    // The number ends up in the pick-list text: 1 gives "ADRoll0001". The tests rely on it to tell
    // the otherwise equal shapes apart.
    RecordRect* AddObject(Frame* frame, qint16 number, const QPointF& pos)
    {
        auto* shape = new RecordRect(NamedType);
        shape->SetControlNo(number);
        frame->addItem(shape);
        shape->setPos(pos);
        Window()->RegisterItem(shape);
        return shape;
    }

    void AddObjects(Frame* frame)
    {
        m_Objects.clear();
        // Object i gets number i + 1, so index 5 reads "ADRoll0006". The first two lie 10 and 5
        // units apart, and a click at (105, 102) is expected to hit both.
        const QList<QPointF> places = {{100, 100}, {110, 105}, {300, 300}, {330, 300}, {300, 330}, {500, 300}};
        for (int i = 0; i < places.size(); ++i)
            m_Objects << AddObject(frame, qint16(i + 1), places.at(i));
        // The inner group has to exist first, as it is itself a member of the outer one.
        m_Inner = frame->CreateItemGroup({m_Objects[2], m_Objects[3]}, true);
        m_Outer = frame->CreateItemGroup({m_Inner, m_Objects[4]}, true);
    }

    // Numbers from 1000 up count as system windows: the same test picks the list and sets the flag
    // for ShowPopupForm, so the two agree. The window joins its list before it is shown.
    void ShowWindow(PopupForm* window)
    {
        (window->Number() >= 1000 ? m_Root->editForm->sysWindowList : m_Root->editForm->popupList) << window;
        window->setSceneRect(0, 0, 240, 180);
        m_Root->editForm->ShowPopupForm(window, window->Number() >= 1000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        qRegisterMetaType<QList<QGraphicsItem*>>();
        RegisterRecordShapes({NamedType});
        Window()->show();
    }

    void init()
    {
        // The fake service is in place before the root opens, and cleanup drops it only after the
        // root is closed, so it outlives the root.
        m_Ui.reset(new FakeUiService);
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        m_Root->ShowEditForm();
        m_Frame = m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        AddObjects(m_Frame);
    }

    void cleanup()
    {
        // The dialogs registered by the tests capture local variables by reference. Left in the
        // registry, a later call would write into a function that has already returned.
        ObjectTypeRegistry::RegisterPropertyDialog(NamedType, nullptr);
        // Emptied while the root still exists, since undo commands may refer to objects on its
        // frame.
        Stack()->clear();
        g_PrjOpened = false;
        CloseTestRoot(m_Root);
        m_Ui.reset();
    }

    // ---- The menu ----

    void menuOffersThePickListAndTheCommands_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("selected");  // object index, -1 none
        QTest::addColumn<QStringList>("picks");
        QTest::newRow("empty space: no pick list") << QPointF(700, 50) << -1 << QStringList();
        QTest::newRow("overlapping objects, bottom first, selected one checked")
            << QPointF(105, 102) << 1 << QStringList{"ADRoll0001", "ADRoll0002*"};
        // Object 4 belongs to the outer group alone, so its name in this row shows that the list
        // climbs to the outermost group and then names the members at both levels.
        QTest::newRow("one member names its whole group")
            << QPointF(300, 300) << -1 << QStringList{"ADRoll0003", "ADRoll0004", "ADRoll0005"};
    }

    void menuOffersThePickListAndTheCommands()
    {
        QFETCH(QPointF, pos);
        QFETCH(int, selected);
        QFETCH(QStringList, picks);
        if (selected >= 0)
            m_Objects[selected]->setSelected(true);
        // Filled inside the callback, because the menu is there to be read only until it closes. A
        // failed check in the lambda ends the lambda, not the test function, so the main
        // comparisons follow outside.
        QStringList entries;
        QStringList shownPicks;
        QString pictureText;
        const bool opened = WithContextMenu(m_Frame, pos, [&](QMenu* menu) {
            entries = Entries(menu);
            if (QMenu* pick = SubMenu(menu, "mnuSelectdItem")) {
                shownPicks = Picks(pick);
                QCOMPARE(pick->title(), QString("选择部件"));
            }
            pictureText = menu->actions().last()->text();
        });
        QVERIFY(opened);
        // The pick list goes in front with no separator of its own; over empty space the entry is
        // missing altogether instead of being an empty sub-menu.
        const QStringList expected = picks.isEmpty() ? CommandEntries : QStringList{"mnuSelectdItem"} + CommandEntries;
        QCOMPARE(entries, expected);
        QCOMPARE(shownPicks, picks);
        QCOMPARE(pictureText, QString("存储当前画面为图片文件"));
    }

    void pickSelectsTheObjectOrItsGroup_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("selected");  // object index; -2 the outer group
        QTest::newRow("the upper of two overlapping objects") << QPointF(105, 102) << "ADRoll0002" << 1;
        QTest::newRow("the lower one") << QPointF(105, 102) << "ADRoll0001" << 0;
        QTest::newRow("member of a nested group: the outermost group") << QPointF(300, 300) << "ADRoll0003" << -2;
    }

    void pickSelectsTheObjectOrItsGroup()
    {
        QFETCH(QPointF, pos);
        QFETCH(QString, entry);
        QFETCH(int, selected);
        // an earlier selection goes
        m_Objects[5]->setSelected(true);
        QVERIFY(WithContextMenu(m_Frame, pos, [&](QMenu* menu) {
            QMenu* pick = SubMenu(menu, "mnuSelectdItem");
            QVERIFY(pick);
            for (QAction* action : pick->actions()) {
                if (action->text() == entry)
                    action->trigger();
            }
        }));
        // The comparison is with the whole selection, so object 5 must have lost its mark. The
        // cast gives both branches one type, as a group and a shape do not convert to each other.
        QGraphicsItem* expected = selected == -2 ? static_cast<QGraphicsItem*>(m_Outer) : m_Objects[selected];
        QCOMPARE(m_Frame->selectedItems(), QList<QGraphicsItem*>{expected});
    }

    void pickWithoutMatchSelectsNothing()
    {
        m_Objects[5]->setSelected(true);
        // Opening the menu here makes objects 0 and 1 the current picks.
        QVERIFY(WithContextMenu(m_Frame, QPointF(105, 102), [](QMenu*) {}));
        // This names object 5, which is on the frame and even selected, but was not under the
        // mouse. The name must be looked up among the last picks and not on the whole frame.
        QAction stale(QStringLiteral("ADRoll0006"));
        Window()->mnuSelectdItem_triggered(&stale);
        QVERIFY(m_Frame->selectedItems().isEmpty());
    }

    // ---- Properties ----

    void propertiesOfTheSelection_data()
    {
        QTest::addColumn<QList<int>>("selection");  // object indexes; -2 the outer group
        QTest::addColumn<int>("memberRow");         // the row picked from the group's list, -1 cancel
        QTest::addColumn<int>("opened");            // the object whose dialog ran, -1 none
        QTest::newRow("one object") << QList<int>{5} << -1 << 5;
        QTest::newRow("two objects: nothing") << QList<int>{0, 5} << -1 << -1;
        QTest::newRow("group: the picked member") << QList<int>{-2} << 0 << 4;
        QTest::newRow("group: list cancelled") << QList<int>{-2} << -1 << -1;
    }

    void propertiesOfTheSelection()
    {
        QFETCH(QList<int>, selection);
        QFETCH(int, memberRow);
        QFETCH(int, opened);
        // Object numbers start at 1, so -1 still standing at the end means that no property dialog
        // ran.
        qint16 openedNumber = -1;
        ObjectTypeRegistry::RegisterPropertyDialog(NamedType, [&](QGraphicsItem* preview, QWidget*) {
            openedNumber = static_cast<RecordRect*>(preview)->GetControlNo();
            return int(QDialog::Rejected);
        });
        for (int index : selection)
            (index == -2 ? static_cast<QGraphicsItem*>(m_Outer) : m_Objects[index])->setSelected(true);
        QStringList offered;
        QString title;
        // Stands in for the modal run of the member list. The cast is unchecked and holds because
        // no other dialog is expected through the service in this test.
        m_Ui->onExec = [&](QDialog* dialog) {
            auto* list = static_cast<ListDialog*>(dialog);
            title = list->windowTitle();
            for (int row = 0; row < list->List()->count(); ++row)
                offered << list->List()->item(row)->text();
            if (memberRow < 0)
                return int(QDialog::Rejected);
            // one click picks
            list->List()->setCurrentRow(memberRow);
            // Setting the row from code does not emit itemClicked, so the signal is raised by
            // hand; the dialog's own reaction to it then decides the result.
            Q_EMIT list->List()->itemClicked(list->List()->item(memberRow));
            return list->result();
        };
        Window()->on_actPropSet_triggered();
        // Turns an index into a number: opened 4 expects 5, while -1 stays -1.
        QCOMPARE(openedNumber, qint16(opened < 0 ? -1 : opened + 1));
        if (selection == QList<int>{-2}) {
            // the direct members with a name: the inner group has none
            QCOMPARE(offered, QStringList{"ADRoll0005"});
            QCOMPARE(title, QString("已选中的控件"));
        } else {
            // The object's own dialog comes from the registry, so the service must not have run
            // anything when no group is selected.
            QVERIFY(m_Ui->execed.isEmpty());
        }
    }

    void systemWindowWithoutSelectionOpensNothing()
    {
        auto* window = new PopupForm(1001, QStringLiteral("用户管理"), m_Root->editForm);
        // Number 1001 puts the window among the system windows. It holds no objects and nothing is
        // selected, so the command is left with the screen itself.
        ShowWindow(window);
        bool opened = false;
        ObjectTypeRegistry::RegisterPropertyDialog(NamedType, [&](QGraphicsItem*, QWidget*) {
            opened = true;
            return int(QDialog::Rejected);
        });
        Window()->on_actPropSet_triggered();
        QVERIFY(!opened);
        QVERIFY(m_Ui->execed.isEmpty());
        QVERIFY(m_Ui->messages.isEmpty());
    }

    // ---- The screen as a picture ----

    void screenSavedAsPicture_data()
    {
        QTest::addColumn<QString>("name");
        // The name the image reader reports, which for a .jpg file is "jpeg".
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "screen.png" << QByteArray("png");
        QTest::newRow("jpg") << "screen.jpg" << QByteArray("jpeg");
    }

    void screenSavedAsPicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // a home without a desktop folder: the chooser starts at home
        TestHome home;
        // a scene of fractional size is cut to whole pixels
        m_Frame->setSceneRect(0, 0, 320.7, 200.4);
        // The answer the fake file chooser gives, used here as the save path.
        m_Ui->fileName = folder.filePath(name);
        QVERIFY(WithContextMenu(m_Frame, QPointF(50, 20), [](QMenu* menu) {
            menu->actions().last()->trigger();
        }));
        QCOMPARE(m_Ui->saveChooser.caption, QString("画面保存为图片文件"));
        QCOMPARE(m_Ui->saveChooser.filter, QString("图片(*.png  *.jpg *.gif)"));
        QCOMPARE(m_Ui->saveChooser.dir, home.Path());
        QImageReader reader(m_Ui->fileName);
        // Judges the file by its bytes, so that PNG data saved under a .jpg name would be caught.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        // 320.7 x 200.4 becomes 320 x 200; rounding would have given a width of 321.
        QCOMPARE(image.size(), QSize(320, 200));
        // the screen's white background is painted, not left empty
        QCOMPARE(QColor(image.pixel(5, 5)).lightness(), 255);
        // Needed beside the lightness check, because QColor built from a pixel value ignores its
        // alpha.
        QVERIFY(qAlpha(image.pixel(5, 5)) == 255);
    }
};

QTEST_MAIN(TestSceneMenu)
#include "tst_scenemenu.moc"
