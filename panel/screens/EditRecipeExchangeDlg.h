#pragma once
// The recipe editor with a ratio per row and an element per column; the
// row header numbers the ratios when the group asks for it. Adding a ratio
// is not refused on a full database here.
#include "RecipeEditor.h"

class EditRecipeExchangeDlg : public RecipeEditor
{
    Q_OBJECT
public:
    EditRecipeExchangeDlg(Recipe& store, quint16 group, quint8 language, QWidget* parent);
};
