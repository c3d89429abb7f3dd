// The claim on the panel's databases: held against a second claim, and
// taken over when it was left behind, also by a process that had the
// number this one has now (a power cut, then the same start order); a claim
// cut off before it named its process (the lock file made, then a kill or
// a power cut before its text reached the disk) is taken over too, unless
// it is held; a claim left behind is taken over on a full disk as well; a
// claim that cannot be written keeps nobody out.
#include "FullStick.h"
#include "SingleRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Who left a claim behind.
enum Left { OwnNumber, Gone, OtherProgram };

bool WriteClaimText(const QString& folder, const QByteArray& text)
{
    QFile file(folder + QStringLiteral("/QNPanel.lock"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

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
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("left under this process's number") << int(OwnNumber) << false;
        QTest::newRow("left by a process that has gone") << int(Gone) << false;
        QTest::newRow("left by a number that runs another program now") << int(OtherProgram) << false;
        // No file can be written: neither a new claim nor the file Qt
        // writes before it removes a stale one.
        QTest::newRow("left under this process's number, full disk") << int(OwnNumber) << true;
        QTest::newRow("left by a process that has gone, full disk") << int(Gone) << true;
        QTest::newRow("left by a number that runs another program now, full disk") << int(OtherProgram) << true;
    }

    void aClaimLeftBehindIsTakenOver()
    {
        QFETCH(int, left);
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess other;
        // A process number above the kernel's largest runs nowhere.
        qint64 pid = 4194305;
        if (left == OwnNumber) {
            pid = QCoreApplication::applicationPid();
        } else if (left == OtherProgram) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(other.waitForStarted(10000));
            pid = other.processId();
        }
        const QString claimFile = dir.filePath(QStringLiteral("QNPanel.lock"));
        QVERIFY(WriteLeftClaim(dir.path(), pid, QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        std::unique_ptr<SingleRun> claim;
        {
            std::unique_ptr<FullStick> full;
            if (fullDisk) {
                full = std::make_unique<FullStick>(8);
                QVERIFY(full->IsSet());
            }
            claim = std::make_unique<SingleRun>(dir.path(), 0);
        }
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(10000);
        }
        // the start runs: with its own claim, or without one where none
        // can be written, the claim left behind gone either way
        QVERIFY(!claim->HeldElsewhere());
        QCOMPARE(claim->Holder(), qint64(0));
        QCOMPARE(claim->Claimed(), !fullDisk);
        if (fullDisk)
            QVERIFY(!QFile::exists(claimFile));
    }

    // What a claim cut off while it was being made leaves: nothing yet
    // written, or blocks the storage never got (zeros, or a line cut before
    // the process number ends).
    void aClaimCutOffBeforeItNamedItsProcess_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("held");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("zeros") << QByteArray(48, '\0') << false;
        QTest::newRow("no process number") << QByteArray("\nQNPanel\n") << false;
        QTest::newRow("empty, held by a runtime that runs") << QByteArray() << true;
    }

    void aClaimCutOffBeforeItNamedItsProcess()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, held);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::unique_ptr<SingleRun> holder;
        if (held) {
            holder = std::make_unique<SingleRun>(dir.path(), 0);
            QVERIFY(holder->Claimed());
        }
        QVERIFY(WriteClaimText(dir.path(), text));
        const SingleRun claim(dir.path(), 0);
        QCOMPARE(claim.Claimed(), !held);
        QCOMPARE(claim.HeldElsewhere(), held);
        if (!held) {
            qint64 pid = 0;
            QString host, program;
            QVERIFY(QLockFile(dir.filePath(QStringLiteral("QNPanel.lock"))).getLockInfo(&pid, &host, &program));
            QCOMPARE(pid, QCoreApplication::applicationPid());
        }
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
