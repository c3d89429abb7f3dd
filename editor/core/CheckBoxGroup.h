#pragma once
// Lets check boxes govern the widgets that depend on them: in mode 1 a check
// box enables and disables its widgets, in any other mode it shows and hides
// them.
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QCheckBox;

class CheckBoxGroup : public QObject
{
    Q_OBJECT
public:
    CheckBoxGroup(QObject* parent, int mode);

    // Applies the box's current state to the widgets at once; a second call
    // for the same box replaces its list. Nothing here is owned.
    void AddCheckBox(QCheckBox* box, const QList<QWidget*>& widgets);

public Q_SLOTS:
    void slotStateChanged(int state);

private:
    void Apply(const QList<QPointer<QWidget>>& widgets, bool on) const;

    QMap<QCheckBox*, QList<QPointer<QWidget>>> m_Governed;
    int m_Mode;
};
