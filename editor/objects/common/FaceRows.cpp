/*
 * Edits the colours and fill style of one face through pointers to data owned elsewhere. Bind
 * supplies the pointers, Load copies their values to the widgets, and each slot writes one value
 * back and emits changed. The bound objects must stay alive while the rows are in use, and Load
 * and the slots need them bound.
 */
#include "common/FaceRows.h"

#include "common/PropertyDialogKit.h"
#include "common/StateFace.h"
#include "ShapeDlg.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_facerows.h"

#include <QSignalBlocker>

FaceRows::FaceRows(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceRows)
{
    ui->setupUi(this);
}

FaceRows::~FaceRows()
{
    delete ui;
}

void FaceRows::Prepare()
{
    // The combo must have its entries before Load, as an index can't be selected in an empty
    // combo.
    Utility::InitBrushCombo(ui->cbBgStyle);
}

void FaceRows::Bind(StateFace* face, QBrush* background, quint8* faceStyle)
{
    m_Face = face;
    m_Background = background;
    m_FaceStyle = faceStyle;
}

void FaceRows::Load()
{
    // Without the blocker, a reload after Connect would run cbBgStyleIndexChanged, which writes
    // the record and reports a change the user did not make.
    const QSignalBlocker blockStyle(ui->cbBgStyle);
    Utility::SetBtnColor(ui->btnBorderColor, m_Face->borderBrush.color());
    Utility::SetBtnColor(ui->btnBgColor, m_Background->color());
    Utility::SetBtnColor(ui->btnBgStyleColor, m_Face->fgColor);
    ui->cbBgStyle->setCurrentIndex(m_Face->bgStyle);
}

void FaceRows::Connect()
{
    connect(ui->btnShape, &QPushButton::clicked, this, &FaceRows::btnShapeClicked);
    connect(ui->btnBorderColor, &QPushButton::clicked, this, &FaceRows::btnBorderColorClicked);
    connect(ui->btnBgColor, &QPushButton::clicked, this, &FaceRows::btnBgColorClicked);
    connect(ui->btnBgStyleColor, &QPushButton::clicked, this, &FaceRows::btnBgStyleColorClicked);
    connect(ui->cbBgStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FaceRows::cbBgStyleIndexChanged);
}

QComboBox* FaceRows::FillStyleCombo() const
{
    return ui->cbBgStyle;
}

void FaceRows::HideFrameRows()
{
    for (QWidget* widget : QList<QWidget*>{ui->btnShape, ui->lbBorderColor, ui->btnBorderColor})
        widget->hide();
}

void FaceRows::btnShapeClicked()
{
    // Null for an object without a face style.
    if (!m_FaceStyle)
        return;
    // The picker stores the clicked style through the pointer and closes
    // (deleting itself); the style byte lives here until then.
    quint8 style = *m_FaceStyle;
    UiService::Instance()->Exec(new ShapeDlg(&style, window()));
    *m_FaceStyle = style;
    emit changed();
}

void FaceRows::btnBorderColorClicked()
{
    QColor colour;
    // A false result leaves both the record and the preview's listeners alone.
    if (!DialogKit::PickColour(window(), ui->btnBorderColor, &colour))
        return;
    m_Face->borderBrush.setColor(colour);
    emit changed();
}

void FaceRows::btnBgColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(window(), ui->btnBgColor, &colour))
        return;
    // Changes just the colour; the brush keeps its pattern.
    m_Background->setColor(colour);
    emit changed();
}

void FaceRows::btnBgStyleColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(window(), ui->btnBgStyleColor, &colour))
        return;
    m_Face->fgColor = colour;
    emit changed();
}

void FaceRows::cbBgStyleIndexChanged(int index)
{
    // A combo without a selection reports -1, which the quint8 cast would turn into 255.
    if (index < 0)
        return;
    m_Face->bgStyle = quint8(index);
    emit changed();
}
