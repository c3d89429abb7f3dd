// The number and text inputs as the panel reads them: a button whose face
// shows the register and whose function opens a keyboard on it. Read from
// whole object records, touched with mouse events; the keypad shows the
// record's limits and refuses an entry outside them, an accepted entry
// reaches the register and the face shows it.
#include "Button.h"
#include "DataAccess.h"
#include "FaceRecords.h"
#include "FaceTesting.h"
#include "faces/LampFnc_StatesShow.h"
#include "KeyBuff.h"
#include "KeyTaps.h"
#include "ObjectFactory.h"
#include "PanelFiles.h"
#include "PanelFixtures.h"
#include "PanelFormat.h"
#include "RegisterMemory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace FaceRecords;
using namespace KeyTaps;

namespace {

// The face and the function of a record made here are both given this word, so what the keyboard
// writes is what the face shows next.
constexpr quint16 Target = 120;
const QRect Area(100, 100, 160, 60);

// A button record in a list: no delay, no repeat, no confirmation, no
// conditions or notification; then face and function.
QByteArray ButtonList(const std::function<void(QDataStream&)>& face, const std::function<void(QDataStream&)>& function)
{
    // The face goes before the function, and the end marker closes the list. ReadButton() accepts
    // a list only when it is read to its last byte, so a field added or left out here makes every
    // test that builds its own record fail at reading.
    return PanelFiles::Bytes([&](QDataStream& s) {
        s << qint8(0xAB) << qint8(1) << Area << qint8(0) << qint8(0) << false << qint8(0);
        s << qint8(0) << qint8(0) << qint8(0);
        face(s);
        function(s);
        s << qint8(PanelFormat::EndMarker);
    });
}

// Kind 0 stands for no notification, yet the three words and the empty value still follow it, as
// they do behind a real notification.
void NoNotification(QDataStream& s)
{
    s << qint8(0) << qint16(0) << qint16(0) << qint16(0) << QVariant();
}

// Returns null when the list can't be read, when bytes are left over or when the page has no
// button, so callers check the result before touching it. findChild() takes the first button it
// meets, which is why the page may hold no older one.
Button* ReadButton(const QByteArray& list, QWidget* page)
{
    QDataStream s(list);
    PanelFormat::Pin(s);
    ObjectContext context;
    context.parent = page;
    if (!ObjectFactory::ReadList(s, context) || !s.atEnd())
        return nullptr;
    // A child added to a page that is already visible stays hidden until it is shown itself.
    Button* button = page->findChild<Button*>();
    if (button)
        button->show();
    return button;
}

// One refresh between press and release is enough because the records of ButtonList() have no
// press delay. The point lies well inside the 160 by 60 area.
void TouchButton(Button* button)
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    button->slotTimeUpdate();
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // acting on release: at the next refresh
    button->slotTimeUpdate();
}

// Refreshes before grabbing, so that two shots can be compared as the face before and after a
// register changed.
QImage Shot(Button* button)
{
    button->slotTimeUpdate();
    return button->grab().toImage();
}

} // namespace

// Each test reads one button onto the page of m_Keyboards and touches it, which only posts a
// request. Serve() then hands back the keyboard for that request, keys are tapped on it, and the
// result is checked in the local words and on the face.
class TestInputObjects : public QObject
{
    Q_OBJECT

    KeyboardPage m_Keyboards;

    // Touches `button`: the keypad it opens shows `limits`, refuses the
    // entry `refused` (it stays open, marks the entry red, and the local
    // word `address` keeps `kept`), then closes on the entry `accepted`.
    void EnterOnTheKeypad(Button* button, const QString& limits, const QStringList& refused,
                          const QStringList& accepted, quint16 address, quint16 kept)
    {
        TouchButton(button);
        // A QPointer, because the keypad is destroyed when it accepts an entry; a plain pointer
        // would dangle at the last check.
        QPointer<QWidget> keypad = m_Keyboards.Serve();
        QVERIFY(keypad);
        QCOMPARE(Text(keypad, "Minimum") + " " + Text(keypad, "Maximum"), limits);
        // The refused keys include Enter, so the limits are tested on a finished entry and not
        // while digits are typed.
        TapKeys(keypad, refused);
        QVERIFY(keypad);
        QVERIFY(keypad->findChild<QLabel*>("InputVal")->styleSheet().contains("red"));
        QCOMPARE(LocalWord[address], kept);
        // Clr comes first, so that the accepted digits start a new entry instead of following the
        // refused ones: 101 and then 42 must not become 10142.
        TapKeys(keypad, QStringList{"Clr"} + accepted);
        Settle();
        // Null means destroyed, not just hidden. The check has to come after Settle(), which gives
        // the closing time to finish.
        QVERIFY(keypad.isNull());
    }

private Q_SLOTS:
    // Runs before every data row, not once per test function. The number rows count on this pair:
    // each expects Target to be 0 again although the row before wrote to it.
    void init() { m_Keyboards.Begin(); }
    void cleanup() { m_Keyboards.End(); }

    void numberInputKeepsToItsRange_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<QString>("limits");    // the keypad's labels
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<quint16>("written");
        // The refused 101 is one above the maximum, so a limit that is off by one shows up.
        QTest::newRow("u16") << 0 << 0 << QVariant(qint64(100)) << QVariant(qint64(10)) << "Min:10 Max:100"
                             << QStringList{"1", "0", "1", "Enter"} << QStringList{"4", "2", "Enter"} << quint16(42);
        // The refused 9 is one below the minimum, and the accepted 10 is the minimum itself: the
        // limits belong to the range.
        QTest::newRow("u16 below the minimum") << 0 << 0 << QVariant(qint64(100)) << QVariant(qint64(10))
                                               << "Min:10 Max:100" << QStringList{"9", "Enter"}
                                               << QStringList{"1", "0", "Enter"} << quint16(10);
        // Limits are in register units and labels in shown units: with one decimal, 500 reads
        // 50.0. The entry 50.1 would be 501 and is refused. The accepted keys give -2.5, stored as
        // -25, which is 0xFFE7 in 16 bits.
        QTest::newRow("s16 with decimals") << (1 << 13) << 1 << QVariant(qint64(500)) << QVariant(qint64(-500))
                                           << "Min:-50.0 Max:50.0" << QStringList{"5", "0", "Bit", "1", "Enter"}
                                           << QStringList{"PM", "2", "Bit", "5", "Enter"} << quint16(0xFFE7);
        // The limit is BCD like the register: 0x999 is shown as 999, not as its binary value 2457.
        // The entry 999 is stored digit by digit as 0x999, and 1000 is refused.
        QTest::newRow("BCD") << (4 << 10) << 0 << QVariant(qint64(0x999)) << QVariant(qint64(0))
                             << "Min:0 Max:999" << QStringList{"1", "0", "0", "0", "Enter"}
                             << QStringList{"9", "9", "9", "Enter"} << quint16(0x999);
    }

    void numberInputKeepsToItsRange()
    {
        QFETCH(int, attribute);
        QFETCH(int, decimals);
        QFETCH(QVariant, maximum);
        QFETCH(QVariant, minimum);
        QFETCH(QString, limits);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, accepted);
        QFETCH(quint16, written);
        Number face;
        // Only the signed row gets value type 1: (1 << 13) >> 13 is 1, while the BCD attribute 4
        // << 10 shifts down to 0 and is told apart by the attribute alone.
        face.valueType = (attribute >> 13) == 1 ? 1 : 0;
        face.value = {Target, quint16(attribute)};
        face.decimals = qint8(decimals);
        face.look = WithText(Look(), QString());
        const QByteArray list = ButtonList([&](QDataStream& s) { WriteNumber(s, face); },
                                           [&](QDataStream& s) {
                                               // Code 10 is number entry, not hidden. The options
                                               // byte is 0, so no state table follows and the
                                               // limits stand in the record itself.
                                               s << qint8(10) << false << qint8(0) << qint8(decimals);
                                               WriteWord(s, {Target, quint16(attribute)});
                                               // Gain 1 and offset 0 keep scaling out of the test,
                                               // so the written value follows from the digits and
                                               // decimals alone.
                                               s << false << maximum << minimum << 1.0 << 0.0;
                                               NoNotification(s);
                                           });
        Button* button = ReadButton(list, m_Keyboards.Page());
        QVERIFY(button);
        QVERIFY(button->HasFace());
        QVERIFY(button->HasFunction());
        // Taken while the register still holds 0, to compare with the face after the entry.
        const QImage before = Shot(button);

        EnterOnTheKeypad(button, limits, refused, accepted, Target, 0);
        // A failed check inside the helper returns from the helper only. Without this test the row
        // would go on and report follow-up failures.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(LocalWord[Target], written);
        QVERIFY(Shot(button) != before);
    }

    // The editor's multi-state buttons of keyboard input on the 16-bit BCD
    // LW7: the keypad takes a state's number in digits up to the last state
    // and writes that state's value in digits (the state number, 2 to its
    // power, its custom value), which the face then shows.
    void editorBcdButtonsTakeAStateOnTheKeypad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint16>("start");
        QTest::addColumn<int>("startState");
        QTest::addColumn<QString>("limits");    // the keypad's labels
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<quint16>("written");
        QTest::addColumn<int>("state");
        // Start and written values are BCD words: state 16 is stored as 0x16, which would be 22 if
        // read as binary.
        QTest::newRow("state numbers") << "keyboard" << quint16(0x09) << 9 << "Min:0 Max:16"
                                       << QStringList{"1", "7", "Enter"} << QStringList{"1", "6", "Enter"}
                                       << quint16(0x16) << 16;
        // The start 0x16 reads as 16, 2 to the power 4, hence state 4. State 13 gives 8192, stored
        // as 0x8192. It is also the last one that fits: 2 to the power 14 is 16384, five digits,
        // and the word holds four.
        QTest::newRow("powers of two") << "keyboard_powers" << quint16(0x16) << 4 << "Min:0 Max:13"
                                       << QStringList{"1", "4", "Enter"} << QStringList{"1", "3", "Enter"}
                                       << quint16(0x8192) << 13;
        // Here the value has no arithmetic tie to the state: 0x25 belongs to state 1 and 0x99 to
        // state 3.
        QTest::newRow("custom values") << "keyboard_custom" << quint16(0x25) << 1 << "Min:0 Max:3"
                                       << QStringList{"4", "Enter"} << QStringList{"3", "Enter"} << quint16(0x99)
                                       << 3;
    }

    void editorBcdButtonsTakeAStateOnTheKeypad()
    {
        QFETCH(QString, name);
        QFETCH(quint16, start);
        QFETCH(int, startState);
        QFETCH(QString, limits);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, accepted);
        QFETCH(quint16, written);
        QFETCH(int, state);
        // Set before the face is refreshed, since the state it shows is worked out from this word.
        // The same value is passed on as the one a refused entry must leave alone.
        LocalWord[7] = start;
        QVERIFY(PanelFixtures::ReadOnto("lamps/mstatebutton_bcd16_" + name + "_V109.bin", m_Keyboards.Page()));
        Button* button = m_Keyboards.Page()->findChild<Button*>();
        QVERIFY(button && button->HasFunction());
        button->show();
        // The cast gives null for another face or another value type, so the check below also
        // proves that the record produced a 16-bit multi-state face.
        auto* face = dynamic_cast<LampFnc_StatesShow<unsigned short>*>(button->Face());
        QVERIFY(face);
        face->Refresh();
        QCOMPARE(face->CurrentState(), startState);

        EnterOnTheKeypad(button, limits, refused, accepted, 7, start);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(LocalWord[7], written);
        // CurrentState() is asked for only after a refresh, because the entry changes the register
        // and not the face.
        face->Refresh();
        QCOMPARE(face->CurrentState(), state);
    }

    void textInputWritesWhatItShows()
    {
        const QByteArray list = ButtonList(
            [](QDataStream& s) { WriteCharacters(s, 1, {}, {Target, 0}, 0x01, 4, WithText(Look(), QString())); },
            [](QDataStream& s) {
                // Code 11 is text entry: not hidden, then the options and a length of 4
                // characters. The 0 written after the register and the flag picks the character
                // keyboard.
                s << qint8(11) << false << qint8(1) << qint8(4);
                WriteWord(s, {Target, 0});
                s << false << qint8(0);
                NoNotification(s);
            });
        Button* button = ReadButton(list, m_Keyboards.Page());
        QVERIFY(button);
        const QImage empty = Shot(button);
        // The register is still 0, so no text may be drawn; this makes the count of black pixels
        // at the end mean something.
        QCOMPARE(FaceTesting::Count(empty, Qt::black), 0);

        TouchButton(button);
        QPointer<QWidget> keyboard = m_Keyboards.Serve();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->objectName(), QString("ASCIIKey"));
        TapKeys(keyboard, {"1", "2", "Enter"});
        Settle();
        QVERIFY(keyboard.isNull());
        // The first character goes into the low byte: '1' is 0x31 and '2' is 0x32, so the word
        // becomes 0x3231.
        QCOMPARE(LocalWord[Target], quint16('1' | '2' << 8));
        // A loose lower bound: it proves that text appeared without tying the test to the exact
        // shapes of a font.
        QVERIFY(FaceTesting::Count(Shot(button), Qt::black) > 50);
    }

    // A text input in password mode hides the entry on the keyboard its
    // record names, the pinyin keyboard as the character keyboard.
    void aHiddenEntryIsHiddenOnEitherKeyboard_data()
    {
        QTest::addColumn<qint8>("keyboardKind");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("keyboardName");
        QTest::newRow("character keyboard, password") << qint8(0) << true << "ASCIIKey";
        QTest::newRow("character keyboard") << qint8(0) << false << "ASCIIKey";
        QTest::newRow("pinyin keyboard, password") << qint8(1) << true << "PyKeyBoard";
        QTest::newRow("pinyin keyboard") << qint8(1) << false << "PyKeyBoard";
    }

    void aHiddenEntryIsHiddenOnEitherKeyboard()
    {
        QFETCH(qint8, keyboardKind);
        QFETCH(bool, hidden);
        QFETCH(QString, keyboardName);
        const QByteArray list = ButtonList(
            [](QDataStream& s) { WriteCharacters(s, 1, {}, {Target, 0}, 0x00, 4, WithText(Look(), QString())); },
            [&](QDataStream& s) {
                s << qint8(11) << hidden << qint8(1) << qint8(4);
                WriteWord(s, {Target, 0});
                s << false << keyboardKind;
                NoNotification(s);
            });
        Button* button = ReadButton(list, m_Keyboards.Page());
        QVERIFY(button);
        TouchButton(button);
        QPointer<QWidget> keyboard = m_Keyboards.Serve();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->metaObject()->className(), keyboardName);
        // The two keyboards are checked in different ways: the character keyboard by the text it
        // shows after a tap, the pinyin keyboard by the echo mode of its line edit, with no key
        // tapped.
        if (keyboardKind == 0) {
            TapKeys(keyboard, {"1"});
            QCOMPARE(Text(keyboard), hidden ? QString("*") : QString("1"));
        } else {
            auto* text = keyboard->findChild<QLineEdit*>(QStringLiteral("text"));
            QVERIFY(text);
            QCOMPARE(text->echoMode(), hidden ? QLineEdit::Password : QLineEdit::Normal);
        }
        // Enter is never tapped, so the keyboard doesn't close by itself and is deleted here
        // before the next row begins.
        delete keyboard.data();
    }
};

QTEST_MAIN(TestInputObjects)
#include "tst_inputobjects.moc"
