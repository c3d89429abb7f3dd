// The numeric keypad and its keys: entries with their limits, decimal
// places, signs, number bases, scaling, bit-index and value-list modes
// written to the register; refused entries; the present value shown at
// opening; the recipe editors' format mode; the keys' debouncing and press
// lengths; the operation log of entries, which never holds a password. Every keypad comes from a mailbox request served as the host
// serves it, and every key is touched with mouse events.
#include "Key.h"
#include "KeyBuff.h"
#include "ImageAnswers.h"
#include "KeyTaps.h"
#include "LogVarEvent.h"
#include "NumberKey.h"
#include "PanelFiles.h"
#include "PanelPaths.h"
#include "RegisterAttributes.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using namespace RegisterAttributes;
constexpr quint16 Target = 100;

struct Request
{
    quint16 attribute = U16;
    int decimals = 0;
    QVariant minimum = 0;
    QVariant maximum = 9999;
    double gain = 1;
    double offset = 0;
    int options = 0;
    bool hidden = false;
};

using namespace KeyTaps;

} // namespace

Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(StcNumFormat)

class TestNumberKey : public QObject
{
    Q_OBJECT

    KeyboardPage m_Keyboards;

    NumberKey* Open(const Request& r)
    {
        g_KeyBuff.SetNumKey(r.hidden, quint8(r.options), quint8(r.decimals), r.attribute, Target, 0, r.maximum,
                            r.minimum, float(r.gain), float(r.offset));
        return qobject_cast<NumberKey*>(m_Keyboards.Serve());
    }

    static QLabel* Label(QWidget* keypad, const char* name)
    {
        return keypad->findChild<QLabel*>(QLatin1String(name));
    }

private Q_SLOTS:
    void init()
    {
        m_Keyboards.Begin();
    }

    void cleanup()
    {
        m_Keyboards.End();
    }

    void enterWrites_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<quint16>("low");
        QTest::addColumn<quint16>("high");
        QTest::addColumn<bool>("closed");

        const Request places{U16, 2, 0, 10000};
        QTest::newRow("two places 12.5") << places << QStringList{"1", "2", "Bit", "5", "Enter"} << quint16(1250)
                                         << quint16(0) << true;
        QTest::newRow("two places 45.67") << places << QStringList{"4", "5", "Bit", "6", "7", "Enter"}
                                          << quint16(4567) << quint16(0) << true;
        QTest::newRow("third place ignored") << places << QStringList{"1", "Bit", "2", "3", "4", "Enter"}
                                             << quint16(123) << quint16(0) << true;
        QTest::newRow("above the maximum") << places << QStringList{"1", "0", "0", "Bit", "0", "1", "Enter"}
                                           << quint16(0) << quint16(0) << false;

        const Request scaled{S16, 0, -100, 100, 0.1, 0, KeyBuff::ApplyScaling};
        QTest::newRow("scaled 25") << scaled << QStringList{"2", "5", "Enter"} << quint16(250) << quint16(0) << true;
        QTest::newRow("scaled -5") << scaled << QStringList{"PM", "5", "Enter"} << quint16(0xFFCE) << quint16(0)
                                   << true;
        QTest::newRow("scaled 101") << scaled << QStringList{"1", "0", "1", "Enter"} << quint16(0) << quint16(0)
                                    << false;
        // The limits bound the entry as shown; a register value it scales to
        // beyond the register's width is refused, not cut to it.
        const Request halved{U16, 0, 0, 65535, 0.5, 0, KeyBuff::ApplyScaling};
        QTest::newRow("scaled to the register's top") << halved << QStringList{"3", "2", "7", "6", "7", "Enter"}
                                                      << quint16(65534) << quint16(0) << true;
        QTest::newRow("scaled past the register's top")
            << halved << QStringList{"6", "5", "5", "3", "5", "Enter"} << quint16(0) << quint16(0) << false;
        QTest::newRow("scaled below an unsigned register")
            << Request{U16, 0, 0, 65535, 1, 10, KeyBuff::ApplyScaling} << QStringList{"5", "Enter"} << quint16(0)
            << quint16(0) << false;
        QTest::newRow("scaled past a signed register")
            << Request{S16, 0, -32768, 32767, 0.5, 0, KeyBuff::ApplyScaling}
            << QStringList{"2", "0", "0", "0", "0", "Enter"} << quint16(0) << quint16(0) << false;
        QTest::newRow("scaled below an unsigned 32-bit register")
            << Request{U32, 0, 0, 4294967295LL, 1, 10, KeyBuff::ApplyScaling} << QStringList{"5", "Enter"}
            << quint16(0) << quint16(0) << false;
        // Scaled constant limits come as the editor scales them: a range of
        // 0 to 106 by 0.1 is 0 to 10.6, which no whole entry reaches; 11
        // would write 110, beyond the maximum set. 100 x 0.29 comes out as
        // 28.999999999999996, which 29 (100 again) still reaches.
        const Request tenths{S16, 0, -10.6, 10.6, 0.1, 0, KeyBuff::ApplyScaling};
        QTest::newRow("scaled limit 10.6, entry 10") << tenths << QStringList{"1", "0", "Enter"} << quint16(100)
                                                     << quint16(0) << true;
        QTest::newRow("scaled limit 10.6, entry 11") << tenths << QStringList{"1", "1", "Enter"} << quint16(0)
                                                     << quint16(0) << false;
        QTest::newRow("scaled limit -10.6, entry -11") << tenths << QStringList{"PM", "1", "1", "Enter"}
                                                       << quint16(0) << quint16(0) << false;
        QTest::newRow("scaled limit just below a whole number")
            << Request{U16, 0, 0.0, 100 * 0.29, 0.29, 0, KeyBuff::ApplyScaling} << QStringList{"2", "9", "Enter"}
            << quint16(100) << quint16(0) << true;
        // whole limits sent as doubles, as the word button sends its own
        const Request wide{U32, 0, 0.0, 4294967295.0};
        QTest::newRow("double limit 4294967295, entry 4294967295")
            << wide << QStringList{"4", "2", "9", "4", "9", "6", "7", "2", "9", "5", "Enter"} << quint16(0xFFFF)
            << quint16(0xFFFF) << true;
        QTest::newRow("double limit 4294967295, entry 4294967296")
            << wide << QStringList{"4", "2", "9", "4", "9", "6", "7", "2", "9", "6", "Enter"} << quint16(0)
            << quint16(0) << false;
        QTest::newRow("double limit -2147483648, entry -2147483649")
            << Request{S32, 0, -2147483648.0, 2147483647.0}
            << QStringList{"PM", "2", "1", "4", "7", "4", "8", "3", "6", "4", "9", "Enter"}
            << quint16(0) << quint16(0) << false;
        const Request unscaled{S16, 0, -100, 100, 0.1, 0, 0};
        QTest::newRow("gain without the option") << unscaled << QStringList{"2", "5", "Enter"} << quint16(25)
                                                 << quint16(0) << true;
        QTest::newRow("lone minus") << unscaled << QStringList{"PM", "Enter"} << quint16(0) << quint16(0) << false;
        // the decimals' zeros make no number of a minus sign either
        QTest::newRow("lone minus with decimals") << Request{S16, 2, -100, 100} << QStringList{"PM", "Enter"}
                                                  << quint16(0) << quint16(0) << false;

        QTest::newRow("bit index") << Request{U16, 0, 0, 15, 1, 0, KeyBuff::BitIndexEntry}
                                   << QStringList{"4", "Enter"} << quint16(16) << quint16(0) << true;
        QTest::newRow("value list") << Request{U16, 0, 0, 2, 1, 0, KeyBuff::ValueListEntry}
                                    << QStringList{"1", "Enter"} << quint16(20) << quint16(0) << true;
        QTest::newRow("past the value list") << Request{U16, 0, 0, 5, 1, 0, KeyBuff::ValueListEntry}
                                             << QStringList{"4", "Enter"} << quint16(4) << quint16(0) << true;
        // A state whose value its register cannot hold is refused, not cut
        // to the register's width (70000 would go in as 4464, 2 to the 16th
        // as 0): the machine would get another state's value, or none.
        QTest::newRow("value list entry wider than a 16-bit register")
            << Request{U16, 0, 0, 3, 1, 0, KeyBuff::ValueListEntry} << QStringList{"3", "Enter"} << quint16(0)
            << quint16(0) << false;
        QTest::newRow("value list entry in a 32-bit register")
            << Request{U32, 0, 0, 3, 1, 0, KeyBuff::ValueListEntry} << QStringList{"3", "Enter"} << quint16(0x1170)
            << quint16(0x0001) << true;
        QTest::newRow("bit index wider than a 16-bit register")
            << Request{U16, 0, 0, 19, 1, 0, KeyBuff::BitIndexEntry} << QStringList{"1", "6", "Enter"} << quint16(0)
            << quint16(0) << false;
        QTest::newRow("bit index 31 of a 32-bit register")
            << Request{U32, 0, 0, 40, 1, 0, KeyBuff::BitIndexEntry} << QStringList{"3", "1", "Enter"} << quint16(0)
            << quint16(0x8000) << true;
        QTest::newRow("bit index past a 32-bit register")
            << Request{U32, 0, 0, 40, 1, 0, KeyBuff::BitIndexEntry} << QStringList{"3", "2", "Enter"} << quint16(0)
            << quint16(0) << false;

        QTest::newRow("bcd") << Request{U16 | Bcd, 0, 0, 0x9999} << QStringList{"9", "8", "7", "Enter"}
                             << quint16(0x0987) << quint16(0) << true;
        // A state's number typed in BCD digits, its value written in digits:
        // 2 to the 20th, and 2 to the 14th, which has a digit more than a
        // 16-bit BCD register holds.
        QTest::newRow("bcd32 bit index") << Request{U32 | Bcd, 0, 0, 0x31, 1, 0, KeyBuff::BitIndexEntry}
                                         << QStringList{"2", "0", "Enter"} << quint16(0x8576) << quint16(0x0104)
                                         << true;
        QTest::newRow("bcd bit index beyond the digits")
            << Request{U16 | Bcd, 0, 0, 0x15, 1, 0, KeyBuff::BitIndexEntry} << QStringList{"1", "4", "Enter"}
            << quint16(0) << quint16(0) << false;
        QTest::newRow("hexadecimal") << Request{U16 | Hex, 0, 0, 0xFFFF} << QStringList{"F", "F", "Enter"}
                                     << quint16(0xFF) << quint16(0) << true;
        QTest::newRow("octal") << Request{U16 | Octal, 0, 0, 0777} << QStringList{"1", "7", "Enter"} << quint16(15)
                               << quint16(0) << true;
        QTest::newRow("u32 one place") << Request{U32, 1, 0, 99999999}
                                       << QStringList{"1", "2", "3", "4", "5", "6", "Bit", "7", "Enter"}
                                       << quint16(0xD687) << quint16(0x0012) << true;
        QTest::newRow("s32 negative") << Request{S32, 0, -100000, 100000}
                                      << QStringList{"PM", "7", "0", "0", "0", "0", "Enter"} << quint16(0xEE90)
                                      << quint16(0xFFFE) << true;

        QTest::newRow("float") << Request{F32, 2, -10.0, 10.0} << QStringList{"3", "Bit", "2", "5", "Enter"}
                               << quint16(0) << quint16(0x4050) << true;
        QTest::newRow("float scaled") << Request{F32, 1, -100.0, 100.0, 2, 1, KeyBuff::ApplyScaling}
                                      << QStringList{"5", "Enter"} << quint16(0) << quint16(0x4000) << true;
        QTest::newRow("float above the maximum") << Request{F32, 2, -10.0, 10.0} << QStringList{"1", "1", "Enter"}
                                                 << quint16(0) << quint16(0) << false;
        QTest::newRow("bit register") << Request{BitType, 0, 0, 1} << QStringList{"1", "Enter"} << quint16(0)
                                      << quint16(0) << false;

        QTest::newRow("empty Enter") << Request{} << QStringList{"Enter"} << quint16(0) << quint16(0) << true;
        QTest::newRow("Esc") << Request{} << QStringList{"5", "Esc"} << quint16(0) << quint16(0) << true;
    }

    void enterWrites()
    {
        QFETCH(Request, request);
        QFETCH(QStringList, keys);
        QFETCH(bool, closed);
        g_KeyBuff.SetStateSelf({10, 20, 30, 70000});
        QPointer<NumberKey> keypad = Open(request);
        QVERIFY(keypad);
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::KeyboardOpen));
        TapKeys(keypad, keys);
        Settle();
        QTEST(LocalWord[Target], "low");
        QTEST(LocalWord[Target + 1], "high");
        QCOMPARE(keypad.isNull(), closed);
        if (closed) {
            QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        } else {
            // the red mark and the typed text stay until the next key
            QVERIFY(Label(keypad, "InputVal")->styleSheet().contains("red"));
            QVERIFY(!Text(keypad).isEmpty());
            TapKeys(keypad, {"Clr"});
            QVERIFY(!Label(keypad, "InputVal")->styleSheet().contains("red"));
        }
    }

    // The notification follows an accepted entry only.
    void notificationAfterTheWrite()
    {
        g_KeyBuff.SetInform(KeyBuff::InformU16, U16, 300, 0, 7);
        QPointer<NumberKey> keypad = Open(Request{U16, 0, 0, 50});
        QVERIFY(keypad);
        TapKeys(keypad, {"6", "0", "Enter"});
        QCOMPARE(LocalWord[300], quint16(0));
        TapKeys(keypad, {"Clr", "4", "0", "Enter"});
        Settle();
        QVERIFY(keypad.isNull());
        QCOMPARE(LocalWord[Target], quint16(40));
        QCOMPARE(LocalWord[300], quint16(7));
    }

    // An entry to a log variable is logged as typed; a hidden entry is a
    // password and stays out of the log.
    void entriesAreLoggedPasswordsNot_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("plain") << false << QStringList{"0 12"};
        QTest::newRow("hidden") << true << QStringList();
    }

    void entriesAreLoggedPasswordsNot()
    {
        QFETCH(bool, hidden);
        QFETCH(QStringList, entries);
        QTemporaryDir root;
        QCoreApplication::setApplicationVersion("V109");
        PanelPaths::Use(root.path());
        QDir().mkpath(Utility::s_PathFileFolder);
        QFile logParam(Utility::s_PathFileFolder + "/LogParam");
        QVERIFY(logParam.open(QIODevice::WriteOnly));
        logParam.write(PanelFiles::Bytes([](QDataStream& s) {
            s << true << quint16(1) << QString("Level") << true;
            PanelFiles::Triple(s, Target, U16);
            s << quint8(0xCD);
        }));
        logParam.close();
        QVERIFY(g_LogVarEvent.Init());
        SpcData::Writer(SysReg::OperationLogOn, 1);

        Request request;
        request.hidden = hidden;
        QPointer<NumberKey> keypad = Open(request);
        QVERIFY(keypad);
        TapKeys(keypad, {"1", "2", "Enter"});
        Settle();
        QCOMPARE(LocalWord[Target], quint16(12));
        QSqlQuery log(g_LogVarEvent.GetLogDB());
        QVERIFY(log.exec("select logid, content from HsLogTable"));
        QStringList logged;
        while (log.next())
            logged << QString("%1 %2").arg(log.value(0).toInt()).arg(log.value(1).toString());
        QCOMPARE(logged, entries);
    }

    void presentValue_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<quint16>("low");
        QTest::addColumn<quint16>("high");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");

        const int show = KeyBuff::ShowPresentValue;
        QTest::newRow("bcd") << Request{U16 | Bcd, 0, 0, 0x9999, 1, 0, show} << quint16(0x4567) << quint16(0)
                             << "4567" << "Min:0" << "Max:9999";
        QTest::newRow("bcd bad digit") << Request{U16 | Bcd, 0, 0, 0x9999, 1, 0, show} << quint16(0x45A7)
                                       << quint16(0) << "####" << "Min:0" << "Max:9999";
        QTest::newRow("bcd32 bad digit") << Request{U32 | Bcd, 0, 0, 0x99999999LL, 1, 0, show} << quint16(0x000A)
                                         << quint16(0) << "########" << "Min:0" << "Max:99999999";
        QTest::newRow("two places") << Request{U16, 2, 0, 10000, 1, 0, show} << quint16(1234) << quint16(0)
                                    << "12.34" << "Min:0" << "Max:100.00";
        QTest::newRow("negative two places") << Request{S16, 2, -500, 500, 1, 0, show} << quint16(0xFFFB)
                                             << quint16(0) << "-0.05" << "Min:-5.00" << "Max:5.00";
        QTest::newRow("gain and offset") << Request{U16, 0, 0, 100, 0.5, 10, show} << quint16(100) << quint16(0)
                                         << "60" << "Min:0" << "Max:100";
        QTest::newRow("hexadecimal") << Request{U16 | Hex, 0, 0, 0xFFFF, 1, 0, show} << quint16(255) << quint16(0)
                                     << "FF" << "Min:0" << "Max:FFFF";
        QTest::newRow("float") << Request{F32, 2, -10.0, 10.0, 1, 0, show} << quint16(0) << quint16(0x3FC0)
                               << "1.50" << "Min:-10.00" << "Max:10.00";
        QTest::newRow("hidden") << Request{U16, 0, 0, 9999, 1, 0, show, true} << quint16(1234) << quint16(0)
                                << "****" << "Min:0" << "Max:9999";
        // the whole numbers an entry may reach within scaled limits
        QTest::newRow("scaled limits") << Request{S16, 0, -10.6, 10.6, 0.1, 0, show | KeyBuff::ApplyScaling}
                                       << quint16(100) << quint16(0) << "10" << "Min:-10" << "Max:10";
        QTest::newRow("not asked") << Request{U16, 0, 0, 9999, 1, 0, 0} << quint16(1234) << quint16(0) << ""
                                   << "Min:0" << "Max:9999";
    }

    void presentValue()
    {
        QFETCH(Request, request);
        QFETCH(quint16, low);
        QFETCH(quint16, high);
        LocalWord[Target] = low;
        LocalWord[Target + 1] = high;
        NumberKey* keypad = Open(request);
        QVERIFY(keypad);
        QTEST(Text(keypad), "display");
        QTEST(Text(keypad, "Minimum"), "minimum");
        QTEST(Text(keypad, "Maximum"), "maximum");
    }

    // A register of the PLC image shows its value at opening only once its
    // device delivered it; before that the image's 0, or a value put there
    // by no device, would be read as the machine's value: the entry opens
    // empty, as without the option.
    void presentValueWaitsForTheDevicesFirstAnswer_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QList<quint16>>("held");        // in the image, delivered by no device
        QTest::addColumn<QList<quint16>>("firstAnswer");  // the words of a first read
        QTest::addColumn<QList<quint16>>("secondAnswer"); // the words after them
        QTest::addColumn<QString>("display");          // at opening once both came

        const int show = KeyBuff::ShowPresentValue;
        const quint16 plc = ImageAnswers::Plc;
        using W = QList<quint16>;
        QTest::newRow("16-bit, a first answer of 0") << Request{quint16(U16 | plc), 0, 0, 9999, 1, 0, show} << W{}
                                                     << W{0} << W{} << "0";
        QTest::newRow("16-bit, 42 held, 7 sent") << Request{quint16(U16 | plc), 0, 0, 9999, 1, 0, show} << W{42}
                                                 << W{7} << W{} << "7";
        QTest::newRow("two places") << Request{quint16(U16 | plc), 2, 0, 10000, 1, 0, show} << W{} << W{1234}
                                    << W{} << "12.34";
        QTest::newRow("bcd") << Request{quint16(U16 | Bcd | plc), 0, 0, 0x9999, 1, 0, show} << W{0x1111}
                             << W{0x4567} << W{} << "4567";
        QTest::newRow("32-bit, a word at a time") << Request{quint16(U32 | plc), 0, 0, 99999999, 1, 0, show}
                                                  << W{5, 5} << W{0x86A0} << W{0x0001} << "100000";
        QTest::newRow("float, a word at a time") << Request{quint16(F32 | plc), 2, -10.0, 10.0, 1, 0, show}
                                                 << W{} << W{0} << W{0x3FC0} << "1.50";
        QTest::newRow("hidden") << Request{quint16(U16 | plc), 0, 0, 9999, 1, 0, show, true} << W{} << W{1234}
                                << W{} << "****";
    }

    void presentValueWaitsForTheDevicesFirstAnswer()
    {
        QFETCH(Request, request);
        QFETCH(QList<quint16>, held);
        QFETCH(QList<quint16>, firstAnswer);
        QFETCH(QList<quint16>, secondAnswer);
        AllocComWord(512);
        const auto empty = qScopeGuard([] { AllocComWord(0); });
        ImageAnswers::Place(Target, held);
        // opened before any answer, and between two reads of a 32-bit value
        const auto opensEmpty = [&] {
            QPointer<NumberKey> keypad = Open(request);
            QVERIFY(keypad);
            QCOMPARE(Text(keypad), QString());
            TapKeys(keypad, {"Esc"});
            Settle();
            QVERIFY(keypad.isNull());
        };
        opensEmpty();
        ImageAnswers::Deliver(Target, firstAnswer);
        if (!secondAnswer.isEmpty()) {
            opensEmpty();
            ImageAnswers::Deliver(quint16(Target + firstAnswer.size()), secondAnswer);
        }
        if (QTest::currentTestFailed())
            return;
        NumberKey* keypad = Open(request);
        QVERIFY(keypad);
        QTEST(Text(keypad), "display");
    }

    // The first digit replaces the value shown at opening.
    void firstKeyReplacesPresentValue()
    {
        LocalWord[Target] = 0x4567;
        QPointer<NumberKey> keypad = Open(Request{U16 | Bcd, 0, 0, 0x9999, 1, 0, KeyBuff::ShowPresentValue});
        QVERIFY(keypad);
        TapKeys(keypad, {"9"});
        QCOMPARE(Text(keypad), QString("9"));
        TapKeys(keypad, {"8", "7", "Enter"});
        Settle();
        QVERIFY(keypad.isNull());
        QCOMPARE(LocalWord[Target], quint16(0x0987));
    }

    void keysEnabled_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("enabled");   // of 8 9 A F Bit PM
        QTest::newRow("decimal") << Request{U16, 0, 0, 99} << "8 9";
        QTest::newRow("places and sign") << Request{S16, 2, -5, 99} << "8 9 Bit PM";
        QTest::newRow("octal") << Request{U16 | Octal, 0, 0, 99} << "";
        QTest::newRow("hexadecimal") << Request{U16 | Hex, 1, -1, 99} << "8 9 A F Bit PM";
        QTest::newRow("bcd") << Request{U16 | Bcd, 0, 0, 0x99} << "8 9";
        QTest::newRow("float") << Request{F32, 1, -1.5, 9.0} << "8 9 Bit PM";
    }

    void keysEnabled()
    {
        QFETCH(Request, request);
        QFETCH(QString, enabled);
        NumberKey* keypad = Open(request);
        QVERIFY(keypad);
        QStringList on;
        for (const QString& key : {"8", "9", "A", "F", "Bit", "PM"}) {
            if (KeyOf(keypad, key)->isEnabled())
                on << key;
        }
        QCOMPARE(on.join(' '), enabled);
    }

    void editing_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("sign on empty") << QStringList{"PM"} << "-";
        QTest::newRow("Del to a lone minus") << QStringList{"PM", "5", "Del"} << "";
        QTest::newRow("Del to -0") << QStringList{"PM", "0", "Bit", "Del", "Del"} << "";
        QTest::newRow("leading zeros") << QStringList{"0", "0"} << "0";
        QTest::newRow("zero replaced") << QStringList{"0", "5"} << "5";
        QTest::newRow("point on empty") << QStringList{"Bit"} << "0.";
        QTest::newRow("second point") << QStringList{"1", "Bit", "Bit", "2"} << "1.2";
        QTest::newRow("sign toggles") << QStringList{"5", "PM", "PM", "PM"} << "-5";
        QTest::newRow("no sign on zero") << QStringList{"0", "PM"} << "0";
        QTest::newRow("clear") << QStringList{"1", "2", "Clr", "3"} << "3";
    }

    void editing()
    {
        QFETCH(QStringList, keys);
        NumberKey* keypad = Open(Request{S16, 2, -100, 100});
        QVERIFY(keypad);
        TapKeys(keypad, keys);
        QTEST(Text(keypad), "display");
    }

    void formatMode_data()
    {
        QTest::addColumn<StcNumFormat>("format");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("emitted");   // empty: refused, stays open

        const StcNumFormat real{"9999999999", "-9999999999", 2, -1.0, 4, 2};
        QTest::newRow("float 3.14") << real << QStringList{"3", "Bit", "1", "4", "Enter"} << "3.14";
        QTest::newRow("float 3.1") << real << QStringList{"3", "Bit", "1", "Enter"} << "3.10";
        QTest::newRow("float negative") << real << QStringList{"PM", "2", "Enter"} << "-2.00";
        const StcNumFormat word{"9999", "0", 0, 0, 0, 2};
        QTest::newRow("word") << word << QStringList{"1", "2", "3", "4", "Enter"} << "1234";
        QTest::newRow("word too big") << word << QStringList{"1", "2", "3", "4", "5", "Enter"} << "";
        const StcNumFormat hex{"255", "0", 0, 0, 0, 3};
        QTest::newRow("hexadecimal") << hex << QStringList{"F", "F", "Enter"} << "FF";
        QTest::newRow("hexadecimal too big") << hex << QStringList{"1", "0", "0", "Enter"} << "";
        // BCD digits are decimal digits: 9999 is the largest BCD word
        const StcNumFormat bcd{"9999", "0", 0, 0, 0, 4};
        QTest::newRow("bcd") << bcd << QStringList{"9", "9", "9", "9", "Enter"} << "9999";
    }

    void formatMode()
    {
        QFETCH(StcNumFormat, format);
        QFETCH(QStringList, keys);
        QFETCH(QString, emitted);
        g_KeyBuff.hidden = true;
        QPointer<NumberKey> keypad = new NumberKey(format, m_Keyboards.Page());
        QVERIFY(!g_KeyBuff.hidden);
        QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::KeyboardOpen));
        keypad->show();
        QVERIFY(QTest::qWaitForWindowExposed(keypad));
        QSignalSpy input(keypad.data(), &NumberKey::InputString);
        TapKeys(keypad, keys);
        Settle();
        QCOMPARE(input.isEmpty(), emitted.isEmpty());
        if (!emitted.isEmpty()) {
            QCOMPARE(input.first().first().toString(), emitted);
            QVERIFY(keypad.isNull());
            QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        } else {
            QVERIFY(Label(keypad, "InputVal")->styleSheet().contains("red"));
        }
        // the editor writes the value itself
        QCOMPARE(LocalWord[0], quint16(0));
        QCOMPARE(LocalWord[Target], quint16(0));
    }

    void formatLimits()
    {
        NumberKey keypad(StcNumFormat{"9999", "0", 2, 0, 0, 2}, nullptr);
        QCOMPARE(Text(&keypad, "Maximum"), QString("Max:99.99"));
        QCOMPARE(Text(&keypad, "Minimum"), QString("Min:0"));
        QVERIFY(!KeyOf(&keypad, "PM")->isEnabled());
        QVERIFY(KeyOf(&keypad, "Bit")->isEnabled());
    }

    // Repeats of one key within the debounce time are dropped; the time is
    // measured between repeats of the same key, and a register above 500
    // is corrected.
    void debounce_data()
    {
        QTest::addColumn<int>("debounce");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("gaps");   // ms before each press
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("register");

        QTest::newRow("corrected to 500") << 800 << QStringList{"1", "1", "1"} << QList<int>{0, 100, 600} << "11"
                                          << 500;
        QTest::newRow("no debounce") << 0 << QStringList{"1", "1", "1"} << QList<int>{0, 0, 0} << "111" << 0;
        QTest::newRow("other keys between") << 500 << QStringList{"1", "2", "1", "2"} << QList<int>{0, 10, 10, 10}
                                            << "1212" << 500;
        // a repeat after start-up with no press timed before it
        QTest::newRow("first repeat") << 100 << QStringList{"3", "3"} << QList<int>{0, 1000} << "33" << 100;
    }

    void debounce()
    {
        QFETCH(int, debounce);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, gaps);
        SpcData::Writer(SysReg::KeyDebounce, quint16(debounce));
        NumberKey* keypad = Open(Request{U16, 0, 0, 9999});
        QVERIFY(keypad);
        for (int i = 0; i < keys.size(); ++i) {
            Advance(gaps.at(i));
            Tap(KeyOf(keypad, keys.at(i)), 20, 0);
        }
        QTEST(Text(keypad), "display");
        QTEST(int(SpcData::Read(SysReg::KeyDebounce)), "register");
    }

    // A repeat is judged from the press before it, whichever key was
    // repeated before.
    void repeatMeasuredFromThePressBefore()
    {
        SpcData::Writer(SysReg::KeyDebounce, 500);
        NumberKey* keypad = Open(Request{U16, 0, 0, 99999});
        QVERIFY(keypad);
        // "7" repeated 1 s apart, then presses 15 ms apart: the repeated
        // "1"s come 15 ms after the press before them
        for (const char* key : {"7", "7"})
            Tap(KeyOf(keypad, key), 15, 1000);
        for (const char* key : {"1", "2", "1", "1", "1"})
            Tap(KeyOf(keypad, key), 15, 0);
        QCOMPARE(Text(keypad), QString("77121"));
    }

    // Touches through the keypad's window from a fresh start, as the panel's
    // screen gives them, with a debounce time of 100 ms: a repeat is judged
    // from the press before it, and a quick second touch of a key (which
    // the window system hands on as a double click) is one touch.
    void touchesFromAFreshStart_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("gaps");   // ms from a release to the next press
        QTest::addColumn<QString>("display");

        QTest::newRow("the first repeat") << QStringList{"3", "3"} << QList<int>{0, 600} << "33";
        QTest::newRow("a quick repeat") << QStringList{"3", "3"} << QList<int>{0, 130} << "33";
        QTest::newRow("a bouncing first touch") << QStringList{"3", "3"} << QList<int>{0, 10} << "3";
        QTest::newRow("a bounce long after a repeat")
            << QStringList{"2", "2", "5", "5"} << QList<int>{0, 600, 2000, 10} << "225";
        QTest::newRow("a bounce after another key")
            << QStringList{"1", "2", "2"} << QList<int>{0, 600, 10} << "12";
    }

    void touchesFromAFreshStart()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, gaps);
        SpcData::Writer(SysReg::KeyDebounce, 100);
        NumberKey* keypad = Open(Request{U16, 0, 0, 9999});
        QVERIFY(keypad);
        TouchKeys(keypad, keys, gaps);
        QTEST(Text(keypad), "display");
    }

    // The first touch of a keypad opened anew acts also when it hits the
    // key that closed the keypad before.
    void aKeypadOpenedAnewTakesItsFirstTouch()
    {
        SpcData::Writer(SysReg::KeyDebounce, 100);
        for (int round = 0; round < 2; ++round) {
            QPointer<NumberKey> keypad = Open(Request{});
            QVERIFY(keypad);
            Advance(1000);
            Touch(KeyOf(keypad, "Esc"), 50, 0);
            Settle();
            QVERIFY2(keypad.isNull(), qPrintable(QString("round %1").arg(round)));
            QCOMPARE(g_KeyBuff.OpenKey(), quint8(KeyBuff::NoKeyboard));
        }
    }

    void shortPress_data()
    {
        QTest::addColumn<int>("hold");
        QTest::addColumn<QString>("display");
        QTest::newRow("10 ms") << 10 << "";
        QTest::newRow("14 ms") << 14 << "";
        QTest::newRow("15 ms") << 15 << "7";
    }

    void shortPress()
    {
        QFETCH(int, hold);
        NumberKey* keypad = Open(Request{});
        QVERIFY(keypad);
        Tap(KeyOf(keypad, "7"), hold, 0);
        QTEST(Text(keypad), "display");
    }

    // A key that is not on a keyboard ignores presses altogether.
    void keyOutsideKeyboard()
    {
        QWidget holder;
        Key* key = new Key(&holder);
        key->setObjectName("pushButton1");
        key->resize(40, 40);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QSignalSpy clicked(key, &QAbstractButton::clicked);
        Tap(key);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(g_KeyBuff.lastKeyName.isEmpty());
    }

    void captionsAndLayout_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("del");
        QTest::newRow("English") << 1 << "Enter" << "Del";
        QTest::newRow("Chinese") << 0 << "确认" << "后退";
    }

    void captionsAndLayout()
    {
        QFETCH(int, language);
        SpcData::Writer(SysReg::SystemLanguage, quint16(language));
        NumberKey* keypad = Open(Request{S16, 0, -9, 9});
        QVERIFY(keypad);
        QTEST(KeyOf(keypad, "Enter")->text(), "enter");
        QTEST(KeyOf(keypad, "Del")->text(), "del");
        QCOMPARE(KeyOf(keypad, "PM")->text(), QString("±"));
        TapKeys(keypad, {"5", "PM"});
        QCOMPARE(Text(keypad), QString("-5"));
        // landscape: 500 x 350, keys 71 x 55 on a six-column grid, Enter
        // over the last three columns; centred on the page
        QCOMPARE(keypad->size(), QSize(500, 350));
        QCOMPARE(m_Keyboards.Page()->mapFromGlobal(keypad->mapToGlobal(QPoint())), QPoint(150, 65));
        QCOMPARE(KeyOf(keypad, "7")->geometry(), QRect(10, 90, 71, 55));
        QCOMPARE(KeyOf(keypad, "Esc")->geometry(), QRect(415, 220, 71, 55));
        QCOMPARE(KeyOf(keypad, "Enter")->geometry(), QRect(253, 285, 233, 55));
        QCOMPARE(Label(keypad, "InputVal")->geometry(), QRect(10, 30, 480, 50));
    }
};

QTEST_MAIN(TestNumberKey)
#include "tst_numberkey.moc"
