/*
 * Compares the entered password with the open project's lock and closes as accepted on a match. A
 * wrong try gives a warning and disables OK for the time RetryDelay returns.
 */
#include "OpenEncryptPrjDlg.h"

#include "HMI.h"
#include "PrjEncrypt.h"
#include "SettingsDialogKit.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_openencryptprjdlg.h"

#include <QPushButton>
#include <QTimer>

int OpenEncryptPrjDlg::retryDelayUnitMs = 1000;

OpenEncryptPrjDlg::OpenEncryptPrjDlg(QWidget* parent)
    : QDialog(parent), ui(new Ui::OpenEncryptPrjDlg)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    ui->lbImgPswPrompt->setPixmap(QPixmap(QStringLiteral(":/img1/unlock")));
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &OpenEncryptPrjDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &OpenEncryptPrjDlg::reject);
}

OpenEncryptPrjDlg::~OpenEncryptPrjDlg()
{
    delete ui;
}

int OpenEncryptPrjDlg::RetryDelay(int wrongTries)
{
    // With a unit of 1000, the first try waits 1000 ms, the third 4000 and the sixth 32000, where
    // it stays.
    return retryDelayUnitMs << qBound(0, wrongTries - 1, 5);
}

void OpenEncryptPrjDlg::accept()
{
    const PrjEncrypt* lock = g_HMI ? g_HMI->prjEncrypt : nullptr;
    // Without a project or its lock nothing can match, so the input counts as wrong.
    if (lock && lock->Matches(ui->editInputPsw->text())) {
        QDialog::accept();
        return;
    }
    UiService::Warning(this, tr("提示"), tr("请输入正确的工程密码！"));
    // guessing gets slower with every wrong try
    QPushButton* ok = ui->BtnBox->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // The button is the timer's context: if the dialog is gone before the time is up, the call is
    // dropped.
    QTimer::singleShot(RetryDelay(++m_WrongTries), ok, [ok] { ok->setEnabled(true); });
}
