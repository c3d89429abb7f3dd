/*
 * Fills the model and the three versions from the environment and joins them into the texts the
 * editor gets, without checking or trimming them.
 */
#include "PanelIdentity.h"

#include "RuntimeVersion.h"
#include "TransferProtocol.h"

PanelIdentity PanelIdentity::FromEnvironment(const QProcessEnvironment& env)
{
    PanelIdentity identity;
    // A default stands in for a variable that is not set; one set to an empty text gives an empty
    // field.
    identity.model = env.value(QStringLiteral("QNPANEL_MODEL"), QStringLiteral("QN07000"));
    identity.guiVersion = env.value(QStringLiteral("QNPANEL_GUI_VERSION"), QLatin1String(RuntimeVersion::Text));
    identity.systemVersion = env.value(QStringLiteral("QNPANEL_SYSTEM_VERSION"), QStringLiteral("V100"));
    identity.driverVersion = env.value(QStringLiteral("QNPANEL_DRIVER_VERSION"), QStringLiteral("V109"));
    return identity;
}

QByteArray PanelIdentity::ModelAndVersion() const
{
    return (model + QLatin1Char('-') + guiVersion).toUtf8();
}

QByteArray PanelIdentity::Versions() const
{
    // The order is fixed as GUI, system, driver; the model is not part of it.
    return QStringList({guiVersion, systemVersion, driverVersion}).join(QLatin1Char(',')).toUtf8();
}

QString PanelIdentity::VersionFileName() const
{
    return QStringList({QLatin1String(TransferProtocol::DriveVersionAnswer), guiVersion, systemVersion,
                        driverVersion})
        .join(QLatin1Char('-'));
}
