// The face look's frame shapes and its picture.
#include "PaintLamp.h"

#include "OpaqueFill.h"
#include "PanelLog.h"
#include "PictureBound.h"
#include "PictureScramble.h"
#include "WholePixels.h"
#include "WinControl.h"

#include <QFile>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace PaintLampBack {

// Grey levels of the bevel bands, top, left, bottom, right.
struct Bands
{
    int top, left, bottom, right;
};

// The outline lines a bevelled shape draws over its bands.
enum Lines : unsigned {
    LeftEdge = 1,
    TopEdge = 2,
    RightEdge = 4,
    BottomEdge = 8,
    InnerTopBottom = 16,
    ShortTopEdge = 32,   // the top edge starts at x + w/20
};

// The bevelled shapes: the band fraction (20: 1/20, 10: 1/10), the greys
// and the lines.
struct Bevel
{
    unsigned char shape;
    int part;
    Bands bands;
    unsigned lines;
};

constexpr Bevel Bevels[] = {
    {5, 20, {140, 163, 117, 71}, LeftEdge | ShortTopEdge | RightEdge},
    {6, 20, {232, 255, 71, 23}, LeftEdge | TopEdge | RightEdge | BottomEdge},
    {7, 10, {140, 163, 140, 94}, TopEdge | BottomEdge},
    {8, 10, {232, 255, 163, 140}, LeftEdge | TopEdge | RightEdge | BottomEdge},
    {9, 10, {232, 255, 71, 23}, TopEdge | BottomEdge},
    {10, 10, {140, 117, 232, 255}, TopEdge | BottomEdge},
    {11, 10, {71, 23, 232, 255}, TopEdge | BottomEdge},
    {12, 20, {71, 23, 232, 255}, LeftEdge | RightEdge | InnerTopBottom},
    {16, 20, {232, 255, 232, 255}, LeftEdge | RightEdge | InnerTopBottom},
};

const Bevel* FindBevel(unsigned char shape)
{
    for (const Bevel& bevel : Bevels) {
        if (bevel.shape == shape)
            return &bevel;
    }
    return nullptr;
}

void Fill(QPainter* painter, const QBrush& brush)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
}

// The rectangle in the brush, as drawRect fills it after Fill. drawRect
// takes a QRectF through the scan converter, however whole its edges; a
// rectangle of whole pixels under a painter that shifts by whole pixels
// only goes the quick way of fillRect, which covers the same pixels.
void FillRect(QPainter* painter, const QRectF& r, const QBrush& brush)
{
    Fill(painter, brush);
    const QTransform& t = painter->deviceTransform();
    if (WholePixels::ShiftsOnly(t) && WholePixels::Whole(r.x()) && WholePixels::Whole(r.y())
        && WholePixels::Whole(r.width()) && WholePixels::Whole(r.height()))
        painter->fillRect(r.toRect(), brush);
    else
        painter->drawRect(r);
}

void DrawBevel(QPainter* painter, const Bevel& bevel, const QRectF& r, const QRectF& inner, const QBrush& brush,
               const QColor& frame)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal a = w / bevel.part, b = h / bevel.part;
    const QPolygonF top({{x, y}, {x + a, y + b}, {x + w - a, y + b}, {x + w, y}});
    const QPolygonF left({{x, y}, {x + a, y + b}, {x + a, y + h - b}, {x, y + h}});
    const QPolygonF bottom({{x, y + h}, {x + a, y + h - b}, {x + w - a, y + h - b}, {x + w, y + h}});
    const QPolygonF right({{x + w, y + h}, {x + w - a, y + h - b}, {x + w - a, y + b}, {x + w, y}});
    const std::pair<const QPolygonF*, int> bands[] = {
        {&top, bevel.bands.top}, {&left, bevel.bands.left}, {&bottom, bevel.bands.bottom}, {&right, bevel.bands.right}};
    for (const auto& band : bands) {
        Fill(painter, QColor(band.second, band.second, band.second));
        painter->drawPolygon(*band.first);
    }
    Fill(painter, brush);
    painter->drawRect(inner);
    painter->setPen(QPen(frame, 1));
    if (bevel.lines & LeftEdge)
        painter->drawLine(QPointF(x, y), QPointF(x, y + h));
    if (bevel.lines & TopEdge)
        painter->drawLine(QPointF(x, y), QPointF(x + w, y));
    if (bevel.lines & ShortTopEdge)
        painter->drawLine(QPointF(x + w / 20, y), QPointF(x + w, y));
    if (bevel.lines & RightEdge)
        painter->drawLine(QPointF(x + w, y), QPointF(x + w, y + h));
    if (bevel.lines & BottomEdge)
        painter->drawLine(QPointF(x, y + h), QPointF(x + w, y + h));
    if (bevel.lines & InnerTopBottom) {
        painter->drawLine(QPointF(x + a, y + b), QPointF(x + w - a, y + b));
        painter->drawLine(QPointF(x + a, y + h - b), QPointF(x + w - a, y + h - b));
    }
}

// Shapes 13 to 15 and 17, 18: a framed fill with a raised or sunken edge
// drawn inside, lines of width `pen` shortened by `step` where they meet.
void DrawEdge(QPainter* painter, const QRectF& r, int part, bool raised, qreal pen, qreal step)
{
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal a = w / part, b = h / part;
    const QColor first = raised ? Qt::white : Qt::black;
    const QColor second = raised ? Qt::black : Qt::white;
    painter->setPen(QPen(QBrush(first), pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(x + a, y + b), QPointF(x + w - a - step, y + b));
    painter->drawLine(QPointF(x + a, y + b), QPointF(x + a, y + h - b));
    painter->setPen(QPen(QBrush(second), pen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(x + a + step, y + h - b), QPointF(x + w - a, y + h - b));
    painter->drawLine(QPointF(x + w - a, y + b), QPointF(x + w - a, y + h - b));
}

// The picture's box in rect: the whole rect when stretched, else a quarter
// of it placed in a cell of a 3 x 3 grid, margin percent from the edges.
QRectF PictureBox(const QRectF& r, bool stretch, qint8 position, quint8 margin)
{
    if (stretch)
        return r;
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const qreal mx = margin * w / 100, my = margin * h / 100;
    const qreal lefts[] = {x + mx, x + w / 4, x + w / 2 - mx};
    const qreal tops[] = {y + my, y + h / 4, y + h / 2 - my};
    const int cell = position >= 0 && position <= 8 ? position : 4;
    return QRectF(lefts[cell % 3], tops[cell / 3], w / 2, h / 2);
}

// The bytes of a picture file: those of the system library restored from
// their stored form. False when a file of the system library does not open
// (it is tried again at the next paint); any other file that does not open
// gives no bytes and is not tried again.
bool ReadPicture(const QString& path, bool system, QByteArray& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return !system;
    picture = system ? PictureScramble::Unscramble(file.readAll()) : file.readAll();
    return true;
}

const QString SystemLibrary = QStringLiteral("SysPiclib");

} // namespace PaintLampBack

void PaintLamp::DrawShape(QPainter* painter, unsigned char shape, const QRectF& r, const QRectF& inner,
                          const QBrush& brush)
{
    using namespace PaintLampBack;
    const QBrush frame(m_FrameColor);
    if (const Bevel* bevel = FindBevel(shape)) {
        DrawBevel(painter, *bevel, r, inner, brush, m_FrameColor);
        return;
    }
    switch (shape) {
    case 0: case 13: case 14: case 15: case 17: case 18:
        FillRect(painter, r, frame);
        FillRect(painter, inner, brush);
        if (shape == 13 || shape == 15)
            DrawEdge(painter, r, 10, shape == 13, 1, 1);
        else if (shape == 14)
            DrawEdge(painter, r, 20, false, 1, 1);
        else if (shape != 0)
            DrawEdge(painter, r, 20, shape == 17, 3.5, 3.5);
        break;
    case 1:
        FillRect(painter, r, brush);
        break;
    case 2:
        Fill(painter, frame);
        painter->drawRoundedRect(r, 10, 10);
        Fill(painter, brush);
        painter->drawRoundedRect(inner, 8, 8);
        break;
    case 3:
        Fill(painter, brush);
        painter->drawRoundedRect(r, 10, 10);
        break;
    case 4:
        Fill(painter, frame);
        painter->drawEllipse(r);
        Fill(painter, brush);
        painter->drawEllipse(inner);
        break;
    case 19:
        Fill(painter, brush);
        painter->drawEllipse(r);
        break;
    default:
        break;
    }
}

void PaintLamp::DrawBack(QPainter* painter, unsigned char shape, QRectF rect, QRectF inner, QBrush brush)
{
    painter->setPen(Qt::NoPen);
    if (brush.style() != Qt::NoBrush)
        DrawShape(painter, shape, rect, inner, brush);
    if (!m_PicturePath.isEmpty())
        DrawImage(painter, inner);
}

void PaintLamp::DrawBack(QPainter* painter, unsigned char shape, QRectF rect, QRectF inner)
{
    DrawBack(painter, shape, rect, inner, m_BackBrush);
}

bool PaintLamp::BackCovers(unsigned char shape, const QBrush& brush) const
{
    // without a brush no shape is drawn at all
    if (brush.style() == Qt::NoBrush)
        return false;
    switch (shape) {
    case 1:
        return OpaqueFill::Opaque(brush);
    // the whole rectangle in the frame colour first, the rest over it
    case 0: case 13: case 14: case 15: case 17: case 18:
        return OpaqueFill::Opaque(m_FrameColor);
    default:
        return false;
    }
}

bool PaintLamp::SplitPicturePath(QString& folder, QString& name, bool& leaves) const
{
    leaves = false;
    const QStringList parts = m_PicturePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    // a picture of a panel file never reads outside the runtime's folders
    if (parts.contains(QStringLiteral(".."))) {
        leaves = true;
        return false;
    }
    folder = parts.at(parts.size() - 2);
    name = parts.last();
    return true;
}

bool PaintLamp::PictureSplit(bool quiet) const
{
    // the path splits the same way at every paint
    if (m_PictureSplit == 0) {
        bool leaves = false;
        const bool split = SplitPicturePath(m_PictureFolder, m_PictureName, leaves);
        if (leaves) {
            // told when the look is first drawn: a look never shown says
            // nothing of its picture
            if (quiet)
                return false;
            WarnOnce(lcScreens(),
                     QStringLiteral("picture %1 leaves the runtime's folders: not shown").arg(m_PicturePath));
        }
        m_PictureSplit = split ? 1 : -1;
    }
    return m_PictureSplit > 0;
}

bool PaintLamp::PictureSettled() const
{
    if (m_PicturePath.isEmpty() || !PictureSplit())
        return true;
    // the caches hold a picture, or its failure to load, for the run
    QSvgRenderer* renderer = nullptr;
    QPixmap pixmap;
    return m_Vector ? g_WinControl.GetSVGmap(m_PictureName, renderer) : g_WinControl.GetPixmap(m_PictureName, pixmap);
}

void PaintLamp::DrawImage(QPainter* painter, QRectF rect)
{
    using namespace PaintLampBack;
    if (m_PicturePath.isEmpty())
        return;
    if (!PictureSplit())
        return;
    const QString& folder = m_PictureFolder;
    const QString& name = m_PictureName;
    const QRectF box = PictureBox(rect, m_Stretch, m_PicturePosition, m_PictureMargin);
    // the caches are keyed by the file name alone
    QSvgRenderer* renderer = nullptr;
    QPixmap pixmap;
    const bool cached = m_Vector ? g_WinControl.GetSVGmap(name, renderer) : g_WinControl.GetPixmap(name, pixmap);
    if (!cached) {
        QByteArray picture;
        if (!ReadPicture(m_PicturePath, folder == SystemLibrary, picture)) {
            WarnOnce(lcScreens(), QStringLiteral("picture %1 does not open").arg(m_PicturePath));
            return;
        }
        bool loaded = false;
        if (m_Vector) {
            renderer = new QSvgRenderer(picture);
            loaded = renderer->isValid();
            g_WinControl.SetSVGMap(name, renderer);
        } else {
            loaded = PictureBound::FitsData(picture) && pixmap.loadFromData(picture);
            g_WinControl.SetPixmapMap(name, pixmap);
        }
        if (!loaded)
            WarnOnce(lcScreens(), QStringLiteral("picture %1 is no picture").arg(m_PicturePath));
    }
    if (m_Vector) {
        if (renderer->isValid())
            m_Rendered.Draw(painter, *renderer, box);
    } else if (!pixmap.isNull()) {
        const QRect whole(int(std::lround(box.x())), int(std::lround(box.y())), int(std::lround(box.width())),
                          int(std::lround(box.height())));
        painter->drawPixmap(whole, pixmap);
    }
}
