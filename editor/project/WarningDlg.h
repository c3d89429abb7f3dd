#pragma once
#include <QDialog>

namespace Ui {
class WarningDlg;
}

// A wait box: a message over a busy bar that the user cannot close. It
// closes itself, and is deleted, once the open project's background workers
// have all finished; when none runs any more as it is built, it closes as
// soon as its modal loop runs. Build it with new and run it with exec().
class WarningDlg : public QDialog
{
    Q_OBJECT
public:
    explicit WarningDlg(const QString& message, QWidget* parent = nullptr);
    ~WarningDlg() override;

public Q_SLOTS:
    // Escape does not end the wait either.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private Q_SLOTS:
    void OnAllThreadFinished();

private:
    Ui::WarningDlg* ui;
    bool m_Closable = false;
};
