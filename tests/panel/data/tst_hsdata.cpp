// History-data samples: the insert statement takes one bound value per
// item, derived from the item count, and runs against a real SQLite table
// of the group's columns.
#include "HsDataSpl.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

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
        QTest::newRow("a damaged count") << 1 << -4 << "INSERT INTO HsData1 VALUES(?,?)";
    }

    void insertStatement()
    {
        QFETCH(int, group);
        QFETCH(int, items);
        QFETCH(QString, statement);
        QCOMPARE(HsDataSpl::InsertStatement(group, items), statement);
    }

    void statementRunsWithItsValues()
    {
        const int items = 8;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hs");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            QSqlQuery q(db);
            QStringList columns{"t", "d"};
            for (int i = 0; i < items; ++i)
                columns << QString("v%1").arg(i);
            QVERIFY(q.exec("create table HsData5 (" + columns.join(',') + ")"));
            QVERIFY(q.prepare(HsDataSpl::InsertStatement(5, items)));
            for (int i = 0; i < items + 2; ++i)
                q.addBindValue(i);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            QVERIFY(q.exec("select v7 from HsData5"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 9);
        }
        QSqlDatabase::removeDatabase("hs");
    }
};

QTEST_GUILESS_MAIN(TestHsData)
#include "tst_hsdata.moc"
