// The property dialogs of the meter, the sector diagram, the pie chart and
// the scale driven headless on real objects of a test project: filling
// from the object, the rules between their widgets (data types and their
// spans, ticks and numbers, the sector's start shown from 6 o'clock, the
// pie's slices in use), the checks at OK as tables (the first refusal wins;
// ranges compared as numbers of their type, a sector's equal scale numbers
// and a pie's whole run of registers refused), the write-back into the
// preview, the help topics and the way through the dispatcher with undo.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MeterShapeDlg.h"
#include "Utility.h"
#include "meters/BasicScale.h"
#include "meters/BasicScaleDlg.h"
#include "meters/MeterShow.h"
#include "meters/MeterShowDlg.h"
#include "meters/PieChart.h"
#include "meters/PieChartDlg.h"
#include "meters/SectorDiagram.h"
#include "meters/SectorDiagramDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

// A refusal as a table row gives it: empty for none, "@w" or "@b" and the
// field's label for an address refusal of the word (`word`, of `dataType`)
// or of the bad bit. Worked out when the test runs, in its project.
QString MeterRefusal(const QString& row, const QString& word = BadWord, int dataType = -1)
{
    // A row without the mark is handed on as it stands, so an empty one still means that the
    // dialog must close.
    if (!row.startsWith('@'))
        return row;
    // The second character picks the kind of address and the rest is the label. "@w监视地址" gives the
    // label "监视地址", with the row's word and data type; "@b位控制闪烁地址" gives "位控制闪烁地址" with BadBit,
    // for which the type stays -1.
    const bool isWord = row.at(1) == 'w';
    return AddressFailure(row.mid(2), isWord, isWord ? word : BadBit, isWord ? dataType : -1);
}

} // namespace

// Each test builds its dialog on a new object of a freshly opened project, sets the widgets by
// their object names and reads three places: the widgets, the dialog's Preview() and, after OK,
// its Value(). The test project's Ui() stands in for the user wherever a dialog opens another one.
// Only the dispatcher test writes back into the object itself.
class TestMeterDlgs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Makes an object of the wanted class and places it in the open project, so the dialogs have a
    // real object to be filled from. What a test changes on it has to be set before the dialog is
    // built.
    template<typename T>
    T* Add()
    {
        // 80 by 80 around the origin; the dispatcher test expects this very rectangle again after
        // OK.
        auto* object = new T(QRectF(-40, -40, 80, 80));
        // The fixed number is what makes the expected identifiers end in 0007, such as "MG0007"
        // and "PieC0007".
        object->SetControlNo(7);
        return m_Prj.Place(object);
    }

    // OK; true when the dialog closed, else its one refusal must be `refusal`.
private Q_SLOTS:
    // Qt Test runs this once, before the first init().
    void initTestCase() { m_Prj.Prepare(); }

    // Runs before each test function and again before each row of a data table, so no row sees
    // objects or undo steps left by the one before.
    void init()
    {
        // The expected refusals are written out in Chinese, so the language is set before a
        // project or a dialog is opened.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        m_Prj.Settle();
    }

    // Qt Test calls this after a failed row as well, so the next init() does not find the project
    // still open.
    void cleanup() { m_Prj.Close(); }

    // ---- Opening ----

    void construction()
    {
        // The constructors alone must have done the filling: nothing is typed or clicked in this
        // test.
        MeterShowDlg meter(Add<MeterShow>());
        QCOMPARE(meter.size(), QSize(660, 430));
        QCOMPARE(Edit(&meter, "editControlID")->text(), QStringLiteral("MG0007"));
        QCOMPARE(Combo(&meter, "cbDataType")->count(), 5);
        QCOMPARE(Edit(&meter, "editRangeMaxValue")->text(), QStringLiteral("65535"));
        QVERIFY(Child<QRadioButton>(&meter, "rdoClockwise")->isChecked());
        QCOMPARE(Spin(&meter, "spinNumMajorScale")->value(), 7);
        QCOMPARE(Spin(&meter, "spinScaleMarkFracDigits")->maximum(), 2);
        QCOMPARE(Combo(&meter, "cbScaleMarkFontSize")->currentText(), QStringLiteral("12"));
        // The dialogs are not shown here, so isVisible() would be false for any child. isHidden()
        // reads the widget's own state and tells a row that was hidden from one that waits for its
        // dialog.
        QVERIFY(Child<QWidget>(&meter, "ckbEnControlFlashing")->isHidden());
        // the preview fills its view but for 10 pixels
        const QWidget* view = Child<QWidget>(&meter, "gvPreview");
        // The last two numbers are a width and a height, not a corner: in a view 300 wide the
        // rectangle starts at 10, is 290 wide and ends at 300.
        QCOMPARE(meter.Preview()->GetLocalRect(), QRectF(10, 10, view->width() - 10, view->height() - 10));

        SectorDiagramDlg sector(Add<SectorDiagram>());
        QCOMPARE(sector.size(), QSize(660, 470));
        QCOMPARE(Edit(&sector, "editControlID")->text(), QStringLiteral("SD0007"));
        // This is the number shown to the user, counted from 6 o'clock, and not the angle the
        // record stores; sectorStart has the conversion.
        QCOMPARE(Spin(&sector, "spinStartAngle")->value(), 90);
        QCOMPARE(Spin(&sector, "spinAngle")->value(), 180);
        QCOMPARE(Edit(&sector, "editScaleMarkMaxValue")->text(), QStringLiteral("100"));
        for (const char* hidden : {"btnValueBgColor", "lbValueBgColor", "editLowerLimitValue", "btnUpperStyleColor"})
            QVERIFY2(Child<QWidget>(&sector, hidden)->isHidden(), hidden);

        // The pointer is kept to look at the object itself after the dialog was filled.
        PieChart* pie = Add<PieChart>();
        PieChartDlg pieDialog(pie);
        QCOMPARE(pieDialog.size(), QSize(660, 460));
        QCOMPARE(Edit(&pieDialog, "editControlID")->text(), QStringLiteral("PieC0007"));
        QCOMPARE(Combo(&pieDialog, "cbTotalDigital")->currentText(), QStringLiteral("3"));
        // The pie offers two types only, against five for the meter, so its table below uses the
        // rows 0 and 1.
        QCOMPARE(Combo(&pieDialog, "cbDataType")->count(), 2);
        QVERIFY(!Child<QWidget>(&pieDialog, "btnDigital3")->isHidden());
        QVERIFY(Child<QWidget>(&pieDialog, "btnDigital4")->isHidden());
        // The buttons count from 1 and the array from 0: with three slices btnDigital3 belongs to
        // digital[2], the last one in use, and digital[3] is the first one out of use.
        QVERIFY(pieDialog.Value().data.digital[2].m_Used && !pieDialog.Value().data.digital[3].m_Used);
        QVERIFY(!pie->digital[0].m_Used);   // the object waits for OK

        BasicScaleDlg scale(Add<BasicScale>());
        QCOMPARE(scale.size(), QSize(450, 494));
        QVERIFY(Child<QRadioButton>(&scale, "rdoScalePosRight")->isChecked());
        QVERIFY(Child<QRadioButton>(&scale, "rdoScaleDirectionRight")->isChecked());
        QCOMPARE(Spin(&scale, "spinNumMajorScale")->minimum(), 1);
    }

    // Choosing a data type gives the range (and the sector's limits) the
    // type's span; the signed 32-bit span leaves out the lowest value.
    void dataTypeSpans_data()
    {
        // The row of the combo box, not the code that is stored for the type.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::newRow("16-bit unsigned") << 0 << "0" << "65535";
        QTest::newRow("32-bit unsigned") << 1 << "0" << "4294967295";
        QTest::newRow("16-bit signed") << 2 << "-32768" << "32767";
        QTest::newRow("32-bit signed") << 3 << "-2147483647" << "2147483647";
        QTest::newRow("float") << 4 << "-9999999999" << "9999999999";
    }

    void dataTypeSpans()
    {
        QFETCH(int, index);
        QFETCH(QString, low);
        QFETCH(QString, high);
        SectorDiagramDlg dialog(Add<SectorDiagram>());
        // Setting the row a combo box already has sends no change signal. Another row is chosen
        // first, so that the wanted one is a real change: 0 is reached by 1 then 0, and 4 by 0
        // then 4.
        Combo(&dialog, "cbDataType")->setCurrentIndex(index == 0 ? 1 : 0);
        Combo(&dialog, "cbDataType")->setCurrentIndex(index);
        // The limit fields are filled by the choice of type too, although a new diagram has its
        // limits hidden.
        for (const char* name : {"editRangeMinValue", "editLowerLimitValue"})
            QCOMPARE(Edit(&dialog, name)->text(), low);
        for (const char* name : {"editRangeMaxValue", "editUpperLimitValue"})
            QCOMPARE(Edit(&dialog, name)->text(), high);
        // The span a type brings along must pass the dialog's own checks at OK, with nothing
        // typed.
        QVERIFY(m_Prj.Accept(dialog, QString()));
        // Row and stored code agree for the first four types and part at float: row 4 is stored as
        // 6.
        const quint8 codes[] = {0, 1, 2, 3, 6};
        QCOMPARE(dialog.Value().data.dataType, codes[index]);
        QCOMPARE(dialog.Value().data.rangeMaxValue, high);
    }

    // Hiding the ticks hides and unchecks the numbers; fewer total digits
    // lower the fraction digits; the preview follows each.
    void scaleRows()
    {
        MeterShowDlg dialog(Add<MeterShow>());
        // Raised first, so that there is something for the smaller total to push down.
        Spin(&dialog, "spinScaleMarkFracDigits")->setValue(2);
        Spin(&dialog, "spinScaleMarkTotalDigits")->setValue(1);
        // One digit in total leaves none for the fraction, so the 2 falls to 0. The preview must
        // have got the lowered number, not the one set before.
        QCOMPARE(Spin(&dialog, "spinScaleMarkFracDigits")->value(), 0);
        QCOMPARE(dialog.Preview()->dialScale.scaleMarkFracDigits, quint8(0));
        QCOMPARE(dialog.Preview()->dialScale.scaleMarkTotalDigits, quint8(1));
        // One click has to reach three things: the box of the numbers loses its check, the rows
        // below disappear, and both flags of the preview go off.
        Check(&dialog, "ckbShowScale")->setChecked(false);
        QVERIFY(!Check(&dialog, "ckbScaleMark")->isChecked());
        for (const char* hidden : {"ckbScaleMark", "spinNumMajorScale", "btnMinorScaleColor", "editScaleMarkMinValue",
                                   "cbScaleMarkFontSize"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        QVERIFY(!dialog.Preview()->dialScale.showScale && !dialog.Preview()->dialScale.scaleMark);
        Check(&dialog, "ckbShowScale")->setChecked(true);
        // Showing the ticks again also checks the numbers again; it does more than bring their box
        // back.
        QVERIFY(Check(&dialog, "ckbScaleMark")->isChecked());
        Combo(&dialog, "cbScaleMarkFontSize")->setCurrentText(QStringLiteral("24"));
        QCOMPARE(dialog.Preview()->dialScale.scaleMarkFontSize, quint8(24));
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnMinorScaleColor")->click();
        QCOMPARE(dialog.Preview()->dialScale.minorScaleColor, QColor(1, 2, 3));
        // A default QColor is invalid and plays the cancelled picker, so the pointer must keep the
        // red it had.
        m_Prj.Ui()->colour = QColor();
        Child<QPushButton>(&dialog, "btnPointerColor")->click();
        QCOMPARE(dialog.Preview()->pointerColor.color(), QColor(255, 0, 0));
    }

    // The dial style comes from the style picker, which stores the style
    // clicked.
    void meterStyle()
    {
        MeterShowDlg dialog(Add<MeterShow>());
        // Called in place of running the nested dialog. The value returned is what the caller gets
        // as the result of that dialog.
        m_Prj.Ui()->onExec = [](QDialog* nested) {
            // The cast gives null for a dialog of another class, which is then accepted untouched
            // instead of being used as a picker.
            auto* picker = qobject_cast<MeterShapeDlg*>(nested);
            if (picker)
                picker->ShapeItemClicked(1);
            return int(QDialog::Accepted);
        };
        Child<QPushButton>(&dialog, "btnMeterShape")->click();
        // The item clicked and the style stored are the same number here.
        QCOMPARE(dialog.Preview()->meterShape, quint8(1));
    }

    // The basic tab of a meter turned against the defaults: opened, it shows
    // the object's direction, transparency and colours; changed, the
    // preview follows at once and OK keeps what was chosen.
    void meterLook()
    {
        // All five properties are changed before the dialog is built, because the dialog reads the
        // object while it is constructed.
        auto* object = Add<MeterShow>();
        object->pointerDirection = false;
        object->bgTransparent = true;
        object->SetBrush(QBrush(QColor(10, 20, 30)));
        object->pointerColor = QBrush(QColor(40, 50, 60));
        object->valueTextColor = QColor(70, 80, 90);
        MeterShowDlg dialog(object);
        // The stored direction is a bool, and false stands for anti-clockwise. Both buttons are
        // checked, as one could be right while the pair is not.
        QVERIFY(Child<QRadioButton>(&dialog, "rdoAntiClockwise")->isChecked());
        QVERIFY(!Child<QRadioButton>(&dialog, "rdoClockwise")->isChecked());
        QVERIFY(Check(&dialog, "ckbBgTransparent")->isChecked());
        const QList<QPair<const char*, QColor>> shown{{"btnBgColor", QColor(10, 20, 30)},
                                                      {"btnPointerColor", QColor(40, 50, 60)},
                                                      {"btnValueTextColor", QColor(70, 80, 90)}};
        // The colours are read from the buttons themselves, so this checks what the user sees
        // rather than the preview.
        for (const auto& button : shown)
            QCOMPARE(Utility::GetBtnColor(Child<QPushButton>(&dialog, button.first)), button.second);

        // click() acts like the mouse and sends clicked() as well as the change of state, so it
        // works whichever signal the dialog listens to.
        Child<QRadioButton>(&dialog, "rdoClockwise")->click();
        QVERIFY(dialog.Preview()->pointerDirection);
        Check(&dialog, "ckbBgTransparent")->setChecked(false);
        QVERIFY(!dialog.Preview()->bgTransparent);
        // The colour is set anew before each button. A handler that wrote to the wrong property
        // would show up, as the two chosen colours differ.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        Child<QPushButton>(&dialog, "btnBgColor")->click();
        m_Prj.Ui()->colour = QColor(4, 5, 6);
        Child<QPushButton>(&dialog, "btnValueTextColor")->click();
        m_Prj.Ui()->colour = QColor();   // cancelled: nothing changes
        Child<QPushButton>(&dialog, "btnPointerColor")->click();
        QCOMPARE(dialog.Preview()->GetBrush().color(), QColor(1, 2, 3));
        QCOMPARE(dialog.Preview()->valueTextColor, QColor(4, 5, 6));
        QCOMPARE(Utility::GetBtnColor(Child<QPushButton>(&dialog, "btnPointerColor")), QColor(40, 50, 60));

        QVERIFY(m_Prj.Accept(dialog, QString()));
        // Value() is read after OK, and holds the new direction and background together with the
        // pointer colour the cancelled picker left alone.
        QVERIFY(dialog.Value().data.pointerDirection && !dialog.Value().data.bgTransparent);
        QCOMPARE(dialog.Value().brush.color(), QColor(1, 2, 3));
        QCOMPARE(dialog.Value().data.valueTextColor, QColor(4, 5, 6));
        QCOMPARE(dialog.Value().data.pointerColor.color(), QColor(40, 50, 60));
        // the object waits for the dispatcher
        QVERIFY(!object->pointerDirection && object->bgTransparent);
    }

    void meterAcceptChecks_data()
    {
        // The columns follow the order in which the test below fills the dialog. An empty showBit
        // leaves the display bit off, and an empty refusal means that OK must close the dialog.
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("readAddr");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QString>("markMin");
        QTest::addColumn<QString>("markMax");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("read address") << 0 << BadWord << "0" << "10" << true << "0" << "100" << "" << "@w监视地址";
        // A float needs two registers and 65535 is the last one, so an address that would do for a
        // 16-bit value is refused here.
        QTest::newRow("float read address in the last register")
            << 4 << "HW65535" << "0" << "10" << true << "0" << "100" << "" << "@w监视地址";
        QTest::newRow("minimum empty") << 0 << "HW5" << "" << "10" << true << "0" << "100" << ""
                                       << "基本选项卡-最小值不能为空!";
        QTest::newRow("maximum empty") << 0 << "HW5" << "0" << "" << true << "0" << "100" << ""
                                       << "基本选项卡-最大值不能为空!";
        // The maximum has to be greater than the minimum: equal ends are refused with the same
        // text as misordered ones.
        QTest::newRow("equal range") << 0 << "HW5" << "100" << "100" << true << "0" << "100" << ""
                                     << "基本选项卡-最大值不能小于或等于最小值!";
        // two numbers of the type, which one float cannot tell apart
        QTest::newRow("32-bit ends apart by one") << 1 << "HW5" << "4294967294" << "4294967295" << true << "0" << "100"
                                                  << "" << "";
        // 16777217 is the first whole number a float cannot hold; it rounds to 16777216. Compared
        // as floats the two ends would be equal and refused, compared as 32-bit numbers they pass.
        QTest::newRow("32-bit signed ends one float apart") << 3 << "HW5" << "16777216" << "16777217" << true << "0"
                                                            << "100" << "" << "";
        // The same two numbers the other way round: their exact order counts, so this one is
        // refused.
        QTest::newRow("32-bit signed misordered") << 3 << "HW5" << "16777217" << "16777216" << true << "0" << "100"
                                                  << "" << "基本选项卡-最大值不能小于或等于最小值!";
        QTest::newRow("numbers empty") << 0 << "HW5" << "0" << "10" << true << "" << "100" << ""
                                       << "刻度选项卡-最小值不能为空!";
        QTest::newRow("numbers equal") << 0 << "HW5" << "0" << "10" << true << "5" << "5" << ""
                                       << "刻度选项卡-最大值不能小于或等于最小值!";
        // Without ticks the numbers are unchecked too, and then their 5 and 5 are not compared.
        QTest::newRow("equal numbers without ticks pass") << 0 << "HW5" << "0" << "10" << false << "5" << "5" << ""
                                                          << "";
        QTest::newRow("display bit") << 0 << "HW5" << "0" << "10" << true << "0" << "100" << BadBit
                                     << "@b显示选项卡-控制位地址";
        // Three things are wrong in this row: the range 10 to 1, the empty numbers and the bit.
        // Only the range may be reported, which pins the order of the checks.
        QTest::newRow("range before numbers") << 0 << "HW5" << "10" << "1" << true << "" << "" << BadBit
                                              << "基本选项卡-最大值不能小于或等于最小值!";
    }

    void meterAcceptChecks()
    {
        QFETCH(int, typeIndex);
        QFETCH(QString, readAddr);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, marks);
        QFETCH(QString, markMin);
        QFETCH(QString, markMax);
        QFETCH(QString, showBit);
        QFETCH(QString, refusal);
        MeterShowDlg dialog(Add<MeterShow>());
        Combo(&dialog, "cbDataType")->setCurrentIndex(typeIndex);
        // The expected address refusal is worked out for the type itself, looked up from the text
        // shown, and not for the row number; for float the two differ.
        const int dataType = Utility::GetDataType(Combo(&dialog, "cbDataType")->currentText());
        Type(&dialog, "editReadAddr", readAddr);
        Type(&dialog, "editRangeMinValue", min);
        Type(&dialog, "editRangeMaxValue", max);
        // The ticks are set before the numbers are typed, so a row without ticks still puts its
        // own two values into the hidden fields.
        Check(&dialog, "ckbShowScale")->setChecked(marks);
        Type(&dialog, "editScaleMarkMinValue", markMin);
        Type(&dialog, "editScaleMarkMaxValue", markMax);
        // The box is checked first, as the address counts only while the display bit is in use.
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Type(&dialog, "editShowBitCtrl", showBit);
        }
        // The row's own read address goes along, because the wording for "@w" depends on the word
        // typed: BadWord and HW65535 fail for different reasons.
        QVERIFY(m_Prj.Accept(dialog, MeterRefusal(refusal, readAddr, dataType)));
    }

    void sectorAcceptChecks_data()
    {
        // As in the meter's table, an empty refusal means a pass. The limits column switches the
        // check of the two limit values that follow it.
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QString>("markMin");
        QTest::addColumn<QString>("markMax");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("flashBit");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("valid") << "0" << "100" << true << "0" << "100" << true << "10" << "90" << "" << "";
        QTest::newRow("numbers empty") << "0" << "100" << true << "" << "100" << false << "" << "" << ""
                                       << "刻度选项卡-刻度最小值不能为空!";
        QTest::newRow("maximum number empty") << "0" << "100" << true << "0" << "" << false << "" << "" << ""
                                              << "刻度选项卡-刻度最大值不能为空!";
        // such a record would never show a value
        QTest::newRow("equal numbers while hidden") << "0" << "100" << false << "7" << "7" << false << "" << "" << ""
                                                    << "刻度选项卡-刻度最小值与最大值不能相等!";
        QTest::newRow("lower limit empty") << "0" << "100" << true << "0" << "100" << true << "" << "90" << ""
                                           << "范围选项卡-下限值不能为空!";
        QTest::newRow("upper limit empty") << "0" << "100" << true << "0" << "100" << true << "10" << "" << ""
                                           << "范围选项卡-上限值不能为空!";
        // The limits differ from the range and the scale numbers here: the upper one may equal the
        // lower one.
        QTest::newRow("equal limits pass") << "0" << "100" << true << "0" << "100" << true << "50" << "50" << "" << "";
        QTest::newRow("limits misordered") << "0" << "100" << true << "0" << "100" << true << "60" << "50" << ""
                                           << "范围选项卡-上限值不能小于下限值!";
        // The same 60 and 50 that are refused above pass once the limits are off, and they are
        // still stored as typed.
        QTest::newRow("hidden limits not checked") << "0" << "100" << true << "0" << "100" << false << "60" << "50"
                                                   << "" << "";
        QTest::newRow("flashing bit") << "0" << "100" << true << "0" << "100" << false << "" << "" << BadBit
                                      << "@b位控制闪烁地址";
        // Both the scale numbers and the limits are wrong; the numbers must be reported first.
        // Shown numbers that are equal get another text than hidden ones.
        QTest::newRow("numbers before limits") << "0" << "100" << true << "5" << "5" << true << "60" << "50" << ""
                                               << "刻度选项卡-最大值不能小于或等于最小值!";
    }

    void sectorAcceptChecks()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, marks);
        QFETCH(QString, markMin);
        QFETCH(QString, markMax);
        QFETCH(bool, limits);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, flashBit);
        QFETCH(QString, refusal);
        SectorDiagramDlg dialog(Add<SectorDiagram>());
        Type(&dialog, "editRangeMinValue", min);
        Type(&dialog, "editRangeMaxValue", max);
        Type(&dialog, "editScaleMarkMinValue", markMin);
        Type(&dialog, "editScaleMarkMaxValue", markMax);
        // Unchecked after the numbers were typed: they stay in the fields, which is how the hidden
        // 7 and 7 reach the check at OK.
        Check(&dialog, "ckbScaleMark")->setChecked(marks);
        Check(&dialog, "ckbOverRangeColor")->setChecked(limits);
        Type(&dialog, "editLowerLimitValue", lower);
        Type(&dialog, "editUpperLimitValue", upper);
        // A flashing state is chosen before the bit, since the bit only controls flashing; in the
        // pie's dialog its box is hidden while there is none.
        if (!flashBit.isEmpty()) {
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Type(&dialog, "editControlFlashingAddr", flashBit);
        }
        QVERIFY(m_Prj.Accept(dialog, MeterRefusal(refusal)));
        // A refused dialog has nothing to compare, so the written values are looked at only for
        // rows that pass.
        if (refusal.isEmpty()) {
            QCOMPARE(dialog.Value().data.overRangeColor, limits);
            // The lower limit is compared for the rows with limits off as well, so switching them
            // off must not clear the field.
            QCOMPARE(dialog.Value().data.lowerLimitValue, lower);
            QVERIFY(QNProject::IsBackupModified(5));
        }
    }

    // Of 16-bit signed values the range and the limits are ordered as the
    // negative numbers they are; what passes is kept as typed.
    void sectorSignedChecks_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("refusal");
        // As text this row would be misordered, "-100" sorting after "-10" and "-60" after "-50";
        // as numbers both pairs rise.
        QTest::newRow("negative range and limits") << "-100" << "-10" << "-60" << "-50" << "";
        // Catches an unsigned comparison: the 16 bits of -100 read as 65436, which is more than
        // 100.
        QTest::newRow("range across zero") << "-100" << "100" << "-50" << "50" << "";
        // Going by size without the sign, 10 to 100 would pass; as negative numbers the maximum
        // -100 lies below -10.
        QTest::newRow("range misordered below zero") << "-10" << "-100" << "-60" << "-50"
                                                     << "基本选项卡-最大值不能小于或等于最小值!";
        QTest::newRow("limits misordered below zero") << "-100" << "100" << "-50" << "-60"
                                                      << "范围选项卡-上限值不能小于下限值!";
    }

    void sectorSignedChecks()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, refusal);
        SectorDiagramDlg dialog(Add<SectorDiagram>());
        // Chosen before anything is typed, because the choice fills range and limits with the
        // type's span and would overwrite the row's values.
        Combo(&dialog, "cbDataType")->setCurrentIndex(2);
        Type(&dialog, "editRangeMinValue", min);
        Type(&dialog, "editRangeMaxValue", max);
        Check(&dialog, "ckbOverRangeColor")->setChecked(true);
        Type(&dialog, "editLowerLimitValue", lower);
        Type(&dialog, "editUpperLimitValue", upper);
        QVERIFY(m_Prj.Accept(dialog, refusal));
        if (!refusal.isEmpty())
            return;
        const SectorDiagramData& d = dialog.Value().data;
        QCOMPARE(d.dataType, quint8(2));
        // Compared as text, so a value that was turned into a number and written back in another
        // form would fail.
        QCOMPARE(QStringList({d.rangeMinValue, d.rangeMaxValue, d.lowerLimitValue, d.upperLimitValue}),
                 QStringList({min, max, lower, upper}));
    }

    // The start is shown from 6 o'clock in the scale's direction: switching
    // the direction keeps the number and mirrors the sector.
    void sectorStart_data()
    {
        // The stored angle runs counter-clockwise from 3 o'clock, so 6 o'clock is 270. Clockwise
        // it is 270 minus the number shown, otherwise 270 plus it, both taken round 360: 90 gives
        // 270 - 90 = 180 or 270 + 90 = 360, which is 0, and 300 counter-clockwise gives 570 - 360
        // = 210.
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("start");
        QTest::newRow("90 clockwise is 9 o'clock") << true << 90 << 180;
        QTest::newRow("90 counter-clockwise is 3 o'clock") << false << 90 << 0;
        QTest::newRow("0 clockwise is 6 o'clock") << true << 0 << 270;
        QTest::newRow("300 counter-clockwise") << false << 300 << 210;
    }

    void sectorStart()
    {
        QFETCH(bool, clockwise);
        QFETCH(int, shown);
        QFETCH(int, start);
        // The two conversions must undo each other; if they did not, a sector would turn a little
        // each time its dialog was opened and confirmed.
        QCOMPARE(SectorDiagramDlg::StartFromShown(shown, clockwise), start);
        QCOMPARE(SectorDiagramDlg::ShownStart(start, clockwise), shown);
        SectorDiagramDlg dialog(Add<SectorDiagram>());
        Spin(&dialog, "spinStartAngle")->setValue(shown);
        // The opposite direction is clicked first, so that the wanted one is a real change
        // whatever the dialog started with. The number shown must survive both switches, while the
        // stored angle is mirrored by each.
        Child<QRadioButton>(&dialog, clockwise ? "rdoAntiClockwise" : "rdoClockwise")->click();
        Child<QRadioButton>(&dialog, clockwise ? "rdoClockwise" : "rdoAntiClockwise")->click();
        QCOMPARE(Spin(&dialog, "spinStartAngle")->value(), shown);
        QCOMPARE(dialog.Preview()->startAngle, quint16(start));
        // A full circle is a valid angle and is stored as 360, not folded back to 0.
        Spin(&dialog, "spinAngle")->setValue(360);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        QCOMPARE(dialog.Value().data.startAngle, quint16(start));
        QCOMPARE(dialog.Value().data.scaleDirection, clockwise);
        QCOMPARE(dialog.Value().data.angle, quint16(360));
    }

    // The slices in use follow the count; a colour goes to its slice only.
    void pieSlices()
    {
        PieChartDlg dialog(Add<PieChart>());
        // The row is one less than the count: row 11 means twelve slices.
        Combo(&dialog, "cbTotalDigital")->setCurrentIndex(11);
        for (int i = 1; i <= 12; ++i)
            QVERIFY(!Child<QWidget>(&dialog, QStringLiteral("btnDigital%1").arg(i))->isHidden());
        QCOMPARE(dialog.Preview()->SliceCount(), 12);
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        // Button 12 belongs to digital[11]. Its neighbour is checked too, so a colour that went
        // one slice off, or to all of them, would be noticed.
        Child<QPushButton>(&dialog, "btnDigital12")->click();
        QCOMPARE(dialog.Value().data.digital[11].m_Color, QColor(9, 8, 7));
        QCOMPARE(dialog.Value().data.digital[10].m_Color, QColor(255, 0, 255));
        // Back from twelve slices to three: what was shown and in use a moment ago has to be
        // hidden and marked unused again.
        Combo(&dialog, "cbTotalDigital")->setCurrentIndex(2);
        QVERIFY(!Child<QWidget>(&dialog, "lbDigital3")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "lbDigital4")->isHidden());
        QVERIFY(!dialog.Value().data.digital[3].m_Used);
        QVERIFY(m_Prj.Accept(dialog, QString()));
        // The record keeps the row and not the count, so 2 stands for three slices.
        QCOMPARE(dialog.Value().data.totalDigital, quint8(2));
    }

    // OK checks the first address for every register of the slices: their
    // count times the registers of a value.
    void pieAcceptChecks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("slices");
        QTest::addColumn<int>("typeIndex");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("refusal");
        // An empty address has a fixed wording, so it is written out instead of being worked out
        // with "@w".
        QTest::newRow("empty address") << "" << 3 << 0 << "" << "基本选项卡-控制地址-输入格式错误";
        // The last address that fits: three 16-bit values take 65533, 65534 and 65535.
        QTest::newRow("3 values from 65533") << "HW65533" << 3 << 0 << "" << "";
        // One further and the third value would need 65536. The 3 in the text is the run of
        // registers, not the size of one value.
        QTest::newRow("3 values from 65534") << "HW65534" << 3 << 0 << ""
                                             << "基本选项卡-控制地址-地址超限!该寄存器的最大地址为: 65535, "
                                                "当前数据类型占用3个地址.";
        // Twelve values of two registers take 24, and 65512 + 23 = 65535 just fits; from 65513 the
        // last one would be 65536.
        QTest::newRow("12 32-bit values from 65512") << "HW65512" << 12 << 1 << "" << "";
        QTest::newRow("12 32-bit values from 65513") << "HW65513" << 12 << 1 << ""
                                                     << "基本选项卡-控制地址-地址超限!该寄存器的最大地址为: 65535, "
                                                        "当前数据类型占用24个地址.";
        QTest::newRow("display bit") << "HW5" << 3 << 0 << BadBit << "@b显示选项卡-控制位地址";
    }

    void pieAcceptChecks()
    {
        QFETCH(QString, address);
        QFETCH(int, slices);
        QFETCH(int, typeIndex);
        QFETCH(QString, showBit);
        QFETCH(QString, refusal);
        PieChartDlg dialog(Add<PieChart>());
        // The table gives the count of slices and the combo box wants its row, which is one less.
        Combo(&dialog, "cbTotalDigital")->setCurrentIndex(slices - 1);
        Combo(&dialog, "cbDataType")->setCurrentIndex(typeIndex);
        Type(&dialog, "editControlAddr", address);
        if (!showBit.isEmpty()) {
            Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Type(&dialog, "editShowBitCtrl", showBit);
        }
        QVERIFY(m_Prj.Accept(dialog, MeterRefusal(refusal)));
        if (refusal.isEmpty()) {
            // For the pie's two types the row and the stored code are the same number, so no table
            // of codes is needed.
            QCOMPARE(dialog.Value().data.dataType, quint8(typeIndex));
            // The record keeps the register's name apart from its number: of "HW65533" the part
            // "65533" is expected here.
            QCOMPARE(dialog.Value().data.controlAddr.addrText, address.mid(2));
        }
    }

    // No flashing stores the bit control off, whatever its hidden box says;
    // a hidden display bit loses its address.
    void pieWriteBack()
    {
        // The object starts with two leftovers: flashing controlled by a bit, and a display bit
        // that has an address but is not switched on here.
        PieChart* pie = Add<PieChart>();
        pie->flashing.mode = 1;
        pie->flashing.bitUsed = true;
        pie->flashing.bit.regName = QStringLiteral("HW_Bit");
        pie->flashing.bit.addrText = QStringLiteral("2.2");
        pie->conditions.showBitCtrl.address.regName = QStringLiteral("HW_Bit");
        pie->conditions.showBitCtrl.address.addrText = QStringLiteral("1.0");
        PieChartDlg dialog(pie);
        // Row 0 is no flashing. It hides the box of the bit control, which was filled as checked
        // and is not unchecked by the test.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
        QVERIFY(Child<QWidget>(&dialog, "ckbEnControlFlashing")->isHidden());
        QVERIFY(m_Prj.Accept(dialog, QString()));
        QVERIFY(!dialog.Value().data.flashing.bitUsed);
        QVERIFY(dialog.Value().data.conditions.showBitCtrl.address.addrText.isEmpty());
    }

    void scaleAcceptChecks_data()
    {
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("refusal");
        // Labels may be negative; only their order is checked.
        QTest::newRow("valid") << true << "-20" << "20" << "";
        QTest::newRow("minimum empty") << true << "" << "20" << "最小值不能为空!";
        QTest::newRow("maximum empty") << true << "0" << "" << "最大值不能为空!";
        QTest::newRow("equal") << true << "100" << "100" << "最大值不能小于或等于最小值!";
        // Unlike the sector diagram, the scale lets equal numbers pass when its labels are off.
        QTest::newRow("without labels not checked") << false << "100" << "100" << "";
    }

    void scaleAcceptChecks()
    {
        QFETCH(bool, marks);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, refusal);
        BasicScaleDlg dialog(Add<BasicScale>());
        Check(&dialog, "ckbScaleMark")->setChecked(marks);
        Type(&dialog, "editScaleMarkMinValue", min);
        Type(&dialog, "editScaleMarkMaxValue", max);
        QVERIFY(m_Prj.Accept(dialog, refusal));
    }

    // Whole label values the fields took come back as stored: shown in all
    // their digits, OK neither refuses a million ("1e+06" compared as a
    // whole number reads 0) nor takes another number.
    void scaleLabelsComeBackAsStored_data()
    {
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::newRow("a million") << 0.0f << 1000000.0f;
        // A float cannot hold 2147483647; the nearest one is 2147483648. The comparison below is
        // therefore between two values rounded alike, not with the number as written here.
        QTest::newRow("the fields' largest") << 0.0f << 2147483647.0f;
        // Shown with six digits this would read 1.23457e+06, and leaving the field would store
        // 1234570 instead.
        QTest::newRow("seven digits, edited") << -5.0f << 1234567.0f;
    }

    void scaleLabelsComeBackAsStored()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        auto* object = Add<BasicScale>();
        // Set on the object and not typed, so the values take the way from the record into the
        // fields and back.
        object->scaleMarkMinValue = min;
        object->scaleMarkMaxValue = max;
        BasicScaleDlg dialog(object);
        // leaving the field stores what it shows
        emit Edit(&dialog, "editScaleMarkMaxValue")->editingFinished();
        QVERIFY(m_Prj.Accept(dialog, QString()));
        // as doubles: floats compare only to five digits
        QCOMPARE(double(dialog.Value().data.scaleMarkMinValue), double(min));
        QCOMPARE(double(dialog.Value().data.scaleMarkMaxValue), double(max));
    }

    // Position, direction and the label rows: unchecking the ticks hides
    // the labels and both groups; the preview follows.
    void scaleRowsAndGroups()
    {
        BasicScaleDlg dialog(Add<BasicScale>());
        Child<QRadioButton>(&dialog, "rdoScalePosLeft")->click();
        // The left position is stored as 2, a number that is checked once more after OK.
        QCOMPARE(dialog.Preview()->scalePos, quint8(2));
        Child<QRadioButton>(&dialog, "rdoScaleDirectionLeft")->click();
        QVERIFY(!dialog.Preview()->scaleDirection);
        Spin(&dialog, "spinScaleMarkTotalDigits")->setValue(2);
        // With two digits in total only one is left for the fraction, so 3 is cut to 1. Here the
        // fraction is what changes, while scaleRows lowers the total.
        Spin(&dialog, "spinScaleMarkFracDigits")->setValue(3);
        QCOMPARE(Spin(&dialog, "spinScaleMarkFracDigits")->value(), 1);
        QCOMPARE(dialog.Preview()->scaleMarkFracDigits, quint8(1));
        Combo(&dialog, "cbScaleMarkFontSize")->setCurrentText(QStringLiteral("24"));
        QCOMPARE(dialog.Preview()->scaleMarkFontSize, quint8(24));
        // Both groups disappear along with the label rows, though the position was chosen in one
        // of them just before.
        Check(&dialog, "ckbShowScale")->setChecked(false);
        for (const char* hidden : {"ckbScaleMark", "btnScaleColor", "gbScalePos", "gbScaleDirection",
                                   "btnScaleMarkColor", "spinNumMinorScale"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
        QVERIFY(!dialog.Preview()->showScale && !dialog.Preview()->scaleMark);
        // With the ticks hidden OK must still pass, and the position from the now hidden group is
        // written, not reset.
        QVERIFY(m_Prj.Accept(dialog, QString()));
        QCOMPARE(dialog.Value().data.scalePos, quint8(2));
    }

    void helpTopics_data()
    {
        // The type numbers are written out and compared with the classes' own Type below, so a
        // changed constant is noticed as well.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("topic");
        QTest::newRow("meter") << 65590 << "::/Controls/MeterAnimation/MeterShow.htm";
        QTest::newRow("sector diagram") << 65591 << "::/Controls/MeterAnimation/SectorDiagram.htm";
        QTest::newRow("pie chart") << 65588 << "::/Controls/MeterAnimation/PieChart.htm";
        QTest::newRow("scale") << 65596 << "::/Controls/BasicGraph/BasicScale.htm";
    }

    void helpTopics()
    {
        QFETCH(int, type);
        QFETCH(QString, topic);
        // Owns the dialog whichever class it is, and deletes it also when a failed check leaves
        // the function early.
        QScopedPointer<QDialog> dialog;
        // A number that fits none of the three types ends at the scale's dialog, and then the
        // topic of its row does not match.
        if (type == MeterShow::Type)
            dialog.reset(new MeterShowDlg(Add<MeterShow>()));
        else if (type == SectorDiagram::Type)
            dialog.reset(new SectorDiagramDlg(Add<SectorDiagram>()));
        else if (type == PieChart::Type)
            dialog.reset(new PieChartDlg(Add<PieChart>()));
        else
            dialog.reset(new BasicScaleDlg(Add<BasicScale>()));
        // Made before the click, so that the start of the help viewer is already being recorded.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.data(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        // One click on Help must start the viewer once.
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end is compared, as the part before the topic names the help file itself.
        // value(0) gives an empty text if nothing was recorded, where an index would stop the
        // program.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith(topic), qPrintable(runner.arguments.value(0).value(0)));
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
        MeterShow* object = Add<MeterShow>();
        // Counted after the object was placed, so the comparisons below see only what the dialog
        // adds.
        const int steps = Stack()->count();
        // Sets what is done when the dispatcher opens its dialog. The captures by reference are
        // good because the dialog runs inside OpenPropertyDlg below, while this function is still
        // active.
        m_Prj.OnDialog<MeterShowDlg>([&](MeterShowDlg* dialog) {
            Combo(dialog, "cbDataType")->setCurrentIndex(4);
            Spin(dialog, "spinNumMajorScale")->setValue(11);
            // Cancel comes after both changes were made in the dialog, so it shows that they stay
            // there and do not reach the object.
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            // If accept() refused, the dialog would not be closed and its result would still be
            // Rejected, so the check of OpenPropertyDlg below would fail.
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->dataType, quint8(0));
            return;
        }
        // Two properties were changed, yet they make one step, so a single undo takes both back.
        QCOMPARE(Stack()->count(), steps + 1);
        // Row 4 of the combo box, float, is stored as 6.
        QCOMPARE(object->dataType, quint8(6));
        QCOMPARE(object->dialScale.numMajorScale, quint8(11));
        QCOMPARE(object->GetControlNo(), qint16(7));
        // The dialog's preview has a rectangle fitted to its view; none of that may get into the
        // object when the rest is written back.
        QCOMPARE(object->boundingRect(), QRectF(-40, -40, 80, 80));
        Stack()->undo();
        QCOMPARE(object->dataType, quint8(0));
        QCOMPARE(object->dialScale.numMajorScale, quint8(7));
        // Redo must bring the new value from the step itself, as the dialog is gone by now.
        Stack()->redo();
        QCOMPARE(object->dialScale.numMajorScale, quint8(11));
    }
};

// Supplies main() with the application object the widgets need. The generated moc code is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMeterDlgs)
#include "tst_meterdlgs.moc"
