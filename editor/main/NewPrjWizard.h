#pragma once
#include <QWizard>

class COMParam;
class ConnectPage;
class ExtendCommParam;
class NewFramePage;
class NewPrjPage;

// The modal new-project wizard: project page, connection page and
// first-frame page. It works on the project root that the new-project
// command has made; Finish turns the pages' values into the project (name
// and file path, orientation, the one connection, system windows, frame 0
// and screen size). It deletes itself when closed.
class NewPrjWizard : public QWizard
{
    Q_OBJECT
public:
    enum { PrjPageId = 0, ConnectPageId = 1, FramePageId = 2 };

    explicit NewPrjWizard(QWidget* parent = nullptr);

    // Finish: fills the open project. Stays open (after a warning) when the
    // system windows cannot be imported.
    void accept() override;

    // The serial settings and link values a new connection to the device
    // gets; `deviceName` is the short firm name, "_" and the model
    // ("MITSUBISHI_FX3U"). Values the device does not fix are left as they are.
    static void ApplySerialDefaults(const QString& deviceName, COMParam& com, ExtendCommParam& extend);

public Q_SLOTS:
    void ChangeWizardTitle(int id);

private:
    NewPrjPage* m_PrjPage;
    ConnectPage* m_ConnectPage;
    NewFramePage* m_FramePage;
    // The connection entry an earlier Finish enabled; 0 none.
    int m_EnabledConnection = 0;
};
