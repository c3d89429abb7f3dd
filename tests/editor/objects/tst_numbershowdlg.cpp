// The number display's property dialog driven headless on a real number
// display of a test project: filling from the object, the data-type,
// format, digit and limit rules, the checks at OK as one table (the first
// refusal wins), the write-back into the preview, and the dialog reached
// through the main window's dispatcher with its undo step.
#include "CalculateZoomDlg.h"
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "NumberTypeRows.h"
#include "Utility.h"
#include "numbers/NumberShow.h"
#include "numbers/NumberShowDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills the rows for the slot
// without that suffix. Each test builds its own dialog on a newly placed display, so no state
// passes between tests through the dialog. Widgets are looked up by object name as strings, so
// renaming one in the dialog breaks these tests at run time, not at compile time.
class TestNumberShowDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // The number and the rectangle come back as expected values: 7 in the ID text "NumS0007", and
    // 7 with the 80 by 40 size in dispatcher(). Change them together.
    NumberShow* AddDisplay()
    {
        auto* display = new NumberShow(QRectF(-40, -20, 80, 40));
        display->SetControlNo(7);
        return m_Prj.Place(display);
    }

    // setText() emits textChanged but not textEdited, so only dialog code listening to the former
    // reacts to a text entered this way.
    static void Type(QWidget* dialog, const char* name, const QString& text)
    {
        Child<QLineEdit>(dialog, name)->setText(text);
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    // Runs before every test function and again before every data row, so each row gets a newly
    // opened project. The language is set here because the expected labels and messages are
    // Chinese literals.
    void init()
    {
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        m_Prj.Settle();
    }

    // Runs after a failed test too, since a failing QCOMPARE merely returns from the test
    // function. The dialogs are local variables there, so they are destroyed before the project
    // closes.
    void cleanup() { m_Prj.Close(); }

    // A new object opens on its defaults; the offset address is never offered.
    void construction()
    {
        NumberShowDlg dialog(AddDisplay());
        QCOMPARE(dialog.size(), QSize(660, 410));
        // The ID is the prefix NumS followed by the control number padded to four digits.
        QCOMPARE(Child<QLineEdit>(&dialog, "editControlID")->text(), QStringLiteral("NumS0007"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbDateType")->currentText(), QStringLiteral("16位正整数"));
        QCOMPARE(Child<QComboBox>(&dialog, "cbShowType")->currentText(), QStringLiteral("16位十进制正整数"));
        QCOMPARE(Child<QSpinBox>(&dialog, "spinTotalDigits")->value(), 5);
        QCOMPARE(Child<QSpinBox>(&dialog, "spinFracDigits")->value(), 0);
        // The fraction may take at most one digit less than the total, 5 - 1 = 4, so one digit
        // stays in front of the point.
        QCOMPARE(Child<QSpinBox>(&dialog, "spinFracDigits")->maximum(), 4);
        QCOMPARE(Child<QLineEdit>(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editLowerLimitValue")->text(), QStringLiteral("0"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editUpperLimitValue")->text(), QStringLiteral("65535"));
        // Nothing here shows the dialog, and isVisible() is false for every child of an unshown
        // window. isHidden() tells whether the child itself was hidden, which is what the rule is
        // about. The name doubles as the failure message, so the log says which widget was wrong.
        for (const char* hidden : {"btnLowerLimitValue", "btnUpperLimitValue", "ckbROffsetAddr", "editROffsetAddr",
                                   "editUnit", "editGain"})
            QVERIFY2(Child<QWidget>(&dialog, hidden)->isHidden(), hidden);
    }

    // Per data type: the formats offered, the most digits and the range the
    // constant limits show.
    void dataTypeRules_data() { AddNumberTypeRows(); }

    // The combo box index is also the stored data type, which is why one column serves for both
    // the selection and the check after OK.
    void dataTypeRules()
    {
        QFETCH(int, type);
        QFETCH(QStringList, formats);
        QFETCH(int, digits);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        NumberShowDlg dialog(AddDisplay());
        // Index 0 is already current on a new display, so selecting it signals no change; such a
        // row checks the values filled in at construction.
        Child<QComboBox>(&dialog, "cbDateType")->setCurrentIndex(type);
        QCOMPARE(Items(Child<QComboBox>(&dialog, "cbShowType")), formats);
        QCOMPARE(Child<QSpinBox>(&dialog, "spinTotalDigits")->maximum(), digits);
        QCOMPARE(Child<QLineEdit>(&dialog, "editLowerLimitValue")->text(), lower);
        QCOMPARE(Child<QLineEdit>(&dialog, "editUpperLimitValue")->text(), upper);
        // The limits are accepted just as the type change filled them in, without any typing.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Preview()->dataType, quint8(type));
        // The first format offered must be the selected one. The expected value is looked up from
        // its text, not from its position in the list.
        QCOMPARE(dialog.Preview()->showFormat, quint8(Utility::GetShowFormat(formats.first())));
    }

    // Digits and formats rebuild the sample; the fraction follows the total.
    void digits()
    {
        NumberShowDlg dialog(AddDisplay());
        auto* total = Child<QSpinBox>(&dialog, "spinTotalDigits");
        auto* fraction = Child<QSpinBox>(&dialog, "spinFracDigits");
        total->setValue(3);
        fraction->setValue(2);
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("8.88"));
        // Lowering the total to 2 drops the fraction's maximum to 1. The spin box then clamps its
        // own value from 2 to 1, and that change must reach the preview as well, giving "8.8"
        // instead of "8.88".
        total->setValue(2);
        QCOMPARE(fraction->maximum(), 1);
        QCOMPARE(dialog.Preview()->fracDigits, quint8(1));
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("8.8"));
        Child<QComboBox>(&dialog, "cbShowType")->setCurrentIndex(1);   // hexadecimal
        // Hexadecimal has no fraction, so the box is disabled and set to 0. The total stays at 2,
        // hence the sample "88".
        QVERIFY(!fraction->isEnabled());
        QCOMPARE(fraction->value(), 0);
        QCOMPARE(dialog.Preview()->sampleText, QStringLiteral("88"));
        QCOMPARE(dialog.Preview()->showFormat, quint8(ShowFormat_Hex16));
        Child<QComboBox>(&dialog, "cbShowType")->setCurrentIndex(0);
        QVERIFY(fraction->isEnabled());
        Child<QCheckBox>(&dialog, "ckbUnit")->setChecked(true);
        Type(&dialog, "editUnit", QStringLiteral("mm"));
        QVERIFY(dialog.Preview()->showUnit);
        QCOMPARE(dialog.Preview()->unit, QStringLiteral("mm"));
    }

    // Variable limits remember the typed constants and show the registers;
    // the address buttons only while both boxes are checked.
    void limitSwitch()
    {
        // Only the lower limit gets a register, and before the dialog is built from the object.
        // The switch to variable limits must then show "HW20" for the lower limit and an empty
        // text for the upper one.
        NumberShow* object = AddDisplay();
        object->lowerLimitAddr.regName = QStringLiteral("HW");
        object->lowerLimitAddr.addrText = QStringLiteral("20");
        NumberShowDlg dialog(object);
        auto* variable = Child<QCheckBox>(&dialog, "ckbIsThresholdVariable");
        Child<QCheckBox>(&dialog, "ckbOverRangeColor")->setChecked(true);
        // The colour box alone is not enough for the address buttons, since the limits are still
        // constants.
        QVERIFY(Child<QWidget>(&dialog, "btnLowerLimitValue")->isHidden());
        Type(&dialog, "editLowerLimitValue", QStringLiteral("12"));
        variable->setChecked(true);
        QVERIFY(!Child<QWidget>(&dialog, "btnLowerLimitValue")->isHidden());
        QCOMPARE(Child<QLineEdit>(&dialog, "editLowerLimitValue")->text(), QStringLiteral("HW20"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editUpperLimitValue")->text(), QString());
        // Going back must bring the typed 12, not the object's original 0, while the upper limit,
        // never edited, returns as 65535.
        variable->setChecked(false);
        QCOMPARE(Child<QLineEdit>(&dialog, "editLowerLimitValue")->text(), QStringLiteral("12"));
        QCOMPARE(Child<QLineEdit>(&dialog, "editUpperLimitValue")->text(), QStringLiteral("65535"));
        // Without the over-range colour the limits have no use, so the edits themselves disappear,
        // not only their buttons.
        Child<QCheckBox>(&dialog, "ckbOverRangeColor")->setChecked(false);
        QVERIFY(Child<QWidget>(&dialog, "editLowerLimitValue")->isHidden());
    }

    // Each row up to "everything valid" either breaks one input and keeps the others valid or
    // switched off, or must be accepted. The last three rows break two inputs at once to pin the
    // order of the checks: read address, scaling, limits, display bit.
    void acceptChecks_data()
    {
        QTest::addColumn<QString>("readAddr");
        QTest::addColumn<bool>("zoom");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<int>("limits");        // 0 off, 1 constant, 2 variable
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashBit");
        QTest::addColumn<QString>("refusal");   // empty: accepted; "@w"/"@b" + label: an address refusal

        const QString good = QStringLiteral("HW_Bit3.2");
        QTest::newRow("read address") << BadWord << false << "" << "" << 0 << "" << "" << "" << ""
                                      << "@w监视地址";
        QTest::newRow("gain empty") << "HW5" << true << "" << "1" << 0 << "" << "" << "" << ""
                                    << "范围选项卡-增益不能为空!";
        QTest::newRow("offset empty") << "HW5" << true << "2" << "" << 0 << "" << "" << "" << ""
                                      << "范围选项卡-偏移量不能为空!";
        QTest::newRow("lower empty") << "HW5" << false << "" << "" << 1 << "" << "10" << "" << ""
                                     << "范围选项卡-下限值不能为空!";
        QTest::newRow("upper empty") << "HW5" << false << "" << "" << 1 << "1" << "" << "" << ""
                                     << "范围选项卡-上限值不能为空!";
        QTest::newRow("lower above upper") << "HW5" << false << "" << "" << 1 << "11" << "10" << "" << ""
                                           << "范围选项卡-上限值不能小于下限值!";
        // Only an upper limit below the lower one is refused, so 10 and 10 pass while 11 and 10 do
        // not.
        QTest::newRow("equal limits") << "HW5" << false << "" << "" << 1 << "10" << "10" << "" << "" << "";
        QTest::newRow("lower register") << "HW5" << false << "" << "" << 2 << BadWord << "HW9" << "" << ""
                                        << "@w范围选项卡-下限值地址";
        QTest::newRow("upper register") << "HW5" << false << "" << "" << 2 << "HW8" << BadWord << "" << ""
                                        << "@w范围选项卡-上限值地址";
        QTest::newRow("display bit") << "HW5" << false << "" << "" << 0 << "" << "" << BadBit << ""
                                     << "@b显示选项卡-控制位地址";
        // The display bit is valid here, so the refusal can only come from the flashing address.
        QTest::newRow("flashing bit") << "HW5" << false << "" << "" << 0 << "" << "" << good << BadBit
                                      << "@b位控制闪烁地址";
        QTest::newRow("everything valid") << "HW5" << true << "2" << "1" << 2 << "HW8" << "HW9" << good << good << "";
        // the first refusal wins
        QTest::newRow("read before zoom") << BadWord << true << "" << "" << 0 << "" << "" << "" << "" << "@w监视地址";
        // Both limits are empty as well and would be refused on their own, but the empty gain is
        // reported first.
        QTest::newRow("zoom before limits") << "HW5" << true << "" << "1" << 1 << "" << "" << "" << ""
                                            << "范围选项卡-增益不能为空!";
        QTest::newRow("limits before display") << "HW5" << false << "" << "" << 1 << "11" << "10" << BadBit << ""
                                               << "范围选项卡-上限值不能小于下限值!";
    }

    // Fills the whole dialog from one row, presses OK once and then checks either the preview or
    // the single message.
    void acceptChecks()
    {
        QFETCH(QString, readAddr);
        QFETCH(bool, zoom);
        QFETCH(QString, gain);
        QFETCH(QString, offset);
        QFETCH(int, limits);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, showBit);
        QFETCH(QString, flashBit);
        QFETCH(QString, refusal);
        NumberShowDlg dialog(AddDisplay());
        Type(&dialog, "editReadAddr", readAddr);
        Child<QCheckBox>(&dialog, "ckbZoom")->setChecked(zoom);
        Type(&dialog, "editGain", gain);
        Type(&dialog, "editOffset", offset);
        // Both boxes are set before the limits are typed, because switching to variable limits
        // replaces the texts in the edits with the registers, as limitSwitch() shows.
        Child<QCheckBox>(&dialog, "ckbOverRangeColor")->setChecked(limits != 0);
        Child<QCheckBox>(&dialog, "ckbIsThresholdVariable")->setChecked(limits == 2);
        // the constant edits' validators would refuse register texts
        Child<QLineEdit>(&dialog, "editLowerLimitValue")->setValidator(nullptr);
        Child<QLineEdit>(&dialog, "editUpperLimitValue")->setValidator(nullptr);
        Type(&dialog, "editLowerLimitValue", lower);
        Type(&dialog, "editUpperLimitValue", upper);
        // An empty bit address in a row means that the control stays off, not that an empty
        // address is tried.
        if (!showBit.isEmpty()) {
            Child<QCheckBox>(&dialog, "ckbShowBitCtrl")->setChecked(true);
            Type(&dialog, "editShowBitCtrl", showBit);
        }
        if (!flashBit.isEmpty()) {
            Child<QComboBox>(&dialog, "cbFlashingState")->setCurrentIndex(1);
            Child<QCheckBox>(&dialog, "ckbEnControlFlashing")->setChecked(true);
            Type(&dialog, "editControlFlashingAddr", flashBit);
        }

        dialog.accept();
        if (refusal.isEmpty()) {
            // Checked before the result, so that an unexpected message fails the row first.
            QCOMPARE(m_Prj.Ui()->messages.size(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(QNProject::IsBackupModified(5));
            const NumberShow* copy = dialog.Preview();
            // The typed "HW5" is split into register name and number, and only the number is kept
            // in addrText.
            QCOMPARE(copy->readAddr.addrText, QStringLiteral("5"));
            QCOMPARE(copy->zoom, zoom);
            QCOMPARE(copy->overRangeColor, limits != 0);
            QCOMPARE(copy->thresholdVariable, limits == 2);
            if (limits == 2)
                QCOMPARE(copy->upperLimitAddr.addrText, QStringLiteral("9"));
            else if (limits == 1)
                QCOMPARE(copy->lowerLimit, lower);
            return;
        }
        // Rejected is also the result of a dialog that was never closed, so this proves only that
        // OK did not go through. The message checks below prove the reason.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Exactly one message: the checks stop at the first refusal, even in the rows with two
        // broken inputs.
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages.at(0).title, QStringLiteral("警告"));
        // The character after '@' picks the word or the bit variant and the rest is the label.
        // "@w监视地址" becomes the word address failure for 监视地址 with BadWord as the refused text.
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(2), refusal.at(1) == 'w', refusal.at(1) == 'w' ? BadWord : BadBit);
        QCOMPARE(m_Prj.Ui()->messages.at(0).text, refusal);
    }

    // OK writes the data type and the scaling; constant limits drop their
    // registers, a hidden offset or display bit loses its address.
    void writeBack()
    {
        // The object starts with a lower limit register, an offset address and a display bit
        // address already set, so that the checks at the end can tell clearing from never having
        // been filled.
        NumberShow* object = AddDisplay();
        object->lowerLimitAddr.regName = QStringLiteral("HW");
        object->lowerLimitAddr.addrText = QStringLiteral("20");
        object->rOffsetEnabled = true;
        object->rOffsetAddr.regName = QStringLiteral("HW");
        object->rOffsetAddr.addrText = QStringLiteral("3");
        object->conditions.showBitCtrl.address.regName = QStringLiteral("HW_Bit");
        object->conditions.showBitCtrl.address.addrText = QStringLiteral("1.0");
        NumberShowDlg dialog(object);
        // The type is changed while the limits are still off. The constants must follow it anyway,
        // to -32768 and 32767, the signed 16-bit range.
        Child<QComboBox>(&dialog, "cbDateType")->setCurrentIndex(2);
        Child<QCheckBox>(&dialog, "ckbZoom")->setChecked(true);
        // The offset keeps the object's default, which cannot be empty, or OK would refuse the
        // scaling.
        Type(&dialog, "editGain", QStringLiteral("0.5"));
        Child<QCheckBox>(&dialog, "ckbOverRangeColor")->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const NumberShow* copy = dialog.Preview();
        QCOMPARE(copy->dataType, quint8(2));
        QCOMPARE(copy->gain, QStringLiteral("0.5"));
        QCOMPARE(copy->lowerLimit, QStringLiteral("-32768"));
        QCOMPARE(copy->upperLimit, QStringLiteral("32767"));
        QVERIFY(copy->lowerLimitAddr.addrText.isEmpty());
        // The offset's flag is carried over unchanged; only its address text is cleared.
        QVERIFY(copy->rOffsetEnabled);
        QVERIFY(copy->rOffsetAddr.addrText.isEmpty());
        QVERIFY(copy->conditions.showBitCtrl.address.addrText.isEmpty());
        // the object waits for the edit command
        QCOMPARE(object->dataType, quint8(0));
    }

    // The number objects' help is in the input and display folder.
    void helpTopic()
    {
        NumberShowDlg dialog(AddDisplay());
        // The recorder has to exist before the click, as it collects the arguments of the help
        // call.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        // Only the end of the first argument is compared, because the path of the help file in
        // front of it depends on the installation.
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/InputShow/NumberShow.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));
    }

    // The scaling calculator is offered with the scaling and fills gain
    // and offset.
    void scalingCalculator()
    {
        NumberShowDlg dialog(AddDisplay());
        QVERIFY(Child<QWidget>(&dialog, "btnZoomCalculate")->isHidden());
        Child<QCheckBox>(&dialog, "ckbZoom")->setChecked(true);
        QVERIFY(!Child<QWidget>(&dialog, "btnZoomCalculate")->isHidden());
        // Stands in for running the nested dialog: the signal is emitted by hand with fixed
        // values, so this covers the path from the signal to the edits and not the calculator's
        // arithmetic.
        m_Prj.Ui()->onExec = [](QDialog* nested) {
            if (auto* calculator = qobject_cast<CalculateZoomDlg*>(nested))
                emit calculator->signalSendData(QStringLiteral("4"), QStringLiteral("0.5"));
            return int(QDialog::Accepted);
        };
        // The click is synchronous, so the handler has run and both edits are filled when it
        // returns.
        Child<QPushButton>(&dialog, "btnZoomCalculate")->click();
        dialog.accept();
        QCOMPARE(dialog.Preview()->gain, QStringLiteral("4"));
        QCOMPARE(dialog.Preview()->offset, QStringLiteral("0.5"));
    }

    // Run for real, the calculator deletes itself when it closes, by its
    // button or by Cancel; the page must not reach it afterwards.
    void scalingCalculatorRunForReal_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("gain");
        QTest::addColumn<QString>("offset");
        // The first row expects the calculator's result for its untouched fields; Cancel must
        // leave the typed 2 and 3 alone.
        QTest::newRow("calculate and set") << "btnCalculateSet" << "65.535" << "0";
        QTest::newRow("cancel") << "btnCancel" << "2" << "3";
    }
    void scalingCalculatorRunForReal()
    {
        QFETCH(QString, button);
        QFETCH(QString, gain);
        QFETCH(QString, offset);
        NumberShowDlg dialog(AddDisplay());
        Child<QCheckBox>(&dialog, "ckbZoom")->setChecked(true);
        Child<QLineEdit>(&dialog, "editGain")->setText("2");
        Child<QLineEdit>(&dialog, "editOffset")->setText("3");
        QPointer<CalculateZoomDlg> seen;
        // Here the nested dialog really runs its own event loop. exec() blocks until the dialog
        // closes, so the click is queued beforehand and delivered once the loop turns. With the
        // dialog as the timer's context, the click is dropped if the dialog is destroyed first.
        m_Prj.Ui()->onExec = [&seen, button](QDialog* nested) {
            seen = qobject_cast<CalculateZoomDlg*>(nested);
            QTimer::singleShot(0, nested, [nested, button] {
                nested->findChild<QPushButton*>(button)->click();
            });
            return nested->exec();
        };
        Child<QPushButton>(&dialog, "btnZoomCalculate")->click();
        // Deferred deletions are normally carried out by an event loop. Sending them explicitly
        // makes the calculator's destruction certain before the checks, and QPointer turns null
        // with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!seen);
        QCOMPARE(Child<QLineEdit>(&dialog, "editGain")->text(), gain);
        QCOMPARE(Child<QLineEdit>(&dialog, "editOffset")->text(), offset);
    }

    void dispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // The only test that goes through the main window, so it covers what happens to the object
    // itself after the dialog closes.
    void dispatcher()
    {
        QFETCH(bool, confirm);
        NumberShow* object = AddDisplay();
        // Counted after the display is placed, so the comparisons below measure only the steps the
        // dialog adds.
        const int steps = Stack()->count();
        m_Prj.OnDialog<NumberShowDlg>([&](NumberShowDlg* dialog) {
            Child<QComboBox>(dialog, "cbDateType")->setCurrentIndex(3);
            Child<QSpinBox>(dialog, "spinFracDigits")->setValue(2);
            // Cancel comes after the edits on purpose: they touched the preview and must leave
            // neither a changed object nor an undo step.
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            return dialog->result();
        });
        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->dataType, quint8(0));
            return;
        }
        // Two properties were changed, yet the whole dialog makes a single undo step.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->dataType, quint8(3));
        // Five digits in total with two behind the point give "888.88"; after the undo the
        // fraction is gone and the sample is "88888".
        QCOMPARE(object->sampleText, QStringLiteral("888.88"));
        // Number and size are not edited in this test, so writing the preview back must leave them
        // as they were.
        QCOMPARE(object->GetControlNo(), qint16(7));
        QCOMPARE(object->boundingRect().size(), QSizeF(80, 40));
        // The same pointer is read after undo and redo, so the edit command has to change the
        // object in place and not replace it by another one.
        Stack()->undo();
        QCOMPARE(object->dataType, quint8(0));
        QCOMPARE(object->sampleText, QStringLiteral("88888"));
        Stack()->redo();
        QCOMPARE(object->fracDigits, quint8(2));
    }
};

// Creates the application object that widgets need before running the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNumberShowDlg)
#include "tst_numbershowdlg.moc"
