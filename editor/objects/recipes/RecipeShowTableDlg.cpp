/*
 * Edits a working copy of the recipe table's settings and writes the remaining fields into it on
 * OK. Choosing a recipe or a language changes the copy at once, since the ratio list and the names
 * depend on it, while the check boxes, widths and row count are mostly read only at the end. The
 * ratio list on screen is the link between the two: it is filled from the copy and the recipe, may
 * be locked by the recipe, is checked for at least one shown ratio, and is finally read back into
 * flags and names.
 */
#include "recipes/RecipeShowTableDlg.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "MultiLang.h"
#include "MyTableWidgetItem.h"
#include "RecipeDataSet.h"
#include "StcRecipe.h"
#include "Utility.h"
#include "recipes/RecipeSelectBoxDlg.h"
#include "ui_recipeshowtabledlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

// The order matters: the combo boxes are filled before LoadOwn selects entries in them, and the
// handlers are connected last. Connected earlier, they would take the initial selections for user
// changes and, for the recipe, bind it afresh and lose the stored flags.
RecipeShowTableDlg::RecipeShowTableDlg(const RecipeShowTable* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::RecipeShowTableDlg)
{
    ui->setupUi(this);
    SetUpFrameWithoutPreview("GraphicsChart");
    UseConditions(&Data().conditions);
    if (g_HMI && g_HMI->multiLang) {
        for (const StcLanguage& entry : g_HMI->multiLang->entries) {
            if (entry.used) {
                ui->cbColumnTitleLang->addItem(entry.name);
                ui->cbRecipeRatioLang->addItem(entry.name);
            }
        }
    }
    if (g_HMI && g_HMI->recipeDataSet) {
        const QList<StcRecipe>& recipes = g_HMI->recipeDataSet->recipes;
        // Each recipe is added in list order, so the position in the box is the recipe's place
        // that BindRecipe expects.
        for (int i = 0; i < recipes.size(); ++i)
            ui->cbRecipeGroup->addItem(RecipeSelectBoxDlg::RecipeEntry(i, recipes.at(i).name));
    }
    ui->cbRecipeDataFontSize->addItems(g_FontSizeList);
    // the title fonts are the text bar's: the dialog neither shows nor stores them
    DialogKit::SetVisible({ui->lbColumnTitleFont, ui->cbColumnTitleFont, ui->lbColumnTitleFontSize,
                           ui->cbColumnTitleFontSize},
                          false);
    ui->tableRecipeRatioShow->setColumnWidth(0, 250);
    ui->tableRecipeRatioShow->setColumnWidth(1, 100);
    LoadOwn();
    Finish();
    ConnectOwn();
}

RecipeShowTableDlg::~RecipeShowTableDlg()
{
    delete ui;
}

// Shows the stored settings in the widgets. The ratios are filled before LockForEditable, which
// ticks the boxes that FillRatios creates.
void RecipeShowTableDlg::LoadOwn()
{
    RecipeShowTableData& d = Data();
    ColourButton(ui->btnBorderColor, &d.borderColour);
    ColourButton(ui->btnBgColor, &Edit().brush);
    ColourButton(ui->btnColumnTitleBgColor, &d.titleBgBrush);
    ColourButton(ui->btnRecipeDataColor, &d.dataStyle.color);
    // Only painted here, because a picked title colour has to go into the style of each language;
    // ConnectOwn handles the click.
    Utility::SetBtnColor(ui->btnColumnTitleColor, d.titleStyles[0].color);
    // Keeps the index valid for the title array: a language past the end of the box becomes its
    // last entry, and an empty box gives 0.
    m_TitleLang = qBound(0, int(d.nameLang), qMax(0, ui->cbColumnTitleLang->count() - 1));
    ui->cbColumnTitleLang->setCurrentIndex(m_TitleLang);
    ui->editRecipePartColTitle->setText(d.columnTitles[m_TitleLang]);
    // The title colours apply to all languages, so they are offered only with the first one.
    DialogKit::SetVisible({ui->lbColumnTitleColor, ui->btnColumnTitleColor, ui->lbColumnTitleBgColor,
                           ui->btnColumnTitleBgColor},
                          m_TitleLang == 0);
    ui->ckbEnFixedColumnWidth->setChecked(d.fixedWidthOn);
    ui->spinFixedColumnWidth->setValue(d.fixedWidth);
    ui->spinFixedColumnWidth->setVisible(d.fixedWidthOn);
    DialogKit::ShowEntry(ui->cbRecipeDataFontSize, QString::number(d.dataStyle.font.pixelSize()));
    ui->spinNumVisibleRows->setValue(d.visibleRows);
    ui->cbRecipeRatioLang->setCurrentIndex(qMin(int(d.nameLang), ui->cbRecipeRatioLang->count() - 1));
    // A recipe place past the end of the list selects nothing, rather than showing another recipe
    // as if it were chosen.
    ui->cbRecipeGroup->setCurrentIndex(d.recipeGroup < ui->cbRecipeGroup->count() ? d.recipeGroup : -1);
    ui->ckbEnShowAllRatio->setChecked(d.showAll);
    FillRatios();
    LockForEditable();
}

// Connects the widgets whose change affects other widgets or the working copy before OK.
void RecipeShowTableDlg::ConnectOwn()
{
    connect(ui->btnColumnTitleColor, &QPushButton::clicked, this, [this] {
        QColor colour;
        // A cancelled colour choice leaves the styles as they are.
        if (!DialogKit::PickColour(this, ui->btnColumnTitleColor, &colour))
            return;
        for (StcTextStyle& style : Data().titleStyles)
            style.color = colour;
        Changed();
    });
    connect(ui->cbColumnTitleLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecipeShowTableDlg::cbColumnTitleLangIndexChanged);
    connect(ui->ckbEnFixedColumnWidth, &QCheckBox::stateChanged, this,
            &RecipeShowTableDlg::ckbEnFixedColumnWidthStateChanged);
    connect(ui->cbRecipeRatioLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecipeShowTableDlg::cbRecipeRatioLangIndexChanged);
    connect(ui->cbRecipeGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecipeShowTableDlg::cbRecipeGroupIndexChanged);
    connect(ui->ckbEnShowAllRatio, &QCheckBox::stateChanged, this,
            &RecipeShowTableDlg::ckbEnShowAllRatioStateChanged);
}

// FillRatios puts a box in each row, so callers that stay below the row count can use the result
// unchecked. For any other row it is null.
QCheckBox* RecipeShowTableDlg::RatioBox(int row) const
{
    return qobject_cast<QCheckBox*>(ui->tableRecipeRatioShow->cellWidget(row, 1));
}

// Rebuilds the list from scratch. If a recipe grew from three ratios to five, rows 0 to 2 show the
// cached names and flags, while rows 3 and 4 take their names from the recipe and start unticked.
void RecipeShowTableDlg::FillRatios()
{
    const RecipeShowTableData& d = Data();
    QTableWidget* table = ui->tableRecipeRatioShow;
    // Dropping the rows first removes the old items and check boxes with them.
    table->setRowCount(0);
    // a recipe that grew since the table was set up adds rows not shown yet
    const StcRecipe* recipe = d.Recipe();
    // Without a recipe the stored flags set the row count, so the earlier choice stays visible.
    const int rows = recipe ? recipe->ratioCount : d.shownFlags.size();
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const QString name = row < d.ratioNames.size() || !recipe ? d.ratioNames.value(row)
                                                                     : recipe->ratioNames[d.nameLang].value(row);
        table->setItem(row, 0, new MyTableWidgetItem(name));
        auto* box = new QCheckBox(table);
        box->setChecked(d.shownFlags.value(row, false));
        table->setCellWidget(row, 1, box);
    }
}

// Ticks the boxes as well as disabling them, because WriteOwn reads the boxes and would otherwise
// store the earlier partial choice.
void RecipeShowTableDlg::LockForEditable()
{
    const StcRecipe* recipe = Data().Recipe();
    const bool editable = recipe && recipe->editableInHmi;
    ui->lbRemark->setVisible(editable);
    ui->ckbEnShowAllRatio->setEnabled(!editable);
    ui->tableRecipeRatioShow->setEnabled(!editable);
    if (!editable)
        return;
    for (int row = 0; row < ui->tableRecipeRatioShow->rowCount(); ++row)
        RatioBox(row)->setChecked(true);
}

// One text field serves all languages. The text typed so far is stored under the language being
// left before the new one's title replaces it; in the other order it would be lost.
void RecipeShowTableDlg::cbColumnTitleLangIndexChanged(int index)
{
    // A combo box reports -1 when nothing is selected, which can't index the titles.
    if (index < 0 || index >= RecipeShowTableData::LangCount)
        return;
    RecipeShowTableData& d = Data();
    d.columnTitles[m_TitleLang] = ui->editRecipePartColTitle->text();
    m_TitleLang = index;
    ui->editRecipePartColTitle->setText(d.columnTitles[index]);
    DialogKit::SetVisible({ui->lbColumnTitleColor, ui->btnColumnTitleColor, ui->lbColumnTitleBgColor,
                           ui->btnColumnTitleBgColor},
                          index == 0);
    Changed();
}

// Only shows or hides the width field; the option and the number are stored by WriteOwn.
void RecipeShowTableDlg::ckbEnFixedColumnWidthStateChanged(int state)
{
    ui->spinFixedColumnWidth->setVisible(state != Qt::Unchecked);
}

// Renames the listed ratios in place, so ticks not yet stored survive the change of language.
void RecipeShowTableDlg::cbRecipeRatioLangIndexChanged(int index)
{
    if (index < 0 || index >= RecipeShowTableData::LangCount)
        return;
    RecipeShowTableData& d = Data();
    d.nameLang = quint8(index);
    const StcRecipe* recipe = d.Recipe();
    for (int row = 0; row < ui->tableRecipeRatioShow->rowCount(); ++row) {
        const QString name = recipe ? recipe->ratioNames[index].value(row) : QString();
        // Rows added by a grown recipe have no cached name yet. They change only on screen, and
        // WriteOwn picks them up from there.
        if (row < d.ratioNames.size())
            d.ratioNames[row] = name;
        ui->tableRecipeRatioShow->item(row, 0)->setText(name);
    }
    // Comes after the new language is set, as the component names are read in it.
    d.FollowRecipe();
    Changed();
}

// Binding comes first: it replaces the flags and names from which FillRatios builds the rows, and
// the lock then depends on the new recipe.
void RecipeShowTableDlg::cbRecipeGroupIndexChanged(int index)
{
    if (index < 0)
        return;
    Data().BindRecipe(index);
    FillRatios();
    LockForEditable();
    Changed();
}

// Unticking with three rows leaves true, false, false. The flags are rebuilt from the boxes, so
// the copy holds one for each row on screen, including rows a grown recipe added.
void RecipeShowTableDlg::ckbEnShowAllRatioStateChanged(int state)
{
    RecipeShowTableData& d = Data();
    d.shownFlags.clear();
    for (int row = 0; row < ui->tableRecipeRatioShow->rowCount(); ++row) {
        // the first ratio stays: a table shows at least one
        RatioBox(row)->setChecked(state != Qt::Unchecked || row == 0);
        d.shownFlags << RatioBox(row)->isChecked();
    }
    Changed();
}

// The condition's addresses are checked first, and their failure ends the check with its own
// message. A list without rows has no ticked box and is refused too.
bool RecipeShowTableDlg::Check(QString* failure)
{
    if (!CheckConditionAddresses(failure))
        return false;
    for (int row = 0; row < ui->tableRecipeRatioShow->rowCount(); ++row) {
        if (RatioBox(row)->isChecked())
            return true;
    }
    *failure = tr("配方选项卡至少选择显示一条配方!");
    return false;
}

// Stores what the handlers haven't. The recipe and the name language are missing here because
// their handlers have already put them into the copy.
void RecipeShowTableDlg::WriteOwn()
{
    RecipeShowTableData& d = Data();
    // The title of the language on display is still only in the text field unless the language was
    // switched after typing.
    d.columnTitles[m_TitleLang] = ui->editRecipePartColTitle->text();
    d.editorLang = quint8(PropertyDialogKit::MainDisplayLanguage());
    d.fixedWidthOn = ui->ckbEnFixedColumnWidth->isChecked();
    d.fixedWidth = quint8(ui->spinFixedColumnWidth->value());
    // Text that isn't a number converts to 0, and the previous size then stays.
    const int size = ui->cbRecipeDataFontSize->currentText().toInt();
    if (size > 0)
        d.dataStyle.font.setPixelSize(size);
    d.visibleRows = quint8(ui->spinNumVisibleRows->value());
    d.showAll = ui->ckbEnShowAllRatio->isChecked();
    // Flags and names are both taken from the rows on screen, so they end with equal lengths even
    // if the recipe has grown since the table was set up.
    d.shownFlags.clear();
    QStringList names;
    for (int row = 0; row < ui->tableRecipeRatioShow->rowCount(); ++row) {
        d.shownFlags << RatioBox(row)->isChecked();
        names << ui->tableRecipeRatioShow->item(row, 0)->text();
    }
    // one name a flag, in the language the names were shown in
    d.ratioNames = names;
    d.FollowRecipe();
}
