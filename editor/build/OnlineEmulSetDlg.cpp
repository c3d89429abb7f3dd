/*
 * Lets the user pick a PC serial port for each enabled serial connection before an online
 * emulation. Fill shows the open project and preselects ports when the dialog is built; the run
 * button checks the choice and only then writes the three names into the strings the caller passed
 * by reference. Leaving by the exit button does not touch them.
 */
#include "OnlineEmulSetDlg.h"

#include "CommConnect.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HConnect.h"
#include "HMI.h"
#include "HMIParam.h"
#include "Platform.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"
#include "ui_onlineemulsetdlg.h"

// A replaceable source of port names; Fill takes an empty function as no ports.
std::function<QStringList()> OnlineEmulSetDlg::pcSerialPorts = &Platform::SerialPortNames;

OnlineEmulSetDlg::OnlineEmulSetDlg(QString& com1, QString& com2, QString& net, QWidget* parent)
    : QDialog(parent), ui(new Ui::OnlineEmulSetDlg), m_Com1(com1), m_Com2(com2), m_Net(net)
{
    ui->setupUi(this);
    // Qt deletes the dialog once it closes, so it must live on the heap. The results survive in
    // the caller's strings, which must outlive it.
    setAttribute(Qt::WA_DeleteOnClose);
    DialogKit::SetWindowFlags(this, DialogKit::Resizable);
    setFixedSize(size());
    Fill();
    Utility::AdjustChildrenSize(this);
    connect(ui->btnRun, &QPushButton::clicked, this, &OnlineEmulSetDlg::btnRunClicked);
    connect(ui->btnExit, &QPushButton::clicked, this, &OnlineEmulSetDlg::btnExitClicked);
}

OnlineEmulSetDlg::~OnlineEmulSetDlg()
{
    delete ui;
}

HConnect* OnlineEmulSetDlg::Connection(int number)
{
    // Connections are taken by list position: 1 and 2 are the serial ones and 3 the network, so
    // the list needs at least four entries.
    return g_HMI->commConnect->connects.at(number);
}

void OnlineEmulSetDlg::Fill()
{
    const HMIParam* panel = g_HMI->hmiParam;
    ui->editPrjName->setText(g_CurPrjName);
    ui->editHMIModel->setText(panel->model);
    ui->editHMIDirection->setText(Utility1::GetRotateText(panel->orientation));
    ui->editPrjVersion->setText(g_AppVersion);

    const QStringList ports = pcSerialPorts ? pcSerialPorts() : QStringList();
    // Adding to an empty box can select its first entry by itself, which is why the index is set
    // to -1 explicitly below.
    ui->cbCOM1Name->addItems(ports);
    ui->cbCOM2Name->addItems(ports);
    const HConnect* com1 = Connection(1);
    const HConnect* com2 = Connection(2);
    const HConnect* net = Connection(3);
    // A used connection starts on a port of its own where there is one.
    ui->cbCOM1Name->setCurrentIndex(com1->enabled && !ports.isEmpty() ? 0 : -1);
    // With both connections enabled and two ports, they start on indexes 0 and 1. With a single
    // port the second box stays blank, and HasPort asks for a choice on run.
    if (com2->enabled)
        ui->cbCOM2Name->setCurrentIndex(com1->enabled ? (ports.size() > 1 ? 1 : -1) : (ports.isEmpty() ? -1 : 0));
    else
        ui->cbCOM2Name->setCurrentIndex(-1);
    ui->cbNetName->addItem(tr("以太网口"));

    ShowDevice(com1, ui->editCOM1Firm, ui->editCOM1Model);
    ShowDevice(com2, ui->editCOM2Firm, ui->editCOM2Model);
    ShowDevice(net, ui->editNetFirm, ui->editNetModel);

    // From the last tab on, so that removing one leaves the others' places.
    const QList<QWidget*> tabs{ui->tabCOM1, ui->tabCOM2, ui->tab};
    for (int number = 3; number >= 1; --number) {
        QWidget* tab = tabs.at(number - 1);
        const int index = ui->tabwOnlineEmulSet->indexOf(tab);
        // The index is looked up anew for each tab, and the title is set before a disabled
        // connection's tab goes.
        ui->tabwOnlineEmulSet->setTabText(index, Connection(number)->name);
        if (!Connection(number)->enabled)
            ui->tabwOnlineEmulSet->removeTab(index);
    }
}

void OnlineEmulSetDlg::ShowDevice(const HConnect* connection, QLineEdit* firm, QLineEdit* model)
{
    firm->setText(connection->firm);
    model->setText(connection->model);
}

bool OnlineEmulSetDlg::HasPort(const HConnect* connection, const QComboBox* box)
{
    // A disabled connection needs no port, so its blank box passes.
    if (!connection->enabled || !box->currentText().isEmpty())
        return true;
    UiService::Warning(this, tr("警告"), tr("请为连接 ") + connection->name + tr(" 指定一个串口!"));
    return false;
}

void OnlineEmulSetDlg::btnRunClicked()
{
    const HConnect* com1 = Connection(1);
    const HConnect* com2 = Connection(2);
    // The first connection without a port ends the check, so the user sees one warning at a time.
    if (!HasPort(com1, ui->cbCOM1Name) || !HasPort(com2, ui->cbCOM2Name))
        return;
    // Equal names matter only when both connections are in use.
    if (com1->enabled && com2->enabled && ui->cbCOM1Name->currentText() == ui->cbCOM2Name->currentText()) {
        UiService::Warning(this, tr("警告"), tr("不同连接不能使用同一串口!"));
        return;
    }
    m_Com1 = ui->cbCOM1Name->currentText();
    m_Com2 = ui->cbCOM2Name->currentText();
    m_Net = ui->cbNetName->currentText();
    accept();
}

void OnlineEmulSetDlg::btnExitClicked()
{
    reject();
}
