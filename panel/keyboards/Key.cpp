#include "Key.h"

#include "BaseKeyboard.h"
#include "KeyBuff.h"
#include "PublicFnc.h"

namespace {

// The ASCII keyboard's page switches share captions ("123", "Caps"), so
// they are told apart by name.
bool IsPageSwitch(const QString& name)
{
    return name == QLatin1String("pushButtonupper") || name == QLatin1String("pushButtonlower")
        || name == QLatin1String("pushButtonNum") || name == QLatin1String("pushButton123");
}

} // namespace

Key::Key(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QPushButton{background-color: white;border-width: 2px;border-radius: 15px;}"
                                 "QPushButton:pressed {background: #00ffff }"));
}

void Key::mousePressEvent(QMouseEvent* event)
{
    m_Pressed = false;
    if (!qobject_cast<BaseKeyboard*>(parentWidget()))
        return;
    const quint16 debounce = KeyBuff::DebounceTime();
    // Every press is timed, so a repeat is measured from the press before
    // it: a bounce is caught also when no key was repeated lately, and the
    // first repeat after start-up, or a key touched again as the first of a
    // keyboard opened anew, types.
    const bool soon = g_KeyBuff.repeatTimer.Bounces(debounce);
    if (objectName() != g_KeyBuff.lastKeyName)
        g_KeyBuff.lastKeyName = objectName();
    else if (soon)
        return;
    m_Pressed = true;
    g_KeyBuff.pressTimer.restart();
    QPushButton::mousePressEvent(event);
}

void Key::mouseReleaseEvent(QMouseEvent* event)
{
    auto* keyboard = qobject_cast<BaseKeyboard*>(parentWidget());
    if (!keyboard)
        return;
    if (m_Pressed) {
        m_Pressed = false;
        if (g_KeyBuff.pressTimer.restart() > KeyBuff::ShortestPress) {
            PublicFnc::TouchBell();
            keyboard->KeyDisplay(IsPageSwitch(objectName()) ? objectName() : text());
        }
    }
    // after KeyDisplay, so that a key that closed its keyboard still ends
    // its release
    QPushButton::mouseReleaseEvent(event);
}
