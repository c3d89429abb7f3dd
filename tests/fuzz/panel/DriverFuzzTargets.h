#pragma once
// The fuzz target of the panel's serial protocol drivers: each driver's
// request builder and answer parser, run through its real Read and Writer
// over a scripted line with any station, register type, access kind,
// address, count and answer bytes. Two faults stop the process: a frame
// built longer than the send buffer, and a request refused as impossible
// (result 3) after something was sent. Seeds are conversations with the
// tests' simulated controllers.
//
// A second target, answer_shapes, takes each driver's reading of the bytes a
// line brought while the driver was away from it (the shape that tells
// whose late answer they are), as they come in, byte by byte. Seeds are the
// simulated controllers' answers.
#include "FuzzTargets.h"

#include <QList>

namespace DriverFuzzTargets {

QList<FuzzTarget> All();

} // namespace DriverFuzzTargets
