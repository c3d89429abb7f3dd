#pragma once
// The panel's side of the exchanges with the editor on one stream link (a
// TCP connection or the USB serial gadget): version queries, the download
// of the seven package files and its install, the upload of the stored
// project copy and of the operation log, base software and calibration.
// Where the panel has a download key (DownloadKey), a download installs
// only when the code the editor sent before it matches its seven files
// under the key; without a key it installs unchecked, and the editor is
// told so.
// The session does not own the link; it reports a peer that does not speak
// the protocol with DropLink, and the link owner closes it.
//
// What a peer can make the session hold is bounded by its kind: a text by
// TransferProtocol::MaxTextBytes, data by the size announced for its file,
// what comes while an upload goes out by one text, and the answers waiting
// to leave by AnswerBacklog, past which the session reads nothing more until
// they have left (and drops the link when they do not leave within
// TransferProtocol::QueryTimeoutMs).
#include "PanelIdentity.h"
#include "TransferReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QScopedPointer>
#include <QTimer>

class InstallRunner;
class QIODevice;
class QTemporaryFile;

class TransferSession : public QObject
{
    Q_OBJECT
public:
    TransferSession(QIODevice* link, const PanelIdentity& identity, InstallRunner* installs,
                    QObject* parent = nullptr);
    ~TransferSession() override;   // drops a partial transfer

    // Answers that may wait for the link before the session stops reading.
    static constexpr qint64 AnswerBacklog = 64 * 1024;

    // The pause after which a partial transfer is dropped. A session that
    // finds the pause passed while it was held up (the panel was stopped, or
    // starved of time) also throws away what comes until the link is quiet:
    // the bytes waiting and still on their way are what the editor sent
    // before it gave up (the rest of a file, its "stop", an early retry),
    // which would otherwise be read as the abandoned file's data or as
    // texts in the middle of it. A transfer dropped by the time-out alone
    // (the editor slow or held up, not the panel) lets the next bytes pass
    // by the same rule: they are what the editor still sends of it.
    void SetIdleTimeout(int ms) { m_Idle.setInterval(ms); }
    // How long answers may wait for an editor that does not take them.
    void SetStallTimeout(int ms) { m_Stalled.setInterval(ms); }
    // The silence that ends a text without an end of its own.
    void SetTextSilence(int ms) { m_Silence.setInterval(ms); }

    // A size text: 1 to TransferProtocol::MaxSizeDigits decimal digits, no
    // sign; false for anything else.
    static bool ParseSize(const QByteArray& text, qint64* size);

signals:
    void DropLink();

private:
    enum class State {
        Idle,
        DownloadNext,   // between the files of a download
        DownloadSize,
        DownloadData,
        Installing,
        UpdateSize,
        UpdateData,
        UploadReady,    // the size is announced, "ready" awaited
        Sending,
    };

    void ReadLink();
    // Waits for the editor's next bytes for at most the idle time-out.
    void WaitForEditor();
    // True when the idle time-out passed with the session held up.
    bool HeldPastIdle(int slackMs) const;
    void StartDrain();
    void BeginDrain();
    void EndDrain();
    // Handles the messages read; with quiet the link has been silent, so
    // the bytes of a text gathered so far are the whole text.
    void Process(bool quiet = false);
    void SilenceEnded();
    void AnswersLeft();
    void Drop(const char* why);
    void HandleText(const QByteArray& text);
    void HandleRequest(const QByteArray& text);
    void HandleSize(const QByteArray& text);
    void HandleDataDone();
    void DownloadDone();
    void Installed(QObject* owner, bool ok);

    // The editor's code for the download that follows (format/DownloadAuth.h).
    void TakeCode(const QByteArray& code);
    void StartDownload(bool banUpload);
    void NextDownloadFile();
    void StartUpdate(const QByteArray& name);
    void Announce(const QString& path, const char* whenMissing);
    void SendMore();

    void Answer(const QByteArray& text);
    void Refuse(const char* why);
    void DropTransfer();
    void SetState(State state);

    QIODevice* m_Link;
    PanelIdentity m_Identity;
    // The answer to GetVersion, made once: an editor may ask it in bursts.
    const QByteArray m_Versions;
    InstallRunner* m_Installs;
    TransferReader m_Reader;
    QTimer m_Idle;
    QElapsedTimer m_IdleClock;
    QTimer m_Silence;           // ends a text that has no end of its own
    QElapsedTimer m_SilenceClock;
    bool m_Paused = false;      // answers wait to leave: nothing is read
    bool m_Draining = false;    // stale bytes are thrown away until the link is quiet
    bool m_DrainNext = false;   // the next bytes that come are thrown away so
    QByteArray m_DrainTail;     // the last of them
    qint64 m_Drained = 0;       // how many there were
    QTimer m_Stalled;           // how long they may wait
    State m_State = State::Idle;

    QByteArray m_Code;          // the code for the next download
    bool m_HaveCode = false;
    QByteArray m_DownloadKey;   // the running download's key and code
    QByteArray m_DownloadCode;
    int m_FileIndex = 0;
    bool m_BanUpload = false;
    QFile m_Incoming;                               // a download file
    QScopedPointer<QTemporaryFile> m_BaseSoftware;  // base software being received
    QString m_BaseSoftwareName;
    QFile m_Outgoing;
    qint64 m_OutgoingLeft = 0;
};
