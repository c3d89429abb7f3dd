/*
 * Offers four fixed time formats through the shared clock pages, which need the widgets that
 * setupUi() creates, so that call comes first and FinishClock() last.
 */
#include "displays/TimeShowDlg.h"
#include "ui_timeshowdlg.h"

#include "Clock.h"

TimeShowDlg::TimeShowDlg(const TimeShow* object, QWidget* parent)
    : ClockDialog(object, parent)
    , ui(new Ui::TimeShowDlg)
{
    ui->setupUi(this);
    UseClockPages({ui->face, ui->flashing, ui->text, ui->cbShowFormat, ui->ckbLCDShow, ui->lcdShowTime},
                  {QStringLiteral("hh:mm"), QStringLiteral("hh-mm"), QStringLiteral("hh:mm:ss"),
                   QStringLiteral("hh-mm-ss")});
    FinishClock();
}

TimeShowDlg::~TimeShowDlg()
{
    delete ui;
}

QString TimeShowDlg::LcdText() const
{
    // With "hh-mm-ss" the digits read 21-05-30 at that time.
    return Clock::Instance()->Now().time().toString(Value().data.showFormat);
}
