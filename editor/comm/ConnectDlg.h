#pragma once
#include <QDialog>
#include <QString>

class CommConnect;
class HConnect;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace Ui {
class ConnectDlg;
}

// The project's connections to its devices: COM1, COM2 and Ethernet, each
// switched on or off, with its device (firm and model of the device
// catalogue), port settings and polling settings. The dialog edits only its
// widgets until OK, which checks the pages, rewrites the addresses that a
// switched-off or changed port leaves behind (after asking), removes the
// user-defined protocol programs no port uses any more, and stores the
// pages into the connection records. The CAN connection and the
// disconnect option travel through the dialog unseen and unchanged.
class ConnectDlg : public QDialog
{
    Q_OBJECT
public:
    // On the connection list of the open project (positions 0 to 4).
    explicit ConnectDlg(CommConnect* connects, QWidget* parent = nullptr);
    ~ConnectDlg() override;

    // Shows page 0 (COM1), 1 (COM2) or 2 (Ethernet); other indexes change nothing.
    void SetCurrentTab(quint8 index);

    // The same firm text, and register tables of the same rows.
    static bool IsSameDevice(const QString& firmA, const QString& modelA, const QString& firmB,
                             const QString& modelB);

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbCOM1FirmChanged(const QString& firm);
    void cbCOM2FirmChanged(const QString& firm);
    void cbCOM1ModelChanged(const QString& model);
    void cbCOM2ModelChanged(const QString& model);
    void cbCANFirmChanged(const QString& firm);
    void cbNet1FirmChanged(const QString& firm);
    void ckbEnableCOM1StateChanged(int state);
    void ckbEnableCOM2StateChanged(int state);
    void ckbEnableNet1StateChanged(int state);
    void ckbIsDisconnStateChanged(int state);
    void btnHelpClicked();

private:
    // The polling settings of a device, on every page.
    struct DeviceBoxes
    {
        QSpinBox* spinStationNum;
        QSpinBox* spinPLCNum;
        QSpinBox* spinDelay;
        QSpinBox* spinTimeout;
        QSpinBox* spinRetrytimes;
        QSpinBox* spinAddrBlockGap;
        QSpinBox* spinReadAddrLength;
        QCheckBox* ckbEnMultiMode;
    };
    // The widgets of a serial port's page, the same on COM1 and COM2, and
    // the port's state when the dialog opened.
    struct SerialPage
    {
        int port;
        QCheckBox* ckbEnable;
        QLineEdit* editConnName;
        QComboBox* cbFirm;
        QComboBox* cbModel;
        QComboBox* cbType;
        QComboBox* cbBaudrate;
        QComboBox* cbDatabits;
        QComboBox* cbStopbits;
        QComboBox* cbParity;
        DeviceBoxes device;
        QSpinBox* spinWriteAddrLength;
        QGroupBox* gbCommSet;
        QGroupBox* gbPLCSet;
        QLabel* lbsignRead;
        QLabel* lbsignWrite;
        bool oldEnable = false;
        QString oldFirm;
        QString oldModel;
        bool oldMultiMode = false;
    };

    void InitData();
    void LoadSerialPage(SerialPage& page);
    void LoadEthernetPage();
    void LoadCanPage();
    void FirmRules(SerialPage& page, const QString& firm);
    void ModelRules(SerialPage& page, const QString& model);
    void EnablePortRule(SerialPage& page, int state);
    static void LoadDevice(const DeviceBoxes& boxes, const HConnect& connection);
    static void StoreIdentity(HConnect& connection, const QCheckBox* ckbEnable, const QLineEdit* editConnName,
                              const QComboBox* cbFirm, const QComboBox* cbModel);
    static void StoreDevice(const DeviceBoxes& boxes, HConnect& connection);
    void StoreSerialPage(const SerialPage& page);
    void StoreEthernetPage();
    void StoreCanPage();
    // The input checks and the address rewrites; false keeps the dialog open.
    bool CheckAndUpdateAddr();
    void RemoveUserProtocolMacros();
    // Whether OK takes the user-defined protocol from the page's port.
    bool UserProtocolRemoved(const SerialPage& page) const;
    // Whether the global user-defined protocol of that name holds code.
    static bool ProtocolHasCode(const QString& name);
    // The IP address of the Ethernet page, false when it is not four
    // numbers from 0 to 255.
    bool EthernetAddress(QString& text) const;
    HConnect* Connection(int number) const;

    Ui::ConnectDlg* ui;
    CommConnect* pCommConnect;
    SerialPage m_COM1;
    SerialPage m_COM2;
    DeviceBoxes m_Net1;
    DeviceBoxes m_CAN;
    bool oldEnableNet1 = false;
};
