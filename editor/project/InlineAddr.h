#pragma once
// The address form of the data-collection records (log variables, history
// data, alarms, recipes): the fields of an address written one by one in the
// order word flag, connection, register name, address text, HW flag, station.
// It is not the StcAddr stream form, whose order differs. Projects written
// before the HW flag existed carry only the first four fields; each record
// decides from its own version gate whether the last two are present.
#include <QDataStream>

struct StcAddr;

namespace InlineAddr {

// Writes all six fields: bool, int8, QString, QString, int8, int16.
void Write(QDataStream& s, const StcAddr& addr);

// Reads the first four fields and, when `withStation` is set, the HW flag and
// the station; otherwise those two keep the values the address holds.
void Read(QDataStream& s, StcAddr& addr, bool withStation);

} // namespace InlineAddr
