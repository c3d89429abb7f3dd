/*
 * Runs a Modbus RTU slave in its own thread: run opens and configures the port, then loops over
 * Slave, which receives one frame, has AnswerRequest check it and sends the answer.
 * CheckSlaveReqFram carries out the request on the local words and leaves an answer without CRC in
 * m_Response. The request and response buffers are shared by these steps, so one request must be
 * finished before the next is taken. Outcomes go to the channel's status register through
 * ComStatus, while the stop flag, guarded by its mutex, ends the loop and the waits.
 */
#include "ModbusSlaveThread.h"

#include "ModbusSlaveFrame.h"
#include "PublicFnc.h"

#include "BaseComProtocol.h"
#include "ModbusPdu.h"
#include "SerialSettings.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <cstring>
#include <utility>

ModbusSlaveThread::ModbusSlaveThread(quint8 channel, QDataStream& stream, Transport::LineHook lineHook,
                                     QObject* parent)
    : QThread(parent)
    , m_Channel(channel)
    , m_LineHook(std::move(lineHook))
{
    stream >> m_DriverName;
    // The name is registered before the marker is checked, so it is set even for a block that is
    // then rejected and starts no thread.
    g_PublicFnc.SetProcotolStr(channel, m_DriverName);
    m_PortType = SpcData::Read(quint16(SettingsBase() + SysReg::PortCodeOffset));
    qint8 marker = 0;
    stream >> marker;
    if (stream.status() != QDataStream::Ok || quint8(marker) != BlockEndMarker) {
        ComStatus(StatusBadBlock);
        return;
    }
    m_Stop = false;
    start(QThread::InheritPriority);
}

ModbusSlaveThread::~ModbusSlaveThread()
{
    // The flag must be set before the wait, as run ends only when it sees it. If the thread was
    // never started, wait returns at once.
    stop();
    wait();
}

quint16 ModbusSlaveThread::SettingsBase() const
{
    return m_Channel == 0 ? SysReg::Com1Base : SysReg::Com2Base;
}

void ModbusSlaveThread::stop()
{
    QMutexLocker locker(&m_StopMutex);
    m_Stop = true;
}

bool ModbusSlaveThread::IsStop()
{
    QMutexLocker locker(&m_StopMutex);
    return m_Stop;
}

void ModbusSlaveThread::ComStatus(quint16 code)
{
    // SettingsBase maps every channel but 0 to COM2, so without this test a channel above 1 would
    // overwrite the COM2 status.
    if (m_Channel > 1)
        return;
    SpcData::Writer(quint16(SettingsBase() + SysReg::PortResultOffset), code);
}

bool ModbusSlaveThread::ParamChage()
{
    // There is no port until run has created it.
    if (m_Channel > 1 || !m_Port)
        return false;
    const SerialSettings line = SerialSettings::FromRegisters(SettingsBase());
    return m_Port->SetParameter(line.baudIndex, line.dataBits, line.stopBits, line.parity, line.recvTimeoutMs);
}

void ModbusSlaveThread::run()
{
    // Created here rather than in the constructor, so that the port belongs to the thread that
    // uses it.
    m_Port.reset(new ComPort);
    m_Port->SetComPort(quint8(m_PortType & 0xFF));
    if (m_LineHook)
        m_Port->SetLineHook(m_LineHook);
    QMutexLocker running(&m_RunMutex);

    if (!SetUpPort())
        return;

    const quint16 base = SettingsBase();
    for (;;) {
        if (IsStop())
            return;
        // A non-zero first settings register asks for the port to be configured again. It is
        // cleared only after success, so a failed attempt is repeated after ParamRetryMs.
        if (SpcData::Read(base) != 0) {
            if (!ParamChage()) {
                ComStatus(StatusPortFailed);
                QThread::msleep(ParamRetryMs);
                continue;
            }
            SpcData::Writer(base, 0);
        }
        const quint8 ownStation = quint8(SpcData::Read(quint16(base + SysReg::PortStationOffset)));
        const quint16 result = Slave(ownStation);
        // A result of 0 means nothing came and is not written, so the last outcome stays readable
        // in the register.
        if (result != 0)
            ComStatus(result);
        if (result == StatusRecvFailed) {
            // The device of a line that failed or hung up (an adapter
            // pulled) is opened and set up again, as at the start, once
            // it is back.
            m_Port->CloseDev();
            QThread::msleep(ParamRetryMs);
            if (!SetUpPort())
                return;
        } else if (result == 0) {
            QThread::msleep(10);
        }
    }
}

bool ModbusSlaveThread::SetUpPort()
{
    // The stop request is looked at in every wait, so that a port that
    // cannot be configured never keeps the destructor waiting.
    while (!ParamChage()) {
        // Looked at only after a failed attempt: a port that configures at once reports its start,
        // and the loop in run then sees the stop.
        if (IsStop())
            return false;
        ComStatus(StatusPortFailed);
        QThread::msleep(ParamRetryMs);
    }
    ComStatus(StatusStarted);
    return true;
}

quint16 ModbusSlaveThread::Slave(quint8 ownStation)
{
    if (!m_Port)
        return 0;
    std::memset(m_Request, 0, sizeof m_Request);
    const int received = m_Port->SlaveComRecv(
        m_Request, [this] { return IsStop(); },
        [ownStation](const char* frame, int count) { return ModbusSlaveFrame::FrameLength(ownStation, frame, count); });
    if (received < 0)
        return StatusRecvFailed;
    if (received == 0)
        return 0;
    // An ignored frame gives length 0 and an exception answer is sent like any other, so both end
    // as StatusHandled.
    const int length = AnswerRequest(ownStation, received);
    if (length > 0 && m_Port->ComSend(m_Response, quint16(length)) <= 0)
        return StatusSendFailed;
    return StatusHandled;
}

QByteArray ModbusSlaveThread::Respond(quint8 ownStation, const QByteArray& request)
{
    // Works on the same buffers as Slave and takes no lock, so the two must not overlap.
    std::memset(m_Request, 0, sizeof m_Request);
    const int received = qMin(request.size(), FrameSize);
    std::memcpy(m_Request, request.constData(), size_t(received));
    return QByteArray(m_Response, AnswerRequest(ownStation, received));
}

int ModbusSlaveThread::AnswerRequest(quint8 ownStation, int received)
{
    // A damaged frame may name any station and any function: it is not
    // answered. Nor is a request to another station.
    const quint8 station = quint8(m_Request[0]);
    // This also rejects frames shorter than MinFrame, so a frame that passes has its station and
    // function bytes.
    if (!ModbusSlaveFrame::HasIntactCrc(m_Request, received))
        return 0;
    if (station != ownStation && station != 0)
        return 0;

    std::memset(m_Response, 0, sizeof m_Response);
    int length = received;
    // Turns length from the request's length, CRC included, into the answer's length without CRC.
    CheckSlaveReqFram(ownStation, length);
    // A broadcast is carried out, but no station answers it.
    if (station == 0)
        return 0;

    // The CRC goes low byte first, the order in which HasIntactCrc reads it.
    const quint16 crc = BaseComProtocol::GetCRCCheck(m_Response, quint16(length));
    m_Response[length] = char(crc & 0xFF);
    m_Response[length + 1] = char(crc >> 8);
    return length + 2;
}

quint8 ModbusSlaveThread::Exception(quint8 ownStation, quint8 code, int& length)
{
    m_Response[0] = char(ownStation);
    // Function 3 comes back as 0x83. Only the first three bytes count, so whatever a broken-off
    // read has already stored behind them is not sent.
    m_Response[1] = char(quint8(m_Request[1]) | ModbusPdu::ExceptionFlag);
    m_Response[2] = char(code);
    length = 3;
    return code;
}

quint8 ModbusSlaveThread::WriteRegisters(quint8 ownStation, quint16 address, int quantity, const char* values,
                                         int& length)
{
    // Each register is checked and written in turn: when the third is refused, the first two keep
    // their new values and the master gets an exception.
    for (int i = 0; i < quantity; ++i) {
        const quint16 reg = quint16(address + i);
        const quint16 value = ModbusPdu::Word(values + 2 * i);
        switch (SpcData::CheckAccess(reg, SpcData::AttrWrite, value)) {
        case SpcData::AccessGranted:
            SpcData::Writer(reg, value);
            break;
        case SpcData::AccessRefused:
            return Exception(ownStation, ExcAccess, length);
        case SpcData::AccessOutOfRange:
            return Exception(ownStation, ExcValue, length);
        }
    }
    // The answer echoes the request's first six bytes.
    std::memcpy(m_Response, m_Request, 6);
    length = 6;
    return 0;
}

quint8 ModbusSlaveThread::CheckSlaveReqFram(quint8 ownStation, int& length)
{
    // Four bytes are only station, function and CRC. Slightly longer frames get past this, but the
    // exact length tests below turn them away before their fields are used.
    if (length <= ModbusSlaveFrame::MinFrame)
        return Exception(ownStation, ExcFrame, length);
    const quint8 function = quint8(m_Request[1]);
    const quint16 address = ModbusPdu::Word(m_Request + 2);
    const int quantity = ModbusPdu::Word(m_Request + 4);
    // Registers from address on must lie within LW0 to LW65534.
    const auto beyondLocalWords = [address](int count) { return address + count > LocalWordCount; };

    switch (function) {
    case ModbusPdu::WriteRegister:
    case ModbusSlaveFrame::WriteRegisterAlt:
        if (length != 8)
            return Exception(ownStation, ExcFrame, length);
        // The sum is an int and cannot wrap: address 65530 with 10 registers gives 65540, not 4.
        if (beyondLocalWords(1))
            return Exception(ownStation, ExcRange, length);
        return WriteRegisters(ownStation, address, 1, m_Request + 4, length);

    case ModbusPdu::WriteRegisters:
    case ModbusSlaveFrame::WriteRegistersAlt: {
        const int byteCount = quint8(m_Request[6]);
        // Station, function, address, quantity, byte count and CRC take 9 bytes, so two registers
        // make a frame of 13.
        if (length != byteCount + 9)
            return Exception(ownStation, ExcFrame, length);
        if (quantity < 1 || quantity > MaxWriteRegisters || beyondLocalWords(quantity))
            return Exception(ownStation, ExcRange, length);
        // The values come from the frame's own bytes only.
        if (byteCount != 2 * quantity)
            return Exception(ownStation, ExcFrame, length);
        return WriteRegisters(ownStation, address, quantity, m_Request + 7, length);
    }

    case ModbusPdu::ReadHoldingRegisters:
    case ModbusPdu::ReadInputRegisters: {
        if (length != 8)
            return Exception(ownStation, ExcFrame, length);
        if (quantity < 1 || quantity > MaxReadRegisters || beyondLocalWords(quantity))
            return Exception(ownStation, ExcRange, length);
        m_Response[0] = char(ownStation);
        m_Response[1] = char(function);
        m_Response[2] = char(2 * quantity);
        for (int i = 0; i < quantity; ++i) {
            const quint16 reg = quint16(address + i);
            // One unreadable register turns the whole answer into an exception; no partial data is
            // sent.
            if (SpcData::CheckAccess(reg, SpcData::AttrRead) != SpcData::AccessGranted)
                return Exception(ownStation, ExcAccess, length);
            ModbusPdu::PutWord(m_Response + 3 + 2 * i, SpcData::Read(reg));
        }
        // The longest answer, 125 registers, is 253 bytes here and 255 with the CRC, which
        // m_Response must hold.
        length = 3 + 2 * quantity;
        return 0;
    }

    default:
        return Exception(ownStation, ExcFunction, length);
    }
}
