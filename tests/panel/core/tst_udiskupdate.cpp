// The USB-stick update: packages built here with QuaZip and given the
// digest entry in the form the editor writes, the package check (complete,
// entries inside their folder, digest), and the update window's install
// path on a newer and an older panel with a recording command runner (no
// script ever runs).
#include "BoxNames.h"
#include "CommandRecorder.h"
#include "FullStick.h"
#include "PanelFormat.h"
#include "PanelPaths.h"
#include "PublicFnc.h"
#include "RegisterMemory.h"
#include "SpcData.h"
#include "UDiskWidget.h"
#include "UdiskWaringMsg.h"
#include "UsbPackage.h"
#include "UsbPackageDigest.h"
#include "UserRight.h"
#include "Utility.h"

#include <QApplication>
#include <QDir>
#include <QAbstractButton>
#include <QMessageAuthenticationCode>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

using Entries = QList<QPair<QString, QByteArray>>;
// The Unix file type and mode of entries that are no plain file, by name,
// as unzip tools read them from an archive made on Unix.
using Kinds = QMap<QString, quint32>;
constexpr quint32 LinkKind = 0120777;
constexpr quint32 PipeKind = 0010644;
constexpr quint32 DeviceKind = 0020644;

QByteArray Zip(const Entries& entries, const Kinds& kinds = {})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        QuaZipNewInfo info(entry.first);
        if (kinds.contains(entry.first))
            info.externalAttr = kinds.value(entry.first) << 16;
        if (!file.open(QIODevice::WriteOnly, info))
            return QByteArray();
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return bytes;
}

// The digest entry's text for the entries, from the documented form.
QByteArray Digest(Entries entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.first.toUtf8() < b.first.toUtf8(); });
    QByteArray text;
    for (const auto& entry : entries) {
        if (entry.first.endsWith('/'))
            continue;
        text += QCryptographicHash::hash(entry.second, QCryptographicHash::Sha256).toHex() + "  "
            + entry.first.toUtf8() + "\n";
    }
    return text;
}

Entries PackageEntries()
{
    const QByteArray runtime = Zip({{"RunTime/ParamNew/Parameter", "params"}, {"RunTime/version", "1.0"}});
    return {{"UpldPrj", "project copy"},
            {"Q07000PLZ112", runtime},
            {"Q07000PLZ112_hash", "abc  /usr/HMI/update/Q07000PLZ112"},
            {"RotateAngle", "0"},
            {"ScreenType", "QN07000"},
            {"version", "2.1.0"}};
}

QByteArray Package(Entries entries, const Entries& unlisted = {}, const Entries& listedOnly = {},
                   const Kinds& kinds = {})
{
    QByteArray digest = Digest(entries + listedOnly);
    entries += unlisted;
    entries.append({QString::fromLatin1(UsbPackageDigest::EntryName), digest});
    return Zip(entries, kinds);
}

// The package with its code under key (the code entry named as the panel
// reads it), computed from the documented form: HMAC-SHA256 over the
// digest entry's text.
QByteArray SignedPackage(const Entries& entries, const QByteArray& key)
{
    const QByteArray code =
        QMessageAuthenticationCode::hash(Digest(entries), key, QCryptographicHash::Sha256).toHex();
    return Package(entries, {{"PackageHmac", code}});
}

// The package with these entries in its runtime package.
QByteArray PackageWithRuntime(const Entries& runtime, const Kinds& kinds = {})
{
    Entries entries = PackageEntries();
    entries[1].second = Zip(runtime, kinds);
    return Package(entries);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notes whether the stick marker was still there when the script started.
class ScriptRunner : public CommandRecorder
{
public:
    bool markerAtScript = true;
    bool StartDetached(const QString& program, const QStringList& arguments, const QString&) override
    {
        markerAtScript = QFile::exists(Utility::s_UdiskFilePath);
        return CommandRecorder::StartDetached(program, arguments);
    }
};

void LogIn(quint8 rights)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    s << qint8(rights ? 1 : 0) << QString() << quint32(8);
    for (int i = 0; i < 8; ++i)
        s << qint8(i == 0 ? rights : 0) << QString("u%1").arg(i) << QString("p") << (i == 0);
    s << false << qint16(60) << qint8(0);
    QDataStream r(bytes);
    PanelFormat::Pin(r);
    QVERIFY(g_UserRight.Init(r));
}

// The highest rights grade, 8.
constexpr quint8 TopGrade = 0x80;

} // namespace

class TestUdiskUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;
    ScriptRunner m_Runner;

    QString Stick() const { return Utility::SystemPath("/mnt/usb"); }

    // A window listing one package "p.uq" holding bytes; panel newer or older.
    UDiskWidget* Window(const QByteArray& package, bool newer)
    {
        QDir(Stick()).removeRecursively();
        QDir(Utility::SystemPath("/usr")).removeRecursively();
        QDir(Utility::s_ParamPath).removeRecursively();
        if (newer)
            QDir().mkpath(Utility::s_ParamPath);
        WriteFile(Stick() + "/p.uq", package);
        WriteFile(Utility::s_UdiskFilePath, QByteArray());
        QDir().mkpath(Utility::SystemPath("/usr/param/System"));
        m_Runner.Clear();
        m_Runner.markerAtScript = true;
        auto* window = new UDiskWidget;
        window->SetPackages({"p.uq"});
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PanelPaths::Use(m_Root.path());
        ProcessRunner::SetInstance(&m_Runner);
    }

    void init()
    {
        ClearLocalWords();
        LogIn(TopGrade);
    }

    void packageCheck_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<int>("result");
        const Entries entries = PackageEntries();
        const QByteArray valid = Package(entries);
        Entries altered = entries;
        QTest::newRow("valid") << valid << int(UsbPackage::Valid);
        QTest::newRow("with a code entry") << SignedPackage(entries, "k") << int(UsbPackage::Valid);
        QTest::newRow("with a folder entry") << Package(entries + Entries{{"RunTime/", ""}}) << int(UsbPackage::Valid);
        QTest::newRow("half written") << valid.left(valid.size() / 2) << int(UsbPackage::Unreadable);
        QTest::newRow("cut before the end record") << valid.left(valid.size() - 10) << int(UsbPackage::Unreadable);
        QTest::newRow("no digest") << Zip(entries) << int(UsbPackage::NoDigest);
        QTest::newRow("entry not listed") << Package(entries, {{"extra", "x"}}) << int(UsbPackage::DigestMismatch);
        QTest::newRow("listed entry missing") << Package(entries, {}, {{"gone", "x"}})
                                              << int(UsbPackage::DigestMismatch);
        QByteArray changed = Digest(entries);
        changed.replace("QN07000", "QN10100");
        Entries swapped = entries;
        swapped[4].second = "QN10100";
        swapped.append({"PackageDigest", Digest(entries)});
        QTest::newRow("entry changed after digest") << Zip(swapped) << int(UsbPackage::DigestMismatch);
        QTest::newRow("parent folder entry") << Package(entries + Entries{{"../evil", "x"}})
                                             << int(UsbPackage::UnsafeEntry);
        QTest::newRow("absolute entry") << Package(entries + Entries{{"/etc/HMI/replace.sh", "x"}})
                                        << int(UsbPackage::UnsafeEntry);
        QTest::newRow("climbing inside a folder") << Package(entries + Entries{{"RunTime/../../x", "x"}})
                                                  << int(UsbPackage::UnsafeEntry);
        altered[1].second = Zip({{"RunTime/version", "1"}, {"../../etc/passwd", "x"}});
        QTest::newRow("inner runtime package climbing") << Package(altered) << int(UsbPackage::UnsafeEntry);

        // what no unpacker of the panel takes: links, pipes, devices, backslashes
        const Entries link{{"RunTime/dir", "/etc"}, {"RunTime/dir/passwd", "x"}};
        QTest::newRow("a link entry") << Package(entries + link, {}, {}, {{"RunTime/dir", LinkKind}})
                                      << int(UsbPackage::UnsafeEntry);
        QTest::newRow("a pipe entry") << Package(entries + Entries{{"fifo", ""}}, {}, {}, {{"fifo", PipeKind}})
                                      << int(UsbPackage::UnsafeEntry);
        QTest::newRow("a backslash in a name") << Package(entries + Entries{{"RunTime\\..\\x", "x"}})
                                               << int(UsbPackage::UnsafeEntry);
        QTest::newRow("inner runtime package with a link")
            << PackageWithRuntime(Entries{{"RunTime/version", "1"}} + link, {{"RunTime/dir", LinkKind}})
            << int(UsbPackage::UnsafeEntry);
        QTest::newRow("inner runtime package with a device")
            << PackageWithRuntime({{"RunTime/version", "1"}, {"RunTime/dev", ""}}, {{"RunTime/dev", DeviceKind}})
            << int(UsbPackage::UnsafeEntry);
        QTest::newRow("inner runtime package with a folder of the Unix kind")
            << PackageWithRuntime({{"RunTime/", ""}, {"RunTime/version", "1"}}, {{"RunTime/", 0040755}})
            << int(UsbPackage::Valid);

        // a package that inflates far beyond its own size: 20 MB of zeros
        // take some 20 kB
        const QByteArray zeros(20 * 1024 * 1024, '\0');
        QTest::newRow("an entry inflating a thousandfold") << Package(entries + Entries{{"RunTime/zeros", zeros}})
                                                          << int(UsbPackage::TooLarge);
        QTest::newRow("inner runtime package inflating a thousandfold")
            << PackageWithRuntime({{"RunTime/version", "1"}, {"RunTime/zeros", zeros}}) << int(UsbPackage::TooLarge);
    }

    void packageCheck()
    {
        QFETCH(QByteArray, package);
        QFETCH(int, result);
        QVERIFY(!package.isEmpty());
        const QString path = m_Root.path() + "/check.uq";
        WriteFile(path, package);
        QCOMPARE(int(UsbPackage::Verify(path)), result);
    }

    // What a package unpacks to, the runtime package inside it included,
    // is bounded by the panel's storage, counted as it is read.
    void packageWithinTheStorage_data()
    {
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("result");
        QTest::newRow("within") << qint64(1024 * 1024) << int(UsbPackage::Valid);
        QTest::newRow("beyond") << qint64(400 * 1024) << int(UsbPackage::TooLarge);
    }
    void packageWithinTheStorage()
    {
        QFETCH(qint64, bound);
        QFETCH(int, result);
        // 300 kB that do not compress, in the package and in its runtime package
        QByteArray noise(300 * 1024, Qt::Uninitialized);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        Entries entries = PackageEntries();
        entries[1].second = Zip({{"RunTime/version", "1"}, {"RunTime/noise", noise}});
        entries.append({"noise", noise.left(200 * 1024)});
        const QString path = m_Root.path() + "/bounded.uq";
        WriteFile(path, Package(entries));
        QCOMPARE(int(UsbPackage::Verify(path, bound)), result);
    }

    void newerPanelInstalls()
    {
        const QByteArray package = Package(PackageEntries());
        UDiskWidget* window = Window(package, true);
        // a stale package of an earlier try lies in the staging folder
        WriteFile(Stick() + "/QNS1Temp/new.uq", "stale");
        WriteFile(Stick() + "/QNS1Temp/leftover", "x");
        QElapsedTimer waited;
        waited.start();
        window->slotDownloadFile();
        // nothing removed the shutdown marker: the panel did after 2 s
        QVERIFY(waited.elapsed() >= 1900);
        QVERIFY(!QFile::exists(Utility::SystemPath("/usr/param/System/shutdown")));
        QCOMPARE(ReadFile(Stick() + "/QNS1Temp/new.uq"), package);
        QVERIFY(!QFile::exists(Stick() + "/QNS1Temp/leftover"));
        QCOMPARE(m_Runner.Lines(), QStringList{Utility::SystemPath("/etc/HMI/replace.sh") + " udisk &"});
        QVERIFY(!m_Runner.markerAtScript);
        QVERIFY(window->OpenMessage());
        delete window;
    }

    // Starting the update deletes the stick marker, so the host's stick
    // handler closes the update window as for a stick taken out: while the
    // update still waits for the counters to be saved (the wait runs the
    // event loop) or once the box asking the operator to wait is up. The
    // box stays until he presses Yes, and the window goes with it.
    void theWaitBoxOutlastsTheClosedWindow_data()
    {
        QTest::addColumn<bool>("duringTheWait");
        QTest::newRow("closed during the wait") << true;
        QTest::newRow("closed with the box up") << false;
    }

    void theWaitBoxOutlastsTheClosedWindow()
    {
        QFETCH(bool, duringTheWait);
        QWidget host;
        QPointer<UDiskWidget> window = Window(Package(PackageEntries()), true);
        window->setParent(&host, window->windowFlags());
        host.show();
        window->show();
        if (duringTheWait)
            QTimer::singleShot(200, window, &QWidget::close);
        window->slotDownloadFile();
        QCOMPARE(m_Runner.Lines(), QStringList{Utility::SystemPath("/etc/HMI/replace.sh") + " udisk &"});
        if (!duringTheWait)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        // a new frame brings the update window to the front, but not this one
        window->slotSetWindowTop();
        QVERIFY(!window->isVisible());
        QPointer<QMessageBox> box = window->OpenMessage();
        QVERIFY(box && box->isVisible());
        box->button(QMessageBox::Yes)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
        QVERIFY(!window);
    }

    // The wait for the counters runs the event loop with the window still
    // up: a second tap on OK then is not a second update (two update
    // scripts at once on one staged package).
    void aSecondOkDuringTheWaitStartsNoSecondUpdate()
    {
        const QByteArray package = Package(PackageEntries());
        UDiskWidget* window = Window(package, true);
        window->show();
        QTimer::singleShot(200, window, &UDiskWidget::slotDownloadFile);
        window->slotDownloadFile();
        QCoreApplication::processEvents();
        QCOMPARE(m_Runner.Lines(), QStringList{Utility::SystemPath("/etc/HMI/replace.sh") + " udisk &"});
        QCOMPARE(ReadFile(Stick() + "/QNS1Temp/new.uq"), package);
        QCOMPARE(window->findChildren<QMessageBox*>().size(), 1);
        delete window;
    }

    // A stick may hold links where the update stages its package, or a
    // link where the chosen package stood when it was listed: staging
    // empties or writes no folder they point to, and stages no file from
    // outside the stick.
    void stickLinksAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");     // on the stick
        QTest::addColumn<QString>("target");   // a panel folder or file
        QTest::addColumn<bool>("installs");
        QTest::newRow("staging folder links to a panel folder") << "QNS1Temp" << "/usr/param/System" << true;
        QTest::newRow("staging folder links to a missing folder") << "QNS1Temp" << "/usr/param/gone" << true;
        QTest::newRow("staged package links to a panel file") << "QNS1Temp/new.uq" << "/usr/param/System/keep"
                                                                << true;
        QTest::newRow("package links to a panel file") << "p.uq" << "/usr/param/System/keep" << false;
    }

    void stickLinksAreNotFollowed()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, installs);
        const QByteArray package = Package(PackageEntries());
        UDiskWidget* window = Window(package, true);
        // the panel folder holds a file, itself a valid package
        const QString keep = Utility::SystemPath("/usr/param/System/keep");
        WriteFile(keep, package);
        QDir().mkpath(QFileInfo(Stick() + "/" + link).path());
        QFile::remove(Stick() + "/" + link);
        QVERIFY(QFile::link(Utility::SystemPath(target), Stick() + "/" + link));
        window->slotDownloadFile();
        QCOMPARE(ReadFile(keep), package);
        QCOMPARE(QDir(Utility::SystemPath("/usr/param/System")).entryList(QDir::Files), QStringList{"keep"});
        QVERIFY(!QFileInfo::exists(Utility::SystemPath("/usr/param/gone")));
        const QFileInfo staging(Stick() + "/QNS1Temp");
        const QFileInfo staged(Stick() + "/QNS1Temp/new.uq");
        if (installs) {
            QVERIFY(staging.isDir() && !staging.isSymLink());
            QVERIFY(staged.isFile() && !staged.isSymLink());
            QCOMPARE(ReadFile(staged.filePath()), package);
            QCOMPARE(m_Runner.Lines(), QStringList{Utility::SystemPath("/etc/HMI/replace.sh") + " udisk &"});
        } else {
            QVERIFY(!staged.exists());
            QVERIFY(m_Runner.Lines().isEmpty());
        }
        QVERIFY(window->OpenMessage());
        delete window;
    }

    // Installing from a stick needs no login, nor any grade.
    void anyOperatorInstalls_data()
    {
        QTest::addColumn<quint8>("rights");
        QTest::newRow("nobody logged in") << quint8(0);
        QTest::newRow("grades 1 to 7") << quint8(0x7F);
        QTest::newRow("grade 8") << TopGrade;
    }

    void anyOperatorInstalls()
    {
        QFETCH(quint8, rights);
        LogIn(rights);
        const QByteArray package = Package(PackageEntries());
        for (bool newer : {true, false}) {
            UDiskWidget* window = Window(package, newer);
            window->slotDownloadFile();
            const QString staged = newer ? Stick() + "/QNS1Temp/new.uq" : Utility::SystemPath("/usr/HMI/update/new.uq");
            QCOMPARE(ReadFile(staged), package);
            QVERIFY(window->OpenMessage());
            if (newer)
                QCOMPARE(m_Runner.Lines(), QStringList{Utility::SystemPath("/etc/HMI/replace.sh") + " udisk &"});
            else
                QCOMPARE(window->OpenMessage()->icon(), QMessageBox::Question);
            delete window;
        }
    }

    void refusedPackagesAreNotInstalled_data()
    {
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<quint8>("rights");
        const QByteArray valid = Package(PackageEntries());
        QTest::newRow("half written") << valid.left(valid.size() - 30) << quint8(TopGrade);
        QTest::newRow("not digested") << Zip(PackageEntries()) << quint8(TopGrade);
        QTest::newRow("a link in the runtime package")
            << PackageWithRuntime({{"RunTime/dir", "/etc"}, {"RunTime/dir/passwd", "x"}}, {{"RunTime/dir", LinkKind}})
            << quint8(TopGrade);
        QTest::newRow("inflating") << Package(PackageEntries() + Entries{{"zeros", QByteArray(20 << 20, '\0')}})
                                   << quint8(TopGrade);
    }

    void refusedPackagesAreNotInstalled()
    {
        QFETCH(QByteArray, package);
        QFETCH(quint8, rights);
        LogIn(rights);
        for (bool newer : {true, false}) {
            UDiskWidget* window = Window(package, newer);
            WriteFile(Stick() + "/QNS1Temp/new.uq", "stale");
            WriteFile(Utility::SystemPath("/usr/HMI/update/new.uq"), "stale");
            window->slotDownloadFile();
            // the refused package is not left staged, and nothing starts
            // the script on the stale one
            QVERIFY(ReadFile(Stick() + "/QNS1Temp/new.uq") != package);
            QVERIFY(ReadFile(Utility::SystemPath("/usr/HMI/update/new.uq")) != package);
            QVERIFY(m_Runner.Lines().isEmpty());
            QVERIFY(QFile::exists(Utility::s_UdiskFilePath));
            QVERIFY(window->OpenMessage());
            delete window;
        }
    }

    // A package the staging storage cannot take (a full stick on a newer
    // panel, a full flash on an older one) is not installed, and the
    // operator learns that the copy failed, not that the package is bad.
    void aPackageTheStorageCannotTakeIsNotInstalled_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("text");
        QTest::newRow("English") << true << "The update package could not be copied: the storage may be full!";
        QTest::newRow("Chinese") << false << QString::fromUtf8("更新包复制失败，存储空间可能已满!");
    }

    void aPackageTheStorageCannotTakeIsNotInstalled()
    {
        QFETCH(bool, english);
        QFETCH(QString, text);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        const QByteArray package = Package(PackageEntries());
        for (bool newer : {true, false}) {
            UDiskWidget* window = Window(package, newer);
            {
                FullStick full(rlim_t(package.size() / 2));
                QVERIFY(full.IsSet());
                window->slotDownloadFile();
            }
            QVERIFY(!QFile::exists(Stick() + "/QNS1Temp/new.uq"));
            QVERIFY(!QFile::exists(Utility::SystemPath("/usr/HMI/update/new.uq")));
            QVERIFY(m_Runner.Lines().isEmpty());
            QVERIFY(QFile::exists(Utility::s_UdiskFilePath));
            QVERIFY(window->OpenMessage());
            QCOMPARE(window->OpenMessage()->text(), text);
            delete window;
        }
    }

    void authentication_data()
    {
        QTest::addColumn<QString>("key");        // "param": the parameter folder's key file, "variable": the
                                                 // file the environment names, "": no key
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<bool>("installs");
        const QByteArray key("stick key \xe9");
        const Entries entries = PackageEntries();
        QTest::newRow("newer, right code") << "param" << true << SignedPackage(entries, key) << true;
        QTest::newRow("newer, wrong code") << "param" << true << SignedPackage(entries, "another") << false;
        QTest::newRow("newer, no code") << "param" << true << Package(entries) << false;
        QTest::newRow("older, key named by the environment, right code")
            << "variable" << false << SignedPackage(entries, key) << true;
        QTest::newRow("older, key named by the environment, wrong code")
            << "variable" << false << SignedPackage(entries, key + "x") << false;
        // the code of another package's digest: the entries are what counts
        Entries other = entries;
        other[4].second = "QN10100";
        const QByteArray foreign = QMessageAuthenticationCode::hash(Digest(other), key, QCryptographicHash::Sha256).toHex();
        QTest::newRow("older, code of another package") << "variable" << false
                                                        << Package(entries, {{"PackageHmac", foreign}}) << false;
        QTest::newRow("newer, no key, a code") << "" << true << SignedPackage(entries, key) << true;
        QTest::newRow("older, no key, no code") << "" << false << Package(entries) << true;
    }

    // Where the panel has a download key, a stick's package installs only
    // with the code of its digest entry under that key; otherwise nothing is
    // staged, the script does not start, and the operator is told why.
    void authentication()
    {
        QFETCH(QString, key);
        QFETCH(bool, newer);
        QFETCH(QByteArray, package);
        QFETCH(bool, installs);
        SpcData::Writer(SysReg::SystemLanguage, 1);
        UDiskWidget* window = Window(package, newer);
        const QByteArray keyText("stick key \xe9\n");
        const QString named = m_Root.path() + "/keys/named";
        if (key == "param")
            WriteFile(Utility::s_ParamPath + "/DownloadKey", keyText);
        if (key == "variable") {
            WriteFile(named, keyText);
            qputenv("QNPANEL_DOWNLOAD_KEY_FILE", QFile::encodeName(named));
        }
        window->slotDownloadFile();
        qunsetenv("QNPANEL_DOWNLOAD_KEY_FILE");
        const QString staged = newer ? Stick() + "/QNS1Temp/new.uq" : Utility::SystemPath("/usr/HMI/update/new.uq");
        QCOMPARE(ReadFile(staged), installs ? package : QByteArray());
        QVERIFY(window->OpenMessage());
        if (installs) {
            QCOMPARE(m_Runner.Lines().isEmpty(), !newer);   // an older panel asks first
        } else {
            QVERIFY(m_Runner.Lines().isEmpty());
            QVERIFY(QFile::exists(Utility::s_UdiskFilePath));
            QCOMPARE(window->OpenMessage()->text(),
                     QString("The update package is not authenticated with this panel's download key!"));
        }
        delete window;
    }

    void olderPanelAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void olderPanelAsks()
    {
        QFETCH(int, answer);
        const QByteArray package = Package(PackageEntries());
        UDiskWidget* window = Window(package, false);
        WriteFile(Utility::SystemPath("/usr/HMI/update/leftover"), "x");
        window->slotDownloadFile();
        QCOMPARE(ReadFile(Utility::SystemPath("/usr/HMI/update/new.uq")), package);
        QVERIFY(!QFile::exists(Utility::SystemPath("/usr/HMI/update/leftover")));
        QVERIFY(m_Runner.Lines().isEmpty());
        QMessageBox* question = window->OpenMessage();
        QVERIFY(question);
        question->button(QMessageBox::StandardButton(answer))->click();
        if (answer == QMessageBox::Yes) {
            QCOMPARE(m_Runner.Lines(), (QStringList{"sync", Utility::SystemPath("/etc/HMI/replace.sh") + " &"}));
            QVERIFY(!m_Runner.markerAtScript);
        } else {
            QVERIFY(m_Runner.Lines().isEmpty());
            QVERIFY(QFile::exists(Utility::s_UdiskFilePath));
            QCOMPARE(ReadFile(Utility::SystemPath("/usr/HMI/update/new.uq")), package);
        }
        delete window;
    }

    void stickMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("unsupported, English") << 1 << true << "Warning"
                                              << "The Udisk is not a supported exFAT or FAT32 format!";
        QTest::newRow("unsupported, Chinese") << 1 << false << QString::fromUtf8("提示")
                                              << QString::fromUtf8("U盘不是可支持的exFAT或FAT32格式!");
        QTest::newRow("recognised, English") << 2 << true << "prompt" << "The Udisk recognized successfully!";
        QTest::newRow("recognised, Chinese") << 2 << false << QString::fromUtf8("提示")
                                             << QString::fromUtf8("U盘识别成功!");
    }

    void stickMessages()
    {
        QFETCH(int, kind);
        QFETCH(bool, english);
        QFETCH(QString, title);
        QFETCH(QString, text);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        g_PublicFnc.SetUDiskMsgState(true);
        auto* message = new UdiskWaringMsg(quint16(kind));
        QCOMPARE(message->windowTitle(), title);
        QCOMPARE(message->text(), text);
        QCOMPARE(message->button(QMessageBox::Ok)->text(), english ? QString("OK") : QString::fromUtf8("确定"));
        QPointer<UdiskWaringMsg> alive(message);
        message->show();
        message->button(QMessageBox::Ok)->click();
        QVERIFY(!g_PublicFnc.GetUDiskMsgState());
        QTRY_VERIFY(alive.isNull());
    }

    // The panel loads no Qt translation: the installer's boxes name their
    // buttons in the panel's language, the question on an older panel as the
    // note after a newer one.
    void theInstallersBoxesNameTheirButtons_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("older asks, English") << false << true << QStringList({"Yes", "No"});
        QTest::newRow("older asks, Chinese") << false << false << QStringList({"是", "否"});
        QTest::newRow("newer tells, English") << true << true << QStringList({"Yes"});
        QTest::newRow("newer tells, Chinese") << true << false << QStringList({"是"});
    }

    void theInstallersBoxesNameTheirButtons()
    {
        QFETCH(bool, newer);
        QFETCH(bool, english);
        QFETCH(QStringList, names);
        SpcData::Writer(SysReg::SystemLanguage, english ? 1 : 0);
        UDiskWidget* window = Window(Package(PackageEntries()), newer);
        window->slotDownloadFile();
        QMessageBox* box = window->OpenMessage();
        QVERIFY(box);
        QCOMPARE(BoxNames::Standard(box), names);
        delete window;
    }

    // The window stays up when the stick is put in again: the table then
    // shows the new stick's packages and none of the earlier ones.
    void theListOfTheStickPutInAgainReplacesTheOneBefore()
    {
        UDiskWidget window;
        const auto shown = [&window] {
            QStringList names;
            for (int row = 0; row < window.Table()->rowCount(); ++row) {
                const QTableWidgetItem* item = window.Table()->item(row, 0);
                names << (item ? item->text() : QString());
            }
            return names;
        };
        window.SetPackages({"1.uq", "2.uq", "3.uq", "4.uq", "5.uq", "6.uq", "7.uq"});
        QCOMPARE(shown(), (QStringList{"1.uq", "2.uq", "3.uq", "4.uq", "5.uq", "6.uq", "7.uq"}));
        window.SetPackages({"new.uq"});
        QCOMPARE(shown(), (QStringList{"new.uq", "", "", "", ""}));
        QCOMPARE(window.Table()->rowHeight(4), 40);
        QCOMPARE(window.Packages(), QStringList{"new.uq"});
    }

    void noSelectedRowDoesNothing()
    {
        UDiskWidget* window = Window(Package(PackageEntries()), true);
        window->SetPackages({});
        window->Table()->clearSelection();
        window->slotDownloadFile();
        QVERIFY(!QDir(Stick() + "/QNS1Temp").exists());
        QVERIFY(m_Runner.Lines().isEmpty());
        QVERIFY(!window->OpenMessage());
        delete window;
    }
};

QTEST_MAIN(TestUdiskUpdate)
#include "tst_udiskupdate.moc"
