#pragma once
// Recipe.db: three tables with one row per recipe group, the row id being
// the group's index: Recipe (the data words, low byte first), RecipeRatio
// and RecipeElement (the names, RecipeNames form). Table names and column
// counts are fixed here; every value is bound. Used from the GUI thread
// only, through the connection "RecipeCon".
#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>

struct StcRecipeRow
{
    QByteArray data;
    QByteArray ratioNames;
    QByteArray elementNames;
};

class RecipeStore
{
public:
    RecipeStore();
    ~RecipeStore();

    bool Open();
    // True when all three tables can be read.
    bool HasTables();
    // The rows of every group with ids 0, 1, ... in order, as far as they
    // are complete and in order.
    QList<StcRecipeRow> ReadRows();
    // Drops the tables when dropFirst, creates them and inserts the rows,
    // in one transaction.
    bool Rebuild(bool dropFirst, const QList<StcRecipeRow>& rows);
    // Replaces the group's row; false when there is none or the write failed.
    bool Update(int group, const StcRecipeRow& row);
    // The group's data blob; false when there is no row.
    bool SelectData(int group, QByteArray& data);

    // Why the last Rebuild or Update failed: the tables are missing (a
    // start on a full disk could not make them), or the file is no
    // database SQLite can use (damaged).
    bool TablesMissing() const;
    bool Damaged() const;

    static QByteArray WordsToBytes(const QList<quint16>& words);
    static QList<quint16> BytesToWords(const QByteArray& bytes);

private:
    QSqlDatabase m_Db;
    QSqlError m_Error;
};
