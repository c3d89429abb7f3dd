// Retention and the power-fail watcher on real files: the first start with
// an empty database folder, limits and short blobs of the stored settings,
// a power cut (a child process writing the retained words is killed with
// SIGKILL at random points; after the restart every word is the old or the
// new value of one store, never a mixture, and no committed store is lost),
// and the watcher fed through a pseudo terminal that raises SIGIO.
#include "CommandRecorder.h"
#include "CtrlAddr.h"
#include "DataSave.h"
#include "FullStick.h"
#include "OwnProgram.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PowerDown.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The parameter file's 30 system words, all value v (LW64010 10).
QByteArray SystemWords(qint16 v)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    for (int i = 0; i < 30; ++i)
        s << qint16(i == 0 ? 10 : v);
    return bytes;
}

void InitFrom(DataSave& save, qint16 v)
{
    const QByteArray bytes = SystemWords(v);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    save.Init(s);
}


// Whether this process holds the terminal open with signals on arrival
// (O_ASYNC), as the power-fail watcher does once it is ready.
bool SignalsOn(const QString& terminal)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) != terminal)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("flags:") && (line.mid(6).trimmed().toUInt(nullptr, 8) & O_ASYNC))
                return true;
        }
    }
    return false;
}

QByteArray Row(const QString& file, const QString& table)
{
    QByteArray data;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(Utility::s_DataBasePath + "/" + file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select data from " + table) && q.next())
                data = q.value(0).toByteArray();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("inspect");
    return data;
}

void SetRow(const QString& file, const QString& table, const QByteArray& data)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "edit");
        db.setDatabaseName(Utility::s_DataBasePath + "/" + file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        q.prepare("UPDATE " + table + " set data = ?");
        q.addBindValue(data);
        QVERIFY(q.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase("edit");
}

// The child of the power-cut test: stores the retained words again and
// again, every word holding the store's number, and reports each number
// once its store has returned.
int PowerCutChild(const QString& root)
{
    PanelPaths::Use(root);
    DataSave save;
    InitFrom(save, 0);
    for (quint16 n = quint16(LocalWord[60000] + 1);; ++n) {
        {
            QWriteLocker locker(&g_InDateLock);
            for (int i = 0; i < DataSave::RetainedWords; ++i)
                LocalWord[60000 + i] = n;
        }
        save.SaveData();
        std::printf("%u\n", unsigned(n));
        std::fflush(stdout);
    }
}

} // namespace

class TestRetention : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    CommandRecorder m_Commands;

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Commands);
    }

    void init()
    {
        QDir(Utility::s_DataBasePath).removeRecursively();
        QDir().mkpath(Utility::s_DataBasePath);
        ClearLocalWords();
    }

    void firstStart()
    {
        DataSave save;
        InitFrom(save, 7);
        QVERIFY(save.IsNewParam());
        QCOMPARE(Row("SaveParam.db", "Param").size(), ParamBlob::Size);
        QCOMPARE(Row("SaveData.db", "Normal"), QByteArray(8000, '\0'));
        QCOMPARE(SpcData::Read(64010), quint16(10));
        QCOMPARE(SpcData::Read(64404), quint16(7));
        QCOMPARE(SpcData::Read(SysReg::OperationLogOn), quint16(1));
        QCOMPARE(SpcData::Read(SysReg::KeyDebounce), quint16(100));

        // the next start finds the blob and takes its values over the file's
        ClearLocalWords();
        DataSave again;
        InitFrom(again, 9);
        QVERIFY(!again.IsNewParam());
        QCOMPARE(SpcData::Read(64404), quint16(7));
        QCOMPARE(SpcData::Read(64307), quint16(7));
    }

    void storedSettingsAreLimited_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::newRow("saver minutes above 60") << 0 << QByteArray("\xC8", 1) << 64010 << 60;
        QTest::newRow("touch sound any non-zero") << 1 << QByteArray("\x05", 1) << 64011 << 1;
        QTest::newRow("word 5-6 65000") << 5 << QByteArray("\xE8\xFD", 2) << 64023 << 60000;
        QTest::newRow("word 7-8 59999") << 7 << QByteArray("\x5F\xEA", 2) << 64024 << 59999;
        QTest::newRow("COM1 timeout word") << 15 << QByteArray("\x34\x12", 2) << 64306 << 0x1234;
        QTest::newRow("COM2 station") << 334 << QByteArray("\x11", 1) << 64359 << 0x11;
        QTest::newRow("key time word") << 331 << QByteArray("\x2C\x01", 2) << 64691 << 300;
    }

    void storedSettingsAreLimited()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(int, address);
        QFETCH(int, value);
        DataSave first;
        InitFrom(first, 0);
        QByteArray blob = Row("SaveParam.db", "Param");
        blob.replace(offset, bytes.size(), bytes);
        SetRow("SaveParam.db", "Param", blob);
        ClearLocalWords();
        DataSave save;
        InitFrom(save, 0);
        QCOMPARE(int(SpcData::Read(quint16(address))), value);
        // the system menu's change is taken again after it ends
        SpcData::Writer(quint16(address), 3);
        save.UpdateSysRegister();
        QCOMPARE(int(SpcData::Read(quint16(address))), value);
    }

    // The buzzer's driver sounds the touch click until told "3": a panel
    // whose touch sound is off, by the project or by the operator's last
    // choice kept over a restart, tells it at start; one whose sound is on
    // leaves the driver as it is.
    void touchClickSwitchedOffAtStart_data()
    {
        QTest::addColumn<qint16>("fileSound");
        QTest::addColumn<int>("keptSound");   // -1: a first start, nothing kept
        QTest::addColumn<QByteArray>("told");
        QTest::newRow("first start, the project's sound off") << qint16(0) << -1 << QByteArray("3");
        QTest::newRow("first start, the project's sound on") << qint16(1) << -1 << QByteArray();
        QTest::newRow("the operator switched it off") << qint16(1) << 0 << QByteArray("3");
        QTest::newRow("the operator switched it on") << qint16(0) << 1 << QByteArray();
    }

    void touchClickSwitchedOffAtStart()
    {
        QFETCH(qint16, fileSound);
        QFETCH(int, keptSound);
        QFETCH(QByteArray, told);
        const QString buzzer = Utility::DevicePath(QStringLiteral("/dev/buzzer"));
        QVERIFY(QDir().mkpath(QFileInfo(buzzer).path()));
        const auto clearBuzzer = [&buzzer] {
            QFile device(buzzer);
            return device.open(QIODevice::WriteOnly | QIODevice::Truncate);
        };
        if (keptSound >= 0) {
            DataSave first;
            InitFrom(first, fileSound);
            QByteArray blob = Row("SaveParam.db", "Param");
            blob[1] = char(keptSound);
            SetRow("SaveParam.db", "Param", blob);
            ClearLocalWords();
        }
        QVERIFY(clearBuzzer());
        DataSave save;
        InitFrom(save, fileSound);
        QFile device(buzzer);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(device.readAll(), told);
    }

    void shortRowsStopAtTheirEnd()
    {
        DataSave first;
        InitFrom(first, 5);
        SetRow("SaveParam.db", "Param", QByteArray("\x01\x01", 2));
        SetRow("SaveData.db", "Normal", QByteArray("\x01\x02\x03", 3));
        ClearLocalWords();
        LocalWord[60001] = 99;
        DataSave save;
        InitFrom(save, 5);
        QCOMPARE(SpcData::Read(64010), quint16(1));
        QCOMPARE(SpcData::Read(64012), quint16(5));
        QCOMPARE(LocalWord[60000], quint16(0x0201));
        QCOMPARE(LocalWord[60001], quint16(99));
    }

    void blobCarriesUsersAndStores()
    {
        DataSave save;
        InitFrom(save, 0);
        SpcData::Writer(64560 + 10 * 7, quint16('A' | ('B' << 8)));
        SpcData::Writer(64564 + 10 * 7, quint16('I' | ('J' << 8)));
        SpcData::Writer(64565 + 10 * 7, quint16('K'));   // beyond ten bytes
        SpcData::Writer(64643 + 5 * 7, 0x3837);
        SpcData::Writer(64644 + 5 * 7, 0x1FF);
        SpcData::Writer(64687, 1);
        SpcData::Writer(64690, 0);
        save.SaveParam();
        const QByteArray blob = Row("SaveParam.db", "Param");
        QCOMPARE(blob.size(), 335);
        QCOMPARE(blob.mid(230, 10), QByteArray("AB\0\0\0\0\0\0IJ", 10));
        QCOMPARE(blob.mid(312, 2), QByteArray("78"));
        QCOMPARE(quint8(blob.at(321)), quint8(0xFF));
        QCOMPARE(blob.at(329), '\1');
        QCOMPARE(blob.at(330), '\0');
        QCOMPARE(blob.mid(37, 123), QByteArray(123, '\0'));
        QVERIFY(m_Commands.Lines().isEmpty()); // sync is a system call, not a program

        LocalWord[63999] = 0xBEEF;
        save.SaveData();
        QCOMPARE(Row("SaveData.db", "Normal").right(2), QByteArray("\xEF\xBE", 2));
    }

    // A disk that takes no more bytes: the store changes nothing on disk,
    // says so, and a store with room again goes through.
    void fullDiskKeepsTheStoredRows()
    {
        DataSave save;
        InitFrom(save, 0);
        LocalWord[60000] = 0x1111;
        LocalWord[64010] = 5;
        save.SaveData();
        save.SaveParam();
        const QByteArray words = Row("SaveData.db", "Normal");
        const QByteArray param = Row("SaveParam.db", "Param");
        QCOMPARE(words.left(2), QByteArray("\x11\x11", 2));

        LocalWord[60000] = 0x2222;
        LocalWord[64010] = 6;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("retained words not stored in .*SaveData\\.db: .+"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("parameters not stored in .*SaveParam\\.db: .+"));
        {
            // below one page: the store's journal cannot be written
            FullStick disk{512};
            QVERIFY(disk.IsSet());
            QVERIFY(!save.SaveData());
            QVERIFY(!save.SaveParam());
        }
        QCOMPARE(Row("SaveData.db", "Normal"), words);
        QCOMPARE(Row("SaveParam.db", "Param"), param);

        ClearLocalWords();
        DataSave restart;
        InitFrom(restart, 0);
        QCOMPARE(LocalWord[60000], quint16(0x1111));
        QCOMPARE(SpcData::Read(64010), quint16(5));

        LocalWord[60000] = 0x3333;
        QVERIFY(restart.SaveData());
        QCOMPARE(Row("SaveData.db", "Normal").left(2), QByteArray("\x33\x33", 2));
    }

    // A start on a full disk makes the databases' files but not their
    // tables: once the disk has room the next stores make them with their
    // rows, and a restart brings the values back.
    void aStartOnAFullDiskStoresOnceThereIsRoom()
    {
        DataSave save;
        {
            FullStick disk{0};
            QVERIFY(disk.IsSet());
            InitFrom(save, 0);
        }
        QVERIFY(Row("SaveData.db", "Normal").isEmpty());
        LocalWord[60000] = 0x4444;
        LocalWord[64010] = 7;
        QVERIFY(save.SaveData());
        QVERIFY(save.SaveParam());

        ClearLocalWords();
        DataSave restart;
        InitFrom(restart, 0);
        QCOMPARE(LocalWord[60000], quint16(0x4444));
        QCOMPARE(SpcData::Read(64010), quint16(7));
    }

    void powerCut()
    {
        const int rounds = 8;
        QTemporaryDir root;
        PanelPaths::Use(root.path());
        quint16 previous = 0;
        for (int round = 0; round < rounds; ++round) {
            QProcess child;
            OwnProgram::Start(child, QCoreApplication::applicationFilePath(), {"--power-cut-child", root.path()});
            QVERIFY(child.waitForStarted());
            // at least one store, then a cut at a random point
            QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 10000);
            QTest::qWait(int(QRandomGenerator::global()->bounded(5, 120)));
            child.kill();
            QVERIFY(child.waitForFinished(5000));
            const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
            quint16 committed = 0;
            for (const QByteArray& line : lines) {
                if (!line.isEmpty())
                    committed = quint16(line.toUInt());
            }
            QVERIFY(committed > previous);

            ClearLocalWords();
            DataSave restart;
            InitFrom(restart, 0);
            const quint16 first = LocalWord[60000];
            for (int i = 1; i < DataSave::RetainedWords; ++i)
                QCOMPARE(LocalWord[60000 + i], first);
            // the store in flight at the cut may have reached the file
            QVERIFY2(first == committed || first == committed + 1,
                     qPrintable(QString("restored %1, committed %2").arg(first).arg(committed)));
            previous = first;
        }
        PanelPaths::Use(m_Root.path());
    }

    void powerFailWatcher()
    {
        // The driver is the master side of a raw pseudo terminal: what the
        // test writes there is what the watcher reads, and the watcher's own
        // '0' and '1' go back to the driver, not into the watcher's input as
        // through a FIFO. There they raised signals of their own that read a
        // signal byte left unread while a handler ran, and counted it as a
        // second power failure.
        const int driver = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(driver >= 0);
        QCOMPARE(::grantpt(driver), 0);
        QCOMPARE(::unlockpt(driver), 0);
        termios raw = {};
        QCOMPARE(::tcgetattr(driver, &raw), 0);
        ::cfmakeraw(&raw);
        QCOMPARE(::tcsetattr(driver, TCSANOW, &raw), 0);
        const QString terminal = QString::fromLocal8Bit(::ptsname(driver));
        const QString device = m_Root.path() + "/pdt_drv";
        ::unlink(QFile::encodeName(device).constData());
        QCOMPARE(::symlink(QFile::encodeName(terminal).constData(), QFile::encodeName(device).constData()), 0);

        DataSave save;
        InitFrom(save, 0);
        LocalWord[60005] = 4321;

        PowerDown watcher;
        watcher.start();
        // a byte written before the watcher asks for signals raises none
        QTRY_VERIFY_WITH_TIMEOUT(SignalsOn(terminal), 10000);
        const auto signalDriver = [driver](char byte) { QCOMPARE(::write(driver, &byte, 1), ssize_t(1)); };

        // a byte other than 0 starts no save
        signalDriver('x');
        QTest::qWait(400);
        QCOMPARE(watcher.SaveCount(), 0);
        QCOMPARE(Row("SaveData.db", "Normal").mid(10, 2), QByteArray(2, '\0'));

        // two signals 50 ms apart: one save. A save counts once its store
        // is written and the driver's two seconds have passed; the store
        // writes and syncs its databases, which a machine busy with other
        // writes can hold up for seconds.
        signalDriver('\0');
        QTest::qWait(50);
        signalDriver('\0');
        QTRY_COMPARE_WITH_TIMEOUT(watcher.SaveCount(), 1, 15000);
        QTest::qWait(300);
        QCOMPARE(watcher.SaveCount(), 1);
        QCOMPARE(Row("SaveData.db", "Normal").mid(10, 2), QByteArray("\xE1\x10", 2));

        watcher.Stop();
        QVERIFY(watcher.wait(3000));
        ::close(driver);
    }

    void watcherWithoutDevice()
    {
        ::unlink(QFile::encodeName(m_Root.path() + "/pdt_drv").constData());
        PowerDown watcher;
        watcher.start();
        QTest::qWait(250);
        QVERIFY(watcher.isRunning());
        QCOMPARE(watcher.SaveCount(), 0);
        QVERIFY(watcher.Require());
        QVERIFY(!watcher.Require());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.SaveCount(), 1, 15000);
        watcher.Stop();
        QVERIFY(watcher.wait(3000));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--power-cut-child") == 0) {
        QCoreApplication app(argc, argv);
        return PowerCutChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestRetention test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_retention.moc"
