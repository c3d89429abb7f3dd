#pragma once
#include <QList>
#include <QObject>
#include <QString>

class ImgItem;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;
struct StcImage;
struct StcImgList;

// The picture widgets of one state of an object dialog.
struct PictureWidgets
{
    QCheckBox* fit = nullptr;             // stretch the picture over the object
    QLabel* marginLabel = nullptr;
    QSpinBox* margin = nullptr;
    QGroupBox* positionBox = nullptr;
    QList<QAbstractButton*> positions;    // nine, in position-index order
    QPushButton* remove = nullptr;
    QGraphicsView* view = nullptr;
    // The single-picture choice (word and frame buttons); null on other forms.
    QAbstractButton* sysLib = nullptr;    // rdoSysImgLib, id 0
    QAbstractButton* extFile = nullptr;   // rdoExtImgFile, id 1
    QPushButton* select = nullptr;        // btnSelectImg

    // One-picture forms: ckbEnableFitControl or ckbEnFitControl, lbImgMargin,
    // spinImgMargin, gbImgPos, rdoImgTopLeft ..., btnDeleteImg, gvShowImg,
    // rdoSysImgLib, rdoExtImgFile, btnSelectImg. With `state` "State0" /
    // "State1" the two-state names (ckbState0EnableFitControl,
    // lbState0ImgMargin, spinState0ImgMargin, gbState0ImgPos,
    // rdoState0ImgTopLeft ..., btnState0DeleteImg, gvState0ShowImg); the
    // choice widgets then stay null.
    static PictureWidgets Find(QWidget* dialog, const QString& state = QString());
};

// One state's picture: fit box, margin, position, delete button and the
// picture preview (an ImgItem in its own scene), over the state's StcImage
// and its entry of the object's StcImgList; with the choice widgets also the
// single-picture choice from the picture library (mode 1) or from a file.
// Every change is written at once and repaints the preview.
//
// Use: construct after setupUi (scene, picture item, groups), Load() with the
// other loading, Connect() last. Nothing to do at accept.
class PictureRows : public QObject
{
    Q_OBJECT
public:
    // `entry` is the state's place in `list`; `objectName` names the list
    // after a choice (the dialog's ID text).
    PictureRows(QDialog* dialog, const PictureWidgets& widgets, StcImage* picture, StcImgList* list, int entry,
                QGraphicsItem* preview, const QString& objectName);

    void Load();
    void Connect();
    // The picture item takes the picture's path and SVG flag and repaints.
    void ShowPicture();

    ImgItem* Item() const { return m_Item; }
    QGraphicsScene* Scene() const { return m_Scene; }
    StcImage* Picture() const { return m_Picture; }

Q_SIGNALS:
    void changed();

public Q_SLOTS:
    void ckbFitStateChanged(int state);
    void spinMarginValueChanged(int value);
    void btngpPosClicked(int id);
    void btnDeleteClicked();
    void btngpImgSrcClicked(int id);
    void btnSelectImgClicked();

private:
    void ShowPlacementRows(bool stretch);
    void Changed();

    QDialog* m_Dialog;
    PictureWidgets m_Widgets;
    StcImage* m_Picture;
    StcImgList* m_List;
    int m_Entry;
    QGraphicsItem* m_Preview;
    QString m_ObjectName;
    QGraphicsScene* m_Scene;
    ImgItem* m_Item;
    QButtonGroup* m_Positions;
    QButtonGroup* m_Source = nullptr;
};
