#pragma once
// A database file that SQLite does not take for one (not a database at all,
// or its schema page malformed) makes every statement on it fail for as long
// as the panel runs: the history, alarm history or log it holds would keep
// nothing from then on, and say nothing. Such a file is set aside under a
// dated name, never deleted, so that it can still be looked at, and a new
// database starts in its place. A file that is only busy or cannot be
// opened is left as it is: it is not damaged.
#include <QString>

class QDateTime;
class QSqlDatabase;
class QSqlError;

namespace DamagedDatabase {

// Whether SQLite's error says the file is damaged: not a database, or
// malformed. Busy, locked, full or not allowed is no damage.
bool IsDamage(const QSqlError& error);

// Renames the database file, closed by every connection, and its journal
// files to "<file>.damaged-<yyyyMMddhhmmss>" (a number added while that
// name is taken) and reports it with the reason. Returns the new name;
// empty when the file could not be renamed (reported too). A connection
// still open on the file would go on in the renamed one, and its close
// would remove the journal of the new file by its name.
QString SetAside(const QString& file, const QString& reason, const QDateTime& now);

// Closes `db`, the only connection to its file, sets the file aside
// and opens `db` again on a new file. As SetAside otherwise.
QString StartAnew(QSqlDatabase& db, const QString& reason, const QDateTime& now);

// When `db` (open on its file) is damaged: closes it, renames the file and
// its journal files to "<file>.damaged-<yyyyMMddhhmmss>" (a number added
// while that name is taken), opens `db` again on a new file and reports it.
// Returns the name the damaged file now has; empty when it was not damaged,
// or when it could not be set aside (reported too).
QString StartAnewIfDamaged(QSqlDatabase& db, const QDateTime& now);

// When the newest of the files set aside for `file` was set aside (the
// time its dated name holds, to the second); invalid when none is there.
QDateTime LastSetAside(const QString& file);

} // namespace DamagedDatabase
