#pragma once
#include <QDockWidget>

class MyListWidget;
class QIcon;
class QListWidgetItem;
class QMenu;
class QToolBox;

// The object toolbox: the dock from which the user picks what the next press
// in a frame draws. It shows the 57 object kinds of the ShapeCatalogue on six
// pages; an entry's item type is its shape kind. A click arms the kind
// (DrawTool::s_CurShapeKind), a press beside the entries returns to the
// selection tool, and a right click offers the kind to the common-controls
// dock. One dock per process, following the interface language.
class ToolBoxForm : public QDockWidget
{
    Q_OBJECT
public:
    // The single dock, built on the first call without a parent (the main
    // window docks it); it lives until the process ends.
    static ToolBoxForm* GetInstance();
    explicit ToolBoxForm(QWidget* parent = nullptr);

    void InitToolBox();
    // Appends one entry of kind `kind` to `list`, `width` x 70 pixels until
    // the page's cells are fitted to their captions; greyed when the kind
    // cannot be made yet.
    void AddItem(int width, const QIcon& icon, const QString& text, MyListWidget* list, int kind);
    // All captions and tooltips in the interface language g_CurLang: the
    // fixed English captions in English, else the translated Chinese ones;
    // the cells fitted to them again.
    void Retranslate();
    // Clears the highlight of every page and the armed flag once the armed
    // kind has been used up (the current shape kind is 0 again); called by
    // the main window's periodic refresh.
    void ClearUsedHighlight();

    QToolBox* toolBox = nullptr;
    // The pages, index = catalogue page.
    MyListWidget* lists[6] = {};
    // A click has armed an entry whose highlight is not cleared yet.
    bool armed = false;

Q_SIGNALS:
    // Always emitted with loading false.
    void addtoCommTool(int kind, bool loading);

public Q_SLOTS:
    // A press beside the entries of the current page, while no drawing
    // gesture runs, selects the selection tool and clears every highlight.
    void mousePressed(QPoint pos);
    // Arms the entry's kind when the frame editor is shown and the project
    // has what the kind needs (history data, recipes).
    void listItemClicked(QListWidgetItem* item);
    // "添加到常用控件" for the entry at `pos`; disabled when the kind is
    // already a common tool, no menu away from the entries.
    void ToolcontextMenu(QPoint pos);
    void AddToCommon();

private:
    // Clears the selection of every page and the armed flag.
    void ClearHighlight();
    // The page list shown in the tool box.
    MyListWidget* CurrentList() const;

    int menuKind = 0;
    QMenu* m_Menu = nullptr;
    QAction* m_AddAction = nullptr;
};
