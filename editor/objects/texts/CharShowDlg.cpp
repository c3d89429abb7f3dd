#include "texts/CharShowDlg.h"
#include "ui_charshowdlg.h"

#include "common/TextStyleRows.h"
#include "texts/TextFlashingModes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

CharShowDlg::CharShowDlg(const CharShow* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::CharShowDlg)
{
    ui->setupUi(this);
    SetUpFrame("InputShow");
    CharShowData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    AddPage(ui->flashing, TextFlashingModes::Names())->Bind(&d.flashing);
    AddPage(ui->text)->BindStyle(&d.face);
    // The picture list carries the object's name, as a load of an older
    // project names it, not the ID text of the dialog ("AscS").
    AddPage(ui->picture)->Bind(&d.face.picture, &d.imgList, 0, Preview()->ObjectName());
    AddPage(ui->pictureSource)->Bind(&d.face.picture);
    UseConditions(&d.conditions);

    LoadAddressFields();
    ui->spinNumChar->setValue(d.charCount);
    ui->ckbSwapByte->setChecked(d.swapBytes);
    ui->ckbPswShowMode->setChecked(d.passwordMode);
    ui->ckbUNICODE->setChecked(d.useUnicode);
    // The offset address and the UNICODE choice are not offered; what a
    // record holds of them stays as it is.
    for (QWidget* hidden : QList<QWidget*>{ui->ckbROffsetAddr, ui->editROffsetAddr, ui->btnROffsetAddr, ui->ckbUNICODE})
        hidden->hide();
    // The connections come after this, so the values set above do not rebuild the text or report a
    // change.
    Finish();

    connect(ui->btnReadAddr, &QPushButton::clicked, this, &CharShowDlg::btnReadAddrClicked);
    connect(ui->spinNumChar, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CharShowDlg::spinNumCharValueChanged);
    connect(ui->ckbPswShowMode, &QCheckBox::stateChanged, this, &CharShowDlg::ckbPswShowModeStateChanged);
}

CharShowDlg::~CharShowDlg()
{
    delete ui;
}

void CharShowDlg::btnReadAddrClicked()
{
    if (PickAddressFor(ui->editReadAddr))
        setFocus(Qt::OtherFocusReason);
}

void CharShowDlg::spinNumCharValueChanged(int value)
{
    // RebuildText reads the count from the record, so the new value must be stored first.
    Data().charCount = quint8(value);
    Data().RebuildText();
    Changed();
}

void CharShowDlg::ckbPswShowModeStateChanged(int state)
{
    Data().passwordMode = state != Qt::Unchecked;
    Data().RebuildText();
    Changed();
}

// Fills the record it is given from the widgets, without touching Data().
void CharShowDlg::ReadChoices(CharShowData& data) const
{
    data.charCount = quint8(ui->spinNumChar->value());
}

bool CharShowDlg::Check(QString* failure)
{
    // Stops at the first failing check, whose message stays in failure.
    return CheckAddressFields(failure) && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void CharShowDlg::WriteOwn()
{
    CharShowData& d = Data();
    d.swapBytes = ui->ckbSwapByte->isChecked();
}
