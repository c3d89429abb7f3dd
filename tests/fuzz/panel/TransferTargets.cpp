// The receiver's targets. Each runs the receiver's own classes in a
// temporary panel folder with a recording command runner (nothing is ever
// run), waits for an install it started, and removes what the input left.
// An input is taken when the receiver logged no warning for it: it warns
// for every link it drops and every file or request it refuses.
//
// - receiver_download, receiver_upload: an input is what the editor sends,
//   in pieces: a head byte whose low seven bits are the piece's length
//   (0: the rest of the input) and whose high bit says that the editor is
//   silent after it (the silence that ends a size or a version text), then
//   the piece. The upload target has a stored project copy and an
//   operation log to send.
// - runtime_package: a download's package (a zip) unpacked into a folder;
//   nothing may land beside it.
// - drive_folder: the panel drive's folder, as entries: a kind byte (0 file,
//   1 folder, 2 link, 3 pipe), a name length byte and the name (kept to
//   letters, digits, '.', '_' and '-'), a two-byte content length and the
//   content (a link's target, always inside the test's own folder). A file
//   of the panel outside the drive must stay as it was.
#include "TransferTargets.h"

#include "CommandRecorder.h"
#include "DriveWatcher.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "RuntimeUnpacker.h"
#include "TransferProtocol.h"
#include "TransferSession.h"
#include "Utility.h"

#include <QAtomicInt>
#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts the receiver's warnings while it lives; its other messages are
// swallowed too, so that a fuzzer is not slowed down by them.
class TransferWarnings
{
public:
    TransferWarnings()
    {
        s_Count = 0;
        s_Previous = qInstallMessageHandler(&Handle);
    }
    ~TransferWarnings() { qInstallMessageHandler(s_Previous); }
    int Count() const { return s_Count.loadRelaxed(); }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (context.category && std::strcmp(context.category, "qnpanel.transfer") == 0) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                s_Count.ref();
            return;
        }
        s_Previous(type, context, text);
    }
    static QAtomicInt s_Count;
    static QtMessageHandler s_Previous;
};

QAtomicInt TransferWarnings::s_Count;
QtMessageHandler TransferWarnings::s_Previous = nullptr;

// Lets the event loop run for ms, its timers on time.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void WaitForInstalls(const InstallRunner& installs)
{
    for (int i = 0; i < 2000 && installs.Installing(); ++i)
        RunFor(5);
}

// The panel's folders, emptied after each input.
void ClearPanel()
{
    if (!Utility::s_HMIPath.startsWith(QDir::tempPath()))
        qFatal("the panel's folder %s is not the fuzz run's own", qPrintable(Utility::s_HMIPath));
    for (const QString& folder : {PackageInstaller::StagingFolder(), PackageInstaller::RuntimeFolder(),
                                  PackageInstaller::UpdateFolder(), PackageInstaller::RuntimeFolder() + ".new"})
        QDir(folder).removeRecursively();
    QFile::remove(Utility::s_QNTouchVersion);
}

void Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

CommandRecorder& Recorder()
{
    static CommandRecorder recorder;
    return recorder;
}

// The link of a session: what the test feeds comes out of it, what the
// session writes is counted and gone.
class MemoryLink : public QIODevice
{
public:
    MemoryLink() { open(QIODevice::ReadWrite); }
    void Feed(const QByteArray& bytes)
    {
        m_In += bytes;
        emit readyRead();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_In.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const int n = int(qMin<qint64>(max, m_In.size()));
        std::memcpy(data, m_In.constData(), size_t(n));
        m_In.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64 size) override { return size; }

private:
    QByteArray m_In;
};

constexpr quint8 Silent = 0x80;

bool ReadStream(const QByteArray& bytes, bool withUpload)
{
    ClearPanel();
    if (withUpload) {
        Put(PackageInstaller::StoredCopyPath(), QByteArray(3000, 'p'));
        Put(Utility::s_DataBasePath + "/HsLog.db", QByteArray(5000, 'l'));
    }
    ProcessRunner::SetInstance(&Recorder());
    TransferWarnings warnings;
    {
        MemoryLink link;
        InstallRunner installs;
        TransferSession session(&link, PanelIdentity::FromEnvironment(QProcessEnvironment()), &installs);
        session.SetTextSilence(1);
        RunFor(0);
        for (int at = 0; at < bytes.size();) {
            const quint8 head = quint8(bytes.at(at++));
            const int length = head & 0x7f;
            const QByteArray piece = length == 0 ? bytes.mid(at) : bytes.mid(at, length);
            at += length == 0 ? piece.size() : length;
            link.Feed(piece);
            RunFor((head & Silent) ? 4 : 0);
        }
        RunFor(4);
        WaitForInstalls(installs);
    }
    ProcessRunner::SetInstance(nullptr);
    ClearPanel();
    return warnings.Count() == 0;
}

// Pieces of a stream input; each text is followed by the editor's silence.
QByteArray Pieces(const QList<QByteArray>& texts)
{
    QByteArray input;
    for (const QByteArray& text : texts) {
        for (int at = 0; at < text.size(); at += 127) {
            const QByteArray piece = text.mid(at, 127);
            const bool last = at + 127 >= text.size();
            input += char(piece.size() | (last ? Silent : 0));
            input += piece;
        }
    }
    return input;
}

QByteArray Zip(const QList<QPair<QString, QByteArray>>& entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& entry : entries) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first));
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return bytes;
}

// A macro library built for the processor the receiver runs on: the start
// of this program's own file.
QByteArray ThisMachineLibrary()
{
    QFile self(QStringLiteral("/proc/self/exe"));
    self.open(QIODevice::ReadOnly);
    return self.read(64);
}

// A download's package as a build packs it, and its seven files in order.
QByteArray RuntimePackage()
{
    return Zip({{"RunTime/", {}},
                {"RunTime/ParamNewV109/Parameter", "parameters"},
                {"RunTime/FontLib/f.qpf2", QByteArray(700, 'f')},
                {"RunTime/libMacroPC.so", ThisMachineLibrary()},
                {"RunTime/version", "V110"}});
}

QList<QPair<QByteArray, QByteArray>> DownloadFiles()
{
    const QByteArray package = RuntimePackage();
    const QByteArray hash =
        QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() + "  /usr/HMI/update/Q07000PLZ112";
    return {{"RotateAngle", "0"}, {"time", "2026-12-18 06:00:00"}, {"version", "V110"}, {"Q07000PLZ112_hash", hash},
            {"Q07000PLZ112", package}, {"UpldPrj", "project copy"}, {"ScreenType", "QN07000"}};
}

QMap<QString, QByteArray> DownloadSeeds()
{
    QList<QByteArray> download{"CheckVersion", "GetVersion"};
    for (const auto& file : DownloadFiles())
        download << "download" << QByteArray::number(file.second.size()) << file.second;
    download << "stop";
    return {{"download", Pieces(download)},
            {"versions", Pieces({"CheckVersion", "GetVersion", "version_ok"})},
            {"base-software", Pieces({"update_HMI-uImage", "5", "abcde"})},
            {"calibration", Pieces({"ts_calibrate-1"})}};
}

QMap<QString, QByteArray> UploadSeeds()
{
    return {{"project", Pieces({"upload", "ready", "finish"})},
            {"operation-log", Pieces({"UploadLog", "ready", "finish"})},
            {"both", Pieces({"upload", "ready", "finish", "UploadLog", "ready", "finish"})}};
}

bool ReadRuntimePackage(const QByteArray& bytes)
{
    QTemporaryDir sandbox;
    const QString package = sandbox.filePath("package");
    Put(package, bytes);
    QString problem;
    const bool unpacked = RuntimeUnpacker::Unpack(package, sandbox.filePath("RunTime"), 8 * 1024 * 1024, 1000,
                                                  &problem);
    const QStringList left = QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden
                                                                | QDir::NoDotAndDotDot,
                                                            QDir::Name);
    if (left != (unpacked ? QStringList{"RunTime", "package"} : QStringList{"package"}))
        qFatal("the unpacker left %s beside its folder", qPrintable(left.join(' ')));
    return unpacked;
}

QMap<QString, QByteArray> RuntimePackageSeeds()
{
    return {{"runtime-folder", RuntimePackage()},
            {"nested-folders", Zip({{"RunTime/a/", {}}, {"RunTime/a/b/c", "c"}, {"RunTime/empty", {}}})}};
}

QString DriveName(const QByteArray& raw)
{
    QString name;
    for (const char c : raw) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
            || c == '_' || c == '-';
        name += plain ? QLatin1Char(c) : QLatin1Char('_');
    }
    return name == QLatin1String(".") || name == QLatin1String("..") ? QStringLiteral("_") : name;
}

bool ReadDriveFolder(const QByteArray& bytes)
{
    ClearPanel();
    QTemporaryDir sandbox;
    const QString drive = sandbox.filePath("drive");
    const QString outside = sandbox.filePath("outside");
    QDir().mkpath(drive);
    const QByteArray secret("a file of the panel");
    Put(outside + "/secret", secret);
    Put(PackageInstaller::StoredCopyPath(), "stored copy");
    for (int at = 0; at + 2 <= bytes.size();) {
        const int kind = quint8(bytes.at(at)) % 4;
        const int nameLength = qMin(40, int(quint8(bytes.at(at + 1))));
        const QString name = DriveName(bytes.mid(at + 2, nameLength));
        at += 2 + nameLength;
        const int contentLength =
            at + 2 <= bytes.size() ? (quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1))) : 0;
        at += 2;
        const QByteArray content = bytes.mid(at, contentLength);
        at += contentLength;
        if (name.isEmpty())
            continue;
        const QString path = drive + '/' + name;
        // A later entry of the same name replaces an earlier one (a pipe is
        // never opened by the harness itself); a folder stays.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            continue;
        ::unlink(QFile::encodeName(path).constData());
        if (kind == 0)
            Put(path, content);
        else if (kind == 1)
            QDir().mkpath(path);
        else if (kind == 2)
            QFile::link(outside + '/' + DriveName(content), path);
        else
            ::mkfifo(QFile::encodeName(path).constData(), 0644);
    }
    ProcessRunner::SetInstance(&Recorder());
    TransferWarnings warnings;
    {
        InstallRunner installs;
        DriveWatcher watcher(drive, PanelIdentity::FromEnvironment(QProcessEnvironment()), &installs);
        watcher.Start();
        WaitForInstalls(installs);
    }
    ProcessRunner::SetInstance(nullptr);
    QFile kept(outside + "/secret");
    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != secret
        || QDir(outside).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
               != QStringList{"secret"})
        qFatal("the panel drive reached a file outside it");
    ClearPanel();
    return warnings.Count() == 0;
}

QByteArray DriveEntry(int kind, const QByteArray& name, const QByteArray& content)
{
    return char(kind) + (char(name.size()) + name) + char(content.size() >> 8) + char(content.size() & 0xff)
        + content;
}

QMap<QString, QByteArray> DriveSeeds()
{
    QByteArray download;
    for (const auto& file : DownloadFiles())
        download += DriveEntry(0, file.first, file.second);
    download += DriveEntry(0, "download", {});
    return {{"download", download},
            {"upload", DriveEntry(0, "upload", {})},
            {"versions", DriveEntry(0, "GetVersion", {})},
            {"calibration", DriveEntry(0, "ts_calibrate", "0")},
            {"base-software", DriveEntry(0, "uImage", "software") + DriveEntry(0, "update_HMI", {})}};
}

} // namespace

QList<FuzzTarget> TransferTargets::All()
{
    return {
        {QStringLiteral("receiver_download"), [](const QByteArray& bytes) { return ReadStream(bytes, false); },
         &DownloadSeeds},
        {QStringLiteral("receiver_upload"), [](const QByteArray& bytes) { return ReadStream(bytes, true); },
         &UploadSeeds},
        {QStringLiteral("runtime_package"), &ReadRuntimePackage, &RuntimePackageSeeds},
        {QStringLiteral("drive_folder"), &ReadDriveFolder, &DriveSeeds},
    };
}
