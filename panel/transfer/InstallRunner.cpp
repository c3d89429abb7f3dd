/*
 * Carries an install through its stages: Install stops the runtime, RunInstall starts the worker,
 * and the worker's end leads to Finish, which restarts the runtime and reports. m_Installing stays
 * set throughout and keeps claims out.
 */
#include "InstallRunner.h"

#include "ElfMachine.h"
#include "PackageInstaller.h"
#include "PanelLog.h"
#include "RuntimeSupervisor.h"

#include <QThread>

InstallRunner::InstallRunner(RuntimeSupervisor* supervisor, QObject* parent)
    : QObject(parent)
    , m_Supervisor(supervisor)
{
}

InstallRunner::~InstallRunner()
{
    // A QThread must not be destroyed while it runs, and the worker is a child of this object.
    if (m_Worker)
        m_Worker->wait();
}

bool InstallRunner::ClaimDownload(QObject* owner)
{
    // The holder may claim again as long as no install runs.
    if (m_Installing || (m_Owner && m_Owner != owner))
        return false;
    m_Owner = owner;
    return true;
}

void InstallRunner::ReleaseDownload(QObject* owner)
{
    if (m_Owner == owner && !m_Installing)
        m_Owner = nullptr;
}

void InstallRunner::Install(QObject* owner, bool banUpload)
{
    // Set before the stop, so that no claim gets in while the runtime is still ending.
    m_Installing = true;
    m_Owner = owner;
    if (!m_Supervisor) {
        RunInstall(owner, banUpload);
        return;
    }
    m_Supervisor->Stop([this, owner, banUpload] { RunInstall(owner, banUpload); });
}

void InstallRunner::RunInstall(QObject* owner, bool banUpload)
{
    // Shared by the worker, which writes it, and the finished handler, which reads it only after
    // the thread has ended.
    auto ok = QSharedPointer<bool>::create(false);
    const ElfMachine machine = m_Supervisor ? m_Supervisor->Machine() : ElfMachine::OfThisProgram();
    m_Worker = QThread::create([ok, banUpload, machine] {
        QString problem;
        *ok = PackageInstaller::Install(PackageInstaller::StagingFolder(), banUpload, machine, &problem);
        if (*ok)
            qCInfo(lcTransfer) << "download installed" << (banUpload ? "(uploads refused)" : "");
        else
            qCWarning(lcTransfer).noquote() << "download not installed:" << problem;
    });
    m_Worker->setParent(this);
    connect(m_Worker, &QThread::finished, this, [this, owner, ok] {
        m_Worker->deleteLater();
        m_Worker = nullptr;
        Finish(owner, *ok);
    });
    m_Worker->start();
}

void InstallRunner::Finish(QObject* owner, bool ok)
{
    // The runtime comes back after a failed install too: the old runtime
    // folder is still in place.
    if (m_Supervisor)
        m_Supervisor->Start();
    // State is cleared before the signal, so a receiver of it can claim at once.
    m_Installing = false;
    m_Owner = nullptr;
    emit Installed(owner, ok);
}
