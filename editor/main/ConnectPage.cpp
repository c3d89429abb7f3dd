/*
 * Fills the fields of one device connection as a chain of dependent choices: the port decides the
 * interfaces and firms, the firm decides the models, and the model can lock the interface. The
 * chain runs on the combo boxes' own change signals, so refilling one box updates those after it.
 * The fields themselves are the only state, and the getters read them directly.
 */
#include "ConnectPage.h"
#include "ui_connectpage.h"

#include "UiService.h"
#include "Utility.h"

namespace ConnectPageRules {

// The drive whose interface is fixed to RS485 on COM2.
const char* const FixedInterfaceModel = "RD-MLK-A/N";

} // namespace ConnectPageRules

ConnectPage::ConnectPage(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::ConnectPage)
{
    ui->setupUi(this);
    setButtonText(QWizard::NextButton, tr("下一步"));
    setButtonText(QWizard::CancelButton, tr("取消"));

    ui->cbInterface->setCurrentIndex(0);
    // The firm list takes the port index plus one; 1 stands for the first port, as in
    // cbConnectPortChanged.
    Utility::InitFirmList(ui->cbDeviceFirm, 1);
    ui->cbDeviceFirm->setCurrentText(QStringLiteral("Vorlex"));
    Utility::InitModelList(ui->cbDeviceModel, ui->cbDeviceFirm->currentText());
    ui->cbDeviceModel->setCurrentText(QStringLiteral("KZ00"));

    // after the initial contents, so that they do not run the reactions
    connect(ui->cbDeviceFirm, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { UpdateDeviceModel(ui->cbDeviceFirm->currentText()); });
    connect(ui->cbConnectPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ConnectPage::cbConnectPortChanged);
    connect(ui->cbDeviceModel, &QComboBox::currentTextChanged, this, &ConnectPage::cbDeviceModelChanged);
}

ConnectPage::~ConnectPage()
{
    delete ui;
}

int ConnectPage::PortIndex() const
{
    return ui->cbConnectPort->currentIndex();
}

QString ConnectPage::ConnectName() const
{
    return ui->editConnectName->text();
}

QString ConnectPage::InterfaceText() const
{
    return ui->cbInterface->currentText();
}

QString ConnectPage::FirmText() const
{
    return ui->cbDeviceFirm->currentText();
}

QString ConnectPage::ModelText() const
{
    return ui->cbDeviceModel->currentText();
}

void ConnectPage::cbConnectPortChanged(int index)
{
    ui->editConnectNo->setText(QString::number(index + 1));
    ui->editConnectName->setText(tr("连接") + QString::number(index + 1));

    // The interfaces are filled before the firms because the firm refill can run through to
    // cbDeviceModelChanged, which selects an entry of this list. Any other port, such as index 2,
    // leaves the list empty and hidden, and InterfaceText then returns an empty string.
    ui->cbInterface->clear();
    if (index == 0) {
        ui->cbInterface->addItem(QStringLiteral("RS485"));
    } else if (index == 1) {
        ui->cbInterface->addItems({QStringLiteral("RS232"), QStringLiteral("RS422"), QStringLiteral("RS485")});
        ui->cbInterface->setCurrentIndex(2);
    }

    // the refill selects the first firm, which refills the models
    Utility::InitFirmList(ui->cbDeviceFirm, quint8(index + 1));

    ui->cbInterface->setVisible(index == 0 || index == 1);
}

void ConnectPage::UpdateDeviceModel(const QString& firm)
{
    Utility::InitModelList(ui->cbDeviceModel, firm);
}

// Locks the interface only for the fixed model on port index 1, where entry 2 of the list is
// RS485. Any other model unlocks the box again.
void ConnectPage::cbDeviceModelChanged(const QString& model)
{
    if (model != QLatin1String(ConnectPageRules::FixedInterfaceModel)) {
        ui->cbInterface->setEnabled(true);
    } else if (ui->cbConnectPort->currentIndex() == 1) {
        ui->cbInterface->setCurrentIndex(2);
        ui->cbInterface->setEnabled(false);
    }
}

bool ConnectPage::validatePage()
{
    if (!ui->editConnectName->text().isEmpty())
        return true;
    ui->editConnectName->setFocus();
    UiService::Warning(this, tr("警告"), tr("请输入连接名称!"));
    return false;
}
