#pragma once
#include "common/PropertyDialog.h"
#include "recipes/RecipeShowTable.h"

class QCheckBox;

namespace Ui {
class RecipeShowTableDlg;
}

// The property dialog of the recipe display table: its colours, the title
// row per language, the cells' size and colour and the row count
// ("基本"), the recipe and the ratios it shows ("配方"), and the display
// condition, whose typed address OK parses. OK refuses a table that shows
// no ratio. The title fonts stay as the text bar set them.
class RecipeShowTableDlg : public PropertyDialog<RecipeShowTable>
{
    Q_OBJECT
public:
    RecipeShowTableDlg(const RecipeShowTable* object, QWidget* parent = nullptr);
    ~RecipeShowTableDlg() override;

public Q_SLOTS:
    void cbColumnTitleLangIndexChanged(int index);
    void ckbEnFixedColumnWidthStateChanged(int state);
    void cbRecipeRatioLangIndexChanged(int index);
    void cbRecipeGroupIndexChanged(int index);
    void ckbEnShowAllRatioStateChanged(int state);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    void LoadOwn();
    void ConnectOwn();
    // One row a ratio of the recipe: its cached name and whether it is shown.
    void FillRatios();
    QCheckBox* RatioBox(int row) const;
    // The editable recipe shows every ratio: the choice is locked.
    void LockForEditable();

    Ui::RecipeShowTableDlg* ui;
    int m_TitleLang = 0;
};
