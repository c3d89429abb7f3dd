#pragma once
// The picture library window: the built-in system library, the user's custom
// libraries (shared by every project, kept in the documents folder) and the
// project library gathered from the pictures the open project already uses.
// It is also the picker through which objects and the picture group editor
// get their pictures:
//   mode 0  library management only; OK hands nothing back
//   mode 1  one picture for an object; a custom-library picture is copied
//           into the project's custom picture folder first
//   mode 2  every state of the current group
//   mode 3  the selected states, highest row first
// OK rewrites the caller's StcImgList (paths and SVG flags, not the object
// name). Every change of a custom library is written to disk at once, so
// Cancel only means that nothing is handed back. Run through
// UiService::Instance()->Exec(dlg); the dialog deletes itself on close.
#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QList>
#include <QString>
#include <QStringList>

class ImgGroup;
class ImgItem;
class ImgLibScene;
class QButtonGroup;
class QGraphicsScene;
class QProgressDialog;
class QTreeWidgetItem;
struct StcCusImgLib;
struct StcImgList;

namespace Ui {
class ImgLibDlg;
}

class ImgLibDlg : public QDialog
{
    Q_OBJECT
    friend class TestImgLib;
    friend class TestSysPics;

public:
    // Library kinds, the index of the library-type box.
    enum LibKind { SysLib = 0, CusLib = 1, PrjLib = 2 };

    // Limits of the custom libraries.
    static constexpr int MaxCusLibs = 100;
    static constexpr int MaxLibNameLength = 20;
    static constexpr int MaxGroups = 999;
    static constexpr int MaxStates = 512;
    static constexpr int MaxImportFiles = 512;

    ImgLibDlg(StcImgList* selection, int mode, QWidget* parent);
    ~ImgLibDlg() override;

private slots:
    void cbImgLibTypeIndexChanged(int type);
    void btngpImgTypeClicked(int id);
    void treeImgLibClicked(QTreeWidgetItem* item, int column);
    void TreeImgLibContextMenuRequested(const QPoint& pos);
    void slotTableGroupContextMenuRequested(const QPoint& pos);
    void actNewLib_triggered();
    void actRename_triggered();
    void actDeleteLib_triggered();
    void actImportLib_triggered();
    void actExportLib_triggered();
    void actImport_triggered();
    void actDelGroup_triggered();
    void actCopyGroup_triggered();
    void actPasteGroup_triggered();
    void btnNewImgGroupClicked();
    void btnImportImgClicked();
    void btnNewBlankImgClicked(int row);
    void btnExportImgClicked();
    void btnCopyClicked();
    void btnPasteClicked();
    void btnTurnUpClicked();
    void btnTurnDownClicked();
    void actInsertUp_triggered();
    void actInsertDown_triggered();
    void actProMsg_triggered();
    void btnDelClicked();
    void btnDelAllClicked();
    void slotSelectColorClicked();
    void btnOKClicked();
    void btnHelpClicked();
    void slotSceneItemSelected();
    void tableItemClicked(int row, int column);
    void tableCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    void tableItemDoubleClicked(int row, int column);
    void OnSceneContextMenuShow();
    void slotVertivalValueChanged(int value);

private:
    // Loading and storage of the libraries.
    void LoadAllLibs();
    void LoadSysLibs();
    bool ReadCusLib(const QString& folder, int position);
    bool SaveCusLib();
    bool SaveCusLibIndex();
    void CollectPrjPics(QGraphicsScene* screen);
    void AddPrjGroup(StcImgList* list);
    QString NewCusPicName() const;
    QString PrjDigest(const QString& path);
    // "CusLib" + the first number 1..100 that no folder of the custom
    // library folder uses, created with its parents; "" when none is free.
    QString NewCusLibFolder() const;
    QString CusLibPath(int position) const;
    QString StorePicture(const QString& source, const QString& folder, bool& alreadyThere, bool& success,
                         bool reencode);
    // Keeps the picture-name and use-count lists after an intake of k states.
    void CountStoredPicture(const QString& stored, bool alreadyThere, int k);
    // One state less refers to the picture (removing the file at no use).
    void ReleasePicture(const QString& path, bool onlyExisting);

    // Form, tree and scenes.
    void InitLibTree();
    void InitConnections();
    void CreateSysLibScene(int position);
    void CreateCusLibScene(int position);
    void CreatePrjLibScene();
    ImgLibScene* BuildScene(const StcCusImgLib* lib, bool addCell);
    void DropScene(ImgLibScene* scene);
    void ShowScene(ImgLibScene* scene);
    ImgLibScene* ShownScene() const;
    void ClearGroupView();
    void UpdateRowHeaders();

    // The group panel.
    QList<quint16> GetSelectedRows() const;
    void UpdateEditButtons(int context);
    void RebuildCusLibScene();
    void SelectCurrentGroup(int kind);
    void ConnectScene(ImgLibScene* scene);
    void RefreshStateTable();
    void FillStateRow(int row);
    void SetAddRowLabel(int row);
    static QPixmap MakeThumbnail(const QString& path, bool svg);
    void ShowPreview(const QString& path, bool svg);
    void MakeGroupCurrent(ImgGroup* group);
    void SetCurrentCell(int row);
    int LibKind() const;
    StcCusImgLib* CurCusLib() const;
    bool IsAddRow(int row) const;
    QString CurCusLibFolder() const;

    // State and group editing.
    void MoveState(bool up);
    void ReplaceState(int row, ImgItem* state);
    void ForgetState(ImgItem* state);
    QStringList ChoosePictures(int& count);
    bool CheckPictures(const QStringList& files);
    ImgGroup* AppendNewGroup();
    // One picture file taken into the current custom library as a new
    // state; null (after the failure message) when it could not be stored.
    ImgItem* ImportPictureState(const QString& file);
    // True (after reselecting the current library and the message) when
    // no further custom library may be made.
    bool RefuseAtLibLimit();
    // Shows the whole count on a progress window that is up and closes it.
    void FinishProgress(int total);

    Ui::ImgLibDlg* ui = nullptr;
    QGraphicsScene* previewScene = nullptr;
    StcImgList* selection = nullptr;
    QButtonGroup* typeButtons = nullptr;
    int curCategory = 0;
    int curCusLib = -1;
    int curRow = -1;
    int curColumn = -1;
    ImgItem* copiedState = nullptr;
    ImgGroup* copiedGroup = nullptr;
    int mode = 0;
    QTreeWidgetItem* sysRoot = nullptr;
    QList<QTreeWidgetItem*> categoryItems;
    QTreeWidgetItem* cusRoot = nullptr;
    QTreeWidgetItem* prjRoot = nullptr;
    QList<ImgLibScene*> sysScenes;
    QList<ImgLibScene*> cusScenes;
    ImgLibScene* prjScene = nullptr;
    QList<StcCusImgLib*> sysLibs;
    QList<StcCusImgLib*> cusLibs;
    StcCusImgLib* prjLib = nullptr;
    ImgGroup* curGroup = nullptr;
    QProgressDialog* progress = nullptr;
    bool lazyFill = true;
    // Groups taken out of their library and states replaced while the copy
    // buffers may still refer to them; freed with the window.
    QList<ImgGroup*> deletedGroups;
    QList<ImgItem*> retiredStates;
    // Digests of the project's pictures while the project library is
    // gathered, so that each file is read once.
    QHash<QString, QString> prjDigests;

    // Where the system library lies: its resource folder, or a folder of the
    // same layout for tests.
    static QString sysLibRoot;
};
