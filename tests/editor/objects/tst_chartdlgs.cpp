// The property dialogs of the trend, history and XY trend charts driven
// headless on real charts of a test project: what they show of a chart,
// how their widgets follow each other, the checks at OK in their order (the
// first refusal wins), the write-back into the preview, the trend chart's
// question about settings that draw no curve, and the way through the main
// window's dispatcher with its undo step.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "HisdataSampleSet.h"
#include "MainWindow.h"
#include "charts/HistoryChartDlg.h"
#include "charts/TrendChartDlg.h"
#include "charts/XYTrendChartDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Gives the tab captions in their order, so one comparison checks both how many pages there are
// and what they are called.
QStringList TabTexts(const QTabWidget* tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every one and around
// every row of its _data() function. A test places a chart with AddChart(), builds the dialog on
// it, sets widgets by their object names and calls Refusal() in place of a click on OK. Stored
// values are then read from the dialog's Preview(), since the chart itself changes only in the
// tests that go through the main window. Helpers stay above the slots section, or Qt Test would
// take those without parameters for tests.
class TestChartDlgs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Control number 7 is what the ID fields show later: TrC0007, HsC0007 and XYTrC0007, the
    // chart's prefix and the number padded to four digits. The tests work on the pointer that
    // Place() returns.
    template<typename Chart>
    Chart* AddChart()
    {
        auto* chart = new Chart(QRectF(-100, -60, 200, 120));
        chart->SetControlNo(7);
        return m_Prj.Place(chart);
    }

    // A group of four items: 16-bit, float, 32-bit signed, 16-bit.
    void AddGroup()
    {
        // The assignment at the end replaces the whole list, so "Oven" is the only group and 0 the
        // only valid group index until a test appends another. Its items are named T0 to T3. T1 is
        // the float, which the cursor tests of the history chart use for its width of two
        // registers.
        StcHisdataSample group;
        group.name = QStringLiteral("Oven");
        const qint8 types[] = {0, 6, 3, 0};
        for (int i = 0; i < 4; ++i) {
            StcHisdataItem item;
            item.names[0] = QStringLiteral("T%1").arg(i);
            item.dataType = types[i];
            group.items << item;
        }
        m_Prj.Root()->hisdataSampleSet->groups = {group};
    }

    // The refusal of the one warning the OK showed, or "" when the dialog
    // was accepted without one.
    QString Refusal(QDialog& dialog)
    {
        // Taking the messages and clearing them at once lets a test call this several times on one
        // dialog and see only the newest refusal. Refusals have to come before the accepted OK:
        // result() keeps Accepted from an earlier call, so a later refusal would be reported as
        // "accepted after".
        dialog.accept();
        const QStringList shown = m_Prj.Ui()->MessageTexts();
        m_Prj.Ui()->messages.clear();
        // A dialog that closes but also showed something gets a text that matches no expected
        // value. An unexpected message therefore fails the test even though the dialog was
        // accepted.
        if (dialog.result() == QDialog::Accepted)
            return shown.isEmpty() ? QString() : QStringLiteral("accepted after: ") + shown.join('|');
        return shown.value(0, QStringLiteral("<none>"));
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    // Runs before each data row too, so no row sees the charts or groups of another. The language
    // is set here because the expected captions and refusals are the Chinese texts. AddGroup()
    // writes through Root() and so comes after Open().
    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        AddGroup();
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    // ---- Trend chart ----

    void trendOpensOnItsChart()
    {
        TrendChart* chart = AddChart<TrendChart>();
        chart->curveCount = 3;
        // Three digits in total cannot hold five of fraction. The dialog is expected to open with
        // the fraction at 2, one less than the total.
        chart->yAxis.totalDigits = 3;
        chart->yAxis.fracDigits = 5;
        TrendChartDlg dialog(chart);
        QCOMPARE(Child<QLineEdit>(&dialog, "editControlID")->text(), QStringLiteral("TrC0007"));
        QCOMPARE(TabTexts(Child<QTabWidget>(&dialog, "tabCurveSet")), (QStringList{"曲线1", "曲线2", "曲线3"}));
        // the last curve's page is shown
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->currentWidget(), Child<QWidget>(&dialog, "tabCurve3"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editXAxisRange")->text(), QStringLiteral("30"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editCurve1Addr")->text(), QStringLiteral("HW5"));
        // The dialog is never shown here, so isVisible() would be false for every child and prove
        // nothing. isHidden() reads the widget's own state, and the name passed along tells which
        // one failed.
        for (const char* hidden : {"cbXAxisDataType", "spinNumMinorScaleX", "lbReadTriggerAddr", "editCursorXWriteAddr"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        // a fixed Y range reads as 32-bit signed registers
        QCOMPARE(Child<QComboBox>(&dialog, "cbYAxisDataType")->currentIndex(), 3);
        QVERIFY(!Child<QComboBox>(&dialog, "cbYAxisDataType")->isEnabled());
        // the fraction stays below the total
        QCOMPARE(Child<QSpinBox>(&dialog, "spinYValueFracDigits")->value(), 2);
        // sample points: no time formats or label size
        QVERIFY(!Child<QComboBox>(&dialog, "cbTimeFormat")->isEnabled());
        // Index 2 turns on the time format but not the date format, and the range's unit becomes
        // seconds.
        Child<QComboBox>(&dialog, "cbXAxisPattern")->setCurrentIndex(2);
        QVERIFY(Child<QComboBox>(&dialog, "cbTimeFormat")->isEnabled());
        QVERIFY(!Child<QComboBox>(&dialog, "cbDateFormat")->isEnabled());
        QCOMPARE(Child<QLabel>(&dialog, "lbXAxisUnit")->text(), QStringLiteral("（单位：秒）"));
        // The time format depends on two settings: the pattern still asks for one, yet without the
        // scale the list is disabled again.
        Child<QCheckBox>(&dialog, "ckbEnShowScaleX")->setChecked(false);
        QVERIFY(!Child<QComboBox>(&dialog, "cbTimeFormat")->isEnabled());
        // a lower count keeps the later curves' widgets
        Child<QSpinBox>(&dialog, "spinNumCurves")->setValue(2);
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->count(), 2);
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->currentWidget(), Child<QWidget>(&dialog, "tabCurve2"));
        // a raised one shows the curve it added
        Child<QSpinBox>(&dialog, "spinNumCurves")->setValue(5);
        QCOMPARE(Child<QTabWidget>(&dialog, "tabCurveSet")->currentWidget(), Child<QWidget>(&dialog, "tabCurve5"));
    }

    // Each row spoils or stretches one field of a setup that is otherwise valid. An empty refusal
    // means that OK must accept the text.
    void trendChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");   // "@w"/"@b" + label: the address refusal of `text`
        QTest::newRow("read trigger") << "editReadTriggerAddr" << BadBit << "@b读取触发位地址";
        // The X range is tested at its edges: 0 and an empty field are refused with the same text,
        // 65535 is still accepted.
        QTest::newRow("X range 0") << "editXAxisRange" << "0" << "X轴范围错误";
        QTest::newRow("X range empty") << "editXAxisRange" << "" << "X轴范围错误";
        QTest::newRow("X range 65535") << "editXAxisRange" << "65535" << "";
        // The minimum is set equal to the maximum of 1000, so this row shows that equal limits are
        // refused as well as inverted ones.
        QTest::newRow("Y minimum at the maximum") << "editYAxisMinValue" << "1000"
                                                  << "Y轴的最小值不能大于等于最大值";
        QTest::newRow("unit of 101") << "editUnit" << QString(101, 'u') << "Y轴单位不能超过100个字符";
        QTest::newRow("unit of 100") << "editUnit" << QString(100, 'u') << "";
        QTest::newRow("curve register") << "editCurve1Addr" << BadWord << "@w曲线1读取地址";
        // The chart has one curve, so the bad register of curve 5 must not stop OK: addresses are
        // checked for the curves in use only.
        QTest::newRow("a curve not in use") << "editCurve5Addr" << BadWord << "";
        QTest::newRow("display bit") << "editShowBitCtrl" << BadBit << "@b显示选项卡-控制位地址";
        QTest::newRow("cursor register") << "editCursorXWriteAddr" << BadWord << "@w游标线写入地址";
    }
    void trendChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        TrendChartDlg dialog(AddChart<TrendChart>());
        // The trigger, display bit and cursor boxes are ticked so that their address fields count
        // at OK. The display bit and the cursor also get valid addresses first, which leaves the
        // row's own field as the only one that can be refused.
        Child<QCheckBox>(&dialog, "ckbReadTrigger")->setChecked(true);
        Child<QCheckBox>(&dialog, "ckbShowBitCtrl")->setChecked(true);
        Fill(&dialog, "editShowBitCtrl", "HW_Bit3.2");
        Child<QCheckBox>(&dialog, "ckbEnCursorX")->setChecked(true);
        Fill(&dialog, "editCursorXWriteAddr", "HW20");
        // Without its validator the field can hold any text of the row, and the check at OK alone
        // has to judge it.
        Child<QLineEdit>(&dialog, qPrintable(field))->setValidator(nullptr);
        Fill(&dialog, qPrintable(field), text);
        // Turns the short form into the full message. "@w曲线1读取地址" drops two characters and becomes
        // AddressFailure("曲线1读取地址", true, text, 0); a "@b" row passes false and -1 instead.
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(2), refusal.at(1) == 'w', text, refusal.at(1) == 'w' ? 0 : -1);
        QCOMPARE(Refusal(dialog), refusal);
    }

    // The limit is 10000 records over all curves, and 10000 itself is allowed. 5001 * 2 = 10002 is
    // refused, 1666 * 6 = 9996 passes and 1667 * 6 = 10002 is refused.
    void recordBudget_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("curves");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("10000 of one") << 10000 << 1 << true;
        QTest::newRow("5001 of two") << 5001 << 2 << false;
        QTest::newRow("1666 of six") << 1666 << 6 << true;
        QTest::newRow("1667 of six") << 1667 << 6 << false;
    }
    void recordBudget()
    {
        QFETCH(int, records);
        QFETCH(int, curves);
        QFETCH(bool, accepted);
        TrendChartDlg trend(AddChart<TrendChart>());
        Child<QSpinBox>(&trend, "spinRecordCount")->setValue(records);
        Child<QSpinBox>(&trend, "spinNumCurves")->setValue(curves);
        QCOMPARE(Refusal(trend), accepted ? QString() : QStringLiteral("单条曲线记录数 * 曲线数 不能大于 10000"));
        // The XY trend chart keeps the same limit but words its refusal as a quotient, so the two
        // expected texts differ and cannot be shared.
        XYTrendChartDlg xy(AddChart<XYTrendChart>());
        Child<QSpinBox>(&xy, "spinRecordCount")->setValue(records);
        Child<QSpinBox>(&xy, "spinNumCurves")->setValue(curves);
        QCOMPARE(Refusal(xy), accepted ? QString() : QStringLiteral("单条曲线记录数不能大于 (10000 / 曲线数)"));
    }

    // The cursor registers follow the data types the dialog holds at OK: a
    // first curve switched to 32 bits on the last word is refused.
    void trendCursorFollowsTheChosenTypes()
    {
        TrendChartDlg dialog(AddChart<TrendChart>());
        Child<QSpinBox>(&dialog, "spinNumCurves")->setValue(3);
        // Types 1, 6 and 1 make all three curves two registers wide, so each curve's cursor
        // address lies two after the one before.
        Child<QComboBox>(&dialog, "cbCurve1DataType")->setCurrentIndex(1);
        Child<QComboBox>(&dialog, "cbCurve2DataType")->setCurrentIndex(6);
        Child<QComboBox>(&dialog, "cbCurve3DataType")->setCurrentIndex(1);
        Child<QCheckBox>(&dialog, "ckbEnCursorX")->setChecked(true);
        Fill(&dialog, "editCursorXWriteAddr", "HW65535");
        QCOMPARE(Refusal(dialog), AddressFailure("游标线写入地址", true, "HW65535", 1));
        // From HW65531 the first curve takes 65531 and 65532, the second 65533 and 65534, and the
        // third would need 65535 and 65536. The refusal names the third curve's start, HW65535,
        // and not the address in the field.
        Fill(&dialog, "editCursorXWriteAddr", "HW65531");
        // the third curve's 32 bits from HW65535 run past the range
        QCOMPARE(Refusal(dialog), AddressFailure("游标线写入地址", true, "HW65535", 1));
        Fill(&dialog, "editCursorXWriteAddr", "HW10");
        QCOMPARE(Refusal(dialog), QString());
        const TrendChart* copy = dialog.Preview();
        // Only the first address is typed. From HW10 the dialog derives the others: 10 + 2 = 12
        // and 12 + 2 = 14, stored as text without the "HW".
        QCOMPARE(copy->cursorWriteAddr[1].addrText, QStringLiteral("12"));
        QCOMPARE(copy->cursorWriteAddr[2].addrText, QStringLiteral("14"));
        QCOMPARE(copy->cursorDataType[1], quint8(6));
    }

    // Settings that draw no curve are asked about: Yes goes back to
    // editing, No accepts them.
    void trendAsksAboutNoCurves_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Yes: back to editing") << int(QMessageBox::Yes) << false;
        QTest::newRow("No: accepted") << int(QMessageBox::No) << true;
    }
    void trendAsksAboutNoCurves()
    {
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        TrendChartDlg dialog(AddChart<TrendChart>());
        Child<QCheckBox>(&dialog, "ckbDrawConnectLine")->setChecked(false);
        // The answer has to be queued before accept(), because the question is asked and answered
        // inside that call.
        m_Prj.Ui()->answers = {QMessageBox::StandardButton(answer)};
        // Called directly and not through Refusal(), which would clear the messages before their
        // icon and text can be compared.
        dialog.accept();
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages.first().icon, QMessageBox::Question);
        QCOMPARE(m_Prj.Ui()->messages.first().text,
                 QStringLiteral("[画点标记]和[画连接线]功能都未勾选，无法绘制曲线。"));
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // No main window takes part here, so accepting the dialog is enough by itself to set this
        // mark, and going back to editing must leave it unset.
        QCOMPARE(QNProject::IsBackupModified(5), accepted);
    }

    void trendWritesBack()
    {
        TrendChart* chart = AddChart<TrendChart>();
        TrendChartDlg dialog(chart);
        Child<QSpinBox>(&dialog, "spinSamplePeriod")->setValue(25);
        Child<QComboBox>(&dialog, "cbXAxisPattern")->setCurrentIndex(1);
        Child<QComboBox>(&dialog, "cbTimeFormat")->setCurrentIndex(1);
        Child<QComboBox>(&dialog, "cbDateFormat")->setCurrentIndex(2);
        Child<QComboBox>(&dialog, "cbCurve1Style")->setCurrentIndex(1);
        Child<QComboBox>(&dialog, "cbCurve1LineType")->setCurrentIndex(7);
        // Ticked before the data type is chosen: with a fixed Y range the type list is disabled
        // and stands at index 3, as trendOpensOnItsChart() checks.
        Child<QCheckBox>(&dialog, "ckbAdjustYAxisRange")->setChecked(true);
        Child<QComboBox>(&dialog, "cbYAxisDataType")->setCurrentIndex(4);
        Fill(&dialog, "editYAxisMinValue", "HW40");
        Fill(&dialog, "editYAxisMaxValue", "HW41");
        // The number of this box is stored as the colour's alpha as it stands. The picked colour
        // (1, 2, 3) is opaque, and with 100 in the box the brush ends up as (1, 2, 3, 100).
        Child<QSpinBox>(&dialog, "spinBgTransparency")->setValue(100);
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnBgColor")->click();
        QCOMPARE(Refusal(dialog), QString());
        const TrendChart* copy = dialog.Preview();
        QCOMPARE(copy->samplePeriod, 25);
        QCOMPARE(copy->xPattern, qint8(1));
        QCOMPARE(copy->timeFormat, QStringLiteral("hh:mm:ss"));
        QCOMPARE(copy->dateFormat, QStringLiteral("dd/MM/yy"));
        // The style list's index 1 is stored as the pen's fill flag, while the line type is stored
        // as its index, here 7.
        QVERIFY(copy->curves[0].pen.fill);
        QCOMPARE(copy->curves[0].pen.lineStyle, quint8(7));
        QVERIFY(copy->yAxis.adjustRange);
        QCOMPARE(copy->yAxis.dataType, quint8(4));
        QCOMPARE(copy->yAxis.maxAddr.addrText, QStringLiteral("41"));
        QCOMPARE(dialog.Value().brush.color(), QColor(1, 2, 3, 100));
        // the object waits for the edit command
        QCOMPARE(chart->samplePeriod, 10);
    }

    // A trigger whose box is off keeps its register whatever its hidden
    // field holds; a time format, date format or label size that the lists
    // lack is stored as the list's first entry.
    void trendStoresWhatItsWidgetsHold()
    {
        TrendChart* chart = AddChart<TrendChart>();
        chart->clearAddr.addrText = QStringLiteral("3.4");
        chart->timeFormat = QStringLiteral("hh");
        chart->dateFormat = QStringLiteral("yyyy-MM-dd");
        // 200 lies above the listed sizes and 4 is not among them either; both come back as 5. A
        // size that is not listed is not moved to the nearest one, or 200 would give the largest.
        chart->scaleXMarkFontSize = 200;
        chart->yAxis.markFontSize = 4;
        TrendChartDlg dialog(chart);
        Child<QLineEdit>(&dialog, "editClearTriggerAddr")->setValidator(nullptr);
        // The bad bit would be refused if the clear trigger's box were on. With the box off it is
        // neither checked nor stored, and the chart's "3.4" survives.
        Fill(&dialog, "editClearTriggerAddr", BadBit);
        QCOMPARE(Refusal(dialog), QString());
        const TrendChart* copy = dialog.Preview();
        QCOMPARE(copy->clearAddr.addrText, QStringLiteral("3.4"));
        QCOMPARE(copy->timeFormat, QStringLiteral("hh:mm"));
        QCOMPARE(copy->dateFormat, QStringLiteral("yy/MM/dd"));
        QCOMPARE(copy->scaleXMarkFontSize, quint8(5));
        QCOMPARE(copy->yAxis.markFontSize, quint8(5));
    }

    // ---- History chart ----

    void historyFollowsItsGroup()
    {
        HistoryChart* chart = AddChart<HistoryChart>();
        chart->curveNum = 2;
        chart->curveStyle[1].itemIndex = 9;   // no item of the group
        HistoryChartDlg dialog(chart);
        QCOMPARE(Child<QLineEdit>(&dialog, "editControlID")->text(), QStringLiteral("HsC0007"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbHisDataSample")->currentText(), QStringLiteral("Oven"));
        // The group has four items, and that number is both the most curves the chart may have and
        // the length of each curve's source list.
        QCOMPARE(Child<QSpinBox>(&dialog, "spinNumCurves")->maximum(), 4);
        QCOMPARE(Child<QComboBox>(&dialog, "cbCurve1DataSrc")->count(), 4);
        QVERIFY(Child<QWidget>(&dialog, "cbCurve3DataSrc")->isHidden());
        QVERIFY(!Child<QWidget>(&dialog, "cbCurve2DataSrc")->isHidden());
        // Item 9 is not in the list of four, so nothing is selected and the index is -1. The
        // dialog opens all the same and leaves the refusal to OK.
        QCOMPARE(Child<QComboBox>(&dialog, "cbCurve2DataSrc")->currentIndex(), -1);
        QVERIFY(Child<QWidget>(&dialog, "spinNumMinorScaleX")->isHidden());
        // a curve without its item is refused, not stored as item 255
        QCOMPARE(Refusal(dialog), QStringLiteral("曲线2的数据源不是所选历史数据组的数据项!"));
        Child<QComboBox>(&dialog, "cbCurve2DataSrc")->setCurrentIndex(1);
        QCOMPARE(Refusal(dialog), QString());
        QCOMPARE(dialog.Preview()->curveStyle[1].itemIndex, qint8(1));
    }

    // Another group limits the curves to its items and starts every curve
    // on its first item; OK binds the chart to it.
    void historyTakesAnotherGroup()
    {
        StcHisdataSample pair;
        pair.name = QStringLiteral("Pair");
        for (const char* name : {"P0", "P1"}) {
            StcHisdataItem item;
            item.names[0] = QString::fromLatin1(name);
            pair.items << item;
        }
        // Appended after "Oven", so the new group has index 1, which is also its place in the
        // dialog's list.
        m_Prj.Root()->hisdataSampleSet->groups << pair;
        HistoryChart* chart = AddChart<HistoryChart>();
        chart->curveNum = 3;
        // Items 3 and 2 exist in "Oven" but not in "Pair". If the curves kept them after the
        // change of group, they would point past its two items.
        chart->curveStyle[0].itemIndex = 3;
        chart->curveStyle[2].itemIndex = 2;
        HistoryChartDlg dialog(chart);
        QCOMPARE(Child<QComboBox>(&dialog, "cbCurve1DataSrc")->currentText(), QStringLiteral("T3"));
        Child<QComboBox>(&dialog, "cbHisDataSample")->setCurrentIndex(1);
        QCOMPARE(Child<QSpinBox>(&dialog, "spinNumCurves")->maximum(), 2);
        // The chart had three curves; the new maximum of 2 pulls the number down with it.
        QCOMPARE(Child<QSpinBox>(&dialog, "spinNumCurves")->value(), 2);
        QVERIFY(Child<QWidget>(&dialog, "cbCurve3DataSrc")->isHidden());
        // Curves 3 and 6 are out of use after the change, yet they go to the first item too. That
        // is why curveStyle[2] is stored with 0 further down and not with its old 2.
        for (const char* source : {"cbCurve1DataSrc", "cbCurve3DataSrc", "cbCurve6DataSrc"})
            QCOMPARE(Child<QComboBox>(&dialog, source)->currentText(), QStringLiteral("P0"));
        QCOMPARE(Refusal(dialog), QString());
        const HistoryChart* copy = dialog.Preview();
        QCOMPARE(copy->hisdataIndex, 1);
        QCOMPARE(copy->curveNum, quint8(2));
        QCOMPARE(copy->curveStyle[0].itemIndex, qint8(0));
        QCOMPARE(copy->curveStyle[2].itemIndex, qint8(0));
    }

    // The first character of a refusal tells historyChecks() how to build the message: "@" is the
    // refusal of the typed register, "=" the same label with HW65536, "#" the cursor's refusal.
    // Other texts are compared as they are.
    void historyChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("curve display") << "editCurvesDisCtrlAddr" << BadWord << "@w曲线显示控制地址";
        QTest::newRow("display mode") << "editDisModeCtrlAddr" << BadWord << "@w显示模式控制地址";
        QTest::newRow("start time") << "editStartTimeAddr" << BadWord << "@w开始时间地址";
        // The start time takes six registers in a row. From HW65531 the sixth is 65531 + 5 =
        // 65536, so the typed address is valid and only its last word is not.
        QTest::newRow("start time's last word") << "editStartTimeAddr" << "HW65531" << "=开始时间地址";
        QTest::newRow("X range register") << "editXRange" << BadWord << "@wx轴范围地址";
        QTest::newRow("Y minimum register") << "editYAxisMinValueAddr" << BadWord << "@wY轴最小值地址";
        QTest::newRow("Y minimum empty") << "editYAxisMinValue" << "" << "坐标轴选项卡-Y轴最小值不能为空!";
        // The chart's minimum is 0, so a maximum of 0 makes the two equal, which is refused like
        // an inverted range.
        QTest::newRow("Y maximum at the minimum") << "editYAxisMaxValue" << "0"
                                                  << "坐标轴选项卡-Y轴最大值不能小于或等于最小值!";
        // The first curve's 16-bit value fits into HW65534. The second curve's float starts at
        // HW65535, and that is the address and type (6) the message has to name.
        QTest::newRow("cursor beyond the range") << "editCursorXWriteAddr" << "HW65534" << "#";
        QTest::newRow("all valid") << "" << "" << "";
    }
    void historyChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        HistoryChart* chart = AddChart<HistoryChart>();
        chart->curveNum = 2;
        chart->curveStyle[1].itemIndex = 1;   // float: two registers
        HistoryChartDlg dialog(chart);
        // Every option with an address is switched on so that its field is checked at OK. The
        // typed Y limits are still checked with the adjustable range on, as the rows for an empty
        // minimum and a maximum of 0 show.
        for (const char* box : {"ckbEnCurvesDisCtrl", "ckbEnDisModeCtrl", "ckbEnXRangeAdjustable",
                                "ckbEnYRangeAdjustable", "ckbEnCursorX"})
            Child<QCheckBox>(&dialog, box)->setChecked(true);
        Fill(&dialog, "editCursorXWriteAddr", "HW20");
        if (!field.isEmpty()) {
            Child<QLineEdit>(&dialog, qPrintable(field))->setValidator(nullptr);
            Fill(&dialog, qPrintable(field), text);
        }
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(2), true, text, 0);
        else if (refusal.startsWith('='))   // the sixth word lies beyond the range
            refusal = AddressFailure(refusal.mid(1), true, "HW65536", 0);
        else if (refusal == "#")   // the second curve's float takes HW65535 and HW65536
            refusal = AddressFailure("游标线写入地址", true, "HW65535", 6);
        QCOMPARE(Refusal(dialog), refusal);
        // Only the row without a field goes on to the stored addresses; the others end in a
        // refusal.
        if (!field.isEmpty())
            return;
        const HistoryChart* copy = dialog.Preview();
        // The start time runs from register 1 to 6 and the end time from 7, which puts its fourth
        // word at 10. The cursor's second address is 20 + 1 = 21, because the first curve is 16
        // bits wide.
        QCOMPARE(copy->startTimeAddr[5].addrText, QStringLiteral("6"));
        QCOMPARE(copy->endTimeAddr[3].addrText, QStringLiteral("10"));
        QCOMPARE(copy->cursorWriteAddr[1].addrText, QStringLiteral("21"));
        QCOMPARE(copy->cursorDataType[1], quint8(6));
    }

    // The panel scales the curves by the Y range, shown or not: a hidden
    // scale takes the range unchecked.
    void historyStoresItsYRangeWhateverItsScale_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<int>("storedMin");
        QTest::addColumn<int>("storedMax");
        QTest::newRow("shown") << true << "100" << "500" << "" << 100 << 500;
        QTest::newRow("hidden") << false << "100" << "500" << "" << 100 << 500;
        QTest::newRow("hidden, inverted") << false << "500" << "-100" << "" << 500 << -100;
        // An empty field of a hidden scale is stored as 0 rather than refused.
        QTest::newRow("hidden, empty") << false << "" << "500" << "" << 0 << 500;
        // A refused OK leaves the preview alone, so the chart's own range of 0 to 1000 is still
        // there.
        QTest::newRow("shown, inverted")
            << true << "500" << "-100" << "坐标轴选项卡-Y轴最大值不能小于或等于最小值!" << 0 << 1000;
    }
    void historyStoresItsYRangeWhateverItsScale()
    {
        QFETCH(bool, shown);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, refusal);
        QFETCH(int, storedMin);
        QFETCH(int, storedMax);
        HistoryChartDlg dialog(AddChart<HistoryChart>());
        Child<QCheckBox>(&dialog, "ckbEnShowScaleY")->setChecked(shown);
        Fill(&dialog, "editYAxisMinValue", minimum);
        Fill(&dialog, "editYAxisMaxValue", maximum);
        QCOMPARE(Refusal(dialog), refusal);
        QCOMPARE(dialog.Preview()->yAxis.minValue, storedMin);
        QCOMPARE(dialog.Preview()->yAxis.maxValue, storedMax);
    }

    void historyTimeSpan()
    {
        HistoryChartDlg dialog(AddChart<HistoryChart>());
        // A new chart's span consists of minutes only, so setting them to 0 makes the whole sum 0.
        Child<QSpinBox>(&dialog, "spinScaleXRangeMinute")->setValue(0);
        QCOMPARE(Refusal(dialog), QStringLiteral("坐标轴选项卡-时间范围 (天*24*3600+小时*3600+分钟*60+秒) 不能等于0"
                                                 "或大于4294967295!"));
        // The minutes stay at 0 and the sum is 366 * 86400 + 59 = 31622459 seconds, so days and
        // seconds both have to reach the stored span.
        Child<QSpinBox>(&dialog, "spinScaleXRangeDay")->setValue(366);
        Child<QSpinBox>(&dialog, "spinScaleXRangeSecond")->setValue(59);
        QCOMPARE(Refusal(dialog), QString());
        QCOMPARE(dialog.Preview()->XRangeSeconds(), quint32(366 * 86400 + 59));
    }

    // ---- XY trend chart ----

    void xyChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("curve X register") << "editCurve1XAddr" << BadWord << "@曲线1 X轴读取地址";
        QTest::newRow("curve Y register") << "editCurve1YAddr" << BadWord << "@曲线1 Y轴读取地址";
        QTest::newRow("X minimum empty") << "editXAxisMinValue" << "" << "x轴最小值为非整数";
        // The minimum is 0 as well, so the range holds nothing and is refused.
        QTest::newRow("X range empty") << "editXAxisMaxValue" << "0" << "x轴最小值不能大于等于最大值";
        QTest::newRow("X minimum register") << "editXAxisMinValueAddr" << BadWord << "@X轴最小值地址";
        QTest::newRow("Y maximum not a number") << "editYAxisMaxValue" << "x" << "Y轴最大值为非整数";
        QTest::newRow("Y maximum register") << "editYAxisMaxValueAddr" << BadWord << "@Y轴最大值地址";
        QTest::newRow("a curve not in use") << "editCurve4XAddr" << BadWord << "";
    }
    void xyChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        XYTrendChartDlg dialog(AddChart<XYTrendChart>());
        QCOMPARE(Child<QLineEdit>(&dialog, "editControlID")->text(), QStringLiteral("XYTrC0007"));
        QVERIFY(Child<QWidget>(&dialog, "cbCurve1Style")->isHidden());
        // The adjustable ranges are on so that the registers of their limits are checked. The
        // typed limits are checked beside them, since their rows expect refusals in the same
        // setup.
        Child<QCheckBox>(&dialog, "ckbAdjustXAxisRange")->setChecked(true);
        Child<QCheckBox>(&dialog, "ckbAdjustYAxisRange")->setChecked(true);
        Child<QLineEdit>(&dialog, qPrintable(field))->setValidator(nullptr);
        Fill(&dialog, qPrintable(field), text);
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(1), true, text, 0);
        QCOMPARE(Refusal(dialog), refusal);
    }

    void xyWritesBack()
    {
        XYTrendChart* chart = AddChart<XYTrendChart>();
        chart->curveCount = 3;
        XYTrendChartDlg dialog(chart);
        // the XY trend chart's dialog stays on the first curve's page
        auto* tabs = Child<QTabWidget>(&dialog, "tabCurveSet");
        QCOMPARE(TabTexts(tabs), (QStringList{"曲线1", "曲线2", "曲线3"}));
        QCOMPARE(tabs->currentWidget(), Child<QWidget>(&dialog, "tabCurve1"));
        // Dropping the third curve must not move the page. The trend chart's dialog behaves
        // differently and goes to the last curve that remains.
        Child<QSpinBox>(&dialog, "spinNumCurves")->setValue(2);
        QCOMPARE(tabs->currentWidget(), Child<QWidget>(&dialog, "tabCurve1"));
        Fill(&dialog, "editCurve2XAddr", "HW300");
        Fill(&dialog, "editXAxisMinValue", "-50");
        Child<QCheckBox>(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        // Each grade has one bit, with grade 1 the lowest: grade 1 gives 0x01 and grade 8 gives
        // 0x80, together 0x81.
        Child<QCheckBox>(&dialog, "ckbShowGrade1")->setChecked(true);
        Child<QCheckBox>(&dialog, "ckbShowGrade8")->setChecked(true);
        Child<QCheckBox>(&dialog, "ckbEnShowScaleLabY")->setChecked(false);
        Fill(&dialog, "editUnit", "kg");
        QCOMPARE(Refusal(dialog), QString());
        const XYTrendChart* copy = dialog.Preview();
        QCOMPARE(copy->curveCount, quint8(2));
        QCOMPARE(copy->curves[1].xAddr.addrText, QStringLiteral("300"));
        QCOMPARE(copy->xAxis.minValue, -50);
        QCOMPARE(copy->conditions.showGradeCtrl.userLevel, quint8(0x81));
        // the labels are hidden: the unit is stored empty
        QVERIFY(copy->yAxis.unit.isEmpty());
    }

    // ---- Through the dispatcher ----

    void helpTopics_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("trend chart") << 65574 << "::/Controls/GraphicsChart/TrendChart.htm";
        QTest::newRow("history chart") << 65575 << "::/Controls/GraphicsChart/HistoryChart.htm";
        QTest::newRow("XY trend chart") << 65600 << "::/Controls/GraphicsChart/XYTrendChart.htm";
    }
    void helpTopics()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        QScopedPointer<QDialog> dialog;
        if (type == 65574)
            dialog.reset(new TrendChartDlg(AddChart<TrendChart>()));
        else if (type == 65575)
            dialog.reset(new HistoryChartDlg(AddChart<HistoryChart>()));
        else
            dialog.reset(new XYTrendChartDlg(AddChart<XYTrendChart>()));
        // Has to exist before the Help button is clicked, so that the click's arguments are
        // recorded.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end is compared, so the test does not depend on what comes before the topic.
        // The whole argument is printed if it fails.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
    }

    // Through the dispatcher: a colour picked and then cancelled leaves the
    // chart, the undo stack and the project as they were; picked and
    // confirmed, the chart takes it as one step that undo takes back.
    void dispatcherTakesOnlyWhatOkConfirms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("confirmed");
        for (int type : {65574, 65575, 65600}) {
            QTest::addRow("%d cancelled", type) << type << false;
            QTest::addRow("%d confirmed", type) << type << true;
        }
    }
    void dispatcherTakesOnlyWhatOkConfirms()
    {
        QFETCH(int, type);
        QFETCH(bool, confirmed);
        QGraphicsItem* item = nullptr;
        // The three chart classes each have a gridColor of their own, so its address is taken
        // where the class is known. The pointer reads the placed chart itself, which means that
        // the edit and its undo must change this object and not put another in its place.
        QColor* grid = nullptr;
        if (type == 65574) {
            auto* chart = AddChart<TrendChart>();
            item = chart;
            grid = &chart->gridColor;
        } else if (type == 65575) {
            auto* chart = AddChart<HistoryChart>();
            item = chart;
            grid = &chart->gridColor;
        } else {
            auto* chart = AddChart<XYTrendChart>();
            item = chart;
            grid = &chart->gridColor;
        }
        const QColor before = *grid;
        // Counted after the chart was placed, so that only what the dialog adds makes a
        // difference.
        const int steps = Stack()->count();
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        // Registered before OpenPropertyDlg(), which opens the dialog and returns only after it is
        // finished. The colour is picked in both cases, so a cancelled dialog has a change to
        // throw away.
        m_Prj.OnDialog<QDialog>([confirmed](QDialog* dialog) {
            Child<QPushButton>(dialog, "btnGridColor")->click();
            if (confirmed)
                dialog->accept();
            else
                dialog->reject();
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(item), confirmed);
        QCOMPARE(*grid, confirmed ? QColor(1, 2, 3) : before);
        QCOMPARE(Stack()->count(), steps + (confirmed ? 1 : 0));
        QCOMPARE(QNProject::IsBackupModified(5), confirmed);
        if (!confirmed)
            return;
        Stack()->undo();
        QCOMPARE(*grid, before);
    }

    void dispatcherAndUndo()
    {
        TrendChart* chart = AddChart<TrendChart>();
        m_Prj.OnDialog<TrendChartDlg>([](TrendChartDlg* dialog) {
            Child<QSpinBox>(dialog, "spinNumCurves")->setValue(4);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(chart));
        QCOMPARE(chart->curveCount, quint8(4));
        Stack()->undo();
        // A new trend chart has one curve, and undo has to bring that number back from 4.
        QCOMPARE(chart->curveCount, quint8(1));
    }

    // Without its group a history chart's dialog does not open.
    void historyNeedsItsGroup()
    {
        HistoryChart* chart = AddChart<HistoryChart>();
        // "Oven" is the only group and has index 0, so index 1 lies just past the end of the list.
        // No handler for a dialog is registered, since only the message may appear.
        chart->hisdataIndex = 1;
        QVERIFY(!Window()->OpenPropertyDlg(chart));
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{"当前历史数据组不存在, 该控件无效!"});
    }
};

// Creates the QApplication that widgets need and runs the slots. The include after it is required
// because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestChartDlgs)
#include "tst_chartdlgs.moc"
