#pragma once
// The panel's numeric keypad.
//
// Mailbox mode (NumberKey(QWidget*)): built by the host for a numeric
// request of g_KeyBuff. It shows the limits and, when asked, the register's
// present value, checks the entry against the limits, converts it
// (decimals, number base, BCD, scaling, bit index or value list), writes it
// to the register, performs the request's notification write and closes.
//
// Format mode (NumberKey(StcNumFormat, QWidget*)): opened by a recipe editor
// itself; the entry is checked against the format's limits and handed over
// through InputString; nothing is written.
//
// An entry that does not parse, lies outside the limits or has a value
// class the keypad cannot write turns the display red and keeps the text.
#include "BaseKeyboard.h"
#include "KeyBuff.h"

#include <QList>

class Key;
class QLabel;

class NumberKey : public BaseKeyboard
{
    Q_OBJECT
public:
    explicit NumberKey(QWidget* parent);
    NumberKey(const StcNumFormat& format, QWidget* parent);
    ~NumberKey() override;

    void KeyDisplay(QString key) override;

    // Puts the point before the last g_KeyBuff.decimals digits of a digit
    // string ("4567" -> "45.67", "5" -> "0.05", "-5" -> "-0.05").
    static void AddDecimal(QString& digits);

Q_SIGNALS:
    void InputString(QString text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitUi();
    void LoadData();
    void LoadData(const StcNumFormat& format);
    // Labels and key enabling for the limit texts; the base's radix is
    // already set.
    void ShowLimits(QString maximum, QString minimum, bool negativeAllowed);
    void ShowText();
    void ButtonEnterFun();
    void RecipeEnterFunc();
    void MarkError(const QString& keptText);
    Key* KeyNamed(const char* name) const;

    QLabel* m_Minimum = nullptr;
    QLabel* m_Maximum = nullptr;
    QLabel* m_Display = nullptr;
    QList<Key*> m_Keys;
    QString m_Text;
    bool m_FirstKey = true;
    bool m_MailboxMode = false;
    StcNumFormat m_Format;
    int m_Radix = 10;   // of the keys and the limit texts
};
