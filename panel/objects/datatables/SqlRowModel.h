#pragma once
// A table model over a query whose cells each show a field or two of their
// row: a row's record reads every field of it, which each cell painted
// would otherwise do, once per role it is asked for.
#include <QSqlQueryModel>
#include <QSqlRecord>

class SqlRowModel : public QSqlQueryModel
{
public:
    using QSqlQueryModel::QSqlQueryModel;

protected:
    // One field of a row by its name; invalid where the query has none.
    QVariant Field(int row, const QString& name) const
    {
        const int column = record().indexOf(name);
        return column < 0 ? QVariant() : QSqlQueryModel::data(createIndex(row, column), Qt::EditRole);
    }
};
