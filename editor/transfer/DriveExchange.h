#pragma once
// The upload dialog's exchanges with a panel that shows up as a USB drive:
// the editor leaves a request file in the drive's root and the panel answers
// with files (docs/transfer-protocol.md). The waits poll the drive from the
// event loop, so the dialog stays responsive, and end at a time-out.
#include <QObject>
#include <QTimer>

class DriveExchange : public QObject
{
    Q_OBJECT

public:
    explicit DriveExchange(QObject* parent = nullptr);

    // `queryMs` bounds the wait for the version answer, `transferMs` the wait
    // for the project copy and any pause while the panel writes it.
    void SetTimeouts(int queryMs, int transferMs);
    void SetPollInterval(int ms) { m_Poll.setInterval(ms); }

    bool IsRunning() const { return m_Mode != Mode::Idle; }

    // The drive's root is g_PanelDrivePath, checked by the caller. The
    // project copy is taken off the drive to `localCopy`.
    void UploadProject(const QString& localCopy);
    void ReadVersions();
    // Copies the base-software file onto the drive, replacing a copy left
    // there earlier, and asks the panel to take it.
    void UpdateFirmware(const QString& path);
    void Calibrate(int orientation);
    void Abort();

signals:
    void info(const QString& line);
    void versionsRead(const QString& gui, const QString& system, const QString& driver);
    // The project copy taken off the drive, complete (before finished()).
    void projectReceived(const QString& path);
    void finished();

private:
    enum class Mode { Idle, Upload, Versions };

    // Creates or empties a request file in the drive's root; false with the
    // message texts of a file that cannot be opened or written.
    static bool WriteRequest(const QString& name, const QByteArray& content, QString& error);
    void Wait(Mode mode, int timeoutMs);
    void Finish();
    void OnPoll();
    void PollUpload();
    void PollVersions();

    Mode m_Mode = Mode::Idle;
    QTimer m_Poll;
    QTimer m_Deadline;
    int m_QueryMs;
    int m_TransferMs;
    // The size of the project copy at the last poll; -1 before it showed up.
    qint64 m_LastSize = -1;
    QString m_LocalCopy;
};
