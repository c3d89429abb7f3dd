// The number input's property dialog driven headless on a real number input
// of a test project: the form as built and its English texts, filling from
// the object, the sample, data-type, same-address and limit rules, the
// checks at OK in their order as one table (the first refusal wins), the
// write-back into the preview, the scaling calculator, the help topic, and
// the dialog reached through the main window's dispatcher with its undo step.
#include "AddressInputDlg.h"
#include "CalculateZoomDlg.h"
#include "DialogTestKit.h"
#include "NumberTypeRows.h"
#include "HelpRecorder.h"
#include "Utility.h"
#include "numbers/NumberInput.h"
#include "numbers/NumberInputDlg.h"
#include "ui_numberinputdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// The register name and the number are kept in separate fields, so Word("12") is what the dialog
// shows as "HW12". The text is not checked here, which lets unusedLimitsKeepRegisters store
// BadWord in a record.
StcAddr Word(const QString& text)
{
    StcAddr addr;
    addr.wordFlag = true;
    addr.regName = QStringLiteral("HW");
    addr.addrText = text;
    return addr;
}

// One step of OK's checks, made to fail: the checks run in the order of
// the steps, and a step's refusal names its field.
struct Fault
{
    // Becomes the name of the data row in acceptOrder_data, so a failure report tells which step
    // of the checks broke.
    const char* name;
    // The numbers rise through the list returned by Faults(). acceptOrder relies on that when it
    // walks the list once and takes one step from each later group.
    int group;                                    // steps of one group exclude each other
    // Finds its widgets by object name and may run after the makers of earlier groups. It
    // therefore has to switch on the boxes its own check depends on, and must leave the earlier
    // faults in place.
    std::function<void(QWidget*)> make;
    // A function rather than a finished string, because Qt Test calls acceptOrder_data, and with
    // it Faults(), before init() has opened the project. The text is worked out only when the test
    // body compares it.
    std::function<QString()> refusal;
    // The notification is a bit (1) or a register (2), never both: faults
    // of the two sides do not go together.
    int side = 0;
};

// Constant limits that need no validator to be typed in.
void Constants(QWidget* dialog, const char* lower, const char* upper, const QString& low, const QString& high)
{
    // Both edits lose their validator before either is filled. Call this after the data type and
    // the register box are set, because changing either of those rewrites the text of the same
    // edits.
    for (const char* name : {lower, upper})
        Edit(dialog, name)->setValidator(nullptr);
    Fill(dialog, lower, low);
    Fill(dialog, upper, high);
}

// The list in the order in which OK is expected to check. Position and group number both carry
// meaning: a new step goes where its check runs, and gets a group of its own unless it cannot be
// combined with a neighbour. acceptOrder_data turns each entry into a row by its index.
QList<Fault> Faults()
{
    // Two lambdas in one: the outer runs while the list is built and captures the label, the inner
    // runs when the refusal is compared. Capturing the bare pointer is enough because the labels
    // are string literals, which live as long as the program.
    const auto word = [](const char* label) { return [label] { return AddressFailure(label, true, BadWord); }; };
    const auto bit = [](const char* label) { return [label] { return AddressFailure(label, false, BadBit); }; };
    const auto text = [](const char* message) { return [message] { return QString::fromUtf8(message); }; };
    // Switches the input range on and then chooses registers (true) or constants (false). The
    // makers call it before they fill the edits, since switching the second box replaces the
    // edits' text.
    const auto range = [](QWidget* d, bool variable) {
        Check(d, "ckbInputRangeCheck")->setChecked(true);
        Check(d, "ckbIsInputRangeVariable")->setChecked(variable);
    };
    // The same preparation for the over-range limits, which have their own pair of boxes and
    // edits.
    const auto limits = [](QWidget* d, bool variable) {
        Check(d, "ckbOverRangeColor")->setChecked(true);
        Check(d, "ckbIsThresholdVariable")->setChecked(variable);
    };
    return {
        {"write address", 0, [](QWidget* d) { Fill(d, "editWriteAddr", BadWord); }, word("写入地址-")},
        // the write address is always required
        {"write address empty", 0, [](QWidget* d) { Fill(d, "editWriteAddr", ""); },
         [] { return AddressFailure("写入地址-", true, QString()); }},
        {"write offset", 1,
         [](QWidget* d) {
             // The offset box is hidden from the user, but setChecked works on a hidden widget.
             // The row expects the offset to be checked at OK as soon as the box is on, visible or
             // not.
             Check(d, "ckbWOffsetAddr")->setChecked(true);
             Fill(d, "editWOffsetAddr", BadWord);
         },
         word("写入偏移地址-")},
        {"monitor address", 2,
         [](QWidget* d) {
             // Unchecking comes first: while the box is checked OK takes the write address for the
             // monitor address and ignores this edit, as sameAddress shows, so BadWord alone would
             // cause no refusal.
             Check(d, "ckbWRSameAddr")->setChecked(false);
             Fill(d, "editReadAddr", BadWord);
         },
         word("监视地址-")},
        {"monitor offset", 3,
         [](QWidget* d) {
             // The same-address box is left alone here. In this step's own row it is still
             // checked, so the row also shows that the monitor offset is checked when both
             // addresses are the same.
             Check(d, "ckbROffsetAddr")->setChecked(true);
             Fill(d, "editROffsetAddr", BadWord);
         },
         word("监视偏移地址-")},
        {"gain empty", 4,
         [](QWidget* d) {
             // Scaling has to be on for its edits to be checked. Only the gain is emptied, so the
             // offset cannot be the cause of the refusal.
             Check(d, "ckbZoom")->setChecked(true);
             Fill(d, "editGain", "");
         },
         text("范围选项卡-增益不能为空!")},
        {"offset empty", 4,
         [](QWidget* d) {
             // Only the offset is emptied. A new object has the gain "1", so the gain's own check
             // passes and the offset is the one refused.
             Check(d, "ckbZoom")->setChecked(true);
             Fill(d, "editOffset", "");
         },
         text("范围选项卡-偏移量不能为空!")},
        {"minimum register", 5,
         [range](QWidget* d) {
             range(d, true);
             // Both registers are made bad, and the refusal names the minimum: this pins the order
             // of the two checks inside the group.
             Fill(d, "editInputMinValue", BadWord);
             Fill(d, "editInputMaxValue", BadWord);
         },
         word("范围选项卡-最小值地址")},
        {"maximum register", 5,
         [range](QWidget* d) {
             range(d, true);
             // The minimum gets a valid register so that the check gets past it and reaches the
             // bad maximum.
             Fill(d, "editInputMinValue", "HW8");
             Fill(d, "editInputMaxValue", BadWord);
         },
         word("范围选项卡-最大值地址")},
        {"minimum empty", 5,
         [range](QWidget* d) {
             range(d, false);
             // With both constants empty the minimum is expected to be named first, as with the
             // registers.
             Constants(d, "editInputMinValue", "editInputMaxValue", "", "");
         },
         text("范围选项卡-最小值不能为空!")},
        {"maximum empty", 5,
         [range](QWidget* d) {
             range(d, false);
             // A minimum of "1" passes, which leaves the missing maximum as the only reason to
             // refuse.
             Constants(d, "editInputMinValue", "editInputMaxValue", "1", "");
         },
         text("范围选项卡-最大值不能为空!")},
        {"minimum not below maximum", 5,
         [range](QWidget* d) {
             range(d, false);
             // Equal values are the closest case that is still refused: the minimum has to be
             // strictly below the maximum.
             Constants(d, "editInputMinValue", "editInputMaxValue", "10", "10");
         },
         text("范围选项卡-最大值不能小于或等于最小值!")},
        {"lower limit register", 6,
         [limits](QWidget* d) {
             limits(d, true);
             // Both limit registers are bad and the lower one is named, so the order within this
             // pair is pinned as well.
             Fill(d, "editLowerLimitValue", BadWord);
             Fill(d, "editUpperLimitValue", BadWord);
         },
         word("范围选项卡-下限值地址")},
        {"upper limit register", 6,
         [limits](QWidget* d) {
             limits(d, true);
             // A valid lower register lets the check go on to the upper one.
             Fill(d, "editLowerLimitValue", "HW8");
             Fill(d, "editUpperLimitValue", BadWord);
         },
         word("范围选项卡-上限值地址")},
        {"lower limit empty", 6,
         [limits](QWidget* d) {
             limits(d, false);
             Constants(d, "editLowerLimitValue", "editUpperLimitValue", "", "");
         },
         text("范围选项卡-下限值不能为空!")},
        {"upper limit empty", 6,
         [limits](QWidget* d) {
             limits(d, false);
             // The lower limit passes with "1", so only the empty upper limit is left to refuse.
             Constants(d, "editLowerLimitValue", "editUpperLimitValue", "1", "");
         },
         text("范围选项卡-上限值不能为空!")},
        {"lower limit above upper", 6,
         [limits](QWidget* d) {
             limits(d, false);
             // Unlike the input range, equal limits are allowed, so 10 and 10 would pass. 11 over
             // 10 is the smallest whole-number step that is refused.
             Constants(d, "editLowerLimitValue", "editUpperLimitValue", "11", "10");
         },
         text("范围选项卡-上限值不能小于下限值!")},
        {"touch bit", 7,
         [](QWidget* d) {
             Check(d, "ckbTouchBitCtrl")->setChecked(true);
             Fill(d, "editTouchBitCtrl", BadBit);
         },
         bit("触摸选项卡-控制位地址")},
        {"notification bit", 8,
         [](QWidget* d) {
             Check(d, "ckbInformBit")->setChecked(true);
             Fill(d, "editInformBitAddr", BadBit);
         },
         bit("触摸选项卡-通知位地址-"), 1},
        {"notification register", 9,
         [](QWidget* d) {
             Check(d, "ckbInformReg")->setChecked(true);
             Fill(d, "editInformRegAddr", BadWord);
         },
         word("触摸选项卡-通知寄存器地址-"), 2},
        {"display bit", 10,
         [](QWidget* d) {
             Check(d, "ckbShowBitCtrl")->setChecked(true);
             Fill(d, "editShowBitCtrl", BadBit);
         },
         bit("显示选项卡-控制位地址-")},
        {"notification value", 11,
         [](QWidget* d) {
             // after the register's own step: a faulty register stays faulty
             Check(d, "ckbInformReg")->setChecked(true);
             // In this step's own row the edit is still empty, and HW7 lets OK get past the
             // register to the empty value. In the row of the notification register the edit
             // already holds BadWord. Writing HW7 over it would remove the fault whose refusal
             // that row expects.
             if (Edit(d, "editInformRegAddr")->text().isEmpty())
                 Fill(d, "editInformRegAddr", "HW7");
             Fill(d, "editInformValue", "");
         },
         text("触摸选项卡-通知寄存器-设置值 不能为空!"), 2},
        {"flashing bit", 12,
         [](QWidget* d) {
             // An index other than 0 is needed: with index 0 the box for flashing under control of
             // a bit is hidden and OK clears the bit, as writeBack shows.
             Combo(d, "cbFlashingState")->setCurrentIndex(1);
             Check(d, "ckbEnControlFlashing")->setChecked(true);
             Fill(d, "editControlFlashingAddr", BadBit);
         },
         bit("位控制闪烁地址")},
    };
}

} // namespace

// Each test builds its dialog on an object placed in a freshly opened project, reaches the widgets
// by object name and reads the outcome from Value(), from the recorded messages or from the undo
// stack. Dialogs are locals of the test body, so they are gone before cleanup() closes the project
// they refer to.
class TestNumberInputDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The control number is set before the object is placed. Its default of 7 is what appears as
    // "NumIn0007" in the dialog. The 80 by 40 rectangle differs on purpose from the preview's 100
    // by 100, so throughDispatcher can tell whether the object kept its own size. Tests do not
    // delete the object they get.
    NumberInput* AddInput(qint16 number = 7)
    {
        auto* input = new NumberInput(QRectF(-40, -20, 80, 40));
        input->SetControlNo(number);
        return m_Prj.Place(input);
    }

private Q_SLOTS:
    // Runs once, before the first test and its data function. Opening and closing the project is
    // left to init() and cleanup(), which run around every test and every data row.
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // Set again for each row, before the project is opened, so that the Chinese texts expected
        // below do not depend on which test ran earlier.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open();
        m_Prj.Settle();
    }

    // Qt Test calls this after a failed row too, so a failure does not leave its project open for
    // the next row.
    void cleanup() { m_Prj.Close(); }

    // ---- The form, before the dialog fills anything ----

    void formAsBuilt()
    {
        // A plain QDialog carries the form, so the constructor of NumberInputDlg does not run.
        // What is compared here comes from the form file alone, and a difference in the later
        // tests can be traced to the dialog's code.
        QDialog dialog;
        Ui::NumberInputDlg form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("NumberInputDlg"));
        QCOMPARE(dialog.size(), QSize(660, 450));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("数值输入"));
        QStringList pages;
        for (int i = 0; i < form.tabControlSetting->count(); ++i)
            pages << form.tabControlSetting->tabText(i);
        QCOMPARE(pages, (QStringList{"功能", "范围", "外观", "触摸", "显示"}));
        QCOMPARE(form.tabControlSetting->currentIndex(), 0);
        QCOMPARE(form.tabTextImg->currentIndex(), 0);
        // The range of 1 to 99 covers the times used by the other tests, 25 and 30. A value set
        // outside it would be clamped by the spin box without any message.
        QCOMPARE(form.spinAutoCloseTime->value(), 10);
        QCOMPARE(form.spinAutoCloseTime->minimum(), 1);
        QCOMPARE(form.spinAutoCloseTime->maximum(), 99);
        QCOMPARE(form.spinTotalDigits->minimum(), 1);
        QCOMPARE(form.spinTotalDigits->maximum(), 10);
        // One less than the most total digits, 10, so at least one digit stays before the point.
        // The dialog keeps the same distance when the total is lowered, for example to a maximum
        // of 1 for a total of 2.
        QCOMPARE(form.spinFracDigits->maximum(), 9);
        QCOMPARE(form.ckbWOffsetAddr->text(), QStringLiteral("地址偏移"));
        QCOMPARE(form.ckbROffsetAddr->text(), QStringLiteral("地址偏移"));
        QVERIFY(!form.editControlID->isEnabled());
        // The form brings no data types; the dialog adds them in code. This is why englishTexts
        // checks an entry of this list besides the captions.
        QCOMPARE(form.cbDateType->count(), 0);
        // Check boxes, radio buttons and push buttons all derive from QAbstractButton, so one
        // search covers them. Nothing is preset in the form: the release trigger that
        // opensOnDefaults finds selected was set from the object.
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    }

    void englishTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::newRow("title") << "" << "Numerical Input";
        QTest::newRow("kind") << "lbControlType" << "Numerical Input:";
        QTest::newRow("prompt") << "lbPrompt" << "Input and Display Register Value";
        QTest::newRow("minimum") << "lbInputMinValue" << "Minimum:";
        QTest::newRow("maximum") << "lbInputMaxValue" << "Maximum:";
        QTest::newRow("confirm") << "ckbNeedConfirm" << "Need confirm";
        QTest::newRow("auto close") << "lbAutoClose" << "Auto close";
        QTest::newRow("seconds") << "lbAutoCloseUnit" << "s";
        QTest::newRow("same address") << "ckbWRSameAddr" << "Monitor Address Identical to Write Address";
        QTest::newRow("password") << "ckbPswInputMode" << "Password Input Mode";
        QTest::newRow("keyboard") << "ckbKBShowValue" << "Keyboard Show Initial Value";
        QTest::newRow("restrict") << "ckbInputRangeCheck" << "Restrict Input Range";
        QTest::newRow("trigger") << "groupBox" << "Trigger Mode";
        QTest::newRow("limits variable") << "ckbIsThresholdVariable" << "Limit Range Variable";
    }

    void englishTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        // The translation has to be in place before the dialog is constructed, because the form's
        // captions are translated while it is set up. Declared first, it is also destroyed last,
        // after the dialog.
        ScopedTranslation translation;
        // Without this check a translation that did not load would show up as a set of wrong
        // captions instead of naming the real cause.
        QVERIFY(translation.Loaded());
        NumberInputDlg dialog(AddInput());
        QCOMPARE(Caption(&dialog, name), english);
        // The two lists are checked in every row, whatever caption the row names, since they hold
        // item texts and do not fit the caption table.
        QCOMPARE(Combo(&dialog, "cbDateType")->itemText(4), QStringLiteral("16-Bit BCD"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->itemText(3), QStringLiteral("Background Switch"));
    }

    // A refusal of this dialog's own, in the English interface.
    void englishRefusal()
    {
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        NumberInputDlg dialog(AddInput());
        Check(&dialog, "ckbInputRangeCheck")->setChecked(true);
        // 10 and 10 fail only the last check of the input range, the comparison, so this one
        // message is reached with everything before it passing.
        Constants(&dialog, "editInputMinValue", "editInputMaxValue", "10", "10");
        PressOk(&dialog);
        // Comparing the whole list also demands that a single message was shown.
        QCOMPARE(m_Prj.Ui()->MessageTexts(),
                 QStringList{"Range tab-the maximum cannot be less than or equal to the minimum!"});
    }

    // ---- The dialog ----

    // A new object opens on its defaults; the offsets are never offered.
    void opensOnDefaults()
    {
        NumberInputDlg dialog(AddInput());
        // The name is made from the prefix and the control number padded to four digits: 7 gives
        // NumIn0007 and, in opensOnRecord, 12 gives NumIn0012.
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("NumIn0007"));
        QCOMPARE(Combo(&dialog, "cbDateType")->currentText(), QStringLiteral("16位正整数"));
        QCOMPARE(Combo(&dialog, "cbShowType")->currentText(), QStringLiteral("16位十进制正整数"));
        QCOMPARE(Spin(&dialog, "spinTotalDigits")->value(), 5);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->value(), 0);
        // The sample has one 8 for each digit, so five total digits without a fraction give five
        // of them.
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("88888"));
        // The preview has a size of its own, not the 80 by 40 of the object it was filled from.
        // Code that copies the preview back must not copy this size with it.
        QCOMPARE(dialog.Preview()->boundingRect().size(), QSizeF(100, 100));
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW0"));
        QVERIFY(Check(&dialog, "ckbWRSameAddr")->isChecked());
        // Edit and button are both disabled because the same-address box is checked: the monitor
        // address then has no value of its own to enter.
        QVERIFY(!Edit(&dialog, "editReadAddr")->isEnabled());
        QVERIFY(!Child<QWidget>(&dialog, "btnReadAddr")->isEnabled());
        // Both pairs of constants open on the full range of the data type, here 0 to 65535 for an
        // unsigned 16-bit value, although neither feature is switched on.
        QCOMPARE(Edit(&dialog, "editLowerLimitValue")->text(), QStringLiteral("0"));
        QCOMPARE(Edit(&dialog, "editUpperLimitValue")->text(), QStringLiteral("65535"));
        QCOMPARE(Edit(&dialog, "editInputMinValue")->text(), QStringLiteral("0"));
        QCOMPARE(Edit(&dialog, "editInputMaxValue")->text(), QStringLiteral("65535"));
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnRelease")->isChecked());
        QVERIFY(!Child<QWidget>(&dialog, "spinAutoCloseTime")->isEnabled());
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 4);
        // Apart from the offsets, several of these belong to features that are off in a new
        // object. The scaling button, for instance, appears with ckbZoom and the invalid flag with
        // touch grade control.
        for (const char* hidden : {"ckbWOffsetAddr", "editWOffsetAddr", "btnWOffsetAddr", "ckbROffsetAddr",
                                   "editROffsetAddr", "btnROffsetAddr", "editUnit", "editGain", "btnZoomCalculate",
                                   "editLowerLimitValue", "editInputMinValue", "btnInputMinValue", "ckbEnInvalidFlag",
                                   "editText"})
            QVERIFY2(!Shown(&dialog, hidden), hidden);
    }

    // A record with registers for its limits: the edits show the registers,
    // the constants they remember are the data type's range.
    void opensOnRecord()
    {
        // The record has to be complete before the dialog is constructed, because the constructor
        // fills the widgets from it. Values are chosen unlike the defaults, so a field that was
        // not read shows up.
        NumberInput* input = AddInput(12);
        input->dataType = 3;
        // The record stores a format code, not the position in the list, so the code is looked up
        // from the format's text.
        input->showFormat = quint8(Utility::GetShowFormat(QStringLiteral("32位十进制整数")));
        input->totalDigits = 8;
        input->fracDigits = 3;
        input->pswInputMode = true;
        input->writeAddr = Word("12");
        input->wrSameAddr = false;
        input->readAddr = Word("30");
        input->triggerOnPress = true;
        input->needConfirm = true;
        input->confirmTime = 25;
        input->kbShowValue = true;
        input->inputRangeCheck = true;
        input->inputRangeVariable = true;
        // A constant that differs from the data type's range. While registers are in use it is not
        // kept: after the switch back to constants at the end of the test the edit shows
        // -2147483648 and not 5.
        input->inputMin = QStringLiteral("5");
        input->inputMinAddr = Word("40");
        input->inputMaxAddr = Word("41");
        input->overRangeColor = true;
        // The register box of this pair stays off, so this constant is shown as it is. That makes
        // it the counterpart of the input range, whose stored constant is replaced.
        input->lowerLimit = QStringLiteral("7");
        NumberInputDlg dialog(input);
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("NumIn0012"));
        QCOMPARE(Combo(&dialog, "cbDateType")->currentIndex(), 3);
        QCOMPARE(Spin(&dialog, "spinTotalDigits")->value(), 8);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->value(), 3);
        QVERIFY(Check(&dialog, "ckbPswInputMode")->isChecked());
        // Eight digits give eight asterisks. The three fraction digits add no point, because the
        // password sample stands for digits only.
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("********"));
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW12"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW30"));
        QVERIFY(Edit(&dialog, "editReadAddr")->isEnabled());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnPress")->isChecked());
        QVERIFY(Child<QWidget>(&dialog, "spinAutoCloseTime")->isEnabled());
        QCOMPARE(Spin(&dialog, "spinAutoCloseTime")->value(), 25);
        QVERIFY(Check(&dialog, "ckbKBShowValue")->isChecked());
        QCOMPARE(Edit(&dialog, "editInputMinValue")->text(), QStringLiteral("HW40"));
        QCOMPARE(Edit(&dialog, "editInputMaxValue")->text(), QStringLiteral("HW41"));
        QVERIFY(Shown(&dialog, "btnInputMinValue") && Shown(&dialog, "btnInputMaxValue"));
        QCOMPARE(Edit(&dialog, "editLowerLimitValue")->text(), QStringLiteral("7"));
        QVERIFY(!Shown(&dialog, "btnLowerLimitValue"));
        Check(&dialog, "ckbIsInputRangeVariable")->setChecked(false);
        // The range of a signed 32-bit value, which data type 3 is. It replaces both registers in
        // the edits at once.
        QCOMPARE(Edit(&dialog, "editInputMinValue")->text(), QStringLiteral("-2147483648"));
        QCOMPARE(Edit(&dialog, "editInputMaxValue")->text(), QStringLiteral("2147483647"));
    }

    // The sample follows digits, format and password mode at once.
    void sample_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("fraction");
        QTest::addColumn<int>("format");   // index in the offered formats
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<int>("fractionShown");
        // The total counts digits and not the point: 5 with 2 after the point leaves 3 before it,
        // hence "888.88".
        QTest::newRow("5.2") << 5 << 2 << 0 << false << "888.88" << 2;
        // Password mode changes only how the sample looks. The fraction of 2 stays set, as the
        // last column demands.
        QTest::newRow("5.2 password") << 5 << 2 << 0 << true << "*****" << 2;
        // Leaving the decimal format sets the fraction to 0 instead of only hiding it, so all five
        // digits stand without a point.
        QTest::newRow("hexadecimal drops the fraction") << 5 << 2 << 1 << false << "88888" << 0;
        QTest::newRow("binary, password") << 3 << 2 << 3 << true << "***" << 0;
        // A total of 4 limits the fraction to 3. The requested 4 is cut to that, which leaves one
        // digit before the point: "8.888".
        QTest::newRow("fraction below the total") << 4 << 4 << 0 << false << "8.888" << 3;
    }

    void sample()
    {
        QFETCH(int, total);
        QFETCH(int, fraction);
        QFETCH(int, format);
        QFETCH(bool, password);
        QFETCH(QString, sample);
        QFETCH(int, fractionShown);
        NumberInputDlg dialog(AddInput());
        Spin(&dialog, "spinTotalDigits")->setValue(total);
        // The spin box clamps what it is given to its current maximum, which follows the total. In
        // the last row the total of 4 has already lowered that maximum to 3.
        Spin(&dialog, "spinFracDigits")->setValue(fraction);
        // Chosen after the fraction, so that the hexadecimal and binary rows have a fraction of 2
        // to lose.
        Combo(&dialog, "cbShowType")->setCurrentIndex(format);
        Check(&dialog, "ckbPswInputMode")->setChecked(password);
        QCOMPARE(dialog.Preview()->sampleText, sample);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->value(), fractionShown);
        // Only the first format, the decimal one, has a fraction here; the others disable the edit
        // besides setting it to 0.
        QCOMPARE(Spin(&dialog, "spinFracDigits")->isEnabled(), format == 0);
        QCOMPARE(dialog.Preview()->pswInputMode, password);
        // lowering the total lowers the fraction's maximum with it
        Spin(&dialog, "spinTotalDigits")->setValue(2);
        // With a total of 2 the maximum is 1. This is expected in every row, including those whose
        // format has disabled the edit.
        QCOMPARE(Spin(&dialog, "spinFracDigits")->maximum(), 1);
    }

    // Per data type: the formats offered, the most digits and the range
    // every constant edit shows; the type reaches the value only at OK.
    void dataTypeRules_data() { AddNumberTypeRows(); }

    // The columns and rows come from AddNumberTypeRows, which aNewDataTypeStartsWithoutFraction
    // uses as well. A new data type added there is checked by both tests.
    void dataTypeRules()
    {
        QFETCH(int, type);
        QFETCH(QStringList, formats);
        QFETCH(int, digits);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        NumberInputDlg dialog(AddInput());
        Combo(&dialog, "cbDateType")->setCurrentIndex(type);
        QCOMPARE(Items(Combo(&dialog, "cbShowType")), formats);
        QCOMPARE(Spin(&dialog, "spinTotalDigits")->maximum(), digits);
        QCOMPARE(Edit(&dialog, "editLowerLimitValue")->text(), lower);
        QCOMPARE(Edit(&dialog, "editUpperLimitValue")->text(), upper);
        QCOMPARE(Edit(&dialog, "editInputMinValue")->text(), lower);
        QCOMPARE(Edit(&dialog, "editInputMaxValue")->text(), upper);
        // The preview still has the object's data type although lists and edits have already
        // changed. Not every field waits like this: the sample text and the fraction digits follow
        // the widgets at once.
        QCOMPARE(dialog.Preview()->dataType, quint8(0));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Value().data.dataType, quint8(type));
        // No format was chosen by hand, so the first one offered for the new type has to be the
        // one written.
        QCOMPARE(dialog.Value().data.showFormat, quint8(Utility::GetShowFormat(formats.first())));
        QCOMPARE(dialog.Value().data.fracDigits, quint8(0));
    }

    // A data type chosen anew starts on its first format without fraction
    // digits, whatever the type before had.
    void aNewDataTypeStartsWithoutFraction_data() { AddNumberTypeRows(); }
    void aNewDataTypeStartsWithoutFraction()
    {
        // QFETCH goes by column name, so the range columns of the shared rows can be left out
        // here.
        QFETCH(int, type);
        QFETCH(QStringList, formats);
        QFETCH(int, digits);
        NumberInput* input = AddInput();
        // before: a signed type of another width, two of five digits after the point
        input->dataType = type == 2 ? 3 : 2;
        // The format matches the type set just above: type 3 goes with the signed 32-bit decimal
        // format, type 2 with the signed 16-bit one. The starting type differs from the row's type
        // in every case. Otherwise setCurrentIndex would change nothing and the rule under test
        // would not run.
        input->showFormat = quint8(Utility::GetShowFormat(type == 2 ? QStringLiteral("32位十进制整数")
                                                                    : QStringLiteral("16位十进制整数")));
        input->totalDigits = 5;
        input->fracDigits = 2;
        NumberInputDlg dialog(input);
        // Confirms the starting point: the fraction is in effect before the type changes, so the 0
        // found afterwards is the result of the change.
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("888.88"));
        Combo(&dialog, "cbDateType")->setCurrentIndex(type);
        QCOMPARE(Combo(&dialog, "cbShowType")->currentText(), formats.first());
        QCOMPARE(int(dialog.Preview()->fracDigits), 0);
        QCOMPARE(Spin(&dialog, "spinFracDigits")->value(), 0);
        // The first format of each type allows a fraction. It starts at 0 but stays open for
        // editing.
        QVERIFY(Spin(&dialog, "spinFracDigits")->isEnabled());
        // The total of 5 is kept unless the new type allows fewer digits. With a most of 4, for
        // example, the sample would shrink to "8888".
        QCOMPARE(dialog.Preview()->sampleText, QString(qMin(5, digits), QLatin1Char('8')));
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.Value().data.fracDigits), 0);
        QCOMPARE(dialog.Value().data.showFormat, quint8(Utility::GetShowFormat(formats.first())));
    }

    // Either pair of limits: registers remember the typed constants, which
    // come back with constants; the address buttons only while both boxes
    // are checked.
    void limitSwitch_data()
    {
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lowerButton");
        QTest::newRow("input range") << "ckbInputRangeCheck" << "ckbIsInputRangeVariable" << "editInputMinValue"
                                     << "editInputMaxValue" << "btnInputMinValue";
        QTest::newRow("limits") << "ckbOverRangeColor" << "ckbIsThresholdVariable" << "editLowerLimitValue"
                                << "editUpperLimitValue" << "btnLowerLimitValue";
    }

    void limitSwitch()
    {
        QFETCH(QString, used);
        QFETCH(QString, variable);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, lowerButton);
        NumberInput* input = AddInput();
        // Both lower registers get the same address, so either row can expect "HW20" whichever
        // pair it works on. The upper registers stay unset and give the empty edit checked below.
        input->inputMinAddr = Word("20");
        input->lowerLimitAddr = Word("20");
        NumberInputDlg dialog(input);
        Child<QCheckBox>(&dialog, used)->setChecked(true);
        // isHidden() tells whether the widget itself was hidden. It works here although the dialog
        // is not on screen, where isVisible() would be false for everything.
        QVERIFY(Child<QWidget>(&dialog, lowerButton)->isHidden());
        // Typed before the switch, so there is a constant to remember. The lower edit then goes
        // from "12" to "HW20" and back to "12", the upper from "65535" to empty and back to
        // "65535".
        Child<QLineEdit>(&dialog, lower)->setText(QStringLiteral("12"));
        Child<QCheckBox>(&dialog, variable)->setChecked(true);
        QVERIFY(!Child<QWidget>(&dialog, lowerButton)->isHidden());
        QCOMPARE(Child<QLineEdit>(&dialog, lower)->text(), QStringLiteral("HW20"));
        // An unset register shows as an empty edit; the constant that stood there must not be left
        // behind as if it were an address.
        QCOMPARE(Child<QLineEdit>(&dialog, upper)->text(), QString());
        Child<QCheckBox>(&dialog, variable)->setChecked(false);
        QCOMPARE(Child<QLineEdit>(&dialog, lower)->text(), QStringLiteral("12"));
        QCOMPARE(Child<QLineEdit>(&dialog, upper)->text(), QStringLiteral("65535"));
        QVERIFY(Child<QWidget>(&dialog, lowerButton)->isHidden());
        // Switching the feature off hides the edits and the register box together, not only the
        // address button.
        Child<QCheckBox>(&dialog, used)->setChecked(false);
        QVERIFY(Child<QWidget>(&dialog, lower)->isHidden());
        QVERIFY(Child<QWidget>(&dialog, variable)->isHidden());
    }

    // The monitor address follows the write address while the box is
    // checked: the text at once, the record at OK.
    void sameAddress()
    {
        NumberInputDlg dialog(AddInput());
        Fill(&dialog, "editWriteAddr", "HW20");
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW20"));
        Check(&dialog, "ckbWRSameAddr")->setChecked(false);
        QVERIFY(Edit(&dialog, "editReadAddr")->isEnabled());
        Fill(&dialog, "editReadAddr", "HW40");
        // With the box off the two addresses are independent: the write address moves to HW21 and
        // the monitor address stays at HW40.
        Fill(&dialog, "editWriteAddr", "HW21");
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW40"));
        // Checking the box again copies the current write address at once, without waiting for the
        // next edit, and the separate HW40 is dropped from the edit.
        Check(&dialog, "ckbWRSameAddr")->setChecked(true);
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW21"));
        QVERIFY(!Edit(&dialog, "editReadAddr")->isEnabled());
        // whatever the monitor edit shows, OK takes the write address
        Fill(&dialog, "editReadAddr", BadWord);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The record holds the bare number; the register name is kept in its own field. BadWord
        // was in the monitor edit at that moment and caused no refusal, so that edit was not
        // parsed.
        QCOMPARE(dialog.Value().data.readAddr.addrText, QStringLiteral("21"));
        QCOMPARE(dialog.Value().data.writeAddr.addrText, QStringLiteral("21"));
        QVERIFY(dialog.Value().data.wrSameAddr);
    }

    // The address buttons fill the record and the edit they stand by; the
    // write address's fills the monitor address too while they are the same.
    void addressButtons()
    {
        NumberInputDlg dialog(AddInput());
        QString typed;
        // Stands in for the modal loop of a dialog opened from this one. The text is captured by
        // reference, so the test can set a new address before each click without installing the
        // handler again.
        m_Prj.Ui()->onExec = [&](QDialog* nested) {
            auto* picker = qobject_cast<AddressInputDlg*>(nested);
            if (!picker)
                return int(QDialog::Rejected);
            // Only the number is entered. The picker supplies the register name, which is why 15
            // comes back as HW15 in the edit.
            Child<QLineEdit>(picker, "editRegAddr")->setText(typed);
            Child<QPushButton>(picker, "btnOK")->click();
            // The picker's own result is passed on, so an address it refuses would not count as
            // accepted.
            return picker->result();
        };
        typed = QStringLiteral("15");
        Child<QPushButton>(&dialog, "btnWriteAddr")->click();
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), QStringLiteral("HW15"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW15"));
        // The record already has the new address although OK of this dialog was not pressed. A
        // picked address goes straight into the value, while typed text is parsed only at OK.
        QCOMPARE(dialog.Value().data.readAddr.addrText, QStringLiteral("15"));
        // The address buttons of the input range are offered only with both boxes checked, first
        // the feature and then the registers.
        Check(&dialog, "ckbInputRangeCheck")->setChecked(true);
        Check(&dialog, "ckbIsInputRangeVariable")->setChecked(true);
        typed = QStringLiteral("22");
        Child<QPushButton>(&dialog, "btnInputMaxValue")->click();
        const StcAddr& maximum = dialog.Value().data.inputMaxAddr;
        QCOMPARE(maximum.addrText, QStringLiteral("22"));
        QCOMPARE(Edit(&dialog, "editInputMaxValue")->text(), Utility::GetAddrText(maximum));
        // The maximum's button touches the maximum alone; the minimum still has no register.
        QVERIFY(Edit(&dialog, "editInputMinValue")->text().isEmpty());
    }

    // OK's checks in their order: the row's step fails and so does every
    // step of a later group, and the row's refusal is the one shown.
    void acceptOrder_data()
    {
        QTest::addColumn<int>("step");
        const QList<Fault> faults = Faults();
        // A row carries only its index. acceptOrder builds the list again and looks the step up
        // there, which works because Faults() gives the same order on every call.
        for (int i = 0; i < faults.size(); ++i)
            QTest::newRow(faults.at(i).name) << i;
    }

    void acceptOrder()
    {
        QFETCH(int, step);
        const QList<Fault> faults = Faults();
        NumberInput* input = AddInput();
        NumberInputDlg dialog(input);
        const Fault& fault = faults.at(step);
        // The row's own fault is made first and the later ones follow in list order. A maker that
        // looks at what is already there, such as the one for the notification value, depends on
        // this order.
        fault.make(&dialog);
        // Holds the group of the last fault made, so each later group adds only its first step.
        // Starting from "gain empty" in group 4, "offset empty" is passed over, "minimum register"
        // is made for group 5, the other four of that group are passed over, and group 6 follows.
        int group = fault.group;
        for (const Fault& later : faults) {
            // Matters only when the row itself is on one side. The row of the notification bit
            // leaves out the register and its value but still makes the display bit and the
            // flashing bit. A row before the notification has side 0 and makes both sides. Their
            // conflict does no harm there, since the refusal it expects comes earlier.
            const bool otherSide = fault.side && later.side && later.side != fault.side;
            if (later.group > group && !otherSide) {
                later.make(&dialog);
                group = later.group;
            }
        }
        PressOk(&dialog);
        // One message and no more: OK has to stop at the first failing step instead of reporting
        // the later ones too.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{faults.at(step).refusal()});
        QCOMPARE(m_Prj.Ui()->messages.first().title, QStringLiteral("警告"));
        QVERIFY(dialog.result() != QDialog::Accepted);
        // A refused OK must leave no trace: no backup of the project is marked as modified and the
        // object still has its old address.
        QVERIFY(!QNProject::AnyBackupModified());
        QCOMPARE(input->writeAddr.addrText, QStringLiteral("0"));
    }

    // The input range must leave room for an entry (compared in single
    // precision); the over-range limits may be equal.
    void limitOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("inputRange");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("range 9 to 10") << 0 << true << "9" << "10" << true;
        QTest::newRow("range 10 to 10") << 0 << true << "10" << "10" << false;
        // Near the top of the unsigned 32-bit range neighbouring single-precision values are 256
        // apart. Both numbers round to 4294967296, compare as equal and are refused, although the
        // typed integers differ by 1.
        QTest::newRow("range equal as floats") << 1 << true << "4294967294" << "4294967295" << false;
        QTest::newRow("range negative") << 2 << true << "-5" << "-4" << true;
        // Refused for the input range with the same numbers, accepted for the over-range limits;
        // the two comparisons must not be merged into one.
        QTest::newRow("limits 10 to 10") << 0 << false << "10" << "10" << true;
        QTest::newRow("limits 11 to 10") << 0 << false << "11" << "10" << false;
    }

    void limitOrder()
    {
        QFETCH(int, type);
        QFETCH(bool, inputRange);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(bool, accepted);
        NumberInputDlg dialog(AddInput());
        // The type comes before the constants because changing it puts its own range into all four
        // edits and would overwrite them.
        Combo(&dialog, "cbDateType")->setCurrentIndex(type);
        Check(&dialog, inputRange ? "ckbInputRangeCheck" : "ckbOverRangeColor")->setChecked(true);
        Constants(&dialog, inputRange ? "editInputMinValue" : "editLowerLimitValue",
                  inputRange ? "editInputMaxValue" : "editUpperLimitValue", lower, upper);
        PressOk(&dialog);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        if (!accepted)
            return;
        const NumberInputData& d = dialog.Value().data;
        // The constants are kept as the text that was typed, so "-5" comes back unchanged and not
        // as a rounded number.
        QCOMPARE(inputRange ? d.inputMin : d.lowerLimit, lower);
        QCOMPARE(inputRange ? d.inputMax : d.upperLimit, upper);
    }

    // Everything OK writes lands in the value; the object stays as it was.
    void writeBack()
    {
        // The record starts with registers and flags that OK is expected to clear or keep. On
        // empty fields the checks for cleared addresses at the end would pass without showing
        // anything.
        NumberInput* input = AddInput();
        input->wOffsetEnabled = true;
        input->wOffsetAddr = Word("3");
        input->rOffsetAddr = Word("4");
        input->inputMinAddr = Word("50");
        // A station unlike the one in the other pair shows that clearing an address empties its
        // name and number only, and that the two pairs are not mixed up.
        input->inputMinAddr.station = 5;
        input->lowerLimitAddr = Word("51");
        input->lowerLimitAddr.station = 6;
        input->conditions.touchBitCtrl.address.regName = QStringLiteral("HW_Bit");
        input->conditions.touchBitCtrl.address.addrText = QStringLiteral("1.0");
        input->flashing.bit.regName = QStringLiteral("HW_Bit");
        input->flashing.bit.addrText = QStringLiteral("2.0");
        // Set although the flashing mode is changed to 0 below, to show that OK clears both the
        // flag and the bit of a mode that is off.
        input->flashing.bitUsed = true;
        NumberInputDlg dialog(input);
        // Has to come before the fraction and the limits: a new data type sets the fraction to 0
        // and both pairs of constants to its range.
        Combo(&dialog, "cbDateType")->setCurrentIndex(2);
        Spin(&dialog, "spinFracDigits")->setValue(1);
        Check(&dialog, "ckbUnit")->setChecked(true);
        Fill(&dialog, "editUnit", "mm");
        Fill(&dialog, "editWriteAddr", "HW9");
        Check(&dialog, "ckbZoom")->setChecked(true);
        Fill(&dialog, "editGain", "0.5");
        Fill(&dialog, "editOffset", "-2");
        Check(&dialog, "ckbKBShowValue")->setChecked(true);
        Check(&dialog, "ckbInputRangeCheck")->setChecked(true);
        Fill(&dialog, "editInputMinValue", "-100");
        Fill(&dialog, "editInputMaxValue", "100");
        // The limits are switched on but not edited, so they are written as the range of the
        // chosen type, -32768 to 32767.
        Check(&dialog, "ckbOverRangeColor")->setChecked(true);
        Check(&dialog, "ckbNeedConfirm")->setChecked(true);
        Spin(&dialog, "spinAutoCloseTime")->setValue(30);
        Child<QRadioButton>(&dialog, "rdoBtnPress")->setChecked(true);
        // Grade control is switched on while bit control stays off, so the bit address stored
        // above has no use any more and is expected to be empty after OK.
        Check(&dialog, "ckbTouchGradeCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbTouchBitCtrl")->isChecked());
        QVERIFY(Shown(&dialog, "ckbEnInvalidFlag"));
        Check(&dialog, "ckbTouchGrade1")->setChecked(true);
        Check(&dialog, "ckbTouchGrade8")->setChecked(true);
        Check(&dialog, "ckbInformReg")->setChecked(true);
        Fill(&dialog, "editInformRegAddr", "HW7");
        Combo(&dialog, "cbInformDataType")->setCurrentIndex(1);
        Fill(&dialog, "editInformValue", "3");
        // With index 0 there is no flashing to control, so the box for the control bit disappears.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(0);
        QVERIFY(!Shown(&dialog, "ckbEnControlFlashing"));
        PressOk(&dialog);
        // On failure the texts of the refusals are printed, which names the field that stopped OK.
        QVERIFY2(m_Prj.Ui()->messages.isEmpty(), qPrintable(m_Prj.Ui()->MessageTexts().join('|')));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(QNProject::IsBackupModified(5));
        const NumberInputData& d = dialog.Value().data;
        QCOMPARE(d.dataType, quint8(2));
        QCOMPARE(d.fracDigits, quint8(1));
        QCOMPARE(d.sampleText, QStringLiteral("8888.8"));
        QVERIFY(d.showUnit);
        QCOMPARE(d.unit, QStringLiteral("mm"));
        QCOMPARE(d.writeAddr.addrText, QStringLiteral("9"));
        // The monitor address was not entered. It is written from HW9 because the same-address box
        // is still checked from the defaults.
        QCOMPARE(d.readAddr.addrText, QStringLiteral("9"));
        QVERIFY(d.zoom);
        QCOMPARE(d.gain, QStringLiteral("0.5"));
        QCOMPARE(d.offset, QStringLiteral("-2"));
        QVERIFY(d.kbShowValue);
        QVERIFY(d.inputRangeCheck && !d.inputRangeVariable);
        QCOMPARE(d.inputMin, QStringLiteral("-100"));
        QCOMPARE(d.inputMax, QStringLiteral("100"));
        QVERIFY(d.overRangeColor && !d.thresholdVariable);
        QCOMPARE(d.lowerLimit, QStringLiteral("-32768"));
        QCOMPARE(d.upperLimit, QStringLiteral("32767"));
        // constants read no register; the registers keep their station
        QVERIFY(d.inputMinAddr.addrText.isEmpty() && d.inputMinAddr.regName.isEmpty());
        QCOMPARE(d.inputMinAddr.station, qint16(5));
        QVERIFY(d.lowerLimitAddr.addrText.isEmpty());
        QCOMPARE(d.lowerLimitAddr.station, qint16(6));
        QVERIFY(d.needConfirm);
        QCOMPARE(d.confirmTime, quint8(30));
        QVERIFY(d.triggerOnPress);
        QVERIFY(d.conditions.touchGradeCtrl.enable && !d.conditions.touchBitCtrl.enable);
        // Each grade has one bit, starting with grade 1 at bit 0: grade 1 gives 0x01, grade 8
        // gives 0x80, together 0x81.
        QCOMPARE(int(d.conditions.touchGradeCtrl.userLevel), 0x81);
        QVERIFY(d.conditions.touchBitCtrl.address.addrText.isEmpty());
        QVERIFY(d.conditions.informWord.enable);
        QCOMPARE(d.conditions.informWord.dataType, quint8(1));
        QCOMPARE(d.conditions.informWord.value, QStringLiteral("3"));
        QCOMPARE(d.flashing.mode, quint8(0));
        QVERIFY(!d.flashing.bitUsed);
        QVERIFY(d.flashing.bit.addrText.isEmpty());
        // the hidden offsets keep their flags and lose their registers
        QVERIFY(d.wOffsetEnabled);
        QVERIFY(d.wOffsetAddr.addrText.isEmpty());
        QVERIFY(d.rOffsetAddr.addrText.isEmpty());
        // OK writes to the dialog's value only. Carrying it over to the object, as one undo step,
        // is left to the caller; throughDispatcher follows that part.
        QCOMPARE(input->dataType, quint8(0));
        QCOMPARE(input->writeAddr.addrText, QStringLiteral("0"));
        QCOMPARE(input->wOffsetAddr.addrText, QStringLiteral("3"));
    }

    // Limits of a feature that is off are neither checked nor changed.
    void unusedLimitsKeepRegisters()
    {
        NumberInput* input = AddInput();
        input->inputRangeVariable = true;
        // An address that would be refused if it were looked at. That OK accepts the dialog shows
        // that the check depends on the feature's own box, not on the register flag.
        input->inputMinAddr = Word(BadWord);
        input->thresholdVariable = true;
        input->upperLimitAddr = Word("60");
        NumberInputDlg dialog(input);
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const NumberInputData& d = dialog.Value().data;
        QVERIFY(!d.inputRangeCheck && d.inputRangeVariable);
        // Compare writeBack, where the features are on with constants and the registers are
        // emptied. With the feature off nothing of the pair is rewritten, not even an unreadable
        // address.
        QCOMPARE(d.inputMinAddr.addrText, BadWord);
        QVERIFY(!d.overRangeColor && d.thresholdVariable);
        QCOMPARE(d.upperLimitAddr.addrText, QStringLiteral("60"));
    }

    // Registers for both pairs, parsed at OK with the chosen data type.
    void registerLimits()
    {
        NumberInputDlg dialog(AddInput());
        // An unsigned 32-bit type, set first because the register checks at OK depend on its
        // width. The valid addresses below are therefore two apart: 30, 32, 34 and 36.
        Combo(&dialog, "cbDateType")->setCurrentIndex(1);
        Check(&dialog, "ckbInputRangeCheck")->setChecked(true);
        Check(&dialog, "ckbIsInputRangeVariable")->setChecked(true);
        Fill(&dialog, "editInputMinValue", "HW30");
        Fill(&dialog, "editInputMaxValue", "HW32");
        Check(&dialog, "ckbOverRangeColor")->setChecked(true);
        Check(&dialog, "ckbIsThresholdVariable")->setChecked(true);
        Fill(&dialog, "editLowerLimitValue", "HW34");
        // The last fault left in the dialog: the three registers before it are valid, so the
        // refusal has to name the upper limit.
        Fill(&dialog, "editUpperLimitValue", "HW65535");
        PressOk(&dialog);
        // a 32-bit value needs two registers: the last one has no room
        QCOMPARE(m_Prj.Ui()->MessageTexts().size(), 1);
        // Only the start is compared. It names the field, while the rest of the text is the reason
        // given by the address check.
        QVERIFY2(m_Prj.Ui()->MessageTexts().first().startsWith(QStringLiteral("范围选项卡-上限值地址")),
                 qPrintable(m_Prj.Ui()->MessageTexts().first()));
        m_Prj.Ui()->messages.clear();
        // A refusal leaves the dialog usable: correcting the one field and pressing OK again is
        // enough.
        Fill(&dialog, "editUpperLimitValue", "HW36");
        PressOk(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const NumberInputData& d = dialog.Value().data;
        QVERIFY(d.inputRangeVariable && d.thresholdVariable);
        QCOMPARE(d.inputMinAddr.addrText, QStringLiteral("30"));
        QCOMPARE(d.inputMaxAddr.addrText, QStringLiteral("32"));
        QCOMPARE(d.lowerLimitAddr.addrText, QStringLiteral("34"));
        QCOMPARE(d.upperLimitAddr.addrText, QStringLiteral("36"));
        // the constants remembered are the data type's range
        QCOMPARE(d.inputMax, QStringLiteral("4294967295"));
    }

    // The calculator hands gain and offset to the edits; the value takes
    // them at OK.
    void scalingCalculator()
    {
        NumberInputDlg dialog(AddInput());
        QVERIFY(!Shown(&dialog, "btnZoomCalculate"));
        Check(&dialog, "ckbZoom")->setChecked(true);
        QVERIFY(Shown(&dialog, "btnZoomCalculate"));
        // Counts how often the calculator was really opened, so the test cannot pass with the
        // click having no effect.
        int opened = 0;
        m_Prj.Ui()->onExec = [&](QDialog* nested) {
            auto* calculator = qobject_cast<CalculateZoomDlg*>(nested);
            if (!calculator)
                return int(QDialog::Rejected);
            ++opened;
            // The signal is sent directly with ready values, so the calculator's own arithmetic
            // plays no part. What is tested is the connection from this signal to the two edits.
            emit calculator->signalSendData(QStringLiteral("2.5"), QStringLiteral("-1"));
            return int(QDialog::Accepted);
        };
        Child<QPushButton>(&dialog, "btnZoomCalculate")->click();
        QCOMPARE(opened, 1);
        QCOMPARE(Edit(&dialog, "editGain")->text(), QStringLiteral("2.5"));
        QCOMPARE(Edit(&dialog, "editOffset")->text(), QStringLiteral("-1"));
        // The edits have changed but the value still has its default gain. This differs from the
        // address buttons, which write into the value at once.
        QCOMPARE(dialog.Value().data.gain, QStringLiteral("1"));
        PressOk(&dialog);
        QCOMPARE(dialog.Value().data.gain, QStringLiteral("2.5"));
        QCOMPARE(dialog.Value().data.offset, QStringLiteral("-1"));
    }

    void buttonBox()
    {
        NumberInputDlg dialog(AddInput());
        auto* box = Child<QDialogButtonBox>(&dialog, "BtnBox");
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        // Has to exist before the click, because it records the arguments with which the help is
        // started.
        HelpRecorder runner;
        box->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end is compared, since what stands before the topic depends on where the help
        // file lies. value(0) gives an empty text for a missing entry, so the check fails with a
        // message instead of stopping on a bad index.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/InputShow/NumberInput.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));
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
        NumberInput* object = AddInput(3);
        const int steps = Stack()->count();
        // Registered before the dialog is opened, because OpenPropertyDlg returns only after the
        // dialog has closed. The handler plays the user and passes the dialog's result back.
        m_Prj.OnDialog<NumberInputDlg>([&](NumberInputDlg* dialog) {
            // The type comes before the fraction, as choosing a type sets the fraction to 0 again.
            Combo(dialog, "cbDateType")->setCurrentIndex(3);
            Spin(dialog, "spinFracDigits")->setValue(2);
            Fill(dialog, "editWriteAddr", "HW44");
            auto* box = Child<QDialogButtonBox>(dialog, "BtnBox");
            box->button(confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return dialog->result();
        });
        // The dispatcher reports whether the dialog was confirmed, true for OK and false for
        // Cancel.
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            // The same edits were made in the dialog before Cancel, so this shows that they stayed
            // in its own value and added no undo step.
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->dataType, quint8(0));
            QCOMPARE(object->writeAddr.addrText, QStringLiteral("0"));
            return;
        }
        // One step for all changed properties, so a single undo takes back the type, the sample
        // and the addresses together.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->dataType, quint8(3));
        QCOMPARE(object->sampleText, QStringLiteral("888.88"));
        QCOMPARE(object->writeAddr.addrText, QStringLiteral("44"));
        QCOMPARE(object->GetControlNo(), qint16(3));
        // The object keeps its own size and number; the 100 by 100 of the preview is not carried
        // over.
        QCOMPARE(object->boundingRect().size(), QSizeF(80, 40));
        Stack()->undo();
        QCOMPARE(object->dataType, quint8(0));
        QCOMPARE(object->sampleText, QStringLiteral("88888"));
        Stack()->redo();
        // The monitor address was not typed in the dialog. Finding it here shows that redo brings
        // back the values written at OK, including those derived from others.
        QCOMPARE(object->readAddr.addrText, QStringLiteral("44"));
    }
};

// Creates the application object that widgets need before any test runs. The include after it is
// required because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestNumberInputDlg)
#include "tst_numberinputdlg.moc"
