#pragma once
// The runtime's host window, the one top-level widget of QNPanel. Its
// construction is the project's start-up: it watches the touch-pressure
// file and the shutdown marker's folder, checks the installed version,
// reads the project's parameter, recipe, log, alarm, history-data and
// communication files in that order, loads the macro library, starts one
// thread per used channel slot and builds the start frame. A failure stops the start-up at that
// point with an error page instead of a frame.
//
// Afterwards its timers are the main loop (BakWidgetLoop.cpp): 5 ms object
// refresh (resting while nothing it shows can change), 20 ms macro tick
// (resting while no cyclic macro is due), 100 ms screen switching and services, 300 ms
// alarm flashing, 1 s services and the communication-error banner. Frames,
// pop-up and system windows are built by BakWidgetScreens.cpp.
//
// The USB-stick watcher (BakWidgetUdisk.cpp) offers the stick's update
// packages and says whether the stick can be used. The 100 ms tick also
// serves the keyboard and system-dialog mailbox (KeyboardHost) and tells
// the operation-log tables to read again.
//
// A recipe command 6 replaces the frame by the recipe editor of the current
// group until the editor asks to leave; the frame comes back then.
#include "PanelServices.h"
#include "RecipeEditor.h"
#include "ScreenInputs.h"
#include "ScreenHost.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>
#include <memory>

class ComThread;
class Dialog;
class Frame;
class HsDataSpl;
class MacroLibrary;
class MacroThread;
class ModbusSlaveThread;
class QDataStream;
class QThread;
class SysWarning;
class TimerThread;
class UDiskWidget;
class UdiskWaringMsg;
class UserDefinedThread;

class BakWidget : public QWidget, public ScreenHost
{
    Q_OBJECT
    // sent by the main loop's timers and the screens' changes alone: the
    // screens' objects follow them through one connection each for the run
    Q_CLASSINFO("SignalsOfItsThread", "signalOpenDialog() signalUpAlameTable() signalUpLogTable()")
public:
    static constexpr int MasterSlots = 4;
    static constexpr int ChannelSlots = 6;

    explicit BakWidget(QWidget* parent = nullptr);
    ~BakWidget() override;

    // The start-up reached its end (also when only the start frame failed).
    bool GetInitStatus() const { return m_InitDone; }

    // Reads the parameter file's sections into the services, as the
    // start-up does; true when the file ends where it should.
    static bool ReadParameterSections(QDataStream& stream);

    // Whether the text of the installed version file is accepted: longer
    // than three characters, its characters 2 to 4 a number of at least 109.
    static bool VersionAccepted(const QString& text);

    // Result codes of the channels to success (LW64310, LW64360, LW64405).
    static void ClearCommErr();
    // A single read of every master channel's single-read list `list`;
    // false while one is still under way. done gets one flag per channel.
    bool SingleRead(int list, QVector<SingleReadDone>& done) override;
    bool IsSingleReadFinish() const;

    // The screens (BakWidgetScreens.cpp).
    bool AddControl(QDataStream& stream, QWidget* parent, quint16 screen, bool isFrame);
    bool NewFrame();
    // The frame switch of the 100 ms tick: the current frame goes with its
    // windows, the frame WinControl names now is built.
    bool SwitchFrame();
    void OpenDialog(quint8 n);
    void CloseDialog(quint8 n);
    void OpenSysDialog(quint8 n);
    void CloseSysDialog(quint8 n);
    void OpenErrorMemu(quint16 code, quint16 screen);

    Frame* CurrentFrame() const { return m_Frame; }
    RecipeEditor* OpenRecipeEditor() const { return m_RecipeEditor; }
    SysWarning* Banner() const { return m_Banner; }
    MacroThread* Macros() const { return m_MacroThread; }
    QList<quint8> UsedChannels() const { return m_UsedChannels; }
    bool TimersRunning() const;
    // Whether the 5 ms refresh tick rests: nothing a screen object shows
    // can change before a register, the clock's second, a 100 ms duty that
    // changed what they show (see Tick100ms) or an object's demand wakes it.
    bool RefreshResting() const { return m_RefreshResting; }
    // How long the refresh tick has rested, -1 while it runs.
    qint64 RefreshRestingMs() const { return m_RefreshResting ? m_RefreshRest.elapsed() : -1; }
    // Whether the 20 ms macro tick rests: no cyclic macro is due on the
    // screens shown, until a screen change makes one due.
    bool MacrosResting() const { return m_MacroRest.isValid(); }

Q_SIGNALS:
    void signalUpControl();
    // A 5 ms tick at which only inputs of ScreenReads moved (a mask of
    // them: the blink phase, the clock, words of the register memory): the
    // screens refresh the objects that read them.
    void signalUpInputs(quint8 inputs);
    void signalUpRealGraph();
    void signalUpAlameTable();
    void signalOpenDialog();
    void signalUpRealBar();
    void signalUpLogTable();
    void signalSwitchFrame();

public Q_SLOTS:
    void slotPressureHandle();
    void slotSystemRebootHandle();
    void slotUdiskHandle();

protected:
    void timerEvent(QTimerEvent* event) override;
    // Once the first frame is on the screen, the copy a stick left in at
    // start is owed.
    bool event(QEvent* event) override;

private:
    // The start-up steps; false when an error page ended it.
    bool StartUp();
    // The recipe memory's 100 ms refresh, with the transfer parts of the
    // master slots that have no polling thread done.
    void RefreshRecipe();
    // Recipe command 6: the current group's editor in place of the frame,
    // or the message that the group may not be edited.
    void OpenRecipeEditorOnCommand();
    void WatchPaths();
    // The stick was put in: its packages, its message, the update window.
    void UdiskArrived();
    void UdiskRemoved();
    // The history data and the alarm history written to the stick in full,
    // for the exports the project asks for.
    void CopyStoresToStick();
    // The copy owed to a stick that was in at start, when it still is.
    void CopyStoresAtStart();
    // A new frame, pop-up window or recipe editor would cover the update
    // window: it is hidden while the screen is built (true when it was) and
    // shown on top of it afterwards.
    bool HideUdiskWindow();
    void RaiseUdiskWindow(bool wasHidden);
    // Mounts an exFAT stick that the system mounted as another kind.
    static void MountExFatStick();
    bool ReadParameterFile();
    bool ReadComData();
    // Reads the six channel slots; false when a slot byte is damaged.
    bool ReadChannelSlots(QDataStream& stream);
    bool CreateMasterChannel(quint8 slot, QDataStream& stream);
    void StartTimers();
    void InitTimerThread();
    // Shows the error page of a failed start-up.
    bool StartUpFailed(quint16 code);
    // Builds window n from its file on the current frame; null, after the
    // error page, when the file cannot be read.
    Dialog* BuildWindow(quint8 n, const QString& name, bool showBeforeObjects);

    // The main loop's duties (BakWidgetLoop.cpp).
    // One refresh tick; ticks is what it counts for: 0 for a refresh
    // within the tick that ran last.
    void Tick5ms(quint64 ticks = 1);
    // Stops the 5 ms tick when nothing can change before one of the wakes.
    void RestWhenQuiet();
    // Starts the 5 ms tick again; with now, the tick runs at once as well,
    // unless the last one ran less than a tick's time ago.
    void WakeRefresh(bool now);
    void Tick20ms();
    // A screen change for the macro thread; the macro tick runs again when
    // the change makes a cyclic macro due.
    void SwitchMacroPage(quint8 type, quint16 n);
    void Tick100ms();
    // The alarm scan and what follows a change: the tables, the buzzer,
    // the alarm bars and the alarm pop-up window; true on a change.
    bool RefreshAlarms();
    void Tick300ms();
    void Tick1s();
    void RefreshBanner();
    void SettleWindows(quint64 changed, int count, quint64 open, bool system);
    void DeleteFrame();

    int m_Timer5ms = 0;
    int m_Timer20ms = 0;
    int m_Timer100ms = 0;
    int m_Timer300ms = 0;
    int m_Timer1s = 0;
    // While the refresh rests: the timer that wakes it at the clock's next
    // second or when the first object holding a demand is due.
    int m_TimerSecond = 0;
    bool m_RefreshResting = false;
    // Started when the refresh came to rest, and the ticks from then to the
    // first holder's due tick (0: none holds a demand).
    QElapsedTimer m_RefreshRest;
    qint64 m_RestDueTicks = 0;
    // Started when the macro tick came to rest.
    QElapsedTimer m_MacroRest;
    quint16 m_BannerSeconds = 0;
    // What the last refresh of all screen objects saw (Tick5ms).
    bool m_RefreshAll = true;
    quint32 m_RefreshedRegisters = 0;
    qint64 m_RefreshedSecond = -1;
    ScreenInputs m_RefreshedInputs;
    // the blink phase and the 1 s duty's clock registers the screens'
    // objects last saw
    bool m_RefreshedBlink = true;
    quint32 m_RefreshedClock = 0;
    bool m_ComDataRead = false;
    bool m_AllPolled = false;
    quint8 m_BannerChannel = 0;
    Frame* m_Frame = nullptr;
    QPointer<RecipeEditor> m_RecipeEditor;
    SysWarning* m_Banner = nullptr;
    HsDataSpl* m_Sampler = nullptr;
    // What the screen objects reach: the process's services with this
    // window's sampler and its one-shot reads.
    PanelServices m_Services = PanelServices::Process();
    ComThread* m_Channels[MasterSlots] = {};
    QList<quint8> m_UsedChannels;
    MacroThread* m_MacroThread = nullptr;
    UserDefinedThread* m_UserProtocols[2] = {};
    ModbusSlaveThread* m_Slaves[2] = {};
    bool m_InitDone = false;
    TimerThread* m_TimerTasks = nullptr;
    QThread* m_TimerQThread = nullptr;
    QFileSystemWatcher* m_SystemWatcher = nullptr;
    QFileSystemWatcher* m_PressureWatcher = nullptr;
    QFileSystemWatcher* m_UdiskWatcher = nullptr;
    QPointer<UDiskWidget> m_UdiskWindow;
    QPointer<UdiskWaringMsg> m_UdiskMessage;
    // A stick was in at start: its copy waits for the first frame (and is
    // then queued) unless a stick put in since had its own.
    bool m_StickCopyDue = false;
    bool m_StickCopyQueued = false;
    std::unique_ptr<MacroLibrary> m_Library;
};
