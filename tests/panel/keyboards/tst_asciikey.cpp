// The ASCII keyboard: texts written into consecutive registers (byte order,
// padding, length limits), its four pages and their switches, the hidden
// password entry, and the CSV password check that opens the CSV import once
// the keyboard has closed. Keys are touched with mouse events on a keyboard
// the host built for a mailbox request.
#include "ASCIIKey.h"
#include "ButtonFncRecords.h"
#include "KeyBuff.h"
#include "KeyTaps.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace KeyTaps;

class TestAsciiKey : public QObject
{
    Q_OBJECT

    KeyboardPage m_Keyboards;
    QTemporaryDir m_Root;

    QWidget* Serve()
    {
        return m_Keyboards.Serve();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
    }

    void init()
    {
        m_Keyboards.Begin();
    }

    void cleanup()
    {
        m_Keyboards.End();
    }

    void writeText_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("address");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<quint16>>("words");

        QTest::newRow("low byte first") << 8 << 0 << 100 << QStringList{"ABC", "lower", "A", "B", "C", "Enter"}
                                        << QList<quint16>{0x4241, 0x2043, 0, 0};
        QTest::newRow("high byte first") << 8 << int(KeyBuff::HighByteFirst) << 100
                                         << QStringList{"ABC", "lower", "A", "B", "C", "Enter"}
                                         << QList<quint16>{0x4142, 0x4320, 0, 0};
        QTest::newRow("odd length") << 5 << 0 << 100 << QStringList{"ABC", "a", "b", "c", "d", "e", "f", "Enter"}
                                    << QList<quint16>{0x6261, 0x6463, 0x2065};
        QTest::newRow("password register") << 8 << 0 << 64640
                                           << QStringList{"ABC", "lower", "A", "B", "C", "Enter"}
                                           << QList<quint16>{0x4241, 0x0043, 0, 0};
        QTest::newRow("empty") << 4 << 0 << 100 << QStringList{"Enter"} << QList<quint16>{0, 0};
        QTest::newRow("symbols") << 4 << 0 << 100 << QStringList{"1", "&", "Space", "\"", "Enter"}
                                 << QList<quint16>{0x2631, 0x2220};
        QTest::newRow("second page") << 4 << 0 << 100 << QStringList{"chars", "\\", "~", "123", "`", "Enter"}
                                     << QList<quint16>{0x7E5C, 0x2060};
        QTest::newRow("edited") << 4 << 0 << 100 << QStringList{"1", "2", "Del", "3", "Clr", "4", "Enter"}
                                << QList<quint16>{0x2034, 0};
        QTest::newRow("Esc writes nothing") << 4 << 0 << 100 << QStringList{"1", "Esc"}
                                            << QList<quint16>{0xAAAA, 0xAAAA};
    }

    void writeText()
    {
        QFETCH(int, length);
        QFETCH(int, options);
        QFETCH(int, address);
        QFETCH(QStringList, keys);
        QFETCH(QList<quint16>, words);
        for (int i = 0; i < words.size() + 1; ++i)
            LocalWord[address + i] = 0xAAAA;
        g_KeyBuff.SetInform(KeyBuff::InformU16, 0, 300, 0, 5);
        g_KeyBuff.SetAscKey(false, quint8(options), quint8(length), 0, quint16(address), 0);
        QPointer<QWidget> keyboard = Serve();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->objectName(), QString("ASCIIKey"));
        TapKeys(keyboard, keys);
        Settle();
        QVERIFY(keyboard.isNull());
        QList<quint16> written;
        for (int i = 0; i < words.size(); ++i)
            written << LocalWord[address + i];
        QCOMPARE(written, words);
        // no word beyond the length is touched
        QCOMPARE(LocalWord[address + words.size()], quint16(0xAAAA));
        const bool wrote = keys.last() == "Enter";
        QCOMPARE(LocalWord[300], quint16(wrote ? 5 : 0));
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
    }

    // Only the panel's own user words are a password: a device register
    // at the same number is an ordinary text, logged and blank-filled.
    void passwordWordsAreThePanelsOnly_data()
    {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("the panel's user words") << 0 << QStringList();
        QTest::newRow("a device register") << int(1 << 7) << QStringList{"ABC"};
    }

    void passwordWordsAreThePanelsOnly()
    {
        QFETCH(int, attribute);
        QFETCH(QStringList, logged);
        QVERIFY(OperationLogFixture::Enable({{quint16(attribute), SysReg::UserPasswords}}));
        g_KeyBuff.SetAscKey(false, 0, 4, quint16(attribute), SysReg::UserPasswords, 0);
        QPointer<QWidget> keyboard = Serve();
        QVERIFY(keyboard);
        TapKeys(keyboard, {"ABC", "lower", "A", "B", "C", "Enter"});
        Settle();
        QVERIFY(keyboard.isNull());
        QCOMPARE(OperationLogFixture::Contents(), logged);
    }

    // Further characters are refused at the request's length.
    void lengthLimit()
    {
        g_KeyBuff.SetAscKey(false, 0, 3, 0, 100, 0);
        QWidget* keyboard = Serve();
        QVERIFY(keyboard);
        TapKeys(keyboard, {"1", "2", "3", "4", "Space"});
        QCOMPARE(Text(keyboard), QString("123"));
        QCOMPARE(keyboard->findChild<QLabel*>("Maximum")->text(), QString("Max:3"));
        TapKeys(keyboard, {"Del", "Space"});
        QCOMPARE(Text(keyboard), QString("12 "));
    }

    void pages_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("shown");   // of the keys 1 + A a
        QTest::newRow("start") << QStringList{} << "1";
        QTest::newRow("ABC") << QStringList{"ABC"} << "a";
        QTest::newRow("Caps on the lower case") << QStringList{"ABC", "lower"} << "A";
        QTest::newRow("Caps on the upper case") << QStringList{"ABC", "lower", "upper"} << "a";
        QTest::newRow("123 from the letters") << QStringList{"ABC", "Num"} << "1";
        QTest::newRow("#+=") << QStringList{"chars"} << "+";
        QTest::newRow("123 from the symbols") << QStringList{"chars", "123"} << "1";
        QTest::newRow("ABC from the symbols") << QStringList{"chars", "ABC"} << "a";
    }

    void pages()
    {
        QFETCH(QStringList, switches);
        g_KeyBuff.SetAscKey(false, 0, 8, 0, 100, 0);
        QWidget* keyboard = Serve();
        QVERIFY(keyboard);
        TapKeys(keyboard, switches);
        QStringList shown;
        for (const char* key : {"1", "+", "A", "a"}) {
            if (KeyOf(keyboard, key)->isVisible())
                shown << key;
        }
        QTEST(shown.join(' '), "shown");
        // switching pages types nothing, and the function keys stay
        QVERIFY(Text(keyboard).isEmpty());
        for (const char* key : {"Del", "Esc", "Space", "Enter", "Clr"})
            QVERIFY(KeyOf(keyboard, key)->isVisible());
        QCOMPARE(KeyOf(keyboard, "ABC")->isVisible(), shown != QStringList{"a"} && shown != QStringList{"A"});
    }

    // A CSV password is checked by the keyboard; a match opens the CSV
    // import once the keyboard is gone, and the password is then forgotten.
    void csvPassword_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("importRequested");
        QTest::newRow("right") << QStringList{"ABC", "k", "e", "y", "Num", "7", "Enter"} << true;
        QTest::newRow("wrong, then right") << QStringList{"ABC", "k", "e", "y", "Enter", "Num", "7", "Enter"} << true;
        QTest::newRow("wrong, then Esc") << QStringList{"ABC", "k", "e", "y", "Enter", "Esc"} << false;
    }

    void csvPassword()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, importRequested);
        g_KeyBuff.SetPasswordKey(KeyBuff::CsvImportPassword, "key7");
        QPointer<QWidget> keyboard = Serve();
        QVERIFY(keyboard);
        QCOMPARE(keyboard->findChild<QLabel*>("Maximum")->text(), QString("Max:8"));
        for (const QString& key : keys) {
            TapKeys(keyboard, {key});
            // a refused password keeps the keyboard open, marked red
            if (key == "Enter" && keyboard->isVisible()) {
                QCOMPARE(Text(keyboard), QString("***"));
                QVERIFY(keyboard->findChild<QLabel*>("InputVal")->styleSheet().contains("red"));
            }
        }
        Settle();
        QVERIFY(keyboard.isNull());
        QCOMPARE(g_KeyBuff.GetSysKey(), quint8(importRequested ? KeyBuff::CsvImportDialog : KeyBuff::NoDialog));
        QCOMPARE(g_KeyBuff.passwordKind, quint8(KeyBuff::WriteText));
        QVERIFY(g_KeyBuff.expectedPassword.isEmpty());
        // nothing is written in password mode
        QCOMPARE(LocalWord[0], quint16(0));
    }

    // A password entry is hidden and holds at most 8 characters.
    void passwordEntry()
    {
        g_KeyBuff.SetPasswordKey(KeyBuff::LoginPassword);
        QWidget* keyboard = Serve();
        QVERIFY(keyboard);
        TapKeys(keyboard, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"});
        QCOMPARE(Text(keyboard), QString("********"));
    }

    // Touches through the window of a keyboard just opened after start-up,
    // with a debounce time of 100 ms: a key touched again types again, a
    // bouncing touch types once.
    void touchesOfAFreshKeyboard_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("gaps");   // ms from a release to the next press
        QTest::addColumn<QString>("display");
        QTest::newRow("a key touched again") << QStringList{"1", "1"} << QList<int>{0, 600} << "11";
        QTest::newRow("a quick repeat") << QStringList{"1", "1"} << QList<int>{0, 130} << "11";
        QTest::newRow("a bouncing touch") << QStringList{"1", "1"} << QList<int>{0, 10} << "1";
        QTest::newRow("a bounce long after a repeat")
            << QStringList{"2", "2", "3", "3"} << QList<int>{0, 600, 2000, 10} << "223";
    }

    void touchesOfAFreshKeyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, gaps);
        SpcData::Writer(SysReg::KeyDebounce, 100);
        g_KeyBuff.SetAscKey(false, 0, 8, 0, 100, 0);
        QWidget* keyboard = Serve();
        QVERIFY(keyboard);
        TouchKeys(keyboard, keys, gaps);
        QTEST(Text(keyboard), "display");
    }

    void layout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("space");
        QTest::newRow("English") << 1 << "Space";
        QTest::newRow("Chinese") << 0 << "空格";
    }

    void layout()
    {
        QFETCH(int, language);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        g_KeyBuff.SetAscKey(false, 0, 8, 0, 100, 0);
        QWidget* keyboard = Serve();
        QVERIFY(keyboard);
        QTEST(KeyOf(keyboard, "Space")->text(), "space");
        QCOMPARE(KeyOf(keyboard, "&")->text(), QString("&&"));
        // landscape: 615 x 300; ten 55-pixel columns, page 2's eight
        // 70-pixel columns, rows 46 pixels high
        QCOMPARE(keyboard->size(), QSize(615, 300));
        QCOMPARE(KeyOf(keyboard, "1")->geometry(), QRect(10, 86, 55, 46));
        QCOMPARE(KeyOf(keyboard, "~")->geometry(), QRect(385, 86, 70, 46));
        QCOMPARE(KeyOf(keyboard, "Del")->geometry(), QRect(490, 188, 115, 46));
        QCOMPARE(KeyOf(keyboard, "Enter")->geometry(), QRect(370, 239, 115, 46));
        QCOMPARE(keyboard->findChild<QLabel*>("Minimum")->geometry(), QRect(155, 10, 205, 15));
        QCOMPARE(keyboard->findChild<QLabel*>("Maximum")->geometry(), QRect(380, 10, 205, 15));
        QCOMPARE(keyboard->findChild<QLabel*>("InputVal")->geometry(), QRect(10, 30, 595, 46));
        QCOMPARE(keyboard->findChildren<QAbstractButton*>().size(), 105);
    }
};

QTEST_MAIN(TestAsciiKey)
#include "tst_asciikey.moc"
