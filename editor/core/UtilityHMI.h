#pragma once
// Static helpers for values in panel records: how the editor's data types
// become the panel's value kinds and how a value text is written in the
// width its register takes. A QObject only for its translation context.
#include <QObject>
#include <QString>

class QDataStream;

class UtilityHMI : public QObject
{
    Q_OBJECT
public:
    UtilityHMI() = delete;

    // The panel's value kind of an EnumDataType code: 0 unsigned 16-bit (and
    // 16-bit BCD), 1 signed 16-bit, 2 unsigned 32-bit (and 32-bit BCD),
    // 3 signed 32-bit, 4 float; 0 for anything else.
    static quint8 DataTypeToValueType(quint8 dataType);
    // Writes the text as the register holds a value of the data type: int16
    // for the 16-bit types, int32 for the 32-bit types, packed BCD for the
    // BCD types, float for the float type (written at the stream's
    // floating-point precision). A text that is not a number gives 0.
    static void WriteValueText(QDataStream& s, quint8 dataType, const QString& text);
};
