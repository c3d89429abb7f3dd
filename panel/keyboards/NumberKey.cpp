#include "NumberKey.h"

#include "DataAccess.h"
#include "Key.h"
#include "KeyboardForm.h"
#include "LogVarEvent.h"
#include "PublicFnc.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <limits>

namespace NumberKeyLayout {

struct KeyDef
{
    const char* name;
    const char* caption;   // English
    const char* chinese;   // otherwise
};

// Row by row, six columns; Enter spans the last three of row 3.
const KeyDef Keys[4][6] = {
    {{"pushButton7", "7", "7"}, {"pushButton8", "8", "8"}, {"pushButton9", "9", "9"},
     {"pushButtonA", "A", "A"}, {"pushButtonB", "B", "B"}, {"pushButtonDel", "Del", "后退"}},
    {{"pushButton4", "4", "4"}, {"pushButton5", "5", "5"}, {"pushButton6", "6", "6"},
     {"pushButtonC", "C", "C"}, {"pushButtonD", "D", "D"}, {"pushButtonClr", "Clr", "清除"}},
    {{"pushButton1", "1", "1"}, {"pushButton2", "2", "2"}, {"pushButton3", "3", "3"},
     {"pushButtonE", "E", "E"}, {"pushButtonF", "F", "F"}, {"pushButtonEsc", "Esc", "取消"}},
    {{"pushButtonPM", "±", "±"}, {"pushButton0", "0", "0"}, {"pushButtonBit", ".", "."},
     {"pushButtonEnter", "Enter", "确认"}, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}},
};

// Whether a register of value class 0 to 3 holds the value whole.
bool FitsRegister(qint64 value, int valueClass)
{
    switch (valueClass) {
    case 0:
        return value >= 0 && value <= std::numeric_limits<quint16>::max();
    case 1:
        return value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
    case 2:
        return value >= 0 && value <= std::numeric_limits<quint32>::max();
    default:
        return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
    }
}

// Whether a bit pattern fits the width of a register of an integer value
// class (0 and 1 one word, 2 and 3 two words).
bool FitsWidth(qint64 value, int valueClass)
{
    const qint64 widest = valueClass <= 1 ? std::numeric_limits<quint16>::max() : std::numeric_limits<quint32>::max();
    return value >= 0 && value <= widest;
}

// What the BCD digits `coded` of a register of value class 0 or 2 stand
// for (a nibble above 9 counts as 9).
qint64 BcdNumber(qint64 coded, int valueClass)
{
    return valueClass == 0 ? qint64(BcdFromDec<unsigned short>(quint16(coded), nullptr))
                           : qint64(BcdFromDec<unsigned int>(quint32(coded), nullptr));
}

// The number `value` in the BCD digits of a register of value class 0 or
// 2; false when it has more digits than the register holds.
bool BcdCoded(qint64& value, int valueClass)
{
    const qint64 largest = valueClass == 0 ? 9999 : 99999999;
    if (value < 0 || value > largest)
        return false;
    value = valueClass == 0 ? qint64(DecFromBcd<unsigned short>(quint16(value)))
                            : qint64(DecFromBcd<unsigned int>(quint32(value)));
    return true;
}

// The radix an entry is parsed in: BCD digits parsed as hexadecimal are
// the register's value.
int ParseRadix(int baseCode)
{
    switch (baseCode) {
    case 1:
        return 8;
    case 3:
    case 4:
        return 16;
    default:
        return 10;
    }
}

// Digits after the point at position 1 or later; -1 without such a point.
int DigitsAfterPoint(const QString& text)
{
    const int point = text.indexOf(QLatin1Char('.'), 1);
    return point < 0 ? -1 : text.size() - point - 1;
}

// A limit of an integer entry as the whole number the entry may reach. A
// scaled limit is seldom whole (a maximum of 106 scaled by 0.1 is 10.6):
// rounded, it would let 11 in, which writes 110, beyond the maximum set;
// an upper limit goes down to a whole number, a lower one up. A limit that
// lies within the error of its scaling of a whole number (100 x 0.29 is
// 28.999999999999996) is that number, and so is a whole limit sent as a
// double (the word button's 4294967295).
qint64 WholeLimit(const QVariant& limit, bool upper)
{
    const int type = limit.userType();
    if (type != QMetaType::Double && type != QMetaType::Float)
        return limit.toLongLong();
    const double value = limit.toDouble();
    if (std::isnan(value))
        return 0;
    const double nearest = std::round(value);
    double whole = nearest;
    if (std::fabs(value - nearest) > 1e-12 * std::max(1.0, std::fabs(value)))
        whole = upper ? std::floor(value) : std::ceil(value);
    // 2^63, the first value past the range
    constexpr double End = 9223372036854775808.0;
    if (whole >= End)
        return std::numeric_limits<qint64>::max();
    if (whole < -End)
        return std::numeric_limits<qint64>::min();
    return qint64(whole);
}

// Whether text holds a digit of any radix the keypad types in.
bool HasDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('F')); });
}

QString Masked(const QString& text)
{
    return g_KeyBuff.hidden ? QString(text.size(), QLatin1Char('*')) : text;
}

} // namespace NumberKeyLayout

using namespace NumberKeyLayout;
using namespace KeyboardForm;

NumberKey::NumberKey(QWidget* parent)
    : BaseKeyboard(parent)
{
    InitUi();
    LoadData();
}

NumberKey::NumberKey(const StcNumFormat& format, QWidget* parent)
    : BaseKeyboard(parent)
{
    g_KeyBuff.hidden = false;
    InitUi();
    LoadData(format);
}

NumberKey::~NumberKey()
{
    g_KeyBuff.keyboardKind = KeyBuff::NoKeyboard;
}

void NumberKey::InitUi()
{
    setObjectName(QStringLiteral("NumberKey"));
    g_KeyBuff.keyboardKind = KeyBuff::KeyboardOpen;
    KeyboardForm::Apply(this);

    QFont font = BoldFont(20);
    const int w = g_PublicFnc.Ishorizontal() ? 500 : 450;
    const int h = 350;
    setFixedSize(w, h);

    m_Minimum = Label(this, "Minimum", font, LimitStyle);
    m_Maximum = Label(this, "Maximum", font, LimitStyle);
    m_Minimum->setGeometry(QRect(QPoint(30, 10), QPoint(w / 2 - 1, 24)));
    m_Maximum->setGeometry(QRect(QPoint(w / 2 + 30, 10), QPoint(w - 1, 24)));

    font.setPixelSize(28);
    m_Display = Label(this, "InputVal", font, DisplayStyle);
    m_Display->setText(QStringLiteral("0"));
    m_Display->setGeometry(QRect(QPoint(10, 30 + y()), QPoint(w - 11, 79 + y())));

    const int u = (w - 70) / 6;
    const int v = (h - 130) / 4;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const KeyDef& def = Keys[row][column];
            if (!def.name)
                continue;
            Key* key = new Key(this);
            key->setObjectName(QLatin1String(def.name));
            key->SetKey(Caption(def.caption, def.chinese));
            key->setFont(font);
            const bool enter = row == 3 && column == 3;
            key->setGeometry(10 + column * (u + 10), 90 + row * (v + 10), enter ? 3 * u + 20 : u, v);
            m_Keys.append(key);
        }
    }
}

Key* NumberKey::KeyNamed(const char* name) const
{
    for (Key* key : m_Keys) {
        if (key->objectName() == QLatin1String(name))
            return key;
    }
    return nullptr;
}

void NumberKey::AddDecimal(QString& digits)
{
    const int d = g_KeyBuff.decimals;
    if (digits.isEmpty() || digits == QLatin1String("0") || d == 0)
        return;
    const bool negative = digits.startsWith(QLatin1Char('-'));
    QString body = negative ? digits.mid(1) : digits;
    if (body.size() > d)
        body.insert(body.size() - d, QLatin1Char('.'));
    else
        body = QStringLiteral("0.") + QString(d - body.size(), QLatin1Char('0')) + body;
    digits = negative ? QLatin1Char('-') + body : body;
}

void NumberKey::LoadData()
{
    const quint16 attribute = g_KeyBuff.attribute;
    const int baseCode = (attribute >> 10) & 0x7;
    const int valueClass = RegAttr::ValueClass(attribute);
    const bool bcd = baseCode == 4;
    const quint8 d = g_KeyBuff.decimals;
    m_Radix = ParseRadix(baseCode);

    QString maximum;
    QString minimum;
    if (valueClass == 4) {
        maximum = QString::number(g_KeyBuff.maximum.toDouble(), 'f', d);
        minimum = QString::number(g_KeyBuff.minimum.toDouble(), 'f', d);
    } else {
        // BCD limits are BCD codes: in radix 16 they show their decimal digits
        maximum = QString::number(WholeLimit(g_KeyBuff.maximum, true), m_Radix).toUpper();
        minimum = QString::number(WholeLimit(g_KeyBuff.minimum, false), m_Radix).toUpper();
        if (d > 0 && (bcd || m_Radix == 10)) {
            AddDecimal(maximum);
            AddDecimal(minimum);
        }
    }
    if (bcd)
        m_Radix = 10;
    m_Text.clear();

    QString present;
    // Before its device's first answer a PLC register holds the image's 0,
    // which an operator would read as the machine's value: the entry then
    // opens empty, as without the option.
    const bool showPresent = (g_KeyBuff.options & KeyBuff::ShowPresentValue)
                             && DataDeliveredSince(g_KeyBuff.address, attribute, 0);
    if (showPresent) {
        double value = double(g_KeyBuff.offset)
                     + DataReadWithCast<double>(g_KeyBuff.address, g_KeyBuff.sendCode, attribute)
                           * double(g_KeyBuff.gain);
        bool digits = true;
        if (bcd && valueClass == 0) {
            value = BcdFromDec<unsigned short>(static_cast<unsigned short>(qint64(value)), &digits);
            if (!digits)
                present = QStringLiteral("####");
        } else if (bcd && valueClass == 2) {
            value = BcdFromDec<unsigned int>(static_cast<unsigned int>(qint64(value)), &digits);
            if (!digits)
                present = QStringLiteral("########");
        }
        if (digits) {
            if (valueClass == 4) {
                present = QString::number(value, 'f', d);
            } else {
                present = QString::number(qint64(value), m_Radix).toUpper();
                if (d > 0 && m_Radix == 10)
                    AddDecimal(present);
            }
        }
    }
    ShowLimits(maximum, minimum, g_KeyBuff.minimum.toDouble() < 0);
    m_Display->clear();
    if (showPresent)
        m_Display->setText(Masked(present));
    m_MailboxMode = true;
}

void NumberKey::LoadData(const StcNumFormat& format)
{
    m_Format = format;
    const bool bcd = format.numberBase == 4;
    // The format's limits are decimal texts; a BCD element's digits are
    // decimal digits, so they are shown as they are.
    m_Radix = bcd ? 10 : ParseRadix(format.numberBase);
    QString maximum = QString::number(format.maximumText.toLongLong(), m_Radix).toUpper();
    QString minimum = QString::number(format.minimumText.toLongLong(), m_Radix).toUpper();
    g_KeyBuff.decimals = format.decimals;
    if (format.decimals > 0 && m_Radix == 10) {
        AddDecimal(maximum);
        AddDecimal(minimum);
    }
    ShowLimits(maximum, minimum, format.minimumValue.toDouble() < 0);
    ShowText();
    m_MailboxMode = false;
}

void NumberKey::ShowLimits(QString maximum, QString minimum, bool negativeAllowed)
{
    m_Minimum->setText(QStringLiteral("Min:%1").arg(minimum));
    m_Maximum->setText(QStringLiteral("Max:%1").arg(maximum));
    for (const char* name : {"pushButton8", "pushButton9"})
        KeyNamed(name)->setEnabled(m_Radix != 8);
    for (const char* name : {"pushButtonA", "pushButtonB", "pushButtonC", "pushButtonD", "pushButtonE", "pushButtonF"})
        KeyNamed(name)->setEnabled(m_Radix == 16);
    KeyNamed("pushButtonBit")->setEnabled(g_KeyBuff.decimals != 0);
    KeyNamed("pushButtonPM")->setEnabled(negativeAllowed);
}

void NumberKey::ShowText()
{
    m_Display->setText(Masked(m_Text));
    m_Display->repaint();
}

void NumberKey::KeyDisplay(QString key)
{
    m_Display->setStyleSheet(QLatin1String(ClearMark));
    const int d = g_KeyBuff.decimals;
    if (IsKey(key, "Del", "后退")) {
        m_Text.chop(1);
        if (m_Text == QLatin1String("-0") || m_Text == QLatin1String("-"))
            m_Text.clear();
    } else if (IsKey(key, "Clr", "清除")) {
        m_Text.clear();
    } else if (key == QString::fromUtf8("±")) {
        if (m_FirstKey) {
            m_FirstKey = false;
            m_Text.clear();
        }
        if (m_Text.isEmpty())
            m_Text = QStringLiteral("-");
        else if (m_Text.startsWith(QLatin1Char('-')))
            m_Text.remove(0, 1);
        else if (m_Text != QLatin1String("0"))
            m_Text.prepend(QLatin1Char('-'));
    } else if (IsKey(key, "Esc", "取消")) {
        close();
        return;
    } else if (IsKey(key, "Enter", "确认")) {
        m_MailboxMode ? ButtonEnterFun() : RecipeEnterFunc();
    } else {
        if (m_FirstKey) {
            m_FirstKey = false;
            m_Text.clear();
        }
        if (key == QLatin1String(".")) {
            if (m_Text.isEmpty())
                m_Text = QStringLiteral("0");
            if (DigitsAfterPoint(m_Text) < 0 && d != 0)
                m_Text.append(key);
        } else if (m_Text == QLatin1String("0")) {
            if (key != QLatin1String("0"))
                m_Text = key;
        } else if (DigitsAfterPoint(m_Text) < d) {
            m_Text.append(key);
        }
    }
    ShowText();
}

void NumberKey::MarkError(const QString& keptText)
{
    m_Display->setStyleSheet(QLatin1String(ErrorMark));
    m_Display->repaint();
    m_Text = keptText;
}

void NumberKey::ButtonEnterFun()
{
    if (m_Text.isEmpty()) {
        close();
        return;
    }
    const QString kept = m_Text;
    const quint16 attribute = g_KeyBuff.attribute;
    const quint16 address = g_KeyBuff.address;
    const quint16 sendCode = g_KeyBuff.sendCode;
    const int valueClass = RegAttr::ValueClass(attribute);
    const int d = g_KeyBuff.decimals;
    const bool scaled = (g_KeyBuff.options & KeyBuff::ApplyScaling) && g_KeyBuff.gain != 0;

    if (valueClass <= 3) {
        // a lone minus sign is no number, also once the zeros of the
        // decimals would follow it
        if (!HasDigit(m_Text)) {
            MarkError(kept);
            return;
        }
        // the register holds the entry without its point: exactly d digits
        // follow the point's place, further ones are dropped, not rounded
        if (d > 0) {
            const int point = m_Text.indexOf(QLatin1Char('.'), 1);
            if (point < 0)
                m_Text.append(QString(d, QLatin1Char('0')));
            else
                m_Text = m_Text.left(point) + m_Text.mid(point + 1).leftJustified(d, QLatin1Char('0'), true);
        }
        bool ok = false;
        qint64 value = m_Text.toLongLong(&ok, ParseRadix((attribute >> 10) & 0x7));
        if (!ok || value < WholeLimit(g_KeyBuff.minimum, false) || value > WholeLimit(g_KeyBuff.maximum, true)) {
            MarkError(kept);
            return;
        }
        if (scaled) {
            value = qint64(std::floor((double(value) - double(g_KeyBuff.offset)) / double(g_KeyBuff.gain) + 0.5));
            // The limits bound the entry as shown, not the register: an
            // entry whose register value does not fit would be cut to the
            // register's width and put a value on the machine nobody typed.
            if (!FitsRegister(value, valueClass)) {
                MarkError(kept);
                return;
            }
        }
        // A state typed for a BCD register: the digits are the state's
        // number, as the register's digits are its state's value, which
        // goes in as digits too.
        const bool stateEntry = g_KeyBuff.options & (KeyBuff::BitIndexEntry | KeyBuff::ValueListEntry);
        const bool bcdState =
            stateEntry && ((attribute >> 10) & 0x7) == 4 && (valueClass == 0 || valueClass == 2);
        qint64 top = WholeLimit(g_KeyBuff.maximum, true);
        if (bcdState) {
            value = BcdNumber(value, valueClass);
            top = BcdNumber(top, valueClass);
        }
        if (g_KeyBuff.options & KeyBuff::BitIndexEntry) {
            // from bit 32 on the value fits no register, and is refused below
            const quint32 shift = quint32(value) & 0xFF;
            value = qint64(1) << qMin(shift, quint32(32));
        }
        if (g_KeyBuff.options & KeyBuff::ValueListEntry) {
            if (value >= 0 && value <= top && value <= 255 && value < g_KeyBuff.stateList.size())
                value = g_KeyBuff.stateList.at(int(value));
        }
        if (bcdState && !BcdCoded(value, valueClass)) {
            MarkError(kept);
            return;
        }
        // A state's value wider than its register would be cut to the
        // register's width: the machine would get the value of another
        // state, or of none, for the state typed.
        if (stateEntry && !bcdState && !FitsWidth(value, valueClass)) {
            MarkError(kept);
            return;
        }
        switch (valueClass) {
        case 2:
            DataWrite<unsigned int>(address, sendCode, attribute, static_cast<unsigned int>(value));
            break;
        case 3:
            DataWrite<int>(address, sendCode, attribute, static_cast<int>(value));
            break;
        case 1:
            DataWrite<short>(address, sendCode, attribute, static_cast<short>(value));
            break;
        default:
            DataWrite<unsigned short>(address, sendCode, attribute, static_cast<unsigned short>(value));
            break;
        }
    } else if (valueClass == 4) {
        bool ok = false;
        double value = m_Text.toDouble(&ok);
        if (!ok || std::isnan(value) || value < g_KeyBuff.minimum.toDouble() || value > g_KeyBuff.maximum.toDouble()) {
            MarkError(kept);
            return;
        }
        if (scaled)
            value = (value - double(g_KeyBuff.offset)) / double(g_KeyBuff.gain);
        DataWrite<float>(address, sendCode, attribute, float(value));
    } else {
        MarkError(kept);
        return;
    }
    g_KeyBuff.Inform();
    // A hidden entry is a password: it never goes into the log.
    if (!g_KeyBuff.hidden)
        g_LogVarEvent.CheckLog(address, sendCode, attribute, m_Text);
    close();
}

void NumberKey::RecipeEnterFunc()
{
    if (m_Text.isEmpty()) {
        close();
        return;
    }
    if (m_Format.valueType <= 3) {
        bool ok = false;
        const qint64 value = m_Text.toLongLong(&ok, m_Radix);
        if (ok && value >= m_Format.minimumText.toLongLong() && value <= m_Format.maximumText.toLongLong()) {
            Q_EMIT InputString(m_Text);
            close();
            return;
        }
    } else if (m_Format.valueType == 4) {
        bool ok = false;
        const double value = m_Text.toDouble(&ok);
        if (ok && value >= m_Format.minimumText.toDouble() && value <= m_Format.maximumText.toDouble()) {
            Q_EMIT InputString(QString::number(value, 'f', m_Format.decimals));
            close();
            return;
        }
    }
    MarkError(m_Text);
}

void NumberKey::paintEvent(QPaintEvent*)
{
    KeyboardForm::Paint(this);
}
