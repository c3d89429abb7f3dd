#pragma once
// The panel-side receiver of downloads and uploads as one object: the links
// the options name, the installs they share and, when asked for, the
// runtime it keeps running. Run is the process entry of QNPanelReceiver.
#include "ReceiverOptions.h"

#include <QObject>
#include <memory>
#include <vector>

class DriveWatcher;
class InstallRunner;
class RuntimeSupervisor;
class StreamLink;

class PanelReceiver : public QObject
{
    Q_OBJECT
public:
    explicit PanelReceiver(const ReceiverOptions& options, QObject* parent = nullptr);
    ~PanelReceiver() override;

    void Start();

    // Parses the command line, sets the panel's paths from the environment
    // and runs until SIGTERM; 2 for a wrong command line.
    static int Run(int argc, char** argv);

private:
    ReceiverOptions m_Options;
    std::unique_ptr<RuntimeSupervisor> m_Runtime;
    std::unique_ptr<InstallRunner> m_Installs;
    std::vector<std::unique_ptr<StreamLink>> m_Links;
    std::unique_ptr<DriveWatcher> m_Drive;
};
