// The data-group display's property dialog driven headless on real
// objects of a test project: it opens on bar 1 with the curve groups of
// the bars in use; typed bar addresses survive switching bars and counts
// and are parsed at OK for bars 1 to n only, each for the whole run of
// values the panel reads; the checks at OK in their order; what OK writes;
// the axis switches; and the way through the dispatcher with undo.
#include "CommConnect.h"
#include "DialogTestKit.h"
#include "HConnect.h"
#include "HelpRecorder.h"
#include "xycurvesbars/DataGroup.h"
#include "xycurvesbars/DataGroupDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

namespace {

// The refusal a row expects: the text itself, or "@label|word|text|type|count"
// for the parser's own refusal of an address field holding `count` values
// of `type` (-1: a bit), made once the project is open.
QString Refusal(const QString& expected)
{
    // Literal texts go through unchanged. An empty one stands for an OK that passes, which is how
    // acceptChecks tells the two outcomes apart.
    if (!expected.startsWith('@'))
        return expected;
    // After the '@' the fields are 0 label, 1 word or bit, 2 address text, 3 type, 4 count.
    // "@显示选项卡-控制位地址|bit|HW_Bit65536.0|-1|0" gives type -1, so the parser gets no type list and the
    // count goes unused.
    const QStringList parts = expected.mid(1).split('|');
    const bool word = parts.at(1) == "word";
    const int type = parts.at(3).toInt();
    const QList<ushort> types{ushort(type), ushort(parts.at(4).toInt())};
    StcAddr scratch;
    // The parser takes the label in through error and hands its refusal back through the same
    // string, so the label has to be in place before the call.
    QString error = parts.at(0);
    // An address that parses has no refusal to compare with, so a row written that way stops the
    // whole run instead of passing unnoticed.
    if (Utility::ParseAddrText(word, parts.at(2), scratch, error, type < 0 ? nullptr : &types))
        qFatal("address %s parses", qPrintable(parts.at(2)));
    return error;
}

} // namespace

// Each test function, and each data row, runs between init() and cleanup(), so it gets a newly
// opened project and adds its own display. The dialogs are mostly built on the stack and driven
// through their child widgets by object name; only dispatcher() lets the editor open one itself.
class TestDataGroupDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The control number 7 is relied on elsewhere: construction() expects it as DG0007, and
    // dispatcher() checks that OK leaves it alone.
    DataGroup* Add()
    {
        auto* object = new DataGroup(QRectF(-100, -60, 200, 120));
        object->SetControlNo(7);
        return m_Prj.Place(object);
    }

    // Asks isHidden() because it also answers for a dialog that is not on the screen. isVisible()
    // would be false for every child of such a dialog, whatever the bar count.
    static QStringList VisibleGroups(QWidget* dialog)
    {
        QStringList groups;
        for (int k = 1; k <= 6; ++k) {
            if (!Child<QWidget>(dialog, QString("gbCurve%1").arg(k))->isHidden())
                groups << QString::number(k);
        }
        return groups;
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // The expected titles and refusals are Chinese literals, so the language must be set
        // before any dialog is built or any address is parsed.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        HConnect* device = g_HMI->commConnect->connects[1];
        device->enabled = true;
        // The "1\D..." addresses of the tests need this register on connection 1. Its last word is
        // 9999, the limit that the rows starting at D9996 are built around.
        device->regTypes = {StcRegType{2, "D", 10, 0, 9999}};
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    // The dialog opens on bar 1 whatever bar the object held, with the
    // curve groups of the bars in use; the category counts never show.
    void construction()
    {
        DataGroup* object = Add();
        // Count, current bar and the text of bar 4 are all set to values the checks can tell
        // apart: a dialog opening on the stored bar would show HW40 instead of HW1.
        object->barCount = 4;
        object->currentBar = 3;
        object->readStartText[3] = "HW40";
        DataGroupDlg dialog(object);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("数据群组显示"));
        // no field is cut off by the box it stands in
        QCOMPARE(FieldsOutsideTheirBoxes(&dialog), QStringList());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("DG0007"));
        // CurrentBar() counts from 0 while the selector lists the bars from 1, so 0 is the entry
        // "1".
        QCOMPARE(dialog.CurrentBar(), 0);
        QCOMPARE(Edit(&dialog, "editReadStartAddr")->text(), QStringLiteral("HW1"));
        QCOMPARE(Items(Combo(&dialog, "cbCurentChanel")), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(VisibleGroups(&dialog), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(Edit(&dialog, "editReadTriggerAddr")->text(), QStringLiteral("HW_Bit0.0"));
        QCOMPARE(Combo(&dialog, "cbDataType")->count(), 7);
        QCOMPARE(Combo(&dialog, "cbCurve4Style")->currentText(), QStringLiteral("填充"));
        for (const char* name : {"spinNumMajorScaleX", "spinNumMinorScaleX", "lbNumMajorScaleX"})
            QVERIFY(Child<QWidget>(&dialog, name)->isHidden());
        // Going from four bars to two must take effect at once, in the groups and in the selector,
        // without OK.
        Spin(&dialog, "spinNumCurves")->setValue(2);
        QCOMPARE(VisibleGroups(&dialog), (QStringList{"1", "2"}));
        QCOMPARE(Items(Combo(&dialog, "cbCurentChanel")), (QStringList{"1", "2"}));
    }

    // A typed address survives choosing another bar and changing the
    // count (which makes bar 1 current); OK parses bars 1 to n only, and
    // the bars above keep their texts and addresses.
    void barAddressesWaitForOk()
    {
        DataGroup* object = Add();
        // The text and the address of bar 5 disagree on purpose. NOREG would be refused if it were
        // parsed, and 55 would be lost if the address were rebuilt from the text.
        object->readStartText[4] = "NOREG";
        object->readStartAddr[4].addrText = "55";
        DataGroupDlg dialog(object);
        Edit(&dialog, "editReadStartAddr")->setText("HW100");
        // Index 2 is bar 3, still holding its default HW3. Seeing it proves that the field was
        // reloaded and does not just keep the HW100 typed for bar 1.
        Combo(&dialog, "cbCurentChanel")->setCurrentIndex(2);
        QCOMPARE(Edit(&dialog, "editReadStartAddr")->text(), QStringLiteral("HW3"));
        Edit(&dialog, "editReadStartAddr")->setText("1\\D300");
        // The count changes while bar 3 is being edited, so its D300 has to be stored before bar 1
        // becomes current. Ending at 3 keeps bar 3 among those parsed and leaves bar 5 out.
        Spin(&dialog, "spinNumCurves")->setValue(5);
        Spin(&dialog, "spinNumCurves")->setValue(3);
        QCOMPARE(dialog.CurrentBar(), 0);
        QCOMPARE(Edit(&dialog, "editReadStartAddr")->text(), QStringLiteral("HW100"));
        // Bar 2 is chosen last so that the stored current bar, index 1, differs from the 0 the
        // dialog opens with.
        Combo(&dialog, "cbCurentChanel")->setCurrentIndex(1);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const DataGroupData& d = dialog.Value().data;
        QCOMPARE(d.readStartAddr[0].addrText, QStringLiteral("100"));
        QCOMPARE(d.readStartAddr[1].addrText, QStringLiteral("2"));
        QCOMPARE(d.readStartAddr[2].regName, QStringLiteral("D"));
        QCOMPARE(d.readStartAddr[2].addrText, QStringLiteral("300"));
        QCOMPARE(d.readStartText[4], QStringLiteral("NOREG"));
        QCOMPARE(d.readStartAddr[4].addrText, QStringLiteral("55"));
        QCOMPARE(d.currentBar, quint8(1));
    }

    // An empty refusal column means that OK must pass. Most failing rows spoil one input and keep
    // the rest valid, so the refusal can only come from that check.
    void acceptChecks_data()
    {
        QTest::addColumn<QString>("readBit");
        QTest::addColumn<QString>("clearBit");
        QTest::addColumn<QString>("bar2");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<int>("values");
        QTest::addColumn<QString>("yMin");
        QTest::addColumn<QString>("yMax");
        QTest::addColumn<bool>("yMarks");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("refusal");
        const QString ok;
        // Three 32-bit values from D10 take six words, D10 to D15, well inside the register.
        QTest::newRow("valid") << "HW_Bit0.0" << "HW_Bit0.1" << "1\\D10" << 1 << 3 << "0" << "1000" << true << ok << ok;
        QTest::newRow("empty read bit") << "" << "HW_Bit0.1" << "HW2" << 0 << 1 << "0" << "1000" << true << ok
                                        << "读取触发位地址-输入格式错误";
        QTest::newRow("empty clear bit") << "HW_Bit0.0" << "" << "HW2" << 0 << 1 << "0" << "1000" << true << ok
                                         << "清除触发位地址-输入格式错误";
        QTest::newRow("bar 2 empty") << "HW_Bit0.0" << "HW_Bit0.1" << "" << 0 << 1 << "0" << "1000" << true << ok
                                     << "读取地址: 柱状 2-输入格式错误";
        // three 32-bit values from D9996 end at D10001, past the last word
        QTest::newRow("bar 2's run past the register") << "HW_Bit0.0" << "HW_Bit0.1" << "1\\D9996" << 1 << 3 << "0"
                                                       << "1000" << true << ok << "@读取地址: 柱状 2|word|1\\D9996|1|3";
        // Same start as the row before, but a single 32-bit value takes only D9996 and D9997. The
        // two rows together show that the count enters the range check.
        QTest::newRow("one value fits") << "HW_Bit0.0" << "HW_Bit0.1" << "1\\D9996" << 1 << 1 << "0" << "1000"
                                        << true << ok << ok;
        QTest::newRow("minimum empty") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "" << "1000" << true << ok
                                       << "坐标轴选项卡-Y轴最小值不能为空!";
        QTest::newRow("maximum empty") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "0" << "" << true << ok
                                       << "坐标轴选项卡-Y轴最大值不能为空!";
        QTest::newRow("equal") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "5" << "5" << true << ok
                               << "坐标轴选项卡-Y轴最大值不能小于或等于最小值!";
        // single floats would make these two equal
        QTest::newRow("large and one apart") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "2147483646"
                                             << "2147483647" << true << ok << ok;
        QTest::newRow("labels off: empty limits pass") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "" << ""
                                                       << false << ok << ok;
        // The bit address is the only wrong input here; the bars and the limits are valid, so the
        // checks before it let the dialog through.
        QTest::newRow("display bit") << "HW_Bit0.0" << "HW_Bit0.1" << "HW2" << 0 << 1 << "0" << "1000" << true
                                     << "HW_Bit65536.0"
                                     << "@显示选项卡-控制位地址|bit|HW_Bit65536.0|-1|0";
        // Bar 2 and both limits are wrong at once. The refusal names bar 2, which fixes the order:
        // bar addresses first, then the limits.
        QTest::newRow("bars before the range") << "HW_Bit0.0" << "HW_Bit0.1" << "NOREG" << 0 << 1 << "" << "" << true
                                               << ok << "@读取地址: 柱状 2|word|NOREG|0|1";
    }
    void acceptChecks()
    {
        QFETCH(QString, readBit);
        QFETCH(QString, clearBit);
        QFETCH(QString, bar2);
        QFETCH(int, dataType);
        QFETCH(int, values);
        QFETCH(QString, yMin);
        QFETCH(QString, yMax);
        QFETCH(bool, yMarks);
        QFETCH(QString, showBit);
        QFETCH(QString, refusal);
        DataGroupDlg dialog(Add());
        Edit(&dialog, "editReadTriggerAddr")->setText(readBit);
        Edit(&dialog, "editClearTriggerAddr")->setText(clearBit);
        // Bar 2 has to be current before its address is typed, as the one address field serves
        // whichever bar is selected. Bars 1 and 3 keep their default texts.
        Combo(&dialog, "cbCurentChanel")->setCurrentIndex(1);
        Edit(&dialog, "editReadStartAddr")->setText(bar2);
        Combo(&dialog, "cbDataType")->setCurrentIndex(dataType);
        Spin(&dialog, "spinNumAddr")->setValue(values);
        Edit(&dialog, "editYAxisMinValue")->setText(yMin);
        Edit(&dialog, "editYAxisMaxValue")->setText(yMax);
        Check(&dialog, "ckbEnShowScaleYMark")->setChecked(yMarks);
        // Without a bit address in the row the control stays as the dialog set it up, so the other
        // rows do not depend on this check.
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Edit(&dialog, "editShowBitCtrl")->setText(showBit);
        }
        QVERIFY(m_Prj.Accept(dialog, Refusal(refusal)));
        // The modified mark must be set exactly when OK passed; a refused dialog may not leave one
        // behind.
        QCOMPARE(QNProject::IsBackupModified(5), refusal.isEmpty());
    }

    // OK writes the widgets: the category's major count follows the read
    // count, the transparency becomes the background's alpha, a font size
    // the list lacks gives 5, hidden empty limits give 0.
    void writeBack()
    {
        DataGroup* object = Add();
        // Neither starting value may survive: 9 is replaced by the read count plus one, 3 + 1 = 4,
        // and 200 is not offered by the font size list.
        object->majorScaleX = 9;
        object->scaleYMarkFontSize = 200;
        DataGroupDlg dialog(object);
        Spin(&dialog, "spinNumAddr")->setValue(3);
        Spin(&dialog, "spinBgTransparency")->setValue(0);
        Spin(&dialog, "spinNumCurves")->setValue(6);
        Check(&dialog, "ckbReadTriggerAutoReset")->setChecked(true);
        Combo(&dialog, "cbCurve5Style")->setCurrentIndex(0);
        Combo(&dialog, "cbCurve5LineType")->setCurrentIndex(8);
        Combo(&dialog, "cbDataType")->setCurrentIndex(4);
        // This has to precede OK: switching the scale off also switches its marks off, and with
        // marks on the empty limits below would be refused.
        Check(&dialog, "ckbEnShowScaleY")->setChecked(false);
        Edit(&dialog, "editYAxisMinValue")->setText("");
        Edit(&dialog, "editYAxisMaxValue")->setText("");
        // With six bars in use OK parses bars 4 to 6 as well, so they get HW40, HW50 and HW60. The
        // count is raised earlier because the selector lists only the bars in use.
        for (int k = 4; k <= 6; ++k) {
            Combo(&dialog, "cbCurentChanel")->setCurrentIndex(k - 1);
            Edit(&dialog, "editReadStartAddr")->setText(QString("HW%1").arg(10 * k));
        }
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const DataGroupData& d = dialog.Value().data;
        QCOMPARE(d.readCount, quint8(3));
        QCOMPARE(d.majorScaleX, quint8(4));
        QCOMPARE(d.barCount, quint8(6));
        QCOMPARE(d.transparency, quint8(0));
        QCOMPARE(dialog.Value().brush.color(), QColor(192, 192, 192, 0));
        QVERIFY(d.readTriggerAutoReset);
        QVERIFY(!d.barPen[4].fill);
        QCOMPARE(d.barPen[4].lineStyle, quint8(8));
        QCOMPARE(d.dataType, quint8(DataType_Bcd16));
        QCOMPARE(d.scaleYMarkFontSize, quint8(5));
        QVERIFY(!d.showScaleY && !d.showScaleYMark);
        QCOMPARE(d.yMin, 0);
        QCOMPARE(d.yMax, 0);
        QCOMPARE(d.readStartAddr[5].addrText, QStringLiteral("60"));
    }

    // Unchecking the Y scale unchecks and hides its marks, which hides the
    // label rows and switches the unit off at once.
    void axisSwitches()
    {
        DataGroup* object = Add();
        // The unit is switched on before the dialog is built, so that its field starts out shown
        // and the later hiding is a real change.
        object->showUnit = true;
        object->unit = "mm";
        DataGroupDlg dialog(object);
        QVERIFY(!Child<QWidget>(&dialog, "editUnit")->isHidden());
        Check(&dialog, "ckbEnShowScaleY")->setChecked(false);
        QVERIFY(!Check(&dialog, "ckbEnShowScaleYMark")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "ckbEnShowScaleYMark")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "editYAxisMinValue")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "editUnit")->isHidden());
        // Value() is read without OK: the switch reaches the dialog's value as soon as the scale
        // is unchecked.
        QVERIFY(!dialog.Value().data.showUnit);
        Check(&dialog, "ckbEnShowScaleX")->setChecked(false);
        QVERIFY(!Check(&dialog, "ckbEnShowScaleXMark")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "cbScaleXMarkFontSize")->isHidden());
        // The field is hidden by now, yet its text still goes into the value; only the switch is
        // off.
        Edit(&dialog, "editUnit")->setText("bar");
        QCOMPARE(dialog.Value().data.unit, QStringLiteral("bar"));
    }

    void helpTopic()
    {
        DataGroupDlg dialog(Add());
        // The recorder must exist before the click, or there would be nothing to catch the help
        // call.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // value() gives an empty string where an entry is missing, so a wrong call fails the check
        // below instead of reading out of range. Only the end is compared, leaving the path of the
        // help file open.
        const QString argument = runner.arguments.value(0).value(0);
        QVERIFY2(argument.endsWith(QStringLiteral("::/Controls/GraphicsChart/DataGroup.htm")), qPrintable(argument));
    }

    void dispatcher()
    {
        DataGroup* object = Add();
        const int steps = Stack()->count();
        // The handler is set up before the dialog is opened, since OpenPropertyDlg returns only
        // when the dialog is done. It types, accepts and passes the result back.
        m_Prj.OnDialog<DataGroupDlg>([&](DataGroupDlg* dialog) {
            Edit(dialog, "editReadStartAddr")->setText(QStringLiteral("HW300"));
            Spin(dialog, "spinNumAddr")->setValue(2);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        // Address and read count change together in one undo step, so the single undo below must
        // bring both back.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->readStartAddr[0].addrText, QStringLiteral("300"));
        QCOMPARE(object->readCount, quint8(2));
        QCOMPARE(object->GetControlNo(), qint16(7));
        Stack()->undo();
        // A new display holds address 0 for bar 1 although its text says HW1. Undo therefore has
        // to restore the stored address; parsing the old text again would give 1.
        QCOMPARE(object->readStartAddr[0].addrText, QStringLiteral("0"));
        QCOMPARE(object->readCount, quint8(1));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDataGroupDlg)
#include "tst_datagroupdlg.moc"
