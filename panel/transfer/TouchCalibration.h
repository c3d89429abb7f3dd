#pragma once
// The touch calibration the editor asks for, in the orientation it names
// (one digit: 0 horizontal, 1 vertical). The calibration tool runs on its
// own; the receiver does not wait for it.
#include <QByteArray>

class TouchCalibration
{
public:
    // False (nothing started) when orientation is not one digit or the tool
    // cannot be started.
    static bool Start(const QByteArray& orientation);
};
