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
    if (g_KeyBuff.pressTimer.Bounces(PressGap)) {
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
