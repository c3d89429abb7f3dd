// The display text of an address and its parser: the form in which every
// address line edit shows an address and in which the user types it back.
#include "CommConnect.h"
#include "CommData.h"
#include "DataTypes.h"
#include "ExtendCommParam.h"
#include "HConnect.h"
#include "HMI.h"
#include "StcAddr.h"
#include "UiService.h"
#include "Utility.h"

#include <QRegularExpression>

namespace UtilityAddrText {

// Connection `number` of the open project; null without a project or for a
// number the list does not hold.
const HConnect* ConnectAt(int number)
{
    if (!g_HMI || !g_HMI->commConnect)
        return nullptr;
    const QList<HConnect*>& list = g_HMI->commConnect->connects;
    return number >= 0 && number < list.size() ? list[number] : nullptr;
}

bool IsMultiStation(const HConnect* c)
{
    return c && c->extendParam && c->extendParam->multiStation;
}

bool IsEnabled(int number)
{
    const HConnect* c = ConnectAt(number);
    return c && c->enabled;
}

bool IsEnabledMultiStation(int number)
{
    const HConnect* c = ConnectAt(number);
    return c && c->enabled && IsMultiStation(c);
}

// The connection number typed before "\": a device connection (1 to 3)
// that is enabled. On failure the problem is appended to `error`.
bool ReadConnection(const QString& text, int& connection, QString& error)
{
    bool ok = false;
    const uint n = text.toUInt(&ok, 10);
    if (!ok) {
        error += Utility::tr("-连接号格式错误!");
        return false;
    }
    if (n < 1 || n > 3) {
        error += Utility::tr("-无此连接号!");
        return false;
    }
    if (!IsEnabled(int(n))) {
        error += Utility::tr("-输入的连接号未启用!");
        return false;
    }
    connection = int(n);
    return true;
}

// A bit field takes bit registers (0 bit, 3 bit of a byte, 5 bit of a word);
// a word field every other kind.
bool KindAccepted(bool wordField, quint8 kind)
{
    const bool bitKind = kind == 0 || kind == 3 || kind == 5;
    return wordField != bitKind;
}

bool StartsWithName(const QString& text, const StcRegType& row)
{
    return !row.name.isEmpty() && text.startsWith(row.name, Qt::CaseInsensitive);
}

// The first row of the connection's table that names the register the text
// begins with. `numberRule`: 0 no number test; 1 the text after the name, up
// to a ".", reads in the row's radix; 2 the whole text after the name reads
// as a decimal number.
const StcRegType* FindRow(const HConnect* c, bool wordField, const QString& text, int numberRule)
{
    if (!c)
        return nullptr;
    for (const StcRegType& row : c->regTypes) {
        if (!StartsWithName(text, row) || !KindAccepted(wordField, row.kind))
            continue;
        const QString after = text.mid(row.name.size());
        bool ok = true;
        if (numberRule == 1)
            after.section(QLatin1Char('.'), 0, 0).toInt(&ok, row.radix);
        else if (numberRule == 2)
            after.toInt(&ok, 10);
        if (ok)
            return &row;
    }
    return nullptr;
}

// Registers (16 bits each) that the value described by the data-type list
// occupies: data-type code first; second a string's length in characters,
// or for a number how many values of the type follow one another.
int ValueRegCount(const QList<ushort>& dataTypes)
{
    if (dataTypes.first() == DataType_String)
        return dataTypes.size() > 1 ? (dataTypes.at(1) + 1) / 2 : Utility::GetRegCount(DataType_String);
    const int values = dataTypes.size() > 1 ? qMax(1, int(dataTypes.at(1))) : 1;
    return Utility::GetRegCount(quint8(dataTypes.first())) * values;
}

// Addresses a value occupies on a register of the kind (kinds 0, 1, 2, 4).
int AddressCount(quint8 kind, const QList<ushort>* dataTypes)
{
    if (kind == 0 || !dataTypes || dataTypes->isEmpty())
        return 1;
    const int regs = ValueRegCount(*dataTypes);
    int count = regs;
    if (kind == 1)
        count = 2 * regs;
    else if (kind == 4)
        count = (regs + 1) / 2;
    return count == 0 ? 1 : count;
}

QString NumberInRadix(quint64 value, int radix)
{
    return QString::number(value, radix).toUpper();
}

// word "." bit, both plain decimal digits.
bool SplitBitAddr(const QString& text, uint& word, uint& bit)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)\\.(\\d+)$"));
    const QRegularExpressionMatch m = form.match(text);
    bool wordOk = false, bitOk = false;
    if (m.hasMatch()) {
        word = m.captured(1).toUInt(&wordOk, 10);
        bit = m.captured(2).toUInt(&bitOk, 10);
    }
    return wordOk && bitOk;
}

// The range warnings stand over the main window.
void WarnRange(const QString& text)
{
    UiService::Warning(UiService::MainWindow(), Utility::tr("警告"), text);
}

} // namespace UtilityAddrText

QString Utility::GetAddrText(const StcAddr& addr)
{
    using namespace UtilityAddrText;
    QString text;
    if (addr.connection != 0)
        text += QString::number(addr.connection) + QLatin1Char('\\');
    if (IsMultiStation(ConnectAt(addr.connection))) {
        if (addr.hwFlag)
            text += QLatin1String("HW");
        text += QString::number(quint16(addr.station)) + QLatin1Char(':');
    }
    return text + addr.regName + addr.addrText;
}

QString Utility::GetAddrShortText(const StcAddr& addr)
{
    return addr.addrText.isEmpty() ? QString() : addr.regName + addr.addrText;
}

bool Utility::ParseAddrText(bool wordField, const QString& text, StcAddr& out, QString& error,
                            const QList<ushort>* dataTypes)
{
    using namespace UtilityAddrText;
    if (text.size() < 2) {
        error += tr("-输入格式错误");
        return false;
    }
    if (text.contains(QLatin1String("Ctrl0")))
        return ParseCtrlAddrText(wordField, text, out, error);

    const QString formatError = tr("-输入格式错误!");
    // [connection "\"] [["HW"] station ":"] register address
    QString rest = text;
    const int slash = text.indexOf(QLatin1Char('\\'));
    const bool hasConnection = slash >= 0;
    const QString connectionText = hasConnection ? text.left(slash) : QString();
    if (hasConnection)
        rest = text.mid(slash + 1);
    const int colon = rest.indexOf(QLatin1Char(':'));
    const bool hasStation = colon >= 0;
    QString stationText = hasStation ? rest.left(colon) : QString();
    if (hasStation)
        rest = rest.mid(colon + 1);

    int connection = 0;
    if (hasConnection && !ReadConnection(connectionText, connection, error))
        return false;

    uint station = 2;
    bool hwStation = false;
    if (hasStation) {
        if (!IsEnabledMultiStation(connection)) {
            error += formatError;
            return false;
        }
        // "HW<n>": the station is read from the panel's word HW<n>.
        uint limit = 255;
        const int hw = stationText.indexOf(QLatin1String("HW"));
        if (hw >= 0) {
            stationText = stationText.mid(hw + 2);
            limit = 65535;
            hwStation = true;
        }
        bool ok = false;
        station = stationText.toUInt(&ok, 10);
        if (!ok || station > limit) {
            error += formatError;
            return false;
        }
    }

    // A typed connection names the table; without one the panel memory is
    // tried first and then connection 1.
    const StcRegType* row = nullptr;
    if (hasConnection) {
        row = FindRow(ConnectAt(connection), wordField, rest, 1);
    } else {
        row = FindRow(ConnectAt(0), wordField, rest, 0);
        if (!row) {
            row = FindRow(ConnectAt(1), wordField, rest, 2);
            connection = 1;
        }
    }
    if (!row) {
        error += formatError;
        return false;
    }
    const HConnect* c = ConnectAt(connection);
    if (IsEnabledMultiStation(connection) && stationText.isEmpty()) {
        error += formatError;
        return false;
    }

    const QString addrText = rest.mid(row->name.size());
    if (addrText.startsWith(QLatin1Char(' '))) {
        error += formatError;
        return false;
    }
    const bool bitOfWord = row->kind == 3 || row->kind == 5;
    const bool numbered = row->kind == 0 || row->kind == 1 || row->kind == 2 || row->kind == 4;
    uint value = 0, word = 0, bit = 0;
    if (numbered) {
        bool ok = false;
        value = addrText.toUInt(&ok, row->radix);
        if (!ok) {
            error += formatError;
            return false;
        }
    } else if (bitOfWord && !SplitBitAddr(addrText, word, bit)) {
        error += formatError;
        return false;
    }

    // Device rules.
    const QString device = CommData::GetDeviceName(c->firm, c->model);
    if (device == tr("Siemens_Simatic S7-200(PPI)")
        && (row->name == QLatin1String("AIW") || row->name == QLatin1String("AQW")) && value % 2 != 0) {
        error = tr("该寄存器仅支持偶数访问!");
        return false;
    }
    if (device == tr("Emerson_EC Series(RTU)") && row->name == QLatin1String("CW") && dataTypes
        && !dataTypes->isEmpty() && value > 199) {
        const ushort type = dataTypes->first();
        if (type == DataType_UInt16 || type == DataType_Int16 || type == DataType_Bcd16) {
            error = tr("艾默生CW200以上仅支持双字访问");
            return false;
        }
    }
    if ((row->kind == 3 && bit > 7) || (row->kind == 5 && bit > 15)) {
        error += formatError;
        return false;
    }
    if (c->firm.contains(QLatin1String("SamKoon"))) {
        if ((row->name == QLatin1String("X") || row->name == QLatin1String("Y")) && value >= 88 && value <= 511) {
            error += tr("-输入地址超限!该地址输入范围为0~127,1000~2777");
            return false;
        }
        if ((row->name == QLatin1String("AI") || row->name == QLatin1String("AO")) && value >= 32 && value <= 99) {
            error += tr("-输入地址超限!该地址输入范围为0~31,100~179");
            return false;
        }
    }

    // Range of the register.
    if (numbered) {
        const int count = AddressCount(row->kind, dataTypes);
        if (value < row->minimum) {
            error += tr("-地址超限!该寄存器的最小地址为: %1").arg(NumberInRadix(row->minimum, row->radix));
            return false;
        }
        if (quint64(value) + quint64(count) - 1 > row->maximum) {
            error += tr("-地址超限!该寄存器的最大地址为: %1, 当前数据类型占用%2个地址.")
                         .arg(NumberInRadix(row->maximum, row->radix))
                         .arg(count);
            return false;
        }
    } else if (bitOfWord) {
        if (word < row->minimum) {
            error += tr("-地址超限!该寄存器的最小地址为: %1").arg(row->minimum);
            return false;
        }
        if (word > row->maximum) {
            error += tr("-地址超限!该寄存器的最大地址为: %1").arg(row->maximum);
            return false;
        }
    }

    out.connection = quint8(connection);
    out.station = qint16(station);
    // A typed station says itself whether it is fixed or read from HW<n>:
    // kept from before, "1\HW300:D100" would be stored as station 300, shown
    // as "1\300:D100" (which no field takes back) and asked of the wrong
    // device. Without a station part the flag stays as the caller set it.
    if (hasStation)
        out.hwFlag = hwStation ? 1 : 0;
    out.regName = row->name;
    out.addrText = addrText;
    return true;
}

bool Utility::ParseCtrlAddrText(bool wordField, const QString& text, StcAddr& out, QString& error)
{
    using namespace UtilityAddrText;
    if (wordField || !text.contains(QLatin1Char(':'))) {
        error += tr("-输入格式错误");
        return false;
    }
    // connection "\" station ":" "Ctrl0"
    const QString connectionText = text.section(QLatin1Char('\\'), 0, 0);
    const QString rest = text.section(QLatin1Char('\\'), 1);
    const QString stationText = rest.section(QLatin1Char(':'), 0, 0);
    const QString regText = rest.section(QLatin1Char(':'), 1);

    int connection = 0;
    if (!ReadConnection(connectionText, connection, error))
        return false;
    bool ok = false;
    const uint station = stationText.toUInt(&ok, 10);
    if (!IsMultiStation(ConnectAt(connection)) || !ok || station > 255 || regText != QLatin1String("Ctrl0")) {
        error += tr("-输入格式错误!");
        return false;
    }
    out.connection = quint8(connection);
    out.station = qint16(station);
    out.regName = QStringLiteral("Ctrl");
    out.addrText = QStringLiteral("0");
    return true;
}

bool Utility::ParseCsvAddr(const QString& csvText, StcAddr& out, const QList<ushort>* dataTypes)
{
    // connection[:station]/register/address[/anything]
    const QStringList parts = csvText.split(QLatin1Char('/'));
    if (parts.size() < 3)
        return false;
    StcAddr addr = out;
    if (csvText.contains(QLatin1Char(':'))) {
        const QStringList pieces = parts.first().split(QLatin1Char(':'));
        if (pieces.size() < 2)
            return false;
        addr.connection = quint8(pieces.at(0).toInt());
        addr.station = qint16(pieces.at(1).toInt());
    } else {
        addr.connection = quint8(parts.first().toInt());
    }
    out.connection = addr.connection;
    if (addr.connection > 3)
        return false;
    addr.regName = parts.at(1);
    addr.addrText = parts.at(2);
    if (parts.size() > 3) {
        addr.hwFlag = 1;
        out.hwFlag = 1;
    }
    QString error;
    return ParseAddrText(addr.wordFlag, GetAddrText(addr), out, error, dataTypes);
}

QString Utility::GetCsvAddrText(const StcAddr& addr)
{
    // an HW station is a register number up to 65535, shown unsigned as in the address text
    QString text = QStringLiteral("%1:%2/%3/%4")
                       .arg(addr.connection)
                       .arg(quint16(addr.station))
                       .arg(addr.regName, addr.addrText);
    if (addr.hwFlag)
        text += QStringLiteral("/1");
    return text;
}

StcAddr Utility::OffsetWordAddr(const StcAddr& addr, int n)
{
    using namespace UtilityAddrText;
    const HConnect* c = ConnectAt(addr.connection);
    const StcRegType* row = nullptr;
    if (c) {
        for (const StcRegType& r : c->regTypes)
            if (r.name == addr.regName) {
                row = &r;
                break;
            }
    }
    if (!row || row->radix == 10 || !(row->kind == 0 || row->kind == 1 || row->kind == 2 || row->kind == 4))
        return OffsetBitAddr(addr, n);
    bool ok = false;
    const qint64 value = qint64(addr.addrText.toUInt(&ok, row->radix)) + n;
    if (!ok || value < 0)
        return addr;
    StcAddr next = addr;
    next.addrText = NumberInRadix(quint64(value), row->radix);
    return next;
}

bool Utility::CheckAddrRange(const StcAddr& first, uint n, QString& lastText, int mode)
{
    using namespace UtilityAddrText;
    if (first.regName == QLatin1String("Ctrl")) {
        if (quint16(first.station) > 255) {
            WarnRange(tr("Ctrl地址的从机站号设置超限!"));
            return false;
        }
        return true;
    }
    if (first.addrText.isEmpty())
        return false;
    const HConnect* c = ConnectAt(first.connection);
    if (!c)
        return false;
    const StcRegType* row = nullptr;
    for (const StcRegType& r : c->regTypes)
        if (r.name == first.regName) {
            row = &r;
            break;
        }
    if (!row)
        return false;

    bool inRange = false;
    if (row->kind == 0 || row->kind == 1 || row->kind == 2 || row->kind == 4) {
        bool ok = false;
        const quint64 last = quint64(first.addrText.toUInt(&ok, row->radix)) + n;
        if (!ok)
            return false;
        lastText = NumberInRadix(last, row->radix);
        inRange = last <= row->maximum;
    } else if (row->kind == 3 || row->kind == 5) {
        uint word = 0, bit = 0;
        if (!SplitBitAddr(first.addrText, word, bit))
            return false;
        const quint64 bitsPerWord = row->kind == 3 ? 8 : 16;
        const quint64 s = quint64(bit) + n;
        const quint64 lastWord = word + s / bitsPerWord;
        lastText = QString::number(lastWord) + QLatin1Char('.') + QString::number(s % bitsPerWord);
        inRange = lastWord <= row->maximum;
    } else {
        return false;
    }
    if (inRange)
        return true;

    QString text;
    switch (mode) {
    case 0:
        text = row->kind == 5 ? tr("复制的控件地址会超范围！\n建议修改复制个数！")
                              : tr("复制的控件地址会超范围！\n建议修改复制个数");
        break;
    case 1:
        text = tr("连续地址会超范围！\n建议修改地址或变量个数!");
        break;
    case 2:
        text = tr("连续地址会超范围！\n建议修改连续个数!");
        break;
    case 3:
        text = tr("连续地址会超范围！\n建议修改地址个数!");
        break;
    default:
        break;
    }
    if (!text.isEmpty())
        WarnRange(text);
    return false;
}
