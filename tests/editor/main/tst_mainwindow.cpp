// The main window's form and shell, the output window and the about box,
// in Chinese (the source texts) and English (the embedded translation).
#include "AboutDlg.h"
#include "AddrFindDlg.h"
#include "AddressCheck.h"
#include "AlarmTableDlg.h"
#include "ChineseTexts.h"
#include "CommandAvailability.h"
#include "CommConnect.h"
#include "CommonToolForm.h"
#include "ConnectDlg.h"
#include "buttons/BitButton.h"
#include "EditingHelpers.h"
#include "HMIConfigDlg.h"
#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "ImgLibDlg.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HConnect.h"
#include "HMI.h"
#include "InfoOutForm.h"
#include "StartUp.h"
#include "MacroEditForm.h"
#include "RecipeDataDlg.h"
#include "MainWindow.h"
#include "MyListWidget.h"
#include "ObjectTypeRow.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "PrjManagerForm.h"
#include "QNProject.h"
#include "ShapeCatalogue.h"
#include "TextLibDlg.h"
#include "ToolBoxForm.h"
#include "Utility.h"
#include "TestAppDir.h"
#include "TestRoot.h"
#include "TestShapes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWidgetAction>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QScrollBar>
#include <QFontDatabase>
#include <QtTest>

#include <functional>

namespace {

// Looks an object up by name and type, giving null when the name is unknown or the object is not a
// T. The search goes down through the docks and bars as well, so a name must be unique in the
// whole window to find the intended object.
template<typename T>
T* Find(const char* name)
{
    // findChild looks at descendants and leaves out the window itself, so the window's own name is
    // compared first. The "window title" row of the caption test passes "MainWindow" and depends
    // on this.
    if (Window()->objectName() == QLatin1String(name))
        return qobject_cast<T*>(Window());
    return Window()->findChild<T*>(QLatin1String(name));
}

// The entries of a menu or tool bar by object name: "separator" for a
// separator, the menu's name for a sub-menu, the widget's name for a widget.
QStringList Entries(QWidget* container)
{
    QStringList names;
    // Null for a menu or the menu bar, so the widget branch below is skipped for them and an
    // unnamed action there yields an empty string.
    auto* toolBar = qobject_cast<QToolBar*>(container);
    // For a tool bar, widgetForAction also returns the button made for a plain action. The empty
    // action name is what tells an inserted widget, such as stateCombo, from a command: actBuild
    // has a name and falls through to the last branch, while the combo's action has none and the
    // widget's name is listed.
    for (QAction* action : container->actions()) {
        if (action->isSeparator())
            names << "separator";
        else if (action->menu())
            names << action->menu()->objectName();
        else if (toolBar && toolBar->widgetForAction(action) && action->objectName().isEmpty())
            names << toolBar->widgetForAction(action)->objectName();
        else
            names << action->objectName();
    }
    return names;
}

// A screen object with a display name, for locating output-window rows.
class NamedShape : public BareShape
{
public:
    // The name and number together form what an output row calls the object: "位按钮" with number 7
    // is matched by "位按钮0007" in the row texts of the locating tests.
    NamedShape(const QString& name, qint16 number)
        : BareShape(QRectF(-10, -10, 20, 20))
        , m_Name(name)
    {
        SetControlNo(number);
        // Without this flag QGraphicsItem ignores setSelected(true), and the tests that select
        // shapes or expect a located one to be selected would see no selection.
        setFlag(QGraphicsItem::ItemIsSelectable);
    }
    QString DisplayName() const override { return m_Name; }

private:
    QString m_Name;
};

// Whether anything is connected to the action's triggered signal.
// isSignalConnected is protected in QObject; a pointer to it formed
// through a derived class may be applied to any object.
struct SignalPeek : QObject
{
    static bool Triggers(const QAction* action)
    {
        // The answer covers a connection to whatever receiver, be it a slot, a lambda or another
        // signal. It tells that someone listens, and SilentCommands adds the question whether the
        // object type behind the command is built.
        return (action->*(&SignalPeek::isSignalConnected))(QMetaMethod::fromSignal(&QAction::triggered));
    }
};

// Every command the user meets: the actions of the menus (with their
// sub-menus) and of the tool bars, without separators, sub-menu entries
// and the tool bars' combo boxes.
QList<QAction*> Commands()
{
    QList<QAction*> commands;
    // A std::function and not an auto lambda, because the walk has to call itself by name for
    // sub-menus. It captures itself by reference, so it may be used only while this variable is
    // alive.
    std::function<void(QWidget*)> walk = [&](QWidget* container) {
        for (QAction* action : container->actions()) {
            // A widget put into a tool bar is carried by a QWidgetAction. Skipping it keeps the
            // state, language and font selectors out of the list of commands.
            if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
                continue;
            // A menu contributes its contents and not its own entry. The same QAction can sit in a
            // menu and in a tool bar, so the contains check lists it once, at the place where it
            // was first met.
            if (action->menu())
                walk(action->menu());
            else if (!commands.contains(action))
                commands << action;
        }
    };
    // The menu bar is walked first, so the list follows menu order and the tool bars add just the
    // commands that no menu holds.
    walk(Window()->menuBar());
    for (QToolBar* bar : Window()->findChildren<QToolBar*>())
        walk(bar);
    return commands;
}

// The commands that are neither able to act nor shown disabled with the
// not-available tooltip and status tip.
QStringList SilentCommands()
{
    // The marks are recognised by comparing texts, so the tips on the actions must have been
    // written in the same language as this text. Call the function after a switch has been
    // completed, not in the middle of one.
    const QString notAvailable = CommandAvailability::NotAvailableText();
    QStringList silent;
    for (QAction* action : Commands()) {
        // Kind 0 is treated as a command that does not insert an object, for which a connection is
        // enough. With another kind the object type must be built as well: a connected action
        // whose kind is not built counts as unable to act.
        const int kind = ShapeCatalogue::KindOfAction(action->objectName());
        const bool acts = SignalPeek::Triggers(action) && (kind == 0 || CommandAvailability::KindBuilt(kind));
        const bool marked = action->toolTip() == notAvailable && action->statusTip() == notAvailable;
        // The three checks overlap on purpose of completeness: an enabled, unconnected action with
        // ordinary tips is listed twice, as "(enabled)" and as "(tooltip ...)". A command that can
        // act but is disabled for the moment passes, and so does a disabled one with both tips
        // marked.
        if (action->isEnabled() && !acts)
            silent << action->objectName() + " (enabled)";
        if (!acts && !marked)
            silent << action->objectName() + " (tooltip " + action->toolTip() + ")";
        if (marked && action->isEnabled())
            silent << action->objectName() + " (marked, enabled)";
    }
    return silent;
}

// Enabled commands of the menu bar that the user cannot reach because a
// menu on their way is disabled.
QStringList UnreachableCommands()
{
    QStringList unreachable;
    // Reachability is handed down and combined with the state of each menu on the path, so one
    // disabled menu makes its whole subtree unreachable. Disabled commands are not reported, and a
    // tool bar button for the same command does not count as another way to it.
    std::function<void(QWidget*, bool)> walk = [&](QWidget* container, bool reachable) {
        for (QAction* action : container->actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu())
                walk(action->menu(), reachable && action->isEnabled());
            else if (action->isEnabled() && !reachable)
                unreachable << action->objectName();
        }
    };
    walk(Window()->menuBar(), true);
    return unreachable;
}

} // namespace

// The tests share one main window and its docks, and Qt Test runs the slots in the order they are
// declared. The early tests look at the window as built, so a test that refreshes or switches it
// must stay behind them. A test that adds languages, opens a project or changes the language puts
// the shared state back itself, because later tests count entries and compare Chinese texts.
class TestMainWindow : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    // Set by the tests that open a project and null until then. It is kept here and not in a local
    // variable so that cleanup can close the project even when a failed check has left the test
    // early.
    HMI* m_Root = nullptr;

    // The interface in `language`, as the language menu switches it.
    static void SwitchTo(const QString& language)
    {
        // Goes straight to the window and leaves the menu's language actions out. The path through
        // those actions, with the tick marks and the saved setting, is covered by
        // languageMenuSwitches.
        Window()->SwitchLanguage(language);
    }

    // The output window after one title row and one located row.
    void WriteRows(const QString& title, const QString& line)
    {
        // Clearing first fixes the row numbers: the title becomes row 0 and the line row 1, which
        // are the numbers the double-click tests pass. Neither text may contain a line break,
        // since a message takes one row per line.
        InfoOutForm::GetInstance()->ClearMessages();
        InfoOutForm::GetInstance()->AddMessage(title, 0);
        InfoOutForm::GetInstance()->AddMessage(line, 2);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // what main sets before the window is built
        QCoreApplication::setApplicationName("QNTouch");
        // Name and version are set ahead of the window so that whatever reads them during
        // construction finds the values of a normal start.
        QCoreApplication::setApplicationVersion(g_AppVersion);
        // The test's own application folder has to exist and be opened before the window, which is
        // asked for last in this function.
        m_App.reset(new TestAppDir);
        m_App->OpenEditorFolders();
        // neither "Chinese" nor "English": the form's own language states stay
        g_CurLang = QString();
        // Called with the empty language, before the window, so that the widgets are first created
        // with their Chinese source texts. The tests before the first switch rely on that state.
        StartUp::InstallTranslators(g_CurLang);
        Window();
    }

    // Qt Test calls this after every test function and every data row, also after a failed one. It
    // does not reset g_PrjOpened or the interface language, so the tests put these back before
    // their closing comparisons, which return from the function on failure.
    void cleanup()
    {
        CloseTestRoot(m_Root);
        // Rows left behind would shift the row numbers of the next test;
        // messagesBecomeOneRowPerLine, for one, counts from the single row it adds itself.
        InfoOutForm::GetInstance()->ClearMessages();
    }

    // ---- The form ----

    void everyObjectOfTheFormExists()
    {
        // findChildren searches the docks too, so the name pattern alone is not enough. The parent
        // check below keeps the actions that belong directly to the window.
        const QList<QAction*> actions = Window()->findChildren<QAction*>(QRegularExpression("^act"));
        QStringList named;
        for (QAction* action : actions) {
            if (action->parent() == Window())
                named << action->objectName();
        }
        // 130 actions of the form, plus undo and redo of the shell
        QCOMPARE(named.size(), 132);
        // Each name is passed as the failure message as well, so a missing menu is reported by its
        // name and not just as a failed condition.
        const char* const menus[] = {"mnuFile",      "MnuRecentOpenPrj", "mnuEdit",      "mnuAllign",   "mnuLayer",
                                     "mnuGroup",     "menu",             "mnuZoom",      "mnuView",     "mnuDraw",
                                     "mnuControl",   "mnuBtnLgt",        "mnuInputShow", "mnuTextImg",  "mnuGraphChart",
                                     "mnuMeterAnima", "mnuFrame",        "mnuHMI",       "mnuSetting",  "mnuLangOption",
                                     "mnuHelp",      "mnuToolBar"};
        for (const char* menu : menus)
            QVERIFY2(Find<QMenu>(menu), menu);
        for (const char* bar : {"toolBarCommon", "toolBarHMIOpt", "toolBarFrameEdit", "toolBarTextFormat"})
            QVERIFY2(Find<QToolBar>(bar), bar);
        QVERIFY(Find<QWidget>("centralWidget"));
        QVERIFY(Find<QMenuBar>("menuBar"));
        QCOMPARE(Window()->objectName(), QString("MainWindow"));
        // the Draw menu and the Control menu's five sub-menus hold the 57 object actions
        int objectActions = 0;
        // mnuControl is left out of the sum, as its entries are sub-menus and would be counted as
        // objects. A new object action changes this total and the count of 132 above together.
        for (const char* menu : {"mnuDraw", "mnuBtnLgt", "mnuInputShow", "mnuTextImg", "mnuGraphChart", "mnuMeterAnima"})
            objectActions += Find<QMenu>(menu)->actions().size();
        QCOMPARE(objectActions, 57);
    }

    void menusAndToolBarsHoldTheirEntriesInOrder_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("menu bar") << "menuBar"
                                  << QStringList{"mnuFile", "mnuEdit",  "mnuView",    "mnuDraw", "mnuControl",
                                                 "mnuFrame", "mnuHMI", "mnuSetting", "mnuHelp"};
        QTest::newRow("file") << "mnuFile"
                              << QStringList{"actNewPrj", "actOpenPrj", "actClosePrj", "actSavePrj", "actPrjSaveAs",
                                             "separator", "MnuRecentOpenPrj", "actExit"};
        QTest::newRow("edit: undo and redo before copy")
            << "mnuEdit"
            << QStringList{"actUndo",      "actRedo",    "separator",    "actCopy",      "actMultiCopy",  "actCut",
                           "actPaste",     "actDelete",  "separator",    "actSelectAll", "actOppositeSel", "actGrid",
                           "separator",    "mnuAllign",  "mnuLayer",     "mnuGroup",     "menu",          "mnuZoom",
                           "separator",    "actPropSet", "separator",    "actAddrFind",  "actAddrList",   "actMacroFind",
                           "actMacroList", "separator",  "actImgLib"};
        // The four toggle actions have no object names, so the row checks that there are four
        // entries without a separator between them. It says nothing about which bar each one
        // toggles.
        QTest::newRow("tool-bar toggles") << "mnuToolBar" << QStringList{"", "", "", ""};
        QTest::newRow("HMI") << "mnuHMI"
                             << QStringList{"actBuild", "actMakeUDiskPrj", "separator", "actOfflineEmulation",
                                            "actOnlineEmulation", "separator", "actDownload", "actUpload"};
        QTest::newRow("setting") << "mnuSetting"
                                 << QStringList{"actSystemParam", "actPrjEncrypt", "separator", "actGlobalMacro",
                                                "separator", "mnuLangOption"};
        // An empty list also rules out a placeholder entry or a separator in the menu while no
        // project has been opened.
        QTest::newRow("recent projects: empty") << "MnuRecentOpenPrj" << QStringList{};
        QTest::newRow("standard tool bar: undo and redo before address find")
            << "toolBarCommon"
            << QStringList{"actNewPrj",   "actOpenPrj",  "actSavePrj",   "separator", "actNewFrameForm",
                           "actGrid",     "actPropSet",  "separator",    "actImgLib", "separator",
                           "actCopy",     "actMultiCopy", "actCut",      "actPaste",  "actDelete",
                           "separator",   "actUndo",     "actRedo",      "separator", "actAddrFind",
                           "actAddrList", "actMacroFind", "actMacroList", "actHelp"};
        // stateCombo and curLangCombo are the names of the widgets, which Entries reports because
        // their carrying actions are unnamed.
        QTest::newRow("HMI tool bar: state and language selectors last")
            << "toolBarHMIOpt"
            << QStringList{"actBuild",           "actMakeUDiskPrj",    "separator", "actDownload", "actUpload",
                           "separator",          "actOfflineEmulation", "actOnlineEmulation", "separator",
                           "stateCombo",         "curLangCombo"};
        QTest::newRow("text-format tool bar")
            << "toolBarTextFormat"
            << QStringList{"fontCombo",          "fontSizeCombo",         "textLangCombo",          "textStateCombo",
                           "actBold",            "actItalic",             "actUnderline",           "actTextColor",
                           "actTextAlignTopLeft", "actTextAlignTopCenter", "actTextAlignTopRight",  "actTextAlignCenterLeft",
                           "actTextAlignCenter", "actTextAlignCenterRight", "actTextAlignBottomLeft", "actTextAlignBottomCenter",
                           "actTextAlignBottomRight"};
    }

    void menusAndToolBarsHoldTheirEntriesInOrder()
    {
        QFETCH(QString, container);
        QFETCH(QStringList, entries);
        QWidget* widget = Find<QWidget>(container.toLatin1().constData());
        QVERIFY(widget);
        QCOMPARE(Entries(widget), entries);
    }

    void toolBarsShareTwoRows()
    {
        // toolBarBreak tells whether a line break stands before a bar. With a break before
        // toolBarFrameEdit and none before the other three, the four bars can take up no more than
        // two rows.
        QVERIFY(Window()->toolBarBreak(Find<QToolBar>("toolBarFrameEdit")));
        for (const char* name : {"toolBarCommon", "toolBarHMIOpt", "toolBarTextFormat"}) {
            QToolBar* bar = Find<QToolBar>(name);
            QVERIFY2(!Window()->toolBarBreak(bar), name);
            QCOMPARE(Window()->toolBarArea(bar), Qt::TopToolBarArea);
            QCOMPARE(bar->iconSize(), QSize(18, 18));
        }
    }

    void actionsCarryTheirIconsAndCheckStates()
    {
        // every icon of the form is in the resources
        for (QAction* action : Window()->findChildren<QAction*>(QRegularExpression("^act"))) {
            // The actions expected to have no icon. The comparison below works in both directions,
            // so an action that gains an icon must leave this list and one that loses its icon has
            // to join it.
            const bool noIcon = QStringList{"actClosePrj", "actPrjSaveAs", "actExit", "actSelectAll", "actOppositeSel",
                                            "actDeleteFrameForm", "actLangChinese", "actLangEnglish", "actAbout"}
                                    .contains(action->objectName());
            // The recursive search also finds actions owned by docks, which are not part of the
            // form. Undo and redo belong to the window, are missing from the list above and must
            // therefore have an icon.
            if (action->parent() != Window())
                continue;
            QVERIFY2(noIcon == action->icon().isNull(), qPrintable(action->objectName()));
            // An icon built from a file name is not null even when the file is missing. Asking for
            // a pixmap forces the picture to load and so shows whether the resource is there.
            if (!noIcon)
                QVERIFY2(!action->icon().pixmap(18, 18).isNull(), qPrintable(action->objectName()));
        }
        // the gallery shares the multi-state image's picture
        QCOMPARE(Find<QAction>("actImgLib")->icon().pixmap(18, 18).toImage(),
                 Find<QAction>("actMstateImg")->icon().pixmap(18, 18).toImage());
        // an interface language that is neither name leaves the form's states
        QVERIFY(Find<QAction>("actLangChinese")->isChecked());
        QVERIFY(!Find<QAction>("actLangEnglish")->isChecked());
        for (const char* name : {"actBold", "actItalic", "actUnderline", "actLangChinese", "actLangEnglish"})
            QVERIFY2(Find<QAction>(name)->isCheckable(), name);
        QVERIFY(!Find<QAction>("actTextColor")->isCheckable());
    }

    void shellStartsWithoutProject()
    {
        // Before the first UI-state refresh the window shows the form's
        // states, but for the commands that cannot act yet.
        for (QAction* action : Window()->findChildren<QAction*>(QRegularExpression("^act"))) {
            // Undo and redo are left out because their state depends on the undo stack and not on
            // whether the command is built. They are checked after the loop, with nothing on the
            // stack.
            if (action->parent() != Window() || action == Find<QAction>("actUndo") || action == Find<QAction>("actRedo"))
                continue;
            // This compares the raw state before the first timer tick. A command that can act is
            // enabled here even though no project is open; the state rules come in with
            // timerUpdateGUI_Tick.
            QCOMPARE(action->isEnabled(), Window()->CommandActs(action));
            if (!action->isEnabled())
                QCOMPARE(action->toolTip(), QString("此功能尚未提供"));
        }
        // nothing to undo
        QVERIFY(!Find<QAction>("actUndo")->isEnabled());
        QVERIFY(!Find<QAction>("actRedo")->isEnabled());
        QCOMPARE(Find<QAction>("actUndo")->icon().isNull(), false);

        QCOMPARE(Window()->curLangCombo->count(), 0);
        // The states run from 0 to 511, so the index equals the state number. textStateCombo has
        // the "all states" entry in front, which gives 513 entries and puts state 0 at index 1.
        QCOMPARE(Window()->stateCombo->count(), 512);
        QCOMPARE(Window()->stateCombo->currentText(), QString("状态0"));
        QCOMPARE(Window()->stateCombo->itemText(511), QString("状态511"));
        QCOMPARE(Window()->textStateCombo->count(), 513);
        QCOMPARE(Window()->textStateCombo->currentText(), QString("所有状态"));
        // With no project the text language box holds its fixed "all languages" entry alone,
        // whereas curLangCombo, which has no such entry, is empty.
        QCOMPARE(Window()->textLangCombo->count(), 1);
        QCOMPARE(Window()->textLangCombo->currentText(), QString("所有语言"));
        QCOMPARE(Window()->fontSizeCombo->count(), 146);
        QCOMPARE(Window()->fontSizeCombo->currentText(), QString("12"));
        QCOMPARE(Window()->fontCombo->maximumWidth(), 150);

        QCOMPARE(Window()->posLabel->text(), QString("x=0, y=0"));
        for (QLineEdit* edit : {Window()->leftEdit, Window()->topEdit, Window()->widthEdit, Window()->heightEdit})
            QVERIFY(!edit->isEnabled());
        QCOMPARE(Find<QLabel>("productLabel")->text(), QString("QNTouch V110"));
        QProgressBar* bar = Find<QProgressBar>("progressBar");
        QVERIFY(!bar->isVisible());
        QCOMPARE(bar->width(), 150);
        QVERIFY(Window()->posSizeBeforeEdit.isEmpty());
        // Neither timer runs at this point, so nothing refreshes the commands behind the tests'
        // backs. A test that needs the refreshed state calls timerUpdateGUI_Tick itself.
        QVERIFY(!Window()->timerUpdateGUI->isActive());
        QVERIFY(!Window()->timerBackup->isActive());
        QVERIFY(Window()->CentralStack());
        QCOMPARE(Window()->CentralStack()->parentWidget(), Find<QWidget>("centralWidget"));
        QCOMPARE(Window()->UndoStack()->count(), 0);
    }

    // The family box shows the family new texts get, never just the first
    // installed family; it follows a language switch while it shows it.
    void fontBoxShowsTheDefaultFamily()
    {
        // as built, with the interface language neither name
        QCOMPARE(Window()->fontCombo->currentText(), Utility::GetDefaultFont().family());
        SwitchTo("Chinese");
        // The Chinese family is read back at run time and remembered, so the final comparison
        // checks that the switch returns to the same family and does not depend on a fixed font
        // name.
        const QString chinese = Utility::GetDefaultFont().family();
        QCOMPARE(Window()->fontCombo->currentText(), chinese);
        SwitchTo("English");
        QCOMPARE(Window()->fontCombo->currentText(), QString("Times New Roman"));
        // An editable box can show a text that is not among its entries, so the family is also
        // looked up in the list.
        QVERIFY(Window()->fontCombo->findText("Times New Roman") >= 0);
        SwitchTo("Chinese");
        QCOMPARE(Window()->fontCombo->currentText(), chinese);
    }

    void busyBarTurnsOnAndOff()
    {
        QProgressBar* bar = Find<QProgressBar>("progressBar");
        Window()->ShowBusyBar();
        // isVisibleTo asks whether the bar would be seen once the window is shown. Plain isVisible
        // would be false for a bar inside a hidden window and could not tell on from off.
        QVERIFY(bar->isVisibleTo(Window()));
        // A QProgressBar whose minimum and maximum are both 0 shows a moving busy pattern and no
        // percentage. Turning it off has to restore the range up to 100, or the next real progress
        // would have no scale.
        QCOMPARE(bar->maximum(), 0);
        Window()->SetBusyIndicator(false);
        QVERIFY(!bar->isVisibleTo(Window()));
        QCOMPARE(bar->maximum(), 100);
    }

    void polyShapesAreLinesPolylinesAndPolygons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("poly");
        // QGraphicsItem::UserType is 65536, so line, polyline and polygon are offsets 6, 8 and 11.
        // They are not neighbours: a range check from 6 to 11 would wrongly take in the arc at 7,
        // the rectangle at 9 and the ellipse at 10.
        QTest::newRow("line") << 65542 << true;
        QTest::newRow("polyline") << 65544 << true;
        QTest::newRow("polygon") << 65547 << true;
        QTest::newRow("rectangle") << 65545 << false;
        QTest::newRow("arc") << 65543 << false;
        QTest::newRow("ellipse") << 65546 << false;
    }

    void polyShapesAreLinesPolylinesAndPolygons()
    {
        QFETCH(int, type);
        QFETCH(bool, poly);
        // A rectangle item that reports whatever type it is given. It can stand for all six rows
        // because it has no geometry of a poly shape, so the answer has to come from type().
        struct Typed : QGraphicsRectItem
        {
            int t = 0;
            int type() const override { return t; }
        } item;
        item.t = type;
        QCOMPARE(MainWindow::IsPolyShape(&item), poly);
        // The null case is part of the contract: a caller may pass the result of a failed item
        // lookup and gets false.
        QVERIFY(!MainWindow::IsPolyShape(nullptr));
    }

    // ---- Captions in both languages ----

    void captionsFollowTheInterfaceLanguage_data()
    {
        // A row names an object, one of its Qt properties and the exact text in both languages.
        // Reading through the property system lets one test body handle actions, menus, labels,
        // bars and docks alike.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("window title") << "MainWindow" << "windowTitle" << "QNTouch" << "QNTouch";
        QTest::newRow("action") << "actNewPrj" << "text" << "新建工程" << "New Project";
        QTest::newRow("status tip") << "actNewPrj" << "statusTip" << "新建工程" << "New Project";
        QTest::newRow("invert selection: status tip") << "actOppositeSel" << "statusTip" << "反向选择"
                                                      << "Reverse Select";
        // An empty text in both languages means that the switch must not fill in a status tip
        // where the form has none.
        QTest::newRow("gallery: no status tip") << "actImgLib" << "statusTip" << "" << "";
        // The English text has two blanks between its words. The comparison is exact, so tidying
        // the catalogue entry breaks this row.
        QTest::newRow("two blanks") << "actAlignVertCenter" << "text" << "垂直中间对齐" << "Vertical  Center";
        QTest::newRow("kind 57") << "actXYCurveChart" << "text" << "XY曲线图" << "XY Curve Chart";
        // every object type is built: its action's tool tip is its caption
        QTest::newRow("the last object built: tool tip") << "actDataGroup" << "toolTip" << "数据群控件"
                                                         << "Datagroup Display";
        QTest::newRow("object text") << "actCornerFlowBlock" << "text" << "转角流动块" << "Corner Flow Block";
        QTest::newRow("object built: tool tip") << "actCornerFlowBlock" << "toolTip" << "转角流动块" << "Corner Flow Block";
        QTest::newRow("text-format tool tip") << "actBold" << "toolTip" << "粗体" << "Bold";
        QTest::newRow("icon text") << "actTextAlignTopLeft" << "iconText" << "文本顶格靠左" << "Text top to left";
        QTest::newRow("menu") << "mnuFile" << "title" << "文件(&F)" << "File(&F)";
        QTest::newRow("object menu") << "mnuGraphChart" << "title" << "图表曲线" << "Graph Curve";
        QTest::newRow("language menu") << "mnuLangOption" << "title" << "选择语言" << "Language Selection";
        QTest::newRow("tool bar") << "toolBarHMIOpt" << "windowTitle" << "HMI操作" << "HMI Operation";
        QTest::newRow("tool-bar menu") << "mnuToolBar" << "title" << "工具栏" << "Toolbar";
        QTest::newRow("undo") << "actUndo" << "text" << "撤销" << "Undo";
        QTest::newRow("redo") << "actRedo" << "text" << "恢复" << "Redo";
        QTest::newRow("position label") << "leftLabel" << "text" << "左坐标:" << "Left:";
        QTest::newRow("size label") << "heightLabel" << "text" << "高度:" << "Height:";
        QTest::newRow("output window") << "InfoOutForm" << "windowTitle" << "信息" << "Message";
    }

    void captionsFollowTheInterfaceLanguage()
    {
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // The output window is reached through its singleton, the other objects by their names in
        // the window. The cast gives both branches of the conditional the same type.
        QObject* target = object == "InfoOutForm" ? static_cast<QObject*>(InfoOutForm::GetInstance())
                                                  : Find<QObject>(object.toLatin1().constData());
        QVERIFY(target);
        const char* name = property.toLatin1().constData();
        const QByteArray prop = property.toLatin1();
        Q_UNUSED(name)
        QCOMPARE(target->property(prop).toString(), chinese);
        // The round trip matters: a switch that translated the text on display, and not the
        // Chinese source, could pass the first change and then have nothing to find on the way
        // back.
        SwitchTo("English");
        QCOMPARE(target->property(prop).toString(), english);
        SwitchTo("Chinese");
        QCOMPARE(target->property(prop).toString(), chinese);
    }

    // The output window's title runs up its left edge: the dock, opened
    // small, is kept high enough for the title of either language, at the
    // program's own font and style.
    void outputWindowShowsItsTitleWhole()
    {
        StartUp::ApplyAppearance();
        // The guard runs on every way out of the function, including the return inside a failed
        // QVERIFY2, so neither English nor the program's style sheet leaks into the following
        // tests.
        const auto plain = qScopeGuard([] {
            SwitchTo("Chinese");
            qApp->setStyleSheet(QString());
        });
        Window()->show();
        // The dock gets its real size once the window has been laid out on screen, so measuring
        // must wait until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        InfoOutForm* output = InfoOutForm::GetInstance();
        for (const char* language : {"English", "Chinese"}) {
            SwitchTo(language);
            // A language switch posts layout requests. They have to be handled before the
            // measurement, otherwise the room belonging to the previous title would be compared
            // with the new title.
            QApplication::processEvents();
            // The title is drawn upwards along the left edge, so the width of the text is what has
            // to fit into the height of the dock.
            const int need = output->fontMetrics().horizontalAdvance(output->windowTitle());
            QVERIFY2(output->TitleRoom() >= need, qPrintable(QString("%1: '%2' needs %3 of %4")
                                                                 .arg(language, output->windowTitle())
                                                                 .arg(need)
                                                                 .arg(output->TitleRoom())));
        }
    }

    void everyCaptionHasAnEnglishTranslation()
    {
        SwitchTo("English");
        // the form's and the shell's own objects (the docks re-label themselves)
        QStringList untranslated;
        // Restricted to direct children, since the docks own actions of their own. All three texts
        // of an action are tested because a tip can stay Chinese while the caption is translated.
        for (QAction* action : Window()->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (const QString& text : {action->text(), action->toolTip(), action->statusTip()}) {
                if (HasChinese(text))
                    untranslated << action->objectName() + ": " + text;
            }
        }
        // The pattern matches the three spellings used for the form's menus: "mnu...",
        // "MnuRecentOpenPrj" and plain "menu".
        for (QMenu* menu : Window()->findChildren<QMenu*>(QRegularExpression("^(mnu|Mnu|menu)"))) {
            if (HasChinese(menu->title()))
                untranslated << menu->objectName();
        }
        for (QToolBar* bar : Window()->findChildren<QToolBar*>()) {
            if (HasChinese(bar->windowTitle()))
                untranslated << bar->objectName();
        }
        for (QLabel* label : Window()->statusBar()->findChildren<QLabel*>()) {
            if (HasChinese(label->text()))
                untranslated << label->objectName();
        }
        // every control of the window and its docks, but the font families
        // with their own names
        untranslated << ChineseTexts(Window(), QFontDatabase().families() << QStringLiteral("宋体"));
        // shortcuts are their own translation and still work
        const QKeySequence save = Find<QAction>("actSavePrj")->shortcut();
        // Taken while English is active. The comparisons follow after the switch back, so they
        // check the values of the English state.
        const QKeySequence onlineEmulation = Find<QAction>("actOnlineEmulation")->shortcut();
        const QStringList states = {Window()->stateCombo->itemText(3), Window()->textStateCombo->itemText(0),
                                    Window()->textStateCombo->itemText(1), Window()->textLangCombo->itemText(0)};
        const int textStates = Window()->textStateCombo->count();
        // Everything needed from the English state has been stored by now. Switching back before
        // the first check means that a failure cannot leave the shared window in English.
        SwitchTo("Chinese");
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("; ")));
        QCOMPARE(save, QKeySequence("Ctrl+S"));
        QCOMPARE(onlineEmulation, QKeySequence("Ctrl+F5"));
        QCOMPARE(states, (QStringList{"Status3", "All Status", "Status0", "All Language"}));
        // the selectors keep every state in both languages
        QCOMPARE(textStates, 513);
        QCOMPARE(Window()->textStateCombo->count(), 513);
        QCOMPARE(Window()->textStateCombo->itemText(0), QString("所有状态"));
    }

    // Every command key of the form, in either interface language: the key
    // sequences are built from translated texts, which must give the same
    // keys.
    void commandKeysInBothLanguages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        // The expected keys are written in portable text and do not pass through the translation,
        // so they are an independent measure for what the translated key texts produce.
        const QList<QPair<const char*, const char*>> keys = {
            {"actNewPrj", "Ctrl+N"},      {"actOpenPrj", "Ctrl+O"},     {"actSavePrj", "Ctrl+S"},
            {"actCopy", "Ctrl+C"},        {"actCut", "Ctrl+X"},         {"actPaste", "Ctrl+V"},
            {"actDelete", "Del"},         {"actSelectAll", "Ctrl+A"},   {"actAddrFind", "Ctrl+F"},
            {"actAlignTop", "Ctrl+Up"},   {"actAlignBottom", "Ctrl+Down"}, {"actAlignLeft", "Ctrl+Left"},
            {"actAlignRight", "Ctrl+Right"}, {"actBuild", "F6"},        {"actOfflineEmulation", "F5"},
            {"actOnlineEmulation", "Ctrl+F5"}, {"actHelp", "F1"},
        };
        for (const auto& key : keys)
            QTest::newRow(key.first) << QString::fromLatin1(key.first) << QKeySequence(QString::fromLatin1(key.second));
        // and no other command has a key of its own
        QTest::newRow("actPrjSaveAs") << QStringLiteral("actPrjSaveAs") << QKeySequence();
        // A default QKeySequence is empty and equals the shortcut of an action that has none.
        // These rows would fail if a translated text were ever read as a key.
        QTest::newRow("actAlignHorzCenter") << QStringLiteral("actAlignHorzCenter") << QKeySequence();
        QTest::newRow("actBitBtn") << QStringLiteral("actBitBtn") << QKeySequence();
    }

    void commandKeysInBothLanguages()
    {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        QAction* command = Find<QAction>(action.toLatin1().constData());
        QVERIFY(command);
        QCOMPARE(command->shortcut(), keys);
        SwitchTo("English");
        // Stored and compared later, so that the window is back in Chinese before a check can
        // return from the function.
        const QKeySequence english = command->shortcut();
        SwitchTo("Chinese");
        QCOMPARE(english, keys);
        QCOMPARE(command->shortcut(), keys);
    }

    // The shown state starts again; the project languages and the window
    // title, which names the open project, stay.
    void languageSwitchResetsTheShownState()
    {
        // The title is remembered because the window is shared. The test sets a project title of
        // its own and restores the old one before the comparisons of the selectors.
        const QString title = Window()->windowTitle();
        Window()->setWindowTitle("QNTouch - /home/user/line 4.tq");
        Window()->curLangCombo->addItems({"L1", "L2"});
        // Index 1 and not 0, so that a reset of the project language to its first entry would be
        // noticed. In the same way state 7 is chosen below to make the expected return to state 0
        // visible.
        Window()->curLangCombo->setCurrentIndex(1);
        Window()->stateCombo->setCurrentIndex(7);
        // The entry goes behind the fixed "all languages" entry and so has index 1. After the
        // switches the box must still have 2 entries, with just the first one translated.
        Window()->textLangCombo->addItem("L1");
        SwitchTo("English");
        QCOMPARE(Window()->windowTitle(), QString("QNTouch - /home/user/line 4.tq"));
        SwitchTo("Chinese");
        QCOMPARE(Window()->windowTitle(), QString("QNTouch - /home/user/line 4.tq"));
        Window()->setWindowTitle(title);
        QCOMPARE(Window()->stateCombo->currentIndex(), 0);
        QCOMPARE(Window()->stateCombo->count(), 512);
        QCOMPARE(Window()->curLangCombo->currentIndex(), 1);
        QCOMPARE(Window()->textLangCombo->count(), 2);
        QCOMPARE(Window()->textLangCombo->itemText(1), QString("L1"));
        // The made-up project languages are removed again. curLangCombo is emptied completely,
        // while textLangCombo loses index 1 alone and keeps its fixed first entry.
        Window()->curLangCombo->clear();
        Window()->textLangCombo->removeItem(1);
    }

    // ---- Commands that cannot act yet ----

    void everyCommandActsOrSaysItCannot_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<int>("selected");   // objects selected in the shown frame
        QTest::newRow("no project") << false << 0;
        QTest::newRow("project, nothing selected") << true << 0;
        QTest::newRow("project, one object selected") << true << 1;
        QTest::newRow("project, three objects selected") << true << 3;
    }

    // Whatever state the window is in, each command of the menus and tool
    // bars is connected to something that acts, or is disabled with a
    // tooltip and a status tip that say it is not available yet.
    void everyCommandActsOrSaysItCannot()
    {
        QFETCH(bool, project);
        QFETCH(int, selected);
        Window()->show();
        if (project) {
            m_Root = OpenSettledRoot();
            // The flag is set by hand after the root has been opened, and the timer tick below
            // takes its decision on it. It has to be false again before the checks.
            g_PrjOpened = true;
            m_Root->ShowEditForm();
            Frame* frame = m_Root->editForm->NewFrame(1, "F1");
            m_Root->editForm->ShowFrame(frame);
            for (int i = 0; i < selected; ++i) {
                // The control numbers start at 1, so three selected objects get 1, 2 and 3 and do
                // not share a number.
                auto* shape = new NamedShape("位按钮", qint16(i + 1));
                frame->addItem(shape);
                shape->setSelected(true);
            }
        }
        // The tick is called directly, which brings the commands in line with the project and the
        // selection without waiting for the timer.
        Window()->timerUpdateGUI_Tick();
        const QList<QAction*> commands = Commands();
        // Guards the two lists below: if the walk found few commands or none, both would be empty
        // and the test would pass without having looked at anything.
        QVERIFY(commands.size() > 130);
        const QStringList silent = SilentCommands();
        const QStringList unreachable = UnreachableCommands();
        // Both lists have been collected, so the global flag and the window can be put back before
        // the first check that may return.
        g_PrjOpened = false;
        Window()->hide();
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join("; ")));
        // Reachability is demanded just for an open project; without one a whole menu may be
        // disabled while commands in it remain enabled.
        if (project)
            QVERIFY2(unreachable.isEmpty(), qPrintable("behind a disabled menu: " + unreachable.join("; ")));
        // inverting the selection acts while a project is open
        QCOMPARE(Find<QAction>("actOppositeSel")->isEnabled(), project);
        QCOMPARE(Find<QAction>("actOppositeSel")->statusTip(), QString("反向选择"));
    }

    // A command of the form whose window has no slot for it yet is shown
    // disabled, its tooltip and status tip saying so in the interface
    // language; once marked off, it has its own tips again.
    void aCommandWithoutItsSlotSaysItIsNotAvailable()
    {
        // A plain QObject has none of the main window's slots. The same object name therefore
        // gives false against this object and true against the real window two lines further on.
        QObject window;
        QAction command(QStringLiteral("反向选择"), &window);
        command.setObjectName(QStringLiteral("actOppositeSel"));
        command.setStatusTip(QStringLiteral("反向选择"));
        QVERIFY(!CommandAvailability::ActionActs(&command, &window));
        QVERIFY(CommandAvailability::ActionActs(Find<QAction>("actOppositeSel"), Window()));
        CommandAvailability::MarkNotAvailable(&command);
        QVERIFY(!command.isEnabled());
        QCOMPARE(command.toolTip(), QString("此功能尚未提供"));
        QCOMPARE(command.statusTip(), QString("此功能尚未提供"));
        SwitchTo("English");
        // Marking an action that is already marked renews the text in the new language. It must
        // not take the Chinese notice for the action's own tip: the checks after ClearMark still
        // get the original back.
        CommandAvailability::MarkNotAvailable(&command);
        const QString english = command.toolTip();
        SwitchTo("Chinese");
        QCOMPARE(english, QString("This function is not available yet"));
        // True because there was a mark to remove. The second call, at the end, finds none and
        // returns false, so a caller can tell whether anything changed.
        QVERIFY(CommandAvailability::ClearMark(&command));
        QCOMPARE(command.statusTip(), QString("反向选择"));
        // The tool tip was not set in this test. QAction then falls back to its text, so clearing
        // the mark has to leave the tip unset or equal to that text.
        QCOMPARE(command.toolTip(), QString("反向选择"));
        QVERIFY(!CommandAvailability::ClearMark(&command));
    }

    void menusShowTheTooltips()
    {
        // QMenu hides the tool tips of its actions unless told otherwise. The notice that a
        // command is not available would then not appear in the menus.
        for (QMenu* menu : Window()->menuBar()->findChildren<QMenu*>())
            QVERIFY2(menu->toolTipsVisible(), qPrintable(menu->objectName()));
    }

    // ---- The project tree's commands ----

    // The text library and HMI configuration entries open their dialogs on
    // a double click; entries whose dialogs are not built yet are greyed and
    // say so.
    void textLibraryOpensFromTheTree()
    {
        // Takes the place of running dialogs modally: they are recorded in execed and the call
        // returns at once. The test deletes the recorded dialogs itself after examining them.
        FakeUiService ui;
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        tree->show();
        // An entry below a collapsed branch has an empty rectangle, so the tree is expanded and
        // its events are handled before positions are taken from it.
        tree->treePrj->expandAll();
        QCoreApplication::processEvents();
        auto doubleClick = [&](QTreeWidgetItem* item) {
            // The mouse events go to a point of the viewport, so the entry must first be scrolled
            // into the visible part.
            tree->treePrj->scrollToItem(item);
            const QPoint at = tree->treePrj->visualItemRect(item).center();
            // the user selects the entry, then opens it
            QTest::mouseClick(tree->treePrj->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseDClick(tree->treePrj->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };

        // without a project nothing opens
        doubleClick(tree->itemTextLib);
        QVERIFY(ui.execed.isEmpty());

        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        doubleClick(tree->itemTextLib);
        // The flag is true just around the double click. The checks after it may return early and
        // would otherwise leave a project marked as open for the later tests.
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 1);
        auto* library = qobject_cast<TextLibDlg*>(ui.execed.first());
        QVERIFY(library);
        QCOMPARE(library->parentWidget(), static_cast<QWidget*>(Window()));
        delete library;
        QVERIFY(tree->itemTextLib->flags() & Qt::ItemIsEnabled);
        QVERIFY(tree->itemTextLib->toolTip(0).isEmpty());

        // the HMI configuration opens on the project's configuration
        QVERIFY(tree->itemHMIParam->flags() & Qt::ItemIsEnabled);
        g_PrjOpened = true;
        doubleClick(tree->itemHMIParam);
        g_PrjOpened = false;
        // execed still holds the pointer to the deleted first dialog, so the count goes on to 2.
        // From here on the new dialog must be read with last(), because first() no longer points
        // to a living object.
        QCOMPARE(ui.execed.size(), 2);
        auto* config = qobject_cast<HMIConfigDlg*>(ui.execed.last());
        QVERIFY(config);
        QCOMPARE(config->parentWidget(), static_cast<QWidget*>(Window()));
        delete config;

        // the alarm branch opens the alarm list
        QVERIFY(tree->itemAlarm->flags() & Qt::ItemIsEnabled);
        QVERIFY(tree->itemAlarm->toolTip(0).isEmpty());
        g_PrjOpened = true;
        doubleClick(tree->itemAlarm);
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 3);
        auto* alarms = qobject_cast<AlarmTableDlg*>(ui.execed.last());
        QVERIFY(alarms);
        QCOMPARE(alarms->parentWidget(), static_cast<QWidget*>(Window()));
        delete alarms;
        // Takes the deleted alarm list out of the record, so the recipe dialog brings the count to
        // 3 once more and the macro editor after it to 4.
        ui.execed.removeLast();
        // the recipe branch opens the recipe dialog on a new recipe
        QVERIFY(tree->itemRecipe->flags() & Qt::ItemIsEnabled);
        QVERIFY(tree->itemRecipe->toolTip(0).isEmpty());
        g_PrjOpened = true;
        doubleClick(tree->itemRecipe);
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 3);
        auto* recipe = qobject_cast<RecipeDataDlg*>(ui.execed.last());
        QVERIFY(recipe);
        QCOMPARE(recipe->parentWidget(), static_cast<QWidget*>(Window()));
        delete recipe;
        // the global macros open the macro editor on the global set
        g_PrjOpened = true;
        // Calls the slot with the entry and column 0, so this part checks what the entry opens
        // without depending on the mouse or on the entry's position.
        Window()->treePrjDoubleClicked(tree->itemGlobalMacro, 0);
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 4);
        auto* macros = qobject_cast<MacroEditForm*>(ui.execed.last());
        QVERIFY(macros);
        QCOMPARE(macros->windowTitle(), QString("宏指令编辑 - 全局"));
        delete macros;

        // without its dialog the branch says so, in either language
        MainWindow::RecordDialogs withoutAlarms = MainWindow::DataCollectionDialogs();
        // The built-in set is taken as a value and one member is emptied. A null function for a
        // branch means that its dialog is missing, which must disable the entry and give it the
        // notice.
        withoutAlarms.alarmList = nullptr;
        Window()->SetRecordDialogs(withoutAlarms);
        QVERIFY(!(tree->itemAlarm->flags() & Qt::ItemIsEnabled));
        QCOMPARE(tree->itemAlarm->toolTip(0), QString("此功能尚未提供"));
        SwitchTo("English");
        const QString english = tree->itemAlarm->toolTip(0);
        SwitchTo("Chinese");
        // The full set goes back before the last comparison, since the window would otherwise keep
        // a disabled alarm branch for the tests that follow.
        Window()->SetRecordDialogs(MainWindow::DataCollectionDialogs());
        QCOMPARE(english, QString("This function is not available yet"));
        Window()->hide();
    }

    // Each settings entry opens its dialog on the open project's record,
    // with the main window as parent; the password dialog also from its
    // menu command.
    void settingsEntriesOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog");
        // The first column is either a key of the map of tree entries or, as in the last row, the
        // name of an action. The second one is the class name of the expected dialog.
        QTest::newRow("languages") << "itemMultiLang" << "MultiLangDlg";
        QTest::newRow("status words") << "itemHMIStatus" << "HMIStatusDlg";
        QTest::newRow("PLC control") << "itemPLCControl" << "PLCControlDlg";
        QTest::newRow("clock") << "itemClockSync" << "ClockSyncDlg";
        QTest::newRow("password") << "itemPrjEncrypt" << "PrjEncryptDlg";
        QTest::newRow("password from the menu") << "actPrjEncrypt" << "PrjEncryptDlg";
    }
    void settingsEntriesOpenTheirDialogs()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        FakeUiService ui;
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        const QMap<QString, QTreeWidgetItem*> items{
            {"itemMultiLang", tree->itemMultiLang}, {"itemHMIStatus", tree->itemHMIStatus},
            {"itemPLCControl", tree->itemPLCControl}, {"itemClockSync", tree->itemClockSync},
            {"itemPrjEncrypt", tree->itemPrjEncrypt}};
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        // The availability is worked out again with the project flag already set, so the item
        // flags read below belong to the open project and not to the state of an earlier test.
        Window()->RefreshCommandAvailability();
        // A name missing from the map is taken as an action and triggered through the menu
        // command, so both ways must end in the same dialog class and parent.
        if (items.contains(entry)) {
            QVERIFY(items.value(entry)->flags() & Qt::ItemIsEnabled);
            Window()->treePrjDoubleClicked(items.value(entry), 0);
        } else {
            Find<QAction>(qPrintable(entry))->trigger();
        }
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 1);
        // Comparing the class name of the meta object spares a cast per dialog. It works for
        // classes with Q_OBJECT; without that macro the name of the nearest base class that has it
        // would be returned.
        QCOMPARE(QString(ui.execed.first()->metaObject()->className()), dialog);
        QCOMPARE(ui.execed.first()->parentWidget(), static_cast<QWidget*>(Window()));
        delete ui.execed.first();
    }

    // A connection's entry opens the connection settings on its page; after
    // OK the connection node lists the enabled connections anew.
    void connectionsOpenFromTheTree()
    {
        FakeUiService ui;
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window()));
        tree->show();
        m_Root = OpenSettledRoot();
        HConnect& com2 = *m_Root->commConnect->connects[2];
        com2.enabled = true;
        com2.name = "PLC2";
        // The connection was changed directly in the record, so the tree has to load it before the
        // entry exists. One child then proves that just the enabled connection is listed.
        tree->LoadConnections();
        tree->treePrj->expandAll();
        QCoreApplication::processEvents();
        QCOMPARE(tree->itemConnect->childCount(), 1);
        QVERIFY(tree->itemConnect->flags() & Qt::ItemIsEnabled);

        int page = -1;
        // Plays the user while the dialog would be running. The page is read first, before the
        // edits can change it, and the OK button is clicked so that the dialog's own route to
        // saving is taken.
        ui.onExec = [&page](QDialog* dialog) {
            page = dialog->findChild<QTabWidget*>("tabwCommSet")->currentIndex();
            dialog->findChild<QCheckBox*>("ckbEnableCOM1")->setChecked(true);
            dialog->findChild<QLineEdit*>("editCOM1ConnName")->setText("PLC1");
            dialog->findChild<QDialogButtonBox*>("BtnBox")->button(QDialogButtonBox::Ok)->click();
            return dialog->result();
        };
        // Valid up to the double click: after OK the node is filled again. The names are therefore
        // read from the node's children afterwards and not through this pointer.
        QTreeWidgetItem* entry = tree->itemConnect->child(0);
        tree->treePrj->scrollToItem(entry);
        const QPoint at = tree->treePrj->visualItemRect(entry).center();
        // the user selects the entry, then opens it
        QTest::mouseClick(tree->treePrj->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Set after the single click, so that the selecting click happens without the project flag
        // and just the double click can open something.
        g_PrjOpened = true;
        QTest::mouseDClick(tree->treePrj->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        g_PrjOpened = false;
        QCOMPARE(ui.execed.size(), 1);
        QVERIFY(qobject_cast<ConnectDlg*>(ui.execed.first()));
        // The pages count from 0: the connection at index 2 opens page 1.
        QCOMPARE(page, 1);
        QStringList names;
        for (int i = 0; i < tree->itemConnect->childCount(); ++i)
            names << tree->itemConnect->child(i)->text(0);
        // PLC1 was enabled last and yet comes first, so the entries follow the order of the
        // connections and not the order in which they were switched on.
        QCOMPARE(names, (QStringList{"PLC1", "PLC2"}));
        Window()->hide();
    }

    // ---- Switching the interface language from the menu ----

    // The Setting menu's language actions re-label the window from the
    // English catalogue and back; one of the two is ticked.
    void languageMenuSwitches()
    {
        // A second copy of the catalogue, loaded but not installed. It serves as the reference for
        // the expected texts and does not affect what the window shows.
        QTranslator catalogue;
        QVERIFY(catalogue.load(":/lang/English"));
        SwitchTo("Chinese");
        QSettings config(m_App->FilePath("Config.ini"), QSettings::IniFormat);
        config.setValue("Lang/CurLang", "Chinese");
        // g_ConfigIni points to a local object from the next line on. The old pointer must be put
        // back before this function ends, or the global would refer to a destroyed object.
        QSettings* savedConfig = g_ConfigIni;
        g_ConfigIni = &config;

        // the form's texts in Chinese, to compare with afterwards
        QMap<QObject*, QString> chinese;
        // Keyed by object and not by text, so the same action or menu can be asked again after
        // each switch even when two of them share a caption.
        for (QAction* action : Window()->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
            chinese[action] = action->text();
        for (QMenu* menu : Window()->menuBar()->findChildren<QMenu*>())
            chinese[menu] = menu->title();
        // A state other than the first, so that the return to index 0 after the switch can be
        // seen.
        Window()->stateCombo->setCurrentIndex(7);
        // wide enough for the tool bars to show every selector
        Window()->showNormal();
        Window()->resize(2000, 900);

        Find<QAction>("actLangEnglish")->trigger();
        // the tool bars' selectors show their longest entries whole
        QCoreApplication::processEvents();
        for (QComboBox* combo : {Window()->stateCombo, Window()->textLangCombo, Window()->textStateCombo}) {
            int longest = 0;
            // The width is measured over the translated entries, which can be longer than the
            // Chinese ones. It must be strictly exceeded, because the frame and the arrow of the
            // box need room too.
            for (int i = 0; i < combo->count(); ++i)
                longest = qMax(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
            QVERIFY2(combo->isVisible(), qPrintable(combo->objectName()));
            QVERIFY2(combo->width() >= combo->sizeHint().width() && combo->width() > longest,
                     qPrintable(combo->objectName()));
        }
        QCOMPARE(g_CurLang, QString("English"));
        QVERIFY(Find<QAction>("actLangEnglish")->isChecked());
        QVERIFY(!Find<QAction>("actLangChinese")->isChecked());
        QStringList wrong;
        for (auto it = chinese.begin(); it != chinese.end(); ++it) {
            // The catalogue is asked with the Chinese source text in the window's own context.
            // QTranslator expects that text as UTF-8.
            const QString expected = catalogue.translate("MainWindow", it.value().toUtf8().constData());
            // The map holds menus and actions and nothing else, so whatever is not a QMenu can be
            // cast to QAction.
            const QString shown = qobject_cast<QMenu*>(it.key()) ? static_cast<QMenu*>(it.key())->title()
                                                                 : static_cast<QAction*>(it.key())->text();
            // An empty answer means that the catalogue has no entry in this context; such a text
            // is passed over here and not counted as wrong.
            if (!expected.isEmpty() && shown != expected)
                wrong << it.value() + " -> " + shown + " (catalogue: " + expected + ")";
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
        QCOMPARE(Find<QAction>("actLangEnglish")->text(), QString("English"));
        QCOMPARE(PrjManagerForm::GetInstance()->windowTitle(), QString("Project Manager"));
        QCOMPARE(ToolBoxForm::GetInstance()->windowTitle(), QString("Control Box"));
        QCOMPARE(CommonToolForm::GetInstance()->windowTitle(), QString("Common Tool"));
        QCOMPARE(InfoOutForm::GetInstance()->windowTitle(), QString("Message"));
        QCOMPARE(Find<QAction>("actOppositeSel")->toolTip(), QString("Reverse Select"));
        QCOMPARE(Window()->stateCombo->currentIndex(), 0);
        QCOMPARE(Window()->stateCombo->currentText(), QString("Status0"));
        // the switch itself writes nothing; closing writes the choice
        QCOMPARE(config.value("Lang/CurLang").toString(), QString("Chinese"));
        // The check before this line still finds "Chinese" in the file and the one after it
        // "English", which shows that saving and not switching writes the choice.
        StartUp::SaveSettings();
        QCOMPARE(config.value("Lang/CurLang").toString(), QString("English"));

        // the language in use again: the same texts
        const QString grid = Find<QAction>("actGrid")->text();
        // Triggering a checkable action normally turns its tick off. Choosing the language already
        // in use must leave it ticked and the texts unchanged.
        Find<QAction>("actLangEnglish")->trigger();
        QVERIFY(Find<QAction>("actLangEnglish")->isChecked());
        QCOMPARE(Find<QAction>("actGrid")->text(), grid);

        Find<QAction>("actLangChinese")->trigger();
        // Restored right after the last switch and before the remaining checks, which may return
        // while the local settings object is being destroyed.
        g_ConfigIni = savedConfig;
        QCOMPARE(g_CurLang, QString("Chinese"));
        QVERIFY(Find<QAction>("actLangChinese")->isChecked());
        QVERIFY(!Find<QAction>("actLangEnglish")->isChecked());
        for (auto it = chinese.begin(); it != chinese.end(); ++it) {
            const QString shown = qobject_cast<QMenu*>(it.key()) ? static_cast<QMenu*>(it.key())->title()
                                                                 : static_cast<QAction*>(it.key())->text();
            QCOMPARE(shown, it.value());
        }
        QCOMPARE(Find<QAction>("actOppositeSel")->toolTip(), QString("反向选择"));
        QCOMPARE(ToolBoxForm::GetInstance()->windowTitle(), QString("控件箱"));
        // every state stays selectable after a switch
        QCOMPARE(Window()->textStateCombo->count(), 513);
        Window()->hide();
    }

    void languageSwitchRenamesTheUserManagementWindow_data()
    {
        QTest::addColumn<bool>("project");
        QTest::newRow("no project: no entry, nothing renamed") << false;
        QTest::newRow("project") << true;
    }

    void languageSwitchRenamesTheUserManagementWindow()
    {
        QFETCH(bool, project);
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        PopupForm* system = nullptr;
        // Removes rows left by earlier tests. Without a project no system window rows may appear,
        // and the case without one checks exactly that.
        tree->ClearTree();
        if (project) {
            m_Root = OpenSettledRoot();
            g_PrjOpened = true;
            system = new PopupForm(1001, "用户管理", m_Root->editForm);
            // Two system windows are listed: the first is expected to be renamed by the switch,
            // while 1002 keeps its name and shows that the renaming does not reach the others.
            m_Root->editForm->sysWindowList << system;
            m_Root->editForm->sysWindowList << new PopupForm(1002, "密码", m_Root->editForm);
            tree->LoadTree(false);
            // Building the windows and the tree may count as changes. Clearing them here means
            // that GetChangeText can report just what the language switch itself did.
            QNProject::ClearModified();
        }
        SwitchTo("English");
        // A lambda called on the spot, so that the rows are copied while English is shown and the
        // list can still be const.
        const QStringList englishRows = [&] {
            QStringList rows;
            for (int i = 0; i < tree->itemSysDialogs->childCount(); ++i)
                rows << tree->itemSysDialogs->child(i)->text(0);
            return rows;
        }();
        const QString englishName = system ? system->Name() : QString();
        QString changes;
        const bool modified = QNProject::GetChangeText(changes);
        SwitchTo("Chinese");
        g_PrjOpened = false;
        if (!project) {
            QVERIFY(englishRows.isEmpty());
            return;
        }
        // The tree row reads "UserManagement" without a blank, while the window's name is "User
        // Management" with one. Both are fixed here, as well as the untouched second row.
        QCOMPARE(englishRows, (QStringList{"1001:UserManagement", "1002:密码"}));
        QCOMPARE(englishName, QString("User Management"));
        // Renaming for the language is not an edit by the user, so it must not cause a question
        // about saving when the project is closed.
        QVERIFY(!modified);
        QCOMPARE(tree->itemSysDialogs->child(0)->text(0), QString("1001:用户管理"));
        QCOMPARE(system->Name(), QString("用户管理"));
        tree->ClearTree();
    }

    // Every dock, the output window and the edited screen after a switch to
    // English and back, twice: the texts of a switch are the same each time,
    // English has no Chinese left, Chinese comes back whole, and what the
    // user had selected stays selected.
    void languageSwitchKeepsTextsAndSelectionsInEveryWindow()
    {
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
        CommonToolForm* common = CommonToolForm::GetInstance();
        InfoOutForm* output = InfoOutForm::GetInstance();
        SwitchTo("Chinese");
        m_Root = OpenSettledRoot();
        g_PrjOpened = true;
        m_Root->ShowEditForm();
        Frame* frame = m_Root->editForm->NewFrame(7, "Main");
        // The screen and the object get names without Chinese characters, so a Chinese text found
        // after the switch must come from the interface and not from the project.
        auto* shape = new NamedShape("Lamp", 1);
        frame->addItem(shape);
        shape->setSelected(true);
        tree->ClearTree();
        tree->LoadTree(false);
        tree->treePrj->setCurrentItem(tree->itemFrames->child(0));
        // a toolbox entry on the second page, made selectable by its type
        const int kind = toolbox->lists[1]->item(2)->type();
        // The list item's type is the object kind. Registering it and refreshing the toolbox makes
        // the entry selectable, which the selection check below needs.
        RegisterShapeKinds({kind});
        toolbox->Retranslate();
        toolbox->toolBox->setCurrentIndex(1);
        toolbox->lists[1]->setCurrentRow(2);
        common->AddTools(kind, true);
        common->List()->setCurrentRow(common->List()->count() - 1);
        // One message with two line breaks gives three rows, so that row 1 has a neighbour on both
        // sides and a shifted selection is noticed.
        output->AddMessage("row 0\nrow 1\nrow 2", 0);
        output->MessageTable()->selectRow(1);
        Window()->curLangCombo->addItems({"L1", "L2"});
        Window()->curLangCombo->setCurrentIndex(1);

        // Gathers the shown texts afresh at each call, in a fixed order, so two lists can be
        // compared directly. The four dock titles come first, which the last comparison of the
        // test uses with mid(0, 4).
        const auto texts = [&] {
            QStringList all{tree->windowTitle(), toolbox->windowTitle(), common->windowTitle(), output->windowTitle()};
            // Goes through the tree depth first, a parent before its children, so a moved row
            // changes the list as well as a changed caption.
            std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
                all << item->text(0);
                for (int i = 0; i < item->childCount(); ++i)
                    walk(item->child(i));
            };
            for (int i = 0; i < tree->treePrj->topLevelItemCount(); ++i)
                walk(tree->treePrj->topLevelItem(i));
            for (int page = 0; page < toolbox->toolBox->count(); ++page) {
                all << toolbox->toolBox->itemText(page);
                for (int row = 0; row < toolbox->lists[page]->count(); ++row)
                    all << toolbox->lists[page]->item(row)->text() << toolbox->lists[page]->item(row)->toolTip();
            }
            for (int row = 0; row < common->List()->count(); ++row)
                all << common->List()->item(row)->text();
            for (int row = 0; row < output->MessageTable()->rowCount(); ++row)
                all << output->MessageTable()->item(row, 0)->text();
            return all;
        };
        // Selections are written as positions and not as texts, so the same list is expected in
        // both languages.
        const auto selections = [&] {
            QStringList chosen;
            // Takes the index within the parent, so the selected entry must not be a top-level
            // one, whose parent is null. The first screen below itemFrames meets this and gives
            // "tree 0".
            for (QTreeWidgetItem* item : tree->treePrj->selectedItems())
                chosen << "tree " + QString::number(item->parent()->indexOfChild(item));
            chosen << "toolbox page " + QString::number(toolbox->toolBox->currentIndex());
            for (QListWidgetItem* item : toolbox->lists[1]->selectedItems())
                chosen << "toolbox " + QString::number(toolbox->lists[1]->row(item));
            for (QListWidgetItem* item : common->List()->selectedItems())
                chosen << "common " + QString::number(common->List()->row(item));
            for (QTableWidgetItem* item : output->MessageTable()->selectedItems())
                chosen << "output " + QString::number(item->row());
            chosen << "language " + QString::number(Window()->curLangCombo->currentIndex());
            chosen << "scene " + QString::number(frame->selectedItems().size());
            return chosen;
        };
        const QStringList chinese = texts();
        const QStringList chosen = selections();
        QCOMPARE(chosen, (QStringList{"tree 0", "toolbox page 1", "toolbox 2", "common 0", "output 1",
                                      "language 1", "scene 1"}));

        QList<QStringList> english;
        // The second round starts from texts that have already been switched once. A caption that
        // grows, loses a number or is translated twice would differ from the first round.
        for (int round = 0; round < 2; ++round) {
            SwitchTo("English");
            english << texts();
            QCOMPARE(selections(), chosen);
            SwitchTo("Chinese");
            QCOMPARE(texts(), chinese);
            QCOMPARE(selections(), chosen);
        }
        QCOMPARE(english.at(1), english.at(0));
        QStringList untranslated;
        for (const QString& text : english.at(0)) {
            if (HasChinese(text))
                untranslated << text;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("; ")));
        // the dock titles read as the switch gives them
        QCOMPARE(english.at(0).mid(0, 4), (QStringList{"Project Manager", "Control Box", "Common Tool", "Message"}));

        // Undoes what the test added to the shared docks and selectors, so that the tests after it
        // find them without a project.
        g_PrjOpened = false;
        tree->ClearTree();
        common->List()->clear();
        Window()->curLangCombo->clear();
    }

    // A command becomes available by itself once its object type is
    // registered: the last kind of the toolbox that no family has built yet.
    void registeredTypeMakesItsCommandAvailable()
    {
        // Null when no toolbox kind is left unbuilt. The test then skips itself, as there is no
        // command whose change from unavailable to available could be watched.
        const ObjectTypeRow* unbuilt = UnbuiltToolboxRow();
        if (!unbuilt)
            QSKIP("every object type of the toolbox is built");
        QAction* command = Find<QAction>(unbuilt->toolbox.action);
        QVERIFY(!command->isEnabled());
        QCOMPARE(command->toolTip(), QString("此功能尚未提供"));
        // Registering alone does not touch the action; the refresh on the next line looks the kind
        // up again and enables the command.
        RegisterShapeKinds({unbuilt->toolbox.kind});
        Window()->RefreshCommandAvailability();
        QVERIFY(command->isEnabled());
        // With the notice gone the tool tip falls back to the caption. The status tip has to be
        // empty, or the notice would remain visible in the status bar.
        QCOMPARE(command->toolTip(), command->text());
        QVERIFY(command->statusTip().isEmpty());
        SwitchTo("English");
        const QString english = command->toolTip();
        SwitchTo("Chinese");
        QCOMPARE(english, QString::fromLatin1(unbuilt->toolbox.english));
        // Looks at all commands once more, since enabling this one must not leave it half marked
        // or disturb the others.
        QVERIFY(SilentCommands().isEmpty());
    }

    // ---- The picture library ----

    void galleryOpensThePictureLibrary()
    {
        // its custom libraries live in a folder of the test's own
        QTemporaryDir documents;
        const QString saved = g_CustomImgLibDir;
        // Redirected before the command is triggered, because the dialog is created during
        // trigger(). The old folder is put back before the checks can return.
        g_CustomImgLibDir = documents.path();
        FakeUiService ui;
        Find<QAction>("actImgLib")->trigger();
        g_CustomImgLibDir = saved;
        QCOMPARE(ui.execed.size(), 1);
        auto* library = qobject_cast<ImgLibDlg*>(ui.execed.first());
        QVERIFY(library);
        QCOMPARE(library->parentWidget(), static_cast<QWidget*>(Window()));
        delete library;
    }

    // ---- The about box ----

    void aboutBoxShowsProductAndVersion()
    {
        FakeUiService ui;
        Find<QAction>("actAbout")->trigger();
        QCOMPARE(ui.execed.size(), 1);
        auto* box = qobject_cast<AboutDlg*>(ui.execed.first());
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(Window()));
        QCOMPARE(box->windowTitle(), QString("产品信息"));
        // The box deletes itself when closed, so unlike the other dialog tests this one does not
        // call delete on it.
        QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QVERIFY(box->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(!(box->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(box->font().pointSize(), 11);

        const QList<QLabel*> labels = box->findChildren<QLabel*>();
        // Logo, code, product, note and company, which are looked up by name below.
        QCOMPARE(labels.size(), 5);
        auto* logo = box->findChild<QLabel*>("lbLogo");
        auto* code = box->findChild<QLabel*>("lbQRCode");
        QCOMPARE(logo->geometry(), QRect(4, 4, 80, 60));
        QCOMPARE(code->geometry(), QRect(6, 100, 90, 90));
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!code->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(logo->hasScaledContents());
        auto* product = box->findChild<QLabel*>("lbProduct");
        QCOMPARE(product->text(), QString("触摸屏组态软件工具\n\nQNTouch-V110"));
        QCOMPARE(product->pos(), QPoint(112, 15));
        // resized to the text, never cut
        QVERIFY(product->width() >= product->sizeHint().width());
        auto* note = box->findChild<QLabel*>("lbNote");
        QCOMPARE(note->text(), QString("注：软件受相关法律保护。"));
        QCOMPARE(note->pos(), QPoint(112, 150));
        // Two line breaks, so three lines; the wording itself is not part of the check.
        QVERIFY(box->findChild<QLabel*>("lbCompany")->text().count('\n') == 2);
        // closing deletes it
        QPointer<AboutDlg> guard(box);
        box->close();
        // Deletion on close is deferred to the event loop, so the guarded pointer is polled until
        // it becomes null.
        QTRY_VERIFY(guard.isNull());
    }

    void aboutBoxInEnglish()
    {
        SwitchTo("English");
        // Built directly and not through the menu, since just the texts matter. They are copied
        // out before the box is deleted and the language is switched back.
        AboutDlg* box = new AboutDlg(Window());
        const QString title = box->windowTitle();
        const QString product = box->findChild<QLabel*>("lbProduct")->text();
        const QString note = box->findChild<QLabel*>("lbNote")->text();
        const QString company = box->findChild<QLabel*>("lbCompany")->text();
        delete box;
        SwitchTo("Chinese");
        QCOMPARE(title, QString("Product Information"));
        QCOMPARE(product, QString("Touch screen configuration software tool\n\nQNTouch-V110"));
        QCOMPARE(note, QString("Note: the software is protected by relevant laws."));
        QVERIFY(!HasChinese(company));
    }

    // ---- The output window ----

    void outputWindowIsABottomDock()
    {
        InfoOutForm* output = InfoOutForm::GetInstance();
        QCOMPARE(Window()->dockWidgetArea(output), Qt::BottomDockWidgetArea);
        QCOMPARE(output->allowedAreas(), Qt::BottomDockWidgetArea);
        // 15 is the sum of the QDockWidget features closable 1, movable 2, floatable 4 and
        // vertical title bar 8. The last one is why the title runs along the left edge and needs
        // height.
        QCOMPARE(int(output->features()), 15);
        // opens 100 pixels high and may be dragged taller, docked or floating
        QVERIFY(output->maximumHeight() >= 100000);
        // Qt raises the minimum to what the docked title bar needs
        QVERIFY(output->minimumHeight() >= 20 && output->minimumHeight() <= 100);
        QTableWidget* table = output->MessageTable();
        QCOMPARE(table->palette().color(QPalette::Inactive, QPalette::Base), QColor(235, 235, 235));
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->verticalHeader()->defaultSectionSize(), 16);
        QVERIFY(!table->showGrid());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
        // the last dock in the View menu, followed by the tool-bar menu
        const QList<QAction*> view = Find<QMenu>("mnuView")->actions();
        // Makes sure that the second last entry exists before it is read with at().
        QVERIFY(view.size() >= 2);
        QCOMPARE(view.at(view.size() - 2), output->toggleViewAction());
        QCOMPARE(view.last()->menu(), Find<QMenu>("mnuToolBar"));
    }

    void messagesBecomeOneRowPerLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("icons");  // level icon per row, 0 none
        // The text is cut at line breaks and empty parts are kept as rows. The icon goes to
        // non-empty lines: "first", "" and "third" at level 2 give the icons 2, 0 and 2.
        QTest::newRow("empty middle line, error") << "first\n\nthird" << 2 << QStringList{"first", "", "third"}
                                                   << QList<int>{2, 0, 2};
        QTest::newRow("leading line break") << "\nwarning" << 1 << QStringList{"", "warning"} << QList<int>{0, 1};
        // Levels other than 1 and 2 show no icon in these rows, whether it is the plain level 0 or
        // an unknown one such as 5. The text appears all the same.
        QTest::newRow("unknown level: no icon") << "five" << 5 << QStringList{"five"} << QList<int>{0};
        QTest::newRow("information") << "plain" << 0 << QStringList{"plain"} << QList<int>{0};
        QTest::newRow("trailing line break") << "end\n" << 2 << QStringList{"end", ""} << QList<int>{2, 0};
    }

    void messagesBecomeOneRowPerLine()
    {
        QFETCH(QString, text);
        QFETCH(int, level);
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, icons);
        // A row that was there before. It shows that a message is added at the end and is the
        // reason for the offset of one in the comparisons below.
        InfoOutForm::GetInstance()->AddMessage("before", 0);
        InfoOutForm::GetInstance()->AddMessage(text, level);
        const QList<OutputRow> shown = OutputRows();
        QCOMPARE(shown.size(), rows.size() + 1);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(shown.at(i + 1).text, rows.at(i));
            // An expected level of 0 is compared with a null image, so a blank but existing icon
            // would fail.
            QCOMPARE(shown.at(i + 1).icon, icons.at(i) ? LevelIcon(icons.at(i)) : QImage());
        }
    }

    // A burst of messages shows its last row once the burst is in.
    void aBurstEndsScrolledToItsLastRow()
    {
        InfoOutForm* output = InfoOutForm::GetInstance();
        const bool floating = output->isFloating();
        // Floating, the window can be made 120 pixels high regardless of the main window's layout.
        // 500 rows of 16 pixels need 8000, so a scroll bar is certain.
        output->setFloating(true);
        output->resize(400, 120);
        output->show();
        QVERIFY(QTest::qWaitForWindowExposed(output));
        for (int i = 0; i < 500; ++i)
            output->AddMessage(QString("row %1").arg(i), 0);
        QTableWidget* table = output->MessageTable();
        // Scrolling happens once the burst is in and needs the event loop, so the range and the
        // position are polled and not read at once.
        QTRY_VERIFY(table->verticalScrollBar()->maximum() > 0);
        QTRY_COMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
        QVERIFY(table->viewport()->rect().intersects(table->visualItemRect(table->item(table->rowCount() - 1, 0))));
        output->actClearAllMsg_triggered();
        output->hide();
        // Returns the shared dock to its former place, since other tests look at its docking area
        // and its title room.
        output->setFloating(floating);
    }

    void clearingRemovesEveryRow()
    {
        InfoOutForm::GetInstance()->AddMessage("a\nb", 1);
        InfoOutForm::GetInstance()->actClearAllMsg_triggered();
        QCOMPARE(InfoOutForm::GetInstance()->MessageTable()->rowCount(), 0);
        // the context menu offers exactly that
        InfoOutForm::GetInstance()->AddMessage("c", 0);
        // The context menu blocks while it is open, so this must be queued beforehand. The zero
        // timer fires inside the menu's own event loop, where the menu is the active popup.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QString("清除"));
            menu->actions().first()->trigger();
            // Closing the menu lets the blocked call below return; triggering the action from code
            // does not do that by itself.
            menu->close();
        });
        InfoOutForm::GetInstance()->OntableOutInfoContextMenuRequested(QPoint());
        QCOMPARE(InfoOutForm::GetInstance()->MessageTable()->rowCount(), 0);
    }

    void doubleClickLocatesTheObject_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("row");          // row double-clicked
        QTest::addColumn<QString>("shown");    // screen shown afterwards ("" unchanged)
        QTest::addColumn<QString>("selected"); // object selected afterwards ("" none)
        // The title in row 0 tells what kind of search wrote the rows. The line is then read in
        // parts: kind of screen, number 002, name F2, and the object with its four-digit number
        // 0007.
        QTest::newRow("address search, frame")
            << "查找地址 D100" << "位置: 画面-002:F2-位按钮0007-写入地址" << 1 << "F2" << "F2 bit button";
        // System windows have their own kind word and number range. "S1003" is the key under which
        // this test keeps the window and not a name shown in the program.
        QTest::newRow("address check, system window 1003")
            << "检查地址合法性" << "错误:系统窗口-1003:用户管理-位按钮0007-写入地址" << 1 << "S1003" << "S1003 bit button";
        QTest::newRow("address check, pop-up window")
            << "检查地址合法性" << "错误:窗口-005:W5-位按钮0007-读取地址" << 1 << "W5" << "W5 bit button";
        // what the build's check writes: a blank after the colon
        QTest::newRow("address check as the build writes it, frame")
            << "检查地址合法性" << "错误: 画面-002:F2-位按钮0007-写入地址 地址范围超限" << 1 << "F2" << "F2 bit button";
        QTest::newRow("address check as the build writes it, system window")
            << "检查地址合法性" << "错误: 系统窗口-1003:用户管理-位按钮0007-写入地址 设备无此寄存器" << 1 << "S1003"
            << "S1003 bit button";
        // The row names an object that does exist on F2, but under a macro search title the screen
        // is opened and no object is selected.
        QTest::newRow("macro search opens the screen only")
            << "查找宏指令 SetBit" << "位置: 画面-002:F2-位按钮0007" << 1 << "F2" << "";
        // Row 0 is the title, so double-clicking it does nothing, even though the line below it
        // could be located.
        QTest::newRow("title row itself") << "检查地址合法性" << "错误:画面-002:F2-位按钮0007-x" << 0 << "" << "";
        QTest::newRow("deleted screen") << "查找地址 D100" << "位置: 画面-009:F9-位按钮0007-x" << 1 << "" << "";
        QTest::newRow("macro of the screen") << "查找地址 D100" << "位置: 画面-002:F2-宏指令-m1" << 1 << "F2" << "";
        // The word button 0003 exists on F2 but belongs to a group. The screen opens, and neither
        // the member nor anything else is selected.
        QTest::newRow("object in a group") << "查找地址 D100" << "位置: 画面-002:F2-字按钮0003-x" << 1 << "F2" << "";
        // The name fits and the number does not: 8 against the button's 7. Both must match for a
        // selection, while the screen is opened regardless.
        QTest::newRow("other number") << "查找地址 D100" << "位置: 画面-002:F2-位按钮0008-x" << 1 << "F2" << "";
        // The line is a good one, but its title is not among the searches known, so nothing is
        // opened.
        QTest::newRow("unknown title") << "生成" << "位置: 画面-002:F2-位按钮0007-x" << 1 << "" << "";
        QTest::newRow("global macro row") << "查找宏指令 SetBit" << "位置: 全局宏指令-m1" << 1 << "" << "";
    }

    void doubleClickLocatesTheObject()
    {
        QFETCH(QString, title);
        QFETCH(QString, line);
        QFETCH(int, row);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        m_Root = OpenSettledRoot();
        FrameEditForm* form = m_Root->editForm;
        QMap<QString, Frame*> screens;
        QMap<QString, QGraphicsItem*> objects;
        screens["F1"] = form->NewFrame(1, "F1");
        screens["F2"] = form->NewFrame(2, "F2");
        auto* popup = new PopupForm(5, "W5", form);
        form->NewPopupForm(popup);
        screens["W5"] = popup;
        auto* system = new PopupForm(1003, "用户管理", form);
        // System windows are kept in a list of their own, apart from the pop-up windows, which
        // come in through NewPopupForm.
        form->sysWindowList << system;
        screens["S1003"] = system;
        // Each screen gets a button with the same name and number 7. Selecting the object on the
        // wrong screen would therefore show up in the list of selected keys.
        for (auto it = screens.begin(); it != screens.end(); ++it) {
            auto* shape = new NamedShape("位按钮", 7);
            it.value()->addItem(shape);
            objects[it.key() + " bit button"] = shape;
        }
        // a word button inside a group on F2
        auto* member = new NamedShape("字按钮", 3);
        auto* group = new GraphicsItemGroup;
        screens["F2"]->addItem(group);
        group->addToGroup(member);
        // Starts the member unselected, so the final check can tell whether locating it selected
        // it.
        member->setSelected(false);

        // F1 is the starting screen and no row leads to it, so F1 still being shown means that the
        // double click changed nothing.
        form->ShowFrame(screens["F1"]);
        form->curFrameIndex = 0;
        PrjManagerForm* tree = PrjManagerForm::GetInstance();
        tree->ClearTree();
        tree->LoadTree(false);
        // Loading the tree may leave a current row. The selection is emptied so that a selected
        // row afterwards comes from the double click.
        tree->treePrj->clearSelection();
        WriteRows(title, line);
        InfoOutForm::GetInstance()->tableOutInfoDoubleClicked(row, 0);

        QGraphicsScene* now = form->view->scene();
        QCOMPARE(now, shown.isEmpty() ? screens["F1"] : screens[shown]);
        if (shown == "F2")
            QCOMPARE(form->curFrameIndex, 1);
        if (shown == "W5")
            QCOMPARE(form->curPopupIndex, 0);
        // Looks at the buttons of all four screens, so an additional selection elsewhere fails
        // just like a missing one.
        QStringList selectedNow;
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            if (it.value()->isSelected())
                selectedNow << it.key();
        }
        QCOMPARE(selectedNow, selected.isEmpty() ? QStringList() : QStringList{selected});
        QVERIFY(!member->isSelected());
        // the screen's row is selected in the project tree
        const QMap<QString, QTreeWidgetItem*> rows = {{"F2", tree->itemFrames->child(1)},
                                                      {"W5", tree->itemDialogs->child(0)},
                                                      {"S1003", tree->itemSysDialogs->child(0)}};
        // F2 is the second screen and thus child 1, while W5 and S1003 are each the first in their
        // branch. When nothing is opened, no row may be selected.
        const QList<QTreeWidgetItem*> expected = shown.isEmpty() ? QList<QTreeWidgetItem*>() : QList{rows.value(shown)};
        QCOMPARE(tree->treePrj->selectedItems(), expected);
        tree->ClearTree();
    }

    // A row the address search or the build's address check wrote, in
    // either interface language, opens its screen and selects its object:
    // the window reads the texts those write.
    void aWrittenRowLocatesItsObject_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("search");   // else the build's check
        for (const char* language : {"Chinese", "English"}) {
            QTest::newRow(qPrintable(QString("search, %1").arg(language))) << language << true;
            QTest::newRow(qPrintable(QString("address check, %1").arg(language))) << language << false;
        }
    }
    void aWrittenRowLocatesItsObject()
    {
        QFETCH(QString, language);
        QFETCH(bool, search);
        m_Root = OpenSettledRoot();
        FrameEditForm* form = m_Root->editForm;
        form->NewFrame(1, "F1");
        Frame* second = form->NewFrame(2, "F2");
        // A real button and not a NamedShape, because the search and the check read its write
        // address and use its own display name in the row.
        auto* button = new BitButton(QRectF(0, 0, 40, 20));
        second->addItem(button);
        button->SetControlNo(7);
        button->writeAddr.regName = "M";
        button->writeAddr.addrText = "17";
        // a connection the project does not use: the check refuses it
        button->writeAddr.connection = 2;
        // F1 is shown at the start, so that the later view of F2 can only come from the double
        // click.
        form->ShowFrame(form->frameList.first());
        // Switched before the rows are written, so the writer and the reader work in the same
        // language. The guard on the next line switches back on every way out.
        SwitchTo(language);
        auto chinese = qScopeGuard([] { SwitchTo("Chinese"); });
        const bool messagesOn = g_ShowMessageOn;
        // Messages have to be switched on for the address check to fill the output window. The
        // guard restores the former value even when a check fails.
        g_ShowMessageOn = true;
        auto messages = qScopeGuard([messagesOn] { g_ShowMessageOn = messagesOn; });
        if (search) {
            auto* dialog = new AddrFindDlg(Window());
            // The register name "M" and the address "17" are searched for as one text, "M17".
            dialog->findChild<QLineEdit*>("editFindAddr")->setText("M17");
            dialog->accept();
        } else {
            // as the build writes them
            Utility::ClearMessages();
            // The title has to be written first, as a double click takes its meaning from row 0.
            // It comes from AddressCheck itself and so follows the language.
            Utility::ShowMessage(AddressCheck::Title(), 0);
            // False is expected here: the connection set on the button is refused, and that
            // refusal writes the row the test needs.
            QVERIFY(!AddressCheck::CheckAllAddr(*m_Root));
        }
        const QTableWidget* rows = InfoOutForm::GetInstance()->MessageTable();
        int found = -1;
        // Starts at 1 to pass over the title and stops at the first row that contains the button's
        // number, 7 written as 0007.
        for (int row = 1; row < rows->rowCount() && found < 0; ++row) {
            if (rows->item(row, 0)->text().contains("0007"))
                found = row;
        }
        QVERIFY2(found > 0, "no row names the button");
        InfoOutForm::GetInstance()->tableOutInfoDoubleClicked(found, 0);
        QCOMPARE(form->view->scene(), static_cast<QGraphicsScene*>(second));
        QVERIFY2(button->isSelected(), qPrintable(rows->item(found, 0)->text()));
    }

    void locatingUsesTheEnglishTexts()
    {
        m_Root = OpenSettledRoot();
        FrameEditForm* form = m_Root->editForm;
        form->NewFrame(1, "F1");
        Frame* second = form->NewFrame(2, "F2");
        // The object is found by its display name, so with English rows the shape must carry the
        // English name.
        auto* shape = new NamedShape("Bit Button", 7);
        second->addItem(shape);
        form->ShowFrame(form->frameList.first());
        SwitchTo("English");
        // The words "Frame" and "Write address" and the title are written out here as fixed
        // English texts. If the catalogue changes one of them that the window reads, this row can
        // no longer be located.
        WriteRows("Check Address Validity", "Error:Frame-002:F2-Bit Button0007-Write address");
        InfoOutForm::GetInstance()->tableOutInfoDoubleClicked(1, 0);
        // Language back first, checks afterwards, as both results survive the switch: the shown
        // screen and the selection.
        SwitchTo("Chinese");
        QCOMPARE(form->view->scene(), static_cast<QGraphicsScene*>(second));
        QVERIFY(shape->isSelected());
    }
};

// Supplies main() with an application object and runs the private slots of the class. The include
// after it is needed because the Q_OBJECT class is defined in a .cpp file, so its generated code
// must be compiled in here.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
