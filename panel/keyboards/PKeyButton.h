#pragma once
// A key of the pinyin keyboard. One key carries several modes (lower-case
// letter, upper-case letter, digit or symbol, or a caption pair such as the
// language key) and switches between them when the keyboard changes case,
// symbol page or input language. A valid release reports the current
// mode's key code and text through released(int, QString).
//
// Presses closer together than the debounce time (LW64691) are dropped,
// whichever keys they hit; a press counts after more than
// KeyBuff::ShortestPress milliseconds.
#include <QList>
#include <QPushButton>
#include <QVariant>

class PKeyButton : public QPushButton
{
    Q_OBJECT
public:
    enum EnumType { TypeFromText = 0, LowerLetter = 1, UpperLetter = 2, OtherKey = 3 };

    struct StcMode
    {
        StcMode() = default;
        StcMode(int code, const QString& modeText, const QVariant& shown, EnumType modeType)
            : key(code)
            , text(modeText)
            , content(shown)
            , type(modeType)
        {
        }

        int key = 0;          // Qt key code
        QString text;         // delivered with the key code
        QVariant content;     // caption (QString) or QIcon
        EnumType type = TypeFromText;
    };

    PKeyButton(const QList<StcMode>& modes, QWidget* parent);

    // LowerLetter for one letter a-z, UpperLetter for A-Z, else OtherKey.
    static EnumType FindType(const QString& text);

    StcMode GetMode() const { return m_Current; }
    // The first mode of type, or the first mode when none has it.
    StcMode FindMode(EnumType type) const;
    // The mode after the one showing the current content (wrapping); the
    // first mode when no content matches.
    StcMode FindNextMode() const;

    void SwitchLowerCase();
    void SwitchCapLock();
    void SwitchSpecialChar();
    void SwitchENCH();
    // A QString content as the caption, a QIcon as the icon; anything else
    // changes nothing.
    void SetDisplayContent(const QVariant& content);

    // Connects released(int, QString) to receiver's slot (a SLOT() string).
    void OnResponse(QObject* receiver, const char* slot);

Q_SIGNALS:
    void released(int key, QString text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SwitchTo(const StcMode& mode);

    StcMode m_Saved;
    StcMode m_Current;
    QList<StcMode> m_Modes;
    bool m_Pressed = false;
};
