// Replays through the fuzz targets' entries, without a fuzzer: the seeds the
// program's own writers make must be taken, and every saved reproducer must
// give the outcome its folder names (reproducers/<target>/refused: a damaged
// input refused with a message; reproducers/<target>/taken: an input that was
// wrongly refused or crashed before its fix). A crash fails the test run.
#include "FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class TestFuzzReplay : public QObject
{
    Q_OBJECT

    static const FuzzTarget& Target(const QString& name)
    {
        const FuzzTarget* target = FuzzTargets::Find(name);
        Q_ASSERT(target);
        return *target;
    }

private Q_SLOTS:
    void initTestCase()
    {
        int argc = 0;
        FuzzTargets::Prepare(argc, nullptr);
        QVERIFY(!FuzzTargets::All().isEmpty());
    }

    void seedsAreTaken_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("bytes");
        for (const FuzzTarget& target : FuzzTargets::All()) {
            const QMap<QString, QByteArray> seeds = target.seeds();
            QVERIFY2(!seeds.isEmpty(), qPrintable(target.name + " has no seed"));
            for (auto it = seeds.begin(); it != seeds.end(); ++it)
                QTest::newRow(qPrintable(target.name + '/' + it.key())) << target.name << it.value();
        }
    }
    void seedsAreTaken()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, bytes);
        QVERIFY(Target(target).read(bytes));
    }

    void reproducersGiveTheirOutcome_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        const QDir root(QStringLiteral(QN_FUZZ_REPRODUCERS));
        int rows = 0;
        for (const FuzzTarget& target : FuzzTargets::All()) {
            for (const QString& outcome : {QStringLiteral("taken"), QStringLiteral("refused")}) {
                const QDir dir(root.filePath(target.name + '/' + outcome));
                for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
                    QFile file(dir.filePath(name));
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    ++rows;
                    QTest::newRow(qPrintable(target.name + '/' + outcome + '/' + name))
                        << target.name << file.readAll() << (outcome == QLatin1String("taken"));
                }
            }
        }
        if (rows == 0)
            QSKIP("no reproducer saved for these targets");
    }
    void reproducersGiveTheirOutcome()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        QCOMPARE(Target(target).read(bytes), taken);
    }
};

QTEST_MAIN(TestFuzzReplay)
#include "tst_fuzzreplay.moc"
