#pragma once
// The password of a CSV recipe button. The screen file carries it as plain
// text (the editor's and the panel's format); the button keeps it only
// masked by a key of the process, so that a memory dump or a stray debug
// print does not show it, and hands the plain text out for the moment of
// the check. It is never written to a report line.
#include <QByteArray>
#include <QString>

class HeldPassword
{
public:
    HeldPassword() = default;
    ~HeldPassword();
    HeldPassword(const HeldPassword&) = delete;
    HeldPassword& operator=(const HeldPassword&) = delete;

    // Takes the password and wipes the text it was given.
    void Take(QString& plain);
    QString Reveal() const;

private:
    static QByteArray Mask(const QByteArray& bytes);

    QByteArray m_Masked;
};
