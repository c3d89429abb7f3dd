#pragma once
#include <QDialog>

class PrjEncrypt;

namespace Ui {
class PrjEncryptDlg;
}

// Turns the project password on or off and sets it. The password is 1 to 12
// ASCII letters or digits, typed twice. The record keeps only a digest, so
// a locked project shows a stand-in in both fields; left as it is, OK keeps
// the stored password.
class PrjEncryptDlg : public QDialog
{
    Q_OBJECT
public:
    PrjEncryptDlg(PrjEncrypt* lock, QWidget* parent = nullptr);
    ~PrjEncryptDlg() override;

    // What both fields show for a stored password: no character of it can be
    // typed, so it never is a new password.
    static const QString StoredMark;

public Q_SLOTS:
    void accept() override;

private:
    void InitDialog();
    void ckbPrjEncryptStateChanged(int state);

    Ui::PrjEncryptDlg* ui;
    PrjEncrypt* m_Lock;
};
