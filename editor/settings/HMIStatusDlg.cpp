/*
 * Carries four switches and their addresses from the record into rows of widgets and back. The
 * constructor builds the rows, InitDialog fills and connects them, and accept checks them all
 * before it writes. The row index links everything: the three widget lists and the tables in
 * Enabled and Address must keep the same order, or a box would switch another row's status word.
 */
#include "HMIStatusDlg.h"

#include "AddrFieldRow.h"
#include "HMIStatus.h"
#include "SettingsDialogKit.h"
#include "Utility.h"
#include "ui_hmistatusdlg.h"

HMIStatusDlg::HMIStatusDlg(HMIStatus* status, QWidget* parent)
    : QDialog(parent), ui(new Ui::HMIStatusDlg), m_Status(status)
{
    ui->setupUi(this);
    SettingsDialogKit::Prepare(this);
    const QList<QCheckBox*> boxes{ui->ckbCurFrameID, ui->ckbCurRecipeID, ui->ckbCurUserGrade, ui->ckbCurLang};
    const QList<QLineEdit*> edits{ui->editAddrCurFrameIDWR, ui->editAddrCurRecipeIDWR, ui->editAddrCurGradeWR,
                                  ui->editAddrCurLangWR};
    const QList<QPushButton*> buttons{ui->btnAddrCurFrameIDWR, ui->btnAddrCurRecipeIDWR, ui->btnAddrCurGradeWR,
                                      ui->btnAddrCurLangWR};
    for (int i = 0; i < boxes.size(); ++i) {
        // the refusal names the row by its box
        auto* field = new AddrFieldRow(this, edits.at(i), buttons.at(i), Address(i), boxes.at(i)->text());
        m_Rows.append({boxes.at(i), field});
    }
    InitDialog();
}

HMIStatusDlg::~HMIStatusDlg()
{
    delete ui;
}

// Returns a reference into the record, so accept can assign through it. The index must be 0 to 3;
// it is not checked here.
bool& HMIStatusDlg::Enabled(int i) const
{
    bool* const flags[] = {&m_Status->enCurFrameID, &m_Status->enCurRecipeID, &m_Status->enCurUserGrade,
                           &m_Status->enCurLang};
    return *flags[i];
}

StcAddr& HMIStatusDlg::Address(int i) const
{
    StcAddr* const addrs[] = {&m_Status->addrCurFrameID, &m_Status->addrCurRecipeID, &m_Status->addrCurUserGrade,
                              &m_Status->addrCurLang};
    return *addrs[i];
}

void HMIStatusDlg::InitDialog()
{
    for (int i = 0; i < m_Rows.size(); ++i) {
        const Row& row = m_Rows.at(i);
        row.box->setChecked(Enabled(i));
        row.field->Fill();
        row.field->SetVisible(row.box->isChecked());
    }
    SettingsDialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    // The lambda copies the field pointer, so it does not depend on the loop variable. Connecting
    // after the fill means the stored ticks do not run it.
    for (const Row& row : qAsConst(m_Rows)) {
        AddrFieldRow* field = row.field;
        connect(row.box, &QCheckBox::stateChanged, this, [field](int state) { field->SetVisible(state != 0); });
    }
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &HMIStatusDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &HMIStatusDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this,
            [this] { SettingsDialogKit::ShowHelp(QStringLiteral("HMIStatus"), this); });
}

// Checks the rows in a loop of their own, so that a refusal in the last row leaves the record
// untouched. Returning early keeps the dialog open.
void HMIStatusDlg::accept()
{
    for (const Row& row : qAsConst(m_Rows))
        // the panel writes each status word it is given
        if (!row.field->Check(row.box->isChecked(), true))
            return;
    for (int i = 0; i < m_Rows.size(); ++i) {
        Enabled(i) = m_Rows.at(i).box->isChecked();
        Address(i) = m_Rows.at(i).field->addr;
    }
    SettingsDialogKit::MarkChanged();
    QDialog::accept();
}
