#pragma once
#include <QDockWidget>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class PrjManagerForm;
}

// The project tree: the open project as fixed branches (frames, pop-up
// windows, system windows, global macros, connections, settings, history
// data, alarms, recipes) with one child row per frame, window, used
// connection, history-data group and recipe.
//
// The dock keeps no project data. A child row carries only its text and
// icon: what it stands for is found by its position among its parent's
// children, which equals the element's position in the project's list. The
// main window reacts to clicks, double-clicks and the context menu of
// treePrj; the keys that would change the project are turned into signals.
class PrjManagerForm : public QDockWidget
{
    Q_OBJECT
public:
    // The single dock, built on the first call without a parent (the main
    // window docks it); it lives until the process ends.
    static PrjManagerForm* GetInstance();
    // An empty tree (GetInstance builds the one the editor uses).
    explicit PrjManagerForm(QWidget* parent = nullptr);
    ~PrjManagerForm() override;

    // Sets the root text and appends the child rows of the open project.
    // useProjectName: the root shows the project name entered in the
    // new-project wizard; otherwise the project display name, taken from the
    // project file's name when it is still empty. Never removes rows.
    void LoadTree(bool useProjectName);
    // The rows of the connection node anew: one per enabled connection of
    // the open project but the panel's own memory, by name, in list order.
    void LoadConnections();
    // Back to the empty tree (no child rows, root "触摸屏工程", collapsed);
    // the project display name stays.
    void ClearTree();
    // Removes the row at `position` of a branch whose rows are counted from
    // 0 (history data, recipes); the rows after it show their new count
    // with the name in `names` at that count.
    void RemoveCountedRow(QTreeWidgetItem* branch, int position, const QStringList& names);
    // Dock title and fixed items in the current interface language; child
    // rows are not touched.
    void Retranslate();

    QTreeWidget* treePrj;
    QTreeWidgetItem* itemHMIPrj;
    QTreeWidgetItem* itemFrames;
    QTreeWidgetItem* itemDialogs;
    QTreeWidgetItem* itemSysDialogs;
    QTreeWidgetItem* itemGlobalMacro;
    QTreeWidgetItem* itemConnect;
    QTreeWidgetItem* itemSettings;
    QTreeWidgetItem* itemMultiLang;
    QTreeWidgetItem* itemHMIParam;
    QTreeWidgetItem* itemHMIStatus;
    QTreeWidgetItem* itemPLCControl;
    QTreeWidgetItem* itemClockSync;
    QTreeWidgetItem* itemPrjEncrypt;
    QTreeWidgetItem* itemLogVar;
    QTreeWidgetItem* itemTextLib;
    QTreeWidgetItem* itemHisdata;
    QTreeWidgetItem* itemAlarm;
    QTreeWidgetItem* itemRecipe;

Q_SIGNALS:
    // Delete on rows of frames only, or of pop-up windows only.
    void deleFrameForm();
    void delePopupForm();
    // Ctrl+C on one row: a frame row, or any other row.
    void pasteFrameForm();
    void pastePopupForm();

protected:
    // Delete, Ctrl+C, Return and Enter on the selection (see the signals);
    // then the standard handling.
    void keyPressEvent(QKeyEvent* event) override;
    // Releasing Up or Down with one row selected reports the row as clicked,
    // so that the screen reached by the arrow keys is shown.
    void keyReleaseEvent(QKeyEvent* event) override;
    // Delete and Ctrl+C on treePrj go to keyPressEvent.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The signal of a key pressed on the selection, if any.
    void EmitKeyCommand(const QKeyEvent* event);
    // The root's text while no project is open.
    QString EmptyRootText() const;

    Ui::PrjManagerForm* ui;
};
