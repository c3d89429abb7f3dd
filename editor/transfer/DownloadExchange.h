#pragma once
// One download to a panel over a stream link, the USB serial port or the
// panel's TCP connection, which speak the same exchange: the panel names
// its model and versions, the download's options are checked against them,
// the seven files are made for that panel, their code under the download
// key (DownloadKey) goes first, and the files are sent one by one, each
// only after the panel asked for it, and the panel's "finish" to the last
// one means it installed them. A panel that says it has no key, or that
// does not know codes, installs unchecked: that is shown as a warning. Every wait for the panel has a time-out, and
// every end of a download, good or bad, is reported once through finished.
#include "AnswerTimer.h"
#include "PanelLink.h"
#include "SerialSettling.h"
#include "TransferProtocol.h"

#include <QFile>
#include <QObject>
#include <QPointer>

class DownloadFiles;
class QWidget;

class DownloadExchange : public QObject
{
    Q_OBJECT

public:
    // `files` makes the files; `owner` (the dialog) is the parent of the
    // question asked and shows the wait cursor while files are made.
    DownloadExchange(DownloadFiles* files, QWidget* owner);

    void SetTimeouts(int queryMs, int transferMs, int panelIdleMs = TransferProtocol::PanelIdleTimeoutMs);

    // Starts a download over `link`, whose device is open. `overSerial`
    // words the messages for the USB link; `banUpload` asks the panel to
    // refuse later uploads of this project.
    void Start(PanelLink* link, bool overSerial, bool banUpload);
    // Ends a running download whose link is gone, without a word to the
    // panel; `message` is shown when not empty.
    void Abort(const QString& message);
    bool IsRunning() const { return m_Step != Step::Idle; }
    // The last download ended while the panel still owed it an answer (a
    // time-out, a link that took no more bytes, bytes that were no reply):
    // the panel may be in the middle of a file, taking whatever comes next
    // for its data, or answer the abandoned download late. Only a new
    // connection puts the panel's side back at the start.
    bool LeftPanelUnsettled() const { return m_Unsettled; }
    // The USB serial link cannot be reset: after such a download the next
    // one over it first waits (SerialSettling).

    // What a panel named last in this dialog ("QN07000" and "V109" before).
    QString PanelModel() const { return m_PanelModel; }
    QString DriverVersion() const { return m_DriverVersion; }

    // The download's options against the panel's driver: a panel whose
    // driver cannot refuse uploads is not sent a project that must not be
    // uploaded, and the user is asked before a project with its own boot
    // pictures goes to a driver that cannot show them. Passed, or false
    // with `message` telling why.
    static bool CheckDriver(QWidget* parent, const QString& model, const QString& driverVersion, bool banUpload,
                            bool externalPictures, QString& message);
    static bool CanBanUpload(const QString& model, const QString& driverVersion);
    static bool ShowsExternalPictures(const QString& model, const QString& driverVersion);

signals:
    void message(const QString& text);
    // A line the user must not miss.
    void warning(const QString& text);
    void progress(int value);
    void finished(bool ok);

private:
    // What the download waits for.
    enum class Step { Idle, Settling, CheckVersion, GetVersion, Preparing, Code, Start, Ready, Finish };

    void OnText(const QString& text);
    void AskVersion();
    void CheckVersionReply(const QString& reply);
    void GetVersionReply(const QString& reply);
    // Packs and makes the files and checks that they fit; false when the
    // download ended.
    bool PrepareFiles();
    // Sends the files' code, then the first file is asked for.
    void SendCode();
    void CodeReply(const QString& reply);
    void StartFiles();
    void SendSize();
    void SendFile();
    void FileDone();
    void OnDataSent(qint64 sent, qint64 total);

    // Sends a text and waits `timeoutMs` for the answer in step `next`.
    bool Send(const QString& text, Step next, int timeoutMs);
    static PanelLink::Replies Awaited(Step step);
    // Gives up: `message` (when not empty), "stop" to the panel, the end.
    void Fail(const QString& message);
    // Gives up where the panel still owed an answer (LeftPanelUnsettled).
    void FailUnsettled(const QString& message);
    void SendStop();
    void End(bool ok);

    DownloadFiles* m_Files;
    QWidget* m_Owner;
    QPointer<PanelLink> m_Link;
    AnswerTimer m_Timer;
    int m_QueryMs;
    int m_TransferMs;

    Step m_Step = Step::Idle;
    // counts the downloads, so that code that waited (the question, the
    // packing) sees whether its download ended meanwhile
    quint32 m_Run = 0;
    bool m_Unsettled = false;
    SerialSettling m_Settling;
    bool m_OverSerial = false;
    bool m_BanUpload = false;
    QString m_PanelModel = QStringLiteral("QN07000");
    QString m_DriverVersion = QStringLiteral("V109");
    QString m_PackageVersion;

    int m_Index = 0;
    QFile m_File;
    qint64 m_FileSize = 0;
    qint64 m_FileSent = 0;
    qint64 m_BytesDone = 0;
    qint64 m_BytesTotal = 0;
};
