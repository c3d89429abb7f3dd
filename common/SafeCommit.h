#pragma once

class QSaveFile;
class QString;

// Puts a file written through QSaveFile in place only when all of it was
// written. QSaveFile's own commit replaces the old file even when writing
// out its last buffered bytes fails (a full disk, a file-size limit): the
// old file would be lost for a cut-off copy.
namespace SafeCommit {

// Writes out what is buffered and, when all of it reached the file, puts
// the file in place; otherwise discards it and leaves the old file. False
// when the file was not put in place.
bool Commit(QSaveFile& file);

// Replaces target by a copy of source (a small file, read whole) in one
// rename, once the copy reached the disk: a full disk or a power cut leaves
// target as it was, never missing or cut. False when target was not
// replaced.
bool Copy(const QString& source, const QString& target);

} // namespace SafeCommit
