#include "TransferSession.h"

#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "PanelLog.h"
#include "TouchCalibration.h"
#include "TransferProtocol.h"
#include "Utility.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryFile>

namespace {

const QByteArray Start("start");
const QByteArray Ready("ready");
const QByteArray Finish("finish");
const QByteArray Error("error");
const QByteArray Stop("stop");
const QByteArray UpdatePrefix("update_HMI-");
const QByteArray CalibratePrefix("ts_calibrate-");
const QByteArray CodePrefix(DownloadAuth::CodePrefix);

bool IsCode(const QByteArray& text)
{
    if (text.size() != DownloadAuth::CodeHexDigits)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Data is handed to the link in pieces, and more only when the link has sent
// most of what it holds, so that a large file never sits in memory whole.
constexpr qint64 SendChunk = 64 * 1024;
constexpr qint64 SendBacklog = 256 * 1024;

QString OperationLogPath()
{
    return Utility::s_DataBasePath + QStringLiteral("/HsLog.db");
}

// The editor's texts: its requests at any time (a new one gives up what
// runs), "download-0" only to start a download, a size where one is asked
// for.
QVector<TransferReader::Form> Requests(bool downloadStart, bool size)
{
    using Form = TransferReader::Form;
    QVector<Form> forms = {{"CheckVersion"}, {"GetVersion"}, {"download"},     {"upload"},
                           {"UploadLog"},    {Stop},         {"version_ok"},   {Ready},
                           {Finish},         {UpdatePrefix, Form::Rest},       {CalibratePrefix, Form::Rest},
                           {CodePrefix, Form::Rest}};
    if (downloadStart)
        forms.append({"download-0"});
    if (size)
        forms.append({QByteArray(), Form::Digits});
    return forms;
}

} // namespace

TransferSession::TransferSession(QIODevice* link, const PanelIdentity& identity, InstallRunner* installs,
                                 QObject* parent)
    : QObject(parent)
    , m_Link(link)
    , m_Identity(identity)
    , m_Versions(identity.Versions())
    , m_Installs(installs)
{
    m_Idle.setSingleShot(true);
    m_Idle.setInterval(TransferProtocol::PanelIdleTimeoutMs);
    connect(&m_Idle, &QTimer::timeout, this, [this] {
        if (HeldPastIdle(qMax(m_Idle.interval() / 2, 1000))) {
            StartDrain();
            return;
        }
        qCWarning(lcTransfer) << "transfer dropped: no bytes for" << m_IdleClock.elapsed() << "ms";
        DropTransfer();
        // The editor may only have been slow, not gone: what it still sends
        // of the dropped transfer (the rest of a file, the next "download")
        // would otherwise be read as new requests, and the rest of a file
        // holds any bytes. It is let pass like the bytes a held-up session
        // finds.
        m_Reader.Reset();
        m_DrainNext = true;
    });
    m_Silence.setSingleShot(true);
    m_Silence.setInterval(TransferProtocol::TextSilenceMs);
    connect(&m_Silence, &QTimer::timeout, this, &TransferSession::SilenceEnded);
    m_Stalled.setSingleShot(true);
    m_Stalled.setInterval(TransferProtocol::QueryTimeoutMs);
    connect(&m_Stalled, &QTimer::timeout, this, [this] { Drop("the editor reads no answers"); });
    SetState(State::Idle);
    connect(m_Link, &QIODevice::readyRead, this, &TransferSession::ReadLink);
    connect(m_Link, &QIODevice::bytesWritten, this, &TransferSession::AnswersLeft);
    connect(m_Installs, &InstallRunner::Installed, this, &TransferSession::Installed);
    // Bytes that came before the session existed.
    QTimer::singleShot(0, this, &TransferSession::ReadLink);
}

TransferSession::~TransferSession()
{
    DropTransfer();
}

bool TransferSession::ParseSize(const QByteArray& text, qint64* size)
{
    if (text.isEmpty() || text.size() > TransferProtocol::MaxSizeDigits)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    *size = text.toLongLong();
    return true;
}

void TransferSession::ReadLink()
{
    // Answers that wait to leave go first; the link's own buffer is bounded
    // (StreamLink), so the editor waits meanwhile.
    if (m_Paused)
        return;
    if (HeldPastIdle(0)) {
        StartDrain();
        return;
    }
    const QByteArray bytes = m_Link->readAll();
    if (bytes.isEmpty())
        return;
    if (m_DrainNext) {
        m_DrainNext = false;
        qCInfo(lcTransfer) << "bytes of the dropped transfer are thrown away until the link is quiet";
        BeginDrain();
    }
    if (m_Draining) {
        m_Drained += bytes.size();
        m_DrainTail = (m_DrainTail + bytes).right(TransferProtocol::MaxTextBytes);
        m_Silence.start();
        m_SilenceClock.start();
        return;
    }
    m_Reader.Append(bytes);
    // The wait for the next bytes counts from here: a session held up while
    // it stores these has kept the editor waiting just the same.
    if (m_State != State::Idle && m_State != State::Installing)
        WaitForEditor();
    // While an upload goes out the editor has nothing to say but "finish"
    // (or a new request that gives the upload up) once it has the data.
    if (m_State == State::Sending && m_Reader.Pending() > TransferProtocol::MaxTextBytes) {
        Drop("the editor sent more than a text while an upload went out");
        return;
    }
    Process();
}

void TransferSession::StartDrain()
{
    qCWarning(lcTransfer) << "transfer dropped: the receiver was held up past the editor's time-outs;"
                          << "what the link holds of it is thrown away";
    DropTransfer();
    m_Reader.Reset();
    m_DrainNext = false;
    BeginDrain();
    ReadLink();
    m_Silence.start();
    m_SilenceClock.start();
}

void TransferSession::BeginDrain()
{
    m_Draining = true;
    m_DrainTail.clear();
    m_Drained = 0;
}

void TransferSession::EndDrain()
{
    m_Draining = false;
    // The editor's next try may have come right behind the stale bytes; a
    // request that opens an exchange, with the silence of its wait for the
    // answer after it, is taken.
    static const QByteArray openers[] = {"CheckVersion", "GetVersion", "UploadLog", "upload"};
    QByteArray taken;
    for (const QByteArray& opener : openers) {
        if (m_DrainTail.endsWith(opener)) {
            taken = opener;
            break;
        }
    }
    // Base software and calibration start without a query before them: one
    // that came alone, after the editor had long given up, is its next try.
    if (taken.isEmpty() && m_Drained == m_DrainTail.size()
        && (m_DrainTail.startsWith(UpdatePrefix) || m_DrainTail.startsWith(CalibratePrefix)))
        taken = m_DrainTail;
    m_DrainTail.clear();
    m_Drained = 0;
    if (taken.isEmpty()) {
        qCInfo(lcTransfer) << "the link is quiet again";
        return;
    }
    qCInfo(lcTransfer) << "the link is quiet again; taken after the stale bytes:" << taken.left(32);
    HandleRequest(taken);
}

void TransferSession::WaitForEditor()
{
    m_Idle.start();
    m_IdleClock.start();
}

bool TransferSession::HeldPastIdle(int slackMs) const
{
    // the clock runs while the session waits for the editor (a single-shot
    // timer is no longer active by the time it reports)
    return m_IdleClock.isValid() && m_IdleClock.elapsed() > m_Idle.interval() + slackMs;
}

void TransferSession::Process(bool quiet)
{
    // While data goes out, what the editor sends waits: answers must not
    // land in the middle of the data.
    while (m_State != State::Sending) {
        if (m_Link->bytesToWrite() > AnswerBacklog) {
            m_Paused = true;
            m_Stalled.start();
            return;
        }
        QByteArray text;
        const TransferReader::Result result = m_Reader.Next(text, quiet);
        if (result == TransferReader::NeedMore)
            break;
        if (result == TransferReader::TooLong) {
            Drop("a text longer than the protocol's texts");
            return;
        }
        if (result == TransferReader::DataDone)
            HandleDataDone();
        else
            HandleText(text);
    }
    // A text without an end of its own is whole once the link is silent.
    if (m_State != State::Sending && m_Reader.HoldsText()) {
        m_Silence.start();
        m_SilenceClock.start();
    } else {
        m_Silence.stop();
    }
}

void TransferSession::SilenceEnded()
{
    if (m_Paused)
        return;
    if (m_Draining) {
        // as below: a late timer has not seen the link silent
        if (m_SilenceClock.elapsed() > m_Silence.interval() + qMax(m_Silence.interval() / 2, 50)
            || m_Link->bytesAvailable() > 0) {
            ReadLink();
            m_Silence.start();
            m_SilenceClock.start();
            return;
        }
        EndDrain();
        return;
    }
    // A timer that comes far too late means the event loop was held up:
    // bytes may have come meanwhile that were not read yet, so the link
    // has not been seen silent. It is watched for another silence.
    if (m_SilenceClock.elapsed() > m_Silence.interval() + qMax(m_Silence.interval() / 2, 50)) {
        m_Silence.start();
        m_SilenceClock.start();
        return;
    }
    if (m_Link->bytesAvailable() > 0) {
        ReadLink();
        return;
    }
    Process(true);
}

void TransferSession::AnswersLeft()
{
    if (m_State == State::Sending) {
        WaitForEditor();
        SendMore();
        return;
    }
    if (!m_Paused)
        return;
    m_Stalled.start();   // the editor reads: it gets more time
    if (m_Link->bytesToWrite() > AnswerBacklog / 2)
        return;
    m_Paused = false;
    m_Stalled.stop();
    Process();
    ReadLink();
}

void TransferSession::Drop(const char* why)
{
    qCWarning(lcTransfer) << "link dropped:" << why;
    DropTransfer();
    m_Reader.Reset();
    m_Draining = false;
    m_DrainNext = false;
    m_Paused = false;
    m_Silence.stop();
    m_Stalled.stop();
    emit DropLink();
}

void TransferSession::HandleText(const QByteArray& text)
{
    switch (m_State) {
    case State::DownloadSize:
    case State::UpdateSize:
        HandleSize(text);
        return;
    case State::DownloadNext:
        if (text == "download") {
            NextDownloadFile();
            return;
        }
        if (text != "download-0")
            DropTransfer();   // "stop", or the editor has started over
        break;
    case State::UploadReady:
        if (text == Ready) {
            SetState(State::Sending);
            SendMore();
            return;
        }
        DropTransfer();
        break;
    default:
        break;
    }
    HandleRequest(text);
}

void TransferSession::HandleRequest(const QByteArray& text)
{
    if (text == "CheckVersion") {
        Answer(m_Identity.ModelAndVersion());
    } else if (text == "GetVersion") {
        Answer(m_Versions);
    } else if (text == "download" || text == "download-0") {
        StartDownload(text == "download-0");
    } else if (text == "upload") {
        if (PackageInstaller::UploadsBanned())
            Answer("prohibit");
        else
            Announce(PackageInstaller::StoredCopyPath(), "empty");
    } else if (text == "UploadLog") {
        Announce(OperationLogPath(), "empty");
    } else if (text.startsWith(UpdatePrefix)) {
        StartUpdate(text.mid(UpdatePrefix.size()));
    } else if (text.startsWith(CalibratePrefix)) {
        TouchCalibration::Start(text.mid(CalibratePrefix.size()));
    } else if (text.startsWith(CodePrefix)) {
        TakeCode(text.mid(CodePrefix.size()));
    } else if (text != Stop && text != Finish && text != Ready && text != "version_ok") {
        qCInfo(lcTransfer) << "ignored:" << text.left(32);
    }
}

void TransferSession::HandleSize(const QByteArray& text)
{
    qint64 size = 0;
    if (!ParseSize(text, &size)) {
        // Not a size: the editor gave up ("stop") or started something else.
        DropTransfer();
        HandleRequest(text);
        return;
    }
    if (m_State == State::DownloadSize) {
        if (size > PackageInstaller::MaxFileBytes(m_FileIndex)) {
            Refuse("file too large");
            return;
        }
        m_Incoming.setFileName(PackageInstaller::StagingFolder() + QLatin1Char('/')
                               + QLatin1String(TransferProtocol::PackageFiles[m_FileIndex]));
        if (!m_Incoming.open(QIODevice::WriteOnly)) {
            Refuse("cannot store the file");
            return;
        }
        m_Reader.ExpectData(size, &m_Incoming);
        SetState(State::DownloadData);
    } else {
        if (size > PackageInstaller::MaxLargeFileBytes) {
            Refuse("base software too large");
            return;
        }
        QDir().mkpath(PackageInstaller::UpdateFolder());
        m_BaseSoftware.reset(new QTemporaryFile(PackageInstaller::UpdateFolder() + QStringLiteral("/.receiving-XXXXXX")));
        if (!m_BaseSoftware->open()) {
            Refuse("cannot store the base software");
            return;
        }
        m_Reader.ExpectData(size, m_BaseSoftware.data());
        SetState(State::UpdateData);
    }
    Answer(Ready);
}

void TransferSession::HandleDataDone()
{
    if (m_State == State::DownloadData) {
        DownloadDone();
        return;
    }
    if (m_State != State::UpdateData)
        return;
    const bool ok = !m_Reader.SinkFailed() && m_BaseSoftware->flush()
        && PackageInstaller::StoreBaseSoftware(m_BaseSoftware->fileName(), m_BaseSoftwareName);
    if (!ok) {
        Refuse("base software not stored");
        return;
    }
    qCInfo(lcTransfer) << "base software stored:" << m_BaseSoftwareName;
    m_BaseSoftware.reset();
    SetState(State::Idle);
    Answer(Finish);
}

void TransferSession::DownloadDone()
{
    const bool written = !m_Reader.SinkFailed() && m_Incoming.flush();
    m_Incoming.close();
    if (!written) {
        Refuse("cannot store the file");
        return;
    }
    if (m_FileIndex == TransferProtocol::HashIndex) {
        QFile hash(m_Incoming.fileName());
        if (!hash.open(QIODevice::ReadOnly) || !PackageInstaller::ParseHashLine(hash.readAll())) {
            Refuse("not a checksum line");
            return;
        }
    }
    if (m_FileIndex == TransferProtocol::PackageIndex
        && !PackageInstaller::PackageMatchesHash(PackageInstaller::StagingFolder())) {
        Refuse("package does not match its checksum line");
        return;
    }
    if (m_FileIndex + 1 < TransferProtocol::PackageFileCount) {
        ++m_FileIndex;
        SetState(State::DownloadNext);
        Answer(Finish);
        return;
    }
    const bool authentic = m_DownloadKey.isEmpty()
        || PackageInstaller::Authentic(PackageInstaller::StagingFolder(), m_DownloadKey, m_DownloadCode);
    m_DownloadKey.clear();
    if (!authentic) {
        qCWarning(lcTransfer) << "download refused: its authentication code does not match the download key;"
                              << "the installed project stays";
        DropTransfer();
        Answer(DownloadAuth::Refused);
        return;
    }
    SetState(State::Installing);
    m_Installs->Install(this, m_BanUpload);
}

void TransferSession::Installed(QObject* owner, bool ok)
{
    if (owner != this)
        return;
    SetState(State::Idle);
    // "finish" says the project is installed; a failed install must never
    // read as a success.
    Answer(ok ? Finish : Error);
    Process();
}

void TransferSession::TakeCode(const QByteArray& code)
{
    m_HaveCode = false;
    QByteArray key;
    switch (DownloadKey::Read(&key)) {
    case DownloadKey::None:
        qCInfo(lcTransfer) << "downloads are not authenticated: no download key is set";
        Answer(DownloadAuth::NotAuthenticated);
        return;
    case DownloadKey::Unreadable:
        qCWarning(lcTransfer) << "download refused: the download key file cannot be read";
        Answer(DownloadAuth::Refused);
        return;
    case DownloadKey::Set:
        break;
    }
    if (!IsCode(code)) {
        qCWarning(lcTransfer) << "download refused: the editor sent no authentication code, and a download key is set";
        Answer(DownloadAuth::Refused);
        return;
    }
    m_Code = code;
    m_HaveCode = true;
    Answer(Ready);
}

void TransferSession::StartDownload(bool banUpload)
{
    // The code the editor sent belongs to this download only.
    const bool haveCode = m_HaveCode;
    m_HaveCode = false;
    QByteArray key;
    if (!DownloadKey::ReadFor("download", &key)) {
        Answer(DownloadAuth::Refused);
        return;
    }
    if (!key.isEmpty() && !haveCode) {
        qCWarning(lcTransfer) << "download refused: it carries no authentication code, and a download key is set";
        Answer(DownloadAuth::Refused);
        return;
    }
    if (!m_Installs->ClaimDownload(this)) {
        Answer("downloading");
        return;
    }
    const QString staging = PackageInstaller::StagingFolder();
    QDir(staging).removeRecursively();
    if (!QDir().mkpath(staging)) {
        m_Installs->ReleaseDownload(this);
        Answer(Error);
        return;
    }
    qCInfo(lcTransfer) << "download started" << (banUpload ? "(uploads to be refused)" : "");
    m_DownloadKey = key;
    m_DownloadCode = m_Code;
    m_BanUpload = banUpload;
    m_FileIndex = 0;
    SetState(State::DownloadSize);
    Answer(Start);
}

void TransferSession::NextDownloadFile()
{
    SetState(State::DownloadSize);
    Answer(Start);
}

void TransferSession::StartUpdate(const QByteArray& name)
{
    m_BaseSoftwareName = QString::fromUtf8(name);
    if (!PackageInstaller::IsBaseSoftwareName(m_BaseSoftwareName)) {
        qCWarning(lcTransfer) << "base software name refused:" << m_BaseSoftwareName;
        Answer(Error);
        return;
    }
    SetState(State::UpdateSize);
    Answer(Start);
}

void TransferSession::Announce(const QString& path, const char* whenMissing)
{
    m_Outgoing.setFileName(path);
    if (!m_Outgoing.exists() || m_Outgoing.size() == 0) {
        Answer(whenMissing);
        return;
    }
    if (!m_Outgoing.open(QIODevice::ReadOnly)) {
        Answer(Error);
        return;
    }
    // The size is fixed now; exactly this many bytes follow after "ready".
    m_OutgoingLeft = m_Outgoing.size();
    SetState(State::UploadReady);
    Answer(QByteArray::number(m_OutgoingLeft));
}

void TransferSession::SendMore()
{
    while (m_OutgoingLeft > 0 && m_Link->bytesToWrite() < SendBacklog) {
        const QByteArray chunk = m_Outgoing.read(qMin(SendChunk, m_OutgoingLeft));
        if (chunk.isEmpty()) {
            // The file shrank below its announced size: the editor would
            // take what follows as data, so the link has to go.
            qCWarning(lcTransfer) << "upload of" << m_Outgoing.fileName() << "cut short";
            Drop("an upload cut short");
            return;
        }
        m_Link->write(chunk);
        m_OutgoingLeft -= chunk.size();
    }
    if (m_OutgoingLeft > 0)
        return;
    qCInfo(lcTransfer) << "sent" << m_Outgoing.fileName();
    m_Outgoing.close();
    SetState(State::Idle);
    QTimer::singleShot(0, this, [this] { Process(); });
}

void TransferSession::Answer(const QByteArray& text)
{
    m_Link->write(text);
}

void TransferSession::Refuse(const char* why)
{
    qCWarning(lcTransfer) << "transfer refused:" << why;
    DropTransfer();
    Answer(Error);
}

void TransferSession::DropTransfer()
{
    if (m_State == State::Idle || m_State == State::Installing)
        return;
    if (m_Reader.InData())
        m_Reader.Reset();
    m_Incoming.close();
    m_BaseSoftware.reset();
    m_Outgoing.close();
    m_OutgoingLeft = 0;
    if (m_State == State::DownloadNext || m_State == State::DownloadSize || m_State == State::DownloadData) {
        QDir(PackageInstaller::StagingFolder()).removeRecursively();
        m_Installs->ReleaseDownload(this);
        m_DownloadKey.clear();
        qCInfo(lcTransfer) << "partial download dropped";
    }
    SetState(State::Idle);
}

void TransferSession::SetState(State state)
{
    static const QVector<TransferReader::Form> requests = Requests(true, false);
    static const QVector<TransferReader::Form> between = Requests(false, false);
    static const QVector<TransferReader::Form> size = Requests(true, true);
    m_State = state;
    if (state == State::DownloadNext)
        m_Reader.Expect(between);
    else if (state == State::DownloadSize || state == State::UpdateSize)
        m_Reader.Expect(size);
    else
        m_Reader.Expect(requests);
    if (m_State == State::Idle || m_State == State::Installing) {
        m_Idle.stop();
        m_IdleClock.invalidate();
    } else {
        WaitForEditor();
    }
}
