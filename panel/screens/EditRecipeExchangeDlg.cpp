/*
 * Selects RecipeEditor's ratio-per-row layout by passing true before the parent.
 */
#include "EditRecipeExchangeDlg.h"

EditRecipeExchangeDlg::EditRecipeExchangeDlg(Recipe& store, quint16 group, quint8 language, QWidget* parent)
    : RecipeEditor(store, group, language, true, parent)
{
}
