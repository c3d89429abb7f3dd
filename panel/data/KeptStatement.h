#pragma once
// A select of one database that is prepared once and run again from then
// on: parsing the statement and naming its columns cost the panel more
// than running it over a table of a few hundred rows, and the log and alarm
// tables read their table again at every frame that shows them. The owner
// of the database forgets the statement before the database closes or
// opens another file. GUI thread only.
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;

class KeptStatement
{
public:
    explicit KeptStatement(QString text);
    ~KeptStatement();
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;

    // Runs the statement on `db`; before its first row, or null when the
    // database is not open or the statement fails (a statement that failed
    // is prepared again the next time). The caller reads the rows it needs
    // and calls finish(), which lets go of the database's read lock.
    QSqlQuery* Run(const QSqlDatabase& db);
    const QString& Text() const { return m_Text; }
    // The database goes: no statement is kept on it.
    void Forget();

private:
    QString m_Text;
    std::unique_ptr<QSqlQuery> m_Query;
};
