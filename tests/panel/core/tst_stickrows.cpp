// Rows gathered into large writes on a stick (a folder of the test's own)
// that fills up: the file ends after the last whole row the stick took, as
// rows written one by one would leave it, and a full copy made beside its
// name replaces the old file with those rows or leaves it as it was.
#include "FullStick.h"
#include "PanelFiles.h"
#include "StickFiles.h"
#include "StickRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using PanelFiles::FileBytes;

namespace {

// Row i: 40 bytes, its number in it, so that a row cut or left out shows.
QByteArray Row(int i)
{
    return QByteArray::number(i).rightJustified(8, '0') + QByteArray(31, 'r') + '\n';
}

} // namespace

class TestStickRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // 5000 rows (200,000 bytes, several batches) on a stick with room for
    // `room` bytes.
    void aFullStickEndsTheFileAfterItsLastWholeRow_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("room for all") << qint64(-1);
        QTest::newRow("full within the first batch, inside a row") << qint64(40 * 100 + 17);
        QTest::newRow("full within a later batch, inside a row") << qint64(40 * 3000 + 39);
        QTest::newRow("full at the end of a row") << qint64(40 * 2500);
        QTest::newRow("full before the first row") << qint64(0);
    }
    void aFullStickEndsTheFileAfterItsLastWholeRow()
    {
        QFETCH(qint64, room);
        constexpr int Rows = 5000;
        QTemporaryDir stick;
        QFile file;
        QVERIFY(StickFiles::Open(file, stick.path(), {"copy.csv"}, QIODevice::WriteOnly | QIODevice::Unbuffered));
        QByteArray all;
        for (int i = 0; i < Rows; ++i)
            all += Row(i);
        const qint64 whole = room < 0 ? all.size() : room / 40 * 40;
        bool taken = true;
        {
            FullStick full(room < 0 ? RLIM_INFINITY : rlim_t(room));
            QVERIFY(full.IsSet());
            StickRows rows(file);
            // until a write fails, a row starts where the rows before it end
            for (int i = 0; i < Rows; ++i) {
                QCOMPARE(rows.End(), qint64(i) * 40);
                if (!rows.Add(Row(i)))
                    break;
            }
            taken = rows.Flush();
            QCOMPARE(rows.End(), whole);
            // once a row failed, none after it goes in
            QVERIFY(room < 0 || !rows.Add(Row(0)));
        }
        QCOMPARE(taken, room < 0);
        file.close();
        QCOMPARE(FileBytes(stick.filePath("copy.csv")), all.left(int(whole)));
    }

    // A full copy made beside the file's name: what a full stick took of
    // it replaces the old file once it is put in place, and the old file
    // stays when the copy is given up.
    void aCopyCutShortReplacesTheFileOnlyWhenPutInPlace_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("put in place") << true;
        QTest::newRow("given up") << false;
    }
    void aCopyCutShortReplacesTheFileOnlyWhenPutInPlace()
    {
        QFETCH(bool, replace);
        QTemporaryDir stick;
        const QString path = stick.filePath("day/07.csv");
        QVERIFY(QDir().mkpath(stick.filePath("day")));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        QByteArray all;
        {
            StickFiles::WholeFile copy;
            QVERIFY(copy.Open(stick.path(), {"day", "07.csv"}));
            {
                FullStick full(40 * 1500 + 20);
                QVERIFY(full.IsSet());
                StickRows rows(copy.File());
                for (int i = 0; i < 3000 && rows.Add(Row(i)); ++i)
                    all += Row(i);
                QVERIFY(!rows.Flush());
            }
            if (replace)
                QVERIFY(copy.Replace());
        }
        QCOMPARE(FileBytes(path), replace ? all.left(40 * 1500) : QByteArray("old\n"));
        QCOMPARE(QDir(stick.filePath("day")).entryList(QDir::Files | QDir::Hidden), QStringList{"07.csv"});
    }
};

QTEST_GUILESS_MAIN(TestStickRows)
#include "tst_stickrows.moc"
