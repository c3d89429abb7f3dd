// The word button's property dialog, driven headless on a real word button of
// a test project: filling from the object, the function page and the data
// types, the order of the checks at OK (the first refusal wins), the
// write-back into the preview copy, and the way through the main window's
// dispatcher to the object and the undo stack.
#include "DialogTestKit.h"
#include "MultiLang.h"
#include "buttons/WordButton.h"
#include "buttons/WordButtonDlg.h"
#include "ui_wordbuttondlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

// The function buttons by function code.
const char* const FunctionOfCode[] = {"rdoSetConstant", "rdoInputValue", "rdoInputPsw", "rdoAdd",
                                      "rdoSub",         "rdoInc",        "rdoDec"};

// The code indexes the table directly, so it must lie in 0..6. A `WordButton` function enumerator
// can be passed as well: `ContinuousDecrease` is 6 and reaches "rdoDec".
void ChooseFunction(QWidget* dialog, int code)
{
    // `click()` acts like the user. On a button that is already checked it emits `clicked()` but
    // not `toggled()`, and the "enter value" row of `functionPage` relies on that: "rdoInputValue"
    // is checked from the start, yet choosing it must still reset the trigger.
    Radio(dialog, FunctionOfCode[code])->click();
}

} // namespace

// Qt Test runs the private slots as tests, and runs a slot once per row where a slot with the same
// name plus `_data` exists. The project is prepared once, but opened and closed around each row,
// so a test may compare the message list or the undo count with absolute values. Most tests place
// a button, open the dialog on it, drive the widgets by object name and then compare two things:
// the preview copy, which the dialog edits, and the button itself, which must stay as it was until
// the dispatcher applies the copy.
class TestWordButtonDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // A word button placed in the frame as the editor places a drawn one.
    WordButton* AddButton(qint16 number = 7)
    {
        // The rectangle is in the item's own coordinates, 100 x 50 around the origin. The position
        // in the scene is separate; `throughDispatcher` finds it at (200, 100).
        auto* button = new WordButton(QRectF(-50, -25, 100, 50));
        // The number ends up in the ID box padded to four digits: 7 is shown as "WBtn0007".
        button->SetControlNo(number);
        return m_Prj.Place(button);
    }

    // Texts of the message boxes raised since the project was opened, in order. Comparing the
    // whole list therefore also proves that no second box followed the first.
    QStringList Messages() const { return m_Prj.Ui()->MessageTexts(); }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    // Runs before each data row too, not just once per test function.
    void init()
    {
        m_Prj.Open();
        m_Prj.Settle();
    }

    // Qt Test calls this after a failed test as well, so a failure does not leave the project open
    // for the next one.
    void cleanup() { m_Prj.Close(); }

    // ---- The form, before the dialog fills anything ----

    void formAsBuilt()
    {
        // A plain `QDialog` carries the form here, so none of the code of `WordButtonDlg` runs and
        // the values compared come from the form alone.
        QDialog dialog;
        Ui::WordButtonDlg form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("WordButtonDlg"));
        QCOMPARE(dialog.size(), QSize(660, 524));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("字按钮"));
        QCOMPARE(form.tabControlSetting->currentWidget(), form.basictab);
        QCOMPARE(form.tabTextImg->currentWidget(), form.tabShape);
        QCOMPARE(form.tabControlSetting->count(), 4);
        QCOMPARE(form.tabTextImg->tabText(2), QStringLiteral("图片"));
        QVERIFY(!form.editControlID->isEnabled());
        QVERIFY(form.editControlID->isReadOnly());
        QCOMPARE(form.lbPrompt->styleSheet(), QStringLiteral("color:green;"));
        QVERIFY(form.lbPrompt->wordWrap());
        // Values and ranges: delay and auto-close 1..99 (10 shown), total
        // digits 1..10, decimal places and spacing 0..99, margin 0..15.
        const QList<std::tuple<QSpinBox*, int, int, int>> spins{
            {form.spinDelayTime, 1, 99, 1},   {form.spinAutoCloseTime, 1, 99, 10}, {form.spinTotalDigits, 1, 10, 1},
            {form.spinFracDigits, 0, 99, 0},  {Child<QSpinBox>(&dialog, "spinCharSpace"), 0, 99, 0},
            {Child<QSpinBox>(&dialog, "spinImgMargin"), 0, 15, 0}};
        // Each tuple holds the box, its minimum, its maximum and its initial value. The delay
        // starts at 1 and the auto-close time at 10.
        for (const auto& spin : spins) {
            QCOMPARE(std::get<0>(spin)->minimum(), std::get<1>(spin));
            QCOMPARE(std::get<0>(spin)->maximum(), std::get<2>(spin));
            QCOMPARE(std::get<0>(spin)->value(), std::get<3>(spin));
        }
        // Nothing is checked or filled.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        // The entries come from the dialog, not from the form; `newButtonOpens` counts them after
        // filling.
        for (QComboBox* combo : dialog.findChildren<QComboBox*>())
            QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
        // The function buttons exclude each other within their group only.
        form.rdoAdd->setChecked(true);
        // Checked between the two function buttons on purpose: "rdoSub" must then clear "rdoAdd"
        // but leave this one alone. If all the radio buttons shared one group, this line would
        // clear "rdoAdd" and the next would clear this button.
        form.rdoBtnPress->setChecked(true);
        form.rdoSub->setChecked(true);
        QVERIFY(!form.rdoAdd->isChecked());
        QVERIFY(form.rdoBtnPress->isChecked());
    }

    void englishCaptions_data()
    {
        // An empty name stands for the dialog itself, whose window title is compared.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::newRow("window title") << "" << "Word Button";
        QTest::newRow("trigger group") << "gbTriggerMode" << "Trigger Mode";
        QTest::newRow("press") << "rdoBtnPress" << "Press Valid";
        QTest::newRow("release") << "rdoBtnRelease" << "Release Valid";
        QTest::newRow("continuous increase") << "rdoInc" << "Continuous Increase";
        // The two spaces between the words belong to the expected text.
        QTest::newRow("total digits") << "lbTotalDigits" << "Total  Digits:";
        QTest::newRow("delay unit stays") << "lbDelayUnit" << "*100ms";
        QTest::newRow("notification register") << "ckbInformReg" << "Notification Register";
        QTest::newRow("type label") << "lbControlType" << "Word Button:";
    }

    void englishCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        // Must be in place before the dialog is constructed, since the captions and the combo box
        // entries are translated while it is being built.
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        WordButtonDlg dialog(AddButton());
        // Read before the translation is removed, as the data type names are filled in by the
        // dialog's code and not by the form.
        const QString firstType = Combo(&dialog, "cbWordDataType")->itemText(0);
        // From here on the captions are read from a dialog that was built in English, so the
        // comparison sees the texts it kept.
        translation.Remove();
        QCOMPARE(firstType, QStringLiteral("16-Bit Unsigned Int"));
        QCOMPARE(Caption(&dialog, name), english);
    }

    // ---- The dialog ----

    void newButtonOpens()
    {
        WordButton* button = AddButton(7);
        WordButtonDlg dialog(button);
        // A fresh button enters a value on release. That decides the page: limits, total digits
        // and decimal places are shown, constant and delay are hidden.
        QVERIFY(Radio(&dialog, "rdoInputValue")->isChecked());
        QVERIFY(Radio(&dialog, "rdoBtnRelease")->isChecked());
        QVERIFY(!VisibleIn(&dialog, "editConstant"));
        QVERIFY(!VisibleIn(&dialog, "spinDelayTime"));
        QVERIFY(VisibleIn(&dialog, "spinTotalDigits"));
        QVERIFY(VisibleIn(&dialog, "spinFracDigits"));
        QVERIFY(VisibleIn(&dialog, "editMinValue"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("WBtn0007"));
        QCOMPARE(Edit(&dialog, "editMinValue")->text(), QStringLiteral("0"));
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), QStringLiteral("65535"));
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW0"));
        // The seven types are the indexes 0..6 that `dataTypeRanges` goes through one by one.
        QCOMPARE(Combo(&dialog, "cbWordDataType")->count(), 7);
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 4);
        QCOMPARE(Spin(&dialog, "spinTotalDigits")->value(), 4);
        // The decimal places may reach the total digits less one: 4 - 1 = 3.
        QCOMPARE(Spin(&dialog, "spinFracDigits")->maximum(), 3);
        // The offset address is never offered.
        QVERIFY(!VisibleIn(&dialog, "ckbWOffsetAddr"));
        QVERIFY(!VisibleIn(&dialog, "editWOffsetAddr"));
        QVERIFY(!VisibleIn(&dialog, "btnWOffsetAddr"));
        // The preview is a copy with the object's number, not the object.
        QVERIFY(dialog.Preview() != button);
        QCOMPARE(dialog.Preview()->GetControlNo(), qint16(7));
        QVERIFY(!(dialog.Preview()->flags() & QGraphicsItem::ItemIsSelectable));
    }

    // A stored button shows its own values, the limits included, not the
    // range of its data type.
    void fillFromObject()
    {
        WordButton* button = AddButton(12);
        // The function is stored, not chosen by a click. Filling must show the stored trigger with
        // it, although choosing this function by hand would switch the trigger to press.
        button->function = WordButton::Add;
        button->dataType = 2;
        button->writeAddr.regName = QStringLiteral("HW");
        button->writeAddr.addrText = QStringLiteral("100");
        button->constant = QStringLiteral("-3");
        button->minValue = QStringLiteral("-10");
        button->maxValue = QStringLiteral("10");
        button->needConfirm = true;
        button->confirmTimeout = 20;
        button->actOnPress = false;
        WordButtonDlg dialog(button);
        QVERIFY(Radio(&dialog, "rdoAdd")->isChecked());
        QVERIFY(Radio(&dialog, "rdoBtnRelease")->isChecked());
        QCOMPARE(Combo(&dialog, "cbWordDataType")->currentIndex(), 2);
        // The address box joins register name and address text: "HW" and "100" give "HW100".
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW100"));
        QCOMPARE(Edit(&dialog, "editConstant")->text(), QStringLiteral("-3"));
        QCOMPARE(Edit(&dialog, "editMinValue")->text(), QStringLiteral("-10"));
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), QStringLiteral("10"));
        QVERIFY(Check(&dialog, "ckbNeedConfirm")->isChecked());
        // The auto-close time can be edited only while the confirmation box is checked.
        QVERIFY(Spin(&dialog, "spinAutoCloseTime")->isEnabled());
        QCOMPARE(Spin(&dialog, "spinAutoCloseTime")->value(), 20);
        QVERIFY(VisibleIn(&dialog, "editConstant"));
        QVERIFY(!VisibleIn(&dialog, "spinTotalDigits"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("WBtn0012"));
    }

    // A data type the button does not offer (a damaged record) is shown and
    // stored as the first one, never as "no type".
    void unknownDataType()
    {
        WordButton* button = AddButton();
        // The valid indexes end at 6. Passing 9 on to the combo box would leave it without a
        // selection, index -1, which must not reach the record.
        button->dataType = 9;
        WordButtonDlg dialog(button);
        QCOMPARE(Combo(&dialog, "cbWordDataType")->currentIndex(), 0);
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), button->maxValue);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.Preview()->dataType), 0);
    }

    void functionPage_data()
    {
        QTest::addColumn<int>("before");     // function chosen first, -1 none
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("constant");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<bool>("fraction");
        QTest::addColumn<bool>("press");     // rdoBtnPress checked (else release)
        QTest::addColumn<bool>("triggerEnabled");
        QTest::addColumn<bool>("confirm");   // ckbNeedConfirm still checked and enabled

        // The columns follow simple rules. The constant is shown for all functions except the two
        // that ask the user (1 and 2), the delay for the continuous ones (5 and 6), the limits for
        // all but set constant (0), the total digits for 1 and 2, and the decimal places for 1
        // alone. Functions 1 and 2 act on release, the others on press.
        QTest::newRow("set constant") << -1 << 0 << true << false << false << false << false << true << true << true;
        QTest::newRow("enter value") << -1 << 1 << false << false << true << true << true << false << true << true;
        QTest::newRow("enter password") << -1 << 2 << false << false << true << true << false << false << true << true;
        QTest::newRow("add") << -1 << 3 << true << false << true << false << false << true << true << true;
        QTest::newRow("subtract") << -1 << 4 << true << false << true << false << false << true << true << true;
        QTest::newRow("continuous increase") << -1 << 5 << true << true << true << false << false << true << false
                                             << false;
        QTest::newRow("continuous decrease") << -1 << 6 << true << true << true << false << false << true << false
                                             << false;
        // Leaving a continuous function enables the trigger and the
        // confirmation again (the confirmation box stays unchecked).
        QTest::newRow("decrease, then enter value") << 6 << 1 << false << false << true << true << true << false
                                                    << true << false;
        QTest::newRow("increase, then add") << 5 << 3 << true << false << true << false << false << true << true
                                            << false;
    }

    void functionPage()
    {
        QFETCH(int, before);
        QFETCH(int, code);
        QFETCH(bool, constant);
        QFETCH(bool, delay);
        QFETCH(bool, limits);
        QFETCH(bool, digits);
        QFETCH(bool, fraction);
        QFETCH(bool, press);
        QFETCH(bool, triggerEnabled);
        QFETCH(bool, confirm);

        WordButton* button = AddButton();
        // Starts checked so that the continuous functions have something to clear. With a box that
        // was unchecked from the start, the last column could not tell clearing from doing
        // nothing.
        button->needConfirm = true;
        button->actOnPress = !press;   // the choice resets what was stored
        WordButtonDlg dialog(button);
        // The function chosen first brings the page into the state that the second choice has to
        // undo. Without it, only the way from the stored function would be covered.
        if (before >= 0)
            ChooseFunction(&dialog, before);
        ChooseFunction(&dialog, code);

        // A click writes the function into the copy at once, before OK. The data type behaves
        // differently and waits for OK, see `dataTypeRanges`.
        QCOMPARE(int(dialog.Preview()->function), code);
        QCOMPARE(VisibleIn(&dialog, "editConstant"), constant);
        QCOMPARE(VisibleIn(&dialog, "lbConstant"), constant);
        QCOMPARE(VisibleIn(&dialog, "spinDelayTime"), delay);
        QCOMPARE(VisibleIn(&dialog, "lbDelayUnit"), delay);
        QCOMPARE(VisibleIn(&dialog, "editMinValue"), limits);
        QCOMPARE(VisibleIn(&dialog, "editMaxValue"), limits);
        QCOMPARE(VisibleIn(&dialog, "spinTotalDigits"), digits);
        QCOMPARE(VisibleIn(&dialog, "spinFracDigits"), fraction);
        QCOMPARE(Radio(&dialog, "rdoBtnPress")->isChecked(), press);
        QCOMPARE(Radio(&dialog, "rdoBtnRelease")->isChecked(), !press);
        QCOMPARE(Radio(&dialog, "rdoBtnPress")->isEnabled(), triggerEnabled);
        QCOMPARE(Radio(&dialog, "rdoBtnRelease")->isEnabled(), triggerEnabled);
        // Trigger and confirmation are locked together: a continuous function disables both, any
        // other enables both.
        QCOMPARE(Check(&dialog, "ckbNeedConfirm")->isEnabled(), triggerEnabled);
        QCOMPARE(Check(&dialog, "ckbNeedConfirm")->isChecked(), confirm);
        // Follows the check mark and not just the enabled state. After "decrease, then enter
        // value" the confirmation box is enabled but unchecked, so the time stays disabled.
        QCOMPARE(Spin(&dialog, "spinAutoCloseTime")->isEnabled(), confirm);

        // Limits that pass the checks at OK, so that the write-back below is reached for each
        // function. For set constant the two boxes are hidden and the limits are not checked.
        Edit(&dialog, "editMinValue")->setText(QStringLiteral("0"));
        Edit(&dialog, "editMaxValue")->setText(QStringLiteral("100"));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Trigger and confirmation reach the copy as the function choice left them, not as they
        // were stored.
        QCOMPARE(dialog.Preview()->actOnPress, press);
        QCOMPARE(dialog.Preview()->needConfirm, confirm);
    }

    void dataTypeRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<int>("digits");

        // The last column is the number of digits of the largest value: 65535 has 5, 4294967295
        // has 10. A BCD digit takes four bits, so 16 bits hold 4 digits and 32 bits hold 8.
        QTest::newRow("16-bit unsigned") << 0 << "0" << "65535" << 5;
        QTest::newRow("32-bit unsigned") << 1 << "0" << "4294967295" << 10;
        QTest::newRow("16-bit signed") << 2 << "-32768" << "32767" << 5;
        QTest::newRow("32-bit signed") << 3 << "-2147483648" << "2147483647" << 10;
        QTest::newRow("16-bit BCD") << 4 << "0" << "9999" << 4;
        QTest::newRow("32-bit BCD") << 5 << "0" << "99999999" << 8;
        QTest::newRow("32-bit float") << 6 << "-9999999999" << "9999999999" << 10;
    }

    // A data-type change replaces the limits by the type's range whatever
    // was typed, keeps the constant and stores the type only at OK.
    void dataTypeRanges()
    {
        QFETCH(int, type);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(int, digits);

        WordButton* button = AddButton();
        // Selecting the index that is already current emits no change signal, and the limits would
        // then stay as typed. Type 1 starts from 0, all others start from 1.
        button->dataType = type == 1 ? 0 : 1;   // always a change
        // Three digits fit each type, the smallest maximum being 4. The total is therefore never
        // cut by the change, and the decimal places end at 3 - 1 = 2 in all rows.
        button->totalDigits = 3;
        WordButtonDlg dialog(button);
        // Not valid for the unsigned and BCD types, and kept all the same. OK accepts it because
        // the button's function is still entering a value, for which the constant is not checked.
        Edit(&dialog, "editConstant")->setText(QStringLiteral("-7"));
        // Neither 1 nor 2 is an edge of any type's range, so the comparisons below can only
        // succeed if the typed limits were really replaced.
        Edit(&dialog, "editMinValue")->setText(QStringLiteral("1"));
        Edit(&dialog, "editMaxValue")->setText(QStringLiteral("2"));
        Combo(&dialog, "cbWordDataType")->setCurrentIndex(type);

        QCOMPARE(Edit(&dialog, "editMinValue")->text(), minimum);
        QCOMPARE(Edit(&dialog, "editMaxValue")->text(), maximum);
        QCOMPARE(Spin(&dialog, "spinTotalDigits")->maximum(), digits);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->maximum(), 2);
        QCOMPARE(Edit(&dialog, "editConstant")->text(), QStringLiteral("-7"));
        // The copy still has the old type although the limits on the page have changed already.
        QCOMPARE(int(dialog.Preview()->dataType), int(button->dataType));
        // The limits' validators follow the type: the type's range is acceptable.
        QLineEdit* min = Edit(&dialog, "editMinValue");
        // Checked first because a line edit without a validator reports any input as acceptable,
        // which would make the next two checks empty. The validator also has to cover 4294967295
        // and -9999999999, more than the `int` bounds of a `QIntValidator` can express.
        QVERIFY(min->validator());
        QVERIFY(min->hasAcceptableInput());
        QVERIFY(Edit(&dialog, "editMaxValue")->hasAcceptableInput());

        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.Preview()->dataType), type);
        QCOMPARE(dialog.Preview()->minValue, minimum);
        QCOMPARE(dialog.Preview()->maxValue, maximum);
    }

    void digits()
    {
        WordButton* button = AddButton();
        WordButtonDlg dialog(button);
        // The order matters. With a total of 4 the decimal places may be 3; lowering the total to
        // 2 then has to pull them down to 2 - 1 = 1.
        Spin(&dialog, "spinFracDigits")->setValue(3);
        Spin(&dialog, "spinTotalDigits")->setValue(2);
        // The decimal places stay below the total digits and are written at once.
        QCOMPARE(Spin(&dialog, "spinFracDigits")->maximum(), 1);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->value(), 1);
        // Both numbers are in the copy without OK having been pressed, while the object keeps its
        // 4.
        QCOMPARE(int(dialog.Preview()->totalDigits), 2);
        QCOMPARE(int(dialog.Preview()->fracDigits), 1);
        QCOMPARE(int(button->totalDigits), 4);

        // A stored total of 0 (a damaged record) keeps the decimal places at 0.
        WordButton* stale = AddButton(8);
        stale->totalDigits = 0;
        WordButtonDlg staleDialog(stale);
        // A change of type makes the dialog set the digit ranges again, this time starting from
        // the stored 0.
        Combo(&staleDialog, "cbWordDataType")->setCurrentIndex(2);
        // 0 - 1 would give a maximum of -1, and `QSpinBox` lowers its minimum along with a maximum
        // below it. The minimum shows whether that happened.
        QCOMPARE(Spin(&staleDialog, "spinFracDigits")->minimum(), 0);
        QCOMPARE(int(staleDialog.Preview()->fracDigits), 0);
    }

    void acceptOrder_data()
    {
        // The rows fix this order of checks: write address, constant, minimum, maximum, minimum
        // against maximum, offset address, touch control bit, notification bit, notification
        // register, display bit, flashing bit, and last the notification value. To prove a place
        // in the order, a row also breaks fields that are checked later and expects only the first
        // message. A new check needs a row that does the same with its neighbours.
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("constant");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("offset");       // stored offset in use, edit text; "" not in use
        QTest::addColumn<QString>("touchBit");     // "" box unchecked
        QTest::addColumn<QString>("informBit");
        QTest::addColumn<QString>("informReg");
        QTest::addColumn<QString>("informValue");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashing");     // "" no flashing
        QTest::addColumn<QString>("message");      // "" accepted

        // Follows the name of the field in the address messages, as in "写入地址-输入格式错误".
        const QString fmt = QStringLiteral("-输入格式错误");
        // A register letter with no address, refused by all the address fields.
        const QString bad = QStringLiteral("H");
        const QString w = QStringLiteral("HW5");
        const QString b = QStringLiteral("HW_Bit1.0");
        const QString none;
        const QString constErr = QStringLiteral("常数设置错误!");
        const QString constFmt = QStringLiteral("常数输入格式错误");
        const QString minFmt = QStringLiteral("最小值输入格式错误");
        const QString maxFmt = QStringLiteral("最大值输入格式错误");
        const QString minMax = QStringLiteral("最小值不能大于等于最大值");
        // Typed parameters let the compiler notice a missing cell, whereas a chain of `<<` would
        // fail only at run time. The order is that of the columns above; most parameters are
        // strings, so two swapped ones still compile.
        auto row = [&](const char* name, int function, int type, const QString& write, const QString& constant,
                       const QString& min, const QString& max, const QString& offset, const QString& touchBit,
                       const QString& informBit, const QString& informReg, const QString& informValue,
                       const QString& showBit, const QString& flashing, const QString& message) {
            QTest::newRow(name) << function << type << write << constant << min << max << offset << touchBit
                                << informBit << informReg << informValue << showBit << flashing << message;
        };

        row("all valid", 3, 0, w, "1", "0", "10", none, b, b, w, "3", b, b, none);
        // Constant, minimum, offset, touch bit and flashing bit are wrong here too, yet only the
        // write address may be reported.
        row("write address first", 3, 0, bad, "-1", "x", "", bad, bad, none, none, none, none, bad,
            QStringLiteral("写入地址") + fmt);
        row("constant sign, unsigned", 3, 0, w, "-1", "x", "", bad, bad, none, none, none, none, none, constErr);
        // A sign is refused for types without negative values, a decimal point for all types but
        // float. Both give the same message, which differs from the one for text that is no
        // number.
        row("constant point, BCD", 0, 4, w, "1.5", "0", "10", none, none, none, none, none, none, none, constErr);
        row("constant point, signed", 4, 2, w, "1.5", "0", "10", none, none, none, none, none, none, none, constErr);
        // The constant is not held against the limits: -5 passes although they are 0 and 10.
        row("negative constant, signed", 4, 3, w, "-5", "0", "10", none, none, none, none, none, none, none, none);
        row("float constant with point", 5, 6, w, "1.5", "0", "10", none, none, none, none, none, none, none, none);
        // Function 1 does not use the constant, so the -1 that the unsigned type would refuse
        // passes, and it is still written to the copy.
        row("entering a value skips the constant", 1, 0, w, "-1", "0", "10", none, none, none, none, none, none,
            none, none);
        // A constant that is no number would reach the panel as 0.
        row("empty constant", 0, 0, w, "", "0", "10", none, none, none, none, none, none, none, constFmt);
        // The sign is allowed for this type and the point for float, so these texts pass the first
        // constant check and must be stopped by the test for a number.
        row("sign alone, signed", 3, 2, w, "-", "0", "10", none, none, none, none, none, none, none, constFmt);
        row("point alone, float", 5, 6, w, ".", "0", "10", none, none, none, none, none, none, none, constFmt);
        row("sign and point, float", 6, 6, w, "-.", "0", "10", none, none, none, none, none, none, none, constFmt);
        row("constant before limits", 3, 0, w, "", "x", "", none, none, none, none, none, none, none, constFmt);
        // So would a number the register's type cannot hold.
        row("above 16-bit unsigned", 0, 0, w, "65536", "0", "10", none, none, none, none, none, none, none,
            QStringLiteral("常数超出范围: 0~65535"));
        row("below 16-bit signed", 3, 2, w, "-32769", "0", "10", none, none, none, none, none, none, none,
            QStringLiteral("常数超出范围: -32768~32767"));
        row("above 16-bit BCD", 4, 4, w, "10000", "0", "10", none, none, none, none, none, none, none,
            QStringLiteral("常数超出范围: 0~9999"));
        row("edges of 32-bit signed", 3, 3, w, "-2147483648", "0", "10", none, none, none, none, none, none, none,
            none);
        // Larger than a signed 32-bit number can hold, so the range check needs a wider type to
        // let this value through.
        row("top of 32-bit unsigned", 5, 1, w, "4294967295", "0", "10", none, none, none, none, none, none, none,
            none);
        row("entering a password skips an empty constant", 2, 0, w, "", "0", "10", none, none, none, none, none,
            none, none, none);
        // The same 5 and 5 are refused for function 4 below.
        row("set constant skips the limits", 0, 0, w, "3", "5", "5", none, none, none, none, none, none, none, none);
        // With both limits wrong, the minimum is named first.
        row("both limits empty", 3, 0, w, "1", "", "", bad, bad, none, none, none, none, none, minFmt);
        row("maximum not a number", 1, 0, w, "1", "0", "-", bad, none, none, none, none, none, none, maxFmt);
        // Equal limits are refused, so the minimum must be strictly smaller.
        row("minimum equal to maximum", 4, 0, w, "1", "5", "5", bad, bad, none, none, none, none, none, minMax);
        row("minimum above maximum", 1, 2, w, "1", "6", "-5", none, none, none, none, none, none, none, minMax);
        row("offset address", 1, 0, w, "1", "0", "10", bad, bad, none, none, none, none, bad,
            QStringLiteral("写偏移地址") + fmt);
        row("touch bit", 1, 0, w, "1", "0", "10", none, bad, bad, none, none, none, bad,
            QStringLiteral("触摸选项卡-控制位地址") + fmt);
        row("notification bit", 1, 0, w, "1", "0", "10", none, none, bad, none, none, bad, bad,
            QStringLiteral("触摸选项卡-通知位地址") + fmt);
        row("notification register", 1, 0, w, "1", "0", "10", none, none, none, bad, "", bad, bad,
            QStringLiteral("触摸选项卡-通知寄存器") + fmt);
        // The notification value is missing here as well, but the check for it comes after the bit
        // addresses, so the display bit is named.
        row("display bit", 1, 0, w, "1", "0", "10", none, none, none, w, "", bad, bad,
            QStringLiteral("显示选项卡-控制位地址") + fmt);
        row("flashing bit before the notification value", 1, 0, w, "1", "0", "10", none, none, none, w, "", none,
            bad, QStringLiteral("位控制闪烁地址") + fmt);
        // All addresses are valid in this row, which leaves the missing value as the only thing to
        // report.
        row("notification value empty", 1, 0, w, "1", "0", "10", none, none, none, w, "", none, b,
            QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!"));
    }

    void acceptOrder()
    {
        QFETCH(int, function);
        QFETCH(int, type);
        QFETCH(QString, write);
        QFETCH(QString, constant);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, offset);
        QFETCH(QString, touchBit);
        QFETCH(QString, informBit);
        QFETCH(QString, informReg);
        QFETCH(QString, informValue);
        QFETCH(QString, showBit);
        QFETCH(QString, flashing);
        QFETCH(QString, message);

        WordButton* button = AddButton();
        // Set on the object before the dialog opens, because the offset box is never shown and the
        // user could not check it.
        button->useOffsetAddr = !offset.isEmpty();
        WordButtonDlg dialog(button);
        ChooseFunction(&dialog, function);
        // Function and type come before the texts: a change of type overwrites both limits, so
        // limits typed earlier would be lost.
        Combo(&dialog, "cbWordDataType")->setCurrentIndex(type);
        Edit(&dialog, "editWriteAddr")->setText(write);
        Edit(&dialog, "editConstant")->setText(constant);
        // `setText()` does not run the validator. That is how texts such as "x" get into the box,
        // so the checks at OK are tested by themselves.
        Edit(&dialog, "editMinValue")->setText(minimum);
        Edit(&dialog, "editMaxValue")->setText(maximum);
        Edit(&dialog, "editWOffsetAddr")->setText(offset);
        // Checks the box only if there is an address to test. An empty cell leaves the condition
        // off, and its address is then not checked.
        auto condition = [&](const char* box, const char* edit, const QString& text) {
            Check(&dialog, box)->setChecked(!text.isEmpty());
            Edit(&dialog, edit)->setText(text);
        };
        condition("ckbTouchBitCtrl", "editTouchBitCtrl", touchBit);
        condition("ckbInformBit", "editInformBitAddr", informBit);
        condition("ckbInformReg", "editInformRegAddr", informReg);
        Edit(&dialog, "editInformValue")->setText(informValue);
        condition("ckbShowBitCtrl", "editShowBitCtrl", showBit);
        if (!flashing.isEmpty()) {
            // Any index other than 0 turns flashing on. The controlling bit is checked only with
            // its own box set as well.
            Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
            Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(&dialog, "editControlFlashingAddr")->setText(flashing);
        }

        PressOk(&dialog);
        if (message.isEmpty()) {
            // The texts are joined for the failure output, so an unexpected refusal names its
            // reason.
            QVERIFY2(m_Prj.Ui()->messages.isEmpty(), qPrintable(Messages().join('|')));
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.Preview()->constant, constant);
            QCOMPARE(int(dialog.Preview()->dataType), type);
            // Accepting marks the backup as modified; the refused rows below expect no mark at
            // all.
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // One entry exactly: the checks stop at the first refusal instead of collecting messages.
        QCOMPARE(Messages(), QStringList{message});
        QCOMPARE(m_Prj.Ui()->messages.first().title, QStringLiteral("警告"));
        QCOMPARE(m_Prj.Ui()->messages.first().icon, QMessageBox::Warning);
        // Refused: the dialog stays open and nothing after the checks was written.
        QVERIFY(dialog.result() != QDialog::Accepted);
        // The checks have to be finished before the first of these values is written. Otherwise a
        // refusal at a late field, such as the notification value, would leave a half-changed
        // copy. The function is not compared, since a click stores it at once.
        QCOMPARE(dialog.Preview()->constant, button->constant);
        QCOMPARE(int(dialog.Preview()->dataType), int(button->dataType));
        QVERIFY(!QNProject::AnyBackupModified());
    }

    // Everything OK writes lands in the copy; the object stays as it was.
    void writeBack()
    {
        WordButton* button = AddButton();
        WordButtonDlg dialog(button);
        // The last entry of the function table, chosen through its enumerator.
        ChooseFunction(&dialog, WordButton::ContinuousDecrease);
        // Comes before the limits, which the change of type would replace by the full signed
        // 32-bit range.
        Combo(&dialog, "cbWordDataType")->setCurrentIndex(3);
        // Typed in lower case on purpose: the copy must hold the register name as "HW", with "200"
        // split off as address text.
        Edit(&dialog, "editWriteAddr")->setText(QStringLiteral("hw200"));
        Edit(&dialog, "editConstant")->setText(QStringLiteral("-4"));
        Edit(&dialog, "editMinValue")->setText(QStringLiteral("-100"));
        Edit(&dialog, "editMaxValue")->setText(QStringLiteral("100"));
        Spin(&dialog, "spinDelayTime")->setValue(7);
        Check(&dialog, "ckbTouchGradeCtrl")->setChecked(true);
        // Grade n sets bit n - 1 of the level mask: grade 1 gives 0x01, grade 8 gives 0x80,
        // together 0x81.
        Check(&dialog, "ckbTouchGrade1")->setChecked(true);
        Check(&dialog, "ckbTouchGrade8")->setChecked(true);
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        Edit(&dialog, "editShowBitCtrl")->setText(QStringLiteral("HW_Bit3.2"));
        // Showing at state 0 is stored as a false `activeState`.
        Radio(&dialog, "rdoShowValidState0")->setChecked(true);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const WordButton* copy = dialog.Preview();
        QCOMPARE(int(copy->function), int(WordButton::ContinuousDecrease));
        QCOMPARE(int(copy->dataType), 3);
        QCOMPARE(copy->writeAddr.regName, QStringLiteral("HW"));
        QCOMPARE(copy->writeAddr.addrText, QStringLiteral("200"));
        QCOMPARE(copy->constant, QStringLiteral("-4"));
        QCOMPARE(copy->minValue, QStringLiteral("-100"));
        QCOMPARE(copy->maxValue, QStringLiteral("100"));
        QCOMPARE(int(copy->repeatInterval), 7);
        // Neither value was set by hand above. Both follow from the continuous function, which
        // fixes the trigger to press and clears the confirmation.
        QVERIFY(copy->actOnPress);
        QVERIFY(!copy->needConfirm);
        QVERIFY(copy->conditions.touchGradeCtrl.enable);
        QCOMPARE(int(copy->conditions.touchGradeCtrl.userLevel), 0x81);
        QVERIFY(copy->conditions.showBitCtrl.enable);
        QCOMPARE(copy->conditions.showBitCtrl.address.addrText, QStringLiteral("3.2"));
        QVERIFY(!copy->conditions.showBitCtrl.activeState);

        // The object still has the values of a new button. Carrying the copy over to it is left to
        // the dispatcher, see `throughDispatcher`.
        QCOMPARE(int(button->function), int(WordButton::InputValue));
        QCOMPARE(button->constant, QStringLiteral("1"));
        QCOMPARE(button->writeAddr.addrText, QStringLiteral("0"));
        QVERIFY(!button->conditions.showBitCtrl.enable);
    }

    // The dialog opens on the button's display language; OK takes the main
    // window's language instead of the dialog's.
    void languages()
    {
        for (int i = 0; i < 3; ++i)
            m_Prj.Root()->multiLang->entries[i].used = true;
        m_Prj.Root()->multiLang->count = 3;
        // The selector belongs to the main window and not to the test, so its entries and index
        // are saved here and put back at the end.
        QComboBox* selector = Window()->curLangCombo;
        QStringList before;
        for (int i = 0; i < selector->count(); ++i)
            before << selector->itemText(i);
        const int beforeIndex = selector->currentIndex();
        {
            // Keeps the main window from reacting to the refill as if the user had changed the
            // language.
            const QSignalBlocker quiet(selector);
            selector->clear();
            selector->addItems({"L1", "L2", "L3"});
            // Differs from the button's language 2 below. With equal indexes the test could not
            // tell which of the two OK has stored.
            selector->setCurrentIndex(1);
        }
        WordButton* button = AddButton();
        button->marking.displayLang = 2;
        button->face.texts[2] = QStringLiteral("drei");
        {
            // The dialog lives in its own block and is gone before the selector gets its old
            // entries back.
            WordButtonDlg dialog(button);
            QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 2);
            QCOMPARE(Child<QTextEdit>(&dialog, "editText")->toPlainText(), QStringLiteral("drei"));
            QVERIFY(!Check(&dialog, "ckbFontBold")->isEnabled());
            QVERIFY(Combo(&dialog, "cbTextFont")->isEnabled());
            // Typing goes straight into the copy, into the text of the language on display. The
            // other texts have their own indexes.
            Child<QTextEdit>(&dialog, "editText")->setPlainText(QStringLiteral("three"));
            QCOMPARE(dialog.Preview()->face.texts[2], QStringLiteral("three"));
            PressOk(&dialog);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // Index 1 is the main window's selection; the dialog itself still stood at 2.
            QCOMPARE(int(dialog.Preview()->marking.displayLang), 1);
        }
        const QSignalBlocker quiet(selector);
        selector->clear();
        selector->addItems(before);
        selector->setCurrentIndex(beforeIndex);
    }

    // Addresses whose rows are hidden leave no stale record behind: a
    // stored offset address is checked although its row is never shown and
    // then cleared (its flag stays), and so is the address of a switched-off
    // touch control bit.
    void hiddenAddressesCleared()
    {
        // Both addresses are well formed, since a malformed offset address would be refused at OK
        // and never reach the clearing.
        WordButton* button = AddButton();
        button->useOffsetAddr = true;
        button->offsetAddr.regName = QStringLiteral("HW");
        button->offsetAddr.addrText = QStringLiteral("9");
        button->conditions.touchBitCtrl.enable = false;
        button->conditions.touchBitCtrl.address.regName = QStringLiteral("HW_Bit");
        button->conditions.touchBitCtrl.address.addrText = QStringLiteral("1.0");
        WordButtonDlg dialog(button);
        // The hidden rows are filled like the visible ones, so the empty values after OK come from
        // the clearing and not from a box that was never filled.
        QCOMPARE(Edit(&dialog, "editWOffsetAddr")->text(), QStringLiteral("HW9"));
        QCOMPARE(Edit(&dialog, "editTouchBitCtrl")->text(), QStringLiteral("HW_Bit1.0"));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const WordButton* copy = dialog.Preview();
        QVERIFY(copy->useOffsetAddr);
        QVERIFY(!copy->offsetAddr.IsSet());
        QVERIFY(copy->offsetAddr.regName.isEmpty());
        // The box is emptied along with the record.
        QVERIFY(Edit(&dialog, "editWOffsetAddr")->text().isEmpty());
        QVERIFY(!copy->conditions.touchBitCtrl.address.IsSet());
        QVERIFY(copy->conditions.touchBitCtrl.address.regName.isEmpty());
    }

    void throughDispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void throughDispatcher()
    {
        QFETCH(bool, confirm);
        WordButton* button = AddButton(3);
        // Counted before the edit, so that only the steps added by the dialog matter.
        const int steps = Stack()->count();
        QString shownId;
        // Takes the place of the user while the dialog is executed. It captures local variables by
        // reference, so it has to run before this function returns, which it does inside
        // `OpenPropertyDlg`.
        m_Prj.Ui()->onExec = [&](QDialog* dialog) {
            shownId = Edit(dialog, "editControlID")->text();
            ChooseFunction(dialog, WordButton::SetConstant);
            Edit(dialog, "editConstant")->setText(QStringLiteral("42"));
            Edit(dialog, "editWriteAddr")->setText(QStringLiteral("HW77"));
            if (confirm)
                PressOk(dialog);
            else
                Child<QDialogButtonBox>(dialog, "BtnBox")->button(QDialogButtonBox::Cancel)->click();
            // The result decides what the dispatcher does: accepted applies the copy, rejected
            // drops it.
            return dialog->result();
        };
        QCOMPARE(Window()->OpenPropertyDlg(button), confirm);
        QCOMPARE(m_Prj.Ui()->execed.size(), 1);
        QCOMPARE(shownId, QStringLiteral("WBtn0003"));
        if (!confirm) {
            // Function, constant and address were all changed before Cancel, and none of that may
            // reach the object or the stack.
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(int(button->function), int(WordButton::InputValue));
            QCOMPARE(button->constant, QStringLiteral("1"));
            return;
        }
        // One step for the whole dialog, although three properties changed; a single undo
        // therefore brings all of them back.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(int(button->function), int(WordButton::SetConstant));
        QCOMPARE(button->constant, QStringLiteral("42"));
        QCOMPARE(button->writeAddr.addrText, QStringLiteral("77"));
        // Taking over the copy must not touch the button's identity or its place in the frame.
        QCOMPARE(button->GetControlNo(), qint16(3));
        QCOMPARE(button->pos(), QPointF(200, 100));
        Stack()->undo();
        QCOMPARE(int(button->function), int(WordButton::InputValue));
        QCOMPARE(button->constant, QStringLiteral("1"));
        QCOMPARE(button->writeAddr.addrText, QStringLiteral("0"));
        Stack()->redo();
        QCOMPARE(button->constant, QStringLiteral("42"));
    }

    // A refused OK inside the dispatcher keeps the dialog open; the user's
    // correction then goes through as one edit.
    void refusalThenCorrection()
    {
        WordButton* button = AddButton();
        m_Prj.Ui()->onExec = [&](QDialog* dialog) {
            ChooseFunction(dialog, WordButton::Add);
            Edit(dialog, "editConstant")->clear();
            PressOk(dialog);
            // Leaves early if the empty constant was accepted after all. The message list is then
            // empty and the comparison below reports it.
            if (dialog->result() == QDialog::Accepted)
                return int(QDialog::Accepted);
            Edit(dialog, "editConstant")->setText(QStringLiteral("5"));
            PressOk(dialog);
            return dialog->result();
        };
        QVERIFY(Window()->OpenPropertyDlg(button));
        // Only the first OK raised a message, so the second passed without one.
        QCOMPARE(Messages(), QStringList{QStringLiteral("常数输入格式错误")});
        // An absolute count: the stack is empty after `init`, and the refused attempt must not
        // have added a step of its own.
        QCOMPARE(Stack()->count(), 1);
        QCOMPARE(int(button->function), int(WordButton::Add));
        QCOMPARE(button->constant, QStringLiteral("5"));
    }
};

// Provides `main()` with the application object that widgets need. The moc output is included
// after it because the `Q_OBJECT` class is defined in this source file and must be known at that
// point.
QTEST_MAIN(TestWordButtonDlg)
#include "tst_wordbuttondlg.moc"
