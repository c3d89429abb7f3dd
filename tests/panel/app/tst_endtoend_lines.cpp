// The first project's lines, end to end: a device moved to COM2 is polled
// there, the serial line and the Ethernet connection run as the connection
// dialog set them, the panel as the slave the dialog made it, a hundred
// words at 9600 baud; and the addresses typed in the editor reach their
// registers on a Modbus device, on the simulated controllers of the
// character protocols and on an S7-200's line.
#include "EndToEndFixture.h"
#include "BakWidget.h"
#include "Button.h"
#include "Lamp.h"
#include "faces/LampFnc_Bit.h"
#include "faces/Lamp_NumberShow.h"
#include "DeltaDvpSimulator.h"
#include "EmulatorArgs.h"
#include "FatekSimulator.h"
#include "FxSimulator.h"
#include "HostLinkSimulator.h"
#include "Frame.h"
#include "ModbusPeer.h"
#include "MewtocolSimulator.h"
#include "PacedLine.h"
#include "SilentDevice.h"
#include "PpiSimulator.h"
#include "PtyPair.h"
#include "RtuStations.h"
#include "SpcData.h"
#include "SysWarning.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using NumberFace = Lamp_NumberShow<unsigned short>;

// The faces of the number displays at `cells` of page, in that order; fewer
// when one of them is not there.
QList<const NumberFace*> NumberDisplaysAt(QWidget* page, const QList<QPoint>& cells)
{
    QList<const NumberFace*> numbers;
    for (const QPoint& cell : cells) {
        const Lamp* shown = EndToEndFixture::ObjectAt<Lamp>(page, cell);
        const auto* number = shown ? dynamic_cast<const NumberFace*>(shown->Face()) : nullptr;
        if (!number)
            break;
        numbers << number;
    }
    return numbers;
}

// What those number displays show, as numbers.
QList<quint16> ShownNumbers(const QList<const NumberFace*>& numbers)
{
    QList<quint16> shown;
    for (const NumberFace* number : numbers)
        shown << quint16(number->Shown().text.toUInt());
    return shown;
}

} // namespace

class TestEndToEndLines : public QObject, public EndToEndFixture
{
    Q_OBJECT

    // The panel on the project `device` of qn_demoruntime (with its
    // options), made in folder, its COM1 on the pseudo-terminal com1; host
    // stays null where it did not start.
    static void StartOnCom1(const QString& folder, const QString& device, const QString& com1,
                            std::unique_ptr<BakWidget>& host, const QStringList& options = {})
    {
        EmulatorArgs emulator;
        MakeEmulated(folder, device, options, emulator);
        if (!emulator.emulated)
            return;
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), com1);
        StartPanel(emulator, folder, host, env);
    }

    // A device's registers as the rows of the typed-address cases name
    // them: a table and an address.
    // A double word ("D:" rows) is set as one value and got as two words,
    // the high one first.
    struct RowDevice
    {
        std::function<bool(const QString& table, int address, quint32 value)> set;
        std::function<QList<quint16>(const QString& table, int address)> get;
    };

    // Where the typed-address project puts the object of address i: six
    // cells to a row, a button 64 pixels right of its lamp.
    static QPoint Cell(int i) { return QPoint(130 * (i % 6), 70 * (i / 6)); }

    // What the face of a number display or bit lamp shows, as a number
    // ("0" or "1" for a lamp); a display's text as it stands when it is no
    // number.
    static QString ShownValue(const BaseLampFnc* face)
    {
        QString text;
        if (const auto* word = dynamic_cast<const Lamp_NumberShow<unsigned short>*>(face))
            text = word->Shown().text;
        else if (const auto* doubleWord = dynamic_cast<const Lamp_NumberShow<unsigned int>*>(face))
            text = doubleWord->Shown().text;
        else if (const auto* lamp = dynamic_cast<const LampFnc_Bit*>(face))
            return QString::number(lamp->ShownValue() ? 1 : 0);
        else
            return QString();
        bool ok = false;
        const uint v = text.trimmed().toUInt(&ok);
        return ok ? QString::number(v) : text;
    }

    // What the objects of the first `count` cells of page show, apart by
    // blanks ("(none)" for a cell without one).
    static QString ShownInCells(QWidget* page, int count)
    {
        QStringList values;
        for (int i = 0; i < count; ++i) {
            const Lamp* object = ObjectAt<Lamp>(page, Cell(i));
            values << (object && object->Face() ? ShownValue(object->Face()) : QStringLiteral("(none)"));
        }
        return values.join(QLatin1Char(' '));
    }

    // Four passes of the panel's reads heard by the peer, each exactly the
    // requests given ("function:address:count", "@" and the station where it
    // is not station 1), in that order, and none of another kind before them.
    static void CheckPasses(ModbusPeer& peer, QStringList requests)
    {
        for (QString& request : requests) {
            if (!request.contains(QLatin1Char('@')))
                request += QStringLiteral("@1");
        }
        QStringList heard;
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 20000
               && heard.size() - qMax(0, heard.indexOf(requests.first())) < 4 * requests.size()) {
            QTest::qWait(50);
            heard += peer.Reads();
        }
        const int first = heard.indexOf(requests.first());
        QVERIFY2(first >= 0, qPrintable(heard.join(' ')));
        QStringList passes;
        QStringList expected;
        for (int i = 0; i < 4 * requests.size() && first + i < heard.size(); ++i) {
            passes << heard.at(first + i);
            expected << requests.at(i % requests.size());
        }
        QCOMPARE(passes.join(' '), expected.join(' '));
        for (int i = 0; i < first; ++i)
            QVERIFY2(requests.contains(heard.at(i)), qPrintable(heard.join(' ')));
    }

    // The same for a poll list just replaced: what the peer heard before is
    // let go, and of what comes after, one request of the list before (its
    // pass was under way) and the rest of a pass of the new one may come
    // before the four passes.
    static void CheckPassesSinceNow(ModbusPeer& peer, QStringList requests)
    {
        for (QString& request : requests) {
            if (!request.contains(QLatin1Char('@')))
                request += QStringLiteral("@1");
        }
        QStringList expected;
        for (int pass = 0; pass < 4; ++pass)
            expected += requests;
        const int before = requests.size() + 1;
        peer.Reads();
        QStringList heard;
        int at = -1;
        QElapsedTimer watched;
        watched.start();
        while (at < 0 && watched.elapsed() < 20000 && heard.size() < before + expected.size()) {
            QTest::qWait(50);
            heard += peer.Reads();
            for (int i = 0; at < 0 && i <= before && i + expected.size() <= heard.size(); ++i) {
                if (heard.mid(i, expected.size()) == expected)
                    at = i;
            }
        }
        QVERIFY2(at >= 0, qPrintable(heard.join(' ')));
        int foreign = 0;
        for (int i = 0; i < at; ++i)
            foreign += requests.contains(heard.at(i)) ? 0 : 1;
        QVERIFY2(foreign <= 1, qPrintable(heard.join(' ')));
    }

    // Every word and bit of the typed-address items ("W:MW0", "B:3\MB5",
    // "B:MW_Bit300.3") shows what its register or coil holds on the peer of
    // its item, through the image place the editor gave it, in two rounds
    // that change every bit (one station's table serves all units). A
    // 32-bit value is left out: its word order is not what is watched here.
    static void CheckShownValues(BakWidget& host, const QStringList& items, const QVector<ModbusPeer*>& peers)
    {
        static const QRegularExpression item(
            QStringLiteral("^([WB]):(?:\\d+\\\\)?(?:\\d+:)?(MW|MB|MW_Bit)(\\d+)(?:\\.(\\d+))?$"));
        QPointer<Frame> start = host.CurrentFrame();
        QVERIFY(start);
        const auto values = [&](int round, bool set) {
            QStringList shown;
            for (int i = 0; i < items.size(); ++i) {
                const QRegularExpressionMatch m = item.match(items.at(i));
                if (!m.hasMatch())
                    continue;
                const int address = m.captured(3).toInt();
                const bool coil = m.captured(2) == QLatin1String("MB");
                const quint16 word = quint16(round == 1 ? 0x5A5A ^ address : ~(0x5A5A ^ address));
                const quint16 value = coil ? quint16((i + round) % 2) : word;
                if (set && !peers.at(i)->Set(coil ? QStringLiteral("co") : QStringLiteral("hr"), address, {value}))
                    return QStringList{QStringLiteral("%1 not set").arg(items.at(i))};
                const int bit = m.captured(4).isEmpty() ? -1 : m.captured(4).toInt();
                QString text = QString::number(bit < 0 ? value : (value >> bit) & 1);
                if (!set) {
                    const Lamp* object = ObjectAt<Lamp>(start, Cell(i));
                    text = object && object->Face() ? ShownValue(object->Face()) : QStringLiteral("(none)");
                }
                shown << items.at(i) + QLatin1Char('=') + text;
            }
            return shown;
        };
        for (int round : {1, 2}) {
            const QStringList expected = values(round, true);
            QTRY_COMPARE_WITH_TIMEOUT(values(round, false), expected, 10000);
        }
    }

    // The typed-address cases: the project of the rows' addresses on the
    // device of firm and model, made by the editor's code ("addresses", or
    // "addresses" and the line's speed), run by the panel on COM1 (the
    // pseudo-terminal panelLine) against device. A bit row "S:" is set by
    // its button, a word row with "=" and a constant after its address
    // ("D:VD300=305419896") takes the constant from its button.
    static void CheckTypedAddresses(const QString& firm, const QString& model, const QStringList& rows,
                                    const RowDevice& device, const QString& panelLine,
                                    const QString& maker = QStringLiteral("addresses"))
    {
        struct Target
        {
            QString text, table;
            int address = 0;
            int bit = -1;   // a bit of a register
            QString constant;   // what the row's word button writes
        };
        QList<Target> targets;
        QStringList items;
        QSet<QString> registers;
        for (const QString& row : rows) {
            const QStringList parts = row.split(QLatin1Char(' '));
            QVERIFY2(parts.size() == 3 || parts.size() == 4, qPrintable(row));
            Target t{parts.at(0), parts.at(1), parts.at(2).toInt(), parts.size() == 4 ? parts.at(3).toInt() : -1,
                     parts.at(0).section(QLatin1Char('='), 1)};
            // every row its own register, or the second round could not tell them apart
            QVERIFY2(!registers.contains(t.table + parts.at(2)), qPrintable(row));
            registers << t.table + parts.at(2);
            items << t.text;
            targets << t;
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // What the device holds in round 1 or 2, or after the touches of
        // round 3, and what the screen then shows.
        const auto isWord = [](const Target& t) {
            return t.text.startsWith(QLatin1Char('W')) || t.text.startsWith(QLatin1Char('D'));
        };
        // A double word's four bytes all change from round to round.
        const auto held = [&targets, &items, isWord](int round, int i) {
            const Target& t = targets.at(i);
            const bool set = round == 3 && items.at(i).startsWith(QLatin1Char('S'));
            if (t.bit < 0 && !isWord(t))
                return quint32(round == 1 || set ? 1 : 0);
            if (t.bit >= 0)
                return quint32(round == 1 ? 1u << t.bit : set ? 0xFFFFu : ~(1u << t.bit) & 0xFFFF);
            if (round == 3 && !t.constant.isEmpty())
                return t.constant.toUInt();
            if (t.text.startsWith(QLatin1Char('D')))
                return quint32(0x11223344u * quint32(qMin(round, 2)) + 0x01010101u * quint32(i));
            return quint32(1000 * qMin(round, 2) + 37 * i);
        };
        const auto hold = [&](int round) {
            for (int i = 0; i < targets.size(); ++i) {
                if (!device.set(targets.at(i).table, targets.at(i).address, held(round, i)))
                    return false;
            }
            return true;
        };
        const auto expected = [&](int round) {
            QStringList shown;
            for (int i = 0; i < targets.size(); ++i) {
                const Target& t = targets.at(i);
                const bool bit = !isWord(t);
                const quint32 value = held(round, i);
                shown << t.text + QLatin1Char('=')
                             + QString::number(!bit ? value : t.bit >= 0 ? (value >> t.bit) & 1 : value);
            }
            return shown;
        };
        QVERIFY(hold(1));

        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), maker, panelLine, host, QStringList{firm, model} + items);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        QList<const BaseLampFnc*> faces;
        for (int i = 0; i < targets.size(); ++i) {
            Lamp* object = ObjectAt<Lamp>(start, Cell(i));
            QVERIFY2(object && object->Face(), qPrintable(targets.at(i).text));
            faces << object->Face();
        }
        const auto shown = [&] {
            QStringList texts;
            for (int i = 0; i < targets.size(); ++i)
                texts << targets.at(i).text + QLatin1Char('=') + ShownValue(faces.at(i));
            return texts;
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(1), 10000);
        QVERIFY(hold(2));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(2), 10000);

        const auto onDevice = [&](int round) {
            QStringList values;
            for (int i = 0; i < targets.size(); ++i) {
                const Target& t = targets.at(i);
                QString value;
                if (round != 0) {
                    value = QString::number(held(round, i));
                } else {
                    const QList<quint16> words = device.get(t.table, t.address);
                    if (words.size() == 2)
                        value = QString::number(quint32(words.at(0)) << 16 | words.at(1));
                    else if (!words.isEmpty())
                        value = QString::number(words.first());
                }
                values << t.text + QLatin1Char('=') + value;
            }
            return values;
        };
        // what the device holds after a press: a double word as its two words
        const auto pressed = [&](int i) {
            const quint32 value = held(3, i);
            return targets.at(i).text.startsWith(QLatin1Char('D')) ? QList<quint16>{quint16(value >> 16), quint16(value)}
                                                                    : QList<quint16>{quint16(value)};
        };
        for (int i = 0; i < targets.size(); ++i) {
            if (!items.at(i).startsWith(QLatin1Char('S')) && targets.at(i).constant.isEmpty())
                continue;
            Button* button = ObjectAt(start, Cell(i) + QPoint(64, 0));
            QVERIFY2(button, qPrintable(targets.at(i).text));
            // One press each, held for the button's refresh: a write queued
            // late on a busy machine is waited for, a press the panel lost
            // fails here with its address.
            const Target& t = targets.at(i);
            const QPoint centre = button->rect().center();
            QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::qWait(HoldMs);
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, centre);
            QTRY_VERIFY2_WITH_TIMEOUT(device.get(t.table, t.address) == pressed(i), qPrintable(t.text), 10000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(onDevice(0), onDevice(3), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), expected(3), 10000);
        host.reset();
    }

    // The S7-200's bytes as the typed-address rows name them: area codes
    // by register name; a word or double-word row names the two or four
    // bytes from its byte on (high first), a timer or counter status its
    // status area. A bit of a byte area is set in its byte; that byte's
    // word reads 0xFF in its high byte, as the rows' later rounds hold it
    // there.
    static RowDevice S7Device(PpiSimulator& plc)
    {
        static const QMap<QString, int> areas{{"I", 0x81},   {"Q", 0x82},    {"M", 0x83},   {"V", 0x84},
                                             {"S", 4},      {"SM", 5},      {"IW", 0x81},  {"QW", 0x82},
                                             {"MW", 0x83},  {"VW", 0x84},   {"SW", 4},     {"SMW", 5},
                                             {"AIW", 6},    {"AQW", 7},     {"TW", 31},    {"CW", 30},
                                             {"ID", 0x81},  {"QD", 0x82},   {"MD", 0x83},  {"VD", 0x84},
                                             {"SD", 4},     {"SMD", 5},
                                             {"T", 31 + PpiSimulator::StatusArea},
                                             {"C", 30 + PpiSimulator::StatusArea}};
        const auto bytes = [](const QString& table) {
            if (table == QLatin1String("TW") || table == QLatin1String("CW") || table == QLatin1String("T")
                || table == QLatin1String("C"))
                return 0;
            return table.endsWith(QLatin1Char('W')) ? 2 : table.endsWith(QLatin1Char('D')) ? 4 : 1;
        };
        RowDevice device;
        PpiSimulator* simulator = &plc;
        device.set = [simulator, bytes](const QString& table, int address, quint32 value) {
            if (!areas.contains(table))
                return false;
            const int n = bytes(table);
            if (n == 0)
                simulator->SetCell(areas.value(table), quint32(address), quint16(value));
            for (int i = 0; i < n; ++i)
                simulator->SetCell(areas.value(table), quint32(address + i), quint8(value >> (8 * (n - 1 - i))));
            return true;
        };
        device.get = [simulator, bytes](const QString& table, int address) {
            const int area = areas.value(table);
            const auto byte = [&](int i) { return quint16(simulator->Cell(area, quint32(address + i)) & 0xFF); };
            switch (bytes(table)) {
            case 0:
                return QList<quint16>{simulator->Cell(area, quint32(address))};
            case 1:
                return QList<quint16>{quint16(0xFF00 | byte(0))};
            case 2:
                return QList<quint16>{quint16(byte(0) << 8 | byte(1))};
            default:
                return QList<quint16>{quint16(byte(0) << 8 | byte(1)), quint16(byte(2) << 8 | byte(3))};
            }
        };
        return device;
    }

    // Reads of one holding register each (function 3) that a device which
    // never answers heard from a master, header bytes before the station of
    // each (a TCP request's transaction header) and trailer bytes after the
    // count (a serial request's CRC): each of a register of `registers` at
    // `station`; in runs of one request's tries, each run but the last
    // (still under way) `tries` long and each try at least the time-out and
    // the delay before a send after the one before (`spacingMs`), less
    // 100 ms and the delays the machine was measured to make (lateMs: the
    // most a try may have been handed on or stamped late); and every
    // register asked.
    static void CheckSilentReads(const QList<SilentDevice::Heard>& heard, int header, int trailer, quint8 station,
                                 const QList<quint16>& registers, int tries, qint64 spacingMs, qint64 lateMs)
    {
        struct Run
        {
            QByteArray request;
            QList<qint64> ms;
        };
        QList<Run> runs;
        for (const SilentDevice::Heard& h : heard) {
            const QByteArray& f = h.frame;
            QVERIFY2(f.size() == header + 6 + trailer, f.toHex(' ').constData());
            const QByteArray request = f.mid(header, 6);
            QCOMPARE(quint8(request.at(0)), station);
            QCOMPARE(quint8(request.at(1)), quint8(3));
            QVERIFY2(registers.contains(quint16(quint8(request.at(2)) << 8 | quint8(request.at(3)))),
                     f.toHex(' ').constData());
            // one register a request: the read length
            QCOMPARE(quint16(quint8(request.at(4)) << 8 | quint8(request.at(5))), quint16(1));
            if (runs.isEmpty() || runs.last().request != request)
                runs << Run{request, {}};
            runs.last().ms << h.ms;
        }
        QStringList seen;
        QSet<quint16> asked;
        for (int i = 0; i + 1 < runs.size(); ++i) {
            const QByteArray& r = runs.at(i).request;
            const quint16 reg = quint16(quint8(r.at(2)) << 8 | quint8(r.at(3)));
            seen << QStringLiteral("%1x%2").arg(reg).arg(runs.at(i).ms.size());
            asked << reg;
        }
        QVERIFY2(runs.size() > registers.size(), qPrintable(seen.join(' ')));
        for (int i = 0; i + 1 < runs.size(); ++i)
            QVERIFY2(runs.at(i).ms.size() == tries, qPrintable(seen.join(' ')));
        QCOMPARE(asked, QSet<quint16>(registers.begin(), registers.end()));
        for (const Run& run : runs) {
            for (int i = 1; i < run.ms.size(); ++i)
                QVERIFY2(run.ms.at(i) - run.ms.at(i - 1) >= spacingMs - 100 - lateMs,
                         qPrintable(QStringLiteral("%1: tries %2 ms apart, the machine %3 ms late")
                                        .arg(QString::fromLatin1(run.request.toHex(' ')))
                                        .arg(run.ms.at(i) - run.ms.at(i - 1))
                                        .arg(lateMs)));
        }
    }

    // The device's holding registers `registers` (values set here) on the
    // number displays of the frame shown, the first three cells of its top row.
    static void ShowsWhatTheDeviceHolds(BakWidget& host, ModbusPeer& device, const QList<quint16>& registers)
    {
        QList<quint16> held;
        for (int i = 0; i < registers.size(); ++i) {
            held << quint16(4321 + 111 * i);
            QVERIFY(device.Set(QStringLiteral("hr"), registers.at(i), {held.last()}));
        }
        QPointer<Frame> start = host.CurrentFrame();
        QVERIFY(start);
        const QList<const NumberFace*> numbers =
            NumberDisplaysAt(start, {QPoint(0, 0), QPoint(130, 0), QPoint(260, 0)});
        QCOMPARE(numbers.size(), registers.size());
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), held, 15000);
    }

private Q_SLOTS:
    void initTestCase() { SetUpProgram(); }
    void cleanupTestCase() { TearDownProgram(); }

    // The user moves the serial device from COM1 to COM2 in the connection
    // settings (the addresses follow it), saves the project and opens it
    // again: the panel built from it polls the device on COM2's line.
    void aDeviceMovedToCom2IsPolledThere()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ModbusPeer device;
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1), qPrintable(device.Log()));
        QVERIFY(device.Set(QStringLiteral("hr"), 100, {4321}));
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("rtu"), {QStringLiteral("com2")}, emulator);
        if (!emulator.emulated)
            return;
        // COM2 on its RS485 interface
        QProcessEnvironment env;
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO3"), line.First());
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        NumberDisplayFollows(host, device, 100);
    }

    // A frame of 100 number displays of holding registers 0 to 99 on an
    // RTU slave at 9600 baud, with the editor's settings (time-out 200 ms,
    // read length 100): one read of 100 registers, whose 205-byte answer
    // takes 214 ms on the line. The libmodbus slave answers on a line that
    // carries the bytes at that pace, and every display shows its value.
    void aHundredWordReadAtNineThousandSixHundredBaud()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(9600);
        QVERIFY(line.Start());
        ModbusPeer device;
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), 9600, 1), qPrintable(device.Log()));
        QList<quint16> values;
        for (int i = 0; i < 100; ++i)
            values << quint16(1000 + 37 * i);
        QVERIFY(device.Set(QStringLiteral("hr"), 0, values));
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("block9600"), line.NearEnd(), host);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        QList<QPoint> cells;
        for (int i = 0; i < 100; ++i)
            cells << QPoint(80 * (i % 10), 48 * (i / 10));
        const QList<const NumberFace*> numbers = NumberDisplaysAt(start, cells);
        QCOMPARE(numbers.size(), cells.size());
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), values, 10000);
        // the reads go on, each answered: no failure in the status (0, the
        // start, until a failure names a station; 1 once one was answered
        // again) while four more are made. An exchange takes ~225 ms on the
        // line; how many a second the panel makes beside it depends on how
        // soon a busy machine runs its thread, which is not what is tested.
        const quint16 status = SysReg::Com1Base + SysReg::PortResultOffset;
        const long requests = device.Requests();
        QElapsedTimer watched;
        watched.start();
        while (device.Requests() - requests < 4 && watched.elapsed() < 10000) {
            QVERIFY2(SpcData::Read(status) <= 1, qPrintable(QString::number(SpcData::Read(status), 16)));
            QTest::qWait(50);
        }
        QVERIFY2(SpcData::Read(status) <= 1, qPrintable(QString::number(SpcData::Read(status), 16)));
        QVERIFY2(device.Requests() - requests >= 4, qPrintable(QString::number(device.Requests() - requests)));
        host.reset();
    }

    // The COM1 line as the user set it in the connection settings dialog
    // (qn_demoruntime "line": 19200 baud, odd parity, two stop bits, device
    // station 7, time-out 450 ms, delay 150 ms, 2 retries, read length 1, on
    // a frame of number displays of holding registers 0, 1 and 40). The
    // panel sets its port so; while nothing answers, each display's
    // register is asked of station 7 alone, one register a request, three
    // times (the first try and two retries), each try a time-out and a
    // delay after the one before. Then the device at station 7 answers, and
    // the displays show what it holds.
    void theLineRunsAsTheConnectionDialogSetIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Baud = 19200;
        constexpr quint8 Station = 7;
        constexpr int Tries = 1 + 2;
        const QList<quint16> registers{0, 1, 40};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(Baud);
        QVERIFY(line.Start());
        SilentDevice silent(&SilentDevice::RtuRequestLength);
        QVERIFY(silent.OpenTerminal(line.FarEnd()));
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("line"), line.NearEnd(), host);
        if (!host)
            return;
        // three rounds of the three registers and the first try after them
        QTRY_VERIFY_WITH_TIMEOUT(silent.HeardSoFar().size() > 3 * Tries, 20000);

        termios tio {};
        QVERIFY(line.NearEndSettings(tio));
        QCOMPARE(int(cfgetospeed(&tio)), int(B19200));
        QCOMPARE(int(cfgetispeed(&tio)), int(B19200));
        QVERIFY2(tio.c_cflag & PARODD, "odd parity");
        QVERIFY2(tio.c_iflag & INPCK, "parity checked");
        QVERIFY2(tio.c_cflag & CSTOPB, "two stop bits");
        // a try reaches the far end late when the relay or the kernel held
        // it, and is stamped late when the device's thread waited for a core
        const qint64 lateMs = (line.MaxWakeLateNs() + line.MaxKernelLateNs()) / 1'000'000 + silent.MaxUnwatchedMs();
        CheckSilentReads(silent.HeardSoFar(), 0, 2, Station, registers, Tries, 450 + 150, lateMs);
        if (QTest::currentTestFailed())
            return;

        // the device at station 7 on the line
        silent.Stop();
        ModbusPeer device;
        QVERIFY2(device.StartRtu(QStringLiteral("rtu-server"), line.FarEnd(), Baud, Station), qPrintable(device.Log()));
        ShowsWhatTheDeviceHolds(*host, device, registers);
        host.reset();
    }

    // The Ethernet connection as the user set it in the connection settings
    // dialog (qn_demoruntime "net<port>": the device at 127.0.0.1 and the
    // port typed there, its station 9, time-out 600 ms, delay 250 ms, one
    // retry, read length 1, on a frame of number displays of holding
    // registers 0, 1 and 40): the panel connects there; while the device
    // takes the requests and never answers, each display's register is
    // asked of unit 9, one register a request, twice, the retry a time-out
    // and a delay after the first try.
    // Then a device answers at that port, and the displays show what it holds.
    void theEthernetConnectionRunsAsTheDialogSetIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Tries = 1 + 1;
        const QList<quint16> registers{0, 1, 40};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        SilentDevice silent(&SilentDevice::TcpRequestLength);
        QVERIFY(silent.ListenTcp());
        const quint16 port = silent.Port();
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("net%1").arg(port), {}, emulator);
        if (!emulator.emulated)
            return;
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host);
        if (!host)
            return;
        QTRY_VERIFY_WITH_TIMEOUT(silent.HeardSoFar().size() > 3 * Tries, 20000);
        CheckSilentReads(silent.HeardSoFar(), 6, 0, 9, registers, Tries, 600 + 250, silent.MaxUnwatchedMs());
        if (QTest::currentTestFailed())
            return;

        silent.Stop();
        ModbusPeer device;
        QVERIFY2(device.StartTcpServer(port), qPrintable(device.Log()));
        ShowsWhatTheDeviceHolds(*host, device, registers);
        host.reset();
    }

    // The read map on the wire: the editor lays one read-map record per
    // register its objects read (a word inside a 32-bit value and a bit of a
    // read register adding none), the panel joins the records that follow
    // each other into one request while the next one starts less than the
    // address block gap after the end of the one before (for coils, at most
    // sixteen times the gap after its address) and the request stays within
    // the read length (sixteen times as many coils); registers before coils,
    // stations one after the other. Every pass makes exactly the requests of
    // the row, in that order.
    void theReadMapsRequestsAreTheRequestsOnTheWire_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("readLength");
        QTest::addColumn<QStringList>("items");
        // function:address:count of each request of a pass, and "@" and
        // the station where it is not station 1
        QTest::addColumn<QStringList>("requests");
        const QList<bool> links{false, true};
        for (const bool tcp : links) {
            const QByteArray link = tcp ? "TCP: " : "RTU: ";
            QTest::newRow(link + "register 10 joins 0 within a gap of 10, 21 is one too far")
                << tcp << 10 << 100 << QStringList{"W:MW0", "W:MW10", "W:MW21"}
                << QStringList{"3:0:11", "3:21:1"};
            QTest::newRow(link + "the read length ends a request")
                << tcp << 100 << 100 << QStringList{"W:MW0", "W:MW99", "W:MW100"}
                << QStringList{"3:0:100", "3:100:1"};
            QTest::newRow(link + "a 32-bit value covers its second word; gap 0 keeps neighbours apart")
                << tcp << 0 << 100 << QStringList{"D:MW100", "W:MW101", "W:MW200", "W:MW201"}
                << QStringList{"3:100:2", "3:200:1", "3:201:1"};
            QTest::newRow(link + "gap 1 joins neighbours only")
                << tcp << 1 << 100 << QStringList{"W:MW200", "W:MW201", "W:MW203"}
                << QStringList{"3:200:2", "3:203:1"};
            QTest::newRow(link + "coils after the registers, their gap sixteen-fold")
                << tcp << 2 << 100 << QStringList{"B:MB0", "B:MB1", "B:MB34", "B:MB70", "W:MW5"}
                << QStringList{"3:5:1", "1:0:35", "1:70:1"};
            QTest::newRow(link + "coils within sixteen times the read length")
                << tcp << 100 << 1 << QStringList{"B:MB0", "B:MB15", "B:MB16"}
                << QStringList{"1:0:16", "1:16:1"};
            // the largest coil read Modbus allows, within 128 x 16 coils
            QTest::newRow(link + "a read length of 128 takes 2000 coils in one request")
                << tcp << 100 << 128 << QStringList{"B:MB0", "B:MB1600", "B:MB1999"} << QStringList{"1:0:2000"};
            QStringList seventeen;
            for (int coil = 0; coil < 17; ++coil)
                seventeen << QStringLiteral("B:MB%1").arg(coil);
            QTest::newRow(link + "seventeen coils fill one image word and a bit of the next, beside a register")
                << tcp << 1 << 100 << seventeen + QStringList{"W:MW7"} << QStringList{"3:7:1", "1:0:17"};
            QTest::newRow(link + "a bit of a read register adds no request")
                << tcp << 0 << 100 << QStringList{"B:MW_Bit300.3", "W:MW300", "B:MW_Bit301.15"}
                << QStringList{"3:300:1", "3:301:1"};
        }
        // the peer answers every unit on TCP
        QTest::newRow("TCP: stations apart, one after the other")
            << true << 10 << 100 << QStringList{"W:2:MW0", "W:1:MW0", "W:1:MW1", "W:2:MW5", "B:2:MB3"}
            << QStringList{"3:0:2", "3:0:6@2", "1:3:1@2"};
        // a request never reaches the last address: neither register 65535
        // nor coil 65535 joins its neighbour
        QTest::newRow("RTU: the last register and coil of the device stand alone")
            << false << 10 << 100 << QStringList{"W:MW65534", "W:MW65535", "B:MB65534", "B:MB65535"}
            << QStringList{"3:65534:1", "3:65535:1", "1:65534:1", "1:65535:1"};
    }

    void theReadMapsRequestsAreTheRequestsOnTheWire()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(bool, tcp);
        QFETCH(int, gap);
        QFETCH(int, readLength);
        QFETCH(QStringList, items);
        QFETCH(QStringList, requests);
        PtyPair line;
        ModbusPeer peer;
        if (tcp) {
            QVERIFY2(peer.StartTcpServer(), qPrintable(peer.Log()));
        } else {
            QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
            QVERIFY2(peer.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1, 65536),
                     qPrintable(peer.Log()));
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        EmulatorArgs emulator;
        MakeEmulated(folder.path(), QStringLiteral("blocks"),
                     QStringList{tcp ? QString::number(peer.Port()) : QStringLiteral("rtu"), QString::number(gap),
                                 QString::number(readLength)}
                         + items,
                     emulator);
        if (!emulator.emulated)
            return;
        QProcessEnvironment env;
        if (!tcp)
            env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), line.First());
        std::unique_ptr<BakWidget> host;
        StartPanel(emulator, folder.path(), host, env);
        if (!host)
            return;
        CheckPasses(peer, requests);
        if (QTest::currentTestFailed())
            return;
        CheckShownValues(*host, items, QVector<ModbusPeer*>(items.size(), &peer));
        host.reset();
    }

    // COM1 and Ethernet polled at once: Ethernet's share of the PLC image
    // begins where COM1's ends (after COM1's partly filled bit word), so
    // that neither connection's values land on the other's places.
    void bothConnectionsShareTheImage()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        ModbusPeer rtu;
        QVERIFY2(rtu.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1), qPrintable(rtu.Log()));
        ModbusPeer tcp;
        QVERIFY2(tcp.StartTcpServer(), qPrintable(tcp.Log()));
        const QStringList items{"B:1\\MB0", "B:1\\MB1", "B:1\\MB2", "W:1\\MW10", "W:3\\MW0", "W:3\\MW1", "B:3\\MB5"};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("blocks"), line.First(), host,
                    QStringList{QStringLiteral("rtu+%1").arg(tcp.Port()), QStringLiteral("10"), QStringLiteral("100")}
                        + items);
        if (!host)
            return;
        CheckPasses(rtu, {"3:10:1", "1:0:3"});
        CheckPasses(tcp, {"3:0:2", "1:5:1"});
        if (QTest::currentTestFailed())
            return;
        CheckShownValues(*host, items, {&rtu, &rtu, &rtu, &rtu, &tcp, &tcp, &tcp});
        host.reset();
    }

    // What the channel reads follows the frame shown: the frame's own
    // registers and coils, merged with those every frame reads (the alarms,
    // the history group, the data group and its sampling bits: holding
    // registers 100 to 105 and coils 2, 4 and 5), and after them the XY
    // trend chart's own read of registers 100 and 101, on every frame.
    // Frame 6 of "moves" stands fifth in the list: its registers 150 to
    // 158 and coils 50 to 56 are read by that place, not by its number.
    // After each change every pass makes exactly the requests of the frame.
    void theReadsFollowTheFrameShown_data()
    {
        QTest::addColumn<int>("frame");     // a place in the frame list
        QTest::addColumn<QStringList>("requests");
        // the start frame's number displays, pie and lamps read registers
        // 100 to 103 and coils 0 and 3
        QTest::newRow("start frame") << 0 << QStringList{"3:100:6", "1:0:6", "3:100:2"};
        QTest::newRow("frame 1: the charts' registers, the log table's")
            << 1 << QStringList{"3:100:11", "3:360:6", "1:2:4", "3:100:2"};
        QTest::newRow("frame 3: the alarm tables read nothing of their own")
            << 3 << QStringList{"3:100:6", "1:2:4", "3:100:2"};
        QTest::newRow("frame 6, fifth in the list")
            << 4 << QStringList{"3:100:6", "3:150:9", "1:2:55", "3:100:2"};
    }

    void theReadsFollowTheFrameShown()
    {
        QFETCH(int, frame);
        QFETCH(QStringList, requests);
        FirstRun run;
        Start(run, {}, {QStringLiteral("moves")});
        if (!run.host)
            return;
        if (frame != 0) {
            QPointer<Frame> before = run.host->CurrentFrame();
            g_WinControl.SetFrame(frame);
            QTRY_VERIFY_WITH_TIMEOUT(before.isNull() && run.host->CurrentFrame(), 5000);
        }
        CheckPassesSinceNow(run.device, requests);
    }

    // The panel made the Modbus RTU slave of COM1 in the connection settings
    // dialog (qn_demoruntime "slave": 38400 baud, even parity, one stop bit,
    // the panel's station 5, a number display of HW100): the panel sets its
    // port so, a master on the line writes and reads the panel's word as
    // station 5, and the display shows what it wrote; a request to station 4
    // goes unanswered.
    void theLineTakesThePanelAsTheSlaveTheDialogMadeIt()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        constexpr int Baud = 38400;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        PacedLine line(Baud);
        QVERIFY(line.Start());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("slave"), line.NearEnd(), host);
        if (!host)
            return;
        // the line is raw, without a parity check, until the panel sets it up
        termios tio {};
        QTRY_VERIFY2(line.NearEndSettings(tio) && (tio.c_iflag & INPCK), "parity checked");
        QCOMPARE(int(cfgetospeed(&tio)), int(B38400));
        QCOMPARE(int(cfgetispeed(&tio)), int(B38400));
        QVERIFY2(!(tio.c_cflag & PARODD), "even parity");
        QVERIFY2(!(tio.c_cflag & CSTOPB), "one stop bit");

        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        const QList<const NumberFace*> numbers = NumberDisplaysAt(start, {QPoint(0, 0)});
        QCOMPARE(numbers.size(), 1);
        ModbusPeer master;
        QVERIFY2(master.StartRtu(QStringLiteral("rtu-client"), line.FarEnd(), Baud, 5), qPrintable(master.Log()));
        // an answer held up by a loaded machine is still waited for
        QCOMPARE(master.Command(QStringLiteral("timeout 2000")), QStringLiteral("OK"));
        QCOMPARE(master.Command(QStringLiteral("write1 100 4321")), QStringLiteral("OK"));
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), QList<quint16>{4321}, 5000);
        QCOMPARE(master.Command(QStringLiteral("read hr 100 1")), QStringLiteral("OK 4321"));
        QCOMPARE(master.Command(QStringLiteral("station 4")), QStringLiteral("OK"));
        const QString otherStation = master.Command(QStringLiteral("read hr 100 1"));
        QVERIFY2(!otherStation.startsWith(QStringLiteral("OK")), qPrintable(otherStation));
        host.reset();
    }

    // Two stations on one line, every address composed in the address
    // input dialog: a display whose station the panel's word HW10 names
    // follows that word from station to station; a button on station 2's
    // communication control bit stops the panel's talk with station 2
    // (its lamp showing the bit) while station 1 goes on answering, and a
    // second touch lets it talk again.
    void theStationsTheAddressDialogChoseAreReached()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        RtuStations stations(line.Second());
        stations.AddStation(1);
        stations.AddStation(2);
        stations.SetRegister(1, 100, 1111);
        stations.SetRegister(2, 100, 2222);
        stations.start();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("dialogstations115200"), line.First(), host);
        if (!host)
            return;
        // the panel starts on cleared words: the station word names station 1
        SpcData::Writer(10, 1);
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        const QList<const NumberFace*> numbers = NumberDisplaysAt(start, {QPoint(0, 0), QPoint(130, 0)});
        QCOMPARE(numbers.size(), 2);
        Lamp* lamp = ObjectAt<Lamp>(start, QPoint(390, 0));
        QVERIFY(lamp);
        const auto* stopped = dynamic_cast<const LampFnc_Bit*>(lamp->Face());
        QVERIFY(stopped);
        Button* stop = ObjectAt(start, QPoint(260, 0));
        QVERIFY(stop);
        const auto touch = [stop] {
            const QPoint centre = stop->rect().center();
            QTest::mousePress(stop, Qt::LeftButton, Qt::NoModifier, centre);
            QTest::qWait(HoldMs);
            QTest::mouseRelease(stop, Qt::LeftButton, Qt::NoModifier, centre);
        };

        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), (QList<quint16>{1111, 2222}), 15000);
        SpcData::Writer(10, 2);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), (QList<quint16>{2222, 2222}), 10000);
        SpcData::Writer(10, 1);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), (QList<quint16>{1111, 2222}), 10000);
        QVERIFY(!stopped->ShownValue());

        touch();
        QTRY_VERIFY_WITH_TIMEOUT(stopped->ShownValue(), 10000);
        // a request already on its way when the bit came may still be answered
        QTest::qWait(500);
        const int asked = stations.Requests(2);
        stations.SetRegister(2, 100, 2345);
        stations.SetRegister(1, 100, 1234);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers).value(0), quint16(1234), 10000);
        QTest::qWait(1000);
        QCOMPARE(stations.Requests(2), asked);
        QCOMPARE(ShownNumbers(numbers).value(1), quint16(2222));

        touch();
        QTRY_VERIFY_WITH_TIMEOUT(!stopped->ShownValue(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(ShownNumbers(numbers), (QList<quint16>{1234, 2345}), 10000);
        host.reset();
        SpcData::Writer(10, 0);
    }

    // Addresses typed as a user types them, on the devices the panel reaches
    // as a Modbus RTU master, each on a number display (a word) or a bit
    // lamp (a bit): the built project's reads reach the register of the
    // device's own addressing that the row names (table, address and, for a
    // bit of a register, its bit), and the screen shows what the device holds
    // there, twice over, so that a read of any other register cannot pass.
    // A bit the device lets the panel write has a button beside its lamp
    // that sets it: a touch on each sets that bit of the device and no
    // other register of the rows. The rows are the devices' register tables
    // at their ends and the translations of their register names.
    void theAddressesReachTheirRegisters_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        // "W:" a word, "B:" a bit, "S:" a bit the panel also sets, and the
        // text; the table, the address and, for a bit of a register, its bit
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Modbus RTU master")
            << "Modbus" << "Modbus RTU Master"
            << QStringList{"W:MW0 hr 0",    "W:MW65535 hr 65535", "S:MB0 co 0",
                           "S:MB65535 co 65535", "S:MW_Bit40000.15 hr 40000 15", "S:MW_Bit40001.0 hr 40001 0"};
        // The FX names of the controller's Modbus master, each moved into the
        // Modbus register that holds it; octal inputs and outputs.
        QTest::newRow("FX names over Modbus")
            << "Modbus" << "RTU Master(Vorlex_KZ10)"
            << QStringList{"S:X0 co 13312",    "S:X377 co 13567",  "S:Y0 co 13056",      "S:Y377 co 13311",
                           "S:M7679 co 7679",  "S:SM8000 co 7680", "S:SM8511 co 8191",   "S:S4095 co 12287",
                           "S:T511 co 12799",  "S:C255 co 13055",  "S:D_Bit7999.15 hr 7999 15",
                           "W:D0 hr 0",        "W:SD8511 hr 8511", "W:TW0 hr 41280",     "W:TW511 hr 41791",
                           "W:CW199 hr 41991", "W:CD200 hr 41992", "W:CD255 hr 42102",   "W:MW5 hr 5",
                           "S:MB9 co 9"};
        QTest::newRow("XINJE XC")
            << "XINJE" << "XC"
            << QStringList{"S:X0 co 16384",     "S:X1037 co 16927",  "S:Y0 co 18432",     "S:M7999 co 7999",
                           "S:SM8000 co 24576", "S:SM8511 co 25087", "S:S1023 co 21503",  "S:T618 co 26218",
                           "S:C634 co 28282",   "W:D7999 hr 7999",   "W:SD8000 hr 16384", "W:TD618 hr 12906",
                           "W:CD634 hr 14970",  "W:FD5000 hr 23432", "W:SFD8511 hr 27135", "W:ED36863 hr 65535"};
        // Inputs are read from the discrete inputs; the split registers on
        // both sides of each split.
        QTest::newRow("INVT IVC")
            << "INVT" << "IVC Series"
            << QStringList{"B:X0 di 1200",      "B:X777 di 1711",    "S:Y0 co 0",         "S:Y777 co 511",
                           "S:M2047 co 4047",   "S:M2048 co 12000",  "S:M10239 co 20191", "S:SM255 co 4655",
                           "S:SM256 co 30000",  "S:SM1023 co 30767", "S:S1023 co 7023",   "S:S1024 co 31000",
                           "S:S4095 co 34071",  "S:T255 co 8255",    "S:T256 co 11000",   "S:T511 co 11255",
                           "S:C255 co 9455",    "S:C256 co 10000",   "S:C511 co 10255",   "W:D7999 hr 7999",
                           "W:R32767 hr 45767", "W:SD255 hr 8255",   "W:SD256 hr 12000",  "W:SD1023 hr 12767",
                           "W:Z15 hr 8515",     "W:TW255 hr 9255",   "W:TW256 hr 11000",  "W:CW199 hr 9699",
                           "W:CW200 hr 9700",   "W:CW255 hr 9810",   "W:CW256 hr 10000",  "W:CW306 hr 10100"};
        QTest::newRow("MIKOM MX")
            << "MIKOM" << "MX Series"
            << QStringList{"B:X0 di 0",         "B:X777 di 511",     "S:Y0 co 512",       "S:M4095 co 8191",
                           "S:SM511 co 1535",   "S:S1535 co 4095",   "S:T511 co 2047",    "S:C511 co 2559",
                           "W:D32767 hr 32767", "W:SD511 hr 33279",  "W:Z255 hr 33535",   "W:TW511 hr 34047",
                           "W:CW511 hr 34559",  "W:U00 hr 40000",    "W:U310 hr 40610",   "W:U7199 hr 41599"};
        QTest::newRow("Haiwell H")
            << "Haiwell" << "H Series"
            << QStringList{"B:X0 di 0",         "B:X1023 di 1023",   "S:Y0 co 1536",      "S:Y1023 co 2559",
                           "S:M12287 co 15359", "S:T0 co 15360",     "S:T1023 co 16383",  "S:C0 co 16384",
                           "S:C255 co 16639",   "S:SM0 co 16896",    "S:SM215 co 17111",  "S:S2047 co 30719",
                           "W:AI255 ir 255",    "W:AQ0 hr 256",      "W:AQ255 hr 511",    "W:V0 hr 512",
                           "W:V14847 hr 15359", "W:TCV1023 hr 16383", "W:CCV0 hr 16384",  "W:SV154 ir 17562"};
        QTest::newRow("HollySys LK")
            << "HollySys" << "LK Series"
            << QStringList{"B:IX0.0 ir 0 0",    "B:IX4095.15 ir 4095 15", "S:QX3.4 hr 3 4", "S:MX0.1 hr 5000 1",
                           "S:MX60535.15 hr 65535 15", "W:IW11 ir 11", "W:QW4095 hr 4095", "W:MW100 hr 5100"};
        // "IB" is numbered in hexadecimal.
        QTest::newRow("YASKAWA Memobus")
            << "YASKAWA" << "Memobus(MP Series)"
            << QStringList{"B:IB0 di 0",        "B:IB1F di 31",      "B:IBFFFF di 65535", "B:IW_Bit10.3 ir 10 3",
                           "S:MB-19.15 hr 9 15", "S:MB-210000.1 hr 10000 1", "S:MB-265534.0 hr 65534 0",
                           "W:MW2 hr 2",        "W:MF4 hr 4",        "W:ML65533 hr 65533", "W:IW43007 ir 43007",
                           "W:IF5 ir 5"};
        // Inputs and outputs read as octal digits whose decimal value picks
        // one of four ranges.
        QTest::newRow("XINJE XD/XL")
            << "XINJE" << "XD/XL"
            << QStringList{"S:M0 co 0",          "S:M20479 co 20479",  "S:X0 co 20480",      "S:X77 co 20543",
                           "S:X10000 co 20736",  "S:X11777 co 21759",  "S:X20000 co 22736",  "S:X20177 co 22863",
                           "S:X30000 co 23536",  "S:X30077 co 23599",  "S:Y0 co 24576",      "S:Y77 co 24639",
                           "S:Y30077 co 27695",  "S:S7999 co 36671",   "S:SM4095 co 40959",  "S:T4095 co 45055",
                           "S:C4095 co 49151",   "S:ET39 co 49191",    "S:SEM127 co 49407",  "S:HM6143 co 55551",
                           "S:HS999 co 56551",   "S:HT1023 co 58623",  "S:HC1023 co 59647",  "S:HSC39 co 59687",
                           "W:D20479 hr 20479",  "W:ID0 hr 20480",     "W:ID10000 hr 20736", "W:ID20199 hr 22935",
                           "W:ID30099 hr 23635", "W:QD99 hr 24675",    "W:QD11599 hr 26431", "W:SD4095 hr 32767",
                           "W:TD4095 hr 36863",  "W:HSCD39 hr 50343",  "W:SFD4095 hr 62655", "W:FS47 hr 62703"};
        QTest::newRow("MEGMEET MC")
            << "MEGMEET" << "MC Series"
            << QStringList{"S:X0 co 1200",       "S:X377 co 1455",     "S:Y377 co 255",      "S:M2047 co 4047",
                           "S:M2048 co 12000",   "S:M10239 co 20191",  "S:SM255 co 4655",    "S:SM256 co 30000",
                           "S:SM511 co 30255",   "S:S1023 co 7023",    "S:S1024 co 31000",   "S:S4095 co 34071",
                           "S:T255 co 8255",     "S:T256 co 11000",    "S:T511 co 11255",    "S:C255 co 9455",
                           "S:C256 co 10000",    "S:C306 co 10050",    "W:D7999 hr 7999",    "W:SD255 hr 8255",
                           "W:SD256 hr 12000",   "W:SD511 hr 12255",   "W:Z15 hr 8515",      "W:TW255 hr 9255",
                           "W:TW256 hr 11000",   "W:TW511 hr 11255",   "W:CW255 hr 9755",    "W:CW256 hr 10000",
                           "W:CW306 hr 10050",   "W:R32767 hr 45767"};
        QTest::newRow("Emerson EC")
            << "Emerson" << "EC Series(RTU)"
            << QStringList{"S:X0 co 1200",       "S:X377 co 1455",     "S:Y377 co 255",      "S:M0 co 2000",
                           "S:M2047 co 4047",    "S:M2048 co 12000",   "S:M7999 co 17951",   "S:SM255 co 4655",
                           "S:S999 co 6999",     "S:T255 co 8255",     "S:C255 co 9455",     "W:D7999 hr 7999",
                           "W:SD255 hr 8255",    "W:TW255 hr 9255",    "W:CW199 hr 9699",    "W:Z15 hr 8515"};
        // The relays below M1536, which alone the table's relay area leaves
        // apart from the states, timers and counters.
        QTest::newRow("Taian TP03")
            << "Taian" << "TP03 Series"
            << QStringList{"S:X0 co 0",          "S:X377 co 255",      "S:Y0 co 256",        "S:Y377 co 511",
                           "S:M0 co 512",        "S:M1535 co 2047",    "S:S0 co 2048",       "S:S1023 co 3071",
                           "S:T0 co 3072",       "S:T511 co 3583",     "S:C0 co 3584",       "S:C255 co 3839",
                           "S:SM8000 co 3840",   "S:SM8511 co 4351",   "S:S1024 co 4352",    "S:S4095 co 7423",
                           "W:T.Current0 hr 16384",   "W:T.Current511 hr 16895",  "W:C.Current0 hr 16896",
                           "W:C.Current199 hr 17095", "W:C.Current200 hr 17096",  "W:C.Current255 hr 17206",
                           "W:D0 hr 17208",      "W:D7999 hr 25207",   "W:SD8000 hr 25208",  "W:SD8511 hr 25719",
                           "W:Z0 hr 25720",      "W:V0 hr 25721",      "W:Z15 hr 25750",     "W:V15 hr 25751",
                           "W:T.Present0 hr 25752",   "W:T.Present511 hr 26263",  "W:C.Present0 hr 26264",
                           "W:C.Present199 hr 26463", "W:C.Present200 hr 26464",  "W:C.Present255 hr 26574"};
        // Its inputs are read as coils but never written. (Its 32-bit
        // counter values answer four bytes an address, which the standard
        // peer does not.)
        QTest::newRow("SamKoon FGs")
            << "SamKoon" << "FGs Series"
            << QStringList{"B:X0 co 0",          "B:X127 co 87",       "B:X1000 co 512",     "B:X2777 co 1535",
                           "S:Y0 co 10000",      "S:Y2777 co 11535",   "S:M0 co 30000",      "S:M8191 co 38191",
                           "S:T255 co 61023",    "S:C255 co 60767",    "S:S999 co 50999",    "W:D0 hr 40000",
                           "W:D8191 hr 48191",   "W:TV255 hr 60511",   "W:CV199 hr 60199",   "W:AI0 hr 20000",
                           "W:AI179 hr 20179",   "W:AO0 hr 20512",     "W:AO179 hr 20691"};
        QTest::newRow("Trio")
            << "Trio" << "Trio Modbus RTU"
            << QStringList{"S:VR_Bit5.9 hr 5 9", "S:Table_Bit1.0 hr 1 0", "W:VR4096 hr 4096", "W:Table31999 hr 31999"};
        // A bit written byte, point, bit is the bit 8 × byte + bit of its
        // table, as the memory bits of the A5 are counted from 128 on.
        QTest::newRow("Schneider Modicon")
            << "Schneider" << "Modicon Modbus RTU"
            << QStringList{"B:IX0.0 di 0",      "B:IX5.3 di 43",     "B:IX5.4 di 44",     "B:IX8191.7 di 65535",
                           "S:QX0.1 co 1",      "S:QX1.0 co 8",      "S:QX8191.7 co 65535", "S:MX5.3 hr 2 11",
                           "S:MX6.0 hr 3 0",    "S:MX65535.7 hr 32767 15", "W:MW10 hr 10", "W:MD10 hr 20",
                           "W:MD32767 hr 65534"};
        QTest::newRow("ZHENGHANG A5")
            << "ZHENGHANG" << "A5 Series"
            << QStringList{"B:I0.0 di 0",       "B:I1.2 di 10",      "B:I15.7 di 127",    "S:Q0.7 co 7",
                           "S:Q15.7 co 127",    "S:M0.0 co 128",     "S:M2.5 co 149",     "S:M15.7 co 255",
                           "W:VW11 hr 5",       "W:VW1998 hr 999",   "W:AI6 ir 3",        "W:AI14 ir 7",
                           "W:AQ2 ir 9"};
        QTest::newRow("ABB")
            << "ABB" << "ABB"
            << QStringList{"S:MX0.0 co 0",      "S:MX0.7 co 7",      "S:MX1.0 co 8",      "S:MX8191.7 co 65535",
                           "W:MW00 hr 0",       "W:MW032767 hr 32767", "W:MW10 hr 32768", "W:MW132767 hr 65535"};
    }

    void theAddressesReachTheirRegisters()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, rows);
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        ModbusPeer peer;
        QVERIFY2(peer.StartRtu(QStringLiteral("rtu-server"), line.Second(), 115200, 1, 65536), qPrintable(peer.Log()));
        RowDevice device;
        device.set = [&peer](const QString& table, int address, quint16 value) {
            return peer.Set(table, address, {value});
        };
        device.get = [&peer](const QString& table, int address) { return peer.Get(table, address, 1); };
        CheckTypedAddresses(firm, model, rows, device, line.First());
    }

    // The same on the devices of the character protocols, against their
    // simulated controllers: the FX memory in words, a double word low word first (the programming port
    // forces bits elsewhere, so its bits are only read), the Delta DVP's
    // Modbus bits and registers, the FATEK elements by their names (its
    // inputs and its timer and counter statuses take no writes), the S7-200's
    // bytes (its words high byte first; a bit of a byte read only, its word
    // rewritten whole), the OMRON areas' words (counter values 0x8000 above
    // the timers') and the Panasonic areas' words.
    void theAddressesReachTheirRegistersOverTheirOwnProtocols_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("rows");
        const QStringList fx{"B:X0 w 18000 0",      "B:X377 w 18015 15",   "B:Y0 w 17888 0",     "B:Y377 w 17903 15",
                             "B:M0 w 17408 0",      "B:M7679 w 17887 15",  "B:SM8000 w 17920 0", "B:SM8511 w 17951 15",
                             "B:S4095 w 18287 15",  "B:T511 w 17999 15",   "B:C255 w 17967 15",
                             "B:D_Bit7999.15 w 16191 15", "W:D0 w 8192",   "W:SD8000 w 16384",   "W:SD8511 w 16895",
                             "W:TW511 w 2559",      "W:CW0 w 1280",        "W:CW199 w 1479",     "W:CD200 w 1536",
                             "W:CD255 w 1646",      "D:CD254 d 1644",      "D:D100=305419896 d 8292"};
        QTest::newRow("MITSUBISHI FX3U") << "MITSUBISHI" << "FX3U" << fx;
        QTest::newRow("KZ10") << "Vorlex" << "KZ10" << fx;
        QTest::newRow("KZ00") << "Vorlex" << "KZ00" << fx;
        // The smaller FX2N memory, special registers from word 1792.
        QTest::newRow("MITSUBISHI FX2N")
            << "MITSUBISHI" << "FX2N"
            << QStringList{"B:X0 w 288 0",        "B:X377 w 303 15",     "B:Y0 w 192 0",       "B:Y377 w 207 15",
                           "B:M0 w 0 0",          "B:M7999 w 499 15",    "B:SM8000 w 224 0",   "B:SM8255 w 239 15",
                           "B:S0 w 320 0",        "B:S999 w 382 7",      "B:T255 w 271 15",    "B:C255 w 255 15",
                           "B:D_Bit7999.15 w 16191 15", "W:D0 w 8192",   "W:SD8000 w 1792",    "W:SD8255 w 2047",
                           "W:TW0 w 2048",        "W:TW255 w 2303",      "W:CW0 w 1280",       "W:CW199 w 1479",
                           "W:CD200 w 1536",      "W:CD255 w 1646",      "D:CD254 d 1644",     "D:D100=305419896 d 8292"};
        // The drive's memory: states first, data registers from word 2048.
        QTest::newRow("RD-MLK-A/N")
            << "Vorlex" << "RD-MLK-A/N"
            << QStringList{"B:X0 w 64 0",         "B:X377 w 79 15",      "B:Y0 w 80 0",        "B:Y377 w 95 15",
                           "B:M0 w 128 0",        "B:M1535 w 223 15",    "B:SM8000 w 240 0",   "B:SM8255 w 255 15",
                           "B:S0 w 0 0",          "B:S999 w 62 7",       "B:T0 w 96 0",        "B:T255 w 111 15",
                           "B:C0 w 224 0",        "B:C255 w 239 15",     "B:D_Bit100.3 w 2148 3", "W:D0 w 2048",
                           "W:D7999 w 10047",     "W:SD8000 w 1792",     "W:SD8255 w 2047",    "W:TW0 w 1024",
                           "W:TW255 w 1279",      "W:CW0 w 1280",        "W:CW199 w 1479",     "W:CD200 w 1536",
                           "W:CD255 w 1646",      "D:CD254 d 1644",      "D:D200=305419896 d 2248"};
        // The FX-compatible controllers name the counter areas by the
        // register, CW 16-bit and CD 32-bit, in the FX2N memory.
        const QStringList fx2nCompatible{
            "B:X0 w 288 0",   "B:X377 w 303 15", "B:Y0 w 192 0",    "B:Y377 w 207 15", "B:M0 w 0 0",
            "B:M3071 w 191 15", "B:SM8015 w 224 15", "B:S0 w 320 0", "B:S999 w 382 7",  "B:T0 w 256 0",
            "B:T255 w 271 15", "B:C0 w 240 0",   "B:C255 w 255 15", "W:D0 w 8192",     "W:D7999 w 16191",
            "W:SD8000 w 1792", "W:SD8255 w 2047", "W:TW0 w 2048",   "W:TW255 w 2303",  "W:CW0 w 1280",
            "W:CW199 w 1479", "W:CD200 w 1536",  "W:CD255 w 1646",  "D:CD254 d 1644",  "D:D100=305419896 d 8292"};
        QTest::newRow("Inovance H1u/H2u") << "Inovance" << "H1u/H2u" << fx2nCompatible;
        QTest::newRow("WECON LX3V") << "WECON" << "LX3V" << fx2nCompatible;
        QTest::newRow("WECON LX1S")
            << "WECON" << "LX1S"
            << QStringList{"B:X0 w 64 0",         "B:X377 w 79 15",      "B:Y0 w 80 0",        "B:Y377 w 95 15",
                           "B:M0 w 128 0",        "B:M1535 w 223 15",    "B:SM8000 w 240 0",   "B:SM8255 w 255 15",
                           "B:S0 w 0 0",          "B:S999 w 62 7",       "B:T0 w 96 0",        "B:T255 w 111 15",
                           "B:C0 w 224 0",        "B:C255 w 239 15",     "W:D0 w 2048",        "W:D7999 w 10047",
                           "W:SD8000 w 1792",     "W:SD8255 w 2047",     "W:TW0 w 1024",       "W:TW255 w 1279",
                           "W:CW0 w 1280",        "W:CW199 w 1479",      "W:CD200 w 1536",     "W:CD255 w 1646",
                           "D:CD254 d 1644",      "D:D200=305419896 d 2248"};
        QTest::newRow("Delta DVP")
            << "Delta Corporation" << "Delta DVP Series"
            << QStringList{"S:M0 bit 2048",    "S:M1535 bit 3583",  "S:M1536 bit 45056", "S:M4095 bit 47615",
                           "B:X0 bit 1024",    "B:X377 bit 1279",   "S:Y0 bit 1280",     "S:Y377 bit 1535",
                           "S:S0 bit 0",       "S:S1023 bit 1023",  "S:T0 bit 1536",     "S:T255 bit 1791",
                           "S:C0 bit 3584",    "S:C255 bit 3839",   "W:D0 reg 4096",     "W:D4095 reg 8191",
                           "W:D4096 reg 36864", "W:D9999 reg 42767", "W:TW0 reg 1536",   "W:TW255 reg 1791",
                           "W:CW0 reg 3584",   "W:CW199 reg 3783"};
        QTest::newRow("FATEK")
            << "FATEK" << "FATEK ASCII"
            << QStringList{"B:X0 X 0",         "B:X9999 X 9999",    "S:Y0 Y 0",          "S:Y9999 Y 9999",
                           "S:M0 M 0",         "S:M9999 M 9999",    "S:S9999 S 9999",    "B:T9999 T 9999",
                           "B:C9999 C 9999",   "W:R0 R 0",          "W:R9999 R 9999",    "W:D0 D 0",
                           "W:D9999 D 9999",   "W:TR9999 RT 9999",  "W:CR9999 RC 9999",  "W:F9999 F 9999"};
        QTest::newRow("Siemens S7-200")
            << "Siemens" << "Simatic S7-200(PPI)"
            << QStringList{"B:I0.0 I 0 0",     "B:I4095.7 I 4095 7", "B:Q0.1 Q 0 1",       "B:Q4095.6 Q 4095 6",
                           "B:M10.3 M 10 3",   "B:M11.4 M 11 4",     "B:V100.3 V 100 3",   "B:V101.5 V 101 5",
                           "B:V10239.7 V 10239 7", "B:SM0.0 SM 0 0", "B:S5.2 S 5 2",       "W:VW200 VW 200",
                           "W:VW10236 VW 10236", "W:IW10 IW 10",     "W:QW4092 QW 4092",   "W:MW20 MW 20",
                           "W:SW30 SW 30",     "W:SMW40 SMW 40",     "W:AIW62 AIW 62",     "W:AQW0 AQW 0",
                           "W:TW7 TW 7",       "W:CW255 CW 255",     "B:T5 T 5",           "B:C3 C 3",
                           // Neighbouring analog words share a read, which
                           // asks for more words than it shows: each must
                           // still show its own.
                           "W:AIW0 AIW 0",     "W:AIW2 AIW 2",       "W:AIW4 AIW 4",       "W:AQW2 AQW 2",
                           "W:AQW4 AQW 4"};
        QTest::newRow("OMRON CS/CJ")
            << "OMRON" << "SYSMAC CS/CJ Series"
            << QStringList{"W:D0 D 0",         "W:D32767 D 32767",   "W:CIO3189 CIO 3189", "W:W6143 W 6143",
                           "W:H511 H 511",     "W:A959 A 959",       "W:TW4095 T 4095",    "W:CW4095 CN 4095",
                           "S:D_Bit100.15 D 100 15", "S:CIO_Bit10.0 CIO 10 0", "S:W_Bit0.1 W 0 1",
                           "S:H_Bit5.2 H 5 2", "S:A_Bit9.3 A 9 3",   "S:TW_Bit6.4 T 6 4",  "S:CW_Bit7.5 CN 7 5"};
        QTest::newRow("Panasonic FP")
            << "Panasonic" << "FP Series"
            << QStringList{"W:DT0 D 0",        "W:DT65535 D 65535",  "W:DT70000 D 70000",  "W:DT99999 D 99999",
                           "W:WX5 X 5",        "W:WY6 Y 6",          "W:WR7 R 7",          "W:WL8 L 8",
                           "W:SV3 S 3",        "W:EV4 K 4",          "W:LD8447 LD 8447",   "B:X10.5 X 10 5",
                           "S:Y11.6 Y 11 6",   "S:R12.7 R 12 7",     "S:L13.8 L 13 8",     "B:T14.9 T 14 9",
                           "B:C15.10 C 15 10"};
    }

    void theAddressesReachTheirRegistersOverTheirOwnProtocols()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(QStringList, rows);
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        RowDevice device;
        std::unique_ptr<PtyDeviceSimulator> simulator;
        if (firm == QLatin1String("FATEK")) {
            auto* plc = new FatekSimulator(line.Second(), 1);
            simulator.reset(plc);
            const QStringList bits{"X", "Y", "M", "S", "T", "C"};
            device.set = [plc, bits](const QString& table, int address, quint16 value) {
                if (bits.contains(table))
                    plc->SetBit(table, address, value != 0);
                else
                    plc->SetRegister(table, address, value);
                return true;
            };
            device.get = [plc, bits](const QString& table, int address) {
                return QList<quint16>{quint16(bits.contains(table) ? plc->Bit(table, address)
                                                                   : plc->Register(table, address))};
            };
        } else if (firm.startsWith(QLatin1String("Delta"))) {
            auto* plc = new DeltaDvpSimulator(line.Second(), 1);
            simulator.reset(plc);
            device.set = [plc](const QString& table, int address, quint16 value) {
                if (table == QLatin1String("bit"))
                    plc->SetBit(address, value != 0);
                else
                    plc->SetRegister(address, value);
                return true;
            };
            device.get = [plc](const QString& table, int address) {
                return QList<quint16>{quint16(table == QLatin1String("bit") ? plc->Bit(address) : plc->Register(address))};
            };
        } else if (firm == QLatin1String("Siemens")) {
            auto* plc = new PpiSimulator(line.Second(), 1);
            simulator.reset(plc);
            device = S7Device(*plc);
        } else if (firm == QLatin1String("OMRON")) {
            auto* plc = new HostLinkSimulator(line.Second(), 1);
            simulator.reset(plc);
            static const QMap<QString, int> areas{{"D", 0x82}, {"CIO", 0xB0}, {"W", 0xB1}, {"H", 0xB2},
                                                 {"A", 0xB3}, {"T", 0x89},   {"CN", 0x89}};
            const auto cell = [](const QString& table, int address) {
                return quint32(address + (table == QLatin1String("CN") ? 0x8000 : 0));
            };
            device.set = [plc, cell](const QString& table, int address, quint16 value) {
                plc->SetCell(areas.value(table), cell(table, address), value);
                return areas.contains(table);
            };
            device.get = [plc, cell](const QString& table, int address) {
                return QList<quint16>{plc->Cell(areas.value(table), cell(table, address))};
            };
        } else if (firm == QLatin1String("Panasonic")) {
            auto* plc = new MewtocolSimulator(line.Second(), 1);
            simulator.reset(plc);
            const auto area = [](const QString& table) {
                return table == QLatin1String("LD") ? MewtocolSimulator::LinkRegisters : int(table.at(0).toLatin1());
            };
            device.set = [plc, area](const QString& table, int address, quint16 value) {
                plc->SetCell(area(table), quint32(address), value);
                return true;
            };
            device.get = [plc, area](const QString& table, int address) {
                return QList<quint16>{plc->Cell(area(table), quint32(address))};
            };
        } else {
            auto* plc = new FxSimulator(line.Second());
            simulator.reset(plc);
            // A double word ("d") lies low word first, as the FX keeps its
            // 32-bit counters and data register pairs.
            device.set = [plc](const QString& table, int address, quint32 value) {
                plc->SetWord(address, quint16(value));
                if (table == QLatin1String("d"))
                    plc->SetWord(address + 1, quint16(value >> 16));
                return true;
            };
            device.get = [plc](const QString& table, int address) {
                if (table == QLatin1String("d"))
                    return QList<quint16>{plc->Word(address + 1), plc->Word(address)};
                return QList<quint16>{plc->Word(address)};
            };
        }
        simulator->start();
        CheckTypedAddresses(firm, model, rows, device, line.First());
        simulator->Stop();
    }

    // Every kind of S7-200 address the register table offers, the double
    // words too, on a line of the speeds of the controller's port: a bit
    // set by its button reaches its byte, its word rewritten whole (the
    // other bits of that word, M10.3 beside M11.4, kept); a word button's
    // constant reaches a word's two bytes and a double word's four, high
    // first, and a timer's or counter's value.
    void theS7AddressesReachTheirBytesOnTheLine_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("9600 baud") << 9600;
        QTest::newRow("19200 baud") << 19200;
    }

    // A controller on COM1 at 1200 baud, in the character format and with
    // the time-out (200 ms), delay and retries the connection dialog gives
    // its firm: a request there takes longer on the line than the time-out.
    // The displays show what the controller holds; it falls silent, and the
    // banner names COM1's missing answer (code 2) while the displays keep
    // the last values delivered; it answers again, with new values: they
    // are shown and the banner no longer names COM1.
    void aSilentControllerOnASlowLineShowsOnTheBannerUntilItAnswers_data()
    {
        QTest::addColumn<QString>("firm");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("area");
        QTest::newRow("OMRON CS/CJ, 7E2") << "OMRON" << "SYSMAC CS/CJ Series" << 0x82;
        QTest::newRow("Panasonic FP, 8O1") << "Panasonic" << "FP Series" << int('D');
    }
    void aSilentControllerOnASlowLineShowsOnTheBannerUntilItAnswers()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(QString, firm);
        QFETCH(QString, model);
        QFETCH(int, area);
        PacedLine line(1200, 0, 11);
        QVERIFY2(line.Start(), "the paced line did not start");
        std::unique_ptr<PtyDeviceSimulator> plc;
        if (firm == QLatin1String("OMRON"))
            plc = std::make_unique<HostLinkSimulator>(line.FarEnd(), 1);
        else
            plc = std::make_unique<MewtocolSimulator>(line.FarEnd(), 1);
        const auto hold = [&](quint16 first) {
            plc->SetCell(area, 0, first);
            plc->SetCell(area, 100, quint16(first + 1));
        };
        hold(4321);
        plc->start();
        const QString prefix = firm == QLatin1String("OMRON") ? QStringLiteral("W:D") : QStringLiteral("W:DT");
        const QStringList items{prefix + QLatin1Char('0'), prefix + QStringLiteral("100")};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("addresses1200"), line.NearEnd(), host,
                    QStringList{firm, model} + items);
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start && host->Banner());
        const auto shown = [&] { return ShownInCells(start, items.size()); };
        const auto com1Named = [&] {
            const QStringList lines = host->Banner()->Lines();
            return !lines.isEmpty() && lines.first().startsWith(QLatin1String("Com1 Err"));
        };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("4321 4322"), 20000);
        const quint16 status = SysReg::Com1Base + SysReg::PortResultOffset;
        // 0 (the start) until a failure names a station
        QVERIFY2(SpcData::Read(status) <= 1, qPrintable(QString::number(SpcData::Read(status), 16)));
        QVERIFY(!com1Named());

        plc->SetFault(PtyDeviceSimulator::Fault::Silent);
        // a collapsed banner shows the channel every other second
        QTRY_VERIFY_WITH_TIMEOUT(host->Banner()->Lines().contains(QStringLiteral("Com1 Err: 0x2")), 20000);
        QCOMPARE(shown(), QStringLiteral("4321 4322"));

        hold(1234);
        plc->SetFault(PtyDeviceSimulator::Fault::None);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("1234 1235"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(SpcData::Read(status), quint16(1), 10000);
        // the banner's next ticks hand it COM1's success
        QTRY_VERIFY_WITH_TIMEOUT(!com1Named(), 3000);
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 2500) {
            QVERIFY2(!com1Named(), qPrintable(host->Banner()->Lines().join(QLatin1Char('|'))));
            QTest::qWait(100);
        }
        host.reset();
        plc->Stop();
    }

    // An S7-200 on COM1 and a Modbus TCP device on the Ethernet connection:
    // the panel counts the S7-200's share of its image in bytes, and the
    // TCP device's registers, placed after it, show what the device holds,
    // the first of them too (it stood where the S7-200's range ended, and
    // showed its two bytes exchanged), beside the S7-200's words.
    void anS7LinesBytesLeaveTheNextDevicesWordsAlone()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        PtyPair line;
        QVERIFY2(line.Start(), "socat made no pseudo-terminal pair");
        PpiSimulator plc(line.Second(), 1);
        const RowDevice s7 = S7Device(plc);
        QVERIFY(s7.set(QStringLiteral("VW"), 200, 0x0102) && s7.set(QStringLiteral("VW"), 202, 0x0304));
        plc.start();
        ModbusPeer tcp;
        QVERIFY2(tcp.StartTcpServer(), qPrintable(tcp.Log()));
        QVERIFY(tcp.Set(QStringLiteral("hr"), 0, {0x1234, 0x5678}));
        const QStringList items{"W:VW200", "W:VW202", "W:3\\MW0", "W:3\\MW1"};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<BakWidget> host;
        StartOnCom1(folder.path(), QStringLiteral("addresses"), line.First(), host,
                    QStringList{QStringLiteral("Siemens"), QStringLiteral("Simatic S7-200(PPI)")} + items
                        + QStringList{QStringLiteral("net%1").arg(tcp.Port())});
        if (!host)
            return;
        QPointer<Frame> start = host->CurrentFrame();
        QVERIFY(start);
        const auto shown = [&] { return ShownInCells(start, items.size()); };
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("258 772 4660 22136"), 20000);
        host.reset();
        plc.Stop();
    }

    void theS7AddressesReachTheirBytesOnTheLine()
    {
        if (!EditorBuilt)
            QSKIP("the editor's code that makes the project is not built for this processor");
        QFETCH(int, baud);
        const QStringList rows{"B:I0.0 I 0 0",       "B:I4095.7 I 4095 7", "S:Q0.1 Q 0 1",      "B:M10.3 M 10 3",
                               "S:M11.4 M 11 4",     "S:V101.5 V 101 5",   "B:SM0.0 SM 0 0",    "S:S5.2 S 5 2",
                               "B:T5 T 5",           "B:C3 C 3",           "W:IW10 IW 10",      "W:QW4092 QW 4092",
                               "W:MW20 MW 20",       "W:VW200 VW 200",     "W:SW30 SW 30",      "W:SMW40 SMW 40",
                               "W:AIW62 AIW 62",     "W:AQW0=4660 AQW 0",  "W:TW7=300 TW 7",    "W:CW255=9 CW 255",
                               "W:VW204=43981 VW 204", "D:ID12 ID 12",     "D:QD4088 QD 4088",  "D:MD40 MD 40",
                               "D:VD300=305419896 VD 300", "D:VD10236=4023233417 VD 10236",   "D:SD50 SD 50",
                               "D:SMD60 SMD 60"};
        PacedLine line(baud);
        QVERIFY2(line.Start(), "the paced line did not start");
        PpiSimulator plc(line.FarEnd(), 1);
        const RowDevice device = S7Device(plc);
        plc.start();
        CheckTypedAddresses(QStringLiteral("Siemens"), QStringLiteral("Simatic S7-200(PPI)"), rows, device,
                            line.NearEnd(), QStringLiteral("addresses") + QString::number(baud));
        plc.Stop();
    }
};

QTEST_MAIN(TestEndToEndLines)
#include "tst_endtoend_lines.moc"
