#pragma once
#include "common/PropertyDialog.h"
#include "recipes/RecipeSelectBox.h"

namespace Ui {
class RecipeSelectBoxDlg;
}

// The property dialog of the recipe selection box: its recipe, the names'
// font and colour and the background ("基本"), and the touch, notification
// and display conditions, whose addresses OK parses as typed. A list-style
// box from an older project shows its row count; the style itself and the
// press time stay as stored.
class RecipeSelectBoxDlg : public PropertyDialog<RecipeSelectBox>
{
    Q_OBJECT
public:
    RecipeSelectBoxDlg(const RecipeSelectBox* object, QWidget* parent = nullptr);
    ~RecipeSelectBoxDlg() override;

    // A recipe's entry in the recipe list: "00:" and its name.
    static QString RecipeEntry(int index, const QString& name);

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override;

private:
    void LoadOwn();

    Ui::RecipeSelectBoxDlg* ui;
};
