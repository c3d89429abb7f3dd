// The frame and image helpers of the Modbus tests (declared in
// ModbusPeer.h); they drive the panel's drivers, so only tests that link
// the panel's libraries use them.
#include "ModbusPeer.h"

#include "BaseComProtocol.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "StcComDataMap.h"
#include "Utility.h"

#include <QtTest>

namespace ModbusTestFrames {

QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray WithCrc(const QByteArray& body)
{
    const quint16 crc = BaseComProtocol::GetCRCCheck(body.constData(), quint16(body.size()));
    // A CRC of 0x0A84 is appended as the bytes 84 0A.
    return body + char(crc & 0xFF) + char(crc >> 8);
}

void MapCom1(const QString& device)
{
    // The environment handed on holds this one variable alone, not those of the test's own
    // process.
    QProcessEnvironment env;
    env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), device);
    Utility::InitPaths(env);
}

void SetCom1(quint16 timeoutMs)
{
    SpcData::Writer(SysReg::Com1Base + SysReg::PortCodeOffset, 1);
    SpcData::Writer(SysReg::Com1Base + 1, 7);
    SpcData::Writer(SysReg::Com1Base + 4, 1);
    SpcData::Writer(SysReg::Com1Base + 6, timeoutMs);
}

// Bits 0 and 17 set among 18 bits give two words, 1 and 2. Any nonzero entry counts as a set bit,
// and a last group of fewer than 16 leaves its upper bits 0.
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
    // Reading stops at the end of the image, so the list can be shorter than count.
    for (int i = 0; i < count && size_t(first + i) < g_ComWord.size(); ++i)
        words.append(g_ComWord[size_t(first + i)]);
    return words;
}

quint16 PollIntoImage(BaseComProtocol& driver, quint8 regType, quint8 access, quint16 address, quint16 count,
                      quint16 image)
{
    QList<unsigned short> values;
    // The driver is asked before the lock is taken, so the image is not held locked during the
    // exchange. The values are written whatever the result says.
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
    // The count is cut to eight bits here, so the list must stay within 255 values.
    entry.WordCount = quint8(values.size());
    {
        // The inner block releases the write lock before WordRead and the driver call.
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
    // On a mismatch QCOMPARE leaves this function only: the empty list of a failed Get ends the
    // check here, before the driver polls.
    QCOMPARE(values.size(), int(count));
    // With access 1, 20 bits are compared as 2 words.
    const QList<quint16> expected = access == 1 ? PackBits(values) : values;
    QCOMPARE(PollIntoImage(driver, regType, access, address, count, image), quint16(1));
    QCOMPARE(ImageWords(image, expected.size()), expected);
}

} // namespace ModbusTestFrames
