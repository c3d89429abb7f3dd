/*
 * Fills the form with the application name and version that main has set, so both must be in place
 * before the box is built.
 */
#include "AboutDlg.h"
#include "ui_aboutdlg.h"

#include "DialogKit.h"
#include "Utility.h"

#include <QCoreApplication>

AboutDlg::AboutDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    DialogKit::Prepare(this);
    QFont boxFont = Utility::GetFontSontiOrSimSun();
    boxFont.setPointSize(11);
    setFont(boxFont);

    ui->lbProduct->setText(tr("触摸屏组态软件工具") + "\n\n" + QCoreApplication::applicationName() + "-"
                           + QCoreApplication::applicationVersion());
    // the texts are never cut
    ui->lbProduct->adjustSize();
    ui->lbCompany->adjustSize();
    ui->lbNote->adjustSize();
}

AboutDlg::~AboutDlg()
{
    // The generated form object is no QObject child, so Qt does not free it.
    delete ui;
}
