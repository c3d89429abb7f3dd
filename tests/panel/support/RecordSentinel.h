#pragma once
#include <QtGlobal>

namespace RecordSentinel {

// The byte the tests put after a record, to see that its reader stopped at
// the record's end.
constexpr quint8 Sentinel = 0xC3;

} // namespace RecordSentinel
