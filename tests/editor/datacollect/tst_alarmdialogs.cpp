// The alarm dialogs driven through their widgets on a test project: one
// alarm (its form per data type, its refusals, what OK writes and what it
// writes at once), the watch registers, the alarm list (consecutive new
// alarms, Cancel and OK with the pop-up option) and the list's CSV file,
// written and read back, its older forms and its refused rows.
#include "AlarmCsvFile.h"
#include "AlarmItemDlg.h"
#include "AlarmItemTable.h"
#include "AlarmTableDlg.h"
#include "CommConnect.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "DataTypes.h"
#include "DialogTestKit.h"
#include "MultiLang.h"
#include "MyTableWidget.h"
#include "Platform.h"
#include "PlcAddr.h"
#include "PopupForm.h"
#include "Utility1.h"
#include "WatchAddrDlg.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/HistoryAlarmTable.h"
#include "messages/RollAlarmBar.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

void ChooseData(QComboBox* box, int code)
{
    const int index = box->findData(code);
    if (index < 0)
        qFatal("no entry %d", code);
    box->setCurrentIndex(index);
}

StcAlarmItem WordAlarm(const QString& addr, quint8 dataType, quint8 alarmType, const QString& lower,
                       const QString& upper)
{
    StcAlarmItem alarm;
    alarm.dataType = qint8(dataType);
    alarm.addr = ParsedAddr(true, addr);
    alarm.alarmType = qint8(alarmType);
    alarm.lowerLimit = lower;
    alarm.upperLimit = upper;
    return alarm;
}

// `count` copies of a field, joined as the fields of a CSV row.
QString Joined(int count, const QString& field)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << field;
    return fields.join(",");
}

// The fields of an alarm that a CSV file carries.
QString Described(const StcAlarmItem& a)
{
    QStringList watches;
    for (int k = 0; k < a.watchAddr.size(); ++k)
        watches << Utility::GetCsvAddrText(a.watchAddr.at(k)) + "#" + QString::number(a.watchDataType.value(k));
    QStringList messages;
    for (const QString& m : a.messages)
        messages << m;
    return QStringList {Utility::GetCsvAddrText(a.addr), QString::number(a.dataType), QString::number(a.alarmType),
                        a.fixedValue, a.lowerLimit, a.upperLimit, messages.join("|"), QString::number(a.scanTime),
                        a.textColor.name(QColor::HexArgb), QString::number(a.jump), QString::number(a.jumpKind),
                        a.jumpNumber, watches.join(";")}
        .join(", ");
}

} // namespace

class TestAlarmDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;
    QTemporaryDir m_Dir;

    AlarmItemTable* Table() const { return m_Project.Root()->alarmItemTable; }
    FakeUiService* Ui() const { return m_Project.Ui(); }

    void WriteFile(const QString& path, const QString& text)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QTextCodec::codecForName("GBK")->fromUnicode(text));
    }

    // Writes `text` as the file `name`, empties the list and imports the
    // file through a fresh dialog, which is left open.
    QPointer<AlarmTableDlg> ImportIntoEmptyList(const QString& name, const QString& text)
    {
        const QString path = m_Dir.filePath(name);
        WriteFile(path, text);
        Table()->alarms.clear();
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnImport")->click();
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_Project.Prepare();
        QVERIFY(m_Dir.isValid());
    }
    void init()
    {
        m_Project.Open();
        m_Project.Settle();
    }
    void cleanup()
    {
        g_CurLang = "Chinese";
        m_Project.Close();
    }

    // ---- One alarm ----

    // A new alarm is a bit alarm without value fields; a word type offers
    // the three word alarm types with the fields each needs, and going
    // back hides them again.
    void formFollowsTheDataType()
    {
        StcAlarmItem alarm;
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        QComboBox* types = Combo(dialog, "cbAlarmType");
        QComboBox* alarmTypes = Combo(dialog, "cbAlarmType");
        QCOMPARE(Combo(dialog, "cbDataType")->currentData().toInt(), int(DataType_Bool));
        QCOMPARE(types->count(), 2);
        QVERIFY(Spin(dialog, "spinAlarmAddrCnt")->isEnabled());
        QVERIFY(Edit(dialog, "editAlarmFixedValue")->isHidden());
        QVERIFY(Edit(dialog, "editAlarmLowerValue")->isHidden());

        ChooseData(Combo(dialog, "cbDataType"), DataType_UInt16);
        QCOMPARE(alarmTypes->count(), 3);
        QCOMPARE(alarmTypes->currentData().toInt(), int(AlarmType_FixedValue));
        QVERIFY(!Edit(dialog, "editAlarmFixedValue")->isHidden());
        QVERIFY(Edit(dialog, "editAlarmUpperValue")->isHidden());
        ChooseData(alarmTypes, AlarmType_OutOfRange);
        QVERIFY(Edit(dialog, "editAlarmFixedValue")->isHidden());
        QVERIFY(!Edit(dialog, "editAlarmUpperValue")->isHidden());

        ChooseData(Combo(dialog, "cbDataType"), DataType_Bool);
        QCOMPARE(alarmTypes->count(), 2);
        QVERIFY(Edit(dialog, "editAlarmLowerValue")->isHidden());
        delete dialog;

        // an existing alarm keeps its count fixed
        alarm.consecutiveCount = 4;
        dialog = new AlarmItemDlg(&alarm, false);
        QCOMPARE(Spin(dialog, "spinAlarmAddrCnt")->value(), 4);
        QVERIFY(!Spin(dialog, "spinAlarmAddrCnt")->isEnabled());
        delete dialog;
    }

    // The values are checked in the data type's range and terms; a refusal
    // keeps the dialog open and the alarm as it was.
    void valueChecks_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("alarmType");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("refusal");   // empty: accepted
        QTest::newRow("bcd fixed out of range") << int(DataType_Bcd16) << int(AlarmType_FixedValue) << "10000" << ""
                                                << "" << "报警值格式错误：0~9999!";
        QTest::newRow("bcd fixed at the top") << int(DataType_Bcd16) << int(AlarmType_FixedValue) << "9999" << ""
                                              << "" << "";
        QTest::newRow("fixed missing") << int(DataType_UInt16) << int(AlarmType_FixedValue) << "" << "" << ""
                                       << "请输入报警值!";
        QTest::newRow("equal limits") << int(DataType_Int16) << int(AlarmType_InRange) << "" << "5" << "5"
                                      << "上限值应该大于下限值!";
        QTest::newRow("upper missing") << int(DataType_Int16) << int(AlarmType_InRange) << "" << "5" << ""
                                       << "请输入上限值!";
        QTest::newRow("unsigned 32-bit range") << int(DataType_UInt32) << int(AlarmType_OutOfRange) << ""
                                               << "4000000000" << "4294967295" << "";
        QTest::newRow("float range reversed") << int(DataType_Float) << int(AlarmType_InRange) << "" << "1.5"
                                              << "1.25" << "上限值应该大于下限值!";
        QTest::newRow("signed lower malformed") << int(DataType_Int16) << int(AlarmType_InRange) << "" << "-40000"
                                                << "5" << "下限值格式错误：-32768~32767!";
    }
    void valueChecks()
    {
        QFETCH(int, dataType);
        QFETCH(int, alarmType);
        QFETCH(QString, fixed);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, refusal);
        StcAlarmItem alarm;
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        ChooseData(Combo(dialog, "cbDataType"), dataType);
        ChooseData(Combo(dialog, "cbAlarmType"), alarmType);
        Edit(dialog, "editAlarmAddr")->setText("HW100");
        // typed past the validators, as a paste would
        Edit(dialog, "editAlarmFixedValue")->setValidator(nullptr);
        Edit(dialog, "editAlarmLowerValue")->setValidator(nullptr);
        Edit(dialog, "editAlarmUpperValue")->setValidator(nullptr);
        Edit(dialog, "editAlarmFixedValue")->setText(fixed);
        Edit(dialog, "editAlarmLowerValue")->setText(lower);
        Edit(dialog, "editAlarmUpperValue")->setText(upper);
        QCOMPARE(PressOk(dialog), refusal.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(Ui()->messages.isEmpty());
            QCOMPARE(int(alarm.dataType), dataType);
            QCOMPARE(int(alarm.alarmType), alarmType);
            QCOMPARE(alarm.lowerLimit, lower);
            QCOMPARE(alarm.upperLimit, upper);
            QCOMPARE(alarm.addr, ParsedAddr(true, "HW100"));
        } else {
            QCOMPARE(Ui()->MessageTexts(), QStringList {refusal});
            QCOMPARE(int(alarm.dataType), int(DataType_Bool));
            delete dialog;
        }
    }

    // The messages of every language are kept across switches and the one
    // shown last is taken at OK; the jump switch and screen kind reach the
    // alarm at once, the rest only at OK.
    void messagesJumpAndAddress()
    {
        m_Project.Root()->multiLang->entries[1].used = true;
        StcAlarmItem alarm;
        alarm.messages[1] = "second";
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        QComboBox* languages = Combo(dialog, "cbLang");
        QCOMPARE(languages->count(), 2);
        Edit(dialog, "editAlarmMsg")->setText("hot");
        languages->setCurrentIndex(1);
        QCOMPARE(Edit(dialog, "editAlarmMsg")->text(), QString("second"));
        Edit(dialog, "editAlarmMsg")->setText("heiss");
        languages->setCurrentIndex(0);
        QCOMPARE(Edit(dialog, "editAlarmMsg")->text(), QString("hot"));
        languages->setCurrentIndex(1);

        Check(dialog, "ckbIsSkipFrame")->setChecked(true);
        QVERIFY(alarm.jump);
        QVERIFY(!Combo(dialog, "cbFrame")->isHidden());
        // the test project has frame 1 and no pop-up window
        QCOMPARE(Combo(dialog, "cbFrame")->currentText(), QString("001:F1"));

        // a word register is refused for a bit alarm
        Edit(dialog, "editAlarmAddr")->setText("HW100");
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts(), QStringList {AddressFailure("报警地址", false, "HW100", DataType_Bool)});
        QCOMPARE(alarm.messages[0], QString());
        Edit(dialog, "editAlarmAddr")->setText("HW_Bit1.2");
        QVERIFY(PressOk(dialog));
        QCOMPARE(alarm.messages[0], QString("hot"));
        QCOMPARE(alarm.messages[1], QString("heiss"));
        QCOMPARE(alarm.addr, ParsedAddr(false, "HW_Bit1.2"));
        QCOMPARE(alarm.jumpNumber, QString("001"));
        QCOMPARE(int(alarm.jumpIndex), 0);
    }

    // A count of 100 32-bit alarms reaches 198 registers past the first:
    // the last register of the panel's words is still taken, one further
    // is refused with the range warning and the dialog stays open.
    void consecutiveRangeAtTheTop_data()
    {
        QTest::addColumn<QString>("addr");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ends on the last word") << "HW65337" << true;
        QTest::newRow("one past the last word") << "HW65338" << false;
    }
    void consecutiveRangeAtTheTop()
    {
        QFETCH(QString, addr);
        QFETCH(bool, accepted);
        StcAlarmItem alarm;
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        ChooseData(Combo(dialog, "cbDataType"), DataType_Int32);
        Edit(dialog, "editAlarmAddr")->setText(addr);
        Edit(dialog, "editAlarmFixedValue")->setText("-1");
        Spin(dialog, "spinAlarmAddrCnt")->setValue(100);
        QCOMPARE(PressOk(dialog), accepted);
        QCOMPARE(Ui()->MessageTexts(), accepted ? QStringList() : QStringList {"连续地址会超范围！\n建议修改连续个数!"});
        QCOMPARE(int(alarm.consecutiveCount), accepted ? 100 : 1);
        QCOMPARE(alarm.addr.addrText, accepted ? addr.mid(2) : QString());
        delete dialog;
    }

    // A bit alarm keeps the value texts its hidden fields hold; the jump's
    // screen kind without a pop-up window leaves no target, and a stored
    // target no screen has any more opens on the first screen.
    void hiddenValuesAndJumpTargets()
    {
        StcAlarmItem alarm;
        alarm.fixedValue = "5";
        alarm.lowerLimit = "1";
        alarm.upperLimit = "x";
        alarm.jump = true;
        alarm.jumpNumber = "077";
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, true);
        QCOMPARE(Spin(dialog, "spinAlarmScanPeriod")->value(), 1);
        QCOMPARE(Combo(dialog, "cbFrame")->currentText(), QString("001:F1"));
        Edit(dialog, "editAlarmAddr")->setText("HW_Bit1.2");
        QVERIFY(PressOk(dialog));
        QCOMPARE(alarm.fixedValue, QString("5"));
        QCOMPARE(alarm.upperLimit, QString("x"));
        QCOMPARE(alarm.jumpNumber, QString("001"));
        QCOMPARE(int(alarm.jumpIndex), 0);

        // the test project has no pop-up window
        dialog = new AlarmItemDlg(&alarm, false);
        Child<QRadioButton>(dialog, "rdoScreen")->click();
        QCOMPARE(Combo(dialog, "cbFrame")->count(), 0);
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(alarm.jumpKind), 1);
        QCOMPARE(int(alarm.jumpIndex), -1);
        QCOMPARE(alarm.jumpNumber, QString());
    }

    // The jump box, the screen kind and the watch registers reach the
    // alarm at once and stay when the dialog is cancelled; the rest waits
    // for OK.
    void cancelKeepsWhatChangesAtOnce()
    {
        StcAlarmItem alarm;
        QPointer<AlarmItemDlg> dialog = new AlarmItemDlg(&alarm, false);
        Ui()->onExec = [](QDialog* opened) {
            auto* watches = qobject_cast<WatchAddrDlg*>(opened);
            if (!watches)
                return int(QDialog::Rejected);
            Spin(watches, "spinAddrNumber")->setValue(1);
            Edit(watches, "editAddr1")->setText("HW7");
            Child<QDialogButtonBox>(watches, "BtnBox")->button(QDialogButtonBox::Ok)->click();
            return watches->result();
        };
        Check(dialog, "ckbIsSkipFrame")->setChecked(true);
        Child<QRadioButton>(dialog, "rdoScreen")->click();
        Child<QPushButton>(dialog, "btnSetWatchAddr")->click();
        Edit(dialog, "editAlarmMsg")->setText("typed");
        Spin(dialog, "spinAlarmScanPeriod")->setValue(9);
        dialog->reject();
        delete dialog;
        QVERIFY(alarm.jump);
        QCOMPARE(int(alarm.jumpKind), 1);
        QCOMPARE(alarm.watchAddr, QVector<StcAddr>({ParsedAddr(true, "HW7")}));
        QCOMPARE(alarm.watchDataType.size(), 1);
        QCOMPARE(alarm.messages[0], QString());
        QCOMPARE(int(alarm.scanTime), 1);
    }

    // ---- Watch registers ----

    void watchRegisters()
    {
        QVector<StcAddr> addrs {ParsedAddr(true, "HW1")};
        QVector<qint8> types {qint8(DataType_UInt16)};
        {
            WatchAddrDlg dialog(&addrs, &types);
            QCOMPARE(Spin(&dialog, "spinAddrNumber")->value(), 1);
            QCOMPARE(Edit(&dialog, "editAddr1")->text(), QString("HW1"));
            QVERIFY(!Child<QGroupBox>(&dialog, "gbAddr1")->isHidden());
            QVERIFY(Child<QGroupBox>(&dialog, "gbAddr2")->isHidden());
            Spin(&dialog, "spinAddrNumber")->setValue(3);
            Edit(&dialog, "editAddr2")->setText("HW_Bit2.0");
            ChooseData(Combo(&dialog, "cbDataType2"), DataType_Bool);
            // the third is still empty
            Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(Ui()->MessageTexts(), QStringList {AddressFailure("监视地址3", true, "")});
            QCOMPARE(addrs.size(), 1);
            Edit(&dialog, "editAddr3")->setText("HW30");
            ChooseData(Combo(&dialog, "cbDataType3"), DataType_Float);
            Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(addrs, QVector<StcAddr>({ParsedAddr(true, "HW1"), ParsedAddr(false, "HW_Bit2.0"),
                                          ParsedAddr(true, "HW30")}));
        QCOMPARE(types, QVector<qint8>({qint8(DataType_UInt16), qint8(DataType_Bool), qint8(DataType_Float)}));
        QVERIFY(QNProject::IsBackupModified(4));

        // lowering the count drops the last ones; Cancel drops nothing
        {
            WatchAddrDlg dialog(&addrs, &types);
            Spin(&dialog, "spinAddrNumber")->setValue(1);
            dialog.reject();
        }
        QCOMPARE(addrs.size(), 3);
        {
            WatchAddrDlg dialog(&addrs, &types);
            Spin(&dialog, "spinAddrNumber")->setValue(1);
            Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Ok)->click();
        }
        QCOMPARE(addrs, QVector<StcAddr>({ParsedAddr(true, "HW1")}));
        QCOMPARE(types.size(), 1);
    }

    // ---- The list ----

    // One new alarm with a count makes that many at consecutive addresses,
    // a 32-bit one two registers apart; Cancel of the list leaves the
    // project as it was, the pop-up option included.
    void consecutiveNewAlarmsAndCancel()
    {
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->onExec = [](QDialog* opened) {
            auto* item = qobject_cast<AlarmItemDlg*>(opened);
            if (!item)
                return int(QDialog::Rejected);
            ChooseData(Combo(item, "cbDataType"), DataType_UInt32);
            ChooseData(Combo(item, "cbAlarmType"), AlarmType_FixedValue);
            Edit(item, "editAlarmAddr")->setText("HW100");
            Edit(item, "editAlarmFixedValue")->setText("7");
            Spin(item, "spinAlarmAddrCnt")->setValue(3);
            const int result = PressOk(item) ? QDialog::Accepted : QDialog::Rejected;
            delete item;
            return result;
        };
        Child<QPushButton>(dialog, "btnNew")->click();
        auto* table = Child<MyTableWidget>(dialog, "tableAlarmItem");
        QCOMPARE(ColumnTexts(table, 0), QStringList({"HW100", "HW102", "HW104"}));
        QCOMPARE(ColumnTexts(table, 1), QStringList({"x = 7", "x = 7", "x = 7"}));
        QCOMPARE(table->verticalHeaderItem(2)->text(), QString("3"));
        Check(dialog, "ckbIsSkipPopForm")->setChecked(true);
        dialog->reject();
        QVERIFY(Table()->alarms.isEmpty());
        QVERIFY(!Table()->popupOnAlarm);
        QVERIFY(!QNProject::IsBackupModified(4));
    }

    void okWritesTheListAndDeleteRenumbers()
    {
        for (int i = 0; i < 4; ++i)
            Table()->alarms << WordAlarm(QString("HW%1").arg(i), DataType_Int16, AlarmType_InRange, "-5", "5");
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        auto* table = Child<MyTableWidget>(dialog, "tableAlarmItem");
        QCOMPARE(ColumnTexts(table, 1).first(), QString("-5 ≤ x ≤ 5"));
        table->setCurrentCell(1, 0);
        Ui()->answers = {QMessageBox::Yes};
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(ColumnTexts(table, 0), QStringList({"HW0", "HW2", "HW3"}));
        QCOMPARE(table->verticalHeaderItem(2)->text(), QString("3"));
        Check(dialog, "ckbIsSkipPopForm")->setChecked(true);
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 3);
        QCOMPARE(Table()->alarms.at(1).addr, ParsedAddr(true, "HW2"));
        QVERIFY(Table()->popupOnAlarm);
        // the project has no pop-up window to open
        QCOMPARE(int(Table()->popupPos), -1);
        QCOMPARE(Table()->popupNumber, QString());
        QVERIFY(QNProject::IsBackupModified(4));
    }

    // OK keeps the range every alarm table and roll bar shows within the
    // list: a last alarm beyond it becomes the last (255 for none), a first
    // one then beyond the last becomes 0.
    void okKeepsTheObjectsRangesWithinTheList_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("keptStart");
        QTest::addColumn<int>("keptEnd");
        QTest::newRow("within") << 5 << 1 << 3 << 1 << 3;
        QTest::newRow("last beyond") << 3 << 1 << 5 << 1 << 2;
        QTest::newRow("both beyond") << 3 << 4 << 7 << 0 << 2;
        QTest::newRow("no alarms") << 0 << 2 << 3 << 2 << 255;
    }
    void okKeepsTheObjectsRangesWithinTheList()
    {
        QFETCH(int, alarms);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, keptStart);
        QFETCH(int, keptEnd);
        for (int i = 0; i < alarms; ++i)
            Table()->alarms << WordAlarm(QString("HW%1").arg(i), DataType_Int16, AlarmType_InRange, "-5", "5");
        auto* current = m_Project.Place(new AlarmShowTable(QRectF(0, 0, 100, 100)));
        auto* bar = m_Project.Place(new RollAlarmBar(QRectF(0, 0, 100, 30)));
        auto* history = m_Project.Place(new HistoryAlarmTable(QRectF(0, 0, 100, 100)));
        const auto set = [&](auto* object) {
            object->alarmMsgStartIndex = quint8(start);
            object->alarmMsgEndIndex = quint8(end);
        };
        set(current);
        set(bar);
        set(history);
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        QVERIFY(PressOk(dialog));
        const auto kept = [&](auto* object) {
            return QPair<int, int>(object->alarmMsgStartIndex, object->alarmMsgEndIndex);
        };
        const QPair<int, int> expected(keptStart, keptEnd);
        QCOMPARE(kept(current), expected);
        QCOMPARE(kept(bar), expected);
        QCOMPARE(kept(history), expected);
    }

    // ---- The CSV file ----

    // A name typed without ".csv" is written with it (the file dialog adds
    // none), so the import, which lists only .csv files, finds it again.
    void anExportNamedWithoutItsSuffixGetsIt()
    {
        Table()->alarms = {WordAlarm("HW100", DataType_Int16, AlarmType_InRange, "-5", "5")};
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = m_Dir.filePath("sheet");
        Child<QPushButton>(dialog, "btnExport")->click();
        delete dialog;
        QVERIFY(QFile::exists(m_Dir.filePath("sheet.csv")));
        QVERIFY(!QFile::exists(m_Dir.filePath("sheet")));
    }

    // Exported and imported through the dialog, texts with commas, quotes
    // and line breaks included, in either interface language.
    void csvRoundTrip_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void csvRoundTrip()
    {
        QFETCH(bool, english);
        g_CurLang = english ? "English" : "Chinese";
        StcAlarmItem bit;
        bit.addr = ParsedAddr(false, "HW_Bit3.2");
        bit.alarmType = AlarmType_BitOff;
        bit.messages[0] = "say \"on\", then\nstop";
        bit.messages[5] = "六";
        bit.textColor = QColor(0x12, 0x34, 0x56);
        bit.scanTime = 600;
        bit.jump = true;
        bit.jumpNumber = "001";
        StcAlarmItem word = WordAlarm("HW100", DataType_UInt32, AlarmType_OutOfRange, "4000000000", "4294967295");
        word.watchAddr = {ParsedAddr(true, "HW7"), ParsedAddr(false, "HW_Bit0.1")};
        word.watchDataType = {qint8(DataType_Float), qint8(DataType_Bool)};
        Table()->alarms = {bit, word};

        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = m_Dir.filePath(english ? "en.csv" : "zh.csv");
        Child<QPushButton>(dialog, "btnExport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导出成功！"});
        QList<QStringList> rows;
        QVERIFY(Utility1::ReadCsv(Ui()->fileName, rows));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), QStringList {"AlarmItemTable3"});
        QCOMPARE(rows.at(1), english ? AlarmCsvFile::EnglishColumns() : AlarmCsvFile::ChineseColumns());
        QCOMPARE(rows.at(2).mid(0, 4), QStringList({"1", "0:2/HW_Bit/3.2", english ? "Boolean" : "布尔",
                                                     english ? "Bit OFF Alarm" : "位OFF报警"}));
        QCOMPARE(rows.at(2).at(14), QString("ff123456"));
        QCOMPARE(rows.at(3).mid(19, 5), QStringList({"2", "0:2/HW/7", english ? "32-Bit Floating Point" : "32位浮点数",
                                                      "0:2/HW_Bit/0.1", english ? "Boolean" : "布尔"}));

        // read back under the other language
        g_CurLang = english ? "Chinese" : "English";
        Table()->alarms.clear();
        dialog->reject();
        dialog = new AlarmTableDlg(Table());
        Ui()->messages.clear();
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 2);
        QCOMPARE(Described(Table()->alarms.at(0)), Described(bit));
        QCOMPARE(Described(Table()->alarms.at(1)), Described(word));
        QCOMPARE(int(Table()->alarms.at(0).jumpIndex), 0);
    }

    // The station of an address whose station comes from an HW register is
    // that register's number, up to 65535: the file shows it unsigned, as
    // the address text does, and reads it back.
    void csvWritesTheHwStationUnsigned()
    {
        StcAlarmItem alarm = WordAlarm("HW5", DataType_UInt16, AlarmType_InRange, "1", "2");
        HConnect* memory = m_Project.Root()->commConnect->connects.at(0);
        QVERIFY(memory->extendParam);
        memory->extendParam->multiStation = true;
        auto single = qScopeGuard([memory] { memory->extendParam->multiStation = false; });
        alarm.addr.hwFlag = 1;
        alarm.addr.station = qint16(quint16(40000));
        QCOMPARE(Utility::GetAddrText(alarm.addr), QString("HW40000:HW5"));
        Table()->alarms = {alarm};
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = m_Dir.filePath("station.csv");
        Child<QPushButton>(dialog, "btnExport")->click();
        QList<QStringList> rows;
        QVERIFY(Utility1::ReadCsv(Ui()->fileName, rows));
        QCOMPARE(rows.value(2).value(1), QString("0:40000/HW/5/1"));

        Table()->alarms.clear();
        dialog->reject();
        dialog = new AlarmTableDlg(Table());
        Ui()->messages.clear();
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 1);
        QCOMPARE(quint16(Table()->alarms.first().addr.station), quint16(40000));
        QCOMPARE(int(Table()->alarms.first().addr.hwFlag), 1);
    }

    // What a file holds decides how much of it is read, and the message.
    void csvImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("addresses");   // the list afterwards
        QTest::addColumn<QString>("message");
        const QString v0 = "AlarmItemTable\n"
                           "序号,地址,数据类型,报警类型,报警固定值,下限值,上限值,报警消息(语言一),报警消息(语言二),"
                           "报警消息(语言三),报警消息(语言四),报警消息(语言五),报警消息(语言六),扫描时间,"
                           "报警文本颜色,显示优先级\n";
        const QString v2 = QString(v0).replace("AlarmItemTable\n", "AlarmItemTable2\n").replace(
            "显示优先级\n", "显示优先级,Whether to enable alarm jump,Frame or Window,Frame or window number\n");
        const QString bitRow = ",0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,m,,,,,,1,ff000000,0";
        const QString old = "kept";
        QTest::newRow("not an alarm list") << "AlarmItemTable4\n" << QStringList {old}
                                           << "该表格不是报警列表，请重新打开！";
        QTest::newRow("empty file") << "" << QStringList {old} << "该表格不是报警列表，请重新打开！";
        QTest::newRow("empty first line") << "\n" + v0 + "1" + bitRow + "\n" << QStringList {old}
                                          << "该表格不是报警列表，请重新打开！";
        QTest::newRow("signature alone") << "AlarmItemTable\n" << QStringList {old} << "表格格式错误，不支持打开！";
        QTest::newRow("v3 with a v2 header") << QString(v2).replace("AlarmItemTable2", "AlarmItemTable3")
                                             << QStringList {old} << "表格格式错误，不支持打开！";
        QTest::newRow("v0 rows, numbering broken")
            << v0 + "1" + bitRow + "\n2,0:2/HW/5,16-Bit Signed Int,Range Alarm,,-5,5,,,,,,,1,ff0000,0\n4" + bitRow
                   + "\n"
            << QStringList({"HW_Bit1.0", "HW5"}) << "报警列表导入成功！";
        QTest::newRow("bit ON alarm of a word") << v0 + "1,0:2/HW/1,16-Bit Unsigned Int,Bit ON Alarm,,,,,,,,,,1,0,0\n"
                                                << QStringList() << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("scan time 601") << v0 + "1" + bitRow + "\n2" + QString(bitRow).replace(",1,ff", ",601,ff")
                                              + "\n"
                                       << QStringList {"HW_Bit1.0"}
                                       << "该表格第2条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("colour with a number sign")
            << v0 + "1" + QString(bitRow).replace("ff000000", "#ff0000") + "\n" << QStringList()
            << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("bcd fixed 10000") << v0 + "1,0:2/HW/1,16-Bit BCD,Fixed Value Alarm,10000,,,,,,,,,1,0,0\n"
                                         << QStringList() << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("jump in lower case") << v2 + "1" + bitRow + ",yes,0,1\n" << QStringList()
                                            << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
        QTest::newRow("jump to no screen") << v2 + "1" + bitRow + ",Yes,1,5\n" << QStringList {"HW_Bit1.0"}
                                           << "报警列表导入成功！";
        QTest::newRow("unused connection") << v0 + "1" + QString(bitRow).replace("0:2/", "3:2/") + "\n"
                                           << QStringList() << "该表格第1条数据有误或连接地址与工程通讯设置不匹配，导入失败！";
    }
    // Each field of a row as import takes it (rows end with a comma, as the
    // writer leaves them): the texts an alarm type does
    // not use emptied, the colour made opaque, the priority and the jump
    // kind cut to their low byte, a jump to no screen kept at its default
    // target, the HW-station flag only where the address carries it, and
    // watch pairs after the count left unread. The header mixes both
    // interface languages.
    void csvImportReadsEachField()
    {
        QStringList header = AlarmCsvFile::ChineseColumns().mid(0, 18) + AlarmCsvFile::EnglishColumns().mid(18);
        QString text = "AlarmItemTable3\n" + header.join(",") + "\n";
        const QString garbage = Joined(12, "junk");
        text += "1,0:2/HW/5/1,16-Bit Signed Int,Range Alarm,7,-5,5,a,,,,,,600,ff0000,300,Yes,256,1,2,"
                "0:2/HW/7,32-Bit Floating Point,0:2/HW_Bit/0.1,Boolean," + garbage + ",\n";
        text += "2,0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,1,2,3,b,,,,,,0,80ff00ff,x,No,1,999,0,"
                + Joined(16, QString()) + ",\n";
        text += "3,0:2/HW/9,16-Bit BCD,Fixed Value Alarm,9999,1,2,c,,,,,,1,0,0,Yes,0,7,0,"
                + Joined(16, QString()) + ",\n";
        QPointer<AlarmTableDlg> dialog = ImportIntoEmptyList("fields.csv", text);
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 3);
        const StcAlarmItem& range = Table()->alarms.at(0);
        QCOMPARE(Described(range), QString("0:2/HW/5/1, 2, 3, , -5, 5, a|||||, 600, #ffff0000, 1, 0, 001, "
                                           "0:2/HW/7#6;0:2/HW_Bit/0.1#7"));
        QCOMPARE(int(range.priority), 300 & 0xFF);
        QCOMPARE(int(range.jumpIndex), 0);
        const StcAlarmItem& bit = Table()->alarms.at(1);
        QCOMPARE(Described(bit), QString("0:2/HW_Bit/1.0, 7, 0, , , , b|||||, 0, #ffff00ff, 0, 1, 000, "));
        QCOMPARE(int(bit.priority), 0);
        QCOMPARE(int(bit.jumpIndex), -1);
        QCOMPARE(int(bit.addr.hwFlag), 0);
        const StcAlarmItem& fixed = Table()->alarms.at(2);
        QCOMPARE(Described(fixed), QString("0:2/HW/9, 4, 2, 9999, , , c|||||, 1, #ff000000, 1, 0, 000, "));
        QCOMPARE(int(fixed.jumpIndex), -1);
    }

    // A jump target is looked up by its number among the screens of its
    // kind: the alarm keeps the number in three digits and the screen's
    // position in its list; a number only a screen of the other kind has
    // is no target.
    void csvJumpTakesTheScreensPosition()
    {
        m_Project.Editor()->popupList << new PopupForm(7, QStringLiteral("W7"), m_Project.Editor())
                                      << new PopupForm(5, QStringLiteral("W5"), m_Project.Editor());
        const QString bit = ",0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,Yes,";
        const QString text = "AlarmItemTable2\n" + AlarmCsvFile::EnglishColumns().mid(0, 19).join(",") + ",\n1" + bit
                             + "1,5,\n2" + bit + "0,1,\n3" + bit + "1,1,\n4" + bit + "0,5,\n";
        QPointer<AlarmTableDlg> dialog = ImportIntoEmptyList("jumps.csv", text);
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QVERIFY(PressOk(dialog));
        QStringList targets;
        for (const StcAlarmItem& alarm : Table()->alarms)
            targets << QStringLiteral("%1 %2 %3").arg(alarm.jumpKind).arg(alarm.jumpNumber).arg(alarm.jumpIndex);
        QCOMPARE(targets, QStringList({"1 005 1", "0 001 0", "1 000 -1", "0 000 -1"}));
    }

    // Rows that fail on one field each, after a good first row: the alarm
    // of the first row stays, and the message names the second.
    void csvRowRefusals_data()
    {
        QTest::addColumn<QString>("row");
        const QString watches = ",0" + Joined(16, QString()).prepend(",");
        QTest::newRow("range of a bit") << "0:2/HW_Bit/1.0,Boolean,Range Alarm,,1,2,,,,,,,1,0,0,No,0,1" + watches;
        QTest::newRow("equal limits") << "0:2/HW/5,16-Bit Signed Int,Range Alarm,,5,5,,,,,,,1,0,0,No,0,1" + watches;
        QTest::newRow("lower limit not a number")
            << "0:2/HW/5,32-Bit Unsigned Int,Out-of-Range Alarm,,x,5,,,,,,,1,0,0,No,0,1" + watches;
        QTest::newRow("jump kind 2") << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,2,1" + watches;
        QTest::newRow("jump number not a number")
            << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,x" + watches;
        QTest::newRow("nine watch registers")
            << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,1,9"
                   + Joined(8, "0:2/HW/7,16-Bit Unsigned Int").prepend(",");
        QTest::newRow("watch register a string")
            << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,1,1,0:2/HW/7,ASCII String"
                   + Joined(14, QString()).prepend(",");
        QTest::newRow("second watch register missing")
            << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,1,2,0:2/HW/7,16-Bit Unsigned Int";
        QTest::newRow("no watch count") << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,1";
        QTest::newRow("no jump fields") << "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0";
    }
    void csvRowRefusals()
    {
        QFETCH(QString, row);
        const QString good = "0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,,,,,,,1,0,0,No,0,1,0"
                             + Joined(16, QString()).prepend(",");
        const QString text = "AlarmItemTable3\n" + AlarmCsvFile::EnglishColumns().join(",") + "\n1," + good
                             + ",\n2," + row + ",\n";
        QPointer<AlarmTableDlg> dialog = ImportIntoEmptyList("refused.csv", text);
        QCOMPARE(Ui()->MessageTexts(), QStringList {"该表格第2条数据有误或连接地址与工程通讯设置不匹配，导入失败！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 1);
    }

    // The list holds 65535 alarms: a file with one row more imports the
    // first 65535 and reports success.
    void csvImportStopsAtTheListsLimit()
    {
        QString text = "AlarmItemTable\n" + AlarmCsvFile::EnglishColumns().mid(0, 16).join(",") + ",\n";
        for (int n = 1; n <= AlarmItemTable::MaxAlarms + 1; ++n)
            text += QString::number(n) + ",0:2/HW_Bit/1.0,Boolean,Bit ON Alarm,,,,m" + QString::number(n)
                    + ",,,,,,1,0,0,\n";
        QPointer<AlarmTableDlg> dialog = ImportIntoEmptyList("limit.csv", text);
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QCOMPARE(Child<MyTableWidget>(dialog, "tableAlarmItem")->rowCount(), AlarmItemTable::MaxAlarms);
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), AlarmItemTable::MaxAlarms);
        QCOMPARE(Table()->alarms.last().messages[0], QString("m%1").arg(AlarmItemTable::MaxAlarms));
    }

    // A spreadsheet program saves the exported file without the comma at
    // the end of each line, or also without the empty fields at the end of
    // a row: the alarms read back the same.
    void csvSavedBySpreadsheet_data()
    {
        QTest::addColumn<bool>("dropEmptyFields");
        QTest::newRow("no comma at the line end") << false;
        QTest::newRow("no empty fields at the end") << true;
    }
    void csvSavedBySpreadsheet()
    {
        QFETCH(bool, dropEmptyFields);
        StcAlarmItem bit;
        bit.addr = ParsedAddr(false, "HW_Bit3.2");
        bit.messages[0] = "on";
        bit.textColor = QColor(0x12, 0x34, 0x56);
        StcAlarmItem word = WordAlarm("HW100", DataType_Int16, AlarmType_InRange, "-5", "5");
        word.watchAddr = {ParsedAddr(true, "HW7"), ParsedAddr(false, "HW_Bit0.1")};
        word.watchDataType = {qint8(DataType_Float), qint8(DataType_Bool)};
        Table()->alarms = {bit, word};
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = m_Dir.filePath("sheet.csv");
        Child<QPushButton>(dialog, "btnExport")->click();
        dialog->reject();

        QFile file(Ui()->fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QTextCodec::codecForName("GBK")->toUnicode(file.readAll()).split('\n', Qt::SkipEmptyParts);
        file.close();
        QCOMPARE(lines.size(), 4);
        for (QString& line : lines) {
            line.chop(1);
            while (dropEmptyFields && line.endsWith(','))
                line.chop(1);
        }
        QCOMPARE(lines.at(2).count(','), dropEmptyFields ? 19 : 35);
        WriteFile(Ui()->fileName, lines.join('\n') + '\n');

        Table()->alarms.clear();
        dialog = new AlarmTableDlg(Table());
        Ui()->messages.clear();
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 2);
        QCOMPARE(Described(Table()->alarms.at(0)), Described(bit));
        QCOMPARE(Described(Table()->alarms.at(1)), Described(word));
    }

    // The choosers the export and the import open; no file chosen does
    // nothing, and a file that cannot be written or read shows the CSV
    // helpers' warning alone and keeps the list.
    void csvChoosersAndFileFailures()
    {
        StcAlarmItem kept;
        kept.messages[0] = "kept";
        Table()->alarms = {kept};
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        QPushButton* exportButton = Child<QPushButton>(dialog, "btnExport");
        QPushButton* importButton = Child<QPushButton>(dialog, "btnImport");
        Ui()->fileName.clear();
        exportButton->click();
        QCOMPARE(Ui()->saveChooser.parent, static_cast<QWidget*>(dialog.data()));
        QCOMPARE(Ui()->saveChooser.caption, QString("导出报警列表"));
        QCOMPARE(Ui()->saveChooser.dir, Platform::DesktopDir());
        QCOMPARE(Ui()->saveChooser.filter, QString("表格文件(*.csv)"));
        Ui()->openDir = "unset";
        importButton->click();
        QCOMPARE(Ui()->openDir, QString());
        QVERIFY(Ui()->messages.isEmpty());

        const QString missing = m_Dir.filePath("no such folder/alarms.csv");
        Ui()->fileName = missing;
        exportButton->click();
        importButton->click();
        QCOMPARE(Ui()->messages.size(), 2);
        for (const FakeUiService::Shown& shown : Ui()->messages) {
            QCOMPARE(shown.icon, QMessageBox::Warning);
            QVERIFY2(shown.text.contains(missing), qPrintable(shown.text));
        }
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(PressOk(dialog));
        QCOMPARE(Table()->alarms.size(), 1);
        QCOMPARE(Table()->alarms.first().messages[0], QString("kept"));
    }

    // An empty list writes the signature and the header alone; reading that
    // file back empties a list, and Cancel then keeps the project's list.
    void csvEmptyListAndCancel()
    {
        Table()->alarms.clear();
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = m_Dir.filePath("empty.csv");
        Child<QPushButton>(dialog, "btnExport")->click();
        dialog->reject();
        QList<QStringList> rows;
        QVERIFY(Utility1::ReadCsv(Ui()->fileName, rows));
        QCOMPARE(rows, QList<QStringList>({QStringList {"AlarmItemTable3"}, AlarmCsvFile::ChineseColumns()}));

        StcAlarmItem kept;
        kept.messages[0] = "kept";
        Table()->alarms = {kept};
        for (bool ok : {false, true}) {
            dialog = new AlarmTableDlg(Table());
            Ui()->messages.clear();
            Child<QPushButton>(dialog, "btnImport")->click();
            QCOMPARE(Ui()->MessageTexts(), QStringList {"报警列表导入成功！"});
            QCOMPARE(Child<MyTableWidget>(dialog, "tableAlarmItem")->rowCount(), 0);
            if (ok)
                QVERIFY(PressOk(dialog));
            else
                dialog->reject();
            QCOMPARE(Table()->alarms.size(), ok ? 0 : 1);
        }
    }

    void csvImport()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, addresses);
        QFETCH(QString, message);
        StcAlarmItem kept;
        kept.messages[0] = "kept";
        Table()->alarms = {kept};
        const QString path = m_Dir.filePath("import.csv");
        WriteFile(path, text);
        QPointer<AlarmTableDlg> dialog = new AlarmTableDlg(Table());
        Ui()->fileName = path;
        Child<QPushButton>(dialog, "btnImport")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList {message});
        QVERIFY(PressOk(dialog));
        QStringList shown;
        for (const StcAlarmItem& alarm : Table()->alarms)
            shown << (alarm.messages[0] == "kept" ? QString("kept") : Utility::GetAddrText(alarm.addr));
        QCOMPARE(shown, addresses);
        if (QTest::currentDataTag() == QLatin1String("jump to no screen")) {
            QCOMPARE(Table()->alarms.first().jumpNumber, QString("000"));
            QCOMPARE(int(Table()->alarms.first().jumpIndex), -1);
        }
    }
};

QTEST_MAIN(TestAlarmDialogs)
#include "tst_alarmdialogs.moc"
