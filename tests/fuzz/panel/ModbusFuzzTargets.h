#pragma once
// The panel's Modbus fuzz targets: the slave's request parser and the RTU
// and TCP masters' answer parsers. The masters run their real Read and
// Writer over a scripted link, so the whole framing and every check of an
// answer is exercised. Inputs of the master targets start with the request
// to make (7 bytes: kind with bit 0 for a write, station, register type,
// access, address high and low, count); the RTU target takes the rest as
// one received frame, the TCP target as pieces of a byte stream, each a
// length byte and that many bytes (length 0: the rest of the input).
// Inputs of the slave target are its own station, then one received frame;
// those of the slave-line target its own station, then the bytes of its line,
// framed as the slave's receive frames them.
#include "FuzzTargets.h"

#include <QList>

namespace ModbusFuzzTargets {

// Makes the slave the targets answer with; once, before the targets run.
void Prepare();
QList<FuzzTarget> All();

} // namespace ModbusFuzzTargets
