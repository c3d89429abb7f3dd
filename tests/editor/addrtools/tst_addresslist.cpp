// The project's address list and the address list dialog over one fixture
// project: settings, global and screen macros, objects on a frame, a pop-up
// window and a system window. What the build's check and the connection
// changes take, what the table shows and links, the jump, and the in-place
// edit on a copy.
#include "AddrFindDlg.h"
#include "AddrListDlg.h"
#include "AddressCheck.h"
#include "AddressInputDlg.h"
#include "AlarmItemTable.h"
#include "ClockSync.h"
#include "CommConnect.h"
#include "EditorGlobals.h"
#include "GraphicsItemGroup.h"
#include "FakeUiService.h"
#include "HConnect.h"
#include "HMIStatus.h"
#include "HisdataSampleSet.h"
#include "LogVarTable.h"
#include "MacroData.h"
#include "PLCControl.h"
#include "ObjectRecordProject.h"
#include "OutputRows.h"
#include "PlcAddr.h"
#include "PopupForm.h"
#include "ProjectAddressList.h"
#include "ProjectAddresses.h"
#include "QNProject.h"
#include "RecipeDataSet.h"
#include "StcAddr.h"

#include "buttons/BitButton.h"
#include "buttons/WordButton.h"
#include "charts/TrendChart.h"
#include "DialogTestKit.h"
#include "lamps/BitLight.h"
#include "lamps/MStateLight.h"
#include "meters/BasicScale.h"
#include "xycurvesbars/XYCurveChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

QStringList Repeated(int count, const QString& text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << text;
    return texts;
}

} // namespace

class TestAddressList : public QObject
{
    Q_OBJECT

    ObjectRecordProject m_Project;
    FakeUiService* m_Ui = nullptr;
    BitButton* m_Button = nullptr;
    BitLight* m_Lamp = nullptr;
    WordButton* m_SystemButton = nullptr;
    PopupForm* m_Popup = nullptr;

    HMI& Root() { return *m_Project.root; }

    // Settings with one address in use of each kind the list names, global
    // and screen macros, a bit button whose monitor is its write bit on
    // frame 1, a bit lamp on pop-up window 7, a word button on a system
    // window. Every address is distinct; a few that are not in use are
    // filled in as well.
    void MakeProject()
    {
        HMI& root = Root();
        root.clockSync->writeTime = true;
        root.clockSync->writeAddr = PlcAddr(true, "HW", "10", 0);
        root.clockSync->readTime = false;
        root.clockSync->readAddr = PlcAddr(true, "HW", "11", 0);
        StcAlarmItem alarm;
        alarm.dataType = 0;
        alarm.addr = PlcAddr(true, "HW", "20", 0);
        alarm.watchAddr = {PlcAddr(true, "HW", "21", 0)};
        alarm.watchDataType = {0};
        root.alarmItemTable->alarms = {alarm};
        StcRecipe recipe;
        recipe.name = "R";
        StcRecipePart part = recipe.parts.first();
        part.names[0] = "p";
        part.dataAddr = PlcAddr(true, "HW", "30", 0);
        recipe.parts = {part};
        root.recipeDataSet->recipes = {recipe};
        StcMacro global;
        StcMacroVar variable;
        variable.addr = PlcAddr(true, "HW", "40", 0);
        global.vars = {variable};
        root.macroData->initMacros = {global};

        Frame* main = m_Project.AddFrame(1);
        main->SetName("Main");
        StcMacro trigger;
        trigger.kind = StcMacro::BitTrigger;
        trigger.triggerAddr = PlcAddr(false, "HW_Bit", "1.0", 0);
        variable.addr = PlcAddr(true, "HW", "41", 0);
        trigger.vars = {variable};
        main->GetMacroData()->bitTriggerMacros = {trigger};
        m_Button = new BitButton(QRectF(0, 0, 80, 40));
        m_Button->SetControlNo(3);
        m_Button->writeAddr = PlcAddr(false, "HW_Bit", "2.0", 0);
        m_Button->monitor = true;
        m_Button->monitorSameAsWrite = true;
        m_Button->monitorAddr = m_Button->writeAddr;
        main->addItem(m_Button);

        m_Popup = new PopupForm(7, "Pop", root.editForm);
        root.editForm->popupList << m_Popup;
        m_Lamp = new BitLight(QRectF(0, 0, 40, 40));
        m_Lamp->SetControlNo(12);
        m_Lamp->readAddr = PlcAddr(false, "HW_Bit", "3.0", 0);
        m_Popup->addItem(m_Lamp);

        auto* system = new PopupForm(1001, "Sys", root.editForm);
        root.editForm->sysWindowList << system;
        m_SystemButton = new WordButton(QRectF(0, 0, 80, 40));
        m_SystemButton->SetControlNo(1);
        m_SystemButton->writeAddr = PlcAddr(true, "HW", "50", 0);
        system->addItem(m_SystemButton);
    }


    // Every kind of project setting with an address, each HW77, in use as
    // `switchesOn` says; what is used whatever the switches also comes
    // along: the eleventh history-data group, a log variable left empty
    // and a bit-trigger macro without variables. The project's frames and
    // windows stay as the fixture made them (none of them uses HW77).
    void MakeEverySetting(bool switchesOn)
    {
        HMI& root = Root();
        const StcAddr addr = PlcAddr(true, "HW", "77", 0);
        ClockSync& sync = *root.clockSync;
        sync.writeTime = true;
        sync.writeAddr = addr;
        sync.writeMode.triggerMode = switchesOn;
        sync.writeMode.triggerAddr = addr;
        sync.readTime = switchesOn;
        sync.readAddr = addr;
        sync.readMode.triggerMode = true;
        sync.readMode.triggerAddr = addr;

        root.hisdataSampleSet->groups.clear();
        for (int g = 0; g < 11; ++g) {
            StcHisdataSample group;
            group.name = g == 0 ? "G" : "K";
            group.triggerAddr = addr;
            group.informAddr = addr;
            if (g == 0) {
                group.sampleMode = switchesOn ? 1 : 0;
                group.inform = switchesOn;
            }
            if (g == 0 || g == 10) {
                StcHisdataItem item;
                item.names[0] = g == 0 ? "i" : "j";
                item.addr = addr;
                group.items = {item};
            }
            root.hisdataSampleSet->groups << group;
        }

        HMIStatus& status = *root.hmiStatus;
        status.enCurFrameID = status.enCurRecipeID = status.enCurUserGrade = status.enCurLang = switchesOn;
        status.addrCurFrameID = status.addrCurRecipeID = status.addrCurUserGrade = status.addrCurLang = addr;
        PLCControl& control = *root.plcControl;
        control.ctrlChangeRecipe = control.ctrlWriteRecipe = control.ctrlCurGrade = switchesOn;
        control.addrChangeRecipe = control.addrWriteRecipe = control.addrCtrlCurGrade = addr;
        control.wordSwFrame = control.bitSwFrame = switchesOn;
        StcWordSwFrame word;
        word.addr = addr;
        control.wordSwFrameList = {word, word};
        StcBitSwFrame bit;
        bit.addr = addr;
        control.bitSwFrameList = {bit};

        StcLogVarItem variable;
        variable.addr = addr;
        root.logVarTable->variables = {variable, StcLogVarItem()};
        root.alarmItemTable->alarms[0].addr = addr;
        root.alarmItemTable->alarms[0].watchAddr = {addr};
        root.recipeDataSet->recipes[0].parts[0].dataAddr = addr;

        StcMacroVar macroVar;
        macroVar.addr = addr;
        StcMacro macro;
        macro.vars = {macroVar};
        MacroData& macros = *root.macroData;
        macros.initMacros = {macro};
        macros.closeMacros = {macro};
        macros.timerMacros = {macro};
        macro.kind = StcMacro::BitTrigger;
        macro.triggerAddr = addr;
        StcMacro bare = macro;
        bare.vars.clear();
        macros.bitTriggerMacros = {macro, bare};
        macro.kind = StcMacro::Init;
        macro.triggerAddr = StcAddr();
        macros.protocolMacros = {macro};
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void cleanupTestCase() { m_Project.Finish(); }
    void init()
    {
        m_Project.Open();
        m_Ui = new FakeUiService;
        // the fixture's frame 0 stays empty; the project is made anew
        MakeProject();
        QNProject::ClearModified();
    }
    void cleanup()
    {
        delete m_Ui;
        m_Ui = nullptr;
        m_Project.Close();
    }

    // The list the build checks and the connection settings rewrite: every
    // address in use, settings first, then frames, pop-up windows and system
    // windows, each named where it is used, pointing at the live record.
    void theProjectListNamesEveryAddressInUse()
    {
        QList<StcAddrItem> list;
        ProjectAddressList::GetAllAddr(Root(), list);
        QStringList locations;
        for (const StcAddrItem& item : list)
            locations << item.location;
        QCOMPARE(locations, (QStringList{"位置: 工程管理器-时间同步-写入地址",
                                         "位置: 工程管理器-报警-1",
                                         "位置: 工程管理器-报警1-监视地址1",
                                         "位置: 工程管理器-配方-00:R-配方成分-p-读写地址",
                                         "位置: 工程管理器-全局宏指令-初始化-0-地址变量0",
                                         "画面-001:Main-宏指令-位触发-0-触发地址",
                                         "画面-001:Main-宏指令-位触发-0-地址变量0",
                                         "画面-001:Main-位按钮0003-写入地址",
                                         "画面-001:Main-位按钮0003-监视地址",
                                         "窗口-007:Pop-位指示灯0012-监视地址",
                                         "系统窗口-1001:Sys-字按钮0001-写入地址"}));
        const QList<const StcAddr*> records{&Root().clockSync->writeAddr,
                                            &Root().alarmItemTable->alarms[0].addr,
                                            &Root().alarmItemTable->alarms[0].watchAddr[0],
                                            &Root().recipeDataSet->recipes[0].parts[0].dataAddr,
                                            &Root().macroData->initMacros[0].vars[0].addr,
                                            nullptr,
                                            nullptr,
                                            &m_Button->writeAddr,
                                            &m_Button->monitorAddr,
                                            &m_Lamp->readAddr,
                                            &m_SystemButton->writeAddr};
        for (int i = 0; i < list.size(); ++i) {
            if (records.at(i))
                QCOMPARE(list.at(i).address, records.at(i));
        }
        // the connection settings move the records of every screen kind
        QVERIFY(ProjectAddresses::All(Root()).contains(&m_SystemButton->writeAddr));
    }

    // One screen's walk: its macros in the order initialisation, close,
    // timer, bit trigger (the trigger before the variables), then its
    // objects topmost first, the members of a group as objects of their
    // own and the group and a selected object's handles as nothing. A
    // variable never given an address is listed for the build's check but
    // has no row in the table.
    void aScreenIsWalkedMacrosFirstThenItsObjects()
    {
        Frame* seven = m_Project.AddFrame(7);
        seven->SetName("Seven");
        MacroData& macros = *seven->GetMacroData();
        const auto macro = [](StcMacro::Kind kind, const QList<StcAddr>& addresses) {
            StcMacro m;
            m.kind = kind;
            for (const StcAddr& addr : addresses) {
                StcMacroVar variable;
                variable.addr = addr;
                m.vars << variable;
            }
            return m;
        };
        // listed last to first, walked in the fixed order of their kinds
        StcMacro trigger = macro(StcMacro::BitTrigger, {PlcAddr(true, "HW", "63", 0), PlcAddr(true, "HW", "64", 0)});
        trigger.triggerAddr = PlcAddr(false, "HW_Bit", "4.0", 0);
        macros.bitTriggerMacros = {trigger};
        macros.timerMacros = {macro(StcMacro::Timer, {PlcAddr(true, "HW", "62", 0)})};
        macros.closeMacros = {macro(StcMacro::Close, {StcAddr()})};
        macros.initMacros = {macro(StcMacro::Init, {PlcAddr(true, "HW", "60", 0)}),
                             macro(StcMacro::Init, {PlcAddr(true, "HW", "61", 0)})};
        const auto lamp = [&](int number, const char* bit, double z) {
            auto* l = new BitLight(QRectF(0, 0, 40, 40));
            l->SetControlNo(qint16(number));
            l->readAddr = PlcAddr(false, "HW_Bit", bit, 0);
            seven->addItem(l);
            l->setZValue(z);
            return l;
        };
        BitLight* low = lamp(12, "5.0", 1);
        BitLight* high = lamp(13, "6.0", 2);
        auto* group = new GraphicsItemGroup;
        seven->addItem(group);
        group->setZValue(1);
        group->addToGroup(low);
        group->addToGroup(high);
        BitLight* top = lamp(14, "7.0", 3);
        top->setSelected(true);

        QList<StcAddrItem> list;
        ProjectAddressList::GetAllAddr(Root(), list);
        QStringList locations;
        for (const StcAddrItem& item : list) {
            if (item.location.startsWith("画面-007:"))
                locations << item.location.mid(QString("画面-007:Seven").size());
        }
        QCOMPARE(locations, (QStringList{"-宏指令-初始化-0-地址变量0", "-宏指令-初始化-1-地址变量0",
                                         "-宏指令-关闭-0-地址变量0", "-宏指令-定时-0-地址变量0",
                                         "-宏指令-位触发-0-触发地址", "-宏指令-位触发-0-地址变量0",
                                         "-宏指令-位触发-0-地址变量1", "-位指示灯0014-监视地址",
                                         "-位指示灯0013-监视地址", "-位指示灯0012-监视地址"}));

        AddrListDlg dialog;
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        const QStringList ranges = ColumnTexts(table, 0);
        const QStringList uses = ColumnTexts(table, 1);
        const QStringList texts = ColumnTexts(table, 2);
        QStringList rows;
        for (int row = 0; row < ranges.size(); ++row) {
            if (ranges.at(row) == "画面-007:Seven")
                rows << uses.at(row) + " " + texts.at(row);
        }
        QCOMPARE(rows, (QStringList{"宏指令-初始化-0-地址变量0 HW60", "宏指令-初始化-1-地址变量0 HW61",
                                    "宏指令-定时-0-地址变量0 HW62", "宏指令-位触发-0-触发地址 HW_Bit4.0",
                                    "宏指令-位触发-0-地址变量0 HW63", "宏指令-位触发-0-地址变量1 HW64",
                                    "位指示灯0014-监视地址 HW_Bit7.0", "位指示灯0013-监视地址 HW_Bit6.0",
                                    "位指示灯0012-监视地址 HW_Bit5.0"}));
        // each row still has its own link group
        QCOMPARE(dialog.Links().size(), table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(dialog.Links().at(row).first().row, row);
    }

    // The build stops on every address the device cannot give, each named
    // with its object and role: on a system window, a bit the register does
    // not have. A scale's flicker bit is not among the addresses checked
    // (its conversion fails the build later, when it is collected).
    void theBuildCheckNamesEachFailure()
    {
        m_SystemButton->writeAddr.addrText = "70000";
        auto* scale = new BasicScale(QRectF(0, 0, 100, 100));
        scale->SetControlNo(5);
        scale->flashing.mode = 1;
        scale->flashing.bitUsed = true;
        scale->flashing.bit = PlcAddr(false, "XY", "1", 0);
        m_Lamp->scene()->addItem(scale);
        m_Button->writeAddr.addrText = "2.16";
        g_BuildErrorCount = 0;
        Utility::ClearMessages();
        QVERIFY(!AddressCheck::CheckAllAddr(Root()));
        QCOMPARE(OutputTexts(), (QStringList{"错误: 画面-001:Main-位按钮0003-写入地址 地址范围超限",
                                             "错误: 系统窗口-1001:Sys-字按钮0001-写入地址 地址范围超限"}));
        QCOMPARE(int(g_BuildErrorCount), 2);
    }

    // The table: one row per address in use with a text, its link group at
    // the same index; the bit button's write and monitor rows linked.
    void theTableShowsEveryAddressWithItsPlace()
    {
        AddrListDlg dialog;
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        QCOMPARE(ColumnTexts(table, 0), (QStringList{"工程管理器", "工程管理器", "工程管理器", "工程管理器", "工程管理器",
                                                "画面-001:Main", "画面-001:Main", "画面-001:Main", "画面-001:Main",
                                                "窗口-007:Pop"}));
        QCOMPARE(ColumnTexts(table, 1), (QStringList{"时间同步-写入地址", "报警-1", "报警1-监视地址1",
                                                "配方-00:R-配方成分-p-读写地址", "全局宏指令-初始化-0-地址变量0",
                                                "宏指令-位触发-0-触发地址", "宏指令-位触发-0-地址变量0",
                                                "位按钮0003-写入地址", "位按钮0003-监视地址", "位指示灯0012-监视地址"}));
        QCOMPARE(ColumnTexts(table, 2).at(7), QString("HW_Bit2.0"));
        const QVector<QVector<StcAddrLink>>& links = dialog.Links();
        QCOMPARE(links.size(), table->rowCount());
        for (int row = 0; row < links.size(); ++row)
            QCOMPARE(links.at(row).first().row, row);
        QCOMPARE(links.at(3).first().readOnly, 1);
        QCOMPARE(links.at(7).size(), 2);
        QCOMPARE(links.at(7).at(1).address, &m_Button->monitorAddr);
        QCOMPARE(links.at(8).at(1).address, &m_Button->writeAddr);
        QCOMPARE(links.at(9).size(), 1);
    }

    // Only the write row exists when the monitor is off; with the monitor
    // the same as the write bit but no row of its own, the write row still
    // carries it.
    void aPairWithOneRowStillWritesBoth()
    {
        m_Button->monitorAddr.regName.clear();
        m_Button->monitorAddr.addrText.clear();
        AddrListDlg dialog;
        const QVector<QVector<StcAddrLink>>& links = dialog.Links();
        QCOMPARE(links.size(), 9);
        QCOMPARE(links.at(7).size(), 2);
        QCOMPARE(links.at(7).at(1).row, -1);
        QCOMPARE(links.at(7).at(1).address, &m_Button->monitorAddr);
    }

    // The in-place edit works on a copy: a cancelled address dialog leaves
    // the record as it was, though the dialog moved its copy off the
    // switched-off connection; an accepted one writes every record of the
    // group, refreshes both cells and marks the project changed.
    void theInPlaceEditWorksOnACopy_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }
    void theInPlaceEditWorksOnACopy()
    {
        QFETCH(bool, accept);
        // on connection 2, switched off: the address dialog moves its copy
        m_Button->writeAddr.connection = 2;
        m_Button->monitorAddr.connection = 2;
        Root().commConnect->connects[2]->enabled = false;
        const StcAddr before = m_Button->writeAddr;
        m_Ui->onExec = [accept](QDialog* opened) {
            auto* input = qobject_cast<AddressInputDlg*>(opened);
            if (!input || !accept)
                return int(QDialog::Rejected);
            input->findChild<QComboBox*>("cbConnect")->setCurrentIndex(0);
            input->findChild<QComboBox*>("cbRegType")->setCurrentText("HW_Bit");
            input->findChild<QLineEdit*>("editRegAddr")->setText("4.5");
            input->btnOKClicked();
            return input->result();
        };
        AddrListDlg dialog;
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        const QString shown = table->item(7, 2)->text();
        dialog.tableAddrListDoubleClicked(7, 2);
        QCOMPARE(m_Ui->execed.size(), 1);
        if (!accept) {
            QCOMPARE(m_Button->writeAddr.connection, before.connection);
            QCOMPARE(m_Button->writeAddr.addrText, before.addrText);
            QCOMPARE(table->item(7, 2)->text(), shown);
            QCOMPARE(table->item(8, 2)->text(), shown);
            QString changes;
            QVERIFY(!QNProject::GetChangeText(changes));
            return;
        }
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(m_Ui->MessageTexts().join('/')));
        QCOMPARE(m_Button->writeAddr.addrText, QString("4.5"));
        QCOMPARE(m_Button->monitorAddr.addrText, QString("4.5"));
        QCOMPARE(m_Button->monitorAddr.connection, m_Button->writeAddr.connection);
        QCOMPARE(table->item(7, 2)->text(), Utility::GetAddrText(m_Button->writeAddr));
        QCOMPARE(table->item(8, 2)->text(), Utility::GetAddrText(m_Button->writeAddr));
        QString changes;
        QVERIFY(QNProject::GetChangeText(changes));
    }

    // A multi-state lamp whose states all take state 0's look keeps their
    // flashing bits equal: the in-place edit of one state's row writes the
    // bit of every state, also of one that flashes without its bit and so
    // has no row; with the states apart it writes that state's bit only.
    void aStateRowWritesTheStatesKeptEqual_data()
    {
        QTest::addColumn<bool>("allSame");
        QTest::addColumn<QStringList>("bits");   // of states 0, 1, 2 afterwards
        QTest::newRow("every state takes state 0's look") << true << QStringList{"4.5", "4.5", "4.5"};
        QTest::newRow("states apart") << false << QStringList{"4.5", "5.1", "5.2"};
    }
    void aStateRowWritesTheStatesKeptEqual()
    {
        QFETCH(bool, allSame);
        QFETCH(QStringList, bits);
        auto* lamp = new MStateLight(QRectF(0, 0, 40, 40));
        lamp->SetControlNo(5);
        lamp->readAddr = PlcAddr(true, "HW", "60", 0);
        lamp->stateFaceAllSame = allSame;
        for (int state = 0; state < 3; ++state) {
            FaceFlashing& flashing = lamp->flashings.at(size_t(state));
            flashing.mode = 1;
            flashing.bitUsed = state != 1;
            flashing.bit = PlcAddr(false, "HW_Bit", QString("5.%1").arg(state), 0);
        }
        Frame* main = nullptr;
        for (Frame* frame : qAsConst(Root().editForm->frameList)) {
            if (frame->Name() == "Main")
                main = frame;
        }
        QVERIFY(main);
        main->addItem(lamp);
        m_Ui->onExec = [](QDialog* opened) {
            auto* input = qobject_cast<AddressInputDlg*>(opened);
            if (!input)
                return int(QDialog::Rejected);
            input->findChild<QLineEdit*>("editRegAddr")->setText("4.5");
            input->btnOKClicked();
            return input->result();
        };
        AddrListDlg dialog;
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        int row = -1;
        QStringList stateRows;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QString use = table->item(r, 1)->text();
            if (use.contains("0005-状态")) {
                stateRows << use;
                if (use.contains("状态0闪烁"))
                    row = r;
            }
        }
        // state 1 flashes without its bit: no row
        QCOMPARE(stateRows.size(), 2);
        QVERIFY(row >= 0);
        dialog.tableAddrListDoubleClicked(row, 2);
        QVERIFY2(m_Ui->messages.isEmpty(), qPrintable(m_Ui->MessageTexts().join('/')));
        QStringList now;
        for (const FaceFlashing& flashing : lamp->flashings)
            now << flashing.bit.addrText;
        QCOMPARE(now, bits);
        QCOMPARE(lamp->readAddr.addrText, QString("60"));
    }

    // A recipe component is edited in the recipe dialog only.
    void aReadOnlyRowWarns()
    {
        AddrListDlg dialog;
        dialog.tableAddrListDoubleClicked(3, 2);
        QVERIFY(m_Ui->execed.isEmpty());
        QCOMPARE(m_Ui->MessageTexts(), QStringList{"该地址不能在此修改"});
    }

    // What an object derives or edits only as a whole is shown but not
    // edited in place: a trend chart's cursor registers, an XY curve
    // chart's points; the chart's other addresses are edited there.
    void anObjectsReadOnlyRowWarns_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("edited");
        QTest::newRow("cursor register") << "趋势图0004-游标线-写入地址" << false;
        QTest::newRow("trend curve") << "趋势图0004-曲线1 读取地址" << true;
        QTest::newRow("XY point") << "xy曲线图0006-曲线1 Y轴读取地址" << false;
        QTest::newRow("XY control word") << "xy曲线图0006-控制地址" << true;
    }
    void anObjectsReadOnlyRowWarns()
    {
        QFETCH(QString, use);
        QFETCH(bool, edited);
        auto* trend = new TrendChart(QRectF(0, 0, 100, 80));
        trend->SetControlNo(4);
        trend->enCursorX = true;
        m_Button->scene()->addItem(trend);
        auto* xy = new XYCurveChart(QRectF(0, 0, 100, 80));
        xy->SetControlNo(6);
        xy->autoUpdate = false;
        xy->SetPointCount(0, 1);
        m_Button->scene()->addItem(xy);
        m_Ui->onExec = [](QDialog*) { return int(QDialog::Rejected); };
        AddrListDlg dialog;
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        const int row = ColumnTexts(table, 1).indexOf(use);
        QVERIFY2(row >= 0, qPrintable(ColumnTexts(table, 1).join(", ")));
        dialog.tableAddrListDoubleClicked(row, 2);
        QCOMPARE(m_Ui->execed.size(), edited ? 1 : 0);
        QCOMPARE(m_Ui->MessageTexts(), edited ? QStringList() : QStringList{"该地址不能在此修改"});
    }

    // A double-click shows the row's screen and selects its object; a
    // macro row selects nothing.
    void aDoubleClickShowsTheObject_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("screen");    // position in the frame list, or 100 + in the pop-up list
        QTest::addColumn<bool>("selected");
        QTest::newRow("the lamp on the pop-up window") << 9 << 100 << true;
        QTest::newRow("the bit button") << 7 << 1 << true;
        QTest::newRow("a macro of the frame") << 5 << 1 << false;
    }
    void aDoubleClickShowsTheObject()
    {
        QFETCH(int, row);
        QFETCH(int, screen);
        QFETCH(bool, selected);
        AddrListDlg dialog;
        dialog.tableAddrListDoubleClicked(row, 0);
        FrameEditForm* form = Root().editForm;
        if (screen >= 100)
            QCOMPARE(form->curPopupIndex, screen - 100);
        else
            QCOMPARE(form->curFrameIndex, screen);
        QGraphicsItem* object = screen >= 100 ? static_cast<QGraphicsItem*>(m_Lamp) : m_Button;
        QCOMPARE(object->isSelected(), selected);
    }

    // "指定范围" lists the chosen range: the settings, a frame, a pop-up window.
    void aRangeListsItsRowsOnly_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("ranges");
        QTest::newRow("project manager") << 0 << Repeated(5, "工程管理器");
        QTest::newRow("the empty frame 0") << 1 << QStringList();
        QTest::newRow("frame 1") << 2 << Repeated(4, "画面-001:Main");
        QTest::newRow("the pop-up window") << 3 << QStringList{"窗口-007:Pop"};
    }
    void aRangeListsItsRowsOnly()
    {
        QFETCH(int, index);
        QFETCH(QStringList, ranges);
        AddrListDlg dialog;
        auto* combo = dialog.findChild<QComboBox*>("cbAddrShowSpecify");
        QCOMPARE(combo->count(), 4);  // settings, two frames, one pop-up window: no system window
        dialog.btngpShowTypeClicked(1);
        combo->setCurrentIndex(index);
        dialog.cbAddrShowSpecifyIndexChanged(index);
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        QCOMPARE(ColumnTexts(table, 0), ranges);
        QCOMPARE(dialog.Links().size(), ranges.size());
    }

    // The search writes one row per place that uses the sought register
    // and address, on any connection, in the walk's order, system windows
    // included, between its heading and its closing row.
    void theSearchFindsEveryPlace_data()
    {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QStringList>("found");
        // the bit button's monitor is its write bit: found as both
        QTest::newRow("a bit on two objects") << "HW_Bit2.0" << false
                                              << QStringList{"位置: 画面-001:Main-位按钮0003-写入地址",
                                                             "位置: 画面-001:Main-位按钮0003-监视地址"};
        QTest::newRow("the system window") << "HW50" << false
                                           << QStringList{"位置: 系统窗口-1001:Sys-字按钮0001-写入地址"};
        QTest::newRow("a setting") << "HW20" << false << QStringList{"位置: 工程管理器-报警-1"};
        QTest::newRow("a watch address") << "HW21" << false << QStringList{"位置: 工程管理器-报警-1-监视地址1"};
        QTest::newRow("case ignored") << "hw_bit3.0" << false << QStringList{"位置: 窗口-007:Pop-位指示灯0012-监视地址"};
        QTest::newRow("case kept") << "hw_bit3.0" << true << QStringList();
        QTest::newRow("an address not in use") << "HW11" << false << QStringList();
    }
    void theSearchFindsEveryPlace()
    {
        QFETCH(QString, sought);
        QFETCH(bool, caseSensitive);
        QFETCH(QStringList, found);
        // the same bit on another connection is found as well
        m_Lamp->onFlashing.mode = 2;
        m_Lamp->onFlashing.bitUsed = true;
        m_Lamp->onFlashing.bit = PlcAddr(false, "HW_Bit", "2.0", 0);
        m_Lamp->onFlashing.bit.connection = 1;
        if (sought == "HW_Bit2.0")
            found << "位置: 窗口-007:Pop-位指示灯0012-状态1闪烁-位控制闪烁";
        auto* dialog = new AddrFindDlg;
        dialog->findChild<QLineEdit*>("editFindAddr")->setText(sought);
        dialog->findChild<QCheckBox*>("ckbCaseSensitive")->setChecked(caseSensitive);
        dialog->accept();
        QCOMPARE(OutputTexts(), QStringList{"查找地址 " + sought + "..."} + found + QStringList{"查找结束"});
    }

    // The address is typed as soon as the dialog opens (Ctrl+F, then D100
    // and Return), without a click into the field first.
    void theSearchTakesTheAddressTypedOnOpening()
    {
        auto* dialog = new AddrFindDlg;
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget* typedInto = QApplication::focusWidget();
        QVERIFY(typedInto);
        QTest::keyClicks(typedInto, "HW_Bit3.0");
        QTest::keyClick(typedInto, Qt::Key_Return);
        QTRY_VERIFY(!OutputTexts().isEmpty());
        QCOMPARE(OutputTexts(), (QStringList{"查找地址 HW_Bit3.0...", "位置: 窗口-007:Pop-位指示灯0012-监视地址", "查找结束"}));
    }

    // In the English interface the search and the project's list name a
    // screen macro's variable each in its own words.
    void aMacroVariableInEnglish()
    {
        ScopedTranslation english;
        QVERIFY(english.Loaded());
        const QString language = g_CurLang;
        g_CurLang = QStringLiteral("English");
        auto* dialog = new AddrFindDlg;
        dialog->findChild<QLineEdit*>("editFindAddr")->setText("HW41");
        dialog->accept();
        const QStringList found = OutputTexts();
        QList<StcAddrItem> list;
        ProjectAddressList::GetAllAddr(Root(), list);
        g_CurLang = language;
        QCOMPARE(found.value(1), QString("Location: Frame-001:Main-Macro-Bit Trigger-0-Address Variable0"));
        QStringList listed;
        for (const StcAddrItem& item : list) {
            if (item.address == &Root().editForm->frameList.last()->GetMacroData()->bitTriggerMacros[0].vars[0].addr)
                listed << item.location;
        }
        QCOMPARE(listed, QStringList{"Frame-001:Main-Macro-Bit Trigger-0-Address Variable Table0"});
    }

    // The project settings in their order, each named in the interface
    // language: in full by the search (HW77 found everywhere it is used)
    // and by the project's list (an address in use but left empty
    // included), by its short name in the table's "工程管理器" rows. A
    // setting whose switch is off, a clock direction or history-data group
    // that works periodically, gives nothing, its address filled in or not.
    void theSettingsAreWalkedInOrderAndNamedInTheirLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("switchesOn");
        QTest::addColumn<QStringList>("searched");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("shown");
        const QString cn = "位置: 工程管理器-";
        const QStringList always{"历史数据-00:G-数据项-i-数据地址", "历史数据-10:K-数据项-j-数据地址"};
        // the recipe component, then the global macros
        const QStringList rest{"配方-00:R-配方成分-p-读写地址", "全局宏指令-初始化-0-地址变量0",
                               "全局宏指令-关闭-0-地址变量0", "全局宏指令-定时-0-地址变量0",
                               "全局宏指令-位触发-0-触发地址", "全局宏指令-位触发-0-地址变量0",
                               "全局宏指令-位触发-1-触发地址", "全局宏指令-自定义协议-Macro0-地址变量0"};
        const QStringList switched{"时间同步-写入地址", "时间同步-写入方式-位触发地址", "时间同步-读取地址",
                                   "时间同步-读取方式-位触发地址", "历史数据-00:G-采样方式-触发位地址",
                                   "历史数据-00:G-采满动作-通知位地址"};
        const QStringList control{"下写状态-当前画面序号", "下写状态-当前配方序号", "下写状态-当前用户等级",
                                  "下写状态-当前语言", "受控状态-更改配方", "受控状态-写入配方",
                                  "受控状态-当前用户等级", "受控状态-字控制画面切换-1",
                                  "受控状态-字控制画面切换-2", "受控状态-位控制画面切换-1"};
        // the log variables and the alarm as the search, the list (the empty
        // variable too) and the table name them
        const QStringList searchedAlarm{"日志变量表-0", "报警-1", "报警-1-监视地址1"};
        const QStringList listedAlarm{"日志变量表-0", "日志变量表-1", "报警-1", "报警1-监视地址1"};
        const QStringList shownAlarm{"日志变量表-0", "报警-1", "报警1-监视地址1"};
        const auto full = [&cn](const QStringList& texts) {
            QStringList out;
            for (const QString& text : texts)
                out << cn + text;
            return out;
        };
        const QStringList on = switched + always + control;
        QTest::newRow("Chinese") << false << true << full(on + searchedAlarm + rest) << full(on + listedAlarm + rest)
                                 << on + shownAlarm + rest;
        const QStringList off = QStringList{"时间同步-写入地址"} + always;
        QTest::newRow("Chinese, switches off") << false << false << full(off + searchedAlarm + rest)
                                               << full(off + listedAlarm + rest) << off + shownAlarm + rest;
        const QString en = "Location: Project Manager-";
        const QString status = "Write Down Status-";
        const QStringList englishOn{en + "Time Synchronization-Write Address",
                                    en + "Time Synchronization-Write Mode-Bit Trigger Address",
                                    en + "Time Synchronization-Read Address",
                                    en + "Time Synchronization-Read Method-Bit Trigger Address"};
        const QString history = en + "Historical Data-00:G";
        const QStringList englishHistory{history + "-Full Action-Notification Bit Address",
                                         history + "-Data Item-i-Data Address",
                                         en + "Historical Data-10:K-Data Item-j-Data Address",
                                         "Position: Project Manager-" + status + "Current Screen Number",
                                         "Position: Project Manager-" + status + "Current Recipe Number",
                                         en + status + "Current User Level",
                                         "Position: Project Manager-" + status + "Current Language",
                                         en + "Controlled State-Change Recipe",
                                         en + "Controlled Status-Write Recipe",
                                         en + "Controlled Status-Current User Level",
                                         en + "Controlled Status-Word Control Screen Switching-1",
                                         en + "Controlled Status-Word Control Screen Switching-2",
                                         en + "Controlled status-Bit control screen switching-1",
                                         en + "Log Variable Table-0"};
        const QString recipe = en + "Recipe-00:R-Recipe Ingredients-p-Write-Read Address";
        const auto englishMacros = [&en](const QString& variable) {
            const QString global = en + "Global Macro-";
            return QStringList{global + "Initialization-0" + variable, global + "Close-0" + variable,
                               global + "Timing-0" + variable, global + "Bit Trigger-0-Trigger Address",
                               global + "Bit Trigger-0" + variable, global + "Bit Trigger-1-Trigger Address",
                               global + "User Defined Protocol-Macro0" + variable};
        };
        QTest::newRow("English")
            << true << true
            << englishOn + QStringList{history + "-Sampling Mode-Trigger Bit Address"} + englishHistory
                   + QStringList{en + "Alarm-1", en + "Alarm-1-Monitor Address1", recipe}
                   + englishMacros("-Address Variable0")
            << englishOn + QStringList{history + "-Sample Mode-Trigger Bit Address"} + englishHistory
                   + QStringList{en + "Log Variable Table-1", en + "Alarm-1", en + "Alarm1-Monitor Address1", recipe}
                   + englishMacros("-Address Variable Table0")
            << QStringList{"Time Synchronization-Write Address", "Time Synchronization-Write Method-Bit Trigger Address",
                           "Time Synchronization-Read Address", "Time Synchronization-Read Method-Bit Trigger Address",
                           "Historical Data-00:G-Sample Mode-Trigger Bit Address",
                           "Historical Data-00:G-Full Action-Notification Bit Address",
                           "Historical Data-00:G-Data Item-i-Data Address",
                           "Historical Data-10:K-Data Item-j-Data Address", "HMI State-Current Frame Number",
                           "HMI State-Current Recipe Number", "HMI State-Current User Level",
                           "HMI State-Current Language", "PLC Control-Change Recipe", "PLC Control-Write Recipe",
                           "PLC Control-Current User Level", "PLC Control-Word Control Frame-1",
                           "PLC Control-Word Control Frame-2", "PLC Control-Bit Control Frame-1",
                           "Log Variable Table-0", "Alarm-1", "Alarm1-Monitor Address1",
                           "Recipe-00:R-Recipe Ingredients-p-Write-Read Address",
                           "Global Macro-Init-0-Address Variable Table0", "Global Macro-Close-0-Address Variable Table0",
                           "Global Macro-Timing-0-Address Variable Table0", "Global Macro-Bit Trigger-0-Trigger Address",
                           "Global Macro-Bit Trigger-0-Address Variable Table0",
                           "Global Macro-Bit Trigger-1-Trigger Address",
                           "Global Macro-User Defined Protocol-Macro0-Address Variable Table0"};
    }
    void theSettingsAreWalkedInOrderAndNamedInTheirLanguage()
    {
        QFETCH(bool, english);
        QFETCH(bool, switchesOn);
        QFETCH(QStringList, searched);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, shown);
        MakeEverySetting(switchesOn);
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        if (!english)
            translation.Remove();
        const QString language = g_CurLang;
        g_CurLang = english ? QStringLiteral("English") : QStringLiteral("Chinese");

        auto* search = new AddrFindDlg;
        search->findChild<QLineEdit*>("editFindAddr")->setText("HW77");
        search->accept();
        const QStringList found = OutputTexts();
        // the settings come first, before the fixture's screens (none of
        // which uses HW77)
        QList<StcAddrItem> list;
        ProjectAddressList::GetAllAddr(Root(), list);
        QVERIFY(list.size() > listed.size());
        QStringList locations;
        for (int i = 0; i < listed.size(); ++i)
            locations << list.at(i).location;
        QVERIFY(list.at(listed.size()).address->addrText != "77");
        AddrListDlg dialog;
        dialog.btngpShowTypeClicked(1);
        dialog.cbAddrShowSpecifyIndexChanged(0);
        auto* table = dialog.findChild<QTableWidget*>("tableAddrList");
        const QStringList ranges = ColumnTexts(table, 0);
        const QStringList uses = ColumnTexts(table, 1);
        g_CurLang = language;

        QCOMPARE(found.mid(1, found.size() - 2), searched);
        QCOMPARE(locations, listed);
        QCOMPARE(uses, shown);
        QCOMPARE(ranges, Repeated(shown.size(), english ? "Project Manager" : "工程管理器"));
    }

    // The address field takes a register and an address, never a
    // connection or a station.
    void theSearchFieldTakesAnAddressOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("a word") << "D100" << int(QValidator::Acceptable);
        QTest::newRow("a bit of a word") << "HW_Bit10.5" << int(QValidator::Acceptable);
        QTest::newRow("typing on") << "D100." << int(QValidator::Intermediate);
        QTest::newRow("a connection") << "1\\D100" << int(QValidator::Invalid);
        QTest::newRow("a station") << "2:D100" << int(QValidator::Invalid);
        QTest::newRow("three bit digits") << "M0.151" << int(QValidator::Invalid);
    }
    void theSearchFieldTakesAnAddressOnly()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        AddrFindDlg dialog;
        const QValidator* validator = dialog.findChild<QLineEdit*>("editFindAddr")->validator();
        int position = 0;
        QCOMPARE(int(validator->validate(text, position)), state);
    }
};

QTEST_MAIN(TestAddressList)
#include "tst_addresslist.moc"
