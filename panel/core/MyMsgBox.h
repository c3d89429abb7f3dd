#pragma once
// A one-button message box shown non-modal while a long operation works. It
// is bound to its caller's busy flag: Ok clears the flag, so the caller does
// not start the operation a second time while the box is open.
#include <QMessageBox>

class MyMsgBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit MyMsgBox(bool* busy);

public Q_SLOTS:
    void slotClickedOk();

private:
    bool* m_Busy;
};
