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

public:
    // Library kinds, the index of the library-type box.
    enum LibKind { SysLib = 0, CusLib = 1, PrjLib = 2 };

    ImgLibDlg(StcImgList* selection, int mode, QWidget* parent);
    ~ImgLibDlg() override;

private:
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
};
