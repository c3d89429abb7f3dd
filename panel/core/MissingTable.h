#pragma once
// A store makes its table when the panel starts. On a disk that is full
// then, the database file is made but its table is not, and every later
// write to the table fails, also once the disk has room again: nothing
// would be stored until the next start. A store that meets this error makes
// its table and writes again.
class QSqlError;

namespace MissingTable {

// Whether SQLite's error says that a table the statement names does not
// exist.
bool Is(const QSqlError& error);

} // namespace MissingTable
