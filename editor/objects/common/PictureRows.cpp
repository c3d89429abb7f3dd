#include "PictureRows.h"

#include "ImgItem.h"
#include "ImgLibDlg.h"
#include "PropertyDialogKit.h"
#include "StcImage.h"
#include "StcImgList.h"
#include "UiService.h"
#include "Utility.h"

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

PictureWidgets PictureWidgets::Find(QWidget* dialog, const QString& state)
{
    PictureWidgets w;
    if (state.isEmpty()) {
        w.fit = dialog->findChild<QCheckBox*>("ckbEnableFitControl");
        if (!w.fit)
            w.fit = dialog->findChild<QCheckBox*>("ckbEnFitControl");
        w.marginLabel = dialog->findChild<QLabel*>("lbImgMargin");
        w.margin = dialog->findChild<QSpinBox*>("spinImgMargin");
        w.positionBox = dialog->findChild<QGroupBox*>("gbImgPos");
        w.positions = PropertyDialogKit::FindPositions(dialog, "rdoImg");
        w.remove = dialog->findChild<QPushButton*>("btnDeleteImg");
        w.view = dialog->findChild<QGraphicsView*>("gvShowImg");
        w.sysLib = dialog->findChild<QAbstractButton*>("rdoSysImgLib");
        w.extFile = dialog->findChild<QAbstractButton*>("rdoExtImgFile");
        w.select = dialog->findChild<QPushButton*>("btnSelectImg");
    } else {
        w.fit = dialog->findChild<QCheckBox*>("ckb" + state + "EnableFitControl");
        w.marginLabel = dialog->findChild<QLabel*>("lb" + state + "ImgMargin");
        w.margin = dialog->findChild<QSpinBox*>("spin" + state + "ImgMargin");
        w.positionBox = dialog->findChild<QGroupBox*>("gb" + state + "ImgPos");
        w.positions = PropertyDialogKit::FindPositions(dialog, "rdo" + state + "Img");
        w.remove = dialog->findChild<QPushButton*>("btn" + state + "DeleteImg");
        w.view = dialog->findChild<QGraphicsView*>("gv" + state + "ShowImg");
    }
    return w;
}

PictureRows::PictureRows(QDialog* dialog, const PictureWidgets& widgets, StcImage* picture, StcImgList* list,
                         int entry, QGraphicsItem* preview, const QString& objectName)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Widgets(widgets)
    , m_Picture(picture)
    , m_List(list)
    , m_Entry(entry)
    , m_Preview(preview)
    , m_ObjectName(objectName)
    , m_Positions(new QButtonGroup(dialog))
{
    if (!m_Widgets.fit || !m_Widgets.margin || !m_Widgets.remove || !m_Widgets.view)
        qFatal("picture rows without their fit box, margin, delete button or view");
    m_Scene = PropertyDialogKit::MakeScene(dialog, m_Widgets.view);
    m_Item = new ImgItem(QString(), 1, QRectF(0, 0, 100, 100));
    m_Item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_Scene->addItem(m_Item);
    m_Item->setPos(5, 5);

    for (int id = 0; id < m_Widgets.positions.size(); ++id) {
        if (m_Widgets.positions[id])
            m_Positions->addButton(m_Widgets.positions[id], id);
    }
    if (m_Widgets.sysLib && m_Widgets.extFile) {
        m_Source = new QButtonGroup(dialog);
        m_Source->addButton(m_Widgets.sysLib, 0);
        m_Source->addButton(m_Widgets.extFile, 1);
    }
}

void PictureRows::Load()
{
    if (m_Source)
        m_Source->button(m_Picture->external ? 1 : 0)->setChecked(true);
    m_Widgets.margin->setValue(m_Picture->margin);
    if (QAbstractButton* button = m_Positions->button(Utility::AlignToIndex(m_Picture->alignment)))
        button->setChecked(true);
    m_Widgets.fit->setChecked(m_Picture->stretch);
    ShowPlacementRows(m_Picture->stretch);
    if (!m_Picture->path.isEmpty())
        m_Item->SetPath(m_Picture->path, m_Picture->svg);
}

void PictureRows::Connect()
{
    connect(m_Widgets.fit, &QCheckBox::stateChanged, this, &PictureRows::ckbFitStateChanged);
    connect(m_Widgets.margin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &PictureRows::spinMarginValueChanged);
    connect(m_Positions, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &PictureRows::btngpPosClicked);
    connect(m_Widgets.remove, &QPushButton::clicked, this, &PictureRows::btnDeleteClicked);
    if (m_Source)
        connect(m_Source, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &PictureRows::btngpImgSrcClicked);
    if (m_Widgets.select)
        connect(m_Widgets.select, &QPushButton::clicked, this, &PictureRows::btnSelectImgClicked);
}

void PictureRows::ShowPicture()
{
    m_Item->SetPath(m_Picture->path, m_Picture->svg);
    m_Item->update();
}

void PictureRows::ShowPlacementRows(bool stretch)
{
    for (QWidget* widget : QList<QWidget*>{m_Widgets.marginLabel, m_Widgets.margin, m_Widgets.positionBox}) {
        if (widget)
            widget->setVisible(!stretch);
    }
}

void PictureRows::Changed()
{
    if (m_Preview)
        m_Preview->update();
    emit changed();
}

void PictureRows::ckbFitStateChanged(int state)
{
    const bool stretch = state != Qt::Unchecked;
    ShowPlacementRows(stretch);
    m_Picture->stretch = stretch;
    Changed();
}

void PictureRows::spinMarginValueChanged(int value)
{
    m_Picture->margin = quint8(value);
    Changed();
}

void PictureRows::btngpPosClicked(int id)
{
    m_Picture->alignment = Utility::IndexToAlign(id);
    Changed();
}

void PictureRows::btnDeleteClicked()
{
    // Only the path goes; SVG, stretch, alignment, margin and source stay.
    m_Picture->path.clear();
    m_Picture->image = QImage();
    if (m_Entry >= 0 && m_Entry < m_List->paths.size()) {
        m_List->paths[m_Entry].clear();
        if (m_Entry < m_List->svgFlags.size())
            m_List->svgFlags[m_Entry] = false;
    }
    m_Item->SetPath(QString(), false);
    m_Item->update();
    Changed();
}

void PictureRows::btngpImgSrcClicked(int id)
{
    m_Picture->external = id == 1;
}

void PictureRows::btnSelectImgClicked()
{
    StcImgList working = *m_List;
    working.objectName = m_ObjectName;
    bool chosen = false;
    if (!m_Source || m_Source->checkedId() != 1) {
        // The library dialog deletes itself when it closes.
        chosen = UiService::Instance()->Exec(new ImgLibDlg(&working, 1, m_Dialog)) == QDialog::Accepted;
    } else {
        chosen = !Utility::SelectPicFile(&working, m_Dialog, false).isEmpty();
    }
    // A choice that leaves no picture in the list keeps the picture as it was.
    if (chosen && !working.paths.isEmpty())
        m_Picture->SetPath(working.paths.first(), working.svgFlags.value(0, false));
    *m_List = working;
    ShowPicture();
    m_Dialog->setFocus();
    Changed();
}
