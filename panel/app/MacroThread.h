#pragma once
// Runs the project's macros: the cyclic macros of the global set, of the
// current frame and of the open pop-up windows in a thread of its own, one
// pass per 20 ms tick of the main loop, and the init and close macros of
// the pages when the screens change (in the GUI thread).
//
// Init and close macros never run while a cyclic macro runs: a screen
// change ends the running pass at its next macro and waits for it before
// it runs them, so the library's macros never run at the same time.
//
// A run of a cyclic macro that reads a PLC register its device is polled
// for and has not delivered yet (DataAwaited) makes none of its writes to
// the PLC image from that read on: it would compute them from the image's
// 0. So does the run of an init or close macro that marks its start (the
// library's read of PanelFormat::MacroRunMark), each on its own reads,
// although a screen change runs all of a screen's in one call. A register
// no read map holds (one only the panel's own writes fill) never holds a
// run back.
//
// Locking: the state mutex guards the fields; the run mutex is held by the
// thread for a whole pass and by a screen change for its init and close
// macros; the thread waits for the next tick with the run mutex released.
#include "MacroObject.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class MacroThread : public QThread
{
    Q_OBJECT
public:
    // Screen changes of SwitchPage.
    enum PageChange : quint8 { GlobalStart = 0, FrameOpened = 1, FrameClosed = 2, DialogOpened = 3, DialogClosed = 4 };

    // Builds the library's macro object and hands it the register access
    // functions. The library must outlive the thread.
    MacroThread(const MacroLibrary& library, QObject* parent = nullptr);
    // Stops the thread, waits for it and destroys the macro object.
    ~MacroThread() override;

    // The 20 ms tick: allPolled tells whether every polling thread has
    // read its read list once since the last screen change.
    void TimeUpdate(bool allPolled);
    // Whether a pass would run a cyclic macro now: a global one, one of the
    // current frame or one of an open window. While none is due the host
    // may stop its ticks; the library's counts never change.
    bool CyclicDue();
    // The ticks that passed while the host let them rest: the tick goes on
    // counting time as if they had come, without a pass.
    void RestedTicks(quint16 ticks);
    // A screen change, in the GUI thread; runs the page's init or close
    // macros.
    void SwitchPage(quint8 type, quint16 n);

    void stop();
    bool IsStop();
    // Stop or a screen change: a running pass ends at its next macro.
    bool Isalter();

    quint16 Tick();
    quint64 OpenWindows();

protected:
    void run() override;

private:
    void MacroRun();
    // The tick and a ready flag, read together just before a macro runs.
    void ReadTick(quint16& tick, bool& ready, int window);

    bool m_Stop = false;
    bool m_Alter = false;
    quint16 m_Tick = 0;
    bool m_GlobalReady = false;
    bool m_FrameReady = false;
    quint16 m_Frame = 0;
    quint64 m_OpenWindows = 0;
    quint64 m_WindowReady = 0;
    QMutex m_RunMutex;
    QWaitCondition m_Wake;
    QMutex m_StateMutex;
    MacroObject m_Macro;
};
