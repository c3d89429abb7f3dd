/*
 * Keeps a list of modes for one key and swaps the current one in place, so that caption, key code
 * and text change together. The constructor completes each mode and starts with the first; the
 * Switch methods pick another one and show it through SwitchTo. Presses are timed with timers in
 * g_KeyBuff, which the keys share, and a release reports the mode current at that moment.
 */
#include "PKeyButton.h"

#include "KeyBuff.h"
#include "PublicFnc.h"

#include <QIcon>
#include <QRegularExpression>

PKeyButton::PKeyButton(const QList<StcMode>& modes, QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QPushButton{background-color: white; border-radius: 5px;margin: 5px;}"
                                 "QPushButton:pressed {background: #00ffff }"));
    // Each mode is taken as a copy because its gaps are filled here: "q" becomes LowerLetter, "1"
    // becomes OtherKey, and a null content takes the text as its caption. An empty caption that is
    // not null stays empty.
    for (StcMode mode : modes) {
        if (mode.type == TypeFromText)
            mode.type = FindType(mode.text);
        if (mode.content.isNull())
            mode.content = mode.text;
        m_Modes.append(mode);
    }
    if (!m_Modes.isEmpty()) {
        m_Current = m_Saved = m_Modes.first();
        SetDisplayContent(m_Current.content);
    }
}

PKeyButton::EnumType PKeyButton::FindType(const QString& text)
{
    static const QRegularExpression lower(QStringLiteral("^[a-z]$"));
    static const QRegularExpression upper(QStringLiteral("^[A-Z]$"));
    if (lower.match(text).hasMatch())
        return LowerLetter;
    if (upper.match(text).hasMatch())
        return UpperLetter;
    return OtherKey;
}

PKeyButton::StcMode PKeyButton::FindMode(EnumType type) const
{
    for (const StcMode& mode : m_Modes) {
        if (mode.type == type)
            return mode;
    }
    return m_Modes.value(0);
}

PKeyButton::StcMode PKeyButton::FindNextMode() const
{
    // Modes are compared by content because the language key's two modes have the same code and
    // text. With CH and EN, index 1 leads to (1 + 1) % 2 = 0, CH again.
    for (int i = 0; i < m_Modes.size(); ++i) {
        if (m_Modes.at(i).content == m_Current.content)
            return m_Modes.at((i + 1) % m_Modes.size());
    }
    return m_Modes.value(0);
}

void PKeyButton::SwitchTo(const StcMode& mode)
{
    m_Current = mode;
    SetDisplayContent(m_Current.content);
}

void PKeyButton::SwitchLowerCase()
{
    if (m_Current.type == UpperLetter)
        SwitchTo(FindMode(LowerLetter));
}

void PKeyButton::SwitchCapLock()
{
    if (m_Current.type == OtherKey)
        return;
    m_Saved = m_Current;
    SwitchTo(FindMode(m_Current.type == LowerLetter ? UpperLetter : LowerLetter));
}

void PKeyButton::SwitchSpecialChar()
{
    if (m_Current.type == OtherKey) {
        // m_Saved brings back the case left for the symbol page, "Q" to "1" and back to "Q". The
        // language key is skipped: its m_Saved is still its first mode, whatever language is on.
        if (m_Current.key != Qt::Key_Context1)
            SwitchTo(m_Saved);
        return;
    }
    m_Saved = m_Current;
    SwitchTo(FindMode(OtherKey));
}

void PKeyButton::SwitchENCH()
{
    SwitchTo(FindNextMode());
}

void PKeyButton::SetDisplayContent(const QVariant& content)
{
    if (content.userType() == QMetaType::QString) {
        setText(content.toString());
    } else if (content.userType() == QMetaType::QIcon) {
        setIcon(content.value<QIcon>());
        setIconSize(QSize(int(width() * 1.2), int(height() * 1.2)));
    }
}

void PKeyButton::OnResponse(QObject* receiver, const char* slot)
{
    connect(this, SIGNAL(released(int, QString)), receiver, slot);
}

void PKeyButton::mousePressEvent(QMouseEvent* event)
{
    // Cleared before the bounce check, so the release of a dropped press reports nothing. The base
    // class does not see that press either, so no plain released() follows.
    m_Pressed = false;
    const quint16 debounce = KeyBuff::DebounceTime();
    // any two presses closer than the debounce time, on any keys
    if (g_KeyBuff.repeatTimer.Bounces(debounce))
        return;
    m_Pressed = true;
    g_KeyBuff.pressTimer.restart();
    QPushButton::mousePressEvent(event);
}

void PKeyButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_Pressed) {
        m_Pressed = false;
        if (g_KeyBuff.pressTimer.restart() > KeyBuff::ShortestPress) {
            PublicFnc::TouchBell();
            // Sent before the base class emits the plain released(), so the keyboard handles the
            // key itself before any function connected to it.
            Q_EMIT released(m_Current.key, m_Current.text);
        }
    }
    // also emits the plain released() that the keyboard's function keys use
    QPushButton::mouseReleaseEvent(event);
}
