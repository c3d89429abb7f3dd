/*
 * Serves several shapes with one form: a bit mask chooses the rows, which are then filled from the
 * bound data and written back to it. Prepare, Bind and, for end points, BindPoints come before
 * Load, because they supply the list entries, limits and pointers it uses. Picked colours enter
 * the data at once. The other values wait for WriteBack, which also runs after each spin box or
 * combo box edit when m_WriteEachEdit is set.
 */
#include "shapes/ShapeStyleRows.h"

#include "DialogKit.h"
#include "shapes/BasicShapeData.h"
#include "Utility.h"
#include "ui_shapestylerows.h"

#include <QBrush>
#include <QSignalBlocker>

ShapeStyleRows::ShapeStyleRows(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ShapeStyleRows)
{
    ui->setupUi(this);
}

ShapeStyleRows::~ShapeStyleRows()
{
    delete ui;
}

// Meant to run once per widget: a second call would append the corner and end style entries again.
void ShapeStyleRows::Prepare(unsigned rows, const QSize& panel)
{
    m_Rows = rows;
    // The pen styles 0 to 5: a bold entry would store no line type.
    Utility::InitPenCombo(ui->cbLineType, false);
    Utility::InitArrowCombo(ui->cbEndArrowShape);
    Utility::InitBrushCombo(ui->cbBgStyle);
    // WriteBack stores the index of the chosen entry as the style, so the order of these three
    // texts must match the style values.
    for (QComboBox* combo : {ui->cbCornerStyle, ui->cbTerminalShape})
        combo->addItems({tr("直角"), tr("截角"), tr("圆角")});
    // Two radii lie along each side, so half the panel is the limit: 400 for a panel 800 wide.
    ui->spinXCurveRadius->setMaximum(panel.width() / 2);
    ui->spinYCurveRadius->setMaximum(panel.height() / 2);
    auto show = [](bool on, std::initializer_list<QWidget*> widgets) {
        for (QWidget* widget : widgets)
            widget->setVisible(on);
    };
    // Line joins and corner shapes share one combo box; either bit shows it.
    show(rows & (Join | CornerShape), {ui->lbCornerStyle, ui->cbCornerStyle});
    show(rows & EndStyle, {ui->lbTerminalShape, ui->cbTerminalShape});
    show(rows & EndArrow, {ui->lbEndArrowShape, ui->cbEndArrowShape});
    ui->gbFill->setVisible(rows & Fill);
    show(rows & Fill, {ui->lbBgStyle, ui->cbBgStyle, ui->lbBgColor, ui->btnBgColor, ui->lbBgStyleColor,
                       ui->btnBgStyleColor});
    // A filled shape frames its line as the border; a line's rows stand
    // on their own, its colour beside the transparency.
    if (!(rows & Fill)) {
        ui->grid->removeWidget(ui->gbBorder);
        // Hiding the box hides whatever it still holds, so the rows a line needs are put into the
        // outer grid one by one.
        ui->gbBorder->hide();
        Place(ui->lbLineType, 3, 0);
        Place(ui->cbLineType, 3, 1);
        Place(ui->lbLineWidth, 3, 2);
        Place(ui->spinLineWidth, 3, 3);
        Place(ui->lbLineColor, 4, 0);
        Place(ui->btnLineColor, 4, 1);
        Place(ui->lbTransparency, 4, 2);
        Place(ui->spinTransparency, 4, 3);
    } else if (rows & Sides) {
        // no corner style to stand beside: the transparency joins the count
        Place(ui->lbTransparency, 0, 2);
        Place(ui->spinTransparency, 0, 3);
    }
    ui->gbCoordinate->setVisible(rows & Points);
    show(rows & Sides, {ui->lbSideNumber, ui->spinSideNumber});
    // The spin box clamps what Load sets: a stored width of 12 shows as 9, and WriteBack then
    // stores 9.
    if (rows & Sides)
        ui->spinLineWidth->setMaximum(9);
    // No corner style has been loaded yet; -1 matches no entry and keeps the radii hidden.
    ShowRadii(-1);
}

// Both pointers are kept, not copied. Load reads the fill's colour whatever rows are shown, so
// even a shape without a fill row has to pass a brush.
void ShapeStyleRows::Bind(BasicShapeData* data, QBrush* fill)
{
    m_Data = data;
    m_Fill = fill;
}

// The points are relative to the position, while the spin boxes show their sum. With position
// (100, 50) the point (20, 10) appears as 120 and 60, and WriteBack subtracts the position again.
void ShapeStyleRows::BindPoints(QPolygonF* points, const QPointF& position, const QSize& screen)
{
    m_Points = points;
    m_Position = position;
    // The limits must be set before Load, since a spin box cuts a value down to the maximum it has
    // at that moment.
    for (QSpinBox* x : {ui->spinStartPointX, ui->spinEndPointX})
        x->setMaximum(screen.width());
    for (QSpinBox* y : {ui->spinStartPointY, ui->spinEndPointY})
        y->setMaximum(screen.height());
}

void ShapeStyleRows::Load()
{
    const BasicShapeData& d = *m_Data;
    ui->cbCornerStyle->setCurrentIndex(d.cornerStyle);
    // Called directly because setCurrentIndex emits no signal when the index stays the same.
    ShowRadii(d.cornerStyle);
    ui->spinTransparency->setValue(d.transparency);
    ui->spinSideNumber->setValue(d.sides);
    ui->cbLineType->setCurrentIndex(d.lineType);
    ui->spinLineWidth->setValue(d.lineWidth);
    Utility::SetBtnColor(ui->btnLineColor, d.lineColor);
    ui->cbTerminalShape->setCurrentIndex(d.endStyle);
    ui->cbEndArrowShape->setCurrentIndex(d.endArrow);
    ui->cbBgStyle->setCurrentIndex(d.fillStyle);
    Utility::SetBtnColor(ui->btnBgColor, m_Fill->color());
    Utility::SetBtnColor(ui->btnBgStyleColor, d.patternColor);
    // Only the first two points have fields; any further ones are left as they are.
    if (m_Points && m_Points->size() >= 2) {
        // Truncated toward zero; the spin boxes clamp what lies off screen.
        const QPointF start = m_Position + m_Points->at(0);
        const QPointF end = m_Position + m_Points->at(1);
        ui->spinStartPointX->setValue(int(start.x()));
        ui->spinStartPointY->setValue(int(start.y()));
        ui->spinEndPointX->setValue(int(end.x()));
        ui->spinEndPointY->setValue(int(end.y()));
    }
}

void ShapeStyleRows::Connect()
{
    connect(ui->cbCornerStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ShapeStyleRows::ShowRadii);
    connect(ui->btnLineColor, &QPushButton::clicked, this,
            [this] { PickColour(ui->btnLineColor, [this](const QColor& c) { m_Data->lineColor = c; }); });
    connect(ui->btnBgColor, &QPushButton::clicked, this,
            [this] { PickColour(ui->btnBgColor, [this](const QColor& c) { m_Fill->setColor(c); }); });
    connect(ui->btnBgStyleColor, &QPushButton::clicked, this,
            [this] { PickColour(ui->btnBgStyleColor, [this](const QColor& c) { m_Data->patternColor = c; }); });
    // Otherwise spin box and combo box edits stay in the widgets until WriteBack is called from
    // outside.
    if (!m_WriteEachEdit)
        return;
    // In this mode Load has to come before Connect: each value it sets would otherwise write a
    // half-filled form back over the data.
    auto written = [this] {
        WriteBack();
        emit changed();
    };
    // The search covers all descendants, so a spin box or combo box added to the form later is
    // wired without further code.
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, written);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, written);
}

void ShapeStyleRows::WriteBack()
{
    BasicShapeData& d = *m_Data;
    // Values whose row the shape lacks are skipped and keep what is stored, since their widgets
    // say nothing about this shape.
    if (m_Rows & (Join | CornerShape))
        d.cornerStyle = qint8(ui->cbCornerStyle->currentIndex());
    // Tests the style assigned just above, so the order matters. Square corners leave the stored
    // radii untouched.
    if ((m_Rows & CornerShape) && d.cornerStyle != BasicShapeData::SquareCorners) {
        d.xRadius = quint16(ui->spinXCurveRadius->value());
        d.yRadius = quint16(ui->spinYCurveRadius->value());
    }
    d.transparency = quint8(ui->spinTransparency->value());
    if (m_Rows & Sides)
        d.sides = quint8(ui->spinSideNumber->value());
    d.lineType = qint8(ui->cbLineType->currentIndex());
    d.lineWidth = quint8(ui->spinLineWidth->value());
    // The transparency serves directly as alpha, 255 being opaque and 0 invisible. Setting it here
    // gives a newly picked line colour the current value as well.
    d.lineColor.setAlpha(d.transparency);
    if (m_Rows & EndStyle)
        d.endStyle = qint8(ui->cbTerminalShape->currentIndex());
    if (m_Rows & EndArrow)
        d.endArrow = qint8(ui->cbEndArrowShape->currentIndex());
    if (m_Rows & Fill) {
        d.fillStyle = qint8(ui->cbBgStyle->currentIndex());
        // The fill takes the same alpha as the line, so one field governs both. The pattern colour
        // is not changed here.
        QColor fill = m_Fill->color();
        fill.setAlpha(d.transparency);
        m_Fill->setColor(fill);
    }
    // The reverse of Load: screen coordinates minus the position give back the item's own.
    // Fractions lost in loading are not restored, so 20.7 at position 0 returns as 20.
    if ((m_Rows & Points) && m_Points && m_Points->size() >= 2) {
        (*m_Points)[0] = QPointF(ui->spinStartPointX->value(), ui->spinStartPointY->value()) - m_Position;
        (*m_Points)[1] = QPointF(ui->spinEndPointX->value(), ui->spinEndPointY->value()) - m_Position;
    }
}

void ShapeStyleRows::Place(QWidget* widget, int row, int column)
{
    // Taken out of its old layout first, so that no two layouts manage the same widget.
    if (QLayout* held = widget->parentWidget()->layout())
        held->removeWidget(widget);
    ui->grid->addWidget(widget, row, column);
    // Qt hides a widget when its parent changes, so it must be shown explicitly after the move.
    widget->setVisible(true);
}

// The radii belong to cut and rounded corners; choosing one shows the
// stored radii again.
void ShapeStyleRows::ShowRadii(int cornerStyle)
{
    // Both conditions are needed: a shape with only the Join bit uses the same combo box but has
    // no radii.
    const bool shown = (m_Rows & CornerShape) && (cornerStyle == BasicShapeData::CutCorners
                                                  || cornerStyle == BasicShapeData::RoundedCorners);
    for (QWidget* widget : {static_cast<QWidget*>(ui->lbXCurveRadius), static_cast<QWidget*>(ui->spinXCurveRadius),
                            static_cast<QWidget*>(ui->lbYCurveRadius), static_cast<QWidget*>(ui->spinYCurveRadius)})
        widget->setVisible(shown);
    // Before Bind there are no radii to show, so only the visibility is set.
    if (shown && m_Data) {
        ui->spinXCurveRadius->setValue(m_Data->xRadius);
        ui->spinYCurveRadius->setValue(m_Data->yRadius);
    }
}

void ShapeStyleRows::PickColour(QWidget* button, const std::function<void(const QColor&)>& store)
{
    QColor colour;
    // When the chooser returns false, nothing is stored and no change is announced.
    if (!DialogKit::PickColour(window(), button, &colour))
        return;
    // Stored before the signal, so whoever handles changed already finds the new colour in the
    // data.
    store(colour);
    emit changed();
}
