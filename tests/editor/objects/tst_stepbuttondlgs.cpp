// The property dialogs of the slider, the stepping button and the radio
// button, driven headless on real objects of a test project: filling, the
// slider's data types with their ranges and scale rules, OK's checks in
// each dialog's order (ranges and custom values as numbers of their type),
// the write-back, the way through the dispatcher with undo, what the
// dialogs set coming back from a saved project file, and the state
// editing as sequences of operations (grow, shrink, type change, shared
// backgrounds and styles, a text library chosen or deleted) after each of
// which every per-state list holds one entry per state.
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "stepbuttons/SingleButton.h"
#include "stepbuttons/SingleButtonDlg.h"
#include "stepbuttons/SliderSwitch.h"
#include "stepbuttons/SliderSwitchDlg.h"
#include "stepbuttons/StepButton.h"
#include "stepbuttons/StepButtonDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The lookup happens when the returned function runs, not when the row is built, so a data table
// can hold the step before any dialog exists. The name is captured as a pointer and must outlive
// the row, as a string literal does.
Setup TickBox(const char* name, bool on = true)
{
    return [=](QDialog* d) { Check(d, name)->setChecked(on); };
}

// setCurrentIndex() signals only when the index really changes, so choosing the entry already
// shown starts none of the dialog's handlers.
Setup Choose(const char* name, int index)
{
    return [=](QDialog* d) { Combo(d, name)->setCurrentIndex(index); };
}

// Two text libraries: "Four" of 4 states, "Ten" of 10.
void AddLibraries(HMI* root)
{
    // The order of this list gives the index in the project's library list: 0 is "Four", 1 is
    // "Ten". The operations "library 0" and "library 1" of stateEditing() count on it.
    for (const auto& [name, states] : {std::pair<QString, int>{"Four", 4}, {"Ten", 10}}) {
        StcTextLib lib;
        lib.name = name;
        // The count and the lists filled below have to agree: every language gets exactly this
        // many texts.
        lib.stateCount = qint16(states);
        for (int lang = 0; lang < StcTextLib::LangCount; ++lang) {
            // A text names library, language and state in that order, so "Four-2-3" is state 3 in
            // language 2. The keys in stateEditing_data() go the other way round, state before
            // language: "3/2=Four-2-3".
            for (int s = 0; s < states; ++s)
                lib.texts[lang] << QString("%1-%2-%3").arg(name).arg(lang).arg(s);
        }
        root->textLibSet->libs << lib;
    }
}

} // namespace

// Each test works on a project opened by init() and closed by cleanup(). Some tests build a dialog
// directly on a placed object and read the edited copy through Value(). The others go through
// Window()->OpenPropertyDlg(), with a callback given to OnDialog() beforehand that plays the user,
// and then check the object itself and the undo stack.
class TestStepButtonDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The fixed control number makes the names in the ID fields predictable, such as "Slide0007"
    // and "SBtn0007". The object comes back with its own type, so that the call can stand directly
    // inside a dialog's constructor.
    template<typename T>
    T* Place(T* object)
    {
        object->SetControlNo(7);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // The outcome of OK: accepted, or the one warning with `message`.
    void CheckOk(QDialog& dialog, const QString& message)
    {
        // OK has to run before the messages are read, as it is what produces them.
        const bool accepted = AcceptDialog(dialog);
        // The whole list is compared, so a second warning, or a warning beside an accepted dialog,
        // fails too. The list gathers over calls: a test that calls this twice has to clear it in
        // between.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        // A failing QCOMPARE returns from this helper only. The test is marked as failed, but the
        // calling function runs on.
        QCOMPARE(accepted, message.isEmpty());
        if (!accepted)
            QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
    }

    // Every per-state list of the state pages' data and widgets holds one
    // entry per state.
    static void CheckTables(StepButtonDlg& dialog)
    {
        // A reference to the dialog's working data, read afresh on each call. On failure the
        // message below prints the sizes side by side, which shows the list that fell out of step.
        const StepButtonData& d = dialog.Value().data;
        QVERIFY2(d.TablesHold(), qPrintable(QString("%1 states, %2 backgrounds, %3 values, %4 pictures")
                                                .arg(d.StateCount())
                                                .arg(d.textBgBrushes.size())
                                                .arg(d.stateValues.size())
                                                .arg(d.imgList.paths.size())));
        // The data can be consistent while the widgets lag behind, so the state selector's
        // entries, its current entry and the count field are each compared with the data.
        QCOMPARE(Combo(&dialog, "cbCurState")->count(), d.StateCount());
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), int(d.curState));
        QCOMPARE(Spin(&dialog, "spinNumState")->value(), d.StateCount());
    }

private Q_SLOTS:
    // Runs once for the whole class, while init() and cleanup() run around each test function and,
    // in a data-driven one, around each row.
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // Starts each test at state 0, because a test may leave this selector elsewhere, as
        // theStateShownComesFromTheMainWindow() does with the last entry. The blocker keeps the
        // window's handlers from running on the reset.
        const QSignalBlocker quiet(Window()->stateCombo);
        Window()->stateCombo->setCurrentIndex(0);
    }

    void cleanup() { m_Prj.Close(); }

    // ---- The slider ----

    void aNewSliderOpensWithItsDefaults()
    {
        // Nothing is set on the slider but its control number, so what follows are the
        // constructor's defaults as the dialog shows them.
        SliderSwitchDlg dialog(Place(new SliderSwitch(QRectF(-100, -50, 200, 100))));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("Slide0007"));
        QCOMPARE(Combo(&dialog, "cbSlideDataType")->currentText(), QString("16位正整数"));
        QCOMPARE(Combo(&dialog, "cbSlideDataType")->count(), 5);
        QCOMPARE(Edit(&dialog, "editRangeMinValue")->text(), QString("0"));
        QCOMPARE(Edit(&dialog, "editRangeMaxValue")->text(), QString("65535"));
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QString("HW0"));
        QVERIFY(Check(&dialog, "ckbShowScale")->isChecked() && Check(&dialog, "ckbScaleMark")->isChecked());
        QCOMPARE(Combo(&dialog, "cbScaleMarkFontSize")->currentText(), QString("12"));
        QCOMPARE(Combo(&dialog, "cbScaleMarkFontSize")->count(), 24);
        QVERIFY(!Check(&dialog, "ckbTouchBitCtrl")->isChecked());
        // isHidden() asks whether the widget itself was hidden. isVisible() would also depend on
        // the dialog being shown on screen and could be false for a field the rules leave open.
        QVERIFY(Edit(&dialog, "editTouchBitCtrl")->isHidden());
        // the ban sign is kept, hidden while no touch condition is on
        QVERIFY(Check(&dialog, "ckbEnInvalidFlag")->isChecked());
        QVERIFY(Check(&dialog, "ckbEnInvalidFlag")->isHidden());
        // The recorder has to exist before Help is clicked. The outer index of its arguments is
        // the call, the inner one the argument; value() gives an empty string for a missing entry,
        // so a help call that did not happen fails the check instead of reading out of bounds.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QVERIFY(runner.arguments.value(0).value(0).endsWith("::/Controls/MeterAnimation/SliderSwitch.htm"));
    }

    // Choosing a data type offers its whole range and keeps only its values.
    void aDataTypeOffersItsRange_data()
    {
        // The index is the position in the list, the data type the number stored in the object.
        // They agree up to 3 and part at the float, which stands at position 4 and is stored as 6.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        // The 16-bit unsigned type at index 0 has no row: a new slider already shows it, and
        // choosing the entry shown signals no change, so nothing would replace the 77 typed by the
        // test.
        QTest::newRow("32-bit unsigned") << 1 << 1 << "0" << "4294967295";
        QTest::newRow("16-bit signed") << 2 << 2 << "-32768" << "32767";
        QTest::newRow("32-bit signed") << 3 << 3 << "-2147483647" << "2147483647";
        QTest::newRow("float") << 4 << 6 << "-9999999999" << "9999999999";
    }

    void aDataTypeOffersItsRange()
    {
        QFETCH(int, index);
        QFETCH(int, dataType);
        QFETCH(QString, min);
        QFETCH(QString, max);
        SliderSwitchDlg dialog(Place(new SliderSwitch(QRectF(-100, -50, 200, 100))));
        // A maximum that is no type's limit. If it were still there after the type is chosen, the
        // range would not have been replaced.
        Edit(&dialog, "editRangeMaxValue")->setText("77");
        Combo(&dialog, "cbSlideDataType")->setCurrentIndex(index);
        QCOMPARE(int(dialog.Value().data.slideDataType), dataType);
        QCOMPARE(Edit(&dialog, "editRangeMinValue")->text(), min);
        QCOMPARE(Edit(&dialog, "editRangeMaxValue")->text(), max);
        // The offered limits have to pass OK's own checks for the same type, and the maximum has
        // to reach the data as the very text that was shown.
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.rangeMaxValue, max);
    }

    // OK's checks in their order; the range is compared as numbers of its
    // type, and a text of another type is refused rather than written as 0.
    void sliderOk_data()
    {
        // A row may hold a function because the setup runs only in sliderOk(), on that row's fresh
        // dialog. An empty message stands for an accepted dialog. Where a row spoils two fields,
        // the single message expected tells which check comes first.
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("defaults") << Setup([](QDialog*) {}) << QString();
        // The empty minimum is wrong as well, but only the address is reported, since the first
        // failed check ends OK.
        QTest::newRow("write address first") << AllOf({TypedText("editWriteAddr", "nonsense"), TypedText("editRangeMinValue", "")})
                                             << AddressFailure("写入地址", true, "nonsense", 0);
        QTest::newRow("empty minimum") << TypedText("editRangeMinValue", "") << QString("基本选项卡-最小值不能为空!");
        QTest::newRow("empty maximum") << TypedText("editRangeMaxValue", "") << QString("基本选项卡-最大值不能为空!");
        // 70000 is above 65535, the largest 16-bit unsigned value.
        QTest::newRow("70000 on 16 bits")
            << TypedText("editRangeMaxValue", "70000") << QString("基本选项卡-最大值不是16位正整数!");
        // Choosing a type replaces both limits, so the 70000 typed under 32 bits is gone once 16
        // bits are chosen. It is typed a second time to have it judged as a 16-bit value.
        QTest::newRow("typed for 32 bits, then 16 chosen")
            << AllOf({Choose("cbSlideDataType", 1), TypedText("editRangeMinValue", "70000"), Choose("cbSlideDataType", 0),
                    TypedText("editRangeMinValue", "70000")})
            << QString("基本选项卡-最小值不是16位正整数!");
        // The maximum has to be strictly greater: 100 to 100 is refused.
        QTest::newRow("equal") << AllOf({TypedText("editRangeMinValue", "100"), TypedText("editRangeMaxValue", "100")})
                               << QString("基本选项卡-最大值不能小于或等于最小值!");
        // As single-precision floats both limits round to 4294967296 and would count as equal.
        // Compared as whole numbers they differ by one, so the range is accepted.
        QTest::newRow("apart by one beyond single precision")
            << AllOf({Choose("cbSlideDataType", 1), TypedText("editRangeMinValue", "4294967294"),
                    TypedText("editRangeMaxValue", "4294967295")})
            << QString();
        QTest::newRow("marks refused while shown") << TypedText("editScaleMarkMaxValue", "")
                                                   << QString("刻度选项卡-刻度最大值不能为空!");
        QTest::newRow("marks misordered") << TypedText("editScaleMarkMaxValue", "-5")
                                          << QString("刻度选项卡-最大值不能小于或等于最小值!");
        // The same empty mark maximum that is refused two rows above passes here, because a slider
        // without a scale has no marks to check.
        QTest::newRow("marks not checked without a scale")
            << AllOf({TypedText("editScaleMarkMaxValue", ""), TickBox("ckbShowScale", false)}) << QString();
        QTest::newRow("touch bit after the marks")
            << AllOf({TickBox("ckbTouchBitCtrl"), TypedText("editTouchBitCtrl", "x")})
            << AddressFailure("触摸选项卡-控制位地址", false, "x");
        // Ticking the box leaves the value to be written empty, so address and value are both
        // wrong here; the address is the one reported.
        QTest::newRow("notification register before its value")
            << AllOf({TickBox("ckbInformReg"), TypedText("editInformRegAddr", "x")})
            << AddressFailure("触摸选项卡-通知寄存器地址", true, "x", 0);
        // With a good address the check reaches the value, which is still empty.
        QTest::newRow("notification value")
            << AllOf({TickBox("ckbInformReg"), TypedText("editInformRegAddr", "HW5")})
            << QString("触摸选项卡-通知寄存器-设置值 不能为空!");
    }

    void sliderOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        SliderSwitchDlg dialog(Place(new SliderSwitch(QRectF(-100, -50, 200, 100))));
        // Runs the row's steps as a user would make them, after the dialog has filled its fields
        // and before OK.
        setup(&dialog);
        CheckOk(dialog, message);
    }

    void theScaleRulesHideAndShow()
    {
        SliderSwitchDlg dialog(Place(new SliderSwitch(QRectF(-100, -50, 200, 100))));
        // Unticking the scale must also untick its marks and hide the groups for position and
        // direction, in the widgets and in the data alike.
        Check(&dialog, "ckbShowScale")->setChecked(false);
        QVERIFY(!Check(&dialog, "ckbScaleMark")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "gbScalePos")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "gbScaleDirection")->isHidden());
        QVERIFY(!dialog.Value().data.showScale && !dialog.Value().data.showScaleMark);
        // Ticking the scale again brings the marks back without a click of their own.
        Check(&dialog, "ckbShowScale")->setChecked(true);
        QVERIFY(Check(&dialog, "ckbScaleMark")->isChecked());
        QVERIFY(!Child<QWidget>(&dialog, "gbScalePos")->isHidden());
        // The digits after the point have to fit into the total: with one digit in all none is
        // left for them, so the maximum falls to 0.
        Spin(&dialog, "spinScaleMarkTotalDigits")->setValue(1);
        QCOMPARE(Spin(&dialog, "spinScaleMarkFracDigits")->maximum(), 0);
        // click() sends clicked() as well as toggled(), while setChecked() sends toggled() only. A
        // click therefore reaches the handler whichever of the two it listens to.
        Child<QRadioButton>(&dialog, "rdoScalePosRight")->click();
        Child<QRadioButton>(&dialog, "rdoScaleDirectionLeft")->click();
        QCOMPARE(dialog.Value().data.scalePos, quint8(3));
        QVERIFY(!dialog.Value().data.scaleDirection);
        // checking the level condition unchecks the bit and keeps the ban sign shown
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(true);
        // The two touch conditions exclude each other. The bit is ticked first so that this tick
        // has something to clear; the ban sign stays because one condition is still on.
        Check(&dialog, "ckbTouchGradeCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbTouchBitCtrl")->isChecked());
        QVERIFY(Edit(&dialog, "editTouchBitCtrl")->isHidden());
        QVERIFY(!Check(&dialog, "ckbEnInvalidFlag")->isHidden());
    }

    // Through the dispatcher: OK is one undo step; a cancelled dialog
    // leaves the slider as it was, colours and scale included.
    void sliderThroughTheDispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void sliderThroughTheDispatcher()
    {
        QFETCH(bool, confirm);
        // The slider is placed before the steps are counted, so that the count below covers the
        // dialog alone.
        SliderSwitch* slider = Place(new SliderSwitch(QRectF(-100, -50, 200, 100)));
        // Stands in for the user's choice of colour: the click on the rail colour button takes it
        // up, so it has to be set beforehand.
        m_Prj.Ui()->colour = QColor(1, 2, 3);
        // Registered before the dialog is opened. The callback acts on the open dialog, and its
        // return value is the outcome the dispatcher sees.
        m_Prj.OnDialog<SliderSwitchDlg>([confirm](SliderSwitchDlg* dialog) {
            // All edits are made on the Cancel row too. Only then does that row show that edits
            // already made in the dialog do not leak into the object.
            Child<QPushButton>(dialog, "btnSlideRailColor")->click();
            Spin(dialog, "spinNumMajorScale")->setValue(8);
            Edit(dialog, "editWriteAddr")->setText("HW20");
            Edit(dialog, "editRangeMaxValue")->setText("500");
            if (!confirm)
                return int(QDialog::Rejected);
            // accept() may refuse and leave the dialog open, so the real result is handed on
            // instead of a fixed Accepted. A refusal then fails the comparison of
            // OpenPropertyDlg() with confirm.
            dialog->accept();
            return dialog->result();
        });
        const int steps = Stack()->count();
        QCOMPARE(Window()->OpenPropertyDlg(slider), confirm);
        // Five fields' worth of edits or one, OK adds a single undo step; Cancel adds none.
        QCOMPARE(Stack()->count(), steps + (confirm ? 1 : 0));
        QCOMPARE(slider->slideRailColor, confirm ? QColor(1, 2, 3) : QColor(Qt::white));
        QCOMPARE(slider->numMajorScale, quint8(confirm ? 8 : 5));
        QCOMPARE(slider->rangeMaxValue, confirm ? QString("500") : QString("65535"));
        // The text "HW20" is stored in two parts, the register "HW" and the number "20".
        QCOMPARE(slider->writeAddr, PlcAddr(true, "HW", confirm ? "20" : "0", 0));
        if (!confirm)
            return;
        // One undo has to bring back the colour and the range together, as both belong to the same
        // step.
        Stack()->undo();
        QCOMPARE(slider->rangeMaxValue, QString("65535"));
        QCOMPARE(slider->slideRailColor, QColor(Qt::white));
    }

    // Scale marks that the fields took come back as they were stored: the
    // field shows a whole number in all its digits, so that OK neither
    // refuses it (a million shown as "1e+06" reads as no whole number) nor
    // stores another number (1234567 shown as "1.23457e+06" reads back as
    // 1234570).
    void theMarksComeBackAsStored_data()
    {
        // The marks are stored as floats, and a float does not hold every whole number of this
        // size. The expected text is therefore the number stored, not always the one written in
        // the row.
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a million") << 0.0f << 1000000.0f << "1000000";
        QTest::newRow("seven digits") << -5.0f << 1234567.0f << "1234567";
        // Near this size floats lie 128 apart below 2147483648, so 2147483647 is stored as
        // 2147483648 and the field shows that.
        QTest::newRow("the fields' largest") << 0.0f << 2147483647.0f << "2147483648";
        // -2147483648 is a power of two and fits a float exactly. Only the maximum's text is
        // compared, so the minimum is checked through what OK writes back.
        QTest::newRow("the fields' smallest") << -2147483648.0f << 100.0f << "100";
    }

    void theMarksComeBackAsStored()
    {
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(QString, shown);
        SliderSwitch* slider = Place(new SliderSwitch(QRectF(-100, -50, 200, 100)));
        // Set directly on the object, past the fields, so that the dialog has to turn stored
        // floats into text and read them back.
        slider->scaleMarkMinValue = min;
        slider->scaleMarkMaxValue = max;
        QString maxText;
        m_Prj.OnDialog<SliderSwitchDlg>([&maxText](SliderSwitchDlg* dialog) {
            // Taken before OK and kept outside the callback, because the dialog itself is within
            // reach only while the callback runs.
            maxText = Edit(dialog, "editScaleMarkMaxValue")->text();
            dialog->accept();
            return dialog->result();
        });
        // If OK refuses a mark, the failure prints the dialog's own warnings.
        QVERIFY2(Window()->OpenPropertyDlg(slider), qPrintable(m_Prj.Ui()->MessageTexts().join('\n')));
        // as doubles: floats compare only to five digits
        QCOMPARE(double(slider->scaleMarkMinValue), double(min));
        QCOMPARE(double(slider->scaleMarkMaxValue), double(max));
        QCOMPARE(maxText, shown);
    }

    // ---- The stepping and radio buttons ----

    void aNewButtonOpensWithItsDefaults()
    {
        // Both dialogs are opened on untouched objects in one test, so that what they share and
        // where they differ stand side by side: the spacing field is hidden for the stepping
        // button and shown, with 4, for the radio button.
        StepButtonDlg step(Place(new StepButton(QRectF(-60, -20, 120, 40))));
        QCOMPARE(Edit(&step, "editControlID")->text(), QString("SBtn0007"));
        QCOMPARE(Combo(&step, "cbDataType")->currentText(), QString("16位正整数"));
        QCOMPARE(Combo(&step, "cbCurState")->count(), 3);
        QCOMPARE(Child<QTextEdit>(&step, "editStateText")->toPlainText(), QString("0"));
        QVERIFY(Child<QRadioButton>(&step, "rdoBtnPress")->isChecked());
        QVERIFY(Child<QRadioButton>(&step, "rdoStateNum")->isChecked());
        QVERIFY(Child<QPushButton>(&step, "btnCustomState")->isHidden());
        QVERIFY(Spin(&step, "spinButtonSpace")->isHidden());
        // The time for closing the confirmation is locked while no confirmation is asked for;
        // theWriteBack() shows it opening.
        QVERIFY(!Spin(&step, "spinAutoCloseTime")->isEnabled());
        QVERIFY(Check(&step, "ckbEnControlFlashing")->isHidden());
        SingleButtonDlg radio(Place(new SingleButton(QRectF(-60, -20, 120, 40))));
        QCOMPARE(Edit(&radio, "editControlID")->text(), QString("SSBtn0007"));
        QVERIFY(!Spin(&radio, "spinButtonSpace")->isHidden());
        QCOMPARE(Spin(&radio, "spinButtonSpace")->value(), 4);
        QCOMPARE(Check(&radio, "ckbStateFaceAllSame")->text(), QString("所有状态使用状态0的文本底色"));
        // One recorder takes both help calls in the order of the clicks: the radio button's page
        // is entry 0, the stepping button's entry 1.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&radio, "BtnBox")->button(QDialogButtonBox::Help)->click();
        Child<QDialogButtonBox>(&step, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QVERIFY(runner.arguments.value(0).value(0).endsWith("::/Controls/ButtonLight/RadioButton.htm"));
        QVERIFY(runner.arguments.value(1).value(0).endsWith("::/Controls/ButtonLight/StepButton.htm"));
    }

    // A stored type the dialog does not offer shows, and is kept on OK as,
    // the offered type of its width: a one-word register stays one word.
    void aStoredTypeShowsByItsWidth_data()
    {
        // The second column serves twice: for the two types offered here, position 0 and 1 is also
        // the number stored. A 16-bit BCD type stored as 4 shows at 0 and is 0 after OK.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("16-bit BCD") << 4 << 0;
        QTest::newRow("16-bit signed") << 2 << 0;
        QTest::newRow("32-bit BCD") << 5 << 1;
        QTest::newRow("float") << 6 << 1;
    }
    void aStoredTypeShowsByItsWidth()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        // Has to be set before the dialog is built, since the dialog fills its fields from the
        // object on construction.
        object->dataType = quint8(stored);
        StepButtonDlg dialog(object);
        QCOMPARE(Combo(&dialog, "cbDataType")->currentIndex(), shown);
        QVERIFY(AcceptDialog(dialog));
        // OK writes the type shown, not the one found: the float stored as 6 leaves the dialog as
        // 1.
        QCOMPARE(int(dialog.Value().data.dataType), shown);
    }

    // OK's checks: the two dialogs take the flashing bit and the
    // notification value in opposite orders.
    void buttonOk_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        // Two faults at once: the notification address is good but its value is empty, and the
        // flashing address is nonsense. The flashing mode is chosen before its bit is ticked,
        // because the row for the bit is hidden while there is no flashing.
        const Setup bothWrong = AllOf({TickBox("ckbInformReg"), TypedText("editInformRegAddr", "HW5"),
                                     Choose("cbFlashingState", 1), TickBox("ckbEnControlFlashing"),
                                     TypedText("editControlFlashingAddr", "x")});
        const QString flashing = AddressFailure("位控制闪烁地址", false, "x");
        const QString value("触摸选项卡-通知寄存器-设置值 不能为空!");
        // The same rows run for both dialogs. The kind goes into each name, so that a failure
        // tells which dialog it came from.
        for (bool radio : {false, true}) {
            const char* kind = radio ? "radio" : "stepping";
            QTest::newRow(qPrintable(QString("%1, defaults").arg(kind))) << radio << Setup([](QDialog*) {})
                                                                           << QString();
            // The touch bit is wrong as well; the write address is checked before it in both
            // dialogs.
            QTest::newRow(qPrintable(QString("%1, write address first").arg(kind)))
                << radio << AllOf({TypedText("editWriteAddr", "x"), TickBox("ckbTouchBitCtrl"), TypedText("editTouchBitCtrl", "x")})
                << AddressFailure("写入地址", true, "x", 0);
            // The same input gives a different first warning: the radio button's dialog stops at
            // the flashing bit, the stepping button's at the missing notification value.
            QTest::newRow(qPrintable(QString("%1, both wrong").arg(kind)))
                << radio << bothWrong << (radio ? flashing : value);
            QTest::newRow(qPrintable(QString("%1, display bit").arg(kind)))
                << radio << AllOf({TickBox("ckbShowBitCtrl"), TypedText("editShowBitCtrl", "x")})
                << AddressFailure("显示选项卡-控制位地址", false, "x");
            // a custom value typed for 32 bits is checked again once 16 are chosen
            QTest::newRow(qPrintable(QString("%1, custom value beyond 16 bits").arg(kind)))
                << radio << Setup([](QDialog* d) { Child<QRadioButton>(d, "rdoCustomState")->click(); })
                << QString("功能选项卡-状态1的自定义状态值“70000”不是16位正整数!");
        }
    }

    void buttonOk()
    {
        QFETCH(bool, radio);
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        // The same text as in the data row. It is used further down to recognise the row that goes
        // on with a second OK, so the two have to be changed together.
        const QString custom("功能选项卡-状态1的自定义状态值“70000”不是16位正整数!");
        if (radio) {
            auto* object = Place(new SingleButton(QRectF(-150, -30, 300, 60)));
            // Every row carries this value, though only the last one chooses custom states. That
            // the defaults are still accepted shows that custom values are checked only when they
            // are in use.
            object->stateValues[1] = "70000";
            SingleButtonDlg dialog(object);
            setup(&dialog);
            CheckOk(dialog, message);
        } else {
            auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
            // The same oversized value as for the radio button, set before the dialog reads the
            // object.
            object->stateValues[1] = "70000";
            StepButtonDlg dialog(object);
            setup(&dialog);
            CheckOk(dialog, message);
            if (message == custom) {
                // accepted as a 32-bit value
                m_Prj.Ui()->messages.clear();
                // The dialog is still open after the refusal. As a 32-bit value 70000 is in range,
                // so the same dialog is now accepted; the messages were cleared first because
                // CheckOk() compares the whole list.
                Combo(&dialog, "cbDataType")->setCurrentIndex(1);
                CheckOk(dialog, QString());
            }
        }
    }

    // OK writes what is not written at once: the main window's language,
    // the trigger, the confirmation, the data type; a library not used
    // loses its name; a hidden address field is emptied.
    void theWriteBack()
    {
        // Gives the project a second language, so that index 1 in the main window's selector means
        // a language in use.
        m_Prj.Root()->multiLang->entries[1].used = true;
        m_Prj.Root()->multiLang->count = 2;
        {
            // Filling the selector anew would signal changes of the current entry; the blocker
            // holds them back until the test's two entries are in place. The index left here, 1,
            // is what OK has to write as the display language.
            QComboBox* selector = Window()->curLangCombo;
            const QSignalBlocker quiet(selector);
            selector->clear();
            selector->addItems({"L1", "L2"});
            selector->setCurrentIndex(1);
        }
        auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        // A name and an index left over from a library, while the object does not use one. OK has
        // to clear both.
        object->marking.textLibName = "Gone";
        object->marking.textLibIndex = 3;
        // An address whose condition is not ticked, so that its field is hidden. It must not
        // survive OK.
        object->conditions.touchBitCtrl.address = PlcAddr(false, "HW_Bit", "3.1", 0);
        StepButtonDlg dialog(object);
        Child<QRadioButton>(&dialog, "rdoBtnRelease")->setChecked(true);
        // Has to come before the closing time is set, as it unlocks that field.
        Check(&dialog, "ckbNeedConfirm")->setChecked(true);
        QVERIFY(Spin(&dialog, "spinAutoCloseTime")->isEnabled());
        Spin(&dialog, "spinAutoCloseTime")->setValue(30);
        Combo(&dialog, "cbDataType")->setCurrentIndex(1);
        Spin(&dialog, "cbMinimumPressTime")->setValue(40);
        QVERIFY(AcceptDialog(dialog));
        // The dialog is an object of this function and outlives its acceptance, so its data can
        // still be read.
        const StepButtonData& d = dialog.Value().data;
        QCOMPARE(d.marking.displayLang, quint8(1));
        QVERIFY(!d.triggerOnPress && d.needConfirm);
        QCOMPARE(d.autoCloseTime, quint8(30));
        QCOMPARE(d.dataType, quint8(1));
        QCOMPARE(d.minPressTime, quint8(40));
        QVERIFY(d.marking.textLibName.isEmpty());
        QCOMPARE(d.marking.textLibIndex, 0);
        QVERIFY(d.conditions.touchBitCtrl.address.addrText.isEmpty());
    }

    // The radio button's spacing redraws the preview at once and reaches
    // the object only through OK.
    void theButtonSpacing()
    {
        SingleButton* object = Place(new SingleButton(QRectF(-150, -30, 300, 60)));
        object->buttonSpace = 7;
        // The test macros return without a value and cannot stand in a callback that returns an
        // int. A failed check returns Rejected instead, which makes OpenPropertyDlg() return false
        // and the test fail below.
        m_Prj.OnDialog<SingleButtonDlg>([](SingleButtonDlg* dialog) -> int {
            if (Spin(dialog, "spinButtonSpace")->value() != 7)
                return int(QDialog::Rejected);
            // Zero is a spacing of its own and not a missing value: it has to show in the preview
            // and arrive in the object as 0.
            Spin(dialog, "spinButtonSpace")->setValue(0);
            if (dialog->Preview()->buttonSpace != 0)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(object->buttonSpace, quint8(0));
        // The 7 set before the dialog was opened comes back, not the default 4.
        Stack()->undo();
        QCOMPARE(object->buttonSpace, quint8(7));
    }

    // Through the dispatcher the object shows the state the main window
    // shows, at most its last one.
    void theStateShownComesFromTheMainWindow()
    {
        StepButton* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        {
            const QSignalBlocker quiet(Window()->stateCombo);
            // Picks the highest state the main window offers, which may lie beyond the object's
            // states.
            Window()->stateCombo->setCurrentIndex(Window()->stateCombo->count() - 1);
        }
        m_Prj.OnDialog<StepButtonDlg>([](StepButtonDlg* dialog) {
            // The dialog is left at state 0 on purpose, so that a state taken from the dialog
            // instead of the main window would show up in the check.
            Combo(dialog, "cbCurState")->setCurrentIndex(0);
            Spin(dialog, "spinNumState")->setValue(4);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(object));
        QCOMPARE(object->StateCount(), 4);
        // With four states the last index is 3. A selector of 10 entries stands at 9 and gives 3;
        // one of 3 entries stands at 2 and gives 2.
        QCOMPARE(int(object->curState), qMin(Window()->stateCombo->count() - 1, 3));
        Stack()->undo();
        QCOMPARE(object->StateCount(), 3);
    }

    // What the dialogs set comes back from a real project file: a slider
    // and a stepping button confirmed in their dialogs, saved and opened
    // again, are the same objects and write the same panel records.
    void whatTheDialogsSetComesBackFromTheProjectFile()
    {
        // Calls the project's own Place() with a position, so that the two objects lie apart in
        // the same project.
        SliderSwitch* slider = m_Prj.Place(new SliderSwitch(QRectF(-100, -50, 200, 100)), QPointF(200, 100));
        m_Prj.OnDialog<SliderSwitchDlg>([](SliderSwitchDlg* dialog) {
            // The type comes first because choosing it replaces both limits. 3000000000 needs the
            // 32-bit unsigned type: it is above the signed limit of 2147483647.
            Combo(dialog, "cbSlideDataType")->setCurrentIndex(1);
            Edit(dialog, "editRangeMaxValue")->setText("3000000000");
            Edit(dialog, "editScaleMarkMaxValue")->setText("1234567");
            // setText() does not send editingFinished(), which a user leaving the field would
            // cause, so it is sent by hand.
            emit Edit(dialog, "editScaleMarkMaxValue")->editingFinished();
            Child<QRadioButton>(dialog, "rdoScalePosRight")->click();
            Check(dialog, "ckbTouchGradeCtrl")->setChecked(true);
            Check(dialog, "ckbTouchGrade2")->setChecked(true);
            Check(dialog, "ckbEnPswWhenLowerGrade")->setChecked(true);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(slider));
        StepButton* step = m_Prj.Place(new StepButton(QRectF(-60, -20, 120, 40)), QPointF(200, 300));
        m_Prj.OnDialog<StepButtonDlg>([](StepButtonDlg* dialog) {
            // Four is set before the states go by powers of two and before state 3 is chosen
            // below, which exists only from four states on.
            Spin(dialog, "spinNumState")->setValue(4);
            Child<QRadioButton>(dialog, "rdoStateNumPower2")->click();
            Child<QRadioButton>(dialog, "rdoFromDownToUp")->click();
            Child<QRadioButton>(dialog, "rdoBtnRelease")->setChecked(true);
            Check(dialog, "ckbNeedConfirm")->setChecked(true);
            Spin(dialog, "spinAutoCloseTime")->setValue(30);
            Spin(dialog, "cbMinimumPressTime")->setValue(12);
            // The flashing mode first, as it opens the row for the bit and its address.
            Combo(dialog, "cbFlashingState")->setCurrentIndex(2);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText("HW_Bit5.5");
            // The text field edits the state shown, so state 3 has to be chosen before "Last" is
            // typed; it then lands in faces[3].
            Combo(dialog, "cbCurState")->setCurrentIndex(3);
            Child<QTextEdit>(dialog, "editStateText")->setPlainText("Last");
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(step));
        QCOMPARE(step->StateCount(), 4);
        QCOMPARE(step->faces[3].texts[0], QString("Last"));
        // Three byte strings for one object: what it saves to the project stream, and what it
        // compiles to for each of two panel versions. Comparing bytes also catches fields that no
        // check below names.
        const auto records = [](QGraphicsItem* item) {
            auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
            return QByteArrayList{StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); }), Compile(item, "V109"),
                                  Compile(item, "V106")};
        };
        // Taken before the project is opened again. From then on the test reads only the objects
        // it finds in the opened project, not the old pointers.
        const QByteArrayList sliderRecords = records(slider);
        const QByteArrayList stepRecords = records(step);

        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("steps.tq", &failure), qPrintable(failure));
        // Looked up by type over all frames, keeping the first match; one slider and one stepping
        // button were placed, so the type is enough to tell them apart.
        SliderSwitch* openedSlider = nullptr;
        StepButton* openedStep = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            for (QGraphicsItem* item : frame->items()) {
                openedSlider = openedSlider ? openedSlider : dynamic_cast<SliderSwitch*>(item);
                openedStep = openedStep ? openedStep : dynamic_cast<StepButton*>(item);
            }
        }
        QVERIFY(openedSlider && openedStep);
        // Single fields first, so that a common loss is reported by value before the byte
        // comparison, which only tells that something differs.
        QCOMPARE(double(openedSlider->scaleMarkMaxValue), 1234567.0);
        QCOMPARE(openedSlider->rangeMaxValue, QString("3000000000"));
        QVERIFY(!openedStep->triggerOnPress);
        QCOMPARE(openedStep->flashing.bit.addrText, QString("5.5"));
        QCOMPARE(records(openedSlider), sliderRecords);
        QCOMPARE(records(openedStep), stepRecords);
    }

    // ---- State editing ----

    // Each row runs its operations one after the other; after each step
    // every per-state list holds one entry per state. The operations:
    // "count n", "show s", "type t", "shareFace", "shareStyles",
    // "cellColour" (the shown state's background), "library i" (use the
    // project's library i), "libraryKept" and "libraryDeleted" (the text
    // library dialog confirmed with its libraries, or with all deleted).
    void stateEditing_data()
    {
        // The expected texts name single cells, not the whole table: "4/1=lang2" is state 4 in
        // language 1. Nothing after the equals sign means that an empty text is expected.
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("texts");   // "state/language=text"
        // A new state gets its own number as text in language 0 and "lang" with the language's
        // index plus one in the others, so language 5 reads "lang6".
        QTest::newRow("grow from 3 to 5") << QStringList{"count 5"} << 5 << 0
                                          << QStringList{"3/0=3", "4/0=4", "4/1=lang2", "4/5=lang6"};
        // State 4 no longer exists after the shrink to three, so the last one left, 2, is shown.
        QTest::newRow("shrink while the last is shown")
            << QStringList{"count 5", "show 4", "count 3"} << 3 << 2 << QStringList{"2/0=2"};
        QTest::newRow("shrink while the first is shown") << QStringList{"count 5", "count 2"} << 2 << 0
                                                         << QStringList{"1/0=1"};
        // Of 20 states 16 are left by the change of type, and the state shown falls from 19 to 15.
        // It stays there when the count grows to 18, and the new states 16 and 17 start with their
        // default texts.
        QTest::newRow("powers of two take 16 states at most")
            << QStringList{"count 20", "show 19", "type 1", "type 0", "count 18"} << 18 << 15
            << QStringList{"16/0=16", "17/0=17"};
        // The library has texts for states 0 to 3. States 4 and 5 lie beyond it and are empty, not
        // filled with their numbers.
        QTest::newRow("a library of 4 while growing to 6")
            << QStringList{"library 0", "count 6"} << 6 << 0
            << QStringList{"0/0=Four-0-0", "3/2=Four-2-3", "4/0=", "5/5="};
        // The library's remaining six texts are left out; the count stays at four.
        QTest::newRow("a library of 10 for 4 states")
            << QStringList{"count 4", "library 1"} << 4 << 0 << QStringList{"3/1=Ten-1-3", "0/0=Ten-0-0"};
        QTest::newRow("the library kept in its dialog")
            << QStringList{"library 1", "libraryKept", "count 5"} << 5 << 0 << QStringList{"4/0=Ten-0-4"};
        // The texts already taken from the library stay in the states. State 4 is added when no
        // library is in use any more, so it gets its number instead of an empty text.
        QTest::newRow("the libraries deleted in their dialog")
            << QStringList{"library 0", "libraryDeleted", "count 5"} << 5 << 0
            << QStringList{"0/0=Four-0-0", "4/0=4"};
        // Colour and sharing are set while there are three states, so state 4 can only have them
        // by taking them over as it is added.
        QTest::newRow("shared backgrounds and styles while growing")
            << QStringList{"cellColour", "shareFace", "shareStyles", "count 5", "show 4"} << 5 << 4
            << QStringList{"4/0=4"};
    }

    void stateEditing()
    {
        QFETCH(QStringList, operations);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(QStringList, texts);
        // The libraries have to be in the project before the dialog is built, for its selector to
        // offer them.
        AddLibraries(m_Prj.Root());
        auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        // An unusual size on state 0 only, recognisable later when the shared styles have carried
        // it to state 4.
        object->faces[0].styles[0].font.setPixelSize(33);
        StepButtonDlg dialog(object);
        // The lists have to agree before the first operation too; otherwise a failure further on
        // would be blamed on an edit.
        CheckTables(dialog);
        for (const QString& operation : operations) {
            const QStringList words = operation.split(' ');
            // Operations without a number give 0 here and do not use it.
            const int n = words.value(1).toInt();
            if (words[0] == "count") {
                Spin(&dialog, "spinNumState")->setValue(n);
            } else if (words[0] == "show") {
                Combo(&dialog, "cbCurState")->setCurrentIndex(n);
            } else if (words[0] == "type") {
                // 1 chooses powers of two, 2 custom values, and 0 the plain state number.
                Child<QRadioButton>(&dialog, n == 1 ? "rdoStateNumPower2" : n == 2 ? "rdoCustomState" : "rdoStateNum")
                    ->click();
            } else if (words[0] == "shareFace") {
                Check(&dialog, "ckbStateFaceAllSame")->setChecked(true);
            } else if (words[0] == "shareStyles") {
                Check(&dialog, "ckbStateTextPropAllSame")->setChecked(true);
            } else if (words[0] == "cellColour") {
                // The colour is set first, as the click on the button takes it up at once for the
                // state shown.
                m_Prj.Ui()->colour = QColor(10, 20, 30);
                Child<QPushButton>(&dialog, "btnTextBgColor")->click();
            } else if (words[0] == "library") {
                Check(&dialog, "ckbUseTextLib")->setChecked(true);
                Combo(&dialog, "cbTextLib")->setCurrentIndex(n);
            } else if (words[0] == "libraryKept" || words[0] == "libraryDeleted") {
                const bool deleted = words[0] == "libraryDeleted";
                // Has to be set before the button is clicked: it acts as the user of the library
                // dialog that the click opens on top of this one.
                m_Prj.Ui()->onExec = [deleted](QDialog* library) {
                    if (deleted)
                        Child<QTreeWidget>(library, "treeWidgetText")->clear();
                    library->accept();
                    return library->result();
                };
                Child<QPushButton>(&dialog, "btnTextLib")->click();
                // With no library left the option is both unticked and locked; with the libraries
                // kept it stays on.
                QCOMPARE(Check(&dialog, "ckbUseTextLib")->isChecked(), !deleted);
                QCOMPARE(Check(&dialog, "ckbUseTextLib")->isEnabled(), !deleted);
            }
            // Checked after every operation and not just at the end, since a later one could even
            // out a list that an earlier one left too short or too long.
            CheckTables(dialog);
        }
        const StepButtonData& d = dialog.Value().data;
        QCOMPARE(d.StateCount(), count);
        QCOMPARE(int(d.curState), shown);
        for (const QString& text : texts) {
            // For "3/2=Four-2-3" the slash is at 1 and the equals sign at 3, giving state 3,
            // language 2 and the text "Four-2-3".
            const int slash = text.indexOf('/'), equals = text.indexOf('=');
            const int state = text.left(slash).toInt();
            const int lang = text.mid(slash + 1, equals - slash - 1).toInt();
            QCOMPARE(d.faces[size_t(state)].texts[lang], text.mid(equals + 1));
        }
        // Index 4 exists because the row that shares anything grows to five states; another such
        // row would have to do the same.
        if (operations.contains("shareFace"))
            QCOMPARE(d.textBgBrushes[4].color(), QColor(10, 20, 30));
        if (operations.contains("shareStyles")) {
            // The size field is compared as well, as this row ends with state 4 shown.
            QCOMPARE(d.faces[4].styles[0].font.pixelSize(), 33);
            QCOMPARE(Combo(&dialog, "cbFontSize")->currentText(), QString("33"));
        }
        // Whatever the operations did, the result must still pass OK's checks.
        QVERIFY(AcceptDialog(dialog));
    }

    // A style's family and size are the language's own; its colour,
    // spacing and alignment belong to every language of the state and are
    // edited with the first language shown only.
    void textStylesPerLanguage()
    {
        // Language 1 has to be in use before the dialog is opened on it.
        m_Prj.Root()->multiLang->entries[1].used = true;
        auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        object->marking.displayLang = 1;
        StepButtonDlg dialog(object);
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 1);
        QCOMPARE(Child<QTextEdit>(&dialog, "editStateText")->toPlainText(), QString("lang2"));
        QVERIFY(!Child<QPushButton>(&dialog, "btnFontColor")->isEnabled());
        // Typed while language 1 is shown, so only texts[1] may change; texts[0] keeps its "0".
        Child<QTextEdit>(&dialog, "editStateText")->setPlainText("zwei");
        Combo(&dialog, "cbFontSize")->setCurrentText("40");
        QCOMPARE(dialog.Value().data.faces[0].texts[1], QString("zwei"));
        QCOMPARE(dialog.Value().data.faces[0].texts[0], QString("0"));
        QCOMPARE(dialog.Value().data.faces[0].styles[1].font.pixelSize(), 40);
        // The first language must not take over the size chosen for the second.
        QVERIFY(dialog.Value().data.faces[0].styles[0].font.pixelSize() != 40);
        // Ticking this moves the selector to the first language and locks it there, which also
        // opens the colour button that was locked for language 1.
        Check(&dialog, "ckbLangAllSameFirst")->setChecked(true);
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 0);
        QVERIFY(!Combo(&dialog, "cbLang")->isEnabled());
        QVERIFY(Child<QPushButton>(&dialog, "btnFontColor")->isEnabled());
        // Unlike the size above, this goes into the styles of all languages of the state.
        Spin(&dialog, "spinCharSpace")->setValue(5);
        for (const StcTextStyle& style : dialog.Value().data.faces[0].styles)
            QCOMPARE(int(style.letterSpacing), 5);
        QCOMPARE(dialog.Value().data.faces[0].texts[1], QString("zwei"));   // kept
    }

    // The flashing: no flashing leaves no bit control, also once a mode is
    // chosen again.
    void theFlashingRows()
    {
        auto* object = Place(new StepButton(QRectF(-60, -20, 120, 40)));
        // Mode, bit and address are set on the object, so that the dialog opens with the whole row
        // filled and there is something to lose.
        object->flashing.mode = StepStatesData::WholeFlashing;
        object->flashing.bitUsed = true;
        object->flashing.bit = PlcAddr(false, "HW_Bit", "2.2", 0);
        StepButtonDlg dialog(object);
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isHidden());
        QCOMPARE(Edit(&dialog, "editControlFlashingAddr")->text(), QString("HW_Bit2.2"));
        // Choosing no flashing unticks the bit control as well as hiding it.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isChecked());
        QVERIFY(Check(&dialog, "ckbEnControlFlashing")->isHidden());
        // The mode alone comes back. The bit control can be ticked again but is not restored, and
        // its address field stays hidden.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(2);
        QVERIFY(!Check(&dialog, "ckbEnControlFlashing")->isChecked());
        QVERIFY(Edit(&dialog, "editControlFlashingAddr")->isHidden());
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Value().data.flashing.mode, quint8(2));
        QVERIFY(!dialog.Value().data.flashing.bitUsed);
        // The address 2.2 the object came with is gone from the data after OK, not merely unused.
        QVERIFY(dialog.Value().data.flashing.bit.addrText.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The include after it brings in
// the meta-object code of this class, which is needed here because the class is declared in a
// source file and not in a header.
QTEST_MAIN(TestStepButtonDialogs)
#include "tst_stepbuttondlgs.moc"
