// The host window's main loop: its timers and file watchers.
#include "BakWidget.h"

#include "AlarmEvent.h"

#include "BarsBuff.h"
#include "BoxButtons.h"
#include "ChangedRegisters.h"
#include "ComThread.h"
#include "GraphBuff.h"
#include "EditRecipeDlg.h"
#include "EditRecipeExchangeDlg.h"
#include "Frame.h"
#include "HsDataSpl.h"
#include "KeyboardHost.h"
#include "LogVarEvent.h"
#include "MacroThread.h"
#include "PanelClock.h"
#include "PublicFnc.h"
#include "ScreenReads.h"
#include "Recipe.h"
#include "RefreshDemand.h"
#include "RegisterMemory.h"
#include "SafeCommit.h"
#include "ScreenInputs.h"
#include "SpcData.h"
#include "SysWarning.h"
#include "TimerThread.h"
#include "UserRight.h"
#include "ProcessRunner.h"
#include "Utility.h"
#include "WinControl.h"

#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <QTimerEvent>

namespace BakWidgetLoop {

// The banner's channels: the port it names and the result register, by
// used-channel entry (3 and 4 are the user protocols of COM1 and COM2).
struct BannerChannel
{
    quint8 port;
    quint16 resultRegister;
};
constexpr BannerChannel BannerChannels[] = {
    {SysWarning::Com1, SysReg::Com1Base + SysReg::PortResultOffset},
    {SysWarning::Com2, SysReg::Com2Base + SysReg::PortResultOffset},
    {SysWarning::Ethernet, SysReg::EthResult},
    {SysWarning::Com1, SysReg::Com1Base + SysReg::PortResultOffset},
    {SysWarning::Com2, SysReg::Com2Base + SysReg::PortResultOffset},
};
// The result codes are set back to success every 31 seconds of banner.
constexpr quint16 BannerClearSeconds = 29;

const char* const CalibrationStyle =
    "QPushButton { background-color:#89AFDE; border-style: outset; border-width: 2px; border-radius: 10px; "
    "border-color: beige; min-width: 5em; min-height: 2em;}";

} // namespace BakWidgetLoop

void BakWidget::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_Timer20ms)
        Tick20ms();
    else if (id == m_Timer100ms)
        Tick100ms();
    else if (id == m_Timer1s)
        Tick1s();
    else if (id == m_Timer300ms)
        Tick300ms();
    else if (id == m_Timer5ms)
        Tick5ms();
    else if (id == m_TimerSecond)
        WakeRefresh(true);
}

void BakWidget::Tick5ms(quint64 ticks)
{
    // Nothing a screen object shows can have changed while no register
    // changed and the 100 ms duty asked for no refresh (it switches screens
    // and windows and moves the language and the rights): then only the
    // objects that time something are refreshed, and, when the blink phase
    // turned, the clock moved (its second, the clock registers of the 1 s
    // duty) or some words of the register memory changed, those that read
    // them. A change that names no word refreshes every object. The counts
    // are read before the refresh, and before the changed words are taken:
    // a change during it is seen on the next tick.
    RefreshDemand::Advance(ticks);
    const quint32 registers = RegisterChanges();
    const quint32 clock = ClockChanges();
    const qint64 second = PanelClock::Second();
    const bool blink = g_PublicFnc.GetFlick();
    quint8 moved = 0;
    bool all = m_RefreshAll;
    if (registers != m_RefreshedRegisters) {
        m_RefreshedRegisters = registers;
        ChangedRegisters::Take();
        if (ChangedRegisters::All())
            all = true;
        else if (!ChangedRegisters::None())
            moved |= ScreenReads::Registers;
    }
    if (!all) {
        if (blink != m_RefreshedBlink)
            moved |= ScreenReads::Blink;
        if (second != m_RefreshedSecond || clock != m_RefreshedClock)
            moved |= ScreenReads::Clock;
        m_RefreshedBlink = blink;
        m_RefreshedSecond = second;
        m_RefreshedClock = clock;
        if (moved) {
            RefreshDemand::InputsMoved(moved);
            Q_EMIT signalUpInputs(moved);
        }
        RefreshDemand::TickHolders();
    } else {
        m_RefreshAll = false;
        m_RefreshedClock = clock;
        m_RefreshedSecond = second;
        m_RefreshedInputs = ScreenInputs::Now();
        m_RefreshedBlink = blink;
        Q_EMIT signalUpControl();
        // every recipe table has read the changed recipe data once
        g_Recipe.SetUpdateTale(false);
    }
    RestWhenQuiet();
}

void BakWidget::RestWhenQuiet()
{
    // An idle panel would otherwise wake 200 times a second for nothing.
    // Whatever can change what the objects show wakes the tick again: a
    // register (any thread, through the register memory's waker, and the
    // tick then runs at once, or at its time when it ran less than 5 ms
    // ago), the clock's next second (a timer), a 100 ms
    // duty that changed what the objects show and an object taking a demand
    // (both here in the GUI thread). An object that acts only every so many
    // ticks wakes it at the tick it is due at.
    if (!m_Timer5ms || m_RefreshAll)
        return;
    const qint64 due = RefreshDemand::TicksToFirstDue();
    if (due == 1 || !ArmRegisterWake(m_RefreshedRegisters))
        return;
    killTimer(m_Timer5ms);
    m_Timer5ms = 0;
    m_RefreshResting = true;
    m_RestDueTicks = due;
    m_RefreshRest.start();
    // Never less than a tick: a clock that stands still (in tests) would
    // wake it without end.
    const qint64 toNextSecond = qBound<qint64>(5, 1000 - PanelClock::NowMs() % 1000, 1000);
    m_TimerSecond = startTimer(int(due > 0 ? qMin(toNextSecond, due * 5) : toNextSecond), Qt::PreciseTimer);
}

void BakWidget::WakeRefresh(bool now)
{
    if (!m_RefreshResting)
        return;
    m_RefreshResting = false;
    DisarmRegisterWake();
    killTimer(m_TimerSecond);
    m_TimerSecond = 0;
    // The ticks it slept through count, as if the 5 ms tick had run: the
    // objects' steps keep their speed and phase. The tick that runs now is
    // the last of them, and never one past the first holder's due tick.
    qint64 slept = qMax<qint64>(1, qRound64(double(m_RefreshRest.elapsed()) / 5));
    if (m_RestDueTicks > 0)
        slept = qMin(slept, m_RestDueTicks);
    RefreshDemand::Advance(quint64(slept - 1));
    m_Timer5ms = startTimer(5, Qt::PreciseTimer);
    // A wake within a tick's time of the last tick waits for the 5 ms tick:
    // while registers change all the time (a device's answers, a PLC's
    // counters), each burst of changes would otherwise have its own tick
    // and its own repaint of the screen, some twice as many as the ticks.
    if (now && m_RefreshRest.elapsed() >= 5)
        Tick5ms();
}

void BakWidget::Tick20ms()
{
    if (!m_AllPolled) {
        m_AllPolled = true;
        for (ComThread* channel : m_Channels) {
            if (channel && !channel->IsPassDone()) {
                m_AllPolled = false;
                break;
            }
        }
    }
    if (!m_MacroThread)
        return;
    m_MacroThread->TimeUpdate(m_AllPolled);
    // A screen without cyclic macros would wake the macro thread 50 times a
    // second for an empty pass; a screen change wakes the tick again.
    if (!m_MacroThread->CyclicDue()) {
        killTimer(m_Timer20ms);
        m_Timer20ms = 0;
        m_MacroRest.start();
    }
}

void BakWidget::SwitchMacroPage(quint8 type, quint16 n)
{
    m_MacroThread->SwitchPage(type, n);
    // not once an error page has stopped the main loop
    if (!m_MacroRest.isValid() || !m_Timer100ms || !m_MacroThread->CyclicDue())
        return;
    m_MacroThread->RestedTicks(quint16(m_MacroRest.elapsed() / 20));
    m_MacroRest.invalidate();
    m_Timer20ms = startTimer(20, Qt::PreciseTimer);
}

void BakWidget::Tick300ms()
{
    if (g_PublicFnc.ReFAlarm() && m_Frame)
        m_Frame->update();
}

void BakWidget::Tick1s()
{
    g_PublicFnc.Refresh1s();
    if (g_BarsBuff.Refresh())
        Q_EMIT signalUpRealBar();
    if (m_Banner)
        RefreshBanner();
}

void BakWidget::RefreshBanner()
{
    using namespace BakWidgetLoop;
    if (!m_Banner->IsExpand() && m_Banner->InWarning()) {
        m_Banner->SetWarning(SysWarning::NoPort, 0);
    } else if (!m_UsedChannels.isEmpty()) {
        const quint8 entry = m_BannerChannel;
        const bool present = entry < 2   ? (m_Channels[entry] || m_Slaves[entry])
                           : entry == 2  ? m_Channels[2] != nullptr
                           : entry <= 4  ? m_UserProtocols[entry - 3] != nullptr
                                         : false;
        if (present)
            m_Banner->SetWarning(BannerChannels[entry].port, SpcData::Read(BannerChannels[entry].resultRegister));
        const int at = m_UsedChannels.indexOf(entry);
        m_BannerChannel = at >= 0 && at + 1 < m_UsedChannels.size() ? m_UsedChannels.at(at + 1)
                                                                      : m_UsedChannels.first();
    }
    if (m_Banner->InWarning()) {
        if (m_BannerSeconds > BannerClearSeconds) {
            m_BannerSeconds = 0;
            ClearCommErr();
        } else {
            ++m_BannerSeconds;
        }
    }
}

bool BakWidget::RefreshAlarms()
{
    bool tablesTold = false;
    if (g_AlarmEvent.ToEmpty()) {
        Q_EMIT signalUpAlameTable();
        tablesTold = true;
    }
    if (g_AlarmEvent.GetNeedUpHsTable()) {
        g_AlarmEvent.SetNeedUpHsTable(false);
        if (!tablesTold)
            Q_EMIT signalUpAlameTable();
        tablesTold = true;
    }
    if (!g_AlarmEvent.Refresh())
        return false;
    Q_EMIT signalUpAlameTable();
    g_PublicFnc.AlarmBell();
    g_AlarmEvent.SetAlarmChange(true);
    if (g_AlarmEvent.HasAlarmDialog())
        g_WinControl.SetDialog(quint16(g_AlarmEvent.AlarmDialog()) & 0xFF, !g_AlarmEvent.GetAlarmIdList().isEmpty());
    return true;
}

void BakWidget::Tick100ms()
{
    // Whatever this duty changes that the objects show asks for a refresh of
    // them all (but a new frame, refreshed as it is shown): an opened or closed window, keyboard or system
    // dialog (whose objects are shown for the first time), a change of the
    // active alarms or of the recipe tables' data, and the inputs of
    // ScreenInputs but the blink phase, whose turn wakes the refresh for
    // the objects that blink. Register stores it makes wake the refresh by
    // themselves.
    bool screens = false;
    if (g_WinControl.FrameRefresh()) {
        // a new frame's objects are refreshed as it is shown
        screens = !SwitchFrame();
    } else {
        // the refresh settles the masks before they are read
        const quint64 dialogs = g_WinControl.DialogRefresh();
        SettleWindows(dialogs, g_WinControl.GetMaxDialog(), g_WinControl.GetDialog(), false);
        const quint64 sysDialogs = g_WinControl.SysDialogRefresh();
        SettleWindows(sysDialogs, g_WinControl.GetMaxSysDialog(), g_WinControl.GetSysDialog(), true);
        screens = dialogs != 0 || sysDialogs != 0;
        if (g_LogVarEvent.Refresh())
            emit signalUpLogTable();
        if (RefreshAlarms())
            screens = true;
        if (m_Sampler) {
            m_Sampler->StartAnewIfDamaged();
            m_Sampler->EmptySql();
        }
        g_PublicFnc.Refresh100ms();
    }
    g_UserRight.ParRefresh();
    RefreshRecipe();
    if (KeyboardHost::Serve(m_Frame, [this] { Q_EMIT signalOpenDialog(); }))
        screens = true;
    ScreenInputs inputs = ScreenInputs::Now();
    const bool blinkTurned = inputs.blinkPhase != m_RefreshedBlink;
    inputs.blinkPhase = m_RefreshedInputs.blinkPhase;
    if (screens || g_Recipe.GetUpdateTable() || inputs != m_RefreshedInputs) {
        m_RefreshAll = true;
        WakeRefresh(false);
    } else if (blinkTurned && m_RefreshResting) {
        // the objects that blink follow the turn at once rather than at a
        // tick of their own 5 ms later: one wake-up instead of two. When the
        // last tick ran less than a tick ago (an object that steps was due
        // just before), the turn is shown within that tick, which the next
        // one follows at its time.
        const bool withinTick = m_RefreshRest.elapsed() < 5;
        WakeRefresh(true);
        if (withinTick)
            Tick5ms(0);
    }

    if (g_PublicFnc.GetCalibrate()) {
        // The box takes the touch that asked for it: the pressed button
        // lets go now, or it would take its next touch for that release.
        Q_EMIT signalOpenDialog();
        QMessageBox question(QMessageBox::Question, QString(),
                             PublicFnc::GetSysLanguage() == QLatin1String("English")
                                 ? QStringLiteral("Do you want to calibrate screen? Need to<br> restart after "
                                                  "calibration to work!")
                                 : QStringLiteral("需要进行屏幕校准? <br>校准后需重启才能生效!"),
                             QMessageBox::Yes | QMessageBox::No, this);
        BoxButtons::Name(&question);
        question.setDefaultButton(QMessageBox::No);
        question.setFocusPolicy(Qt::NoFocus);
        question.setStyleSheet(QLatin1String(BakWidgetLoop::CalibrationStyle));
        if (question.exec() == QMessageBox::Yes) {
            ProcessRunner* runner = ProcessRunner::Instance();
            const bool landscape = g_PublicFnc.Ishorizontal();
            runner->Run(QStringLiteral("ts_calibrate"), {QStringLiteral("-r"), landscape ? "0" : "1"});
            const QString calibration = Utility::s_CalibrateFilePath;
            const QString backup = calibration + (landscape ? "/backup/pointercal_0" : "/backup/pointercal_90");
            // a full disk keeps the earlier backup rather than none
            SafeCommit::Copy(calibration + "/pointercal", backup);
            runner->Run(QStringLiteral("sync"), {});
            runner->Run(QStringLiteral("reboot"), {});
            update();
        }
    }
    if (g_Recipe.GetOrd() == Recipe::CmdEdit)
        OpenRecipeEditorOnCommand();
}

void BakWidget::OpenRecipeEditorOnCommand()
{
    g_Recipe.SetOrd(Recipe::CmdNone);
    if (!g_Recipe.EditRecipe()) {
        Q_EMIT signalOpenDialog();
        const bool english = BoxButtons::English();
        BoxButtons::Ask(this, QMessageBox::Information, QStringLiteral(" "),
                        english ? QStringLiteral("This recipes is not editable") : QStringLiteral("该组配方不可编辑"),
                        QMessageBox::Ok, english);
        return;
    }
    g_WinControl.SaveNowFrame();
    g_WinControl.SetEditRecipeState(1);
    if (m_Frame) {
        DeleteFrame();
        SwitchMacroPage(MacroThread::FrameClosed, 0);
    }
    if (m_RecipeEditor)
        return;
    const quint16 group = g_Recipe.CurrentGroup();
    const quint8 language = g_PublicFnc.GetLanguage();
    const bool updateHidden = HideUdiskWindow();
    if (g_Recipe.Groups().at(group).exchanged)
        m_RecipeEditor = new EditRecipeExchangeDlg(g_Recipe, group, language, this);
    else
        m_RecipeEditor = new EditRecipeDlg(g_Recipe, group, language, this);
    m_RecipeEditor->show();
    RaiseUdiskWindow(updateHidden);
}

void BakWidget::RefreshRecipe()
{
    // A transfer's part of a master slot without a polling thread is done.
    if (g_Recipe.GetComState() != 0) {
        for (int slot = 0; slot < MasterSlots; ++slot) {
            if (slot >= 3 || !m_Channels[slot])
                g_Recipe.ComComplete(quint8(slot + 1));
        }
    }
    g_Recipe.ParRefresh();
}

void BakWidget::SettleWindows(quint64 changed, int count, quint64 open, bool system)
{
    if (changed == 0)
        return;
    for (int n = 0; n < count && n < 64; ++n) {
        if (!(changed & (quint64(1) << n)))
            continue;
        const bool opening = open & (quint64(1) << n);
        if (system)
            opening ? OpenSysDialog(quint8(n)) : CloseSysDialog(quint8(n));
        else
            opening ? OpenDialog(quint8(n)) : CloseDialog(quint8(n));
    }
}

void BakWidget::InitTimerThread()
{
    // Its tasks are the curve-buffer sampling (every 100 ms while the project
    // has curve buffers) and the history sampling (every second while it has
    // history-data groups). The charts learn of new samples through
    // signalUpRealGraph, the history tables through the sampler's
    // signalHsChange, both delivered to them queued.
    if (!m_TimerTasks) {
        m_TimerTasks = new TimerThread;
        if (g_GraphBuff.BufferCount() > 0) {
            m_TimerTasks->AddCountedTask(100, [this](quint32 passes) {
                if (g_GraphBuff.Refresh(int(passes)))
                    Q_EMIT signalUpRealGraph();
            });
        }
        if (m_Sampler && !m_Sampler->IsHsParamEmpty()) {
            HsDataSpl* sampler = m_Sampler;
            m_TimerTasks->AddCountedTask(1000, [sampler](quint32 seconds) { sampler->Refresh(int(seconds)); });
        }
    }
    if (m_TimerTasks->TaskCount() == 0) {
        delete m_TimerTasks;
        m_TimerTasks = nullptr;
        return;
    }
    if (!m_TimerQThread)
        m_TimerQThread = new QThread;
    m_TimerTasks->moveToThread(m_TimerQThread);
    connect(m_TimerQThread, &QThread::started, m_TimerTasks, &TimerThread::slotCreateTimer);
    connect(m_TimerQThread, &QThread::finished, m_TimerTasks, &QObject::deleteLater);
    m_TimerQThread->start(QThread::InheritPriority);
}

void BakWidget::ClearCommErr()
{
    SpcData::Writer(SysReg::Com1Base + SysReg::PortResultOffset, 1);
    SpcData::Writer(SysReg::Com2Base + SysReg::PortResultOffset, 1);
    SpcData::Writer(SysReg::EthResult, 1);
}

bool BakWidget::IsSingleReadFinish() const
{
    for (ComThread* channel : m_Channels) {
        if (channel && channel->IsSingleModel())
            return false;
    }
    return true;
}

bool BakWidget::SingleRead(int list, QVector<SingleReadDone>& done)
{
    if (!IsSingleReadFinish())
        return false;
    done.clear();
    for (ComThread* channel : m_Channels) {
        if (!channel)
            continue;
        const SingleReadDone flag = NewSingleReadDone();
        done.append(flag);
        channel->CallSingleSet(list, flag);
    }
    return true;
}

void BakWidget::slotPressureHandle()
{
    QFile pressure(Utility::s_PressureFilePath);
    if (!pressure.open(QIODevice::ReadOnly))
        return;
    // "0": the finger left the screen
    if (QString::fromLatin1(pressure.readLine()).trimmed() == QLatin1String("0"))
        Q_EMIT signalOpenDialog();
}

void BakWidget::slotSystemRebootHandle()
{
    // the program that made the marker shuts the panel down
    g_PublicFnc.SaveSysRunTime(true);
    const QString system = Utility::SystemPath(QStringLiteral("/usr/param/System"));
    m_SystemWatcher->removePath(system);
    QFile::remove(system + QStringLiteral("/shutdown"));
    m_SystemWatcher->addPath(system);
}
