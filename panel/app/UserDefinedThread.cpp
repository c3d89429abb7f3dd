#include "UserDefinedThread.h"

#include "PanelFormat.h"
#include "PublicFnc.h"
#include "SpcData.h"

#include <QMutexLocker>
#include <termios.h>

ComPort UserDefinedThread::s_ComPort1;
ComPort UserDefinedThread::s_ComPort2;

UserDefinedThread::UserDefinedThread(quint8 port, QDataStream& stream, const MacroLibrary& library,
                                     QObject* parent)
    : QThread(parent)
    , m_Port(port)
    , m_Ops(library.Protocol())
{
    QString driver;
    stream >> driver;
    g_PublicFnc.SetProcotolStr(port, driver);
    m_PortCode = qint16(SpcData::Read(quint16(SettingsBase() + SysReg::PortCodeOffset)));
    qint8 end = 0;
    stream >> end;
    if (stream.status() != QDataStream::Ok || quint8(end) != PanelFormat::EndMarker || !PortOf(port)) {
        ComStatus(StatusBadBlock);
        return;
    }
    m_Stop = false;
    PortOf(port)->SetStopFlag(&m_Stop);
    PortOf(port)->SetComPort(quint8(m_PortCode));
    m_Ops.setFncPtr(m_Protocol, &UserDefinedThread::PutChars, &UserDefinedThread::GetChars,
                    &UserDefinedThread::ClearBuffer, &UserDefinedThread::Sleep);
    start(QThread::InheritPriority);
}

UserDefinedThread::~UserDefinedThread()
{
    stop();
    wait();
    if (ComPort* port = PortOf(m_Port)) {
        port->SetStopFlag(nullptr);
        port->CloseDev();
    }
}

ComPort* UserDefinedThread::PortOf(int port)
{
    return port == 0 ? &s_ComPort1 : port == 1 ? &s_ComPort2 : nullptr;
}

quint16 UserDefinedThread::SettingsBase() const
{
    return m_Port == 0 ? SysReg::Com1Base : SysReg::Com2Base;
}

int UserDefinedThread::PutChars(int port, char* data, int length)
{
    ComPort* com = PortOf(port);
    return com ? com->ComSend(data, quint16(length)) : 0;
}

int UserDefinedThread::GetChars(int port, char* buffer)
{
    ComPort* com = PortOf(port);
    return com ? com->ComRecv(buffer) : 0;
}

void UserDefinedThread::ClearBuffer(int port)
{
    ComPort* com = PortOf(port);
    if (com && com->GetFd() >= 0)
        tcflush(com->GetFd(), TCIOFLUSH);
}

void UserDefinedThread::Sleep(unsigned long ms)
{
    QThread::msleep(ms);
}

bool UserDefinedThread::ParamChage()
{
    const quint16 base = SettingsBase();
    return PortOf(m_Port)->SetParameter(quint8(SpcData::Read(base + 1)), quint8(SpcData::Read(base + 4)),
                                        quint8(SpcData::Read(base + 3)), quint8(SpcData::Read(base + 2)),
                                        SpcData::Read(base + 6));
}

void UserDefinedThread::ComStatus(quint16 code)
{
    SpcData::Writer(quint16(SettingsBase() + SysReg::PortResultOffset), code);
}

void UserDefinedThread::stop()
{
    m_Stop = true;
}

bool UserDefinedThread::IsStop() const
{
    return m_Stop;
}

void UserDefinedThread::Pause(unsigned long ms) const
{
    for (unsigned long slept = 0; slept < ms && !IsStop(); slept += 50)
        QThread::msleep(qMin<unsigned long>(50, ms - slept));
}

void UserDefinedThread::run()
{
    QMutexLocker running(&m_RunMutex);
    while (!ParamChage()) {
        if (IsStop())
            return;
        ComStatus(StatusSettingsFailed);
        Pause(SettingsRetryMs);
    }
    ComStatus(StatusRunning);

    const quint16 changed = SettingsBase();
    for (;;) {
        while (SpcData::Read(changed) != 0 && !IsStop()) {
            if (ParamChage()) {
                SpcData::Writer(changed, 0);
                ComStatus(StatusRunning);
            } else {
                ComStatus(StatusSettingsFailed);
                Pause(SettingsRetryMs);
            }
        }
        if (IsStop())
            return;
        (m_Port == 0 ? m_Ops.runCom1 : m_Ops.runCom2)(m_Protocol);
    }
}
