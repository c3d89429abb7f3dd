#include "locus/LocusZoomButton.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

namespace {

// the corners' radius of the face, in pixels
constexpr qreal Radius = 5;

// The face's outline as the style sheet's rounded border traced it: the
// arcs' boxes from the rectangle's far edges (x + width), so the face keeps
// the same half pixels at its right and bottom edges.
QPainterPath Face(const QRect& r)
{
    const QRectF rect(r);
    const qreal left = rect.x(), top = rect.y(), right = rect.right(), bottom = rect.bottom();
    const qreal d = 2 * Radius;
    QPainterPath path;
    path.moveTo(left + Radius, top);
    path.lineTo(right - Radius, top);
    path.arcTo(right - d, top, d, d, 90, -90);
    path.lineTo(right, bottom - Radius);
    path.arcTo(right - d, bottom - d, d, d, 0, -90);
    path.lineTo(left + Radius, bottom);
    path.arcTo(left, bottom - d, d, d, 270, -90);
    path.lineTo(left, top + Radius);
    path.arcTo(left, top, d, d, 180, -90);
    return path;
}

} // namespace

LocusZoomButton::LocusZoomButton(const QString& text, const QColor& face, const QColor& sign, QWidget* parent)
    : QPushButton(text, parent)
    , m_Face(face)
{
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::ButtonText, sign);
    setPalette(colours);
    setFocusPolicy(Qt::NoFocus);
}

void LocusZoomButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Face(rect()), isDown() ? QColor(0, 128, 0) : m_Face);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect();
    // the sign stays where it is while held
    option.state &= ~(QStyle::State_Sunken | QStyle::State_On);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}
