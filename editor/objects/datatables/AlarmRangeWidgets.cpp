/*
 * Moves an alarm range between stored values and a dialog's check box and two spin boxes: Fill
 * loads it, Write reads it back.
 */
#include "datatables/AlarmRangeWidgets.h"

#include "AlarmItemTable.h"
#include "HMI.h"

#include <QCheckBox>
#include <QSpinBox>

namespace AlarmRangeWidgets {

void Fill(QObject* dialog, const Widgets& widgets, bool all, quint8 first, quint8 last)
{
    const int alarms = g_HMI && g_HMI->alarmItemTable ? g_HMI->alarmItemTable->alarms.size() : 0;
    widgets.all->setChecked(all);
    widgets.all->setEnabled(alarms > 0);
    // Each maximum is set before its value, and the last box before the first, because a spin box
    // clamps what it is given. With 10 alarms, a stored 3 to 20 shows as 3 to 9.
    widgets.last->setMaximum(qBound(0, alarms - 1, 255));
    widgets.last->setValue(last);
    widgets.first->setMaximum(widgets.last->value());
    widgets.first->setValue(first);
    QSpinBox* firstBox = widgets.first;
    QObject::connect(widgets.last, qOverload<int>(&QSpinBox::valueChanged), dialog,
                     [firstBox](int value) { firstBox->setMaximum(value); });
}

void Write(const Widgets& widgets, bool& all, quint8& first, quint8& last)
{
    all = widgets.all->isChecked();
    first = quint8(widgets.first->value());
    last = quint8(widgets.last->value());
}

} // namespace AlarmRangeWidgets
