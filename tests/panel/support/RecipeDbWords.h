#pragma once
// What Recipe.db holds of a recipe group, read through a connection of the
// test's own: the data words of the group's row (low byte first), empty
// when there is no such row.
#include "RecipeStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

inline QList<quint16> StoredWords(const QString& dbPath, int group)
{
    QList<quint16> words;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare("select data from Recipe where id = ?");
            q.addBindValue(group);
            if (q.exec() && q.next())
                words = RecipeStore::BytesToWords(q.value(0).toByteArray());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");
    return words;
}
