/*
 * Collects the settings of a copy grid from a generated form and writes them through the pointers
 * given to the constructor. Those variables must outlive the dialog, since nothing is written to
 * them before it is accepted. The spacing limits come from g_HMI's parameters when present, else
 * from a default HMIParam.
 */
#include "MultiCopyDlg.h"
#include "DialogKit.h"
#include "ui_multicopydlg.h"

#include "HMI.h"
#include "HMIParam.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QPushButton>

MultiCopyDlg::MultiCopyDlg(int* rows, int* columns, int* horSpace, int* verSpace, bool* vertical, int* interval,
                           QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MultiCopyDlg)
    , m_Direction(new QButtonGroup(this))
    , m_Rows(rows)
    , m_Columns(columns)
    , m_HorSpace(horSpace)
    , m_VerSpace(verSpace)
    , m_Vertical(vertical)
    , m_Interval(interval)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);

    // A spacing wider than the screen would leave no copy on it.
    const HMIParam defaults;
    const HMIParam* param = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam : &defaults;
    ui->spinHorSpace->setMaximum(param->width);
    ui->spinVerSpace->setMaximum(param->height);

    // The group makes the two radio buttons exclusive; accept() asks the vertical button itself
    // and does not use the ids.
    m_Direction->addButton(ui->rdoAddrHorInc, 0);
    m_Direction->addButton(ui->rdoAddrVerInc, 1);
    ui->rdoAddrHorInc->setChecked(true);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &MultiCopyDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &MultiCopyDlg::reject);
}

MultiCopyDlg::~MultiCopyDlg()
{
    delete ui;
}

void MultiCopyDlg::accept()
{
    *m_Rows = ui->spinNumRows->value();
    *m_Columns = ui->spinNumCols->value();
    *m_HorSpace = ui->spinHorSpace->value();
    *m_VerSpace = ui->spinVerSpace->value();
    *m_Vertical = ui->rdoAddrVerInc->isChecked();
    *m_Interval = ui->spinAddrIncGap->value();
    // Comes last, so that the caller's variables are filled by the time the dialog reports its
    // result.
    QDialog::accept();
}
