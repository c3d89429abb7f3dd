#pragma once
// The upload dialog: four panel functions (fetch the stored project, read the
// versions, send new base software, ask for a touch calibration) over USB
// (the panel's serial gadget, else its drive) or Ethernet (a TCP server the
// panel connects to). One operation runs at a time: while it runs the
// function, the link and the connection cannot change and the dialog does
// not close; every operation ends, at the latest at its time-out.
#include "DriveExchange.h"
#include "PanelLink.h"
#include "PanelServer.h"
#include "TransferProtocol.h"
#include "UploadExchange.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPointer>
#include <QSerialPort>

namespace Ui {
class LanUpLoad;
}
class QPushButton;

class LanUpLoad : public QDialog
{
    Q_OBJECT

public:
    explicit LanUpLoad(QWidget* parent = nullptr);
    ~LanUpLoad() override;

    // Shorter waits for tests: a query's answer, a file's answer or a pause
    // in received data, the panel drive's poll interval, and the pause
    // after which the panel drops an exchange the editor gave up (the
    // receiver's --idle-timeout).
    void SetTimeouts(int queryMs, int transferMs, int drivePollMs,
                     int panelIdleMs = TransferProtocol::PanelIdleTimeoutMs);

private slots:
    void btnSelectUpPrjClicked();
    void btnSelectVersionClicked();
    void btnSelectUpHMIClicked();
    void btnSelectCalibraClicked();
    void btngpFuncClicked(int id);
    void ClientConnectiond(const QString& address);
    void ClientDisconnetiond();
    void btnListeningClicked();
    void btnUploadClicked();
    void btnCloseClicked();
    void btnGetVersionClicked();
    void btnUpdateHMIClicked();
    void btnCalibrationClicked();
    void UpdateTimeout();
    void SerialPortErrorMsg(QSerialPort::SerialPortError error);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog as its close button does: never while a
    // transfer runs, and always through closeEvent's clean-up.
    void reject() override;

private:
    enum class Operation { Upload, Versions, Update, Calibrate };
    enum class UsbLink { None, Serial, Drive };

    void ShowFunction(int mode, const QString& title);
    void SetSelectEnabled(bool enabled);
    bool IsBusy() const;
    // Starts the operation of the button on the chosen link.
    void Run(Operation operation, QPushButton* button);
    void RunOnNet(Operation operation);
    void RunOnSerial(Operation operation);
    void RunOnDrive(Operation operation);
    void StartOnStream(Operation operation);
    // The dialog idle again, whichever operation ended.
    void End();
    void OnExchangeFinished();
    void Append(const QString& line, bool replace = false);
    void ShowVersions(const QString& gui, const QString& system, const QString& driver);
    void OpenReceivedProject(const QString& path);

    UsbLink CheckUsbDevice();
    bool CheckPanelDrive();
    bool OpenSerialPort();
    void CloseSerialPort();
    // The one regular file in "underly" of the application folder; false
    // (after its box) when there is none or more than one.
    bool FindUnderlyFile(QString& suffix);
    static int CalibrationNumber();

    Ui::LanUpLoad* ui;
    QButtonGroup m_LinkGroup;
    PanelServer m_Server;
    UploadExchange m_Exchange;
    DriveExchange m_Drive;
    PanelLink m_SerialLink;
    QPointer<QSerialPort> m_Port;
    QString m_GadgetPort;
    QString m_FirmwareName;
    bool m_Listening = false;
    bool m_Connected = false;
    // The operation button of the operation that runs.
    QPushButton* m_Running = nullptr;
};
