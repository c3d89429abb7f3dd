#pragma once
// The upload dialog's exchanges with a panel over a stream link (the TCP
// connection or the USB serial port): reading the versions, fetching the
// stored project, sending new base software and asking for a calibration.
// Every wait for the panel has a time-out, and every exchange ends with
// finished(), so that the dialog never stays busy. Over the USB serial link
// an exchange after one given up with the panel owing an answer first
// waits for the panel to let go of it (SerialSettling).
#include "AnswerTimer.h"
#include "PanelLink.h"
#include "SerialSettling.h"
#include "TransferProtocol.h"

#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QScopedPointer>
#include <functional>


class UploadExchange : public QObject
{
    Q_OBJECT

public:
    enum class Mode { Idle, Upload, Versions, Update, Calibrate, ModelCheck, Log };

    // A received file (project or log) larger than this is not taken.
    static constexpr qint64 MaxReceiveSize = qint64(1) << 30;

    explicit UploadExchange(QObject* parent = nullptr);

    // The link the next exchanges use; `serial` for the USB serial port, whose
    // version read goes on to the operation log and whose port is closed
    // right after the last message, so that message is waited for.
    void SetLink(PanelLink* link, bool serial);
    // panelIdleMs: the pause after which the panel drops an exchange the
    // editor gave up (the receiver's --idle-timeout).
    void SetTimeouts(int queryMs, int transferMs, int panelIdleMs = TransferProtocol::PanelIdleTimeoutMs);

    bool IsRunning() const { return m_Mode != Mode::Idle; }
    Mode CurrentMode() const { return m_Mode; }

    void ReadVersions();
    // Receives the stored project into `path`, emptying its folder first.
    void UploadProject(const QString& path);
    void UpdateFirmware(const QString& path, const QString& suffix);
    // `orientation`: 0 horizontal, 1 vertical.
    void Calibrate(int orientation);
    // Ends a running exchange without a message (the panel went away).
    void Abort();

    // Whether a panel of this model and driver version keeps an operation
    // log (versions compare as text).
    static bool KeepsLog(const QString& model, const QString& driverVersion);

signals:
    // A line for the info pane; `replace` replaces the pane's text.
    void info(const QString& line, bool replace = false);
    // A text for an information box.
    void notice(const QString& text);
    void versionsRead(const QString& gui, const QString& system, const QString& driver);
    // The whole project arrived in `path` (before finished()).
    void projectReceived(const QString& path);
    void finished();

private:
    // Starts an exchange: run sends its first request, at once or after
    // the wait an abandoned serial exchange left.
    void Begin(Mode mode, std::function<void()> run);
    bool Send(const QString& text);
    // Sends the text and waits for the panel's answer.
    bool Ask(const QString& text, int timeoutMs);
    // The answers the current exchange waits for.
    PanelLink::Replies Awaited() const;
    // Waits until the last message is written out (the serial port closes next).
    void Flush();
    void Fail(const QString& line);
    // Fails where the panel still owed an answer, or was still sending.
    void GiveUp(const QString& line);
    void Finish();

    void OnText(const QString& text);
    void OnData(const QByteArray& block, bool last);
    void OnDataSent(qint64 sent, qint64 total);
    void OnTimeout();

    void OnVersions(const QString& text);
    void OnModel(const QString& text);
    void OnSize(const QString& text);
    void OnUpdateReply(const QString& text);
    void Received();

    PanelLink* m_Link = nullptr;
    bool m_Serial = false;
    Mode m_Mode = Mode::Idle;
    // No answer has come yet to the exchange's first request.
    bool m_FirstAnswer = false;
    AnswerTimer m_Timer;
    SerialSettling m_Settling;
    int m_QueryMs;
    int m_TransferMs;

    QString m_Driver;   // the driver version of a serial version read
    QScopedPointer<QSaveFile> m_Sink;
    qint64 m_Expected = 0;
    QFile m_Firmware;
    QString m_Suffix;
};
