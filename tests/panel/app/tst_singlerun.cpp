// The claim on the panel's databases: held against a second claim, and
// taken over when it was left behind, also by a process that had the
// number this one has now (a power cut, then the same start order); a claim
// that cannot be written keeps nobody out.
#include "SingleRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
bool WriteLeftClaim(const QString& folder, qint64 pid, const QString& program)
{
    QFile file(folder + QStringLiteral("/QNPanel.lock"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = QByteArray::number(pid) + '\n' + program.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    return file.write(text) == text.size();
}
}

class TestSingleRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aClaimLeftBehindIsTakenOver_data()
    {
        QTest::addColumn<bool>("ownNumber");
        QTest::newRow("left under this process's number") << true;
        QTest::newRow("left by a process that has gone") << false;
    }

    void aClaimLeftBehindIsTakenOver()
    {
        QFETCH(bool, ownNumber);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A process number above the kernel's largest runs nowhere.
        const qint64 pid = ownNumber ? QCoreApplication::applicationPid() : 4194305;
        QVERIFY(WriteLeftClaim(dir.path(), pid, QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        const SingleRun claim(dir.path(), 0);
        QVERIFY(claim.Claimed());
        QVERIFY(!claim.HeldElsewhere());
        QCOMPARE(claim.Holder(), qint64(0));
    }

    // A claim that cannot be written (a folder under a file here; a full or
    // read-only disk alike) is nobody's: it keeps no start out.
    void aClaimThatCannotBeWrittenIsHeldByNobody()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const SingleRun claim(file.fileName() + QStringLiteral("/db"), 0);
        QVERIFY(!claim.Claimed());
        QVERIFY(!claim.HeldElsewhere());
    }

    void aHeldClaimIsNotTakenOverInTheSameProcess()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const SingleRun first(dir.path(), 0);
        QVERIFY(first.Claimed());
        const SingleRun second(dir.path(), 0);
        QVERIFY(!second.Claimed());
        QVERIFY(second.HeldElsewhere());
        QCOMPARE(second.Holder(), QCoreApplication::applicationPid());
    }
};

QTEST_GUILESS_MAIN(TestSingleRun)
#include "tst_singlerun.moc"
