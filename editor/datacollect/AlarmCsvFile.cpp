#include "AlarmCsvFile.h"

#include "AlarmItemDlg.h"
#include "DataTypes.h"
#include "EditorGlobals.h"
#include "Utility.h"

namespace AlarmCsvColumns {

// The column names are the file's own and are not translated.
const char* const Chinese[] = {
    "序号", "地址", "数据类型", "报警类型", "报警固定值", "下限值", "上限值", "报警消息(语言一)",
    "报警消息(语言二)", "报警消息(语言三)", "报警消息(语言四)", "报警消息(语言五)", "报警消息(语言六)",
    "扫描时间", "报警文本颜色", "显示优先级", "是否启用报警跳转", "画面或窗口", "画面或窗口编号",
    "监视地址数量", "监视地址1", "监视地址数据类型1", "监视地址2", "监视地址数据类型2", "监视地址3",
    "监视地址数据类型3", "监视地址4", "监视地址数据类型4", "监视地址5", "监视地址数据类型5", "监视地址6",
    "监视地址数据类型6", "监视地址7", "监视地址数据类型7", "监视地址8", "监视地址数据类型8"};
const char* const English[] = {
    "NO", "Address", "Data Type", "Alarm Type", "Alarm fixed value", "Lower Limit", "Upper Limit",
    "Alarm Message(Language 1)", "Alarm Message(Language 2)", "Alarm Message(Language 3)",
    "Alarm Message(Language 4)", "Alarm Message(Language 5)", "Alarm Message(Language 6)", "Scan Time",
    "Alarm Text Color", "Display Priority", "Whether to enable alarm jump", "Frame or Window",
    "Frame or window number", "Number of watch addresses", "Watch address 1", "Watch address data type 1",
    "Watch address 2", "Watch address data type 2", "Watch address 3", "Watch address data type 3",
    "Watch address 4", "Watch address data type 4", "Watch address 5", "Watch address data type 5",
    "Watch address 6", "Watch address data type 6", "Watch address 7", "Watch address data type 7",
    "Watch address 8", "Watch address data type 8"};
static_assert(sizeof(Chinese) / sizeof(Chinese[0]) == AlarmCsvFile::ColumnCount, "one name per column");
static_assert(sizeof(English) / sizeof(English[0]) == AlarmCsvFile::ColumnCount, "one name per column");

// The columns each form version has.
int ColumnsOf(int version)
{
    return version >= 3 ? 36 : version == 2 ? 19 : 16;
}

// A data type a register of an alarm may have: any but the string.
int RegisterType(const QString& name)
{
    const int type = Utility::GetDataType(name);
    return type >= 0 && type != DataType_String ? type : -1;
}

bool ParseAddr(const QString& text, int dataType, StcAddr& addr)
{
    addr.wordFlag = dataType != DataType_Bool;
    const QList<ushort> types{ushort(dataType)};
    return Utility::ParseCsvAddr(text, addr, &types);
}

// The jump fields 17 to 19 (indexes 16 to 18).
bool ParseJump(const QStringList& row, StcAlarmItem& alarm)
{
    const QString& enabled = row.at(16);
    if (enabled != QLatin1String("Yes") && enabled != QLatin1String("No"))
        return false;
    alarm.jump = enabled == QLatin1String("Yes");
    bool ok = false;
    const uint kind = row.at(17).toUInt(&ok) & 0xFF;
    if (!ok || kind > 1)
        return false;
    alarm.jumpKind = qint8(kind);
    const int number = row.at(18).toInt(&ok);
    if (!ok)
        return false;
    alarm.jumpIndex = -1;
    QList<int> numbers;
    AlarmItemDlg::ScreenEntries(kind == 1, &numbers);
    // a number no screen has is no refusal: the jump keeps its default target
    const int position = numbers.indexOf(number);
    if (position >= 0) {
        alarm.jumpNumber = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        alarm.jumpIndex = qint16(position);
    }
    return true;
}

// The watch fields 20 to 36 (indexes 19 to 35).
bool ParseWatches(const QStringList& row, StcAlarmItem& alarm)
{
    bool ok = false;
    const int count = row.at(19).toInt(&ok);
    if (!ok || count < 0 || count > StcAlarmItem::MaxWatch)
        return false;
    alarm.watchAddr.resize(count);
    alarm.watchDataType.resize(count);
    for (int k = 0; k < count; ++k) {
        const int type = RegisterType(row.at(21 + 2 * k));
        if (type < 0 || !ParseAddr(row.at(20 + 2 * k), type, alarm.watchAddr[k]))
            return false;
        alarm.watchDataType[k] = qint8(type);
    }
    return true;
}

} // namespace AlarmCsvColumns

QStringList AlarmCsvFile::ChineseColumns()
{
    QStringList names;
    for (const char* name : AlarmCsvColumns::Chinese)
        names << QString::fromUtf8(name);
    return names;
}

QStringList AlarmCsvFile::EnglishColumns()
{
    QStringList names;
    for (const char* name : AlarmCsvColumns::English)
        names << QString::fromLatin1(name);
    return names;
}

QList<QStringList> AlarmCsvFile::Rows(const QList<StcAlarmItem>& alarms)
{
    QList<QStringList> rows;
    rows.append(QStringList {QString::fromLatin1(Signature)});
    rows.append(g_CurLang == QLatin1String("English") ? EnglishColumns() : ChineseColumns());
    for (int i = 0; i < alarms.size(); ++i) {
        const StcAlarmItem& alarm = alarms.at(i);
        QStringList row;
        row << QString::number(i + 1) << Utility::GetCsvAddrText(alarm.addr)
            << Utility::GetDataTypeName(quint8(alarm.dataType)) << Utility::GetAlarmTypeName(quint8(alarm.alarmType))
            << alarm.fixedValue << alarm.lowerLimit << alarm.upperLimit;
        for (const QString& message : alarm.messages)
            row << message;
        row << QString::number(alarm.scanTime) << QString::number(alarm.textColor.rgba(), 16)
            << QString::number(alarm.priority) << QLatin1String(alarm.jump ? "Yes" : "No")
            << QString::number(alarm.jumpKind) << alarm.jumpNumber;
        const int watches = qMin(alarm.watchAddr.size(), int(StcAlarmItem::MaxWatch));
        row << QString::number(watches);
        for (int k = 0; k < StcAlarmItem::MaxWatch; ++k) {
            if (k < watches)
                row << Utility::GetCsvAddrText(alarm.watchAddr.at(k))
                    << Utility::GetDataTypeName(quint8(alarm.watchDataType.value(k)));
            else
                row << QString() << QString();
        }
        rows.append(row);
    }
    return rows;
}

int AlarmCsvFile::Version(const QString& signature)
{
    if (signature == QLatin1String("AlarmItemTable"))
        return 0;
    if (signature == QLatin1String("AlarmItemTable2"))
        return 2;
    if (signature == QLatin1String(Signature))
        return 3;
    return -1;
}

bool AlarmCsvFile::CheckHeader(const QStringList& header, int version)
{
    const int columns = AlarmCsvColumns::ColumnsOf(version);
    if (header.size() < columns)
        return false;
    const QStringList chinese = ChineseColumns();
    const QStringList english = EnglishColumns();
    for (int i = 0; i < columns; ++i)
        if (header.at(i) != chinese.at(i) && header.at(i) != english.at(i))
            return false;
    return true;
}

bool AlarmCsvFile::ParseRow(const QStringList& cells, int version, StcAlarmItem& alarm)
{
    using namespace AlarmCsvColumns;
    // A spreadsheet program saves a row without the comma that ends each
    // written line, or without its empty last fields (mostly the unused
    // watch registers), and the reader then takes the last empty field for
    // the line end's. Missing fields read as empty; those a row needs still
    // fail their own checks.
    QStringList row = cells;
    while (row.size() < ColumnsOf(version))
        row << QString();
    for (int lang = 0; lang < StcAlarmItem::LangCount; ++lang)
        alarm.messages[lang] = row.at(7 + lang);
    const int dataType = RegisterType(row.at(2));
    if (dataType < 0 || !ParseAddr(row.at(1), dataType, alarm.addr))
        return false;
    alarm.dataType = qint8(dataType);
    alarm.consecutiveCount = 1;
    const int alarmType = Utility::GetAlarmType(row.at(3));
    if (alarmType < 0)
        return false;
    alarm.alarmType = qint8(alarmType);
    QStringList values {row.at(4), row.at(5), row.at(6)};
    if (!Utility::CheckAlarmCsvValues(quint8(dataType), quint8(alarmType), values))
        return false;
    alarm.fixedValue = values.at(0);
    alarm.lowerLimit = values.at(1);
    alarm.upperLimit = values.at(2);
    bool ok = false;
    const ushort scanTime = row.at(13).toUShort(&ok);
    if (!ok || scanTime > 600)
        return false;
    alarm.scanTime = qint16(scanTime);
    const uint argb = row.at(14).toUInt(&ok, 16);
    if (!ok)
        return false;
    alarm.textColor = QColor(QRgb(argb | 0xFF000000u));
    alarm.priority = qint8(row.at(15).toUInt() & 0xFF);
    if (version < 2)
        return true;
    if (!ParseJump(row, alarm))
        return false;
    if (version < 3)
        return true;
    return ParseWatches(row, alarm);
}

AlarmCsvFile::Import AlarmCsvFile::Read(const QList<QStringList>& rows, int maxAlarms)
{
    Import import;
    const int version = rows.isEmpty() || rows.first().isEmpty() ? -1 : Version(rows.first().first());
    if (version < 0)
        return import;
    if (rows.size() < 2 || !CheckHeader(rows.at(1), version)) {
        import.result = Import::BadHeader;
        return import;
    }
    import.result = Import::Read;
    for (int line = 2; line < rows.size() && import.alarms.size() < maxAlarms; ++line) {
        const QStringList& row = rows.at(line);
        const int number = import.alarms.size() + 1;
        // the list ends at an empty row or one that is not the next number
        if (row.isEmpty() || row.first().toInt() != number)
            break;
        StcAlarmItem alarm;
        if (!ParseRow(row, version, alarm)) {
            import.result = Import::RowRefused;
            import.refusedNumber = number;
            break;
        }
        import.alarms.append(alarm);
    }
    return import;
}

QString AlarmCsvFile::Message(const Import& import)
{
    switch (import.result) {
    case Import::NotAlarmList:
        return tr("该表格不是报警列表，请重新打开！");
    case Import::BadHeader:
        return tr("表格格式错误，不支持打开！");
    case Import::RowRefused:
        return tr("该表格第%1条数据有误或连接地址与工程通讯设置不匹配，导入失败！").arg(import.refusedNumber);
    case Import::Read:
        break;
    }
    return tr("报警列表导入成功！");
}
