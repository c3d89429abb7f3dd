/*
 * Builds the links, the drive watcher, the installs they share and the optional runtime from the
 * parsed options, and runs them in one event loop. Run prepares the process first: options, key
 * file variable, paths, then the receiver itself. Start then repairs what a cut install left
 * before the runtime and the links come up. The links and the watcher hold plain pointers to the
 * one install runner, which holds one to the runtime, so building goes from the runtime outwards
 * and the end goes the other way.
 */
#include "PanelReceiver.h"

#include "CommandRecorder.h"
#include "DownloadAuth.h"
#include "DownloadKey.h"
#include "DriveWatcher.h"
#include "InstallRunner.h"
#include "PackageInstaller.h"
#include "PanelLog.h"
#include "RuntimeSupervisor.h"
#include "RuntimeVersion.h"
#include "SerialLink.h"
#include "TcpLink.h"
#include "TermSignal.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

PanelReceiver::PanelReceiver(const ReceiverOptions& options, QObject* parent)
    : QObject(parent)
    , m_Options(options)
{
    if (!options.runtimeProgram.isEmpty())
        m_Runtime = std::make_unique<RuntimeSupervisor>(options.runtimeProgram, options.runtimeArguments);
    // Without a runtime program m_Runtime is empty and the runner gets a null pointer.
    m_Installs = std::make_unique<InstallRunner>(m_Runtime.get());
    if (!options.server.isEmpty())
        m_Links.push_back(std::make_unique<TcpLink>(options.server, options.port, options.identity,
                                                    m_Installs.get()));
    if (options.serial)
        m_Links.push_back(std::make_unique<SerialLink>(SerialLink::GadgetDevice(), options.identity,
                                                       m_Installs.get()));
    // With 0 the links keep their own idle time; the drive watcher is not given one.
    for (const auto& link : m_Links) {
        if (options.idleTimeoutMs > 0)
            link->SetIdleTimeout(options.idleTimeoutMs);
    }
    if (!options.drive.isEmpty())
        m_Drive = std::make_unique<DriveWatcher>(options.drive, options.identity, m_Installs.get());
}

PanelReceiver::~PanelReceiver()
{
    // Sessions and the drive watcher go before the installs they use; a
    // running install is waited for before the runtime is stopped.
    m_Drive.reset();
    m_Links.clear();
    m_Installs.reset();
    m_Runtime.reset();
}

void PanelReceiver::Start()
{
    PackageInstaller::Recover();
    // The result is not needed: after a failed start the supervisor has already set its timer for
    // the next try, and the links start regardless.
    if (m_Runtime)
        m_Runtime->Start();
    for (const auto& link : m_Links)
        link->Start();
    if (m_Drive)
        m_Drive->Start();
}

int PanelReceiver::Run(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(RuntimeVersion::Text).left(4));
    TermSignal term;
    CommandRecorder::InstallFromEnvironment(QProcessEnvironment::systemEnvironment());
    ReceiverOptions options;
    QString error;
    if (!ReceiverOptions::Parse(app.arguments().mid(1), QProcessEnvironment::systemEnvironment(), &options,
                                &error)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(error), qPrintable(ReceiverOptions::Usage()));
        return 2;
    }
    // The key file is named for the runtime it starts as well: its stick
    // update checks packages under the same key.
    if (!options.keyFile.isEmpty())
        qputenv(DownloadAuth::PanelKeyFileVariable, QFile::encodeName(QFileInfo(options.keyFile).absoluteFilePath()));
    // The paths must be set before the receiver starts, as Recover works on folders below the HMI
    // folder.
    Utility::InitPaths();
    Utility::UseGbkForLocal8Bit();
    qCInfo(lcTransfer).noquote() << "receiver for" << options.identity.ModelAndVersion() << "in"
                                 << Utility::s_HMIPath;
    // The result decides only what is logged here; not even an unreadable key file keeps the
    // receiver from starting.
    QByteArray key;
    switch (DownloadKey::Read(&key)) {
    case DownloadKey::None:
        qCWarning(lcTransfer).noquote() << "no download key is set (" + DownloadKey::FilePath()
                + "): downloads are not authenticated";
        break;
    case DownloadKey::Unreadable:
        qCWarning(lcTransfer).noquote() << "the download key file" << DownloadKey::FilePath()
                                        << "cannot be read: every download is refused";
        break;
    case DownloadKey::Set:
        qCInfo(lcTransfer).noquote() << "downloads are checked with the download key of" << DownloadKey::FilePath();
        // whoever reads the key can make downloads the panel takes
        if (QFileInfo(DownloadKey::FilePath()).permissions()
            & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther))
            qCWarning(lcTransfer).noquote() << "the download key file" << DownloadKey::FilePath()
                                            << "can be read or written by others than its owner";
        break;
    }
    // Declared after app, so it is destroyed before it on both returns, and its timers and process
    // end while the application object still exists.
    PanelReceiver receiver(options);
    receiver.Start();
    // A SIGTERM that came during the setup or the recovery ends the process here with 0, without
    // entering the event loop.
    if (TermSignal::Received())
        return 0;
    return app.exec();
}
