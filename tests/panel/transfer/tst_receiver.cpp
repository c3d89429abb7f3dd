// The receiver's exchanges with a scripted editor over TCP on 127.0.0.1 and
// over a pseudo-terminal pair: version queries, downloads that install and
// downloads that must not, upload of the stored copy and of the operation
// log, base software, calibration (through a recording runner: nothing is
// ever run) and links that drop a peer not speaking the protocol.
#include "CommandRecorder.h"
#include "DeafSocket.h"
#include "ElfMachine.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "PanelPaths.h"
#include "ReceiverRig.h"
#include "RuntimeSupervisor.h"
#include "ThreadCpu.h"
#include "TransferReader.h"
#include "TransferLog.h"
#include "Utility.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

using namespace EditorScript;

class TestReceiver : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_Dir = nullptr;
    CommandRecorder m_Recorder;

    QString Hmi(const QString& relative) const { return Utility::s_HMIPath + QLatin1Char('/') + relative; }

    // The descriptor of this process's end of the connection whose other
    // end is `far`, -1 when there is none.
    static int NearEndOf(const QTcpSocket* far)
    {
        for (int fd = 0; fd < 4096; ++fd) {
            sockaddr_in local {};
            sockaddr_in peer {};
            socklen_t localSize = sizeof local;
            socklen_t peerSize = sizeof peer;
            if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 && local.sin_family == AF_INET
                && ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0
                && ntohs(local.sin_port) == far->peerPort() && ntohs(peer.sin_port) == far->localPort())
                return fd;
        }
        return -1;
    }

    // 16 MB of version requests, one after the other.
    static constexpr int Requests = 1600000;
    static QByteArray Burst()
    {
        return QByteArray("GetVersion").repeated(Requests);
    }

    // What the panel starts on and what an upload is answered from.
    struct Project
    {
        QMap<QString, QByteArray> runtime;
        QByteArray version;   // the editor's, beside the runtime folder
        QMap<QString, QByteArray> kept;
        bool banned = false;
        QByteArray copy;
        bool operator==(const Project& other) const
        {
            return runtime == other.runtime && version == other.version && kept == other.kept
                && banned == other.banned && copy == other.copy;
        }
    };
    Project Seen() const
    {
        return {Tree(Hmi("RunTime")), ReadFile(Utility::s_QNTouchVersion), Tree(Hmi("update")),
                PackageInstaller::UploadsBanned(), ReadFile(PackageInstaller::StoredCopyPath())};
    }

    // Folders (empty ones too) and files, as they stand.
    static void CopyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QDir().mkpath(to);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = to + '/' + QDir(from).relativeFilePath(path);
            if (it.fileInfo().isDir())
                QVERIFY(QDir().mkpath(target));
            else
                QVERIFY(QDir().mkpath(QFileInfo(target).path()) && QFile::copy(path, target));
        }
    }

    // An installed runtime folder that a failed download must leave alone.
    void InstallOldRuntime()
    {
        WriteFile(Hmi("RunTime/ParamNewV109/Parameter"), "old parameters");
        WriteFile(Hmi("RunTime/libMacro.so"), "old library");
    }

    // How long a process has waited for a core since it started, in
    // milliseconds, as the kernel counts it (0 when it cannot be read).
    static qint64 WaitedForCoreMs(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/schedstat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() / 1000000 : 0;
    }

    static void AddLinks()
    {
        QTest::addColumn<QString>("link");
    }

    static void BothLinks()
    {
        AddLinks();
        QTest::newRow("tcp") << "tcp";
        QTest::newRow("serial") << "serial";
    }

#define START_RIG(rig, installs, ...)                                                                   \
    QFETCH(QString, link);                                                                             \
    ReceiverRig rig;                                                                                   \
    {                                                                                                  \
        QString why;                                                                                   \
        if (!rig.Start(link, &installs, &why, ##__VA_ARGS__))                                          \
            QSKIP(qPrintable(why));                                                                    \
    }

private slots:
    void init()
    {
        m_Dir = new QTemporaryDir;
        PanelPaths::Use(m_Dir->path());
        m_Recorder.Clear();
        ProcessRunner::SetInstance(&m_Recorder);
    }

    void cleanup()
    {
        ProcessRunner::SetInstance(nullptr);
        delete m_Dir;
    }

    void versions_data() { BothLinks(); }

    // Texts have no end mark: one in pieces, several in one write and one
    // ended by a zero byte (as a peer may send it) are read alike, and the
    // replies are written as they stand.
    void versions()
    {
        InstallRunner installs;
        START_RIG(rig, installs);
        Editor& editor = rig.Editor();
        editor.Send("CheckVersion", true);
        QCOMPARE(editor.Reply(), QByteArray("QN07000-V109"));
        editor.Write("GetVersionversion_okCheckVersionGetVersion");
        QCOMPARE(editor.Reply(), QByteArray("V109,V100,V109QN07000-V109V109,V100,V109"));
        editor.Write(QByteArray("GetVersion\0", 11));
        QCOMPARE(editor.Reply(), QByteArray("V109,V100,V109"));
        QVERIFY(editor.Silent(300));
    }

    // The receiver ended between moving the runtime folder away and moving
    // the new one in, and the old folder cannot come back under its name
    // (a link left there, to a card not in): the old folder, the only
    // runtime there is, stays where it is.
    void anOldRuntimeThatCannotComeBackStays()
    {
        WriteFile(Hmi("RunTime.old/frame_0"), "old");
        QVERIFY(QFile::link(Hmi("card/RunTime"), Hmi("RunTime")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be moved back"));
        PackageInstaller::Recover();
        QCOMPARE(ReadFile(Hmi("RunTime.old/frame_0")), QByteArray("old"));
    }

    void download_data()
    {
        AddLinks();
        QTest::addColumn<bool>("split");
        QTest::addColumn<bool>("banUpload");
        QTest::newRow("tcp") << "tcp" << false << false;
        QTest::newRow("tcp, texts byte by byte, uploads refused") << "tcp" << true << true;
        QTest::newRow("serial") << "serial" << false << false;
        QTest::newRow("serial, texts byte by byte") << "serial" << true << false;
    }

    // A full download replaces the runtime folder by the package's content
    // and keeps the seven files; the project copy comes back by upload, or
    // is refused after "download-0".
    void download()
    {
        QFETCH(bool, split);
        QFETCH(bool, banUpload);
        InstallOldRuntime();
        InstallRunner installs;
        // texts in pieces are ended by the panel's own silence
        START_RIG(rig, installs, -1, -1, split ? -1 : ReceiverRig::QuickSilenceMs);
        const QList<Entry> entries = RuntimeEntries();
        const auto files = Download(Zip(entries));
        QCOMPARE(rig.Editor().RunDownload(files, banUpload, split), FinishedDownload());

        QCOMPARE(Tree(Hmi("RunTime")), Expected(entries));
        for (const auto& file : files)
            QCOMPARE(ReadFile(Hmi("update/") + file.first), file.second);
        QCOMPARE(ReadFile(Utility::s_QNTouchVersion), QByteArray("V110"));
        QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));

        QByteArray refusal;
        const QByteArray copy = rig.Editor().Fetch("upload", &refusal);
        if (banUpload) {
            QCOMPARE(refusal, QByteArray("prohibit"));
        } else {
            QCOMPARE(refusal, QByteArray());
            QCOMPARE(copy, files.at(5).second);
        }
    }

    void storageSteps_data()
    {
        AddLinks();
        QTest::addColumn<int>("failing");   // the sync that the storage fails, -1 none
        QTest::addColumn<QString>("problem");
        QTest::newRow("all reach the storage") << "tcp" << -1 << QString();
        QTest::newRow("the new runtime folder does not") << "tcp" << 0 << "the new runtime folder did not reach";
        QTest::newRow("the installed project does not") << "tcp" << 2 << "runtime installed, but it did not reach";
    }

    // The project is on the storage before it replaces the old one, and the
    // renames are before "finish": a power cut never starts the panel on a
    // project that never arrived whole, nor loses one the editor was told
    // is installed. A storage that fails a write fails the install.
    void storageSteps()
    {
        QFETCH(int, failing);
        QFETCH(QString, problem);
        InstallOldRuntime();
        const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));
        // what the storage is handed at each sync: whether the old runtime
        // still stands, and whether the download's files are kept yet
        struct Step
        {
            bool oldRuntime;
            bool newFolderWhole;
            bool kept;
        };
        QList<Step> steps;
        const QList<Entry> entries = RuntimeEntries();
        const auto files = Download(Zip(entries));
        PackageInstaller::SetStorageSync([&](const QString&) {
            steps.append({ReadFile(Hmi("RunTime/ParamNewV109/Parameter")) == "old parameters",
                          Tree(Hmi("RunTime.new")) == Expected(entries),
                          ReadFile(Hmi("update/") + files.last().first) == files.last().second});
            return steps.size() - 1 != failing;
        });
        auto restore = qScopeGuard([] { PackageInstaller::SetStorageSync({}); });
        InstallRunner installs;
        START_RIG(rig, installs);
        if (failing >= 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("download not installed: " + problem));
        const QList<QByteArray> answers = rig.Editor().RunDownload(files);

        QCOMPARE(steps.size(), failing < 0 ? 3 : failing + 1);
        // the fresh folder and the version file before the swap
        QVERIFY(steps.at(0).oldRuntime && steps.at(0).newFolderWhole && !steps.at(0).kept);
        if (failing == 0) {
            QCOMPARE(answers.last(), QByteArray("error"));
            QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
            QVERIFY(!QFileInfo::exists(Hmi("RunTime.new")));
            return;
        }
        QVERIFY(steps.at(1).oldRuntime && !steps.at(1).kept);
        // the swap and the kept files before the answer
        QVERIFY(!steps.at(2).oldRuntime && steps.at(2).kept);
        QCOMPARE(Tree(Hmi("RunTime")), Expected(entries));
        if (failing < 0)
            QCOMPARE(answers, FinishedDownload());
        else
            QCOMPARE(answers.last(), QByteArray("error"));
    }

    void aCutAtAnyStepLeavesOneWholeProject_data()
    {
        QTest::addColumn<bool>("banUpload");
        QTest::addColumn<bool>("wasBanned");
        QTest::addColumn<bool>("storageFails");   // before the swap: the install fails
        QTest::newRow("uploads free before and after") << false << false << false;
        QTest::newRow("the download refuses uploads") << true << false << false;
        QTest::newRow("the download lifts the ban") << false << true << false;
        QTest::newRow("the storage fails") << false << true << true;
    }

    // The receiver killed, or the power cut, between any two steps of an
    // install: at the next start the panel has either the old project or
    // the new one, each whole, with the editor's version file, the kept
    // files, the upload ban and the copy an upload hands back that belong
    // to it; and once a cut leaves the new one, every later cut does too.
    void aCutAtAnyStepLeavesOneWholeProject()
    {
        QFETCH(bool, banUpload);
        QFETCH(bool, wasBanned);
        QFETCH(bool, storageFails);
        InstallOldRuntime();
        const QList<Entry> entries = RuntimeEntries();
        const auto files = Download(Zip(entries));
        for (const auto& file : files)
            WriteFile(Hmi("update/") + file.first, "old " + file.first);
        if (wasBanned)
            WriteFile(Hmi("update/BanUpload"), QByteArray());
        WriteFile(Utility::s_QNTouchVersion, "V105");
        const Project oldProject = Seen();
        for (const auto& file : files)
            WriteFile(PackageInstaller::StagingFolder() + '/' + file.first, file.second);

        // every cut as the folders stood, copied from the test's folder
        QTemporaryDir cuts;
        QStringList roots;
        const QString root = m_Dir->path();
        const auto cut = [&] {
            roots << cuts.filePath(QString::number(roots.size()));
            CopyTree(root, roots.last());
        };
        cut();
        PackageInstaller::SetStepWatch(cut);
        if (storageFails)
            PackageInstaller::SetStorageSync([](const QString&) { return false; });
        auto restore = qScopeGuard([] {
            PackageInstaller::SetStepWatch({});
            PackageInstaller::SetStorageSync({});
        });
        QString problem;
        const bool installed = PackageInstaller::Install(PackageInstaller::StagingFolder(), banUpload,
                                                         ElfMachine::OfThisProgram(), &problem);
        PackageInstaller::SetStepWatch({});
        if (storageFails) {
            QVERIFY(!installed);
            QCOMPARE(Seen(), oldProject);
            cut();
        } else {
            QVERIFY2(installed, qPrintable(problem));
        }
        const Project newProject = storageFails ? oldProject : Seen();
        if (!storageFails) {
            QCOMPARE(newProject.runtime, Expected(entries));
            QCOMPARE(newProject.version, QByteArray("V110"));
            QCOMPARE(newProject.banned, banUpload);
            QCOMPARE(newProject.copy, files.at(5).second);
        }

        bool newSeen = false;
        for (int i = 0; i < roots.size(); ++i) {
            PanelPaths::Use(roots.at(i));
            PackageInstaller::Recover();
            const Project seen = Seen();
            const QString where = QStringLiteral("cut %1 of %2").arg(i).arg(roots.size());
            QVERIFY2(seen == oldProject || seen == newProject, qPrintable(where));
            QVERIFY2(!newSeen || seen == newProject, qPrintable(where + ": the old project came back"));
            newSeen = seen == newProject;
            for (const QString& leftOver : {Hmi("RunTime.old"), Hmi("RunTime.new"), PackageInstaller::StagingFolder(),
                                            Utility::s_QNTouchVersion + ".new"})
                QVERIFY2(!QFileInfo::exists(leftOver), qPrintable(where + ": " + leftOver + " is left"));

            InstallRunner installs;
            ReceiverRig rig;
            QString why;
            if (!rig.Start("tcp", &installs, &why))
                QSKIP(qPrintable(why));
            QByteArray refusal;
            const QByteArray copy = rig.Editor().Fetch("upload", &refusal);
            QCOMPARE(refusal, seen.banned ? QByteArray("prohibit") : QByteArray());
            if (!seen.banned)
                QCOMPARE(copy, seen.copy);
        }
        QVERIFY(newSeen);
    }

    void refused_data()
    {
        AddLinks();
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QByteArray>("hashLine");
        QTest::addColumn<int>("failingFile");   // the file whose step is answered "error"
        const QList<Entry> good = RuntimeEntries();
        const QByteArray wrongDigest = HashLine("another package");
        for (const char* link : {"tcp", "serial"}) {
            QTest::addRow("%s: digest of another package", link) << link << good << wrongDigest << 4;
            QTest::addRow("%s: checksum line in upper case", link)
                << link << good << HashLine(Zip(good)).toUpper() << 3;
            QTest::addRow("%s: checksum line names another path", link)
                << link << good << HashLine(Zip(good)).replace("update", "xpdate") << 3;
            QTest::addRow("%s: entry leaving the runtime folder", link)
                << link << (good + QList<Entry>{{"RunTime/../x", "outside"}}) << QByteArray() << 6;
        }
        QTest::newRow("tcp: entry beside the runtime folder")
            << "tcp" << (good + QList<Entry>{{"Other/x", "outside"}}) << QByteArray() << 6;
        QTest::newRow("tcp: entry of a folder named like it")
            << "tcp" << (good + QList<Entry>{{"RunTimeX/x", "outside"}}) << QByteArray() << 6;
        QTest::newRow("tcp: link entry")
            << "tcp" << (good + QList<Entry>{{"RunTime/link", "/etc/passwd", true}}) << QByteArray() << 6;
    }

    // A download that fails a check is answered "error" at the step that
    // fails; nothing is installed, kept or written outside.
    void refused()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QByteArray, hashLine);
        QFETCH(int, failingFile);
        InstallOldRuntime();
        InstallRunner installs;
        START_RIG(rig, installs);
        const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));

        const QList<QByteArray> answers = rig.Editor().RunDownload(Download(Zip(entries), hashLine));
        QCOMPARE(answers.size(), 2 + failingFile * 3 + 3);   // the failing file's "start", "ready", "error"
        QCOMPARE(answers.last(), QByteArray("error"));

        QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
        QVERIFY(!QFileInfo::exists(Hmi("update")));
        QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
        QVERIFY(!QFileInfo::exists(Hmi("x")));
        QVERIFY(!QFileInfo::exists(Hmi("RunTime.new")));
        QVERIFY(!QFileInfo::exists(Utility::s_QNTouchVersion));
        // The panel is ready for the next download at once.
        QCOMPARE(rig.Editor().RunDownload(Download(Zip(RuntimeEntries()))), FinishedDownload());
    }

    void authentication_data()
    {
        AddLinks();
        QTest::addColumn<QByteArray>("panelKey");   // the key file's content (null: none)
        QTest::addColumn<QByteArray>("editorKey");  // null: no code sent, as an editor before codes
        QTest::addColumn<bool>("alterAfterCode");   // the project copy changed after the code was made
        QTest::addColumn<QList<QByteArray>>("answers");
        QTest::addColumn<QString>("logged");
        const QByteArray key("a panel's key: 7f3 \xe5\xaf\x86");
        const QList<QByteArray> installed = FinishedDownload("ready");
        const QList<QByteArray> refusedLast = installed.mid(0, installed.size() - 1) + QList<QByteArray>{"unauthorized"};
        const QList<QByteArray> notChecked = FinishedDownload("unauthenticated");
        for (const char* link : {"tcp", "serial"}) {
            QTest::addRow("%s: right key", link) << link << key << key << false << installed << QString();
            QTest::addRow("%s: key file ends with a line end", link)
                << link << key + "\n" << key << false << installed << QString();
            QTest::addRow("%s: wrong key", link)
                << link << key << QByteArray("another key") << false << refusedLast
                << "download refused: its authentication code does not match the download key";
            QTest::addRow("%s: no key set, a code sent", link)
                << link << QByteArray() << key << false << notChecked << "downloads are not authenticated";
            QTest::addRow("%s: no key set, no code (an older editor)", link)
                << link << QByteArray() << QByteArray() << false << FinishedDownload()
                << "download not authenticated: no download key is set";
        }
        QTest::newRow("tcp: right key, a file changed after the code")
            << "tcp" << key << key << true << refusedLast << "does not match the download key";
        QTest::newRow("tcp: key set, the editor has none")
            << "tcp" << key << QByteArray("") << false << QList<QByteArray>{"QN07000-V109", "V109,V100,V109", "unauthorized"}
            << "the editor sent no authentication code";
        QTest::newRow("tcp: key set, no code (an older editor)")
            << "tcp" << key << QByteArray() << false << QList<QByteArray>{"QN07000-V109", "V109,V100,V109", "unauthorized"}
            << "it carries no authentication code";
        QTest::newRow("serial: key file blank") << "serial" << QByteArray(" \n") << key << false << notChecked
                                                << "downloads are not authenticated";
    }

    // With a download key on the panel a download installs only with the
    // code of its seven files under that key; otherwise it is refused with
    // "unauthorized", logged, and the installed project stays. Without a
    // key it installs as it always did, logged and told to the editor.
    void authentication()
    {
        QFETCH(QByteArray, panelKey);
        QFETCH(QByteArray, editorKey);
        QFETCH(bool, alterAfterCode);
        QFETCH(QList<QByteArray>, answers);
        QFETCH(QString, logged);
        InstallOldRuntime();
        if (!panelKey.isNull())
            WriteFile(Utility::s_ParamPath + "/DownloadKey", panelKey);
        InstallRunner installs;
        START_RIG(rig, installs);
        const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));
        const QList<Entry> entries = RuntimeEntries();
        auto files = Download(Zip(entries));
        const QByteArray code = editorKey.isEmpty() ? editorKey : Code(editorKey, files);
        if (alterAfterCode)
            files[5].second += "more";
        TransferLog log;
        QCOMPARE(rig.Editor().RunDownload(files, false, false, code), answers);
        const bool installs_ = answers.last() == "finish";
        QCOMPARE(Tree(Hmi("RunTime")), installs_ ? Expected(entries) : oldRuntime);
        QCOMPARE(QFileInfo::exists(Hmi("update/UpldPrj")), installs_);
        QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
        if (!logged.isEmpty())
            QVERIFY2(log.Logged(logged), qPrintable(log.Lines().join('\n')));
        // the key never reaches the log
        if (!panelKey.trimmed().isEmpty())
            QVERIFY(!log.Lines().join('\n').contains(QString::fromUtf8(panelKey.trimmed())));
        // A refused download leaves the panel ready for the right one.
        if (!installs_) {
            const QByteArray right = Code(panelKey.trimmed(), files);
            QCOMPARE(rig.Editor().RunDownload(files, false, false, right), FinishedDownload("ready"));
        }
    }

    // A key file that is there and cannot be read refuses every download.
    void unreadableKeyFile()
    {
        InstallOldRuntime();
        QDir().mkpath(Utility::s_ParamPath + "/DownloadKey");
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        if (!rig.Start("tcp", &installs, &why))
            QSKIP(qPrintable(why));
        const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));
        const auto files = Download(Zip(RuntimeEntries()));
        TransferLog log;
        const QList<QByteArray> refused{"QN07000-V109", "V109,V100,V109", "unauthorized"};
        QCOMPARE(rig.Editor().RunDownload(files, false, false, Code("k", files)), refused);
        QCOMPARE(rig.Editor().RunDownload(files).mid(2), QList<QByteArray>{"unauthorized"});
        QVERIFY(log.Logged("the download key file cannot be read"));
        QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
    }

    void macroLibraries_data()
    {
        QTest::addColumn<QByteArray>("panel");   // libMacro.so of the package (null: none)
        QTest::addColumn<QByteArray>("pc");      // libMacroPC.so (null: none)
        QTest::addColumn<QByteArray>("kept");    // the installed libMacro.so (null: refused)
        // the panel's library on a PC; when these tests run on the panel's
        // processor, one for the PC's instead
        const QByteArray other = OtherMachineLibrary();
        const QByteArray here = ThisMachineLibrary();
        QTest::newRow("both: this computer's is kept") << other << here << here;
        QTest::newRow("only this computer's, under the panel's name") << here << QByteArray() << here;
        QTest::newRow("only another processor's") << other << QByteArray() << QByteArray();
        QTest::newRow("a 64-bit ARM one") << ElfLibrary(2, 183) << other << QByteArray();
        QTest::newRow("not ELF files") << QByteArray("library") << QByteArray("library") << QByteArray();
        QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray();
    }

    // The runtime this receiver serves runs on this computer: it gets the
    // library built for this processor, under the name it loads, or the
    // download is refused at its last file and the old runtime stays.
    void macroLibraries()
    {
        QFETCH(QByteArray, panel);
        QFETCH(QByteArray, pc);
        QFETCH(QByteArray, kept);
        InstallOldRuntime();
        const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));
        QList<Entry> entries;
        for (const Entry& entry : RuntimeEntries()) {
            if (!entry.name.startsWith("RunTime/libMacro"))
                entries << entry;
        }
        if (!panel.isNull())
            entries << Entry{"RunTime/libMacro.so", panel};
        if (!pc.isNull())
            entries << Entry{"RunTime/libMacroPC.so", pc};
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why), qPrintable(why));
        const QList<QByteArray> answers = rig.Editor().RunDownload(Download(Zip(entries)));
        if (kept.isNull()) {
            QCOMPARE(answers.size(), FinishedDownload().size());
            QCOMPARE(answers.last(), QByteArray("error"));
            QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
            QVERIFY(!QFileInfo::exists(Hmi("update")));
            return;
        }
        QCOMPARE(answers, FinishedDownload());
        QCOMPARE(ReadFile(Hmi("RunTime/libMacro.so")), kept);
        QVERIFY(!QFileInfo::exists(Hmi("RunTime/libMacroPC.so")));
    }

    void dropped_data()
    {
        AddLinks();
        QTest::addColumn<QByteArray>("interruption");   // what the editor does after three files
        // what it sends after the pause, held up and not gone (none: nothing)
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("commands");       // what that runs
        // the rest of a file with requests among its bytes
        const QByteArray rest = QByteArray("\x02CheckVersion\x03GetVersion\x04ts_calibrate-1\x05uploadhmac-\x06download")
            + QByteArray(3000, '\x07');
        for (const char* link : {"tcp", "serial"}) {
            QTest::addRow("%s: stop", link) << link << QByteArray("stop") << QByteArray() << QStringList();
            QTest::addRow("%s: silence", link) << link << QByteArray() << QByteArray() << QStringList();
            QTest::addRow("%s: held in the middle of a file", link)
                << link << QByteArray("data-silence") << rest << QStringList();
            QTest::addRow("%s: held between two files", link)
                << link << QByteArray() << QByteArray("download") << QStringList();
        }
        QTest::newRow("tcp: stop instead of a size") << "tcp" << QByteArray("size-stop") << QByteArray()
                                                     << QStringList();
        QTest::newRow("tcp: silence in the middle of data")
            << "tcp" << QByteArray("data-silence") << QByteArray() << QStringList();
        // a request that opens an exchange of its own, sent alone, is the editor's next try
        QTest::newRow("serial: a calibration after the silence")
            << "serial" << QByteArray() << QByteArray("ts_calibrate-1") << QStringList{"ts_calibrate -r 1 &"};
    }

    // "stop" or a long pause drops what was received; a new download then
    // starts from its first file. An editor that was held up past the pause
    // and goes on (the rest of the file, the next file's "download") gets
    // no answer to that and starts nothing with it.
    void dropped()
    {
        QFETCH(QString, link);
        QFETCH(QByteArray, interruption);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, commands);
        constexpr int IdleMs = 300;
        // The test's thread plays the editor and runs the receiver, and a
        // serial link's bytes go through socat: a busy machine that holds
        // either past the idle time-out while a download goes on makes the
        // receiver drop it, as it must for an editor that fell silent. Such
        // a download is made again (from a new start) when the hold was
        // measured: the editor's longest time away from its script, or the
        // time socat waited for a core (the kernel's count); a drop without
        // one fails, and so does a third.
        qint64 relayWaited = 0;
        const auto heldAway = [&relayWaited](EditorScript::Editor& editor, const ReceiverRig& rig, int attempt) {
            const qint64 held = editor.TakeLongestHoldMs();
            const qint64 relay = WaitedForCoreMs(rig.RelayProcessId()) - relayWaited;
            if (qMax(held, relay) < IdleMs / 2 || attempt >= 3)
                return false;
            qWarning("made again: the test's thread was held %lld ms, socat waited %lld ms for a core", held, relay);
            return true;
        };
        const auto watch = [&relayWaited](EditorScript::Editor& editor, const ReceiverRig& rig) {
            editor.TakeLongestHoldMs();
            relayWaited = WaitedForCoreMs(rig.RelayProcessId());
        };
        for (int attempt = 1;; ++attempt) {
            InstallOldRuntime();
            m_Recorder.Clear();
            InstallRunner installs;
            ReceiverRig rig;
            QString why;
            if (!rig.Start(link, &installs, &why, IdleMs))
                QSKIP(qPrintable(why));
            const QMap<QString, QByteArray> oldRuntime = Tree(Hmi("RunTime"));
            Editor& editor = rig.Editor();
            const auto files = Download(Zip(RuntimeEntries()));
            watch(editor, rig);
            QList<QByteArray> answers;
            for (int i = 0; i < 3 && (answers.isEmpty() || answers.last() == "finish"); ++i)
                answers = editor.SendFile("download", files.at(i).second);
            if (answers.last() != "finish" && heldAway(editor, rig, attempt))
                continue;
            QCOMPARE(answers.last(), QByteArray("finish"));
            if (interruption == "stop") {
                editor.Send("stop");
            } else if (interruption == "size-stop") {
                editor.Send("download");
                QCOMPARE(editor.Reply(), QByteArray("start"));
                editor.Send("stop");
            } else if (interruption == "data-silence") {
                const QByteArray head(10, 'x');
                editor.Send("download");
                QCOMPARE(editor.Reply(), QByteArray("start"));
                // the rest that comes after the pause ends the file
                editor.Send(QByteArray::number(after.isEmpty() ? 1000 : head.size() + after.size()));
                QCOMPARE(editor.Reply(), QByteArray("ready"));
                editor.Write(head);
            }
            QVERIFY(editor.Silent(600));   // beyond the idle time
            QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
            QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
            if (!after.isEmpty()) {
                editor.Write(after);
                QVERIFY(editor.Silent(800));
                QCOMPARE(m_Recorder.Lines(), commands);
                QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
                QCOMPARE(Tree(Hmi("RunTime")), oldRuntime);
            }

            watch(editor, rig);
            answers = editor.RunDownload(files);
            if (answers != FinishedDownload() && heldAway(editor, rig, attempt))
                continue;
            QCOMPARE(answers, FinishedDownload());
            QCOMPARE(Tree(Hmi("RunTime")), Expected(RuntimeEntries()));
            break;
        }
    }

    // A size beyond the bound of its file, or not a size, is refused.
    void sizes_data()
    {
        AddLinks();
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("bound of a text file") << "tcp" << QByteArray("4096") << QByteArray("ready");
        QTest::newRow("over the bound of a text file") << "tcp" << QByteArray("4097") << QByteArray("error");
        QTest::newRow("18 digits") << "tcp" << QByteArray("999999999999999999") << QByteArray("error");
        QTest::newRow("19 digits") << "serial" << QByteArray("0000000000000000001") << QByteArray();
        QTest::newRow("sign") << "serial" << QByteArray("+12") << QByteArray();
    }

    void sizes()
    {
        QFETCH(QByteArray, size);
        QFETCH(QByteArray, answer);
        InstallRunner installs;
        START_RIG(rig, installs);
        Editor& editor = rig.Editor();
        editor.Send("download");
        QCOMPARE(editor.Reply(), QByteArray("start"));
        editor.Send(size);
        // A text that is no size is no answer to "start": the download is
        // dropped and the text taken as a request, which this one is not.
        if (answer.isEmpty())
            QVERIFY(editor.Silent(ReceiverRig::QuickSilenceMs + 300));
        else
            QCOMPARE(editor.Reply(), answer);
        if (answer != "ready")
            QVERIFY(!QFileInfo::exists(PackageInstaller::StagingFolder()));
    }

    void oneDownloadAtATime()
    {
        InstallRunner installs;
        ReceiverRig first;
        ReceiverRig second;
        QString why;
        QVERIFY2(first.Start("tcp", &installs, &why), qPrintable(why));
        QVERIFY2(second.Start("tcp", &installs, &why), qPrintable(why));
        const auto files = Download(Zip(RuntimeEntries()));
        QCOMPARE(first.Editor().SendFile("download", files.at(0).second).last(), QByteArray("finish"));
        QCOMPARE(second.Editor().SendFile("download", files.at(0).second), QList<QByteArray>{"downloading"});
        first.Editor().Send("stop");
        first.Editor().Wait(50);
        QCOMPARE(second.Editor().RunDownload(files), FinishedDownload());
    }

    // While an install waits for the runtime to end, a download on another
    // link is answered "downloading"; "finish" comes once the runtime is
    // back.
    void downloadingWhileInstalling()
    {
        RuntimeSupervisor runtime("sh", {"-c", "trap '' TERM; exec sleep 30"});
        runtime.SetStopWait(500);
        QVERIFY(runtime.Start());
        InstallRunner installs(&runtime);
        ReceiverRig first;
        ReceiverRig second;
        QString why;
        QVERIFY2(first.Start("tcp", &installs, &why), qPrintable(why));
        QVERIFY2(second.Start("tcp", &installs, &why), qPrintable(why));
        const auto files = Download(Zip(RuntimeEntries(ShellLibrary())));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(first.Editor().SendFile("download", files.at(i).second).last(), QByteArray("finish"));
        first.Editor().Send("download");
        QCOMPARE(first.Editor().Reply(), QByteArray("start"));
        first.Editor().Send(QByteArray::number(files.at(6).second.size()));
        QCOMPARE(first.Editor().Reply(), QByteArray("ready"));
        first.Editor().Write(files.at(6).second);
        first.Editor().Wait(100);
        QCOMPARE(second.Editor().SendFile("download", files.at(0).second), QList<QByteArray>{"downloading"});
        QCOMPARE(first.Editor().Reply(), QByteArray("finish"));
        QVERIFY(runtime.IsRunning());
        QCOMPARE(Tree(Hmi("RunTime")), Expected(RuntimeEntries(ShellLibrary())));
        QCOMPARE(second.Editor().RunDownload(files), FinishedDownload());
    }

    void uploads_data() { BothLinks(); }

    // Nothing stored: "empty"; the operation log is the log database's bytes.
    void uploads()
    {
        InstallRunner installs;
        START_RIG(rig, installs);
        QByteArray refusal;
        rig.Editor().Fetch("upload", &refusal);
        QCOMPARE(refusal, QByteArray("empty"));
        rig.Editor().Fetch("UploadLog", &refusal);
        QCOMPARE(refusal, QByteArray("empty"));

        QByteArray log(300000, '\0');
        for (int i = 0; i < log.size(); ++i)
            log[i] = char(i % 251);
        WriteFile(Utility::s_DataBasePath + "/HsLog.db", log);
        refusal.clear();
        QCOMPARE(rig.Editor().Fetch("UploadLog", &refusal), log);
        QCOMPARE(refusal, QByteArray());
        // The exchange is over: the next request is answered as usual.
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
    }

    void baseSoftware_data()
    {
        AddLinks();
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("storageFails");
        QByteArray bytes(5000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(255 - i % 256);
        const QByteArray texts("close\0stop\0download\0", 21);
        QTest::newRow("tcp") << "tcp" << QByteArray("uImage.bin") << bytes << true << false;
        QTest::newRow("serial") << "serial" << QByteArray("rootfs") << bytes << true << false;
        QTest::newRow("data that reads like texts") << "serial" << QByteArray("rootfs") << texts << true << false;
        QTest::newRow("no data") << "tcp" << QByteArray("rootfs") << QByteArray() << true << false;
        QTest::newRow("path") << "tcp" << QByteArray("../x") << bytes << false << false;
        QTest::newRow("empty name") << "tcp" << QByteArray() << bytes << false << false;
        QTest::newRow("a download file") << "tcp" << QByteArray("UpldPrj") << bytes << false << false;
        // a file the storage did not take is not taken for stored
        QTest::newRow("the storage fails") << "tcp" << QByteArray("rootfs") << bytes << false << true;
    }

    // Data is counted, never read as texts.
    void baseSoftware()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, content);
        QFETCH(bool, stored);
        QFETCH(bool, storageFails);
        if (storageFails)
            PackageInstaller::SetStorageSync([](const QString&) { return false; });
        auto restore = qScopeGuard([] { PackageInstaller::SetStorageSync({}); });
        InstallRunner installs;
        START_RIG(rig, installs);
        const QList<QByteArray> answers = rig.Editor().SendFile("update_HMI-" + suffix, content);
        if (!stored) {
            QCOMPARE(answers, (storageFails ? QList<QByteArray>{"start", "ready", "error"} : QList<QByteArray>{"error"}));
            QCOMPARE(QDir(Hmi("update")).entryList(QDir::Files | QDir::Hidden), QStringList());
            QVERIFY(!QFileInfo::exists(Hmi("x")));
            return;
        }
        QCOMPARE(answers, (QList<QByteArray>{"start", "ready", "finish"}));
        QCOMPARE(QDir(Hmi("update")).entryList(QDir::Files | QDir::Hidden), QStringList{suffix});
        QCOMPARE(ReadFile(Hmi("update/") + suffix), content);
        QVERIFY(rig.Editor().Silent(100));
    }

    void calibration_data()
    {
        AddLinks();
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("tcp horizontal") << "tcp" << QByteArray("ts_calibrate-0") << QStringList{"ts_calibrate -r 0 &"};
        QTest::newRow("serial vertical") << "serial" << QByteArray("ts_calibrate-1") << QStringList{"ts_calibrate -r 1 &"};
        QTest::newRow("no digit") << "tcp" << QByteArray("ts_calibrate-x") << QStringList();
        QTest::newRow("two digits") << "tcp" << QByteArray("ts_calibrate-10") << QStringList();
    }

    // Calibration gets no answer.
    void calibration()
    {
        QFETCH(QByteArray, request);
        QFETCH(QStringList, commands);
        InstallRunner installs;
        START_RIG(rig, installs);
        rig.Editor().Send(request);
        QVERIFY(rig.Editor().Silent(200));
        QCOMPARE(m_Recorder.Lines(), commands);
    }

    void textTooLong_data() { BothLinks(); }

    // A text longer than any of the protocol is no message of it: the
    // receiver drops the link (over TCP the connection) and takes it up
    // again.
    void textTooLong()
    {
        InstallRunner installs;
        START_RIG(rig, installs);
        // the longest text: a base-software name of 244 bytes, answered
        rig.Editor().Send("update_HMI-" + QByteArray(244, 'a'));
        QCOMPARE(rig.Editor().Reply(), QByteArray("start"));
        if (rig.Socket())
            QCOMPARE(rig.Socket()->state(), QAbstractSocket::ConnectedState);
        rig.Editor().Write("ts_calibrate-" + QByteArray(243, '1'));
        if (rig.Socket()) {
            QTRY_COMPARE_WITH_TIMEOUT(rig.Socket()->state(), QAbstractSocket::UnconnectedState, 3000);
            QVERIFY(rig.Connect());
        } else {
            // The half text is gone with the closed device: after the
            // reopening the next text is read from its start.
            rig.Editor().Wait(StreamLink::RetryMs + 500);
        }
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
        QVERIFY(m_Recorder.Lines().isEmpty());
    }

    // An editor that asks for an upload, stops reading and keeps sending
    // is dropped once more than a text has come; the receiver serves the
    // next connection.
    void anUploadTheEditorDoesNotReadIsDropped()
    {
        QByteArray copy(4 * 1024 * 1024, 'p');
        WriteFile(PackageInstaller::StoredCopyPath(), copy);
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why), qPrintable(why));
        rig.Editor().Send("upload");
        QCOMPARE(rig.Editor().Reply(), QByteArray::number(copy.size()));
        rig.Editor().Send("ready");
        QTcpSocket* socket = rig.Socket();
        const QByteArray chatter(1024, 'x');
        for (int i = 0; i < 64 && socket->state() == QAbstractSocket::ConnectedState; ++i) {
            socket->write(chatter);
            QTest::qWait(10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 3000);
        QVERIFY(rig.Connect());
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
    }

    // The editor's computer forgets the connection while the panel's cable
    // is out (it restarted, or its system gave the connection up): the reset
    // it sends never reaches the panel, which only waits for the editor.
    // Once the cable is back, the receiver finds the connection gone and
    // connects anew, and the editor is served on the new connection.
    void aConnectionTheEditorForgotIsMadeAnew()
    {
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why), qPrintable(why));
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
        QTcpSocket* editorEnd = rig.Socket();
        const int panelEnd = NearEndOf(editorEnd);
        QVERIFY(panelEnd >= 0);
        // cable out at the panel's end
        QVERIFY(DeafSocket::Set(panelEnd, true));
        const linger reset {1, 0};
        QVERIFY(::setsockopt(int(editorEnd->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset) == 0);
        editorEnd->abort();
        QTest::qWait(200);
        // cable back
        QVERIFY(DeafSocket::Set(panelEnd, false));
        QVERIFY(QTest::qWaitFor([&] { return rig.Server().hasPendingConnections(); },
                                (TcpLink::ProbeIdleS + TcpLink::ProbeIntervalS) * 1000 + 5000));
        QVERIFY(rig.Connect());
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
    }

    // The editor out of reach for some seconds while the receiver connects
    // again (its SYNs unanswered, which the system resends further apart
    // each time): once the editor is back, the receiver connects within a
    // few seconds.
    void aConnectionIsMadeSoonAfterTheEditorIsBack()
    {
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why), qPrintable(why));
        const int listener = int(rig.Server().socketDescriptor());
        QVERIFY(DeafSocket::Set(listener, true));
        auto heard = qScopeGuard([listener] { DeafSocket::Set(listener, false); });
        // the link drops, and the receiver's next attempts go unanswered
        rig.Socket()->abort();
        QTest::qWait(12500);
        QVERIFY(!rig.Server().hasPendingConnections());
        QVERIFY(DeafSocket::Set(listener, false));
        QElapsedTimer back;
        back.start();
        QVERIFY(QTest::qWaitFor([&] { return rig.Server().hasPendingConnections(); }, 15000));
        QVERIFY2(back.elapsed() < 3000, qPrintable(QString::number(back.elapsed())));
        QVERIFY(rig.Connect());
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
    }

    // Answers that the editor does not take wait to leave, and nothing more
    // is read meanwhile; past the wait the link is dropped.
    void anEditorThatTakesNoAnswersIsDropped()
    {
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why, -1, 500), qPrintable(why));
        QTcpSocket* socket = rig.Socket();
        socket->setReadBufferSize(1);   // the test's socket takes a byte and no more
        socket->write(Burst());
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 20000);
        QVERIFY(rig.Connect());
        rig.Editor().Send("CheckVersion");
        QCOMPARE(rig.Editor().Reply(), QByteArray("QN07000-V109"));
    }

    // Each byte of a burst is looked at a bounded number of times: 16 MB of
    // requests read in one go take far less than a second, not minutes. The
    // time counted is this thread's processor time, so that a busy machine
    // (or the emulator of the panel's processor) waiting to run it does not
    // count.
    void readerTakesABurstInLinearTime()
    {
        const QByteArray burst = Burst();
        TransferReader reader;
        reader.Expect({{"GetVersion"}, {"download"}, {"download-0"}, {"update_HMI-", TransferReader::Form::Rest}});
        const qint64 startUs = ThreadCpuUs();
        reader.Append(burst);
        int texts = 0;
        QByteArray text;
        while (reader.Next(text) == TransferReader::Text && text == "GetVersion")
            ++texts;
        QCOMPARE(texts, Requests);
        const qint64 spentMs = (ThreadCpuUs() - startUs) / 1000;
        QVERIFY2(spentMs < 5000, qPrintable(QString::number(spentMs)));
    }

    // What the reader takes from pieces that come with silences between
    // them ("|" stands for a silence long enough to end an open text).
    void readerAcrossSilences_data()
    {
        QTest::addColumn<QByteArray>("pieces");
        QTest::addColumn<QByteArrayList>("texts");
        // a busy sender paused inside a word: the word is whole once its rest comes
        QTest::newRow("word split by a silence") << QByteArray("CheckVersio|n") << QByteArrayList{"CheckVersion"};
        QTest::newRow("word split twice") << QByteArray("Ch|eckVer|sion") << QByteArrayList{"CheckVersion"};
        // a start that never goes on is a text of its own, and the next request still counts
        QTest::newRow("cut word, then a request") << QByteArray("CheckVer|GetVersion")
                                                  << QByteArrayList{"CheckVer", "GetVersion"};
        QTest::newRow("cut word, then a stray byte") << QByteArray("GetVer|x|") << QByteArrayList{"GetVer", "x"};
        // open texts end with the silence, as before
        QTest::newRow("download, then its -0 late") << QByteArray("download|-0|")
                                                    << QByteArrayList{"download", "-0"};
        QTest::newRow("size") << QByteArray("1234|") << QByteArrayList{"1234"};
        QTest::newRow("base-software name") << QByteArray("update_HMI-V2|") << QByteArrayList{"update_HMI-V2"};
    }
    void readerAcrossSilences()
    {
        QFETCH(QByteArray, pieces);
        QFETCH(QByteArrayList, texts);
        TransferReader reader;
        reader.Expect({{"CheckVersion"},
                       {"GetVersion"},
                       {"download"},
                       {"download-0"},
                       {"update_HMI-", TransferReader::Form::Rest},
                       {QByteArray(), TransferReader::Form::Digits}});
        QByteArrayList taken;
        QByteArray text;
        const QList<QByteArray> parts = pieces.split('|');
        for (int i = 0; i < parts.size(); ++i) {
            reader.Append(parts.at(i));
            while (reader.Next(text) == TransferReader::Text)
                taken.append(text);
            if (i + 1 < parts.size() && reader.HoldsText()) {
                while (reader.Next(text, true) == TransferReader::Text)
                    taken.append(text);
            }
        }
        QCOMPARE(taken, texts);
    }

    // A burst of 16 MB of requests is answered whole, each answer in turn.
    void aBurstOfRequestsIsAnswered()
    {
        InstallRunner installs;
        ReceiverRig rig;
        QString why;
        QVERIFY2(rig.Start("tcp", &installs, &why), qPrintable(why));
        QTcpSocket* socket = rig.Socket();
        const QByteArray burst = Burst();
        QElapsedTimer clock;
        clock.start();
        socket->write(burst);
        // Every byte that comes is compared with the answers expected
        // there, a piece at a time.
        const QByteArray answers = QByteArray("V109,V100,V109").repeated(Requests);
        qint64 received = 0;
        bool same = true;
        while (received < answers.size() && clock.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QByteArray bytes = socket->readAll();
            same = same && received + bytes.size() <= answers.size()
                && std::memcmp(bytes.constData(), answers.constData() + received, size_t(bytes.size())) == 0;
            received += bytes.size();
        }
        QCOMPARE(received, qint64(answers.size()));
        QVERIFY(same);
        qInfo("answered in %lld ms", clock.elapsed());
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }
};

QTEST_GUILESS_MAIN(TestReceiver)
#include "tst_receiver.moc"
