#pragma once
// The fuzz targets of the masters' reading of answers on a scripted line and
// clock (ScriptedSerialLine): answers that come in pieces, late, twice,
// damaged, refused, while the driver's thread is held and while the arrival
// watch stamps late. One input is one run, the same every time.
//
// rtu_late_answers runs the Modbus RTU master on its real serial port code
// (ScriptedComPort). Its input: a head of four bytes (the receive time-out
// 20 + 2 * b ms; retries b & 3 and delay b >> 2 ms; the baud index b & 7;
// 1 + (b & 7) requests), two bytes for each request (bit 0 input registers,
// bit 6 a write, 1 + (b >> 1) % 32 registers; the address), then the
// device's script as pairs (step % ScriptedSerialLine::Step::Count, its
// argument). The device answers the frame numbered f with registers whose
// values are f * 256 + their index, and refuses it with the code f.
//
// The process stops when a request does not end within its bound on the
// script's clock, when a result is none a driver gives, when a failed read
// appended values, and when a read's values (or refusal) are not those of
// an answer the device sent to one of that request's own frames. The one
// exception is the limit of a protocol whose answers name no request: an
// answer the device began to send only after the next request had gone
// out is taken for that one's when it looks the same (said on stderr when
// QN_FUZZ_VERBOSE is set).
//
// tcp_late_answers runs the Modbus TCP master on its real link code
// (ScriptedTcpLink) with the same inputs (the baud index unused): answers
// that come in pieces, late, twice or with another transaction's number.
// Its answers name their request, so it may take no other request's at all.
// A request that read bytes of a damaged answer (or of one cut short, which
// spoils the framing of what follows it on a stream) is not judged by its
// values and their owner: what passes the checks then is what the line made.
#include "FuzzTargets.h"

#include <QList>

namespace LateAnswerTargets {

QList<FuzzTarget> All();

} // namespace LateAnswerTargets
