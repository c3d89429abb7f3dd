// The storage places of history data and alarms, and the download, print
// and system alarm bar widgets. Only the storage places are offered; the
// other widgets are filled so that they show what the project holds, and
// hidden for good.
#include "HMIConfigDlg.h"

#include "HMIConfig.h"
#include "MyDoubleValidator.h"
#include "RangeIntValidator.h"
#include "StickFiles.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_hmiconfigdlg.h"

#include <QButtonGroup>
#include <QFontDatabase>

namespace HMIConfigDlgStorageRules {
// Selects the item of that text; the first item when there is none.
void SelectText(QComboBox* box, const QString& text)
{
    // findText gives -1 for a text the list lacks, and qMax turns that into 0. The items must
    // therefore be in the box before this is called.
    box->setCurrentIndex(qMax(0, box->findText(text)));
}
} // namespace HMIConfigDlgStorageRules

// Copies the record into the widgets and then sets their visibility by calling the handlers
// directly, so the page is right whether or not ConnectStoragePages has run. Nothing travels back:
// WriteStoragePage leaves these fields out.
void HMIConfigDlg::FillDownloadPrintPage()
{
    using HMIConfigDlgStorageRules::SelectText;
    const HMIDnld& download = m_Record->hmiDnld;
    const HMIPrint& print = m_Record->hmiPrint;

    // The item order is the stored mode: 0 selects USB, 1 Ethernet. Reordering the items would
    // change what saved projects show.
    ui->cbDnldMode->addItems({QStringLiteral("USB"), tr("以太网")});
    ui->cbDnldMode->setCurrentIndex(download.mode);
    QStringList parts = download.ip.isNull() ? QStringList() : download.ip.toString().split(QLatin1Char('.'));
    if (parts.size() != 4)
        parts = QStringList{"192", "168", "1", "1"};
    const QList<QLineEdit*> byteFields{ui->editDnldIPByte3, ui->editDnldIPByte2, ui->editDnldIPByte1,
                                       ui->editDnldIPByte0};
    for (int i = 0; i < byteFields.size(); ++i) {
        byteFields.at(i)->setText(parts.at(i));
        byteFields.at(i)->setValidator(new RangeIntValidator(0, 255, byteFields.at(i)));
    }
    // The cast shows the port as an unsigned 16-bit number, so a stored -1 would read 65535 rather
    // than a negative value.
    ui->editDnldPort->setText(QString::number(quint16(download.port)));
    ui->editDnldPort->setValidator(new RangeIntValidator(0, 65535, ui->editDnldPort));
    cbDnldModeIndexChanged(ui->cbDnldMode->currentText());
    ui->ckbClearHistoryData->setChecked(download.clearHistoryData);
    ui->ckbClearHistoryAlarm->setChecked(download.clearHistoryAlarms);
    ui->ckbClearHoldArea->setChecked(download.clearRetained);
    ui->ckbDnldRecipe->setChecked(download.downloadRecipes);
    // The group needs buttons with the ids 0 and 1 before this runs, since button() returns null
    // for an id it does not know.
    m_PictureOption->button(download.picturesToJpg ? 1 : 0)->setChecked(true);

    ui->ckbEnablePrint->setChecked(print.printing);
    ui->cbPrinterModel->addItems({"BRIGHTEK-WH-AA", "BRIGHTEK-WH-E19", "RONGDA-RD"});
    SelectText(ui->cbPrinterModel, print.printerModel);
    ui->ckbEnPrintHisData->setChecked(print.printHistoryData);
    ui->ckbPrintHisDataDate->setChecked(print.dataWithDate);
    ui->ckbPrintHisDataTime->setChecked(print.dataWithTime);
    ui->ckbHisDataFilter->setChecked(print.dataFilter);
    ui->editHisDataFilter->setValidator(new MyDoubleValidator(0, 65535, 0, ui->editHisDataFilter));
    ui->editHisDataFilter->setText(QString::number(print.filterCount));
    ui->ckbEnPrintHisAlarm->setChecked(print.printHistoryAlarms);
    ui->ckbPrintHisAlarmDate->setChecked(print.alarmWithDate);
    ui->ckbPrintHisAlarmTime->setChecked(print.alarmWithTime);
    ui->cbPrintPort->addItems({"COM1", "COM2", "USB2Serial"});
    SelectText(ui->cbPrintPort, print.port);
    ui->cbPrintBaudrate->addItems({"1200", "2400", "4800", "9600", "19200", "38400", "115200"});
    // A stored rate of 57600 is not among the items, so the box would show 1200 while the record
    // goes on holding 57600.
    SelectText(ui->cbPrintBaudrate, QString::number(print.baudRate));
    ui->cbPrintDatabits->addItems({"7", "8"});
    SelectText(ui->cbPrintDatabits, QString::number(print.dataBits));
    ui->cbPrintParity->addItems({"None", "Odd", "Even"});
    SelectText(ui->cbPrintParity, Utility::GetParityText(print.parity));
    ui->cbPrintStopbits->addItems({"1", "2"});
    SelectText(ui->cbPrintStopbits, QString::number(print.stopBits));
    // Has to come after the boxes are ticked, because it takes the visibility from the widgets and
    // not from the record.
    UpdatePrintWidgets();
}

// Reads the state of the check boxes alone, so the same code serves the first fill and each later
// click.
void HMIConfigDlg::UpdatePrintWidgets()
{
    const bool printing = ui->ckbEnablePrint->isChecked();
    const bool data = ui->ckbEnPrintHisData->isChecked();
    SetShown({ui->lbPrinterModel, ui->cbPrinterModel, ui->gbPrintSet, ui->gbPrintPortSet}, printing);
    SetShown({ui->ckbPrintHisDataDate, ui->ckbPrintHisDataTime, ui->ckbHisDataFilter}, data);
    // The filter count depends on two boxes: with history printing off it is hidden even though
    // the filter box may still be ticked.
    SetShown({ui->lbHisDataFilterFore, ui->editHisDataFilter, ui->lbHisDataFilterUnit},
             data && ui->ckbHisDataFilter->isChecked());
    SetShown({ui->ckbPrintHisAlarmDate, ui->ckbPrintHisAlarmTime}, ui->ckbEnPrintHisAlarm->isChecked());
}

// Shows where history data and alarms are kept, then fills the alarm bar widgets. The lists are
// filled before an entry is selected, because an index or text can only be found among items
// already there.
void HMIConfigDlg::FillStoragePage()
{
    const HMIStorage& storage = m_Record->hmiStorage;
    const HMIAlarm& alarm = m_Record->hmiAlarm;
    const QStringList places{tr("本地FLASH"), tr("U盘")};
    ui->cbHisDataStorage->addItems(places);
    // The stored number is the list index: 0 is the local flash, 1 the USB stick. The alarm list
    // below uses the same order.
    ui->cbHisDataStorage->setCurrentIndex(storage.dataOnUsb);
    ui->editHisDataUDiskName->setText(storage.dataFileName);
    SetShown({ui->lbHisDataUDiskName, ui->editHisDataUDiskName}, storage.dataOnUsb == 1);
    ui->cbHisAlarmStorage->addItems(places);
    ui->cbHisAlarmStorage->setCurrentIndex(storage.alarmsOnUsb);
    ui->editHisAlarmUDiskName->setText(storage.alarmFileName);
    SetShown({ui->lbHisAlarmUDiskName, ui->editHisAlarmUDiskName}, storage.alarmsOnUsb == 1);

    ui->ckbEnSystemAlarm->setChecked(alarm.systemAlarmBar);
    Utility::SetBtnColor(ui->btnSysAlarmBarBgColor, alarm.barBgColor);
    Utility::SetBtnColor(ui->btnSysAlarmTextColor, alarm.barTextColor);
    ui->cbSysAlarmFont->addItems(QFontDatabase().families());
    // The family is selected by name. If the box is not editable, a font that this machine lacks
    // leaves the selection as it was, which is one reason why the font is not written back.
    ui->cbSysAlarmFont->setCurrentText(alarm.barFont.family());
    // Sizes 5 to 200 give 196 items, so size 12 sits at index 7. Selecting by text below avoids
    // having to work with that offset.
    for (int size = 5; size <= 200; ++size)
        ui->cbSysAlarmFontSize->addItem(QString::number(size));
    ui->cbSysAlarmFontSize->setCurrentText(QString::number(alarm.barFontSize));
    m_AlarmBarMode->button(alarm.barPeriodic ? 1 : 0)->setChecked(true);
    m_AlarmBarPos->button(alarm.barAtBottom ? 1 : 0)->setChecked(true);
    // Called by hand with the stored flag, because ticking the box does not reach the slot until
    // it is connected.
    ckbEnSystemAlarmStateChanged(alarm.systemAlarmBar ? Qt::Checked : Qt::Unchecked);
}

// Ties the widgets to the handlers that the fill methods also call themselves. The colour buttons
// open a chooser; the other handlers here just show or hide widgets and leave the record alone.
void HMIConfigDlg::ConnectStoragePages()
{
    connect(ui->cbDnldMode, &QComboBox::currentTextChanged, this,
            &HMIConfigDlg::cbDnldModeIndexChanged);
    // One handler serves the four boxes: it takes no argument and reads them all again, so it does
    // not matter which one changed.
    for (QCheckBox* box : {ui->ckbEnablePrint, ui->ckbEnPrintHisData, ui->ckbHisDataFilter, ui->ckbEnPrintHisAlarm})
        connect(box, &QCheckBox::stateChanged, this, &HMIConfigDlg::UpdatePrintWidgets);
    connect(ui->cbHisDataStorage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HMIConfigDlg::cbHisDataStorageIndexChanged);
    connect(ui->cbHisAlarmStorage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HMIConfigDlg::cbHisAlarmStorageIndexChanged);
    connect(ui->ckbEnSystemAlarm, &QCheckBox::stateChanged, this, &HMIConfigDlg::ckbEnSystemAlarmStateChanged);
    connect(ui->btnSysAlarmBarBgColor, &QPushButton::clicked, this, [this] { ChooseColour(ui->btnSysAlarmBarBgColor); });
    connect(ui->btnSysAlarmTextColor, &QPushButton::clicked, this, [this] { ChooseColour(ui->btnSysAlarmTextColor); });
}

// Compares the shown text, not the index. The literal must stay the same as the one
// FillDownloadPrintPage adds, in the same translation context, or the address fields would stay
// hidden for Ethernet.
void HMIConfigDlg::cbDnldModeIndexChanged(const QString& text)
{
    SetShown({ui->lbDnldIP, ui->editDnldIPByte3, ui->lbDnldIPDot3, ui->editDnldIPByte2, ui->lbDnldIPDot2,
              ui->editDnldIPByte1, ui->lbDnldIPDot1, ui->editDnldIPByte0, ui->lbDnldPort, ui->editDnldPort},
             text == tr("以太网"));
}

void HMIConfigDlg::cbHisDataStorageIndexChanged(int index)
{
    // The record takes the place on OK only, so that a cancelled choice
    // reaches no build.
    SetShown({ui->lbHisDataUDiskName, ui->editHisDataUDiskName}, index == 1);
}

// Independent of the history data list: data may stay in flash while alarms go to the stick.
// Hiding the name does not clear it, so it is back when the stick is chosen again.
void HMIConfigDlg::cbHisAlarmStorageIndexChanged(int index)
{
    SetShown({ui->lbHisAlarmUDiskName, ui->editHisAlarmUDiskName}, index == 1);
}

// The state is 0 for an unticked box; other values show the bar's settings.
void HMIConfigDlg::ckbEnSystemAlarmStateChanged(int state)
{
    SetShown({ui->lbSysAlarmBarBgColor, ui->btnSysAlarmBarBgColor, ui->lbSysAlarmTextColor, ui->btnSysAlarmTextColor,
              ui->lbSysAlarmFont, ui->cbSysAlarmFont, ui->lbSysAlarmFontSize, ui->cbSysAlarmFontSize,
              ui->lbAlarmBarShowMode, ui->rdoAlarmBarAlwaysShow, ui->rdoAlarmBarPeriodShow, ui->lbAlarmBarShowPos,
              ui->rdoAlarmBarShowTop, ui->rdoAlarmBarShowBottom},
             state != 0);
}

// WriteStoragePage stores the names as they stand, so this has to return true first. A name is
// checked only while its place is the stick; with flash selected, an empty hidden name does not
// block OK. The first bad name ends the check, so the user sees one warning at a time.
bool HMIConfigDlg::CheckUsbNames()
{
    // The panel makes the name one folder on the stick and refuses any
    // other (a separator, "..", nothing): its exports would then be lost
    // with no word to the operator.
    if (ui->cbHisDataStorage->currentIndex() == 1 && !StickFiles::IsPlainName(ui->editHisDataUDiskName->text())) {
        UiService::Warning(this, tr("警告"), tr("历史数据的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\\”或“..”！"));
        return false;
    }
    if (ui->cbHisAlarmStorage->currentIndex() == 1 && !StickFiles::IsPlainName(ui->editHisAlarmUDiskName->text())) {
        UiService::Warning(this, tr("警告"), tr("历史报警的U盘名称须是一个文件夹名：不能为空，不能含有“/”、“\\”或“..”！"));
        return false;
    }
    return true;
}

// Takes the places from the lists into the record. It makes no checks of its own.
void HMIConfigDlg::WriteStoragePage()
{
    // Download, print and the system alarm bar are hidden for good: their
    // fields keep what the project holds (the widgets cannot show every
    // stored baud rate, parity, font or font size).
    HMIStorage& storage = m_Record->hmiStorage;
    storage.dataOnUsb = quint8(ui->cbHisDataStorage->currentIndex());
    // The place is kept twice, as a number and as the shown text. Both come from the same
    // selection, so they agree; the text is in the editor's current language. The file name is
    // stored for flash too, so it survives a change of place.
    storage.dataPlace = ui->cbHisDataStorage->currentText();
    storage.dataFileName = ui->editHisDataUDiskName->text();
    storage.alarmsOnUsb = quint8(ui->cbHisAlarmStorage->currentIndex());
    storage.alarmPlace = ui->cbHisAlarmStorage->currentText();
    storage.alarmFileName = ui->editHisAlarmUDiskName->text();
}
