// The property dialogs of the bit lamp, the multi-state lamp and the
// multi-state button, and the custom state-value dialog, driven headless
// on real objects of a test project: filling, OK's checks in their order,
// the write-back, the way through the dispatcher with undo, the switch
// between states and the shared state pages (state count, shared face,
// shared text styles, transparency, per-state flashing bits).
#include "DialogTestKit.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "RecordFields.h"
#include "StreamBytes.h"
#include "Utility.h"
#include "lamps/BitLight.h"
#include "lamps/BitLightDlg.h"
#include "lamps/CustomStateDlg.h"
#include "lamps/MStateButton.h"
#include "lamps/MStateButtonDlg.h"
#include "lamps/MStateLight.h"
#include "lamps/MStateLightDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// Wraps the kit's two-argument Check in a step that runs later, once a data row's dialog exists;
// the argument types decide which of the two overloads is meant. The data functions can thus list
// ticks and typed texts side by side as Setup values before a dialog has been built.
Setup Check(const char* name, bool on)
{
    // The capture copies the pointer, not the characters, so name must outlive the closure. The
    // callers pass string literals, which live for the whole run; the characters of a temporary
    // QString would be gone by the time the step runs.
    return [=](QDialog* d) { Check(d, name)->setChecked(on); };
}

// The shown state's flashing by its bit, with the bit's text.
Setup FlashingBit(const QString& text)
{
    // Here the capture copies the QString itself, although the parameter is a reference. The step
    // therefore stays valid after the data function that built it has returned.
    return [=](QDialog* d) {
        // Entry 1 is stored as flashing mode 1, which the tests read back from the state shown.
        // The three edits go to whichever state the dialog shows when the step runs, so a test
        // that wants another state has to select it first.
        Combo(d, "cbFlashingState")->setCurrentIndex(1);
        Check(d, "ckbEnControlFlashing")->setChecked(true);
        Edit(d, "editControlFlashingAddr")->setText(text);
    };
}

} // namespace

// Each test works on a project opened by init and closed by cleanup, so object numbers, undo steps
// and change marks do not carry over. Tests that build a dialog themselves read the outcome from
// Preview(), the dialog's working copy; tests that go through OpenPropertyDlg read it from the
// object, where the confirmed edit lands.
class TestLampDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Number 7 is what bitLampFills expects to see as BLgt0007. The tests that save the project
    // and open it again call m_Prj.Place directly instead and keep number 0, since their records
    // are compared byte for byte with those of an object read back.
    template<typename T>
    T* Place(T* object)
    {
        object->SetControlNo(7);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // Opens the dialog of an object of `stored` data type, compares the
    // entry shown, picks entry `picked` (-1 none), presses OK and compares
    // the type written.
    template<typename Object, typename Dialog>
    void TypeThroughOk(int stored, int picked, const QString& shown, int written)
    {
        // Both classes of a pair are template arguments, so one body serves the lamp and the
        // button. The type has to be stored before the dialog is built, because the constructor
        // fills the list from the object.
        Object* object = Place(new Object(QRectF(-50, -25, 100, 50)));
        object->dataType = quint8(stored);
        Dialog dialog(object, Window());
        QComboBox* types = Combo(&dialog, "cbDataType");
        QCOMPARE(types->currentText(), shown);
        // Types 0 and 1 are the two the list offers, so they leave it at two entries. Another
        // stored type adds one: a stored DataType_Bcd16 gives three entries, DataType_UInt32 gives
        // two.
        QCOMPARE(types->count(), stored < 2 ? 2 : 3);
        // The -1 must not reach the combo box: setCurrentIndex(-1) would clear the selection and
        // the stored type would no longer be the one confirmed. After a real pick the copy is
        // compared before OK as well, since the choice is written at once.
        if (picked >= 0) {
            types->setCurrentIndex(picked);
            QCOMPARE(int(dialog.Preview()->dataType), written);
        }
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(int(dialog.Preview()->dataType), written);
    }

    // Marks the first two languages as used and sets the count to match; the flags and the count
    // have to agree. It must run before the dialog opens, because the page tests then choose entry
    // 1 of cbLang and type the second language's texts.
    void UseTwoLanguages()
    {
        for (int i = 0; i < 2; ++i)
            m_Prj.Root()->multiLang->entries[i].used = true;
        m_Prj.Root()->multiLang->count = 2;
    }

    // The project record and the V109 and V106 panel records.
    static QByteArrayList Records(QGraphicsItem* item)
    {
        // The item has to be a GraphicsItem, as the cast gives null for anything else. The three
        // records come in a fixed order, project record, V109, V106, and callers compare two
        // results index by index, so a new record belongs at the same place for both.
        auto* object = dynamic_cast<GraphicsItem*>(item);
        return QByteArrayList{StreamBytes([&](QDataStream& s) { object->SaveToStream(s); }), Compile(item, "V109"),
                              Compile(item, "V106")};
    }

    // The project saved as `fileName` and opened again: its one T.
    template<typename T>
    T* SavedAndOpened(const QString& fileName)
    {
        // Callers take the records of the old object before this call and compare them with those
        // of the object returned. They also check the result for null, which stands for a failed
        // save or open as well as for a project holding no T.
        QString failure;
        if (!m_Prj.SaveAndOpenAgain(fileName, &failure)) {
            // The QVERIFY macros return without a value and so cannot be used in a function that
            // returns a pointer. The reason is printed here and the caller's own check then fails
            // the test.
            qWarning("%s", qPrintable(failure));
            return nullptr;
        }
        // The first match is kept and later ones are passed over, so a project used with this
        // helper should hold a single object of type T.
        T* opened = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            for (QGraphicsItem* item : frame->items())
                opened = opened ? opened : dynamic_cast<T*>(item);
        }
        return opened;
    }

    // The outcome of OK: accepted, or the one warning with `message`.
    void CheckOk(QDialog& dialog, const QString& message)
    {
        // An empty message stands for acceptance, as in the data rows. The messages must be empty
        // and the change mark clear before the call, so a setup that raises a warning of its own
        // would break the comparison. A failed check leaves this helper only; the statements after
        // the call in the test still run.
        const bool accepted = AcceptDialog(dialog);
        QCOMPARE(accepted, message.isEmpty());
        if (accepted) {
            QVERIFY(m_Prj.Ui()->messages.isEmpty());
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // The whole list is compared with a single text, so a second warning raised by the same OK
        // fails the test too. This holds the dialogs to stopping at the first refused field.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{message});
        QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
        // A refused OK must leave the project unmarked, just as an accepted one must mark it.
        QVERIFY(!QNProject::IsBackupModified(5));
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // The state selector of the main window decides which state a dialog opened by the
        // dispatcher shows, so every test starts at entry 0 whatever an earlier one such as
        // bitLampDispatcher selected. Its signals are blocked so that the reset sets off no
        // reaction in the window.
        const QSignalBlocker quiet(Window()->stateCombo);
        Window()->stateCombo->setCurrentIndex(0);
    }

    void cleanup() { m_Prj.Close(); }

    // ---- Bit lamp ----

    void bitLampFills()
    {
        // The fields are set before the dialog is built, since the constructor does the filling.
        // With curState true the page shows state 1, so the flashing list has to show entry 3 from
        // onFlashing and not the mode of offFlashing.
        BitLight* lamp = Place(new BitLight(QRectF(-50, -25, 100, 50)));
        lamp->curState = true;
        lamp->readAddr.addrText = "4.2";
        lamp->onFlashing.mode = 3;
        // The mask has one bit per level, level n at bit n - 1. 0x81 is 128 + 1, which stands for
        // levels 8 and 1, and the check of ckbShowGrade8 below covers the highest bit.
        lamp->conditions.showGradeCtrl = {true, 0x81};
        BitLightDlg dialog(lamp, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("位指示灯"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("BLgt0007"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), Utility::GetAddrText(lamp->readAddr));
        QVERIFY(Child<QPushButton>(&dialog, "btnCurState1")->isChecked());
        QVERIFY(!Child<QPushButton>(&dialog, "btnCurState0")->isChecked());
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 5);
        QCOMPARE(Combo(&dialog, "cbFlashingState")->currentIndex(), 3);
        QVERIFY(Check(&dialog, "ckbShowGrade8")->isChecked());
        QCOMPARE(Child<QTabWidget>(&dialog, "tabControlSetting")->count(), 3);
        // The offset address is never offered.
        QVERIFY(Check(&dialog, "ckbROffsetAddr")->isHidden());
        QVERIFY(Edit(&dialog, "editROffsetAddr")->isHidden());
        // Help opens the lamp's own topic.
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/ButtonLight/BitLight.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));
    }

    void bitLampOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");   // empty: accepted
        // Each row starts from the broken fields and appends repairs. The steps run in order, so a
        // repair typed later replaces the faulty text typed earlier, and the row then shows the
        // next check in line.
        const QString good = QStringLiteral("HW_Bit1.1");
        // Every later field broken, so that only the order decides.
        const QList<Setup> broken{Check("ckbShowBitCtrl", true), TypedText("editShowBitCtrl", ""), FlashingBit("")};
        QTest::newRow("empty monitor address first")
            << AllOf(QList<Setup>{TypedText("editReadAddr", "")} + broken) << AddressFailure("监视地址", false, QString());
        // The monitor address needs no repair here: a new lamp's default address parses, so the
        // first check passes and the display bit is the next one refused.
        QTest::newRow("display bit") << AllOf(broken) << AddressFailure("显示选项卡-控制位地址", false, QString());
        QTest::newRow("flashing bit last") << AllOf(broken + QList<Setup>{TypedText("editShowBitCtrl", good)})
                                           << AddressFailure("位控制闪烁地址", false, QString());
        QTest::newRow("everything sound")
            << AllOf(broken + QList<Setup>{TypedText("editShowBitCtrl", good), TypedText("editControlFlashingAddr", good)})
            << QString();
    }

    void bitLampOk()
    {
        // A new lamp shows state 0, so the flashing typed by the setup ends up in offFlashing. The
        // text HW_Bit1.1 is split at the register name: HW_Bit and 1.1, with false marking a bit
        // address.
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        BitLight* lamp = Place(new BitLight(QRectF(-50, -25, 100, 50)));
        BitLightDlg dialog(lamp, Window());
        setup(&dialog);
        CheckOk(dialog, message);
        if (message.isEmpty()) {
            QCOMPARE(dialog.Preview()->offFlashing.bit, PlcAddr(false, "HW_Bit", "1.1", 0));
            QVERIFY(dialog.Preview()->conditions.showBitCtrl.enable);
        }
    }

    // A state with a flashing bit that does not parse is not left.
    void bitLampStateSwitch_data()
    {
        // HW100.5 names a bit inside a word register, which the flashing field does not accept as
        // a bit address; HW_Bit2.3 is in the form it takes.
        QTest::addColumn<QString>("bit");
        QTest::addColumn<bool>("switches");
        QTest::newRow("bad bit") << QStringLiteral("HW100.5") << false;
        QTest::newRow("sound bit") << QStringLiteral("HW_Bit2.3") << true;
    }

    void bitLampStateSwitch()
    {
        QFETCH(QString, bit);
        QFETCH(bool, switches);
        BitLight* lamp = Place(new BitLight(QRectF(-50, -25, 100, 50)));
        // State 0 starts with bit-controlled flashing so that its address field counts when the
        // state is left. Background style 5 is given to state 1 alone and serves as a marker: the
        // style list shows 5 only if the page has really moved to state 1, and 1, the default, if
        // it stayed.
        lamp->offFlashing.mode = 1;
        lamp->offFlashing.bitUsed = true;
        lamp->onFace.bgStyle = 5;
        BitLightDlg dialog(lamp, Window());
        Edit(&dialog, "editControlFlashingAddr")->setText(bit);
        // No state button is pressed here. Opening the text page of the other state is itself a
        // change of state, and it has to pass the same check of the flashing bit.
        Child<QTabWidget>(&dialog, "tabControlSetting")->setCurrentIndex(1);
        Child<QTabWidget>(&dialog, "tabTextImg")->setCurrentIndex(2);   // state 1's text page
        QCOMPARE(dialog.Preview()->curState, switches);
        QCOMPARE(Child<QPushButton>(&dialog, "btnCurState1")->isChecked(), switches);
        QCOMPARE(m_Prj.Ui()->messages.size(), switches ? 0 : 1);
        QCOMPARE(Combo(&dialog, "cbBgStyle")->currentIndex(), switches ? 5 : 1);
    }

    // Through the main window: one undoable edit; the state and language
    // shown come from the main window's selectors.
    void bitLampDispatcher()
    {
        BitLight* lamp = Place(new BitLight(QRectF(-50, -25, 100, 50)));
        // The dialog hides the offset fields, so nothing in it can show or change these values.
        // They are set to something other than the defaults to prove that OK carries them over
        // instead of resetting them.
        lamp->useReadOffset = true;
        lamp->readOffsetAddr = PlcAddr(true, "HW", "3", 0);
        {
            // Blocked so that moving the selector does not reach the lamp before its data is
            // copied into before. The braces end the blocking ahead of the dispatcher call.
            const QSignalBlocker quiet(Window()->stateCombo);
            Window()->stateCombo->setCurrentIndex(1);
        }
        const BitLightData before = *lamp;
        // The handler has to be registered before OpenPropertyDlg, which runs the dialog and
        // returns only when it has closed. What the handler returns stands for the result of the
        // dialog.
        m_Prj.OnDialog<BitLightDlg>([](BitLightDlg* dialog) {
            Child<QPushButton>(dialog, "btnCurState0")->click();
            Edit(dialog, "editReadAddr")->setText(QStringLiteral("HW_Bit6.1"));
            dialog->accept();
            return dialog->result();
        });
        // OK must add exactly one undo step, so that the single undo below takes back the address
        // and the state together.
        const int steps = Stack()->count();
        QVERIFY(Window()->OpenPropertyDlg(lamp));
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(lamp->readAddr, PlcAddr(false, "HW_Bit", "6.1", 0));
        // The dialog was switched to state 0 before OK, yet the lamp stands at state 1: the
        // selector of the main window decides, and browsing through states in the dialog leaves no
        // trace on the object.
        QVERIFY(lamp->curState);
        // The hidden offset stays as it was, switch and address.
        QVERIFY(lamp->useReadOffset);
        QCOMPARE(lamp->readOffsetAddr, PlcAddr(true, "HW", "3", 0));
        Stack()->undo();
        QCOMPARE(lamp->readAddr, before.readAddr);
        QCOMPARE(lamp->curState, before.curState);
    }

    // Every page of the lamp's dialog, confirmed through the dispatcher,
    // comes back from a real project file: the lamp opened again is the
    // same object and writes the same panel records.
    void bitLampPagesComeBackFromTheProjectFile()
    {
        for (int i = 0; i < 2; ++i)
            m_Prj.Root()->multiLang->entries[i].used = true;
        m_Prj.Root()->multiLang->count = 2;
        // number 0, which the lamp takes again when it is read
        BitLight* lamp = m_Prj.Place(new BitLight(QRectF(-50, -25, 100, 50)));
        m_Prj.Settle();
        // The order of the steps matters because the flashing and background controls are shared
        // by both states and act on the one shown. State 0 is edited first, then btnCurState1
        // moves those same controls to state 1. The text, picture and alignment controls exist
        // once per state and need no switch.
        m_Prj.OnDialog<BitLightDlg>([](BitLightDlg* dialog) {
            Edit(dialog, "editReadAddr")->setText(QStringLiteral("HW_Bit4.2"));
            // state 0: the text blinks by its bit, its picture goes
            FlashingBit(QStringLiteral("HW_Bit5.6"))(dialog);
            Child<QTextEdit>(dialog, "editTextState0")->setPlainText(QStringLiteral("Halt"));
            Child<QRadioButton>(dialog, "rdoState0TextTopLeft")->click();
            Child<QPushButton>(dialog, "btnState0DeleteImg")->click();
            // state 1: a patterned face whose background switches by its bit
            Child<QPushButton>(dialog, "btnCurState1")->click();
            Combo(dialog, "cbBgStyle")->setCurrentIndex(3);
            Combo(dialog, "cbFlashingState")->setCurrentIndex(4);
            Check(dialog, "ckbEnControlFlashing")->setChecked(true);
            Edit(dialog, "editControlFlashingAddr")->setText(QStringLiteral("HW_Bit5.5"));
            Child<QTextEdit>(dialog, "editTextState1")->setPlainText(QStringLiteral("Run"));
            Check(dialog, "ckbState1Bold")->setChecked(true);
            Check(dialog, "ckbState1EnableFitControl")->setChecked(false);
            Spin(dialog, "spinState1ImgMargin")->setValue(3);
            Child<QRadioButton>(dialog, "rdoState1ImgBottomRight")->click();
            // the second language's texts
            Combo(dialog, "cbLang")->setCurrentIndex(1);
            Child<QTextEdit>(dialog, "editTextState0")->setPlainText(QStringLiteral("Stopp"));
            Child<QTextEdit>(dialog, "editTextState1")->setPlainText(QStringLiteral("Lauf"));
            // shown only while its bit is OFF
            Check(dialog, "ckbShowBitCtrl")->setChecked(true);
            Edit(dialog, "editShowBitCtrl")->setText(QStringLiteral("HW_Bit6.1"));
            Radio(dialog, "rdoShowValidState0")->setChecked(true);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(lamp));
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        const auto records = [](BitLight* item) {
            return QByteArrayList{StreamBytes([&](QDataStream& s) { item->SaveToStream(s); }), Compile(item, "V109"),
                                  Compile(item, "V106")};
        };
        // Taken after OK and before the project is saved, so it describes the confirmed lamp. The
        // comparison at the end is byte for byte and also covers fields that are not checked one
        // by one.
        const QByteArrayList before = records(lamp);

        QString failure;
        QVERIFY2(m_Prj.SaveAndOpenAgain("lamp.tq", &failure), qPrintable(failure));
        BitLight* opened = nullptr;
        for (Frame* frame : m_Prj.Editor()->frameList) {
            for (QGraphicsItem* item : frame->items())
                opened = opened ? opened : dynamic_cast<BitLight*>(item);
        }
        QVERIFY(opened);
        QCOMPARE(opened->readAddr, PlcAddr(false, "HW_Bit", "4.2", 0));
        QCOMPARE(opened->offFlashing.mode, quint8(1));
        QCOMPARE(opened->offFlashing.bit, PlcAddr(false, "HW_Bit", "5.6", 0));
        QCOMPARE(opened->onFlashing.mode, quint8(4));
        QCOMPARE(opened->onFlashing.bit, PlcAddr(false, "HW_Bit", "5.5", 0));
        QCOMPARE(int(opened->onFace.bgStyle), 3);
        QCOMPARE(QStringList({opened->offFace.texts[0], opened->offFace.texts[1], opened->onFace.texts[0],
                              opened->onFace.texts[1]}),
                 QStringList({"Halt", "Stopp", "Run", "Lauf"}));
        // The alignment was chosen while the first language was shown, but the entry read here
        // belongs to the second: a style edit reaches the other language's style too. Position 0
        // is the top left corner and 8 the bottom right one, counted row by row through nine
        // places.
        QCOMPARE(opened->offFace.styles[1].alignment, Utility::IndexToAlign(0));
        // 75 is the weight Qt 5 gives to bold, on its scale from 0 to 99.
        QCOMPARE(opened->onFace.styles[1].font.weight(), 75);
        QVERIFY(opened->offFace.picture.path.isEmpty());
        QVERIFY(!opened->onFace.picture.path.isEmpty());
        QVERIFY(!opened->onFace.picture.stretch);
        QCOMPARE(int(opened->onFace.picture.margin), 3);
        QCOMPARE(opened->onFace.picture.alignment, Utility::IndexToAlign(8));
        QVERIFY(opened->conditions.showBitCtrl.enable);
        QVERIFY(!opened->conditions.showBitCtrl.activeState);
        QCOMPARE(opened->conditions.showBitCtrl.address, PlcAddr(false, "HW_Bit", "6.1", 0));
        QCOMPARE(records(opened), before);
    }

    // ---- Multi-state lamp: the state pages ----

    void stateCount_data()
    {
        QTest::addColumn<bool>("sharedFace");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("sharedStyles");
        // No row turns on more than one switch, so a difference in the added states can be put
        // down to that switch. The first row gives the plain defaults to compare with.
        QTest::newRow("own defaults") << false << false << false;
        QTest::newRow("transparent") << false << true << false;
        QTest::newRow("shared face") << true << false << false;
        QTest::newRow("shared text styles") << false << false << true;
    }

    void stateCount()
    {
        QFETCH(bool, sharedFace);
        QFETCH(bool, transparent);
        QFETCH(bool, sharedStyles);
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        // State 0 gets a border colour, a flashing mode and a text colour that no default has.
        // They can turn up in an added state only if they were copied from state 0.
        lamp->faces[0].borderBrush = QBrush(QColor(1, 2, 3));
        lamp->flashings[0].mode = 2;
        lamp->faces[0].styles[0].color = Qt::blue;
        MStateLightDlg dialog(lamp, Window());
        // The switches go on before the count rises, because they decide what a new state starts
        // with. The lamp has three states to begin with, so a count of 5 appends states 3 and 4.
        Check(&dialog, "ckbStateFaceAllSame")->setChecked(sharedFace);
        Check(&dialog, "ckbAllStateSetTsp")->setChecked(transparent);
        Check(&dialog, "ckbStateTextPropAllSame")->setChecked(sharedStyles);
        Child<QSpinBox>(&dialog, "spinNumState")->setValue(5);
        // A live reference to the dialog's copy, not a snapshot, so the checks after the second
        // count change read the new values through it.
        const MStateLight& copy = *dialog.Preview();
        QCOMPARE(copy.StateCount(), 5);
        QCOMPARE(Combo(&dialog, "cbCurState")->count(), 5);
        QCOMPARE(copy.customValues, (QStringList{"0", "1", "2", "3", "4"}));
        QCOMPARE(copy.imgList.paths.size(), 5);
        // Valid only while state 4 exists. It must not be used after the count drops to 2 further
        // down.
        const StateFace& added = copy.faces[4];
        QCOMPARE(added.texts[0], QStringLiteral("4"));
        // Only the first language starts with the state's number as its text; index 5, the sixth
        // language, starts with its placeholder.
        QCOMPARE(added.texts[5], QStringLiteral("lang6"));
        QVERIFY(added.picture.path.isEmpty());
        QCOMPARE(added.borderBrush.color(), sharedFace ? QColor(1, 2, 3) : QColor(224, 224, 224));
        QCOMPARE(copy.flashings[4].mode, quint8(sharedFace ? 2 : 0));
        QCOMPARE(added.bgStyle, quint8(transparent ? 0 : 1));
        // Only styles[0] of state 0 was made blue, while the fourth language's style of the new
        // state is read: sharing text styles carries the colour to the other languages as well as
        // to the other states.
        QCOMPARE(added.styles[3].color, sharedStyles ? QColor(Qt::blue) : QColor(Qt::black));

        // Lowering the count below the state shown shows the last one left.
        Combo(&dialog, "cbCurState")->setCurrentIndex(4);
        // State 4 is shown and vanishes with the lower count. The shown index has to drop to 2 - 1
        // = 1 in the copy and in the list alike, and OK must then still work with the shortened
        // lists.
        Child<QSpinBox>(&dialog, "spinNumState")->setValue(2);
        QCOMPARE(copy.StateCount(), 2);
        QCOMPARE(copy.customValues.size(), 2);
        QCOMPARE(int(copy.curState), 1);
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 1);
        QVERIFY(AcceptDialog(dialog));
    }

    // The shared face: state 0's face goes to every state, and only state 0
    // edits it.
    void sharedFace()
    {
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        MStateLightDlg dialog(lamp, Window());
        Check(&dialog, "ckbStateFaceAllSame")->setChecked(true);
        Combo(&dialog, "cbBgStyle")->setCurrentIndex(6);
        const MStateLight& copy = *dialog.Preview();
        QCOMPARE(copy.faces[2].bgStyle, quint8(6));
        // On a state other than 0 the face controls are locked, as an edit there would break the
        // rule that all faces are equal. The text stays editable because sharing the face does not
        // share the texts.
        Combo(&dialog, "cbCurState")->setCurrentIndex(2);
        QVERIFY(!Combo(&dialog, "cbBgStyle")->isEnabled());
        QVERIFY(!Child<QPushButton>(&dialog, "btnBgColor")->isEnabled());
        QVERIFY(Child<QTextEdit>(&dialog, "editStateText")->isEnabled());
        Combo(&dialog, "cbCurState")->setCurrentIndex(0);
        QVERIFY(Combo(&dialog, "cbBgStyle")->isEnabled());
    }

    // Each state edits its own text; the language shown is the dialog's.
    void textsPerState()
    {
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        MStateLightDlg dialog(lamp, Window());
        Combo(&dialog, "cbCurState")->setCurrentIndex(2);
        QCOMPARE(Child<QTextEdit>(&dialog, "editStateText")->toPlainText(), QStringLiteral("2"));
        // The text goes to the first language of state 2 only. The bold tick that follows is
        // different: it is read back at styles[5], so it reaches every language checked, but still
        // no other state.
        Child<QTextEdit>(&dialog, "editStateText")->setPlainText(QStringLiteral("Hot"));
        Check(&dialog, "ckbFontBold")->setChecked(true);
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        QCOMPARE(Child<QTextEdit>(&dialog, "editStateText")->toPlainText(), QStringLiteral("1"));
        QVERIFY(!Check(&dialog, "ckbFontBold")->isChecked());
        const MStateLight& copy = *dialog.Preview();
        QCOMPARE(copy.faces[2].texts[0], QStringLiteral("Hot"));
        QCOMPARE(copy.faces[1].texts[0], QStringLiteral("1"));
        QCOMPARE(copy.faces[2].styles[5].font.weight(), 75);
        // The original lamp serves as the reference for state 1. The edits so far went to the
        // dialog's copy, so the lamp still holds the weight it was created with.
        QCOMPARE(copy.faces[1].styles[0].font.weight(), lamp->faces[1].styles[0].font.weight());
    }

    // Leaving a state whose bit-controlled flashing does not parse keeps it.
    void leaveStateRefused()
    {
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        MStateLightDlg dialog(lamp, Window());
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        FlashingBit(QStringLiteral("abc"))(&dialog);
        // the state shown is back before the warning comes up
        int shownDuringWarning = -1;
        // The hook captures local variables by reference, so it is taken away again before the
        // function ends. It reads the list while the warning is up, the one moment that shows
        // whether the selection was put back first.
        m_Prj.Ui()->onMessage = [&] { shownDuringWarning = Combo(&dialog, "cbCurState")->currentIndex(); };
        Combo(&dialog, "cbCurState")->setCurrentIndex(2);
        m_Prj.Ui()->onMessage = nullptr;
        QCOMPARE(shownDuringWarning, 1);
        QCOMPARE(Combo(&dialog, "cbCurState")->currentIndex(), 1);
        QCOMPARE(int(dialog.Preview()->curState), 1);
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{AddressFailure("位控制闪烁地址", false, "abc")});
    }

    void mStateLightOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        const QString good = QStringLiteral("HW_Bit1.1");
        // A lamp with several states watches a word register, so HW100.5, a bit within a word, is
        // refused as its monitor address and HW10 is the repair. The rows then mend one field
        // after another, in the order OK checks them: monitor address, display bit, flashing bit.
        const QList<Setup> broken{TypedText("editReadAddr", "HW100.5"), Check("ckbShowBitCtrl", true),
                                  TypedText("editShowBitCtrl", ""), FlashingBit("")};
        QTest::newRow("monitor address first") << AllOf(broken) << AddressFailure("监视地址", true, "HW100.5");
        QTest::newRow("display bit") << AllOf(broken + QList<Setup>{TypedText("editReadAddr", "HW10")})
                                     << AddressFailure("显示选项卡-控制位地址", false, QString());
        QTest::newRow("shown state's flashing bit")
            << AllOf(broken + QList<Setup>{TypedText("editReadAddr", "HW10"), TypedText("editShowBitCtrl", good)})
            << AddressFailure("位控制闪烁地址", false, QString());
        QTest::newRow("everything sound") << AllOf(broken + QList<Setup>{TypedText("editReadAddr", "HW10"),
                                                                       TypedText("editShowBitCtrl", good),
                                                                       TypedText("editControlFlashingAddr", good)})
                                          << QString();
    }

    void mStateLightOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        MStateLightDlg dialog(lamp, Window());
        setup(&dialog);
        CheckOk(dialog, message);
        // HW10 is stored as register HW with number 10, and true marks a word address.
        if (message.isEmpty())
            QCOMPARE(dialog.Preview()->readAddr, PlcAddr(true, "HW", "10", 0));
    }

    // Stored bits of other states are parsed again at OK: every state whose
    // bit no longer parses is named; states without bit control lose theirs.
    void storedFlashingBits()
    {
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        // A new lamp has three states, 0 to 2, so one more is needed before state 3 can be given a
        // bit.
        while (lamp->StateCount() < 4)
            lamp->AppendState();
        for (int i : {1, 3}) {
            lamp->flashings[size_t(i)].mode = 1;
            lamp->flashings[size_t(i)].bitUsed = true;
            lamp->flashings[size_t(i)].bit = PlcAddr(false, "NoSuchRegister", "1", 0);
        }
        // This bit parses but bitUsed stays off, so it is of no use to the state. OK resets it to
        // an empty address, and the last check shows that this happens in the copy even though the
        // same OK is refused because of states 1 and 3.
        lamp->flashings[2].bit = PlcAddr(false, "HW_Bit", "2.2", 0);
        MStateLightDlg dialog(lamp, Window());
        CheckOk(dialog, QStringLiteral("状态1,3的位控制闪烁地址-输入格式错误!"));
        QCOMPARE(dialog.Preview()->flashings[2].bit, StcAddr());
    }

    void dataTypeAndStateType()
    {
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        MStateLightDlg dialog(lamp, Window());
        auto* custom = Child<QPushButton>(&dialog, "btnCustomState");
        // isHidden asks whether the widget itself was hidden. The dialog is never shown here, so
        // isVisible would be false for every child and could not tell the two cases apart.
        QVERIFY(custom->isHidden());
        Child<QRadioButton>(&dialog, "rdoCustomState")->click();
        QVERIFY(!custom->isHidden());
        // State type 2 is the custom-value type, the one the page test reads back as
        // MultiStateData::CustomValues.
        QCOMPARE(dialog.Preview()->stateType, quint8(2));
        Combo(&dialog, "cbDataType")->setCurrentIndex(1);
        QCOMPARE(dialog.Preview()->dataType, quint8(1));
        Child<QRadioButton>(&dialog, "rdoStateNum")->click();
        QVERIFY(custom->isHidden());
    }

    // A stored type the list does not offer (a BCD or signed one of a saved
    // project) is shown as an entry of its own and stays through OK; an
    // offered type picked instead is written as picked, at once and at OK.
    void storedDataTypeStays_data()
    {
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written");
        QTest::newRow("lamp, 16-bit BCD") << false << int(DataType_Bcd16) << -1 << "16位BCD正整数"
                                          << int(DataType_Bcd16);
        QTest::newRow("lamp, signed 16-bit") << false << int(DataType_Int16) << -1 << "16位整数"
                                             << int(DataType_Int16);
        // Entries 0 and 1 stay the offered 16-bit and 32-bit types although the list has grown by
        // the stored one. Picking 1 therefore writes DataType_UInt32, and picking 0 in the
        // button's row below writes DataType_UInt16.
        QTest::newRow("lamp, BCD then 32-bit picked") << false << int(DataType_Bcd32) << 1 << "32位BCD正整数"
                                                      << int(DataType_UInt32);
        QTest::newRow("button, 32-bit BCD") << true << int(DataType_Bcd32) << -1 << "32位BCD正整数"
                                            << int(DataType_Bcd32);
        QTest::newRow("button, offered 32-bit") << true << int(DataType_UInt32) << -1 << "32位正整数"
                                                << int(DataType_UInt32);
        QTest::newRow("button, BCD then 16-bit picked") << true << int(DataType_Bcd16) << 0 << "16位BCD正整数"
                                                        << int(DataType_UInt16);
    }

    void storedDataTypeStays()
    {
        QFETCH(bool, button);
        QFETCH(int, stored);
        QFETCH(int, picked);
        QFETCH(QString, shown);
        QFETCH(int, written);
        // The row's flag is known only at run time while the classes are template arguments, hence
        // one call for each pair of object and dialog.
        if (button)
            TypeThroughOk<MStateButton, MStateButtonDlg>(stored, picked, shown, written);
        else
            TypeThroughOk<MStateLight, MStateLightDlg>(stored, picked, shown, written);
    }

    // ---- Custom state values ----

    void customValues_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");   // the cell editor takes the text
        // The limits are those of unsigned words: 65535 is the largest 16-bit value, 65536 is one
        // too many, and 4294967295 is the largest 32-bit value. The last also exceeds a signed
        // int, so the cell editor cannot rely on an int range.
        QTest::newRow("16-bit 65535") << 0 << "65535" << true;
        QTest::newRow("16-bit 65536") << 0 << "65536" << false;
        QTest::newRow("16-bit negative") << 0 << "-1" << false;
        QTest::newRow("32-bit 4294967295") << 1 << "4294967295" << true;
    }

    // Through the multi-state lamp's button: one row per state; OK writes
    // every cell, Cancel nothing.
    void customValues()
    {
        QFETCH(int, dataType);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        MStateLight* lamp = Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        lamp->dataType = quint8(dataType);
        // The button that opens the value table is hidden for the other state types, so the lamp
        // starts with custom values.
        lamp->stateType = MultiStateData::CustomValues;
        MStateLightDlg dialog(lamp, Window());
        // Cancel comes first on purpose. Both rounds use the same dialog, and an accepted 7 would
        // already be in the list when the cancelled round looked for the untouched values.
        for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
            bool shown = false;
            // Runs in place of the table dialog's own loop, during the click below. What it finds
            // is collected in shown, which starts as false, so the test also fails if the button
            // opens nothing.
            m_Prj.Ui()->onExec = [&](QDialog* opened) {
                auto* table = Child<QTableWidget>(opened, "tableCustomState");
                // The delegate is asked for an editor directly, as a double-click would do, so the
                // validator of the value column can be tried without showing a window.
                QWidget* editor = table->itemDelegateForColumn(1)->createEditor(table, {}, table->model()->index(1, 1));
                auto* line = qobject_cast<QLineEdit*>(editor);
                // validate may change the text and takes it by reference, so it gets a copy. Only
                // Acceptable counts as taken; an Intermediate answer, which would still let the
                // user go on typing, does not.
                QString text = typed;
                int pos = 0;
                const bool acceptable =
                    line && line->validator() && line->validator()->validate(text, pos) == QValidator::Acceptable;
                // createEditor leaves the editor to its caller. Deleting it here keeps a stray
                // child out of the table.
                delete editor;
                shown = table->rowCount() == 3 && table->item(1, 0)->text() == "1"
                        && !table->item(1, 0)->flags().testFlag(Qt::ItemIsEditable) && acceptable == taken;
                // Row 1 is state 1, so the list becomes 0, 7, 2 after OK. Setting the item's text
                // bypasses the cell editor and its validator.
                table->item(1, 1)->setText("7");
                if (answer == QDialog::Accepted)
                    opened->accept();
                return answer;
            };
            Child<QPushButton>(&dialog, "btnCustomState")->click();
            QVERIFY(shown);
            const QStringList expected =
                answer == QDialog::Accepted ? QStringList{"0", "7", "2"} : QStringList{"0", "1", "2"};
            QCOMPARE(dialog.Preview()->customValues, expected);
        }
    }

    // A value cell opens its editor on a double-click only: a key typed on
    // the current cell, or the edit key, leaves the value alone, and one
    // cell is selected at a time.
    void customValueEditsOnDoubleClickOnly()
    {
        QStringList values{"0", "1", "2"};
        // The dialog gets a pointer to the list and not a copy, so values has to outlive it. The
        // last check reads the same list to see that reject wrote nothing back.
        QPointer<CustomStateDlg> dialog = new CustomStateDlg(&values, Utility::GetDataTypeName(0), Window());
        dialog->show();
        // Focus, key presses and clicks need a window that is really on screen, so the test waits
        // for it before sending any.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* table = Child<QTableWidget>(dialog, "tableCustomState");
        // An open cell editor is a line edit somewhere below the table, and findChild searches all
        // levels. Finding none means no cell is being edited.
        const auto editing = [table] { return table->findChild<QLineEdit*>() != nullptr; };
        table->setFocus();
        table->setCurrentCell(1, 1);
        QTest::keyClick(table, Qt::Key_7);
        QTest::keyClick(table, Qt::Key_F2);
        QVERIFY(!editing());
        // Moves the current cell from row 1 to row 2 with a flag that selects just that cell. The
        // earlier one must not stay in the selection.
        table->setCurrentCell(2, 1, QItemSelectionModel::SelectCurrent);
        QCOMPARE(table->selectedItems(), QList<QTableWidgetItem*>{table->item(2, 1)});
        // visualItemRect gives coordinates of the viewport, which is why the clicks go to the
        // viewport and not to the table; the headers would shift the point otherwise.
        const QPoint cell = table->visualItemRect(table->item(1, 1)).center();
        // a real double-click: a click, then the second press as a double-click
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
        // The editor may open only after events have been handled, so the check is repeated for up
        // to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(editing(), 10000);
        dialog->reject();
        QCOMPARE(values, (QStringList{"0", "1", "2"}));
    }

    // ---- Multi-state button ----

    void switchModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("constantShown");
        QTest::addColumn<bool>("valueTypesEnabled");
        QTest::newRow("keyboard") << 0 << false << true;
        QTest::newRow("constant") << 1 << true << false;
        QTest::newRow("loop decrease") << 5 << false << false;
    }

    void switchModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, constantShown);
        QFETCH(bool, valueTypesEnabled);
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        // Mode 2 is in none of the rows, so choosing the row's mode is a real change. A combo box
        // sends no change signal for the index it already has, and a row starting at its own mode
        // would test the filling instead of the switch.
        button->switchMode = 2;
        button->actOnPress = true;
        MStateButtonDlg dialog(button, Window());
        Combo(&dialog, "cbStateSwMode")->setCurrentIndex(mode);
        // The field is a line edit in spite of its name. A QSpinBox holds an int and could not
        // take the 32-bit limit 4294967295 that constantBoundedByDataType uses.
        QCOMPARE(!Edit(&dialog, "spinWriteConstant")->isHidden(), constantShown);
        QCOMPARE(Child<QRadioButton>(&dialog, "rdoCustomState")->isEnabled(), valueTypesEnabled);
        QCOMPARE(Child<QRadioButton>(&dialog, "rdoStateNumPower2")->isEnabled(), valueTypesEnabled);
        // Keyboard input acts on release; the other modes keep the trigger.
        QCOMPARE(Child<QRadioButton>(&dialog, "rdoBtnPress")->isChecked(), mode != 0);
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Preview()->switchMode, quint8(mode));
        QCOMPARE(dialog.Preview()->actOnPress, mode != 0);
    }

    // The preview shows an address as soon as it is typed, before OK; a
    // text that is no address yet leaves the last one.
    void mStateButtonPreviewFollowsTypedAddresses_data()
    {
        QTest::addColumn<bool>("same");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("monitor");
        // With one address for both, the text typed for writing must also arrive as the monitor
        // address. In the next two rows the field not typed into keeps the default HW0.
        QTest::newRow("write, monitor the same") << true << "editWriteAddr" << "HW12" << "HW12" << "HW12";
        QTest::newRow("write alone") << false << "editWriteAddr" << "HW12" << "HW12" << "HW0";
        QTest::newRow("monitor alone") << false << "editReadAddr" << "HW7" << "HW0" << "HW7";
        QTest::newRow("no address yet") << true << "editWriteAddr" << "HW" << "HW0" << "HW0";
    }
    void mStateButtonPreviewFollowsTypedAddresses()
    {
        QFETCH(bool, same);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, write);
        QFETCH(QString, monitor);
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        MStateButtonDlg dialog(button, Window());
        // The box is set before the text because it decides whether the typed write address is
        // taken for the monitor address too.
        Check(&dialog, "ckbIsWRSameAddr")->setChecked(same);
        Edit(&dialog, field)->setText(typed);
        QCOMPARE(Utility::GetAddrText(dialog.Preview()->writeAddr), write);
        QCOMPARE(Utility::GetAddrText(dialog.Preview()->readAddr), monitor);
        QCOMPARE(Utility::GetAddrText(button->writeAddr), QString("HW0"));
    }

    void constantBoundedByDataType()
    {
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        button->dataType = 1;
        button->switchMode = 1;
        // The constant is stored in a signed 32-bit field, so 4294967295 is held there as -1. The
        // dialog has to show the same bits as an unsigned number.
        button->writeConstant = qint32(4294967295u);
        MStateButtonDlg dialog(button, Window());
        QCOMPARE(Edit(&dialog, "spinWriteConstant")->text(), QStringLiteral("4294967295"));
        Edit(&dialog, "spinWriteConstant")->setText(QStringLiteral("70000"));
        // 70000 fits 32 bits but not 16. Narrowing the type limits the text to 65535 instead of
        // cutting off the high bits, which would leave 70000 - 65536 = 4464.
        Combo(&dialog, "cbDataType")->setCurrentIndex(0);
        QCOMPARE(Edit(&dialog, "spinWriteConstant")->text(), QStringLiteral("65535"));
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(dialog.Preview()->writeConstant, qint32(65535));
        QCOMPARE(dialog.Preview()->dataType, quint8(0));
    }

    void mStateButtonOk_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        const QString good = QStringLiteral("HW_Bit1.1");
        // The faults cover the monitor address, the touch bit, the notification value and the
        // flashing bit. The notification register gets a valid address, HW10, so that its value is
        // what fails. Each row below repairs everything that is checked before the field it names.
        const QList<Setup> broken{Check("ckbIsWRSameAddr", false), TypedText("editReadAddr", ""),
                                  Check("ckbTouchBitCtrl", true),  TypedText("editTouchBitCtrl", ""),
                                  Check("ckbInformReg", true),     TypedText("editInformRegAddr", "HW10"),
                                  TypedText("editInformValue", ""),     FlashingBit("")};
        QTest::newRow("write address first") << AllOf(QList<Setup>{TypedText("editWriteAddr", "HW100.5")} + broken)
                                             << AddressFailure("写入地址", true, "HW100.5");
        QTest::newRow("monitor address") << AllOf(broken) << AddressFailure("监视地址", true, QString());
        // Ticking the box again takes the empty monitor field out of the checks, although its text
        // is still empty. The write address was never broken in this row, so the touch bit is the
        // next one refused.
        QTest::newRow("same monitor address is not refused")
            << AllOf(broken + QList<Setup>{Check("ckbIsWRSameAddr", true)})
            << AddressFailure("触摸选项卡-控制位地址", false, QString());
        QTest::newRow("notification value")
            << AllOf(broken + QList<Setup>{TypedText("editReadAddr", "HW3"), TypedText("editTouchBitCtrl", good)})
            << QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!");
        QTest::newRow("flashing bit last")
            << AllOf(broken + QList<Setup>{TypedText("editReadAddr", "HW3"), TypedText("editTouchBitCtrl", good),
                                         TypedText("editInformValue", "5")})
            << AddressFailure("位控制闪烁地址", false, QString());
    }

    void mStateButtonOk()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, message);
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        MStateButtonDlg dialog(button, Window());
        setup(&dialog);
        CheckOk(dialog, message);
    }

    // The button's own touch page: the close time follows the confirmation
    // box, each pair of touch, notification and display forms keeps at most
    // one on, and OK takes what the page shows.
    void mStateButtonTouchPage()
    {
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        // Confirmation starts on with 25 as its time, so that both the filled value and the
        // enabled field can be seen before the box is cleared.
        button->needConfirm = true;
        button->confirmTimeout = 25;
        MStateButtonDlg dialog(button, Window());
        auto* closeTime = Child<QSpinBox>(&dialog, "spinAutoCloseTime");
        QVERIFY(Check(&dialog, "ckbNeedConfirm")->isChecked());
        QCOMPARE(closeTime->value(), 25);
        QVERIFY(closeTime->isEnabled());
        Check(&dialog, "ckbNeedConfirm")->setChecked(false);
        QVERIFY(!closeTime->isEnabled());

        const QList<QPair<const char*, const char*>> pairs{{"ckbTouchBitCtrl", "ckbTouchGradeCtrl"},
                                                           {"ckbInformBit", "ckbInformReg"},
                                                           {"ckbShowBitCtrl", "ckbShowGradeCtrl"}};
        // Each pair is tried both ways: ticking the second clears the first, and ticking the first
        // again clears the second. The loop ends with the bit form of all three pairs on, and the
        // steps below build on that.
        for (const auto& pair : pairs) {
            Check(&dialog, pair.first)->setChecked(true);
            Check(&dialog, pair.second)->setChecked(true);
            QVERIFY2(!Check(&dialog, pair.first)->isChecked(), pair.first);
            Check(&dialog, pair.first)->setChecked(true);
            QVERIFY2(!Check(&dialog, pair.second)->isChecked(), pair.second);
        }
        QVERIFY(!Check(&dialog, "ckbEnInvalidFlag")->isHidden());
        // With the touch bit off, neither touch form is on and the invalid mark has nothing to
        // refer to, so its box goes. It comes back with the level form below.
        Check(&dialog, "ckbTouchBitCtrl")->setChecked(false);
        QVERIFY(Check(&dialog, "ckbEnInvalidFlag")->isHidden());
        Check(&dialog, "ckbTouchGradeCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbEnInvalidFlag")->isHidden());
        Check(&dialog, "ckbTouchGrade1")->setChecked(true);
        Check(&dialog, "ckbTouchGrade3")->setChecked(true);
        // The notification bit is still on from the loop, so it needs an address that parses; OK
        // would refuse the page otherwise.
        Edit(&dialog, "editInformBitAddr")->setText(QStringLiteral("HW_Bit2.2"));
        Check(&dialog, "ckbShowBitCtrl")->setChecked(false);
        Edit(&dialog, "editShowBitCtrl")->setText(QStringLiteral("HW_Bit1.1"));

        CheckOk(dialog, QString());
        const MStateButton& p = *dialog.Preview();
        QVERIFY(!p.needConfirm);
        // The time survives although confirmation was turned off and its field disabled.
        QCOMPARE(p.confirmTimeout, quint8(25));
        QVERIFY(p.conditions.touchGradeCtrl.enable && !p.conditions.touchBitCtrl.enable);
        // Levels 1 and 3 are bits 0 and 2 of the mask: 1 + 4 = 5.
        QCOMPARE(int(p.conditions.touchGradeCtrl.userLevel), 5);
        QVERIFY(p.conditions.informBit.enable && !p.conditions.informWord.enable);
        QCOMPARE(p.conditions.informBit.address, PlcAddr(false, "HW_Bit", "2.2", 0));
        // a display bit left in its hidden field goes with it
        QVERIFY(!p.conditions.showBitCtrl.enable);
        QCOMPARE(p.conditions.showBitCtrl.address, StcAddr());
        QVERIFY(Edit(&dialog, "editShowBitCtrl")->text().isEmpty());
    }

    // OK names the first refused field in the page's order: touch bit,
    // notification bit, notification register, display bit, then the
    // notification value.
    void mStateButtonTouchOrder_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("message");
        // Every row holds at least two faults, and the message expected is that of the field
        // checked first. In the last row the notification register is still on with a valid
        // address, so its empty value is the fault that has to wait.
        QTest::newRow("touch bit before notification bit")
            << QStringList{"ckbTouchBitCtrl", "ckbInformBit", "ckbShowBitCtrl"}
            << AddressFailure("触摸选项卡-控制位地址", false, QString());
        QTest::newRow("notification bit before display bit") << QStringList{"ckbInformBit", "ckbShowBitCtrl"}
                                                             << AddressFailure("触摸选项卡-通知位地址", false, QString());
        QTest::newRow("notification register before display bit and value")
            << QStringList{"ckbInformReg", "ckbShowBitCtrl"}
            << AddressFailure("触摸选项卡-通知寄存器地址", true, QString());
        QTest::newRow("display bit before the value") << QStringList{"ckbShowBitCtrl"}
                                                      << AddressFailure("显示选项卡-控制位地址", false, QString());
    }

    void mStateButtonTouchOrder()
    {
        QFETCH(QStringList, on);
        QFETCH(QString, message);
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        MStateButtonDlg dialog(button, Window());
        // an empty notification value, refused only after every address
        Check(&dialog, "ckbInformReg")->setChecked(true);
        Edit(&dialog, "editInformRegAddr")->setText(QStringLiteral("HW5"));
        // Ticking the notification bit clears the notification register ticked above, as the two
        // exclude each other. In the first two rows the empty value is thus not checked at all.
        for (const QString& box : on)
            Check(&dialog, qPrintable(box))->setChecked(true);
        // All three fields are emptied whether or not their boxes are on. Where a box is off the
        // empty text is not refused, so the row's list alone decides what OK complains about.
        for (const char* field : {"editTouchBitCtrl", "editInformBitAddr", "editShowBitCtrl"})
            Edit(&dialog, field)->setText(QString());
        if (on.contains("ckbInformReg"))
            Edit(&dialog, "editInformRegAddr")->setText(QString());
        CheckOk(dialog, message);
    }

    // Deleting the shown state's picture takes its path alone, from the
    // state and the picture list: its margin, place and fit stay, and the
    // other states keep their pictures.
    void mStateButtonPictureDeleteKeepsItsPlace()
    {
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        // Refers to the button itself, not to the dialog's copy. The deletion happens in the copy,
        // so this picture still has the values to compare with afterwards.
        StcImage& picture = button->faces[1].picture;
        picture.stretch = false;
        picture.margin = 7;
        picture.alignment = int(Qt::AlignRight | Qt::AlignBottom);
        MStateButtonDlg dialog(button, Window());
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        Child<QPushButton>(&dialog, "btnDeleteImg")->click();
        const MStateButton& copy = *dialog.Preview();
        const StcImage& left = copy.faces[1].picture;
        QVERIFY(left.path.isEmpty());
        QVERIFY(!left.stretch);
        QCOMPARE(left.margin, picture.margin);
        QCOMPARE(left.alignment, picture.alignment);
        // The picture list keeps a path and an SVG flag for each state, beside the path in the
        // face. All of them have to be cleared together, or the state would count as having a
        // picture in one place and not in the other.
        QVERIFY(copy.imgList.paths[1].isEmpty());
        QVERIFY(!copy.imgList.svgFlags[1]);
        for (int state : {0, 2}) {
            QCOMPARE(copy.faces[size_t(state)].picture.path, button->faces[size_t(state)].picture.path);
            QCOMPARE(copy.imgList.paths[state], button->imgList.paths[state]);
            QVERIFY(copy.imgList.svgFlags[state]);
        }
        QVERIFY(AcceptDialog(dialog));
    }

    // Turning on the shared face while state 0 is shown takes its flashing
    // bit from the field first: one that parses goes with state 0's face
    // and flashing to every state, which then edits them only on state 0;
    // one that does not keeps the box off, with a warning.
    void mStateButtonSharedFaceTakesStateZerosBit_data()
    {
        QTest::addColumn<QString>("bit");
        QTest::addColumn<bool>("parses");
        QTest::newRow("a bit that parses") << "HW_Bit1.1" << true;
        QTest::newRow("a bit that does not parse") << "abc" << false;
    }

    void mStateButtonSharedFaceTakesStateZerosBit()
    {
        QFETCH(QString, bit);
        QFETCH(bool, parses);
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        button->faces[0].borderBrush = QBrush(QColor(1, 2, 3));
        MStateButtonDlg dialog(button, Window());
        // The typed text is still only in the field when the shared-face box is ticked. Ticking
        // has to read it first, as the copies would otherwise be made from an older bit.
        FlashingBit(bit)(&dialog);
        Check(&dialog, "ckbStateFaceAllSame")->setChecked(true);
        const MStateButton& copy = *dialog.Preview();
        QCOMPARE(Check(&dialog, "ckbStateFaceAllSame")->isChecked(), parses);
        QCOMPARE(copy.stateFaceAllSame, parses);
        if (!parses) {
            QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{AddressFailure("位控制闪烁地址", false, "abc")});
            // A refusal must come before any copying: state 2 still has its default flashing and
            // border, not the marker colour given to state 0.
            QCOMPARE(int(copy.flashings[2].mode), 0);
            QCOMPARE(copy.faces[2].borderBrush.color(), QColor(224, 224, 224));
            return;
        }
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        // Starts at 1 because state 0 is the source. The colour shows that the face was copied,
        // and the three flashing fields show that the typed bit went along.
        for (int i = 1; i < copy.StateCount(); ++i) {
            QCOMPARE(int(copy.flashings[size_t(i)].mode), 1);
            QVERIFY(copy.flashings[size_t(i)].bitUsed);
            QCOMPARE(Utility::GetAddrText(copy.flashings[size_t(i)].bit), bit);
            QCOMPARE(copy.faces[size_t(i)].borderBrush.color(), QColor(1, 2, 3));
        }
        Combo(&dialog, "cbCurState")->setCurrentIndex(2);
        // The names belong to combo boxes and push buttons alike, so they are looked up as plain
        // widgets. The name is passed as the message to tell which one is still enabled.
        for (const char* locked : {"cbFlashingState", "cbBgStyle", "btnBorderColor", "btnBgColor"})
            QVERIFY2(!dialog.findChild<QWidget*>(locked)->isEnabled(), locked);
        QCOMPARE(Edit(&dialog, "editControlFlashingAddr")->text(), bit);
        QVERIFY(AcceptDialog(dialog));
    }

    // Help opens each multi-state object's own topic.
    void multiStateHelpTopics()
    {
        // One recorder serves both dialogs, so the calls are stored in the order of the clicks:
        // index 0 is the button's, index 1 the lamp's.
        HelpRecorder runner;
        MStateButtonDlg button(Place(new MStateButton(QRectF(-50, -25, 100, 50))), Window());
        Child<QDialogButtonBox>(&button, "BtnBox")->button(QDialogButtonBox::Help)->click();
        MStateLightDlg lamp(Place(new MStateLight(QRectF(-50, -25, 100, 50))), Window());
        Child<QDialogButtonBox>(&lamp, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 2);
        QVERIFY2(runner.arguments.value(0).value(0).endsWith("::/Controls/ButtonLight/MStateButton.htm"),
                 qPrintable(runner.arguments.value(0).value(0)));
        QVERIFY2(runner.arguments.value(1).value(0).endsWith("::/Controls/ButtonLight/MStateLight.htm"),
                 qPrintable(runner.arguments.value(1).value(0)));
    }

    // Cancel after edits leaves the button and the change marks alone.
    void mStateButtonCancel()
    {
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        MStateButtonDlg dialog(button, Window());
        // One edit each of a text, a box and a list, all differing from the defaults checked
        // below. They go into the dialog's copy, and reject must leave them there.
        Edit(&dialog, "editWriteAddr")->setText(QStringLiteral("HW30"));
        Check(&dialog, "ckbNeedConfirm")->setChecked(true);
        Combo(&dialog, "cbStateSwMode")->setCurrentIndex(1);
        dialog.reject();
        QCOMPARE(button->writeAddr, PlcAddr(true, "HW", "0", 0));
        QVERIFY(!button->needConfirm);
        QCOMPARE(button->switchMode, quint8(0));
        QVERIFY(!QNProject::IsBackupModified(5));
    }


    // Every page of the button's dialog, through the dispatcher, then the
    // project saved to a real file and opened again: the fields the pages
    // set come back, and so do the project record and the panel records.
    void mStateButtonPagesComeBackFromTheProjectFile()
    {
        UseTwoLanguages();
        MStateButton* button = m_Prj.Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        m_Prj.Settle();
        m_Prj.OnDialog<MStateButtonDlg>([](MStateButtonDlg* dialog) {
            // function page: a 32-bit constant written to one word, another watched
            Combo(dialog, "cbStateSwMode")->setCurrentIndex(MStateButtonData::WriteConstant);
            // The type has to become 32-bit before the constant is typed, because the 16-bit type
            // would limit 70000 to 65535.
            Combo(dialog, "cbDataType")->setCurrentIndex(1);
            Edit(dialog, "spinWriteConstant")->setText(QStringLiteral("70000"));
            Check(dialog, "ckbIsWRSameAddr")->setChecked(false);
            Edit(dialog, "editWriteAddr")->setText(QStringLiteral("HW20"));
            Edit(dialog, "editReadAddr")->setText(QStringLiteral("HW22"));
            Radio(dialog, "rdoBtnRelease")->setChecked(true);
            Check(dialog, "ckbNeedConfirm")->setChecked(true);
            Spin(dialog, "spinAutoCloseTime")->setValue(15);
            // appearance: four states, each shown state edited on its own
            Spin(dialog, "spinNumState")->setValue(4);
            Combo(dialog, "cbCurState")->setCurrentIndex(1);
            Check(dialog, "ckbEnFitControl")->setChecked(false);
            Spin(dialog, "spinImgMargin")->setValue(4);
            Radio(dialog, "rdoImgBottomRight")->click();
            Combo(dialog, "cbCurState")->setCurrentIndex(2);
            Combo(dialog, "cbBgStyle")->setCurrentIndex(3);
            Child<QTextEdit>(dialog, "editStateText")->setPlainText(QStringLiteral("Hot"));
            Check(dialog, "ckbFontBold")->setChecked(true);
            Combo(dialog, "cbCurState")->setCurrentIndex(3);
            Child<QPushButton>(dialog, "btnDeleteImg")->click();
            FlashingBit(QStringLiteral("HW_Bit5.6"))(dialog);
            Combo(dialog, "cbLang")->setCurrentIndex(1);
            Child<QTextEdit>(dialog, "editStateText")->setPlainText(QStringLiteral("Kalt"));
            // touch: level 2 with a minimum press, a notification bit set ON
            Check(dialog, "ckbTouchGradeCtrl")->setChecked(true);
            // Level 2 is bit 1 of the mask, so it is read back as userLevel 2.
            Check(dialog, "ckbTouchGrade2")->setChecked(true);
            Spin(dialog, "cbMinimumPressTime")->setValue(5);
            Check(dialog, "ckbInformBit")->setChecked(true);
            Edit(dialog, "editInformBitAddr")->setText(QStringLiteral("HW_Bit2.2"));
            Radio(dialog, "rdoInformState1")->setChecked(true);
            // display: shown while its bit is OFF
            Check(dialog, "ckbShowBitCtrl")->setChecked(true);
            Edit(dialog, "editShowBitCtrl")->setText(QStringLiteral("HW_Bit6.1"));
            Radio(dialog, "rdoShowValidState0")->setChecked(true);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(button));
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        const QByteArrayList before = Records(button);

        MStateButton* opened = SavedAndOpened<MStateButton>("mstatebutton.tq");
        QVERIFY(opened);
        QCOMPARE(int(opened->switchMode), int(MStateButtonData::WriteConstant));
        QCOMPARE(opened->writeConstant, qint32(70000));
        QCOMPARE(int(opened->dataType), 1);
        QVERIFY(!opened->readSameAsWrite);
        QCOMPARE(opened->writeAddr, PlcAddr(true, "HW", "20", 0));
        QCOMPARE(opened->readAddr, PlcAddr(true, "HW", "22", 0));
        QVERIFY(!opened->actOnPress);
        QVERIFY(opened->needConfirm);
        QCOMPARE(int(opened->confirmTimeout), 15);
        QCOMPARE(opened->StateCount(), 4);
        const StcImage& fitted = opened->faces[1].picture;
        QVERIFY(!fitted.path.isEmpty());
        QVERIFY(!fitted.stretch);
        QCOMPARE(int(fitted.margin), 4);
        QCOMPARE(fitted.alignment, Utility::IndexToAlign(8));
        QCOMPARE(int(opened->faces[2].bgStyle), 3);
        QCOMPARE(opened->faces[2].texts[0], QStringLiteral("Hot"));
        QCOMPARE(opened->faces[2].styles[0].font.weight(), 75);
        // State 2 was made bold and state 1 was not. The lower weight shows that the edit did not
        // spread while the shared text styles were off.
        QVERIFY(opened->faces[1].styles[0].font.weight() < 75);
        QVERIFY(opened->faces[3].picture.path.isEmpty());
        QVERIFY(opened->imgList.paths[3].isEmpty());
        QVERIFY(!opened->faces[0].picture.path.isEmpty());
        QCOMPARE(opened->faces[3].texts[1], QStringLiteral("Kalt"));
        QCOMPARE(int(opened->flashings[3].mode), 1);
        QCOMPARE(opened->flashings[3].bit, PlcAddr(false, "HW_Bit", "5.6", 0));
        QCOMPARE(int(opened->flashings[2].mode), 0);
        QVERIFY(opened->conditions.touchGradeCtrl.enable);
        QCOMPARE(int(opened->conditions.touchGradeCtrl.userLevel), 2);
        QCOMPARE(int(opened->minPressTime), 5);
        QVERIFY(opened->conditions.informBit.enable);
        QCOMPARE(opened->conditions.informBit.address, PlcAddr(false, "HW_Bit", "2.2", 0));
        QVERIFY(opened->conditions.showBitCtrl.enable);
        QVERIFY(!opened->conditions.showBitCtrl.activeState);
        QCOMPARE(opened->conditions.showBitCtrl.address, PlcAddr(false, "HW_Bit", "6.1", 0));
        const QByteArrayList after = Records(opened);
        // Records are compared one by one so that a failure names the first place where they
        // differ, instead of only saying that two long byte arrays are not equal.
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(FirstDifference(after.at(i), before.at(i))));
    }

    // The lamp's pages the same way: its custom state values, the shared
    // text styles and the transparent faces among them.
    void mStateLightPagesComeBackFromTheProjectFile()
    {
        UseTwoLanguages();
        MStateLight* lamp = m_Prj.Place(new MStateLight(QRectF(-50, -25, 100, 50)));
        m_Prj.Settle();
        // This handler serves two dialogs. The click on btnCustomState opens the value table while
        // the property dialog is still inside the handler, which is then entered a second time;
        // the cast tells the two apart, and the table takes the lower part.
        m_Prj.Ui()->onExec = [](QDialog* opened) {
            if (auto* dialog = qobject_cast<MStateLightDlg*>(opened)) {
                Edit(dialog, "editReadAddr")->setText(QStringLiteral("HW31"));
                // The type and the state count come before the value table is opened: 70000 needs
                // 32 bits, and row 4 exists only once there are five states.
                Combo(dialog, "cbDataType")->setCurrentIndex(1);
                Spin(dialog, "spinNumState")->setValue(5);
                Child<QRadioButton>(dialog, "rdoCustomState")->click();
                Child<QPushButton>(dialog, "btnCustomState")->click();
                Check(dialog, "ckbAllStateSetTsp")->setChecked(true);
                // Italic is set on state 0 before the styles are shared, so that sharing has
                // something to spread. The loop over all faces below finds it in each state.
                Check(dialog, "ckbFontItalic")->setChecked(true);
                Check(dialog, "ckbStateTextPropAllSame")->setChecked(true);
                Combo(dialog, "cbCurState")->setCurrentIndex(4);
                Child<QTextEdit>(dialog, "editStateText")->setPlainText(QStringLiteral("Full"));
                Check(dialog, "ckbShowGradeCtrl")->setChecked(true);
                Check(dialog, "ckbShowGrade3")->setChecked(true);
                dialog->accept();
                return dialog->result();
            }
            // the custom values: 70000 for the last state
            auto* table = Child<QTableWidget>(opened, "tableCustomState");
            table->item(4, 1)->setText(QStringLiteral("70000"));
            opened->accept();
            return int(QDialog::Accepted);
        };
        QVERIFY(Window()->OpenPropertyDlg(lamp));
        QVERIFY(m_Prj.Ui()->messages.isEmpty());
        const QByteArrayList before = Records(lamp);

        MStateLight* opened = SavedAndOpened<MStateLight>("mstatelight.tq");
        QVERIFY(opened);
        QCOMPARE(opened->readAddr, PlcAddr(true, "HW", "31", 0));
        QCOMPARE(int(opened->dataType), 1);
        QCOMPARE(int(opened->stateType), int(MultiStateData::CustomValues));
        QCOMPARE(opened->customValues, (QStringList{"0", "1", "2", "3", "70000"}));
        QVERIFY(opened->allTransparent);
        QVERIFY(opened->stateTextPropAllSame);
        for (const StateFace& face : opened->faces) {
            QCOMPARE(int(face.bgStyle), 0);
            QVERIFY(face.styles[0].font.italic());
        }
        QCOMPARE(opened->faces[4].texts[0], QStringLiteral("Full"));
        QVERIFY(opened->conditions.showGradeCtrl.enable);
        // Level 3 is bit 2 of the mask, so the value is 4.
        QCOMPARE(int(opened->conditions.showGradeCtrl.userLevel), 4);
        const QByteArrayList after = Records(opened);
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(after.at(i) == before.at(i), qPrintable(FirstDifference(after.at(i), before.at(i))));
    }

    // Through the main window, the state shown is limited to the states.
    void mStateButtonDispatcher()
    {
        MStateButton* button = Place(new MStateButton(QRectF(-50, -25, 100, 50)));
        {
            const QSignalBlocker quiet(Window()->stateCombo);
            // The last entry is chosen whatever the length of the list, since it may lie beyond
            // the button's last state. After OK there are four states, so the state shown is the
            // selector's index but at most 3: a selector at 9 gives 3, one at 1 gives 1.
            Window()->stateCombo->setCurrentIndex(Window()->stateCombo->count() - 1);
        }
        m_Prj.OnDialog<MStateButtonDlg>([](MStateButtonDlg* dialog) {
            Edit(dialog, "editWriteAddr")->setText(QStringLiteral("HW20"));
            Child<QSpinBox>(dialog, "spinNumState")->setValue(4);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(button));
        QCOMPARE(button->writeAddr, PlcAddr(true, "HW", "20", 0));
        // A new button monitors the address it writes, so typing the write address alone must
        // change both.
        QCOMPARE(button->readAddr, button->writeAddr);
        QCOMPARE(button->StateCount(), 4);
        QCOMPARE(int(button->curState), qMin(Window()->stateCombo->count() - 1, 3));
        // One undo takes back the address and the added state together, as OK made them a single
        // step.
        Stack()->undo();
        QCOMPARE(button->StateCount(), 3);
        QCOMPARE(button->writeAddr, PlcAddr(true, "HW", "0", 0));
    }
};

// Supplies a main that creates the application object the widgets need and runs the private slots
// of the class; a slot whose name ends in _data feeds the test of the same name. The moc output is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestLampDialogs)
#include "tst_lampdialogs.moc"
