#pragma once
// A register of any numeric value class (bits 13 to 15 of its attribute
// word) read and written as a QVariant: 16-bit values as int, 32-bit
// unsigned as unsigned int, 32-bit signed as int, floats as float. The
// classes 5 to 7 have no numeric form: they read as an invalid QVariant
// and are not written.
#include <QVariant>

QVariant VariantDataRead(quint16 address, quint16 sendCode, quint16 attribute);
void VariantDataWrite(quint16 address, quint16 sendCode, quint16 attribute, const QVariant& value);
