// The runtime's path settings (environment, defaults under the root folder,
// the derived paths chosen by which folders exist), the font helpers, the
// writability test and the busy-flag message box.
#include "MyMsgBox.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Checks the runtime's path settings, font helpers, write probe, stick detection and busy message
// box by calling Utility and MyMsgBox directly. The path cases build an environment of their own,
// hand it to Utility::InitPaths, and then read the static settings or call the path functions that
// depend on it. Those statics are shared by the whole process and keep their last values, so a
// case that depends on paths initialises them first. Folders and files are made in temporary
// directories, so which folders exist is decided by each case and not by the machine.
class TestUtility : public QObject
{
    Q_OBJECT

private:
    // Runs InitPaths with only QNPANEL_ROOT = root plus the given variables.
    static void InitWith(const QString& root, const QStringList& variables = {})
    {
        // A default-constructed environment is empty, so variables set in the shell that runs the
        // tests cannot reach InitPaths.
        QProcessEnvironment env;
        env.insert("QNPANEL_ROOT", root);
        // The split is at the first '=' only: the name is the part before it and the value is the
        // whole rest, so a value may itself contain '='.
        for (const QString& v : variables)
            env.insert(v.section('=', 0, 0), v.section('=', 1));
        Utility::InitPaths(env);
    }

private Q_SLOTS:
    // The version becomes part of a path: "V109" gives the folder ParamNewV109 that paths() and
    // environment() expect. It has to be set before the first InitPaths, and initTestCase runs
    // ahead of every test.
    void initTestCase() { QCoreApplication::setApplicationVersion("V109"); }

    void paths_data()
    {
        QTest::addColumn<QStringList>("folders"); // created below the root
        QTest::addColumn<QStringList>("expected"); // setting=path, {root} for the root
        // These eight settings come out the same in all three rows; which folders exist affects
        // only the settings that each row adds.
        const QStringList common = {"HMI=/usr/HMI", "DataBase=/usr/HMI/DataBase", "Param=/usr/param",
                                    "Shell=/etc/HMI", "Folder=/usr/HMI/RunTime/ParamNewV109",
                                    "Reload=/usr/HMI/Reload", "Pressure=/usr/HMI/pressure",
                                    "Calibrate=/usr/HMI/Calibrate"};
        QTest::newRow("defaults") << QStringList()
                                  << common + QStringList{"BanTouch=/usr/HMI/img/touchinvalid.png",
                                                          "SystemMenu=/usr/HMI/systemMenu",
                                                          "Brightness=/usr/HMI/brightness", "Adjtime=/usr/HMI/adjtime",
                                                          "UdiskCheck=/opt/usb", "UdiskFile=/opt/usb/udisk",
                                                          "RunTime=/usr/HMI/SaveRunTime.db",
                                                          "Version=/usr/HMI/version/version_QNTouch"};
        // Both folders exist here and the param version folder wins: UdiskCheck is /usr/param/usb,
        // not the /usr/HMI/usb of the backup row.
        QTest::newRow("param version folder")
            << QStringList{"/usr/param/version", "/usr/HMI_bak"}
            << common + QStringList{"BanTouch=/etc/HMI/img/touchinvalid.png", "SystemMenu=/etc/HMI/systemMenu",
                                    "Brightness=/usr/param/brightness", "Adjtime=/usr/param/adjtime",
                                    "UdiskCheck=/usr/param/usb", "UdiskFile=/usr/param/usb/udisk",
                                    "RunTime=/usr/param/SaveRunTime.db",
                                    "Version=/usr/param/version/version_QNTouch"};
        // The backup folder alone moves just the two stick paths, from /opt/usb to /usr/HMI/usb;
        // the other settings equal the defaults.
        QTest::newRow("backup folder")
            << QStringList{"/usr/HMI_bak"}
            << common + QStringList{"BanTouch=/usr/HMI/img/touchinvalid.png", "SystemMenu=/usr/HMI/systemMenu",
                                    "Brightness=/usr/HMI/brightness", "Adjtime=/usr/HMI/adjtime",
                                    "UdiskCheck=/usr/HMI/usb", "UdiskFile=/usr/HMI/usb/udisk",
                                    "RunTime=/usr/HMI/SaveRunTime.db",
                                    "Version=/usr/HMI/version/version_QNTouch"};
    }

    void paths()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        // A new root for each row, so that folders created for one row cannot steer the choice in
        // the next.
        QTemporaryDir root;
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(root.path() + folder));
        InitWith(root.path());
        const QMap<QString, QString> actual{
            {"HMI", Utility::s_HMIPath}, {"DataBase", Utility::s_DataBasePath}, {"Param", Utility::s_ParamPath},
            {"Shell", Utility::s_ShellPath}, {"Folder", Utility::s_PathFileFolder},
            {"Reload", Utility::s_ReloadFilePath}, {"Pressure", Utility::s_PressureFilePath},
            {"Calibrate", Utility::s_CalibrateFilePath}, {"BanTouch", Utility::s_BanTouchFilePath},
            {"SystemMenu", Utility::s_SystemMenuFilePath}, {"Brightness", Utility::s_BrightnessFilePath},
            {"Adjtime", Utility::s_AdjtimeFilePath}, {"UdiskCheck", Utility::s_UdiskCheckPath},
            {"UdiskFile", Utility::s_UdiskFilePath}, {"RunTime", Utility::s_SaveRunTimePath},
            {"Version", Utility::s_QNTouchVersion}};
        // Catches a setting that is in the map but missing from the row, which the loop below,
        // running over the expected entries only, would not notice.
        QCOMPARE(actual.size(), expected.size());
        for (const QString& e : expected) {
            const QString name = e.section('=', 0, 0);
            // The name stands on both sides so that a failure says which setting differs. A name
            // the map lacks yields an empty path and fails, since the expected side begins with
            // the root.
            QCOMPARE(name + "=" + actual.value(name), name + "=" + root.path() + e.section('=', 1));
        }
    }

    // Environment settings are taken as they stand; the derived paths
    // follow them.
    void environment()
    {
        QTemporaryDir root;
        // The version folder lies below the folder given as HMI_PARAM_DIR, not below the default
        // /usr/param, so the choice of derived paths must look at the overridden folder.
        QVERIFY(QDir().mkpath(root.path() + "/p/version"));
        InitWith(root.path(), {"HMI_DIR=/h", "HMI_DATABASE_DIR=/d", "HMI_PARAM_DIR=" + root.path() + "/p",
                               "HMI_SHELL_DIR=/s", "TSLIB_RELOADFILE=/r", "TSLIB_PRESSUREFILE=/pr",
                               "HMI_CALIBRATE_DIR=/c"});
        QCOMPARE(Utility::s_HMIPath, QString("/h"));
        QCOMPARE(Utility::s_DataBasePath, QString("/d"));
        QCOMPARE(Utility::s_ShellPath, QString("/s"));
        QCOMPARE(Utility::s_ReloadFilePath, QString("/r"));
        QCOMPARE(Utility::s_PressureFilePath, QString("/pr"));
        QCOMPARE(Utility::s_CalibrateFilePath, QString("/c"));
        QCOMPARE(Utility::s_PathFileFolder, QString("/h/RunTime/ParamNewV109"));
        // The system menu follows the shell folder and SaveRunTime.db the param folder because
        // p/version exists; without it both would be expected below the HMI folder, as in the
        // defaults row.
        QCOMPARE(Utility::s_SystemMenuFilePath, QString("/s/systemMenu"));
        QCOMPARE(Utility::s_SaveRunTimePath, root.path() + "/p/SaveRunTime.db");
    }

    void fixedAndDevicePaths()
    {
        // The variable for a device is its name below /dev in upper case: /dev/pdt_drv is looked
        // up as QNPANEL_DEV_PDT_DRV. A device without a variable, such as ttyO0, falls back to its
        // path below the root.
        InitWith("/tmp/panelroot", {"QNPANEL_DEV_TTYO1=/dev/pts/7", "QNPANEL_DEV_PDT_DRV=/tmp/pdt"});
        QCOMPARE(Utility::SystemPath("/mnt/usb"), QString("/tmp/panelroot/mnt/usb"));
        QCOMPARE(Utility::DevicePath("/dev/ttyO1"), QString("/dev/pts/7"));
        QCOMPARE(Utility::DevicePath("/dev/pdt_drv"), QString("/tmp/pdt"));
        QCOMPARE(Utility::DevicePath("/dev/ttyO0"), QString("/tmp/panelroot/dev/ttyO0"));
        // With an empty root the path stays as it is, with nothing put in front.
        InitWith(QString());
        QCOMPARE(Utility::DevicePath("/dev/buzzer"), QString("/dev/buzzer"));
    }

    void defaultFont_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("family");
        // The Chinese name comes first in the list and SimSun is still chosen, so the preference
        // does not depend on list order.
        QTest::newRow("SimSun installed") << QStringList{"宋体", "SimSun"} << "SimSun";
        QTest::newRow("only the Chinese name") << QStringList{"宋体"} << "宋体";
        QTest::newRow("neither") << QStringList{"DejaVu Sans"} << "宋体";
        // The match is case-sensitive: "simsun" does not count as SimSun, and the result is the
        // same as with neither font installed.
        QTest::newRow("case differs") << QStringList{"simsun"} << "宋体";
    }

    void defaultFont()
    {
        QFETCH(QStringList, families);
        QFETCH(QString, family);
        const QFont font = Utility::GetFontSontiOrSimSun(families);
        QCOMPARE(font.family(), family);
        QVERIFY(!font.italic());
        QCOMPARE(font.weight(), int(QFont::Normal));
    }

    void simSun16_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("result");
        // The weights are on Qt 5's scale, 50 for normal and 75 for bold. The family is swapped
        // only when family, size, weight and slant all match; each following row breaks one of
        // them.
        QTest::newRow("SimSun 16 normal") << "SimSun" << 16 << 50 << false << "宋体";
        QTest::newRow("bold") << "SimSun" << 16 << 75 << false << "SimSun";
        QTest::newRow("italic") << "SimSun" << 16 << 50 << true << "SimSun";
        QTest::newRow("size 17") << "SimSun" << 17 << 50 << false << "SimSun";
        QTest::newRow("other family") << "Times New Roman" << 16 << 50 << false << "Times New Roman";
    }

    void simSun16()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(QString, result);
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        font.setItalic(italic);
        const QFont shown = Utility::SetFontSimSun16ToSonti16(font);
        QCOMPARE(shown.family(), result);
        QCOMPARE(shown.pixelSize(), pixelSize);
    }

    void pathAvailable()
    {
        QTemporaryDir dir;
        // Has to be built exactly as the probe builds its file names, or the leftovers below would
        // not stand in its way.
        const QString stem =
            dir.path() + "/" + QCryptographicHash::hash("TestPath", QCryptographicHash::Md5).toHex() + "_";
        QFile leftover(stem + "0");
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.write("kept");
        leftover.close();
        // a stick may hold a link to nothing under the next name: it is
        // passed over, not taken for a stick that cannot be written
        QVERIFY(QFile::link(dir.path() + "/nowhere", stem + "1"));
        QVERIFY(Utility::CheckPathIsAvailable(dir.path()));
        QVERIFY(QFile::exists(stem + "0"));
        // Asked of the link itself, since QFile::exists follows links and would report false for
        // one whose target is missing.
        QVERIFY(QFileInfo(stem + "1").isSymLink());
        QVERIFY(!QFileInfo::exists(dir.path() + "/nowhere"));
        // The first two names are taken, so the probe's own file would be number 2; it must be
        // gone again afterwards.
        QVERIFY(!QFile::exists(stem + "2"));
        // QDir::System is needed for the broken link to be listed; the two entries are the
        // leftover file and the link.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2);

        QVERIFY(!Utility::CheckPathIsAvailable(dir.path() + "/missing"));
        QVERIFY(QDir(dir.path()).mkdir("readonly"));
        QFile::setPermissions(dir.path() + "/readonly", QFile::ReadOwner | QFile::ExeOwner);
        // Root may write whatever the permission bits say, so the refusal cannot be provoked
        // there.
        if (QFileInfo(dir.path() + "/readonly").isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QVERIFY(!Utility::CheckPathIsAvailable(dir.path() + "/readonly"));
    }

    // The stick's folder counts as a stick while it is a mount of its own;
    // below a path root (the emulator, the tests) or with the setting 0 any
    // folder does.
    void mountedStick_data()
    {
        QTest::addColumn<bool>("root");       // a path root is set
        QTest::addColumn<QString>("setting"); // QNPANEL_STICK_MOUNT_CHECK; empty: unset
        QTest::addColumn<bool>("mounted");    // a file system mounted on the stick's folder
        QTest::addColumn<bool>("stick");      // the folder is taken for the stick
        QTest::newRow("below a path root") << true << "" << false << true;
        QTest::newRow("checked, a plain folder") << true << "1" << false << false;
        QTest::newRow("checked, a mount of its own") << true << "1" << true << true;
        QTest::newRow("the panel's, turned off") << false << "0" << false << true;
    }

    void mountedStick()
    {
        QFETCH(bool, root);
        QFETCH(QString, setting);
        QFETCH(bool, mounted);
        QFETCH(bool, stick);
        QTemporaryDir dir;
        QStringList variables;
        // An empty setting leaves the variable out altogether, which is a different case from
        // setting it to an empty text.
        if (!setting.isEmpty())
            variables << "QNPANEL_STICK_MOUNT_CHECK=" + setting;
        InitWith(root ? dir.path() : QString(), variables);
        // Runs on every return from here on, including those inside QCOMPARE and QSKIP, so later
        // tests do not inherit a root whose directory has been deleted.
        const auto restore = qScopeGuard([] { InitWith(QString()); });
        const QString folder = Utility::SystemPath("/mnt/usb");
        QCOMPARE(folder, root ? dir.path() + "/mnt/usb" : QString("/mnt/usb"));
        // Only below the temporary root is the folder created; the row without a root leaves the
        // machine's /mnt/usb alone.
        if (root)
            QVERIFY(QDir().mkpath(folder));
        if (!mounted) {
            QCOMPARE(Utility::MountedStick(), stick ? folder : QString());
            return;
        }
        // a tmpfs on the folder, in a user and mount namespace of a child's
        // own: seen by no other process, gone with the child
        const pid_t child = ::fork();
        if (child == 0) {
            // Read before unshare, because inside the new user namespace the ids show as the
            // overflow id until the maps are written.
            const uid_t uid = ::getuid();
            const gid_t gid = ::getgid();
            const auto write = [](const char* path, const QByteArray& text) {
                QFile file(QString::fromLatin1(path));
                return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
            };
            // The order matters: an unprivileged process must deny setgroups before it may write
            // gid_map. The map "0 1000 1" makes user 1000 outside root inside, which permits the
            // mounts. Making the tree private first keeps the tmpfs from propagating out. The
            // first step to fail ends the child with 2; _exit skips destructors, so the child does
            // not delete the temporary directory the parent still uses.
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write("/proc/self/setgroups", "deny")
                || !write("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
                || !write("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1")
                || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=65536") != 0)
                ::_exit(2);
            ::_exit(Utility::MountedStick() == folder ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit status to read, so that counts as a failure and
        // not as a skip.
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 2)
            QSKIP("the kernel refuses a user and mount namespace here");
        QCOMPARE(WEXITSTATUS(status) == 0, stick);
    }

    void messageBoxBusyFlag()
    {
        bool busy = true;
        // The test never deletes the box. The QPointer turns null once the box has deleted itself,
        // and QTRY_VERIFY runs the event loop so that a deferred deletion can happen.
        QPointer<MyMsgBox> box = new MyMsgBox(&busy);
        box->setText("Exporting......");
        box->show();
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
        QVERIFY(!busy);
        QTRY_VERIFY(box.isNull());

        busy = true;
        box = new MyMsgBox(&busy);
        box->show();
        box->close();
        // Closing the window without pressing Ok leaves the flag set; only the button clears it,
        // though the box goes away in both cases.
        QVERIFY(busy);
        QTRY_VERIFY(box.isNull());
    }
};

// The message box is a widget and needs the application object this macro creates; the moc file is
// included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestUtility)
#include "tst_utility.moc"
