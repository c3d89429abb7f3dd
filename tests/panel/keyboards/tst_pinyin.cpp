// The pinyin keyboard and its multi-mode keys: the keys' modes through case,
// symbol and language switches and their press rules; candidates looked up
// in a dictionary of known order, paged back and forth, chosen and typed
// over; English typing; the text written for a mailbox request; and the
// dictionary the build generates from the Unihan tables, in its resource
// form and with its candidates for a few readings.
#include "KeyBuff.h"
#include "KeyTaps.h"
#include "PKeyButton.h"
#include "PanelPaths.h"
#include "ButtonFncRecords.h"
#include "PyKeyBoard.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "TestDefinitions.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace KeyTaps;
using Mode = PKeyButton::StcMode;

namespace {

// Three lists by first letter, in file order, with a line that is no
// entry and CR LF line ends.
const char* const Fixture = "\t\t\t啊a \r\n\t\t\t阿a \r\n\t\t\t爱ai \r\n\t\t\t哎ai \r\n\t\t\t安an \r\n"
                            "\t\t\t按an \r\n\t\t\t暗an \r\n\t\t\t岸an \r\n\t\t\t案an \r\n\t\t\t昂ang \r\n"
                            "not an entry\r\n\t\t\t凹ao \r\n\t\t\t八ba \r\n\t\t\t你ni \n\t\t\t";

QList<Mode> LetterModes()
{
    return {Mode(Qt::Key_Q, "q", {}, PKeyButton::TypeFromText), Mode(Qt::Key_Q, "Q", {}, PKeyButton::TypeFromText),
            Mode(Qt::Key_1, "1", {}, PKeyButton::TypeFromText)};
}

QList<Mode> LanguageModes()
{
    return {Mode(Qt::Key_Context1, "", QString("CH"), PKeyButton::TypeFromText),
            Mode(Qt::Key_Context1, "", QString("EN"), PKeyButton::TypeFromText)};
}

QList<Mode> SpaceModes()
{
    return {Mode(Qt::Key_Space, " ", QString(""), PKeyButton::TypeFromText)};
}

} // namespace

class TestPinyin : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    KeyboardPage m_Keyboards;

    static QString DictionaryPath()
    {
        return Utility::s_HMIPath + "/RunTime/UnderlyRes/pinyin.txt";
    }

    static void InstallDictionary(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(DictionaryPath()).path());
        QFile file(DictionaryPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // The host's keyboard for a pinyin request, active so that it takes
    // the key events.
    PyKeyBoard* Open(quint8 length = 8, bool hidden = false)
    {
        g_KeyBuff.SetPyKey(hidden, length, 0, 100, 0);
        auto* keyboard = qobject_cast<PyKeyBoard*>(m_Keyboards.Serve());
        if (!keyboard)
            return nullptr;
        QApplication::setActiveWindow(keyboard);
        return QTest::qWaitForWindowActive(keyboard) ? keyboard : nullptr;
    }

    // The key whose current mode has this text, or this key code.
    static PKeyButton* KeyFor(QWidget* keyboard, const QString& text, int code = 0)
    {
        for (PKeyButton* key : keyboard->findChildren<PKeyButton*>()) {
            if (code ? key->GetMode().key == code : key->GetMode().text == text)
                return key;
        }
        QTest::qFail(qPrintable("no key " + text), __FILE__, __LINE__);
        return nullptr;
    }

    static void Type(QWidget* keyboard, const QString& letters)
    {
        for (const QChar c : letters)
            Tap(KeyFor(keyboard, QString(c)));
    }

    static void TapCode(QWidget* keyboard, int code)
    {
        Tap(KeyFor(keyboard, QString(), code));
    }

    static void TapButton(QWidget* keyboard, const QString& name)
    {
        Tap(keyboard->findChild<QPushButton*>(name));
    }

    static QString Candidates(QWidget* keyboard)
    {
        QStringList texts;
        for (int id = 0; id < 4; ++id)
            texts << keyboard->findChild<QPushButton*>(QString("candidate%1").arg(id))->text();
        return texts.join('|');
    }

    static QString Edit(QWidget* keyboard, const char* name)
    {
        return keyboard->findChild<QLineEdit*>(name)->text();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
    }

    void init()
    {
        m_Keyboards.Begin();
        InstallDictionary(Fixture);
    }

    void cleanup()
    {
        m_Keyboards.End();
    }

    void keyTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("lower") << "q" << int(PKeyButton::LowerLetter);
        QTest::newRow("upper") << "Q" << int(PKeyButton::UpperLetter);
        QTest::newRow("digit") << "1" << int(PKeyButton::OtherKey);
        QTest::newRow("empty") << "" << int(PKeyButton::OtherKey);
        QTest::newRow("two letters") << "ab" << int(PKeyButton::OtherKey);
    }

    void keyTypes()
    {
        QFETCH(QString, text);
        QTEST(int(PKeyButton::FindType(text)), "type");
    }

    // Caption after each switch: c caps lock, s symbols, l lower case,
    // e language.
    void keyModes_data()
    {
        QTest::addColumn<int>("modes");   // 0 letter, 1 language, 2 space
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("letter") << 0 << "cssl" << QStringList{"Q", "1", "Q", "q"};
        QTest::newRow("symbols from lower case") << 0 << "ssl" << QStringList{"1", "q", "q"};
        QTest::newRow("caps twice") << 0 << "cc" << QStringList{"Q", "q"};
        QTest::newRow("caps on a symbol") << 0 << "sc" << QStringList{"1", "1"};
        QTest::newRow("language") << 1 << "eeslc" << QStringList{"EN", "CH", "CH", "CH", "CH"};
        QTest::newRow("space") << 2 << "cslec" << QStringList{"", "", "", "", ""};
    }

    void keyModes()
    {
        QFETCH(int, modes);
        QFETCH(QString, switches);
        QFETCH(QStringList, captions);
        const QList<QList<Mode>> lists = {LetterModes(), LanguageModes(), SpaceModes()};
        PKeyButton key(lists.at(modes), nullptr);
        QStringList shown;
        for (const QChar s : switches) {
            if (s == 'c')
                key.SwitchCapLock();
            else if (s == 's')
                key.SwitchSpecialChar();
            else if (s == 'l')
                key.SwitchLowerCase();
            else
                key.SwitchENCH();
            shown << key.text();
        }
        QCOMPARE(shown, captions);
    }

    // A release reports the current mode's code and text; the "&" mode
    // shows "&&" and sends "&".
    void keyReports()
    {
        QWidget holder;
        PKeyButton* key = new PKeyButton(PyKeyBoard::modeListBar2.at(6), &holder);
        key->resize(50, 50);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QSignalSpy released(key, SIGNAL(released(int, QString)));
        Tap(key);
        key->SwitchSpecialChar();
        QCOMPARE(key->text(), QString("&&"));
        Tap(key);
        QCOMPARE(released.count(), 2);
        QCOMPARE(released.at(0).at(0).toInt(), int(Qt::Key_J));
        QCOMPARE(released.at(0).at(1).toString(), QString("j"));
        QCOMPARE(released.at(1).at(0).toInt(), int(Qt::Key_unknown));
        QCOMPARE(released.at(1).at(1).toString(), QString("&"));
    }

    // Any two presses closer than the debounce time are one; a press of
    // 14 ms or less reports nothing.
    void keyPressRules_data()
    {
        QTest::addColumn<int>("debounce");
        QTest::addColumn<QList<int>>("gaps");   // before each press, alternating two keys
        QTest::addColumn<QList<int>>("holds");
        QTest::addColumn<int>("reports");
        QTest::newRow("two keys 10 ms apart") << 100 << QList<int>{200, 10} << QList<int>{20, 20} << 1;
        QTest::newRow("two keys 100 ms apart") << 100 << QList<int>{200, 80} << QList<int>{20, 20} << 2;
        QTest::newRow("no debounce") << 0 << QList<int>{0, 0, 0} << QList<int>{20, 20, 20} << 3;
        QTest::newRow("short press") << 0 << QList<int>{0, 0} << QList<int>{14, 15} << 1;
        // nothing timed before the first press: it counts, its bounce not
        QTest::newRow("first press after start") << 100 << QList<int>{500, 50} << QList<int>{20, 20} << 1;
    }

    void keyPressRules()
    {
        QFETCH(int, debounce);
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, holds);
        SpcData::Writer(SysReg::KeyDebounce, quint16(debounce));
        QWidget holder;
        PKeyButton* keys[2] = {new PKeyButton(LetterModes(), &holder), new PKeyButton(SpaceModes(), &holder)};
        keys[1]->move(60, 0);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        if (QString(QTest::currentDataTag()) != "first press after start")
            g_KeyBuff.repeatTimer.restart();
        QSignalSpy first(keys[0], SIGNAL(released(int, QString)));
        QSignalSpy second(keys[1], SIGNAL(released(int, QString)));
        for (int i = 0; i < gaps.size(); ++i) {
            Advance(gaps.at(i));
            Tap(keys[i % 2], holds.at(i), 0);
        }
        QTEST(first.count() + second.count(), "reports");
    }

    // Touches through the window of a keyboard just opened after start-up,
    // with a debounce time of 100 ms: its first touch types, a bouncing
    // touch types once.
    void touchesOfAFreshKeyboard_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("gaps");   // ms from a release to the next press
        QTest::addColumn<QString>("pinyin");
        QTest::newRow("the first touch") << "a" << QList<int>{0} << "a";
        QTest::newRow("a bouncing first touch") << "aa" << QList<int>{0, 10} << "a";
        QTest::newRow("a second letter") << "ai" << QList<int>{0, 130} << "ai";
    }

    void touchesOfAFreshKeyboard()
    {
        QFETCH(QString, letters);
        QFETCH(QList<int>, gaps);
        SpcData::Writer(SysReg::KeyDebounce, 100);
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        for (int i = 0; i < letters.size(); ++i) {
            Advance(gaps.at(i));
            Touch(KeyFor(keyboard, letters.mid(i, 1)), 20, 0);
        }
        QTEST(Edit(keyboard, "pinyin"), "pinyin");
    }

    // Typing a pinyin pages through the candidates of its first letter's
    // list in file order.
    void candidates_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QStringList>("pages");   // n next, p previous
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a") << "a" << QStringList{} << QStringList{"啊|阿|爱|哎"};
        QTest::newRow("a paged") << "a" << QStringList{"n", "n", "p", "p"}
                                 << QStringList{"安|按|暗|岸", "案|昂|凹|", "安|按|暗|岸", "啊|阿|爱|哎"};
        QTest::newRow("previous on the first page") << "a" << QStringList{"p"} << QStringList{"啊|阿|爱|哎"};
        QTest::newRow("ai") << "ai" << QStringList{} << QStringList{"爱|哎||"};
        QTest::newRow("an") << "an" << QStringList{"n"} << QStringList{"案|昂||"};
        QTest::newRow("ang") << "ang" << QStringList{} << QStringList{"昂|||"};
        QTest::newRow("no match") << "az" << QStringList{} << QStringList{"|||"};
        QTest::newRow("no list") << "x" << QStringList{} << QStringList{"|||"};
        QTest::newRow("another list") << "b" << QStringList{} << QStringList{"八|||"};
    }

    void candidates()
    {
        QFETCH(QString, letters);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, shown);
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        Type(keyboard, letters);
        QStringList seen;
        if (pages.isEmpty())
            seen << Candidates(keyboard);
        for (const QString& page : pages) {
            TapButton(keyboard, page == "n" ? "next" : "previous");
            seen << Candidates(keyboard);
        }
        QCOMPARE(seen, shown);
        QVERIFY(Edit(keyboard, "text").isEmpty());
    }

    // A candidate goes into the text and ends the pinyin; backspace takes
    // back a pinyin letter first, then a character of the text.
    void chooseAndEdit()
    {
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        Type(keyboard, "ai");
        QCOMPARE(Edit(keyboard, "pinyin"), QString("ai"));
        TapButton(keyboard, "candidate1");
        QCOMPARE(Edit(keyboard, "text"), QString("哎"));
        QVERIFY(Edit(keyboard, "pinyin").isEmpty());
        QCOMPARE(Candidates(keyboard), QString("|||"));
        Type(keyboard, "an");
        TapCode(keyboard, Qt::Key_Backspace);
        QCOMPARE(Edit(keyboard, "pinyin"), QString("a"));
        QCOMPARE(Candidates(keyboard), QString("啊|阿|爱|哎"));
        TapButton(keyboard, "candidate0");
        QCOMPARE(Edit(keyboard, "text"), QString("哎啊"));
        TapCode(keyboard, Qt::Key_Backspace);
        QCOMPARE(Edit(keyboard, "text"), QString("哎"));
        // a letter without a list is dropped at once
        Type(keyboard, "x");
        QVERIFY(Edit(keyboard, "pinyin").isEmpty());
        QCOMPARE(Edit(keyboard, "text"), QString("哎"));
    }

    // Symbols type straight into the text in Chinese mode; the language key
    // switches to English typing with caps lock.
    void englishAndSymbols()
    {
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        TapCode(keyboard, Qt::Key_Mode_switch);
        QCOMPARE(KeyFor(keyboard, "1")->text(), QString("1"));
        Type(keyboard, "1");
        QCOMPARE(Edit(keyboard, "text"), QString("1"));
        TapCode(keyboard, Qt::Key_Mode_switch);
        PKeyButton* language = KeyFor(keyboard, QString(), Qt::Key_Context1);
        QCOMPARE(language->text(), QString("CH"));
        Tap(language);
        QCOMPARE(language->text(), QString("EN"));
        QVERIFY(!keyboard->findChild<QPushButton*>("next")->isEnabled());
        Type(keyboard, "q");
        TapCode(keyboard, Qt::Key_CapsLock);
        Type(keyboard, "Q");
        TapCode(keyboard, Qt::Key_Space);
        TapCode(keyboard, Qt::Key_Mode_switch);
        Type(keyboard, "1");
        QCOMPARE(Edit(keyboard, "text"), QString("1qQ 1"));
        QVERIFY(Edit(keyboard, "pinyin").isEmpty());
    }

    // The keys type into the keyboard's own text also while another window
    // is active: a keyboard laid over the screen is not activated by every
    // window system, and a key must never reach that window's focus widget.
    void typesIntoItsOwnTextWhileAnotherWindowIsActive()
    {
        g_KeyBuff.SetPyKey(false, 8, 0, 100, 0);
        QPointer<PyKeyBoard> keyboard = qobject_cast<PyKeyBoard*>(m_Keyboards.Serve());
        QVERIFY(keyboard);
        QLineEdit other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QCOMPARE(QApplication::focusWidget(), &other);
        // symbols type straight into the text
        TapCode(keyboard, Qt::Key_Mode_switch);
        Type(keyboard, "1");
        QCOMPARE(Edit(keyboard, "text"), QString("1"));
        QVERIFY(other.text().isEmpty());
    }

    // Enter writes at most the request's length, low byte first, logs the
    // text as written and hands over the whole text. A hidden request (a
    // password) shows its text masked and logs nothing.
    void enterWrites_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("hidden");
        // letters, or pinyin choosing candidate 0, after the digits before a "|"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<QStringList>("logged");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("cut to the length") << 4 << true << false << "abcde" << QList<quint16>{0x6261, 0x6463}
                                           << QStringList{"abcd"} << "abcde";
        QTest::newRow("odd length") << 3 << true << false << "ab" << QList<quint16>{0x6261, 0} << QStringList{"ab"}
                                    << "ab";
        QTest::newRow("chinese") << 6 << false << false << "ni" << QList<quint16>{0xE3C4, 0, 0}
                                 << QStringList{"你"} << "你";
        // the cut splits the character: the device gets its first byte, the
        // log no broken character
        QTest::newRow("cut inside a character") << 2 << false << false << "1|ni" << QList<quint16>{0xC431}
                                                << QStringList{"1"} << "1你";
        QTest::newRow("hidden") << 4 << true << true << "ab" << QList<quint16>{0x6261, 0} << QStringList() << "ab";
        QTest::newRow("hidden chinese") << 6 << false << true << "ni" << QList<quint16>{0xE3C4, 0, 0}
                                        << QStringList() << "你";
    }

    void enterWrites()
    {
        QFETCH(int, length);
        QFETCH(bool, english);
        QFETCH(bool, hidden);
        QFETCH(QString, typed);
        QFETCH(QList<quint16>, words);
        QFETCH(QStringList, logged);
        QFETCH(QString, emitted);
        QVERIFY(OperationLogFixture::Enable({{0, 100}}));
        LocalWord[100 + words.size()] = 0xAAAA;
        g_KeyBuff.SetInform(KeyBuff::InformBit, 6 << 13, 300, 0, true);
        QPointer<PyKeyBoard> keyboard = Open(quint8(length), hidden);
        QVERIFY(keyboard);
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::KeyboardOpen));
        QSignalSpy input(keyboard.data(), &PyKeyBoard::InputString);
        if (english)
            Tap(KeyFor(keyboard, QString(), Qt::Key_Context1));
        if (typed.contains('|')) {
            TapCode(keyboard, Qt::Key_Mode_switch);
            Type(keyboard, typed.section('|', 0, 0));
            TapCode(keyboard, Qt::Key_Mode_switch);
            typed = typed.section('|', 1);
        }
        Type(keyboard, typed);
        if (!english)
            TapButton(keyboard, "candidate0");
        auto* text = keyboard->findChild<QLineEdit*>(QStringLiteral("text"));
        QVERIFY(text);
        QCOMPARE(text->text(), emitted);
        QCOMPARE(text->displayText() == emitted, !hidden);
        TapCode(keyboard, Qt::Key_Enter);
        Settle();
        QVERIFY(keyboard.isNull());
        QList<quint16> written;
        for (int i = 0; i < words.size(); ++i)
            written << LocalWord[100 + i];
        QCOMPARE(written, words);
        QCOMPARE(LocalWord[100 + words.size()], quint16(0xAAAA));
        QCOMPARE(LocalWord[300], quint16(1));
        QCOMPARE(OperationLogFixture::Contents(), logged);
        QCOMPARE(input.count(), 1);
        QCOMPARE(input.first().first().toString(), emitted);
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
    }

    // Opened by a recipe editor, Enter writes nothing and only hands the
    // text over; Esc hands nothing over.
    void openedDirectly()
    {
        QPointer<PyKeyBoard> keyboard = new PyKeyBoard(m_Keyboards.Page());
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        keyboard->show();
        QApplication::setActiveWindow(keyboard);
        QVERIFY(QTest::qWaitForWindowActive(keyboard));
        QSignalSpy input(keyboard.data(), &PyKeyBoard::InputString);
        Type(keyboard, "b");
        TapButton(keyboard, "candidate0");
        TapCode(keyboard, Qt::Key_Enter);
        Settle();
        QVERIFY(keyboard.isNull());
        QCOMPARE(input.count(), 1);
        QCOMPARE(input.first().first().toString(), QString("八"));
        QCOMPARE(LocalWord[0], quint16(0));

        keyboard = new PyKeyBoard(m_Keyboards.Page());
        keyboard->show();
        QSignalSpy none(keyboard.data(), &PyKeyBoard::InputString);
        TapButton(keyboard, "esc");
        Settle();
        QVERIFY(keyboard.isNull());
        QCOMPARE(none.count(), 0);
    }

    // Without a dictionary letters do nothing in Chinese mode; digits and
    // symbols still type.
    void missingDictionary()
    {
        QFile::remove(DictionaryPath());
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        Type(keyboard, "ni");
        QVERIFY(Edit(keyboard, "pinyin").isEmpty());
        QVERIFY(Edit(keyboard, "text").isEmpty());
        TapCode(keyboard, Qt::Key_Mode_switch);
        Type(keyboard, "2");
        QCOMPARE(Edit(keyboard, "text"), QString("2"));
    }

    // The dictionary the build makes: every line in the resource form, and
    // the most used characters first among their pinyin's candidates.
    void generatedDictionary()
    {
        QFile file(QStringLiteral(QN_PINYIN_DICTIONARY));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n\t\t\t"));
        const QList<QByteArray> lines = bytes.left(bytes.size() - 3).split('\n');
        QVERIFY(lines.size() > 6000);
        const QRegularExpression form(QStringLiteral("^\t\t\t[\\x{4E00}-\\x{9FA5}][a-z]+ \r$"));
        QString previous;
        for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {
            const QString text = QString::fromUtf8(line);
            QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
            const QString pinyin = text.mid(4).trimmed();
            QVERIFY2(pinyin >= previous, qPrintable(text));
            previous = pinyin;
        }

        InstallDictionary(bytes);
        PyKeyBoard* keyboard = Open();
        QVERIFY(keyboard);
        const QList<QPair<QString, QString>> readings = {
            {"ni", "你"}, {"hao", "好"}, {"zhong", "中"}, {"shi", "是"}, {"de", "的"}};
        for (const auto& reading : readings) {
            Type(keyboard, reading.first);
            QCOMPARE(Candidates(keyboard).section('|', 0, 0), reading.second);
            TapButton(keyboard, "candidate0");
        }
        QCOMPARE(Edit(keyboard, "text"), QString("你好中是的"));
        Type(keyboard, "lv");
        QVERIFY2(Candidates(keyboard).contains("绿"), qPrintable(Candidates(keyboard)));
    }
};

QTEST_MAIN(TestPinyin)
#include "tst_pinyin.moc"
