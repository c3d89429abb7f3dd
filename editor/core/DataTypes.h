#pragma once
// Codes of the editor's value descriptions. Project records store each of
// them as one byte; their names, sizes and ranges are looked up through
// Utility (UtilityDataType.cpp).
#include <QtGlobal>

// Type of a value held in registers.
enum EnumDataType : quint8 {
    DataType_UInt16 = 0,
    DataType_UInt32 = 1,
    DataType_Int16 = 2,
    DataType_Int32 = 3,
    DataType_Bcd16 = 4,
    DataType_Bcd32 = 5,
    DataType_Float = 6,
    DataType_Bool = 7,
    DataType_String = 8   // ASCII string
};

// How a number display shows its value.
enum EnumShowFormat : quint8 {
    ShowFormat_UDec16 = 0,
    ShowFormat_Hex16 = 1,
    ShowFormat_Oct16 = 2,
    ShowFormat_Bin16 = 3,
    ShowFormat_UDec32 = 4,
    ShowFormat_Hex32 = 5,
    ShowFormat_Oct32 = 6,
    ShowFormat_Bin32 = 7,
    ShowFormat_Dec16 = 8,
    ShowFormat_Dec32 = 9,
    ShowFormat_Float = 10
};

// When an alarm item raises its alarm.
enum EnumAlarmType : quint8 {
    AlarmType_BitOn = 0,
    AlarmType_BitOff = 1,
    AlarmType_FixedValue = 2,
    AlarmType_InRange = 3,
    AlarmType_OutOfRange = 4
};
