// The history-data dialogs driven through their widgets on a test project
// with two languages: one item (names per language, what the data type
// allows, the refusals in their order, what OK writes) and one group
// (which widgets each sampling mode shows, consecutive items from one
// definition, the limit of 255 items, the refusals, what OK writes and
// clears, Cancel).
#include "CommConnect.h"
#include "DeviceRegTables.h"
#include "DialogTestKit.h"
#include "HConnect.h"
#include "DataTypes.h"
#include "HisdataItemDlg.h"
#include "HisdataSampleDlg.h"
#include "MultiLang.h"
#include "MyTableWidget.h"
#include "PlcAddr.h"
#include "StcHisdataSample.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Returns one entry per row, from the top down. A row without a header item gives an empty string,
// so the list is as long as the table and a missing caption shows as a mismatch in the comparison.
QStringList RowHeaders(const QTableWidget* table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->verticalHeaderItem(row) ? table->verticalHeaderItem(row)->text() : QString());
    return texts;
}

// Item("a", DataType_UInt16, "HW1") is named "a" in the first language and "a-2" in the second.
// The suffix lets itemTable() see which language the name column shows. Digits, scaling and
// display format keep the defaults of StcHisdataItem.
StcHisdataItem Item(const QString& name, quint8 dataType, const QString& addr)
{
    StcHisdataItem item;
    item.names[0] = name;
    item.names[1] = name + "-2";
    item.dataType = qint8(dataType);
    // The flag asks for a word address such as HW100; bits such as HW_Bit20.0 are parsed with
    // false.
    item.addr = ParsedAddr(true, addr);
    return item;
}

// isVisible() would be false for every child of a dialog that is not on screen, whatever mode it
// is in. isHidden() tells whether the widget itself was hidden, so a widget on a tab page that is
// not in front still counts as shown.
bool Shown(QWidget* widget)
{
    return !widget->isHidden();
}

} // namespace

// Qt Test runs initTestCase() once and init() and cleanup() around each test function and each
// data row, so every case works on a project opened for it alone. The tests build the dialogs
// directly, set the widgets by object name and then look at the item or group structure handed to
// the constructor; renaming a widget in a form breaks them.
class TestHisdataDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Project;

    // The fake answers what would otherwise wait for a user: onExec handles a dialog that is run
    // modally, execed lists the dialogs run, and MessageTexts() gives the messages raised so far.
    FakeUiService* Ui() const { return m_Project.Ui(); }

    // The next item dialog gets its name, data type, address and count,
    // then OK.
    void ConfirmItem(const QString& name, quint8 dataType, const QString& addr, int count)
    {
        // The values are captured by copy because the handler runs later, when a click on btnNew
        // opens the dialog and the arguments of ConfirmItem() are gone.
        Ui()->onExec = [=](QDialog* opened) {
            auto* dialog = qobject_cast<HisdataItemDlg*>(opened);
            // Another kind of dialog is answered as cancelled, so no item is added and the
            // caller's comparison fails instead of a null pointer being used.
            if (!dialog)
                return int(QDialog::Rejected);
            Child<QLineEdit>(dialog, "editHisdataName")->setText(name);
            // The data type code is used as the row, so this relies on the combo box listing the
            // types in the order of their codes.
            Child<QComboBox>(dialog, "cbHisdataType")->setCurrentIndex(dataType);
            Child<QLineEdit>(dialog, "editHisdataAddr")->setText(addr);
            Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->setValue(count);
            // The result is taken before the dialog is deleted, because PressOk() still works on
            // its widgets.
            const int result = PressOk(dialog) ? QDialog::Accepted : QDialog::Rejected;
            delete dialog;
            return result;
        };
    }

private Q_SLOTS:
    void initTestCase() { m_Project.Prepare(); }
    void init()
    {
        m_Project.Open();
        MultiLang* langs = m_Project.Root()->multiLang;
        // The two entries and the count are set before a test builds a dialog;
        // newItemAndItsNames() expects exactly two rows in the language box.
        langs->entries[0].name = "中文";
        langs->entries[1].used = true;
        langs->entries[1].name = "English";
        langs->count = 2;
        m_Project.Settle();
    }
    // Runs after a failed check too, although QVERIFY and QCOMPARE leave the test function early,
    // so the next case does not start with this project still open.
    void cleanup() { m_Project.Close(); }

    // ---- One item ----

    void newItemAndItsNames()
    {
        StcHisdataItem item;
        // The second argument is true for a new item and false for an existing one. A new item
        // lets the user choose a count; an existing one has it locked at 1, as
        // dataTypeNarrowsTheDigits() checks.
        QPointer<HisdataItemDlg> dialog = new HisdataItemDlg(&item, true);
        QCOMPARE(Child<QComboBox>(dialog, "cbHisdataLangType")->count(), 2);
        QCOMPARE(Child<QComboBox>(dialog, "cbHisdataType")->currentIndex(), 0);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataTotalDigits")->value(), 5);
        // The fraction may have at most one digit less than the total: 5 digits in all leave 4.
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataFracDigits")->maximum(), 4);
        QVERIFY(Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->isEnabled());
        QVERIFY(!Shown(Child<QLineEdit>(dialog, "editHisdataGain")));
        QVERIFY(!Shown(Child<QComboBox>(dialog, "cbHisdataShowType")));
        // The hidden gain already holds 1, so ticking the scaling box starts from a neutral
        // factor.
        QCOMPARE(Child<QLineEdit>(dialog, "editHisdataGain")->text(), QString("1"));
        // the name of a language left is kept in the item at once
        Child<QLineEdit>(dialog, "editHisdataName")->setText("Temp");
        Child<QComboBox>(dialog, "cbHisdataLangType")->setCurrentIndex(1);
        // No OK has been pressed yet: changing the language alone stored "Temp" and then loaded
        // the other name, which for this new item is "lang2".
        QCOMPARE(item.names[0], QString("Temp"));
        QCOMPARE(Child<QLineEdit>(dialog, "editHisdataName")->text(), QString("lang2"));
        Child<QLineEdit>(dialog, "editHisdataName")->setText("Temperature");
        Child<QCheckBox>(dialog, "ckbHisdataZoom")->setChecked(true);
        QVERIFY(Shown(Child<QLineEdit>(dialog, "editHisdataGain")));
        Child<QLineEdit>(dialog, "editHisdataGain")->setText("0.5");
        Child<QLineEdit>(dialog, "editHisdataOffset")->setText("-3");
        // The type is chosen before the digits, because a change of type can lower digits that are
        // already set.
        Child<QComboBox>(dialog, "cbHisdataType")->setCurrentIndex(DataType_Float);
        Child<QSpinBox>(dialog, "spinHisdataTotalDigits")->setValue(8);
        Child<QSpinBox>(dialog, "spinHisdataFracDigits")->setValue(2);
        Child<QLineEdit>(dialog, "editHisdataAddr")->setText("HW10");
        QVERIFY(PressOk(dialog));
        // OK stores the name field under the language selected at that moment, here the second,
        // and must leave the first name as it was.
        QCOMPARE(item.names[0], QString("Temp"));
        QCOMPARE(item.names[1], QString("Temperature"));
        QCOMPARE(int(item.dataType), int(DataType_Float));
        // The display format was never picked; it follows from the data type.
        QCOMPARE(int(item.showType), int(ShowFormat_Float));
        QCOMPARE(int(item.totalDigits), 8);
        QCOMPARE(int(item.fracDigits), 2);
        QVERIFY(item.scaling);
        QCOMPARE(item.gain, 0.5f);
        QCOMPARE(item.offset, -3.0f);
        QCOMPARE(item.addr, ParsedAddr(true, "HW10"));
    }

    // The form sets no tab order, so the order it makes its widgets in is
    // the keyboard's: from the name on to the buttons, then the rest.
    void itemFormFocusOrder()
    {
        StcHisdataItem item;
        QPointer<HisdataItemDlg> dialog = new HisdataItemDlg(&item, true);
        const QStringList formOrder{
            "editHisdataName", "BtnBox", "editHisdataGain", "cbHisdataType", "spinHisdataTotalDigits",
            "ckbHisdataZoom", "lbHisdataTotalDigits", "cbHisdataLangType", "btnHisdataAddr", "lbHisdataGain",
            "editHisdataAddr", "lbHisdataName", "spinHisdataFracDigits", "lbHisdataFracDigits", "editHisdataOffset",
            "lbHisdataType", "lbHisdataOffset", "cbHisdataShowType", "lbHisdataShowType", "lbHisdataLangType",
            "lbHisdataAddr", "lbAlarmAddrCnt", "spinHisdataAddrCnt", "btnCalculateZoom"};
        QStringList chain;
        // The focus chain is a ring, so the walk ends when it is back at the dialog. It holds
        // labels as well as input widgets, which is why the list names both.
        for (QWidget* w = dialog->nextInFocusChain(); w && w != dialog; w = w->nextInFocusChain()) {
            // Inner widgets, such as the line edit inside a spin box, are not in the list and are
            // passed over. A widget newly added to the form is passed over in the same way until
            // its name is put into formOrder.
            if (formOrder.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
        }
        QCOMPARE(chain, formOrder);
        delete dialog;
    }

    // A narrower data type lowers the digits it allows; the display format
    // becomes its own.
    void dataTypeNarrowsTheDigits()
    {
        StcHisdataItem item;
        item.dataType = DataType_UInt32;
        item.totalDigits = 8;
        item.fracDigits = 6;
        QPointer<HisdataItemDlg> dialog = new HisdataItemDlg(&item, false);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataTotalDigits")->value(), 8);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataFracDigits")->value(), 6);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->value(), 1);
        QVERIFY(!Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->isEnabled());
        // Going from 32 to 16 bits cuts the total from 8 to 5 digits and so the fraction's maximum
        // to 4. QSpinBox pulls its value down with the maximum, so the 6 cannot stay.
        Child<QComboBox>(dialog, "cbHisdataType")->setCurrentIndex(DataType_Int16);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataTotalDigits")->value(), 5);
        QCOMPARE(Child<QSpinBox>(dialog, "spinHisdataFracDigits")->maximum(), 4);
        // The format code is kept as the data of the row; the row's position need not equal the
        // code.
        QCOMPARE(Child<QComboBox>(dialog, "cbHisdataShowType")->currentData().toInt(), int(ShowFormat_Dec16));
        // a change of the total digits reaches the item at once
        QCOMPARE(int(item.totalDigits), 5);
        delete dialog;
    }

    // OK's checks in their order; nothing but the name shown before is
    // written by a refused OK.
    void itemRefusals_data()
    {
        // Each row fills what is checked before the field it is about, so the one message expected
        // names the first check that fails.
        QTest::addColumn<QString>("addr");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("message");
        // The expected text is worked out here, before init() opens the project for the row,
        // because Qt Test calls the data function first.
        QTest::newRow("no address") << "" << 1 << "n" << false << "" << "" << AddressFailure("地址", true, "", 0);
        QTest::newRow("a bit") << "HW_Bit1.0" << 1 << "n" << false << "" << ""
                               << AddressFailure("地址", true, "HW_Bit1.0", 0);
        QTest::newRow("no name") << "HW1" << 1 << "" << false << "" << "" << "历史数据项名称不能为空!";
        // Gain and offset are both empty in this row. Only the gain is reported, which shows that
        // it is checked before the offset.
        QTest::newRow("no gain") << "HW1" << 1 << "n" << true << "" << "" << "历史数据项增益不能为空!";
        QTest::newRow("no offset") << "HW1" << 1 << "n" << true << "2" << "" << "历史数据项偏移量不能为空!";
    }
    void itemRefusals()
    {
        QFETCH(QString, addr);
        QFETCH(int, count);
        QFETCH(QString, name);
        QFETCH(bool, zoom);
        QFETCH(QString, gain);
        QFETCH(QString, offset);
        QFETCH(QString, message);
        StcHisdataItem item;
        QPointer<HisdataItemDlg> dialog = new HisdataItemDlg(&item, true);
        Child<QLineEdit>(dialog, "editHisdataAddr")->setText(addr);
        Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->setValue(count);
        Child<QLineEdit>(dialog, "editHisdataName")->setText(name);
        Child<QCheckBox>(dialog, "ckbHisdataZoom")->setChecked(zoom);
        Child<QLineEdit>(dialog, "editHisdataGain")->setText(gain);
        Child<QLineEdit>(dialog, "editHisdataOffset")->setText(offset);
        QVERIFY(!PressOk(dialog));
        // The list must hold exactly one message: OK stops at the first failure and does not
        // collect the others.
        QCOMPARE(Ui()->MessageTexts(), QStringList{message});
        // This also holds in the rows where HW1 is a valid address, because the address is written
        // only once all checks have passed.
        QVERIFY(!item.addr.IsSet());
        delete dialog;
    }

    // Without scaling an emptied gain is taken as 0.
    void emptyGainWithoutScaling()
    {
        StcHisdataItem item;
        QPointer<HisdataItemDlg> dialog = new HisdataItemDlg(&item, true);
        Child<QLineEdit>(dialog, "editHisdataAddr")->setText("HW1");
        Child<QLineEdit>(dialog, "editHisdataName")->setText("n");
        // The field starts with "1" and has to be emptied by hand. The same empty gain is refused
        // in the "no gain" row above, where scaling is on.
        Child<QLineEdit>(dialog, "editHisdataGain")->clear();
        QVERIFY(PressOk(dialog));
        // QCOMPARE allows floats a small relative difference, but against 0 that tolerance is nil,
        // so the gain must be exactly 0.
        QCOMPARE(item.gain, 0.0f);
    }

    // ---- One group ----

    void newGroupShowsItsMode()
    {
        // The steps build on each other with one dialog, which stays open through four refused
        // OKs: defaults, switching the mode, the refusals, then the OK that writes. A new step has
        // to fit the state left by those before it.
        StcHisdataSample group;
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        QCOMPARE(Child<QTabWidget>(dialog, "tabHisdataSet")->currentIndex(), 0);
        QVERIFY(Child<QRadioButton>(dialog, "rdoPeriodMode")->isChecked());
        QCOMPARE(Child<QSpinBox>(dialog, "spinInterval")->value(), 1);
        QCOMPARE(Child<QSpinBox>(dialog, "spinSampleCnt")->value(), 1);
        QCOMPARE(Child<QSpinBox>(dialog, "spinPercentInform")->value(), 90);
        QVERIFY(Shown(Child<QSpinBox>(dialog, "spinInterval")));
        QVERIFY(!Shown(Child<QLineEdit>(dialog, "editTriggerAddr")));
        QVERIFY(!Shown(Child<QCheckBox>(dialog, "ckbAutoReset")));
        QVERIFY(!Shown(Child<QLineEdit>(dialog, "editInformAddr")));
        // click() acts like the user and emits clicked() as well as toggled(), whichever of the
        // two the dialog listens to.
        Child<QRadioButton>(dialog, "rdoTriggerMode")->click();
        QVERIFY(!Shown(Child<QSpinBox>(dialog, "spinInterval")));
        QVERIFY(Shown(Child<QLineEdit>(dialog, "editTriggerAddr")));
        QVERIFY(Shown(Child<QCheckBox>(dialog, "ckbAutoReset")));
        // an edge has nothing to reset
        Child<QCheckBox>(dialog, "ckbAutoReset")->setChecked(true);
        // The box was ticked first so that the test can see it being cleared, not just hidden.
        // Going back to condition 0 shows it again.
        Child<QComboBox>(dialog, "cbTriggerCondition")->setCurrentIndex(2);
        QVERIFY(!Shown(Child<QCheckBox>(dialog, "ckbAutoReset")));
        QVERIFY(!Child<QCheckBox>(dialog, "ckbAutoReset")->isChecked());
        Child<QComboBox>(dialog, "cbTriggerCondition")->setCurrentIndex(0);
        QVERIFY(Shown(Child<QCheckBox>(dialog, "ckbAutoReset")));
        // With trigger mode and notification both on, OK needs both bit addresses, so both
        // refusals can be provoked below.
        Child<QCheckBox>(dialog, "ckbInform")->setChecked(true);
        QVERIFY(Shown(Child<QLineEdit>(dialog, "editInformAddr")));
        // refusals in their order
        QVERIFY(!PressOk(dialog));
        Child<QLineEdit>(dialog, "editTriggerAddr")->setText("HW_Bit20.0");
        QVERIFY(!PressOk(dialog));
        Child<QLineEdit>(dialog, "editInformAddr")->setText("HW_Bit21.0");
        QVERIFY(!PressOk(dialog));
        Child<QLineEdit>(dialog, "editHisdataName")->setText("Oven");
        QVERIFY(!PressOk(dialog));
        QCOMPARE(Ui()->MessageTexts(),
                 QStringList({AddressFailure("触发位地址", false, ""), AddressFailure("通知位地址", false, ""),
                              "历史数据名称不能为空!", "采样数据项的个数不能为0!"}));
        // "Oven" was already in the field at the last refusal, yet the group is untouched: the
        // missing items stopped OK before anything was written.
        QCOMPARE(group.name, QString());
        // The handler has to be in place before the click, because the click runs the item dialog
        // at once.
        ConfirmItem("t", DataType_UInt16, "HW100", 1);
        Child<QPushButton>(dialog, "btnNew")->click();
        Child<QSpinBox>(dialog, "spinSampleCnt")->setValue(500);
        QVERIFY(PressOk(dialog));
        QCOMPARE(group.name, QString("Oven"));
        // Mode 1 is sampling by trigger; 0 is timed sampling, as hiddenAddressesAreCleared()
        // checks.
        QCOMPARE(int(group.sampleMode), 1);
        QCOMPARE(group.sampleCnt, 500);
        QCOMPARE(group.triggerCondition, 0);
        QVERIFY(group.inform);
        QCOMPARE(group.triggerAddr, ParsedAddr(false, "HW_Bit20.0"));
        QCOMPARE(group.informAddr, ParsedAddr(false, "HW_Bit21.0"));
        QCOMPARE(group.items.size(), 1);
        QCOMPARE(group.items.first().addr, ParsedAddr(true, "HW100"));
        // OK marks the project data as changed under the same index that itemTable() expects to be
        // unmarked after Cancel.
        QVERIFY(QNProject::IsBackupModified(4));
    }

    // The panel sets the notification bit: OK refuses one in an input of a
    // Modbus device (the Haiwell's X), which the panel never writes.
    void notificationBitTakesNoInput_data()
    {
        QTest::addColumn<QString>("reg");
        QTest::addColumn<bool>("refused");
        QTest::newRow("an input") << "X" << true;
        QTest::newRow("a coil") << "Y" << false;
    }
    void notificationBitTakesNoInput()
    {
        QFETCH(QString, reg);
        QFETCH(bool, refused);
        HConnect& com1 = *m_Project.Root()->commConnect->connects[1];
        com1.enabled = true;
        com1.firm = QStringLiteral("Haiwell");
        com1.model = QStringLiteral("H Series");
        // The device's registers are filled by appending, so the old ones are removed first. The
        // table's key is firm and model joined by an underscore.
        com1.regTypes.clear();
        QVERIFY(DeviceRegTables::AppendDeviceTable(QStringLiteral("Haiwell_H Series"), com1.regTypes));
        StcHisdataSample group;
        // Name and item are given and a new group is timed, so the notification bit is the only
        // thing left that OK could refuse.
        group.name = "G";
        group.items = {Item("a", DataType_UInt16, "HW1")};
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        Child<QCheckBox>(dialog, "ckbInform")->setChecked(true);
        // Both rows use number 3 and differ only in the register. The text is made from the
        // address itself, so the test does not depend on how such an address is spelled.
        Child<QLineEdit>(dialog, "editInformAddr")->setText(Utility::GetAddrText(PlcAddr(false, reg, "3")));
        QCOMPARE(PressOk(dialog), !refused);
        QCOMPARE(Ui()->MessageTexts(), refused ? QStringList{"通知位地址-该寄存器只读,不能写入!"} : QStringList());
        // A refused OK leaves inform at its default of false although the box is ticked.
        QCOMPARE(group.inform, !refused);
    }

    // A group switched to timed sampling and without notification loses
    // the two bits it no longer uses.
    void hiddenAddressesAreCleared()
    {
        StcHisdataSample group;
        group.name = "G";
        group.sampleMode = 1;
        // Both bits start out set, so that their being empty after OK proves they were cleared.
        group.triggerAddr = ParsedAddr(false, "HW_Bit1.1");
        group.inform = true;
        group.informAddr = ParsedAddr(false, "HW_Bit2.2");
        group.items = {Item("a", DataType_UInt16, "HW1")};
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        Child<QRadioButton>(dialog, "rdoPeriodMode")->click();
        Child<QCheckBox>(dialog, "ckbInform")->setChecked(false);
        QVERIFY(PressOk(dialog));
        QCOMPARE(int(group.sampleMode), 0);
        QVERIFY(!group.triggerAddr.IsSet());
        QVERIFY(!group.informAddr.IsSet());
        QVERIFY(!group.inform);
    }

    // One definition with a count gives that many items, each one value of
    // its data type after the last.
    void consecutiveItems_data()
    {
        // listed is the number of items the group has before the new definition; added and names
        // are the address and name columns expected below those rows.
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("names");
        // A 32-bit value takes two word addresses, so the items step by 2: 100, 102, up to 108.
        // The first keeps the plain name and the others get _1 to _4.
        QTest::newRow("five 32-bit") << 0 << int(DataType_UInt32) << 5
                                     << QStringList({"HW100", "HW102", "HW104", "HW106", "HW108"})
                                     << QStringList({"v", "v_1", "v_2", "v_3", "v_4"});
        QTest::newRow("three 16-bit") << 0 << int(DataType_Int16) << 3 << QStringList({"HW100", "HW101", "HW102"})
                                      << QStringList({"v", "v_1", "v_2"});
        // 254 items and 5 more would make 259. The limit of 255 leaves room for one, so only the
        // first of the five is added.
        QTest::newRow("one room left") << 254 << int(DataType_UInt32) << 5 << QStringList({"HW100"})
                                       << QStringList({"v"});
    }
    void consecutiveItems()
    {
        QFETCH(int, listed);
        QFETCH(int, dataType);
        QFETCH(int, count);
        QFETCH(QStringList, added);
        QFETCH(QStringList, names);
        StcHisdataSample group;
        // The items already there lie from HW1000 up and are named i0, i1 and so on, so they share
        // neither address nor name with the new ones.
        for (int i = 0; i < listed; ++i)
            group.items << Item(QString("i%1").arg(i), DataType_UInt16, QString("HW%1").arg(1000 + i));
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        auto* table = Child<MyTableWidget>(dialog, "tableHisdataItems");
        ConfirmItem("v", quint8(dataType), "HW100", count);
        Child<QPushButton>(dialog, "btnNew")->click();
        // mid() skips the rows that were there before. Column 0 holds the name, column 1 the
        // address and column 2 the data type.
        QCOMPARE(ColumnTexts(table, 1).mid(listed), added);
        // every item has a name of its own
        QCOMPARE(ColumnTexts(table, 0).mid(listed), names);
        // Row captions count from 1, so the last one equals the number of items: 0 + 5 gives "5"
        // and 254 + 1 gives "255".
        QCOMPARE(RowHeaders(table).last(), QString::number(listed + added.size()));
        QCOMPARE(ColumnTexts(table, 2).last(), Utility::GetDataTypeName(quint8(dataType)));
        delete dialog;
    }

    // The group is filled to MaxItems, but the expected message spells out 255, so a change of the
    // constant needs the text changed as well.
    void atMost255Items()
    {
        StcHisdataSample group;
        for (int i = 0; i < StcHisdataSample::MaxItems; ++i)
            group.items << Item(QString("i%1").arg(i), DataType_UInt16, QString("HW%1").arg(i));
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        Child<QPushButton>(dialog, "btnNew")->click();
        QCOMPARE(Ui()->MessageTexts(), QStringList{"数据项数已达上限255！"});
        // The refusal comes before the item dialog is opened, so the user does not fill in a
        // definition that has no room.
        QVERIFY(Ui()->execed.isEmpty());
        delete dialog;
    }

    // Edit, delete and the language of the name column; Cancel keeps the
    // group's items.
    void itemTable()
    {
        StcHisdataSample group;
        group.items = {Item("a", DataType_UInt16, "HW1"), Item("b", DataType_UInt16, "HW2"),
                       Item("c", DataType_UInt16, "HW3")};
        QPointer<HisdataSampleDlg> dialog = new HisdataSampleDlg(&group);
        auto* table = Child<MyTableWidget>(dialog, "tableHisdataItems");
        QCOMPARE(ColumnTexts(table, 0), QStringList({"a", "b", "c"}));
        Child<QComboBox>(dialog, "cbHisdataLangType")->setCurrentIndex(1);
        QCOMPARE(ColumnTexts(table, 0), QStringList({"a-2", "b-2", "c-2"}));
        // an edited item keeps its count at one
        Ui()->onExec = [](QDialog* opened) {
            auto* dialog = qobject_cast<HisdataItemDlg*>(opened);
            // The lock is looked at inside the handler, while the dialog still exists. If the
            // count could be changed, the edit is cancelled, HW2 stays in the table and the
            // comparison below fails.
            const bool countLocked = dialog && !Child<QSpinBox>(dialog, "spinHisdataAddrCnt")->isEnabled();
            Child<QLineEdit>(dialog, "editHisdataAddr")->setText("HW20");
            const int result = countLocked && PressOk(dialog) ? QDialog::Accepted : QDialog::Rejected;
            delete opened;
            return result;
        };
        // The table's signal is emitted directly for row 1, column 0, which needs no mouse
        // position. In the same thread the slot runs within this call, so the edit is finished
        // when the next line reads the table.
        QMetaObject::invokeMethod(table, "cellDoubleClicked", Q_ARG(int, 1), Q_ARG(int, 0));
        QCOMPARE(ColumnTexts(table, 1), QStringList({"HW1", "HW20", "HW3"}));
        // Delete works on the current row, so the row is selected first.
        table->setCurrentCell(1, 0);
        Child<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(ColumnTexts(table, 1), QStringList({"HW1", "HW3"}));
        // The rows left are numbered anew: after the second of three is deleted the captions are 1
        // and 2, not 1 and 3.
        QCOMPARE(RowHeaders(table), QStringList({"1", "2"}));
        Child<QPushButton>(dialog, "btnDelAll")->click();
        QCOMPARE(table->rowCount(), 0);
        dialog->reject();
        // The edit, the deletion and the clearing touched only the dialog's own list. The second
        // item still has HW2, not the HW20 typed above.
        QCOMPARE(group.items.size(), 3);
        QCOMPARE(group.items.at(1).addr, ParsedAddr(true, "HW2"));
        QVERIFY(!QNProject::IsBackupModified(4));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestHisdataDialogs)
#include "tst_hisdatadialogs.moc"
