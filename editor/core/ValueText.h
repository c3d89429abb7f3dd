#pragma once
// A constant typed for a register of one data type (EnumDataType 0..6): a
// multi-function button's write-data step, the notification register of an
// object. The dialog that takes the text and the panel record that carries
// the value both read it here, so that what a dialog accepted is the very
// number the panel writes, and a text the dialog would refuse never reaches
// the panel as 0 or cut to the register's width.
#include <QCoreApplication>
#include <QString>
#include <QVariant>

class QDataStream;

class ValueText
{
    Q_DECLARE_TR_FUNCTIONS(ValueText)

public:
    enum Result {
        Accepted,
        Empty,        // nothing but blanks
        BadForm,      // a sign or a fraction the type cannot hold
        NotANumber,
        OutOfRange,
    };

    // Reads `text` (blanks around it ignored; a "+" sign and an exponent
    // allowed) as a value of `dataType`: the unsigned and BCD types take
    // whole numbers from 0, the signed types whole numbers with a sign, each
    // up to its register's range (BCD up to 9999 and 99999999); the float
    // type any finite number within +-10000000000. Codes beyond 6 read as
    // 16-bit unsigned.
    static ValueText Parse(const QString& text, quint8 dataType);

    bool Ok() const { return m_Result == Accepted; }
    Result result() const { return m_Result; }
    // The refusal shown for a result other than Accepted.
    QString Refusal() const;

    // The value in the width its register takes, as the panel reads it:
    // int16 for the 16-bit types, int32 for the 32-bit types, the BCD types
    // packed first, a float for the float type (a double on the stream). A
    // refused text writes 0; callers write only accepted ones.
    void Write(QDataStream& s) const;
    // The value for a QVariant field of the panel's keyboard forms: uint for
    // 16-bit unsigned, int for 16-bit BCD (packed) and 16-bit signed, uint
    // for 32-bit unsigned, qulonglong for 32-bit BCD (packed), int for
    // 32-bit signed, float for the float type.
    QVariant Variant() const;

private:
    ValueText(Result result, quint8 dataType)
        : m_Result(result)
        , m_DataType(dataType)
    {
    }

    Result m_Result;
    quint8 m_DataType;
    qint64 m_Integer = 0;   // the integer types' value (BCD: the decimal value)
    double m_Real = 0;      // the float type's value
};
