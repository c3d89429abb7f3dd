#include "DownLoadDlg.h"

#include "DialogKit.h"
#include "DownloadExchange.h"
#include "DownloadKey.h"
#include "EditorGlobals.h"
#include "GadgetPort.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "MyDoubleValidator.h"
#include "PanelDrive.h"
#include "PanelLink.h"
#include "PanelServer.h"
#include "Platform.h"
#include "TransferProtocol.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_downloaddlg.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>

namespace {

// A panel seen as a drive runs the oldest driver.
const QString DriveVersion = QStringLiteral("V102");

} // namespace

DownLoadDlg::DownLoadDlg(QWidget* parent)
    : QDialog(parent), ui(new Ui::DownLoadDlg), m_Files(g_LanDir, g_MakeDir)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    m_Exchange = new DownloadExchange(&m_Files, this);
    m_Server = new PanelServer(this);
    m_ComLink = new PanelLink(this);
    InitDialog();
    InitConnect();
}

DownLoadDlg::~DownLoadDlg()
{
    // The links die with the dialog's children, after the form: what they
    // report then must not reach it.
    m_Server->disconnect(this);
    m_Exchange->disconnect(this);
    if (m_SerialPort)
        m_SerialPort->disconnect(this);
    delete ui;
}

void DownLoadDlg::SetTimeouts(int queryMs, int transferMs, int panelIdleMs)
{
    m_Exchange->SetTimeouts(queryMs, transferMs, panelIdleMs);
    m_Server->SetHandshakeTimeout(queryMs);
}

void DownLoadDlg::InitDialog()
{
    ui->textEdit->setReadOnly(true);
    ui->textEdit->setContextMenuPolicy(Qt::NoContextMenu);
    ui->rdoBtnUSB->setChecked(true);
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelIP), static_cast<QWidget*>(ui->labelPort),
                            static_cast<QWidget*>(ui->lineEditIP), static_cast<QWidget*>(ui->lineEditPort),
                            static_cast<QWidget*>(ui->BtnDownloadListen)})
        widget->hide();
    ui->lineEditIP->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->lineEditIP->setText(Platform::LocalPanelAddress());
    ui->lineEditPort->setText(QString::number(TransferProtocol::DefaultPort));
    ui->lineEditPort->setValidator(new MyDoubleValidator(0, 65535, 0, ui->lineEditPort));
    m_BtnGroup = new QButtonGroup(this);
    m_BtnGroup->addButton(ui->rdoBtnUSB, 0);
    m_BtnGroup->addButton(ui->rdoBtnNet, 1);
    DownloadKey::Attach(ui->lineEditKey);
    Utility::AdjustChildrenSize(this);
}

void DownLoadDlg::InitConnect()
{
    connect(m_BtnGroup, &QButtonGroup::idClicked, this, &DownLoadDlg::slotBtngpFuncClicked);
    connect(ui->BtnDownload, &QPushButton::clicked, this, &DownLoadDlg::slotBtnDownload);
    connect(ui->BtnClose, &QPushButton::clicked, this, &DownLoadDlg::slotBtnCloseDialog);
    connect(ui->BtnDownloadListen, &QPushButton::clicked, this, &DownLoadDlg::slotBtnServerListen);
    connect(m_Server, &PanelServer::panelConnected, this, &DownLoadDlg::slotNetClientConnected);
    connect(m_Server, &PanelServer::panelDisconnected, this, &DownLoadDlg::slotNetClientDisconneted);
    connect(m_Exchange, &DownloadExchange::message, this, &DownLoadDlg::Log);
    connect(m_Exchange, &DownloadExchange::warning, this, &DownLoadDlg::LogWarning);
    connect(m_Exchange, &DownloadExchange::progress, ui->progressBar, &QProgressBar::setValue);
    // after the link's own signal has returned, since the end may close the port
    connect(m_Exchange, &DownloadExchange::finished, this, &DownLoadDlg::slotSendFinish, Qt::QueuedConnection);
}

void DownLoadDlg::Log(const QString& text)
{
    ui->textEdit->append(text);
}

void DownLoadDlg::LogWarning(const QString& text)
{
    // The log's own lines stay in its colour: each append takes the format
    // of the widget's cursor, not of the line before.
    ui->textEdit->append(QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(text.toHtmlEscaped()));
}

void DownLoadDlg::SetBtnEnabled(bool on)
{
    m_Busy = !on;
    ui->BtnClose->setEnabled(on);
    ui->ckbBanUpLoad->setEnabled(on);
    ui->lineEditKey->setEnabled(on);
    UpdateDownloadButton();
}

void DownLoadDlg::UpdateDownloadButton()
{
    ui->BtnDownload->setEnabled(!m_Busy && (ui->rdoBtnUSB->isChecked() || m_Server->HasPanel()));
}

void DownLoadDlg::slotBtngpFuncClicked(int id)
{
    const bool net = id == 1;
    for (QWidget* widget : {static_cast<QWidget*>(ui->labelIP), static_cast<QWidget*>(ui->labelPort),
                            static_cast<QWidget*>(ui->lineEditIP), static_cast<QWidget*>(ui->lineEditPort),
                            static_cast<QWidget*>(ui->BtnDownloadListen)})
        widget->setVisible(net);
    UpdateDownloadButton();
    if (!ui->BtnDownload->isEnabled())
        ui->BtnDownloadListen->setFocus();
}

void DownLoadDlg::slotBtnCloseDialog()
{
    close();
}

void DownLoadDlg::reject()
{
    close();
}

void DownLoadDlg::closeEvent(QCloseEvent* event)
{
    if (m_Busy) {
        UiService::Warning(nullptr, tr("警告"), tr("正在下载，请稍候... "));
        event->ignore();
        return;
    }
    m_Server->Close();
    CloseSerialPort();
    QDir(m_Files.Folder()).removeRecursively();
    event->accept();
}

void DownLoadDlg::slotBtnDownload()
{
    m_KeepLog = false;
    SetBtnEnabled(false);
    ui->textEdit->clear();
    ui->progressBar->setValue(0);
    if (ui->rdoBtnUSB->isChecked())
        ComDownload();
    else
        NetDownload();
}

void DownLoadDlg::slotSendFinish(bool ok)
{
    // the exchange reported the outcome in the log
    const bool overNet = !m_ComRunning;
    if (m_ComRunning)
        CloseSerialPort();
    m_ComRunning = false;
    // A failed download's log stays when the panel connects again (its
    // receiver does so at once): a fresh log would read like a success.
    m_KeepLog = !ok;
    // A panel left in the middle of the exchange starts afresh on a new
    // connection.
    if (!ok && overNet && m_Exchange->LeftPanelUnsettled() && m_Server->HasPanel())
        m_Server->DisconnectPanel();
    m_Server->SetBusy(false);
    unsetCursor();
    SetBtnEnabled(true);
}

// ---- Ethernet ----

void DownLoadDlg::slotBtnServerListen()
{
    const quint16 port = quint16(ui->lineEditPort->text().toUInt());
    ui->textEdit->clear();
    ui->progressBar->setValue(0);
    if (m_Listening) {
        Log(tr("关闭连接"));
        m_Listening = false;
        m_Server->Close();
        ui->BtnDownloadListen->setText(tr("开启连接"));
        return;
    }
    Log(tr("等待触摸屏连接..."));
    QString error;
    if (!m_Server->Listen(port, error)) {
        Log(error);
        return;
    }
    m_Listening = true;
    ui->BtnDownloadListen->setText(tr("关闭连接"));
}

void DownLoadDlg::slotNetClientConnected(const QString& address)
{
    // a download over the other link keeps its log, and so does a failed one
    if (!m_Busy && !m_KeepLog)
        ui->textEdit->clear();
    m_KeepLog = false;
    Log(tr("触摸屏连接成功, IP地址为") + address);
    UpdateDownloadButton();
}

void DownLoadDlg::slotNetClientDisconneted()
{
    Log(tr("触摸屏已断开连接"));
    if (!m_ComRunning)
        m_Exchange->Abort(QString());
    UpdateDownloadButton();
    if (!ui->BtnDownload->isEnabled())
        ui->BtnDownloadListen->setFocus();
}

void DownLoadDlg::NetDownload()
{
    if (!m_Server->HasPanel()) {
        Log(tr("找不到触摸屏，无法下载文件！"));
        SetBtnEnabled(true);
        return;
    }
    // no other peer may take the panel's place while the files go
    m_Server->SetBusy(true);
    m_Exchange->Start(m_Server->Link(), false, ui->ckbBanUpLoad->isChecked());
}

// ---- USB ----

int DownLoadDlg::FindPanel()
{
    m_PortName = Platform::PanelGadgetPort();
    const bool port = !m_PortName.isEmpty();
    if (PanelDrive::IsPresent())
        return port ? 0 : 1;
    return port ? 2 : -1;
}

void DownLoadDlg::ComDownload()
{
    switch (FindPanel()) {
    case 2:
        if (StartComDownload())
            return;
        break;
    case 1:
        DriveDownload();
        break;
    case 0:
        Log(tr("无法识别触摸屏，请重新插拔USB线！"));
        break;
    default:
        Log(tr("找不到触摸屏，无法下载文件！"));
        break;
    }
    SetBtnEnabled(true);
}

bool DownLoadDlg::OpenSerialPort()
{
    if (!m_SerialPort) {
        m_SerialPort = GadgetPort::Make(m_PortName, this);
        connect(m_SerialPort, &QSerialPort::errorOccurred, this, &DownLoadDlg::slotComErrorMsg);
    }
    CloseSerialPort();
    m_SerialPort->setPortName(m_PortName);
    if (!GadgetPort::Open(m_SerialPort)) {
        ui->textEdit->setText(tr("串口打开失败"));
        return false;
    }
    return true;
}

void DownLoadDlg::CloseSerialPort()
{
    m_ComLink->SetDevice(nullptr);
    GadgetPort::Close(m_SerialPort);
}

bool DownLoadDlg::StartComDownload()
{
    ui->progressBar->setValue(0);
    if (!OpenSerialPort()) {
        ui->progressBar->setValue(100);
        return false;
    }
    m_ComRunning = true;
    m_ComLink->SetDevice(m_SerialPort);
    m_Exchange->Start(m_ComLink, true, ui->ckbBanUpLoad->isChecked());
    return true;
}

void DownLoadDlg::slotComErrorMsg(QSerialPort::SerialPortError error)
{
    if (!m_ComRunning || error == QSerialPort::NoError)
        return;
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        Log(tr("未找到触摸屏!"));
        break;
    case QSerialPort::OpenError:
        Log(tr("触摸屏设备打开失败!"));
        break;
    case QSerialPort::WriteError:
        Log(tr("数据写入错误!"));
        break;
    case QSerialPort::ResourceError:
        Log(tr("触摸屏已断开!"));
        break;
    case QSerialPort::TimeoutError:
        Log(tr("下载超时!"));
        break;
    default:
        Log(tr("未知错误! %1").arg(int(error)));
        break;
    }
    // A removed device leaves a port object that cannot be opened again:
    // the next download makes a new one.
    m_ComLink->SetDevice(nullptr);
    m_SerialPort->disconnect(this);
    if (m_SerialPort->isOpen())
        m_SerialPort->close();
    m_SerialPort->deleteLater();
    m_SerialPort = nullptr;
    m_ComRunning = false;
    unsetCursor();
    m_Exchange->Abort(QString());
}

// ---- Panel drive ----

bool DownLoadDlg::ConnectDrive()
{
    Log(tr("正在连接触摸屏......"));
    if (!PanelDrive::IsPresent()) {
        Log(tr("找不到触摸屏，无法下载文件！"));
        return false;
    }
    const QString model = PanelDrive::ModelOfDeviceNum(PanelDrive::ReadDeviceNum());
    if (model.isEmpty() || model != g_HMI->hmiParam->model) {
        Log(tr("触摸屏机型不匹配，无法下载文件！"));
        return false;
    }
    Log(tr("机型为%1").arg(model));
    return true;
}

void DownLoadDlg::DriveDownload()
{
    ui->progressBar->setValue(0);
    Log(tr("下载组态工程"));
    if (!ConnectDrive()) {
        ui->progressBar->setValue(100);
        return;
    }
    ui->progressBar->setValue(20);
    Log(tr("触摸屏版本为V102,组态工程可能会出现兼容性问题!"));
    QString refusal;
    if (!DownloadExchange::CheckDriver(this, g_HMI->hmiParam->model, DriveVersion, ui->ckbBanUpLoad->isChecked(),
                                       g_HMI->hmiConfig->hmiStart.externalPictures, refusal)) {
        Log(refusal);
        ui->progressBar->setValue(100);
        return;
    }
    Log(tr("正在下载工程文件......"));
    setCursor(Qt::WaitCursor);
    QString error;
    bool ok = m_Files.PackRunTime(DriveVersion, ProjectZip::Progress(), error) && m_Files.MakeDownloadFiles(true, error);
    const QByteArray key = DownloadKey::Load();
    QByteArray code;
    if (ok && !key.isEmpty())
        ok = m_Files.Code(key, code);
    if (ok) {
        ok = m_Files.CopyToDrive(g_PanelDrivePath, code, [this](int copied) {
            // the project and the package first, then the short files
            if (copied >= 1)
                ui->progressBar->setValue(20 + copied * 10);
            if (copied == 2)
                Log(tr("正在下载参数文件......"));
        }, error);
    }
    ui->progressBar->setValue(100);
    unsetCursor();
    if (!ok) {
        Log(error.isEmpty() ? tr("制作组态工程失败!") : error);
        return;
    }
    Log(tr("下载成功！"));
    if (key.isEmpty())
        LogWarning(DownloadKey::EditorWithoutKey());
    Log(tr("等待触摸屏重启......"));
}
