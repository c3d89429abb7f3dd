// The serial drivers of the controllers' own protocols on a line that
// carries their bytes at its speed (a paced pseudo-terminal pair), against
// their simulated controllers, at the speeds and character formats the
// connection dialog offers.
#include "BaseComProtocol.h"
#include "ControllerProtocol.h"
#include "MachineSlip.h"
#include "PacedLine.h"
#include "SerialRequests.h"
#include "StationBus.h"

#include <QElapsedTimer>
#include <QtTest>
#include <functional>
#include <iterator>
#include <memory>
#include <termios.h>

namespace SerialSpeeds {

// A character format of the line as the connection dialog offers it, in
// the codes the port takes (data 1 eight bits, stop 1 two bits, parity 1
// odd, 2 even).
struct Format
{
    quint8 baudIndex;
    int baud;
    quint8 dataBits;
    quint8 stopBits;
    quint8 parity;
    // Start, data, parity and stop bits: the time of a character.
    int CharBits() const { return 1 + (dataBits ? 8 : 7) + (parity ? 1 : 0) + (stopBits ? 2 : 1); }
};

// The dialog's speeds, each with another of its formats.
const Format Formats[] = {
    { 0, 1200, 0, 0, 2 },     // 7 data bits, even parity, 1 stop bit
    { 3, 9600, 1, 1, 0 },     // 8, none, 2
    { 4, 19200, 1, 0, 1 },    // 8, odd, 1
    { 7, 115200, 0, 1, 2 },   // 7, even, 2
};

QString FormatName(const Format& f)
{
    return QStringLiteral("%1 %2%3%4").arg(f.baud).arg(f.dataBits ? 8 : 7)
        .arg(QLatin1Char(f.parity == 1 ? 'O' : f.parity == 2 ? 'E' : 'N')).arg(f.stopBits ? 2 : 1);
}

// A receive time-out shorter than a long frame takes at 1200 and at 9600
// baud: it is the wait for an answer's first byte, after the request has
// gone out, and a begun answer takes the time its bytes need.
constexpr quint16 ShortTimeoutMs = 100;

// Whether the terminal settings are the format's: speed, stop bits and
// parity (a pseudo-terminal keeps no character size); what differs.
QString FormatDiffers(const termios& tio, const Format& f)
{
    QStringList differs;
    if (::cfgetospeed(&tio) != ::cfgetispeed(&tio))
        differs << QStringLiteral("input and output speeds differ");
    const speed_t speeds[] = { B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200 };
    if (::cfgetospeed(&tio) != speeds[f.baudIndex])
        differs << QStringLiteral("speed");
    if (bool(tio.c_cflag & CSTOPB) != bool(f.stopBits))
        differs << QStringLiteral("stop bits");
    // a pseudo-terminal drops PARENB, it keeps the check and the sense
    if (bool(tio.c_iflag & INPCK) != bool(f.parity) || (f.parity && bool(tio.c_cflag & PARODD) != (f.parity == 1)))
        differs << QStringLiteral("parity");
    return differs.join(QStringLiteral(", "));
}

// A protocol's driver on COM1 at the near end of a line of the format, its
// controller started at the far end; `problem` says what did not start.
// The driver goes first, so that its port never waits for a controller
// that is gone.
struct Rig
{
    Rig(const QString& protocol, const Format& f, quint16 timeoutMs, quint16 delayMs = 0, quint16 retries = 0)
        : p(ControllerProtocol::Named(protocol))
        , line(f.baud, 0, f.CharBits())
    {
        if (!line.Start()) {
            problem = QStringLiteral("the line did not start");
            return;
        }
        device = p.device(line.FarEnd());
        device->start();
        driver = p.driver();
        if (!SerialRequests::Open(*driver, line.NearEnd(), 1, f.baudIndex, retries, delayMs, timeoutMs)
            || !driver->SetParameter(f.baudIndex, f.dataBits, f.stopBits, f.parity, timeoutMs, delayMs, retries))
            problem = QStringLiteral("the driver did not open the line");
    }

    const ControllerProtocol p;
    PacedLine line;
    std::unique_ptr<PtyDeviceSimulator> device;
    std::unique_ptr<BaseComProtocol> driver;
    QString problem;
};

QList<unsigned short> Pattern(int count, quint16 seed)
{
    QList<unsigned short> values;
    for (int i = 0; i < count; ++i)
        values << quint16(seed + 0x0101 * i);
    return values;
}

// Writes words to the controller's words at station: the driver's result.
quint16 WriteWords(BaseComProtocol& driver, const SerialRequests::Target& at, quint8 station,
                   QList<unsigned short> words)
{
    return driver.Writer(station, at.regType, 0, at.address, quint16(words.size()), words);
}

// Makes `run` on a fresh rig, with the line's events watched, until the
// machine kept time well enough (MachineSlip): what went wrong, empty when
// nothing. The controller's lateness past `toleratedNs` counts as a slip.
QString RunOnRig(const QString& protocol, const Format& f, quint16 timeoutMs, quint16 delayMs, quint16 retries,
                 qint64 toleratedNs, const std::function<QString(Rig& rig, MachineSlip& slip)>& run)
{
    return MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
        Rig rig(protocol, f, timeoutMs, delayMs, retries);
        if (!rig.problem.isEmpty())
            return rig.problem;
        QList<PacedLine::NearEvent> seen;
        SerialRequests::WatchLine(*rig.driver, seen);
        const QString failure = run(rig, slip);
        SerialRequests::NoteSlips(slip, rig.line, *rig.device, seen, !failure.isEmpty(), toleratedNs);
        return failure;
    });
}

} // namespace SerialSpeeds

Q_DECLARE_METATYPE(PacedLine::Upset)

class TestSerialSpeeds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The longest write and the longest read of every protocol at every
    // speed, with a receive time-out shorter than the frames take on the
    // slow lines: each goes through at its first attempt, with the
    // device's values, and the port runs as the dialog set it.
    void longestRequestsAtEverySpeed_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("format");
        for (const char* name : ControllerProtocol::AllNames()) {
            for (int f = 0; f < int(std::size(SerialSpeeds::Formats)); ++f)
                QTest::addRow("%s at %s", name, qPrintable(SerialSpeeds::FormatName(SerialSpeeds::Formats[f])))
                    << QString::fromLatin1(name) << f;
        }
    }
    void longestRequestsAtEverySpeed()
    {
        QFETCH(QString, protocol);
        QFETCH(int, format);
        const SerialSpeeds::Format& f = SerialSpeeds::Formats[format];
        const QString failure = SerialSpeeds::RunOnRig(
            protocol, f, SerialSpeeds::ShortTimeoutMs, 0, 0, (SerialSpeeds::ShortTimeoutMs - 20) * 1'000'000LL,
            [&](SerialSpeeds::Rig& rig, MachineSlip&) -> QString {
            const ControllerProtocol& p = rig.p;
            PacedLine& line = rig.line;
            PtyDeviceSimulator* device = rig.device.get();
            BaseComProtocol* driver = rig.driver.get();
            termios tio {};
            if (!line.NearEndSettings(tio))
                return QStringLiteral("the port's settings cannot be read");
            const QString differs = SerialSpeeds::FormatDiffers(tio, f);
            if (!differs.isEmpty())
                return QStringLiteral("the port runs with other settings: ") + differs;
            const SerialRequests::Target& at = p.words;
            const QList<unsigned short> written = SerialSpeeds::Pattern(p.longestWrite, 0x1234);
            QList<unsigned short> values = written;
            QString failure;
            quint16 result = driver->Writer(at.station, at.regType, 0, at.address, p.longestWrite, values);
            if (result != BaseComProtocol::ResultOk)
                failure = QStringLiteral("the write of %1 words gave %2").arg(p.longestWrite).arg(result);
            QList<unsigned short> read;
            if (failure.isEmpty()) {
                result = driver->Read(at.station, at.regType, 0, at.address, p.longestRead, read);
                const QList<unsigned short> expected = p.ReadBack(written);
                const int both = qMin(int(p.longestRead), expected.size());
                if (result != BaseComProtocol::ResultOk || read.size() != p.longestRead
                    || read.mid(0, both) != expected.mid(0, both))
                    failure = QStringLiteral("the read of %1 words gave %2, %3")
                                  .arg(p.longestRead).arg(result).arg(SerialRequests::WordsText(read));
            }
            if (failure.isEmpty() && device->Received().size() != 2 * p.framesPerRequest)
                failure = QStringLiteral("%1 requests reached the device").arg(device->Received().size());
            return failure;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The receive time-out, the delay and the retries of the connection
    // as the user set them, at 1200 baud, where a request takes longer on
    // the line than the time-out: a station that does not answer is asked
    // once and then once per retry, each attempt after the delay and given
    // up the time-out after its request has left the line; the line then
    // serves the station that answers as before.
    void aSilentStationHasItsTimeoutAndRetries_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<quint16>("timeoutMs");
        QTest::addColumn<quint16>("delayMs");
        QTest::addColumn<quint16>("retries");
        for (const char* name : ControllerProtocol::AllNames()) {
            QTest::addRow("%s, 100 ms, no retry", name) << QString::fromLatin1(name) << quint16(100) << quint16(0)
                                                       << quint16(0);
            QTest::addRow("%s, 300 ms, 30 ms delay, 2 retries", name)
                << QString::fromLatin1(name) << quint16(300) << quint16(30) << quint16(2);
        }
    }
    void aSilentStationHasItsTimeoutAndRetries()
    {
        QFETCH(QString, protocol);
        QFETCH(quint16, timeoutMs);
        QFETCH(quint16, delayMs);
        QFETCH(quint16, retries);
        const SerialSpeeds::Format& f = SerialSpeeds::Formats[0];
        // A machine that holds the controller up past the time-out makes an
        // answer late or an attempt more: the run is made again then.
        const QString failure = SerialSpeeds::RunOnRig(protocol, f, timeoutMs, delayMs, retries,
                                                       (qint64(timeoutMs) - 20) * 1'000'000LL,
                                                       [&](SerialSpeeds::Rig& rig, MachineSlip& slip) {
                                                           return SilentStationRun(rig, slip, timeoutMs, delayMs, retries);
                                                       });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Two controllers of the protocol on one line, at stations two apart,
    // and none at the station between them: in round after round each of
    // the two answers with its own words, the station between has no
    // answer (the time-out) and gets nobody's, and a write reaches only
    // the station it names.
    void stationsSharingALine_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("format");
        for (const char* name : { "Delta DVP", "Fatek", "OMRON Host Link", "Panasonic MEWTOCOL", "Siemens PPI" }) {
            for (int f : { 0, 3 })
                QTest::addRow("%s at %s", name, qPrintable(SerialSpeeds::FormatName(SerialSpeeds::Formats[f])))
                    << QString::fromLatin1(name) << f;
        }
    }
    void stationsSharingALine()
    {
        QFETCH(QString, protocol);
        QFETCH(int, format);
        const SerialSpeeds::Format& f = SerialSpeeds::Formats[format];
        const QString failure = MachineSlip::RunAgainOnSlip([&](MachineSlip& slip) -> QString {
            const ControllerProtocol p = ControllerProtocol::Named(protocol);
            PacedLine line(f.baud, 0, f.CharBits());
            if (!line.Start())
                return QStringLiteral("the line did not start");
            StationBus bus(line.FarEnd(), 2);
            if (!bus.Start())
                return QStringLiteral("the bus did not start");
            const SerialRequests::Target& at = p.words;
            const int stations[] = { at.station, at.station + 2 };
            std::unique_ptr<PtyDeviceSimulator> devices[2];
            for (int i = 0; i < 2; ++i) {
                devices[i] = p.deviceAt(bus.StationEnd(i), stations[i]);
                devices[i]->start();
            }
            const std::unique_ptr<BaseComProtocol> driver = p.driver();
            if (!SerialRequests::Open(*driver, line.NearEnd(), 1, f.baudIndex, 0, 0, SerialRequests::TimeoutMs)
                || !driver->SetParameter(f.baudIndex, f.dataBits, f.stopBits, f.parity, SerialRequests::TimeoutMs, 0,
                                         0))
                return QStringLiteral("the driver did not open the line");
            QList<PacedLine::NearEvent> seen;
            SerialRequests::WatchLine(*driver, seen);
            const QString failure = StationsOnOneLine(p, *driver, stations);
            // The bus hands the line's bytes on in a thread of its own: held
            // up, it keeps a request from the controllers or an answer from
            // the driver (seen: a station's read unanswered in 600 ms, every
            // other delay under a millisecond). After a failure it first
            // hands on what it holds, so that its hold is counted.
            if (!failure.isEmpty())
                bus.CatchUp(SerialRequests::CatchUpMs);
            slip.Note("the bus's relay waited for a core", bus.MaxHeldNs(),
                      PtyDeviceSimulator::RequestSilenceMs * 1'000'000LL - PacedLine::CharNs(f.baud));
            for (const std::unique_ptr<PtyDeviceSimulator>& device : devices)
                SerialRequests::NoteSlips(slip, line, *device, seen, !failure.isEmpty(),
                                          (SerialRequests::TimeoutMs - 100) * 1'000'000LL);
            return failure;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Interference on the line spoils one character in the middle of an
    // answer: lost, changed, or a noise character beside it. Without a
    // retry the read fails and gives no values, and the next read has the
    // device's words; with a retry the read itself gets them.
    void aCharacterSpoiltOnTheLine_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("format");
        QTest::addColumn<PacedLine::Upset>("upset");
        const QPair<const char*, PacedLine::Upset> upsets[] = { { "lost", PacedLine::Upset::Drop },
                                                                { "changed", PacedLine::Upset::Change },
                                                                { "added", PacedLine::Upset::Add } };
        for (const char* name : ControllerProtocol::AllNames()) {
            for (const auto& upset : upsets)
                QTest::addRow("%s at 115200 baud, a character %s", name, upset.first)
                    << QString::fromLatin1(name) << 3 << upset.second;
            QTest::addRow("%s at 1200 baud, a character lost", name)
                << QString::fromLatin1(name) << 0 << PacedLine::Upset::Drop;
        }
    }
    void aCharacterSpoiltOnTheLine()
    {
        QFETCH(QString, protocol);
        QFETCH(int, format);
        QFETCH(PacedLine::Upset, upset);
        for (quint16 retries : { 0, 1 }) {
            // A line of its own for each: a pseudo-terminal applies the
            // parity of a port once, glibc then reports the next setting
            // of it as failed (the kernel keeps no parity there).
            const QString failure = SerialSpeeds::RunOnRig(
                protocol, SerialSpeeds::Formats[format], SerialRequests::TimeoutMs, 0, retries,
                (SerialRequests::TimeoutMs - 100) * 1'000'000LL, [&](SerialSpeeds::Rig& rig, MachineSlip&) -> QString {
                const SerialRequests::Target& at = rig.p.words;
                const QList<unsigned short> held = SerialSpeeds::Pattern(2, 0x6162);
                const quint16 written = SerialSpeeds::WriteWords(*rig.driver, at, at.station, held);
                if (written != BaseComProtocol::ResultOk)
                    return QStringLiteral("the write gave %1").arg(written);
                QList<unsigned short> values;
                const QList<unsigned short> expected = rig.p.ReadBack(held).mid(0, 2);
                const auto read = [&] {
                    values.clear();
                    return rig.driver->Read(at.station, at.regType, 0, at.address, 2, values);
                };
                // well inside every protocol's answer (a PPI job's
                // acknowledgement is its first character)
                rig.line.UpsetFarEnd(upset, 5);
                const quint16 spoilt = read();
                const QString seen = QStringLiteral("%1 retries: %2, %3").arg(retries).arg(spoilt)
                                         .arg(SerialRequests::WordsText(values));
                if (retries == 0) {
                    if (spoilt == BaseComProtocol::ResultOk || !values.isEmpty())
                        return QStringLiteral("the spoilt read gave values: ") + seen;
                    const quint16 next = read();
                    if (next != BaseComProtocol::ResultOk)
                        return QStringLiteral("the read after the spoilt one gave %1 (%2)").arg(next).arg(seen);
                } else if (spoilt != BaseComProtocol::ResultOk) {
                    return QStringLiteral("the retry did not get the words: ") + seen;
                }
                if (values != expected)
                    return QStringLiteral("the words read were %1, not %2 (%3)").arg(SerialRequests::WordsText(values))
                        .arg(SerialRequests::WordsText(expected)).arg(seen);
                // the write, the spoilt request and its retry or the read after it
                const int frames = rig.device->Received().size();
                if (frames != 3 * rig.p.framesPerRequest)
                    return QStringLiteral("the controller took %1 frames, not %2 (%3)").arg(frames)
                        .arg(3 * rig.p.framesPerRequest).arg(seen);
                return QString();
            });
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    // An answer that arrives broken up, each character followed by a
    // pause: a pause shorter than the silence that ends a frame at the
    // line's speed (its inter-byte gap and 8 ms) leaves the answer whole;
    // a longer one ends it after its first character, the read fails
    // without values, and the next read, with the pauses gone, has the
    // device's words.
    void anAnswerBrokenUpByPauses_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("silences");
        QTest::addColumn<bool>("whole");
        for (const char* name : ControllerProtocol::AllNames()) {
            for (int f : { 0, 3 }) {
                const QString speed = SerialSpeeds::FormatName(SerialSpeeds::Formats[f]);
                QTest::addRow("%s at %s, pauses of 0.6 silences", name, qPrintable(speed))
                    << QString::fromLatin1(name) << f << 0.6 << true;
                QTest::addRow("%s at %s, pauses of 1.5 silences", name, qPrintable(speed))
                    << QString::fromLatin1(name) << f << 1.5 << false;
            }
        }
    }
    void anAnswerBrokenUpByPauses()
    {
        QFETCH(QString, protocol);
        QFETCH(int, format);
        QFETCH(double, silences);
        QFETCH(bool, whole);
        const SerialSpeeds::Format& f = SerialSpeeds::Formats[format];
        const QString failure = SerialSpeeds::RunOnRig(
            protocol, f, SerialRequests::TimeoutMs, 0, 0, (SerialRequests::TimeoutMs - 100) * 1'000'000LL,
            [&](SerialSpeeds::Rig& rig, MachineSlip& slip) -> QString {
            const ControllerProtocol& p = rig.p;
            PacedLine& line = rig.line;
            BaseComProtocol* driver = rig.driver.get();
            const SerialRequests::Target& at = p.words;
            const QList<unsigned short> held = SerialSpeeds::Pattern(2, 0x5152);
            quint16 result = SerialSpeeds::WriteWords(*driver, at, at.station, held);
            QList<unsigned short> values;
            if (result != BaseComProtocol::ResultOk)
                return QStringLiteral("the write gave %1").arg(result);
            const qint64 silenceNs = SerialRequests::FrameEndSilenceNs(f.baud);
            const qint64 pauseNs = qint64(silences * double(silenceNs));
            line.SetFarEndGapChars(double(pauseNs) / double(line.OwnCharNs()));
            const QList<unsigned short> expected = p.ReadBack(held).mid(0, 2);
            QString failure;
            values.clear();
            result = driver->Read(at.station, at.regType, 0, at.address, 2, values);
            if (whole ? result != BaseComProtocol::ResultOk || values != expected
                      : result == BaseComProtocol::ResultOk || !values.isEmpty())
                failure = QStringLiteral("the read broken up gave %1, %2").arg(result)
                              .arg(SerialRequests::WordsText(values));
            line.SetFarEndGapChars(0);
            // The rest of an answer cut up so is still coming, each
            // character a frame of its own to the line, when the next
            // requests go out: reads fail until it has passed (two seconds,
            // at 1200 baud) and the answers behind it are through, but none
            // takes its characters for values, and then two reads in a row
            // get the device's words.
            int inStep = 0;
            QElapsedTimer clock;
            clock.start();
            while (failure.isEmpty() && inStep < 2 && clock.elapsed() < 15000) {
                values.clear();
                result = driver->Read(at.station, at.regType, 0, at.address, 2, values);
                const bool good = result == BaseComProtocol::ResultOk;
                if ((good && values != expected) || (!good && !values.isEmpty()) || (whole && !good))
                    failure = QStringLiteral("a read after it gave %1, %2").arg(result)
                                  .arg(SerialRequests::WordsText(values));
                inStep = good ? inStep + 1 : 0;
            }
            if (failure.isEmpty() && inStep < 2)
                failure = QStringLiteral("the reads after it did not get in step");
            // what the machine may add to a pause before it reaches the silence
            if (whole)
                slip.Note("a pause inside the broken-up answer stretched", line.MaxStretchToNearNs(),
                          silenceNs - pauseNs - line.OwnCharNs());
            return failure;
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

private:
    // One run of aSilentStationHasItsTimeoutAndRetries on the rig: what went
    // wrong, empty when nothing.
    static QString SilentStationRun(SerialSpeeds::Rig& rig, MachineSlip& slip, quint16 timeoutMs, quint16 delayMs,
                                    quint16 retries)
    {
        const ControllerProtocol& p = rig.p;
        PtyDeviceSimulator* device = rig.device.get();
        BaseComProtocol* driver = rig.driver.get();
        const SerialRequests::Target& at = p.words;
        const QList<unsigned short> held = SerialSpeeds::Pattern(2, 0x4142);
        quint16 result = SerialSpeeds::WriteWords(*driver, at, at.station, held);
        QList<unsigned short> values;
        if (result != BaseComProtocol::ResultOk)
            return QStringLiteral("the write before the silence gave %1").arg(result);
        device->ClearReceived();

        device->SetFault(PtyDeviceSimulator::Fault::Silent);
        values.clear();
        const qint64 askedNs = PacedLine::NowNs();
        result = driver->Read(at.station, at.regType, 0, at.address, 2, values);
        const qint64 tookNs = PacedLine::NowNs() - askedNs;
        if (result != BaseComProtocol::ResultNoAnswer || !values.isEmpty())
            return QStringLiteral("the silent station's read gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
        // The last request went unanswered, so nothing says that the station
        // has taken it in yet: a machine that holds the relay or the
        // station's thread up after the driver gave up (seen under qemu at
        // load: a PPI station that had counted the job but not yet its poll)
        // would make the count short. The requests are counted once both
        // have gone round.
        if (!rig.line.CatchUp(SerialRequests::CatchUpMs) || !device->CatchUp(SerialRequests::CatchUpMs))
            return QStringLiteral("the line or the silent station did not go round");
        const QList<QByteArray> asked = device->Received();
        if (asked.size() != (retries + 1) * p.framesPerRequest)
            return QStringLiteral("%1 requests reached the silent station, %2 expected")
                .arg(asked.size()).arg((retries + 1) * p.framesPerRequest);
        // Each attempt: the delay, the request on the line, the time-out.
        const qint64 requestNs = qint64(asked.first().size()) * rig.line.OwnCharNs();
        const qint64 leastNs = (retries + 1) * (qint64(delayMs + timeoutMs) * 1'000'000 + requestNs);
        const QString took = QStringLiteral("%1 ms, at least %2 ms").arg(tookNs / 1e6).arg(leastNs / 1e6);
        if (tookNs < leastNs - 1'000'000)
            return QStringLiteral("the read gave up early: ") + took;
        // A busy machine may hold the driver's thread up, never by a whole
        // time-out more per attempt; nothing else measures that thread's
        // delays (a loaded two-core run held it 750 ms), so one past that
        // is noted as the machine's and the run is made again.
        const qint64 lateToleratedNs = (retries + 1) * (qint64(timeoutMs) * 1'000'000 + 500'000'000);
        slip.Note("the silent station's read ended after its attempts' time", tookNs - leastNs, lateToleratedNs);
        if (tookNs >= leastNs + lateToleratedNs)
            return QStringLiteral("the read gave up late: ") + took;

        device->SetFault(PtyDeviceSimulator::Fault::None);
        values.clear();
        result = driver->Read(at.station, at.regType, 0, at.address, 2, values);
        if (result != BaseComProtocol::ResultOk || values.mid(0, 1) != p.ReadBack(held).mid(0, 1))
            return QStringLiteral("the read after the silence gave %1, %2").arg(result).arg(SerialRequests::WordsText(values));
        return QString();
    }

    // One run of stationsSharingALine against the controllers at the two
    // stations: what went wrong, empty when nothing.
    static QString StationsOnOneLine(const ControllerProtocol& p, BaseComProtocol& driver, const int (&stations)[2])
    {
        const SerialRequests::Target& at = p.words;
        QList<unsigned short> held[2];
        for (int i = 0; i < 2; ++i) {
            held[i] = SerialSpeeds::Pattern(2, quint16(0x1000 * (i + 1) + 0x21));
            const quint16 result = SerialSpeeds::WriteWords(driver, at, quint8(stations[i]), held[i]);
            if (result != BaseComProtocol::ResultOk)
                return QStringLiteral("the write to station %1 gave %2").arg(stations[i]).arg(result);
        }
        // The two hold other words: had a write reached both, one would
        // show the other's.
        for (int round = 0; round < 3; ++round) {
            for (int station = stations[0]; station <= stations[1]; ++station) {
                QList<unsigned short> values;
                const quint16 result = driver.Read(quint8(station), at.regType, 0, at.address, 2, values);
                const bool between = station == stations[0] + 1;
                const QList<unsigned short> expected =
                    between ? QList<unsigned short>() : p.ReadBack(held[station == stations[0] ? 0 : 1]).mid(0, 2);
                const quint16 wanted = between ? BaseComProtocol::ResultNoAnswer : BaseComProtocol::ResultOk;
                if (result != wanted || values != expected)
                    return QStringLiteral("round %1, station %2: %3, %4").arg(round).arg(station).arg(result)
                        .arg(SerialRequests::WordsText(values));
            }
        }
        return QString();
    }
};

QTEST_GUILESS_MAIN(TestSerialSpeeds)
#include "tst_serialspeeds.moc"
