// The keyboard mailbox: which requests a busy mailbox drops, what each
// request leaves for its keyboard, the notification write of every kind,
// and the shared press timers.
#include "KeyBuff.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "SteadyClock.h"

#include <QtTest>

namespace {

enum KeyboardRequest { Numeric, Ascii, Pinyin, Password, Login, DateTime, CsvImport };

void Post(KeyBuff& box, int request)
{
    switch (request) {
    case Numeric:
        box.SetNumKey(false, 0, 0, 0, 100, 0, 10, 0, 1, 0);
        break;
    case Ascii:
        box.SetAscKey(false, 0, 8, 0, 100, 0);
        break;
    case Pinyin:
        box.SetPyKey(false, 8, 0, 100, 0);
        break;
    case Password:
        box.SetPasswordKey(KeyBuff::LoginPassword);
        break;
    case Login:
        box.SetSysKey(KeyBuff::LoginDialog);
        break;
    case DateTime:
        box.SetSysKey(KeyBuff::DateTimeDialog);
        break;
    case CsvImport:
        box.SetSysKey(KeyBuff::CsvImportDialog);
        break;
    }
}

qint64 s_Now = 0;
qint64 FakeNow()
{
    return s_Now;
}

using namespace RegisterAttributes;

} // namespace

class TestKeyBuff : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ClearLocalWords();
        g_KeyBuff = KeyBuff();
    }

    void cleanup()
    {
        SteadyClock::SetSource(nullptr);
    }

    // A request meets a mailbox in a given state: it takes its place or is
    // dropped and leaves both marks as they were.
    void busyMailboxDropsRequests_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("dialogAfter");
        QTest::addColumn<int>("keyboardAfter");

        QTest::newRow("idle numeric") << 0 << 0 << int(Numeric) << 0 << 1;
        QTest::newRow("idle ascii") << 0 << 0 << int(Ascii) << 0 << 2;
        QTest::newRow("idle pinyin") << 0 << 0 << int(Pinyin) << 0 << 3;
        QTest::newRow("idle password") << 0 << 0 << int(Password) << 0 << 2;
        QTest::newRow("idle login") << 0 << 0 << int(Login) << 1 << 0;
        QTest::newRow("numeric open, numeric") << 0 << 10 << int(Numeric) << 0 << 10;
        QTest::newRow("numeric pending, ascii") << 0 << 1 << int(Ascii) << 0 << 1;
        QTest::newRow("pinyin pending, password") << 0 << 3 << int(Password) << 0 << 3;
        QTest::newRow("login open, numeric") << 11 << 0 << int(Numeric) << 11 << 0;
        QTest::newRow("login open, pinyin") << 11 << 0 << int(Pinyin) << 11 << 0;
        QTest::newRow("login open, password") << 11 << 0 << int(Password) << 11 << 2;
        QTest::newRow("login pending, ascii") << 1 << 0 << int(Ascii) << 1 << 0;
        QTest::newRow("keyboard open, login") << 0 << 10 << int(Login) << 0 << 10;
        QTest::newRow("numeric pending, date") << 0 << 1 << int(DateTime) << 2 << 1;
        QTest::newRow("ascii pending, csv") << 0 << 2 << int(CsvImport) << 3 << 2;
        QTest::newRow("login open, date") << 11 << 0 << int(DateTime) << 11 << 0;
        QTest::newRow("date pending, login") << 2 << 0 << int(Login) << 2 << 0;
    }

    void busyMailboxDropsRequests()
    {
        QFETCH(int, dialog);
        QFETCH(int, keyboard);
        QFETCH(int, request);
        g_KeyBuff.sysDialog = quint8(dialog);
        g_KeyBuff.keyboardKind = quint8(keyboard);
        Post(g_KeyBuff, request);
        QTEST(int(g_KeyBuff.GetSysKey()), "dialogAfter");
        QTEST(int(g_KeyBuff.OpenKey()), "keyboardAfter");
    }

    // A refused second numeric request leaves the open keyboard's register
    // and limits alone.
    void openKeyboardKeepsItsRequest()
    {
        g_KeyBuff.SetNumKey(true, KeyBuff::ShowPresentValue, 2, U16, 100, 7, 500, -5, 0.5f, 1.5f);
        g_KeyBuff.keyboardKind = KeyBuff::KeyboardOpen;
        g_KeyBuff.SetNumKey(false, 0, 0, S32, 200, 9, 10, 0, 1, 0);
        QCOMPARE(g_KeyBuff.address, quint16(100));
        QCOMPARE(g_KeyBuff.sendCode, quint16(7));
        QCOMPARE(g_KeyBuff.attribute, U16);
        QCOMPARE(g_KeyBuff.maximum.toInt(), 500);
        QCOMPARE(g_KeyBuff.minimum.toInt(), -5);
        QCOMPARE(g_KeyBuff.decimals, quint8(2));
        QCOMPARE(g_KeyBuff.gain, 0.5f);
        QCOMPARE(g_KeyBuff.offset, 1.5f);
        QVERIFY(g_KeyBuff.hidden);
    }

    // Each request sets what its keyboard reads and resets what another
    // request left that would change its keyboard's Enter.
    void requestsSetTheirFields()
    {
        g_KeyBuff.SetPasswordKey(KeyBuff::CsvExportPassword, "secret");
        QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::CsvExportPassword));
        QCOMPARE(g_KeyBuff.expectedPassword, QString("secret"));
        QVERIFY(g_KeyBuff.hidden);
        QCOMPARE(g_KeyBuff.textLength, quint8(8));
        g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;

        g_KeyBuff.decimals = 3;
        g_KeyBuff.SetAscKey(false, KeyBuff::HighByteFirst, 12, S16, 300, 4);
        QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::WriteText));
        QCOMPARE(g_KeyBuff.decimals, quint8(0));
        QCOMPARE(g_KeyBuff.textLength, quint8(12));
        QCOMPARE(g_KeyBuff.options, quint8(KeyBuff::HighByteFirst));
        QVERIFY(!g_KeyBuff.hidden);
        g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;

        g_KeyBuff.textLength = 9;
        g_KeyBuff.SetNumKey(false, 0, 1, U16, 1, 0, 99, 0, 1, 0);
        QCOMPARE(g_KeyBuff.textLength, quint8(0));
        QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::WriteText));
        g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;

        // the pinyin request takes its own hidden flag and leaves the
        // options alone
        g_KeyBuff.hidden = true;
        g_KeyBuff.options = 0x44;
        g_KeyBuff.SetPyKey(false, 6, U16, 40, 2);
        QVERIFY(!g_KeyBuff.hidden);
        QCOMPARE(g_KeyBuff.options, quint8(0x44));
        QCOMPARE(g_KeyBuff.address, quint16(40));
        QCOMPARE(g_KeyBuff.textLength, quint8(6));
    }

    // The notification of a request whose keyboard a pending dialog refused
    // is kept; the password request clears it.
    void notificationStoredWhileDialogPending()
    {
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        g_KeyBuff.SetInform(KeyBuff::InformU16, U16, 500, 3, 42);
        g_KeyBuff.SetNumKey(false, 0, 0, U16, 100, 0, 10, 0, 1, 0);
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::InformU16));
        QCOMPARE(g_KeyBuff.informAddress, quint16(500));

        g_KeyBuff.SetPasswordKey(KeyBuff::LoginPassword);
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::NoInform));
        g_KeyBuff.Inform();
        QCOMPARE(LocalWord[500], quint16(0));

        // a notification posted while a keyboard is requested is dropped
        g_KeyBuff.SetInform(KeyBuff::InformU16, U16, 600, 0, 1);
        QCOMPARE(g_KeyBuff.informKind, quint8(KeyBuff::NoInform));
    }

    void dialogMarks()
    {
        g_KeyBuff.SetSysKey(KeyBuff::DateTimeDialog);
        g_KeyBuff.OpenSysKey(KeyBuff::DateTimeDialog);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(12));
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(12));
        g_KeyBuff.CloseSysKey();
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(0));
        g_KeyBuff.SetSysKey(KeyBuff::LoginDialog);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(1));
        // a number that names no dialog would block every later request
        g_KeyBuff.CloseSysKey();
        g_KeyBuff.SetSysKey(7);
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(0));
    }

    void inform_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<quint16>("low");
        QTest::addColumn<quint16>("high");

        QTest::newRow("u16 truncated") << 1 << U16 << QVariant(70000) << quint16(4464) << quint16(0);
        QTest::newRow("s16 negative") << 2 << S16 << QVariant(-2) << quint16(0xFFFE) << quint16(0);
        QTest::newRow("s16 truncated") << 2 << S16 << QVariant(0x12345) << quint16(0x2345) << quint16(0);
        QTest::newRow("u32") << 3 << U32 << QVariant(0x12345678u) << quint16(0x5678) << quint16(0x1234);
        QTest::newRow("s32 negative") << 4 << S32 << QVariant(-70000) << quint16(0xEE90) << quint16(0xFFFE);
        QTest::newRow("float 1.5") << 5 << F32 << QVariant(1.5) << quint16(0x0000) << quint16(0x3FC0);
        QTest::newRow("bit 3 on") << 6 << quint16(BitType | 3) << QVariant(true) << quint16(0x0008) << quint16(0);
        QTest::newRow("none") << 0 << U16 << QVariant(99) << quint16(0) << quint16(0);
        QTest::newRow("unknown kind") << 7 << U16 << QVariant(99) << quint16(0) << quint16(0);
    }

    void inform()
    {
        QFETCH(int, kind);
        QFETCH(quint16, attribute);
        QFETCH(QVariant, value);
        g_KeyBuff.SetInform(quint8(kind), attribute, 700, 0, value);
        g_KeyBuff.Inform();
        QTEST(LocalWord[700], "low");
        QTEST(LocalWord[701], "high");
        QCOMPARE(LocalWord[699], quint16(0));
        QCOMPARE(LocalWord[702], quint16(0));
    }

    void pressTimers()
    {
        SteadyClock::SetSource(FakeNow);
        s_Now = 1000;
        KeyTimer timer;
        QVERIFY(timer.isNull());
        QCOMPARE(timer.elapsed(), qint64(0));
        // a never started timer reports 0 and starts
        QCOMPARE(timer.restart(), qint64(0));
        s_Now += 250;
        QCOMPARE(timer.elapsed(), qint64(250));
        s_Now += 10;
        QCOMPARE(timer.restart(), qint64(260));
        QCOMPARE(timer.elapsed(), qint64(0));
        // a timer never started has nothing a press could bounce from; each
        // judged press starts it again
        KeyTimer fresh;
        QVERIFY(!fresh.Bounces(100));
        s_Now += 99;
        QVERIFY(fresh.Bounces(100));
        s_Now += 100;
        QVERIFY(!fresh.Bounces(100));
        QVERIFY(!fresh.Bounces(0));
    }
};

QTEST_GUILESS_MAIN(TestKeyBuff)
#include "tst_keybuff.moc"
