#pragma once
// A serial port (COM1 or COM2) that runs a protocol the project defines in
// its macros instead of a built-in one. The macro library's protocol object
// talks to the port only through four functions handed to it (put, get,
// clear, sleep); the thread opens and configures the port, then runs the
// port's protocol function over and over, applying changed port settings
// between runs. Its state goes to the port's result register (LW64310,
// LW64360): 0 running, 5 the settings do not apply, 6 a damaged block.
#include "ComPort.h"
#include "MacroLibrary.h"

#include <QDataStream>
#include <QMutex>
#include <QThread>
#include <atomic>

class UserDefinedThread : public QThread
{
    Q_OBJECT
public:
    static constexpr unsigned long SettingsRetryMs = 200;
    enum Status : quint16 { StatusRunning = 0, StatusSettingsFailed = 5, StatusBadBlock = 6 };

    // Reads the user-protocol block of the communication file (driver name,
    // end marker) and starts the thread when it is sound. Port 0 is COM1,
    // 1 COM2. The library must outlive the thread.
    UserDefinedThread(quint8 port, QDataStream& stream, const MacroLibrary& library, QObject* parent = nullptr);
    // Stops the thread; the running protocol function returns first.
    ~UserDefinedThread() override;

    // The hand-over functions of the protocol object.
    static int PutChars(int port, char* data, int length);
    static int GetChars(int port, char* buffer);
    static void ClearBuffer(int port);
    static void Sleep(unsigned long ms);

    // Applies the port's settings registers; false when the port cannot be
    // configured.
    bool ParamChage();
    void ComStatus(quint16 code);

    void stop();
    bool IsStop() const;

protected:
    void run() override;

private:
    static ComPort* PortOf(int port);
    quint16 SettingsBase() const;
    // Sleeps in slices that look at the stop flag.
    void Pause(unsigned long ms) const;

    quint8 m_Port;
    qint16 m_PortCode = 0;
    std::atomic_bool m_Stop { true };
    QMutex m_RunMutex;
    const MacroLibrary::ProtocolOperations& m_Ops;
    alignas(16) unsigned char m_Protocol[64] = {};

    static ComPort s_ComPort1;
    static ComPort s_ComPort2;
};
