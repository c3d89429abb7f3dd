// The panel drive: request files the editor leaves in the drive's folder
// and the receiver's answers there, the download installed through the
// same checks as over the links, and calibration through a recording
// runner (nothing is ever run).
#include "CommandRecorder.h"
#include "DriveWatcher.h"
#include "EditorScript.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "PanelPaths.h"
#include "TransferLog.h"
#include "Utility.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace EditorScript;

// Plays the editor's side of the drive by writing request files, and checks what the receiver
// leaves there, installs or refuses. init() builds a fresh folder, install runner and polling
// watcher for each data row; the tests then write files and wait in the event loop for the drive
// to reach the expected state or for the runner's Installed signal. A request's data files go
// first and its marker last, and a refusal is shown by the files going while the project stays as
// it was.
class TestPanelDrive : public QObject
{
    Q_OBJECT

private:
    // The watcher holds a plain pointer to the runner, and both work inside the folder, so the
    // three are made in this order and must go in the reverse one.
    std::unique_ptr<QTemporaryDir> m_Dir;
    std::unique_ptr<InstallRunner> m_Installs;
    std::unique_ptr<DriveWatcher> m_Watcher;
    CommandRecorder m_Recorder;

    // With no name this is the drive folder itself, ending in a slash.
    QString Drive(const QString& name = QString()) const { return m_Dir->filePath("drive/" + name); }
    // Utility::s_HMIPath is read at each call, so the result is right only after PanelPaths::Use()
    // in init().
    QString Hmi(const QString& relative) const { return Utility::s_HMIPath + QLatin1Char('/') + relative; }
    // Sorted by name, so that a test can compare the whole list. Pipes and broken links do not
    // show here; tests that place such entries use DriveEntries().
    QStringList DriveFiles() const { return QDir(Drive()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Every entry of the drive: files, links (also broken ones), pipes.
    QStringList DriveEntries() const
    {
        // QDir::System is what brings in pipes and broken links; without it an odd entry left on
        // the drive would pass for an empty drive.
        return QDir(Drive()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                       QDir::Name);
    }

    // A pipe or a link under a name on the drive.
    void MakeOdd(const QString& name, const QString& kind, const QString& target)
    {
        // The name must still be free, as mkfifo() and link() both fail on an existing one. A
        // link's target need not exist yet.
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(Drive(name)).constData(), 0644), 0);
        else
            QVERIFY(QFile::link(target, Drive(name)));
    }

    // The drive's files of a download, the marker last, as the editor writes them.
    void WriteDownload(const QList<QPair<QByteArray, QByteArray>>& files)
    {
        for (const auto& file : files)
            WriteFile(Drive(file.first), file.second);
        // The marker makes the files before it a request. Seen earlier, it would stand for an
        // incomplete download, which is discarded.
        WriteFile(Drive("download"), QByteArray());
    }

private slots:
    void init()
    {
        m_Dir = std::make_unique<QTemporaryDir>();
        // Must come before anything that names a panel path, so that the old project, the update
        // folder and the key file all lie in this test's folder.
        PanelPaths::Use(m_Dir->path());
        QDir().mkpath(Drive());
        m_Recorder.Clear();
        // In place before the watcher starts, so that a calibration command can only reach the
        // recorder. The recorder outlives each test, hence the Clear() above.
        ProcessRunner::SetInstance(&m_Recorder);
        m_Installs = std::make_unique<InstallRunner>();
        // An identity from an empty environment does not depend on the variables of the computer
        // running the tests; the expected V109-V100-V109 rests on that.
        m_Watcher = std::make_unique<DriveWatcher>(Drive(), PanelIdentity::FromEnvironment(QProcessEnvironment()),
                                                   m_Installs.get());
        // The waits below are measured against this interval: 300 ms without a reaction covers
        // about three polls, 400 ms about four. With a much longer interval those checks would
        // pass without a poll having happened.
        m_Watcher->SetPollInterval(100);
        m_Watcher->Start();
    }

    void cleanup()
    {
        // The watcher goes before the runner it points to, the recorder is taken out once neither
        // can use it, and the folder, deleted with its object, goes last.
        m_Watcher.reset();
        m_Installs.reset();
        ProcessRunner::SetInstance(nullptr);
        m_Dir.reset();
    }

    void download_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QByteArray>("hashLine");
        QTest::addColumn<bool>("installed");
        // the folder of the editor's version file cannot be made
        QTest::addColumn<bool>("versionBlocked");
        QTest::newRow("package") << RuntimeEntries() << QByteArray() << true << false;
        QTest::newRow("digest of another package") << RuntimeEntries() << HashLine("other") << false << false;
        // From the panel's folder, RunTime/../../x climbs out of RunTime and then out of the
        // folder itself, to a file x in the temporary folder, where download() looks for it.
        QTest::newRow("entry leaving the runtime folder")
            << (RuntimeEntries() + QList<Entry>{{"RunTime/../../x", "outside"}}) << QByteArray() << false << false;
        // The package itself is good here: the failure comes from the install, so this row shows
        // that a late failure also leaves the old project alone.
        QTest::newRow("the editor's version file cannot be written")
            << RuntimeEntries() << QByteArray() << false << true;
    }

    // The drive's files are used once: installed or not, they are gone. A
    // download that is not installed leaves the old project as it was.
    void download()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QByteArray, hashLine);
        QFETCH(bool, installed);
        QFETCH(bool, versionBlocked);
        WriteFile(Hmi("RunTime/old"), "old runtime");
        // Uploads are banned beforehand so that both outcomes show: an install of this download
        // lifts the ban, a failed one must leave it.
        WriteFile(Hmi("update/BanUpload"), QByteArray());
        // A plain file under the folder's name makes creating that folder fail.
        if (versionBlocked)
            WriteFile(QFileInfo(Utility::s_QNTouchVersion).path(), "a file where its folder goes");
        const auto files = Download(Zip(entries), hashLine);
        // The spy exists before the files do, so the signal cannot be missed. Installed also comes
        // for a download that failed in the install; its second argument tells the two apart.
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        WriteDownload(files);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(1).toBool(), installed);
        QCOMPARE(DriveFiles(), QStringList());
        QVERIFY(!QFileInfo::exists(m_Dir->filePath("x")));
        if (!installed) {
            // The whole tree is compared, so a half-replaced runtime folder or a stray new file
            // fails too.
            QCOMPARE(Tree(Hmi("RunTime")), (QMap<QString, QByteArray>{{"old", "old runtime"}}));
            QVERIFY(PackageInstaller::UploadsBanned());
            return;
        }
        QCOMPARE(Tree(Hmi("RunTime")), Expected(entries));
        // Index 5 is the place of UpldPrj in the list Download() returns; a change of that order
        // must be followed here.
        QCOMPARE(ReadFile(Hmi("update/UpldPrj")), files.at(5).second);
        QVERIFY(!PackageInstaller::UploadsBanned());
    }

    void authentication_data()
    {
        QTest::addColumn<QByteArray>("panelKey");   // null: none
        QTest::addColumn<QByteArray>("code");       // the drive's "PackageHmac" (null: none)
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("logged");
        // The codes are made over this copy, while authentication() builds and writes its own. The
        // right key matches only if Zip() and Download() give the same bytes on each call.
        const auto files = Download(Zip(RuntimeEntries()));
        const QByteArray key("drive key");
        QTest::newRow("right key") << key << Code(key, files) << true << QString();
        QTest::newRow("wrong key") << key << Code("other key", files) << false
                                   << "its authentication code does not match the download key";
        // The key is right, but one byte added to the package gives other files and so another
        // code.
        QTest::newRow("code of another download") << key << Code(key, Download(Zip(RuntimeEntries()) + "x")) << false
                                                  << "does not match the download key";
        QTest::newRow("key set, no code") << key << QByteArray() << false << "it carries no authentication code";
        QTest::newRow("no key, no code") << QByteArray() << QByteArray() << true << "not authenticated";
        // Without a key on the panel a code changes nothing: the download installs and is logged
        // as not authenticated.
        QTest::newRow("no key, a code") << QByteArray() << Code(key, files) << true << "not authenticated";
    }

    // Where the panel has a download key the drive's download installs only
    // with the code beside it; it is used once all the same.
    void authentication()
    {
        QFETCH(QByteArray, panelKey);
        QFETCH(QByteArray, code);
        QFETCH(bool, installed);
        QFETCH(QString, logged);
        WriteFile(Hmi("RunTime/old"), "old runtime");
        // Null means that no key file is written at all, which is the case of a panel without a
        // key.
        if (!panelKey.isNull())
            WriteFile(Utility::s_ParamPath + "/DownloadKey", panelKey);
        const auto files = Download(Zip(RuntimeEntries()));
        TransferLog log;
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        // Written before the marker, like the other files, so that the code is there when the
        // request is taken.
        if (!code.isNull())
            WriteFile(Drive("PackageHmac"), code);
        WriteDownload(files);
        if (installed) {
            QVERIFY(done.wait(15000));
            QVERIFY(done.first().at(1).toBool());
            QCOMPARE(Tree(Hmi("RunTime")), Expected(RuntimeEntries()));
        } else {
            // A refused download gives no Installed signal to wait for, unlike a failed install.
            // The emptied drive is the sign that the request was handled; only then does the
            // further 300 ms without a signal mean something.
            QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), QStringList(), 3000);
            QVERIFY(!done.wait(300));
            QCOMPARE(Tree(Hmi("RunTime")), (QMap<QString, QByteArray>{{"old", "old runtime"}}));
            QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
        }
        QCOMPARE(DriveFiles(), QStringList());
        if (!logged.isEmpty())
            QVERIFY2(log.Logged(logged), qPrintable(log.Lines().join('\n')));
    }

    // A link under the code's name is no code.
    void linkedCodeIsRefused()
    {
        WriteFile(Utility::s_ParamPath + "/DownloadKey", "k");
        const auto files = Download(Zip(RuntimeEntries()));
        // The code behind the link is the right one for this key and these files, so being a link
        // is the only reason left to refuse it.
        WriteFile(m_Dir->filePath("elsewhere"), Code("k", files));
        QVERIFY(QFile::link(m_Dir->filePath("elsewhere"), Drive("PackageHmac")));
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        WriteDownload(files);
        // DriveEntries() and not DriveFiles(), so that the link itself must be gone as well, even
        // if it were broken.
        QTRY_COMPARE_WITH_TIMEOUT(DriveEntries(), QStringList(), 3000);
        QVERIFY(!done.wait(300));
        QVERIFY(!QFileInfo::exists(Hmi("RunTime")));
    }

    void incompleteDownload()
    {
        auto files = Download(Zip(RuntimeEntries()));
        // One data file is left out while the marker still comes. The remaining files are removed
        // and nothing is installed.
        files.removeAt(1);
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        WriteDownload(files);
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), QStringList(), 3000);
        QVERIFY(!done.wait(300));
        QVERIFY(!QFileInfo::exists(Hmi("RunTime")));
    }

    // While a link receives a download, the drive's waits for its turn.
    void downloadWaitsForTheLinks()
    {
        QObject link;
        // The address of any object serves as the claimant; the same one must be passed to
        // ReleaseDownload().
        QVERIFY(m_Installs->ClaimDownload(&link));
        WriteDownload(Download(Zip(RuntimeEntries())));
        // About four polls go by with the claim held, and the marker must still be there: the
        // request is put off, not used up.
        QTest::qWait(400);
        QVERIFY(QFileInfo::exists(Drive("download")));
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        m_Installs->ReleaseDownload(&link);
        QVERIFY(done.wait(5000));
        QVERIFY(done.first().at(1).toBool());
        QCOMPARE(Tree(Hmi("RunTime")), Expected(RuntimeEntries()));
    }

    void onlyRegularFilesAreTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");   // "pipe" or "link"
        QTest::newRow("a pipe named like a package file") << "RotateAngle" << "pipe";
        QTest::newRow("the stored copy a link to a panel file") << "UpldPrj" << "link";
        QTest::newRow("the package a link") << "Q07000PLZ112" << "link";
        QTest::newRow("the marker a pipe") << "download" << "pipe";
    }

    // A pipe would hold the receiver in open(), a link would hand a panel
    // file to the next upload: neither is taken, and the download is not
    // installed. The drive's files go all the same.
    void onlyRegularFilesAreTaken()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        WriteFile(Hmi("secret"), "a file of the panel");
        QSignalSpy done(m_Installs.get(), &InstallRunner::Installed);
        for (const auto& file : Download(Zip(RuntimeEntries()))) {
            // The odd entry's name is kept free for MakeOdd().
            if (file.first != name)
                WriteFile(Drive(file.first), file.second);
        }
        // The package link leads to a good package, so its content gives no reason for the
        // refusal. The other links lead to the secret file, which must neither be changed nor
        // become the stored copy.
        MakeOdd(name, kind, name == "Q07000PLZ112" ? Drive("package elsewhere") : Hmi("secret"));
        if (name == "Q07000PLZ112")
            WriteFile(Drive("package elsewhere"), Zip(RuntimeEntries()));
        // Where the marker is the pipe it already stands there, and opening a pipe for writing
        // would block the test until a reader came.
        if (name != "download")
            WriteFile(Drive("download"), QByteArray());
        // Only the odd name is looked for, since "package elsewhere" is no part of the download
        // and may remain.
        QTRY_VERIFY_WITH_TIMEOUT(!DriveEntries().contains(name), 3000);
        QVERIFY(!done.wait(300));
        QVERIFY(!QFileInfo::exists(Hmi("RunTime")));
        QVERIFY(!QFileInfo::exists(PackageInstaller::StoredCopyPath()));
        QCOMPARE(ReadFile(Hmi("secret")), QByteArray("a file of the panel"));
    }

    void answersAreNotWrittenThroughLinks_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("banned");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("uploads refused") << "upload" << "prohibit" << true << QByteArray();
        // The ban is set here too: GetVersion is answered all the same.
        QTest::newRow("versions") << "GetVersion" << "VersionText-V109-V100-V109" << true << QByteArray();
        QTest::newRow("the project copy") << "upload" << "UpldPrj" << false << QByteArray("the stored copy");
    }

    // A link left under an answer's name is replaced, not written through:
    // here it points at a file of the panel's own.
    void answersAreNotWrittenThroughLinks()
    {
        QFETCH(QString, request);
        QFETCH(QString, answer);
        QFETCH(bool, banned);
        QFETCH(QByteArray, content);
        if (banned)
            WriteFile(Hmi("update/BanUpload"), QByteArray());
        WriteFile(PackageInstaller::StoredCopyPath(), "the stored copy");
        WriteFile(Hmi("secret"), "a file of the panel");
        MakeOdd(answer, "link", Hmi("secret"));
        WriteFile(Drive(request), QByteArray());
        // At first the drive holds both the link and the request, so the list matches only once
        // the request is gone. The answer's name was there from the start, which is why its kind
        // and content are checked next.
        QTRY_COMPARE_WITH_TIMEOUT(DriveEntries(), QStringList{answer}, 3000);
        QVERIFY(!QFileInfo(Drive(answer)).isSymLink());
        QCOMPARE(ReadFile(Drive(answer)), content);
        QCOMPARE(ReadFile(Hmi("secret")), QByteArray("a file of the panel"));
        // The stored copy is copied to the drive, not moved, and stays for the next upload.
        QCOMPARE(ReadFile(PackageInstaller::StoredCopyPath()), QByteArray("the stored copy"));
    }

    void upload_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("banned");
        QTest::addColumn<QStringList>("answer");
        // The length is given because of the zero byte: 7 + 1 + 4 = 12. Without it the text would
        // end at "project" and a copy cut at a zero byte would go unnoticed.
        QTest::newRow("stored copy") << QByteArray("project\0copy", 12) << false << QStringList{"UpldPrj"};
        QTest::newRow("uploads refused") << QByteArray("project") << true << QStringList{"prohibit"};
        // With nothing stored the request just disappears; over the links the same case is
        // answered "empty".
        QTest::newRow("nothing stored") << QByteArray() << false << QStringList();
    }

    void upload()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, banned);
        QFETCH(QStringList, answer);
        if (!stored.isEmpty())
            WriteFile(PackageInstaller::StoredCopyPath(), stored);
        if (banned)
            WriteFile(Hmi("update/BanUpload"), QByteArray());
        WriteFile(Drive("upload"), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), answer, 3000);
        if (answer == QStringList{"UpldPrj"})
            QCOMPARE(ReadFile(Drive("UpldPrj")), stored);
        else if (!answer.isEmpty())
            QCOMPARE(ReadFile(Drive(answer.first())), QByteArray());
    }

    void versions()
    {
        WriteFile(Drive("GetVersion"), QByteArray());
        // The answer is in the file's name: the three versions joined by "-", where the links send
        // "V109,V100,V109".
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), QStringList{"VersionText-V109-V100-V109"}, 3000);
    }

    void baseSoftware_data()
    {
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("left");   // on the drive afterwards
        QTest::newRow("one file") << QStringList{"uImage"} << QStringList();
        // The panel's own answer does not count as a second file, so rootfs.bin is still the one
        // other file and the answer stays.
        QTest::newRow("beside an answer of the panel")
            << QStringList{"rootfs.bin", "VersionText-V109-V100-V109"} << QStringList{"VersionText-V109-V100-V109"};
        // With two candidates neither is taken, and both stay on the drive.
        QTest::newRow("two files") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("none") << QStringList() << QStringList();
    }

    // "update_HMI" takes the one other file as the base software.
    void baseSoftware()
    {
        QFETCH(QStringList, others);
        QFETCH(QStringList, left);
        for (const QString& name : others)
            WriteFile(Drive(name), "software " + name.toUtf8());
        WriteFile(Drive("update_HMI"), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), left, 3000);
        const QStringList stored = QDir(Hmi("update")).entryList(QDir::Files | QDir::Hidden);
        // A file was taken exactly when one fewer is left: 1 - 0 and 2 - 1 give 1, while 2 - 2 and
        // 0 - 0 give 0. The file to be taken must therefore stand first in its row.
        if (others.size() - left.size() == 1) {
            const QString name = others.first();
            QCOMPARE(stored, QStringList{name});
            QCOMPARE(ReadFile(Hmi("update/") + name), "software " + name.toUtf8());
        } else {
            // The list is also empty when the update folder was never made.
            QCOMPARE(stored, QStringList());
        }
    }

    // The editor creates the request before it writes the digit: an empty
    // one waits for its digit.
    void calibration()
    {
        WriteFile(Drive("ts_calibrate"), QByteArray());
        // About three polls see the empty request; it must neither be removed nor run a command.
        QTest::qWait(300);
        QCOMPARE(DriveFiles(), QStringList{"ts_calibrate"});
        QCOMPARE(m_Recorder.Lines(), QStringList());
        WriteFile(Drive("ts_calibrate"), "1");
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), QStringList(), 3000);
        QCOMPARE(m_Recorder.Lines(), QStringList{"ts_calibrate -r 1 &"});

        // A content that is not a digit uses the request up without a command, so the count stays
        // at the one from before.
        WriteFile(Drive("ts_calibrate"), "v");
        QTRY_COMPARE_WITH_TIMEOUT(DriveFiles(), QStringList(), 3000);
        QCOMPARE(m_Recorder.Lines().size(), 1);
    }
};

// No display is needed, but the signal spies and timed waits need the event loop of the core
// application this sets up.
QTEST_GUILESS_MAIN(TestPanelDrive)
#include "tst_paneldrive.moc"
