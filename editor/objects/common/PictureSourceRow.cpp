/*
 * Two radio buttons stand for the external flag of the bound picture: Load turns the flag into a
 * button id, and a click turns the id back into the flag. Bind comes first, since Load
 * dereferences the picture.
 */
#include "common/PictureSourceRow.h"

#include "common/PictureRows.h"
#include "StcImage.h"
#include "ui_picturesourcerow.h"

#include <QAbstractButton>
#include <QButtonGroup>

PictureSourceRow::PictureSourceRow(QWidget* parent)
    : QWidget(parent)
    , m_Source(new QButtonGroup(this))
{
    Ui::PictureSourceRow form;
    form.setupUi(this);
    const PictureWidgets widgets = PictureWidgets::Find(this);
    m_Source->addButton(widgets.sysLib, 0);
    m_Source->addButton(widgets.extFile, 1);
}

void PictureSourceRow::Bind(StcImage* picture)
{
    m_Picture = picture;
}

void PictureSourceRow::Load()
{
    m_Source->button(m_Picture->external ? 1 : 0)->setChecked(true);
}

void PictureSourceRow::Connect()
{
    // idClicked reports user clicks only, so the setChecked in Load never writes the flag.
    connect(m_Source, &QButtonGroup::idClicked, this, &PictureSourceRow::btngpImgSrcClicked);
}

void PictureSourceRow::btngpImgSrcClicked(int id)
{
    m_Picture->external = id == 1;
    emit changed();
}
