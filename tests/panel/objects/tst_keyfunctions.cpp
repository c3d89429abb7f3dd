// Button functions that go through the keyboard mailbox: number and text
// entry post their keyboard request with its limits and notification, the
// login and date-time buttons ask for their dialogs, and the CSV recipe
// buttons ask for the import dialog, run the export, or ask for the
// password first. Each row reads the function from its record and checks
// what the mailbox holds after a touch.
#include "ButtonFncRecords.h"
#include "DataAccess.h"
#include "ImageAnswers.h"
#include "KeyBuff.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "Recipe.h"
#include "RegisterMemory.h"
#include "functions/system/HeldPassword.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace ButtonFncRecords;

namespace {

// Kept apart from the limit registers (500, 502) and the notification registers (600, 601), so a
// mixed-up address can't pass a check by chance.
constexpr quint16 Reg = 400;

// Clears just the fields that tell whether something was asked for, with the limits and the state
// table. The address, hidden flag, options, decimals and the rest keep their values from the row
// before; a test that depends on one of those must set it first.
void ResetMailbox()
{
    g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;
    g_KeyBuff.sysDialog = KeyBuff::NoDialog;
    g_KeyBuff.informKind = KeyBuff::NoInform;
    g_KeyBuff.stateList.clear();
    g_KeyBuff.expectedPassword.clear();
    g_KeyBuff.maximum = g_KeyBuff.minimum = QVariant();
}

// A number-entry record: limits as variants, or from LW500 (maximum) and
// LW502 (minimum) with option 0x20 (words 500 and 502 of the PLC image
// with the image's area bits as limitArea); a state table with option
// 0x10; the notification writes 1 into LW600 bit 0.
QByteArray NumberRecord(quint8 options, quint16 attribute, const QVariant& maximum, const QVariant& minimum,
                        const QVector<quint32>& table = {}, quint16 limitArea = 0)
{
    return Record([=](QDataStream& s) {
        // The hidden flag is true, which number and text tests later look for in the mailbox. The
        // options byte decides which of the fields below exist, so it must agree with what is
        // written after it.
        s << qint8(10) << true << qint8(options);
        if (options & 0x10)
            s << table;
        s << qint8(2);
        Triple(s, attribute, Reg);
        s << true;
        // Register limits take the place of the two variants. They share the entry's attribute,
        // and so its value type; only the area bits are added.
        if (options & 0x20) {
            Triple(s, attribute | limitArea, 500);
            Triple(s, attribute | limitArea, 502);
        } else {
            s << maximum << minimum;
        }
        // Gain 2 and offset 0.5 are values that can't be mistaken for each other or for an
        // unscaled entry. Kind 6 announces the notification as a bit.
        s << 2.0 << 0.5 << qint8(6);
        Triple(s, BitType, 600);
        s << QVariant(true);
    });
}

// Hidden, with options 4 and a length of 16. The last argument of the first Triple, 7, turns up in
// the mailbox as the send code. The notification is of kind 1, a word: 9 into LW601.
QByteArray TextRecord(qint8 keyboard)
{
    return Record([=](QDataStream& s) {
        s << qint8(11) << true << qint8(4) << qint8(16);
        Triple(s, U16, Reg, 7);
        s << true << keyboard << qint8(1);
        Triple(s, U16, 601);
        s << QVariant(int(9));
    });
}

// Message boxes are top-level windows with no link to the function that opened them, so they are
// searched for in the whole application. Boxes already closed but not yet deleted are left out.
QList<QMessageBox*> VisibleBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    return boxes;
}

} // namespace

// No button widget takes part: a test builds the bytes of a record, Read() turns them into a
// function, and Touch() or Press() and Release() drive it. What it asked for is then read from
// g_KeyBuff, which all tests share and init() resets.
class TestKeyFunctions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set once before the first test, so that panel paths lead into a temporary directory that
        // goes away with the test object.
        QVERIFY(m_Root.isValid());
        PanelPaths::Use(m_Root.path());
    }

    void init()
    {
        // Limits and notifications live in local words, so values from one row would otherwise
        // reach the next.
        ClearLocalWords();
        ResetMailbox();
    }

    void numberEntry_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QVariant>("maximum");
        QTest::addColumn<QVariant>("minimum");
        QTest::addColumn<QVector<quint32>>("table");

        // Limits written in the record come through as they are, the doubles included.
        QTest::newRow("limits of the record") << NumberRecord(0, U16, 500.0, 10.0) << QVariant(500.0)
                                              << QVariant(10.0) << QVector<quint32>();
        QTest::newRow("limit registers, unsigned 16-bit") << NumberRecord(0x20, U16, {}, {}) << QVariant(int(500))
                                                          << QVariant(int(10)) << QVector<quint32>();
        // The same two registers as in the row above, now read as 32 bits each; that is why they
        // lie two words apart.
        QTest::newRow("limit registers, unsigned 32-bit") << NumberRecord(0x20, U32, {}, {})
                                                          << QVariant(uint(500)) << QVariant(uint(10))
                                                          << QVector<quint32>();
        QTest::newRow("state table") << NumberRecord(0x10, U16, 3, 0, {5, 50, 500}) << QVariant(3) << QVariant(0)
                                     << QVector<quint32>{5, 50, 500};
    }

    void numberEntry()
    {
        QFETCH(QByteArray, record);
        QFETCH(QVariant, maximum);
        QFETCH(QVariant, minimum);
        QFETCH(QVector<quint32>, table);

        // The limit registers hold 500 and 10, as 16-bit and 32-bit values
        // (the low word first).
        DataWrite<unsigned int>(500, 0, U32, 500);
        // Writing 32 bits serves both widths: 500 makes LW500 500 and LW501 0, so a 16-bit read of
        // LW500 gives 500 as well. The same goes for 10 in LW502 and LW503.
        DataWrite<unsigned int>(502, 0, U32, 10);
        const std::unique_ptr<BaseButtonFnc> fnc = Read(record);
        QVERIFY(fnc);
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.keyboardKind, quint8(KeyBuff::NumberKeyboard));
        QVERIFY(g_KeyBuff.hidden);
        QCOMPARE(g_KeyBuff.decimals, quint8(2));
        QCOMPARE(g_KeyBuff.address, Reg);
        QCOMPARE(g_KeyBuff.maximum, maximum);
        QCOMPARE(g_KeyBuff.minimum, minimum);
        // The record holds the gain and offset as doubles, the mailbox as floats; 2 and 0.5 are
        // exact in both, so plain equality works.
        QCOMPARE(g_KeyBuff.gain, 2.0f);
        QCOMPARE(g_KeyBuff.offset, 0.5f);
        QCOMPARE(g_KeyBuff.stateList, table);
        // The notification is only placed in the mailbox along with the request; the test looks
        // for it there and not in LW600.
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::InformBit));
        QCOMPARE(g_KeyBuff.informAddress, quint16(600));
        QCOMPARE(g_KeyBuff.informValue, QVariant(true));
    }

    void limitsFollowTheRegisters()
    {
        // Read before the registers are written: the limits must be taken at the touch and not
        // when the record is read.
        const std::unique_ptr<BaseButtonFnc> fnc = Read(NumberRecord(0x20, S16, {}, {}));
        QVERIFY(fnc);
        DataWrite<short>(500, 0, S16, 100);
        DataWrite<short>(502, 0, S16, -100);
        Touch(*fnc);
        // The signed attribute matters here: read as unsigned, the word of -100 would give 65436.
        QCOMPARE(g_KeyBuff.minimum, QVariant(-100));
        // Emptied so that the limits checked next can only come from the second touch.
        ResetMailbox();
        DataWrite<short>(502, 0, S16, -5);
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.minimum, QVariant(-5));
        QCOMPARE(g_KeyBuff.maximum, QVariant(100));
    }

    // Limits a device holds open the keypad only once the device delivered
    // both: the image's 0s would give it a range nobody set.
    void limitRegistersOfADeviceWaitForItsAnswer()
    {
        // The image must reach past word 502, the higher of the two limit registers.
        AllocComWord(600);
        // A guard rather than a call at the end, because a failed check returns early and the
        // image would stay allocated for later tests.
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        const std::unique_ptr<BaseButtonFnc> fnc =
            Read(NumberRecord(0x20, U16, {}, {}, {}, ImageAnswers::Plc));
        QVERIFY(fnc);
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.keyboardKind, quint8(KeyBuff::NoKeyboard));
        // The notification waits together with the keypad; it must not go out for an entry that
        // never opened.
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::NoInform));
        // Only the maximum has arrived now, so the next touch must still open nothing.
        ImageAnswers::Deliver(500, {300});
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.keyboardKind, quint8(KeyBuff::NoKeyboard));
        // The touch while waiting was not kept: it takes another touch after the second answer to
        // open the keypad.
        ImageAnswers::Deliver(502, {20});
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.keyboardKind, quint8(KeyBuff::NumberKeyboard));
        QCOMPARE(g_KeyBuff.maximum, QVariant(300));
        QCOMPARE(g_KeyBuff.minimum, QVariant(20));
    }

    void textEntry_data()
    {
        QTest::addColumn<qint8>("keyboard");
        QTest::addColumn<quint8>("kind");
        QTest::newRow("ASCII") << qint8(0) << quint8(KeyBuff::AsciiKeyboard);
        QTest::newRow("pinyin") << qint8(1) << quint8(KeyBuff::PinyinKeyboard);
        // A keyboard number other than 0 and 1 opens nothing, yet the notification is still
        // posted.
        QTest::newRow("other: the notification only") << qint8(2) << quint8(KeyBuff::NoKeyboard);
    }

    void textEntry()
    {
        QFETCH(qint8, keyboard);
        QFETCH(quint8, kind);

        // ResetMailbox() leaves these two alone. Without this the pinyin row could find the
        // options 4 of the ASCII row, and a hidden flag left from earlier would pass unnoticed.
        g_KeyBuff.hidden = false;
        g_KeyBuff.options = 0;
        const std::unique_ptr<BaseButtonFnc> fnc = Read(TextRecord(keyboard));
        QVERIFY(fnc);
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.keyboardKind, kind);
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::InformU16));
        QCOMPARE(g_KeyBuff.informAddress, quint16(601));
        QCOMPARE(g_KeyBuff.informValue, QVariant(9));
        // With no keyboard asked for, the remaining fields belong to no request and are not
        // checked.
        if (kind == KeyBuff::NoKeyboard)
            return;
        QCOMPARE(g_KeyBuff.textLength, quint8(16));
        QCOMPARE(g_KeyBuff.address, Reg);
        QCOMPARE(g_KeyBuff.sendCode, quint16(7));
        // Both keyboards hide a password's entry; the pinyin keyboard takes
        // no options.
        QVERIFY(g_KeyBuff.hidden);
        QCOMPARE(g_KeyBuff.options, quint8(kind == KeyBuff::AsciiKeyboard ? 4 : 0));
    }

    void busyMailbox()
    {
        // A keyboard already showing: the request is dropped, and so is
        // the notification.
        g_KeyBuff.keyboardKind = KeyBuff::KeyboardOpen;
        // A marker: the record asks for address 400, so a 1 found after the touch proves that the
        // request did not overwrite the mailbox.
        g_KeyBuff.address = 1;
        const std::unique_ptr<BaseButtonFnc> fnc = Read(TextRecord(0));
        QVERIFY(fnc);
        Touch(*fnc);
        QCOMPARE(g_KeyBuff.address, quint16(1));
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::NoInform));
    }

    void systemDialogs_data()
    {
        QTest::addColumn<qint8>("code");
        QTest::addColumn<quint8>("dialog");
        QTest::newRow("login") << qint8(23) << quint8(KeyBuff::LoginDialog);
        QTest::newRow("date and time") << qint8(25) << quint8(KeyBuff::DateTimeDialog);
    }

    void systemDialogs()
    {
        QFETCH(qint8, code);
        QFETCH(quint8, dialog);
        const std::unique_ptr<BaseButtonFnc> fnc = Read(Record([=](QDataStream& s) { s << code << false; }));
        QVERIFY(fnc);
        // Press and release are called one by one to show that the dialog is asked for at the
        // release and not before.
        fnc->Press();
        QCOMPARE(g_KeyBuff.sysDialog, quint8(KeyBuff::NoDialog));
        fnc->Release();
        QCOMPARE(g_KeyBuff.sysDialog, dialog);
    }

    void csvImport_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<quint8>("dialog");
        QTest::addColumn<quint8>("keyboard");
        QTest::addColumn<QString>("expected");
        QTest::newRow("open") << false << quint8(KeyBuff::CsvImportDialog) << quint8(KeyBuff::NoKeyboard)
                              << QString();
        // The protected import asks for a keyboard in place of the dialog; the dialog must not be
        // posted beside it.
        QTest::newRow("protected") << true << quint8(KeyBuff::NoDialog) << quint8(KeyBuff::AsciiKeyboard)
                                   << QString("pass1234");
    }

    void csvImport()
    {
        QFETCH(bool, protect);
        QFETCH(quint8, dialog);
        QFETCH(quint8, keyboard);
        QFETCH(QString, expected);

        const std::unique_ptr<BaseButtonFnc> fnc = Read(Record([=](QDataStream& s) {
            s << qint8(43) << protect << QString("pass1234") << qint16(2) << true;
        }));
        QVERIFY(fnc);
        Touch(*fnc);
        // Holds in both rows: the import mode is handed to the recipe at the touch, even while the
        // password is still to be entered.
        QCOMPARE(g_Recipe.CsvImportMode(), quint16(2));
        QCOMPARE(g_KeyBuff.sysDialog, dialog);
        QCOMPARE(g_KeyBuff.keyboardKind, keyboard);
        // In the open row this is empty although the record carries a password: only the
        // protection flag brings it into play.
        QCOMPARE(g_KeyBuff.expectedPassword, expected);
        if (protect)
            QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::CsvImportPassword));
    }

    void csvExport_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<quint8>("keyboard");
        // Unprotected: the export runs at once and, with no USB stick,
        // says so.
        QTest::newRow("at once") << false << 1 << quint8(KeyBuff::NoKeyboard);
        // No box may appear here, since one would mean that the export ran before the password was
        // given.
        QTest::newRow("protected") << true << 0 << quint8(KeyBuff::AsciiKeyboard);
    }

    void csvExport()
    {
        QFETCH(bool, protect);
        QFETCH(int, boxes);
        QFETCH(quint8, keyboard);

        const std::unique_ptr<BaseButtonFnc> fnc = Read(Record([=](QDataStream& s) {
            s << qint8(44) << protect << QString("pw") << qint16(1) << qint16(5) << QString("out") << qint8(1)
              << true;
        }));
        QVERIFY(fnc);
        Touch(*fnc);
        // Touch() has already returned while the box is open, so the box does not block the caller
        // and can be looked for afterwards.
        const QList<QMessageBox*> shown = VisibleBoxes();
        QCOMPARE(shown.size(), boxes);
        QCOMPARE(g_KeyBuff.keyboardKind, keyboard);
        QCOMPARE(g_KeyBuff.expectedPassword, protect ? QString("pw") : QString());
        if (protect)
            QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::CsvExportPassword));
        for (QMessageBox* box : shown) {
            QCOMPARE(box->text(), QString("未检测到可用的U盘!"));
            // Closes the box as a user would. Left open, it would be counted in the next row,
            // which expects none.
            box->button(QMessageBox::Ok)->click();
        }
        // Closing may need the event loop, so this retries for a while instead of looking once.
        QTRY_VERIFY(VisibleBoxes().isEmpty());
    }

    void heldPassword()
    {
        // Mixes ASCII with characters outside it, so a round trip that keeps only one byte per
        // character fails.
        QString plain = "s3cret-密码";
        HeldPassword held;
        // Take() empties the caller's string, so the expected text is spelled out again below
        // instead of being compared with plain.
        held.Take(plain);
        // The text it was given is wiped.
        QVERIFY(plain.isEmpty());
        QCOMPARE(held.Reveal(), QString("s3cret-密码"));
    }

private:
    QTemporaryDir m_Root;
};

QTEST_MAIN(TestKeyFunctions)
#include "tst_keyfunctions.moc"
