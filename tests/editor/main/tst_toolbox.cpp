// The shape-kind catalogue (pages, order, captions, icons, the type each
// kind creates) and the object toolbox (pages, arming and disarming a kind,
// prerequisites, the common-tools menu, both interface languages, docking).
#include "ListEntries.h"
#include "CommonToolForm.h"
#include "DrawTool.h"
#include "EditorGlobals.h"
#include "EditorResources.h"
#include "CommandAvailability.h"
#include "FakeUiService.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "ObjectTypeRegistry.h"
#include "PrjManagerForm.h"
#include "ProjectShell.h"
#include "RecipeDataSet.h"
#include "ShapeCatalogue.h"
#include "StartUp.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "ObjectTypeRow.h"
#include "TestShapes.h"
#include "ToolBoxForm.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

// Page captions carry leading blanks, so expected captions are built as a blank count plus text:
// Blanks(27, t) is 27 spaces followed by t. The text is decoded as UTF-8 because most callers pass
// Chinese literals.
QString Blanks(int count, const char* text)
{
    return QString(count, QLatin1Char(' ')) + QString::fromUtf8(text);
}

// Collects the page captions in page order, so a whole toolbox can be compared with one
// QStringList.
QStringList PageTexts(const QToolBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// A point of the list's viewport that no entry covers (the list must be
// laid out, i.e. shown).
QPoint EmptySpot(QListWidget* list)
{
    // Takes the point three pixels in from the bottom right corner of the viewport. It stays free
    // of entries only while the dock is large enough and the page short enough, which is why
    // callers resize the dock to 300 x 900 and switch to page 2 with its six entries.
    return QPoint(list->viewport()->width() - 3, list->viewport()->height() - 3);
}

} // namespace

// Qt Test runs the private slots in declaration order, with init() before and cleanup() after each
// test function and each data row. What the tests share is global: the project in g_HMI, the
// language, the common tools and the two DrawTool statics, all put back by cleanup(). The
// MainWindow and ToolBoxForm singletons and the registered kinds are not reset there, so they
// carry over from one test to the next.
class TestToolbox : public QObject
{
    Q_OBJECT
private:
    // Created once in initTestCase() and held until the test object is destroyed, so it outlives
    // every project that init() and cleanup() make and delete.
    std::unique_ptr<TestAppDir> m_App;
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void catalogueRows_data();
    void catalogueRows();
    void catalogueCoversEveryKind();
    void cataloguePageCaptions();
    void toolboxPages();
    void arming_data();
    void arming();
    void armingNeedsShownFrame();
    void pressBesideEntries_data();
    void pressBesideEntries();
    void refreshClearsUsedHighlight();
    void contextMenu();
    void languages();
    void captionsShownWhole_data();
    void captionsShownWhole();
    void unbuiltKindsGreyed();
    void mainWindowDock();
};

// Runs once, before the first init(). Of the kinds registered here, 18 is the one arming() arms
// first, 28 and 34 need history data, and 32, 33 and 55 need a recipe.
void TestToolbox::initTestCase()
{
    m_App.reset(new TestAppDir);
    m_App->OpenEditorFolders();
    // The arming rules are checked on kinds whose classes come later; kind 8
    // (text label) is left unbuilt for the greyed entries.
    RegisterShapeKinds({1, 18, 28, 32, 33, 34, 55});
}

// Gives every data row a fresh project with nothing armed. This sets only the language name and
// installs no translators: those come from the cleanup() of the preceding test or from the test
// itself, so a test that depends on translated text at its start should install them.
void TestToolbox::init()
{
    g_CurLang = QStringLiteral("Chinese");
    g_PrjOpened = true;
    g_HMI = NewSettledRoot();
    g_CommonTools.clear();
    g_CommonToolCount = 0;
    DrawTool::s_CurShapeKind = 0;
    DrawTool::s_DragMode = 0;
}

// Qt Test calls this even when a check has failed and left the test early, so the state is
// restored here rather than at the end of each test.
void TestToolbox::cleanup()
{
    // g_HMI may already be null, since armingNeedsShownFrame() deletes the project itself;
    // deleting a null pointer does nothing.
    delete g_HMI;
    g_HMI = nullptr;
    g_PrjOpened = false;
    g_CurLang = QStringLiteral("Chinese");
    // Several tests leave the English translators installed; without this the next test would
    // start with the language name Chinese but English texts.
    StartUp::InstallTranslators(g_CurLang);
    g_CommonTools.clear();
    g_CommonToolCount = 0;
    DrawTool::s_CurShapeKind = 0;
    DrawTool::s_DragMode = 0;
}

// A row gives the place of an entry (page and zero-based position), what the catalogue must hold
// there, and the type registered for its kind. The type numbers are written out so that a change
// to any of them shows up as a failure.
void TestToolbox::catalogueRows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("points");

    QTest::newRow("first entry") << 0 << 0 << 9 << "位按钮" << "Bit Button" << ":/control/bitbtn" << "BitButton"
                                 << 65556 << false;
    // Page 0 runs 9, 10, 11, 12, 15, 35, 13, 14, 53, 54, so position 5 holds kind 35. A position
    // can therefore not be computed from a kind number.
    QTest::newRow("kinds of a page are not contiguous") << 0 << 5 << 35 << "多功能按钮" << "Multi-Function Button"
                                                        << ":/control/mfuncbtn" << "MultiFuncButton" << 65582 << false;
    QTest::newRow("last of page 0") << 0 << 9 << 54 << "单选按钮" << "Radio Button" << ":/control/singlebutton"
                                    << "SingleButton" << 65599 << false;
    QTest::newRow("text label") << 2 << 0 << 8 << "文本标签" << "Text Label" << ":/control/textlabel" << "TextLabel"
                                << 65548 << false;
    QTest::newRow("locus chart") << 3 << 12 << 55 << "刀槽轨迹图" << "Locus Chart" << ":/control/locuschart"
                                 << "LocusChart" << 65637 << false;
    QTest::newRow("XY curve") << 3 << 3 << 57 << "XY曲线图" << "XY Curve Chart" << ":/control/xycurvechart"
                              << "XYCurveChart" << 65601 << false;
    QTest::newRow("animation by points") << 4 << 8 << 42 << "动画" << "Animation" << ":/control/animation"
                                         << "AnimationShow" << 65589 << true;
    QTest::newRow("corner flow block by points") << 4 << 11 << 50 << "转角流动块" << "Corner Flow Block"
                                                 << ":/control/cornerflowblock" << "CornerFlowBlock" << 65594 << true;
    QTest::newRow("line") << 5 << 0 << 1 << "直线" << "Line" << ":/control/line" << "BasicLine" << 65542 << true;
    QTest::newRow("scale") << 5 << 6 << 4 << "刻度" << "Scale" << ":/control/scale" << "BasicScale" << 65596 << false;
    QTest::newRow("last entry") << 5 << 8 << 48 << "正多边形" << "Regular Polygon" << ":/control/basicregularpolygon"
                                << "BasicRegularPolygon" << 65550 << false;
}

// Checks one entry from both sides: by its place in ShapeCatalogue, and by its kind in
// ObjectTypeRegistry.
void TestToolbox::catalogueRows()
{
    QFETCH(int, page);
    QFETCH(int, position);
    QFETCH(int, kind);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QFETCH(QString, icon);
    QFETCH(QString, className);
    QFETCH(int, type);
    QFETCH(bool, points);

    const ShapeCatalogueEntry* entry = ShapeCatalogue::At(page, position);
    // Ends the test on a null entry, before the lines below read through the pointer.
    QVERIFY(entry);
    QCOMPARE(entry->kind, kind);
    QCOMPARE(entry->page, page);
    QCOMPARE(QString::fromUtf8(entry->chinese), chinese);
    QCOMPARE(QString::fromLatin1(entry->english), english);
    QCOMPARE(QString::fromLatin1(entry->icon), icon);
    // Compares addresses, not contents: looking up by kind must lead to the very entry found by
    // page and position.
    QCOMPARE(ShapeCatalogue::FindKind(kind), entry);

    const ObjectType* t = ObjectTypeRegistry::FindByShapeKind(kind);
    QVERIFY(t);
    QCOMPARE(t->className, className);
    QCOMPARE(t->type, type);
    QCOMPARE(t->pointByPoint, points);
}

void TestToolbox::catalogueCoversEveryKind()
{
    // The page sizes add up to the number of kinds: 10 + 7 + 6 + 13 + 12 + 9 = 57. A kind added to
    // a page changes its number here and the totals of 57 further down.
    QCOMPARE(QList<int>({ShapeCatalogue::PageSize(0), ShapeCatalogue::PageSize(1), ShapeCatalogue::PageSize(2),
                         ShapeCatalogue::PageSize(3), ShapeCatalogue::PageSize(4), ShapeCatalogue::PageSize(5)}),
             QList<int>({10, 7, 6, 13, 12, 9}));
    // Lookups just outside the valid ranges must give null. Page 0 has positions 0 to 9, so 10 is
    // the first one beyond it; pages run from 0 to 5, and kinds 0 and 58 lie on either side of 1
    // to 57.
    QVERIFY(!ShapeCatalogue::At(0, 10));
    QVERIFY(!ShapeCatalogue::At(6, 0));
    QVERIFY(!ShapeCatalogue::At(-1, 0));
    QVERIFY(!ShapeCatalogue::FindKind(0));
    QVERIFY(!ShapeCatalogue::FindKind(58));

    // Each kind 1..57 exactly once, on a page, with an icon in the
    // resources, and creating its own screen-object type.
    InitEditorResources();
    // The range check, the duplicate check and the final size together prove completeness: 57
    // different numbers, all within 1 to 57, must be every one of them.
    QSet<int> kinds;
    QSet<int> types;
    for (int i = 0; i < ShapeCatalogue::KindCount; ++i) {
        const ShapeCatalogueEntry& entry = ShapeCatalogue::Entry(i);
        QVERIFY2(entry.kind >= 1 && entry.kind <= 57, qPrintable(QString::number(entry.kind)));
        QVERIFY2(!kinds.contains(entry.kind), qPrintable(QString::number(entry.kind)));
        kinds.insert(entry.kind);
        // Entries must be grouped by ascending page. The test for i == 0 comes first so that
        // Entry(-1) is never asked for.
        QVERIFY(i == 0 || ShapeCatalogue::Entry(i - 1).page <= entry.page);
        QVERIFY2(QFile::exists(QString::fromLatin1(entry.icon)), entry.icon);
        const ObjectType* t = ObjectTypeRegistry::FindByShapeKind(entry.kind);
        QVERIFY2(t, qPrintable(QString::number(entry.kind)));
        QCOMPARE(t->shapeKind, entry.kind);
        QVERIFY(t->type > 65536);
        // Duplicates are not rejected here; two kinds sharing a type would leave the set smaller
        // than 57 and fail the size check after the loop.
        types.insert(t->type);
    }
    QCOMPARE(kinds.size(), 57);
    QCOMPARE(types.size(), 57);
    const QList<int> screenTypes = ObjectTypeRegistry::ScreenObjectTypes();
    // Compared as sets, because the registry may list its types in another order. It works in both
    // directions: a screen type that no kind creates fails just as a kind whose type is not listed
    // does.
    QCOMPARE(types, QSet<int>(screenTypes.begin(), screenTypes.end()));
    QVERIFY(!ObjectTypeRegistry::FindByShapeKind(0));

    // Prerequisites of arming.
    for (int kind = 1; kind <= 57; ++kind) {
        // Going through all the kinds also checks the negative: any kind other than 28 and 34 that
        // asked for history data, or other than 32, 33 and 55 that asked for a recipe, would fail.
        QCOMPARE(ShapeCatalogue::NeedsHistoryData(kind), kind == 28 || kind == 34);
        QCOMPARE(ShapeCatalogue::NeedsRecipe(kind), kind == 32 || kind == 33 || kind == 55);
    }
}

void TestToolbox::cataloguePageCaptions()
{
    // Each row holds three blank counts for one page: the Chinese caption as shown, the source
    // caption before translation, and the English caption. Page 0, for example, has 27 blanks when
    // shown but 16 in the source, with the same Chinese text after them.
    const struct {
        int shown, source, english;
        const char* chinese;
        const char* englishText;
    } rows[] = {
        {27, 16, 29, "按钮指示灯", "Button Lamp"},   {29, 17, 29, "输入显示", "Input Display"},
        {29, 17, 31, "文本图片", "Text Image"},       {29, 17, 29, "图表曲线", "Graph Curve"},
        {29, 17, 26, "仪表动画", "Meter Animation"}, {29, 17, 30, "基本绘图", "Basic Graph"},
    };
    // The page number indexes rows, so the table needs a row for every page up to PageCount; with
    // fewer, the loop would read past its end.
    for (int page = 0; page < ShapeCatalogue::PageCount; ++page) {
        const ShapeCataloguePage& caption = ShapeCatalogue::Page(page);
        QCOMPARE(QString::fromUtf8(caption.chinese), Blanks(rows[page].shown, rows[page].chinese));
        QCOMPARE(QString::fromUtf8(caption.source), Blanks(rows[page].source, rows[page].chinese));
        QCOMPARE(QString::fromLatin1(caption.english), Blanks(rows[page].english, rows[page].englishText));
    }
}

void TestToolbox::toolboxPages()
{
    // Must come before the dock is built: the texts checked below are those it takes on
    // construction, as Retranslate() is not called here.
    StartUp::InstallTranslators(QStringLiteral("Chinese"));
    ToolBoxForm dock;
    QCOMPARE(dock.windowTitle(), QStringLiteral("控件箱"));
    QCOMPARE(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QCOMPARE(dock.palette().color(QPalette::Inactive, QPalette::Base), QColor(245, 245, 245));
    QCOMPARE(dock.widget(), dock.toolBox);
    QVERIFY(!dock.armed);
    QCOMPARE(dock.toolBox->count(), 6);
    // The Chinese translation adds the blanks of the shown caption.
    QCOMPARE(dock.toolBox->itemText(0), Blanks(27, "按钮指示灯"));
    QCOMPARE(dock.toolBox->itemText(5), Blanks(29, "基本绘图"));

    // The expected kinds are in display order, which is not numeric: the last page, for instance,
    // shows 4 after 6.
    QCOMPARE(EntryKinds(dock.lists[0]), QList<int>({9, 10, 11, 12, 15, 35, 13, 14, 53, 54}));
    QCOMPARE(EntryKinds(dock.lists[5]), QList<int>({1, 2, 7, 3, 5, 6, 4, 47, 48}));
    QCOMPARE(EntryTexts(dock.lists[2]),
             QStringList({"文本标签", "静态图片", "多态图片", "GIF图片", "广告跑马灯", "消息显示"}));
    int total = 0;
    for (int page = 0; page < 6; ++page) {
        MyListWidget* list = dock.lists[page];
        QCOMPARE(dock.toolBox->widget(page), list);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->iconSize(), QSize(40, 40));
        QCOMPARE(list->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(list->count(), ShapeCatalogue::PageSize(page));
        // one cell size per page, at least 80 x 70 (captionsShownWhole)
        for (int i = 0; i < list->count(); ++i) {
            // Comparing every entry with the first one proves a single cell size for the page
            // without fixing the number, which may depend on fonts and captions.
            QCOMPARE(list->item(i)->sizeHint(), list->item(0)->sizeHint());
            QVERIFY(list->item(i)->sizeHint().width() >= 80 && list->item(i)->sizeHint().height() >= 70);
            QVERIFY(!list->item(i)->icon().isNull());
        }
        total += list->count();
    }
    QCOMPARE(total, 57);
}

// In every refused row the missing prerequisite is the one the kind needs, while the other one is
// present. A check that looked at the wrong data, or accepted either, would arm the kind and fail
// the row.
void TestToolbox::arming_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("withHisdata");
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<QString>("refusal");   // "" armed

    QTest::newRow("bit button") << 0 << 0 << false << false << "";
    QTest::newRow("line") << 5 << 0 << false << false << "";
    QTest::newRow("historical trend without groups") << 3 << 1 << false << true << "请先建立历史数据!";
    QTest::newRow("historical data table without groups") << 3 << 4 << false << true << "请先建立历史数据!";
    QTest::newRow("historical trend with a group") << 3 << 1 << true << false << "";
    QTest::newRow("recipe select box without recipes") << 3 << 8 << true << false << "请先建立配方!";
    QTest::newRow("recipe table without recipes") << 3 << 9 << true << false << "请先建立配方!";
    QTest::newRow("locus chart without recipes") << 3 << 12 << true << false << "请先建立配方!";
    QTest::newRow("locus chart with a recipe") << 3 << 12 << false << true << "";
}

// Arms a kind on page 1 first, then clicks the entry of the row, so that both outcomes can be
// compared with an earlier state: success replaces kind 18, refusal leaves it.
void TestToolbox::arming()
{
    QFETCH(int, page);
    QFETCH(int, position);
    QFETCH(bool, withHisdata);
    QFETCH(bool, withRecipe);
    QFETCH(QString, refusal);
    if (withHisdata)
        g_HMI->hisdataSampleSet->groups << StcHisdataSample();
    if (withRecipe)
        g_HMI->recipeDataSet->recipes << StcRecipe();
    // Records the messages in ui.messages, where the refusal text is read back below.
    FakeUiService ui;
    ToolBoxForm dock;
    // The frame editor has to be visible or no kind can be armed at all, as
    // armingNeedsShownFrame() checks. In Qt a child widget counts as visible only while its window
    // is shown, so the main window comes first.
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    QVERIFY(g_HMI->editForm->isVisible());

    // An entry of another page is armed first and stays highlighted.
    QListWidgetItem* before = dock.lists[1]->item(2);
    // A mouse click first makes the entry current and then reports the click. The test repeats
    // these two steps by hand, because the handler alone would not show whether the highlight is
    // kept or cleared.
    dock.lists[1]->setCurrentItem(before);
    dock.listItemClicked(before);
    QCOMPARE(DrawTool::s_CurShapeKind, 18);
    QVERIFY(dock.armed);
    // Something highlighted on the graph page beforehand.
    dock.lists[3]->setCurrentItem(dock.lists[3]->item(0));

    QListWidgetItem* entry = dock.lists[page]->item(position);
    dock.lists[page]->setCurrentItem(entry);
    dock.listItemClicked(entry);

    if (refusal.isEmpty()) {
        QCOMPARE(DrawTool::s_CurShapeKind, ShapeCatalogue::At(page, position)->kind);
        QVERIFY(dock.armed);
        QVERIFY(entry->isSelected());
        QVERIFY(before->isSelected());   // both highlighted until the refresh
        QVERIFY(ui.messages.isEmpty());
    } else {
        // A refusal touches three things differently: the armed kind stays 18, the armed flag is
        // dropped, and the highlight is cleared on the graph page but not on page 1, where the
        // earlier entry stays selected.
        QCOMPARE(DrawTool::s_CurShapeKind, 18);   // the kind armed before stays
        QVERIFY(!dock.armed);
        QVERIFY(dock.lists[3]->selectedItems().isEmpty());
        QVERIFY(before->isSelected());
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
        QCOMPARE(ui.messages.first().title, QStringLiteral("警告"));
        QCOMPARE(ui.messages.first().text, refusal);
    }
    MainWindow::GetInstance()->hide();
}

// Without a visible frame editor a click must do nothing, and do it silently: no kind, no armed
// flag, no message.
void TestToolbox::armingNeedsShownFrame()
{
    FakeUiService ui;
    ToolBoxForm dock;
    QListWidgetItem* entry = dock.lists[0]->item(0);
    // Frame editor not shown.
    g_HMI->editForm->hide();
    dock.listItemClicked(entry);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    QVERIFY(!dock.armed);
    // No project at all.
    delete g_HMI;
    // Set to null right after the delete, since both the click below and cleanup() read this
    // pointer.
    g_HMI = nullptr;
    // This is the historical trend entry, which with an open project but no groups brings up a
    // warning. Here no message may appear, so the missing project has to be noticed before the
    // prerequisites are looked at.
    dock.listItemClicked(dock.lists[3]->item(1));
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    QVERIFY(ui.messages.isEmpty());
}

void TestToolbox::pressBesideEntries_data()
{
    QTest::addColumn<int>("dragMode");
    QTest::addColumn<bool>("disarms");

    QTest::newRow("tools idle") << 0 << true;
    QTest::newRow("polygon half drawn") << 1 << false;
}

void TestToolbox::pressBesideEntries()
{
    QFETCH(int, dragMode);
    QFETCH(bool, disarms);
    ToolBoxForm dock;
    // The positions used below exist only once the list has been laid out, so the dock is given a
    // size and shown before any of them is taken.
    dock.resize(300, 900);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    dock.toolBox->setCurrentIndex(2);   // six entries: room below them
    // Lets the page switch take effect; until then the rectangles of the entries on page 2 are not
    // reliable.
    QCoreApplication::processEvents();
    MyListWidget* list = dock.lists[2];
    const QPoint empty = EmptySpot(list);
    QVERIFY(!list->itemAt(empty));

    // The armed state is set directly rather than by a click, so this test needs neither a visible
    // frame editor nor a built kind 26.
    DrawTool::s_CurShapeKind = 26;
    dock.armed = true;
    list->setCurrentItem(list->item(3));
    dock.lists[0]->setCurrentItem(dock.lists[0]->item(1));
    DrawTool::s_DragMode = dragMode;

    // A press on an entry leaves everything to the click.
    dock.mousePressed(list->visualItemRect(list->item(0)).center());
    QCOMPARE(DrawTool::s_CurShapeKind, 26);
    QVERIFY(dock.armed);

    // The real press on the viewport, as the list reports it.
    QSignalSpy reported(list, &MyListWidget::mousePressPos);
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, empty);
    // The press and the release together give one report, so the disarming hangs on the press
    // alone.
    QCOMPARE(reported.size(), 1);
    // Disarming clears the highlight on every page, not just the one pressed: an entry on page 0
    // was selected beforehand for this check. With drag mode 1 the armed kind must survive, as the
    // drawing under way still uses it.
    if (disarms) {
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        QVERIFY(!dock.armed);
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(dock.lists[0]->selectedItems().isEmpty());
    } else {
        QCOMPARE(DrawTool::s_CurShapeKind, 26);
        QVERIFY(dock.armed);
        QVERIFY(dock.lists[0]->item(1)->isSelected());
    }
}

// ClearUsedHighlight() acts when the dock is still marked as armed but DrawTool no longer holds a
// kind. The first call finds kind 9 and changes nothing; after the kind drops to 0 the second call
// resets the flag and the selection on all pages.
void TestToolbox::refreshClearsUsedHighlight()
{
    ToolBoxForm dock;
    dock.lists[0]->setCurrentItem(dock.lists[0]->item(0));
    dock.lists[4]->setCurrentItem(dock.lists[4]->item(2));
    dock.armed = true;
    DrawTool::s_CurShapeKind = 9;
    dock.ClearUsedHighlight();   // still armed: kept
    QVERIFY(dock.armed);
    QVERIFY(dock.lists[0]->item(0)->isSelected());

    DrawTool::s_CurShapeKind = 0;   // the tool has created the object
    dock.ClearUsedHighlight();
    QVERIFY(!dock.armed);
    for (MyListWidget* list : dock.lists)
        QVERIFY(list->selectedItems().isEmpty());
}

void TestToolbox::contextMenu()
{
    g_CommonTools = {24};
    ToolBoxForm dock;
    dock.resize(300, 900);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    dock.toolBox->setCurrentIndex(2);
    QCoreApplication::processEvents();
    MyListWidget* list = dock.lists[2];
    // The menu is found by its object name, so renaming it in the form breaks this test.
    auto* menu = dock.findChild<QMenu*>(QStringLiteral("menuToolBox"));
    QVERIFY(menu);
    // value(0) gives a null pointer for an empty menu, which the next check reports, where
    // indexing would go out of bounds.
    QAction* add = menu->actions().value(0);
    QVERIFY(add);
    QSignalSpy spy(&dock, &ToolBoxForm::addtoCommTool);

    // Empty space: no menu.
    dock.ToolcontextMenu(EmptySpot(list));
    QVERIFY(!menu->isVisible());

    // Kind 24 is a common tool already: the only action is disabled.
    dock.ToolcontextMenu(list->visualItemRect(list->item(1)).center());
    // The menu is already visible when the call returns, so it has to be opened without blocking;
    // a menu run with exec() would hold the test up here.
    QVERIFY(menu->isVisible());
    QCOMPARE(add->text(), QStringLiteral("添加到常用控件"));
    QVERIFY(!add->isEnabled());
    menu->hide();

    // Kind 46 is not: adding emits it once with loading false.
    dock.ToolcontextMenu(list->visualItemRect(list->item(4)).center());
    QVERIFY(menu->isVisible());
    QVERIFY(add->isEnabled());
    // Triggering has an effect because the action was enabled for this entry; a disabled QAction
    // ignores trigger().
    add->trigger();
    menu->hide();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().value(0).toInt(), 46);
    QCOMPARE(spy.first().value(1).toBool(), false);

    // Through the main window's connection it reaches the common tools.
    g_CommonTools.clear();
    g_CommonToolCount = 0;
    // Called for its effect: creating the main window makes the connection. That connection
    // belongs to the ToolBoxForm singleton, so the signal is emitted from there and not from the
    // local dock.
    MainWindow::GetInstance();
    emit ToolBoxForm::GetInstance()->addtoCommTool(46, false);
    QCOMPARE(g_CommonTools, QList<int>({46}));
}

// English texts come from two sources that differ in places: a dock built under the English
// translators shows the translation file's wording, while Retranslate() switches to the
// catalogue's fixed captions. "Text Show" thus becomes "Text Display", and "Tool Box" becomes
// "Control Box".
void TestToolbox::languages()
{
    // Started in English: the translation file's texts.
    g_CurLang = QStringLiteral("English");
    StartUp::InstallTranslators(g_CurLang);
    ToolBoxForm dock;
    QCOMPARE(dock.windowTitle(), QStringLiteral("Tool Box"));
    QCOMPARE(dock.lists[3]->item(3)->text(), QStringLiteral("XY Curve Chart"));
    QCOMPARE(dock.lists[1]->item(2)->text(), QStringLiteral("Text Show"));
    QCOMPARE(dock.lists[4]->item(11)->text(), QStringLiteral("Corner Flow Block"));
    QCOMPARE(dock.lists[3]->item(11)->text(), QStringLiteral("Datagroup display"));
    QCOMPARE(dock.lists[0]->item(0)->text(), QStringLiteral("Bit Button"));
    QCOMPARE(dock.toolBox->itemText(0), Blanks(29, "Button Lamp"));

    FakeUiService ui;
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    // The project from init() has neither recipes nor history groups, so the locus chart and then
    // the historical trend are both refused, each adding one message in this order.
    dock.listItemClicked(dock.lists[3]->item(12));
    // value() returns an empty record if the message is missing, so the comparison fails with a
    // readable text instead of an invalid access.
    QCOMPARE(ui.messages.value(0).title, QStringLiteral("Warning"));
    QCOMPARE(ui.messages.value(0).text, QStringLiteral("Please build the recipe first!"));
    dock.listItemClicked(dock.lists[3]->item(1));
    QCOMPARE(ui.messages.value(1).text, QStringLiteral("Please create historical data first!"));
    MainWindow::GetInstance()->hide();

    // A switch to English: the fixed English captions.
    dock.Retranslate();
    QCOMPARE(dock.windowTitle(), QStringLiteral("Control Box"));
    QCOMPARE(dock.lists[3]->item(3)->text(), QStringLiteral("XY Curve Chart"));
    QCOMPARE(dock.lists[1]->item(2)->text(), QStringLiteral("Text Display"));
    QCOMPARE(dock.lists[4]->item(11)->text(), QStringLiteral("Corner Flow Block"));
    QCOMPARE(PageTexts(dock.toolBox),
             QStringList({Blanks(29, "Button Lamp"), Blanks(29, "Input Display"), Blanks(31, "Text Image"),
                          Blanks(29, "Graph Curve"), Blanks(26, "Meter Animation"), Blanks(30, "Basic Graph")}));
    // Covers the entries not named above: after the switch every caption must equal the
    // catalogue's English text at the same page and position.
    for (int page = 0; page < 6; ++page) {
        for (int i = 0; i < dock.lists[page]->count(); ++i)
            QCOMPARE(dock.lists[page]->item(i)->text(), QString::fromLatin1(ShapeCatalogue::At(page, i)->english));
    }

    // Back to Chinese.
    g_CurLang = QStringLiteral("Chinese");
    StartUp::InstallTranslators(g_CurLang);
    dock.Retranslate();
    QCOMPARE(dock.windowTitle(), QStringLiteral("控件箱"));
    // Shows the 29 blanks of the displayed caption, not the 17 of the source caption listed for
    // this page in cataloguePageCaptions().
    QCOMPARE(dock.toolBox->itemText(3), Blanks(29, "图表曲线"));
    QCOMPARE(dock.lists[3]->item(3)->text(), QStringLiteral("XY曲线图"));
    QCOMPARE(dock.lists[0]->item(5)->text(), QStringLiteral("多功能按钮"));
}

void TestToolbox::captionsShownWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "Chinese";
    QTest::newRow("English") << "English";
}

// Every entry shows its whole caption, wrapped in its cell, and carries it
// as its tooltip, in both languages and after a switch between them.
void TestToolbox::captionsShownWhole()
{
    QFETCH(QString, language);
    // The dock always starts in Chinese, so both rows go through Retranslate() and the English row
    // checks cells that were first laid out for Chinese captions.
    StartUp::InstallTranslators(QStringLiteral("Chinese"));
    ToolBoxForm dock;
    dock.resize(300, 900);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    g_CurLang = language;
    StartUp::InstallTranslators(language);
    dock.Retranslate();
    for (int page = 0; page < ShapeCatalogue::PageCount; ++page) {
        // Each page is brought to the front and the events are processed before measuring, since
        // the rectangles of a hidden page may be out of date.
        dock.toolBox->setCurrentIndex(page);
        QCoreApplication::processEvents();
        MyListWidget* list = dock.lists[page];
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const ShapeCatalogueEntry* entry = ShapeCatalogue::At(page, i);
            const QString caption = language == "English" ? QString::fromLatin1(entry->english)
                                                          : QString::fromUtf8(entry->chinese);
            QCOMPARE(item->text(), caption);
            // Only the beginning is compared, because entries of unbuilt kinds have a second
            // tooltip line saying that the function is not available.
            QVERIFY2(item->toolTip().startsWith(caption), qPrintable(item->toolTip()));
            QVERIFY2(ShowsWholeCaption(list, item), qPrintable(caption));
            // no cell covers another
            for (int j = 0; j < i; ++j)
                QVERIFY2(!list->visualItemRect(list->item(j)).intersects(list->visualItemRect(item)),
                         qPrintable(caption));
        }
    }
}

// Entries of kinds that cannot be made and edited yet are greyed, say so in
// their tooltips and cannot be armed, by a click of the mouse or otherwise;
// they become available once the kind's type is registered with its
// property dialog (a type without one yet stays grey).
void TestToolbox::unbuiltKindsGreyed()
{
    StartUp::InstallTranslators(QStringLiteral("Chinese"));
    FakeUiService ui;
    ToolBoxForm dock;
    dock.resize(300, 900);
    // The frame editor is shown so that a refusal below can be put down to the unbuilt kind and
    // not to a missing frame.
    MainWindow::GetInstance()->show();
    g_HMI->ShowEditForm();
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    const QString notAvailable = CommandAvailability::NotAvailableText();
    QCOMPARE(notAvailable, QStringLiteral("此功能尚未提供"));
    int greyed = 0;
    for (MyListWidget* list : dock.lists) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            // The item's type() carries the shape kind, which links a list entry to its row in the
            // registry.
            const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(item->type());
            const bool built = type->create && type->openPropertyDialog;
            QCOMPARE(bool(item->flags() & Qt::ItemIsEnabled), built);
            QCOMPARE(item->toolTip().endsWith("\n" + notAvailable), !built);
            greyed += built ? 0 : 1;
        }
    }
    // grey entries while a kind is not built yet, none once every one is
    QCOMPARE(greyed > 0, UnbuiltToolboxRow() != nullptr);

    // a kind not built yet: a click arms nothing
    const ObjectTypeRow* unbuilt = UnbuiltToolboxRow();
    if (!unbuilt) {
        MainWindow::GetInstance()->hide();
        return;
    }
    const int kind = unbuilt->toolbox.kind;
    const QString caption = QString::fromLatin1(unbuilt->toolbox.english);
    dock.toolBox->setCurrentIndex(unbuilt->toolbox.page);
    QCoreApplication::processEvents();
    MyListWidget* list = dock.lists[unbuilt->toolbox.page];
    QListWidgetItem* entry = list->item(unbuilt->toolbox.position);
    QCOMPARE(entry->type(), kind);
    // Two ways in: the mouse click goes through the list, while the direct call reaches the
    // handler itself, which therefore has to refuse an unbuilt kind on its own and not rely on the
    // entry being greyed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(entry).center());
    dock.listItemClicked(entry);
    QCOMPARE(DrawTool::s_CurShapeKind, 0);
    QVERIFY(!dock.armed);
    QVERIFY(!entry->isSelected());
    // Unlike a missing prerequisite, an unbuilt kind brings up no message; the tooltip is the only
    // notice.
    QVERIFY(ui.messages.isEmpty());

    // in English the tooltip says it in English
    g_CurLang = QStringLiteral("English");
    StartUp::InstallTranslators(g_CurLang);
    dock.Retranslate();
    QCOMPARE(entry->toolTip(), caption + "\nThis function is not available yet");

    // registered: the same entry is offered and armed by a click
    RegisterShapeKinds({kind});
    // Registering alone does not change the list; Retranslate() refreshes flags and tooltips. It
    // has to update the items in place, because entry still points to the same item afterwards.
    dock.Retranslate();
    QVERIFY(entry->flags() & Qt::ItemIsEnabled);
    QCOMPARE(entry->toolTip(), caption);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(entry).center());
    // The click succeeds without any history data or recipe in the project, because the kinds that
    // need them were registered in initTestCase() and so are not the one picked here.
    QCOMPARE(DrawTool::s_CurShapeKind, kind);
    QVERIFY(dock.armed);
    MainWindow::GetInstance()->hide();
}

void TestToolbox::mainWindowDock()
{
    MainWindow* window = MainWindow::GetInstance();
    ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
    CommonToolForm* commonTools = CommonToolForm::GetInstance();
    QCOMPARE(window->dockWidgetArea(toolbox), Qt::RightDockWidgetArea);
    QList<QAction*> viewActions;
    // Gathers the actions of every menu with this object name in the order found; the first three
    // are then compared by identity with the docks' own toggle actions.
    for (QMenu* menu : window->findChildren<QMenu*>(QStringLiteral("mnuView")))
        viewActions << menu->actions();
    // the View menu begins with the project tree's, the toolbox's and the
    // common controls' toggles; the first two wait for a project
    QCOMPARE(viewActions.mid(0, 3), (QList<QAction*>{PrjManagerForm::GetInstance()->toggleViewAction(),
                                                     toolbox->toggleViewAction(), commonTools->toggleViewAction()}));
    g_PrjOpened = false;
    // The timer's handler is called directly, so the enabled state follows g_PrjOpened at once and
    // the test need not wait for a tick.
    window->timerUpdateGUI_Tick();
    QVERIFY(!PrjManagerForm::GetInstance()->toggleViewAction()->isEnabled());
    QVERIFY(!toolbox->toggleViewAction()->isEnabled());
    g_PrjOpened = true;
    window->timerUpdateGUI_Tick();
    QVERIFY(PrjManagerForm::GetInstance()->toggleViewAction()->isEnabled());
    QVERIFY(toolbox->toggleViewAction()->isEnabled());

    window->show();
    ProjectShell::showProjectDocks(true);
    QVERIFY(!toolbox->isHidden());
    QVERIFY(!commonTools->isHidden());
    // The common tools lie as a tab beside the toolbox; the toolbox is the
    // tab shown.
    QCoreApplication::processEvents();
    QVERIFY(window->tabifiedDockWidgets(toolbox).contains(commonTools));
    // isHidden() is false for both docks even though one lies behind the other, so the visible
    // region is what tells which tab is in front.
    QVERIFY(!toolbox->visibleRegion().isEmpty());
    QVERIFY(commonTools->visibleRegion().isEmpty());
    QTabBar* tabs = nullptr;
    // The tab bar of the docks is recognised by being visible and having exactly two tabs. Another
    // visible bar with two tabs in the main window would make this choice ambiguous, and the last
    // one found would win.
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (bar->isVisible() && bar->count() == 2)
            tabs = bar;
    }
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), toolbox->windowTitle());
    // so also when the project closes and the next one opens
    ProjectShell::showProjectDocks(false);
    ProjectShell::showProjectDocks(true);
    QCoreApplication::processEvents();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), toolbox->windowTitle());
    QVERIFY(commonTools->visibleRegion().isEmpty());
    ProjectShell::showProjectDocks(false);
    QVERIFY(toolbox->isHidden());
    QVERIFY(commonTools->isHidden());
    window->hide();
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
