// The frame button's property dialog driven headless on a real frame button
// in a project with three frames, two pop-up windows and two system windows:
// the target list per function and the stored target (also a renumbered
// one), widgets changed and OK pressed, the checks at OK as one table (the
// first refusal wins), the shared rows bound to the button's own records,
// and the dialog reached through the main window's dispatcher with its undo
// step.
#include "DialogTestKit.h"
#include "MultiLang.h"
#include "PopupForm.h"
#include "Utility.h"
#include "buttons/FrameButton.h"
#include "buttons/FrameButtonDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

namespace {

// Builds a small project afresh for each test row, places a frame button in it and opens the
// property dialog on that button without ever showing it. The tests drive the dialog by clicking
// and filling its child widgets, found by object name, and then call accept() directly. Most
// results are read from Preview(), the dialog's own copy of the button, while the placed object
// has to stay unchanged. Only the dispatcher test follows the edit back into the object, through
// OpenPropertyDlg and the undo stack. All tests share m_Prj and the editor's lists, so a list or
// screen kind has to be set before the dialog is constructed.
const char* const FunctionButtons[] = {"rdoOpenFrame",  "rdoCloseDialog",   "rdoOpenPreFrame",
                                       "rdoOpenDialog", "rdoOpenSysDialog", "rdoCloseSysDialog"};

// Ticks the box and types the address; an empty text leaves the box alone.
void SetAddress(QWidget* dialog, const char* box, const char* edit, const QString& text)
{
    if (text.isEmpty())
        return;
    Child<QCheckBox>(dialog, box)->setChecked(true);
    // setText() emits textChanged but not textEdited, so this reaches the dialog only through the
    // former signal or when the field is read at OK.
    Child<QLineEdit>(dialog, edit)->setText(text);
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows from the slot of the same name
// ending in _data. init() and cleanup() surround every row, so no row sees the buttons or list
// changes of another.
class TestFrameButtonDlg : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    FrameEditForm* Editor() const { return m_Prj.Editor(); }

    // A button of 80 x 40 with number 7 on the shown frame, targeting frame 2.
    FrameButton* AddButton()
    {
        auto* button = new FrameButton(QRectF(-40, -20, 80, 40));
        button->SetControlNo(7);
        button->targetNo = QStringLiteral("002");
        // Position 1 agrees with number "002" in the list 001, 002, 007 that init() prepares.
        button->targetPos = 1;
        return m_Prj.Place(button);
    }

    // Changes only the function and the number; targetPos keeps the 1 from AddButton(). Position
    // and number can therefore disagree on purpose, which lets targetList() show that the number
    // alone selects the entry.
    FrameButton* Button(int function, const QString& targetNo)
    {
        FrameButton* button = AddButton();
        button->function = quint8(function);
        button->targetNo = targetNo;
        return button;
    }

private Q_SLOTS:
    // Runs once before the first test; the project itself is opened again for each row in init().
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        // A global, so it is set again for every row. The Chinese captions and messages compared
        // below depend on it.
        g_CurLang = QStringLiteral("Chinese");
        m_Prj.Open(QStringLiteral("Main"));
        // Together with frame 1, which comes with the opened project, this gives the numbers 1, 2
        // and 7. The gap keeps number and list position apart: frame 7 sits at index 2.
        for (int n : {2, 7}) {
            auto* frame = new Frame(n, n == 2 ? QStringLiteral("Alarm") : QStringLiteral("Setup"), StcFrameProp(),
                                    Editor());
            Editor()->frameList << frame;
        }
        // Pop-up windows carry the numbers 3 and 4, so no frame number used here matches one of
        // them by chance.
        Editor()->popupList << new PopupForm(3, QStringLiteral("Pop3"), Editor())
                            << new PopupForm(4, QStringLiteral("Pop4"), Editor());
        // System windows are listed with four digits, "0005" and "0012", unlike the three digits
        // of frames and pop-ups. The numbers 5 and 12 test padding of one and of two digits.
        Editor()->sysWindowList << new PopupForm(5, QStringLiteral("Login"), Editor())
                                << new PopupForm(12, QStringLiteral("Users"), Editor());
        // The kind of screen the button is on: 0 is a frame, 1 a window, 2 a system window. A
        // frame is the default here; tests that need another kind overwrite it before they build
        // the dialog.
        Editor()->curScreenKind = 0;
        m_Prj.Settle();
    }

    // Also runs after a failed compare. The dialogs are local variables of the tests, so they are
    // already destroyed when the project closes.
    void cleanup() { m_Prj.Close(); }

    // ---- The form ----

    void formAsBuilt()
    {
        FrameButtonDlg dialog(AddButton());
        QCOMPARE(dialog.size(), QSize(660, 460));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("画面按钮"));
        // Pins the pages that are in front when the dialog opens, whichever tab was last current
        // in the designer.
        QCOMPARE(Child<QTabWidget>(&dialog, "tabControlSetting")->currentWidget(), Child<QWidget>(&dialog, "basictab"));
        QCOMPARE(Child<QTabWidget>(&dialog, "tabTextImg")->currentWidget(), Child<QWidget>(&dialog, "tab"));
        // The control number is shown for information only: the field is both disabled and
        // read-only.
        QVERIFY(!Child<QLineEdit>(&dialog, "editControlID")->isEnabled());
        QVERIFY(Child<QLineEdit>(&dialog, "editControlID")->isReadOnly());
        // press time in 100 ms up to 7 s, margin up to 15, spacing the spin's own 0..99
        const QList<QPair<const char*, int>> ranges{
            {"cbMinimumPressTime", 70}, {"spinImgMargin", 15}, {"spinCharSpace", 99}};
        for (const auto& range : ranges) {
            auto* spin = Child<QSpinBox>(&dialog, range.first);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), range.second);
        }
    }

    void englishCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        // With an empty name, Caption() is expected to give the window title instead of a child
        // widget's text.
        QTest::newRow("window title") << "" << "Frame Button";
        QTest::newRow("open frame") << "rdoOpenFrame" << "Open Frame";
        QTest::newRow("previous frame") << "rdoOpenPreFrame" << "Open Previous Frame";
        QTest::newRow("open window") << "rdoOpenDialog" << "Open Window";
        QTest::newRow("close window") << "rdoCloseDialog" << "Close Window";
        QTest::newRow("open system window") << "rdoOpenSysDialog" << "Open System Window";
        QTest::newRow("close system window") << "rdoCloseSysDialog" << "Close System Window";
        QTest::newRow("target label") << "lbOpenFrame" << "Open Frame:";
        QTest::newRow("press trigger") << "rdoBtnPress" << "Press Valid";
        QTest::newRow("prompt") << "lbPrompt" << "Control frame and window display or hiding.";
        // The unit must read the same with the translation loaded.
        QTest::newRow("unit stays") << "lbTimeUnit" << "x100ms";
    }

    // The translation has to be installed before the constructor runs and is taken away again
    // before the caption is read. A caption therefore passes only if it was translated while the
    // dialog was being built and keeps that text afterwards.
    void englishCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        ScopedTranslation translation;
        QVERIFY(translation.Loaded());
        FrameButtonDlg dialog(AddButton());
        translation.Remove();
        QCOMPARE(Caption(&dialog, name), english);
    }

    // ---- Loading ----

    void construction()
    {
        FrameButton* object = AddButton();
        // 12 and false differ from a new button's 0 and true, so the widget checks below cannot
        // pass on default values.
        object->minPressTime = 12;
        object->actOnPress = false;
        FrameButtonDlg dialog(object);
        FrameButton* copy = dialog.Preview();
        // The dialog works on a separate button, which carries the same control number.
        QVERIFY(copy != object);
        QCOMPARE(copy->GetControlNo(), qint16(7));
        // The name shown is a prefix followed by the number padded to four digits: 7 becomes
        // SBtn0007.
        QCOMPARE(Child<QLineEdit>(&dialog, "editControlID")->text(), QStringLiteral("SBtn0007"));
        // The preview paints at 100 x 100 in its own view, not at the object's size.
        QCOMPARE(copy->boundingRect().size(), QSizeF(100, 100));
        QCOMPARE(copy->scene(), Child<QGraphicsView>(&dialog, "gvPreview")->scene());
        QCOMPARE(copy->pos(), QPointF(0, 0));
        // Without these two flags the preview can be neither selected nor dragged in its view.
        QVERIFY(!(copy->flags() & (QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable)));
        QVERIFY(Child<QRadioButton>(&dialog, "rdoBtnRelease")->isChecked());
        QVERIFY(!Child<QRadioButton>(&dialog, "rdoBtnPress")->isChecked());
        QCOMPARE(Child<QSpinBox>(&dialog, "cbMinimumPressTime")->value(), 12);
        QCOMPARE(Child<QSpinBox>(&dialog, "cbMinimumPressTime")->maximum(), 70);
        QCOMPARE(Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Ok)->text(),
                 QStringLiteral("确定"));

        // The widgets write the copy, never the object.
        Child<QRadioButton>(&dialog, "rdoCloseDialog")->click();
        QCOMPARE(copy->function, quint8(FrameButton::CloseDialog));
        QCOMPARE(object->function, quint8(FrameButton::OpenFrame));
        QCOMPARE(object->boundingRect().size(), QSizeF(80, 40));
    }

    // Each row gives a function and a stored number, then the list expected on opening, its
    // current index, and the position and number expected in the copy after OK.
    void targetList_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("position");   // stored at OK
        QTest::addColumn<QString>("number");

        const QStringList frames{"001:Main", "002:Alarm", "007:Setup"};
        const QStringList windows{"003:Pop3", "004:Pop4"};
        const QStringList systems{"0005:Login", "0012:Users"};
        // "007" is found at index 2 although the button's stored position is 1, so OK corrects the
        // position to 2.
        QTest::newRow("frame by its number") << 0 << "007" << frames << 2 << 2 << "007";
        // No frame has number 5 and the stored position 1 is not used as a fallback: the list
        // falls to index 0, and OK replaces "005" by "001".
        QTest::newRow("frame renumbered or deleted: first entry") << 0 << "005" << frames << 0 << 0 << "001";
        // Numbers are compared as text. "0007" and "007" mean the same value but do not match, so
        // the first entry is taken.
        QTest::newRow("frame number of the wrong width") << 0 << "0007" << frames << 0 << 0 << "001";
        QTest::newRow("pop-up window") << 3 << "004" << windows << 1 << 1 << "004";
        QTest::newRow("system window, four digits") << 4 << "0012" << systems << 1 << 1 << "0012";
        QTest::newRow("system window, three digits do not match") << 4 << "012" << systems << 0 << 0 << "0005";
        // An empty combo box has the current index -1. The position stored for it is 255, not the
        // 65535 that a plain cast of -1 to quint16 would give, and the old number "002" is
        // dropped.
        QTest::newRow("close window: no list") << 1 << "002" << QStringList() << -1 << 255 << "";
        QTest::newRow("previous frame: no list") << 2 << "002" << QStringList() << -1 << 255 << "";
        QTest::newRow("close system window: no list") << 5 << "0012" << QStringList() << -1 << 255 << "";
    }

    void targetList()
    {
        QFETCH(int, function);
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        QFETCH(int, current);
        QFETCH(int, position);
        QFETCH(QString, number);
        Editor()->curScreenKind = 2;   // a system window takes every function
        // The function must be set before the dialog is built, as the constructor picks the radio
        // button and fills the list from it.
        FrameButton* object = Button(function, stored);
        FrameButtonDlg dialog(object);

        QVERIFY(Child<QRadioButton>(&dialog, FunctionButtons[function])->isChecked());
        auto* list = Child<QComboBox>(&dialog, "cbOpenFrame");
        QCOMPARE(Items(list), items);
        QCOMPARE(list->currentIndex(), current);
        // isHidden() is used because the dialog is never shown: isVisible() would be false for
        // every child, while isHidden() tells whether the widget itself was hidden.
        QCOMPARE(list->isHidden(), items.isEmpty());
        QCOMPARE(Child<QLabel>(&dialog, "lbOpenFrame")->isHidden(), items.isEmpty());

        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // A message would mean that one of the checks at OK had refused the row.
        QCOMPARE(m_Prj.Ui()->messages.size(), 0);
        QCOMPARE(dialog.Preview()->function, quint8(function));
        QCOMPARE(dialog.Preview()->targetPos, quint16(position));
        QCOMPARE(dialog.Preview()->targetNo, number);
    }

    // Switching the function rebuilds the list from the other screens.
    void functionSwitch()
    {
        FrameButtonDlg dialog(AddButton());
        auto* list = Child<QComboBox>(&dialog, "cbOpenFrame");
        // Starts on the button's own target "002", at index 1 of the frames.
        QCOMPARE(list->currentIndex(), 1);
        Child<QRadioButton>(&dialog, "rdoOpenSysDialog")->click();
        QCOMPARE(Items(list), QStringList({"0005:Login", "0012:Users"}));
        // "002" names no system window, so the new list starts at its first entry.
        QCOMPARE(list->currentIndex(), 0);
        // A function without a target both empties the list and hides it; the next click has to
        // undo both.
        Child<QRadioButton>(&dialog, "rdoOpenPreFrame")->click();
        QCOMPARE(list->count(), 0);
        QVERIFY(list->isHidden());
        Child<QRadioButton>(&dialog, "rdoOpenDialog")->click();
        QVERIFY(!list->isHidden());
        QCOMPARE(Items(list), QStringList({"003:Pop3", "004:Pop4"}));
        // The copy's function follows the click at once, without OK.
        QCOMPARE(dialog.Preview()->function, quint8(FrameButton::OpenDialog));
    }

    // ---- OK ----

    void editAndAccept()
    {
        FrameButton* object = AddButton();
        FrameButtonDlg dialog(object);
        Child<QRadioButton>(&dialog, "rdoOpenDialog")->click();
        // Index 1 of the pop-ups is "004:Pop4", which OK splits into position 1 and number "004".
        Child<QComboBox>(&dialog, "cbOpenFrame")->setCurrentIndex(1);
        Child<QRadioButton>(&dialog, "rdoBtnRelease")->click();
        Child<QSpinBox>(&dialog, "cbMinimumPressTime")->setValue(25);
        // The typed text is parsed into its parts; the register name expected in the copy is
        // "HW_Bit", without the "10.1".
        SetAddress(&dialog, "ckbTouchBitCtrl", "editTouchBitCtrl", QStringLiteral("HW_Bit10.1"));
        SetAddress(&dialog, "ckbInformReg", "editInformRegAddr", QStringLiteral("HW20"));
        Child<QLineEdit>(&dialog, "editInformValue")->setText(QStringLiteral("66"));
        // The index becomes the flashing mode. The control bit's box stays unticked, so bitUsed
        // has to remain false even though a mode is chosen.
        Child<QComboBox>(&dialog, "cbFlashingState")->setCurrentIndex(2);

        dialog.accept();
        QCOMPARE(m_Prj.Ui()->messages.size(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // An accepted dialog sets this flag; acceptChecks() requires it to stay clear after a
        // refusal.
        QVERIFY(QNProject::IsBackupModified(5));
        const FrameButton* copy = dialog.Preview();
        QCOMPARE(copy->function, quint8(FrameButton::OpenDialog));
        QCOMPARE(copy->targetPos, quint16(1));
        QCOMPARE(copy->targetNo, QStringLiteral("004"));
        QCOMPARE(copy->actOnPress, false);
        QCOMPARE(copy->minPressTime, quint8(25));
        QVERIFY(copy->conditions.touchBitCtrl.enable);
        QCOMPARE(copy->conditions.touchBitCtrl.address.regName, QStringLiteral("HW_Bit"));
        QVERIFY(copy->conditions.informWord.enable);
        QCOMPARE(copy->conditions.informWord.value, QStringLiteral("66"));
        QCOMPARE(copy->flashing.mode, quint8(2));
        QVERIFY(!copy->flashing.bitUsed);
        // The object waits for the edit command.
        QCOMPARE(object->function, quint8(FrameButton::OpenFrame));
        QCOMPARE(object->minPressTime, quint8(0));
    }

    // Refusals that start with "@" hold only a field label. Qt Test calls this function before
    // init() opens the project, so the full address message can only be put together later, in the
    // test itself.
    void acceptChecks_data()
    {
        QTest::addColumn<int>("screenKind");
        QTest::addColumn<int>("function");
        QTest::addColumn<bool>("windows");     // the project has pop-up and system windows
        QTest::addColumn<QString>("touchBit");
        QTest::addColumn<QString>("informBit");
        QTest::addColumn<QString>("informValue");   // null: no notification register
        QTest::addColumn<QString>("showBit");
        QTest::addColumn<QString>("flashBit");      // empty: no flashing
        QTest::addColumn<QString>("refusal");       // empty: accepted

        const QString closeWindow = QStringLiteral("只能在窗口中使用 关闭窗口 功能!");
        const QString closeSystem = QStringLiteral("只能在系统窗口中使用 关闭系统窗口 功能!");
        const QString previous = QStringLiteral("只能在画面中使用 打开前一画面 功能!");
        const QString noWindow = QStringLiteral("没有可以打开的窗口!");
        // "@" + a field label: that field's address refusal
        const QString touch = QStringLiteral("@触摸选项卡-控制位地址");
        const QString inform = QStringLiteral("@触摸选项卡-通知位地址");
        const QString show = QStringLiteral("@显示选项卡-控制位地址");
        const QString flash = QStringLiteral("@位控制闪烁地址");
        const QString value = QStringLiteral("触摸选项卡-通知寄存器-设置值 不能为空!");
        const QString good = QStringLiteral("HW_Bit3.2");
        // Must stay a null string. acceptChecks() tells it from "" with isNull(): null leaves the
        // notification register off, while "" switches it on with an empty value.
        const QString none;

        // function against the screen the button is on
        QTest::newRow("frame: close window") << 0 << 1 << true << "" << "" << none << "" << "" << closeWindow;
        QTest::newRow("frame: close system window") << 0 << 5 << true << "" << "" << none << "" << "" << closeSystem;
        QTest::newRow("window: previous frame") << 1 << 2 << true << "" << "" << none << "" << "" << previous;
        QTest::newRow("window: close system window") << 1 << 5 << true << "" << "" << none << "" << "" << closeSystem;
        // The allowed places: previous frame on a frame or a system window, close window on a
        // window or a system window, close system window on a system window only.
        QTest::newRow("frame: previous frame") << 0 << 2 << true << "" << "" << none << "" << "" << "";
        QTest::newRow("window: close window") << 1 << 1 << true << "" << "" << none << "" << "" << "";
        QTest::newRow("system window: previous frame") << 2 << 2 << true << "" << "" << none << "" << "" << "";
        QTest::newRow("system window: close window") << 2 << 1 << true << "" << "" << none << "" << "" << "";
        QTest::newRow("system window: close system window") << 2 << 5 << true << "" << "" << none << "" << "" << "";
        // the target
        QTest::newRow("open window without windows") << 0 << 3 << false << "" << "" << none << "" << "" << noWindow;
        // An empty system window list is accepted here, while the same case for pop-ups is refused
        // in the row before. The copy then holds position 255 and an empty number.
        QTest::newRow("open system window without any") << 0 << 4 << false << "" << "" << none << "" << "" << "";
        // addresses in their order, then the value, then the flashing bit
        QTest::newRow("touch bit") << 0 << 0 << true << BadBit << "" << none << "" << "" << touch;
        QTest::newRow("notification bit") << 0 << 0 << true << good << BadBit << none << "" << "" << inform;
        QTest::newRow("display bit") << 0 << 0 << true << good << good << none << BadBit << "" << show;
        // All addresses in this row are valid, so the refusal can come only from the ticked
        // register whose value is empty.
        QTest::newRow("empty notification value") << 0 << 0 << true << good << "" << "" << good << good << value;
        QTest::newRow("flashing bit") << 0 << 0 << true << good << "" << "9" << good << BadBit << flash;
        QTest::newRow("everything valid") << 0 << 0 << true << good << "" << "9" << good << good << "";
        // the first refusal wins
        QTest::newRow("place before address") << 0 << 1 << true << BadBit << "" << none << "" << "" << closeWindow;
        // Both the missing window and the touch address are wrong; the expected text shows that
        // the target is checked first.
        QTest::newRow("target before address") << 0 << 3 << false << BadBit << "" << none << "" << "" << noWindow;
        QTest::newRow("touch before display") << 0 << 0 << true << BadBit << "" << none << BadBit << "" << touch;
        // The empty value belongs to the touch settings, yet the display address is reported
        // first: the value is checked only after the touch, notification and display addresses
        // have passed.
        QTest::newRow("addresses before value") << 0 << 0 << true << good << "" << "" << BadBit << "" << show;
        // The flashing address is the last check, after the value.
        QTest::newRow("value before flashing") << 0 << 0 << true << good << "" << "" << good << BadBit << value;
    }

    void acceptChecks()
    {
        QFETCH(int, screenKind);
        QFETCH(int, function);
        QFETCH(bool, windows);
        QFETCH(QString, touchBit);
        QFETCH(QString, informBit);
        QFETCH(QString, informValue);
        QFETCH(QString, showBit);
        QFETCH(QString, flashBit);
        QFETCH(QString, refusal);
        Editor()->curScreenKind = screenKind;
        // The lists must be empty before the dialog is built, since it fills its target list from
        // them.
        if (!windows) {
            Editor()->popupList.clear();
            Editor()->sysWindowList.clear();
        }
        // "000" matches no screen, so every function that has a list starts on its first entry.
        FrameButtonDlg dialog(Button(function, QStringLiteral("000")));
        SetAddress(&dialog, "ckbTouchBitCtrl", "editTouchBitCtrl", touchBit);
        SetAddress(&dialog, "ckbInformBit", "editInformBitAddr", informBit);
        if (!informValue.isNull()) {
            // The register address is always valid here, so this part of the form can fail only on
            // its value.
            SetAddress(&dialog, "ckbInformReg", "editInformRegAddr", QStringLiteral("HW20"));
            Child<QLineEdit>(&dialog, "editInformValue")->setText(informValue);
        }
        SetAddress(&dialog, "ckbShowBitCtrl", "editShowBitCtrl", showBit);
        if (!flashBit.isEmpty()) {
            // Chooses a flashing mode first, as the control bit filled in next belongs to
            // flashing.
            Child<QComboBox>(&dialog, "cbFlashingState")->setCurrentIndex(1);
            SetAddress(&dialog, "ckbEnControlFlashing", "editControlFlashingAddr", flashBit);
        }

        dialog.accept();
        if (refusal.isEmpty()) {
            QCOMPARE(m_Prj.Ui()->messages.size(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QVERIFY(QNProject::IsBackupModified(5));
            const FrameButton* copy = dialog.Preview();
            QCOMPARE(copy->function, quint8(function));
            QCOMPARE(copy->flashing.bitUsed, !flashBit.isEmpty());
            // a function without a list (or with an empty one) stores no target
            if (function != 0 && function != 3 && (function != 4 || !windows)) {
                // Reached by functions 1, 2 and 5, which have no list, and by function 4 when the
                // lists were emptied. Function 3 without windows never gets here because it is
                // refused.
                QCOMPARE(copy->targetPos, quint16(255));
                QCOMPARE(copy->targetNo, QString());
            }
            return;
        }
        // Rejected is 0, which is also the result of a dialog that has not finished. The check
        // therefore means that accept() returned without closing the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!QNProject::IsBackupModified(5));
        // Exactly one message: the checks stop at the first refusal, even in rows with several bad
        // fields.
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(m_Prj.Ui()->messages.at(0).icon, QMessageBox::Warning);
        QCOMPARE(m_Prj.Ui()->messages.at(0).title, QStringLiteral("警告"));
        // the parser's problem text needs the open project's connections
        if (refusal.startsWith('@'))
            refusal = AddressFailure(refusal.mid(1), false, BadBit);
        QCOMPARE(m_Prj.Ui()->messages.at(0).text, refusal);
    }

    // A refused OK leaves the dialog open; the corrected form is accepted.
    void refusedThenCorrected()
    {
        FrameButtonDlg dialog(AddButton());
        Child<QRadioButton>(&dialog, "rdoCloseDialog")->click();
        // The button is on a frame, where closing a window is not allowed.
        dialog.accept();
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Going back to frames rebuilds the list and does not recall the button's original "002";
        // the first entry, "001", is what OK stores below.
        Child<QRadioButton>(&dialog, "rdoOpenFrame")->click();
        dialog.accept();
        // Still the one message from the first attempt, so the second accept() added none.
        QCOMPARE(m_Prj.Ui()->messages.size(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.Preview()->targetNo, QStringLiteral("001"));
    }

    // ---- The shared rows edit the button's own records ----

    void sharedRows()
    {
        // Language 1 has to be in use and set as the display language before the dialog is built,
        // because it opens on that language.
        m_Prj.Root()->multiLang->entries[1].used = true;
        FrameButton* object = AddButton();
        object->face.texts[1] = QStringLiteral("second");
        object->marking.displayLang = 1;
        FrameButtonDlg dialog(object);
        FrameButton* copy = dialog.Preview();
        // The dialog opens on the display language.
        QCOMPARE(Child<QTextEdit>(&dialog, "editText")->toPlainText(), QStringLiteral("second"));
        QVERIFY(!Child<QCheckBox>(&dialog, "ckbFontBold")->isEnabled());
        // setPlainText() emits textChanged, so the text reaches the copy at once, under language 1
        // and before OK.
        Child<QTextEdit>(&dialog, "editText")->setPlainText(QStringLiteral("zweite"));
        QCOMPARE(copy->face.texts[1], QStringLiteral("zweite"));
        // The object's style is 1, as the last compare shows, so index 0 is a real change.
        Child<QComboBox>(&dialog, "cbBgStyle")->setCurrentIndex(0);
        QCOMPARE(copy->face.bgStyle, quint8(0));
        Child<QComboBox>(&dialog, "cbFlashingState")->setCurrentIndex(3);
        QCOMPARE(copy->flashing.mode, quint8(3));
        // Deleting the picture must clear both the face's path and the first entry of the image
        // list. value(0) gives a null string for a missing entry too, so either an emptied or a
        // removed entry passes.
        Child<QPushButton>(&dialog, "btnDeleteImg")->click();
        QCOMPARE(copy->face.picture.path, QString());
        QCOMPARE(copy->imgList.paths.value(0), QString());

        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // OK stores the language of the main window's selector, not the dialog's.
        const QComboBox* selector = Window()->curLangCombo;
        // The expected value falls back to 0 when there is no selector, and also when nothing is
        // selected in it, where currentIndex() is -1.
        QCOMPARE(int(copy->marking.displayLang), selector ? qMax(selector->currentIndex(), 0) : 0);
        // Even after OK the object keeps its text, as no edit command has been run in this test.
        QCOMPARE(object->face.texts[1], QStringLiteral("second"));
        QCOMPARE(object->face.bgStyle, quint8(1));
    }

    // ---- Through the main window's dispatcher ----

    void dispatcher_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // The handler given to OnDialog stands in for the user: it edits the dialog that
    // OpenPropertyDlg opens and returns the dialog result. Both rows make the same edits, so the
    // Cancel row shows that changes made in the dialog alone do not reach the object.
    void dispatcher()
    {
        QFETCH(bool, confirm);
        FrameButton* object = AddButton();
        const QPointF position = object->scenePos();
        const int steps = Stack()->count();
        int opened = 0;
        // QCOMPARE returns without a value on failure, so it cannot stand in a lambda that returns
        // int. A wrong starting target is answered with Rejected instead, which makes the OK row
        // fail at the check of OpenPropertyDlg's result.
        m_Prj.OnDialog<FrameButtonDlg>([&](FrameButtonDlg* dialog) {
            ++opened;
            // the dialog opens on the object's values
            if (Child<QComboBox>(dialog, "cbOpenFrame")->currentText() != QStringLiteral("002:Alarm"))
                return int(QDialog::Rejected);
            Child<QRadioButton>(dialog, "rdoOpenDialog")->click();
            Child<QComboBox>(dialog, "cbOpenFrame")->setCurrentIndex(1);
            Child<QRadioButton>(dialog, "rdoBtnRelease")->click();
            Child<QSpinBox>(dialog, "cbMinimumPressTime")->setValue(30);
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->accept();
            // After a refusal at OK this would be Rejected, so the caller sees the real outcome of
            // accept().
            return dialog->result();
        });

        QCOMPARE(Window()->OpenPropertyDlg(object), confirm);
        // Confirms that the handler ran; without it a dialog that never opened could pass for a
        // cancelled one.
        QCOMPARE(opened, 1);
        if (!confirm) {
            QCOMPARE(Stack()->count(), steps);
            QCOMPARE(object->function, quint8(FrameButton::OpenFrame));
            QCOMPARE(object->targetNo, QStringLiteral("002"));
            QCOMPARE(object->minPressTime, quint8(0));
            return;
        }
        // All the changed properties go into one undo step.
        QCOMPARE(Stack()->count(), steps + 1);
        QCOMPARE(object->function, quint8(FrameButton::OpenDialog));
        QCOMPARE(object->targetNo, QStringLiteral("004"));
        // The position was 1 before as well; the change shows in the function and in the number
        // "004".
        QCOMPARE(object->targetPos, quint16(1));
        QCOMPARE(object->actOnPress, false);
        QCOMPARE(object->minPressTime, quint8(30));
        // the properties come across, not the preview's size or place
        QCOMPARE(object->boundingRect().size(), QSizeF(80, 40));
        QCOMPARE(object->scenePos(), position);
        QCOMPARE(object->GetControlNo(), qint16(7));

        // The same pointer is read after undo and redo, so the command has to change the object in
        // place rather than replace it.
        Stack()->undo();
        QCOMPARE(object->function, quint8(FrameButton::OpenFrame));
        QCOMPARE(object->targetNo, QStringLiteral("002"));
        QCOMPARE(object->actOnPress, true);
        QCOMPARE(object->minPressTime, quint8(0));
        Stack()->redo();
        QCOMPARE(object->targetNo, QStringLiteral("004"));
        QCOMPARE(object->minPressTime, quint8(30));
    }
};

// Generates main() with the application object that widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFrameButtonDlg)
#include "tst_framebuttondlg.moc"
