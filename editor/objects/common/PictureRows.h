#pragma once
#include "DialogPage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

class ImgItem;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
struct StcImage;
struct StcImgList;

// The picture widgets of one state of an object dialog, found by name.
struct PictureWidgets
{
    QCheckBox* fit = nullptr;             // stretch the picture over the object
    QLabel* marginLabel = nullptr;
    QSpinBox* margin = nullptr;
    QGroupBox* positionBox = nullptr;
    QList<QAbstractButton*> positions;    // nine, in position-index order
    QPushButton* remove = nullptr;
    QGraphicsView* view = nullptr;
    QPushButton* select = nullptr;        // btnSelectImg
    // The choice between the picture library and a file (PictureSourceRow).
    QAbstractButton* sysLib = nullptr;    // rdoSysImgLib, id 0
    QAbstractButton* extFile = nullptr;   // rdoExtImgFile, id 1

    // One-picture forms: ckbEnFitControl, lbImgMargin, spinImgMargin,
    // gbImgPos, rdoImgTopLeft ..., btnDeleteImg, gvShowImg, btnSelectImg,
    // rdoSysImgLib, rdoExtImgFile. With `state` "State0" / "State1" the
    // two-state names (ckbState0EnableFitControl, lbState0ImgMargin,
    // spinState0ImgMargin, gbState0ImgPos, rdoState0ImgTopLeft ...,
    // btnState0DeleteImg, gvState0ShowImg, btnState0SelectImg); a
    // two-state form has no choice of source.
    static PictureWidgets Find(QWidget* dialog, const QString& state = QString());
    // The name the widget `oneStateName` of a one-state form has for
    // `state` (itself for no state).
    static QString Name(const QString& oneStateName, const QString& state);
};

// One state's picture: the choice button, fit box, margin, position,
// delete button and the picture preview (an ImgItem in its own scene), over
// the state's StcImage and its entry of the object's StcImgList. The
// choice takes one picture from the picture library (mode 1) or from a
// file, as the picture's source flag says; a dialog that chooses the
// pictures of all its states at once takes the button over. Every change
// is written at once.
//
// Like the text rows, a dialog with a picture page per state names the
// widgets after their state. Prepare (scene, picture item, groups), Bind,
// Load, then Connect. Nothing to do at OK.
class PictureRows : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    explicit PictureRows(QWidget* parent = nullptr);

    // Names the widgets after `state` ("State0", "State1").
    void UseStateNames(const QString& state);
    // The choice button is the dialog's: Connect leaves it alone.
    void LeaveChoiceToDialog() { m_OwnChoice = false; }
    // Only the choice button and its label: an object whose picture is
    // always stretched over it and shown by its own preview.
    void ShowChoiceOnly();
    void Prepare();
    // `entry` is the state's place in `list`; `objectName` names the list
    // after a choice (the dialog's ID text).
    void Bind(StcImage* picture, StcImgList* list, int entry, const QString& objectName);
    void Load() override;
    void Connect() override;
    // The picture item takes the picture's path and SVG flag and repaints.
    void ShowPicture();

    ImgItem* Item() const { return m_Item; }
    QPushButton* SelectButton() const { return m_Widgets.select; }

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    void ckbFitStateChanged(int state);
    void spinMarginValueChanged(int value);
    void btngpPosClicked(int id);
    void btnDeleteClicked();
    void btnSelectImgClicked();

private:
    void ShowPlacementRows(bool stretch);

    PictureWidgets m_Widgets;
    StcImage* m_Picture = nullptr;
    StcImgList* m_List = nullptr;
    int m_Entry = 0;
    QString m_ObjectName;
    bool m_OwnChoice = true;
    bool m_ChoiceOnly = false;
    QGraphicsScene* m_Scene = nullptr;
    ImgItem* m_Item = nullptr;
    QButtonGroup* m_Positions = nullptr;
};
