/*
 * Checks the comparison values of one alarm and blanks those its alarm type does not use.
 * CheckAlarmCsvValues chooses the rule from data type and alarm type: a fixed value goes to
 * CheckDataRange, a pair of limits to CheckLimits. That one parses both texts in the width of the
 * data type, and for integers LimitsOrdered makes the final comparison.
 */
#include "DataTypes.h"
#include "Utility.h"

namespace UtilityCsv {

// Both limits parsed, within `max` and strictly ordered.
template <typename T>
bool LimitsOrdered(T lower, bool lowerOk, T upper, bool upperOk, T max)
{
    // A failed parse yields 0, so the flags must be tested too. Equal limits fail: 5 and 5 is
    // refused, 5 and 6 passes.
    return lowerOk && upperOk && lower <= max && upper <= max && lower < upper;
}

// The limits of an in-range or out-of-range alarm, read as decimal numbers of
// the data type and compared in its signedness.
bool CheckLimits(quint8 dataType, const QString& lowerText, const QString& upperText)
{
    bool lowerOk = false;
    bool upperOk = false;
    switch (dataType) {
    case DataType_UInt16:
    case DataType_Bcd16: {
        // The parse itself fails for empty or negative text and for anything above 65535.
        const ushort lower = lowerText.toUShort(&lowerOk);
        const ushort upper = upperText.toUShort(&upperOk);
        // Four BCD digits end at 9999, so 12000 parses as a ushort but is refused here.
        const ushort max = dataType == DataType_Bcd16 ? ushort(9999) : ushort(0xFFFF);
        return LimitsOrdered(lower, lowerOk, upper, upperOk, max);
    }
    case DataType_UInt32:
    case DataType_Bcd32: {
        const uint lower = lowerText.toUInt(&lowerOk);
        const uint upper = upperText.toUInt(&upperOk);
        const uint max = dataType == DataType_Bcd32 ? 99999999u : 0xFFFFFFFFu;
        return LimitsOrdered(lower, lowerOk, upper, upperOk, max);
    }
    case DataType_Int16: {
        const short lower = lowerText.toShort(&lowerOk);
        const short upper = upperText.toShort(&upperOk);
        return LimitsOrdered(lower, lowerOk, upper, upperOk, short(0x7FFF));
    }
    case DataType_Int32: {
        const int lower = lowerText.toInt(&lowerOk);
        const int upper = upperText.toInt(&upperOk);
        return LimitsOrdered(lower, lowerOk, upper, upperOk, 0x7FFFFFFF);
    }
    case DataType_Float: {
        const float lower = lowerText.toFloat(&lowerOk);
        const float upper = upperText.toFloat(&upperOk);
        return lowerOk && upperOk && lower < upper;
    }
    default:
        return false;
    }
}

} // namespace UtilityCsv

bool Utility::CheckAlarmCsvValues(quint8 dataType, quint8 alarmType, QStringList& values)
{
    if (values.size() < 3)
        return false;
    // These refer into the caller's list, so each clear() below changes it in place.
    QString& fixedValue = values[0];
    QString& lower = values[1];
    QString& upper = values[2];
    const bool bitAlarm = alarmType == AlarmType_BitOn || alarmType == AlarmType_BitOff;
    if (dataType == DataType_Bool) {
        if (!bitAlarm)
            return false;
        fixedValue.clear();
        lower.clear();
        upper.clear();
        return true;
    }
    switch (alarmType) {
    case AlarmType_FixedValue: {
        QString rangeText;
        if (!CheckDataRange(dataType, fixedValue, rangeText))
            return false;
        lower.clear();
        upper.clear();
        return true;
    }
    case AlarmType_InRange:
    case AlarmType_OutOfRange:
        // Happens before the limits are checked, so the fixed value is gone even when false is
        // returned.
        fixedValue.clear();
        return UtilityCsv::CheckLimits(dataType, lower, upper);
    default:
        return false;
    }
}
