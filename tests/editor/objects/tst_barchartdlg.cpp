// The bar graph's property dialog driven headless on real objects of a test
// project: filling from the object, the data types' spans, the styles'
// growth directions and the scale's place, the scale rows, the checks at
// OK as a table (the first refusal wins; ranges and limits compared as
// numbers of their type), what OK writes into the value (constants empty
// their registers, the flashing bit goes with its mode), the help topic
// and the way through the dispatcher with undo.
#include "BarChartShapeDlg.h"
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "Utility.h"
#include "xycurvesbars/BarChart.h"
#include "xycurvesbars/BarChartDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

namespace {

// "udlr" for the four growth or scale buttons: a letter for each enabled.
QString Enabled(QWidget* dialog, const char* up, const char* down, const char* left, const char* right)
{
    // The letters come out in argument order, so a group with only its side buttons enabled reads
    // "lr" and a failed compare shows the whole group at once.
    QString enabled;
    const char* names[] = {up, down, left, right};
    // The index ties a button name to its letter, so the names passed in must stay in the order
    // up, down, left, right. The styles and growth tests number their directions in the same
    // order, 0 to 3.
    for (int i = 0; i < 4; ++i)
        if (Radio(dialog, names[i])->isEnabled())
            enabled += QLatin1Char("udlr"[i]);
    return enabled;
}

QString GrowthEnabled(QWidget* dialog)
{
    return Enabled(dialog, "rdoGrowUp", "rdoGrowDown", "rdoGrowLeft", "rdoGrowRight");
}

QString PlacesEnabled(QWidget* dialog)
{
    return Enabled(dialog, "rdoScalePosUp", "rdoScalePosDown", "rdoScalePosLeft", "rdoScalePosRight");
}

// A refusal as a table row gives it: empty for none, "@w" or "@b" and the
// field's label for an address refusal of the word `word` (of `dataType`)
// or of the bad bit.
QString Refusal(const QString& row, const QString& word, int dataType)
{
    // Plain rows, the empty one included, go back untouched. Past this point a marked row needs
    // its kind letter at position 1 and the label from position 2 on.
    if (!row.startsWith('@'))
        return row;
    // "@w监视地址" splits into the kind 'w' and the label "监视地址". A 'b' row takes BadBit instead of
    // the caller's word and passes -1 as the type, because a bit has no data type to check
    // against.
    const bool isWord = row.at(1) == 'w';
    return AddressFailure(row.mid(2), isWord, isWord ? word : BadBit, isWord ? dataType : -1);
}

} // namespace

// Each test places a fresh bar graph, builds a dialog over it and works its child widgets by
// object name, so renaming a widget in the form breaks the lookups here. Results are read from
// dialog.Value(), from the preview or, in dispatcher(), from the object itself.
class TestBarChartDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Hands the new object over to the project through Place(), and no test deletes it. The
    // default number 15 is what construction() expects to see as "BarC0015"; dispatcher() passes 7
    // to follow a number of its own.
    BarChart* Add(int number = 15)
    {
        auto* object = new BarChart(QRectF(-40, -60, 80, 120));
        object->SetControlNo(qint16(number));
        return m_Prj.Place(object);
    }

    // OK; true when the dialog closed, else its one refusal must be `refusal`.
private Q_SLOTS:
    // Runs once before the first test, while init() and cleanup() run around every test function
    // and every data row, so no row sees the objects of the row before it.
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // Set anew for each row, so that a language changed in one test cannot reach the next. The
        // refusal texts expected below are the Chinese ones.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        m_Prj.Settle();
    }

    void cleanup() { m_Prj.Close(); }

    // ---- Opening ----

    void construction()
    {
        // The object is given its values before the dialog is built, because the constructor is
        // what fills the fields from it.
        BarChart* object = Add();
        object->dataType = 6;
        object->minValueText = QStringLiteral("-12.5");
        // Range ends are kept as text. A trip through a double in the default number format would
        // turn this constant into "1e-10", and the compare with the field below would fail.
        object->maxValueText = QStringLiteral("0.0000000001");
        // With a flashing mode set, the check box for a controlling bit is expected to show, while
        // the address field below it stays hidden as long as no bit is used.
        object->flashing.mode = 1;
        BarChartDlg dialog(object);
        QCOMPARE(dialog.size(), QSize(749, 587));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("柱状图"));
        // no field is cut off by the box it stands in
        QCOMPARE(FieldsOutsideTheirBoxes(&dialog), QStringList());
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("BarC0015"));
        QCOMPARE(Combo(&dialog, "cbDateType")->count(), 5);
        QCOMPARE(Combo(&dialog, "cbDateType")->currentText(), Utility::GetDataTypeName(6));
        QCOMPARE(Edit(&dialog, "editMinValue")->text(), QStringLiteral("-12.5"));
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), QStringLiteral("0.0000000001"));
        // validate() takes the text and the cursor position by non-const reference, so both need a
        // variable. The text has ten decimals and a sign, which the field has to accept as a
        // finished value.
        int pos = 0;
        QString typed = QStringLiteral("-3.0000000001");
        QCOMPARE(Edit(&dialog, "editMinValue")->validator()->validate(typed, pos), QValidator::Acceptable);
        // This address, and the font size, scale length and scale maximum below, are what the
        // dialog shows for fields the test left alone, so a changed default of BarChart shows up
        // here.
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Combo(&dialog, "cbBarStyle")->count(), 26);
        QCOMPARE(Combo(&dialog, "cbScaleFontSize")->currentText(), QStringLiteral("12"));
        QCOMPARE(Combo(&dialog, "cbScaleLength")->currentText(), QStringLiteral("2"));
        QCOMPARE(Edit(&dialog, "editScaleMaxValue")->text(), QStringLiteral("100"));
        // The limit lies one below the total digits: scaleRows() sees 4 total digits give 3, and 2
        // give 1.
        QCOMPARE(Spin(&dialog, "spScaleMarkFracDigits")->maximum(), 2);
        QVERIFY(Radio(&dialog, "rdoScalePosLeft")->isChecked());
        // isHidden() is asked rather than isVisible(), since the dialog is never shown here and
        // isVisible() would be false for all its children. The widget's name serves as the failure
        // message.
        for (const char* hidden : {"ckbPolarBar", "editSplitPoint", "btnMinValue", "editControlFlashingAddr",
                                   "ckbIsThresholdVariable", "gbOverUpperColor", "btnLowerLimitValue"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        QVERIFY(!Child<QWidget>(&dialog, "ckbEnControlFlashing")->isHidden());
        // the plain bar grows every way; its scale stands beside it
        QCOMPARE(GrowthEnabled(&dialog), QStringLiteral("udlr"));
        QCOMPARE(PlacesEnabled(&dialog), QStringLiteral("lr"));
    }

    // Choosing a data type gives constant ranges the type's span; a range
    // of registers keeps its addresses.
    void dataTypeSpans_data()
    {
        // This is the position in the combo box, not the stored type code. The two differ for
        // float, which stands at position 4 and is stored as 6.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::newRow("16-bit unsigned") << 0 << false << "0" << "65535";
        QTest::newRow("32-bit unsigned") << 1 << false << "0" << "4294967295";
        QTest::newRow("16-bit signed") << 2 << false << "-32768" << "32767";
        QTest::newRow("32-bit signed") << 3 << false << "-2147483647" << "2147483647";
        QTest::newRow("float") << 4 << false << "-9999999999" << "9999999999";
        QTest::newRow("registers stay") << 3 << true << "HW10" << "HW12";
    }

    void dataTypeSpans()
    {
        QFETCH(int, index);
        QFETCH(bool, variable);
        QFETCH(QString, low);
        QFETCH(QString, high);
        BarChart* object = Add();
        // The addresses are filled in for all rows but shown only when the range is variable. In
        // the constant rows they are there to be replaced by the type's span.
        object->rangeVariable = variable;
        object->minValueAddr.regName = QStringLiteral("HW");
        object->minValueAddr.addrText = QStringLiteral("10");
        object->maxValueAddr.regName = QStringLiteral("HW");
        object->maxValueAddr.addrText = QStringLiteral("12");
        BarChartDlg dialog(object);
        // Picking the entry that is already current emits no change signal, so the row for index 0
        // first goes to 1 and back. The other rows pass through 0, which makes the second pick a
        // real change.
        Combo(&dialog, "cbDateType")->setCurrentIndex(index == 0 ? 1 : 0);
        Combo(&dialog, "cbDateType")->setCurrentIndex(index);
        QCOMPARE(Edit(&dialog, "editMinValue")->text(), low);
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), high);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        // Maps the combo position to the code OK must store, for example position 4 to 6.
        const quint8 codes[] = {0, 1, 2, 3, 6};
        QCOMPARE(dialog.Value().data.dataType, codes[index]);
        QCOMPARE(dialog.Value().data.rangeVariable, variable);
        if (variable) {
            // the constants waited in the value while the registers were shown
            QCOMPARE(dialog.Value().data.minValueText, QStringLiteral("0"));
            QCOMPARE(dialog.Value().data.maxValueAddr.addrText, QStringLiteral("12"));
        } else {
            QCOMPARE(dialog.Value().data.maxValueText, high);
        }
    }

    // A tank picture's window allows only its own growth; the scale stands
    // beside the bar. The rule runs on opening and on every style picked.
    void styles_data()
    {
        // Growth codes are 0 up, 1 down, 2 left and 3 right; scale places use the same order for
        // top, bottom, left and right. The enabled columns hold the letters that GrowthEnabled()
        // and PlacesEnabled() return.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("growthBefore");
        QTest::addColumn<int>("placeBefore");
        QTest::addColumn<QString>("growthEnabled");
        QTest::addColumn<QString>("placesEnabled");
        QTest::addColumn<int>("growth");
        QTest::addColumn<int>("place");
        QTest::newRow("plain bar growing left") << 1 << 2 << 0 << "udlr" << "ud" << 2 << 0;
        QTest::newRow("framed bar growing down") << 0 << 1 << 3 << "udlr" << "lr" << 1 << 3;
        // Both settings move here: growth 0 (up) is not open to a lying tank and becomes 3
        // (right), and the scale at 2 (left) no longer fits sideways growth and becomes 0 (top).
        QTest::newRow("lying tank 2 turns an upward bar right") << 2 << 0 << 2 << "lr" << "ud" << 3 << 0;
        QTest::newRow("lying tank 24 keeps a left growth") << 24 << 2 << 1 << "lr" << "ud" << 2 << 1;
        // The reverse of the lying case: growth 3 (right) becomes 0 (up), and the scale goes from
        // 0 (top) to 2 (left).
        QTest::newRow("standing tank 7 grows up") << 7 << 3 << 0 << "u" << "lr" << 0 << 2;
        // Growth is forced from down to up, yet the scale stays at 3, because a right scale suits
        // a standing bar. The place changes only when the new growth rules it out.
        QTest::newRow("standing tank 31 keeps a right scale") << 31 << 1 << 3 << "u" << "lr" << 0 << 3;
        // Together with the row for style 24 this fixes two neighbouring numbers that fall on
        // different sides of the rule.
        QTest::newRow("style 23 stands") << 23 << 2 << 1 << "u" << "lr" << 0 << 2;
    }

    void styles()
    {
        QFETCH(int, style);
        QFETCH(int, growthBefore);
        QFETCH(int, placeBefore);
        QFETCH(QString, growthEnabled);
        QFETCH(QString, placesEnabled);
        QFETCH(int, growth);
        QFETCH(int, place);
        BarChart* object = Add();
        // Each row starts from a pair that already fits: a side scale with growth up or down, a
        // top or bottom scale with growth left or right. A changed value at the end is therefore
        // the work of the picked style.
        object->growDirection = quint8(growthBefore);
        object->scalePosition = qint16(placeBefore);
        BarChartDlg dialog(object);
        // Stands in for the user inside the nested style picker and must be set before the click,
        // which runs the picker to its end before it returns. The return value is the picker's
        // answer, here OK.
        m_Prj.Ui()->onExec = [style](QDialog* nested) {
            if (auto* picker = qobject_cast<BarChartShapeDlg*>(nested))
                picker->ShapeItemClicked(style);
            return int(QDialog::Accepted);
        };
        Child<QPushButton>(&dialog, "btnShape")->click();
        QCOMPARE(int(dialog.Value().data.shapeStyle), style);
        QCOMPARE(GrowthEnabled(&dialog), growthEnabled);
        QCOMPARE(PlacesEnabled(&dialog), placesEnabled);
        QCOMPARE(int(dialog.Value().data.growDirection), growth);
        QCOMPARE(int(dialog.Value().data.scalePosition), place);
        // Indexed by the growth code, so the order must stay up, down, left, right. The checked
        // button is tested apart from the value, as one could change without the other.
        const char* growthButtons[] = {"rdoGrowUp", "rdoGrowDown", "rdoGrowLeft", "rdoGrowRight"};
        QVERIFY(Radio(&dialog, growthButtons[growth])->isChecked());
        QCOMPARE(dialog.Preview()->shapeStyle, quint8(style));
    }

    // Growth up or down moves a scale from above or below to the left, and
    // a downward bar counts its scale from the top; growth left or right
    // moves a side scale to the top.
    void growth_data()
    {
        QTest::addColumn<int>("placeBefore");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("place");
        // Only upward growth is expected to leave the scale unreversed; down, left and right all
        // set the flag.
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("placesEnabled");
        QTest::newRow("down from a top scale") << 0 << "rdoGrowDown" << 2 << true << "lr";
        QTest::newRow("up keeps a right scale") << 3 << "rdoGrowUp" << 3 << false << "lr";
        QTest::newRow("left from a right scale") << 3 << "rdoGrowLeft" << 0 << true << "ud";
        QTest::newRow("right keeps a bottom scale") << 1 << "rdoGrowRight" << 1 << true << "ud";
    }

    void growth()
    {
        QFETCH(int, placeBefore);
        QFETCH(QString, button);
        QFETCH(int, place);
        QFETCH(bool, reversed);
        QFETCH(QString, placesEnabled);
        BarChart* object = Add();
        object->scalePosition = qint16(placeBefore);
        BarChartDlg dialog(object);
        // click() emits clicked() even when the button is already checked, whereas setChecked()
        // would then emit nothing. The row thus works whichever growth the object starts with.
        Child<QRadioButton>(&dialog, button)->click();
        QCOMPARE(int(dialog.Value().data.scalePosition), place);
        QCOMPARE(dialog.Value().data.scaleReversed, reversed);
        QCOMPARE(PlacesEnabled(&dialog), placesEnabled);
        QCOMPARE(int(dialog.Preview()->scalePosition), place);
    }

    // Showing the scale shows its values; hiding it hides every scale row;
    // fewer total digits lower the fraction digits; the preview follows.
    void scaleRows()
    {
        BarChartDlg dialog(Add());
        Check(&dialog, "ckbShowScale")->setChecked(false);
        // Hiding the scale must clear both flags in the value, not just hide the row for the scale
        // values.
        QVERIFY(!dialog.Value().data.showScale && !dialog.Value().data.showScaleValues);
        for (const char* hidden : {"ckbShowScaleValue", "gbScalePos", "cbScaleLength", "spMajorScaleNum",
                                   "cbScaleFontSize", "editScaleMinValue", "spScaleMarkFracDigits"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        // Showing the scale again also turns its values on, although the test does not touch that
        // box in between.
        Check(&dialog, "ckbShowScale")->setChecked(true);
        QVERIFY(Check(&dialog, "ckbShowScaleValue")->isChecked());
        QVERIFY(dialog.Preview()->showScale && dialog.Preview()->showScaleValues);
        QVERIFY(!Child<QWidget>(&dialog, "editScaleMaxValue")->isHidden());
        // Hiding the values alone takes away just what belongs to the numbers; the count of major
        // marks still shapes the scale and stays on show.
        Check(&dialog, "ckbShowScaleValue")->setChecked(false);
        QVERIFY(Child<QWidget>(&dialog, "editScaleMaxValue")->isHidden());
        QVERIFY(!Child<QWidget>(&dialog, "spMajorScaleNum")->isHidden());
        // The total goes up first, since a spin box cuts a value to its maximum: 4 total digits
        // raise the limit to 3, so 3 fraction digits can be set. Lowering the total to 2 then
        // brings the limit, and with it the value, down to 1, which the preview must follow.
        Spin(&dialog, "spScaleMarkTotalDigits")->setValue(4);
        QCOMPARE(Spin(&dialog, "spScaleMarkFracDigits")->maximum(), 3);
        Spin(&dialog, "spScaleMarkFracDigits")->setValue(3);
        Spin(&dialog, "spScaleMarkTotalDigits")->setValue(2);
        QCOMPARE(dialog.Preview()->scaleFracDigits, qint16(1));
        Combo(&dialog, "cbScaleLength")->setCurrentText(QStringLiteral("7"));
        Spin(&dialog, "spMajorScaleNum")->setValue(20);
        Type(&dialog, "editScaleMinValue", QStringLiteral("-50"));
        QCOMPARE(dialog.Preview()->scaleLength, qint16(7));
        QCOMPARE(dialog.Preview()->majorCount, qint16(20));
        QCOMPARE(dialog.Preview()->scaleMin, -50.0f);
        // The colour the chooser will answer with has to be set before the button is clicked. The
        // background colour is then expected in two places of the value, the data and the brush.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnBgColor")->click();
        QCOMPARE(dialog.Value().data.bgColor, QColor(1, 2, 3));
        QCOMPARE(dialog.Value().brush.color(), QColor(1, 2, 3));
        // the colour chooser closed without a colour changes nothing
        m_Prj.Ui()->colour = QColor();
        Child<QPushButton>(&dialog, "btnScaleColor")->click();
        QCOMPARE(dialog.Value().data.scaleColor, QColor(255, 0, 0));
    }

    // The min, max, lower and upper columns hold constants or register addresses, depending on the
    // variable flag that goes with them. The refusal column is in the form Refusal() reads.
    void acceptChecks_data()
    {
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("readAddr");
        QTest::addColumn<bool>("rangeVariable");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("values");
        QTest::addColumn<QString>("scaleMin");
        QTest::addColumn<QString>("scaleMax");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<bool>("limitsVariable");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashBit");
        QTest::addColumn<QString>("refusal");
        // The same empty string serves several columns: as a refusal it means OK succeeds, as a
        // bit it leaves that control switched off, and as a limit it is typed as a blank field.
        const QString ok;
        QTest::newRow("valid") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true << false << "10"
                               << "90" << ok << ok << ok;
        QTest::newRow("read address empty") << 0 << "" << false << "0" << "100" << true << "0" << "100" << false
                                            << false << ok << ok << ok << ok << "监视地址-输入格式错误";
        // The address is good for a 16-bit type; only with type index 1 does the value need a
        // further register after the last one.
        QTest::newRow("32-bit read address in the last register")
            << 1 << "HW65535" << false << "0" << "100" << true << "0" << "100" << false << false << ok << ok << ok
            << ok << "@w监视地址";
        QTest::newRow("minimum empty") << 0 << "HW5" << false << "" << "100" << true << "0" << "100" << false << false
                                       << ok << ok << ok << ok << "基本选项卡-最小值不能为空!";
        QTest::newRow("maximum empty") << 0 << "HW5" << false << "0" << "" << true << "0" << "100" << false << false
                                       << ok << ok << ok << ok << "基本选项卡-最大值不能为空!";
        // Equal ends are refused for the range, as they are for the scale, but pass for the limits
        // in the row "equal limits pass".
        QTest::newRow("equal range") << 0 << "HW5" << false << "10" << "10" << true << "0" << "100" << false << false
                                     << ok << ok << ok << ok << "基本选项卡-最小值不能大于或等于最大值!";
        // two numbers of the type that one float cannot tell apart
        QTest::newRow("32-bit ends apart by one") << 1 << "HW5" << false << "4294967294" << "4294967295" << true
                                                  << "0" << "100" << false << false << ok << ok << ok << ok << ok;
        QTest::newRow("range register") << 0 << "HW5" << true << BadWord << "HW7" << true << "0" << "100" << false
                                        << false << ok << ok << ok << ok << "@w最小值地址";
        QTest::newRow("scale values equal") << 0 << "HW5" << false << "0" << "100" << true << "0" << "0" << false
                                            << false << ok << ok << ok << ok
                                            << "外观选项卡-刻度最小值不能大于或等于最大值!";
        QTest::newRow("scale minimum empty") << 0 << "HW5" << false << "0" << "100" << true << "" << "100" << false
                                             << false << ok << ok << ok << ok << "外观选项卡-刻度最小值不能为空!";
        // An empty minimum would be refused if the values were shown, as the row above proves;
        // with the values switched off the same text must not stop OK.
        QTest::newRow("hidden scale values pass") << 0 << "HW5" << false << "0" << "100" << false << "" << "0"
                                                  << false << false << ok << ok << ok << ok << ok;
        QTest::newRow("lower limit empty") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true
                                           << false << "" << "90" << ok << ok << "范围选项卡-下限值不能为空!";
        QTest::newRow("upper limit empty") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true
                                           << false << "10" << "" << ok << ok << "范围选项卡-上限值不能为空!";
        QTest::newRow("equal limits pass") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true
                                           << false << "10" << "10" << ok << ok << ok;
        QTest::newRow("limits misordered") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true
                                           << false << "60" << "50" << ok << ok << "范围选项卡-上限值不能小于下限值!";
        // As floats both numbers round to 4294967296 and would count as equal, which the limits
        // allow. The refusal appears only if they are compared in their own 32-bit type.
        QTest::newRow("32-bit limits misordered by one")
            << 1 << "HW5" << false << "0" << "4294967295" << true << "0" << "100" << true << false << "4294967295"
            << "4294967294" << ok << ok << "范围选项卡-上限值不能小于下限值!";
        // The pair 60 and 50 is the one refused as misordered above; here the limit colours are
        // off, so it passes.
        QTest::newRow("unused limits not checked") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100"
                                                   << false << false << "60" << "50" << ok << ok << ok;
        // The lower register is a good one, so the refusal has to name the upper field.
        QTest::newRow("limit register") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << true << true
                                        << "HW9" << BadWord << ok << ok << "@w范围选项卡-上限值地址";
        QTest::newRow("display bit") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << false << false
                                     << ok << ok << BadBit << ok << "@b显示选项卡-控制位地址";
        QTest::newRow("flashing bit") << 0 << "HW5" << false << "0" << "100" << true << "0" << "100" << false << false
                                      << ok << ok << ok << BadBit << "@b位控制闪烁地址";
        // This row and the next carry several faults at once, and the one text expected shows the
        // order of the checks: range first, then scale, then limits. Here the blank scale and
        // limits and both bad bits must go unmentioned.
        QTest::newRow("range before scale") << 0 << "HW5" << false << "10" << "1" << true << "" << "" << true << false
                                            << "" << "" << BadBit << BadBit << "基本选项卡-最小值不能大于或等于最大值!";
        QTest::newRow("scale before limits") << 0 << "HW5" << false << "0" << "10" << true << "5" << "5" << true
                                             << false << "" << "" << ok << ok
                                             << "外观选项卡-刻度最小值不能大于或等于最大值!";
    }

    void acceptChecks()
    {
        QFETCH(int, typeIndex);
        QFETCH(QString, readAddr);
        QFETCH(bool, rangeVariable);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, values);
        QFETCH(QString, scaleMin);
        QFETCH(QString, scaleMax);
        QFETCH(bool, limits);
        QFETCH(bool, limitsVariable);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, showBit);
        QFETCH(QString, flashBit);
        QFETCH(QString, refusal);
        BarChartDlg dialog(Add());
        // The type is picked before the range is typed, because choosing a type writes its span
        // into constant ranges and would overwrite min and max.
        Combo(&dialog, "cbDateType")->setCurrentIndex(typeIndex);
        // Refusal() needs the stored type code, not the combo position, to build the text for a
        // refused word address.
        const int dataType = Utility::GetDataType(Combo(&dialog, "cbDateType")->currentText());
        Type(&dialog, "editReadAddr", readAddr);
        // Comes before the typing, since the same two fields show constants or registers depending
        // on this box. The limits below follow the same order.
        Check(&dialog, "ckbValueRangeVariable")->setChecked(rangeVariable);
        Type(&dialog, "editMinValue", min);
        Type(&dialog, "editMaxValue", max);
        Check(&dialog, "ckbShowScaleValue")->setChecked(values);
        Type(&dialog, "editScaleMinValue", scaleMin);
        Type(&dialog, "editScaleMaxValue", scaleMax);
        Check(&dialog, "ckbOverRangeColor")->setChecked(limits);
        Check(&dialog, "ckbIsThresholdVariable")->setChecked(limitsVariable);
        Type(&dialog, "editLowerLimitValue", lower);
        Type(&dialog, "editUpperLimitValue", upper);
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Type(&dialog, "editShowBitCtrl", showBit);
        }
        if (!flashBit.isEmpty()) {
            // A flashing mode is chosen before the bit is switched on, because the bit only counts
            // along with a mode that flashes, as writeBack() shows for mode 0.
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(2);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Type(&dialog, "editControlFlashingAddr", flashBit);
        }
        // the bad word of a row is the read address's when that is refused
        const QString badWord = refusal == QStringLiteral("@w监视地址") ? readAddr : BadWord;
        QVERIFY(m_Prj.Accept(dialog, Refusal(refusal, badWord, dataType)));
        // The flag must be set by an accepted OK and still be clear after a refused one. This also
        // relies on init() and Add() leaving it clear.
        QCOMPARE(QNProject::IsBackupModified(5), refusal.isEmpty());
        if (refusal.isEmpty()) {
            // The rows that pass all use constants, so min, lower and upper can be compared with
            // the text fields of the value. A passing row with registers would need the address
            // fields instead.
            const BarChartData& d = dialog.Value().data;
            // Cuts off the register name: "HW5" is stored with the address text "5".
            QCOMPARE(d.readAddr.addrText, readAddr.mid(2));
            QCOMPARE(d.minValueText, min);
            QCOMPARE(d.overRangeColors, limits);
            QCOMPARE(d.lowerLimitText, lower);
            QCOMPARE(d.upperLimitText, upper);
        }
    }

    // Whole scale values the fields took come back as stored: OK reads the
    // fields, which show them in all their digits (1234567 shown as
    // "1.23457e+06" would come back as 1234570).
    void scaleValuesComeBackAsStored()
    {
        BarChart* object = Add();
        // Both numbers fit a float exactly, 2 to the power 31 and a whole number below 2 to the
        // power 24, so a difference after OK can only come from the way through the text fields.
        object->scaleMin = -2147483648.0f;
        object->scaleMax = 1234567.0f;
        BarChartDlg dialog(object);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        // as doubles: floats compare only to five digits
        QCOMPARE(double(dialog.Value().data.scaleMin), -2147483648.0);
        QCOMPARE(double(dialog.Value().data.scaleMax), 1234567.0);
    }

    // Constants empty the registers they replace (keeping their station);
    // registers are parsed into the value; a flashing bit goes with a mode
    // that does not flash.
    void writeBack()
    {
        BarChart* object = Add();
        // One address of the range and one of the limits start with a register. The range stays
        // constant, so its address must be emptied, while the limit's is overwritten by a typed
        // one.
        for (StcAddr* addr : {&object->minValueAddr, &object->lowerLimitAddr}) {
            addr->connection = 0;
            addr->station = 5;
            addr->regName = QStringLiteral("HW");
            addr->addrText = QStringLiteral("30");
        }
        object->overRangeColors = true;
        object->lowerLimitText = QStringLiteral("1");
        object->upperLimitText = QStringLiteral("2");
        // The object starts out flashing under a bit, so that choosing mode 0 later has something
        // to clear.
        object->flashing.mode = 1;
        object->flashing.bitUsed = true;
        object->flashing.bit.regName = QStringLiteral("HW_Bit");
        object->flashing.bit.addrText = QStringLiteral("3.1");
        // Set on the object because the dialog keeps its polar box hidden; this is how the test
        // reaches the check for an empty split point.
        object->polarBar = true;
        {
            // The block destroys the refused dialog before the object is altered and a second
            // dialog is filled from it.
            BarChartDlg dialog(object);
            QCOMPARE(Edit(&dialog, "editLowerLimitValue")->text(), QStringLiteral("1"));
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
            Edit(&dialog, "editSplitPoint")->clear();
            QVERIFY(m_Prj.Accept(dialog, QStringLiteral("两极柱分割点不能为空!")));
        }
        object->polarBar = false;
        // Drops the refusal recorded for the first dialog, so that the next Accept(), which
        // expects none, starts from an empty list.
        m_Prj.Ui()->messages.clear();
        BarChartDlg dialog(object);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
        // Switched before the limits are typed, so that "HW40" and "HW41" go in as registers and
        // not as constants.
        Check(&dialog, "ckbIsThresholdVariable")->setChecked(true);
        Type(&dialog, "editLowerLimitValue", QStringLiteral("HW40"));
        Type(&dialog, "editUpperLimitValue", QStringLiteral("HW41"));
        QVERIFY(m_Prj.Accept(dialog, QString()));
        const BarChartData& d = dialog.Value().data;
        // Register name and address text are emptied, while the station keeps the 5 given above.
        QVERIFY(d.minValueAddr.addrText.isEmpty() && d.minValueAddr.regName.isEmpty());
        QCOMPARE(d.minValueAddr.station, qint16(5));
        QCOMPARE(d.lowerLimitAddr.addrText, QStringLiteral("40"));
        QCOMPARE(d.upperLimitAddr.addrText, QStringLiteral("41"));
        QVERIFY(d.limitsVariable);
        // the constants are kept for the day the limits are constants again
        QCOMPARE(d.lowerLimitText, QStringLiteral("1"));
        // Mode, use flag and address are checked one by one, since a bit left behind in the value
        // would come back with the next flashing mode.
        QCOMPARE(int(d.flashing.mode), 0);
        QVERIFY(!d.flashing.bitUsed);
        QVERIFY(d.flashing.bit.addrText.isEmpty());
        QVERIFY(Edit(&dialog, "editControlFlashingAddr")->text().isEmpty());
        // the object itself waits for the dispatcher
        QCOMPARE(object->lowerLimitAddr.addrText, QStringLiteral("30"));
    }

    void helpTopic()
    {
        BarChartDlg dialog(Add());
        // Must exist before the Help button is clicked, as it records the start of the help
        // viewer.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // value() gives an empty string when an entry is absent, where an index would run out of
        // range. Only the end of the argument is compared, since what stands before "::" is not
        // part of the topic.
        const QString argument = runner.arguments.value(0).value(0);
        QVERIFY2(argument.endsWith(QStringLiteral("::/Controls/MeterAnimation/BarChart.htm")), qPrintable(argument));
    }

    // The captions in each interface language; the Chinese catalogue names
    // the monitored address "状态监视：".
    void interfaceLanguage_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("texts");   // title, the four tabs, address and minimum labels
        QTest::newRow("English") << QStringLiteral(":/lang/English")
                                 << QStringList{"Bar Graph", "Basic", "Appearance", "Range", "Display",
                                                "Monitor Address:", "Minimum:"};
        // The space before "外观" belongs to the caption being compared, so trimming it here would
        // fail the row.
        QTest::newRow("Chinese") << QStringLiteral(":/lang/Chinese")
                                 << QStringList{"柱状图", "基本", " 外观", "范围", "显示", "状态监视：", "最小值："};
    }

    void interfaceLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, texts);
        // Must be in place before the dialog is built, because the captions are taken in the
        // constructor. They are expected to stay as they are once the translation is removed.
        ScopedTranslation translation(catalogue);
        QVERIFY(translation.Loaded());
        BarChartDlg dialog(Add());
        translation.Remove();
        auto* pages = Child<QTabWidget>(&dialog, "tabControlSetting");
        // Listed in the same order as the texts column: title, the four tabs, then the two labels.
        const QStringList shown{dialog.windowTitle(), pages->tabText(0), pages->tabText(1), pages->tabText(2),
                                pages->tabText(3), Caption(&dialog, "lbReadAddr"), Caption(&dialog, "lbMinValue")};
        QCOMPARE(shown, texts);
    }

    // Through the dispatcher: OK gives one undo step that keeps the number
    // and the size, Cancel none.
    void dispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void dispatcher()
    {
        QFETCH(bool, confirm);
        BarChart* object = Add(7);
        // Counted after Add(), so that anything placing the object put on the undo stack is left
        // out.
        const int steps = Stack()->count();
        // Registered before OpenPropertyDlg(), which returns only when the dialog is done. The
        // fields are changed in both rows, so Cancel is shown to drop real edits.
        m_Prj.OnDialog<BarChartDlg>([&](BarChartDlg* dialog) {
            Combo(dialog, "cbDateType")->setCurrentIndex(4);
            Spin(dialog, "spMajorScaleNum")->setValue(11);
            if (!confirm)
                return int(QDialog::Rejected);
            // OK can be refused, so the dialog's own result is returned rather than a fixed
            // Accepted; a refusal then fails the compare with confirm below.
            dialog->accept();
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->dataType, quint8(0));
            return;
        }
        // Two fields were changed, but they must arrive as a single step.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->dataType, quint8(6));
        // The test never typed this text: choosing float filled the constant range with the type's
        // span, and OK carried it into the object.
        QCOMPARE(object->maxValueText, QStringLiteral("9999999999"));
        QCOMPARE(object->majorCount, qint16(11));
        QCOMPARE(object->GetControlNo(), qint16(7));
        QCOMPARE(object->boundingRect(), QRectF(-40, -60, 80, 120));
        // One undo has to bring back both the type and the mark count, 0 and 5 being the values of
        // an untouched object.
        Stack()->undo();
        QCOMPARE(object->dataType, quint8(0));
        QCOMPARE(object->majorCount, qint16(5));
        Stack()->redo();
        QCOMPARE(object->majorCount, qint16(11));
    }
};

// Supplies main() with the application object the widgets need. The class is declared in this
// source file, so its generated .moc has to be included below it.
QTEST_MAIN(TestBarChartDlg)
#include "tst_barchartdlg.moc"
