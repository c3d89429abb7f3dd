// The macro editor window driven headless as a user drives it: macros of
// every kind made through the properties dialog, variables added, renamed
// and deleted with their declaration lines, the save question, the syntax
// check with the real compiler and the jump to a message's line, the
// user-defined protocols of the serial ports, and a project saved, reopened
// and built into the macro library from what the editor wrote.
#include "CommConnect.h"
#include "DialogTestKit.h"
#include "HConnect.h"
#include "MacroData.h"
#include "MacroEditForm.h"
#include "MacroPropDlg.h"
#include "MacroVarDlg.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "RunTimeBuild.h"
#include "StcMacro.h"
#include "Utility.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// What the properties dialog is given for a new or edited macro.
struct PropAnswer
{
    // The tests fill this struct by position, as in {"Tick", 25} or {"Edge", 1, address, 2}, so
    // the order of the fields must stay. Fields left out keep the defaults given here.
    QString name;
    int interval = 1;
    QString triggerAddr;
    int condition = 0;
};

// What the variable dialog is given.
struct VarAnswer
{
    QString name;
    // Looked up in the dialog's combo box by its exact text. A text that is not listed gives index
    // -1, which leaves the box with nothing chosen.
    QString type;   // the data-type entry's text
    QString addr;
    // Number of variables made in one go and the step between their addresses: count 3 with
    // interval 2 from word 100 gives the words 100, 102 and 104.
    int count = 1;
    int interval = 1;
    // Index into the dialog's cbWRProp list, not a flag; the saved variable is expected to carry
    // the same number as its access.
    int access = 2;
};

// Gives the text for word n of register HW as Utility::GetAddrText formats it, so the tests type
// and compare addresses in the program's own notation and do not depend on its spelling.
QString PanelWord(int n)
{
    StcAddr addr;
    addr.wordFlag = true;
    addr.regName = "HW";
    addr.addrText = QString::number(n);
    return Utility::GetAddrText(addr);
}

// The declaration line the editor is expected to write for a variable, without a line end. Callers
// add "\n" where only the complete line may match.
QString Decl(const QString& type, const QString& name)
{
    return type + " " + name + " = 0;";
}

// Builds a macro directly, without the dialogs, to seed a set before the editor opens. Code goes
// right below the template's marker line; no declaration line is written for variables, so a test
// that adds some must insert it too.
StcMacro Made(quint8 number, const QString& name, int kind, const QString& code = QString())
{
    StcMacro macro;
    macro.number = number;
    macro.name = name;
    macro.kind = qint8(kind);
    macro.source = StcMacro::TemplateSource();
    // Without code the source stays identical to TemplateSource(), which the tests use as the sign
    // of an untouched macro.
    if (!code.isEmpty())
        macro.source.replace("\t//Add macro code here\n", "\t//Add macro code here\n" + code + "\n");
    return macro;
}

QStringList TopTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

QStringList ChildTexts(const QTreeWidgetItem* node)
{
    QStringList texts;
    // A null node counts as one without children, so the result of Node() can be passed straight
    // in even when the tree has no such node.
    for (int i = 0; node && i < node->childCount(); ++i)
        texts << node->child(i)->text(0);
    return texts;
}

} // namespace

// Each test works on a newly opened project with at most one editor form. It seeds a MacroData
// set, opens the form on it, drives the widgets through their signals and actions, then compares
// both the widgets and the set. Dialogs are answered from the two queues and message boxes from
// Ui()->answers, so replies have to be in place before the action that asks for them.
class TestMacroEditor : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    // A QPointer turns null when the form is destroyed by whatever means, so deleting it again is
    // harmless and a test can ask whether the form still exists.
    QPointer<MacroEditForm> m_Form;
    // Replies for the properties and variable dialogs, taken from the front, one for each dialog
    // opened. What remains afterwards shows how many dialogs did not open.
    QList<PropAnswer> m_PropAnswers;
    QList<VarAnswer> m_VarAnswers;

    FakeUiService* Ui() const { return m_Project.Ui(); }
    MacroData* Global() const { return m_Project.Root()->macroData; }
    MacroData* FrameSet() const { return m_Project.FrameOne()->GetMacroData(); }

    // Replaces the form of an earlier call. Whether the set is the global one is found by
    // comparing pointers, so the set must come from the project now open. The form is not shown;
    // tests that depend on visibility call show() themselves.
    MacroEditForm* Open(MacroData* set)
    {
        delete m_Form;
        m_Form = new MacroEditForm(set, set == Global(), MainWindow::GetInstance());
        return m_Form;
    }
    QTreeWidget* Tree() const { return Child<QTreeWidget>(m_Form, "treeMacroList"); }
    QTableWidget* Vars() const { return Child<QTableWidget>(m_Form, "tableMacroVar"); }
    QTableWidget* Output() const { return Child<QTableWidget>(m_Form, "tableInfoOutput"); }
    QsciScintilla* Code() const { return Child<QsciScintilla>(m_Form, "codeEditor"); }
    // The editor may hold CR LF line ends while sources are stored with LF, so the text is brought
    // to LF before it is compared or searched.
    QString CodeText() const { return Code()->text().replace("\r\n", "\n"); }
    void Trigger(const char* action) const { Child<QAction>(m_Form, action)->trigger(); }
    // Without the recursive flag only top-level items are searched, so this finds kind nodes and
    // not macros. It returns null if the open set has no such node.
    QTreeWidgetItem* Node(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = Tree()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Emits the signal without a mouse event, so it works on a hidden form. The emit itself does
    // not move the tree's selection, which NewMacro sets separately.
    void Click(QTreeWidgetItem* item) const { Q_EMIT Tree()->itemClicked(item, 0); }
    // Right-clicks the item and returns the names of the menu's actions;
    // the menu is closed at once.
    QStringList RightClick(QTreeWidgetItem* item) const
    {
        QStringList names;
        // Must be queued before the signal below: a menu that blocks in its own event loop lets
        // the timer fire there, while it is the active popup. Queued afterwards, the timer would
        // come only when the menu had been closed by hand.
        QTimer::singleShot(0, [&names] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    names << action->objectName();
                // Closing the menu ends its event loop, so the emit below returns and the test
                // goes on.
                menu->close();
            }
        });
        // The signal carries a position in the viewport and no item, so the middle of the item's
        // rectangle is sent to point at it.
        Q_EMIT Tree()->customContextMenuRequested(Tree()->visualItemRect(item).center());
        return names;
    }

    // The dialogs answer from the queues; an empty queue cancels.
    void AnswerDialogs()
    {
        // Stands in for running a dialog modally: it fills the entries, accepts and hands back the
        // result, so no test waits for input. Dialogs are told apart by class.
        Ui()->onExec = [this](QDialog* dialog) {
            if (qobject_cast<MacroPropDlg*>(dialog)) {
                if (m_PropAnswers.isEmpty())
                    return int(QDialog::Rejected);
                const PropAnswer answer = m_PropAnswers.takeFirst();
                Child<QLineEdit>(dialog, "editMacroName")->setText(answer.name);
                Child<QSpinBox>(dialog, "spinTimeInterval")->setValue(answer.interval);
                Child<QLineEdit>(dialog, "editBitTriggerAddr")->setText(answer.triggerAddr);
                Child<QComboBox>(dialog, "cbBitTriggerCond")->setCurrentIndex(answer.condition);
            } else if (qobject_cast<MacroVarDlg*>(dialog)) {
                if (m_VarAnswers.isEmpty())
                    return int(QDialog::Rejected);
                const VarAnswer answer = m_VarAnswers.takeFirst();
                Child<QLineEdit>(dialog, "editVarName")->setText(answer.name);
                auto* types = Child<QComboBox>(dialog, "cbDataType");
                types->setCurrentIndex(types->findText(answer.type));
                Child<QLineEdit>(dialog, "editVarAddr")->setText(answer.addr);
                Child<QSpinBox>(dialog, "spinVarNum")->setValue(answer.count);
                Child<QSpinBox>(dialog, "spinAddrInterval")->setValue(answer.interval);
                Child<QComboBox>(dialog, "cbWRProp")->setCurrentIndex(answer.access);
            } else {
                // A dialog of any other class is cancelled, so an unexpected one cannot block the
                // run.
                return int(QDialog::Rejected);
            }
            // The dialog's own accept() runs, and the result is read back instead of assumed. If
            // the dialog turns the entries down, it stays unaccepted and the caller sees that.
            dialog->accept();
            return dialog->result();
        };
    }

    // Makes a macro of the kind through the tool bar's node choice.
    void NewMacro(const QString& node, const PropAnswer& answer)
    {
        // The answer is queued before the action runs because the dialog is answered during
        // Trigger(). If the editor refuses before opening the dialog, the answer stays in the
        // queue, which limitsRefuseAMacro checks.
        m_PropAnswers << answer;
        Tree()->clearSelection();
        // The new macro's kind follows from the selected node, so just this one may be selected.
        // The node must exist: the global set, for instance, has no "关闭".
        Node(node)->setSelected(true);
        Trigger("actNewMacro");
    }

    // Changes the port in the project directly, with port as the index into connects, so 1 stands
    // for COM1. To take part in what the tree shows it has to be called before Open().
    void SetSerialPort(int port, bool enabled, const QString& firm)
    {
        HConnect* connection = m_Project.Root()->commConnect->connects[port];
        connection->enabled = enabled;
        connection->firm = firm;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        g_ShowMessageOn = true;
    }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
        AnswerDialogs();
        // A test may end with answers still queued, as limitsRefuseAMacro does on purpose; left
        // there, they would answer the next test's dialogs.
        m_PropAnswers.clear();
        m_VarAnswers.clear();
    }
    void cleanup()
    {
        // The form goes before the project is closed because it works on a MacroData that belongs
        // to that project.
        delete m_Form;
        m_Project.Close();
    }

    // A tool bar button without its picture shows as an empty square.
    void toolBarButtonsShowTheirPictures()
    {
        Open(Global());
        for (const char* name : {"actNewMacro", "actSaveMacro", "actDelMacro", "actCheckMacroSyntax"})
            QVERIFY2(!Child<QAction>(m_Form, name)->icon().pixmap(16, 16).isNull(), name);
    }

    // ---- the macro tree ----

    void treeShowsTheKindsOfTheSet_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<bool>("com1On");
        QTest::addColumn<bool>("com2On");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("protocols");
        const QStringList screenNodes = {"初始化", "关闭", "定时", "位触发"};
        const QStringList globalNodes = {"初始化", "定时", "位触发"};
        // Both ports are on here to show that a frame's set gets no protocol node whatever the
        // ports say. It has the close node, which the global set lacks.
        QTest::newRow("frame set") << false << true << true << screenNodes << QStringList();
        QTest::newRow("global, no user protocol") << true << false << false << globalNodes << QStringList();
        QTest::newRow("global, both ports")
            << true << true << true << globalNodes + QStringList("自定义协议") << QStringList{"COM1", "COM2"};
        QTest::newRow("global, COM2 only")
            << true << false << true << globalNodes + QStringList("自定义协议") << QStringList{"COM2"};
    }
    void treeShowsTheKindsOfTheSet()
    {
        QFETCH(bool, global);
        QFETCH(bool, com1On);
        QFETCH(bool, com2On);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, protocols);
        if (com1On)
            SetSerialPort(1, true, "Other Protocol");
        if (com2On)
            SetSerialPort(2, true, "Other Protocol");
        Open(global ? Global() : FrameSet());
        QCOMPARE(TopTexts(Tree()), nodes);
        // If the tree has no protocol node, Node() gives null and ChildTexts() an empty list, so
        // the rows without protocols need no separate check.
        QCOMPARE(ChildTexts(Node("自定义协议")), protocols);
        if (global) {
            QCOMPARE(Global()->protocolMacros.size(), protocols.size());
            for (int i = 0; i < protocols.size(); ++i) {
                // Protocol numbers count the entries from 0 and do not follow the port: with only
                // COM2 on, its protocol has number 0.
                QCOMPARE(Global()->protocolMacros[i].number, quint8(i));
                QCOMPARE(Global()->protocolMacros[i].source, StcMacro::TemplateSource());
            }
        }
        // keeping the protocols in step with the ports is no change of the project
        QVERIFY(!QNProject::IsBackupModified(1));
    }

    void protocolOfAPortSwitchedOff_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("kept");
        // An empty string leaves the bare template as the source, and that is what counts as an
        // empty protocol here.
        QTest::newRow("empty protocol goes") << QString() << false;
        QTest::newRow("protocol with code is kept and reported") << "PutChars(0, buf, 1);" << true;
    }
    void protocolOfAPortSwitchedOff()
    {
        QFETCH(QString, code);
        QFETCH(bool, kept);
        SetSerialPort(1, false, "Other Protocol");
        // The leftover state: the set still holds a protocol for COM1 while the port is disabled.
        // Opening the form has to settle it.
        Global()->protocolMacros = {Made(0, "COM1", StcMacro::Protocol, code)};
        // Cleared right before opening, so that a mention of COM1 in the output can only come from
        // the form.
        Utility::ClearMessages();
        Open(Global());
        QCOMPARE(Global()->protocolMacros.size(), kept ? 1 : 0);
        QCOMPARE(ChildTexts(Node("自定义协议")), kept ? QStringList{"COM1"} : QStringList());
        const bool reported = OutputTexts().join('\n').contains("COM1");
        QCOMPARE(reported, kept);
    }

    // ---- making, editing and deleting macros ----

    void macrosOfEveryKindAreMade()
    {
        Open(FrameSet());
        NewMacro("初始化", {"Start"});
        NewMacro("关闭", {"Stop"});
        NewMacro("定时", {"Tick", 25});
        // The bit address is made from the word's text: the register becomes HW_Bit and ".0" is
        // added. The editor has to take it apart again, leaving "5.0" as the address text checked
        // below.
        NewMacro("位触发", {"Edge", 1, PanelWord(5).replace("HW", "HW_Bit") + ".0", 2});
        NewMacro("定时", {"Tock", 3});

        QCOMPARE(FrameSet()->initMacros.size(), 1);
        QCOMPARE(FrameSet()->closeMacros.size(), 1);
        // The initialisation macro has number 0 and the close macro 1. Timer and bit-trigger
        // macros share one count from 2 in the order they are made: Tick 2, Edge 3, Tock 4.
        QCOMPARE(FrameSet()->initMacros[0].number, quint8(0));
        QCOMPARE(FrameSet()->closeMacros[0].number, quint8(1));
        QCOMPARE(FrameSet()->timerMacros.size(), 2);
        QCOMPARE(FrameSet()->timerMacros[0].interval, 25);
        QCOMPARE(FrameSet()->timerMacros[1].number, quint8(4));
        QCOMPARE(FrameSet()->bitTriggerMacros.size(), 1);
        const StcMacro& edge = FrameSet()->bitTriggerMacros[0];
        QCOMPARE(edge.number, quint8(3));
        QCOMPARE(edge.triggerCondition, qint8(2));
        QCOMPARE(edge.triggerAddr.addrText, QString("5.0"));
        // The tree shows the number with two digits before the name, so number 2 reads "02:Tick".
        QCOMPARE(ChildTexts(Node("定时")), (QStringList{"02:Tick", "04:Tock"}));
        QCOMPARE(ChildTexts(Node("位触发")), QStringList{"03:Edge"});
        for (const StcMacro& macro : FrameSet()->timerMacros)
            QCOMPARE(macro.source, StcMacro::TemplateSource());
        // the last one made is shown
        QCOMPARE(Child<QLineEdit>(m_Form, "editCurMacro")->text(), QString("04:Tock"));
        QCOMPARE(CodeText(), StcMacro::TemplateSource());
        QVERIFY(Code()->isEnabled());
        // making macros is no edit of the set, but the project's macros changed
        QVERIFY(!FrameSet()->changed);
        // Two separate marks: the set's changed flag follows saved edits of a macro, while the
        // project's backup state also follows macros being made.
        QVERIFY(QNProject::IsBackupModified(1));
    }

    void limitsRefuseAMacro_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("timers");
        QTest::addColumn<QString>("warning");
        QTest::newRow("second initialisation macro") << "初始化" << 0 << "初始化宏最多只能建立一个!";
        QTest::newRow("second close macro") << "关闭" << 0 << "关闭宏最多只能建立一个!";
        // The limit counts both cyclic kinds together, so 198 timers alone are enough to refuse
        // the first bit trigger.
        QTest::newRow("198 timer and bit-trigger macros") << "位触发" << 198 << "定时宏和位触发宏的总数不能超过198 !";
    }
    void limitsRefuseAMacro()
    {
        QFETCH(QString, node);
        QFETCH(int, timers);
        QFETCH(QString, warning);
        // Both single macros are present in every row, so the first two rows ask for a second one.
        // The 198 timers of the last row then take the numbers 2 to 199.
        FrameSet()->initMacros = {Made(0, "Start", StcMacro::Init)};
        FrameSet()->closeMacros = {Made(1, "Stop", StcMacro::Close)};
        for (int i = 0; i < timers; ++i)
            FrameSet()->timerMacros << Made(quint8(2 + i), "T" + QString::number(i), StcMacro::Timer);
        Open(FrameSet());
        NewMacro(node, {"Extra"});
        QCOMPARE(Ui()->MessageTexts(), QStringList{warning});
        // The total must be what was seeded, the two single macros plus the timers, whichever kind
        // was refused.
        QCOMPARE(FrameSet()->initMacros.size() + FrameSet()->closeMacros.size() + FrameSet()->timerMacros.size()
                     + FrameSet()->bitTriggerMacros.size(),
                 2 + timers);
        QCOMPARE(m_PropAnswers.size(), 1);   // no dialog opened
    }

    void cyclicMacrosTakeTheSmallestFreeNumber()
    {
        // The numbers 2, 3 and 5 are used by timers and 4 by a bit trigger. Looking at timers
        // alone would find 4 free; because the two kinds share their numbers the next one is 6.
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer), Made(3, "B", StcMacro::Timer),
                                 Made(5, "C", StcMacro::Timer)};
        Global()->bitTriggerMacros = {Made(4, "D", StcMacro::BitTrigger)};
        Open(Global());
        NewMacro("定时", {"E"});
        QCOMPARE(Global()->timerMacros.last().number, quint8(6));
        // a cancelled dialog makes nothing
        Tree()->clearSelection();
        Node("位触发")->setSelected(true);
        // The answer queue is empty by now, so the properties dialog is rejected and the list must
        // keep its single bit trigger.
        Trigger("actNewMacro");
        QCOMPARE(Global()->bitTriggerMacros.size(), 1);
        // the global set has no close node: a new macro without a selection is an initialisation macro
        Tree()->clearSelection();
        m_PropAnswers << PropAnswer{"Boot"};
        Trigger("actNewMacro");
        QCOMPARE(Global()->initMacros.size(), 1);
    }

    void propertiesAreEditedFromTheTree()
    {
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer), Made(3, "B", StcMacro::Timer)};
        // Starts at a value other than the default and the 40 entered below, so the check proves
        // that the dialog's interval was stored.
        Global()->timerMacros[1].interval = 7;
        Open(Global());
        // The item is kept across the edit: the later checks need it to be updated in place and
        // not replaced by a new one.
        QTreeWidgetItem* b = Node("定时")->child(1);
        m_PropAnswers << PropAnswer{"Pump", 40};
        Q_EMIT Tree()->itemDoubleClicked(b, 0);
        QCOMPARE(b->text(0), QString("03:Pump"));
        QCOMPARE(Global()->timerMacros[1].name, QString("Pump"));
        QCOMPARE(Global()->timerMacros[1].interval, 40);
        QCOMPARE(Global()->timerMacros[1].number, quint8(3));
        // the menu of a macro offers editing and deleting, a node making
        QCOMPARE(RightClick(b), (QStringList{"actEditTimeMacro", "actDelTimeMacro"}));
        QCOMPARE(RightClick(Node("定时")), QStringList{"actNewTimeMacro"});
    }

    void deletingKeepsTheShownMacroAddressed()
    {
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer), Made(3, "B", StcMacro::Timer),
                                 Made(4, "C", StcMacro::Timer)};
        Open(Global());
        QTreeWidgetItem* timers = Node("定时");
        // C is now the shown macro, at position 2 of the list, while the deletion below is aimed
        // at A through its menu.
        Click(timers->child(2));
        // deleting A from its menu moves C to position 1
        RightClick(timers->child(0));
        // Consumed by the question that deleting asks. The right-click before it chose the target,
        // which is why A goes and not the shown C.
        Ui()->answers = {QMessageBox::Yes};
        Trigger("actDelTimeMacro");
        QCOMPARE(ChildTexts(timers), (QStringList{"03:B", "04:C"}));
        QVERIFY(Code()->isEnabled());
        Code()->setText(Code()->text() + "\n// edited");
        Trigger("actSaveMacro");
        // After A is gone the list has two entries and C sits at position 1. An editor that still
        // remembered position 2 would save outside the list, and one that slipped by one would
        // overwrite B, which the next check rules out.
        QVERIFY(Global()->timerMacros[1].source.endsWith("// edited"));
        QCOMPARE(Global()->timerMacros[0].source, StcMacro::TemplateSource());
        QVERIFY(Global()->changed);
        // the tool bar deletes the shown one, C
        Ui()->answers = {QMessageBox::Yes};
        Trigger("actDelMacro");
        QCOMPARE(Global()->timerMacros.size(), 1);
        QCOMPARE(Global()->timerMacros[0].name, QString("B"));
        QVERIFY(!Code()->isEnabled());
        QVERIFY(Global()->changed);
        // deleting the shown macro from its menu clears the editor
        Click(timers->child(0));
        // Here the macro under the menu and the one shown are the same, so the deletion must also
        // empty and disable the editor.
        RightClick(timers->child(0));
        Ui()->answers = {QMessageBox::Yes};
        Trigger("actDelTimeMacro");
        QVERIFY(Global()->timerMacros.isEmpty());
        QVERIFY(!Code()->isEnabled());
    }

    void toolBarDeleteLeavesProtocolsAlone()
    {
        SetSerialPort(1, true, "Other Protocol");
        Open(Global());
        Click(Node("自定义协议")->child(0));
        QVERIFY(Code()->isEnabled());
        // Emptied so that the check after the action proves that not even the delete question was
        // asked.
        Ui()->messages.clear();
        Trigger("actDelMacro");
        QVERIFY(Ui()->messages.isEmpty());
        QCOMPARE(Global()->protocolMacros.size(), 1);
        // its code can still be edited and saved
        Code()->setText(Code()->text().replace("\t//Add macro code here\n", "\t//Add macro code here\nSLEEP(5);\n"));
        Trigger("actSaveMacro");
        QVERIFY(Global()->protocolMacros[0].source.contains("SLEEP(5);"));
    }

    // Only the macro items show a macro or open the properties: the kind
    // nodes and the user protocols' node and items leave everything as it is.
    void nodesAndProtocolsOpenNothing()
    {
        SetSerialPort(1, true, "Other Protocol");
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer)};
        Open(Global());
        Click(Node("定时")->child(0));
        auto* pages = Child<QTabWidget>(m_Form, "tabVarAndInfo");
        // Clicking a macro may bring its own page to the front, so page 1 is chosen first; a click
        // on a node that opens nothing must leave it there.
        pages->setCurrentIndex(1);
        Ui()->execed.clear();
        QTreeWidgetItem* protocols = Node("自定义协议");
        for (QTreeWidgetItem* node : {Node("初始化"), Node("定时"), Node("位触发"), protocols})
            Click(node);
        QCOMPARE(Child<QLineEdit>(m_Form, "editCurMacro")->text(), QString("02:A"));
        QCOMPARE(pages->currentIndex(), 1);
        for (QTreeWidgetItem* item : {Node("初始化"), Node("定时"), protocols, protocols->child(0)})
            Q_EMIT Tree()->itemDoubleClicked(item, 0);
        QVERIFY(Ui()->execed.isEmpty());
        QCOMPARE(RightClick(protocols), QStringList());
        QCOMPARE(RightClick(protocols->child(0)), QStringList());
        Tree()->clearSelection();
        protocols->child(0)->setSelected(true);
        // With a protocol item selected the action does nothing, unlike with no selection at all,
        // where it makes an initialisation macro.
        Trigger("actNewMacro");
        QVERIFY(Ui()->execed.isEmpty());
        // The two are the seeded timer A and the protocol that opening the form made for COM1.
        QCOMPARE(Global()->initMacros.size() + Global()->timerMacros.size() + Global()->protocolMacros.size(), 2);
    }

    // ---- the save question ----

    void saveQuestion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("open");
        QTest::newRow("OK, Yes") << "ok" << int(QMessageBox::Yes) << true << false;
        QTest::newRow("OK, No") << "ok" << int(QMessageBox::No) << false << false;
        QTest::newRow("OK, Cancel") << "ok" << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("close button, Cancel") << "close" << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("close button, Yes") << "close" << int(QMessageBox::Yes) << true << false;
        // The answer -1 marks the row in which no question may appear; the edit is dropped and the
        // form closes.
        QTest::newRow("Cancel asks nothing") << "cancel" << -1 << false << false;
        QTest::newRow("another macro, Yes") << "other" << int(QMessageBox::Yes) << true << true;
    }
    void saveQuestion()
    {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, open);
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer), Made(3, "B", StcMacro::Timer)};
        // The form has to be visible from the start, since the last check reads isVisible() to
        // tell whether it stayed open.
        Open(Global())->show();
        Click(Node("定时")->child(0));
        // CR LF typed in the editor is stored as LF
        Code()->setText(QString(StcMacro::TemplateSource()).replace("\n", "\r\n") + "\r\n//x");
        if (answer >= 0)
            Ui()->answers = {QMessageBox::StandardButton(answer)};
        if (how == "ok")
            Child<QDialogButtonBox>(m_Form, "BtnBox")->button(QDialogButtonBox::Ok)->click();
        else if (how == "close")
            m_Form->close();
        else if (how == "cancel")
            Child<QDialogButtonBox>(m_Form, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
        else
            Click(Node("定时")->child(1));
        // Message and answer belong together: a question must have been asked exactly in the rows
        // that provide an answer.
        QCOMPARE(Ui()->messages.isEmpty(), answer < 0);
        if (answer >= 0)
            QCOMPARE(Ui()->messages.first().title, QString("询问"));
        // Compares with LF line ends only, so a save that kept the CR LF set above would show as
        // not saved.
        QCOMPARE(Global()->timerMacros[0].source == StcMacro::TemplateSource() + "\n//x", saved);
        QCOMPARE(Global()->changed, saved);
        // The pointer is tested first because closing may have destroyed the form; a hidden form
        // and a destroyed one both count as closed.
        QCOMPARE(bool(m_Form) && m_Form->isVisible(), open);
    }

    // Undo goes back through the edits of the macro shown, never into the
    // text the editor held before it: undoing past the first edit of B would
    // bring back A's source, which a save then stores as B's.
    void undoStaysInsideTheShownMacro()
    {
        Global()->timerMacros = {Made(2, "A", StcMacro::Timer, "int a = 1;"),
                                 Made(3, "B", StcMacro::Timer, "int b = 2;")};
        const QString sourceA = Global()->timerMacros[0].source;
        const QString sourceB = Global()->timerMacros[1].source;
        Open(Global())->show();
        Click(Node("定时")->child(0));
        // Loading a macro's text must not itself be an undo step, or the first undo would empty
        // the editor or bring back what it held before.
        QVERIFY(!Code()->isUndoAvailable());
        Code()->undo();
        QCOMPARE(CodeText(), sourceA);
        Code()->insertAt("//typed\n", 1, 0);
        Code()->undo();
        QCOMPARE(CodeText(), sourceA);

        Click(Node("定时")->child(1));
        // The typed line was undone, so A's text equals its source again and changing to B has
        // nothing to ask about.
        QVERIFY(Ui()->messages.isEmpty());
        Code()->insertAt("//typed\n", 1, 0);
        Code()->undo();
        // The first undo takes back the typed line. This one has nothing left to undo in B and
        // must not reach the step that replaced A's text.
        Code()->undo();
        QCOMPARE(CodeText(), sourceB);
        // unchanged, so closing asks nothing and B keeps its own source
        Child<QDialogButtonBox>(m_Form, "BtnBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(Ui()->messages.isEmpty());
        QCOMPARE(Global()->timerMacros[1].source, sourceB);
    }

    // ---- variables ----

    void aRunOfVariablesIsDeclared()
    {
        Open(FrameSet());
        NewMacro("初始化", {"Start"});
        // Three variables from word 100 with a step of 2: Level at 100, Level1 at 102 and Level2
        // at 104. The first keeps the plain name, the others get a number from 1.
        m_VarAnswers << VarAnswer{"Level", "16位正整数", PanelWord(100), 3, 2, 0};
        Q_EMIT Vars()->cellDoubleClicked(0, 0);   // the new-variable row
        QCOMPARE(ColumnTexts(Vars(), 0), (QStringList{"Level", "Level1", "Level2", ""}));
        QCOMPARE(ColumnTexts(Vars(), 2), (QStringList{PanelWord(100), PanelWord(102), PanelWord(104), ""}));
        QCOMPARE(Vars()->verticalHeaderItem(2)->text(), QString("3"));
        const QStringList lines = CodeText().split('\n');
        // Each declaration goes directly below the heading line and pushes the earlier ones down,
        // so the run reads backwards: Level2, Level1, Level.
        QCOMPARE(lines.mid(0, 4), (QStringList{"//Address Variable Define", Decl("unsigned short", "Level2"),
                                               Decl("unsigned short", "Level1"), Decl("unsigned short", "Level")}));
        Trigger("actSaveMacro");
        QCOMPARE(FrameSet()->initMacros[0].vars.size(), 3);
        QCOMPARE(FrameSet()->initMacros[0].vars[1].addr.addrText, QString("102"));
        QCOMPARE(FrameSet()->initMacros[0].vars[1].access, quint8(0));

        // the same run again is refused: its names are used
        m_VarAnswers << VarAnswer{"Lev", "16位正整数", PanelWord(200), 1, 1, 2};
        // Both answers are queued at once and each double-click takes one: Lev is added although
        // Level begins alike, and the second Level is refused.
        m_VarAnswers << VarAnswer{"Level", "16位正整数", PanelWord(200), 1, 1, 2};
        Q_EMIT Vars()->cellDoubleClicked(3, 0);
        QCOMPARE(FrameSet()->initMacros[0].vars.size(), 3);   // not saved yet
        // Four variables and the row for a new one. That row has moved from 3 to 4, where the next
        // double-click goes.
        QCOMPARE(Vars()->rowCount(), 5);
        Q_EMIT Vars()->cellDoubleClicked(4, 0);
        QVERIFY(Ui()->MessageTexts().contains("Level该宏变量名称已被使用!"));
        QCOMPARE(Vars()->rowCount(), 5);
    }

    void tooManyVariablesAreRefused_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("added");
        // The limit is 255 variables: 254 + 2 = 256 is refused as a whole, with none of the run
        // added, while 254 + 1 = 255 just fits.
        QTest::newRow("254 and 2 more") << 2 << 0;
        QTest::newRow("254 and 1 more") << 1 << 1;
    }
    void tooManyVariablesAreRefused()
    {
        QFETCH(int, count);
        QFETCH(int, added);
        StcMacro macro = Made(0, "Start", StcMacro::Init);
        for (int i = 0; i < 254; ++i) {
            StcMacroVar var;
            var.name = "v" + QString::number(i);
            macro.vars << var;
        }
        Global()->initMacros = {macro};
        Open(Global());
        Click(Node("初始化")->child(0));
        m_VarAnswers << VarAnswer{"Extra", "16位正整数", PanelWord(1), count, 1, 2};
        // The variables fill rows 0 to 253, so row 254 is the one for a new variable. With it the
        // table has 255 rows before the run.
        Q_EMIT Vars()->cellDoubleClicked(254, 0);
        QCOMPARE(Vars()->rowCount(), 255 + added);
        QCOMPARE(Ui()->MessageTexts().contains("一个宏指令中不能超过255个宏变量"), added == 0);
    }

    void renamingAndDeletingChangeOnlyTheDeclaration()
    {
        // User code that starts like the declaration "unsigned short Count = 0;" but goes on
        // differently. A rename that searched for the type and name alone would change it too.
        StcMacro macro = Made(0, "Start", StcMacro::Init, "unsigned short Count = Count + 1; unsigned short Count copy;");
        StcMacroVar count;
        count.name = "Count";
        count.dataType = 0;
        count.addr.wordFlag = true;
        count.addr.regName = "HW";
        count.addr.addrText = "10";
        macro.vars = {count};
        // Made() writes no declarations, so the line the editor would have written is placed below
        // the heading by hand; the rename and the deletion look for it.
        macro.source.replace("//Address Variable Define\n", "//Address Variable Define\n" + Decl("unsigned short", "Count") + "\n");
        Global()->initMacros = {macro};
        Open(Global());
        Click(Node("初始化")->child(0));

        // renamed: the declaration line follows, the code is the user's
        Vars()->setCurrentCell(0, 0);
        m_VarAnswers << VarAnswer{"Total", "16位正整数", PanelWord(10), 1, 1, 2};
        Trigger("actEditVar");
        QCOMPARE(ColumnTexts(Vars(), 0), (QStringList{"Total", ""}));
        QVERIFY(CodeText().contains(Decl("unsigned short", "Total") + "\n"));
        QVERIFY(!CodeText().contains(Decl("unsigned short", "Count") + "\n"));
        QVERIFY(CodeText().contains("unsigned short Count = Count + 1;"));

        // deleted: only the declaration line goes, not code that begins alike
        const QString before = CodeText();
        Code()->setText(before + "\nunsigned short Total x;");
        Vars()->setCurrentCell(0, 0);
        Trigger("actDelVar");
        QCOMPARE(Vars()->rowCount(), 1);
        QVERIFY(!CodeText().contains(Decl("unsigned short", "Total")));
        QVERIFY(CodeText().endsWith("\nunsigned short Total x;"));
        // The test appended one line and the deletion took one away, so the number of line ends is
        // the same as before. This also shows that no blank line was left behind.
        QCOMPARE(CodeText().count('\n'), before.count('\n'));

        // the Delete key on the new-variable row does nothing
        Vars()->setCurrentCell(0, 0);
        Trigger("actDelVar");
        QCOMPARE(Vars()->rowCount(), 1);
        // the deletion counts as a change
        Ui()->answers = {QMessageBox::No};
        // A kind node shows no macro of its own, but clicking it while the text is changed still
        // brings up the save question.
        Click(Node("初始化"));
        QCOMPARE(Ui()->MessageTexts().last(), QString("当前宏指令已发生改变，是否保存!"));
    }

    // ---- system functions ----

    void systemFunctionsInsertAtTheCursor()
    {
        Open(Global());
        QTreeWidget* functions = Child<QTreeWidget>(m_Form, "treeSystemMacroList");
        QVERIFY(functions->topLevelItemCount() > 0);
        // The functions sit below group items, hence the recursive search. value(0) gives null on
        // an empty result, so a missing function fails the check below instead of reading past the
        // list.
        QTreeWidgetItem* sleep = functions->findItems("SLEEP", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(sleep);
        // nothing shown: nothing inserted
        Q_EMIT functions->itemDoubleClicked(sleep, 0);
        QVERIFY(CodeText().isEmpty());
        NewMacro("初始化", {"Start"});
        Code()->setCursorPosition(5, 0);
        Q_EMIT functions->itemDoubleClicked(sleep, 0);
        // Positions count from 0, so this is the sixth line, where the cursor was put. The call
        // comes with a ready argument, and the cursor stays in front of it.
        QCOMPARE(CodeText().split('\n').value(5), QString("SLEEP(100);"));
        int line = 0;
        int column = 0;
        Code()->getCursorPosition(&line, &column);
        QCOMPARE(line, 5);
        QCOMPARE(column, 0);
        // a group item inserts nothing
        const QString text = CodeText();
        Q_EMIT functions->itemDoubleClicked(sleep->parent(), 0);
        QCOMPARE(CodeText(), text);
    }

    // ---- syntax check with the real compiler ----

    void syntaxCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("errorLine");
        QTest::newRow("good macro") << "unsigned short a = 1;\na = a + 2;" << true << -1;
        QTest::newRow("undeclared name") << "unsigned short a = 1;\nb = a;" << false << 7;
    }
    void syntaxCheck()
    {
        QFETCH(QString, code);
        QFETCH(bool, passes);
        QFETCH(int, errorLine);
        Open(Global());
        NewMacro("初始化", {"Start"});
        Code()->setText(QString(StcMacro::TemplateSource()).replace("\t//Add macro code here\n",
                                                                      "\t//Add macro code here\n" + code + "\n"));
        Trigger("actCheckMacroSyntax");
        QCOMPARE(Child<QTabWidget>(m_Form, "tabVarAndInfo")->currentIndex(), 1);
        const QStringList rows = ColumnTexts(Output(), 0);
        QCOMPARE(rows.first(), passes ? QString("语法正确!") : QString("语法错误!"));
        if (passes)
            return;
        // With a regular expression, indexOf() needs the whole row to match, so this finds a row
        // that begins with line and column and not one that merely mentions an error.
        const int row = rows.indexOf(QRegularExpression("^\\d+:\\d+: error:.*"));
        // Row 0 holds the verdict, so a message can only come after it; a result of -1 for no
        // match fails here as well.
        QVERIFY2(row > 0, qPrintable(rows.join('\n')));
        QVERIFY(rows.at(row).startsWith(QString::number(errorLine) + ":"));
        // The user should see positions in the macro, not the path of the folder it was compiled
        // in.
        QVERIFY(!rows.join('\n').contains(g_MacroDir));
        // Moved away from the target in both line and column, so that the checks below prove the
        // jump set both.
        Code()->setCursorPosition(0, 3);
        Q_EMIT Output()->cellDoubleClicked(row, 0);
        int line = 0;
        int column = 0;
        Code()->getCursorPosition(&line, &column);
        QCOMPARE(line, errorLine - 1);
        QCOMPARE(column, 0);
    }

    // ---- save, reopen and build ----

    void whatTheEditorWroteIsSavedAndBuilt()
    {
        SetSerialPort(1, true, "Other Protocol");
        Open(Global());
        NewMacro("定时", {"Count", 5});
        m_VarAnswers << VarAnswer{"Hits", "16位正整数", PanelWord(30), 1, 1, 2};
        Q_EMIT Vars()->cellDoubleClicked(0, 0);
        Code()->setText(CodeText().replace("\t//Add macro code here\n", "\t//Add macro code here\nHits = Hits + 1;\n"));
        Trigger("actSaveMacro");
        Click(Node("自定义协议")->child(0));
        Code()->setText(CodeText().replace("\t//Add macro code here\n",
                                           "\t//Add macro code here\nchar b[1] = {7};\nPutChars(0, b, 1);\n"));
        Trigger("actSaveMacro");
        delete m_Form;
        Open(FrameSet());
        NewMacro("关闭", {"Shut"});
        Code()->setText(CodeText().replace("\t//Add macro code here\n", "\t//Add macro code here\nint k = 2;\n"));
        Trigger("actSaveMacro");
        // The form must be gone before the project is cleared below, as it still points to the
        // frame's set.
        delete m_Form;

        const QString path = m_Project.App()->FilePath("macros.tq");
        QVERIFY2(QNProject::SavePrj(path, false), qPrintable(OutputTexts().join('\n')));
        // Drops the project from memory, so that everything checked from here on can only have
        // come from the saved file.
        QNProject::ClearProject();
        QVERIFY2(QNProject::OpenPrj(path), qPrintable(OutputTexts().join('\n')));
        HMI* reopened = g_HMI;
        m_Project.Adopt(reopened);
        // The set is taken anew from the reopened project; pointers into the earlier one are no
        // longer usable after the clearing.
        MacroData* global = reopened->macroData;
        QCOMPARE(global->timerMacros.size(), 1);
        QCOMPARE(global->timerMacros[0].interval, 5);
        QCOMPARE(global->timerMacros[0].vars.size(), 1);
        QVERIFY(global->timerMacros[0].source.contains("Hits = Hits + 1;"));

        // the reopened editor shows what was saved
        m_Form = new MacroEditForm(global, true, MainWindow::GetInstance());
        Click(Node("定时")->child(0));
        QCOMPARE(ColumnTexts(Vars(), 0), (QStringList{"Hits", ""}));
        QVERIFY(CodeText().startsWith("//Address Variable Define\n" + Decl("unsigned short", "Hits") + "\n"));
        delete m_Form;

        // a library that cannot be put into the runtime folder fails the step
        QDir(RunTimeBuild::RunTimeDir()).removeRecursively();
        QCOMPARE(RunTimeBuild::BuildMacroLibrary(*reopened), 23);
        // The folder is made again before the second build, so the same project that just failed
        // with 23 now has to succeed with 0.
        QVERIFY(QDir().mkpath(RunTimeBuild::RunTimeDir()));
        QVERIFY2(RunTimeBuild::BuildMacroLibrary(*reopened) == 0, qPrintable(OutputTexts().join('\n')));
        QFile source(g_MacroDir + "/A8Output/macro.cpp");
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray text = source.readAll();
        // The class names join the set, the macro's name and its number. Count ends in 2 as the
        // first cyclic macro and Shut in 1 as the close macro.
        QVERIFY(text.contains("class Macro_global_1000_Count_2"));
        QVERIFY(text.contains("class Macro_frame_0_Shut_1"));
        // The user wrote PutChars(0, b, 1); the generated source must contain it as a call through
        // the function pointer pputs.
        QVERIFY(text.contains("(*pputs)(0, b, 1);"));
        // One build has to deliver two libraries, one in the runtime folder and one at the host's
        // own path.
        QVERIFY(QFile::exists(RunTimeBuild::RunTimeDir() + "/libMacro.so"));
        QVERIFY(QFile::exists(Utility::HostMacroLibPath()));
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include that follows is
// required because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestMacroEditor)
#include "tst_macroeditor.moc"
