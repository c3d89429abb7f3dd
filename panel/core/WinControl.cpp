/*
 * Decides which frame is shown and which windows are open over it. SetFrame, SetDialog,
 * SetSysDialog and the device registers only record requests; FrameRefresh, DialogRefresh and
 * SysDialogRefresh carry them out and report what changed. The screen saver runs inside
 * FrameRefresh, with state 0 for off, 1 for shown and 2 for leaving. One mutex guards all this and
 * the picture maps, and the helpers that take no lock rely on their caller holding it.
 */
#include "WinControl.h"

#include "SpcData.h"

#include <QMutexLocker>
#include <QSvgRenderer>

WinControl g_WinControl;

namespace {

quint64 Bit(int n)
{
    // Shifting a 64-bit value by 64 or more is undefined, so such a number gives an empty mask
    // instead. The marker 0xFFFF for no dialog ends up here as well.
    return n >= 0 && n < 64 ? quint64(1) << n : 0;
}

// The idle time of the screen saver in 100 ms ticks, from its minutes.
quint32 SaverLimit(bool enabled, quint16 minutes)
{
    // A limit of 0 means no saver, and 0 minutes gives it too. 5 minutes make 3000 ticks, and
    // anything above 60 is held at one hour, 36000.
    if (!enabled)
        return 0;
    return minutes > 60 ? 36000 : quint32(minutes) * 600;
}

} // namespace

void StcWindowMasks::Request(quint16 n, bool opening)
{
    // Only the wish is recorded; the open mask stays as it is until Settle. A number outside the
    // project's windows is ignored.
    if (n >= count)
        return;
    requested = opening ? (requested | Bit(n)) : (requested & ~Bit(n));
}

quint64 StcWindowMasks::Settle()
{
    // The result has a bit for each window that opened or closed: open 0011 and requested 0110
    // give 0101. A window requested and withdrawn between two calls does not show up.
    const quint64 changed = open ^ requested;
    open = requested;
    return changed;
}

WinControl::WinControl() = default;
WinControl::~WinControl()
{
    qDeleteAll(m_SvgRenderers);
}

bool WinControl::Init(QDataStream& stream)
{
    qint8 dialogs = 0, sysDialogs = 0, flags = 0;
    qint16 frames = 0, start = 0, saverFrame = 0;
    bool saverOn = false;
    stream >> dialogs >> sysDialogs >> frames >> start >> saverFrame >> saverOn >> flags;

    QMutexLocker lock(&m_Mutex);
    Clear();
    m_Dialogs.count = quint8(dialogs);
    m_SysDialogs.count = quint8(sysDialogs);
    m_MaxFrame = qMax<qint16>(frames, 0);
    // A position outside the frame list (a project that keeps -1 for none
    // writes it so) names no frame file: the panel would open on an error
    // page, or the saver switch to one. The first frame stands in, as the
    // editor puts a removed start or saver frame on it.
    const auto inList = [this](qint16 position) {
        return position >= 0 && position < m_MaxFrame ? quint16(position) : quint16(0);
    };
    // All three start equal, so the first FrameRefresh sees no frame change unless something else
    // asks for one.
    m_Frame = m_RequestedFrame = m_SavedFrame = inList(start);
    m_SaverFrame = inList(saverFrame);
    m_SaverEnabled = saverOn;
    if (flags & 1)
        m_FrameRegister.reset(new HMIPar(stream));
    if (flags & 2) {
        qint8 count = 0;
        stream >> count;
        // The count is a byte taken as unsigned, up to 255. The status test ends the loop at the
        // first failed read, so a stream cut short does not fill the lists with empty entries.
        for (int i = 0; i < quint8(count) && stream.status() == QDataStream::Ok; ++i) {
            auto reg = std::make_shared<HMIPar>(stream);
            StcWordPLCControl control;
            qint8 action = 0;
            stream >> control.reset >> action;
            control.action = quint8(action);
            m_WordRegisters.append(reg);
            m_WordControls.append(control);
        }
    }
    if (flags & 4) {
        qint8 count = 0;
        stream >> count;
        for (int i = 0; i < quint8(count) && stream.status() == QDataStream::Ok; ++i) {
            auto reg = std::make_shared<HMIPar>(stream);
            StcBitPLCControl control;
            qint8 target = 0, action = 0;
            stream >> control.triggerValue >> target >> control.reset >> action;
            control.target = quint8(target);
            control.action = quint8(action);
            // A bit that holds the trigger value at start counts as an edge.
            reg->SetLastValue(control.triggerValue ? 0 : 1);
            m_BitRegisters.append(reg);
            m_BitControls.append(control);
        }
    }
    return stream.status() == QDataStream::Ok;
}

void WinControl::Clear()
{
    // Runs under the lock Init holds. The picture maps are left as they are.
    m_SaverState = 0;
    m_IdleCount = 0;
    ClearWindows();
    m_EditRecipeState = 0;
    m_FrameRegister.reset();
    m_BitRegisters.clear();
    m_BitControls.clear();
    m_WordRegisters.clear();
    m_WordControls.clear();
}

int WinControl::GetMaxFrame() const
{
    QMutexLocker lock(&m_Mutex);
    return m_MaxFrame;
}

int WinControl::GetMaxDialog() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Dialogs.count;
}

int WinControl::GetMaxSysDialog() const
{
    QMutexLocker lock(&m_Mutex);
    return m_SysDialogs.count;
}

void WinControl::SetFrame(quint16 n)
{
    QMutexLocker lock(&m_Mutex);
    SetFrameLocked(n);
}

void WinControl::SetFrameLocked(quint16 n)
{
    // A position outside the frame list is ignored. The last valid request before a refresh wins.
    if (qint32(n) < m_MaxFrame)
        m_RequestedFrame = n;
}

void WinControl::SetDialog(quint16 n, bool open)
{
    QMutexLocker lock(&m_Mutex);
    m_Dialogs.Request(n, open);
}

void WinControl::SetSysDialog(quint8 n, bool open)
{
    QMutexLocker lock(&m_Mutex);
    m_SysDialogs.Request(n, open);
}

int WinControl::GetFrame() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Frame;
}

quint64 WinControl::GetDialog() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Dialogs.open;
}

quint64 WinControl::GetSysDialog() const
{
    QMutexLocker lock(&m_Mutex);
    return m_SysDialogs.open;
}

void WinControl::ClearWindows()
{
    m_Dialogs.Clear();
    m_SysDialogs.Clear();
}

bool WinControl::FrameRefresh()
{
    QMutexLocker lock(&m_Mutex);
    // The registers are read first, so that a frame they ask for is shown in this same call. The
    // bits come after the words and can replace a word's request.
    WordAddrSwitchFrame();
    BitAddrSwitchFrame();

    bool changed = false;
    // A requested frame comes before the saver: it also ends a shown saver, without going back to
    // the saved frame.
    if (m_Frame != m_RequestedFrame) {
        m_Frame = m_RequestedFrame;
        m_IdleCount = 0;
        m_SaverState = 0;
        ClearWindows();
        changed = true;
    } else if (m_SaverState == 2 || m_EditRecipeState == 2) {
        // The requested frame is set along with the shown one; otherwise the next refresh would
        // take the difference for a new request.
        m_Frame = m_RequestedFrame = m_SavedFrame;
        m_IdleCount = 0;
        m_SaverState = 0;
        ClearWindows();
        changed = true;
    } else if (m_SaverState == 0 && m_Frame != m_SaverFrame) {
        // The time is read at each such refresh, so a changed setting works at once. The saver
        // frame itself is never counted as idle.
        m_SaverLimit = SaverLimit(m_SaverEnabled, SpcData::Read(SysReg::ScreenSaverTime));
        if (m_SaverLimit != 0) {
            // With a limit of 600 the count climbs to 601, and the saver appears at the 602nd idle
            // refresh.
            if (m_IdleCount <= m_SaverLimit) {
                ++m_IdleCount;
            } else {
                m_SaverState = 1;
                // The frame to return to must be saved before m_Frame is overwritten.
                m_SavedFrame = m_Frame;
                m_Frame = m_RequestedFrame = m_SaverFrame;
                ClearWindows();
                changed = true;
            }
        }
    }
    // Written at the end, so that the registers show the state this refresh has settled on.
    WriteFrameRegisters();
    return changed;
}

void WinControl::WriteFrameRegisters()
{
    if (m_FrameRegister)
        m_FrameRegister->Writer(static_cast<unsigned short>(m_Frame));
    SpcData::Writer(SysReg::CurrentFrame, m_Frame);
    SpcData::Writer(SysReg::ScreenSaverShown, m_SaverState == 1 ? 1 : 0);
}

void WinControl::BitAddrSwitchFrame()
{
    // The first register that switches something ends the pass. Those after it keep their last
    // values, so their edge can still be seen at a later refresh.
    for (int i = 0; i < m_BitRegisters.size() && i < m_BitControls.size(); ++i) {
        HMIPar& reg = *m_BitRegisters[i];
        const StcBitPLCControl& control = m_BitControls[i];
        // only a word its device sent counts: not the image's 0 before the
        // first answer, nor the device's last word that stands there while
        // it is silent (a reset bit would switch again at every refresh)
        if (!reg.DeliveredAnew())
            continue;
        const bool previous = reg.LastValue() != 0;
        const bool current = reg.Read();
        reg.SetLastValue(current ? 1 : 0);
        if (current == control.triggerValue) {
            // Without reset only an edge acts: for trigger 1 the values 0, 1, 1, 0 open a dialog
            // at the first 1, do nothing at the second and close it at the 0. With reset the level
            // is enough, since the write below takes the bit back.
            if (previous == current && !control.reset)
                continue;
            if (control.reset)
                reg.Writer(!control.triggerValue);
            if (control.action == 0) {
                SetFrameLocked(control.target);
                return;
            }
            if (control.action == 1) {
                m_Dialogs.Request(control.target, true);
                return;
            }
        } else if (current != previous && control.action == 1 && !control.reset) {
            m_Dialogs.Request(control.target, false);
            return;
        }
    }
}

void WinControl::WordAddrSwitchFrame()
{
    bool closeAll = false;
    QList<quint16> opened;
    for (int i = 0; i < m_WordRegisters.size() && i < m_WordControls.size(); ++i) {
        HMIPar& reg = *m_WordRegisters[i];
        StcWordPLCControl& control = m_WordControls[i];
        unsigned short value = 0;
        // as for the bits: a word its device sent anew, not one a dropped
        // reset put back into the image
        const bool changed = reg.DeliveredAnew() && reg.Read(value);
        // After a close-all, later registers start nothing in this pass, but they still go through
        // the steps below, so that their dialogs are collected.
        if (changed && !closeAll) {
            if (value == 0xFFFF) {
                closeAll = true;
            } else if (control.action == 0) {
                SetFrameLocked(value);
                return;
            } else if (control.action == 1) {
                // The old dialog is closed first: if the new value is the same number, the other
                // order would close it again. An openDialog of 0xFFFF is outside the count and
                // ignored.
                m_Dialogs.Request(control.openDialog, false);
                m_Dialogs.Request(value, true);
                control.openDialog = value;
                return;
            }
        }
        // a window closed by other means is no longer ours to close
        if (control.openDialog <= m_Dialogs.count && !(m_Dialogs.open & Bit(control.openDialog)))
            control.openDialog = 0xFFFF;
        // The branches that switch a frame or open a dialog return earlier, so a register is not
        // reset in the pass in which it does so.
        if (control.reset)
            reg.Writer(static_cast<unsigned short>(0xFFFF));
        if (control.action == 1)
            opened.append(control.openDialog);
    }
    if (closeAll) {
        // Only dialogs opened through word registers are closed; others stay open.
        for (quint16 position : opened)
            m_Dialogs.Request(position, false);
    }
}

quint64 WinControl::DialogRefresh()
{
    QMutexLocker lock(&m_Mutex);
    return m_Dialogs.Settle();
}

quint64 WinControl::SysDialogRefresh()
{
    QMutexLocker lock(&m_Mutex);
    return m_SysDialogs.Settle();
}

void WinControl::ScreenSaverPress()
{
    QMutexLocker lock(&m_Mutex);
    // Only notes the touch; the next FrameRefresh leaves the saver frame and sets the state back
    // to 0.
    if (m_SaverState == 1)
        m_SaverState = 2;
}

void WinControl::ClearScreenCount()
{
    QMutexLocker lock(&m_Mutex);
    if (m_SaverState == 0)
        m_IdleCount = 0;
}

void WinControl::SaveNowFrame()
{
    QMutexLocker lock(&m_Mutex);
    // This is the frame FrameRefresh returns to at recipe state 2, so it must be called while that
    // frame is still shown. A starting saver overwrites it.
    m_SavedFrame = m_Frame;
}

void WinControl::SetEditRecipeState(quint8 state)
{
    QMutexLocker lock(&m_Mutex);
    m_EditRecipeState = state;
}

quint8 WinControl::GetEditRecipeState() const
{
    QMutexLocker lock(&m_Mutex);
    return m_EditRecipeState;
}

void WinControl::SetPixmapMap(const QString& path, const QPixmap& pixmap)
{
    QMutexLocker lock(&m_Mutex);
    m_Pixmaps.insert(path, pixmap);
}

bool WinControl::GetPixmap(const QString& path, QPixmap& pixmap) const
{
    QMutexLocker lock(&m_Mutex);
    const auto it = m_Pixmaps.constFind(path);
    if (it == m_Pixmaps.constEnd())
        return false;
    pixmap = *it;
    return true;
}

void WinControl::SetSVGMap(const QString& path, QSvgRenderer* renderer)
{
    QMutexLocker lock(&m_Mutex);
    QSvgRenderer*& kept = m_SvgRenderers[path];
    // The map owns its renderers and the destructor deletes them. Setting the same pointer again
    // must not delete it, as it would then be stored dangling. Replacing another one ends any
    // pointer GetSVGmap gave out for this path.
    if (kept != renderer)
        delete kept;
    kept = renderer;
}

bool WinControl::GetSVGmap(const QString& path, QSvgRenderer*& renderer) const
{
    QMutexLocker lock(&m_Mutex);
    const auto it = m_SvgRenderers.constFind(path);
    if (it == m_SvgRenderers.constEnd())
        return false;
    // The renderer stays owned by the map, so the caller must not delete it. When the path is
    // unknown, the caller's pointer is left untouched.
    renderer = *it;
    return true;
}
