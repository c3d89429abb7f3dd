#pragma once
// The panel's recipe editor: one recipe group of the recipe memory edited
// on the panel, covering the whole host window in place of the frame. The
// operator changes every value of every ratio, the ratio and element names
// of the project language, adds, copies, deletes and moves ratios and saves
// the group into Recipe.db; leaving with unsaved changes asks first.
//
// It works on a copy of the group; only Save puts the copy back into the
// memory and the database. The ratio count reaches LW64693 at once after
// every add, copy and delete, also when the edits are discarded later.
// A save the database refuses is reported and leaves the changes marked
// unsaved, so that leaving still asks.
//
// Two forms share this class: EditRecipeDlg (an element per row, a ratio
// per column) and EditRecipeExchangeDlg (a ratio per row). Row 0 and
// column 0 hold the names. A first touch on a cell selects it, a second one
// opens its keyboard (pinyin for names and texts, numeric for numbers),
// modal and directly, not through the keyboard mailbox.
#include "Recipe.h"

#include <QWidget>

class MyPushButton;
class QGroupBox;
class QTableWidget;
class QTableWidgetItem;
struct StcNumFormat;

class RecipeEditor : public QWidget
{
    Q_OBJECT
public:
    ~RecipeEditor() override;

    quint16 Group() const { return m_Group; }
    const StcRecipeParam& WorkingCopy() const { return m_Copy; }
    bool HasUnsavedChanges() const { return m_Changed; }
    QTableWidget* Table() const { return m_Table; }

    // The numeric keyboard's limits for an element type; false for types
    // that take no number.
    static bool NumberFormat(quint8 type, quint8 decimals, StcNumFormat& format);

public Q_SLOTS:
    void slotTableTitleUpdate(QString name);
    void slotTableRecipeCellClicked(qint32 row, qint32 column);
    void slotTableRecipeDataUpDate(QString text);
    void slotBtnAddRatioClicked();
    void slotBtnDeleteRatioClicked();
    void slotBtnCopyRatioClicked();
    void slotBtnMoveTowardsStartClicked();
    void slotBtnMoveTowardsEndClicked();
    void slotBtnSaveClicked();
    void slotBtnExitClciked();

protected:
    // group is the memory's group to edit; exchanged puts ratios in rows.
    RecipeEditor(Recipe& store, quint16 group, quint8 language, bool exchanged, QWidget* parent);

private:
    void LayoutControl();
    void InitUi();
    void BuildConnects();
    void Disconnects();
    // Numbers the ratio lines' header from "0".
    void UpdateRatioNumbers();
    void FitColumns();

    // A table line: 0 the names, k >= 1 ratio (or element) k - 1.
    int RatioLineOf(int row, int column) const { return m_Exchanged ? row : column; }
    int ElementLineOf(int row, int column) const { return m_Exchanged ? column : row; }
    int RatioLines() const;
    int SelectedRatioLine() const { return RatioLineOf(m_Row, m_Column); }
    QTableWidgetItem* Cell(int ratioLine, int elementLine) const;
    void SetCell(int ratioLine, int elementLine, const QString& text);
    void SetRatioHeader(int ratioLine);

    int WordsPerRatio() const { return m_Copy.WordsPerRatio(); }
    int FirstWord(int ratio, int element) const;
    QString GetRecipeData(int index, int element) const;
    void SetRecipeData(int index, int element, QString& text);
    void AddRecipeRatio(bool copy);
    void RecipeItemMove(bool towardsStart);
    void RatioCountChanged();
    // The copy into the memory and Recipe.db; a refusal is reported and
    // leaves the changes unsaved. False then.
    bool Save();

    QString Text(const char* english, const char* chinese) const;
    void Warn(const QString& text);
    // Runs a keyboard modally in the middle of the editor.
    void RunKeyboard(QWidget* keyboard);

    QTableWidget* m_Table = nullptr;
    QList<MyPushButton*> m_Buttons;   // add, delete, copy, towards start, towards end, save, exit
    QGroupBox* m_ButtonBox = nullptr;
    StcRecipeParam m_Copy;
    Recipe& m_Store;
    quint16 m_Group = 0;
    quint8 m_Language = 0;
    int m_Row = 0;
    int m_Column = 0;
    bool m_Changed = false;
    bool m_English = false;
    const bool m_Exchanged;
};
