#include "DamagedPages.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

namespace DamagedPages {

namespace {

// Where the table's pages start and how long a page is; 0 when not known.
struct TablePages
{
    int root = 0;
    int size = 0;
};

TablePages Find(QSqlDatabase& db, const QString& table)
{
    TablePages pages;
    QSqlQuery query(db);
    // a checkpoint puts the logged pages into the file itself
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    query.prepare(QStringLiteral("select rootpage from sqlite_master where type = 'table' and name = ?"));
    query.addBindValue(table);
    if (query.exec() && query.next())
        pages.root = query.value(0).toInt();
    if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
        pages.size = query.value(0).toInt();
    return pages;
}

bool Poke(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("create table if not exists damage_poke(x)"))
        && query.exec(QStringLiteral("insert into damage_poke values(1)"));
}

} // namespace

bool Damage(const QString& file, const QString& table, Page page)
{
    const QString name = QStringLiteral("damage-") + table;
    bool damaged = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        TablePages pages;
        if (db.open())
            pages = Find(db, table);
        QFile bytes(file);
        if (pages.root > 0 && pages.size > 0 && bytes.open(QIODevice::ReadWrite)) {
            qint64 number = pages.root;
            if (page != Page::First) {
                // An interior page of a table (0x05) names its last child
                // at byte 8 and its first in the cell that the pointer at
                // byte 12 shows; page 1 has the file's header before its own.
                const qint64 start = (number - 1) * pages.size;
                const qint64 header = pages.root == 1 ? 100 : 0;
                bytes.seek(start + header);
                const QByteArray head = bytes.read(14);
                const bool interior = head.size() == 14 && quint8(head.at(0)) == 0x05;
                number = 0;
                if (interior && page == Page::NewestRows) {
                    number = qFromBigEndian<quint32>(head.constData() + 8);
                } else if (interior && bytes.seek(start + qFromBigEndian<quint16>(head.constData() + 12))) {
                    const QByteArray cell = bytes.read(4);
                    number = cell.size() == 4 ? qFromBigEndian<quint32>(cell.constData()) : 0;
                }
            }
            damaged = number > 0 && bytes.seek((number - 1) * pages.size)
                && bytes.write(QByteArray(pages.size, char(0x5a))) == pages.size;
            bytes.close();
        }
        damaged = damaged && Poke(db);
    }
    QSqlDatabase::removeDatabase(name);
    return damaged;
}

} // namespace DamagedPages
