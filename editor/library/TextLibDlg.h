#pragma once
#include "StcTextLib.h"
#include "StcTextLibTrack.h"

#include <QDialog>
#include <QList>

class QMenu;
class QTreeWidgetItem;
class TextLibSet;
struct StcTextLibSel;
namespace Ui { class TextLibDlg; }

// The project's text libraries as a tree (a row per library, a child row per
// state with its six language texts). Everything is edited on a working copy;
// OK rewrites the project's list, answers the caller's selection record and
// brings linked screen objects up to date. Deletes itself when closed.
class TextLibDlg : public QDialog
{
    Q_OBJECT
public:
    TextLibDlg(TextLibSet* libs, StcTextLibSel* request, QWidget* parent);
    ~TextLibDlg() override;

    // The context menu of a row, its entries enabled as the row allows
    // (insert, change count, delete state, separator, rename); the caller
    // owns it.
    QMenu* MakeContextMenu(QTreeWidgetItem* row);
    // The position in the working copy of the library that a link (a name
    // and a position from before the dialog) refers to now, or -1.
    int MatchLink(const QString& name, int pos) const;

public slots:
    void btnAddClicked();
    void btnDeleteClicked();
    void btnDeleteAllClicked();
    void btnImportClicked();
    void btnExportClicked();
    void slotItemPressd(QTreeWidgetItem* item, int column);
    void actInsertTrigger();
    void actEditTextTrigger();
    void actDeleteStatusTrigger();
    void actEdittLabelNameTrigger();
    void slotItemDoubleClicked(QTreeWidgetItem* item, int column);
    void btnHelpClicked();
    void accept() override;

private:
    // The languages with a column: from language 1 up to the first one not in use.
    static QStringList ShownLanguages();
    void FillTree();
    void FillLibRows();
    QTreeWidgetItem* AddLibRow(const StcTextLib& lib);
    void AppendStateRow(QTreeWidgetItem* libRow, const StcTextLib& lib, int state);
    void RenumberStates(QTreeWidgetItem* libRow) const;
    void AppendLib(const StcTextLib& lib);
    // False, with a message, while the dialog holds as many libraries as
    // the project can store.
    bool RoomForLib();
    QStringList LibNames() const;
    // The library row of the current row (itself or its parent); null for none.
    QTreeWidgetItem* CurrentLibRow() const;
    // The current row when it is a state row, else null.
    QTreeWidgetItem* CurrentStateRow() const;
    int LibIndex(QTreeWidgetItem* libRow) const;
    void UpdateObjects();

    // CSV exchange (TextLibDlgCsv.cpp)
    bool ReadCsv(const QString& path, QList<StcTextLib>& read);
    void MergeImported(const QList<StcTextLib>& read);

    Ui::TextLibDlg* ui;
    TextLibSet* m_Libs;
    QList<StcTextLib> m_WorkLibs;
    int m_LangCount = 0;
    QList<StcTextLibTrack> m_Tracks;
    StcTextLibSel* m_Request;
};
