// The project tree dock (fixed branches, rows of the open project, root
// name, keys, language) and the common-controls dock (entries from
// Tools.ini, adding and removing, arming a kind, language).
#include "ListEntries.h"
#include "CommConnect.h"
#include "CommonToolForm.h"
#include "CommandAvailability.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "FrameEditForm.h"
#include "HConnect.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "PrjManagerForm.h"
#include "ProjectBusyGuard.h"
#include "ProjectShell.h"
#include "RecipeDataSet.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestHome.h"
#include "TestRoot.h"
#include "ObjectTypeRow.h"
#include "TestShapes.h"
#include "ToolBoxForm.h"

#include <QClipboard>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBox>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

// Lets a QVariant hold a tree item pointer, so treeKeys can read the item back out of the
// arguments recorded by a QSignalSpy. The macro has to stand outside any namespace, hence its
// place above the anonymous one.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace {

// Takes the texts in column 0 of the direct children, in tree order and without going deeper.
// Comparing the result with a list therefore checks number, order and wording of the rows at once.
// The parent must not be null.
QStringList ChildTexts(const QTreeWidgetItem* parent)
{
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i)
        texts << parent->child(i)->text(0);
    return texts;
}

// The project used by most tree tests: frames 0 "Main" and 7 "Sub", window
// 3 "Win", system windows 1001 "Users" and 1002 "Keys", the internal memory
// and two of the four other connections in use, two history-data groups and
// one recipe.
void FillProject(HMI* root)
{
    // The function adds to whatever the root already holds, so it expects the fresh root made by
    // init. A second call on the same root would append the groups and the recipe again.
    FrameEditForm* form = root->editForm;
    form->NewFrame(0, QStringLiteral("Main"));
    form->NewFrame(7, QStringLiteral("Sub"));
    form->NewPopupForm(new PopupForm(3, QStringLiteral("Win"), form));
    // These two go straight into sysWindowList and not through NewPopupForm, which is why treeRows
    // finds them under itemSysDialogs while window 3 is the only row of itemDialogs.
    form->sysWindowList << new PopupForm(1001, QStringLiteral("Users"), form)
                        << new PopupForm(1002, QStringLiteral("Keys"), form);

    // A reference, so the edits reach the project itself. The new root must already hold at least
    // four connections. Entry 2 has a name but is switched off, which shows that a name alone
    // gives no row. The gap also shifts the rows: child 0 of the branch is entry 1 "PLC1" and
    // child 1 is entry 3 "Net".
    QList<HConnect*>& connects = root->commConnect->connects;
    connects[0]->enabled = true;
    connects[1]->enabled = true;
    connects[1]->name = QStringLiteral("PLC1");
    connects[2]->enabled = false;
    connects[2]->name = QStringLiteral("Unused");
    connects[3]->enabled = true;
    connects[3]->name = QStringLiteral("Net");

    // Groups and recipes get only a name here. The number in their rows comes from the place in
    // the list: Temp is first and shows as "00:Temp", Press second as "01:Press".
    StcHisdataSample temp;
    temp.name = QStringLiteral("Temp");
    StcHisdataSample press;
    press.name = QStringLiteral("Press");
    root->hisdataSampleSet->groups << temp << press;
    StcRecipe recipe;
    recipe.name = QStringLiteral("Mix");
    root->recipeDataSet->recipes << recipe;
}

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test function and, for the
// functions with a _data partner, around each of its rows. A test can thus rely on a new g_HMI and
// idle drawing tools. g_CommonTools, g_CommonToolCount and the docks reached through GetInstance
// are not reset there, so tests that use them set or restore them on their own.
class TestDocks : public QObject
{
    Q_OBJECT

private:
    // Start-up makes the documents folder: never the real one.
    TestHome m_Home;
    // A tree row by a short name: "frameN", "popupN", "connectN" (child N of
    // the branch) or the name of a fixed item.
    QTreeWidgetItem* Row(PrjManagerForm& tree, const QString& name) const;

    // Created in initTestCase and kept for the whole run, since toolsFromIni writes its Tools.ini
    // into it. Members are destroyed in reverse order, so this goes before m_Home.
    std::unique_ptr<TestAppDir> m_App;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void treeForm();
    void dockBackgroundsUnderTheAppStyle_data();
    void dockBackgroundsUnderTheAppStyle();
    void treeRows_data();
    void treeRows();
    void treeOnlyInternalMemory();
    void treeRootName_data();
    void treeRootName();
    void treeReloadAndClear();
    void treeKeys_data();
    void treeKeys();
    void treeKeysWhileBusy();
    void treeRetranslate();
    void mainWindowDocks();

    void toolsFromIni_data();
    void toolsFromIni();
    void toolsForm();
    void toolsAddAndRemove();
    void toolsContextMenuOutsideEntries();
    void toolsClick_data();
    void toolsClick();
    void toolsPressOnEmptySpot_data();
    void toolsPressOnEmptySpot();
    void toolsDisarmedOnceTheKindIsUsed_data();
    void toolsDisarmedOnceTheKindIsUsed();
    void toolsLanguage();
    void toolsEveryKind();
    void translatedTexts();
    void everyEntryHasAnEnglishCaption();
    void toolsShowAvailabilityAndWholeCaptions();
};

// Turns the short names used in the data rows into items of the tree passed in. Data functions run
// before that tree exists and so can only hold names. The result is null for an unknown name and
// for a child number the branch does not have; treeKeys checks for that before it selects.
QTreeWidgetItem* TestDocks::Row(PrjManagerForm& tree, const QString& name) const
{
    const QMap<QString, QTreeWidgetItem*> fixed = {
        {"frames", tree.itemFrames},   {"dialogs", tree.itemDialogs}, {"settings", tree.itemSettings},
        {"multilang", tree.itemMultiLang}, {"alarm", tree.itemAlarm}, {"recipe", tree.itemRecipe},
        {"root", tree.itemHMIPrj},
    };
    // Fixed names have to be tried first. "frames" also starts with the prefix "frame", and the
    // leftover "s" would convert to 0, which would return the first frame row in place of the
    // branch.
    if (fixed.contains(name))
        return fixed.value(name);
    const QMap<QString, QTreeWidgetItem*> branches = {
        {"frame", tree.itemFrames}, {"popup", tree.itemDialogs}, {"connect", tree.itemConnect},
        {"hisdata", tree.itemHisdata},
    };
    for (auto it = branches.begin(); it != branches.end(); ++it) {
        // The rest of the name is the child index: "hisdata1" leaves "1" and gives the second
        // history row, "01:Press". None of the four prefixes starts with another one, so the order
        // in which the map is walked does not matter.
        if (name.startsWith(it.key()))
            return it.value()->child(name.mid(it.key().size()).toInt());
    }
    return nullptr;
}

void TestDocks::initTestCase()
{
    // Registers the type at run time as well, so the spies on itemClicked and itemDoubleClicked
    // can store the item they are given.
    qRegisterMetaType<QTreeWidgetItem*>();
    m_App.reset(new TestAppDir);
    m_App->OpenEditorFolders();
    // The common tools' arming rules are checked on kinds whose classes come
    // later.
    RegisterShapeKinds({1, 28, 32, 33, 34, 55});
}

// Sets the state the expected texts are built on. With g_PrjName empty, LoadTree(false) has to
// take the name from the path and gives "Press line", while LoadTree(true) gives "Line3" from
// g_CurPrjName. The two names differ so that a test can tell which source was used.
void TestDocks::init()
{
    g_CurLang = QStringLiteral("Chinese");
    g_PrjName.clear();
    g_CurPrjName = QStringLiteral("Line3");
    g_CurPrjPath = QStringLiteral("/projects/Press line.tq");
    g_PrjOpened = true;
    g_HMI = NewSettledRoot();
    // The drawing tools keep their state in static members, which outlive a test. Kind 0 means
    // that nothing is armed and drag mode 0 that the tools are idle.
    DrawTool::s_CurShapeKind = 0;
    DrawTool::s_DragMode = 0;
}

// A failed QCOMPARE or QVERIFY returns from the test function at once, so what must not leak into
// the next test is undone here and not at the end of each test. The root made by init is owned by
// this class, and the pointer is cleared so that nothing reaches the deleted object through it.
void TestDocks::cleanup()
{
    delete g_HMI;
    g_HMI = nullptr;
    g_PrjOpened = false;
    g_CurLang = QStringLiteral("Chinese");
    DrawTool::s_CurShapeKind = 0;
    DrawTool::s_DragMode = 0;
}

// Checks the dock as its constructor leaves it, before any LoadTree. That is why the root shows
// its fixed caption and the frames branch is empty although init has marked a project as open.
void TestDocks::treeForm()
{
    PrjManagerForm tree;
    QCOMPARE(tree.objectName(), QStringLiteral("PrjManagerForm"));
    QCOMPARE(tree.windowTitle(), QStringLiteral("工程管理器"));
    QCOMPARE(tree.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The inactive and disabled colour groups are asked for by name, because a colour set for the
    // active group alone would change as soon as the dock loses the focus or is disabled.
    QCOMPARE(tree.palette().color(QPalette::Inactive, QPalette::Base), QColor(235, 235, 235));
    QCOMPARE(tree.palette().color(QPalette::Disabled, QPalette::Base), QColor(235, 235, 235));

    auto* treePrj = tree.findChild<QTreeWidget*>(QStringLiteral("treePrj"));
    QVERIFY(treePrj);
    QCOMPARE(tree.treePrj, treePrj);
    QCOMPARE(tree.widget(), treePrj);
    QVERIFY(treePrj->isHeaderHidden());
    // Extended selection is what makes several rows at a time possible, which the two-row cases of
    // treeKeys depend on.
    QCOMPARE(treePrj->selectionMode(), QAbstractItemView::ExtendedSelection);
    // A double click must not fold a branch as well, since itemDoubleClicked is used as a command
    // of its own and is also sent for Return and Enter.
    QVERIFY(!treePrj->expandsOnDoubleClick());
    QCOMPARE(treePrj->contextMenuPolicy(), Qt::CustomContextMenu);

    // The fixed items: members, order, source texts and expanded state.
    QCOMPARE(treePrj->topLevelItemCount(), 1);
    QCOMPARE(treePrj->topLevelItem(0), tree.itemHMIPrj);
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("触摸屏工程"));
    // The list gives the expected order and, through its size, the expected number of branches.
    // The loop compares pointers, so it proves that each member points to the right item; the
    // texts are compared apart from that.
    const QList<QTreeWidgetItem*> branches = {tree.itemFrames, tree.itemDialogs, tree.itemSysDialogs,
                                              tree.itemGlobalMacro, tree.itemConnect, tree.itemSettings,
                                              tree.itemHisdata, tree.itemAlarm, tree.itemRecipe};
    QCOMPARE(tree.itemHMIPrj->childCount(), branches.size());
    for (int i = 0; i < branches.size(); ++i)
        QCOMPARE(tree.itemHMIPrj->child(i), branches.at(i));
    QCOMPARE(ChildTexts(tree.itemHMIPrj),
             QStringList({"工程画面", "工程窗口", "系统窗口", "全局宏指令", "通信连接", "设置", "历史数据", "报警", "配方"}));
    const QList<QTreeWidgetItem*> settings = {tree.itemMultiLang, tree.itemHMIParam, tree.itemHMIStatus,
                                              tree.itemPLCControl, tree.itemClockSync, tree.itemPrjEncrypt,
                                              tree.itemLogVar, tree.itemTextLib};
    // No separate count is needed here: child() returns null past the end, and the comparison of
    // the eight texts below fails if there is an item too many.
    for (int i = 0; i < settings.size(); ++i)
        QCOMPARE(tree.itemSettings->child(i), settings.at(i));
    QCOMPARE(ChildTexts(tree.itemSettings),
             QStringList({"多语言", "触摸屏配置", "下写状态", "受控状态", "时间同步", "工程保护", "日志变量表", "文本库"}));
    QVERIFY(tree.itemHMIPrj->isExpanded());
    QVERIFY(tree.itemSettings->isExpanded());
    QCOMPARE(tree.itemFrames->childCount(), 0);

    // Every fixed item shows its picture; the text library has the log
    // variable table's.
    for (QTreeWidgetItemIterator it(treePrj); *it; ++it)
        QVERIFY2(!(*it)->icon(0).pixmap(16, 16).isNull(), qPrintable((*it)->text(0)));
    // QIcon has no comparison operator, so both icons are rendered at the same size and compared
    // as images.
    QCOMPARE(tree.itemTextLib->icon(0).pixmap(16, 16).toImage(),
             QIcon(QStringLiteral(":/miscellaneous/logvartable")).pixmap(16, 16).toImage());
}

// The grey background is what the user sees, under the program's own style
// sheet too, which keeps a widget's palette from the moment it is first
// polished: a palette set on the dock must still reach the lists.
void TestDocks::dockBackgroundsUnderTheAppStyle_data()
{
    // The two list docks share one grey, the tree has a slightly darker one. The colours are
    // literals here so that the test does not depend on the palette it checks.
    QTest::addColumn<QString>("dock");
    QTest::addColumn<QColor>("base");
    QTest::newRow("project tree") << "tree" << QColor(235, 235, 235);
    QTest::newRow("toolbox") << "toolbox" << QColor(245, 245, 245);
    QTest::newRow("common tools") << "common" << QColor(245, 245, 245);
}

// Reads the colour from the pixels drawn and not from the palette, because a style sheet can leave
// the palette value correct while something else is painted.
void TestDocks::dockBackgroundsUnderTheAppStyle()
{
    QFETCH(QString, dock);
    QFETCH(QColor, base);
    // Has to come before the docks are made, so that they are polished under the style sheet as in
    // the running program.
    StartUp::ApplyAppearance();
    // The style sheet belongs to the application and would stay on for later tests. The guard
    // takes it off on an early return too. The window is declared after it and is therefore
    // destroyed first.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    // docked as the editor docks it
    QMainWindow window;
    QDockWidget* form = nullptr;
    QAbstractItemView* view = nullptr;
    if (dock == "tree") {
        auto* tree = new PrjManagerForm;
        // Clearing folds the root, as treeReloadAndClear checks, which leaves a single row at the
        // top and the lower part of the view empty for the pixel read below.
        tree->ClearTree();
        form = tree;
        view = tree->treePrj;
    } else if (dock == "toolbox") {
        form = new ToolBoxForm;
        view = form->findChild<QListWidget*>();
    } else {
        form = new CommonToolForm;
        view = form->findChild<QListWidget*>();
    }
    QVERIFY(view);
    // The main window becomes the parent of the dock and deletes it when it goes out of scope at
    // the end of the test.
    window.addDockWidget(Qt::LeftDockWidgetArea, form);
    window.resize(400, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbing the viewport leaves out frame and scroll bars. Width and height are then taken from
    // the image, so the sampled point, three pixels above the lower edge in the middle, stays
    // inside it at any display scaling.
    const QImage shown = view->viewport()->grab().toImage();
    // at the bottom of the view nothing is drawn but the background
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 3), base);
}

void TestDocks::treeRows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("userWindow");

    // In each row the stored name of window 1001 is "Users". Chinese and English replace it by a
    // fixed text, any other value of g_CurLang leaves it alone.
    QTest::newRow("Chinese") << "Chinese" << "1001:用户管理";
    QTest::newRow("English") << "English" << "1001:User Management";
    QTest::newRow("other language keeps the stored name") << "French" << "1001:Users";
    QTest::newRow("language names are case-sensitive") << "english" << "1001:Users";
}

void TestDocks::treeRows()
{
    QFETCH(QString, language);
    QFETCH(QString, userWindow);
    // The language has to be set before LoadTree, as that is the moment when the name of window
    // 1001 is chosen and written back.
    g_CurLang = language;
    FillProject(g_HMI);

    PrjManagerForm tree;
    tree.LoadTree(false);
    // Frame and window numbers are padded to three digits, so 7 becomes "007". Four-digit system
    // windows such as 1001 are shown as they are, and groups and recipes use two digits.
    QCOMPARE(ChildTexts(tree.itemFrames), QStringList({"000:Main", "007:Sub"}));
    QCOMPARE(ChildTexts(tree.itemDialogs), QStringList({"003:Win"}));
    QCOMPARE(ChildTexts(tree.itemSysDialogs), QStringList({userWindow, "1002:Keys"}));
    // The new name is kept by the system window itself.
    QCOMPARE(QStringLiteral("1001:") + g_HMI->editForm->sysWindowList.first()->Name(), userWindow);
    // Internal memory (number 0) and disabled connections have no row.
    QCOMPARE(ChildTexts(tree.itemConnect), QStringList({"PLC1", "Net"}));
    QCOMPARE(ChildTexts(tree.itemHisdata), QStringList({"00:Temp", "01:Press"}));
    QCOMPARE(ChildTexts(tree.itemRecipe), QStringList({"00:Mix"}));
    // Branches without rows stay so.
    QCOMPARE(tree.itemGlobalMacro->childCount(), 0);
    QCOMPARE(tree.itemAlarm->childCount(), 0);
    // The settings items belong to the fixed part of the tree, so the eight of them are there with
    // or without a project.
    QCOMPARE(tree.itemSettings->childCount(), 8);
    // Rows carry no data beyond text and icon.
    QVERIFY(!tree.itemFrames->child(0)->icon(0).pixmap(16, 16).isNull());
    QVERIFY(!tree.itemDialogs->child(0)->icon(0).pixmap(16, 16).isNull());
    QVERIFY(!tree.itemFrames->child(1)->data(0, Qt::UserRole).isValid());
    QVERIFY(tree.itemRecipe->isExpanded());
}

// The opening check matters: it shows that connection 0 is switched on, so the empty branch
// results from its being the internal memory and not from its being disabled.
void TestDocks::treeOnlyInternalMemory()
{
    // A new project: only the panel's own memory is enabled.
    QVERIFY(g_HMI->commConnect->connects.first()->enabled);
    PrjManagerForm tree;
    tree.LoadTree(true);
    QCOMPARE(tree.itemConnect->childCount(), 0);
}

// The second column is g_PrjName as it stands before loading, the last one is both the root text
// and g_PrjName afterwards.
void TestDocks::treeRootName_data()
{
    QTest::addColumn<bool>("useProjectName");
    QTest::addColumn<QString>("displayName");   // before LoadTree
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The name from init, "Line3", wins over the older display name and over the path.
    QTest::newRow("new project: wizard name") << true << "Old" << "/p/a.tq" << "Line3";
    // The last three characters of the file name are cut off: "Press line.tq" has 13 characters
    // and leaves the 10 of "Press line".
    QTest::newRow("open: file name without .tq") << false << "" << "/projects/Press line.tq" << "Press line";
    QTest::newRow("open: display name kept") << false << "Named" << "/projects/Press line.tq" << "Named";
    // "ab" is shorter than the three characters to be cut, and the result is an empty name, not a
    // remainder.
    QTest::newRow("open: name shorter than the extension") << false << "" << "/p/ab" << "";
}

// g_PrjName is input and output at once: LoadTree(false) keeps it if it is set, fills it from the
// path if it is empty, and LoadTree(true) overwrites it.
void TestDocks::treeRootName()
{
    QFETCH(bool, useProjectName);
    QFETCH(QString, displayName);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    g_PrjName = displayName;
    g_CurPrjPath = path;

    PrjManagerForm tree;
    tree.LoadTree(useProjectName);
    QCOMPARE(tree.itemHMIPrj->text(0), expected);
    QCOMPARE(g_PrjName, expected);

    // A later open keeps the name although the path changed.
    tree.ClearTree();
    // ClearTree leaves g_PrjName alone, so a name found earlier survives the new path. Only the
    // row that ended with an empty name looks at the path again and gets "Other" from "Other.tq".
    g_CurPrjPath = QStringLiteral("/elsewhere/Other.tq");
    tree.LoadTree(false);
    QCOMPARE(tree.itemHMIPrj->text(0), expected.isEmpty() ? QStringLiteral("Other") : expected);
}

// LoadTree appends rows and does not remove old ones, so two calls give four frame rows for two
// frames. Whoever wants a rebuilt tree has to call ClearTree in between, as the second half does.
void TestDocks::treeReloadAndClear()
{
    FillProject(g_HMI);
    PrjManagerForm tree;
    tree.LoadTree(false);
    tree.LoadTree(false);
    QCOMPARE(ChildTexts(tree.itemFrames), QStringList({"000:Main", "007:Sub", "000:Main", "007:Sub"}));
    QCOMPARE(tree.itemRecipe->childCount(), 2);

    tree.ClearTree();
    // Clearing resets the root's text but not the stored project name, which the next
    // LoadTree(false) needs.
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("触摸屏工程"));
    QCOMPARE(g_PrjName, QStringLiteral("Press line"));
    for (QTreeWidgetItem* branch : {tree.itemFrames, tree.itemDialogs, tree.itemSysDialogs, tree.itemConnect,
                                    tree.itemHisdata, tree.itemRecipe})
        QCOMPARE(branch->childCount(), 0);
    QCOMPARE(tree.itemSettings->childCount(), 8);
    QVERIFY(!tree.itemHMIPrj->isExpanded());

    // The rows follow the project: a change shows after the rebuild.
    g_HMI->editForm->NewFrame(12, QStringLiteral("Alarms"));
    // The project is changed while the tree is empty, so what shows up afterwards can only come
    // from the new reading. Connection 1 is switched off, and of "PLC1" and "Net" only "Net"
    // remains.
    g_HMI->recipeDataSet->recipes.removeFirst();
    g_HMI->commConnect->connects[1]->enabled = false;
    tree.LoadTree(false);
    QCOMPARE(ChildTexts(tree.itemFrames), QStringList({"000:Main", "007:Sub", "012:Alarms"}));
    QCOMPARE(tree.itemRecipe->childCount(), 0);
    QCOMPARE(ChildTexts(tree.itemConnect), QStringList({"Net"}));
    QVERIFY(tree.itemHMIPrj->isExpanded());
}

// Each row names the selected items, the key and the single signal that must follow. The signal
// name doubles as the key into the map of spies in treeKeys, so its spelling has to match there.
void TestDocks::treeKeys_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("releaseOnly");
    QTest::addColumn<QString>("expected");   // signal emitted, "" none

    // The modifiers travel as plain integers because the column is declared as int. treeKeys turns
    // them back into Qt::KeyboardModifiers.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Delete frames") << QStringList{"frame0", "frame1"} << int(Qt::Key_Delete) << none << false
                                   << "deleFrameForm";
    QTest::newRow("Delete window") << QStringList{"popup0"} << int(Qt::Key_Delete) << none << false
                                   << "delePopupForm";
    // A selection that mixes frames and windows sends neither delete signal, so a listener can
    // count on one sort of row.
    QTest::newRow("Delete frame and window") << QStringList{"frame0", "popup0"} << int(Qt::Key_Delete) << none
                                             << false << "";
    QTest::newRow("Delete settings items") << QStringList{"multilang"} << int(Qt::Key_Delete) << none << false << "";
    QTest::newRow("Delete the frames branch") << QStringList{"frames"} << int(Qt::Key_Delete) << none << false << "";
    QTest::newRow("Delete nothing selected") << QStringList{} << int(Qt::Key_Delete) << none << false << "";
    QTest::newRow("Ctrl+C frame") << QStringList{"frame1"} << int(Qt::Key_C) << ctrl << false << "pasteFrameForm";
    QTest::newRow("Ctrl+C window") << QStringList{"popup0"} << int(Qt::Key_C) << ctrl << false << "pastePopupForm";
    // Ctrl+C on one item that is not a frame row sends pastePopupForm. This row and the next two
    // pin that down for a fixed branch without rows of its own, a settings branch and a
    // connection.
    QTest::newRow("Ctrl+C settings") << QStringList{"settings"} << int(Qt::Key_C) << ctrl << false
                                     << "pastePopupForm";
    QTest::newRow("Ctrl+C alarm") << QStringList{"alarm"} << int(Qt::Key_C) << ctrl << false << "pastePopupForm";
    QTest::newRow("Ctrl+C connection") << QStringList{"connect0"} << int(Qt::Key_C) << ctrl << false
                                       << "pastePopupForm";
    QTest::newRow("Ctrl+C two rows") << QStringList{"frame0", "frame1"} << int(Qt::Key_C) << ctrl << false << "";
    // The modifiers have to match exactly: Shift in addition to Ctrl makes it another key.
    QTest::newRow("Ctrl+Shift+C") << QStringList{"frame0"} << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << false << "";
    QTest::newRow("C alone") << QStringList{"frame0"} << int(Qt::Key_C) << none << false << "";
    QTest::newRow("Return") << QStringList{"hisdata1"} << int(Qt::Key_Return) << none << false << "itemDoubleClicked";
    QTest::newRow("Enter") << QStringList{"frame0"} << int(Qt::Key_Enter) << none << false << "itemDoubleClicked";
    QTest::newRow("Return two rows") << QStringList{"frame0", "popup0"} << int(Qt::Key_Return) << none << false << "";
    // Arrow keys are checked by their release alone. A press would first let the tree move the
    // selection, and the row reported would no longer be the one chosen here.
    QTest::newRow("Up released") << QStringList{"frame1"} << int(Qt::Key_Up) << none << true << "itemClicked";
    QTest::newRow("Down released") << QStringList{"popup0"} << int(Qt::Key_Down) << none << true << "itemClicked";
    QTest::newRow("Down released, two rows") << QStringList{"frame0", "frame1"} << int(Qt::Key_Down) << none
                                             << true << "";
}

// Sends one key to the tree widget, as the keyboard would, and then looks at all six signals, so a
// signal too many is noticed as well as a missing one.
void TestDocks::treeKeys()
{
    QFETCH(QStringList, selection);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, releaseOnly);
    QFETCH(QString, expected);
    FillProject(g_HMI);

    PrjManagerForm tree;
    tree.LoadTree(false);
    // setSelected marks the rows without making one of them current, so the keys have to act on
    // the selection and cannot pass by using the current item.
    for (const QString& name : selection) {
        QTreeWidgetItem* row = Row(tree, name);
        QVERIFY2(row, qPrintable(name));
        row->setSelected(true);
    }

    // The spies start after loading and selecting, so they count only what the key itself causes.
    QSignalSpy deleFrame(&tree, &PrjManagerForm::deleFrameForm);
    QSignalSpy delePopup(&tree, &PrjManagerForm::delePopupForm);
    QSignalSpy pasteFrame(&tree, &PrjManagerForm::pasteFrameForm);
    QSignalSpy pastePopup(&tree, &PrjManagerForm::pastePopupForm);
    QSignalSpy doubleClicked(tree.treePrj, &QTreeWidget::itemDoubleClicked);
    QSignalSpy clicked(tree.treePrj, &QTreeWidget::itemClicked);
    const QMap<QString, QSignalSpy*> spies = {{"deleFrameForm", &deleFrame},     {"delePopupForm", &delePopup},
                                              {"pasteFrameForm", &pasteFrame},   {"pastePopupForm", &pastePopup},
                                              {"itemDoubleClicked", &doubleClicked}, {"itemClicked", &clicked}};

    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (releaseOnly)
        QTest::keyRelease(tree.treePrj, Qt::Key(key), mods);
    else
        QTest::keyClick(tree.treePrj, Qt::Key(key), mods);

    // The expected signal must have come exactly once and the others not at all; with an empty
    // name all six counts must be 0. For "Delete frames" this also means one signal for the two
    // rows together and not one per row.
    for (auto it = spies.begin(); it != spies.end(); ++it)
        QVERIFY2(it.value()->count() == (it.key() == expected ? 1 : 0),
                 qPrintable(it.key() + QString::number(it.value()->count())));
    // Both signals carry item and column. The item must be the selected row itself, compared as a
    // pointer, and the column is 0.
    if (expected == QLatin1String("itemDoubleClicked") || expected == QLatin1String("itemClicked")) {
        QSignalSpy* spy = spies.value(expected);
        QCOMPARE(spy->first().at(0).value<QTreeWidgetItem*>(), Row(tree, selection.first()));
        QCOMPARE(spy->first().at(1).toInt(), 0);
    }
    // Ctrl+C copies screens, not the row's text.
    if (key == Qt::Key_C && !expected.isEmpty())
        QVERIFY(QGuiApplication::clipboard()->text() != Row(tree, selection.first())->text(0));
}

// Tries three keys while the guard exists and one of them after it has gone. The final Delete acts
// on the same tree and selection, which shows that the guard alone kept the first ones quiet. A
// total of exactly 1 also shows that blocked keys are dropped and not delivered later.
void TestDocks::treeKeysWhileBusy()
{
    FillProject(g_HMI);
    PrjManagerForm tree;
    tree.LoadTree(false);
    tree.itemFrames->child(0)->setSelected(true);
    QSignalSpy deleFrame(&tree, &PrjManagerForm::deleFrameForm);
    QSignalSpy pasteFrame(&tree, &PrjManagerForm::pasteFrameForm);
    QSignalSpy doubleClicked(tree.treePrj, &QTreeWidget::itemDoubleClicked);
    {
        ProjectBusyGuard busy;
        QTest::keyClick(tree.treePrj, Qt::Key_Delete);
        QTest::keyClick(tree.treePrj, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(tree.treePrj, Qt::Key_Return);
    }
    QCOMPARE(deleFrame.count(), 0);
    QCOMPARE(pasteFrame.count(), 0);
    QCOMPARE(doubleClicked.count(), 0);
    QTest::keyClick(tree.treePrj, Qt::Key_Delete);
    QCOMPARE(deleFrame.count(), 1);
}

// Works on the shared instances and not on docks of its own, because only these are the ones
// placed in the main window and reached through the ProjectShell hooks.
void TestDocks::mainWindowDocks()
{
    MainWindow* window = MainWindow::GetInstance();
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    QCOMPARE(tree->parentWidget(), window);
    QCOMPARE(window->dockWidgetArea(tree), Qt::LeftDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(commonTools), Qt::RightDockWidgetArea);
    auto* viewMenu = window->findChild<QMenu*>(QStringLiteral("mnuView"));
    QVERIFY(viewMenu);
    const QList<QAction*> actions = viewMenu->actions();
    // indexOf gives -1 for a missing action, and -1 would pass the "smaller than" comparison that
    // follows. The presence of the tree's action is therefore checked first.
    QVERIFY(actions.indexOf(tree->toggleViewAction()) >= 0);
    QVERIFY(actions.indexOf(tree->toggleViewAction()) < actions.indexOf(commonTools->toggleViewAction()));

    // The project commands fill and clear the tree and show and hide the
    // common-controls dock through their hooks.
    FillProject(g_HMI);
    // Both hooks must be set before they are called below.
    QVERIFY(ProjectShell::fillProjectTree && ProjectShell::showProjectDocks);
    // isVisible is true only if the parent window is shown too, so without this the check on the
    // common-controls dock could not succeed.
    window->show();
    ProjectShell::fillProjectTree(true);
    ProjectShell::showProjectDocks(true);
    // "Line3" is g_CurPrjName, so the hook called with true uses the project name and not the file
    // name "Press line".
    QCOMPARE(tree->itemHMIPrj->text(0), QStringLiteral("Line3"));
    QCOMPARE(ChildTexts(tree->itemFrames), QStringList({"000:Main", "007:Sub"}));
    QVERIFY(commonTools->isVisible());
    ProjectShell::fillProjectTree(false);
    ProjectShell::showProjectDocks(false);
    QCOMPARE(tree->itemFrames->childCount(), 0);
    QVERIFY(!commonTools->isVisible());
    // Hidden only now, since a hidden window would make the dock count as invisible and the check
    // before it worthless.
    window->hide();
}

// Loads the tree in Chinese and then switches language and project state around it. Retranslate
// renames the fixed items only; the root depends on g_PrjOpened as well.
void TestDocks::treeRetranslate()
{
    FillProject(g_HMI);
    PrjManagerForm tree;
    tree.LoadTree(false);

    g_CurLang = QStringLiteral("English");
    tree.Retranslate();
    QCOMPARE(tree.windowTitle(), QStringLiteral("Project Manager"));
    // While a project is open the root shows its name, which no language changes. After
    // g_PrjOpened is cleared the same call puts the translated fixed caption there.
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("Press line"));
    QCOMPARE(ChildTexts(tree.itemHMIPrj),
             QStringList({"Project Frame", "Project Window", "System Dialog", "Global Macro", "Link", "Setting",
                          "Historical Data", "Alarm", "Recipe"}));
    QCOMPARE(ChildTexts(tree.itemSettings),
             QStringList({"Multi-Language", "HMI Configuration", "HMI Status", "PLC Control", "Time Synchronization",
                          "Project Protect", "Log Variable Table", "Text Library"}));
    // Rows are not touched.
    QCOMPARE(ChildTexts(tree.itemSysDialogs), QStringList({"1001:用户管理", "1002:Keys"}));

    g_PrjOpened = false;
    tree.Retranslate();
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("HMI Project"));

    g_CurLang = QStringLiteral("Chinese");
    tree.Retranslate();
    QCOMPARE(tree.windowTitle(), QStringLiteral("工程管理器"));
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("触摸屏工程"));
    QCOMPARE(tree.itemSysDialogs->text(0), QStringLiteral("系统窗口"));
    QCOMPARE(tree.itemTextLib->text(0), QStringLiteral("文本库"));
    QCOMPARE(tree.itemFrames->childCount(), 2);

    // The name comes back although the root's text was overwritten twice in between: it is read
    // from g_PrjName and not from the item.
    g_PrjOpened = true;
    tree.Retranslate();
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("Press line"));
}

// The second column is the list as read, the third the entries shown. They differ where a number
// has no control behind it.
void TestDocks::toolsFromIni_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QList<int>>("kinds");     // g_CommonTools after reading
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("empty") << QByteArray("[Tool]\nTotal=0\n") << QList<int>() << QStringList();
    QTest::newRow("no file content") << QByteArray() << QList<int>() << QStringList();
    // The 0 gets no entry but keeps its place in the list, so three kinds give two entries, those
    // of 9 and 57.
    QTest::newRow("kinds outside 1..57 stay listed")
        << QByteArray("[Tool]\nTotal=3\nTool1=9\nTool2=0\nTool3=57\n") << QList<int>{9, 0, 57}
        << QStringList{"位按钮", "XY曲线图"};
    // Tool2 is missing and Tool3 is no number, so both read as 0. 58 and -1 are kept as read. None
    // of the four lies in 1..57, and the dock stays empty.
    QTest::newRow("missing and bad keys read as 0")
        << QByteArray("[Tool]\nTotal=4\nTool1=58\nTool3=abc\nTool4=-1\n") << QList<int>{58, 0, 0, -1}
        << QStringList();
    QTest::newRow("duplicates") << QByteArray("[Tool]\nTotal=2\nTool1=48\nTool2=48\n") << QList<int>{48, 48}
                                << QStringList{"正多边形", "正多边形"};
    QTest::newRow("negative total") << QByteArray("[Tool]\nTotal=-2\nTool1=9\n") << QList<int>() << QStringList();
}

// Follows the list once around: file to globals, globals to dock, globals back to file. The file
// has to be there before InitGlobals, and the dock is built after it because it takes its entries
// from g_CommonTools.
void TestDocks::toolsFromIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, entries);
    m_App->WriteFile(QStringLiteral("Tools.ini"), ini);
    QVERIFY(StartUp::InitGlobals());
    QCOMPARE(g_CommonTools, kinds);
    QCOMPARE(g_CommonToolCount, kinds.size());

    CommonToolForm dock;
    QCOMPARE(EntryTexts(dock.List()), entries);
    for (int i = 0; i < dock.List()->count(); ++i) {
        QCOMPARE(dock.List()->item(i)->sizeHint(), QSize(80, 70));
        QVERIFY(!dock.List()->item(i)->icon().isNull());
    }
    // Loading changes neither the list nor the count, and closing writes
    // back every kind, shown or not.
    QCOMPARE(g_CommonTools, kinds);
    QCOMPARE(g_CommonToolCount, kinds.size());
    StartUp::SaveSettings();
    // A separate reader on the same file, so the check sees what was written. The keys count from
    // 1: the kind at index 0 is stored as Tool1. For the list 9, 0, 57 Total must be 3 again,
    // although only two entries were shown.
    QSettings written(m_App->FilePath(QStringLiteral("Tools.ini")), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("Tool/Total")).toInt(), kinds.size());
    for (int n = 0; n < kinds.size(); ++n)
        QCOMPARE(written.value(QStringLiteral("Tool/Tool%1").arg(n + 1)).toInt(), kinds.at(n));
}

void TestDocks::toolsForm()
{
    // init does not touch these two globals, and an earlier test may have left kinds in them. List
    // and count are separate variables and have to be set together.
    g_CommonTools.clear();
    g_CommonToolCount = 0;
    CommonToolForm dock;
    QCOMPARE(dock.objectName(), QStringLiteral("CommonToolForm"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("常用控件"));
    QCOMPARE(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QCOMPARE(dock.palette().color(QPalette::Active, QPalette::Base), QColor(245, 245, 245));

    auto* toolBox = dock.findChild<QToolBox*>(QStringLiteral("toolBox"));
    auto* list = dock.findChild<MyListWidget*>(QStringLiteral("listCommonTools"));
    QVERIFY(toolBox && list);
    QCOMPARE(dock.widget(), toolBox);
    QCOMPARE(toolBox->count(), 1);
    QCOMPARE(toolBox->widget(0), list);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("                常用控件"));
    QVERIFY(toolBox->itemIcon(0).isNull());
    QCOMPARE(toolBox->layout()->spacing(), 0);
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->iconSize(), QSize(40, 40));
    QCOMPARE(list->dragDropMode(), QAbstractItemView::NoDragDrop);
    QVERIFY(!list->dragEnabled());
    QVERIFY(list->wordWrap());
    QCOMPARE(list->resizeMode(), QListView::Adjust);
    QCOMPARE(list->spacing(), 10);
    QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(list->count(), 0);
    // A new dock has nothing armed, whatever it lists.
    QVERIFY(!dock.IsArmed());
}

// Shows that g_CommonTools and the entries are two lists that need not run in step: kind 0 is in
// the first only, and removal takes the first equal kind out of one but the chosen entry out of
// the other.
void TestDocks::toolsAddAndRemove()
{
    g_CommonTools = {5};
    g_CommonToolCount = 1;
    CommonToolForm dock;
    dock.AddTools(9, false);
    dock.AddTools(26, false);
    dock.AddTools(9, false);
    dock.AddTools(0, false);    // counted and listed, but no entry
    QCOMPARE(g_CommonTools, QList<int>({5, 9, 26, 9, 0}));
    QCOMPARE(g_CommonToolCount, 5);
    QCOMPARE(EntryKinds(dock.List()), QList<int>({5, 9, 26, 9}));
    QCOMPARE(EntryTexts(dock.List()), QStringList({"椭圆", "位按钮", "GIF图片", "位按钮"}));

    // Removing the second "位按钮" entry takes the first 9 out of the list.
    auto* menu = dock.findChild<QMenu*>(QStringLiteral("menuCommonTools"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("从常用控件移除"));
    // The handler is called directly with a point inside the entry, in viewport coordinates. Row 3
    // is the second entry of kind 9.
    dock.List()->setCurrentRow(3);
    dock.CommToolContextMenu(dock.List()->visualItemRect(dock.List()->item(3)).center());
    QVERIFY(menu->isVisible());
    menu->actions().first()->trigger();
    // Triggering an action from code does not close the menu, so it is hidden by hand.
    menu->hide();
    QCOMPARE(EntryKinds(dock.List()), QList<int>({5, 9, 26}));
    QVERIFY(dock.List()->selectedItems().isEmpty());
    // Removing by value turns 5, 9, 26, 9, 0 into 5, 26, 9, 0, while the entries now run 5, 9, 26.
    // A row number must therefore not be used as an index into g_CommonTools.
    QCOMPARE(g_CommonTools, QList<int>({5, 26, 9, 0}));
    QCOMPARE(g_CommonToolCount, 4);

    // The menu's entry is used up: triggering it again removes nothing.
    menu->actions().first()->trigger();
    QCOMPARE(dock.List()->count(), 3);
    QCOMPARE(g_CommonToolCount, 4);
}

void TestDocks::toolsContextMenuOutsideEntries()
{
    g_CommonTools = {3};
    g_CommonToolCount = 1;
    CommonToolForm dock;
    // Makes the dock larger than its one entry needs, so the lower right corner used below is
    // free. The itemAt check confirms this before the point is relied on.
    dock.resize(300, 400);
    auto* menu = dock.findChild<QMenu*>(QStringLiteral("menuCommonTools"));
    const QPoint empty(dock.List()->viewport()->width() - 2, dock.List()->viewport()->height() - 2);
    QVERIFY(!dock.List()->itemAt(empty));

    dock.CommToolContextMenu(empty);        // drawing tools idle: no menu
    QVERIFY(!menu->isVisible());

    // With a drag mode other than 0 the menu does open on the empty spot. Triggering its action
    // must then leave the one entry and the list as they are, since there is nothing to remove.
    DrawTool::s_DragMode = 1;               // busy: the menu opens without a target
    dock.CommToolContextMenu(empty);
    QVERIFY(menu->isVisible());
    menu->actions().first()->trigger();
    menu->hide();
    QCOMPARE(dock.List()->count(), 1);
    QCOMPARE(g_CommonTools, QList<int>({3}));
}

// Some kinds need data in the project before they may be armed: 32, 33 and 55 a recipe, 28 and 34
// a history group.
void TestDocks::toolsClick_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withHisdata");
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<QString>("refusal");   // "" armed

    QTest::newRow("bit button") << 9 << false << false << "";
    // The other kind of data is present in each refusal row, so the refusal can only come from
    // what is missing.
    QTest::newRow("recipe table without recipes") << 33 << true << false << "请先建立配方!";
    QTest::newRow("recipe select box without recipes") << 32 << true << false << "请先建立配方!";
    QTest::newRow("locus chart without recipes") << 55 << true << false << "请先建立配方!";
    QTest::newRow("recipe table with a recipe") << 33 << false << true << "";
    QTest::newRow("history trend without groups") << 28 << false << true << "请先建立历史数据!";
    QTest::newRow("history data table without groups") << 34 << false << true << "请先建立历史数据!";
    QTest::newRow("history data table with a group") << 34 << true << false << "";
}

void TestDocks::toolsClick()
{
    QFETCH(int, kind);
    QFETCH(bool, withHisdata);
    QFETCH(bool, withRecipe);
    QFETCH(QString, refusal);
    // Default-constructed entries are enough here, as it is their presence that allows the kind.
    if (withHisdata)
        g_HMI->hisdataSampleSet->groups << StcHisdataSample();
    if (withRecipe)
        g_HMI->recipeDataSet->recipes << StcRecipe();
    // Kind 1 is armed first, so a refused click can be told from one that clears the armed kind.
    g_CommonTools = {1, kind};
    g_CommonToolCount = 2;
    // Collects the messages in a list, so the warning can be compared and no dialog waits for an
    // answer.
    FakeUiService ui;
    CommonToolForm dock;
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    QVERIFY(g_HMI->editForm->isVisible());

    // Arm kind 1 first, then click the entry under test.
    QListWidgetItem* first = dock.List()->item(0);
    // The slot is called directly, so the step a mouse click would do first, making the entry
    // current and selected, is done by hand.
    dock.List()->setCurrentItem(first);
    dock.listItemClicked(first);
    QCOMPARE(DrawTool::s_CurShapeKind, 1);
    QListWidgetItem* entry = dock.List()->item(1);
    dock.List()->setCurrentItem(entry);
    dock.listItemClicked(entry);

    if (refusal.isEmpty()) {
        QCOMPARE(DrawTool::s_CurShapeKind, kind);
        QVERIFY(dock.IsArmed());
        QVERIFY(entry->isSelected());
        QVERIFY(ui.messages.isEmpty());
    } else {
        QCOMPARE(DrawTool::s_CurShapeKind, 1);   // the kind armed before stays
        // The dock and the drawing tool keep separate states: after a refusal the dock counts as
        // disarmed although s_CurShapeKind is still 1.
        QVERIFY(!dock.IsArmed());
        QVERIFY(dock.List()->selectedItems().isEmpty());
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(ui.messages.first().text, refusal);
    }

    // With the frame editor hidden a click arms nothing and says nothing.
    DrawTool::s_CurShapeKind = 0;
    dock.Disarm();
    ui.messages.clear();
    // Kind and dock were reset just before, so a kind found afterwards could only come from the
    // click that follows. The entry stays selected in this case, unlike after a refusal.
    g_HMI->HideEditForm();
    dock.List()->setCurrentItem(entry);
    dock.listItemClicked(entry);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    QVERIFY(!dock.IsArmed());
    QVERIFY(entry->isSelected());
    QVERIFY(ui.messages.isEmpty());
    MainWindow::GetInstance()->hide();
}

void TestDocks::toolsPressOnEmptySpot_data()
{
    QTest::addColumn<int>("dragMode");
    QTest::addColumn<bool>("disarmed");

    QTest::newRow("tools idle") << 0 << true;
    QTest::newRow("polygon being drawn") << 1 << false;
}

// Arms kind 9, presses on the entry and then on an empty spot. Only the second press may disarm,
// and only while the drawing tools are idle.
void TestDocks::toolsPressOnEmptySpot()
{
    QFETCH(int, dragMode);
    QFETCH(bool, disarmed);
    g_CommonTools = {9};
    g_CommonToolCount = 1;
    CommonToolForm dock;
    dock.resize(300, 400);
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    QListWidgetItem* entry = dock.List()->item(0);
    dock.List()->setCurrentItem(entry);
    dock.listItemClicked(entry);
    QVERIFY(dock.IsArmed());

    // A press on the entry itself leaves everything to the click.
    QSignalSpy presses(dock.List(), &MyListWidget::mousePressPos);
    const QPoint onEntry = dock.List()->visualItemRect(entry).center();
    // An item view receives its mouse events through the viewport, so they are sent there, and the
    // positions are viewport coordinates.
    QTest::mousePress(dock.List()->viewport(), Qt::LeftButton, {}, onEntry);
    QTest::mouseRelease(dock.List()->viewport(), Qt::LeftButton, {}, onEntry);
    // The list reports every press, on an entry too. It is up to the dock to tell by the position
    // whether an entry was hit.
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses.first().first().toPoint(), onEntry);
    QVERIFY(dock.IsArmed());

    // Set only after the entry has been armed, so that the drag mode cannot influence the arming.
    DrawTool::s_DragMode = dragMode;
    const QPoint empty(dock.List()->viewport()->width() - 2, dock.List()->viewport()->height() - 2);
    QTest::mousePress(dock.List()->viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseRelease(dock.List()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(presses.count(), 2);
    QCOMPARE(dock.IsArmed(), !disarmed);
    // While a polygon is being drawn, kind, armed state and selection all have to stay, otherwise
    // a stray press in the dock would take the kind away from the running drawing.
    QCOMPARE(DrawTool::s_CurShapeKind, disarmed ? 0 : 9);
    QCOMPARE(dock.List()->selectedItems().isEmpty(), disarmed);
    MainWindow::GetInstance()->hide();
}

void TestDocks::toolsDisarmedOnceTheKindIsUsed_data()
{
    QTest::addColumn<bool>("toolboxArmed");
    QTest::newRow("armed by the common controls only") << false;
    QTest::newRow("the toolbox armed too: its highlight goes first") << true;
}

// The docks the main window's refresh looks at: an entry of the common
// controls clicked, a line drawn with it in the shown frame, and the
// refresh then lets go of the entry, as it does of the toolbox's.
void TestDocks::toolsDisarmedOnceTheKindIsUsed()
{
    QFETCH(bool, toolboxArmed);
    FakeUiService ui;
    // as the editor's start sets them up
    DrawTool::CreateTools();
    MainWindow* window = MainWindow::GetInstance();
    CommonToolForm* dock = CommonToolForm::GetInstance();
    ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
    window->resize(1000, 700);
    window->show();
    ProjectShell::showProjectDocks(true);
    // Brings the dock to the front in case it shares its place with another one, as it has to be
    // on screen for the click further down.
    dock->raise();
    g_HMI->ShowEditForm();
    Frame* frame = g_HMI->editForm->NewFrame(1, QStringLiteral("F1"));
    g_HMI->editForm->ShowFrame(frame);
    QVERIFY(g_HMI->editForm->isVisible());
    // Kind 28 is refused without a history group, as toolsClick shows.
    g_HMI->hisdataSampleSet->groups << StcHisdataSample();
    // The dock is the shared instance, so its entry and the two globals have to be put back for
    // later tests. AddTools appends, which is why the new entry is the last one here and in the
    // guard below.
    const QList<int> kept = g_CommonTools;
    dock->AddTools(28, false);
    // Runs on an early return as well. Deleting a QListWidgetItem also takes it out of its list.
    const auto restore = qScopeGuard([&] {
        delete dock->List()->item(dock->List()->count() - 1);
        g_CommonTools = kept;
        g_CommonToolCount = kept.size();
        toolbox->ClearUsedHighlight();
        ProjectShell::showProjectDocks(false);
        window->hide();
    });
    QVERIFY(QTest::qWaitForWindowExposed(dock));
    QListWidgetItem* entry = dock->List()->item(dock->List()->count() - 1);
    QCOMPARE(entry->type(), 28);
    if (toolboxArmed) {
        // The toolbox is put into its armed state by hand and not by a click, so the drawing tools
        // are left alone and the kind can be set by the common controls.
        toolbox->lists[5]->setCurrentItem(toolbox->lists[5]->item(0));
        toolbox->armed = true;
    }
    // A real click this time, so the way from the view's signal to the slot is covered too.
    QTest::mouseClick(dock->List()->viewport(), Qt::LeftButton, {}, dock->List()->visualItemRect(entry).center());
    QCOMPARE(DrawTool::s_CurShapeKind, 28);
    QVERIFY(dock->IsArmed());

    // still armed: the refresh keeps the entry
    window->timerUpdateGUI_Tick();
    // The kind is still 28 and has not been used, so a refresh must change nothing. Otherwise the
    // entry would lose its mark before the user gets to draw.
    QVERIFY(dock->IsArmed());
    QVERIFY(entry->isSelected());

    // the chart drawn by a drag in the frame
    QGraphicsView* view = g_HMI->editForm->view;
    // Takes scene coordinates, maps them to the viewport and sends the event there directly. A
    // move has no button that caused it and so passes NoButton; the last argument holds the
    // buttons down after the event, hence none for the release.
    const auto mouse = [view](QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons) {
        const QPoint at = view->mapFromScene(scenePos);
        QMouseEvent event(type, at, view->viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    // A move without a button, then press, drag and release: the chart spans scene points (100,
    // 80) to (220, 160).
    mouse(QEvent::MouseMove, QPointF(100, 80), Qt::NoButton);
    mouse(QEvent::MouseButtonPress, QPointF(100, 80), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPointF(220, 160), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(220, 160), Qt::NoButton);
    // Finishing the shape sets the kind back to 0, and this is what the next refresh reacts to.
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    int charts = 0;
    // Counts only items of the type registered for kind 28, as the frame's items may include
    // others.
    for (QGraphicsItem* item : frame->items())
        charts += item->type() == ObjectTypeRegistry::FindByShapeKind(28)->type ? 1 : 0;
    QCOMPARE(charts, 1);

    // One refresh lets go of one dock. With both armed, the first call clears the toolbox and
    // leaves the common controls armed, and a second call is needed for them.
    window->timerUpdateGUI_Tick();
    if (toolboxArmed) {
        QVERIFY(!toolbox->armed);
        QVERIFY(toolbox->lists[5]->selectedItems().isEmpty());
        QVERIFY(dock->IsArmed());
        window->timerUpdateGUI_Tick();
    }
    QVERIFY(!dock->IsArmed());
    QVERIFY(dock->List()->selectedItems().isEmpty());
    QVERIFY(ui.messages.isEmpty());
}

void TestDocks::toolsLanguage()
{
    // Kind 0 is in the list on purpose: five kinds give four entries, and a language change must
    // neither stop at it nor drop it.
    g_CommonTools = {26, 44, 48, 18, 0};
    g_CommonToolCount = 5;
    CommonToolForm dock;
    // Both sides of the range 1..57 give an empty name.
    QCOMPARE(CommonToolForm::ToolName(0), QString());
    QCOMPARE(CommonToolForm::ToolName(58), QString());

    g_CurLang = QStringLiteral("English");
    dock.ChangeLanguage();
    QCOMPARE(dock.windowTitle(), QStringLiteral("Common Tool"));
    QCOMPARE(dock.ToolBox()->itemText(0), QStringLiteral("                             Common Tool"));
    QCOMPARE(EntryTexts(dock.List()), QStringList({"GIF Image", "Sector Diagram", "Regular Polygon", "Text Display"}));
    // ToolName needs no dock: it is static and follows g_CurLang at the time of the call.
    QCOMPARE(CommonToolForm::ToolName(57), QStringLiteral("XY Curve Chart"));
    QCOMPARE(CommonToolForm::ToolName(14), QStringLiteral("Multi-State Lamp"));

    g_CurLang = QStringLiteral("Chinese");
    dock.ChangeLanguage();
    QCOMPARE(dock.windowTitle(), QStringLiteral("常用控件"));
    QCOMPARE(dock.ToolBox()->itemText(0), QStringLiteral("                             常用控件"));
    QCOMPARE(EntryTexts(dock.List()), QStringList({"GIF图片", "扇形图", "正多边形", "文本显示"}));
    QCOMPARE(g_CommonTools, QList<int>({26, 44, 48, 18, 0}));
}

void TestDocks::toolsEveryKind()
{
    // Each kind 1..57 has an entry with a picture and names of its own in
    // both languages, and stands for an object type the editor knows.
    g_CommonTools.clear();
    for (int kind = 1; kind <= 57; ++kind)
        g_CommonTools << kind;
    g_CommonToolCount = g_CommonTools.size();
    CommonToolForm dock;
    QCOMPARE(dock.List()->count(), 57);
    // Sets keep equal texts once, so a size of 57 at the end proves that no two kinds share a name
    // in that language.
    QSet<QString> chinese;
    QSet<QString> english;
    for (int row = 0; row < 57; ++row) {
        QListWidgetItem* item = dock.List()->item(row);
        // An entry carries its kind as the item type. With the kinds listed as 1..57, row 0 is
        // kind 1, and so on.
        QCOMPARE(item->type(), row + 1);
        QVERIFY2(!item->icon().pixmap(40, 40).isNull(), qPrintable(item->text()));
        QVERIFY(ObjectTypeRegistry::FindByShapeKind(row + 1));
        chinese << item->text();
    }
    g_CurLang = QStringLiteral("English");
    // ToolName is asked directly, so the dock's own entries may stay Chinese while the English
    // names are gathered.
    for (int kind = 1; kind <= 57; ++kind)
        english << CommonToolForm::ToolName(kind);
    QCOMPARE(chinese.size(), 57);
    QCOMPARE(english.size(), 57);
}

void TestDocks::everyEntryHasAnEnglishCaption()
{
    // The dock names its entries as the object catalogue does but keeps
    // English captions of its own: the catalogue must hold one for every
    // kind, since no other check of the texts sees them.
    g_CurLang = QStringLiteral("Chinese");
    // g_CurLang stays Chinese while an English translator is installed, so ToolName returns its
    // source text as the catalogue translates it and not one of the fixed English names.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/lang/English")));
    QCoreApplication::installTranslator(&english);
    QStringList untranslated;
    for (int kind = 1; kind <= 57; ++kind) {
        const QString caption = CommonToolForm::ToolName(kind);
        // A caption missing from the catalogue comes back as its source text, which is recognised
        // by its Chinese characters. Faulty kinds are gathered, so one run names them all.
        if (caption.isEmpty() || caption.contains(QRegularExpression(QStringLiteral("\\p{Han}"))))
            untranslated << QString::number(kind) + QLatin1Char(' ') + caption;
    }
    // Fetched while the translator is still installed; afterwards the call would give the Chinese
    // text.
    const QString sector = CommonToolForm::ToolName(44);
    // Removed before the checks, which may leave the function early.
    QCoreApplication::removeTranslator(&english);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(", ")));
    QCOMPARE(sector, QString("Pie Chart"));
}

void TestDocks::translatedTexts()
{
    // Built in English: the texts of the translation catalogue, which differ
    // in places from the fixed names of a later switch.
    g_CurLang = QStringLiteral("English");
    g_PrjName = QStringLiteral("Press line");
    // The translators must be in place before the docks are built, since the constructors fetch
    // their captions then.
    StartUp::InstallTranslators(g_CurLang);
    g_CommonTools = {26, 44, 48};
    g_CommonToolCount = 3;
    CommonToolForm dock;
    PrjManagerForm tree;
    QCOMPARE(dock.windowTitle(), QStringLiteral("Commonly used controls"));
    QCOMPARE(dock.ToolBox()->itemText(0), QStringLiteral("Commonly used controls"));
    QCOMPARE(EntryTexts(dock.List()), QStringList({"GIF Picture", "Pie Chart", "Regular Polygon"}));
    // An entry added before any language switch takes its text from the catalogue too, "Text
    // Show". After ChangeLanguage the same entry reads "Text Display".
    dock.AddTools(18, false);
    QCOMPARE(dock.List()->item(3)->text(), QStringLiteral("Text Show"));
    QCOMPARE(tree.windowTitle(), QStringLiteral("Project Manager"));
    // Building the tree does not look at g_PrjName: the root has its fixed caption until LoadTree
    // or Retranslate is called.
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("HMI Project"));
    QCOMPARE(tree.itemSysDialogs->text(0), QStringLiteral("System Window"));
    QCOMPARE(tree.itemTextLib->text(0), QStringLiteral("Text Library"));

    // From here on the fixed names apply: kind 44 turns from "Pie Chart" into "Sector Diagram",
    // and the system window branch from "System Window" into "System Dialog".
    dock.ChangeLanguage();
    tree.Retranslate();
    QCOMPARE(EntryTexts(dock.List()), QStringList({"GIF Image", "Sector Diagram", "Regular Polygon", "Text Display"}));
    QCOMPARE(tree.itemSysDialogs->text(0), QStringLiteral("System Dialog"));

    // Back to Chinese through the Chinese catalogue.
    g_CurLang = QStringLiteral("Chinese");
    StartUp::InstallTranslators(g_CurLang);
    dock.ChangeLanguage();
    tree.Retranslate();
    QCOMPARE(dock.windowTitle(), QStringLiteral("常用控件"));
    QCOMPARE(EntryTexts(dock.List()), QStringList({"GIF图片", "扇形图", "正多边形", "文本显示"}));
    QCOMPARE(CommonToolForm::ToolName(48), QStringLiteral("正多边形"));
    QCOMPARE(tree.windowTitle(), QStringLiteral("工程管理器"));
    QCOMPARE(tree.itemSysDialogs->text(0), QStringLiteral("系统窗口"));
    // Retranslate, unlike the constructor, does use the project name, because init has marked a
    // project as open.
    QCOMPARE(tree.itemHMIPrj->text(0), QStringLiteral("Press line"));

    // InstallTranslators leaves both translators in the application. Without their removal the
    // docks of later tests would be built with catalogue texts.
    QCoreApplication::removeTranslator(g_AppTranslator);
    QCoreApplication::removeTranslator(g_QtTranslator);
}

// Entries of kinds that cannot be made yet are greyed and say so; every
// caption is shown whole and is the entry's tooltip, in both languages.
void TestDocks::toolsShowAvailabilityAndWholeCaptions()
{
    // Returns null when there is no kind left that cannot be made; the test then has nothing to
    // look at and is skipped.
    const ObjectTypeRow* unbuilt = UnbuiltToolboxRow();
    if (!unbuilt)
        QSKIP("every object type of the toolbox is built");
    g_CurLang = QStringLiteral("Chinese");
    StartUp::InstallTranslators(g_CurLang);
    const int notBuilt = unbuilt->toolbox.kind;
    // The unbuilt kind stands between two usable ones, so it is row 1 in all that follows.
    g_CommonTools = {9, notBuilt, 11};   // bit button, a kind not built, frame button
    g_CommonToolCount = 3;
    FakeUiService ui;
    CommonToolForm dock;
    dock.resize(300, 500);
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    // English comes last and stays set after the loop. The tooltip comparison and the click below
    // rely on that.
    for (const QString language : {"Chinese", "English"}) {
        g_CurLang = language;
        StartUp::InstallTranslators(language);
        dock.ChangeLanguage();
        // Lets the list lay itself out again with the new texts before the captions are measured.
        QCoreApplication::processEvents();
        for (int row = 0; row < dock.List()->count(); ++row) {
            QListWidgetItem* item = dock.List()->item(row);
            const bool built = item->type() != notBuilt;
            QCOMPARE(bool(item->flags() & Qt::ItemIsEnabled), built);
            // A usable entry has its caption as the tooltip, a greyed one the caption and the
            // notice on a second line. Both parts follow the language.
            const QString tip = built ? item->text() : item->text() + "\n" + CommandAvailability::NotAvailableText();
            QCOMPARE(item->toolTip(), tip);
            QVERIFY2(ShowsWholeCaption(dock.List(), item), qPrintable(item->text()));
        }
    }
    QCOMPARE(dock.List()->item(1)->toolTip(),
             QString::fromLatin1(unbuilt->toolbox.english) + "\nThis function is not available yet");
    // the greyed entry is not armed by a click
    QListWidgetItem* label = dock.List()->item(1);
    QTest::mouseClick(dock.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dock.List()->visualItemRect(label).center());
    // Qt sends no click signal for a disabled item, so the mouse click alone would not reach the
    // slot. Calling it directly shows that the slot refuses the kind too, and does so without a
    // message.
    dock.listItemClicked(label);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    QVERIFY(!dock.IsArmed());
    QVERIFY(ui.messages.isEmpty());
    MainWindow::GetInstance()->hide();
    QCoreApplication::removeTranslator(g_AppTranslator);
    QCoreApplication::removeTranslator(g_QtTranslator);
}

// Creates the QApplication before the test object, whose members are therefore built with an
// application in place. The moc output is included below because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(TestDocks)
#include "tst_docks.moc"
