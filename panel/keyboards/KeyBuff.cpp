#include "KeyBuff.h"

#include "DataAccess.h"
#include "SpcData.h"

KeyBuff g_KeyBuff;

void KeyBuff::SetNumKey(bool hide, quint8 opts, quint8 places, quint16 attr, quint16 addr, quint16 code,
                        const QVariant& max, const QVariant& min, float scale, float shift)
{
    if (!Idle())
        return;
    hidden = hide;
    options = opts;
    decimals = places;
    attribute = attr;
    address = addr;
    sendCode = code;
    maximum = max;
    minimum = min;
    gain = scale;
    offset = shift;
    passwordKind = WriteText;
    textLength = 0;
    keyboardKind = NumberKeyboard;
}

void KeyBuff::SetStateSelf(const QVector<quint32>& values)
{
    stateList = values;
}

void KeyBuff::SetAscKey(bool hide, quint8 opts, quint8 length, quint16 attr, quint16 addr, quint16 code)
{
    if (!Idle())
        return;
    hidden = hide;
    options = opts;
    textLength = length;
    attribute = attr;
    address = addr;
    sendCode = code;
    passwordKind = WriteText;
    decimals = 0;
    keyboardKind = AsciiKeyboard;
}

void KeyBuff::SetPyKey(bool hide, quint8 length, quint16 attr, quint16 addr, quint16 code)
{
    if (!Idle())
        return;
    // a password typed in Chinese is as secret as one typed in letters
    hidden = hide;
    textLength = length;
    attribute = attr;
    address = addr;
    sendCode = code;
    keyboardKind = PinyinKeyboard;
}

void KeyBuff::SetInform(quint8 kind, quint16 attr, quint16 addr, quint16 code, const QVariant& value)
{
    if (keyboardKind != NoKeyboard)
        return;
    informKind = kind;
    informAttribute = attr;
    informAddress = addr;
    informSendCode = code;
    informValue = value;
}

void KeyBuff::SetPasswordKey(quint8 kind)
{
    if (keyboardKind != NoKeyboard)
        return;
    passwordKind = kind;
    informKind = NoInform;
    options = 0;
    hidden = true;
    textLength = 8;
    keyboardKind = AsciiKeyboard;
}

void KeyBuff::SetPasswordKey(quint8 kind, const QString& expected)
{
    if (keyboardKind != NoKeyboard)
        return;
    SetPasswordKey(kind);
    expectedPassword = expected;
}

void KeyBuff::SetSysKey(quint8 dialog)
{
    // any other number would mark a dialog that nobody builds or closes
    if (dialog < LoginDialog || dialog > CsvImportDialog)
        return;
    if (sysDialog != NoDialog || keyboardKind == KeyboardOpen)
        return;
    sysDialog = dialog;
}

void KeyBuff::Inform()
{
    switch (informKind) {
    case InformU16:
        DataWrite<unsigned short>(informAddress, informSendCode, informAttribute,
                                  static_cast<unsigned short>(informValue.toInt()));
        break;
    case InformS16:
        DataWrite<short>(informAddress, informSendCode, informAttribute, static_cast<short>(informValue.toInt()));
        break;
    case InformU32:
        DataWrite<unsigned int>(informAddress, informSendCode, informAttribute, informValue.toUInt());
        break;
    case InformS32:
        DataWrite<int>(informAddress, informSendCode, informAttribute, informValue.toInt());
        break;
    case InformFloat:
        DataWrite<float>(informAddress, informSendCode, informAttribute, informValue.toFloat());
        break;
    case InformBit:
        DataWrite<bool>(informAddress, informSendCode, informAttribute, informValue.toBool());
        break;
    default:
        break;
    }
}

quint16 KeyBuff::DebounceTime()
{
    if (SpcData::Read(SysReg::KeyDebounce) > LongestDebounce)
        SpcData::Writer(SysReg::KeyDebounce, LongestDebounce);
    return SpcData::Read(SysReg::KeyDebounce);
}

QByteArray KeyBuff::WriteTextWords(QByteArray bytes, char pad, bool highByteFirst)
{
    if (textLength % 2)
        ++textLength;
    const QByteArray written = bytes.left(textLength);
    if (bytes.size() % 2)
        bytes.append(pad);
    const int wordCount = textLength / 2;
    QList<quint16> words;
    for (int i = 0; i + 1 < bytes.size() && words.size() < wordCount; i += 2) {
        const quint16 first = quint8(bytes.at(i));
        const quint16 second = quint8(bytes.at(i + 1));
        words.append(highByteFirst ? quint16(first << 8 | second) : quint16(first | second << 8));
    }
    while (words.size() < wordCount)
        words.append(0);
    DataListWriter(address, sendCode, attribute, words);
    return written;
}
