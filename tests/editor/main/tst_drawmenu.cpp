// Every action of the Draw menu, where the menu holds it, its caption in
// both interface languages, and what it does with one object selected in a
// project that has history data and a recipe: it either swaps the object
// for a new one of its own type at the place, size and stacking place the
// position fields and the object had, as one undo step, or arms its kind
// and leaves the frame alone.
#include "DrawTool.h"
#include "EditingHelpers.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "ShapeOps.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "shapes/BasicRect.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Each row of the one table runs as its own test between init() and cleanup(), so it starts with a
// fresh project, an empty undo stack and no armed kind. The main window and the application folder
// are shared by the rows, which is why a row has to put back whatever it changes there, such as
// the interface language.
class TestDrawMenu : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // init() opens the root and makes the frame through the root's edit form. cleanup() closes the
    // root and then clears m_Frame, so no pointer to the last row's frame is left for the next
    // one.
    HMI* m_Root = nullptr;
    Frame* m_Frame = nullptr;

    // Searches the window's whole object tree for a child with this object name and this type. A
    // wrong name or a child of another type gives null, so everyAction() checks each result before
    // using it.
    template<typename T>
    static T* Named(const QByteArray& name)
    {
        return Window()->findChild<T*>(QString::fromLatin1(name));
    }

    // The rectangle is centred on its own origin, so `at` becomes its centre: at (140, 80) it
    // covers 100 to 180 across and 60 to 100 down, without its outline. It joins the frame first
    // and is registered with the window afterwards.
    BasicRect* Placed(const QPointF& at)
    {
        auto* rect = new BasicRect(QRectF(-40, -20, 80, 40));
        m_Frame->addItem(rect);
        rect->setPos(at);
        Window()->RegisterItem(rect);
        return rect;
    }

    // Equal to a thousandth of a unit: an outline's width comes out of
    // stroking a path.
    static bool SameRect(const QRectF& a, const QRectF& b)
    {
        // Compares the four edges by absolute difference. A relative comparison would be of no use
        // for an edge lying at or near 0.
        return qAbs(a.left() - b.left()) < 1e-3 && qAbs(a.top() - b.top()) < 1e-3
               && qAbs(a.right() - b.right()) < 1e-3 && qAbs(a.bottom() - b.bottom()) < 1e-3;
    }

    // SameRect() answers only yes or no, so the failure messages use this to show the numbers.
    static QString RectText(const QRectF& r)
    {
        return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // The rectangle the position fields show.
    static QRectF Fields()
    {
        return QRectF(Window()->leftEdit->text().toDouble(), Window()->topEdit->text().toDouble(),
                      Window()->widthEdit->text().toDouble(), Window()->heightEdit->text().toDouble());
    }

    // One action: its name, the sub-menu holding it (none: the draw menu),
    // its captions, its draw kind, the type it makes and whether it
    // replaces a selected object.
    static void Row(const char* name, const char* menu, const char* chinese, const char* english, int kind, int type,
                    bool replaces)
    {
        // The values must follow the order and the exact types of the columns in
        // everyAction_data(), or the test library stops the run. The action's name serves twice,
        // as the row's title and as its first value. Only the Chinese caption is read as UTF-8;
        // the other texts are plain Latin.
        QTest::newRow(name) << QByteArray(name) << QByteArray(menu) << QString::fromUtf8(chinese)
                            << QString::fromLatin1(english) << kind << type << replaces;
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_ShowMessageOn = true;
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        Window()->show();
    }

    // Runs before each row. The history group holds one item and the recipe list one recipe, so
    // neither is empty when an action is triggered.
    void init()
    {
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        m_Root->ShowEditForm();
        m_Frame = m_Root->editForm->NewFrame(1, QStringLiteral("F1"));
        StcHisdataSample group;
        group.name = QStringLiteral("Oven");
        group.items << StcHisdataItem();
        m_Root->hisdataSampleSet->groups = {group};
        StcRecipe recipe;
        recipe.name = QStringLiteral("Dough");
        m_Root->recipeDataSet->recipes << recipe;
        // A kind left armed by an earlier row would otherwise be taken for this row's result.
        DrawTool::s_CurShapeKind = 0;
        // Comes last, so that change marks set while the project is built do not stay.
        QNProject::ClearModified();
    }

    // Runs after a failed row too. The undo stack is emptied while the project still stands,
    // because its commands keep objects that were taken off the frame.
    void cleanup()
    {
        DrawTool::s_CurShapeKind = 0;
        Stack()->clear();
        g_PrjOpened = false;
        CloseTestRoot(m_Root);
        m_Frame = nullptr;
    }

    void everyAction_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("menu");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("replaces");
        // Kind and type are both spelled out because no fixed distance links them: kind 45 goes
        // with type 65592, kind 46 with 65636 and kind 47 with 65549. An empty second value stands
        // for the draw menu itself.
        Row("actBasicLine", "", "直线", "Line", 1, 65542, false);
        Row("actBasicArc", "", "弧线", "Arc", 2, 65543, false);
        Row("actPolyline", "", "折线", "Polyline", 7, 65544, false);
        Row("actBasicRect", "", "矩形", "Rectangle", 3, 65545, false);
        Row("actEllipse", "", "椭圆", "Ellipse", 5, 65546, false);
        Row("actPolygon", "", "多边形", "Polygon", 6, 65547, false);
        Row("actBasicScale", "", "刻度", "Scale", 4, 65596, false);
        // This row and the next replace the object although the draw menu holds them directly, so
        // the holder does not tell which of the two behaviours to expect.
        Row("actBasicTable", "", "表格", "Table", 47, 65549, true);
        Row("actRegularPolygon", "", "正多边形", "Regular Polygon", 48, 65550, true);
        Row("actBitBtn", "mnuBtnLgt", "位按钮", "Bit Button", 9, 65556, true);
        Row("actWordBtn", "mnuBtnLgt", "字按钮", "Word Button", 10, 65557, true);
        Row("actFrameBtn", "mnuBtnLgt", "画面按钮", "Frame Button", 11, 65558, true);
        Row("actFuncBtn", "mnuBtnLgt", "功能按钮", "Function Button", 12, 65559, true);
        Row("actBitLgt", "mnuBtnLgt", "位指示灯", "Bit Lamp", 13, 65560, true);
        Row("actMstateLgt", "mnuBtnLgt", "多态指示灯", "Multi-State Lamp", 14, 65561, true);
        Row("actMstateBtn", "mnuBtnLgt", "多态按钮", "Multi-State Button", 15, 65562, true);
        Row("actMfuncBtn", "mnuBtnLgt", "多功能按钮", "Multi-Function Button", 35, 65582, true);
        Row("actStepBtn", "mnuBtnLgt", "步进按钮", "Stepping Button", 53, 65598, true);
        Row("actSingleBtn", "mnuBtnLgt", "单步按钮", "Radio Button", 54, 65599, true);
        Row("actNumShow", "mnuInputShow", "数值显示", "Numerical Display", 16, 65563, true);
        Row("actNumInput", "mnuInputShow", "数值输入", "Numerical Input", 17, 65564, true);
        Row("actCharShow", "mnuInputShow", "文本显示", "Text Show", 18, 65565, true);
        Row("actCharInput", "mnuInputShow", "文本输入", "Text Input", 19, 65566, true);
        Row("actTimeShow", "mnuInputShow", "时间显示", "Time Display", 21, 65568, true);
        Row("actDateShow", "mnuInputShow", "日期显示", "Date Display", 22, 65569, true);
        Row("actWeekShow", "mnuInputShow", "星期显示", "Week Display", 23, 65570, true);
        Row("actTextLabel", "mnuTextImg", "文本标签", "Text Label", 8, 65548, true);
        Row("actStaticImg", "mnuTextImg", "静态图片", "Static Image", 24, 65571, true);
        Row("actMstateImg", "mnuTextImg", "多态图片", "Multi-State Image", 25, 65572, true);
        Row("actGifImg", "mnuTextImg", "GIF图片", "GIF Image", 26, 65573, true);
        Row("actRollText", "mnuTextImg", "广告跑马灯", "AD Lamp", 46, 65636, true);
        Row("actMessageDisplay", "mnuTextImg", "消息显示", "Message Display", 52, 65597, true);
        Row("actTrendChart", "mnuGraphChart", "趋势图", "Trend Chart", 27, 65574, true);
        Row("actHistoryChart", "mnuGraphChart", "历史趋势图", "Historical Trend", 28, 65575, true);
        Row("actXYTrendChart", "mnuGraphChart", "XY趋势图", "XY Trend Chart", 56, 65600, true);
        Row("actXYCurveChart", "mnuGraphChart", "XY曲线图", "XY Curve Chart", 57, 65601, true);
        Row("actHisdataTable", "mnuGraphChart", "历史数据显示表", "Historical Data Table", 34, 65581, true);
        Row("actAlarmTable", "mnuGraphChart", "报警显示表", "Alarm Display Table", 29, 65576, true);
        Row("actHisalarmTable", "mnuGraphChart", "历史报警显示表", "Historical Alarm Table", 30, 65577, true);
        Row("actRollAlarmBar", "mnuGraphChart", "滚动报警条", "Alarm Roll Bar", 31, 65578, true);
        Row("actRecipeSelBox", "mnuGraphChart", "配方选择框", "Recipe Select Box", 32, 65579, true);
        Row("actRecipeTable", "mnuGraphChart", "配方显示表", "Recipe Display Table", 33, 65580, true);
        Row("actLogTable", "mnuGraphChart", "操作日志显示器", "Operation Log", 49, 65593, true);
        Row("actDataGroup", "mnuGraphChart", "数据群控件", "Datagroup Display", 51, 65595, true);
        Row("actLocusChart", "mnuGraphChart", "刀槽轨迹图", "Locus Chart", 55, 65637, true);
        Row("actBarChart", "mnuMeterAnima", "柱状图", "Bar Graph", 20, 65567, true);
        Row("actPieChart", "mnuMeterAnima", "饼图", "Pie Chart", 41, 65588, true);
        Row("actSlider", "mnuMeterAnima", "滑块", "Slider", 36, 65583, true);
        Row("actDropDownBox", "mnuMeterAnima", "下拉框", "Drop-Down Box", 37, 65584, true);
        Row("actDynamicCircle", "mnuMeterAnima", "动态圆", "Dynamic Circle", 38, 65585, true);
        Row("actDynamicRect", "mnuMeterAnima", "动态矩形", "Dynamic Rectangle", 39, 65586, true);
        Row("actGraphMove", "mnuMeterAnima", "图形移动", "Graphics Move", 40, 65587, true);
        Row("actMeter", "mnuMeterAnima", "仪表", "Meter", 43, 65590, true);
        // Animation and the corner flow block only arm their kind, unlike the rest of this
        // sub-menu.
        Row("actAnimation", "mnuMeterAnima", "动画", "Animation", 42, 65589, false);
        Row("actSectorDiagram", "mnuMeterAnima", "扇形图", "Sector Diagram", 44, 65591, true);
        Row("actFlowBlock", "mnuMeterAnima", "流动块", "Flow Block", 45, 65592, true);
        Row("actCornerFlowBlock", "mnuMeterAnima", "转角流动块", "Corner Flow Block", 50, 65594, false);
    }
    // Checks the action's place and captions first, then triggers it once. A row that only arms
    // its kind ends there; the others go on through undo, redo and a second replacement.
    void everyAction()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, menu);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, replaces);

        auto* action = Named<QAction>(name);
        QVERIFY(action);
        auto* draw = Named<QMenu>("mnuDraw");
        auto* control = Named<QMenu>("mnuControl");
        QVERIFY(draw && control);
        // the object sub-menus stand in the control menu beside the draw menu
        QVERIFY(Window()->menuBar()->actions().contains(draw->menuAction()));
        QVERIFY(Window()->menuBar()->actions().contains(control->menuAction()));
        // Example: actBasicLine has no sub-menu name and is looked for in mnuDraw, actBitBtn is
        // looked for in mnuBtnLgt.
        QMenu* holder = menu.isEmpty() ? draw : Named<QMenu>(menu);
        QVERIFY(holder);
        QVERIFY2(holder->actions().contains(action), menu.constData());
        if (!menu.isEmpty())
            QVERIFY(control->actions().contains(holder->menuAction()));
        // Read without choosing a language first, so every row relies on the window showing
        // Chinese when it starts.
        QCOMPARE(action->text(), chinese);
        Window()->SwitchLanguage("English");
        // Kept in a variable and compared only after the switch back. A failed comparison leaves
        // the function at once, and the window would stay English for the rows that follow.
        const QString shown = action->text();
        Window()->SwitchLanguage("Chinese");
        QCOMPARE(shown, english);

        // the old object lies partly under another one
        BasicRect* old = Placed(QPointF(140, 80));
        // Added second, so it lies on top. It covers 130 to 210 across and 70 to 110 down and thus
        // overlaps the old one. The replacement has to appear below it, not at the top where a
        // newly added object would normally go.
        BasicRect* above = Placed(QPointF(170, 90));
        SelectOnly(m_Frame, {old});
        Window()->UpdateEditActions();
        // the fields show the old object with its outline, which the new
        // one takes as its own geometry
        const QRectF fields = Fields();
        QCOMPARE(fields, DrawnSceneRect(old));
        action->trigger();
        if (!replaces) {
            // Arming must leave everything else as it was: the same object selected, the same two
            // objects in the same order, and nothing to undo.
            QCOMPARE(DrawTool::s_CurShapeKind, kind);
            QCOMPARE(m_Frame->selectedItems(), QList<QGraphicsItem*>{old});
            QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{old, above}));
            QCOMPARE(Stack()->count(), 0);
            return;
        }
        QCOMPARE(DrawTool::s_CurShapeKind, 0);
        // The replaced object is off the scene but not deleted. The undo command keeps it, which
        // is why `old` can still be used here and further down.
        QVERIFY(!old->scene());
        const QList<QGraphicsItem*> selected = m_Frame->selectedItems();
        QCOMPARE(selected.size(), 1);
        QGraphicsItem* made = selected.first();
        QCOMPARE(made->type(), type);
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{made, above}));
        QRectF local;
        // Starts at -1, so the check for number 0 fails if the call below never reaches the
        // object. The empty rectangle alone would not show it, since its centre is (0, 0) as well.
        int number = -1;
        // The calls go through WithShapeOps because a QGraphicsItem has neither of these two
        // methods; the lambda takes the shape in its own type.
        WithShapeOps(made, [&](auto* shape) {
            local = shape->GetLocalRect();
            number = shape->GetControlNo();
        });
        // made where the fields' rectangle lies, outline included, its
        // geometry centred on its origin
        QVERIFY2(SameRect(DrawnSceneRect(made), fields), qPrintable(RectText(DrawnSceneRect(made))));
        QCOMPARE(local.center(), QPointF(0, 0));
        // The first object of its type in this frame gets 0. The two rectangles do not count, as
        // the rectangle's own action is not among the replacing ones.
        QCOMPARE(number, 0);
        // Taking the old object away and adding the new one are a single step, so one undo brings
        // the first state back.
        QCOMPARE(Stack()->count(), 1);
        QVERIFY(QNProject::IsBackupModified(0));

        Stack()->undo();
        QVERIFY(!made->scene());
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{old, above}));
        QCOMPARE(old->pos(), QPointF(140, 80));
        // Redo has to bring back the very same object. The lists compare pointers, so an equal
        // copy would fail.
        Stack()->redo();
        QVERIFY(!old->scene());
        QCOMPARE(TopLevel(m_Frame), (QList<QGraphicsItem*>{made, above}));
        QVERIFY(SameRect(DrawnSceneRect(made), fields));

        // replaced by its own kind again, at once: the same drawn place, and
        // a number of its own although the type lists were not rebuilt
        Window()->UpdateEditActions();
        // The fields now show the new object with its outline. If a replacement added the outline
        // to the size once more, the object would grow each time, and the comparison with the
        // first rectangle would show it.
        action->trigger();
        QCOMPARE(m_Frame->selectedItems().size(), 1);
        QGraphicsItem* again = m_Frame->selectedItems().first();
        QVERIFY(again != made);
        QVERIFY2(SameRect(DrawnSceneRect(again), fields), qPrintable(RectText(DrawnSceneRect(again))));
        WithShapeOps(again, [&](auto* shape) { number = shape->GetControlNo(); });
        // `made` still holds number 0 and can return through undo, so the second object must get 1
        // although `made` is off the frame.
        QCOMPARE(number, 1);
    }
};

// Supplies the widget application that the main window needs. The generated file is included below
// because the test class is declared in this source file.
QTEST_MAIN(TestDrawMenu)
#include "tst_drawmenu.moc"
