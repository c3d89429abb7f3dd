#include "recipes/RecipeSelectBoxDlg.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "Utility.h"
#include "ui_recipeselectboxdlg.h"

#include <QComboBox>

RecipeSelectBoxDlg::RecipeSelectBoxDlg(const RecipeSelectBox* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::RecipeSelectBoxDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    UseConditions(&Data().conditions);
    if (g_HMI && g_HMI->recipeDataSet) {
        const QList<StcRecipe>& recipes = g_HMI->recipeDataSet->recipes;
        for (int i = 0; i < recipes.size(); ++i)
            ui->cbRecipeGroup->addItem(RecipeEntry(i, recipes.at(i).name));
    }
    ui->cbTextFont->addItems(g_InstalledFonts);
    ui->cbTextFontSize->addItems(g_FontSizeList);
    // the style of a box stays as stored: a new one is a drop-down box
    DialogKit::SetVisible({ui->lbBoxShowStyle, ui->rdoListBoxStyle, ui->rdoComboBoxStyle}, false);
    LoadOwn();
    Finish();
}

RecipeSelectBoxDlg::~RecipeSelectBoxDlg()
{
    delete ui;
}

QString RecipeSelectBoxDlg::RecipeEntry(int index, const QString& name)
{
    return QStringLiteral("%1:").arg(index, 2, 10, QLatin1Char('0')) + name;
}

void RecipeSelectBoxDlg::LoadOwn()
{
    RecipeSelectBoxData& d = Data();
    if (d.recipeIndex >= 0 && d.recipeIndex < ui->cbRecipeGroup->count())
        ui->cbRecipeGroup->setCurrentIndex(d.recipeIndex);
    (d.boxStyle ? ui->rdoComboBoxStyle : ui->rdoListBoxStyle)->setChecked(true);
    // a family not installed here or a size the list lacks stays as stored
    const QFont& font = d.face.styles[0].font;
    DialogKit::ShowEntry(ui->cbTextFont, font.family());
    DialogKit::ShowEntry(ui->cbTextFontSize, QString::number(font.pixelSize()));
    ColourButton(ui->btnTextColor, &d.face.styles[0].color);
    ColourButton(ui->btnBgColor, &Edit().brush);
    ui->spinListBoxNumRows->setValue(qBound(1, int(d.listRows), 18));
    DialogKit::SetVisible({ui->lbListBoxNumRows, ui->spinListBoxNumRows}, !d.boxStyle);
}

// The notification value is refused before the display bit's address is
// looked at, as the touch tab's fields come before the display tab's.
bool RecipeSelectBoxDlg::Check(QString* failure)
{
    return CheckTouchAddresses(failure) && CheckNotificationValue(failure) && CheckDisplayAddress(failure);
}

void RecipeSelectBoxDlg::WriteOwn()
{
    RecipeSelectBoxData& d = Data();
    if (ui->cbRecipeGroup->currentIndex() >= 0)
        d.recipeIndex = ui->cbRecipeGroup->currentIndex();
    d.face.styles[0].font.setFamily(ui->cbTextFont->currentText());
    const int size = ui->cbTextFontSize->currentText().toInt();
    if (size > 0)
        d.face.styles[0].font.setPixelSize(size);
    if (!d.boxStyle)
        d.listRows = quint8(ui->spinListBoxNumRows->value());
}
