#include "PrjEncryptDlg.h"

#include "PrjEncrypt.h"
#include "SettingsDialogKit.h"
#include "Utility.h"
#include "ui_prjencryptdlg.h"

#include <QRegularExpressionValidator>

const QString PrjEncryptDlg::StoredMark = QStringLiteral("********");

PrjEncryptDlg::PrjEncryptDlg(PrjEncrypt* lock, QWidget* parent)
    : QDialog(parent), ui(new Ui::PrjEncryptDlg), m_Lock(lock)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    InitDialog();
}

PrjEncryptDlg::~PrjEncryptDlg()
{
    delete ui;
}

void PrjEncryptDlg::InitDialog()
{
    const QRegularExpression pattern(QStringLiteral("[a-zA-Z0-9]+$"));
    ui->editPassword->setValidator(new QRegularExpressionValidator(pattern, ui->editPassword));
    ui->editConfirmPsw->setValidator(new QRegularExpressionValidator(pattern, ui->editConfirmPsw));
    ui->ckbPrjEncrypt->setChecked(m_Lock->enabled);
    const QString shown = m_Lock->enabled && !m_Lock->password.isEmpty() ? StoredMark : QString();
    ui->editPassword->setText(shown);
    ui->editConfirmPsw->setText(shown);
    ui->editPassword->setEnabled(m_Lock->enabled);
    ui->editConfirmPsw->setEnabled(m_Lock->enabled);
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &PrjEncryptDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &PrjEncryptDlg::reject);
    connect(ui->ckbPrjEncrypt, &QCheckBox::stateChanged, this, &PrjEncryptDlg::ckbPrjEncryptStateChanged);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this,
            [this] { SettingsDialogKit::ShowHelp(QStringLiteral("PrjEncrypt"), this); });
}

void PrjEncryptDlg::ckbPrjEncryptStateChanged(int state)
{
    if (state == 0) {
        ui->editPassword->clear();
        ui->editConfirmPsw->clear();
    }
    ui->editPassword->setEnabled(state != 0);
    ui->editConfirmPsw->setEnabled(state != 0);
}

void PrjEncryptDlg::accept()
{
    const bool on = ui->ckbPrjEncrypt->isChecked();
    const QString password = ui->editPassword->text();
    const QString confirm = ui->editConfirmPsw->text();
    if (on && password.isEmpty()) {
        SettingsDialogKit::Warn(this, tr("请输入密码!"));
        return;
    }
    if (on && confirm.isEmpty()) {
        SettingsDialogKit::Warn(this, tr("请输入确认密码!"));
        return;
    }
    if (on && password != confirm) {
        SettingsDialogKit::Warn(this, tr("确认密码错误!"));
        return;
    }
    m_Lock->enabled = on;
    if (!(on && password == StoredMark))
        m_Lock->SetPassword(password);
    SettingsDialogKit::MarkChanged();
    QDialog::accept();
}
