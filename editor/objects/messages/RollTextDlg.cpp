/*
 * Fills the scrolling text's property dialog. The face, flashing, language, library and text pages
 * are bound to Data() and linked so that language and text stay together; WriteOwn() adds the
 * speed and direction, which have no page. After that it sets the language shown to the panel's
 * start-up language.
 */
#include "messages/RollTextDlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "MultiLang.h"
#include "ui_rolltextdlg.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace RollTextDialog {

// The panel's start-up language, which the object shows after OK.
quint8 StartLanguage()
{
    // Without a project or its settings the first language is used.
    if (!g_HMI || !g_HMI->hmiConfig)
        return 0;
    const int lang = g_HMI->hmiConfig->hmiStart.defaultLanguage;
    // The result becomes an index into the face's texts, so a setting outside 0 to MaxLangCount -
    // 1 falls back to 0.
    return quint8(lang >= 0 && lang < MultiLang::MaxLangCount ? lang : 0);
}

} // namespace RollTextDialog

RollTextDlg::RollTextDlg(const RollText* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::RollTextDlg)
    , m_Direction(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpFrame("TextImage");
    RollTextData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")})->Bind(&d.flashing);
    // One text per language, each in its own font: no "same text" and no
    // text position.
    ui->language->SameTextBox()->hide();
    DialogKit::Need<QWidget>(ui->text, "gbTextPos")->hide();
    AddPage(ui->language)->Bind(&d.marking);
    AddPage(ui->library)->Bind(&d.marking, d.Faces());
    AddPage(ui->text)->Bind(&d.face);
    PropertyDialogKit::LinkTextRows(ui->language, ui->library, {ui->text}, {ui->text->TextEdit()});
    UseConditions(&d.conditions);

    // The button ids match the stored flag: 0 left, 1 right. WriteOwn() relies on this.
    m_Direction->addButton(ui->rdoRollToLeft, 0);
    m_Direction->addButton(ui->rdoRollToRight, 1);
    m_Direction->button(d.toTheRight ? 1 : 0)->setChecked(true);
    ui->spinRollSpeed->setValue(d.speed);
    Finish();
}

RollTextDlg::~RollTextDlg()
{
    delete ui;
}

// Reports the first failure only: the flashing is not looked at once a condition address has
// failed.
bool RollTextDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void RollTextDlg::WriteOwn()
{
    RollTextData& d = Data();
    d.speed = quint8(ui->spinRollSpeed->value());
    d.toTheRight = m_Direction->checkedId() == 1;
    // The object then shows the language the panel starts in.
    d.marking.displayLang = RollTextDialog::StartLanguage();
}
