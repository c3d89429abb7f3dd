#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class HConnect;
class QComboBox;
class QLineEdit;

namespace Ui {
class OnlineEmulSetDlg;
}

// Asked before the emulator runs the open project online: shows the project
// and the devices of the connections it uses, and lets the user pick the
// computer's serial port that stands in for each of the panel's two serial
// connections. On Run it hands back the ports for connections 1 and 2 and
// the label of the Ethernet connection; otherwise it leaves them alone.
class OnlineEmulSetDlg : public QDialog
{
    Q_OBJECT
public:
    OnlineEmulSetDlg(QString& com1, QString& com2, QString& net, QWidget* parent = nullptr);
    ~OnlineEmulSetDlg() override;

    // The computer's serial ports the dialog offers, Platform::SerialPortNames
    // unless replaced (tests offer their own).
    static std::function<QStringList()> pcSerialPorts;

private Q_SLOTS:
    void btnRunClicked();
    void btnExitClicked();

private:
    void Fill();
    void ShowDevice(const HConnect* connection, QLineEdit* firm, QLineEdit* model);
    // True when the connection is not used or its box names a port; warns otherwise.
    bool HasPort(const HConnect* connection, const QComboBox* box);
    static HConnect* Connection(int number);

    Ui::OnlineEmulSetDlg* ui;
    QString& m_Com1;
    QString& m_Com2;
    QString& m_Net;
};
