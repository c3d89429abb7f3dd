#include "MacroThread.h"

#include "DataAccess.h"
#include "PanelFormat.h"

#include <QMutexLocker>

namespace {
constexpr int WindowBits = 64;

// A macro's run in this thread, and whether it has read a register its
// device is to deliver and has not yet. Such a run computes from the
// image's 0 rather than from the device, so none of its writes to a device
// is made: for a cyclic macro a later run on the delivered value makes
// them. Its writes into the panel's own memory go, so that a macro that
// watches for a device that does not answer can still show it. A cyclic
// run is one RunMacro call; the init and close macros of one screen change
// run in one SwitchMacro call, and each marks its own start (the library's
// read of PanelFormat::MacroRunMark), so that each is held on its own
// reads only. A library without the marks holds none of them. The
// user-defined protocols call the same register functions in threads of
// their own, outside any run.
thread_local bool t_InRun = false;
thread_local bool t_ReadAwaited = false;
thread_local bool t_InSwitch = false;

bool IsRunMark(unsigned short address, unsigned short sendCode, unsigned short attribute)
{
    return address == PanelFormat::MacroRunMark && sendCode == PanelFormat::MacroRunMark
           && attribute == PanelFormat::MacroRunMark;
}

template<typename T>
T MacroRead(unsigned short address, unsigned short sendCode, unsigned short attribute)
{
    if (IsRunMark(address, sendCode, attribute)) {
        if (t_InSwitch) {
            t_InRun = true;
            t_ReadAwaited = false;
        }
        return T();
    }
    if (t_InRun && !t_ReadAwaited && DataAwaited(address, attribute))
        t_ReadAwaited = true;
    return DataRead<T>(address, sendCode, attribute);
}

template<typename T>
void MacroWrite(unsigned short address, unsigned short sendCode, unsigned short attribute, T value)
{
    if (t_InRun && t_ReadAwaited && RegAttr::Area(attribute) == RegAttr::AreaPlc)
        return;
    DataWriteMacro<T>(address, sendCode, attribute, value);
}

// Runs one cyclic macro with its writes held back while it reads awaited values.
void RunCyclic(MacroObject& macro, unsigned char type, unsigned short page, unsigned short number, quint16 tick,
               bool ready)
{
    t_InRun = true;
    t_ReadAwaited = false;
    macro.RunMacro(type, page, number, tick, ready);
    t_InRun = false;
}

// Runs init or close macros; each that marks its start is held as a cyclic run.
void RunSwitch(MacroObject& macro, quint8 type, quint16 n)
{
    t_InSwitch = true;
    t_InRun = false;
    t_ReadAwaited = false;
    macro.SwitchMacro(type, n);
    t_InRun = false;
    t_InSwitch = false;
}
// ReadTick's window for the global and frame macros.
constexpr int NoWindow = -1;
constexpr int FrameWindow = -2;
} // namespace

MacroThread::MacroThread(const MacroLibrary& library, QObject* parent)
    : QThread(parent)
    , m_Macro(library)
{
    m_Macro.SetFncPtr(MacroRead<bool>, MacroRead<unsigned short>, MacroRead<short>, MacroRead<unsigned int>,
                      MacroRead<int>, MacroRead<float>, MacroWrite<bool>, MacroWrite<unsigned short>,
                      MacroWrite<short>, MacroWrite<unsigned int>, MacroWrite<int>, MacroWrite<float>);
}

MacroThread::~MacroThread()
{
    stop();
    // Wakes the thread whenever it waits, until it has ended.
    while (!wait(10)) {
        if (m_RunMutex.tryLock()) {
            m_Wake.wakeAll();
            m_RunMutex.unlock();
        }
    }
}

void MacroThread::TimeUpdate(bool allPolled)
{
    {
        QMutexLocker lock(&m_StateMutex);
        ++m_Tick;
        if (allPolled) {
            m_GlobalReady = true;
            m_FrameReady = true;
            m_WindowReady = m_OpenWindows;
        }
    }
    // Only a waiting thread is woken; during a pass the tick only counts.
    if (m_RunMutex.tryLock()) {
        m_Wake.wakeAll();
        m_RunMutex.unlock();
    }
}

bool MacroThread::CyclicDue()
{
    quint16 frame = 0;
    quint64 open = 0;
    {
        QMutexLocker lock(&m_StateMutex);
        frame = m_Frame;
        open = m_OpenWindows;
    }
    // as MacroRun walks them
    if (m_Macro.MacroLen(GlobalStart, 0) > 0 || m_Macro.MacroLen(1, frame) > 0)
        return true;
    for (int p = 0; p < WindowBits; ++p) {
        if ((open & (quint64(1) << p)) && m_Macro.MacroLen(2, quint16(p)) > 0)
            return true;
    }
    return false;
}

void MacroThread::RestedTicks(quint16 ticks)
{
    QMutexLocker lock(&m_StateMutex);
    m_Tick = quint16(m_Tick + ticks);
}

void MacroThread::SwitchPage(quint8 type, quint16 n)
{
    {
        QMutexLocker lock(&m_StateMutex);
        m_Alter = true;
    }
    QMutexLocker run(&m_RunMutex);
    QMutexLocker lock(&m_StateMutex);
    switch (type) {
    case FrameOpened:
        m_Frame = n;
        RunSwitch(m_Macro, FrameOpened, n);
        break;
    case FrameClosed:
        for (int p = 0; p < WindowBits; ++p) {
            if (m_OpenWindows & (quint64(1) << p))
                RunSwitch(m_Macro, DialogClosed, quint16(p));
        }
        m_OpenWindows = 0;
        RunSwitch(m_Macro, FrameClosed, m_Frame);
        break;
    case DialogOpened:
        if (n < WindowBits)
            m_OpenWindows |= quint64(1) << n;
        RunSwitch(m_Macro, DialogOpened, n);
        break;
    case DialogClosed:
        if (n < WindowBits)
            m_OpenWindows &= ~(quint64(1) << n);
        RunSwitch(m_Macro, DialogClosed, n);
        break;
    default:
        RunSwitch(m_Macro, type, n);
        break;
    }
}

void MacroThread::stop()
{
    QMutexLocker lock(&m_StateMutex);
    m_Stop = true;
}

bool MacroThread::IsStop()
{
    QMutexLocker lock(&m_StateMutex);
    return m_Stop;
}

bool MacroThread::Isalter()
{
    QMutexLocker lock(&m_StateMutex);
    return m_Stop || m_Alter;
}

quint16 MacroThread::Tick()
{
    QMutexLocker lock(&m_StateMutex);
    return m_Tick;
}

quint64 MacroThread::OpenWindows()
{
    QMutexLocker lock(&m_StateMutex);
    return m_OpenWindows;
}

void MacroThread::run()
{
    m_RunMutex.lock();
    for (;;) {
        {
            QMutexLocker lock(&m_StateMutex);
            m_Alter = false;
        }
        MacroRun();
        if (IsStop())
            break;
        m_Wake.wait(&m_RunMutex);
    }
    m_RunMutex.unlock();
}

void MacroThread::ReadTick(quint16& tick, bool& ready, int window)
{
    QMutexLocker lock(&m_StateMutex);
    tick = m_Tick;
    if (window == NoWindow)
        ready = m_GlobalReady;
    else if (window == FrameWindow)
        ready = m_FrameReady;
    else
        ready = (m_WindowReady >> window) & 1;
}

void MacroThread::MacroRun()
{
    quint16 tick = 0;
    bool ready = false;
    const unsigned short globals = m_Macro.MacroLen(GlobalStart, 0);
    for (unsigned short i = 0; i < globals; ++i) {
        if (Isalter())
            return;
        ReadTick(tick, ready, NoWindow);
        RunCyclic(m_Macro, 0, 0, i, tick, ready);
    }

    quint16 frame = 0;
    quint64 open = 0;
    {
        QMutexLocker lock(&m_StateMutex);
        frame = m_Frame;
        open = m_OpenWindows;
    }
    const unsigned short frameMacros = m_Macro.MacroLen(1, frame);
    for (unsigned short i = 0; i < frameMacros; ++i) {
        if (Isalter())
            return;
        ReadTick(tick, ready, FrameWindow);
        RunCyclic(m_Macro, 1, frame, i, tick, ready);
    }

    for (int p = 0; p < WindowBits; ++p) {
        if (!(open & (quint64(1) << p)))
            continue;
        const unsigned short windowMacros = m_Macro.MacroLen(2, quint16(p));
        for (unsigned short i = 0; i < windowMacros; ++i) {
            if (Isalter())
                return;
            ReadTick(tick, ready, p);
            RunCyclic(m_Macro, 2, quint16(p), i, tick, ready);
        }
    }
}
