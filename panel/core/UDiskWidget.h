#pragma once
// The update window: lists the packages (".uq") on the inserted USB stick;
// OK installs the selected one, whoever is logged in (a project without
// users can be updated too): the staged copy must pass the package check
// (UsbPackage) and, where the panel has a download key, carry its code;
// else it is deleted and nothing is installed.
// A newer panel (the parameter folder exists) stages on the stick and
// starts the update script with "udisk" after the run-time counters were
// saved through the shutdown marker; an older panel stages in
// "/usr/HMI/update" and asks the operator first.
#include <QStringList>
#include <QWidget>

class QCloseEvent;
class QMessageBox;
class QPushButton;
class QTableWidget;

class UDiskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit UDiskWidget(QWidget* parent = nullptr);
    ~UDiskWidget() override;

    // The package names, one table row each.
    void SetPackages(const QStringList& names);
    QStringList Packages() const { return m_Packages; }
    QTableWidget* Table() const { return m_Table; }

    // The question or message the last OK left open (null when none).
    QMessageBox* OpenMessage() const { return m_Message; }

public Q_SLOTS:
    void slotCloseWidget();
    // Shows the window, raised above the frame and its windows.
    void slotSetWindowTop();
    void slotDownloadFile();

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void slotUpdateAnswered(int button);

private:
    QString Text(const char* english, const char* chinese) const;
    QMessageBox* ShowMessage(const QString& text, bool question);
    void WaitForShutdownMarker();
    bool Stage(const QString& source, const QString& folder, QString& staged);
    // Where the panel has a download key, the staged package must carry
    // its code (UsbPackage::MayInstall); else it is deleted and said so.
    bool Authentic(const QString& staged);

    QTableWidget* m_Table;
    QPushButton* m_Ok;
    QPushButton* m_Close;
    QStringList m_Packages;
    QMessageBox* m_Message = nullptr;
    // The update from the stick's staging folder has begun: the window
    // stays until the operator answers the box that asks him to wait.
    bool m_Installing = false;
};
