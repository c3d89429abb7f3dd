/*
 * Derives a linear scaling from two pairs of limits. The constructor offers the data type's range
 * as project limits and shows the caller's present gain and offset. Calculating overwrites those
 * two fields, and the set button calculates again before it emits them, so the texts sent match
 * the limits on screen.
 */
#include "CalculateZoomDlg.h"

#include "DataTypes.h"
#include "MyDoubleValidator.h"
#include "Utility.h"
#include "ui_calculatezoomdlg.h"

CalculateZoomDlg::CalculateZoomDlg(quint8 dataType, const QString& gain, const QString& offset, QWidget* parent)
    : QDialog(parent), ui(new Ui::CalculateZoomDlg)
{
    ui->setupUi(this);
    const QStringList range = Utility::GetDataTypeRange(dataType);   // maximum, minimum
    ui->editProjectDataLower->setText(range.value(1));
    ui->editProjectDataUpper->setText(range.value(0));
    MyDoubleValidator* project = Utility::GetValidator(Utility::GetDataTypeName(dataType));
    // setValidator() takes no ownership, so the dialog becomes the parent and deletes the
    // validator with itself.
    project->setParent(this);
    ui->editProjectDataLower->setValidator(project);
    ui->editProjectDataUpper->setValidator(project);
    MyDoubleValidator* device = Utility::GetValidator(Utility::GetDataTypeName(DataType_Float));
    device->setParent(this);
    ui->editDeviceDataLower->setValidator(device);
    ui->editDeviceDataUpper->setValidator(device);
    // The dialog deletes itself on closing, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    ui->editGain->setText(gain);
    ui->editOffset->setText(offset);
    ui->btnCalculate->setFocus();
}

CalculateZoomDlg::~CalculateZoomDlg()
{
    delete ui;
}

void CalculateZoomDlg::on_btnCalculate_clicked()
{
    // a text that is no number counts as 0
    const double projectLower = ui->editProjectDataLower->text().toDouble();
    const double projectUpper = ui->editProjectDataUpper->text().toDouble();
    const double deviceLower = ui->editDeviceDataLower->text().toDouble();
    const double deviceUpper = ui->editDeviceDataUpper->text().toDouble();
    // The line through both limit pairs: project 0 to 100 over device 4 to 20 gives gain 100 / 16
    // = 6.25 and offset 0 - 4 * 6.25 = -25.
    const double gain = (projectUpper - projectLower) / (deviceUpper - deviceLower);
    const double offset = projectLower - deviceLower * gain;
    // Six significant digits are kept, so a gain of 1/3 is handed on as 0.333333.
    ui->editGain->setText(QString::number(gain, 'g', 6));
    ui->editOffset->setText(QString::number(offset, 'g', 6));
}

void CalculateZoomDlg::on_btnCalculateSet_clicked()
{
    // the form has accepted the dialog already; it is deleted afterwards
    on_btnCalculate_clicked();
    Q_EMIT signalSendData(ui->editGain->text(), ui->editOffset->text());
}
