/*
 * Builds faces from record bytes through the factory and paints them into images whose pixels a
 * test can count. Build and Face cover the reading, Render paints a face on plain white, and
 * OneColourScreen paints it above a coloured ground and other widgets. TurnPhase moves the global
 * flicker state, which stays turned for whatever runs next.
 */
#include "FaceTesting.h"

#include "PanelFiles.h"
#include "PanelFormat.h"
#include "PicturedObject.h"
#include "PublicFnc.h"
#include "faces/BaseLampFnc.h"
#include "faces/FacePicture.h"

#include <QPainter>

namespace FaceTesting {

Built Build(const QByteArray& record)
{
    // The extra byte shows how far the factory read: after a short read it is not the next and
    // last byte, after a long one it is already gone.
    const QByteArray bytes = record + char(Sentinel);
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    Built built;
    BaseLampFnc* face = nullptr;
    built.outcome = NewLampFnc(s, face);
    built.face.reset(face);
    // Taken before the sentinel is read, so it tells of the factory's reading alone.
    built.status = s.status();
    quint8 rest = 0;
    s >> rest;
    built.exact = s.status() == QDataStream::Ok && rest == Sentinel && s.atEnd();
    return built;
}

std::unique_ptr<BaseLampFnc> Face(const std::function<void(QDataStream&)>& write)
{
    Built built = Build(PanelFiles::Bytes(write));
    // The outcome is not looked at; an inexactly read face is deleted with built.
    return built.exact ? std::move(built.face) : nullptr;
}

QImage Render(const std::function<void(QPainter&, const QRectF&)>& paint, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

QImage Render(BaseLampFnc& face, QSize size)
{
    return Render([&](QPainter& p, const QRectF& r) { face.Draw(&p, r); }, size);
}

int Count(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Only exact matches count, so blended pixels at smoothed edges are left out.
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    }
    return n;
}

bool Blank(const QImage& image)
{
    return Count(image, Qt::white) == image.width() * image.height();
}

OneColourScreen::OneColourScreen(const QColor& c, const QRect& place, QSize size)
    : colour(c)
    , m_Owner(new QWidget(this))
{
    resize(size);
    m_Owner->setGeometry(place);
}

bool OneColourScreen::PlainWithin(const QRect& rect, QBrush& brush) const
{
    // A rectangle partly off the screen is refused too, and brush is then left as it was.
    if (!plain || !this->rect().contains(rect))
        return false;
    brush = QBrush(colour);
    return true;
}

QImage OneColourScreen::Paint(BaseLampFnc& face, bool picture)
{
    QImage image(size(), QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    // the screen paints itself under its children, as a page does
    NotePaint(painter);
    for (const QObject* child : children()) {
        // Qt lists child widgets from the bottom of the stack up, so those from the owner on do
        // not lie under it.
        if (child == m_Owner)
            break;
        const auto* under = qobject_cast<const QWidget*>(child);
        // A child counts as visible only while the screen itself is shown.
        if (!under || !under->isVisible())
            continue;
        const auto* pictured = dynamic_cast<const PicturedObject*>(under);
        const QPixmap shown = pictured ? pictured->ShownPicture() : QPixmap();
        if (shown.isNull())
            painter.fillRect(under->geometry(), Qt::black);
        else
            painter.drawPixmap(under->pos(), shown);
    }
    // Only now, since the widgets above were placed in the screen's coordinates and the face draws
    // from (0, 0).
    painter.translate(m_Owner->pos());
    DrawOnOwner(painter, face, picture);
    return image;
}

QImage OneColourScreen::PaintAlone(BaseLampFnc& face, bool picture) const
{
    QImage image(m_Owner->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawOnOwner(painter, face, picture);
    return image;
}

void OneColourScreen::DrawOnOwner(QPainter& painter, BaseLampFnc& face, bool picture) const
{
    const QRectF rect(QPointF(0, 0), m_Owner->size());
    if (picture)
        FacePicture::Draw(&painter, rect, face, m_Owner);
    else
        face.Draw(&painter, rect);
}

void TurnPhase()
{
    // period 10: every 11 calls
    const bool before = g_PublicFnc.GetFlick();
    // Waiting for the change, not counting calls, works from any point of the period.
    while (g_PublicFnc.GetFlick() == before)
        g_PublicFnc.Refresh100ms();
}

} // namespace FaceTesting
