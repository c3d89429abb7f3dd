#pragma once

class QSaveFile;

// Puts a file written through QSaveFile in place only when all of it was
// written. QSaveFile's own commit replaces the old file even when writing
// out its last buffered bytes fails (a full disk, a file-size limit): the
// old file would be lost for a cut-off copy.
namespace SafeCommit {

// Writes out what is buffered and, when all of it reached the file, puts
// the file in place; otherwise discards it and leaves the old file. False
// when the file was not put in place.
bool Commit(QSaveFile& file);

} // namespace SafeCommit
