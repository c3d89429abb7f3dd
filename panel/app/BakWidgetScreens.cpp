// The host window's screens: the object factory, frames, pop-up and system
// windows, and the error page that ends the main loop.
#include "BakWidget.h"

#include "ComThread.h"
#include "Dialog.h"
#include "ErrorMemu.h"
#include "Frame.h"
#include "MyTitleBar.h"
#include "MacroThread.h"
#include "ObjectFactory.h"
#include "PanelFormat.h"
#include "PanelClock.h"
#include "PanelLog.h"
#include "PublicFnc.h"
#include "Recipe.h"
#include "RecipeEditor.h"
#include "RegisterMemory.h"
#include "ScreenFile.h"
#include "ScreenRefresh.h"
#include "SysWarning.h"
#include "Utility.h"
#include "WinControl.h"

#include <QDataStream>
#include <QFile>

namespace BakWidgetScreens {

QString FrameFile(quint16 n)
{
    return QStringLiteral("/frame_%1").arg(n);
}

QString DialogName(quint8 n)
{
    return QStringLiteral("/dialog_%1").arg(n);
}

QString SysDialogName(quint8 n)
{
    return QStringLiteral("/sysdialog_%1").arg(n);
}

// Deletes a screen with everything on it. Each widget that goes would
// otherwise ask its parent to paint its place again, one rectangle after
// the other into a region that grows with every object; with the screen's
// updates off only the screen's own place is asked for, once, which covers
// all of theirs. Nothing is painted before the event loop runs again, so
// what is shown does not change. The objects their kinds keep for a screen
// shown again, and a window's title bar, are taken off it first.
void DeleteScreen(QWidget* screen)
{
    if (!screen)
        return;
    screen->setUpdatesEnabled(false);
    ObjectFactory::KeepObjectsOf(screen);
    if (auto* window = qobject_cast<BaseDialog*>(screen))
        window->KeepTitleBar();
    delete screen;
}

} // namespace BakWidgetScreens

bool BakWidget::AddControl(QDataStream& stream, QWidget* parent, quint16 screen, bool isFrame)
{
    ObjectContext context(parent);
    context.host = this;
    context.services = &m_Services;
    context.screen = screen;
    context.isFrame = isFrame;
    return ObjectFactory::ReadList(stream, context);
}

bool BakWidget::NewFrame()
{
    const quint16 n = quint16(g_WinControl.GetFrame());
    for (ComThread* channel : m_Channels) {
        if (channel)
            channel->ChangeFrame(n);
    }
    m_AllPolled = false;
    if (m_MacroThread)
        SwitchMacroPage(MacroThread::FrameOpened, n);

    ScreenFile file(Utility::s_PathFileFolder + BakWidgetScreens::FrameFile(n));
    if (!file.OpenToRead()) {
        OpenErrorMemu(ErrorMemu::FrameParameter, n);
        return false;
    }
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    m_Frame = new Frame(stream, this);
    const bool updateHidden = HideUdiskWindow();
    if (stream.status() != QDataStream::Ok || !AddControl(stream, m_Frame, n, true)) {
        DeleteFrame();
        OpenErrorMemu(ErrorMemu::FrameParameter, n);
        // a stick's package may be what mends the project
        RaiseUdiskWindow(updateHidden);
        return false;
    }
    m_Banner = new SysWarning(m_Frame);
    m_Banner->move((m_Frame->width() - m_Banner->width()) / 2, 0);
    m_Banner->show();
    // What the objects see at this first refresh, as the 5 ms tick notes
    // it when it refreshes them all: the refresh of them all that a new
    // frame asks for is this one. Refreshed again at the next tick, an
    // object that redraws at every refresh (a chart replotting) would
    // paint a second time.
    const quint32 clock = ClockChanges();
    const qint64 second = PanelClock::Second();
    const ScreenInputs inputs = ScreenInputs::Now();
    const bool blink = g_PublicFnc.GetFlick();
    if (!ScreenRefresh::ShowRefreshed(m_Frame)) {
        m_Frame = nullptr;
        m_Banner = nullptr;
        return false;
    }
    m_RefreshedClock = clock;
    m_RefreshedSecond = second;
    m_RefreshedInputs = inputs;
    m_RefreshedBlink = blink;
    g_Recipe.SetUpdateTale(false);
    RaiseUdiskWindow(updateHidden);
    qCDebug(lcScreens).noquote() << QStringLiteral("frame %1 shown").arg(n);
    return true;
}

bool BakWidget::SwitchFrame()
{
    if (m_Frame) {
        DeleteFrame();
        SwitchMacroPage(MacroThread::FrameClosed, 0);
    } else if (g_WinControl.GetEditRecipeState() == 2 && m_RecipeEditor) {
        // the editor asked to leave: the remembered frame comes back
        g_WinControl.SetEditRecipeState(0);
        m_RecipeEditor->close();
        delete m_RecipeEditor;
    }
    return NewFrame();
}

Dialog* BakWidget::BuildWindow(quint8 n, const QString& name, bool showBeforeObjects)
{
    ScreenFile file(Utility::s_PathFileFolder + name);
    Dialog* window = nullptr;
    if (file.OpenToRead()) {
        QDataStream stream(&file);
        PanelFormat::Pin(stream);
        window = new Dialog(n, stream, m_Frame);
        window->setObjectName(name);
        if (showBeforeObjects)
            window->show();
        if (stream.status() != QDataStream::Ok || !AddControl(stream, window, n, false))
            window = nullptr;   // it goes with the frame
    }
    if (!window) {
        DeleteFrame();
        OpenErrorMemu(ErrorMemu::DialogParameter, n);
    }
    return window;
}

void BakWidget::OpenDialog(quint8 n)
{
    const QString name = BakWidgetScreens::DialogName(n);
    if (!m_Frame || m_Frame->findChild<Dialog*>(name, Qt::FindDirectChildrenOnly))
        return;
    for (ComThread* channel : m_Channels) {
        if (channel)
            channel->OpenDialog(g_WinControl.GetFrame(), g_WinControl.GetDialog());
    }
    m_AllPolled = false;
    if (m_MacroThread)
        SwitchMacroPage(MacroThread::DialogOpened, n);

    const bool updateHidden = HideUdiskWindow();
    Dialog* window = BuildWindow(n, name, false);
    if (!window) {
        RaiseUdiskWindow(updateHidden);
        return;
    }
    if (window->HasTitleBar() || window->HasCloseButton()) {
        window->setFixedHeight(window->height() + MyTitleBar::Height);
        window->InitTitle();
    }
    if (!ScreenRefresh::ShowRefreshed(window))
        return;
    RaiseUdiskWindow(updateHidden);
    qCDebug(lcScreens).noquote() << QStringLiteral("window %1 shown").arg(n);
    Q_EMIT signalOpenDialog();
}

void BakWidget::CloseDialog(quint8 n)
{
    Dialog* window =
        m_Frame ? m_Frame->findChild<Dialog*>(BakWidgetScreens::DialogName(n), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        return;
    BakWidgetScreens::DeleteScreen(window);
    qCDebug(lcScreens).noquote() << QStringLiteral("window %1 closed").arg(n);
    for (ComThread* channel : m_Channels) {
        if (channel)
            channel->CloseDialog(g_WinControl.GetFrame(), g_WinControl.GetDialog());
    }
    if (m_MacroThread)
        SwitchMacroPage(MacroThread::DialogClosed, n);
}

void BakWidget::OpenSysDialog(quint8 n)
{
    const QString name = BakWidgetScreens::SysDialogName(n);
    if (!m_Frame || m_Frame->findChild<Dialog*>(name, Qt::FindDirectChildrenOnly))
        return;
    // a system window shows before its objects and has no title bar
    if (BuildWindow(n, name, true))
        Q_EMIT signalOpenDialog();
}

void BakWidget::CloseSysDialog(quint8 n)
{
    if (m_Frame)
        BakWidgetScreens::DeleteScreen(
            m_Frame->findChild<Dialog*>(BakWidgetScreens::SysDialogName(n), Qt::FindDirectChildrenOnly));
}

void BakWidget::OpenErrorMemu(quint16 code, quint16 screen)
{
    auto* page = new ErrorMemu(code, screen, this);
    page->show();
    for (int* timer : {&m_Timer20ms, &m_Timer100ms, &m_Timer5ms, &m_Timer300ms, &m_Timer1s, &m_TimerSecond}) {
        if (*timer)
            killTimer(*timer);
        *timer = 0;
    }
    // nothing wakes the refresh again
    m_RefreshResting = false;
    DisarmRegisterWake();
}

void BakWidget::DeleteFrame()
{
    BakWidgetScreens::DeleteScreen(m_Frame);
    m_Frame = nullptr;
    m_Banner = nullptr;
}
