#pragma once
#include <QDialog>

class QModelIndex;
class QTableView;
class QTransposeProxyModel;
class RecipeTableModel;
struct StcRecipe;

namespace Ui {
class RecipeDataDlg;
}

// One recipe: its name, description and panel options, its ratios with
// their names, its components (through the component dialog) and every
// value of every ratio, edited in a table that shows components as rows or,
// exchanged, as columns; the two tables are two views of one model
// (RecipeTableModel). An optional mapping address names the panel
// registers the current ratio is mirrored into. It exchanges the
// components and ratios with CSV files (RecipeCsvFile).
//
// It works on copies; OK checks the recipe (name, components, their
// addresses, the 16-bit word fields, the mapping block, every value) and
// only then rewrites the record. Two fields reach the record at once: the
// exchange flag when its box changes and the mapping address when the
// address dialog confirms it. It deletes itself when closed.
class RecipeDataDlg : public QDialog
{
    Q_OBJECT
public:
    // The most words a recipe's 16-bit length fields hold.
    static constexpr int MaxWords = 32767;
    // The highest panel register of a mapping block.
    static constexpr int LastRegister = 65535;

    RecipeDataDlg(StcRecipe* recipe, QWidget* parent = nullptr);
    ~RecipeDataDlg() override;

    // Runs the dialog on `recipe`; whether it was confirmed.
    static bool Edit(StcRecipe& recipe, QWidget* parent);

    RecipeTableModel* Model() const { return m_Model; }
    // The ratio of the value cell clicked last, -1 for none.
    int ChosenRatio() const { return m_ChosenRatio; }

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void cbLangIndexChanged(int index);
    void spinRecipeRatioCntvalueChanged(int count);
    void editRecipeRatioNameTextChanged(const QString& name);
    void ckbIsExchangeTableStateChanged(int state);
    void btnNewClicked();
    void btnEditClicked();
    void btnDeleteClicked();
    void btnDelAllClicked();
    void btnImportClicked();
    void btnExportClicked();
    void slotCkbEnTransferStateChanged(int state);
    void slotBtnTransferAddrClicked();
    void btnHelpClicked();

private:
    // The views' cells in the model's terms.
    QModelIndex SourceIndex(const QTableView* view, const QModelIndex& index) const;
    QTableView* ShownView() const;
    void PrepareView(QTableView* view);
    void CellClicked(const QModelIndex& source);
    // The component at the current cell of the table shown, -1 for none.
    int CurrentPart() const;
    void EditPart(int k);
    void ClearRatioFields();
    // OK's checks in their order; false with the refusal.
    bool CheckMapping(QString* failure) const;
    bool CheckValues(QString* failure) const;
    bool CheckParts(QString* failure) const;

    Ui::RecipeDataDlg* ui;
    StcRecipe* m_Recipe;
    RecipeTableModel* m_Model;
    QTransposeProxyModel* m_Exchanged;
    bool m_ExchangeTable;
    int m_ChosenRatio = -1;
};
