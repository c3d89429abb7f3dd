/*
 * Edits the order of the date's parts and the separator as two separate values. The shared clock
 * pages are set up first, then the separator's box is filled, and FinishClock() comes after both.
 */
#include "displays/DateShowDlg.h"
#include "ui_dateshowdlg.h"

#include "Clock.h"

DateShowDlg::DateShowDlg(const DateShow* object, QWidget* parent)
    : ClockDialog(object, parent)
    , ui(new Ui::DateShowDlg)
{
    ui->setupUi(this);
    UseClockPages({ui->face, ui->flashing, ui->text, ui->cbShowFormat, ui->ckbLCDShow, ui->lcdShowDate},
                  {QStringLiteral("yyyy MM dd"), QStringLiteral("MM dd yyyy"), QStringLiteral("dd MM yyyy")});
    ui->cbSplitChar->addItems({QStringLiteral("/"), QStringLiteral("."), QStringLiteral("-")});
    if (!Data().splitChar.isEmpty())
        ui->cbSplitChar->setCurrentText(Data().splitChar);
    FinishClock();
    // Connected after the filling: addItems() on an empty box selects its first entry, and the
    // slot would then overwrite the stored separator with "/".
    connect(ui->cbSplitChar, &QComboBox::currentTextChanged, this, &DateShowDlg::cbSplitCharTextChanged);
}

DateShowDlg::~DateShowDlg()
{
    delete ui;
}

void DateShowDlg::cbSplitCharTextChanged(const QString& separator)
{
    Data().splitChar = separator;
    Changed();
}

QString DateShowDlg::LcdText() const
{
    return Clock::Instance()->Now().date().toString(Value().data.showFormat);
}
