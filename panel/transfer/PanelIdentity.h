#pragma once
// The model and versions the receiver reports to the editor: the model and
// the runtime version (which is also the GUI version) for the model check,
// the GUI, system and driver versions for a version read.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

struct PanelIdentity
{
    QString model;
    QString guiVersion;
    QString systemVersion;
    QString driverVersion;

    // The defaults, each replaced by its environment variable when set:
    // QNPANEL_MODEL, QNPANEL_GUI_VERSION, QNPANEL_SYSTEM_VERSION,
    // QNPANEL_DRIVER_VERSION.
    static PanelIdentity FromEnvironment(const QProcessEnvironment& env);

    // "QN07000-V109"
    QByteArray ModelAndVersion() const;
    // "V109,V100,V109"
    QByteArray Versions() const;
    // The panel drive's answer to a version request: "VersionText-V109-V100-V109".
    QString VersionFileName() const;
};
