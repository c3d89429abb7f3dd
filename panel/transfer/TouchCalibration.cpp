/*
 * Checks the orientation and launches ts_calibrate detached; the result tells only whether it
 * started, not how the calibration ends.
 */
#include "TouchCalibration.h"

#include "PanelLog.h"
#include "ProcessRunner.h"

bool TouchCalibration::Start(const QByteArray& orientation)
{
    // The size test comes first, so at(0) is never reached on empty input; "12" is refused too.
    if (orientation.size() != 1 || orientation.at(0) < '0' || orientation.at(0) > '9') {
        qCWarning(lcTransfer) << "calibration refused, orientation" << orientation;
        return false;
    }
    const bool started = ProcessRunner::Instance()->StartDetached(
        QStringLiteral("ts_calibrate"), {QStringLiteral("-r"), QString::fromLatin1(orientation)});
    qCInfo(lcTransfer) << "calibration" << orientation << (started ? "started" : "could not be started");
    return started;
}
