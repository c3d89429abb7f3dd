#pragma once
// Static helpers for values in panel records: how the editor's data types
// become the panel's value kinds and how a value text is written in the
// width its register takes; and the stream forms of the user and
// history-data records of the parameter files. A QObject only for its
// translation context.
#include <QObject>
#include <QString>
#include <QVariant>

class QDataStream;
struct StcHisdateCalParam;
struct StcHsParam;
struct StcUser;
struct StcUserV103;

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
    // Whether the text is a number of the data type as WriteValueText
    // writes it (a BCD value at most 4 or 8 decimal digits), and the number
    // in `value`: ranges are compared as numbers of their type, which a
    // double holds exactly for every integer type.
    static bool ParseValueText(quint8 dataType, const QString& text, double* value = nullptr);
    // The text as a value of the data type, for a QVariant field of a panel
    // record: an int for the 16-bit types and the signed 32-bit type, an
    // unsigned int for the unsigned 32-bit types, a float for the float
    // type. BCD types give their decimal value (the panel converts the
    // register's contents before it compares). A text that is not a number
    // of the type gives 0; codes other than 0 to 6 read as type 0.
    static QVariant ValueTextToVariant(quint8 dataType, const QString& text);
};

// The parameter files' records, in their stream order.
QDataStream& operator<<(QDataStream& s, const StcUser& user);
QDataStream& operator<<(QDataStream& s, const StcUserV103& user);
QDataStream& operator<<(QDataStream& s, const StcHsParam& group);
QDataStream& operator<<(QDataStream& s, const StcHisdateCalParam& scaling);
