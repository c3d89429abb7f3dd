#include "SerialRequests.h"

#include "BaseComProtocol.h"
#include "MachineSlip.h"
#include "PacedLine.h"
#include "Utility.h"

#include <QProcessEnvironment>
#include <QtTest>

namespace SerialRequests {

bool Open(BaseComProtocol& driver, const QString& device, quint8 portType, quint8 baudIndex, quint16 retries,
          quint16 delayMs, quint16 timeoutMs)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), device);
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO3"), device);
    Utility::InitPaths(env);
    return driver.SetComPort(portType) && driver.SetParameter(baudIndex, 1, 0, 0, timeoutMs, delayMs, retries);
}

QString WordsText(const QList<unsigned short>& values)
{
    QStringList words;
    for (unsigned short value : values)
        words << QString::number(value, 16);
    return QLatin1Char('[') + words.join(QLatin1Char(' ')) + QLatin1Char(']');
}

qint64 FrameEndSilenceNs(int baud)
{
    const qint64 gapUs = baud <= 1200 ? 35000 : baud <= 2400 ? 18000 : baud <= 4800 ? 9000 : baud <= 9600 ? 5000
                       : baud <= 19200                         ? 3000
                                                               : 2000;
    return (gapUs + 8000) * 1000;
}

qint64 StretchToleranceNs(int baud)
{
    return qMax<qint64>(0, FrameEndSilenceNs(baud) - PacedLine::CharNs(baud));
}

void WatchLine(BaseComProtocol& driver, QList<PacedLine::NearEvent>& events)
{
    Transport* transport = driver.GetTransport();
    if (!transport)
        return;
    transport->SetLineHook([&events](Transport::LineEvent event, int bytes, qint64 ns) {
        const PacedLine::NearEvent::Kind kind = event == Transport::LineEvent::Send ? PacedLine::NearEvent::Send
            : event == Transport::LineEvent::Read                                  ? PacedLine::NearEvent::Read
                                                                                   : PacedLine::NearEvent::Silence;
        events.append({ kind, bytes, ns });
    });
}

void NoteNearPairHold(MachineSlip& slip, const PacedLine& line, const QList<PacedLine::NearEvent>& events)
{
    slip.Note("a byte the relay had handed on had not reached the driver when it ended an answer, after",
              line.MaxHeldOnNearPairNs(events, FrameEndSilenceNs(line.Baud())), NearPairToleranceNs);
}

void CheckFault(BaseComProtocol& driver, PtyDeviceSimulator& simulator, PtyDeviceSimulator::Fault fault,
                const Target& target, quint16 readResult, quint16 writeResult)
{
    simulator.SetFault(fault);
    simulator.start();
    QList<unsigned short> list;
    QCOMPARE(driver.Read(target.station, target.regType, 0, target.address, 2, list), readResult);
    if (readResult != BaseComProtocol::ResultOk)
        QVERIFY(list.isEmpty());
    list = { 1, 2 };
    QCOMPARE(driver.Writer(target.station, target.regType, 0, target.address, 2, list), writeResult);
}

void CheckRefusedWrite(BaseComProtocol& driver, const QString& farEnd, const Target& target, quint8 access,
                       quint16 count, int listSize)
{
    PtyPeer device(farEnd);
    QList<unsigned short> list;
    for (int i = 0; i < listSize; ++i)
        list.append(quint16(i));
    QCOMPARE(driver.Writer(target.station, target.regType, access, target.address, count, list), quint16(3));
    QCOMPARE(device.Read(100), QByteArray());
}

} // namespace SerialRequests
