/*
 * Gives the frame editor its host: the installed one, or else a shared default whose methods do
 * nothing or return null, so callers need not check Instance() for null.
 */
#include "FrameHost.h"

static FrameHost* s_FrameHost = nullptr;

QStackedWidget* FrameHost::EditorStack()
{
    return nullptr;
}

QObject* FrameHost::EditReceiver()
{
    return nullptr;
}

QGraphicsItem* FrameHost::PickGroupMember(QGraphicsItem*)
{
    return nullptr;
}

void FrameHost::OpenProperties(QGraphicsItem*) {}

void FrameHost::MarkScreen(int, int) {}

void FrameHost::RefreshTextToolBar() {}

FrameHost* FrameHost::Instance()
{
    static FrameHost none;
    return s_FrameHost ? s_FrameHost : &none;
}

void FrameHost::SetInstance(FrameHost* host)
{
    s_FrameHost = host;
}
