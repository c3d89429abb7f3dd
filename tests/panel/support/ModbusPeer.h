#pragma once
// Launches the libmodbus peer (tests/panel/peers) and talks to it line by
// line: an RTU server or client on one end of a pseudo-terminal pair, or a
// TCP server on 127.0.0.1 at a free port. Every wait is bounded; the peer is
// stopped with the object. The peer leads a process group of its own, tied
// to the session through the test: a run whose shell has gone leaves the
// run's group orphaned, and the kernel hangs up a group that is orphaned
// while a member is stopped, which would end a frozen peer or let it go.
#include "GroupProcess.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

class BaseComProtocol;

class ModbusPeer
{
public:
    ModbusPeer() = default;
    ~ModbusPeer();
    ModbusPeer(const ModbusPeer&) = delete;
    ModbusPeer& operator=(const ModbusPeer&) = delete;

    // An RTU server (mode "rtu-server") or client ("rtu-client") on device;
    // a server's tables hold tableSize addresses each (0: the peer's 10000).
    bool StartRtu(const QString& mode, const QString& device, int baud, int station, int tableSize = 0);
    // A TCP server at the port (0: a free one); Port() gives the port it listens on.
    bool StartTcpServer(quint16 port = 0);
    quint16 Port() const { return m_Port; }

    // Sends one command and returns the peer's answer line. A command left
    // unanswered for timeoutMs fails the running test, naming the command,
    // and gives "". Every command carries a number its answer repeats, so an
    // answer that comes after its command was given up is dropped and never
    // read as the answer of a later one.
    QString Command(const QString& line, int timeoutMs = 5000);
    // As Command, but an unanswered command only gives nothing: for a caller
    // who expects the peer not to answer.
    std::optional<QString> Ask(const QString& line, int timeoutMs = 5000);
    // The values of an "OK v1 v2 ..." answer; ok is false for any other answer.
    static QList<quint16> Values(const QString& answer, bool* ok = nullptr);

    // Requests the server has answered since it started; -1 when it does not say.
    long Requests();

    // Server tables: "co", "di", "hr", "ir".
    QList<quint16> Get(const QString& table, int address, int count);
    bool Set(const QString& table, int address, const QList<quint16>& values);
    // From now on the server answers every write that reaches the address of
    // table ("co" or "hr") with the exception; reads are served as before.
    bool Refuse(const QString& table, int address, int exception = 2);
    // From now on the server leaves every write that reaches the address of
    // table ("co" or "hr") unanswered, as a device that drops it; reads are
    // served as before.
    bool Ignore(const QString& table, int address);
    // Write requests that have reached the address, answered or refused; -1
    // when the server does not say.
    long Writes(const QString& table, int address);
    // The first address of every write request to the table ("co" or
    // "hr"), in the order they came.
    QList<quint16> WriteOrder(const QString& table);
    // The read requests the server was sent since the last call, in the
    // order they came, each "function:address:count@station" ("3:100:2@1").
    QStringList Reads();

    void Stop();
    // Freezes the peer's process (SIGSTOP) or lets it run on (SIGCONT): a
    // device that hangs while its network stack still takes requests.
    bool Freeze(bool frozen);
    QString Log() const { return m_Log; }
    // The peer's process, 0 when it does not run.
    qint64 ProcessId() const { return m_Process.processId(); }

private:
    // The state letter of /proc/<pid>/stat ('T' when stopped), '?' when unread.
    static char ProcessState(qint64 pid);
    bool Launch(const QStringList& arguments);
    std::optional<QString> ReadLine(int timeoutMs);

    GroupProcess m_Process;
    quint16 m_Port = 0;
    QString m_Log;
    // The number of the last command sent, and the commands given up on
    // unanswered by their numbers (named in the log when their answer comes).
    quint64 m_Sent = 0;
    QMap<quint64, QString> m_GivenUp;
};

// Frames and lines of the Modbus tests.
namespace ModbusTestFrames {
// Bytes of a hex text; spaces are ignored ("01 03 00 00").
QByteArray Hex(const char* text);
// The frame with its Modbus CRC appended, low byte first.
QByteArray WithCrc(const QByteArray& body);
// Points the panel's COM1 device (port type 1) at device.
void MapCom1(const QString& device);
// Sets the panel's COM1 as the channel thread's tests run it: port type 1 at
// 115200 baud, 8 data bits, with that receive time-out.
void SetCom1(quint16 timeoutMs);
// Single bits packed as the drivers deliver them: bit i in bit i mod 16 of value i / 16.
QList<quint16> PackBits(const QList<quint16>& bits);
// count words of the PLC image from word first, read under its lock.
QList<quint16> ImageWords(int first, int count);
// A poll as the channel thread makes it: the driver reads station 1 and the
// values go into the PLC image from word image on. Returns the driver's result.
quint16 PollIntoImage(BaseComProtocol& driver, quint8 regType, quint8 access, quint16 address, quint16 count,
                      quint16 image);
// A write as the channel thread makes it: the values are put into the PLC
// image from word image on and sent to station 1 from there.
quint16 WriteFromImage(BaseComProtocol& driver, quint8 regType, quint8 access, quint16 address,
                       const QList<quint16>& values, quint16 image);
// Polls count values of the server's table ("hr", "ir", "co", "di") into the
// image from word image on and checks that the image then holds what the
// server holds (bits packed as the drivers deliver them).
void CheckPollMatchesServer(BaseComProtocol& driver, ModbusPeer& server, quint8 regType, quint8 access,
                            quint16 address, quint16 count, const QString& table, quint16 image);
} // namespace ModbusTestFrames
