// The property dialogs of the message display and the scrolling text,
// driven headless on real objects of a test project: filling, the state
// pages with every per-state list at the state count after each change,
// the data type, the text library, the display ways, the language shown,
// OK's checks and write-back, and the way through the dispatcher.
#include "AlarmItemTable.h"
#include "DialogTestKit.h"
#include "HMIConfig.h"
#include "HelpRecorder.h"
#include "MultiLang.h"
#include "PlcAddr.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "messages/MessageDisplay.h"
#include "messages/MessageDisplayDlg.h"
#include "messages/RollAlarmBar.h"
#include "messages/RollAlarmBarDlg.h"
#include "messages/RollText.h"
#include "messages/RollTextDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// Every per-state list of a message display holds one entry per state,
// its texts and styles six (one a language) per state.
void CheckStateLists(const MessageDisplayData& d, QComboBox* shown)
{
    // The QCOMPARE and QVERIFY macros leave only the function they stand in, so after a failure
    // here the calling test still runs on to its next step.
    const size_t n = size_t(d.StateCount());
    // Two states is the least the object has and MaxStates the most. The count is checked first
    // because every length below is measured against it.
    QVERIFY(n >= 2 && n <= size_t(MessageDisplayData::MaxStates));
    QCOMPARE(d.bgBrushes.size(), n);
    QCOMPARE(d.flashings.size(), n);
    QCOMPARE(d.scrolls.size(), n);
    QCOMPARE(size_t(d.customValues.size()), n);
    QCOMPARE(size_t(shown->count()), n);
    // curState is an index into these lists, so it must stay below the count: with 3 states left,
    // 2 is the highest value it may hold.
    QVERIFY(d.curState < n);
    // The texts and styles of a state are arrays of one a language.
    static_assert(sizeof(StateFace::texts) / sizeof(QString) == MultiLang::MaxLangCount, "six texts");
    // Array size divided by element size gives the number of styles. Both asserts are checked at
    // compile time, so a different MaxLangCount stops the build here until the arrays of StateFace
    // follow it.
    static_assert(sizeof(StateFace::styles) / sizeof(StcTextStyle) == MultiLang::MaxLangCount, "six styles");
}

// Builds a text library whose every text tells where it came from, as name-state-language.
// Library("Lib", 3) holds "Lib-2-1" for state 2 in language 1, so a test can see from the text
// alone that the right state and language were taken.
StcTextLib Library(const QString& name, int states)
{
    StcTextLib lib;
    lib.name = name;
    lib.stateCount = qint16(states);
    for (int lang = 0; lang < StcTextLib::LangCount; ++lang) {
        for (int state = 0; state < states; ++state)
            lib.texts[lang] << QString("%1-%2-%3").arg(name).arg(state).arg(lang);
    }
    return lib;
}

} // namespace

// Each test function, and each row of its data, runs between init() and cleanup() on a project
// opened for it, so project settings, libraries and alarms added by one test are set up again
// where another needs them. The helpers stand outside the private slots because QtTest runs every
// private slot as a test, apart from its own special names and the _data functions.
class TestMessageDialogs : public QObject
{
    Q_OBJECT

    DialogTestProject m_Prj;

    // Numbers the object 7, puts it into the open project and hands back the same pointer with its
    // own type. The number is what the ID fields show: "MD0007", "ADRoll0007" and "RoB0007".
    // Fields a test sets on the object afterwards must be set before the dialog is constructed to
    // be seen in it.
    template<typename T>
    T* Place(T* object)
    {
        object->SetControlNo(7);
        m_Prj.Place(object);
        m_Prj.Settle();
        return object;
    }

    // Presses OK and compares the outcome with the message expected; an empty message stands for
    // acceptance. The list of messages must be empty beforehand, so a test that calls this again
    // after a refusal has to clear it first, as rollAlarmFontsAndOk does.
    void CheckOk(QDialog& dialog, const QString& message)
    {
        const bool accepted = AcceptDialog(dialog);
        QCOMPARE(accepted, message.isEmpty());
        if (accepted) {
            QVERIFY(m_Prj.Ui()->messages.isEmpty());
            QVERIFY(QNProject::IsBackupModified(5));
            return;
        }
        // The whole list is compared, so OK has to stop at the first check that fails: a second
        // message would make the test fail as well.
        QCOMPARE(m_Prj.Ui()->MessageTexts(), QStringList{message});
        QCOMPARE(m_Prj.Ui()->messages[0].title, QStringLiteral("警告"));
    }

    // Marks the second language entry as used and names it. The tests call it before they
    // construct a dialog, whose language box then offers index 1.
    void UseTwoLanguages()
    {
        m_Prj.Root()->multiLang->entries[1].used = true;
        m_Prj.Root()->multiLang->entries[1].name = QStringLiteral("English");
    }

private Q_SLOTS:
    void initTestCase() { m_Prj.Prepare(); }

    void init()
    {
        m_Prj.Open();
        // With its signals blocked the state box of the window goes back to its first entry
        // without running anything connected to it, so each test starts from the same selection.
        const QSignalBlocker quiet(Window()->stateCombo);
        Window()->stateCombo->setCurrentIndex(0);
    }

    // Runs after each test and data row, a failed one too. The dialogs are locals of the test
    // functions or their scopes, so they are destroyed before the project is closed.
    void cleanup() { m_Prj.Close(); }

    // ---- Message display ----

    void messageFills()
    {
        // A fresh object is enough here: the expected texts and counts are its defaults, such as
        // the address HW0 and the two states that messageDispatcher returns to on undo.
        MessageDisplay* message = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(message, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("消息显示"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("MD0007"));
        QCOMPARE(Child<QLabel>(&dialog, "lbDataType")->text(), QStringLiteral("数据类型："));
        QCOMPARE(Combo(&dialog, "cbDataType")->count(), 3);
        QCOMPARE(Combo(&dialog, "cbDataType")->itemText(2), QStringLiteral("位"));
        QCOMPARE(Edit(&dialog, "editReadAddr")->text(), QStringLiteral("HW0"));
        QCOMPARE(Spin(&dialog, "spinNumState")->maximum(), 128);
        // Index 0 of this box means no flashing, as the rows of rollOk use it; the other three are
        // flashing modes.
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 4);
        // The index is the stored way: 0 is a text at rest, 1 moves to the right and 2 to the
        // left.
        QCOMPARE(Combo(&dialog, "cbDisplayType")->count(), 3);
        // No pictures, and one plain style a language.
        QCOMPARE(Child<QTabWidget>(&dialog, "tabTextImg")->count(), 2);
        // The dialog is never shown, and isVisible() would be false for every widget in it.
        // isHidden() tells whether the widget itself was hidden, so it works without a window on
        // the screen.
        QVERIFY(Check(&dialog, "ckbFontBold")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "gbTextPos")->isHidden());
        QVERIFY(Spin(&dialog, "spinRollSpeed")->isHidden());
        CheckStateLists(dialog.Value().data, Combo(&dialog, "cbCurState"));
    }

    // New states take the defaults, state 0's face or its style of each
    // language, or the library's texts; removing states shortens every list.
    void messageStateCount_data()
    {
        // At most one flag is set in a row, so each difference from the first row comes from a
        // single check box.
        QTest::addColumn<bool>("sharedFace");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("sharedStyles");
        QTest::addColumn<bool>("library");
        QTest::newRow("own defaults") << false << false << false << false;
        QTest::newRow("transparent") << false << true << false << false;
        QTest::newRow("shared face") << true << false << false << false;
        QTest::newRow("shared styles") << false << false << true << false;
        QTest::newRow("library of 3 states") << false << false << false << true;
    }

    // Sets the box under test, raises the state count to 5 and looks at the last state added, then
    // shrinks the count to 3 while that last state is shown. The list lengths are checked after
    // every step, because each of these changes can touch all lists.
    void messageStateCount()
    {
        QFETCH(bool, sharedFace);
        QFETCH(bool, transparent);
        QFETCH(bool, sharedStyles);
        QFETCH(bool, library);
        m_Prj.Root()->textLibSet->libs = {Library("Lib", 3)};
        MessageDisplay* message = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        // State 0 is made unlike the defaults, with another colour for language 3 than for
        // language 0. A value copied from it can then be told from a default one, and a style
        // copied from the wrong language shows up.
        message->faces[0].borderBrush = QBrush(QColor(1, 2, 3));
        message->faces[0].styles[0].color = Qt::blue;
        message->faces[0].styles[3].color = Qt::green;
        message->scrolls[0] = {MultiStateData::StateScroll::ToTheLeft, 3};
        MessageDisplayDlg dialog(message, Window());
        QComboBox* shown = Combo(&dialog, "cbCurState");
        // This refers to the dialog's own data and not to a copy, so it shows each later change
        // without being fetched again. It is valid as long as the dialog lives.
        const MessageDisplayData& d = dialog.Value().data;
        // Calling setChecked with the value a box already has emits no toggled signal, so in most
        // rows these calls change nothing and only the box under test acts.
        Check(&dialog, "ckbStateFaceAllSame")->setChecked(sharedFace);
        CheckStateLists(d, shown);
        Check(&dialog, "ckbAllStateSetTsp")->setChecked(transparent);
        CheckStateLists(d, shown);
        Check(&dialog, "ckbStateTextPropAllSame")->setChecked(sharedStyles);
        CheckStateLists(d, shown);
        Check(&dialog, "ckbUseTextLib")->setChecked(library);
        CheckStateLists(d, shown);
        // The count is raised after the boxes are set, because what a new state starts with
        // depends on the boxes checked at that moment.
        Spin(&dialog, "spinNumState")->setValue(5);
        CheckStateLists(d, shown);
        QCOMPARE(d.StateCount(), 5);
        const StateFace& added = d.faces[4];
        QCOMPARE(added.borderBrush.color(), sharedFace ? QColor(1, 2, 3) : QColor(224, 224, 224));
        // Background style 0 is the transparent one. The box for all states must also reach states
        // that are added after it was checked.
        QCOMPARE(added.bgStyle, quint8(transparent ? 0 : 1));
        QCOMPARE(added.styles[0].color, sharedStyles ? QColor(Qt::blue) : QColor(Qt::black));
        // Each language takes the style of the same language in state 0: blue for language 0,
        // green for language 3, although language 3 is not in use in this project.
        QCOMPARE(added.styles[3].color, sharedStyles ? QColor(Qt::green) : QColor(Qt::black));
        // The display way belongs to the shared text attributes and not to the shared face: way 2
        // at speed 3 comes over from state 0 only in the shared styles row. Otherwise a new state
        // gets way 0 and speed 10.
        QCOMPARE(d.scrolls[4].way, quint8(sharedStyles ? 2 : 0));
        QCOMPARE(d.scrolls[4].speed, quint8(sharedStyles ? 3 : 10));
        if (library) {
            QCOMPARE(d.faces[2].texts[1], QStringLiteral("Lib-2-1"));
            // The library ends at state 2, so state 4 has no text to take and stays empty instead
            // of getting the default "4".
            QCOMPARE(d.faces[4].texts[0], QString());
        } else {
            // Without a library the first language gets the state's index as its text, while the
            // others get "lang" with their number counted from 1, so index 2 reads "lang3".
            QCOMPARE(added.texts[0], QStringLiteral("4"));
            QCOMPARE(added.texts[2], QStringLiteral("lang3"));
        }
        // The last state is shown on purpose: going from 5 states to 3 removes it, and the
        // selection has to move from 4 to 2, the last state left, in the data and in the box
        // alike.
        shown->setCurrentIndex(4);
        CheckStateLists(d, shown);
        Spin(&dialog, "spinNumState")->setValue(3);
        CheckStateLists(d, shown);
        QCOMPARE(int(d.curState), 2);
        QCOMPARE(shown->currentIndex(), 2);
        QVERIFY(AcceptDialog(dialog));
        CheckStateLists(d, shown);
    }

    // A bit selects one of two states: the count follows and is locked.
    void messageDataType()
    {
        MessageDisplay* message = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(message, Window());
        const MessageDisplayData& d = dialog.Value().data;
        QComboBox* shown = Combo(&dialog, "cbCurState");
        // Four states with the last one shown, so that the change to a bit has to cut the lists
        // and move the selection too, and not just lock the count.
        Spin(&dialog, "spinNumState")->setValue(4);
        shown->setCurrentIndex(3);
        Combo(&dialog, "cbDataType")->setCurrentIndex(MessageDisplayData::Bit);
        CheckStateLists(d, shown);
        QCOMPARE(d.StateCount(), 2);
        QVERIFY(!Spin(&dialog, "spinNumState")->isEnabled());
        // The address kind follows the data type at once, before OK: a bit type wants a bit
        // address, so the word flag of the stored address is off.
        QVERIFY(!d.readAddr.wordFlag);
        Edit(&dialog, "editReadAddr")->setText("HW_Bit3.4");
        QVERIFY(AcceptDialog(dialog));
        QCOMPARE(d.readAddr, PlcAddr(false, "HW_Bit", "3.4", 0));
        // Accepting only closes a dialog and sets its result, so the test can go on using it. Back
        // at a word type the count is free again but stays at 2; the earlier 4 states do not
        // return.
        Combo(&dialog, "cbDataType")->setCurrentIndex(MessageDisplayData::Word32);
        QVERIFY(Spin(&dialog, "spinNumState")->isEnabled());
        QCOMPARE(d.StateCount(), 2);
        QVERIFY(d.readAddr.wordFlag);
        QCOMPARE(d.dataType, quint8(MessageDisplayData::Word32));
    }

    // Each state has its own display way and speed; the speed shows only
    // for a moving text.
    void messageDisplayWays()
    {
        MessageDisplay* message = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(message, Window());
        const MessageDisplayData& d = dialog.Value().data;
        // State 1 is set to move at speed 6 while state 0 stays at rest. Going to state 0 and back
        // shows that the boxes are filled from the state chosen and that filling them does not
        // write one state's values into the other.
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        Combo(&dialog, "cbDisplayType")->setCurrentIndex(1);
        QVERIFY(!Spin(&dialog, "spinRollSpeed")->isHidden());
        Spin(&dialog, "spinRollSpeed")->setValue(6);
        Combo(&dialog, "cbCurState")->setCurrentIndex(0);
        QCOMPARE(Combo(&dialog, "cbDisplayType")->currentIndex(), 0);
        QVERIFY(Spin(&dialog, "spinRollSpeed")->isHidden());
        QCOMPARE(d.scrolls[1].way, quint8(MultiStateData::StateScroll::ToTheRight));
        QCOMPARE(d.scrolls[1].speed, quint8(6));
        QCOMPARE(d.scrolls[0].way, quint8(0));
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        QCOMPARE(Spin(&dialog, "spinRollSpeed")->value(), 6);
    }

    // The first two data types read a word and the third a bit, so the same text HW8 is refused
    // for type 2 and accepted for type 1. The second argument of AddressFailure is true where a
    // word address was asked for.
    void messageOk_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty monitor address") << "" << 0 << AddressFailure("监视地址", true, QString());
        QTest::newRow("a word for a bit") << "HW8" << 2 << AddressFailure("监视地址", false, "HW8");
        QTest::newRow("a word") << "HW8" << 1 << QString();
    }

    void messageOk()
    {
        QFETCH(QString, address);
        QFETCH(int, dataType);
        QFETCH(QString, message);
        MessageDisplay* display = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(display, Window());
        Combo(&dialog, "cbDataType")->setCurrentIndex(dataType);
        Edit(&dialog, "editReadAddr")->setText(address);
        CheckOk(dialog, message);
        if (message.isEmpty())
            QCOMPARE(dialog.Value().data.readAddr, PlcAddr(true, "HW", "8", 0));
    }

    // The font colour goes to every language of the state; family and size
    // only to the language shown.
    void messageTextStyles()
    {
        UseTwoLanguages();
        MessageDisplay* display = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(display, Window());
        const MessageDisplayData& d = dialog.Value().data;
        // The colour is the test UI's answer when the dialog asks for one, so it has to be set
        // before the button is clicked.
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        Child<QPushButton>(&dialog, "btnFontColor")->click();
        // Language 5 is not in use, yet it gets the colour too: the colour is written to all six
        // styles of the state and not only to the languages offered.
        QCOMPARE(d.faces[0].styles[5].color, QColor(9, 8, 7));
        Combo(&dialog, "cbLang")->setCurrentIndex(1);
        // Colour and display way hold for all languages of a state, so they can be changed only
        // while the first language is shown.
        QVERIFY(!Child<QPushButton>(&dialog, "btnFontColor")->isEnabled());
        QVERIFY(!Combo(&dialog, "cbDisplayType")->isEnabled());
        Combo(&dialog, "cbFontSize")->setCurrentText("33");
        QCOMPARE(d.faces[0].styles[1].font.pixelSize(), 33);
        QCOMPARE(d.faces[0].styles[0].font.pixelSize(), 25);
        Child<QTextEdit>(&dialog, "editStateText")->setPlainText("Second");
        QCOMPARE(d.faces[0].texts[1], QStringLiteral("Second"));
        QCOMPARE(d.faces[0].texts[0], QStringLiteral("0"));
    }

    // The library dialog leaves the library box locked while every state
    // uses state 0's text attributes, as it was before.
    void messageLibraryKeepsTheSharedStylesLock()
    {
        // The library has to be there, since the box is locked in a project without one. Only then
        // does the lock come from the shared text attributes alone.
        m_Prj.Root()->textLibSet->libs = {Library("Lib", 3)};
        MessageDisplay* display = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        MessageDisplayDlg dialog(display, Window());
        Check(&dialog, "ckbStateTextPropAllSame")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbUseTextLib")->isEnabled());
        // The answer has to be registered before the click, because the click opens the library
        // dialog and does not return until that dialog has a result.
        m_Prj.OnDialog<QDialog>([](QDialog*) { return int(QDialog::Accepted); });
        Child<QPushButton>(&dialog, "btnTextLib")->click();
        QVERIFY(!Check(&dialog, "ckbUseTextLib")->isEnabled());
        Check(&dialog, "ckbStateTextPropAllSame")->setChecked(false);
        QVERIFY(Check(&dialog, "ckbUseTextLib")->isEnabled());
    }

    // A family this computer lacks stays as stored while the pages go from
    // state to state and other fields of its style change.
    void messageKeepsAFontNotInstalled()
    {
        MessageDisplay* display = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        // The font box cannot offer this family, so any step that wrote the box's current font
        // back into the style would replace it. The steps below try this by changing state, size
        // and colour.
        display->faces[1].styles[0].font.setFamily(QStringLiteral("No Such Family 50"));
        MessageDisplayDlg dialog(display, Window());
        // State 0's family is remembered before the pages change, to show at the end that the
        // missing family was not carried over to it either.
        const QString installed = dialog.Value().data.faces[0].styles[0].font.family();
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        Combo(&dialog, "cbFontSize")->setCurrentText("31");
        Combo(&dialog, "cbCurState")->setCurrentIndex(0);
        Combo(&dialog, "cbCurState")->setCurrentIndex(1);
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        Child<QPushButton>(&dialog, "btnFontColor")->click();
        QVERIFY(AcceptDialog(dialog));
        const MessageDisplayData& d = dialog.Value().data;
        QCOMPARE(d.faces[1].styles[0].color, QColor(9, 8, 7));
        QCOMPARE(d.faces[1].styles[0].font.family(), QStringLiteral("No Such Family 50"));
        QCOMPARE(d.faces[1].styles[0].font.pixelSize(), 31);
        QCOMPARE(d.faces[0].styles[0].font.family(), installed);
    }

    void messageDispatcher()
    {
        MessageDisplay* display = Place(new MessageDisplay(QRectF(-50, -25, 100, 50)));
        // The function given to OnDialog works on the dialog that OpenPropertyDlg opens and
        // returns its result, which tells the dispatcher whether to apply the value. The object is
        // therefore looked at only after OpenPropertyDlg has returned.
        m_Prj.OnDialog<MessageDisplayDlg>([](MessageDisplayDlg* dialog) {
            Spin(dialog, "spinNumState")->setValue(4);
            Edit(dialog, "editReadAddr")->setText("HW40");
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(display));
        QCOMPARE(display->StateCount(), 4);
        QCOMPARE(display->readAddr.addrText, QStringLiteral("40"));
        Stack()->undo();
        QCOMPARE(display->StateCount(), 2);
        Stack()->redo();
        QCOMPARE(display->StateCount(), 4);
        // Redo must bring back the lists with the count: 4 states with 2 display ways would break
        // the rule CheckStateLists holds the dialog to.
        QCOMPARE(display->scrolls.size(), size_t(4));
    }

    // ---- Scrolling text ----

    void rollFills()
    {
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        // Both values differ from those of a new object, which has speed 1, so the fields cannot
        // pass by showing defaults.
        roll->speed = 4;
        roll->toTheRight = true;
        RollTextDlg dialog(roll, Window());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("广告跑马灯"));
        QCOMPARE(Edit(&dialog, "editControlID")->text(), QStringLiteral("ADRoll0007"));
        QCOMPARE(Spin(&dialog, "spinRollSpeed")->value(), 4);
        QVERIFY(Child<QRadioButton>(&dialog, "rdoRollToRight")->isChecked());
        QCOMPARE(Child<QTextEdit>(&dialog, "editText")->toPlainText(), QStringLiteral("TEXT"));
        QCOMPARE(Combo(&dialog, "cbFlashingState")->count(), 4);
        QVERIFY(Check(&dialog, "ckbLangAllSameFirst")->isHidden());
        QVERIFY(Child<QWidget>(&dialog, "gbTextPos")->isHidden());
        // No text library in the project: the box cannot be used.
        QVERIFY(!Check(&dialog, "ckbUseTextLib")->isEnabled());
        QVERIFY(Child<QTextEdit>(&dialog, "editText")->isEnabled());
    }

    // The dialog shows and edits the language the object shows.
    void rollShowsItsLanguage()
    {
        UseTwoLanguages();
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        roll->face.texts[1] = QStringLiteral("Second");
        roll->face.styles[1].font.setPixelSize(40);
        // The language is set on the object before the dialog is constructed, so index 1 comes
        // from the object and not from a choice made in the dialog.
        roll->marking.displayLang = 1;
        RollTextDlg dialog(roll, Window());
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 1);
        QCOMPARE(Child<QTextEdit>(&dialog, "editText")->toPlainText(), QStringLiteral("Second"));
        QCOMPARE(Combo(&dialog, "cbFontSize")->currentText(), QStringLiteral("40"));
        // Bold is locked in the second language, in the same way as the colour of the message
        // display, while text and size remain each language's own.
        QVERIFY(!Check(&dialog, "ckbFontBold")->isEnabled());
        Child<QTextEdit>(&dialog, "editText")->setPlainText("Zweite");
        QCOMPARE(dialog.Value().data.face.texts[1], QStringLiteral("Zweite"));
        QCOMPARE(dialog.Value().data.face.texts[0], QStringLiteral("TEXT"));
    }

    // A family this computer lacks is kept as it is stored.
    void rollKeepsAFontNotInstalled()
    {
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        roll->face.styles[0].font.setFamily(QStringLiteral("No Such Family 50"));
        RollTextDlg dialog(roll, Window());
        // Bold changes another part of the same font, so the style is written while its family is
        // one the font box cannot show. The 75 below is QFont::Bold on the weight scale from 0 to
        // 99.
        Check(&dialog, "ckbFontBold")->setChecked(true);
        QVERIFY(AcceptDialog(dialog));
        const QFont& font = dialog.Value().data.face.styles[0].font;
        QCOMPARE(font.family(), QStringLiteral("No Such Family 50"));
        QCOMPARE(font.weight(), 75);
    }

    // The address is checked only when it is needed: HW3 is no bit, so it is refused with flashing
    // on, but with mode 0 the same text lets OK pass.
    void rollOk_data()
    {
        QTest::addColumn<int>("flashing");
        QTest::addColumn<bool>("byBit");
        QTest::addColumn<QString>("bit");
        QTest::addColumn<QString>("message");
        QTest::newRow("flashing by a bad bit") << 1 << true << "HW3" << AddressFailure("位控制闪烁地址", false, "HW3");
        QTest::newRow("flashing by a bit") << 2 << true << "HW_Bit3.3" << QString();
        QTest::newRow("no flashing, bit off") << 0 << true << "HW3" << QString();
    }

    void rollOk()
    {
        QFETCH(int, flashing);
        QFETCH(bool, byBit);
        QFETCH(QString, bit);
        QFETCH(QString, message);
        UseTwoLanguages();
        // The start language is entry 1, which UseTwoLanguages has just put into use. The dialog
        // works on the first language, so the value checked at the end can only come from OK.
        m_Prj.Root()->hmiConfig->hmiStart.defaultLanguage = 1;
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        RollTextDlg dialog(roll, Window());
        // Flashing is switched on first so that the bit box and its address are filled in as a
        // user would do it; the row's own mode comes last. In the third row this leaves a checked
        // box and a bad address behind when flashing goes off.
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(1);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(byBit);
        Edit(&dialog, "editControlFlashingAddr")->setText(bit);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(flashing);
        Spin(&dialog, "spinRollSpeed")->setValue(9);
        Child<QRadioButton>(&dialog, "rdoRollToRight")->setChecked(true);
        CheckOk(dialog, message);
        // A refused OK leaves nothing more to compare, so only the accepted rows go on to the
        // stored values.
        if (!message.isEmpty())
            return;
        const RollTextData& d = dialog.Value().data;
        QCOMPARE(int(d.flashing.mode), flashing);
        // The stored flag needs flashing as well as the check box: with mode 0 it is false
        // although the box was checked.
        QCOMPARE(d.flashing.bitUsed, flashing != 0);
        QCOMPARE(d.speed, quint8(9));
        QVERIFY(d.toTheRight);
        // The object then shows the panel's start language.
        QCOMPARE(d.marking.displayLang, quint8(1));
    }

    void rollDisplayConditionsExclude()
    {
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        RollTextDlg dialog(roll, Window());
        // Control by bit and control by user level exclude each other: checking the second one
        // unchecks the first, and its address field goes with it.
        Check(&dialog, "ckbShowBitCtrl")->setChecked(true);
        Check(&dialog, "ckbShowGradeCtrl")->setChecked(true);
        QVERIFY(!Check(&dialog, "ckbShowBitCtrl")->isChecked());
        QVERIFY(Edit(&dialog, "editShowBitCtrl")->isHidden());
    }

    void rollDispatcher()
    {
        RollText* roll = Place(new RollText(QRectF(-50, -25, 100, 50)));
        m_Prj.OnDialog<RollTextDlg>([](RollTextDlg* dialog) {
            Child<QTextEdit>(dialog, "editText")->setPlainText("Hello");
            Spin(dialog, "spinRollSpeed")->setValue(5);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(roll));
        QCOMPARE(roll->face.texts[0], QStringLiteral("Hello"));
        QCOMPARE(roll->speed, quint8(5));
        Stack()->undo();
        QCOMPARE(roll->face.texts[0], QStringLiteral("TEXT"));
        // Text and speed were changed in one dialog, so a single undo has to take back both.
        QCOMPARE(roll->speed, quint8(1));
        Stack()->redo();
        QCOMPARE(roll->face.texts[0], QStringLiteral("Hello"));
    }

    // Each dialog's Help opens its own class's topic.
    void helpTopics_data()
    {
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("topic");
        QTest::newRow("scrolling text") << false << "::/Controls/TextImage/RollText.htm";
        QTest::newRow("message display") << true << "::/Controls/TextImage/MessageDisplay.htm";
    }

    void helpTopics()
    {
        QFETCH(bool, message);
        QFETCH(QString, topic);
        // The base class pointer lets one test body serve both dialogs. The destructor of QDialog
        // is virtual, so the right one is deleted at the end.
        std::unique_ptr<QDialog> dialog;
        if (message)
            dialog = std::make_unique<MessageDisplayDlg>(Place(new MessageDisplay(QRectF(-50, -25, 100, 50))), Window());
        else
            dialog = std::make_unique<RollTextDlg>(Place(new RollText(QRectF(-50, -25, 100, 50))), Window());
        // The recorder has to exist before the click, as it takes the arguments of the help call
        // for the comparison below.
        HelpRecorder runner;
        Child<QDialogButtonBox>(dialog.get(), "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        QCOMPARE(runner.arguments.value(0).size(), 1);
        const QString argument = runner.arguments.value(0).value(0);
        // Only the end is compared: the part before "::" names the help file, while the topic
        // inside it is what differs from dialog to dialog.
        QVERIFY2(argument.endsWith(topic), qPrintable(argument));
    }

    // ---- Alarm roll bar ----

    // The range follows the alarm list: no alarms, no range to choose; ten
    // alarms end at 9, and a lower end lowers the start.
    void rollAlarmRange()
    {
        // Opens the dialog twice, without alarms and with ten. The inner scope ends the first
        // dialog before the alarms are added, and the second one is filled from the longer list.
        RollAlarmBar* bar = Place(new RollAlarmBar(QRectF(-50, -25, 100, 50)));
        {
            RollAlarmBarDlg dialog(bar, Window());
            QCOMPARE(Edit(&dialog, "editControlID")->text(), QString("RoB0007"));
            QVERIFY(!Check(&dialog, "ckbEnShowAllAlarmMsg")->isEnabled());
            QVERIFY(Spin(&dialog, "spinAlarmMsgEndIndex")->isHidden());
            QCOMPARE(Spin(&dialog, "spinAlarmMsgEndIndex")->maximum(), 0);
            QVERIFY(Child<QRadioButton>(&dialog, "rdoTimeNegSequence")->isHidden());
        }
        for (int i = 0; i < 10; ++i)
            m_Prj.Root()->alarmItemTable->alarms << StcAlarmItem();
        bar->enShowAllAlarmMsg = false;
        bar->alarmMsgStartIndex = 6;
        bar->alarmMsgEndIndex = 8;
        bar->timeReversed = true;
        RollAlarmBarDlg dialog(bar, Window());
        QVERIFY(!Spin(&dialog, "spinAlarmMsgEndIndex")->isHidden());
        QCOMPARE(Spin(&dialog, "spinAlarmMsgEndIndex")->maximum(), 9);
        // The stored range is 6 to 8. An end of 4 would lie before the start, so the start is
        // pulled down from 6 to 4 and the range stays in order.
        Spin(&dialog, "spinAlarmMsgEndIndex")->setValue(4);
        QCOMPARE(Spin(&dialog, "spinAlarmMsgStartIndex")->value(), 4);
        // Showing all alarms only hides the range. OK still stores 4 and 4, so the last range is
        // there when the box is unchecked again.
        Check(&dialog, "ckbEnShowAllAlarmMsg")->setChecked(true);
        QVERIFY(Spin(&dialog, "spinAlarmMsgEndIndex")->isHidden());
        CheckOk(dialog, QString());
        const AlarmRollBarData& d = dialog.Value().data;
        // The reversed order was set on the object and has no visible control here, so it can only
        // survive if the dialog carries it through from the object.
        QVERIFY(d.enShowAllAlarmMsg && d.timeReversed);
        QCOMPARE(d.alarmMsgStartIndex, quint8(4));
        QCOMPARE(d.alarmMsgEndIndex, quint8(4));
    }

    // OK without a change keeps every stored value of a bar set apart from
    // the defaults, the alarm order the dialog does not offer too: its
    // record stays byte for byte as it was.
    void rollAlarmOkKeepsItsRecord()
    {
        UseTwoLanguages();
        // The two families used below are made the installed ones, so the result does not depend
        // on the fonts of the computer running the test.
        g_InstalledFonts = QStringList{"Arial", "Times New Roman"};
        // Ten alarms allow indexes up to 9, so the stored range 3 to 8 fits. With fewer alarms the
        // limits of the fields would change it and the record would differ.
        for (int i = 0; i < 10; ++i)
            m_Prj.Root()->alarmItemTable->alarms << StcAlarmItem();
        RollAlarmBar* bar = Place(new RollAlarmBar(QRectF(-50, -25, 100, 50)));
        bar->SetFaceStyle(4);
        bar->SetBrush(QBrush(QColor(1, 2, 3)));
        bar->face.borderBrush = QBrush(QColor(4, 5, 6));
        bar->face.fgColor = QColor(7, 8, 9);
        bar->face.bgStyle = 17;
        // All six languages get a size of their own, 20 to 25, the unused ones too, so a style
        // lost or mixed up between languages changes the record. The colour is the same in all,
        // since the dialog keeps one text colour for them.
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            bar->face.styles[lang].font.setFamily(lang == 1 ? "Times New Roman" : "Arial");
            bar->face.styles[lang].font.setPixelSize(20 + lang);
            bar->face.styles[lang].color = QColor(10, 11, 12);
        }
        bar->enShowAllAlarmMsg = false;
        bar->alarmMsgStartIndex = 3;
        bar->alarmMsgEndIndex = 8;
        bar->speed = 6;
        bar->toTheRight = true;
        bar->timeReversed = true;
        bar->flashing.mode = 3;
        bar->flashing.bitUsed = true;
        bar->flashing.bit = ParsedAddr(false, "HW_Bit1.5");
        bar->conditions.showBitCtrl.enable = true;
        bar->conditions.showBitCtrl.activeState = false;
        bar->conditions.showBitCtrl.address = ParsedAddr(false, "HW_Bit4.1");
        // The record is taken before the dialog exists, so it also catches a change made merely by
        // filling the fields.
        const QByteArray before = SavedRecord(*bar);
        RollAlarmBarDlg dialog(bar, Window());
        CheckOk(dialog, QString());
        // The dialog's value is put into the bar's record and compared as bytes, which covers
        // fields that no check here names.
        QCOMPARE(RecordWithValue(*bar, dialog.Value()), before);
    }

    // A bar drawn in the second language opens on it: its font shown, the
    // text colour not offered.
    void rollAlarmOpensOnItsLanguage()
    {
        UseTwoLanguages();
        g_InstalledFonts = QStringList{"Arial", "Times New Roman"};
        RollAlarmBar* bar = Place(new RollAlarmBar(QRectF(-50, -25, 100, 50)));
        bar->face.styles[0].font.setFamily("Arial");
        bar->face.styles[1].font.setFamily("Times New Roman");
        bar->face.styles[1].font.setPixelSize(40);
        bar->lang = 1;
        RollAlarmBarDlg dialog(bar, Window());
        QCOMPARE(Combo(&dialog, "cbLang")->currentIndex(), 1);
        QCOMPARE(Combo(&dialog, "cbTextFont")->currentText(), QString("Times New Roman"));
        QCOMPARE(Combo(&dialog, "cbTextFontSize")->currentText(), QString("40"));
        // The text colour is shared by all languages and offered only with the first one; the
        // switch back below brings the button back.
        QVERIFY(Child<QPushButton>(&dialog, "btnTextColor")->isHidden());
        QCOMPARE(dialog.Preview()->lang, quint8(1));
        Combo(&dialog, "cbLang")->setCurrentIndex(0);
        QCOMPARE(Combo(&dialog, "cbTextFont")->currentText(), QString("Arial"));
        QVERIFY(!Child<QPushButton>(&dialog, "btnTextColor")->isHidden());
    }

    // Through the dispatcher with 400 alarms: the range ends at 255 at
    // most, user levels 1, 3 and 8 make the mask 0x85; OK is one undo step
    // and undo brings the bar back as it was. Help opens the bar's topic.
    void rollAlarmDispatcherAndHelp()
    {
        for (int i = 0; i < 400; ++i)
            m_Prj.Root()->alarmItemTable->alarms << StcAlarmItem();
        RollAlarmBar* bar = Place(new RollAlarmBar(QRectF(-50, -25, 100, 50)));
        const int steps = Stack()->count();
        // The limit is carried out of the function and compared afterwards, because QCOMPARE
        // contains a plain return and cannot stand in a function that returns an int. The -1 would
        // remain if the dialog never opened.
        int endMaximum = -1;
        m_Prj.OnDialog<RollAlarmBarDlg>([&endMaximum](RollAlarmBarDlg* dialog) {
            Check(dialog, "ckbEnShowAllAlarmMsg")->setChecked(false);
            endMaximum = Spin(dialog, "spinAlarmMsgEndIndex")->maximum();
            // The end is set before the start, as the start may not lie behind the end.
            Spin(dialog, "spinAlarmMsgEndIndex")->setValue(200);
            Spin(dialog, "spinAlarmMsgStartIndex")->setValue(3);
            Spin(dialog, "spinRollSpeed")->setValue(7);
            Check(dialog, "ckbShowGradeCtrl")->setChecked(true);
            // Level n sets bit n - 1, so levels 1, 3 and 8 give 1 + 4 + 128 = 133, which is 0x85.
            for (const char* level : {"ckbShowGrade1", "ckbShowGrade3", "ckbShowGrade8"})
                Check(dialog, level)->setChecked(true);
            dialog->accept();
            return dialog->result();
        });
        QVERIFY(Window()->OpenPropertyDlg(bar));
        QCOMPARE(endMaximum, 255);
        QCOMPARE(Stack()->count(), steps + 1);
        QVERIFY(!bar->enShowAllAlarmMsg);
        QCOMPARE(int(bar->alarmMsgStartIndex), 3);
        QCOMPARE(int(bar->alarmMsgEndIndex), 200);
        QCOMPARE(int(bar->speed), 7);
        QVERIFY(bar->conditions.showGradeCtrl.enable && !bar->conditions.showBitCtrl.enable);
        QCOMPARE(int(bar->conditions.showGradeCtrl.userLevel), 0x85);
        QCOMPARE(bar->PanelRange(), qMakePair(qint16(3), qint16(200)));
        Stack()->undo();
        QVERIFY(bar->enShowAllAlarmMsg && !bar->conditions.showGradeCtrl.enable);
        QCOMPARE(int(bar->speed), 1);
        // With all alarms shown the range comes from the list and not from the stored indexes, so
        // it reaches 399 although a chosen range ends at 255.
        QCOMPARE(bar->PanelRange(), qMakePair(qint16(0), qint16(399)));
        Stack()->redo();
        QCOMPARE(int(bar->conditions.showGradeCtrl.userLevel), 0x85);

        RollAlarmBarDlg dialog(bar, Window());
        HelpRecorder runner;
        Child<QDialogButtonBox>(&dialog, "BtnBox")->button(QDialogButtonBox::Help)->click();
        QCOMPARE(runner.arguments.size(), 1);
        const QString argument = runner.arguments.value(0).value(0);
        QVERIFY2(argument.endsWith("::/Controls/GraphicsChart/RollAlarmBar.htm"), qPrintable(argument));
    }

    // Each language's font, the text colour for all, speed, direction and
    // flashing; OK leaves the editor's language drawn.
    void rollAlarmFontsAndOk()
    {
        UseTwoLanguages();
        g_InstalledFonts = QStringList{"Arial", "Times New Roman"};
        RollAlarmBar* bar = Place(new RollAlarmBar(QRectF(-50, -25, 100, 50)));
        RollAlarmBarDlg dialog(bar, Window());
        // Each language gets its own family, and the way back to the first one must show Arial
        // again: the font box is refilled from the language chosen and must not write into it.
        Combo(&dialog, "cbTextFont")->setCurrentText("Arial");
        Combo(&dialog, "cbLang")->setCurrentIndex(1);
        QVERIFY(Child<QPushButton>(&dialog, "btnTextColor")->isHidden());
        QCOMPARE(dialog.Preview()->lang, quint8(1));
        Combo(&dialog, "cbTextFont")->setCurrentText("Times New Roman");
        Combo(&dialog, "cbTextFontSize")->setCurrentText("30");
        Combo(&dialog, "cbLang")->setCurrentIndex(0);
        QCOMPARE(Combo(&dialog, "cbTextFont")->currentText(), QString("Arial"));
        // The colour is chosen after the return to the first language, because the button is
        // hidden in the second.
        m_Prj.Ui()->colour = QColor(9, 8, 7);
        Child<QPushButton>(&dialog, "btnTextColor")->click();
        Spin(&dialog, "spinRollSpeed")->setValue(4);
        Child<QRadioButton>(&dialog, "rdoRollToRight")->setChecked(true);
        Combo(&dialog, "cbFlashingState")->setCurrentIndex(2);
        Check(&dialog, "ckbEnControlFlashing")->setChecked(true);
        // A word address is refused as the flashing bit. The dialog keeps everything entered
        // before, so after correcting the address the second OK has to store all of it.
        Edit(&dialog, "editControlFlashingAddr")->setText("HW3");
        CheckOk(dialog, AddressFailure("位控制闪烁地址", false, "HW3"));
        Edit(&dialog, "editControlFlashingAddr")->setText("HW_Bit3.3");
        // The refusal above left its message in the list, and CheckOk expects an empty list when
        // OK goes through.
        m_Prj.Ui()->messages.clear();
        CheckOk(dialog, QString());
        const AlarmRollBarData& d = dialog.Value().data;
        QCOMPARE(d.face.styles[0].font.family(), QString("Arial"));
        QCOMPARE(d.face.styles[1].font.family(), QString("Times New Roman"));
        QCOMPARE(d.face.styles[1].font.pixelSize(), 30);
        for (const StcTextStyle& style : d.face.styles)
            QCOMPARE(style.color, QColor(9, 8, 7));
        QCOMPARE(d.speed, quint8(4));
        QVERIFY(d.toTheRight);
        QCOMPARE(int(d.flashing.mode), 2);
        QVERIFY(d.flashing.bitUsed);
        QCOMPARE(d.lang, quint8(0));
    }
};

// Supplies main() with the application object that widgets need and runs the test class. The moc
// include has to follow because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestMessageDialogs)
#include "tst_messagedlgs.moc"
