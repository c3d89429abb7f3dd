// The history-data tables: a group's table and its insert statement are
// built from its number and item count alone; the insert takes one bound
// value per item and runs against the table the create statement makes.
#include "HsDataSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Two table-driven tests compare the generated SQL with literal text, character by character, so a
// change in spacing or case fails them too. The last test runs both statements on one SQLite
// connection, which shows that column count and placeholder count agree.
class TestHsData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertStatement_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("statement");
        QTest::newRow("no item") << 0 << 0 << "INSERT INTO HsData0 VALUES(?,?)";
        QTest::newRow("three items") << 2 << 3 << "INSERT INTO HsData2 VALUES(?,?,?,?,?)";
        // A negative count gives the same statement as zero: only the placeholders of the two
        // times remain.
        QTest::newRow("a damaged count") << 1 << -4 << "INSERT INTO HsData1 VALUES(?,?)";
    }

    void insertStatement()
    {
        QFETCH(int, group);
        QFETCH(int, items);
        QFETCH(QString, statement);
        QCOMPARE(HsDataSchema::InsertStatement(group, items), statement);
    }

    void createStatement_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("statement");
        QTest::newRow("no item") << 0 << 0 << "create table if not exists HsData0(stime INT8, etime INT8)";
        // Item columns count from 0, so two items end at data1.
        QTest::newRow("two items") << 3 << 2
                                   << "create table if not exists HsData3(stime INT8, etime INT8,data0 TEXT,data1 TEXT)";
    }

    void createStatement()
    {
        QFETCH(int, group);
        QFETCH(int, items);
        QFETCH(QString, statement);
        QCOMPARE(HsDataSchema::CreateStatement(group, items), statement);
    }

    void statementRunsWithItsValues()
    {
        const int items = 8;
        {
            // The inner block destroys the query and the handle before removeDatabase, which would
            // otherwise warn that the connection is still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hs");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(HsDataSchema::CreateStatement(5, items)));
            // SQLite compiles the insert against the existing table, so the create has to run
            // first.
            QVERIFY(q.prepare(HsDataSchema::InsertStatement(5, items)));
            // Ten values, 0 to 9, are bound by position: 0 and 1 fill stime and etime, so item i
            // holds i + 2 and item 7 reads back as 9.
            for (int i = 0; i < items + 2; ++i)
                q.addBindValue(i);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QVERIFY(q.exec("select " + HsDataSchema::ItemColumn(7) + " from " + HsDataSchema::TableName(5)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 9);
        }
        QSqlDatabase::removeDatabase("hs");
    }
};

QTEST_GUILESS_MAIN(TestHsData)
#include "tst_hsdata.moc"
