#pragma once
// The widgets of an alarm object's range of the project's alarm list (the
// alarm tables and the roll bar): the show-all box, offered only while the
// list holds alarms, and the first and last alarm, the last at most the
// list's last (and 255), the first at most the last.
#include <QtGlobal>

class QCheckBox;
class QObject;
class QSpinBox;

namespace AlarmRangeWidgets {

struct Widgets
{
    QCheckBox* all;
    QSpinBox* first;
    QSpinBox* last;
};

// Shows the stored range and keeps the first at most the last from now on.
void Fill(QObject* dialog, const Widgets& widgets, bool all, quint8 first, quint8 last);
void Write(const Widgets& widgets, bool& all, quint8& first, quint8& last);

} // namespace AlarmRangeWidgets
