#pragma once
#include <QDockWidget>

class MyListWidget;
class QListWidgetItem;
class QMenu;
class QToolBox;

namespace Ui {
class CommonToolForm;
}

// The common-controls dock: a short, user-chosen palette of object kinds
// beside the full object toolbox. An entry is a shape kind (1..57; the
// entry's item type); clicking it arms the kind for the next press in the
// frame being edited. The entries follow g_CommonTools, which start-up
// reads from Tools.ini and the main window writes back on close.
class CommonToolForm : public QDockWidget
{
    Q_OBJECT
public:
    // The single dock, built on the first call without a parent (the main
    // window docks it); it lives until the process ends.
    static CommonToolForm* GetInstance();
    // A dock filled from g_CommonTools (GetInstance builds the one the
    // editor uses).
    explicit CommonToolForm(QWidget* parent = nullptr);
    ~CommonToolForm() override;

    // Re-labels the dock after a switch of the interface language: title,
    // page text and every entry (ToolName of its kind).
    void ChangeLanguage();
    // The entry name of a kind: the fixed English name in the English
    // interface, else the translated Chinese name; "" for a number that is
    // no kind.
    static QString ToolName(int kind);

    // Ends the armed state: no entry selected, the armed flag cleared. The
    // main window calls it once the armed kind has been used up.
    void Disarm();
    bool IsArmed() const { return m_Armed; }

    MyListWidget* List() const { return m_List; }
    QToolBox* ToolBox() const { return m_ToolBox; }

public Q_SLOTS:
    // Appends an entry for `kind` (1..57; other kinds get none). Unless
    // `loading`, the kind is first counted and appended to g_CommonTools,
    // also when it gets no entry. Duplicates are not prevented.
    void AddTools(int kind, bool loading);
    // A press on an empty spot of the list, while the drawing tools are
    // idle, disarms the dock and the drawing tools.
    void mousePressed(QPoint pos);
    // Arms the entry's kind when the frame editor is shown and the project
    // has what the kind needs (history data, recipes).
    void listItemClicked(QListWidgetItem* item);
    // "从常用控件移除" for the entry at `pos`.
    void CommToolContextMenu(QPoint pos);
    // Removes the context menu's entry and the first occurrence of its kind
    // from g_CommonTools.
    void DeleteFromCommon();

private:
    void InitForm();

    Ui::CommonToolForm* ui;
    QToolBox* m_ToolBox;
    MyListWidget* m_List;
    QMenu* m_ContextMenu;
    QListWidgetItem* m_MenuTarget = nullptr;   // entry under the cursor when the menu opened
    bool m_Armed = false;                      // a kind armed by this dock is pending
};
