/*
 * Routes the state changes of all registered boxes through one slot, which finds the widgets to
 * switch by the sender. The lists hold guarded pointers that turn null when a widget is deleted,
 * and Apply() skips those.
 */
#include "CheckBoxGroup.h"

#include <QCheckBox>

CheckBoxGroup::CheckBoxGroup(QObject* parent, int mode) : QObject(parent), m_Mode(mode)
{
}

void CheckBoxGroup::AddCheckBox(QCheckBox* box, const QList<QWidget*>& widgets)
{
    QList<QPointer<QWidget>> governed;
    for (QWidget* widget : widgets)
        governed.append(widget);
    Apply(governed, box->isChecked());
    // Keeps a box that is added again from running the slot twice per change.
    connect(box, &QCheckBox::stateChanged, this, &CheckBoxGroup::slotStateChanged, Qt::UniqueConnection);
    m_Governed.insert(box, governed);
}

void CheckBoxGroup::slotStateChanged(int state)
{
    Apply(m_Governed.value(qobject_cast<QCheckBox*>(sender())), state != 0);
}

void CheckBoxGroup::Apply(const QList<QPointer<QWidget>>& widgets, bool on) const
{
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        if (m_Mode == 1)
            widget->setEnabled(on);
        else
            widget->setVisible(on);
    }
}
