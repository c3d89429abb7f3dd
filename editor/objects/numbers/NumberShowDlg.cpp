/*
 * Edits a number display's properties, leaving most of the work to the shared pages and to
 * NumberFacePage, which are bound to the record behind Data(). Only the monitor address, its
 * hidden offset and the collecting of choices are handled here. Check runs the address, zoom,
 * limit, condition and flashing tests in turn until one refuses, and WriteOwn adds the offset's
 * switch.
 */
#include "numbers/NumberShowDlg.h"

#include "AddressFields.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PictureRows.h"
#include "common/PictureSourceRow.h"
#include "common/PropertyDialogKit.h"
#include "common/TextStyleRows.h"
#include "numbers/NumberFacePage.h"
#include "ui_numbershowdlg.h"

NumberShowDlg::NumberShowDlg(const NumberShow* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::NumberShowDlg)
{
    ui->setupUi(this);
    SetUpFrame("InputShow");
    NumberShowData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    AddPage(ui->flashing, NumberFacePage::FlashingModes())->Bind(&d.flashing);
    AddPage(ui->text)->BindStyle(&d.face);
    AddPage(ui->picture)->Bind(&d.face.picture, &d.imgList, 0, IdText());
    AddPage(ui->pictureSource)->Bind(&d.face.picture);
    UseConditions(&d.conditions);

    m_Number = AddPage(new NumberFacePage(this, &d, [this](QLineEdit* edit) { return PickAddressFor(edit); }));
    AddressFields::Show(ui->editReadAddr, d.readAddr);
    ui->ckbROffsetAddr->setChecked(d.rOffsetEnabled);
    AddressFields::Show(ui->editROffsetAddr, d.rOffsetAddr);
    // the offset address is kept with the object but never offered
    DialogKit::SetVisible({ui->ckbROffsetAddr, ui->editROffsetAddr, ui->btnROffsetAddr}, false);
    Finish();
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &NumberShowDlg::btnReadAddrClicked);
}

NumberShowDlg::~NumberShowDlg()
{
    delete ui;
}

void NumberShowDlg::btnReadAddrClicked()
{
    PickAddressFor(ui->editReadAddr);
}

// The two limit switches are the ones NumberShow::Addresses() consults: the limit registers count
// as used only when both are on.
void NumberShowDlg::ReadChoices(NumberShowData& data) const
{
    data.dataType = m_Number->ChosenDataType();
    data.overRangeColor = ui->ckbOverRangeColor->isChecked();
    data.thresholdVariable = ui->ckbIsThresholdVariable->isChecked();
}

bool NumberShowDlg::Check(QString* failure)
{
    // Handed to CheckPair instead of being called directly, since these edits show registers for
    // variable limits and plain values for constant ones.
    const auto limitAddresses = [this](QString* refusal) {
        return CheckAddressFields(refusal, {QStringLiteral("editLowerLimitValue"), QStringLiteral("editUpperLimitValue")});
    };
    // The && chain stops at the first refusal, so `failure` keeps the text of the earliest field
    // at fault.
    return CheckAddressFields(failure, {QStringLiteral("editReadAddr")})
           && NumberFacePage::CheckHiddenOffset(ui->ckbROffsetAddr, ui->editROffsetAddr, Data().rOffsetAddr,
                                                tr("监视偏移地址"), failure)
           && m_Number->CheckZoom(failure) && m_Number->CheckPair(m_Number->Thresholds(), failure, limitAddresses)
           && CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

// The offset cannot be edited here, yet its switch is carried through so that an older project
// keeps it.
void NumberShowDlg::WriteOwn()
{
    Data().rOffsetEnabled = ui->ckbROffsetAddr->isChecked();
}
