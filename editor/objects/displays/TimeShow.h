#pragma once
#include "displays/ClockDisplay.h"

// The stored properties of a time display, with their defaults.
struct TimeShowData : ClockFace
{
    TimeShowData();
};

class TimeShowDlg;

// The time display: shows the panel's time of day in its format on a
// button-like face; the panel reads it as a lamp with the date-time face.
// It reads no register: its one address is the bit that may allow its
// flashing.
class TimeShow : public ClockDisplay<TimeShow, TimeShowData>
{
public:
    enum { Type = ObjectTypeNumber::TimeShow };
    using Dialog = TimeShowDlg;

    using ClockDisplay::ClockDisplay;

    // The project record after the type number, field by field.
    static const RecordLayout<TimeShow>& Record();

    // The time of the editor's clock in the format.
    QString Formatted() const;
    QString PanelFormat() const { return showFormat; }
};
