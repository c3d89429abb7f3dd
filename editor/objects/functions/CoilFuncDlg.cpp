/*
 * Edits one coil step of a multi-function button, with a layout that depends on the step's kind.
 * The constructor loads the widgets from the step and copies its address into m_Address, which the
 * address picker and the parser work on. Only accept writes to the step, after the typed address
 * has parsed, so cancelling leaves it as it was.
 */
#include "functions/CoilFuncDlg.h"

#include "AddressFields.h"
#include "DialogKit.h"
#include "functions/StcMultiFunc.h"
#include "Utility.h"
#include "ui_coilfuncdlg.h"

#include <QButtonGroup>

CoilFuncDlg::CoilFuncDlg(StcMultiFunc* step, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CoilFuncDlg)
    , m_Step(step)
    , m_Address(step->address)
{
    ui->setupUi(this);
    DialogKit::SetWindowFlags(this);
    switch (step->kind) {
    case StcMultiFunc::ResetCoil:
        setWindowTitle(tr("功能-复位线圈"));
        break;
    case StcMultiFunc::CoilToggle:
        setWindowTitle(tr("功能-线圈交替"));
        break;
    case StcMultiFunc::CoilJog:
        setWindowTitle(tr("功能-线圈点动"));
        break;
    // Any kind other than the three above is shown as setting a coil.
    default:
        setWindowTitle(tr("功能-置位线圈"));
        break;
    }
    ui->labShowFunc->setText(tr("线圈地址："));
    const bool jog = step->kind == StcMultiFunc::CoilJog;
    // The list is filled for a jog only. For other kinds it stays empty and hidden, and accept
    // doesn't read it.
    if (jog)
        ui->cbPointType->addItems({tr("按下时为0"), tr("按下时为1")});
    // A jog acts on press and on release: it has no trigger.
    DialogKit::SetVisible({ui->labPointMove, ui->cbPointType}, jog);
    DialogKit::SetVisible({ui->rdoBtnPress, ui->rdoBtnRelease}, !jog);
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    connect(ui->btnModifyAddr, &QPushButton::clicked, this, &CoilFuncDlg::btnModifyAddrClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &CoilFuncDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &CoilFuncDlg::reject);

    // An address lacking its register name or its number leaves the field blank instead of showing
    // half an address.
    if (!step->address.regName.isEmpty() && !step->address.addrText.isEmpty())
        ui->editFuncAddr->setText(Utility::GetAddrText(step->address));
    ui->cbPointType->setCurrentIndex(step->jogLevel ? 1 : 0);
    (step->actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
}

CoilFuncDlg::~CoilFuncDlg()
{
    delete ui;
}

void CoilFuncDlg::btnModifyAddrClicked()
{
    AddressFields::Pick(this, &m_Address, ui->editFuncAddr);
    setFocus(Qt::OtherFocusReason);
}

void CoilFuncDlg::accept()
{
    QString failure;
    // On failure the dialog stays open with the text as typed, and nothing has reached the step
    // yet.
    if (!AddressFields::Parse(m_Address.wordFlag, ui->editFuncAddr, m_Address, tr("地址"), &failure)) {
        DialogKit::Warn(this, failure);
        return;
    }
    if (m_Step->kind == StcMultiFunc::CoilJog)
        m_Step->jogLevel = ui->cbPointType->currentIndex() == 1;
    m_Step->address = m_Address;
    // A jog's hidden trigger keeps what it was loaded with.
    m_Step->actOnPress = ui->rdoBtnPress->isChecked();
    // The base class closes the dialog with the accepted result; it comes last, once the step is
    // complete.
    QDialog::accept();
}
