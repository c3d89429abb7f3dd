#include "MyPushButton.h"

#include "KeyBuff.h"

#include <QMouseEvent>

MyPushButton::MyPushButton()
{
    setFocusPolicy(Qt::NoFocus);
}

void MyPushButton::mousePressEvent(QMouseEvent* event)
{
    m_Armed = false;
    // With no press or release timed yet there is nothing this press could
    // bounce from: the operator's first touch after start-up acts (the
    // timer's 0 would otherwise make it look like a bounce).
    const bool first = g_KeyBuff.pressTimer.isNull();
    if (g_KeyBuff.pressTimer.restart() <= PressGap && !first) {
        event->ignore();
        return;
    }
    m_Armed = true;
    QPushButton::mousePressEvent(event);
}

void MyPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_Armed) {
        m_Armed = false;
        if (g_KeyBuff.pressTimer.restart() > ShortestPush)
            Q_EMIT ExecFunction();
    }
    QPushButton::mouseReleaseEvent(event);
}
