/*
 * Edits one picture of an object through a group of widgets, writing each user change directly
 * into the bound StcImage and then emitting changed(). Prepare builds the preview and the position
 * group, Bind supplies the picture and its list, Load fills the widgets from them, and Connect
 * comes last so that filling the widgets is not taken for an edit. The widgets are found by name,
 * which lets several copies with different state names share one dialog.
 */
#include "common/PictureRows.h"

#include "common/PropertyDialogKit.h"
#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "StcImage.h"
#include "StcImgList.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_picturerows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace PictureNames {

// The position buttons carry their pattern as a prefix.
const char* const PositionPrefix = "rdoImg";

// Each pair maps a widget's one-state name to its pattern for a named state, where %1 marks the
// place of the state's name. A widget renamed in the form has to be renamed here as well.
const QList<PropertyDialogKit::StateName>& Names()
{
    static const QList<PropertyDialogKit::StateName> names{
        {"ckbEnFitControl", "ckb%1EnableFitControl"}, {"lbImgMargin", "lb%1ImgMargin"},
        {"spinImgMargin", "spin%1ImgMargin"},         {"gbImgPos", "gb%1ImgPos"},
        {"btnDeleteImg", "btn%1DeleteImg"},           {"gvShowImg", "gv%1ShowImg"},
        {"btnSelectImg", "btn%1SelectImg"},           {"lbSelectImg", "lb%1SelectImg"},
        {PositionPrefix, "rdo%1Img"},
    };
    return names;
}

} // namespace PictureNames

QString PictureWidgets::Name(const QString& oneStateName, const QString& state)
{
    return PropertyDialogKit::NameForState(oneStateName, state, PictureNames::Names(), PictureNames::PositionPrefix);
}

// findChild gives null for a widget the dialog lacks, so a member may be used only where the
// dialog is known to have that widget.
PictureWidgets PictureWidgets::Find(QWidget* dialog, const QString& state)
{
    auto find = [&](const char* name) { return Name(QString::fromLatin1(name), state); };
    PictureWidgets w;
    w.fit = dialog->findChild<QCheckBox*>(find("ckbEnFitControl"));
    w.marginLabel = dialog->findChild<QLabel*>(find("lbImgMargin"));
    w.margin = dialog->findChild<QSpinBox*>(find("spinImgMargin"));
    w.positionBox = dialog->findChild<QGroupBox*>(find("gbImgPos"));
    w.positions = PropertyDialogKit::FindPositions(dialog, find(PictureNames::PositionPrefix));
    w.remove = dialog->findChild<QPushButton*>(find("btnDeleteImg"));
    w.view = dialog->findChild<QGraphicsView*>(find("gvShowImg"));
    w.select = dialog->findChild<QPushButton*>(find("btnSelectImg"));
    // The two source buttons have no pattern for a named state, so they are looked up only for the
    // one-state names.
    if (state.isEmpty()) {
        w.sysLib = dialog->findChild<QAbstractButton*>(QStringLiteral("rdoSysImgLib"));
        w.extFile = dialog->findChild<QAbstractButton*>(QStringLiteral("rdoExtImgFile"));
    }
    return w;
}

PictureRows::PictureRows(QWidget* parent)
    : QWidget(parent)
{
    // The form object may be local: setupUi makes the widgets children of this row, and they
    // outlive it.
    Ui::PictureRows form;
    form.setupUi(this);
    m_Widgets = PictureWidgets::Find(this);
}

void PictureRows::UseStateNames(const QString& state)
{
    // The mapping starts from the one-state names, so this is meant for a row that still has them.
    // The lookup afterwards must use the same state, or it would find nothing.
    PropertyDialogKit::RenameWidgets(this, [&](const QString& name) { return PictureWidgets::Name(name, state); });
    m_Widgets = PictureWidgets::Find(this, state);
}

void PictureRows::Prepare()
{
    m_Scene = PropertyDialogKit::MakeScene(this, m_Widgets.view);
    m_Item = new ImgItem(QString(), 1, QRectF(0, 0, 100, 100));
    // The preview only displays the picture, so a click must not select it.
    m_Item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_Scene->addItem(m_Item);
    m_Item->setPos(5, 5);
    m_Positions = new QButtonGroup(this);
    // The button id is the index in `positions`, and a missing button leaves a gap instead of
    // shifting the rest: if index 4 is null, the next button still gets id 5. Load and
    // btngpPosClicked rely on this when converting to and from an alignment.
    for (int id = 0; id < m_Widgets.positions.size(); ++id) {
        if (m_Widgets.positions[id])
            m_Positions->addButton(m_Widgets.positions[id], id);
    }
}

void PictureRows::Bind(StcImage* picture, StcImgList* list, int entry, const QString& objectName)
{
    // Only the pointers are kept, so the picture and the list must outlive their use by this row.
    m_Picture = picture;
    m_List = list;
    m_Entry = entry;
    m_ObjectName = objectName;
}

void PictureRows::Load()
{
    m_Widgets.margin->setValue(m_Picture->margin);
    // The group returns null for an index without a button, and then no position is checked.
    if (QAbstractButton* button = m_Positions->button(Utility::AlignToIndex(m_Picture->alignment)))
        button->setChecked(true);
    m_Widgets.fit->setChecked(m_Picture->stretch);
    // The signal of the fit box is not connected yet at this point, so the rows that depend on it
    // are set by hand.
    ShowPlacementRows(m_Picture->stretch);
    if (!m_Picture->path.isEmpty())
        m_Item->SetPath(m_Picture->path, m_Picture->svg);
}

void PictureRows::Connect()
{
    connect(m_Widgets.fit, &QCheckBox::stateChanged, this, &PictureRows::ckbFitStateChanged);
    connect(m_Widgets.margin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PictureRows::spinMarginValueChanged);
    // idClicked answers only to the user, whereas the fit and margin signals also fire when code
    // sets a new value.
    connect(m_Positions, &QButtonGroup::idClicked, this, &PictureRows::btngpPosClicked);
    connect(m_Widgets.remove, &QPushButton::clicked, this, &PictureRows::btnDeleteClicked);
    // With m_OwnChoice off, the select button stays unconnected here and this class opens no
    // picture choice.
    if (m_OwnChoice)
        connect(m_Widgets.select, &QPushButton::clicked, this, &PictureRows::btnSelectImgClicked);
}

void PictureRows::ShowPicture()
{
    m_Item->SetPath(m_Picture->path, m_Picture->svg);
    m_Item->update();
}

void PictureRows::ShowChoiceOnly()
{
    // The flag must be set before the placement rows are updated, and it persists, so a later Load
    // or change of fit does not bring them back.
    m_ChoiceOnly = true;
    DialogKit::SetVisible({m_Widgets.fit, m_Widgets.remove, m_Widgets.view}, false);
    ShowPlacementRows(true);
}

void PictureRows::ShowPlacementRows(bool stretch)
{
    // Margin and position matter only for a picture that is not stretched to its control.
    DialogKit::SetVisible({m_Widgets.marginLabel, m_Widgets.margin, m_Widgets.positionBox},
                          !stretch && !m_ChoiceOnly);
}

void PictureRows::ckbFitStateChanged(int state)
{
    // A partly checked box counts as stretch too.
    const bool stretch = state != Qt::Unchecked;
    ShowPlacementRows(stretch);
    m_Picture->stretch = stretch;
    emit changed();
}

void PictureRows::spinMarginValueChanged(int value)
{
    // The margin is stored in one byte, so the spin box range has to stay within 0 to 255; 256
    // would become 0.
    m_Picture->margin = quint8(value);
    emit changed();
}

void PictureRows::btngpPosClicked(int id)
{
    m_Picture->alignment = Utility::IndexToAlign(id);
    emit changed();
}

void PictureRows::btnDeleteClicked()
{
    // Only the path goes; SVG, stretch, alignment, margin and source stay.
    m_Picture->path.clear();
    // The loaded image is dropped together with the path, so no old pixels remain in the picture.
    m_Picture->image = QImage();
    // The entry is emptied, not removed, so the indexes of later entries stay valid. An entry
    // outside the list, such as -1, leaves the list untouched, and the flags are checked
    // separately because that list may be shorter.
    if (m_Entry >= 0 && m_Entry < m_List->paths.size()) {
        m_List->paths[m_Entry].clear();
        if (m_Entry < m_List->svgFlags.size())
            m_List->svgFlags[m_Entry] = false;
    }
    m_Item->SetPath(QString(), false);
    m_Item->update();
    emit changed();
}

void PictureRows::btnSelectImgClicked()
{
    // The choice runs on a copy of the list that carries the object's name, so the bound list does
    // not change while the dialog is open.
    StcImgList working = *m_List;
    working.objectName = m_ObjectName;
    bool chosen = false;
    if (!m_Picture->external) {
        // The library dialog deletes itself when it closes.
        chosen = UiService::Instance()->Exec(new ImgLibDlg(&working, 1, window())) == QDialog::Accepted;
    } else {
        // A picture from an external file comes from the file picker, where an empty result means
        // that nothing was chosen.
        chosen = !Utility::SelectPicFile(&working, window(), false).isEmpty();
    }
    // A choice that leaves no picture in the list keeps the picture as it was.
    if (chosen && !working.paths.isEmpty())
        m_Picture->SetPath(working.paths.first(), working.svgFlags.value(0, false));
    *m_List = working;
    // The preview is read from the picture again, so it shows the new choice or, if there was
    // none, the picture as before.
    ShowPicture();
    window()->setFocus();
    emit changed();
}
