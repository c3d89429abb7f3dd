// The operation log seen from the button functions: which of their writes
// become entries (the register a log variable of the write's kind, the
// send code not compared, logging switched on by exactly 1) and what an
// entry holds.
#include "ButtonFncRecords.h"
#include "LogVarEvent.h"
#include "PanelPaths.h"
#include "RegisterMemory.h"
#include "SpcData.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace ButtonFncRecords;

class TestOperationLogMatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        PanelPaths::Use(m_Root.path());
        // Variable 0: LW10 as a word, variable 1: LW10 bit 2, variable 2:
        // LW11 as a signed word.
        QVERIFY(OperationLogFixture::Enable({{U16, 10}, {quint16(BitType | 2), 10}, {S16, 11}}));
    }

    void init()
    {
        ClearLocalWords();
        SpcData::Writer(SysReg::OperationLogOn, 1);
        OperationLogFixture::Clear();
    }

    void checkLog_data()
    {
        QTest::addColumn<quint16>("attribute");
        QTest::addColumn<quint16>("address");
        QTest::addColumn<quint16>("sendCode");
        QTest::addColumn<quint16>("logging");
        QTest::addColumn<QStringList>("entries");

        QTest::newRow("word variable") << U16 << quint16(10) << quint16(0) << quint16(1) << QStringList{"0::7"};
        QTest::newRow("bit variable") << quint16(BitType | 2) << quint16(10) << quint16(0) << quint16(1)
                                      << QStringList{"1::7"};
        // The send code is not compared.
        QTest::newRow("other send code") << S16 << quint16(11) << quint16(99) << quint16(1) << QStringList{"2::7"};
        QTest::newRow("other value class") << S16 << quint16(10) << quint16(0) << quint16(1) << QStringList();
        QTest::newRow("other bit") << quint16(BitType | 3) << quint16(10) << quint16(0) << quint16(1) << QStringList();
        QTest::newRow("not a variable") << U16 << quint16(12) << quint16(0) << quint16(1) << QStringList();
        QTest::newRow("logging off") << U16 << quint16(10) << quint16(0) << quint16(0) << QStringList();
        QTest::newRow("logging at 2") << U16 << quint16(10) << quint16(0) << quint16(2) << QStringList();
    }

    void checkLog()
    {
        QFETCH(quint16, attribute);
        QFETCH(quint16, address);
        QFETCH(quint16, sendCode);
        QFETCH(quint16, logging);
        QFETCH(QStringList, entries);

        SpcData::Writer(SysReg::OperationLogOn, logging);
        g_LogVarEvent.CheckLog(address, sendCode, attribute, "7");
        QCOMPARE(OperationLogFixture::Entries(), entries);
        // The log tables are told to read again only after an entry.
        QCOMPARE(g_LogVarEvent.Refresh(), !entries.isEmpty());
        QVERIFY(!g_LogVarEvent.Refresh());
    }

    void entryFields()
    {
        const quint32 before = quint32(QDateTime::currentSecsSinceEpoch());
        QVERIFY(g_LogVarEvent.UpdateLogSql({LogVarEvent::LoginId, before, "anna", "user login: anna"}));
        QSqlQuery query(QSqlDatabase::database("HsLogcon"));
        QVERIFY(query.exec("select stime, user, content, logid from HsLogTable"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toUInt(), before);
        QCOMPARE(query.value(1).toString(), QString("anna"));
        QCOMPARE(query.value(2).toString(), QString("user login: anna"));
        QCOMPARE(query.value(3).toInt(), 6000);
    }

private:
    QTemporaryDir m_Root;
};

QTEST_MAIN(TestOperationLogMatch)
#include "tst_operationlogmatch.moc"
