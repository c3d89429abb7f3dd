// The macro tools' dialogs: the properties of a macro and of a variable with
// their checks, the macro search's lines in the output window, the macro
// list and its jump to a screen, the system-function file, and the main
// window's macro commands.
#include "DialogTestKit.h"
#include "MacroCheck.h"
#include "MacroData.h"
#include "MacroEditForm.h"
#include "MacroFindDlg.h"
#include "MacroListDlg.h"
#include "MacroPropDlg.h"
#include "MacroVarDlg.h"
#include "MainWindow.h"
#include "OutputRows.h"
#include "PopupForm.h"
#include "StcMacro.h"
#include "SystemMacroFile.h"
#include "Utility.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The kind is narrowed to qint8 as the record stores it. The other fields stay as StcMacro sets
// them, so a test that depends on an interval, a source or a trigger address fills that in itself.
StcMacro Named(const QString& name, int kind, quint8 number)
{
    StcMacro macro;
    macro.name = name;
    macro.kind = qint8(kind);
    macro.number = number;
    return macro;
}

// The station is not set here. Register and number are kept apart, as in the record: the typed
// text "HW_Bit3.2" corresponds to the register "HW_Bit" with the address text "3.2".
StcAddr PanelAddr(bool word, const QString& reg, const QString& text)
{
    StcAddr addr;
    addr.wordFlag = word;
    addr.regName = reg;
    addr.addrText = text;
    return addr;
}

// Variables built here differ in name only and share the word address HW 10, so a refusal in the
// variable tests can come from the names or the typed address but not from this list's data.
StcMacroVar Var(const QString& name)
{
    StcMacroVar var;
    var.name = name;
    var.dataType = 0;
    var.addr = PanelAddr(true, "HW", "10");
    return var;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function. A
// row therefore gets a newly opened project, and FillProject() can add frame 7 and window 12 again
// without meeting those of the row before.
class TestMacroDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;

    FakeUiService* Ui() const { return m_Project.Ui(); }

    // Frame 1 "F1" (position 0), frame 7 "Pumps" (position 1) and pop-up
    // window 12 "Alarm", each with macros, and the global set's.
    void FillProject()
    {
        MacroData* global = m_Project.Root()->macroData;
        global->initMacros = {Named("Start", StcMacro::Init, 0)};
        // The two names differ only in case, and the macro numbers 2 and 3 differ from the list
        // positions 0 and 1. This lets the expected texts tell them apart: the search prints
        // positions, the macro list prints numbers.
        global->timerMacros = {Named("Pump", StcMacro::Timer, 2), Named("PUMP", StcMacro::Timer, 3)};
        global->protocolMacros = {Named("COM1", StcMacro::Protocol, 0)};
        MacroData* first = m_Project.FrameOne()->GetMacroData();
        first->closeMacros = {Named("pump", StcMacro::Close, 1)};
        // Number 7 at position 1 keeps the two apart. Texts show the number ("007:Pumps"), while
        // curFrameIndex and frameList use the position.
        Frame* pumps = m_Project.Editor()->NewFrame(7, "Pumps");
        MacroData* second = pumps->GetMacroData();
        second->initMacros = {Named("Init", StcMacro::Init, 0)};
        second->closeMacros = {Named("Shut", StcMacro::Close, 1)};
        // The order is deliberately not by number: the list has to show 125 before 05. The number
        // 125 also shows that the two-digit padding of "05" widens instead of cutting.
        second->timerMacros = {Named("Fill", StcMacro::Timer, 125), Named("Pump", StcMacro::Timer, 5)};
        second->bitTriggerMacros = {Named("Edge", StcMacro::BitTrigger, 7)};
        // a screen's protocol list is never walked
        second->protocolMacros = {Named("Pump", StcMacro::Protocol, 0)};
        auto* popup = new PopupForm(12, "Alarm", m_Project.Editor());
        m_Project.Editor()->NewPopupForm(popup);
        popup->GetMacroData()->bitTriggerMacros = {Named("Pump", StcMacro::BitTrigger, 2)};
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        // A process-wide switch, so setting it once before the first test is enough; no test here
        // turns it off.
        g_ShowMessageOn = true;
    }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }
    void cleanup() { m_Project.Close(); }

    // ---- macro properties ----

    void propertiesShowTheGroupOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("timer");
        // Stands for two widgets at once, the trigger's address field and its condition box, which
        // have to appear and vanish together.
        QTest::addColumn<bool>("trigger");
        QTest::newRow("initialisation") << int(StcMacro::Init) << false << false;
        QTest::newRow("close") << int(StcMacro::Close) << false << false;
        QTest::newRow("timer") << int(StcMacro::Timer) << true << false;
        QTest::newRow("bit trigger") << int(StcMacro::BitTrigger) << false << true;
    }
    void propertiesShowTheGroupOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, timer);
        QFETCH(bool, trigger);
        StcMacro macro = Named("Pump", kind, 9);
        std::unique_ptr<MacroPropDlg> dialog(new MacroPropDlg(&macro));
        // isHidden() is asked because the dialog is never shown: isVisible() would be false for a
        // child of an unshown window whatever the dialog had chosen.
        QCOMPARE(!Child<QSpinBox>(dialog.get(), "spinTimeInterval")->isHidden(), timer);
        QCOMPARE(!Child<QLineEdit>(dialog.get(), "editBitTriggerAddr")->isHidden(), trigger);
        QCOMPARE(!Child<QComboBox>(dialog.get(), "cbBitTriggerCond")->isHidden(), trigger);
        // The number is displayed but can't be edited; propertiesAccept() checks in turn that OK
        // leaves it alone.
        QCOMPARE(Child<QSpinBox>(dialog.get(), "spinMacroID")->value(), 9);
        QVERIFY(!Child<QSpinBox>(dialog.get(), "spinMacroID")->isEnabled());
        // The conditions are filled in for each kind tested, also where the box is hidden.
        QCOMPARE(Child<QComboBox>(dialog.get(), "cbBitTriggerCond")->count(), 5);
    }

    void propertiesAccept_data()
    {
        QTest::addColumn<int>("kind");
        // The interval is only put in the record and the test never touches the spin box. Whatever
        // is stored after OK is thus the value the dialog made of it on opening.
        QTest::addColumn<int>("interval");      // the record's
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("triggerText");
        QTest::addColumn<QString>("warning");   // "" when accepted
        QTest::addColumn<int>("storedInterval");
        // Out-of-range intervals are brought to the nearest limit, 0 to 1 and 5000 to 1000,
        // without a warning. Opening such a macro and pressing OK is enough to change its record.
        QTest::newRow("timer interval 0 opens as 1") << int(StcMacro::Timer) << 0 << "Tick" << "" << "" << 1;
        QTest::newRow("timer interval 5000 opens as 1000") << int(StcMacro::Timer) << 5000 << "Tick" << "" << ""
                                                           << 1000;
        QTest::newRow("empty name") << int(StcMacro::Timer) << 5 << "" << "" << "宏名称不能为空!" << 5;
        // An empty address is refused for this kind alone; the timer rows above leave the same
        // field empty and are accepted.
        QTest::newRow("bit trigger without address")
            << int(StcMacro::BitTrigger) << 5 << "Edge" << "" << "位触发地址-输入格式错误" << 5;
        QTest::newRow("bit trigger on a panel bit") << int(StcMacro::BitTrigger) << 5 << "Edge" << "HW_Bit3.2" << ""
                                                    << 5;
    }
    void propertiesAccept()
    {
        QFETCH(int, kind);
        QFETCH(int, interval);
        QFETCH(QString, name);
        QFETCH(QString, triggerText);
        QFETCH(QString, warning);
        QFETCH(int, storedInterval);
        // "Old" differs from each name typed by the rows, so an unchanged name after a refusal
        // shows that nothing was written.
        StcMacro macro = Named("Old", kind, 4);
        macro.interval = interval;
        std::unique_ptr<MacroPropDlg> dialog(new MacroPropDlg(&macro));
        Child<QLineEdit>(dialog.get(), "editMacroName")->setText(name);
        Child<QLineEdit>(dialog.get(), "editBitTriggerAddr")->setText(triggerText);
        // The spy has to exist before OK is pressed, since it records only signals sent after its
        // construction.
        QSignalSpy accepted(dialog.get(), &QDialog::accepted);
        PressOk(dialog.get());
        // The whole list is compared, so a second message after the first failed check would fail
        // the row as well.
        QCOMPARE(Ui()->MessageTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(accepted.size(), warning.isEmpty() ? 1 : 0);
        QCOMPARE(macro.name, warning.isEmpty() ? name : QString("Old"));
        // A refusal must leave the record's own interval, not the limited one the spin box shows.
        QCOMPARE(macro.interval, warning.isEmpty() ? storedInterval : interval);
        QCOMPARE(macro.number, quint8(4));
        // The project counts as modified only after an accepted dialog. This relies on the freshly
        // opened project of the row, with no earlier change in it.
        QCOMPARE(QNProject::IsBackupModified(1), warning.isEmpty());
        // Turning the stored address back into text must give exactly what was typed. Rows that
        // are refused or have no address hold nothing to compare.
        if (warning.isEmpty() && !triggerText.isEmpty())
            QCOMPARE(Utility::GetAddrText(macro.triggerAddr), triggerText);
    }

    void hiddenTriggerAddressIsReset()
    {
        StcMacro macro = Named("Tick", StcMacro::Timer, 2);
        // A timer macro with a trigger address left in its record, which the dialog does not show
        // for this kind. OK has to clear it rather than carry it along unseen.
        macro.triggerAddr = PanelAddr(false, "HW_Bit", "3.2");
        std::unique_ptr<MacroPropDlg> dialog(new MacroPropDlg(&macro));
        PressOk(dialog.get());
        QVERIFY(macro.triggerAddr.addrText.isEmpty());
        QVERIFY(macro.triggerAddr.regName.isEmpty());
        // The reset does not mean zero in each field: the station ends as 2 although register and
        // address text are empty.
        QCOMPARE(macro.triggerAddr.station, quint8(2));
    }

    void namesMustBeIdentifiers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("macroName");     // accepted as a macro or variable name
        QTest::addColumn<bool>("searchText");    // accepted as a search text
        QTest::newRow("letters and digits") << "Pump2" << true << true;
        // The one row where the two rules part: the search field takes letters and digits only, so
        // a macro named with an underscore can be created but not typed into the search.
        QTest::newRow("underscore") << "_pump_2" << true << false;
        QTest::newRow("leading digit") << "2pump" << false << false;
        QTest::newRow("other character") << "pu-mp" << false << false;
    }
    void namesMustBeIdentifiers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, macroName);
        QFETCH(bool, searchText);
        // Both records are declared before the dialogs that receive their addresses. Locals are
        // destroyed in reverse order, so the dialogs go first and never hold a pointer to a dead
        // record.
        StcMacro macro;
        StcMacroVar var;
        std::unique_ptr<MacroPropDlg> props(new MacroPropDlg(&macro));
        // An empty list and index -1 make this a new variable with no names taken.
        std::unique_ptr<MacroVarDlg> vars(new MacroVarDlg(&var, {}, -1));
        std::unique_ptr<MacroFindDlg> find(new MacroFindDlg);
        // Keys are typed one by one because setText() is not filtered by a line edit's validator.
        // A refused character is dropped and the following ones still arrive, so "pu-mp" would end
        // as "pump" and differ from what was typed.
        const auto accepts = [&typed](QLineEdit* edit) {
            edit->clear();
            QTest::keyClicks(edit, typed);
            return edit->text() == typed;
        };
        QCOMPARE(accepts(Child<QLineEdit>(props.get(), "editMacroName")), macroName);
        QCOMPARE(accepts(Child<QLineEdit>(vars.get(), "editVarName")), macroName);
        QCOMPARE(accepts(Child<QLineEdit>(find.get(), "editFindMacroName")), searchText);
    }

    // ---- variable dialog ----

    void newVariableStartsAsABit()
    {
        StcMacroVar var;
        std::unique_ptr<MacroVarDlg> dialog(new MacroVarDlg(&var, {}, -1));
        auto* types = Child<QComboBox>(dialog.get(), "cbDataType");
        auto* bytes = Child<QLineEdit>(dialog.get(), "editByteLen");
        QCOMPARE(types->currentText(), QString("布尔"));
        QCOMPARE(types->count(), 8);
        // The byte length follows from the chosen type: 1 for the bit the dialog opens with.
        QCOMPARE(bytes->text(), QString("1"));
        QCOMPARE(Child<QComboBox>(dialog.get(), "cbWRProp")->currentText(), QString("读/写"));
        QVERIFY(Child<QSpinBox>(dialog.get(), "spinVarNum")->isEnabled());
        // a float is a word of four bytes; back to the bit
        types->setCurrentText("32位浮点数");
        // The length changes as soon as the type does, before OK is pressed.
        QCOMPARE(bytes->text(), QString("4"));
        Child<QLineEdit>(dialog.get(), "editVarName")->setText("Level");
        Child<QLineEdit>(dialog.get(), "editVarAddr")->setText("HW20");
        PressOk(dialog.get());
        // The type is stored as a number, 6 for the 32-bit float, and "HW20" is split so that only
        // "20" remains in the address text.
        QCOMPARE(var.dataType, quint8(6));
        QVERIFY(var.addr.wordFlag);
        QCOMPARE(var.byteLength, quint8(4));
        QCOMPARE(var.addr.addrText, QString("20"));
    }

    void variableAccept_data()
    {
        // Other values are positions in the list {Level, Temp2} that variableAccept() builds; 0
        // edits "Level".
        QTest::addColumn<int>("index");          // -1 new
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("addr");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("warning");    // "" when accepted
        // An empty type stands for the 16-bit unsigned one, so only the rows about two-register
        // variables need to name theirs.
        QTest::addColumn<QString>("type");
        QTest::newRow("new, free name") << -1 << "Tank" << "HW100" << 1 << 1 << "" << "";
        // Names are compared with case, unlike the default search: "level" is free although
        // "Level" exists.
        QTest::newRow("names differ by case") << -1 << "level" << "HW100" << 1 << 1 << "" << "";
        QTest::newRow("name used") << -1 << "Level" << "HW100" << 1 << 1 << "Level该宏变量名称已被使用!" << "";
        // A count above 1 creates a run of numbered names from the typed one. "Temp" itself is
        // free, but a run of three reaches "Temp2", and the message gives that name instead of the
        // typed one.
        QTest::newRow("a name of the run used") << -1 << "Temp" << "HW100" << 3 << 1 << "Temp2该宏变量名称已被使用!"
                                                << "";
        // The entry being edited is left out of the comparison; otherwise no variable could be
        // saved without renaming it.
        QTest::newRow("edited keeps its own name") << 0 << "Level" << "HW100" << 1 << 1 << "" << "";
        // Name and address are both empty here, yet only the name is reported: checking stops at
        // the first failure, and the name comes first.
        QTest::newRow("empty name") << -1 << "" << "" << 1 << 1 << "变量名称不能为空!" << "";
        // Both the address and the name are wrong. The message about the address shows that its
        // format is checked before the search for used names.
        QTest::newRow("address before a used name") << -1 << "Temp2" << "" << 1 << 1 << "地址-输入格式错误" << "";
        // The last address is start + (count - 1) * interval: 65533 + 1 * 2 = 65535, just inside
        // the register's limit.
        QTest::newRow("run ends in range") << -1 << "Top" << "HW65533" << 2 << 2 << "" << "";
        // 65532 + 2 * 2 = 65536, one past the limit of 65535.
        QTest::newRow("run leaves the range") << -1 << "Top" << "HW65532" << 3 << 2
                                              << "连续地址会超范围！\n建议修改地址或变量个数!" << "";
        // a 32-bit variable takes two registers: the run's last one must fit whole
        QTest::newRow("32-bit run ends on the last two registers") << -1 << "Top" << "HW65530" << 3 << 2 << ""
                                                                   << "32位正整数";
        // The last variable starts at 65531 + 2 * 2 = 65535 and would need 65536 too. Starting one
        // lower, as in the row above, it takes 65534 and 65535 and fits.
        QTest::newRow("32-bit run's last variable half outside") << -1 << "Top" << "HW65531" << 3 << 2
                                                                 << "连续地址会超范围！\n建议修改地址或变量个数!"
                                                                 << "32位浮点数";
        // With a single variable the address itself is refused, so the message is the address
        // check's and not the one about the run.
        QTest::newRow("32-bit single on the last register") << -1 << "Top" << "HW65535" << 1 << 1
                                                            << "地址-地址超限!该寄存器的最大地址为: 65535, "
                                                               "当前数据类型占用2个地址."
                                                            << "32位整数";
    }
    void variableAccept()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, addr);
        QFETCH(int, count);
        QFETCH(int, interval);
        QFETCH(QString, warning);
        QFETCH(QString, type);
        const QString typeText = type.isEmpty() ? QString("16位正整数") : type;
        const QList<StcMacroVar> vars = {Var("Level"), Var("Temp2")};
        // An edit works on a copy of the entry, as the dialog gets the list and the record
        // separately.
        StcMacroVar var = index >= 0 ? vars.at(index) : StcMacroVar();
        std::unique_ptr<MacroVarDlg> dialog(new MacroVarDlg(&var, vars, index));
        // Only a new variable can become a run. The setValue() below still works on the disabled
        // box, since disabling stops only user input.
        QCOMPARE(Child<QSpinBox>(dialog.get(), "spinVarNum")->isEnabled(), index < 0);
        Child<QComboBox>(dialog.get(), "cbDataType")->setCurrentText(typeText);
        Child<QLineEdit>(dialog.get(), "editVarName")->setText(name);
        Child<QLineEdit>(dialog.get(), "editVarAddr")->setText(addr);
        Child<QSpinBox>(dialog.get(), "spinVarNum")->setValue(count);
        Child<QSpinBox>(dialog.get(), "spinAddrInterval")->setValue(interval);
        // Taken after the fields are filled and before OK, so the comparison on refusal covers the
        // whole record and not just the name.
        const StcMacroVar before = var;
        PressOk(dialog.get());
        QCOMPARE(Ui()->MessageTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        if (!warning.isEmpty()) {
            QCOMPARE(var, before);
            return;
        }
        QCOMPARE(var.name, name);
        QCOMPARE(var.count, quint8(count));
        QCOMPARE(var.addrInterval, quint8(interval));
        // The expected type and length come from the same Utility functions that map text to type
        // and type to bytes. The test thus checks that the three agree, not the numbers
        // themselves.
        QCOMPARE(var.dataType, quint8(Utility::GetDataType(typeText)));
        QCOMPARE(var.byteLength, quint8(Utility::GetByteCount(var.dataType)));
    }

    // ---- macro search ----

    void searchListsEveryPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("lines");
        // The trailing number is the position within the kind's list, not the macro's number:
        // frame 7's "Pump" has number 5 but is second among the timers, hence "定时-1". The protocol
        // macro "Pump" of that frame must not appear.
        QTest::newRow("any case") << "pump" << false
                                  << QStringList{"位置: 全局宏指令-定时-0", "位置: 全局宏指令-定时-1",
                                                 "位置: 画面-001:F1宏指令-关闭-0", "位置: 画面-007:Pumps宏指令-定时-1",
                                                 "位置: 窗口-012:Alarm宏指令-位触发-0"};
        QTest::newRow("case-sensitive") << "pump" << true << QStringList{"位置: 画面-001:F1宏指令-关闭-0"};
        // "Pum" begins several names but equals none.
        QTest::newRow("whole names only") << "Pum" << false << QStringList();
        QTest::newRow("global protocols") << "COM1" << true << QStringList{"位置: 全局宏指令-自定义协议-0"};
        QTest::newRow("empty text finds nothing") << "" << false << QStringList();
    }
    void searchListsEveryPlace()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, lines);
        FillProject();
        // An old row to be removed: the expected output starts with the search's own heading, so
        // the search has to empty the window first.
        Utility::ShowMessage("old", 0);
        std::unique_ptr<MacroFindDlg> dialog(new MacroFindDlg);
        Child<QLineEdit>(dialog.get(), "editFindMacroName")->setText(text);
        Child<QCheckBox>(dialog.get(), "ckbCaseSensitive")->setChecked(caseSensitive);
        PressOk(dialog.get());
        // Heading and closing line are written even when nothing is found or the text is empty.
        QCOMPARE(OutputTexts(), QStringList{"查找宏指令 " + text + "..."} + lines + QStringList{"查找结束"});
    }

    void searchCancelledWritesNothing()
    {
        // The rows are compared as a whole, so those left by earlier tests must go first. A
        // cancelled search must not clear the window, which is why "old" has to survive.
        Utility::ClearMessages();
        Utility::ShowMessage("old", 0);
        std::unique_ptr<MacroFindDlg> dialog(new MacroFindDlg);
        Child<QLineEdit>(dialog.get(), "editFindMacroName")->setText("Pump");
        Child<QDialogButtonBox>(dialog.get(), "BtnBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(OutputTexts(), QStringList{"old"});
    }

    // ---- macro list ----

    void listShowsScopesAndMacros_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("scope");   // the combo entry when not all
        QTest::addColumn<QStringList>("scopes");
        QTest::addColumn<QStringList>("macros");
        // Scopes run global, frames, pop-up windows; within one, the kinds run initialisation,
        // close, timer, bit trigger, and lists keep their own order. Global protocols come last
        // and show their name without a number.
        QTest::newRow("all") << true << 0
                             << QStringList{"全局", "全局", "全局", "全局", "001:F1", "007:Pumps", "007:Pumps",
                                            "007:Pumps", "007:Pumps", "007:Pumps", "012:Alarm"}
                             << QStringList{"00:Start", "02:Pump", "03:PUMP", "COM1", "01:pump", "00:Init",
                                            "01:Shut", "125:Fill", "05:Pump", "07:Edge", "02:Pump"};
        QTest::newRow("global") << false << 0 << QStringList{"全局", "全局", "全局", "全局"}
                                << QStringList{"00:Start", "02:Pump", "03:PUMP", "COM1"};
        // Entry 0 is the global set, then come the frames and the pop-up windows, so frame 7 at
        // position 1 is entry 2.
        QTest::newRow("a frame in kind order")
            << false << 2 << QStringList{"007:Pumps", "007:Pumps", "007:Pumps", "007:Pumps", "007:Pumps"}
            << QStringList{"00:Init", "01:Shut", "125:Fill", "05:Pump", "07:Edge"};
        QTest::newRow("a pop-up window") << false << 3 << QStringList{"012:Alarm"} << QStringList{"02:Pump"};
    }
    void listShowsScopesAndMacros()
    {
        QFETCH(bool, all);
        QFETCH(int, scope);
        QFETCH(QStringList, scopes);
        QFETCH(QStringList, macros);
        FillProject();
        std::unique_ptr<MacroListDlg> dialog(new MacroListDlg);
        auto* combo = Child<QComboBox>(dialog.get(), "cbMacroShowSpecify");
        QCOMPARE(combo->count(), 4);
        QVERIFY(combo->isHidden());
        if (!all) {
            Child<QAbstractButton>(dialog.get(), "rdoMacroShowSpecify")->click();
            QVERIFY(!combo->isHidden());
            // For entry 0 this changes nothing, as the box already stands there, and sends no
            // change signal. The "global" row therefore passes only if the click on the radio
            // button fills the table by itself.
            combo->setCurrentIndex(scope);
        }
        auto* table = Child<QTableWidget>(dialog.get(), "tableMacroList");
        QCOMPARE(ColumnTexts(table, 0), scopes);
        QCOMPARE(ColumnTexts(table, 1), macros);
        // back to all: the combo box hides and keeps its entry
        Child<QAbstractButton>(dialog.get(), "rdoMacroShowAll")->click();
        QVERIFY(combo->isHidden());
        // 4 global macros, 1 in frame 1, 5 in frame 7 and 1 in the pop-up window.
        QCOMPARE(table->rowCount(), 11);
        QCOMPARE(combo->currentIndex(), all ? 0 : scope);
    }

    void listDoubleClickShowsTheScreen_data()
    {
        // Rows of the full list: 0 to 3 are global, 4 is frame 1, 5 to 9 are frame 7 and 10 is
        // window 12.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("frame");   // the frame position shown; -1 none
        QTest::addColumn<int>("popup");   // the pop-up window position shown; -1 none
        QTest::newRow("global row") << 0 << -1 << -1;
        QTest::newRow("frame 7") << 5 << 1 << -1;
        QTest::newRow("pop-up window 12") << 10 << -1 << 0;
    }
    void listDoubleClickShowsTheScreen()
    {
        QFETCH(int, row);
        QFETCH(int, frame);
        QFETCH(int, popup);
        FillProject();
        FrameEditForm* form = m_Project.Editor();
        // Both start at -1 so that a global row can be seen to open nothing, and a jump to one
        // sort of screen to leave the other unselected.
        form->curFrameIndex = -1;
        form->curPopupIndex = -1;
        std::unique_ptr<MacroListDlg> dialog(new MacroListDlg);
        dialog->show();
        // The signal is sent directly, so no cell position or mouse timing is involved.
        Q_EMIT Child<QTableWidget>(dialog.get(), "tableMacroList")->cellDoubleClicked(row, 1);
        QCOMPARE(form->curFrameIndex, frame);
        QCOMPARE(form->curPopupIndex, popup);
        if (frame >= 0)
            QCOMPARE(form->view->scene(), form->frameList.at(frame));
        if (popup >= 0)
            QCOMPARE(form->view->scene(), form->popupList.at(popup));
        // The jump must leave the list open. This is why the dialog was shown first: an unshown
        // one would fail here.
        QVERIFY(dialog->isVisible());
    }

    // ---- system functions file ----

    void systemFunctionFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("functions");   // "group:caption=insert"
        QTest::newRow("two groups") << QByteArray("2\n0-Port\n1-Math\n5\n0-Send-PutChars(0, b, 1);\n1-Abs-x = y;\n")
                                    << QStringList{"Port", "Math"}
                                    << QStringList{"0:Send=PutChars(0, b, 1);\n", "1:Abs=x = y;\n"};
        QTest::newRow("CR LF lines") << QByteArray("1\r\n0-Port\r\n3\r\n0-Send-go();\r\n")
                                     << QStringList{"Port"} << QStringList{"0:Send=go();\n"};
        QTest::newRow("a further header bounds more functions")
            << QByteArray("1\n0-Port\n3\n0-A-a();\n5\n0-B-b();\n")
            << QStringList{"Port"} << QStringList{"0:A=a();\n", "0:B=b();\n"};
        QTest::newRow("lines past the bound are headers")
            << QByteArray("1\n0-Port\n3\n0-A-a();\n0-B-b();\n") << QStringList{"Port"} << QStringList{"0:A=a();\n"};
        // Only group 0 exists, so group 4 has nowhere to go, and "b();" has no dash to separate a
        // caption. Neither ends the reading.
        QTest::newRow("unknown group and no caption are skipped")
            << QByteArray("1\n0-Port\n5\n4-A-a();\nb();\n") << QStringList{"Port"} << QStringList();
        QTest::newRow("missing file") << QByteArray() << QStringList() << QStringList();
    }
    void systemFunctionFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, functions);
        QTemporaryDir dir;
        const QString path = dir.filePath("systemMacro.txt");
        // Empty content means that the file is not created at all, which Read() has to answer with
        // an empty list.
        if (!content.isEmpty()) {
            // The file object lives only in this block: its destructor closes it and writes out
            // the buffer before Read() opens the same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QStringList readGroups;
        QStringList readFunctions;
        const QList<SystemMacroFile::Group> read = SystemMacroFile::Read(path);
        for (int g = 0; g < read.size(); ++g) {
            readGroups << read[g].name;
            // Captions and inserts are parallel lists. The two texts go into one arg() call so
            // that a percent sign in a caption is not taken as a place marker for the insert.
            for (int f = 0; f < read[g].captions.size(); ++f)
                readFunctions << QString("%1:%2=%3").arg(g).arg(read[g].captions[f], read[g].inserts[f]);
        }
        QCOMPARE(readGroups, groups);
        QCOMPARE(readFunctions, functions);
    }

    // ---- the main window's commands ----

    void mainWindowOpensTheEditorOnASet_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("global macros") << "actGlobalMacro" << "宏指令编辑 - 全局";
        QTest::newRow("the shown frame's macros") << "actFrameFormMacro" << "宏指令编辑 - 001:F1";
    }
    void mainWindowOpensTheEditorOnASet()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        const bool global = action == "actGlobalMacro";
        MacroData* set = global ? m_Project.Root()->macroData : m_Project.FrameOne()->GetMacroData();
        MacroCheck* check = global ? m_Project.Root()->macroCheck : m_Project.FrameOne()->GetMacroCheck();
        set->initMacros = {Named("Start", StcMacro::Init, 0)};
        // The macro gets the template as its source, so that saving and the check that follows
        // have a text to work on.
        set->initMacros[0].source = StcMacro::TemplateSource();
        g_PrjOpened = true;
        QString shownTitle;
        // Runs in place of the modal loop, while trigger() is still on the stack. Any dialog other
        // than the macro editor is rejected, which leaves shownTitle empty and fails the title
        // comparison.
        m_Project.Ui()->onExec = [&shownTitle](QDialog* dialog) {
            auto* editor = qobject_cast<MacroEditForm*>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            shownTitle = editor->windowTitle();
            // the user shows the macro and saves it
            auto* tree = Child<QTreeWidget>(editor, "treeMacroList");
            // The first group holds the initialisation macros, so its first child is "Start".
            // Clicking comes before saving because the save command works on the macro shown.
            Q_EMIT tree->itemClicked(tree->topLevelItem(0)->child(0), 0);
            Child<QAction>(editor, "actSaveMacro")->trigger();
            return int(QDialog::Accepted);
        };
        // Created before the command, as the check runs in its own thread and may finish while
        // trigger() is still running. wait() reports only a signal that arrives during the wait;
        // the isEmpty() test below covers an earlier one.
        QSignalSpy checked(check, &QThread::finished);
        MainWindow::GetInstance()->findChild<QAction*>(action)->trigger();
        // Reset before the first comparison: a failing QCOMPARE returns from the function at once
        // and would otherwise leave the flag set for later tests.
        g_PrjOpened = false;
        QCOMPARE(shownTitle, title);
        QVERIFY(set->changed);
        // the saved set is checked again
        QVERIFY(checked.wait(30000) || !checked.isEmpty());
    }
};

// Supplies main() with the application object that the widgets need. The moc include must stay
// below the class: with Q_OBJECT in a .cpp file, the generated code has to be compiled where the
// class is defined.
QTEST_MAIN(TestMacroDialogs)
#include "tst_macrodialogs.moc"
