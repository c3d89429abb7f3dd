#pragma once
// The panel's login dialog (system dialog 1): the operator picks a user,
// enters the password on the ASCII keyboard, which hands it straight to
// the user administration, and confirms; on success that user is the
// current user. The dialog never holds the password: its field always
// shows the same eight masked places.
#include "SysKeyDialog.h"

class QComboBox;

class UserLogin : public SysKeyDialog
{
    Q_OBJECT
public:
    explicit UserLogin(QWidget* parent);

private Q_SLOTS:
    void slotInputButton();
    void slotAckButton();
    void slotQuitButton();

private:
    QComboBox* m_Users = nullptr;
    QPushButton* m_Password = nullptr;
};
