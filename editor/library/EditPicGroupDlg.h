#pragma once
#include "StcImgList.h"

#include <QDialog>

namespace Ui {
class EditPicGroupDlg;
}

class ImgItem;
class ImgGroup;
class ImgGroupScene;

// Edits the pictures of a multi-state object: one picture cell per state,
// filled from the picture library or from files, copied, swapped, emptied or
// given another colour variant. OK replaces the list's paths and SVG flags,
// one per state; Cancel leaves the list as it was. Runs modally and deletes
// itself when closed, so the caller reads the result from its list only.
class EditPicGroupDlg : public QDialog
{
    Q_OBJECT
    friend class TestPicGroupDlg;

public:
    EditPicGroupDlg(StcImgList* pictures, int stateCount, QWidget* parent);
    ~EditPicGroupDlg() override;

public Q_SLOTS:
    void btnLibImportImgClicked();
    void btnExtImportImgClicked();
    void btnExportImgClicked();
    void btnCopyClicked();
    void btnPasteClicked();
    void btnTurnUpClicked();
    void btnTurnDownClicked();
    void btnDelClicked();
    void btnOKClicked();
    void btnHelpClicked();
    void slotSceneItemSelected();
    void slotDoubleClickedImgItem();
    void OnSceneContextMenuShow();
    void slotSelectColorClicked();
    void slotProMsg_triggered();

private:
    void InitConnections();
    // Lays every cell out in a new scene and shows it.
    void RefreshScene();
    void UpdateButtons();
    // mode 2: all states of a library group; mode 3: the chosen states
    void ImportFromLib(int mode);
    // step -1 swaps the current cell with the state before it, +1 with the one after
    void MoveState(int step);
    // Replaces the cell of a state by a new cell of the picture.
    void ReplaceCell(int state, const QString& path, bool svg);
    void ScrollToCurrent();
    // Makes the clicked picture cell the current and only selected cell;
    // false when the click was not on a picture cell.
    bool TakeClickedCell();
    // True when the current cell shows a system picture; then also sets its
    // colour count from its resource folder.
    bool CurrentIsSystemPicture();
    // The selected picture cells' states below the state count, ascending, each once.
    QList<int> SelectedStates() const;
    int SelectedCellCount() const;
    // The category text of a system picture's group word ("lamp": 指示灯).
    static QString CategoryText(const QString& word);
    // The properties text of a system picture: library, category, format,
    // group number and state.
    static QString PictureProperties(const QString& path);

    Ui::EditPicGroupDlg* ui;
    StcImgList* m_Pictures;   // the caller's list; written on OK only
    ImgItem* m_CopiedItem = nullptr;
    ImgItem* m_CurItem = nullptr;
    ImgGroup* m_ImgGroup = nullptr;  // holds the cells in state order; never shown
    ImgGroupScene* m_Scene = nullptr;
    int m_RememberedState = 0;
    int m_StateCount;
    bool m_OpenedEmpty;  // the list held no path when the editor opened
    StcImgList m_LibSelection;  // what the picture library hands back to an import
};
