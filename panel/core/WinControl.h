#pragma once
// The screen state of the running panel: which frame is shown and which
// pop-up and system windows are open, and which changes have been asked for
// by operators' buttons, alarms, the recipe editor, the screen saver or a
// PLC register. Nothing here draws: every 100 ms the main loop asks for the
// settled changes (FrameRefresh, DialogRefresh, SysDialogRefresh) and builds
// or removes the screens to follow them.
//
// Screens are named by their position in the project's lists, from 0. The
// open windows are 64-bit masks: windows at position 64 and above never
// open.
//
// One mutex guards the state: besides the GUI thread, the polling threads
// read the current frame and windows when they rebuild their read lists.
#include "HMIPar.h"
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QtGlobal>
#include <memory>

class QSvgRenderer;

// A frame switch by a PLC bit: when the bit takes the trigger value, switch
// to the target frame (action 0) or open the target pop-up window (1).
struct StcBitPLCControl
{
    bool triggerValue = false;
    quint8 target = 0;
    bool reset = false;
    quint8 action = 0;
};

// A frame switch by a PLC word: the value written names the frame (action
// 0) or pop-up window (1) to show; 0xFFFF closes the windows opened so.
struct StcWordPLCControl
{
    bool reset = false;
    quint8 action = 0;
    quint16 openDialog = 0xFFFF;
};

// The open windows of one kind (pop-up or system): the masks of the open
// and of the requested windows.
struct StcWindowMasks
{
    quint8 count = 0;
    quint64 open = 0;
    quint64 requested = 0;

    // Requests window n open or closed; ignored unless n is below the count.
    void Request(quint16 n, bool opening);
    // The windows whose requested state changed; they become open or closed.
    quint64 Settle();
    void Clear() { open = requested = 0; }
};

class WinControl
{
public:
    WinControl();
    ~WinControl();

    // Reads the screens section of the parameter file; false when the
    // stream ran out or the section is damaged.
    bool Init(QDataStream& stream);

    int GetMaxFrame() const;
    int GetMaxDialog() const;
    int GetMaxSysDialog() const;

    // Requests frame n (ignored unless n is below the frame count).
    void SetFrame(quint16 n);
    // Requests pop-up window n open or closed (ignored unless n is below
    // the window count).
    void SetDialog(quint16 n, bool open);
    void SetSysDialog(quint8 n, bool open);

    // The frame shown, the open windows.
    int GetFrame() const;
    quint64 GetDialog() const;
    quint64 GetSysDialog() const;

    // Settles the frame requests (PLC switching, screen saver, recipe
    // editor) and writes the frame registers; true when the frame changed,
    // which also closes every window.
    bool FrameRefresh();
    // The windows whose requested state changed since the last call; the
    // requested state becomes the current one.
    quint64 DialogRefresh();
    quint64 SysDialogRefresh();

    // A press on a frame while the screen saver is shown ends the saver.
    void ScreenSaverPress();
    // Any press resets the idle time of the screen saver.
    void ClearScreenCount();
    // Remembers the current frame to come back to (recipe editor).
    void SaveNowFrame();
    // 0 no recipe editor, 1 open, 2 leave it.
    void SetEditRecipeState(quint8 state);
    quint8 GetEditRecipeState() const;

    // Picture caches of the display objects, kept for the process's life.
    // The renderers handed to SetSVGMap are the cache's own from then on.
    void SetPixmapMap(const QString& path, const QPixmap& pixmap);
    bool GetPixmap(const QString& path, QPixmap& pixmap) const;
    void SetSVGMap(const QString& path, QSvgRenderer* renderer);
    bool GetSVGmap(const QString& path, QSvgRenderer*& renderer) const;

private:
    void WordAddrSwitchFrame();
    void BitAddrSwitchFrame();
    void SetFrameLocked(quint16 n);
    void ClearWindows();
    void WriteFrameRegisters();
    void Clear();

    mutable QMutex m_Mutex;
    qint16 m_MaxFrame = 1;
    quint16 m_Frame = 0;
    quint16 m_RequestedFrame = 0;
    quint8 m_SaverState = 0;
    quint16 m_SavedFrame = 0;
    quint16 m_SaverFrame = 0;
    bool m_SaverEnabled = false;
    quint32 m_SaverLimit = 0;
    quint16 m_IdleCount = 0;
    StcWindowMasks m_Dialogs;
    StcWindowMasks m_SysDialogs;
    std::unique_ptr<HMIPar> m_FrameRegister;
    QList<std::shared_ptr<HMIPar>> m_BitRegisters;
    QList<StcBitPLCControl> m_BitControls;
    QMap<QString, QPixmap> m_Pixmaps;
    QMap<QString, QSvgRenderer*> m_SvgRenderers;
    QList<std::shared_ptr<HMIPar>> m_WordRegisters;
    QList<StcWordPLCControl> m_WordControls;
    quint8 m_EditRecipeState = 0;
};

extern WinControl g_WinControl;
