/*
 * Binds three pages to one StaticImageData; the source page and the choice page share its picture,
 * and Check has only the flashing to test.
 */
#include "pictures/StaticImageDlg.h"

#include "common/FlashingRows.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "ui_staticimagedlg.h"

StaticImageDlg::StaticImageDlg(const StaticImage* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::StaticImageDlg)
{
    ui->setupUi(this);
    SetUpFrame("TextImage");
    StaticImageData& d = Data();
    AddPage(ui->pictureSource)->Bind(&d.picture);
    ui->picture->ShowChoiceOnly();
    AddPage(ui->picture)->Bind(&d.picture, &d.imgList, 0, IdText());
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("图片显隐")})->Bind(&d.flashing);
    Finish();
}

StaticImageDlg::~StaticImageDlg()
{
    // The form struct is no QObject, so no parent deletes it.
    delete ui;
}

bool StaticImageDlg::Check(QString* failure)
{
    return ui->flashing->CheckFlashing(failure);
}
