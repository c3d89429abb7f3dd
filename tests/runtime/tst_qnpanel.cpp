// QNPanel as a program: started as a process on a small runtime folder
// (offscreen), it reads its files, shows its start frame with a bit button
// and its pop-up windows, polls a libmodbus server over
// TCP, sends a macro's queued write to it, shows the communication-error
// banner while the server is gone and clears it when it is back, serves
// a Modbus master on a pseudo-terminal as slave, shows the error page of a
// damaged or missing file, refuses a second start on its databases (and
// runs where no claim on them can be written), and quits cleanly on SIGTERM.
#include "ComDataBytes.h"
#include "FolderFiles.h"
#include "HMI.h"
#include "ModbusPeer.h"
#include "PanelFormat.h"
#include "PanelProcess.h"
#include "PtyPair.h"
#include "RuntimeFolder.h"
#include "TestAppDir.h"
#include "TestRoot.h"

#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestQNPanel : public QObject
{
    Q_OBJECT

    QScopedPointer<TestAppDir> m_App;
    HMI* m_Root = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        m_App.reset(new TestAppDir);
    }

    void init()
    {
        m_Root = OpenSettledRoot();
    }

    void cleanup()
    {
        CloseTestRoot(m_Root);
    }

    void startsItsProjectAndQuitsOnSigterm()
    {
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(RuntimeFolder::Project()));
        PanelProcess panel;
        QVERIFY(panel.Start(folder));
        QVERIFY2(panel.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(panel.Report()));
        // local word 500 holds 0 at start: pop-up window 0
        QVERIFY2(panel.WaitFor(QStringLiteral("window 0 shown")), qPrintable(panel.Report()));
        // the start frame's bit button is built from its record to its last byte
        QCOMPARE(panel.Count(QStringLiteral("not built yet")), 0);
        QCOMPARE(panel.Count(QStringLiteral("is unknown|damaged")), 0);
        QCOMPARE(panel.Count(QStringLiteral("error page")), 0);
        QVERIFY(!QFile::exists(folder.ParamErrorFile()));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    void aDamagedOrMissingFileShowsItsErrorPage_data()
    {
        QTest::addColumn<QString>("file");
        // remove, cut <bytes kept>, last <byte>, text <content>, bytes <hex>, objects <hex> (a frame of a
        // white background holding them)
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("page");

        QTest::newRow("version file missing") << "version" << "remove" << 8;
        QTest::newRow("version of three characters") << "version" << "text V10" << 8;
        QTest::newRow("version below the runtime's") << "version" << "text V108" << 8;
        QTest::newRow("version not a number") << "version" << "text V1a9" << 8;
        QTest::newRow("Parameter missing") << "Parameter" << "remove" << 0;
        QTest::newRow("Parameter without its end byte") << "Parameter" << "last 00" << 0;
        QTest::newRow("Parameter cut short") << "Parameter" << "cut 150" << 0;
        QTest::newRow("RecipeParam missing") << "RecipeParam" << "remove" << 1;
        QTest::newRow("RecipeParam with a group cut short") << "RecipeParam" << "bytes 010001" << 1;
        QTest::newRow("LogParam missing") << "LogParam" << "remove" << 7;
        QTest::newRow("LogParam cut short") << "LogParam" << "cut 9" << 7;
        QTest::newRow("AlarmParam missing") << "AlarmParam" << "remove" << 2;
        QTest::newRow("AlarmParam without its end byte") << "AlarmParam" << "last 12" << 2;
        QTest::newRow("AlarmParam with an alarm count it cannot hold") << "AlarmParam" << "bytes 010000FFFFFFFFCD"
                                                                       << 2;
        QTest::newRow("HsParam missing") << "HsParam" << "remove" << 3;
        QTest::newRow("HsParam cut short") << "HsParam" << "cut 40" << 3;
        QTest::newRow("macro library missing") << "library" << "remove" << 9;
        QTest::newRow("macro library damaged") << "library" << "cut 200" << 9;
        QTest::newRow("ComData missing") << "ComData" << "remove" << 4;
        QTest::newRow("ComData with a bad slot byte") << "ComData" << "last 07" << 4;
        QTest::newRow("ComData cut short") << "ComData" << "cut 10" << 4;
        QTest::newRow("start frame missing") << "frame_0" << "remove" << 5;
        QTest::newRow("start frame cut in its header") << "frame_0" << "cut 3" << 5;
        QTest::newRow("start frame with an unknown object kind") << "frame_0" << "bytes 01010000FF000000ABFFCD"
                                                                 << 5;
        // a drop-down box (kind 2) at (0, 0) of 10 x 10 whose texts name
        // 0x7FFFFFFF languages
        QTest::newRow("start frame with a drop-down box of a huge text count")
            << "frame_0" << "objects AB0200000000000000000000000900000009000000000000 7FFFFFFF" << 5;
    }

    void aDamagedOrMissingFileShowsItsErrorPage()
    {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QFETCH(int, page);
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(RuntimeFolder::Project()));
        const QString path = file == QLatin1String("version") ? folder.VersionFile()
                           : file == QLatin1String("library") ? folder.LibraryFile()
                                                              : folder.ProjectFile(file);
        const QString how = damage.section(QLatin1Char(' '), 0, 0);
        const QString what = damage.section(QLatin1Char(' '), 1);
        if (how == QLatin1String("remove")) {
            QVERIFY(QFile::remove(path));
        } else if (how == QLatin1String("cut")) {
            PutBytes(path, FileBytes(path).left(what.toInt()));
        } else if (how == QLatin1String("last")) {
            QByteArray bytes = FileBytes(path);
            bytes[bytes.size() - 1] = char(what.toInt(nullptr, 16));
            PutBytes(path, bytes);
        } else if (how == QLatin1String("text")) {
            PutBytes(path, what.toUtf8());
        } else if (how == QLatin1String("objects")) {
            QByteArray frame;
            QDataStream s(&frame, QIODevice::WriteOnly);
            PanelFormat::Pin(s);
            s << true << QBrush(Qt::white);
            PutBytes(path, frame + QByteArray::fromHex(what.toLatin1()) + char(PanelFormat::EndMarker));
        } else {
            PutBytes(path, QByteArray::fromHex(what.toLatin1()));
        }

        PanelProcess panel;
        QVERIFY(panel.Start(folder));
        QVERIFY2(panel.WaitFor(QStringLiteral("error page %1:").arg(page)), qPrintable(panel.Report()));
        QCOMPARE(panel.Count(QStringLiteral("error page")), 1);
        QVERIFY(!panel.Report().contains(QStringLiteral("frame 0 shown")));
        QCOMPARE(FileBytes(folder.ParamErrorFile()).trimmed(), QByteArray("1"));
        // the page stays up: the program runs on until it is told to end
        QTest::qWait(300);
        QVERIFY(panel.Running());
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    // A second start on the databases of a running panel ends by itself
    // and leaves the first one showing its frame; once the first has gone,
    // also when it was killed and left its claim behind, a start runs.
    void aSecondStartOnTheSameDatabasesEnds_data()
    {
        QTest::addColumn<bool>("killed");
        // a cut between the claim's file and its text leaves it empty
        QTest::addColumn<bool>("claimCut");
        QTest::newRow("first ended") << false << false;
        QTest::newRow("first killed") << true << false;
        QTest::newRow("first killed while its claim was written") << true << true;
    }

    void aSecondStartOnTheSameDatabasesEnds()
    {
        QFETCH(bool, killed);
        QFETCH(bool, claimCut);
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(RuntimeFolder::Project()));
        PanelProcess first;
        QVERIFY(first.Start(folder));
        QVERIFY2(first.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(first.Report()));

        PanelProcess second;
        QVERIFY(second.Start(folder));
        QVERIFY2(second.WaitFor(QStringLiteral("already runs")), qPrintable(second.Report()));
        QTRY_VERIFY_WITH_TIMEOUT(!second.Running(), 10000);
        QCOMPARE(second.Count(QStringLiteral("frame 0 shown|error page")), 0);
        QVERIFY(first.Running());
        QCOMPARE(first.Count(QStringLiteral("error page")), 0);

        if (killed)
            QVERIFY(first.Kill());
        if (claimCut) {
            QFile claim(folder.Root() + QStringLiteral("/db/QNPanel.lock"));
            QVERIFY(claim.exists());
            QVERIFY(claim.resize(0));
        }
        if (!killed)
            QVERIFY2(first.Terminate(), qPrintable(first.Report()));
        PanelProcess third;
        QVERIFY(third.Start(folder));
        QVERIFY2(third.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(third.Report()));
        QCOMPARE(third.Count(QStringLiteral("already runs")), 0);
        QVERIFY2(third.Terminate(), qPrintable(third.Report()));
    }

    // A database folder where no claim can be written (here one under a
    // file; a full or read-only disk alike) keeps no start out: the panel
    // runs and says that it runs without the claim.
    void aStartWhoseClaimCannotBeWrittenRuns()
    {
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(RuntimeFolder::Project()));
        QFile blocker(folder.Root() + QStringLiteral("/blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcessEnvironment env = folder.Environment();
        env.insert(QStringLiteral("HMI_DATABASE_DIR"), blocker.fileName() + QStringLiteral("/db"));
        PanelProcess panel;
        QVERIFY(panel.Start({QStringLiteral("QN07000")}, env));
        QVERIFY2(panel.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(panel.Report()));
        QCOMPARE(panel.Count(QStringLiteral("already runs")), 0);
        QCOMPARE(panel.Count(QStringLiteral("runs without it")), 1);
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    // The touch that wakes the backlight a button switched off brings the
    // light back and operates nothing, not even the button under the
    // finger; the next touch on that button sets its bit (read through the
    // Modbus slave on COM1).
    void theTouchThatWakesTheBacklightOperatesNothing()
    {
        PtyPair line;
        QVERIFY2(line.Start(), "socat could not make a pseudo-terminal pair");
        RuntimeFolder::Project project;
        project.com1Slave = true;
        project.backlightButton = true;
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(project));
        const QString touches = folder.Root() + QStringLiteral("/touches");
        QCOMPARE(::mkfifo(QFile::encodeName(touches).constData(), 0600), 0);
        const QString light = folder.Root() + QStringLiteral("/sys/class/backlight/pwm-backlight/brightness");
        QVERIFY(QDir().mkpath(QFileInfo(light).path()));
        PutBytes(light, "80");
        PutBytes(folder.Root() + QStringLiteral("/hmi/brightness"), "80");
        QProcessEnvironment env = folder.Environment(line.First());
        env.insert(QStringLiteral("QNPANEL_TOUCH_INPUT"), touches);
        PanelProcess panel;
        QVERIFY(panel.Start({QStringLiteral("QN07000")}, env));
        QVERIFY2(panel.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(panel.Report()));
        ModbusPeer master;
        QVERIFY2(master.StartRtu(QStringLiteral("rtu-client"), line.Second(), 115200, 1), qPrintable(master.Log()));
        const auto touch = [&](const QPoint& at) {
            const int from = panel.Report().size();
            return PanelProcess::Touch(touches, "press", at)
                && panel.WaitFor(QStringLiteral("touch press"), 10000, from)
                && PanelProcess::Touch(touches, "release", at)
                && panel.WaitFor(QStringLiteral("touch release"), 10000, from);
        };
        const QPoint backlight(340, 120);
        const QPoint bit(140, 120);

        QVERIFY2(touch(backlight), qPrintable(panel.Report()));
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(light), QByteArray("0"), 10000);
        QVERIFY2(touch(bit), qPrintable(panel.Report()));
        // the saved brightness goes back to the light
        QTRY_COMPARE_WITH_TIMEOUT(FileBytes(light), QByteArray("080"), 10000);
        // a few refresh ticks for a press that was let through
        QTest::qWait(1000);
        QCOMPARE(master.Command(QStringLiteral("read hr 0 1")), QStringLiteral("OK 0"));

        QVERIFY2(touch(bit), qPrintable(panel.Report()));
        QTRY_COMPARE_WITH_TIMEOUT(master.Command(QStringLiteral("read hr 0 1")), QStringLiteral("OK 1"), 10000);
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    void pollsAServerSendsAMacrosWriteAndShowsTheBannerWhileTheServerIsGone()
    {
        ModbusPeer server;
        QVERIFY2(server.StartTcpServer(), qPrintable(server.Log()));
        const quint16 port = server.Port();
        QVERIFY(server.Set(QStringLiteral("hr"), 0, {4321}));
        RuntimeFolder::Project project;
        project.tcpPort = port;
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(project));
        PanelProcess panel;
        QVERIFY(panel.Start(folder));
        QVERIFY2(panel.WaitFor(QStringLiteral("frame 0 shown")), qPrintable(panel.Report()));

        // polled into the image, copied by the macro, written back
        QTRY_COMPARE_WITH_TIMEOUT(server.Get(QStringLiteral("hr"), 10, 1), QList<quint16>{4321}, 10000);
        QVERIFY(server.Set(QStringLiteral("hr"), 0, {77}));
        QTRY_COMPARE_WITH_TIMEOUT(server.Get(QStringLiteral("hr"), 10, 1), QList<quint16>{77}, 10000);

        // the server goes: the Ethernet channel's link is down (code 7)
        server.Stop();
        const int stopped = panel.Report().size();
        QVERIFY2(panel.WaitFor(QStringLiteral("port 3 code 0x7 Net Err: 0x7"), 15000, stopped),
                 qPrintable(panel.Report()));

        // it comes back at the same port: polling goes on, the banner clears
        // (0 and 1 are no errors)
        ModbusPeer back;
        QVERIFY2(back.StartTcpServer(port), qPrintable(back.Log()));
        QVERIFY(back.Set(QStringLiteral("hr"), 0, {555}));
        const int returned = panel.Report().size();
        QTRY_COMPARE_WITH_TIMEOUT(back.Get(QStringLiteral("hr"), 10, 1), QList<quint16>{555}, 15000);
        QVERIFY2(panel.WaitFor(QStringLiteral("port 3 code 0x[01] hidden"), 10000, returned),
                 qPrintable(panel.Report()));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    void aModbusMasterOnTheSlavePortSwitchesThePopUpWindows()
    {
        PtyPair line;
        QVERIFY2(line.Start(), "socat could not make a pseudo-terminal pair");
        RuntimeFolder::Project project;
        project.com1Slave = true;
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(project));
        PanelProcess panel;
        QVERIFY(panel.Start(folder, line.First()));
        QVERIFY2(panel.WaitFor(QStringLiteral("window 0 shown")), qPrintable(panel.Report()));

        ModbusPeer master;
        QVERIFY2(master.StartRtu(QStringLiteral("rtu-client"), line.Second(), 115200, 1), qPrintable(master.Log()));
        QCOMPARE(master.Command(QStringLiteral("write1 500 1")), QStringLiteral("OK"));
        QVERIFY2(panel.WaitFor(QStringLiteral("window 1 shown")), qPrintable(panel.Report()));
        QVERIFY(panel.WaitFor(QStringLiteral("window 0 closed")));
        QCOMPARE(master.Command(QStringLiteral("write1 500 65535")), QStringLiteral("OK"));
        QVERIFY2(panel.WaitFor(QStringLiteral("window 1 closed")), qPrintable(panel.Report()));
        // the frame shown is in LW64007
        QCOMPARE(master.Command(QStringLiteral("read hr 64007 1")), QStringLiteral("OK 0"));

        // a frame change takes the open windows with the old frame
        const int reopening = panel.Report().size();
        QCOMPARE(master.Command(QStringLiteral("write1 500 1")), QStringLiteral("OK"));
        QVERIFY2(panel.WaitFor(QStringLiteral("window 1 shown"), 10000, reopening), qPrintable(panel.Report()));
        QCOMPARE(master.Command(QStringLiteral("write1 501 1")), QStringLiteral("OK"));
        QVERIFY2(panel.WaitFor(QStringLiteral("frame 1 shown")), qPrintable(panel.Report()));
        QTRY_COMPARE(master.Command(QStringLiteral("read hr 64007 1")), QStringLiteral("OK 1"));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }

    // The panel's power fails: the driver says so, the panel stores its
    // retained words and settings and tells the driver, and the power goes
    // (the program is killed). The next start shows what was stored, and
    // nothing that changed after the store or without one.
    void aPowerCutKeepsWhatThePanelStoredForIt()
    {
        PtyPair line;
        PtyPair driver;
        QVERIFY2(line.Start() && driver.Start(), "socat could not make a pseudo-terminal pair");
        PtyPeer powerFail(driver.Second());
        QVERIFY(powerFail.IsOpen());
        RuntimeFolder::Project project;
        project.com1Slave = true;
        RuntimeFolder folder(m_Root);
        QVERIFY(folder.Write(project));
        QProcessEnvironment env = folder.Environment(line.First());
        env.insert(QStringLiteral("QNPANEL_DEV_PDT_DRV"), driver.First());

        // address, value stored at the power failure
        const QList<QPair<int, quint16>> stored{
            {60000, 1111}, {62000, 2222}, {63999, 3333}, {64010, 7}, {64690, 0}, {64691, 250}};
        const auto started = [&](PanelProcess& panel, ModbusPeer& master) {
            if (!panel.Start({QStringLiteral("QN07000")}, env) || !panel.WaitFor(QStringLiteral("window 0 shown")))
                return false;
            return master.StartRtu(QStringLiteral("rtu-client"), line.Second(), 115200, 1);
        };
        const auto read = [](ModbusPeer& master, int address) {
            return master.Command(QStringLiteral("read hr %1 1").arg(address));
        };
        {
            PanelProcess panel;
            ModbusPeer master;
            QVERIFY2(started(panel, master), qPrintable(panel.Report() + master.Log()));
            for (const auto& entry : stored)
                QCOMPARE(master.Command(QStringLiteral("write1 %1 %2").arg(entry.first).arg(entry.second)),
                         QStringLiteral("OK"));
            powerFail.Drain();
            QVERIFY(powerFail.Write(QByteArray(1, '\0')));
            // "0" once the stores are written; the driver cuts the power then
            QCOMPARE(powerFail.Read(15000, 50).left(1), QByteArray("0"));
            QCOMPARE(master.Command(QStringLiteral("write1 60000 9999")), QStringLiteral("OK"));
            QVERIFY(panel.Kill());
        }
        {
            PanelProcess panel;
            ModbusPeer master;
            QVERIFY2(started(panel, master), qPrintable(panel.Report() + master.Log()));
            for (const auto& entry : stored)
                QCOMPARE(read(master, entry.first), QStringLiteral("OK %1").arg(entry.second));
            // killed with no power failure before: nothing is stored
            QCOMPARE(master.Command(QStringLiteral("write1 62000 4444")), QStringLiteral("OK"));
            QVERIFY(panel.Kill());
        }
        PanelProcess panel;
        ModbusPeer master;
        QVERIFY2(started(panel, master), qPrintable(panel.Report() + master.Log()));
        QCOMPARE(read(master, 62000), QStringLiteral("OK 2222"));
        QVERIFY2(panel.Terminate(), qPrintable(panel.Report()));
    }
};

QTEST_MAIN(TestQNPanel)
#include "tst_qnpanel.moc"
