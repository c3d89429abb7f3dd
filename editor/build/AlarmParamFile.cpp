// The panel's AlarmParam file: the alarm list with each alarm's register,
// condition, messages, jump target and watch registers, and the pop-up
// window the panel opens while an alarm is active.
#include "AlarmParamFile.h"

#include "AlarmItemTable.h"
#include "DataTypes.h"
#include "HMI.h"
#include "MultiLang.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "ProjectScreens.h"
#include "RecordContext.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QStringList>
#include <QVariant>

namespace AlarmParamRecords {

// The list position of the screen whose number, in three digits with
// leading zeros, is `numberText`; -1 when none is.
qint16 ScreenPosition(const QList<int>& numbers, const QString& numberText)
{
    for (int i = 0; i < numbers.size(); ++i)
        if (QStringLiteral("%1").arg(numbers.at(i), 3, 10, QLatin1Char('0')) == numberText)
            return qint16(i);
    return -1;
}

// Condition kind: 1 within the limits, 2 outside them, 0 equal to the
// first value (and the bit alarms).
qint8 ConditionKind(qint8 alarmType)
{
    if (alarmType == AlarmType_InRange)
        return 1;
    if (alarmType == AlarmType_OutOfRange)
        return 2;
    return 0;
}

// The first and second value: the fixed value and 0 for a fixed-value
// alarm, the upper and lower limit for the other word alarms, two flags
// for a bit alarm.
void WriteValues(QDataStream& s, const StcAlarmItem& alarm)
{
    const quint8 type = quint8(alarm.dataType);
    if (type > DataType_Float) {
        const bool on = alarm.alarmType == AlarmType_BitOn;
        s << QVariant(on) << QVariant(on);
        return;
    }
    if (alarm.alarmType == AlarmType_FixedValue)
        s << UtilityHMI::ValueTextToVariant(type, alarm.fixedValue) << UtilityHMI::ValueTextToVariant(type, "0");
    else
        s << UtilityHMI::ValueTextToVariant(type, alarm.upperLimit)
          << UtilityHMI::ValueTextToVariant(type, alarm.lowerLimit);
}

// The messages of the languages in use, from the first up to the first
// language that is not in use.
QStringList Messages(const StcAlarmItem& alarm, const MultiLang& languages)
{
    QStringList messages;
    for (int lang = 0; lang < MultiLang::MaxLangCount && languages.entries[lang].used; ++lang)
        messages.append(alarm.messages[lang]);
    return messages;
}

struct ScreenLists
{
    QList<int> frames;
    QList<int> windows;
};

// One alarm; false when its watch lists break the panel's limit.
bool WriteAlarm(QDataStream& s, const StcAlarmItem& alarm, const HMI& hmi, const ScreenLists& screens,
                const RecordContext& context)
{
    const quint8 type = quint8(alarm.dataType);
    s << ConditionKind(alarm.alarmType) << alarm.scanTime
      << context.Triple(type, Utility::GetDataRadix(type), alarm.addr);
    WriteValues(s, alarm);
    s << alarm.textColor << Messages(alarm, *hmi.multiLang);
    if (context.TargetAtLeast(107)) {
        qint16 target = -1;
        if (alarm.jump)
            target = ScreenPosition(alarm.jumpKind == 0 ? screens.frames : screens.windows, alarm.jumpNumber);
        s << alarm.jump << alarm.jumpKind << target;
    }
    if (context.TargetAtLeast(109)) {
        const int watched = alarm.watchAddr.size();
        if (watched > StcAlarmItem::MaxWatch || watched != alarm.watchDataType.size())
            return false;
        s << qint32(watched);
        for (int i = 0; i < watched; ++i) {
            const quint8 watchType = quint8(alarm.watchDataType.at(i));
            s << context.Triple(watchType, Utility::GetDataRadix(watchType), alarm.watchAddr.at(i));
        }
    }
    return true;
}

} // namespace AlarmParamRecords

bool AlarmParamFile::Write(HMI& hmi, const RecordContext& context)
{
    using namespace AlarmParamRecords;
    ProjectScreens* projectScreens = ProjectScreens::Instance();
    const ScreenLists screens {projectScreens->ScreenNumbers(hmi, ProjectScreens::Frames),
                               projectScreens->ScreenNumbers(hmi, ProjectScreens::PopupWindows)};
    AlarmItemTable& table = *hmi.alarmItemTable;
    const QString path = hmi.GetParamDir(context.target) + QStringLiteral("/AlarmParam");
    return PanelFile::Write(path, HMI::tr("警告"), HMI::tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
        s << !table.alarms.isEmpty();
        if (context.TargetAtLeast(107)) {
            // the table keeps the position found, and the project saves it
            table.popupPos = table.popupOnAlarm ? ScreenPosition(screens.windows, table.popupNumber) : qint16(-1);
            s << table.popupOnAlarm << table.popupPos;
        }
        s << qint16(table.alarms.size());
        for (const StcAlarmItem& alarm : table.alarms)
            if (!WriteAlarm(s, alarm, hmi, screens, context))
                return false;
        s << qint8(PanelFormat::EndMarker);
        return true;
    });
}
