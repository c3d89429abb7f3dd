#include "LanUpLoad.h"
#include "DialogKit.h"
#include "ui_lanupload.h"

#include "EditorGlobals.h"
#include "GadgetPort.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MyDoubleValidator.h"
#include "PanelDrive.h"
#include "Platform.h"
#include "QNProject.h"
#include "ShownState.h"
#include "TransferProtocol.h"
#include "UiService.h"
#include "Utility.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

namespace {

// The deferral before the drive copy of an update, so that the text and the
// wait cursor show before the copy holds the window.
constexpr int UpdateDeferMs = 10;

} // namespace

LanUpLoad::LanUpLoad(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LanUpLoad)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    setFixedSize(size());

    ui->rdoBtnUSB->setChecked(true);
    ui->rdoBtnNet->setChecked(false);
    for (QWidget* w : QWidgetList{ui->labelIP, ui->labelPort, ui->lineEditIP, ui->lineEditPort, ui->btnListening})
        w->hide();
    ui->lineEditIP->setText(Platform::LocalPanelAddress());
    ui->lineEditIP->setEnabled(false);
    ui->lineEditPort->setText(QString::number(TransferProtocol::DefaultPort));
    ui->lineEditPort->setValidator(new MyDoubleValidator(0, 65535, 0, ui->lineEditPort));
    m_LinkGroup.addButton(ui->rdoBtnUSB, 0);
    m_LinkGroup.addButton(ui->rdoBtnNet, 1);
    Utility::AdjustChildrenSize(this);

    connect(&m_LinkGroup, &QButtonGroup::idClicked, this, &LanUpLoad::btngpFuncClicked);
    connect(ui->btnListening, &QPushButton::clicked, this, &LanUpLoad::btnListeningClicked);
    connect(ui->btnUpload, &QPushButton::clicked, this, &LanUpLoad::btnUploadClicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &LanUpLoad::btnCloseClicked);
    connect(ui->btnSelectUpPrj, &QToolButton::clicked, this, &LanUpLoad::btnSelectUpPrjClicked);
    connect(ui->btnSelectVersion, &QToolButton::clicked, this, &LanUpLoad::btnSelectVersionClicked);
    connect(ui->btnSelectUpHMI, &QToolButton::clicked, this, &LanUpLoad::btnSelectUpHMIClicked);
    connect(ui->btnSelectCalibra, &QToolButton::clicked, this, &LanUpLoad::btnSelectCalibraClicked);
    connect(ui->btnGetVersion, &QPushButton::clicked, this, &LanUpLoad::btnGetVersionClicked);
    connect(ui->btnUpdateHMI, &QPushButton::clicked, this, &LanUpLoad::btnUpdateHMIClicked);
    connect(ui->btnCalibration, &QPushButton::clicked, this, &LanUpLoad::btnCalibrationClicked);

    connect(&m_Server, &PanelServer::panelConnected, this, &LanUpLoad::ClientConnectiond);
    connect(&m_Server, &PanelServer::panelDisconnected, this, &LanUpLoad::ClientDisconnetiond);
    connect(&m_Exchange, &UploadExchange::finished, this, &LanUpLoad::OnExchangeFinished);
    connect(&m_Drive, &DriveExchange::finished, this, &LanUpLoad::OnExchangeFinished);
    connect(&m_Exchange, &UploadExchange::info, this, &LanUpLoad::Append);
    connect(&m_Drive, &DriveExchange::info, this, [this](const QString& line) { Append(line); });
    connect(&m_Exchange, &UploadExchange::notice, this,
            [this](const QString& text) { UiService::Information(this, tr("提示"), text); });
    connect(&m_Exchange, &UploadExchange::versionsRead, this, &LanUpLoad::ShowVersions);
    connect(&m_Drive, &DriveExchange::versionsRead, this, &LanUpLoad::ShowVersions);
    connect(&m_Exchange, &UploadExchange::projectReceived, this, &LanUpLoad::OpenReceivedProject);
    connect(&m_Drive, &DriveExchange::projectReceived, this, &LanUpLoad::OpenReceivedProject);

    btnSelectUpPrjClicked();
    ui->btnSelectUpPrj->setChecked(true);
}

LanUpLoad::~LanUpLoad()
{
    // Nothing reaches the form while the members go.
    for (QObject* member : {static_cast<QObject*>(&m_Server), static_cast<QObject*>(&m_Exchange),
                            static_cast<QObject*>(&m_Drive)})
        member->disconnect(this);
    m_Exchange.SetLink(nullptr, false);
    m_SerialLink.SetDevice(nullptr);
    m_Server.Close();
    delete ui;
}

void LanUpLoad::SetTimeouts(int queryMs, int transferMs, int drivePollMs, int panelIdleMs)
{
    m_Exchange.SetTimeouts(queryMs, transferMs, panelIdleMs);
    m_Drive.SetTimeouts(queryMs, transferMs);
    m_Drive.SetPollInterval(drivePollMs);
    m_Server.SetHandshakeTimeout(queryMs);
}

// ---- Function and link ----

void LanUpLoad::ShowFunction(int mode, const QString& title)
{
    setWindowTitle(title);
    ui->editInfor->clear();
    ui->editInfor->show();
    const bool version = mode == 1;
    for (QWidget* w : QWidgetList{ui->lbHMIVersion, ui->lbSysVersion, ui->lbDriveVesion, ui->editHMIVersion,
                                  ui->editSysVersion, ui->editDriveVesion, ui->btnGetVersion})
        w->setVisible(version);
    ui->btnUpload->setVisible(mode == 0);
    ui->btnUpdateHMI->setVisible(mode == 2);
    ui->btnCalibration->setVisible(mode == 3);
    const int y = version ? 350 : 310;
    ui->btnClose->move(460, y);
    ui->btnListening->move(330, y);
    ui->btnClose->show();
    ui->btnListening->setVisible(ui->rdoBtnNet->isChecked());
}

void LanUpLoad::btnSelectUpPrjClicked()
{
    ShowFunction(0, tr("上传"));
}

void LanUpLoad::btnSelectVersionClicked()
{
    ShowFunction(1, tr("获取版本"));
}

void LanUpLoad::btnSelectUpHMIClicked()
{
    ShowFunction(2, tr("更新底层"));
}

void LanUpLoad::btnSelectCalibraClicked()
{
    ShowFunction(3, tr("屏幕校准"));
}

void LanUpLoad::btngpFuncClicked(int id)
{
    const bool net = id == 1;
    for (QWidget* w : QWidgetList{ui->labelIP, ui->labelPort, ui->lineEditIP, ui->lineEditPort, ui->btnListening})
        w->setVisible(net);
    // Over Ethernet an upload waits for a panel to connect.
    ui->btnUpload->setEnabled(!net || m_Connected);
    if (!ui->btnUpload->isEnabled())
        ui->btnListening->setFocus();
}

void LanUpLoad::SetSelectEnabled(bool enabled)
{
    for (QWidget* w :
         QWidgetList{ui->btnSelectCalibra, ui->btnSelectUpHMI, ui->btnSelectUpPrj, ui->btnSelectVersion, ui->btnClose})
        w->setEnabled(enabled);
}

bool LanUpLoad::IsBusy() const
{
    return !ui->btnSelectCalibra->isEnabled();
}

void LanUpLoad::Append(const QString& line, bool replace)
{
    if (replace)
        ui->editInfor->setPlainText(line);
    else
        ui->editInfor->append(line);
}

// ---- Ethernet server ----

void LanUpLoad::btnListeningClicked()
{
    const quint16 port = quint16(ui->lineEditPort->text().toUInt() & 0xFFFF);
    ui->editInfor->clear();
    if (m_Listening) {
        Append(tr("关闭连接"));
        m_Listening = false;
        m_Server.Close();
        ui->btnListening->setText(tr("开启连接"));
        return;
    }
    Append(tr("等待触摸屏连接..."));
    QString error;
    if (!m_Server.Listen(port, error)) {
        Append(error);
        return;
    }
    m_Listening = true;
    ui->btnListening->setText(tr("关闭连接"));
}

void LanUpLoad::ClientConnectiond(const QString& address)
{
    ui->editInfor->clear();
    Append(tr("触摸屏连接成功, IP地址为") + address);
    m_Connected = true;
    for (QPushButton* b : {ui->btnUpload, ui->btnCalibration, ui->btnGetVersion, ui->btnUpdateHMI})
        b->setEnabled(true);
    SetSelectEnabled(true);
}

void LanUpLoad::ClientDisconnetiond()
{
    m_Connected = false;
    Append(tr("触摸屏已断开连接"));
    // An operation over the connection ends with it.
    if (m_Exchange.IsRunning() && ui->rdoBtnNet->isChecked())
        m_Exchange.Abort();
    if (!IsBusy())
        ui->btnUpload->setEnabled(ui->rdoBtnUSB->isChecked());
    ui->btnListening->setFocus();
}

// ---- Operations ----

void LanUpLoad::btnUploadClicked()
{
    Run(Operation::Upload, ui->btnUpload);
}

void LanUpLoad::btnGetVersionClicked()
{
    Run(Operation::Versions, ui->btnGetVersion);
}

void LanUpLoad::btnUpdateHMIClicked()
{
    Run(Operation::Update, ui->btnUpdateHMI);
}

void LanUpLoad::btnCalibrationClicked()
{
    Run(Operation::Calibrate, ui->btnCalibration);
}

void LanUpLoad::Run(Operation operation, QPushButton* button)
{
    if (IsBusy())
        return;
    ui->editInfor->clear();
    SetSelectEnabled(false);
    button->setEnabled(false);
    // All operations share the transfer state: the link, the connection and
    // the server's door stay as they are until this one ends.
    ui->rdoBtnUSB->setEnabled(false);
    ui->rdoBtnNet->setEnabled(false);
    ui->btnListening->setEnabled(false);
    m_Server.SetBusy(true);
    setCursor(Qt::WaitCursor);
    m_Running = button;

    if (ui->rdoBtnNet->isChecked()) {
        RunOnNet(operation);
        return;
    }
    switch (CheckUsbDevice()) {
    case UsbLink::None:
        End();
        Append(tr("未找到连接的触摸屏"), true);
        break;
    case UsbLink::Serial:
        RunOnSerial(operation);
        break;
    case UsbLink::Drive:
        RunOnDrive(operation);
        break;
    }
}

void LanUpLoad::End()
{
    m_Running = nullptr;
    SetSelectEnabled(true);
    for (QPushButton* b : {ui->btnCalibration, ui->btnGetVersion, ui->btnUpdateHMI})
        b->setEnabled(true);
    ui->btnUpload->setEnabled(ui->rdoBtnUSB->isChecked() || m_Connected);
    ui->rdoBtnUSB->setEnabled(true);
    ui->rdoBtnNet->setEnabled(true);
    ui->btnListening->setEnabled(true);
    m_Server.SetBusy(false);
    unsetCursor();
}

void LanUpLoad::OnExchangeFinished()
{
    CloseSerialPort();
    End();
}

void LanUpLoad::RunOnNet(Operation operation)
{
    const bool upload = operation == Operation::Upload;
    if (upload)
        Append(tr("上传组态工程"));
    QString problem;
    if (!m_Server.IsListening())
        problem = upload ? tr("服务器已关闭") : tr("服务器已关闭,请重新开启连接");
    else if (!m_Server.HasPanel())
        problem = upload                              ? tr("找不到触摸屏，无法上传文件！")
                  : operation == Operation::Versions ? tr("找不到触摸屏，无法读取版本！")
                                                     : tr("找不到触摸屏，无法发送指令！");
    if (!problem.isEmpty()) {
        End();
        if (upload)
            Append(problem);
        else
            UiService::Information(this, tr("提示"), problem);
        return;
    }
    m_Exchange.SetLink(m_Server.Link(), false);
    StartOnStream(operation);
}

void LanUpLoad::RunOnSerial(Operation operation)
{
    if (!OpenSerialPort()) {
        End();
        return;
    }
    m_Exchange.SetLink(&m_SerialLink, true);
    StartOnStream(operation);
}

void LanUpLoad::StartOnStream(Operation operation)
{
    switch (operation) {
    case Operation::Upload:
        m_Exchange.UploadProject(g_LanDir + QStringLiteral("/UpldPrj"));
        break;
    case Operation::Versions:
        m_Exchange.ReadVersions();
        break;
    case Operation::Update: {
        QString suffix;
        if (!FindUnderlyFile(suffix)) {
            // the serial link's pane keeps the reason beside the box
            if (m_Port && m_Port->isOpen())
                Append(tr("未找到可更新的底层程序!"));
            CloseSerialPort();
            return;
        }
        m_Exchange.UpdateFirmware(g_AppDir + QStringLiteral("/underly/") + m_FirmwareName, suffix);
        break;
    }
    case Operation::Calibrate:
        m_Exchange.Calibrate(CalibrationNumber());
        break;
    }
}

void LanUpLoad::RunOnDrive(Operation operation)
{
    if (operation == Operation::Upload) {
        Append(tr("上传组态工程"));
        Append(tr("正在连接触摸屏......"));
    }
    if (!CheckPanelDrive()) {
        End();
        return;
    }
    switch (operation) {
    case Operation::Upload:
        m_Drive.UploadProject(g_LanDir + QStringLiteral("/UpldPrj"));
        break;
    case Operation::Versions:
        m_Drive.ReadVersions();
        break;
    case Operation::Update:
        ui->editInfor->clear();
        Append(tr("正在进行更新底层，请稍候..."));
        QTimer::singleShot(UpdateDeferMs, this, &LanUpLoad::UpdateTimeout);
        break;
    case Operation::Calibrate:
        ui->editInfor->clear();
        m_Drive.Calibrate(CalibrationNumber());
        break;
    }
}

void LanUpLoad::UpdateTimeout()
{
    QString suffix;
    if (FindUnderlyFile(suffix))
        m_Drive.UpdateFirmware(g_AppDir + QStringLiteral("/underly/") + m_FirmwareName);
}

bool LanUpLoad::FindUnderlyFile(QString& suffix)
{
    // Chosen by name: the one regular file, so that a listing's order never decides.
    const QStringList files = QDir(g_AppDir + QStringLiteral("/underly")).entryList(QDir::Files, QDir::Name);
    if (files.size() != 1) {
        End();
        UiService::Information(this, tr("提示"), tr("未找到可更新的底层程序!"));
        return false;
    }
    m_FirmwareName = files.first();
    suffix = m_FirmwareName.section(QLatin1Char('-'), -1);
    return true;
}

int LanUpLoad::CalibrationNumber()
{
    return g_HMI && g_HMI->hmiParam->orientation != 0 ? 1 : 0;
}

void LanUpLoad::ShowVersions(const QString& gui, const QString& system, const QString& driver)
{
    ui->editHMIVersion->setText(gui);
    ui->editSysVersion->setText(system);
    ui->editDriveVesion->setText(driver);
}

void LanUpLoad::OpenReceivedProject(const QString& path)
{
    // The project opening unpacks the archive into the project's folder only:
    // an entry that would land outside it fails the open. The received file
    // is removed at once: it never enters the recent-project list.
    const bool opened = QNProject::OpenPrj(path, false);
    QFile::remove(path);
    if (opened) {
        // The upload has no file of its own yet: the next save asks for one,
        // and the title names no file (the received one is gone).
        g_CurPrjPath.clear();
        ShownState::Instance()->ShowTitle(QCoreApplication::applicationName());
        QNProject::SetModified(2, true);
        Append(tr("上传成功！"));
        return;
    }
    Utility::ShowMessage(tr("打开上传文件失败！"), 2);
    Append(tr("打开上传文件失败！"));
    Append(tr("上传失败！"));
}

// ---- USB ----

LanUpLoad::UsbLink LanUpLoad::CheckUsbDevice()
{
    const bool drive = PanelDrive::IsPresent();
    m_GadgetPort = Platform::PanelGadgetPort();
    if (!m_GadgetPort.isEmpty())
        return UsbLink::Serial;
    return drive ? UsbLink::Drive : UsbLink::None;
}

bool LanUpLoad::CheckPanelDrive()
{
    if (PanelDrive::IsPresent())
        return true;
    UiService::Warning(this, tr("警告"), tr("找不到触摸屏！"));
    return false;
}

bool LanUpLoad::OpenSerialPort()
{
    if (!m_Port) {
        if (m_GadgetPort.isEmpty()) {
            Append(tr("未找到连接的触摸屏"), true);
            return false;
        }
        m_Port = GadgetPort::Make(m_GadgetPort, this);
        connect(m_Port, &QSerialPort::errorOccurred, this, &LanUpLoad::SerialPortErrorMsg);
    } else {
        CloseSerialPort();
        if (m_Port->portName() != m_GadgetPort)
            m_Port->setPortName(m_GadgetPort);
    }
    if (!GadgetPort::Open(m_Port)) {
        Append(tr("串口打开失败"), true);
        return false;
    }
    m_SerialLink.SetDevice(m_Port);
    return true;
}

void LanUpLoad::CloseSerialPort()
{
    m_SerialLink.SetDevice(nullptr);
    GadgetPort::Close(m_Port);
}

void LanUpLoad::SerialPortErrorMsg(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    // The errors a pulled cable or a busy port gives are named; the rest
    // are rare enough to share one name.
    static const QList<QSerialPort::SerialPortError> named = {
        QSerialPort::DeviceNotFoundError, QSerialPort::OpenError, QSerialPort::WriteError,
        QSerialPort::ResourceError, QSerialPort::TimeoutError};
    const QMetaEnum names = QMetaEnum::fromType<QSerialPort::SerialPortError>();
    Append(named.contains(error) ? QString::fromLatin1(names.valueToKey(error)) : QStringLiteral("OtherError"));
    if (m_Port && m_Port->isOpen()) {
        // The port goes; the next serial operation makes a new one.
        m_SerialLink.SetDevice(nullptr);
        m_Port->disconnect(this);
        m_Port->close();
        m_Port->deleteLater();
        m_Port = nullptr;
    }
    if (ui->rdoBtnUSB->isChecked() && m_Exchange.IsRunning())
        m_Exchange.Abort();
}

// ---- Closing ----

void LanUpLoad::btnCloseClicked()
{
    close();
}

void LanUpLoad::reject()
{
    close();
}

void LanUpLoad::closeEvent(QCloseEvent* event)
{
    if (IsBusy()) {
        event->ignore();
        return;
    }
    m_Server.disconnect(this);
    m_Server.Close();
    m_Listening = m_Connected = false;
    CloseSerialPort();
    QDir(g_LanDir).removeRecursively();
    event->accept();
}
