#include "Frame.h"

#include "DirectFill.h"
#include "OpaqueFill.h"
#include "PageRim.h"
#include "PictureBound.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "SystemMenu.h"
#include "Utility.h"
#include "WinControl.h"

#include <QDataStream>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <optional>

Frame::Frame(QDataStream& stream, QWidget* parent)
    : QWidget(parent)
    , m_ScreenType(g_PublicFnc.GetScreenType())
    , m_SystemMenu(g_PublicFnc.GetEnSystemMenu())
    , m_PressTime(g_PublicFnc.GetSystemMenuPressTime())
{
    stream >> m_Plain;
    if (m_Plain) {
        stream >> StreamRead::Checked(m_Brush);
    } else {
        QString stored;
        stream >> stored;
        m_PicturePath = PicturePath(stored);
        if (!m_PicturePath.isEmpty() && PictureBound::Fits(m_PicturePath))
            m_Picture.load(m_PicturePath);
    }
    QSize size = g_PublicFnc.ScreenSize();
    if (!g_PublicFnc.Ishorizontal())
        size.transpose();
    setGeometry(QRect(QPoint(0, 0), size));
    // A page that paints every pixel opaquely in both flash phases hides the
    // host window: an object that changes on it then repaints the page
    // under it, not the host under the page as well.
    setAttribute(Qt::WA_OpaquePaintEvent, CoversPage());
}

bool Frame::CoversPage() const
{
    if (g_PublicFnc.UsFAlarm() && !OpaqueFill::Opaque(g_PublicFnc.GetAFColor()))
        return false;
    if (m_Plain)
        return OpaqueFill::Opaque(m_Brush);
    return !m_Picture.isNull() && !m_Picture.hasAlphaChannel();
}

bool Frame::PlainWithin(const QRect& rect, QBrush& brush) const
{
    const bool flash = g_PublicFnc.InFAlarm();
    if (!flash && !m_Plain)
        return false;
    brush = flash ? QBrush(g_PublicFnc.GetAFColor(), Qt::SolidPattern) : m_Brush;
    // the outline's pixels along the page's edges are the default pen's
    return brush.style() == Qt::SolidPattern && OpaqueFill::Opaque(brush)
        && QRect(QPoint(0, 0), size()).adjusted(1, 1, -1, -1).contains(rect);
}

bool Frame::OutlinedWithin(const QRect& rect, QBrush& brush, QPixmap& part) const
{
    const bool flash = g_PublicFnc.InFAlarm();
    if (!flash && !m_Plain)
        return false;
    brush = flash ? QBrush(g_PublicFnc.GetAFColor(), Qt::SolidPattern) : m_Brush;
    const QRect page(QPoint(0, 0), size());
    if (brush.style() != Qt::SolidPattern || !OpaqueFill::Opaque(brush) || !page.contains(rect) || !PartFits(rect))
        return false;
    // the pen a painter begun on the page takes, which draws its outline
    const QPen pen(palette().brush(foregroundRole()), 1);
    if (pen.brush().style() != Qt::SolidPattern || !OpaqueFill::Opaque(pen.brush()))
        return false;
    const qint32 fields[] = {page.width(), page.height(), rect.x(), rect.y(), rect.width(), rect.height()};
    const QRgb colours[] = {brush.color().rgba(), pen.color().rgba()};
    QByteArray key(1, 'F');
    key.append(reinterpret_cast<const char*>(fields), sizeof fields);
    key.append(reinterpret_cast<const char*>(colours), sizeof colours);
    // the page's fill and outline as its paint draws them there
    part = KeptPart(key, rect, brush.color(), [&](QPainter& painter) {
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.drawRect(page);
    });
    return true;
}

QString Frame::PicturePath(const QString& stored)
{
    static const QLatin1String prefix("./RunTime/");
    if (!stored.startsWith(prefix) || stored.contains(QLatin1String("/../")) || stored.endsWith(QLatin1String("/..")))
        return QString();
    return Utility::s_HMIPath + stored.mid(1);
}

void Frame::slotMouseRelease()
{
    if (m_PressTimer)
        m_PressTimer->stop();
}

void Frame::slotTimeOut()
{
    if (m_PressTimer)
        m_PressTimer->stop();
    SystemMenu::Run();
    update();
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    g_WinControl.ScreenSaverPress();
    const QPoint p = event->pos();
    if (!m_SystemMenu || p.x() < width() - CornerSize || p.x() > width() || p.y() < 0 || p.y() > CornerSize)
        return;
    if (!m_PressTimer) {
        m_PressTimer = new QTimer(this);
        connect(m_PressTimer, &QTimer::timeout, this, &Frame::slotTimeOut);
    }
    PublicFnc::TouchBell();
    m_PressTimer->start(int(m_PressTime) * 1000);
}

void Frame::mouseReleaseEvent(QMouseEvent*)
{
    slotMouseRelease();
}

QPen Frame::PainterPen() const
{
    // as a painter is begun on the page: from its palette, asked again only
    // when that changes
    static qint64 s_Palette = 0;
    static QPalette::ColorRole s_Role = QPalette::NoRole;
    static QPen s_Pen;
    const QPalette& palette = this->palette();
    if (palette.cacheKey() != s_Palette || foregroundRole() != s_Role || s_Role == QPalette::NoRole) {
        QImage pixel(1, 1, QImage::Format_RGB32);
        QPainter painter(&pixel);
        initPainter(&painter);
        s_Pen = painter.pen();
        s_Palette = palette.cacheKey();
        s_Role = foregroundRole();
    }
    return s_Pen;
}

void Frame::paintEvent(QPaintEvent* event)
{
    const QRect page(QPoint(0, 0), size());
    const bool flash = g_PublicFnc.InFAlarm();
    const bool filled = flash || m_Plain;
    const QBrush brush = flash ? QBrush(g_PublicFnc.GetAFColor(), Qt::SolidPattern) : m_Brush;
    const QRect inner = page.adjusted(1, 1, -1, -1);
    const QRegion& region = event->region();
    // Within the outline of a page of one opaque colour the parts are
    // written straight into the image the page is painted into, where that
    // can be done (DirectFill); the painter is begun only for what is left.
    QPoint redirection;
    QImage* direct = filled && brush.style() == Qt::SolidPattern
                         ? DirectFill::Target(redirected(&redirection), brush.color())
                         : nullptr;
    if (direct)
        NotePaint(direct, -redirection);
    std::optional<QPainter> painter;
    const auto paint = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(this);
            NotePaint(*painter);
            if (filled)
                painter->setBrush(brush);
        }
        return *painter;
    };
    // Within the page's outline (the default pen's lines along its edges)
    // a part is only the brush or the picture pixel for pixel, and a kept
    // rim paints only within the part: either changes no pixel outside it.
    // Through a clip of the part alone the painter fills or copies it row
    // by row at full speed, where through the clip of the whole region Qt
    // set up it passes every row through that region's spans. Setting that
    // clip intersects the whole region again, though: it pays on the few
    // large parts a moving object uncovers, while on the many small parts
    // of a busy refresh (one or more for each object that changed) those
    // intersections cost several times the fills. (A region of one
    // rectangle is that clip already.)
    std::optional<QPen> pen;
    const bool pictureAsIs = !filled && m_Picture.size() == page.size();
    const bool clipParts = region.rectCount() > 1 && region.rectCount() <= ClippedPartsAtMost;
    bool clipped = false;
    const auto clipTo = [&paint, &clipped](const QRect& part, bool own) {
        if (own) {
            paint().setClipRect(part);
            clipped = true;
        } else if (clipped) {
            paint().setClipping(false);
            clipped = false;
        }
    };
    // Many parts of one opaque colour, or of the page's picture as it is,
    // are filled or copied together where they lie within the outline:
    // their bounding rectangle through the region's clip passes over each
    // of their rows once, which costs less than a fill of each part. The
    // parts on the edges inside that rectangle are painted again after it,
    // which only an opaque colour bears; brushes whose pixels could depend
    // on the rectangle filled (gradients) are filled part by part too.
    const bool together = !direct && region.rectCount() > ClippedPartsAtMost
                          && (filled ? brush.style() == Qt::SolidPattern && OpaqueFill::Opaque(brush) : pictureAsIs);
    if (together) {
        QRect within;
        for (const QRect& part : region) {
            if (!filled || inner.contains(part))
                within |= part;
        }
        if (filled)
            paint().fillRect(within, brush);
        else
            paint().drawPixmap(within.topLeft(), m_Picture, within);
    }
    for (const QRect& part : region) {
        if (filled ? inner.contains(part) : pictureAsIs) {
            if (together)
                continue;
            if (direct) {
                DirectFill::Fill(*direct, part.translated(-redirection), brush.color());
                continue;
            }
            clipTo(part, clipParts);
            if (filled)
                paint().fillRect(part, brush);
            else
                paint().drawPixmap(part.topLeft(), m_Picture, part);
            continue;
        }
        // A part on the edges of a page of one opaque colour: its fill and
        // the kept runs of the edges it takes in. Otherwise the page drawn
        // whole through a clip of the part.
        const auto onEdges = [&](const QRect& edgePart) {
            if (filled) {
                clipTo(edgePart, clipParts);
                if (PageRim::Paint(paint(), page.size(), brush, edgePart))
                    return;
            }
            clipTo(edgePart, true);
            if (filled)
                paint().drawRect(page);
            else
                paint().drawPixmap(page, m_Picture);
        };
        if (!direct || inner.isEmpty()) {
            onEdges(part);
            continue;
        }
        // Written straight, the part within the outline is filled several
        // times faster than by the painter (a frame change paints the whole
        // page, most of it so); its rows and columns on the page's edges
        // are left to the painter only where no kept rim gives them.
        // A part across all the rows of the image (a whole page's) is filled
        // with its edges: one run of memory, which Qt fills in one go, at
        // well under the time of its rows filled one by one; its edges are
        // drawn over it next, every pixel of them.
        const QRect onImage = part.translated(-redirection);
        const bool wholeRows = onImage.left() == 0 && onImage.width() == direct->width()
                               && direct->bytesPerLine() == qsizetype(direct->width()) * (direct->depth() / 8);
        const QRect within = wholeRows ? part : part & inner;
        if (!within.isEmpty())
            DirectFill::Fill(*direct, within.translated(-redirection), brush.color());
        const QRect edges[] = {
            part & QRect(0, 0, page.width(), 1),
            part & QRect(0, inner.top(), 1, inner.height()),
            part & QRect(inner.right() + 1, inner.top(), 1, inner.height()),
            part & QRect(0, inner.bottom() + 1, page.width(), 1),
        };
        // and those rows and columns too, where the kept rim gives them
        for (const QRect& edge : edges) {
            if (edge.isEmpty())
                continue;
            if (!pen)
                pen = PainterPen();
            if (!PageRim::Put(*direct, -redirection, page.size(), brush, *pen, edge))
                onEdges(edge);
        }
    }
}
