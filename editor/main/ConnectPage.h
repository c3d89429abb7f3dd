#pragma once
#include <QWizardPage>

class QComboBox;

namespace Ui {
class ConnectPage;
}

// Second page of the new-project wizard: the one device connection the
// project starts with (port, name, interface, device firm and model).
class ConnectPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ConnectPage(QWidget* parent = nullptr);
    ~ConnectPage() override;

    // An empty connection name keeps the page.
    bool validatePage() override;

    // What the wizard's Finish reads: port index (0 COM1, 1 COM2, 2 Ethernet),
    // connection name, interface text and the device's firm and model texts.
    int PortIndex() const;
    QString ConnectName() const;
    QString InterfaceText() const;
    QString FirmText() const;
    QString ModelText() const;

public Q_SLOTS:
    void UpdateDeviceModel(const QString& firm);
    void cbConnectPortChanged(int index);
    void cbDeviceModelChanged(const QString& model);

private:
    Ui::ConnectPage* ui;
};
