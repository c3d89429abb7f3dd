#include "MissingTable.h"

#include <QSqlError>

bool MissingTable::Is(const QSqlError& error)
{
    // SQLite gives this error only its generic code: its text tells it.
    return error.databaseText().startsWith(QLatin1String("no such table"));
}
