#pragma once
// The bytes of an object's record as a screen file gives them, for an
// object kept from a screen that went: one of the same record, read from
// the next screen, is found again by them. Only a stream that can tell
// where it stands (a screen file, a buffer) gives them; a record longer
// than MaxBytes is not kept.
#include <QByteArray>
#include <QtGlobal>

class QDataStream;

namespace RecordBytes {

constexpr qint64 MaxBytes = 4096;

// Where the stream's device stands; -1 when it cannot say.
qint64 Position(const QDataStream& stream);

// The bytes the stream read from `start` on, read well; empty when they
// cannot be had.
QByteArray Since(QDataStream& stream, qint64 start);

// Whether the bytes next on the stream begin with `bytes`.
bool NextAre(QDataStream& stream, const QByteArray& bytes);

} // namespace RecordBytes
