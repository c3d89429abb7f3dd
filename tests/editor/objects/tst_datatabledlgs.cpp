// The property dialogs of the history-data table, the operation-log
// table and the current and history alarm tables, driven headless on objects of a test project with two languages
// and a history-data group: what they show, the title languages, the group
// and its items, OK's refusals and write-back (the control register of
// older projects and a font not installed here kept as stored), Cancel,
// help, and the way through the main window's dispatcher.
#include "DialogTestKit.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "HelpRecorder.h"
#include "HisdataSampleSet.h"
#include "MultiLang.h"
#include "MyTableWidget.h"
#include "PlcAddr.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "AlarmItemTable.h"
#include "datatables/AlarmShowTable.h"
#include "datatables/AlarmShowTableDlg.h"
#include "datatables/HistoryAlarmTable.h"
#include "datatables/HistoryAlarmTableDlg.h"
#include "datatables/HistoryDataTable.h"
#include "datatables/HistoryDataTableDlg.h"
#include "datatables/LogTable.h"
#include "datatables/LogTableDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// Builds one sample group with an item for each text, in the given order. The first language gets
// the text and the second gets it with "-2" added, so "Temp" becomes "Temp" and "Temp-2". The
// suffix lets a test tell from a row's name alone which language the dialog is listing. An empty
// list gives a group without items.
StcHisdataSample Group(const QString& name, const QStringList& items)
{
    StcHisdataSample group;
    group.name = name;
    for (const QString& text : items) {
        StcHisdataItem item;
        item.names[0] = text;
        item.names[1] = text + "-2";
        group.items << item;
    }
    return group;
}

// Finds the check box that shows or hides the item of this row, held as a cell widget in column 1.
// It is looked up on each call and not kept, so after a change of group the caller gets the box of
// the current list. The cast gives null if the row has no check box there, so the row must be one
// the table now lists.
QCheckBox* RowBox(QDialog* dialog, int row)
{
    return qobject_cast<QCheckBox*>(Child<MyTableWidget>(dialog, "tableHistoryDataShow")->cellWidget(row, 1));
}

// Reads column 0 from top to bottom, so a comparison with the result checks the number of rows and
// their order as well as the names. It relies on each row having an item in that column.
QStringList RowNames(QDialog* dialog)
{
    const auto* table = Child<MyTableWidget>(dialog, "tableHistoryDataShow");
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 0)->text();
    return names;
}

} // namespace

// Each test slot runs on a newly opened project from init(). The usual path is to place an object
// with Add(), build its dialog on it, drive the widgets by their object names, press OK and read
// dialog.Value(). Message texts and picked colours go through m_Prj.Ui(), so nobody has to answer
// a box. Only throughDispatcher() starts from the main window instead of building the dialog
// itself.
class TestDataTableDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Makes an object of type T around the origin, 300 wide and 100 high, and puts it into the
    // open project. The control number is set before placing. It is what the ID tests look for:
    // the default 3 shows as "HdTb0003" on a history-data table.
    template<typename T>
    T* Add(qint16 number = 3)
    {
        auto* object = new T(QRectF(-150, -50, 300, 100));
        object->SetControlNo(number);
        return m_Prj.Place(object);
    }

    // The values the current and the history alarm table share, each set
    // apart from its default.
    template<typename Data>
    static void SetSharedTableValues(Data& d)
    {
        // Data is deduced from the argument, so both alarm tables' value types fit as long as they
        // have these members and LangCount. The argument is a reference: callers pass the data
        // part of the placed object and so change the object itself.
        d.borderColor = QColor(1, 2, 3);
        d.timeSequence = true;
        for (int lang = 0; lang < Data::LangCount; ++lang) {
            // For the first two languages the title font and the message font have opposite
            // families, and the sizes grow with the language (18, 19 for titles, 14, 15 for
            // messages). A dialog that mixed up two languages, or the two fonts, would therefore
            // change the record. Both families are in the list init() installs.
            d.columnTitleFont[lang].font.setFamily(lang == 1 ? "Times New Roman" : "Arial");
            d.columnTitleFont[lang].font.setPixelSize(18 + lang);
            d.columnTitleFont[lang].color = QColor(9, 9, 9);
            d.alarmMsgFont[lang].font.setFamily(lang == 0 ? "Times New Roman" : "Arial");
            d.alarmMsgFont[lang].font.setPixelSize(14 + lang);
            // The language number in the text makes each title unique, "Raised 0" and "Raised 1"
            // for instance, so a title written back to the wrong language shows up.
            d.timeDateColumnTitle[lang] = QString("Raised %1").arg(lang);
            d.alarmMsgColumnTitle[lang] = QString("Message %1").arg(lang);
        }
        d.columnTitleBgColor = QBrush(QColor(4, 5, 6));
        d.enShowTimeDateColumn = false;
        d.enFixedColumnWidth = true;
        d.timeDateColumnWidth = 90;
        d.alarmMsgColumnWidth = 230;
        d.numVisibleAlarmRows = 11;
        d.timeShowFormat = "hh:mm:ss";
        d.dateShowFormat = "yyyy/MM/dd";
        d.enShowAllAlarmMsg = false;
        // The range 2 to 3 is valid only with enough alarms in the project; OkKeepsTheRecord()
        // adds five before it opens the dialog.
        d.alarmMsgStartIndex = 2;
        d.alarmMsgEndIndex = 3;
    }

    // OK on the dialog of an alarm table, unchanged, in a project of five
    // alarms (the alarm range stands within them): the record the dialog's
    // value gives is the object's own, byte for byte.
    template<typename Dialog, typename Table>
    void OkKeepsTheRecord(Table* object)
    {
        // The alarms must exist before the dialog is built, because the stored range has to lie
        // within them for this check to be about an unchanged OK.
        for (int i = 0; i < 5; ++i)
            m_Prj.Root()->alarmItemTable->alarms << StcAlarmItem();
        object->SetBrushColor(QColor(13, 14, 15));
        // The reference record is taken before the dialog exists, so a change made to the object
        // while the dialog opens would also count as a difference.
        const QByteArray before = SavedRecord(*object);
        Dialog dialog(object);
        // A failed QVERIFY returns only from this helper, not from the test slot that called it.
        // Both callers make this call their last statement, so nothing runs on after a failure.
        QVERIFY(PressOk(&dialog));
        // The object's record is written again with the dialog's value in place of its own. On a
        // mismatch the message names the first difference, as two unequal byte arrays alone would
        // say little.
        const QByteArray written = RecordWithValue(*object, dialog.Value());
        QVERIFY2(written == before, qPrintable(FirstDifference(written, before)));
    }

private Q_SLOTS:
    // Runs once before the first test, ahead of the Open() that init() does for each one.
    void initTestCase() { m_Prj.Prepare(); }
    void init()
    {
        // Opening comes first, since the languages, groups and alarms the tests set all hang on
        // the project's root. QtTest calls init() before each test function, and before each data
        // row of helpTopic().
        m_Prj.Open();
        MultiLang* langs = m_Prj.Root()->multiLang;
        langs->entries[0].name = "L1";
        // The second language needs both its used flag and the count of 2. The tests that switch a
        // language box to index 1 depend on it.
        langs->entries[1].used = true;
        langs->entries[1].name = "L2";
        langs->count = 2;
        // The groups differ in length, three items against two, and in names, so a list left over
        // from the other group cannot pass. "Press" is both an item of the first group and the
        // name of the second.
        m_Prj.Root()->hisdataSampleSet->groups = {Group("Oven", {"Temp", "Press", "Flow"}),
                                                  Group("Press", {"A", "B"})};
        // A fixed list replaces the fonts of the machine, so the tests give the same result
        // anywhere. "NotHereFamily", used further down, is left out of it on purpose to stand for
        // a missing font.
        g_InstalledFonts = QStringList{"Arial", "Times New Roman"};
        m_Prj.Settle();
    }
    // QtTest calls this after a failed test as well, so the next init() does not open a project on
    // top of an old one.
    void cleanup() { m_Prj.Close(); }

    // ---- History-data table ----

    void historyTableOpens()
    {
        HistoryDataTableDlg dialog(Add<HistoryDataTable>());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("HdTb0003"));
        QCOMPARE(Combo(&dialog, "cbColumnTitleLang")->currentIndex(), 0);
        QCOMPARE(Combo(&dialog, "cbTimeShowFormat")->currentText(), QString("hh:mm"));
        QCOMPARE(Combo(&dialog, "cbDateShowFormat")->currentText(), QString("yy/MM/dd"));
        // The end-time column is off in a new table, and its title and format boxes stay hidden
        // with it. historyTableTitles() turns it on and sees them appear.
        QVERIFY(!Check(&dialog, "ckbEnShowEndTimeDateCol")->isChecked());
        QVERIFY(!Shown(&dialog, "editEndTimeDateColTitle"));
        QVERIFY(!Shown(&dialog, "cbEndTimeShowFormat"));
        QCOMPARE(Spin(&dialog, "spinNumVisibleRows")->value(), 4);
        QVERIFY(!Shown(&dialog, "spinFixedColumnWidth"));
        QVERIFY(!Shown(&dialog, "ckbEnCtrlAddr"));
        QVERIFY(!Shown(&dialog, "ckbEnShowSeqNumberCol"));
        // The entry is the group's index in two digits, a colon and the group's name, so the
        // second group, index 1, reads "01:Press".
        QCOMPARE(Combo(&dialog, "cbHistoryData")->itemText(1), QString("01:Press"));
        QCOMPARE(RowNames(&dialog), (QStringList{"Temp", "Press", "Flow"}));
        QVERIFY(RowBox(&dialog, 0)->isChecked() && RowBox(&dialog, 2)->isChecked());
    }

    // Another group: its items, all shown; select-all cleared leaves the
    // first; none shown is refused.
    void historyTableItems()
    {
        auto* object = Add<HistoryDataTable>();
        HistoryDataTableDlg dialog(object);
        Combo(&dialog, "cbHistoryData")->setCurrentIndex(1);
        QCOMPARE(RowNames(&dialog), (QStringList{"A", "B"}));
        Combo(&dialog, "cbHistoryDataLang")->setCurrentIndex(1);
        QCOMPARE(RowNames(&dialog), (QStringList{"A-2", "B-2"}));
        // "All" follows the items: one cleared clears it, leaving the others
        RowBox(&dialog, 1)->setChecked(false);
        QVERIFY(!Check(&dialog, "ckbEnShowAllData")->isChecked());
        QVERIFY(RowBox(&dialog, 0)->isChecked());
        RowBox(&dialog, 1)->setChecked(true);
        QVERIFY(Check(&dialog, "ckbEnShowAllData")->isChecked());
        // Clearing "All" does not clear the whole list: the first row stays ticked, so this box
        // alone cannot lead to a table that shows nothing.
        Check(&dialog, "ckbEnShowAllData")->setChecked(false);
        QVERIFY(RowBox(&dialog, 0)->isChecked());
        QVERIFY(!RowBox(&dialog, 1)->isChecked());
        // Clearing the last ticked row by hand is allowed while editing; the check comes only at
        // OK. The refused OK leaves the dialog usable, so ticking one row and pressing OK again
        // goes through.
        RowBox(&dialog, 0)->setChecked(false);
        QVERIFY(!PressOk(&dialog));
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{"历史数据选项卡至少选择显示一项历史数据!"});
        RowBox(&dialog, 1)->setChecked(true);
        QVERIFY(PressOk(&dialog));
        const HistoryDataTableData& d = dialog.Value().data;
        QCOMPARE(d.hisdataIndex, 1);
        // The flags follow the order of the group's items: "A" was cleared and "B" ticked, which
        // gives false, true. The name list below still holds both items, the hidden one too.
        QCOMPARE(d.historyDataShow, (QList<bool>{false, true}));
        // The names come from the language last picked for the list, here the second, even though
        // the stored language number just below goes back to 0.
        QCOMPARE(d.historyDataName, (QStringList{"A-2", "B-2"}));
        // both languages are the editor's again
        QCOMPARE(int(d.historyDataLang), 0);
        QCOMPARE(int(d.columnTitleLang), 0);
    }

    // With the tool bar on the second language a new table draws and
    // lists that language, the dialog opens on it, and OK leaves both
    // languages at it whatever the boxes showed; the item names stay in
    // the language last chosen for them, also across a change of group.
    void historyTableFollowsTheToolBarLanguage()
    {
        // init() writes the languages straight into the project, so the tool bar's box has to be
        // filled again before it can offer two entries.
        m_Prj.Root()->multiLang->RefillLangCombos();
        QComboBox* toolBar = Window()->curLangCombo;
        QVERIFY(toolBar && toolBar->count() == 2);
        toolBar->setCurrentIndex(1);
        // A failed QCOMPARE leaves the function at once, so the way back to the first language is
        // tied to the scope and not to a last line. Without it a failure here would leave the tool
        // bar on the second language for later tests. The guard needs a name to live until the end
        // of the function; being declared before the dialog, it runs after the dialog is gone.
        const auto back = qScopeGuard([toolBar] { toolBar->setCurrentIndex(0); });
        auto* object = Add<HistoryDataTable>();
        // A title of its own in the second language proves that the dialog reads the title of
        // index 1 and not the first language's.
        object->timeDateColTitle[1] = "Beginn";
        QCOMPARE(int(object->columnTitleLang), 1);
        QCOMPARE(object->historyDataName, (QStringList{"Temp-2", "Press-2", "Flow-2"}));
        HistoryDataTableDlg dialog(object);
        QCOMPARE(Combo(&dialog, "cbColumnTitleLang")->currentIndex(), 1);
        QCOMPARE(Edit(&dialog, "editTimeDateColTitle")->text(), QString("Beginn"));
        QVERIFY(!Shown(&dialog, "btnColumnTitleColor"));
        QCOMPARE(Combo(&dialog, "cbHistoryDataLang")->currentIndex(), 1);
        QCOMPARE(RowNames(&dialog), (QStringList{"Temp-2", "Press-2", "Flow-2"}));
        // Item language first, then the group: the new group must list "A", "B" and not "A-2",
        // "B-2", which shows that the choice outlives the change of group.
        Combo(&dialog, "cbHistoryDataLang")->setCurrentIndex(0);
        Combo(&dialog, "cbHistoryData")->setCurrentIndex(1);
        QCOMPARE(RowNames(&dialog), (QStringList{"A", "B"}));
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(0);
        QVERIFY(PressOk(&dialog));
        const HistoryDataTableData& d = dialog.Value().data;
        QCOMPARE(d.historyDataName, (QStringList{"A", "B"}));
        // Both boxes were set to 0 before OK, yet both stored languages are 1, the tool bar's.
        // Only the item names keep the language picked in the dialog.
        QCOMPARE(int(d.columnTitleLang), 1);
        QCOMPARE(int(d.historyDataLang), 1);
        QCOMPARE(d.timeDateColTitle[1], QString("Beginn"));
    }

    // Each language's titles and font; the title colours only with the
    // first; a colour is one for all languages.
    void historyTableTitles()
    {
        HistoryDataTableDlg dialog(Add<HistoryDataTable>());
        Edit(&dialog, "editTimeDateColTitle")->setText("Start");
        Combo(&dialog, "cbColumnTitleFont")->setCurrentText("Arial");
        Combo(&dialog, "cbColumnTitleFontSize")->setCurrentText("30");
        // Switching the language has to store what was typed for the one being left. The two
        // checks of the title field show this: the second language opens with its own default, and
        // going back brings "Start" again.
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(1);
        QVERIFY(!Shown(&dialog, "btnColumnTitleColor"));
        QVERIFY(!Shown(&dialog, "btnColumnTitleBgColor"));
        QCOMPARE(Edit(&dialog, "editTimeDateColTitle")->text(), QString("开始时间"));
        Edit(&dialog, "editTimeDateColTitle")->setText("Beginn");
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(0);
        QVERIFY(Shown(&dialog, "btnColumnTitleColor"));
        QCOMPARE(Edit(&dialog, "editTimeDateColTitle")->text(), QString("Start"));
        // The colour is set before the click, as the click on the button takes it at once in place
        // of a choice by the user.
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        Child<QPushButton>(&dialog, "btnColumnTitleColor")->click();
        Check(&dialog, "ckbEnShowEndTimeDateCol")->setChecked(true);
        QVERIFY(Shown(&dialog, "cbEndDateShowFormat"));
        // Entry 1 of the date formats is "yyyy/MM/dd", while a new table starts with "yy/MM/dd",
        // so the stored text shows that the choice was taken.
        Combo(&dialog, "cbEndDateShowFormat")->setCurrentIndex(1);
        QVERIFY(PressOk(&dialog));
        const HistoryDataTableData& d = dialog.Value().data;
        QCOMPARE(d.timeDateColTitle[0], QString("Start"));
        QCOMPARE(d.timeDateColTitle[1], QString("Beginn"));
        QCOMPARE(d.columnTitleFont[0].font.family(), QString("Arial"));
        QCOMPARE(d.columnTitleFont[0].font.pixelSize(), 30);
        // The colour was picked with the first language shown, so finding it in the other styles
        // proves that it is copied across the languages, unlike the titles and the font.
        for (const StcTextStyle& style : d.columnTitleFont)
            QCOMPARE(style.color, QColor(9, 8, 7));
        QVERIFY(d.enShowEndTimeDateCol);
        QCOMPARE(d.endDateShowFormat, QString("yyyy/MM/dd"));
    }

    // What the dialog does not offer stays as it was: the control register
    // of an older project and a font family not installed here.
    void historyTableKeepsWhatItDoesNotShow()
    {
        auto* object = Add<HistoryDataTable>();
        object->enCtrlAddr = true;
        object->ctrlAddr = ParsedAddr(true, "HW300");
        // The family is missing from the list init() sets. The dialog must still show it as the
        // current text, or OK would replace it with another font.
        object->columnTitleFont[0].font.setFamily("NotHereFamily");
        object->columnTitleFont[0].font.setPixelSize(200);
        HistoryDataTableDlg dialog(object);
        QCOMPARE(Combo(&dialog, "cbColumnTitleFont")->currentText(), QString("NotHereFamily"));
        QVERIFY(PressOk(&dialog));
        const HistoryDataTableData& d = dialog.Value().data;
        // The check box for the register is hidden, as historyTableOpens() shows, so the flag and
        // the address can only survive if OK carries them over from the object.
        QVERIFY(d.enCtrlAddr);
        QCOMPARE(d.ctrlAddr, ParsedAddr(true, "HW300"));
        QCOMPARE(d.columnTitleFont[0].font.family(), QString("NotHereFamily"));
        QCOMPARE(d.columnTitleFont[0].font.pixelSize(), 200);
    }

    // ---- Operation-log table ----

    void logTableOpensAndWrites()
    {
        // The panel's default language and width are set before the object and the dialog are
        // made. The width then appears as the upper limit of the content column, 480.
        m_Prj.Root()->hmiConfig->hmiStart.defaultLanguage = 1;
        m_Prj.Root()->hmiParam->width = 480;
        auto* object = Add<LogTable>(5);
        LogTableDlg dialog(object);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("LgT0005"));
        QCOMPARE(Edit(&dialog, "editTimeColumn")->text(), QString("时间"));
        QCOMPARE(Combo(&dialog, "cbTitleFontSize")->currentText(), QString("25"));
        QVERIFY(!Shown(&dialog, "spinTimeWidth"));
        QVERIFY(!Shown(&dialog, "cbFontSize"));
        QCOMPARE(Spin(&dialog, "spinRowCount")->value(), 5);
        QCOMPARE(Spin(&dialog, "spinContentWidth")->maximum(), 480);
        // Column widths can be edited only with fixed columns on, so this comes before the user
        // column gets its width of 120.
        Check(&dialog, "ckbFixColumn")->setChecked(true);
        QVERIFY(Shown(&dialog, "spinTimeWidth"));
        Spin(&dialog, "spinUserWidth")->setValue(120);
        // The time title is typed in the first language and the user title in the second, so one
        // OK has to save a language already left and the one still shown.
        Edit(&dialog, "editTimeColumn")->setText("Wann");
        Combo(&dialog, "cbLang")->setCurrentIndex(1);
        QVERIFY(!Shown(&dialog, "btnTitleFontColor"));
        Edit(&dialog, "editUserColumn")->setText("Wer");
        // OK while the second language is shown keeps its titles
        QVERIFY(PressOk(&dialog));
        const LogTableData& d = dialog.Value().data;
        QCOMPARE(d.timeColumn[0], QString("Wann"));
        QCOMPARE(d.userColumn[1], QString("Wer"));
        QVERIFY(d.fixColumn);
        QCOMPARE(int(d.userWidth), 120);
        // drawn in the panel's default language
        QCOMPARE(int(d.lang), 1);
        // The accepted OK must also mark the project as changed. The argument is not the control
        // number: the current alarm test asks with the same 5 for an object numbered 7.
        QVERIFY(QNProject::IsBackupModified(5));
    }

    // With the display bit on and no address entered, OK is refused with exactly one message. The
    // same dialog accepts a valid bit address afterwards, so a refusal does not end the editing.
    void logTableRefusesABitWithoutAddress()
    {
        LogTableDlg dialog(Add<LogTable>());
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        QVERIFY(!PressOk(&dialog));
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{AddressFailure("显示选项卡-控制位地址", false, "")});
        Edit(&dialog, "editShowBitCtrl")->setText("HW_Bit4.1");
        QVERIFY(PressOk(&dialog));
        QCOMPARE(dialog.Value().data.conditions.showBitCtrl.address, ParsedAddr(false, "HW_Bit4.1"));
    }

    // ---- Current alarm table ----

    // What it shows and hides, the titles and both fonts per language, and
    // what OK writes; what it does not offer (the row order, the alarm
    // range, a family not installed here) stays as stored.
    void alarmTableOpensAndWrites()
    {
        // Three alarms are enough for the range 1 to 2 set below. The list is replaced and not
        // added to, so the count is certain.
        m_Prj.Root()->alarmItemTable->alarms = QList<StcAlarmItem>() << StcAlarmItem() << StcAlarmItem()
                                                                     << StcAlarmItem();
        auto* object = Add<AlarmShowTable>(7);
        object->timeSequence = true;
        object->enShowAllAlarmMsg = false;
        object->alarmMsgStartIndex = 1;
        object->alarmMsgEndIndex = 2;
        object->alarmMsgFont[0].font.setFamily("NotHereFamily");
        AlarmShowTableDlg dialog(object);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("AmS0007"));
        QCOMPARE(Edit(&dialog, "editTimeDateColumn")->text(), QString("时间日期"));
        QCOMPARE(Combo(&dialog, "cbAlarmMsgFont")->currentText(), QString("NotHereFamily"));
        QCOMPARE(Combo(&dialog, "cbColumnTitleFontSize")->currentText(), QString("25"));
        QCOMPARE(Spin(&dialog, "spinNumVisibleAlarmRows")->value(), 6);
        // The widget's name is passed as the failure message, since the loop's line alone would
        // not tell which one was visible.
        for (const char* hidden : {"rdoTimeNegSequence", "ckbEnShowAllAlarmMsg", "spinAlarmMsgEndIndex",
                                   "spinTimeDateColumnWidth", "spinAlarmMsgColumnWidth"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
        Check(&dialog, "ckbEnFixedColumnWidth")->setChecked(true);
        QVERIFY(Shown(&dialog, "spinTimeDateColumnWidth") && Shown(&dialog, "spinAlarmMsgColumnWidth"));
        // The width of the time column depends on two boxes: fixed widths on and the column shown.
        // Hiding the column takes its title and width away, while the message column keeps its
        // width field.
        Check(&dialog, "ckbEnShowTimeDateColumn")->setChecked(false);
        QVERIFY(!Shown(&dialog, "editTimeDateColumn") && !Shown(&dialog, "spinTimeDateColumnWidth"));
        QVERIFY(Shown(&dialog, "spinAlarmMsgColumnWidth"));
        Spin(&dialog, "spinAlarmMsgColumnWidth")->setValue(210);
        Edit(&dialog, "editAlarmMsgColumn")->setText("Alarm");
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(1);
        QVERIFY(!Shown(&dialog, "btnColumnTitleColor"));
        Edit(&dialog, "editAlarmMsgColumn")->setText("Meldung");
        // Family and size are changed with the second language shown. Back on the first, the
        // missing family must still be there, so the edit reached one language only.
        Combo(&dialog, "cbAlarmMsgFont")->setCurrentText("Times New Roman");
        Combo(&dialog, "cbAlarmMsgFontSize")->setCurrentText("14");
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(0);
        QCOMPARE(Edit(&dialog, "editAlarmMsgColumn")->text(), QString("Alarm"));
        QCOMPARE(Combo(&dialog, "cbAlarmMsgFont")->currentText(), QString("NotHereFamily"));
        Combo(&dialog, "cbDateShowFormat")->setCurrentIndex(1);
        Spin(&dialog, "spinNumVisibleAlarmRows")->setValue(12);
        QVERIFY(PressOk(&dialog));
        const AlarmShowTableData& d = dialog.Value().data;
        QCOMPARE(d.alarmMsgColumnTitle[0], QString("Alarm"));
        QCOMPARE(d.alarmMsgColumnTitle[1], QString("Meldung"));
        QCOMPARE(d.alarmMsgFont[0].font.family(), QString("NotHereFamily"));
        QCOMPARE(d.alarmMsgFont[1].font.family(), QString("Times New Roman"));
        QCOMPARE(d.alarmMsgFont[1].font.pixelSize(), 14);
        QVERIFY(d.enFixedColumnWidth && !d.enShowTimeDateColumn);
        QCOMPARE(int(d.alarmMsgColumnWidth), 210);
        // The width of the hidden time column was never touched and stays at 80; hiding a column
        // does not reset its width.
        QCOMPARE(int(d.timeDateColumnWidth), 80);
        QCOMPARE(d.dateShowFormat, QString("yyyy/MM/dd"));
        QCOMPARE(int(d.numVisibleAlarmRows), 12);
        QVERIFY(d.timeSequence && !d.enShowAllAlarmMsg);
        QCOMPARE(int(d.alarmMsgStartIndex), 1);
        QCOMPARE(int(d.alarmMsgEndIndex), 2);
        QCOMPARE(int(d.columnTitleLang), 0);
        QVERIFY(QNProject::IsBackupModified(5));
    }

    // The title colour applies to every language; the display bit is
    // checked at OK.
    void alarmTableColoursAndCondition()
    {
        AlarmShowTableDlg dialog(Add<AlarmShowTable>());
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        Child<QPushButton>(&dialog, "btnColumnTitleColor")->click();
        // The two buttons take their colour from the same place, so it is changed between the
        // clicks. Different values show that the title colour and the border colour do not get
        // mixed up.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnBorderColor")->click();
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        QVERIFY(!PressOk(&dialog));
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{AddressFailure("显示选项卡-控制位地址", false, "")});
        Edit(&dialog, "editShowBitCtrl")->setText("HW_Bit4.1");
        QVERIFY(PressOk(&dialog));
        const AlarmShowTableData& d = dialog.Value().data;
        for (const StcTextStyle& style : d.columnTitleFont)
            QCOMPARE(style.color, QColor(9, 8, 7));
        QCOMPARE(d.borderColor, QColor(1, 2, 3));
        QCOMPARE(d.conditions.showBitCtrl.address, ParsedAddr(false, "HW_Bit4.1"));
    }

    // OK without a change keeps every stored value of a table set apart
    // from the defaults, the row order and the alarm range it does not
    // offer too: its record stays byte for byte as it was.
    void alarmTableOkKeepsItsRecord()
    {
        auto* object = Add<AlarmShowTable>(8);
        // A reference to the object's own data part. With a copy, the values below would never
        // reach the object, and the record check would run on defaults.
        AlarmShowTableData& d = *object;
        SetSharedTableValues(d);
        d.conditions.showGradeCtrl.enable = true;
        d.conditions.showGradeCtrl.userLevel = 0x81;
        OkKeepsTheRecord<AlarmShowTableDlg>(object);
    }

    // ---- History alarm table ----

    // Both time columns with their titles, widths and formats, the state
    // colours and the rows' font; what it does not offer (the control
    // register, the row numbers, the repeat count) stays as stored.
    void historyAlarmTableOpensAndWrites()
    {
        auto* object = Add<HistoryAlarmTable>(4);
        object->enCtrlAddr = true;
        // The first argument goes with the kind of address: true for the register "HW300", false
        // for the bit "HW_Bit4.1" used elsewhere in these tests.
        object->ctrlAddr = ParsedAddr(true, "HW300");
        object->enShowSeqNumberCol = true;
        object->enShowNumAlarmRepeat = true;
        HistoryAlarmTableDlg dialog(object);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("HAmS0004"));
        QCOMPARE(Edit(&dialog, "editClearAlarmTDColTitle")->text(), QString("消除报警时间日期"));
        for (const char* hidden : {"ckbEnCtrlAddr", "ckbEnShowSeqNumberCol", "ckbEnShowNumAlarmRepeat",
                                   "editClearAlarmTDColTitle", "spinClearAlarmTDColWidth", "spinAlarmMsgColumnWidth"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
        // The column's title appears as soon as the column is shown, but its width needs fixed
        // widths as well, which is why the two boxes are ticked one after the other with a check
        // between.
        Check(&dialog, "ckbEnClearAlarmTDColumn")->setChecked(true);
        QVERIFY(Shown(&dialog, "editClearAlarmTDColTitle") && !Shown(&dialog, "spinClearAlarmTDColWidth"));
        Check(&dialog, "ckbEnFixedColumnWidth")->setChecked(true);
        QVERIFY(Shown(&dialog, "spinClearAlarmTDColWidth") && Shown(&dialog, "spinAlarmMsgColumnWidth"));
        Spin(&dialog, "spinClearAlarmTDColWidth")->setValue(95);
        Edit(&dialog, "editClearAlarmTDColTitle")->setText("Cleared");
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(1);
        Edit(&dialog, "editClearAlarmTDColTitle")->setText("Gegangen");
        // Only the second language's message font gets size 18, and it is checked at index 1 after
        // the dialog has gone back to the first language.
        Combo(&dialog, "cbAlarmMsgFontSize")->setCurrentText("18");
        Combo(&dialog, "cbColumnTitleLang")->setCurrentIndex(0);
        QCOMPARE(Edit(&dialog, "editClearAlarmTDColTitle")->text(), QString("Cleared"));
        Combo(&dialog, "cbClearAlarmTimeFormat")->setCurrentIndex(1);
        // Each colour is set just before its own click, so a swap of the clear and confirm colours
        // would be noticed.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnAlarmClearColor")->click();
        m_Prj.Ui()->colour = QColor(4, 5, 6);
        Child<QPushButton>(&dialog, "btnConfirmAlarmColor")->click();
        QVERIFY(PressOk(&dialog));
        const HistoryAlarmTableData& d = dialog.Value().data;
        QVERIFY(d.enClearTimeDateColumn && d.enFixedColumnWidth);
        QCOMPARE(int(d.clearTimeDateColumnWidth), 95);
        QCOMPARE(d.clearTimeDateColumnTitle[0], QString("Cleared"));
        QCOMPARE(d.clearTimeDateColumnTitle[1], QString("Gegangen"));
        QCOMPARE(d.alarmMsgFont[1].font.pixelSize(), 18);
        QCOMPARE(d.clearTimeShowFormat, QString("hh:mm:ss"));
        QCOMPARE(d.alarmClearColor, QColor(1, 2, 3));
        QCOMPARE(d.confirmAlarmColor, QColor(4, 5, 6));
        QVERIFY(d.enCtrlAddr && d.enShowSeqNumberCol && d.enShowNumAlarmRepeat);
        QCOMPARE(d.ctrlAddr, ParsedAddr(true, "HW300"));
        QCOMPARE(int(d.columnTitleLang), 0);
    }

    // OK without a change keeps every stored value of a table set apart
    // from the defaults, the ones the dialog does not offer too: its record
    // stays byte for byte as it was.
    void historyAlarmTableOkKeepsItsRecord()
    {
        auto* object = Add<HistoryAlarmTable>(6);
        // As for the current alarm table, this refers to the object itself. The shared values come
        // first, then those that only the history table has.
        HistoryAlarmTableData& d = *object;
        SetSharedTableValues(d);
        d.enCtrlAddr = true;
        d.ctrlAddr = ParsedAddr(true, "HW300");
        d.enShowAlarmTotalTime = true;
        d.enShowSeqNumberCol = true;
        for (int lang = 0; lang < HistoryAlarmTableData::LangCount; ++lang)
            d.clearTimeDateColumnTitle[lang] = QString("Cleared %1").arg(lang);
        // The clear-time column is shown here, so its title, width and format pass through visible
        // fields, while the register and the row numbers go through without one.
        d.enClearTimeDateColumn = true;
        d.clearTimeDateColumnWidth = 110;
        d.clearTimeShowFormat = "hh:mm:ss";
        d.alarmClearColor = QColor(7, 8, 9);
        d.confirmAlarmColor = QColor(10, 11, 12);
        d.conditions.showBitCtrl.enable = true;
        // The bit condition has a full address, because OK refuses one that is switched on without
        // it.
        d.conditions.showBitCtrl.activeState = false;
        d.conditions.showBitCtrl.address = ParsedAddr(false, "HW_Bit4.1");
        OkKeepsTheRecord<HistoryAlarmTableDlg>(object);
    }

    // ---- All ----

    void helpTopic_data()
    {
        // The types are written as plain numbers and compared with the classes' Type constants
        // below, so a renumbered class would be caught for the three types that are tested by
        // name.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("history data") << 65581 << "::/Controls/GraphicsChart/HistoryDataTable.htm";
        QTest::newRow("operation log") << 65593 << "::/Controls/GraphicsChart/LogTable.htm";
        QTest::newRow("current alarms") << 65576 << "::/Controls/GraphicsChart/AlarmShow.htm";
        QTest::newRow("history alarms") << 65577 << "::/Controls/GraphicsChart/HistoryAlarmTable.htm";
    }
    void helpTopic()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        // The dialogs share only QDialog as a base here, and the pointer deletes whichever was
        // made. A type that matches none of the three tests gets the history alarm dialog, so a
        // new row for another table needs a branch of its own.
        QScopedPointer<QDialog> dialog;
        if (type == HistoryDataTable::Type)
            dialog.reset(new HistoryDataTableDlg(Add<HistoryDataTable>()));
        else if (type == LogTable::Type)
            dialog.reset(new LogTableDlg(Add<LogTable>()));
        else if (type == AlarmShowTable::Type)
            dialog.reset(new AlarmShowTableDlg(Add<AlarmShowTable>()));
        else
            dialog.reset(new HistoryAlarmTableDlg(Add<HistoryAlarmTable>()));
        // The recorder has to exist before the click to catch the call for help. One recorded call
        // is required, and only the end of its first argument is compared, as what stands before
        // "::" may differ between machines. value() gives an empty text instead of failing on a
        // short list.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    // Through the main window's dispatcher: OK makes one undo step; a
    // table whose group is gone opens no dialog.
    void throughDispatcher()
    {
        auto* object = Add<HistoryDataTable>();
        // The count is taken after the object is placed, so only the step made by the dialog is
        // measured.
        const int steps = Stack()->count();
        // The hook stands in for the modal run of the dialog: it edits, presses OK and returns the
        // result that the dispatcher acts on. Without it the test would wait for a user.
        m_Prj.Ui()->onExec = [](QDialog* dialog) {
            Spin(dialog, "spinNumVisibleRows")->setValue(9);
            PressOk(dialog);
            return dialog->result();
        };
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(int(object->numVisibleRows), 9);
        // Undo must bring back 4, the value of a new table, which shows that the single step holds
        // the whole change.
        Stack()->undo();
        QCOMPARE(int(object->numVisibleRows), 4);
        // The project has groups 0 and 1 only, so index 5 points at none. The dispatcher then
        // returns false and the reason is the latest message.
        object->hisdataIndex = 5;
        QVERIFY(!Window()->OpenPropertyDlg(object));
        QCOMPARE(m_Prj.Ui()->MessageTexts().last(), QString("当前历史数据组不存在, 该控件无效!"));
    }
};

// The dialogs are widgets and need the application object that this macro creates in its main().
// The class with Q_OBJECT is defined in this source file, so its moc code is included after it.
QTEST_MAIN(TestDataTableDialogs)
#include "tst_datatabledlgs.moc"
