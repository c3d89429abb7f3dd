#pragma once
// The download dialog: sends the built project to a panel over the USB link
// (the panel's serial gadget, or the panel seen as a drive) or over
// Ethernet, where the editor listens and the panel connects. It shows what
// happens in its log and progress bar, keeps its buttons off while a
// download runs, refuses to close until the download ended, and removes
// the transfer folder when it closes.
#include "DownloadFiles.h"
#include "TransferProtocol.h"

#include <QDialog>
#include <QSerialPort>

class DownloadExchange;
class PanelLink;
class PanelServer;
class QButtonGroup;

namespace Ui {
class DownLoadDlg;
}

class DownLoadDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DownLoadDlg(QWidget* parent = nullptr);
    ~DownLoadDlg() override;

    // How long the panel may take to answer a query, and to take a file
    // and answer it or to go on sending (tests shorten them).
    // panelIdleMs: the pause after which the panel drops an exchange the
    // editor gave up (the receiver's --idle-timeout).
    void SetTimeouts(int queryMs, int transferMs, int panelIdleMs = TransferProtocol::PanelIdleTimeoutMs);
    bool IsBusy() const { return m_Busy; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the dialog as its close button does: never while a
    // transfer runs, and always through closeEvent's clean-up.
    void reject() override;

private Q_SLOTS:
    void slotBtngpFuncClicked(int id);
    void slotBtnCloseDialog();
    void slotBtnDownload();
    void slotBtnServerListen();
    void slotSendFinish(bool ok);
    void slotComErrorMsg(QSerialPort::SerialPortError error);
    void slotNetClientConnected(const QString& address);
    void slotNetClientDisconneted();

private:
    void InitDialog();
    void InitConnect();
    // Busy or not: the close and download buttons and the ban box.
    void SetBtnEnabled(bool on);
    // The download button acts when nothing runs and the chosen link can
    // reach a panel.
    void UpdateDownloadButton();
    void Log(const QString& text);
    // A line the user must not miss (a download that is not authenticated).
    void LogWarning(const QString& text);

    // 1 panel drive only, 2 serial gadget only, 0 both, -1 none.
    int FindPanel();
    void ComDownload();
    void NetDownload();
    bool OpenSerialPort();
    bool StartComDownload();
    void CloseSerialPort();
    // A panel attached as a drive: the files are written to it.
    void DriveDownload();
    bool ConnectDrive();

    Ui::DownLoadDlg* ui;
    QButtonGroup* m_BtnGroup;
    DownloadFiles m_Files;
    DownloadExchange* m_Exchange;
    PanelServer* m_Server;
    PanelLink* m_ComLink;
    QSerialPort* m_SerialPort = nullptr;
    QString m_PortName;
    bool m_Listening = false;
    bool m_Busy = false;
    // the running download goes over the serial port
    bool m_ComRunning = false;
    // the next connection of a panel keeps the log (of a failed download)
    bool m_KeepLog = false;
};
