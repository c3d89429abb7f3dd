#pragma once
// Runs installs for every link of the receiver, one at a time: the runtime
// (when the receiver supervises it) is stopped, the download is installed in
// a worker thread so that the links keep answering meanwhile, and the
// runtime is started again. A download is received by one link at a time:
// the link claims it first, and others are answered "downloading" until it
// is installed or dropped.
#include <QObject>
#include <QString>

class RuntimeSupervisor;

class InstallRunner : public QObject
{
    Q_OBJECT
public:
    explicit InstallRunner(RuntimeSupervisor* supervisor = nullptr, QObject* parent = nullptr);
    ~InstallRunner() override;   // waits for a running install

    // False while another owner holds the claim or an install runs.
    bool ClaimDownload(QObject* owner);
    // Gives up the claim of owner (nothing when it holds none).
    void ReleaseDownload(QObject* owner);
    bool Installing() const { return m_Installing; }

    // Installs the staging folder for the owner of the claim; Installed
    // follows from the event loop. The claim ends with it.
    void Install(QObject* owner, bool banUpload);

signals:
    void Installed(QObject* owner, bool ok);

private:
    void RunInstall(QObject* owner, bool banUpload);
    void Finish(QObject* owner, bool ok);

    RuntimeSupervisor* m_Supervisor;
    QObject* m_Owner = nullptr;
    bool m_Installing = false;
    class QThread* m_Worker = nullptr;
};
