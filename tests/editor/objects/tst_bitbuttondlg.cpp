// The bit button's property dialog driven headless on a real bit button:
// filling from the object, widget edits reaching the preview copy, the
// checks of OK in their order (the first refusal wins), the dispatcher's
// undoable edit with the tool-bar state and language, and the dialog's own
// rules (jog, state switch, transparency, monitor address, hidden and
// never-shown addresses, texts and pictures between the states).
#include "CommConnect.h"
#include "DeviceRegTables.h"
#include "DialogTestKit.h"
#include "HConnect.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "StcTextLib.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "buttons/BitButton.h"
#include "buttons/BitButtonDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QFontDatabase>
#include <QtTest>

#include <functional>

namespace {

// One setting of the dialog before OK.
using BitSetup = std::function<void(BitButtonDlg*)>;

} // namespace

// A std::function is not a type the meta-type system knows by itself. This declaration lets
// addColumn and QFETCH in acceptOrder carry a BitSetup. The macro specialises a Qt template, so it
// has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(BitSetup)

class TestBitButtonDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;
    // The button under test. Qt Test runs init() and cleanup() around each data row, so each row
    // gets a fresh button; a setting made on it by one row does not reach the next.
    BitButton* m_Button = nullptr;

    // Three project languages; the main window's selector lists them.
    void UseThreeLanguages()
    {
        for (int i = 0; i < 3; ++i)
            m_Prj.Root()->multiLang->entries[i].used = true;
        m_Prj.Root()->multiLang->count = 3;
        QComboBox* selector = Window()->curLangCombo;
        // The blocker lives to the end of the function, so clear(), addItems() and
        // setCurrentIndex() emit nothing. Without it clear() would report index -1 and the refill
        // would report index 0 to whatever listens to the selector, before a test has begun.
        const QSignalBlocker quiet(selector);
        selector->clear();
        selector->addItems({"L1", "L2", "L3"});
        selector->setCurrentIndex(0);
    }

    // Accepts a dialog; true when it closed with OK.
    static bool PressOk(BitButtonDlg& dialog)
    {
        // A refused accept() leaves the result as it was. The result is therefore put to Rejected
        // first; otherwise an earlier successful OK on the same dialog would make a later refusal
        // look accepted. The dialog is not run modally here, the checks are called directly.
        dialog.setResult(QDialog::Rejected);
        dialog.accept();
        return dialog.result() == QDialog::Accepted;
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    // The order matters: the project is opened first, then the tool-bar state is put back to 0,
    // then the button is made, numbered and placed. Tests count on the number 12, for example in
    // the control ID "BBtn0012".
    void init()
    {
        m_Prj.Open();
        {
            // dispatcherEdit moves this combo box to other states. Putting it back with signals
            // blocked gives each test the same start without the main window reacting to the
            // change.
            const QSignalBlocker quiet(Window()->stateCombo);
            Window()->stateCombo->setCurrentIndex(0);
        }
        m_Button = new BitButton(QRectF(-50, -25, 100, 50));
        m_Button->SetControlNo(12);
        m_Prj.Place(m_Button);
        // Several tests measure from the state reached here: dispatcherCancel expects an undo
        // stack that is still empty, and others ask whether the project counts as modified.
        m_Prj.Settle();
    }

    void cleanup()
    {
        m_Prj.Close();
        // The pointer is dropped once the project is closed, so a use between two tests would hit
        // null and not a stale button.
        m_Button = nullptr;
    }

    // ---- The form ----

    void spinRanges_data()
    {
        // The names are the object names of the widgets in the form. The lookup in spinRanges() is
        // by QSpinBox and name together, so renaming a widget or changing its class fails the row
        // at once.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("auto close") << "spinAutoCloseTime" << 1 << 99;
        QTest::newRow("minimum press") << "cbMinimumPressTime" << 0 << 70;
        QTest::newRow("state 0 margin") << "spinState0ImgMargin" << 0 << 15;
        QTest::newRow("state 1 margin") << "spinState1ImgMargin" << 0 << 15;
        QTest::newRow("state 0 spacing") << "spinState0CharSpace" << 0 << 99;
        QTest::newRow("state 1 spacing") << "spinState1CharSpace" << 0 << 99;
    }

    void spinRanges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        BitButtonDlg dialog(m_Button, Window());
        auto* spin = dialog.findChild<QSpinBox*>(name);
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    }

    void formGroupsAndIcons()
    {
        BitButtonDlg dialog(m_Button, Window());
        auto* release = Child<QRadioButton>(&dialog, "rdoBtnRelease");
        release->click();
        Child<QRadioButton>(&dialog, "rdoSetBit")->click();
        QVERIFY(release->isChecked());   // function and trigger exclude only among themselves
        auto* center0 = Child<QRadioButton>(&dialog, "rdoState0TextCenter");
        auto* center1 = Child<QRadioButton>(&dialog, "rdoState1TextCenter");
        // The two states' position buttons are clicked alternately: centre for state 1, top left
        // and then centre for state 0. State 0 must give up top left, while state 1 keeps its
        // centre. A single group over both states would lose one of the two choices.
        center1->click();
        Child<QRadioButton>(&dialog, "rdoState0TextTopLeft")->click();
        center0->click();
        QVERIFY(!Child<QRadioButton>(&dialog, "rdoState0TextTopLeft")->isChecked());
        QVERIFY(center1->isChecked());
        for (const char* name : {"btnWriteAddr", "btnReadAddr", "btnControlFlashingAddr", "btnTouchBitCtrl",
                                 "btnInformBitAddr", "btnInformRegAddr", "btnShowBitCtrl", "btnState0SelectImg",
                                 "btnState1SelectImg"})
            QVERIFY2(!Child<QPushButton>(&dialog, name)->icon().isNull(), name);
        // value(0) gives an invalid size when the icon has no sizes, so a missing icon fails the
        // comparison and does not index an empty list.
        QCOMPARE(Child<QPushButton>(&dialog, "btnWriteAddr")->icon().availableSizes().value(0), QSize(32, 32));
        QCOMPARE(Child<QPushButton>(&dialog, "btnState0SelectImg")->icon().availableSizes().value(0), QSize(32, 32));
        QCOMPARE(Child<QTabWidget>(&dialog, "tabTextImg")->count(), 5);
    }

    void buttonBox()
    {
        BitButtonDlg dialog(m_Button, Window());
        auto* box = Child<QDialogButtonBox>(&dialog, "BtnBox");
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(box->button(QDialogButtonBox::Help)->text(), QStringLiteral("帮助"));
        QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));

        // The recorder must exist before the click, since it is what catches the start of the
        // help. Only the end of the first argument is compared; the part before the page path is
        // left open.
        HelpRecorder runner;
        box->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/ButtonLight/BitButton.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));

        // OK from the button box runs the checks.
        Edit(&dialog, "editWriteAddr")->clear();
        // The emptied write address makes OK give exactly one message and leaves the dialog
        // rejected. Cancel afterwards must leave the count at one, which shows that it closes
        // without running the checks.
        box->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        box->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
    }

    // ---- Interface languages ----

    void interfaceLanguage_data()
    {
        // The order of the texts is fixed by the list that interfaceLanguage() reads from the
        // dialog: window title, the four page titles, then three single widgets. A new text has to
        // be added at the same place in both.
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("texts");   // title, four pages, touch group, face button, language label
        QTest::newRow("English") << QStringLiteral(":/lang/English")
                                 << QStringList{"Bit Button", "Function", "Appearance", "Touch", "Display",
                                                "Touch Control", "Shape", "Language:"};
        QTest::newRow("Chinese") << QStringLiteral(":/lang/Chinese")
                                 << QStringList{"位按钮", "功能", "外观", "触摸", "显示", "触摸控制", "外形",
                                                "        语言："};
    }

    void interfaceLanguage()
    {
        QFETCH(QString, catalogue);
        QFETCH(QStringList, texts);
        ScopedTranslation translation(catalogue);
        // Checked on its own, so that a catalogue that could not be loaded is reported as such and
        // not as a row of untranslated texts.
        QVERIFY(translation.Loaded());
        BitButtonDlg dialog(m_Button, Window());
        // The translation is removed again before anything is read. What is compared is therefore
        // what the dialog took over while it was constructed, and the other tests do not run
        // translated.
        translation.Remove();
        auto* pages = Child<QTabWidget>(&dialog, "tabControlSetting");
        const QStringList shown{dialog.windowTitle(), pages->tabText(0), pages->tabText(1), pages->tabText(2),
                                pages->tabText(3), Child<QGroupBox>(&dialog, "gbTouchValid")->title(),
                                Child<QPushButton>(&dialog, "btnShape")->text(),
                                Child<QLabel>(&dialog, "lbLang")->text()};
        QCOMPARE(shown, texts);
    }

    // ---- Filling and writing back ----

    void fillsFromObject()
    {
        BitButton& b = *m_Button;
        b.function = BitButton::ResetBit;
        b.monitor = false;
        // With the ON state current, the shape and flashing rows have to show the ON face. The two
        // styles differ (7 and 3), so the index 7 expected below can only come from the right
        // face; likewise flashing mode 2 comes from onFlashing.
        b.curState = true;
        b.onFace.bgStyle = 7;
        b.offFace.bgStyle = 3;
        b.onFlashing.mode = 2;
        b.onFlashing.bitUsed = true;
        b.onFlashing.bit = PlcAddr(false, "HW_Bit", "3.1", 0);
        b.actOnPress = false;
        b.needConfirm = true;
        b.confirmTimeout = 25;
        b.offFace.texts[0] = QStringLiteral("stop");
        b.onFace.texts[0] = QStringLiteral("run");
        b.conditions.touchBitCtrl.enable = true;
        b.conditions.touchBitCtrl.address = PlcAddr(false, "HW_Bit", "9.0", 0);
        BitButtonDlg dialog(m_Button, Window());

        QVERIFY(Child<QRadioButton>(&dialog, "rdoResetBit")->isChecked());
        QVERIFY(Child<QComboBox>(&dialog, "cbJogState")->isHidden());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnRelease")->isChecked());
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnRelease")->isEnabled());
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), Utility::GetAddrText(b.writeAddr));
        // isHidden() is asked, not isVisible(). The dialog is not shown in this test, so
        // isVisible() would be false for every widget, while isHidden() tells which child widgets
        // were explicitly hidden. Here they are hidden because monitoring is off.
        for (const char* name : {"ckbIsWRSameAddr", "editReadAddr", "btnReadAddr", "lbReadAddr"})
            QVERIFY2(dialog.findChild<QWidget*>(name)->isHidden(), name);
        QVERIFY(Child<QPushButton>(&dialog, "btnCurState1")->isChecked());
        QVERIFY(!Child<QPushButton>(&dialog, "btnCurState0")->isChecked());
        QCOMPARE(Child<QComboBox>(&dialog, "cbBgStyle")->currentIndex(), 7);
        QCOMPARE(Child<QComboBox>(&dialog, "cbFlashingState")->currentIndex(), 2);
        QVERIFY(Check(&dialog, "ckbEnControlFlashing")->isChecked());
        QCOMPARE(Edit(&dialog, "editControlFlashingAddr")->text(), Utility::GetAddrText(b.onFlashing.bit));
        QVERIFY(Check(&dialog, "ckbNeedConfirm")->isChecked());
        QCOMPARE(Child<QSpinBox>(&dialog, "spinAutoCloseTime")->value(), 25);
        QVERIFY(Child<QSpinBox>(&dialog, "spinAutoCloseTime")->isEnabled());
        QCOMPARE(Child<QTextEdit>(&dialog, "editTextState0")->toPlainText(), QStringLiteral("stop"));
        QCOMPARE(Child<QTextEdit>(&dialog, "editTextState1")->toPlainText(), QStringLiteral("run"));
        QVERIFY(Check(&dialog, "ckbTouchBitCtrl")->isChecked());
        QCOMPARE(Edit(&dialog, "editTouchBitCtrl")->text(), Utility::GetAddrText(b.conditions.touchBitCtrl.address));
        // The dialog works on a copy with the object's number.
        QVERIFY(dialog.Preview() != m_Button);
        QCOMPARE(dialog.Preview()->GetControlNo(), qint16(12));
        QCOMPARE(dialog.Preview()->onFace.bgStyle, quint8(7));
        // The copy is a scene item too. Without these flags the user cannot select it or drag it
        // about in the preview.
        QVERIFY(!dialog.Preview()->flags().testFlag(QGraphicsItem::ItemIsSelectable));
        QVERIFY(!dialog.Preview()->flags().testFlag(QGraphicsItem::ItemIsMovable));
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
    }

    void widgetsWriteTheCopy()
    {
        BitButtonDlg dialog(m_Button, Window());
        Child<QRadioButton>(&dialog, "rdoSwitch")->click();
        Child<QComboBox>(&dialog, "cbBgStyle")->setCurrentIndex(5);
        Check(&dialog, "ckbNeedConfirm")->setChecked(true);
        Child<QSpinBox>(&dialog, "spinAutoCloseTime")->setValue(33);
        Child<QRadioButton>(&dialog, "rdoBtnRelease")->click();
        Check(&dialog, "ckbIsWRSameAddr")->setChecked(false);
        Edit(&dialog, "editWriteAddr")->setText(QStringLiteral("HW_Bit7.2"));
        Edit(&dialog, "editReadAddr")->setText(QStringLiteral("HW_Bit8.4"));
        Child<QTextEdit>(&dialog, "editTextState0")->setPlainText(QStringLiteral("Halt"));
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        Check(&dialog, "ckbShowGrade3")->setChecked(true);
        Child<QSpinBox>(&dialog, "cbMinimumPressTime")->setValue(12);
        // The reference stays good while the dialog lives, so the same copy is looked at before
        // and after OK. That splits the edits into two kinds: function, style and text are in the
        // copy already, while confirmation and trigger still have their old values.
        const BitButton& copy = *dialog.Preview();
        // Slots write at once; the rest waits for OK.
        QCOMPARE(copy.function, quint8(BitButton::Alternate));
        // No state was chosen, and a new button starts in the OFF state, so the style goes to the
        // OFF face.
        QCOMPARE(copy.offFace.bgStyle, quint8(5));
        QCOMPARE(copy.offFace.texts[0], QStringLiteral("Halt"));
        QVERIFY(!copy.needConfirm);
        QVERIFY(copy.actOnPress);

        QVERIFY(PressOk(dialog));
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        QVERIFY(copy.needConfirm);
        QCOMPARE(copy.confirmTimeout, quint8(33));
        QVERIFY(!copy.actOnPress);
        QVERIFY(copy.monitor);
        QVERIFY(!copy.monitorSameAsWrite);
        QCOMPARE(copy.writeAddr, PlcAddr(false, "HW_Bit", "7.2", 0));
        QCOMPARE(copy.monitorAddr, PlcAddr(false, "HW_Bit", "8.4", 0));
        QVERIFY(copy.conditions.showGradeCtrl.enable);
        // Level 3 alone gives 0x04, which is bit 2 (1 << 2): the value is a mask and not the
        // number of the level.
        QCOMPARE(copy.conditions.showGradeCtrl.userLevel, quint8(0x04));
        QCOMPARE(copy.minPressTime, quint8(12));
        // An accepted dialog marks the project as modified. acceptOrder() checks the other half,
        // that a refused one leaves the mark alone.
        QVERIFY(QNProject::IsBackupModified(5));
        // The dialog never touches the object itself.
        QCOMPARE(m_Button->function, quint8(BitButton::SetBit));
        QCOMPARE(m_Button->offFace.texts[0], QStringLiteral("OFF"));
    }

    // ---- OK: the checks in their order ----

    void acceptOrder_data()
    {
        QTest::addColumn<BitSetup>("setup");
        QTest::addColumn<QString>("message");   // empty: accepted

        // The setting is returned as a closure and runs much later, in acceptOrder(), when the
        // locals of this function are gone. It therefore captures by value; the names are string
        // literals, so holding just their pointers is enough.
        const auto text = [](const char* name, const QString& value) {
            return [=](BitButtonDlg* d) { Edit(d, name)->setText(value); };
        };
        const auto check = [](const char* name, bool on) {
            return [=](BitButtonDlg* d) { Check(d, name)->setChecked(on); };
        };
        // Folds a list of settings into one that applies them in list order. A later step
        // overrides an earlier one for the same field, and the rows rely on this: "broken" spoils
        // the fields, then the steps added behind it repair some of them.
        const auto all = [](QList<BitSetup> steps) {
            return BitSetup([=](BitButtonDlg* d) {
                for (const BitSetup& step : steps)
                    step(d);
            });
        };
        // Every later field broken, so that only the order decides.
        const QList<BitSetup> broken{
            check("ckbIsWRSameAddr", false), text("editReadAddr", ""),
            check("ckbTouchBitCtrl", true), text("editTouchBitCtrl", ""),
            check("ckbInformBit", true), text("editInformBitAddr", ""),
            check("ckbShowBitCtrl", true), text("editShowBitCtrl", ""),
            [](BitButtonDlg* d) {
                // Flashing mode, tick and empty address belong together: with the three of them OK
                // has a flashing bit to check, which is the refusal the row "flashing bit last"
                // waits for.
                Child<QComboBox>(d, "cbFlashingState")->setCurrentIndex(1);
                Check(d, "ckbEnControlFlashing")->setChecked(true);
                Edit(d, "editControlFlashingAddr")->setText(QString());
            }};
        const QString good = QStringLiteral("HW_Bit1.1");

        // "broken" does not touch the write address, so this row spoils it as well. An empty write
        // address has a message of its own, whereas one that does not parse gets the general
        // address message with the typed text in it.
        QTest::newRow("empty write address first") << all(QList<BitSetup>{text("editWriteAddr", "")} + broken)
                                                   << QStringLiteral("写入地址-输入格式错误");
        QTest::newRow("write address that does not parse")
            << all(QList<BitSetup>{text("editWriteAddr", "HW100.5")} + broken)
            << AddressFailure(QStringLiteral("写入地址"), false, QStringLiteral("HW100.5"));
        // With "broken" alone the write address still has the sound value the button came with, so
        // the monitor address is the first field to be refused.
        QTest::newRow("empty monitor address") << all(broken) << QStringLiteral("监视地址输入格式错误!");
        QTest::newRow("monitor address that does not parse")
            << all(broken + QList<BitSetup>{text("editReadAddr", "HW5")})
            << AddressFailure(QStringLiteral("监视地址"), false, QStringLiteral("HW5"));
        QTest::newRow("touch bit") << all(broken + QList<BitSetup>{text("editReadAddr", good)})
                                   << AddressFailure(QStringLiteral("触摸选项卡-控制位地址"), false, QString());
        // The tick comes before the text, because ticking copies the write address into the edit
        // and would overwrite "junk". OK must then pass over the monitor address and stop at the
        // next broken field, the touch bit.
        QTest::newRow("same monitor address is not parsed")
            << all(broken + QList<BitSetup>{check("ckbIsWRSameAddr", true), text("editReadAddr", "junk")})
            << AddressFailure(QStringLiteral("触摸选项卡-控制位地址"), false, QString());
        QTest::newRow("notification bit")
            << all(broken + QList<BitSetup>{text("editReadAddr", good), text("editTouchBitCtrl", good)})
            << AddressFailure(QStringLiteral("触摸选项卡-通知位地址"), false, QString());
        // Both the notification value and the display bit are bad here. The message names the
        // display bit, so the value is not checked together with its register address but after
        // the addresses of the later page.
        QTest::newRow("display bit before the notification value")
            << all(broken + QList<BitSetup>{text("editReadAddr", good), text("editTouchBitCtrl", good),
                                         check("ckbInformReg", true), text("editInformRegAddr", "HW10"),
                                         text("editInformValue", "")})
            << AddressFailure(QStringLiteral("显示选项卡-控制位地址"), false, QString());
        // The same case with the display bit repaired. Now the empty value is reported, although
        // the flashing bit is still empty too, which places the value between the display bit and
        // the flashing bit.
        QTest::newRow("notification value after every address")
            << all(broken + QList<BitSetup>{text("editReadAddr", good), text("editTouchBitCtrl", good),
                                         check("ckbInformReg", true), text("editInformRegAddr", "HW10"),
                                         text("editInformValue", ""), text("editShowBitCtrl", good)})
            << QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!");
        QTest::newRow("flashing bit last")
            << all(broken + QList<BitSetup>{text("editReadAddr", good), text("editTouchBitCtrl", good),
                                         text("editInformBitAddr", good), text("editShowBitCtrl", good)})
            << AddressFailure(QStringLiteral("位控制闪烁地址"), false, QString());
        // Each address that "broken" emptied is set to HW_Bit1.1, and nothing is left to refuse.
        // acceptOrder() then looks for 1.1 in the flashing bit, the last field of the order.
        QTest::newRow("everything sound")
            << all(broken + QList<BitSetup>{text("editReadAddr", good), text("editTouchBitCtrl", good),
                                         text("editInformBitAddr", good), text("editShowBitCtrl", good),
                                         text("editControlFlashingAddr", good)})
            << QString();
    }

    void acceptOrder()
    {
        QFETCH(BitSetup, setup);
        QFETCH(QString, message);
        // The notification bit and register exclude each other, so the
        // register row of a case replaces the bit row.
        BitButtonDlg dialog(m_Button, Window());
        setup(&dialog);
        // An empty expected message means that OK goes through, so the row's text decides both the
        // result and what is compared. In a refused row there must be exactly one message: the
        // checks stop at the first failure and do not collect the others.
        const bool accepted = PressOk(dialog);
        QCOMPARE(accepted, message.isEmpty());
        if (accepted) {
            QVERIFY(m_Prj.Ui()->messages.isEmpty());
            // The button is in the OFF state, so the flashing bit typed in belongs to offFlashing.
            QCOMPARE(dialog.Preview()->offFlashing.bit, PlcAddr(false, "HW_Bit", "1.1", 0));
            QVERIFY(dialog.Preview()->offFlashing.bitUsed);
            return;
        }
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
        QCOMPARE(m_Prj.Ui()->messages[0].text, message);
        QVERIFY(!QNProject::IsBackupModified(5));
    }

    void refusedOkKeepsEarlierSteps()
    {
        BitButtonDlg dialog(m_Button, Window());
        Edit(&dialog, "editWriteAddr")->setText(QStringLiteral("HW_Bit4.4"));
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(true);
        QVERIFY(!PressOk(dialog));
        // OK writes field by field as it checks. The write address comes before the touch bit, so
        // 4.4 is in the copy already when the touch bit is refused, and it is not taken back. The
        // touch condition itself stays off until its address is good.
        QCOMPARE(dialog.Preview()->writeAddr, PlcAddr(false, "HW_Bit", "4.4", 0));
        QVERIFY(!dialog.Preview()->conditions.touchBitCtrl.enable);
        // Fixing the field lets OK through.
        Edit(&dialog, "editTouchBitCtrl")->setText(QStringLiteral("HW_Bit2.0"));
        // The second OK runs on the same dialog from the top, so a refusal must leave nothing
        // behind that blocks a later success.
        QVERIFY(PressOk(dialog));
        QVERIFY(dialog.Preview()->conditions.touchBitCtrl.enable);
    }

    // ---- Through the main window ----

    void dispatcherEdit_data()
    {
        // In each row the dialog is left on the state opposite to the expected one, so a result
        // taken from the dialog would fail. State 3 stands for tool-bar states above 1, which a
        // bit button shows as ON.
        QTest::addColumn<int>("toolBarState");
        QTest::addColumn<bool>("dialogState");
        QTest::addColumn<bool>("expectedState");
        QTest::newRow("tool bar OFF, dialog left on ON") << 0 << true << false;
        QTest::newRow("tool bar ON, dialog left on OFF") << 1 << false << true;
        QTest::newRow("tool bar state 3 is ON") << 3 << false << true;
    }

    void dispatcherEdit()
    {
        QFETCH(int, toolBarState);
        QFETCH(bool, dialogState);
        QFETCH(bool, expectedState);
        UseThreeLanguages();
        {
            const QSignalBlocker quiet(Window()->stateCombo);
            Window()->stateCombo->setCurrentIndex(toolBarState);
        }
        // The main window is on language 1 while the dialog will choose 2 further down. Two
        // different values are needed to see which of them ends up in the button.
        Window()->curLangCombo->setCurrentIndex(1);
        // The button starts in the other state, so the click inside the dialog is a real switch;
        // clicking the state that is already current would change nothing.
        m_Button->curState = !dialogState;
        // A copy of the data alone, taken before the edit. The button itself is changed in place,
        // so there would be nothing left to compare the undo with.
        const BitButtonData before = *m_Button;
        // The handler has to be set before OpenPropertyDlg(), which returns only after the dialog
        // is finished. It works the dialog as a user would and passes on its result, so a refused
        // OK would count as a refusal here too.
        m_Prj.OnDialog<BitButtonDlg>([&](BitButtonDlg* dialog) {
            Child<QPushButton>(dialog, dialogState ? "btnCurState1" : "btnCurState0")->click();
            Child<QComboBox>(dialog, "cbLang")->setCurrentIndex(2);
            Child<QRadioButton>(dialog, "rdoJog")->click();
            Edit(dialog, "editWriteAddr")->setText(QStringLiteral("HW_Bit6.1"));
            dialog->accept();
            return dialog->result();
        });
        // Counted just before the dialog opens, so that the preparations above do not matter. The
        // whole edit, with the state and language taken from the main window, must be one step.
        const int steps = Stack()->count();
        QVERIFY(Window()->OpenPropertyDlg(m_Button));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(m_Button->function, quint8(BitButton::Jog));
        QCOMPARE(m_Button->writeAddr, PlcAddr(false, "HW_Bit", "6.1", 0));
        // Monitoring the write address follows it.
        QCOMPARE(m_Button->monitorAddr, m_Button->writeAddr);
        QCOMPARE(m_Button->curState, expectedState);
        // The language comes from the main window, not from the dialog.
        QCOMPARE(int(m_Button->marking.displayLang), 1);
        // The edit replaces the button's settings but not its identity: number and position stay
        // those of the placed button.
        QCOMPARE(m_Button->GetControlNo(), qint16(12));
        QCOMPARE(m_Button->pos(), QPointF(200, 100));

        // One undo has to bring back the state and the language as well, although these two came
        // from the tool bar and not from the dialog. If they were set outside the undoable step
        // they would stay changed here.
        Stack()->undo();
        QCOMPARE(m_Button->function, before.function);
        QCOMPARE(m_Button->writeAddr, before.writeAddr);
        QCOMPARE(m_Button->curState, before.curState);
        QCOMPARE(m_Button->marking.displayLang, before.marking.displayLang);
        Stack()->redo();
        QCOMPARE(m_Button->curState, expectedState);
    }

    void dispatcherCancel()
    {
        // The handler edits, lets OK be refused and then returns Rejected, as if the user had
        // given up after the warning. One message but no undo step may remain, and the button
        // keeps its function although the copy had already become a jog button.
        m_Prj.Ui()->onExec = [](QDialog* opened) {
            Child<QRadioButton>(opened, "rdoJog")->click();
            Edit(opened, "editWriteAddr")->setText(QString());
            static_cast<BitButtonDlg*>(opened)->accept();   // refused: stays open
            return int(QDialog::Rejected);
        };
        QVERIFY(!Window()->OpenPropertyDlg(m_Button));
        QCOMPARE(m_Prj.Ui()->execed.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(Stack()->count(), 0);
        QCOMPARE(m_Button->function, quint8(BitButton::SetBit));
        QVERIFY(!QNProject::IsBackupModified(0));
    }

    // ---- The dialog's own rules ----

    void jogRules()
    {
        BitButtonDlg dialog(m_Button, Window());
        auto* confirm = Check(&dialog, "ckbNeedConfirm");
        auto* press = Child<QRadioButton>(&dialog, "rdoBtnPress");
        auto* release = Child<QRadioButton>(&dialog, "rdoBtnRelease");
        // Confirmation and the trigger on release are set first, because both contradict a jog
        // button. Choosing jog then has something to take back: the confirmation is unticked, the
        // trigger returns to press, and the widgets are locked.
        confirm->setChecked(true);
        release->click();

        Child<QRadioButton>(&dialog, "rdoJog")->click();
        QVERIFY(!Child<QComboBox>(&dialog, "cbJogState")->isHidden());
        QVERIFY(!confirm->isChecked());
        QVERIFY(!confirm->isEnabled());
        QVERIFY(!Child<QSpinBox>(&dialog, "spinAutoCloseTime")->isEnabled());
        QVERIFY(!press->isEnabled());
        QVERIFY(!release->isEnabled());
        QVERIFY(press->isChecked());

        Child<QRadioButton>(&dialog, "rdoSetBit")->click();
        QVERIFY(Child<QComboBox>(&dialog, "cbJogState")->isHidden());
        QVERIFY(press->isEnabled());
        QVERIFY(release->isEnabled());
        // Leaving jog unlocks the confirmation but does not tick it again. The earlier choice is
        // lost, and the user has to make it anew.
        QVERIFY(confirm->isEnabled());
        QVERIFY(!confirm->isChecked());

        Child<QRadioButton>(&dialog, "rdoJog")->click();
        // Index 0 of the jog state list stands for false, index 1 would be true. The value is read
        // from the copy after OK.
        Child<QComboBox>(&dialog, "cbJogState")->setCurrentIndex(0);
        QVERIFY(PressOk(dialog));
        QVERIFY(!dialog.Preview()->jogState);
        QVERIFY(dialog.Preview()->actOnPress);
        QVERIFY(!dialog.Preview()->needConfirm);
    }

    void storedJogActsOnPress()
    {
        m_Button->function = BitButton::Jog;
        // A stored jog button that acts on release contradicts the rule of jogRules(). The dialog
        // settles this while it fills: the copy acts on press at once, before a click or an OK.
        m_Button->actOnPress = false;
        m_Button->jogState = false;
        BitButtonDlg dialog(m_Button, Window());
        QVERIFY(dialog.Preview()->actOnPress);
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnPress")->isChecked());
        QVERIFY(!Child<QRadioButton>(&dialog, "rdoBtnPress")->isEnabled());
        QVERIFY(!Check(&dialog, "ckbNeedConfirm")->isEnabled());
        QCOMPARE(Child<QComboBox>(&dialog, "cbJogState")->currentIndex(), 0);
        QVERIFY(!Child<QComboBox>(&dialog, "cbJogState")->isHidden());
    }

    void stateSwitch_data()
    {
        // Leaving a state first stores its flashing bit, so the switch depends on whether that
        // address parses. The text pages change the state as well and must obey the same rule as
        // the buttons; hence both ways with an empty and with a sound address.
        QTest::addColumn<QString>("flashingBit");   // text of the ON state's flashing bit
        QTest::addColumn<bool>("byTab");            // the "状态0文本" page instead of the button
        QTest::addColumn<bool>("switches");
        QTest::newRow("empty bit, button") << QString() << false << false;
        QTest::newRow("empty bit, text page") << QString() << true << false;
        QTest::newRow("bad bit, button") << QStringLiteral("HW100.5") << false << false;
        QTest::newRow("sound bit, button") << QStringLiteral("HW_Bit2.3") << false << true;
        QTest::newRow("sound bit, text page") << QStringLiteral("HW_Bit2.3") << true << true;
    }

    void stateSwitch()
    {
        QFETCH(QString, flashingBit);
        QFETCH(bool, byTab);
        QFETCH(bool, switches);
        m_Button->curState = true;
        // Styles 9 and 4 and flashing modes 1 and 3 are all different, so the index shown in a
        // combo box tells which of the two states it was filled from.
        m_Button->onFace.bgStyle = 9;
        m_Button->offFace.bgStyle = 4;
        m_Button->offFlashing.mode = 3;
        m_Button->onFlashing.mode = 1;
        m_Button->onFlashing.bitUsed = true;
        BitButtonDlg dialog(m_Button, Window());
        Edit(&dialog, "editControlFlashingAddr")->setText(flashingBit);
        auto* state0 = Child<QPushButton>(&dialog, "btnCurState0");
        auto* state1 = Child<QPushButton>(&dialog, "btnCurState1");
        if (byTab) {
            // Page 1 of the outer tabs is the appearance page, which holds the inner tabs; page 1
            // of the inner tabs is the text page of state 0. Selecting that one asks for the OFF
            // state.
            Child<QTabWidget>(&dialog, "tabControlSetting")->setCurrentIndex(1);
            Child<QTabWidget>(&dialog, "tabTextImg")->setCurrentIndex(1);
        } else {
            state0->click();
        }
        const BitButton& copy = *dialog.Preview();
        // The button started in the ON state, so the current state is the opposite of "switches".
        // The two push buttons must agree with it also after a refusal, when the clicked button
        // has to spring back.
        QCOMPARE(copy.curState, !switches);
        QCOMPARE(state0->isChecked(), switches);
        QCOMPARE(state1->isChecked(), !switches);
        if (!switches) {
            QCOMPARE(m_Prj.Ui()->messages.size(), 1);
            QCOMPARE(m_Prj.Ui()->messages[0].text, AddressFailure(QStringLiteral("位控制闪烁地址"), false, flashingBit));
            QCOMPARE(Child<QComboBox>(&dialog, "cbBgStyle")->currentIndex(), 9);
            return;
        }
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        // The address typed for the ON state has been stored there on leaving, without an OK.
        QCOMPARE(copy.onFlashing.bit, PlcAddr(false, "HW_Bit", "2.3", 0));
        // The shape rows now show and edit the OFF face.
        QCOMPARE(Child<QComboBox>(&dialog, "cbBgStyle")->currentIndex(), 4);
        QCOMPARE(Child<QComboBox>(&dialog, "cbFlashingState")->currentIndex(), 3);
        Child<QComboBox>(&dialog, "cbBgStyle")->setCurrentIndex(6);
        QCOMPARE(copy.offFace.bgStyle, quint8(6));
        QCOMPARE(copy.onFace.bgStyle, quint8(9));
    }

    void sameStateClickChangesNothing()
    {
        BitButtonDlg dialog(m_Button, Window());
        auto* state0 = Child<QPushButton>(&dialog, "btnCurState0");
        // A click normally releases a checkable button that is down. The button of the current
        // state must stay down, or neither state would appear selected.
        state0->click();
        QVERIFY(state0->isChecked());
        QVERIFY(!Child<QPushButton>(&dialog, "btnCurState1")->isChecked());
        QVERIFY(!dialog.Preview()->curState);
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
    }

    void allStatesTransparent()
    {
        m_Button->offFace.bgStyle = 3;
        m_Button->onFace.bgStyle = 8;
        BitButtonDlg dialog(m_Button, Window());
        auto* transparent = Check(&dialog, "ckbAllStateSetTsp");
        auto* style = Child<QComboBox>(&dialog, "cbBgStyle");
        // Ticking sets the style of both faces to 0, also that of the state not shown. Unticking
        // below only unlocks the list: the styles 3 and 8 are not remembered, and both faces stay
        // at 0.
        transparent->setChecked(true);
        QCOMPARE(dialog.Preview()->offFace.bgStyle, quint8(0));
        QCOMPARE(dialog.Preview()->onFace.bgStyle, quint8(0));
        QCOMPARE(style->currentIndex(), 0);
        QVERIFY(!style->isEnabled());
        transparent->setChecked(false);
        QVERIFY(style->isEnabled());
        QCOMPARE(dialog.Preview()->offFace.bgStyle, quint8(0));
        QCOMPARE(dialog.Preview()->onFace.bgStyle, quint8(0));
        transparent->setChecked(true);
        QVERIFY(PressOk(dialog));
        QVERIFY(dialog.Preview()->allTransparent);

        // The first dialog changed just its copy, so the button still has the styles 3 and 8. With
        // the flag set by hand, the tick in the second dialog must come from the flag and not from
        // the styles.
        m_Button->allTransparent = true;
        BitButtonDlg reopened(m_Button, Window());
        QVERIFY(Check(&reopened, "ckbAllStateSetTsp")->isChecked());
        QVERIFY(!Child<QComboBox>(&reopened, "cbBgStyle")->isEnabled());
    }

    void monitorFollowsWrite()
    {
        // The flag is not part of the address text, so parsing the edit cannot set it. It serves
        // as a marker: the monitor address has it after OK only if the whole write address was
        // copied, not its text parsed a second time.
        m_Button->writeAddr.hwFlag = 1;
        BitButtonDlg dialog(m_Button, Window());
        auto* write = Edit(&dialog, "editWriteAddr");
        auto* read = Edit(&dialog, "editReadAddr");
        QVERIFY(!read->isEnabled());
        write->clear();
        // Keys are sent one at a time, so the monitor edit has to follow incomplete texts too.
        // "HW_Bit3" is not yet a full bit address, and it must still be mirrored.
        QTest::keyClicks(write, "HW_Bit3");
        QCOMPARE(read->text(), QStringLiteral("HW_Bit3"));
        QTest::keyClicks(write, ".9");
        QCOMPARE(read->text(), QStringLiteral("HW_Bit3.9"));
        read->setEnabled(true);
        read->setText(QStringLiteral("not an address"));   // never parsed while identical
        QVERIFY(PressOk(dialog));
        const BitButton& copy = *dialog.Preview();
        QCOMPARE(copy.writeAddr.addrText, QStringLiteral("3.9"));
        // Every field, the ones parsing does not set included.
        QCOMPARE(copy.monitorAddr, copy.writeAddr);
        QCOMPARE(copy.monitorAddr.hwFlag, quint8(1));

        // Ticking "identical" copies the write address at once.
        BitButtonDlg other(m_Button, Window());
        Check(&other, "ckbIsWRSameAddr")->setChecked(false);
        Edit(&other, "editReadAddr")->setText(QStringLiteral("HW_Bit9.9"));
        // The address 9.9 typed in between is given up as soon as the tick is set: edit and copy
        // both take over the write address without waiting for OK.
        Check(&other, "ckbIsWRSameAddr")->setChecked(true);
        QCOMPARE(Edit(&other, "editReadAddr")->text(), Edit(&other, "editWriteAddr")->text());
        QCOMPARE(other.Preview()->monitorAddr, other.Preview()->writeAddr);
    }

    // OK refuses a write address in an input of a Modbus device, which the
    // panel never writes; the monitor address may watch one.
    void inputsAreNoWriteAddress_data()
    {
        // An empty monitor text stands for "same as the write address"; the test then ticks that
        // box and leaves the monitor edit alone.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QString>("message");
        QTest::newRow("writes an input") << "X3" << "" << "写入地址-该寄存器只读,不能写入!";
        QTest::newRow("writes a coil") << "Y3" << "" << "";
        QTest::newRow("writes a coil, watches an input") << "Y3" << "X3" << "";
    }
    void inputsAreNoWriteAddress()
    {
        QFETCH(QString, write);
        QFETCH(QString, monitor);
        QFETCH(QString, message);
        HConnect& com1 = *m_Prj.Root()->commConnect->connects[1];
        com1.enabled = true;
        com1.firm = QStringLiteral("Haiwell");
        com1.model = QStringLiteral("H Series");
        // The device table is appended, so the list is emptied first and holds the registers of
        // this one device afterwards. The table's key is firm and model joined by an underscore
        // and has to match the two fields set above.
        com1.regTypes.clear();
        QVERIFY(DeviceRegTables::AppendDeviceTable(QStringLiteral("Haiwell_H Series"), com1.regTypes));
        // Splits a short form such as "X3" into register "X" and address "3" and lets the program
        // write the text, so the test does not fix how an address is spelled in the edit.
        const auto text = [](const QString& bit) {
            return Utility::GetAddrText(PlcAddr(false, bit.left(1), bit.mid(1)));
        };
        BitButtonDlg dialog(m_Button, Window());
        Edit(&dialog, "editWriteAddr")->setText(text(write));
        // The tick is set or removed before the monitor text is typed, since ticking would
        // overwrite the text with the write address.
        Check(&dialog, "ckbIsWRSameAddr")->setChecked(monitor.isEmpty());
        if (!monitor.isEmpty())
            Edit(&dialog, "editReadAddr")->setText(text(monitor));
        QCOMPARE(PressOk(dialog), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(dialog.Preview()->writeAddr.regName, write.left(1));
            return;
        }
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages[0].text, message);
    }

    void writeAddressPicker_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("same");   // the monitor address is the write address
        QTest::newRow("OK, monitor identical") << true << true;
        QTest::newRow("OK, monitor of its own") << true << false;
        QTest::newRow("Cancel") << false << true;
    }

    // The write address's picker writes the copy and shows the address, and
    // a monitor identical to it follows; a cancelled picker changes nothing.
    void writeAddressPicker()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, same);
        m_Button->monitorSameAsWrite = same;
        // 8.8 differs from the write address even in the rows where the monitor is marked
        // identical. This makes visible whether the picker really carried the new address over.
        m_Button->monitorAddr = PlcAddr(false, "HW_Bit", "8.8", 0);
        BitButtonDlg dialog(m_Button, Window());
        m_Prj.Ui()->onExec = [&](QDialog* picker) {
            if (!confirm)
                return int(QDialog::Rejected);
            // Only the address part is typed. The register name stays the one the picker was
            // opened with, which gives HW_Bit5.5 in the edit.
            Edit(picker, "editRegAddr")->setText(QStringLiteral("5.5"));
            Child<QPushButton>(picker, "btnOK")->click();
            return picker->result();
        };
        Child<QPushButton>(&dialog, "btnWriteAddr")->click();
        QCOMPARE(m_Prj.Ui()->execed.size(), 1);
        const QString shown = confirm ? QStringLiteral("HW_Bit5.5") : Utility::GetAddrText(m_Button->writeAddr);
        QCOMPARE(Edit(&dialog, "editWriteAddr")->text(), shown);
        const BitButton& copy = *dialog.Preview();
        QCOMPARE(Utility::GetAddrText(copy.writeAddr), shown);
        // The monitor follows only a confirmed picker with an identical monitor. In the row
        // "Cancel" the two are marked identical and still differ, so neither opening the dialog
        // nor cancelling the picker brings them together.
        const QString monitor = confirm && same ? shown : QStringLiteral("HW_Bit8.8");
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), monitor);
        QCOMPARE(Utility::GetAddrText(copy.monitorAddr), monitor);
        QCOMPARE(m_Button->writeAddr.addrText, QStringLiteral("0.0"));
    }

    void hiddenAddressesCleared()
    {
        BitButton& b = *m_Button;
        b.conditions.touchBitCtrl.enable = true;
        b.conditions.touchBitCtrl.address = PlcAddr(false, "HW_Bit", "5.5", 0);
        b.conditions.showBitCtrl.enable = true;
        b.conditions.showBitCtrl.address = PlcAddr(false, "HW_Bit", "6.6", 0);
        b.monitorSameAsWrite = false;
        b.monitorAddr = PlcAddr(false, "HW_Bit", "7.7", 0);
        BitButtonDlg dialog(m_Button, Window());
        // Three addresses, two fates. The touch bit is unticked and monitoring is switched off, so
        // OK empties both. The display bit stays ticked and keeps its address, although its page
        // is not in front. Clearing whatever is not visible would wipe it.
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(false);
        Check(&dialog, "ckbEnableRead")->setChecked(false);
        // The display page is not the current one: its edit is merely not visible.
        QVERIFY(!Edit(&dialog, "editShowBitCtrl")->isVisibleTo(&dialog));
        QVERIFY(PressOk(dialog));
        const BitButton& copy = *dialog.Preview();
        QVERIFY(Edit(&dialog, "editTouchBitCtrl")->text().isEmpty());
        QVERIFY(!copy.conditions.touchBitCtrl.enable);
        // The address goes back to a default one as a whole; emptying its text alone would leave
        // the old register behind in the record.
        QCOMPARE(copy.conditions.touchBitCtrl.address, StcAddr());
        QVERIFY(Edit(&dialog, "editReadAddr")->text().isEmpty());
        QVERIFY(!copy.monitor);
        QCOMPARE(copy.monitorAddr.addrText, QString());
        QCOMPARE(Edit(&dialog, "editShowBitCtrl")->text(), Utility::GetAddrText(b.conditions.showBitCtrl.address));
        QCOMPARE(copy.conditions.showBitCtrl.address, b.conditions.showBitCtrl.address);
    }

    void offsetsNeverShownAndKept()
    {
        BitButton& b = *m_Button;
        b.useWriteOffset = true;
        b.writeOffsetAddr = PlcAddr(true, "HW", "20", 0);
        b.useMonitorOffset = true;
        // An offset that would no longer parse (connection 3 is unset) must not block OK.
        b.monitorOffsetAddr = PlcAddr(true, "D", "30", 0);
        b.monitorOffsetAddr.connection = 3;
        BitButtonDlg dialog(m_Button, Window());
        for (const char* name : {"ckbWOffsetAddr", "editWOffsetAddr", "btnWOffsetAddr", "ckbROffsetAddr",
                                 "editROffsetAddr", "btnROffsetAddr"})
            QVERIFY2(dialog.findChild<QWidget*>(name)->isHidden(), name);
        // Switching monitoring off and on again hides and shows the monitor rows. The offset row
        // belongs to the same settings but must not come to light with them.
        Check(&dialog, "ckbEnableRead")->setChecked(false);
        Check(&dialog, "ckbEnableRead")->setChecked(true);
        QVERIFY(Check(&dialog, "ckbROffsetAddr")->isHidden());
        QVERIFY(PressOk(dialog));
        const BitButton& copy = *dialog.Preview();
        QVERIFY(copy.useWriteOffset);
        QVERIFY(copy.useMonitorOffset);
        // The stored offsets pass through OK unread and unchanged, in all their fields, connection
        // 3 included. A user who cannot see them could not correct them either.
        QCOMPARE(copy.writeOffsetAddr, b.writeOffsetAddr);
        QCOMPARE(copy.monitorOffsetAddr, b.monitorOffsetAddr);
    }

    void controlIdText_data()
    {
        // The number is padded to at least four digits and not cut when it is longer: 12 gives
        // BBtn0012, 10000 gives BBtn10000.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("BBtn0000");
        QTest::newRow("12") << 12 << QStringLiteral("BBtn0012");
        QTest::newRow("10000") << 10000 << QStringLiteral("BBtn10000");
    }

    void controlIdText()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        m_Button->SetControlNo(qint16(number));
        BitButtonDlg dialog(m_Button, Window());
        auto* id = Edit(&dialog, "editControlID");
        QCOMPARE(id->text(), text);
        QVERIFY(!id->isEnabled());
        QVERIFY(id->isReadOnly());
    }

    void languageShown()
    {
        UseThreeLanguages();
        // Language 2 is shown, so the text edits are filled from index 2. Settings shared by the
        // languages, such as bold, spacing and flashing, can be changed only while the first
        // language is shown; index 1 locks them just as index 2 does.
        m_Button->marking.displayLang = 2;
        m_Button->offFace.texts[2] = QStringLiteral("drei");
        m_Button->onFace.texts[0] = QStringLiteral("eins");
        BitButtonDlg dialog(m_Button, Window());
        QCOMPARE(Child<QComboBox>(&dialog, "cbLang")->currentIndex(), 2);
        QCOMPARE(Child<QTextEdit>(&dialog, "editTextState0")->toPlainText(), QStringLiteral("drei"));
        for (const char* name : {"ckbState0Bold", "ckbState1Italic", "btnState0FontColor", "spinState1CharSpace",
                                 "cbFlashingState"})
            QVERIFY2(!dialog.findChild<QWidget*>(name)->isEnabled(), name);
        Child<QComboBox>(&dialog, "cbLang")->setCurrentIndex(0);
        QVERIFY(Child<QComboBox>(&dialog, "cbFlashingState")->isEnabled());
        QCOMPARE(Child<QTextEdit>(&dialog, "editTextState1")->toPlainText(), QStringLiteral("eins"));
        Child<QComboBox>(&dialog, "cbLang")->setCurrentIndex(1);
        QVERIFY(!Child<QComboBox>(&dialog, "cbFlashingState")->isEnabled());
        Window()->curLangCombo->setCurrentIndex(0);
        QVERIFY(PressOk(dialog));
        // The dialog was left on language 1 and the main window is on 0. OK stores the main
        // window's choice, as it does in dispatcherEdit().
        QCOMPARE(int(dialog.Preview()->marking.displayLang), 0);
    }

    // The Text page shows each state's family, also one not installed here
    // (the panel's own), as the tool bar does.
    void textPageShowsTheFamily_data()
    {
        QTest::addColumn<QString>("family");
        // The row name says what is special about this family: it has to be listed and kept though
        // the system may lack it. The other row takes the first family of the running system,
        // whichever that is.
        QTest::newRow("not installed") << "SimSun";
        QTest::newRow("installed") << QFontDatabase().families().value(0);
    }
    void textPageShowsTheFamily()
    {
        QFETCH(QString, family);
        m_Button->offFace.styles[0].font.setFamily(family);
        // State 1 gets a fixed family, so that lists of the two states filled the wrong way round
        // would be noticed.
        m_Button->onFace.styles[0].font.setFamily("Times New Roman");
        BitButtonDlg dialog(m_Button, Window());
        QCOMPARE(Child<QComboBox>(&dialog, "cbState0Font")->currentText(), family);
        QCOMPARE(Child<QComboBox>(&dialog, "cbState1Font")->currentText(), QString("Times New Roman"));
        QVERIFY(PressOk(dialog));
        // Opening the dialog and pressing OK without an edit must keep the family's name. Storing
        // the font that the system put in its place would change the object.
        QCOMPARE(dialog.Preview()->offFace.styles[0].font.family(), family);
    }

    void sameTextForAllLanguages()
    {
        UseThreeLanguages();
        m_Button->marking.displayLang = 2;
        BitButtonDlg dialog(m_Button, Window());
        QVERIFY(!Child<QComboBox>(&dialog, "cbFlashingState")->isEnabled());
        // One text for all languages means that of the first one. The tick therefore moves the
        // list from 2 to 0 and locks it, and the settings that need the first language become
        // available again.
        Check(&dialog, "ckbLangAllSameFirst")->setChecked(true);
        QCOMPARE(Child<QComboBox>(&dialog, "cbLang")->currentIndex(), 0);
        QVERIFY(!Child<QComboBox>(&dialog, "cbLang")->isEnabled());
        QVERIFY(Child<QComboBox>(&dialog, "cbFlashingState")->isEnabled());
        QVERIFY(dialog.Preview()->marking.sameText);
    }

    void textLibraryFillsBothStates_data()
    {
        QTest::addColumn<int>("stateCount");
        QTest::newRow("one state: state 1 emptied") << 1;
        QTest::newRow("two states") << 2;
    }

    void textLibraryFillsBothStates()
    {
        QFETCH(int, stateCount);
        StcTextLib library;
        library.name = QStringLiteral("motors");
        library.stateCount = qint16(stateCount);
        // Two texts per language are stored in both rows, even when the library counts one state.
        // So it is the state count that decides whether state 1 gets "run" or an empty text, not
        // the length of the list.
        for (int lang = 0; lang < StcTextLib::LangCount; ++lang)
            library.texts[lang] = QStringList{QStringLiteral("stop%1").arg(lang), QStringLiteral("run%1").arg(lang)};
        // The library must be in the project before the dialog is opened and the box ticked. As it
        // is the only one, the tick alone selects it, and its name is what OK stores.
        m_Prj.Root()->textLibSet->libs = {library};
        BitButtonDlg dialog(m_Button, Window());
        Check(&dialog, "ckbUseTextLib")->setChecked(true);
        const BitButton& copy = *dialog.Preview();
        // The tick fills the texts of every language slot, not just of the language being shown.
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            QCOMPARE(copy.offFace.texts[lang], QStringLiteral("stop%1").arg(lang));
            QCOMPARE(copy.onFace.texts[lang], stateCount > 1 ? QStringLiteral("run%1").arg(lang) : QString());
        }
        // Texts come from the library only.
        for (const char* name : {"editTextState0", "editTextState1", "btnCopyTextToState0", "btnCopyTextToState1"})
            QVERIFY2(!dialog.findChild<QWidget*>(name)->isEnabled(), name);
        QVERIFY(PressOk(dialog));
        QCOMPARE(copy.marking.textLibName, QStringLiteral("motors"));
        QVERIFY(copy.marking.useTextLib);
    }

    void copyTextBetweenStates()
    {
        UseThreeLanguages();
        BitButton& b = *m_Button;
        b.marking.displayLang = 1;
        // Only the shown language, index 1, is copied. The text "first" at index 0 of the target
        // is there to prove that the other languages keep theirs.
        b.offFace.texts[1] = QStringLiteral("zwei");
        b.offFace.styles[1].font.setFamily(QStringLiteral("Serif"));
        b.offFace.styles[1].font.setPixelSize(31);
        b.offFace.styles[1].font.setBold(true);
        b.offFace.styles[1].color = Qt::blue;
        b.offFace.textFlicker = 1;
        b.onFace.texts[0] = QStringLiteral("first");
        BitButtonDlg dialog(m_Button, Window());
        Child<QPushButton>(&dialog, "btnCopyTextToState1")->click();
        const BitButton& copy = *dialog.Preview();
        QCOMPARE(copy.onFace.texts[1], QStringLiteral("zwei"));
        QCOMPARE(copy.onFace.texts[0], QStringLiteral("first"));
        QCOMPARE(copy.onFace.styles[1].font.pixelSize(), 31);
        QCOMPARE(copy.onFace.styles[1].color, QColor(Qt::blue));
        QCOMPARE(copy.onFace.textFlicker, quint8(1));
        QCOMPARE(Child<QTextEdit>(&dialog, "editTextState1")->toPlainText(), QStringLiteral("zwei"));
        // Bold is one setting for all languages.
        QVERIFY(Check(&dialog, "ckbState1Bold")->isChecked());
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            QVERIFY(copy.onFace.styles[lang].font.bold());
        // Size and colour belong to a language and were copied for index 1 alone, so the colour at
        // index 0 is still the target's own.
        QCOMPARE(copy.onFace.styles[0].color, b.onFace.styles[0].color);
    }

    void picturesBetweenStates()
    {
        BitButton& b = *m_Button;
        BitButtonDlg dialog(m_Button, Window());
        const BitButton& copy = *dialog.Preview();
        const QString offPath = b.offFace.picture.path;
        Child<QPushButton>(&dialog, "btnCopyImgToState1")->click();
        QCOMPARE(copy.onFace.picture.path, offPath);
        // A picture is held twice, in the face and in the picture list at the index of its state.
        // Copying has to update both. The stretch setting is not part of the copy and remains that
        // of the target.
        QCOMPARE(copy.imgList.paths.value(1), b.imgList.paths.value(0));
        QCOMPARE(copy.onFace.picture.stretch, b.onFace.picture.stretch);

        Child<QPushButton>(&dialog, "btnState0DeleteImg")->click();
        QVERIFY(copy.offFace.picture.path.isEmpty());
        // Deleting empties entry 0 but keeps its place in the list. If the entry were removed, the
        // picture of state 1 would move to index 0 and belong to the wrong state.
        QVERIFY(copy.imgList.paths.value(0).isEmpty());
        QCOMPARE(copy.imgList.paths.value(1), b.imgList.paths.value(0));
        // State 1 still has the picture it received before the deletion, so copying it back
        // restores the original path.
        Child<QPushButton>(&dialog, "btnCopyImgToState0")->click();
        QCOMPARE(copy.offFace.picture.path, offPath);
    }

    void pictureGroupChoice_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialog::Rejected);
    }

    void pictureGroupChoice()
    {
        QFETCH(int, result);
        BitButton& b = *m_Button;
        // The list holds another group than the states show, so that what
        // the choice takes from it can be seen.
        b.imgList.paths = QStringList{QStringLiteral("/pics/a.png"), QStringLiteral("/pics/b.svg")};
        b.imgList.svgFlags = QList<bool>{false, true};
        BitButtonDlg dialog(m_Button, Window());
        // A marker for which dialog was opened: 2 for the picture group dialog, -2 for another
        // class, and -1 if none was opened at all. The class is compared by name.
        int stateCount = -1;
        m_Prj.Ui()->onExec = [&](QDialog* opened) {
            stateCount = opened->metaObject()->className() == QByteArray("EditPicGroupDlg") ? 2 : -2;
            return result;
        };
        Child<QPushButton>(&dialog, "btnState1SelectImg")->click();
        QCOMPARE(stateCount, 2);
        const BitButton& copy = *dialog.Preview();
        // The list is given the control ID as its name before the choice is known, so it is there
        // after Cancel too.
        QCOMPARE(copy.imgList.objectName, QStringLiteral("BBtn0012"));
        QCOMPARE(copy.imgList.paths, b.imgList.paths);
        // On OK entry 0 goes to the OFF face and entry 1 to the ON face, each with its own SVG
        // flag, although the button clicked was that of state 1. Cancel leaves both faces with the
        // pictures they had.
        if (result == QDialog::Accepted) {
            QCOMPARE(copy.offFace.picture.path, QStringLiteral("/pics/a.png"));
            QVERIFY(!copy.offFace.picture.svg);
            QCOMPARE(copy.onFace.picture.path, QStringLiteral("/pics/b.svg"));
            QVERIFY(copy.onFace.picture.svg);
        } else {
            QCOMPARE(copy.offFace.picture.path, b.offFace.picture.path);
            QCOMPARE(copy.onFace.picture.path, b.onFace.picture.path);
        }
    }
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file and not in a header, so the generated meta-object code has to be included below it, or the
// test slots would not be found.
QTEST_MAIN(TestBitButtonDlg)
#include "tst_bitbuttondlg.moc"
