#pragma once
// The panel as a Modbus RTU slave on COM1 or COM2: a master on the line
// reads and writes the panel's local words with the holding-register
// functions (3 and 4 read, 6 and 65 write one, 16 and 67 write several).
// System registers (LW64000 and up) are read and written only as far as
// their attributes allow (SpcData::CheckAccess).
//
// A frame with a wrong CRC is not answered, nor is a request to another
// station; a broadcast (station 0) is carried out but not answered. The
// outcome of each request goes to the channel's status register
// (LW64310 COM1, LW64360 COM2).
#include "ComPort.h"

#include <QByteArray>
#include <QDataStream>
#include <QMutex>
#include <QThread>
#include <memory>

class ModbusSlaveThread : public QThread
{
    Q_OBJECT
public:
    // Exception codes of the answers.
    enum ExceptionCode : quint8 {
        ExcFunction = 1,       // function not served
        ExcValue = 3,          // value outside the register's range
        ExcAccess = 22,        // register may not be read or written
        ExcRange = 23,         // quantity out of bounds or registers beyond LW65534
        ExcFrame = 24          // frame too short, or its length does not fit the function
    };
    // Status codes written besides the result codes of Slave.
    enum StatusCode : quint16 {
        StatusStarted = 0,
        StatusHandled = 1,     // request answered, or ignored
        StatusPortFailed = 5,
        StatusBadBlock = 6,
        StatusSendFailed = 16,
        StatusRecvFailed = 32
    };
    static constexpr quint8 BlockEndMarker = 0xCD;
    static constexpr int FrameSize = ComPort::SlaveBufferSize;
    static constexpr int MaxReadRegisters = 125;
    static constexpr int MaxWriteRegisters = 123;
    static constexpr unsigned long ParamRetryMs = 200;

    // Reads the slave block of the communication file (driver name, end
    // marker) and starts the thread when the block is sound. lineHook, when
    // set, is told what the port sees of the line (in the slave's thread),
    // for a test that tells the machine's delays from the slave's.
    ModbusSlaveThread(quint8 channel, QDataStream& stream, Transport::LineHook lineHook = {},
                      QObject* parent = nullptr);
    // Stops the thread and waits for it.
    ~ModbusSlaveThread() override;

    // Receives, checks and answers one request; 0 when nothing came.
    quint16 Slave(quint8 ownStation);
    // Checks and carries out one received request (at most FrameSize bytes
    // of it) as Slave does; returns the answer with its CRC, empty when the
    // request is not answered.
    QByteArray Respond(quint8 ownStation, const QByteArray& request);
    // Checks the intact request of length bytes (its CRC already checked)
    // and builds the answer without CRC; length becomes the answer's length.
    // Returns the exception code of the answer, or 0.
    quint8 CheckSlaveReqFram(quint8 ownStation, int& length);
    // Configures the port from the channel's settings registers.
    bool ParamChage();
    void ComStatus(quint16 code);

    void stop();
    bool IsStop();

    // The driver name of the block, for the communication-error banner.
    QString DriverName() const { return m_DriverName; }

protected:
    void run() override;

private:
    quint16 SettingsBase() const;
    // Configures the port until it succeeds (status 5 and a retry every
    // ParamRetryMs while it fails), then reports the start; false when a
    // stop request ended the retries.
    bool SetUpPort();
    // Answers the `received` bytes in the request buffer into the response
    // buffer; returns the answer's length with CRC, 0 for no answer.
    int AnswerRequest(quint8 ownStation, int received);
    quint8 Exception(quint8 ownStation, quint8 code, int& length);
    quint8 WriteRegisters(quint8 ownStation, quint16 address, int quantity, const char* values, int& length);

    quint8 m_Channel;
    quint16 m_PortType = 0;
    bool m_Stop = false;
    QMutex m_RunMutex;
    QMutex m_StopMutex;
    std::unique_ptr<ComPort> m_Port;
    const Transport::LineHook m_LineHook;
    char m_Response[FrameSize] = {};
    char m_Request[FrameSize] = {};
    QString m_DriverName;
};
