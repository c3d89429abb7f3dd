#pragma once
#include <QDialog>

namespace Ui {
class OpenEncryptPrjDlg;
}

// Asks for the password while a locked project is being opened. Accepted
// only with the open project's password; after each wrong try the prompt
// waits longer before it takes the next one.
class OpenEncryptPrjDlg : public QDialog
{
    Q_OBJECT
public:
    explicit OpenEncryptPrjDlg(QWidget* parent = nullptr);
    ~OpenEncryptPrjDlg() override;

    // The wait after the n-th wrong try (n from 1), in milliseconds: one
    // unit doubled per try, at most 32 units.
    static int RetryDelay(int wrongTries);
    // One unit of that wait; tests make it short.
    static int retryDelayUnitMs;

public Q_SLOTS:
    void accept() override;

private:
    Ui::OpenEncryptPrjDlg* ui;
    int m_WrongTries = 0;
};
