#pragma once
#include <QDialog>
#include <QString>

namespace Ui {
class CalculateZoomDlg;
}

// The scaling calculator of the numeric dialogs: from a lower and an upper
// limit of the project data and of the device data it derives gain and
// offset (project value = device value * gain + offset) and hands both back
// as texts through signalSendData. Cancel sends nothing.
class CalculateZoomDlg : public QDialog
{
    Q_OBJECT
public:
    CalculateZoomDlg(quint8 dataType, const QString& gain, const QString& offset, QWidget* parent = nullptr);
    ~CalculateZoomDlg() override;

Q_SIGNALS:
    void signalSendData(const QString& gain, const QString& offset);

private Q_SLOTS:
    void on_btnCalculate_clicked();
    void on_btnCalculateSet_clicked();

private:
    Ui::CalculateZoomDlg* ui;
};
