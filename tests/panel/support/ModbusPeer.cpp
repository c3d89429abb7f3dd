#include "ModbusPeer.h"

#include "BaseComProtocol.h"
#include "RegisterMemory.h"
#include "StcComDataMap.h"
#include "Utility.h"

#include <QElapsedTimer>
#include <QtTest>
#include <QProcessEnvironment>

ModbusPeer::~ModbusPeer()
{
    Stop();
}

bool ModbusPeer::Launch(const QStringList& arguments)
{
    m_Process.start(QStringLiteral(QNP_MODBUS_PEER), arguments);
    return m_Process.waitForStarted(5000);
}

bool ModbusPeer::StartRtu(const QString& mode, const QString& device, int baud, int station)
{
    if (!Launch({ mode, device, QString::number(baud), QString::number(station) }))
        return false;
    return ReadLine(5000) == QLatin1String("READY");
}

bool ModbusPeer::StartTcpServer(quint16 port)
{
    QStringList arguments { QStringLiteral("tcp-server") };
    if (port != 0)
        arguments.append(QString::number(port));
    if (!Launch(arguments))
        return false;
    const QString line = ReadLine(5000);
    if (!line.startsWith(QLatin1String("PORT ")))
        return false;
    m_Port = quint16(line.mid(5).toUInt());
    return m_Port != 0;
}

QString ModbusPeer::ReadLine(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_Process.canReadLine()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || m_Process.state() == QProcess::NotRunning)
            break;
        m_Process.waitForReadyRead(int(left));
    }
    m_Log += QString::fromLocal8Bit(m_Process.readAllStandardError());
    if (!m_Process.canReadLine())
        return QString();
    return QString::fromLocal8Bit(m_Process.readLine()).trimmed();
}

QString ModbusPeer::Command(const QString& line, int timeoutMs)
{
    if (m_Process.state() != QProcess::Running)
        return QString();
    m_Process.write(line.toLocal8Bit() + '\n');
    m_Process.waitForBytesWritten(timeoutMs);
    return ReadLine(timeoutMs);
}

QList<quint16> ModbusPeer::Values(const QString& answer, bool* ok)
{
    const QStringList parts = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<quint16> values;
    const bool good = !parts.isEmpty() && parts.first() == QLatin1String("OK");
    if (good) {
        for (int i = 1; i < parts.size(); ++i)
            values.append(quint16(parts.at(i).toUInt()));
    }
    if (ok)
        *ok = good;
    return values;
}

QList<quint16> ModbusPeer::Get(const QString& table, int address, int count)
{
    return Values(Command(QStringLiteral("get %1 %2 %3").arg(table).arg(address).arg(count)));
}

bool ModbusPeer::Set(const QString& table, int address, const QList<quint16>& values)
{
    QString line = QStringLiteral("set %1 %2").arg(table).arg(address);
    for (quint16 v : values)
        line += QLatin1Char(' ') + QString::number(v);
    return Command(line) == QLatin1String("OK");
}

long ModbusPeer::Requests()
{
    const QString answer = Command(QStringLiteral("requests"));
    bool ok = false;
    const long count = answer.startsWith(QLatin1String("OK ")) ? answer.mid(3).toLong(&ok) : -1;
    return ok ? count : -1;
}

void ModbusPeer::Stop()
{
    if (m_Process.state() == QProcess::NotRunning)
        return;
    m_Process.write("quit\n");
    m_Process.closeWriteChannel();
    if (!m_Process.waitForFinished(2000)) {
        m_Process.kill();
        m_Process.waitForFinished(2000);
    }
}

namespace ModbusTestFrames {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray WithCrc(const QByteArray& body)
{
    const quint16 crc = BaseComProtocol::GetCRCCheck(body.constData(), quint16(body.size()));
    return body + char(crc & 0xFF) + char(crc >> 8);
}

void MapCom1(const QString& device)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), device);
    Utility::InitPaths(env);
}

QList<quint16> PackBits(const QList<quint16>& bits)
{
    QList<quint16> values;
    for (int i = 0; i < bits.size(); ++i) {
        if (i % 16 == 0)
            values.append(0);
        if (bits.at(i))
            values.last() |= quint16(1u << (i % 16));
    }
    return values;
}

QList<quint16> ImageWords(int first, int count)
{
    QReadLocker lock(&g_ComDateLock);
    QList<quint16> words;
    for (int i = 0; i < count && size_t(first + i) < g_ComWord.size(); ++i)
        words.append(g_ComWord[size_t(first + i)]);
    return words;
}

quint16 PollIntoImage(BaseComProtocol& driver, quint8 regType, quint8 access, quint16 address, quint16 count,
                      quint16 image)
{
    QList<unsigned short> values;
    const quint16 result = driver.Read(1, regType, access, address, count, values);
    StcComDataMap entry;
    entry.RegCode = regType;
    entry.ImageAddr = image;
    QWriteLocker lock(&g_ComDateLock);
    entry.WordWrite(values);
    return result;
}

quint16 WriteFromImage(BaseComProtocol& driver, quint8 regType, quint8 access, quint16 address,
                       const QList<quint16>& values, quint16 image)
{
    StcComDataMap entry;
    entry.RegCode = regType;
    entry.ImageAddr = image;
    entry.WordCount = quint8(values.size());
    {
        QWriteLocker lock(&g_ComDateLock);
        entry.WordWrite(values);
    }
    QList<unsigned short> fromImage;
    entry.WordRead(fromImage);
    return driver.Writer(1, regType, access, address, quint16(fromImage.size()), fromImage);
}

void CheckPollMatchesServer(BaseComProtocol& driver, ModbusPeer& server, quint8 regType, quint8 access,
                            quint16 address, quint16 count, const QString& table, quint16 image)
{
    const QList<quint16> values = server.Get(table, address, count);
    QCOMPARE(values.size(), int(count));
    const QList<quint16> expected = access == 1 ? PackBits(values) : values;
    QCOMPARE(PollIntoImage(driver, regType, access, address, count, image), quint16(1));
    QCOMPARE(ImageWords(image, expected.size()), expected);
}

} // namespace ModbusTestFrames
