#pragma once
#include "displays/ClockDisplay.h"

// The stored properties of a date display, with their defaults: every
// blank of the format stands for the separator.
struct DateShowData : ClockFace
{
    DateShowData();

    QString splitChar = QStringLiteral("/");

    // The format with the separator in place of its blanks ("yyyy/MM/dd");
    // the format itself keeps them.
    QString SeparatedFormat() const;
};

class DateShowDlg;

// The date display: the time display's twin for the panel's date, with a
// separator chosen apart from the format; the panel reads it as the same
// lamp with the date-time face and the separated format.
class DateShow : public ClockDisplay<DateShow, DateShowData>
{
public:
    enum { Type = ObjectTypeNumber::DateShow };
    using Dialog = DateShowDlg;

    using ClockDisplay::ClockDisplay;

    // The project record after the type number, field by field.
    static const RecordLayout<DateShow>& Record();

    // The date of the editor's clock in the separated format.
    QString Formatted() const;
    QString PanelFormat() const { return SeparatedFormat(); }
};
