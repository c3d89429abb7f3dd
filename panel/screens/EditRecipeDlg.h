#pragma once
// The recipe editor with an element per row and a ratio per column; the
// column header numbers the ratios when the group asks for it.
#include "RecipeEditor.h"

class EditRecipeDlg : public RecipeEditor
{
    Q_OBJECT
public:
    EditRecipeDlg(Recipe& store, quint16 group, quint8 language, QWidget* parent);
};
