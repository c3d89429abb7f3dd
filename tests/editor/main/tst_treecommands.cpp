// The project tree's commands and the screen commands of the main window:
// a click shows a screen, the context menu offers the commands of the row,
// a new frame moves the frame positions beyond the old last frame, history-
// data groups and recipes are added and edited through their dialogs (here
// answered by the test) and the objects that show them follow; the grid and
// the screen macros of the edited screen.
#include "DialogTestKit.h"
#include "AlarmItemTable.h"
#include "DataBaseEstimate.h"
#include "CommandAvailability.h"
#include "FrameDlg.h"
#include "HisdataSampleSet.h"
#include "InfoOutForm.h"
#include "LogVarTable.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "MacroEditForm.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "OutputRows.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PopupMenu.h"
#include "PrjManagerForm.h"
#include "RecipeDataSet.h"
#include "StcGrid.h"
#include "TestShapes.h"
#include "ToolBoxForm.h"
#include "buttons/FrameButton.h"
#include "ProjectTree.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsView>
#include <QMenu>
#include <QMutex>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// Types that stand for a history chart and a history-data table (bound to
// a group) and a recipe table (bound to a recipe) in these tests.
constexpr int ChartType = 65575;
constexpr int HistoryTableType = 65581;
constexpr int RecipeTableType = 65580;

// Right-clicks `row` (its selection as the test left it) and hands the menu
// that opens to `use` before it closes; false when no menu opened.
bool WithTreeMenu(QTreeWidgetItem* row, const std::function<void(QMenu*)>& use)
{
    // The menu handler takes a point in the tree's view, and visualItemRect gives a usable
    // rectangle only for a row that is laid out there. Scrolling first brings a row far down into
    // view. A row under a collapsed branch has no rectangle at all, which is why LoadTree expands
    // everything.
    Tree()->treePrj->scrollToItem(row);
    const QPoint pos = Tree()->treePrj->visualItemRect(row).center();
    // The handler is called directly instead of through a mouse event, because a simulated press
    // could change the selection that the test has just set up. The point is captured by value, so
    // the opener does not depend on this function's local variables.
    return WithPopupMenu([pos] { MainWindow::GetInstance()->OnPrjManagerContextMenuRequested(pos); }, use);
}

// Finds the first entry whose text matches exactly and returns null when there is none, so callers
// test the pointer before they use it. The menu keeps ownership of the action, which is therefore
// used only inside the callback, while the menu is open.
QAction* MenuAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestTreeCommands : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // What the test's group and recipe dialogs saw and answer.
    bool m_Accept = true;
    QStringList m_Edited;          // the name of each record a dialog opened on
    QString m_FirstRatio;          // language 0's first ratio name of the last recipe
    // The data-bound objects: the group or recipe each shows, and the
    // follow calls ("<number>:<name>" plus " anew").
    QHash<const QGraphicsItem*, int> m_Bound;
    // One entry for each follow call, in the order of the calls, such as "5:Oven" or "1:Oven
    // anew".
    QStringList m_Followed;
    // Looked up by control number and not by object, so objects that one test places need
    // different numbers.
    QSet<int> m_Lowering;          // control numbers whose follow reports lowered curves

    FrameEditForm* Editor() const { return m_Project.Editor(); }
    HMI* Root() const { return m_Project.Root(); }

    // Rebuilds the whole tree from the project. The helpers that add windows, groups and recipes
    // write straight to the project's lists and leave the tree alone, so tests call this after
    // them. Row pointers are fetched only after this call, because the rebuild replaces the rows.
    void LoadTree()
    {
        Tree()->ClearTree();
        Tree()->LoadTree(false);
        Tree()->treePrj->expandAll();
    }

    // Appends to whichever list it is given, so the same helper makes pop-up windows and system
    // windows. The row in the tree follows the order of the calls: adding 5 and then 6 puts W6 at
    // row 1. The current screen and its indexes are not set here.
    PopupForm* AddWindow(int number, QList<PopupForm*>& list)
    {
        auto* window = new PopupForm(number, QStringLiteral("W%1").arg(number), Editor());
        window->setSceneRect(0, 0, 240, 180);
        list << window;
        return window;
    }

    // The bound index is kept in m_Bound and not in the object, and the binding callbacks answer
    // from there. It may name a record that does not exist, which newGroupOrRecipe uses on
    // purpose. The number also moves the object to the right, so number 1 lies at x 150 and number
    // 8 at x 500.
    RecordRect* AddBound(int type, qint16 number, int index)
    {
        auto* object = m_Project.Place(new RecordRect(type), QPointF(100 + 50 * number, 100));
        object->SetControlNo(number);
        m_Bound.insert(object, index);
        return object;
    }

    // Replaces the four record dialogs by functions that answer at once. The group and recipe
    // versions write the new name even when m_Accept is false, so a cancelled case proves that the
    // command discards what the dialog changed instead of storing it.
    void InstallEditors()
    {
        MainWindow::RecordDialogs dialogs;
        dialogs.hisdataGroup = [this](StcHisdataSample& group, QWidget*) {
            m_Edited << group.name;
            group.name = QStringLiteral("Oven");
            return m_Accept;
        };
        // The first ratio name is read before anything is changed, so it shows what the command
        // had filled in before the dialog opened. value(0) gives an empty string when there are no
        // names, where an index access would fail.
        dialogs.recipe = [this](StcRecipe& recipe, QWidget*) {
            m_Edited << recipe.name;
            m_FirstRatio = recipe.ratioNames[0].value(0);
            recipe.name = QStringLiteral("Mix");
            return m_Accept;
        };
        // Only the count is noted and the table stays as it is, so a size estimate that follows
        // works on exactly the alarms the test has added.
        dialogs.alarmList = [this](AlarmItemTable& alarms, QWidget*) {
            m_Edited << QString::number(alarms.alarms.size());
            return m_Accept;
        };
        // The prefix keeps this entry apart from the bare number noted for the alarm list.
        dialogs.logVariables = [this](LogVarTable& variables, QWidget*) {
            m_Edited << QStringLiteral("log:%1").arg(variables.variables.size());
            return m_Accept;
        };
        Window()->SetRecordDialogs(dialogs);
    }

    // Appends the groups directly and so passes by the command's limit check. That lets a test
    // start at the limit itself, with G0 to G3 for a count of four.
    void AddGroups(int count)
    {
        for (int i = 0; i < count; ++i) {
            StcHisdataSample group;
            group.name = QStringLiteral("G%1").arg(i);
            Root()->hisdataSampleSet->groups << group;
        }
    }

    // Works like AddGroups: three recipes are named R0 to R2, and the tree does not show them
    // until it is loaded.
    void AddRecipes(int count)
    {
        for (int i = 0; i < count; ++i) {
            StcRecipe recipe;
            recipe.name = QStringLiteral("R%1").arg(i);
            Root()->recipeDataSet->recipes << recipe;
        }
    }

    // Waits for the two kinds of estimate that group and recipe commands can leave running. The
    // alarm kind is not covered, so alarmListAfterItsDialog waits for its own run. The caller must
    // not hold g_DataBaseMutex, since an estimate that needs the lock could then never end.
    void WaitForEstimates()
    {
        Root()->dataBaseEstimate->Wait(DataBaseEstimate::History);
        Root()->dataBaseEstimate->Wait(DataBaseEstimate::Recipe);
    }

    static MainWindow* Window() { return MainWindow::GetInstance(); }

private Q_SLOTS:
    // Runs once for the whole class. The registrations belong to the object types and not to a
    // project, so they stay in place while init and cleanup open and close projects.
    void initTestCase()
    {
        m_Project.Prepare();
        RegisterRecordShapes({ChartType, HistoryTableType, RecipeTableType});
        // Builds one callback for each kind of data: the outer function fixes the kind, the inner
        // one looks up the object's index. QHash::value gives 0 for an object that is not in the
        // table, so an object placed without AddBound would count as bound to the first group or
        // recipe.
        const auto binding = [this](ObjectType::DataBinding::Kind kind) {
            return [this, kind](const QGraphicsItem* item) {
                return ObjectType::DataBinding{kind, m_Bound.value(item)};
            };
        };
        ObjectTypeRegistry::RegisterDataBinding(ChartType, binding(ObjectType::DataBinding::HistoryGroup));
        ObjectTypeRegistry::RegisterDataBinding(HistoryTableType, binding(ObjectType::DataBinding::HistoryGroup));
        ObjectTypeRegistry::RegisterDataBinding(RecipeTableType, binding(ObjectType::DataBinding::Recipe));
        // Exactly one kind of source is expected: the group is used when its pointer is set,
        // otherwise the recipe is read without a further test. The cast relies on the three types
        // having been registered as record shapes. The returned value tells the caller that the
        // object had to lower its number of curves, which leads to the report checked in
        // openGroupOrRecipe.
        const auto follow = [this](QGraphicsItem* item, const ObjectType::DataSource& source) {
            const auto* object = static_cast<RecordRect*>(item);
            const QString name = source.group ? source.group->name : source.recipe->name;
            m_Followed << QStringLiteral("%1:%2").arg(object->GetControlNo()).arg(name)
                              + (source.bindAnew ? QStringLiteral(" anew") : QString());
            return m_Lowering.contains(object->GetControlNo());
        };
        for (int type : {ChartType, HistoryTableType, RecipeTableType})
            ObjectTypeRegistry::RegisterDataSourceFollow(type, follow);
        // A widget inside a window counts as visible only while that window is shown, and the
        // click test asks for the visibility of the tool box.
        Window()->show();
    }

    // Gives each data row a newly opened project and empties the records of the callbacks. The
    // output messages are cleared last, after the project has been opened and settled, so that
    // OutputTexts later returns only what the tested command wrote. m_Accept goes back to true
    // because some tests leave it false.
    void init()
    {
        m_Project.Open();
        g_PrjOpened = true;
        m_Project.Settle();
        m_Accept = true;
        m_Edited.clear();
        m_FirstRatio.clear();
        m_Bound.clear();
        m_Followed.clear();
        m_Lowering.clear();
        g_ShowMessageOn = true;
        InfoOutForm::GetInstance()->ClearMessages();
    }

    // QtTest calls this after a failed check too, so shared state is restored here and not at the
    // end of a test. The order matters: the estimates end first, then the dialogs and the tree are
    // emptied, and the project is closed last, so nothing still works on it when it goes.
    void cleanup()
    {
        WaitForEstimates();
        Window()->SetRecordDialogs({});
        Window()->treeChildIndex = -1;
        Tree()->ClearTree();
        g_PrjOpened = false;
        m_Project.Close();
    }

    // ---- A click on a screen ----

    void clickShowsTheScreen_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("shown");     // the scene's name afterwards
        // The numbers are 0 for a frame, 1 for a pop-up window and 2 for a system window, here and
        // in the other tests that set or read curScreenKind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("frameIndex");
        QTest::addColumn<int>("popupIndex");
        QTest::newRow("second frame") << "frames" << 1 << "F2" << 0 << 1 << 0;
        QTest::newRow("second pop-up window") << "windows" << 1 << "W6" << 1 << 0 << 1;
        // a system window is shown without becoming a current position
        QTest::newRow("system window") << "system" << 0 << "W1001" << 2 << 0 << 0;
        QTest::newRow("a branch itself: nothing") << "" << -1 << "F1" << 0 << 0 << 0;
    }
    // Every row starts on F1 with both indexes at 0. A click on the second window must then give
    // W6, kind 1 and pop-up index 1 while the frame index stays 0. A system window changes the
    // scene and the kind only.
    void clickShowsTheScreen()
    {
        QFETCH(QString, branch);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        QFETCH(int, frameIndex);
        QFETCH(int, popupIndex);
        Editor()->NewFrame(2, QStringLiteral("F2"));
        AddWindow(5, Editor()->popupList);
        AddWindow(6, Editor()->popupList);
        AddWindow(1001, Editor()->sysWindowList);
        // Starts from a known screen, whatever adding the second frame made current. An index of 1
        // afterwards can then come only from the click.
        Editor()->ShowFrame(Editor()->frameList.first());
        Editor()->curFrameIndex = 0;
        Editor()->curPopupIndex = 0;
        LoadTree();
        QTreeWidgetItem* parent = branch == "frames"    ? Tree()->itemFrames
                                  : branch == "windows" ? Tree()->itemDialogs
                                  : branch == "system"  ? Tree()->itemSysDialogs
                                                        : nullptr;
        // An empty branch name leaves the parent null, and the click then goes to the frames
        // branch itself, which must show nothing new.
        QTreeWidgetItem* item = parent ? parent->child(row) : Tree()->itemFrames;
        // Hidden beforehand, so that finding it visible proves that the click brought it back.
        ToolBoxForm::GetInstance()->hide();
        // Emitting the signal runs the connected code without needing the row's place on the
        // screen or changing the selection.
        Q_EMIT Tree()->treePrj->itemClicked(item, 0);
        // the object docks come back with a shown screen
        QCOMPARE(ToolBoxForm::GetInstance()->isVisible(), parent != nullptr);
        // Pop-up and system windows derive from Frame, so the cast holds for whichever kind of
        // screen is shown.
        QCOMPARE(static_cast<Frame*>(Editor()->view->scene())->Name(), shown);
        QCOMPARE(Editor()->curScreenKind, kind);
        QCOMPARE(Editor()->curFrameIndex, frameIndex);
        QCOMPARE(Editor()->curPopupIndex, popupIndex);
    }

    // ---- New frames and the frame positions ----

    void newFrameShiftsFramePositions_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("created") << true;
        QTest::newRow("cancelled: nothing moves") << false;
    }
    // The project has four frames, so position 4, counted from 0, is the first one beyond the last
    // frame. Creating a fifth frame moves frame targets from there upwards by one: 4 becomes 5 and
    // 9 becomes 10, while 2 stays. A window target of 5, the OpenPreFrame button with 6 and the
    // frame target 255 keep their values.
    void newFrameShiftsFramePositions()
    {
        QFETCH(bool, accept);
        for (int number = 2; number <= 4; ++number)
            Editor()->NewFrame(number, QStringLiteral("F%1").arg(number));
        // function and target position of each frame button
        const QList<QPair<quint8, quint16>> buttons = {
            {FrameButton::OpenFrame, 2}, {FrameButton::OpenFrame, 4}, {FrameButton::OpenFrame, 9},
            {FrameButton::OpenDialog, 5}, {FrameButton::OpenPreFrame, 6}, {FrameButton::OpenFrame, 255}};
        QList<FrameButton*> placed;
        for (const auto& b : buttons) {
            auto* button = m_Project.Place(new FrameButton(QRectF(-20, -10, 40, 20)));
            button->function = b.first;
            button->targetPos = b.second;
            placed << button;
        }
        // action 0 switches to a frame, action 1 opens a window
        QList<StcBitSwFrame>& switches = Root()->plcControl->bitSwFrameList;
        // The first entry moves from 4 to 5, and the second stays at 3 because that frame exists.
        // The third holds 5, which is high enough to move, but its action opens a window, so it
        // shows that the action is looked at as well as the number.
        for (const QPair<qint8, quint8>& s : QList<QPair<qint8, quint8>>{{0, 4}, {0, 3}, {1, 5}}) {
            StcBitSwFrame entry;
            entry.switchType = s.first;
            entry.frameIndex = s.second;
            switches << entry;
        }
        // Accepting goes through the dialog's own accept(), so that its code for the new frame
        // runs. Handing back result() instead of a fixed value means that a dialog which declined
        // to close is reported as not accepted.
        m_Project.OnDialog<FrameDlg>([accept](FrameDlg* dialog) {
            if (!accept)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        Window()->actNewFrame_triggered();
        // The count is checked before the targets, so a failure shows whether the frame itself was
        // missing or only the positions were wrong.
        QCOMPARE(Editor()->frameList.size(), accept ? 5 : 4);
        QList<quint16> targets;
        for (FrameButton* button : placed)
            targets << button->targetPos;
        QList<quint8> switchTargets;
        for (const StcBitSwFrame& entry : switches)
            switchTargets << entry.frameIndex;
        QCOMPARE(targets, accept ? QList<quint16>({2, 5, 10, 5, 6, 255}) : QList<quint16>({2, 4, 9, 5, 6, 255}));
        QCOMPARE(switchTargets, accept ? QList<quint8>({5, 3, 5}) : QList<quint8>({4, 3, 5}));
    }

    void newFrameFormFollowsTheScreenKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dialog");   // class of the dialog run; empty none
        QTest::newRow("frame") << 0 << "FrameDlg";
        QTest::newRow("pop-up window") << 1 << "PopupFormDlg";
        QTest::newRow("system window: nothing") << 2 << "";
    }
    // The dialog is answered with a rejection, since only its class and title matter here. The
    // title is taken while the dialog is being run, and the class name is read afterwards from the
    // recorded dialog.
    void newFrameFormFollowsTheScreenKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, dialog);
        Editor()->curScreenKind = kind;
        QString title;
        m_Project.Ui()->onExec = [&](QDialog* opened) {
            title = opened->windowTitle();
            return int(QDialog::Rejected);
        };
        // Triggering a disabled QAction does nothing, so the first two rows also prove that the
        // command is available for a frame and for a pop-up window.
        Window()->findChild<QAction*>("actNewFrameForm")->trigger();
        QCOMPARE(m_Project.Ui()->execed.size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty()) {
            QCOMPARE(QString::fromLatin1(m_Project.Ui()->execed.first()->metaObject()->className()), dialog);
            QCOMPARE(title, kind == 0 ? QStringLiteral("新建画面") : QStringLiteral("新建窗口"));
        }
    }

    // ---- Grid ----

    void gridTogglesOnTheEditedScreen()
    {
        Frame* frame = Editor()->frameList.first();
        Editor()->ShowFrame(frame);
        QAction* grid = Window()->findChild<QAction*>("actGrid");
        // Brings the state of the commands up to date with the frame just shown, before the action
        // is asked whether it is enabled.
        Window()->UpdateUiState();
        QVERIFY(grid->isEnabled());
        // The first trigger creates a grid with an area of 3200 by 2400 and steps of 20, and the
        // second removes it. A null Grid() is the off state, so the pointer is tested before the
        // values are read.
        grid->trigger();
        QVERIFY(frame->Grid());
        QCOMPARE(QList<int>({frame->Grid()->areaWidth, frame->Grid()->areaHeight, frame->Grid()->stepX,
                             frame->Grid()->stepY}),
                 QList<int>({3200, 2400, 20, 20}));
        grid->trigger();
        QVERIFY(!frame->Grid());
    }

    // ---- Screen macros ----

    void screenMacroCommands_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");   // after the editor's own title; empty: no editor
        QTest::newRow("frame") << 0 << " - 002:F2";
        QTest::newRow("pop-up window") << 1 << " - 007:W7";
        QTest::newRow("system window: nothing") << 2 << "";
    }
    // The command chooses the screen by the kind and then by that kind's own index. Both indexes
    // are 1, so kind 0 leads to the second frame, "002:F2", and kind 1 to the second window,
    // "007:W7". The title shows the screen's number with three digits, not its position in the
    // list.
    void screenMacroCommands()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        Editor()->NewFrame(2, QStringLiteral("F2"));
        AddWindow(6, Editor()->popupList);
        AddWindow(7, Editor()->popupList);
        Editor()->curFrameIndex = 1;
        Editor()->curPopupIndex = 1;
        Editor()->curScreenKind = kind;
        QString shown;
        m_Project.Ui()->onExec = [&](QDialog* opened) {
            shown = opened->windowTitle();
            return int(QDialog::Rejected);
        };
        Window()->findChild<QAction*>("actFrameFormMacro")->trigger();
        QCOMPARE(m_Project.Ui()->execed.size(), title.isEmpty() ? 0 : 1);
        if (!title.isEmpty()) {
            // Only the end is compared because the editor puts its own title in front. The whole
            // title is printed when the check fails.
            QVERIFY2(shown.endsWith(title), qPrintable(shown));
            QVERIFY(qobject_cast<MacroEditForm*>(m_Project.Ui()->execed.first()));
        }
    }

    // The macro check of the screen runs only when the editor changed its macros.
    void screenMacroCheckAfterAChange_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("changed");
        QTest::newRow("frame, changed") << false << true;
        QTest::newRow("frame, closed without changes") << false << false;
        QTest::newRow("window, changed") << true << true;
        QTest::newRow("window, closed without changes") << true << false;
    }
    // The dialog is accepted in every row, so the changed flag alone decides whether the check
    // starts. The test sets that flag in place of the editor while the dialog is being run, which
    // is before the command looks at it.
    void screenMacroCheckAfterAChange()
    {
        QFETCH(bool, window);
        QFETCH(bool, changed);
        // The cast gives both branches of the choice the same type, Frame pointer.
        Frame* screen = window ? static_cast<Frame*>(AddWindow(6, Editor()->popupList)) : Editor()->frameList.first();
        Editor()->curFrameIndex = 0;
        Editor()->curPopupIndex = 0;
        MacroData* macros = screen->GetMacroData();
        MacroCheck* check = screen->GetMacroCheck();
        // The check must not have run before, otherwise the finished state below would say nothing
        // about this command.
        QVERIFY(!check->isRunning() && !check->isFinished());
        m_Project.Ui()->onExec = [macros, changed](QDialog*) {
            macros->changed = changed;
            return int(QDialog::Accepted);
        };
        window ? Window()->actPopupFormMacro_triggered() : Window()->actFrameMacro_triggered();
        QCOMPARE(m_Project.Ui()->execed.size(), 1);
        // The check goes on after the command has returned, so its end is awaited with repeated
        // looks that let events through. Without a change it must be neither running nor finished.
        if (changed)
            QTRY_VERIFY(check->isFinished());
        else
            QVERIFY(!check->isRunning() && !check->isFinished());
    }

    // ---- State and text-format selectors ----

    void stateIndexForACount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");   // the state selector's index
        QTest::addColumn<int>("state");
        QTest::newRow("within the count") << 3 << 1 << 1;
        QTest::newRow("beyond: the last state") << 3 << 7 << 2;
        QTest::newRow("no states") << 0 << 7 << 0;
        QTest::newRow("nothing chosen") << 3 << -1 << -1;
    }
    // The answer is the chosen index, cut to the last state. With three states, 1 stays 1 and 7
    // becomes 2. With no states the answer is 0 and not -1, while an empty selection passes
    // through as -1.
    void stateIndexForACount()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, state);
        QComboBox* selector = Window()->stateCombo;
        // Index 7 must exist in the selector, because setCurrentIndex with a larger index would
        // not select it and the rows beyond the count would test something else.
        QVERIFY(selector->count() > 7);
        const int before = selector->currentIndex();
        selector->setCurrentIndex(selected);
        const int answer = Window()->GetCurrentStateIndex(count);
        // Restored before the comparison, since a failing QCOMPARE leaves the function at once and
        // the main window is shared by all tests.
        selector->setCurrentIndex(before);
        QCOMPARE(answer, state);
    }

    void textFormatActionsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");   // the text tool bar's language index
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all languages") << 0 << true;
        QTest::newRow("first language") << 1 << true;
        QTest::newRow("second language") << 2 << false;
        QTest::newRow("none chosen") << -1 << false;
    }
    // With two project languages the selector holds three entries: 0 for all, 1 for the first and
    // 2 for the second. The format commands are available for 0 and 1, and not for the second
    // language or an empty selection.
    void textFormatActionsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, enabled);
        Editor()->ShowFrame(Editor()->frameList.first());
        Window()->ShowProjectLanguages({QStringLiteral("中文"), QStringLiteral("English")});
        const QStringList names = {"actBold", "actItalic", "actUnderline", "actTextColor", "actTextAlignTopLeft",
                                   "actTextAlignTopCenter", "actTextAlignTopRight", "actTextAlignCenterLeft",
                                   "actTextAlignCenter", "actTextAlignCenterRight", "actTextAlignBottomLeft",
                                   "actTextAlignBottomCenter", "actTextAlignBottomRight"};
        // from the opposite state, so that every action has to change
        Window()->textLangCombo->setCurrentIndex(enabled ? 2 : 0);
        Window()->textLangCombo->setCurrentIndex(language);
        // The names of all wrong actions are collected first, so one failing run lists every one
        // of them and not just the first.
        QStringList wrong;
        for (const QString& name : names) {
            if (Window()->findChild<QAction*>(name)->isEnabled() != enabled)
                wrong << name;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    // ---- New history-data groups and recipes ----

    void newGroupOrRecipe_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("rows");      // the branch's rows afterwards
        QTest::addColumn<QString>("warning");       // empty: none, the dialog ran
        QTest::addColumn<QStringList>("followed");
        const QStringList anew = {"1:Oven anew", "2:Oven anew"};
        QTest::newRow("first group binds the tables")
            << false << 0 << true << QStringList{"00:Oven"} << "" << anew;
        QTest::newRow("second group leaves the tables")
            << false << 1 << true << QStringList{"00:G0", "01:Oven"} << "" << QStringList();
        QTest::newRow("cancelled group") << false << 0 << false << QStringList() << "" << QStringList();
        QTest::newRow("fifth group refused")
            << false << 4 << true << QStringList{"00:G0", "01:G1", "02:G2", "03:G3"}
            << "采样的历史数据组数不得大于4组!" << QStringList();
        QTest::newRow("first recipe binds the tables")
            << true << 0 << true << QStringList{"00:Mix"} << "" << QStringList{"3:Mix anew"};
        QTest::newRow("third recipe") << true << 2 << true << QStringList{"00:R0", "01:R1", "02:Mix"} << ""
                                      << QStringList();
        QTest::newRow("fourth recipe refused") << true << 3 << true << QStringList{"00:R0", "01:R1", "02:R2"}
                                               << "配方数据组数不得大于3组!" << QStringList();
    }
    // The objects are bound to group 2, group 0 and recipe 1, so some of these records are missing
    // at the start. When the first group is stored, both history tables are bound anew whatever
    // index they had; the first recipe does the same for the recipe table. Later records leave the
    // objects alone. A new group is refused when four exist, a new recipe when three exist.
    void newGroupOrRecipe()
    {
        QFETCH(bool, recipes);
        QFETCH(int, existing);
        QFETCH(bool, accept);
        QFETCH(QStringList, rows);
        QFETCH(QString, warning);
        QFETCH(QStringList, followed);
        recipes ? AddRecipes(existing) : AddGroups(existing);
        // a table bound to a group that does not exist yet, the chart too
        AddBound(HistoryTableType, 1, 2);
        AddBound(HistoryTableType, 2, 0);
        AddBound(RecipeTableType, 3, 1);
        LoadTree();
        InstallEditors();
        // Setting this after the dialogs were installed still works, because they read the member
        // when they run.
        m_Accept = accept;
        recipes ? Window()->actNewRecipe_triggered() : Window()->actNewHisdata_triggered();
        QCOMPARE(RowTexts(recipes ? Tree()->itemRecipe : Tree()->itemHisdata), rows);
        // The stored records are counted as well as the rows, so a row without a record, or the
        // reverse, does not go unnoticed.
        const int count = recipes ? Root()->recipeDataSet->recipes.size() : Root()->hisdataSampleSet->groups.size();
        QCOMPARE(count, rows.size());
        QCOMPARE(m_Project.Ui()->MessageTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        // A cancelled dialog counts too, because it was opened. Only a refusal at the limit keeps
        // it from running.
        QCOMPARE(m_Edited.size(), warning.isEmpty() ? 1 : 0);
        // a new group or recipe is a change to save
        QCOMPARE(QNProject::IsBackupModified(4), warning.isEmpty() && accept);
        // A new recipe arrives at the dialog with its ratio names already filled in, beginning
        // with number 0.
        if (recipes && warning.isEmpty())
            QCOMPARE(m_FirstRatio, QStringLiteral("配比0"));
        // objects are handed over in no particular order
        m_Followed.sort();
        QCOMPARE(m_Followed, followed);
    }

    // While the size estimate of the list runs, the commands change nothing.
    void refusedWhileTheEstimateRuns_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("text");
        const QString history = "正在计算历史数据库容量！请等待计算完成后操作！！";
        const QString recipe = "正在计算配方数据库容量！请等待计算完成后操作！！";
        QTest::newRow("new group") << "actNewHisdata_triggered()" << history;
        QTest::newRow("open group") << "actHisdataOpen_triggered()" << history;
        QTest::newRow("new recipe") << "actNewRecipe_triggered()" << recipe;
        QTest::newRow("open recipe") << "actRecipeOpen_triggered()" << recipe;
    }
    // The group and the recipe exist and a row is chosen, so the running estimate is the only
    // reason left for a command to refuse. Each command is blocked by the estimate of its own
    // kind, and the message names that kind.
    void refusedWhileTheEstimateRuns()
    {
        QFETCH(QString, command);
        QFETCH(QString, text);
        AddGroups(1);
        AddRecipes(1);
        LoadTree();
        InstallEditors();
        // The open commands act on this row. With no row chosen they would have nothing to open,
        // and the test could not tell that from a refusal.
        Window()->treeChildIndex = 0;
        const DataBaseEstimate::Kind kind =
            command.contains("Recipe") ? DataBaseEstimate::Recipe : DataBaseEstimate::History;
        DataBaseEstimate* estimate = Root()->dataBaseEstimate;
        {
            // the estimate waits for the database lock meanwhile
            QMutexLocker lock(&g_DataBaseMutex);
            // The lock is already held here, so the estimate cannot finish before the command has
            // been tried. The block must end before WaitForEstimates, or that call would wait for
            // an estimate that is itself waiting for this lock.
            estimate->Start(kind);
            QVERIFY(estimate->IsRunning(kind));
            // invokeMethod wants the bare name, so the two brackets are cut off:
            // "actNewRecipe_triggered()" becomes "actNewRecipe_triggered". Test and window live in
            // the same thread, so the call has finished when this line returns.
            QMetaObject::invokeMethod(Window(), command.left(command.size() - 2).toLatin1().constData());
        }
        WaitForEstimates();
        QCOMPARE(m_Project.Ui()->MessageTexts(), QStringList{text});
        QCOMPARE(m_Project.Ui()->messages.first().title, QStringLiteral("警告"));
        QVERIFY(m_Edited.isEmpty());
        QCOMPARE(RowTexts(Tree()->itemHisdata), QStringList{"00:G0"});
        QCOMPARE(RowTexts(Tree()->itemRecipe), QStringList{"00:R0"});
    }

    // ---- Editing a group or recipe ----

    void openGroupOrRecipe_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("followed");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("group: its chart and table follow, a lowered chart is reported")
            << false << true << QStringList{"00:G0", "01:Oven"} << QStringList{"5:Oven", "6:Oven"}
            << QStringList{"已重新设置 历史趋势图 5 的曲线条数"};
        QTest::newRow("group cancelled") << false << false << QStringList{"00:G0", "01:G1"} << QStringList()
                                         << QStringList();
        QTest::newRow("recipe: its table follows") << true << true << QStringList{"00:R0", "01:Mix"}
                                                   << QStringList{"8:Mix"} << QStringList();
    }
    // Two groups and two recipes exist and the second is edited. Of the objects, chart 5, table 6
    // and recipe table 8 are bound to index 1 and must follow; chart 4 and table 7 show the first
    // record and must not be touched. The objects keep their binding, so the entries lack the "
    // anew" that a first record gives.
    void openGroupOrRecipe()
    {
        QFETCH(bool, recipes);
        QFETCH(bool, accept);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, followed);
        QFETCH(QStringList, warnings);
        AddGroups(2);
        AddRecipes(2);
        AddBound(ChartType, 4, 0);
        AddBound(ChartType, 5, 1);
        AddBound(HistoryTableType, 6, 1);
        AddBound(RecipeTableType, 7, 0);
        AddBound(RecipeTableType, 8, 1);
        // Makes chart 5 answer that its curves were lowered, which is what puts its number into
        // the expected output line.
        m_Lowering = {5};
        LoadTree();
        InstallEditors();
        m_Accept = accept;
        // a double click on the second row opens it
        QTreeWidgetItem* row = (recipes ? Tree()->itemRecipe : Tree()->itemHisdata)->child(1);
        Window()->treePrjDoubleClicked(row, 0);
        QCOMPARE(Window()->treeChildIndex, 1);
        QCOMPARE(m_Edited, QStringList{recipes ? "R1" : "G1"});
        QCOMPARE(RowTexts(recipes ? Tree()->itemRecipe : Tree()->itemHisdata), rows);
        const QString stored = recipes ? Root()->recipeDataSet->recipes.at(1).name
                                       : Root()->hisdataSampleSet->groups.at(1).name;
        // The row text starts with two digits and a colon, so mid(3) leaves the name: "01:Oven"
        // gives "Oven". After a cancel the stored name must still be the old one.
        QCOMPARE(stored, rows.last().mid(3));
        QCOMPARE(QNProject::IsBackupModified(4), accept);
        QCOMPARE(m_Followed, followed);
        QStringList rowsShown = OutputTexts();
        QCOMPARE(rowsShown, warnings);
        if (!warnings.isEmpty())
            QCOMPARE(OutputRows().first().icon, LevelIcon(1));
    }

    // ---- Double clicks ----

    void doubleClickOnTheBranches_data()
    {
        QTest::addColumn<bool>("recipes");
        QTest::addColumn<bool>("branch");       // the branch itself, else its first row
        QTest::addColumn<QString>("edited");    // the record the dialog opened on
        QTest::newRow("history data: a new group") << false << true << "";
        QTest::newRow("history data row: that group") << false << false << "G0";
        QTest::newRow("recipes: a new recipe") << true << true << "";
        QTest::newRow("recipe row: that recipe") << true << false << "R0";
    }
    // A double click on the branch asks for a new record, which reaches the dialog with an empty
    // name. On a row it opens the existing one. Each case is tried without the dialogs first and
    // then with them, on the same tree.
    void doubleClickOnTheBranches()
    {
        QFETCH(bool, recipes);
        QFETCH(bool, branch);
        QFETCH(QString, edited);
        AddGroups(1);
        AddRecipes(1);
        LoadTree();
        QTreeWidgetItem* parent = recipes ? Tree()->itemRecipe : Tree()->itemHisdata;
        QTreeWidgetItem* item = branch ? parent : parent->child(0);
        // without the dialogs the entries are greyed and do nothing
        Window()->RefreshCommandAvailability();
        QVERIFY(!(parent->flags() & Qt::ItemIsEnabled));
        // Calling the handler directly passes by the tree's own treatment of disabled rows, so the
        // handler itself has to ignore the click.
        Window()->treePrjDoubleClicked(item, 0);
        QVERIFY(m_Edited.isEmpty());

        InstallEditors();
        // The availability is not refreshed by hand here: setting the dialogs has to do that on
        // its own.
        QVERIFY(parent->flags() & Qt::ItemIsEnabled);
        Window()->treePrjDoubleClicked(item, 0);
        QCOMPARE(m_Edited, QStringList{edited});
        QCOMPARE(parent->childCount(), branch ? 2 : 1);
    }

    // After OK the alarm list's size estimate is started again; an empty
    // list needs none and takes no room.
    void alarmListAfterItsDialog_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("estimated");   // the estimate ran
        QTest::addColumn<qint64>("size");      // its result afterwards
        QTest::addColumn<bool>("ready");
        QTest::newRow("empty list") << 0 << true << false << qint64(0) << true;
        QTest::newRow("two alarms") << 2 << true << true << qint64(-1) << true;
        QTest::newRow("cancelled") << 0 << false << false << qint64(77) << false;
    }
    // The estimate starts with the result 77, not ready, so each outcome can be told apart.
    // Accepting an empty list sets 0 and ready without a run. Accepting two alarms starts one run
    // that ends ready. Cancelling leaves 77 and not ready as they were.
    void alarmListAfterItsDialog()
    {
        QFETCH(int, alarms);
        QFETCH(bool, accept);
        QFETCH(bool, estimated);
        QFETCH(qint64, size);
        QFETCH(bool, ready);
        AlarmItemTable* table = Root()->alarmItemTable;
        DataBaseEstimate* estimate = Root()->dataBaseEstimate;
        const DataBaseEstimate::Kind kind = DataBaseEstimate::Alarm;
        for (int i = 0; i < alarms; ++i)
            table->alarms << StcAlarmItem();
        estimate->SetRows(kind, 10);
        estimate->SetResult(kind, {77, false});
        // The runs are counted from zero, so a count of 1 at the end means exactly one run came
        // from this dialog.
        QVERIFY(!estimate->IsRunning(kind) && estimate->FinishedRuns(kind) == 0);
        LoadTree();
        Window()->RefreshCommandAvailability();
        QVERIFY(!(Tree()->itemAlarm->flags() & Qt::ItemIsEnabled));
        InstallEditors();
        QVERIFY(Tree()->itemAlarm->flags() & Qt::ItemIsEnabled);
        m_Accept = accept;
        Window()->treePrjDoubleClicked(Tree()->itemAlarm, 0);
        QCOMPARE(m_Edited, QStringList{QString::number(alarms)});
        // The size is compared only when no estimate ran. The -1 in the data of the row with two
        // alarms just fills the column and is never checked.
        if (estimated) {
            QVERIFY(estimate->Wait(kind, 20000));
            QVERIFY(estimate->FinishedRuns(kind) == 1);
        } else {
            QVERIFY(!estimate->IsRunning(kind) && estimate->FinishedRuns(kind) == 0);
            QCOMPARE(estimate->Result(kind).size, size);
        }
        QCOMPARE(estimate->Result(kind).ready, ready);
    }

    // The log-variable entry opens the dialog on the project's variables;
    // without one the entry is not available. The main window starts with
    // the data collection's own dialogs.
    void logVariablesEntry()
    {
        // The fields are callable objects, so the test is whether a function has been set. They
        // are not called here, as that would open the real dialogs.
        QVERIFY(MainWindow::DataCollectionDialogs().logVariables);
        QVERIFY(MainWindow::DataCollectionDialogs().hisdataGroup);
        Root()->logVarTable->variables << StcLogVarItem();
        LoadTree();
        Window()->SetRecordDialogs({});
        QVERIFY(!(Tree()->itemLogVar->flags() & Qt::ItemIsEnabled));
        Window()->treePrjDoubleClicked(Tree()->itemLogVar, 0);
        QVERIFY(m_Edited.isEmpty());
        InstallEditors();
        QVERIFY(Tree()->itemLogVar->flags() & Qt::ItemIsEnabled);
        Window()->treePrjDoubleClicked(Tree()->itemLogVar, 0);
        // One variable was added to the project, so "log:1" shows that the dialog got the
        // project's own table.
        QCOMPARE(m_Edited, QStringList{"log:1"});
    }

    // ---- The context menu ----

    void contextMenuOfTheRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("frames branch") << "frames" << QStringList{"新建画面"};
        QTest::newRow("a frame") << "frame"
                                 << QStringList{"画面属性", "上移", "下移", "复制画面", "删除画面", "画面宏指令"};
        QTest::newRow("pop-up windows branch") << "windows" << QStringList{"新建窗口"};
        QTest::newRow("a pop-up window")
            << "window" << QStringList{"窗口属性", "上移", "下移", "复制窗口", "删除窗口", "窗口宏指令"};
        QTest::newRow("history data branch") << "hisdata" << QStringList{"新增历史数据采样"};
        QTest::newRow("a group") << "group" << QStringList{"打开", "删除"};
        QTest::newRow("recipes branch") << "recipes" << QStringList{"新增配方"};
        QTest::newRow("a recipe") << "recipe" << QStringList{"打开", "删除"};
        QTest::newRow("system window: no menu") << "system" << QStringList();
        QTest::newRow("settings entry: no menu") << "settings" << QStringList();
    }
    // A single selected row decides the menu: a branch offers its command for a new item, a row
    // the commands for that item, and the system window and settings entries none. The texts are
    // compared in order and in full, so an added, missing or moved entry fails the test.
    void contextMenuOfTheRow()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, texts);
        Editor()->NewFrame(2, QStringLiteral("F2"));
        AddWindow(6, Editor()->popupList);
        AddWindow(1001, Editor()->sysWindowList);
        AddGroups(1);
        AddRecipes(2);
        LoadTree();
        InstallEditors();
        // All rows are looked up for every case, not just the one asked for. The project therefore
        // needs a second frame, a second recipe and at least one item in each other branch used
        // here, or child() would return null.
        const QHash<QString, QTreeWidgetItem*> items = {
            {"frames", Tree()->itemFrames},        {"frame", Tree()->itemFrames->child(1)},
            {"windows", Tree()->itemDialogs},      {"window", Tree()->itemDialogs->child(0)},
            {"hisdata", Tree()->itemHisdata},      {"group", Tree()->itemHisdata->child(0)},
            {"recipes", Tree()->itemRecipe},       {"recipe", Tree()->itemRecipe->child(1)},
            {"system", Tree()->itemSysDialogs->child(0)}, {"settings", Tree()->itemHMIParam}};
        QTreeWidgetItem* item = items.value(row);
        Tree()->treePrj->clearSelection();
        item->setSelected(true);
        QStringList shown;
        QStringList silent;
        const bool opened = WithTreeMenu(item, [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                shown << action->text();
                // an entry whose command is not built yet says so
                if (!action->isEnabled() && action->toolTip() != CommandAvailability::NotAvailableText())
                    silent << action->text();
            }
        });
        QCOMPARE(opened, !texts.isEmpty());
        QCOMPARE(shown, texts);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(", ")));
        // The index is recorded even where no menu opens, as for the system window. An item
        // without a parent has no row to compare and is left out.
        if (item->parent())
            QCOMPARE(Window()->treeChildIndex, item->parent()->indexOfChild(item));
        // a frame or window row is opened as a click opens it
        if (row == "frame")
            QCOMPARE(Editor()->curFrameIndex, 1);
        if (row == "window")
            QCOMPARE(QList<int>({Editor()->curPopupIndex, Editor()->curScreenKind}), QList<int>({0, 1}));
    }

    // The entries of the commands built here act on the row under the mouse.
    void contextMenuEntriesAct_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("edited");     // the record a dialog opened on; empty none
        QTest::addColumn<QString>("dialog");     // class of the screen dialog run; empty none
        QTest::newRow("open the second group") << "group" << "打开" << "G1" << "";
        QTest::newRow("open the second recipe") << "recipe" << "打开" << "R1" << "";
        QTest::newRow("new group") << "hisdata" << "新增历史数据采样" << "" << "";
        QTest::newRow("new frame") << "frames" << "新建画面" << "-" << "FrameDlg";
        QTest::newRow("frame properties") << "frame" << "画面属性" << "-" << "FrameDlg";
        QTest::newRow("window macros") << "window" << "窗口宏指令" << "-" << "MacroEditForm";
    }
    // Unlike the test of the menu's texts, this one triggers an entry while the menu is open. The
    // second group and the second recipe are used, so a command that always took the first record
    // would be noticed by G0 or R0.
    void contextMenuEntriesAct()
    {
        QFETCH(QString, row);
        QFETCH(QString, entry);
        QFETCH(QString, edited);
        QFETCH(QString, dialog);
        AddWindow(6, Editor()->popupList);
        AddGroups(2);
        AddRecipes(2);
        LoadTree();
        InstallEditors();
        m_Accept = false;
        m_Project.Ui()->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        const QHash<QString, QTreeWidgetItem*> items = {
            {"group", Tree()->itemHisdata->child(1)}, {"recipe", Tree()->itemRecipe->child(1)},
            {"hisdata", Tree()->itemHisdata},         {"frames", Tree()->itemFrames},
            {"frame", Tree()->itemFrames->child(0)},  {"window", Tree()->itemDialogs->child(0)}};
        QTreeWidgetItem* item = items.value(row);
        Tree()->treePrj->clearSelection();
        item->setSelected(true);
        // A failing check inside the callback leaves only the callback, which must therefore
        // return nothing. The pointer is tested before its state, since MenuAction returns null
        // when the entry is missing.
        QVERIFY(WithTreeMenu(item, [&](QMenu* menu) {
            QAction* action = MenuAction(menu, entry);
            QVERIFY(action && action->isEnabled());
            action->trigger();
        }));
        // A "-" means that the record dialogs are not looked at. An empty text is compared, and
        // stands for a dialog opened once on a new record without a name.
        if (edited != "-")
            QCOMPARE(m_Edited, QStringList{edited});
        QCOMPARE(m_Project.Ui()->execed.size(), dialog.isEmpty() ? 0 : 1);
        if (!dialog.isEmpty())
            QCOMPARE(QString::fromLatin1(m_Project.Ui()->execed.first()->metaObject()->className()), dialog);
    }

    void contextMenuOfSeveralRows_data()
    {
        QTest::addColumn<QList<int>>("frames");   // selected frame rows
        QTest::addColumn<QList<int>>("windows");  // selected window rows
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two frames") << QList<int>{0, 1} << QList<int>() << QStringList{"删除画面"};
        QTest::newRow("two windows") << QList<int>() << QList<int>{0, 1} << QStringList{"删除窗口"};
        QTest::newRow("frames and a window: no menu") << QList<int>{0, 1} << QList<int>{0} << QStringList();
    }
    // With several rows of one kind selected, only the delete command for that kind remains. A
    // selection that mixes frames and windows opens no menu.
    void contextMenuOfSeveralRows()
    {
        QFETCH(QList<int>, frames);
        QFETCH(QList<int>, windows);
        QFETCH(QStringList, texts);
        Editor()->NewFrame(2, QStringLiteral("F2"));
        AddWindow(6, Editor()->popupList);
        AddWindow(7, Editor()->popupList);
        LoadTree();
        Tree()->treePrj->clearSelection();
        for (int row : frames)
            Tree()->itemFrames->child(row)->setSelected(true);
        for (int row : windows)
            Tree()->itemDialogs->child(row)->setSelected(true);
        // The click lands on a row that belongs to the selection: the first frame if frames are
        // selected, otherwise the first window. In the mixed case it is a frame, and there must
        // still be no menu.
        QTreeWidgetItem* under = frames.isEmpty() ? Tree()->itemDialogs->child(0) : Tree()->itemFrames->child(0);
        QStringList shown;
        const bool opened = WithTreeMenu(under, [&](QMenu* menu) {
            for (QAction* action : menu->actions())
                shown << action->text();
        });
        QCOMPARE(opened, !texts.isEmpty());
        QCOMPARE(shown, texts);
    }
};

// Provides main() with a QApplication, which the widgets need. The moc file is included after the
// class because Q_OBJECT is used in a source file here, so the generated code has to see the class
// definition above it.
QTEST_MAIN(TestTreeCommands)
#include "tst_treecommands.moc"
