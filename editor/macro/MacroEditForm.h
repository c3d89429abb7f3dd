#pragma once
#include "StcMacro.h"
#include "StcMacroVar.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class MacroData;
class QAction;
class QMenu;
class QToolBar;
class QTreeWidgetItem;
class QsciScintilla;

namespace Ui {
class MacroEditForm;
}

// The window in which the user writes the macros of one macro set: the
// project's global set or the set of one frame or pop-up window. The tree
// lists the set's macros by kind; the selected one is edited in the code
// editor with its variables in the table beside it. The window works on
// copies of the shown macro's source and variables until a save writes
// them into the set. It deletes itself when it closes; its caller reads the
// set's `changed` flag afterwards and starts the set's check when it is set.
//
// Its parts live in three files: the window, the code editor and closing
// (MacroEditForm.cpp), the macro tree (MacroEditFormTree.cpp), the
// variables and the system functions (MacroEditFormVars.cpp).
class MacroEditForm : public QDialog
{
    Q_OBJECT
public:
    MacroEditForm(MacroData* set, bool global, QWidget* parent = nullptr);
    ~MacroEditForm() override;

    // For the global set: one user-defined protocol per serial port whose
    // enabled connection runs the user protocol ("COM1", "COM2"). Protocols
    // whose port no longer runs the user protocol keep their code when they
    // have any (the connection settings ask before they remove one) and are
    // reported in the output window.
    void SyncUserProtocolMacros();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public Q_SLOTS:
    void accept() override;

private Q_SLOTS:
    void actNewMacro_triggered();
    void actSaveMacro_triggered();
    void actDelMacro_triggered();
    void actCheckMacroSyntax_triggered();
    void treeMacroListDoubleClicked(QTreeWidgetItem* item, int column);
    void treeMacroListClicked(QTreeWidgetItem* item, int column);
    void treeSystemMacroListDoubleClicked(QTreeWidgetItem* item, int column);
    void OnTreeMacroListContextMenuRequested(const QPoint& pos);
    void actNewInitMacro_triggered();
    void actEditInitMacro_triggered();
    void actDelInitMacro_triggered();
    void actNewCloseMacro_triggered();
    void actEditCloseMacro_triggered();
    void actDelCloseMacro_triggered();
    void actNewTimeMacro_triggered();
    void actEditTimeMacro_triggered();
    void actDelTimeMacro_triggered();
    void actNewBitTriggerMacro_triggered();
    void actEditBitTriggerMacro_triggered();
    void actDelBitTriggerMacro_triggered();
    void actNewVarTriggered();
    void actEditVarTriggered();
    void actDelVarTriggered();
    void btnSyntaxCheckClicked();
    void tableMacroVarDoubleClicked(int row, int column);
    void tableMacroVarContextMenuRequested(const QPoint& pos);
    void tableInfoOutputDoubleClicked(int row, int column);
    void btnHelpClicked();

private:
    // How the save question is asked: before another macro is shown or an
    // initialisation or close macro is made ("!"), before a timer or
    // bit-trigger macro is made ("?"), and on closing (with Cancel).
    enum class SavePrompt { ShowOther, NewCyclic, Closing };

    // ---- window (MacroEditForm.cpp) ----
    void InitEditor();
    void InitToolBar();
    void InitCodeEditor();
    void LayoutWidgets();
    bool IsMacroChanged() const;
    bool MacroShown() const;
    // Asks whether to save the shown, changed macro; false only when the
    // user cancels a closing.
    bool AskSave(SavePrompt prompt);
    void ShowMacro(const StcMacro& macro);
    void ClearMacroView();
    // The code editor's text with LF line ends, as sources are stored.
    QString EditorText() const;

    // ---- macro tree (MacroEditFormTree.cpp) ----
    void InitMacroTree();
    void InitTreeActions();
    QTreeWidgetItem* KindNode(int kind) const;
    // The kind of a kind node or of a macro under it; -1 for anything else.
    int KindOf(const QTreeWidgetItem* item) const;
    void NewMacro(int kind);
    void EditMacroProperties(int kind);
    void DeleteMacro(int kind);
    // The smallest number from 2 to 199 no timer or bit-trigger macro has; -1
    // when all are taken.
    int FreeCyclicNumber() const;

    // ---- variables and system functions (MacroEditFormVars.cpp) ----
    void InitVarActions();
    void FillVarTable(const QList<StcMacroVar>& vars);
    // Puts the variable into its row's cells.
    void SetVarRow(int row, const StcMacroVar& var);
    void InsertVarRow(const StcMacroVar& var);
    void EditVariable(int row);
    void LoadSystemFunctions();
    // The new-variable row is the last row of the table.
    bool IsNewVarRow(int row) const;

    Ui::MacroEditForm* ui;
    QsciScintilla* m_Editor;
    MacroData* m_MacroData;
    QTreeWidgetItem* m_InitNode = nullptr;
    QTreeWidgetItem* m_CloseNode = nullptr;
    QTreeWidgetItem* m_TimerNode = nullptr;
    QTreeWidgetItem* m_BitTriggerNode = nullptr;
    QTreeWidgetItem* m_ProtocolNode = nullptr;
    int m_CurKind = 0;
    int m_CurIndex = 0;
    int m_ContextIndex = 0;
    QList<StcMacroVar> m_Vars;
    QToolBar* m_ToolBar;
    QMenu* m_TreeMenu;
    QAction* m_ActNewMacro = nullptr;
    QAction* m_ActSaveMacro = nullptr;
    QAction* m_ActDelMacro = nullptr;
    QAction* m_ActCheckSyntax = nullptr;
    // new, edit properties and delete, for each of the kinds 0 to 3
    QList<QList<QAction*>> m_KindActions;
    QMenu* m_VarMenu;
    QAction* m_ActNewVar = nullptr;
    QAction* m_ActEditVar = nullptr;
    QAction* m_ActDelVar = nullptr;
    bool m_VarsChanged = false;
    bool m_Global;
    // per group: the texts its functions insert, in file order
    QList<QStringList> m_SystemFunctions;
};
