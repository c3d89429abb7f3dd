#pragma once
// The panel's date and time dialog (system dialog 2): the operator sets the
// date and the time with the edits' arrows and confirms; the panel's system
// and hardware clock are set through the clock service. The time shown
// does not run on while the dialog is open: confirming sets the clock to
// what is shown.
#include "SysKeyDialog.h"

class QDateEdit;
class QDateTimeEdit;

class SetDateTime : public SysKeyDialog
{
    Q_OBJECT
public:
    explicit SetDateTime(QWidget* parent);

private Q_SLOTS:
    void slotAckButton();
    void slotQuitButton();

private:
    QDateEdit* m_Date = nullptr;
    QDateTimeEdit* m_Time = nullptr;
};
