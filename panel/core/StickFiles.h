#pragma once
// Files the panel writes on the USB stick under names the project gives it
// (the recipe CSV export, the alarm and history-data export folders). A
// name from the project becomes one path component and no more, and
// nothing found on the stick can lead a write elsewhere: a folder on the
// way or the file at the end that is a symbolic link is refused, never
// followed (a stick may hold such a link to a panel file).
#include <QFile>
#include <QString>
#include <QStringList>

namespace StickFiles {

// A project's name for a file or folder on the stick: not empty, not ".",
// no "..", no separator ('/' or '\') and no NUL. Every other name from
// outside that the panel makes one path component of is held to it too.
bool IsPlainName(const QString& name);

// Opens root/parts[0]/.../parts[last] with mode (WriteOnly or ReadWrite,
// with Truncate or Append as QFile takes them), creating the folders on
// the way and the file when missing. False, with nothing opened or
// created past the refusal, when a part is not a plain name, a folder on
// the way is a link or no folder, the file is a link, or the open fails.
// The root itself (the stick's mount point) is trusted, and made when
// missing.
bool Open(QFile& file, const QString& root, const QStringList& parts, QIODevice::OpenMode mode);

// Opens path for reading when it is a plain file. False, with nothing
// opened, when a link stands there (it is not followed) or a FIFO or
// device does (refused at once rather than waited on): a stick's files may
// change after they were listed.
bool OpenPlainFile(QFile& file, const QString& path);

// Whether something, a dangling link too, stands at path.
bool Taken(const QString& path);

// Writes bytes at the file's position (a file opened by Open with
// QIODevice::Unbuffered, so that a failure shows at this write and not at
// the close). A full stick takes part of them at most: what they added past
// the file's former end is cut off again, so that no half line stays for
// the next write to follow. False when not every byte was written.
bool WriteWhole(QFile& file, const QByteArray& bytes);

// Cuts a half line off the end of a file of lines opened by Open for
// reading and writing: what a power cut or a pulled stick left of the
// last write, which the next line written would otherwise follow. A file
// of one half line is emptied. False when a half line was there and could
// not be cut off.
bool DropHalfLine(QFile& file);

// Ends the writing of a file opened by Open at path: its bytes are pushed
// to the stick and the file closed. False when that fails or the file no
// longer stands at path (its folder was deleted or the stick taken away
// meanwhile): what was written did not reach the stick as a file there.
bool Finish(QFile& file, const QString& path);

} // namespace StickFiles
