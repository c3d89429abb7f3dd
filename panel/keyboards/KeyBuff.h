#pragma once
// The keyboard mailbox. Screen objects never build keyboards or system
// dialogs themselves: they post a request here and return, and the host
// window builds the keyboard or dialog on its next 100 ms tick
// (KeyboardHost). The open keyboard reads the request back, writes the
// entered value to the request's register, performs the request's
// notification write (Inform) and marks the mailbox free again when it is
// destroyed.
//
// At most one keyboard (requested or open) and one system dialog (requested
// or open) exist at a time; a request that meets a busy mailbox is dropped
// without a word, nothing is queued. The register description, limits,
// options and notification stay after use and are overwritten by the next
// request; only what a request sets is valid for the keyboard it opens.
//
// GUI thread only, no lock: the screen objects' refresh, the host's tick
// and the keyboards' events all run there. Inform's register writes take the
// register memory's own locks.
#include "KeyTimer.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

// The number format a recipe editor hands to a numeric keyboard it opens
// itself, without the mailbox.
struct StcNumFormat
{
    QString maximumText;     // largest accepted value, decimal ("9999")
    QString minimumText;     // smallest accepted value, decimal ("0", "-9999999999")
    quint8 decimals = 0;
    QVariant minimumValue;   // 0 or more disables the sign key
    quint16 valueType = 0;   // 0 u16, 1 s16, 2 u32, 3 s32, 4 float
    int numberBase = 2;      // 1 octal, 2 decimal, 3 hexadecimal, 4 BCD, else decimal
};

class KeyBuff
{
public:
    // System dialogs; an open dialog is marked with its number + DialogOpen.
    enum SysDialog : quint8 {
        NoDialog = 0,
        LoginDialog = 1,
        DateTimeDialog = 2,
        CsvImportDialog = 3,
        DialogOpen = 10
    };
    // Keyboard kinds; KeyboardOpen while a keyboard exists.
    enum KeyboardKind : quint8 {
        NoKeyboard = 0,
        NumberKeyboard = 1,
        AsciiKeyboard = 2,
        PinyinKeyboard = 3,
        KeyboardOpen = 10
    };
    // What the ASCII keyboard's Enter does.
    enum PasswordKind : quint8 {
        WriteText = 0,
        LoginPassword = 1,
        CsvImportPassword = 3,
        CsvExportPassword = 4
    };
    // Notification writes.
    enum InformKind : quint8 {
        NoInform = 0,
        InformU16 = 1,
        InformS16 = 2,
        InformU32 = 3,
        InformS32 = 4,
        InformFloat = 5,
        InformBit = 6
    };
    // Option bits of a request.
    enum Option : quint8 {
        ShowPresentValue = 0x01,   // numeric: show the register's value at opening
        ApplyScaling = 0x02,       // numeric: apply gain and offset before writing
        HighByteFirst = 0x04,      // ASCII: first character in a word's high byte
        BitIndexEntry = 0x08,      // numeric: write 1 << entered number
        ValueListEntry = 0x10,     // numeric: write the state list's entry
        LimitsFromRegisters = 0x20 // numeric: the poster read the limits itself
    };

    // A numeric request: the register, its limits in display units, the
    // scaling and the options. Only while the mailbox is idle.
    void SetNumKey(bool hidden, quint8 options, quint8 decimals, quint16 attribute, quint16 address,
                   quint16 sendCode, const QVariant& maximum, const QVariant& minimum, float gain, float offset);
    // The numeric keyboard's value list (always stored).
    void SetStateSelf(const QVector<quint32>& values);
    // A text request for the ASCII keyboard. Only while the mailbox is idle.
    void SetAscKey(bool hidden, quint8 options, quint8 textLength, quint16 attribute, quint16 address,
                   quint16 sendCode);
    // A text request for the pinyin keyboard. Only while the mailbox is idle;
    // options and password kind stay as they are.
    void SetPyKey(bool hidden, quint8 textLength, quint16 attribute, quint16 address, quint16 sendCode);
    // The notification written after the value. Only while no keyboard is
    // requested or open.
    void SetInform(quint8 kind, quint16 attribute, quint16 address, quint16 sendCode, const QVariant& value);
    quint8 OpenKey() const { return keyboardKind; }
    // A hidden ASCII entry of at most 8 characters whose Enter does what
    // kind says. Only while no keyboard is requested or open; an open
    // system dialog does not block it (the login asks for it).
    void SetPasswordKey(quint8 kind);
    // The same with the password a CSV entry must match.
    void SetPasswordKey(quint8 kind, const QString& expected);
    // A system dialog. Only while no dialog is requested or open and no
    // keyboard is open (a merely requested keyboard does not block it).
    void SetSysKey(quint8 dialog);
    // The dialog's constructor and destructor mark it open and closed.
    void OpenSysKey(quint8 dialog) { sysDialog = quint8(dialog + DialogOpen); }
    void CloseSysKey() { sysDialog = NoDialog; }
    quint8 GetSysKey() const { return sysDialog; }
    // Performs the stored notification write; kinds outside 1 to 6 write
    // nothing.
    void Inform();

    // Writes a text request's bytes into consecutive registers from the
    // request's register, two bytes a word (the first in the low half, or
    // in the high half with highByteFirst): an odd text length is first
    // raised by one, an odd byte count is filled with pad, bytes beyond the
    // length are dropped and missing words are written as 0. Gives back the
    // text's bytes that were written (without the pad and the zero words).
    QByteArray WriteTextWords(QByteArray bytes, char pad, bool highByteFirst);

    // The keys' debounce time in milliseconds (LW64691); a value above the
    // longest time the keys allow is corrected in the register.
    static constexpr quint16 LongestDebounce = 500;
    static quint16 DebounceTime();
    // A press of at most this many milliseconds is no key stroke.
    static constexpr qint64 ShortestPress = 14;

    // True while no keyboard and no dialog is requested or open.
    bool Idle() const { return sysDialog == NoDialog && keyboardKind == NoKeyboard; }

    // Press state the keys share: the object name of the key pressed last,
    // the time since the last press of a key (a dropped bounce too), the
    // time since the last accepted press or release.
    QString lastKeyName;
    KeyTimer repeatTimer;
    KeyTimer pressTimer;

    quint8 sysDialog = NoDialog;
    quint8 passwordKind = WriteText;
    quint8 keyboardKind = NoKeyboard;
    bool hidden = false;           // show one "*" per entered character
    quint8 options = 0;
    quint8 textLength = 0;         // in bytes, ASCII and pinyin entry
    quint8 decimals = 0;
    quint16 attribute = 0;         // the target register
    quint16 address = 0;
    quint16 sendCode = 0;
    float gain = 0;
    float offset = 0;
    QVariant minimum;              // in display units
    QVariant maximum;
    quint8 informKind = NoInform;
    quint16 informAttribute = 0;
    quint16 informAddress = 0;
    quint16 informSendCode = 0;
    QVariant informValue;
    QVector<quint32> stateList;
    // Kept only from a CSV password request until its keyboard closes.
    QString expectedPassword;
};

extern KeyBuff g_KeyBuff;
