/*
 * Selects RecipeEditor's element-per-row layout by passing false before the parent.
 */
#include "EditRecipeDlg.h"

EditRecipeDlg::EditRecipeDlg(Recipe& store, quint16 group, quint8 language, QWidget* parent)
    : RecipeEditor(store, group, language, false, parent)
{
}
