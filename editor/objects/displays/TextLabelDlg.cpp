/*
 * Edits a text label by binding the shared pages to the fields of Data(). Wrapping and
 * transparency have plain widgets instead: the constructor loads them before Finish(), and
 * WriteOwn() takes them back into the data.
 */
#include "displays/TextLabelDlg.h"
#include "ui_textlabeldlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "texts/TextFlashingModes.h"

#include <QCheckBox>
#include <QSpinBox>

TextLabelDlg::TextLabelDlg(const TextLabel* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::TextLabelDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("TextImage");
    TextLabelData& d = Data();
    // A plain rectangle: no face style and no border.
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, nullptr);
    ui->face->HideFrameRows();
    AddPage(ui->flashing, TextFlashingModes::Names())->Bind(&d.flashing);
    AddPage(ui->language)->Bind(&d.marking);
    AddPage(ui->library)->Bind(&d.marking, d.Faces());
    AddPage(ui->text)->Bind(&d.face);
    PropertyDialogKit::LinkTextRows(ui->language, ui->library, {ui->text}, {ui->text->TextEdit()});
    UseConditions(&d.conditions);

    ui->ckbEnTextWrap->setChecked(d.textWrap);
    ui->spinBgTransparency->setValue(d.bgTransparency);
    Finish();

    // Wrapping, like the styles, is one for all languages.
    connect(ui->language, &LanguageRow::languageChanged, this,
            [this](int lang) { ui->ckbEnTextWrap->setEnabled(lang == 0); });
    // The signal reports only later changes of language, so the first state is set by hand; a
    // negative index counts as the first language.
    ui->ckbEnTextWrap->setEnabled(ui->language->Shown() <= 0);
}

TextLabelDlg::~TextLabelDlg()
{
    delete ui;
}

bool TextLabelDlg::Check(QString* failure)
{
    // The && stops at the first failure, so the message is the display condition's when both
    // addresses are wrong.
    return CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void TextLabelDlg::WriteOwn()
{
    TextLabelData& d = Data();
    d.textWrap = ui->ckbEnTextWrap->isChecked();
    d.bgTransparency = quint8(ui->spinBgTransparency->value());
    // QBrush hands out its colour read-only, so the alpha is set on a copy that is then put back;
    // red, green and blue stay as they were picked.
    QColor colour = Edit().brush.color();
    colour.setAlpha(d.bgTransparency);
    Edit().brush.setColor(colour);
}
