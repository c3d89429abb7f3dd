#include "Dialog.h"

#include "DirectFill.h"
#include "Frame.h"
#include "KeyBuff.h"
#include "MyTitleBar.h"
#include "ObjectFactory.h"
#include "OpaqueFill.h"
#include "StreamRead.h"
#include "WinControl.h"

#include <QCloseEvent>
#include <QDataStream>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace DialogHeader {

// Geometry a window file may hold: a damaged one must not make the
// widget's arithmetic overflow.
constexpr qint32 Limit = 32767;

bool InLimits(qint64 value)
{
    return value >= -Limit && value <= Limit;
}

bool Plausible(const QRect& rect)
{
    return InLimits(rect.left()) && InLimits(rect.top()) && InLimits(rect.right()) && InLimits(rect.bottom())
        && rect.right() >= rect.left() - 1 && rect.bottom() >= rect.top() - 1;
}

} // namespace DialogHeader

Dialog::Dialog(quint8 number, QDataStream& stream, QWidget* parent)
    : BaseDialog(parent)
    , m_Number(number)
{
    QRect rect;
    stream >> rect;
    // a window's picture on the screen is as large as the window
    if (stream.status() == QDataStream::Ok && (!DialogHeader::Plausible(rect) || !ObjectFactory::SizeFits(rect)))
        stream.setStatus(QDataStream::ReadCorruptData);
    if (stream.status() != QDataStream::Ok)
        return;
    setGeometry(rect);
    stream >> StreamRead::Checked(m_Brush);
    // Filled with an opaque brush (and outlined), the window covers all its
    // pixels: opened, moved or repainted, it lets Qt leave the frame and
    // the frame's objects under it unpainted.
    setAttribute(Qt::WA_OpaquePaintEvent, OpaqueFill::Opaque(m_Brush));
    stream >> m_TitleBarOn;
    if (m_TitleBarOn)
        stream >> m_Title;
    stream >> m_CloseButton >> m_Centred;
    qint32 x = 0, y = 0;
    if (m_Centred) {
        const int parentWidth = parent ? parent->width() : 0;
        const int parentHeight = parent ? parent->height() : 0;
        const int bar = m_TitleBarOn || m_CloseButton ? MyTitleBar::Height : 0;
        x = (parentWidth - width()) / 2;
        y = (parentHeight - height() - bar) / 2;
    } else {
        stream >> x >> y;
        if (!DialogHeader::InLimits(x) || !DialogHeader::InLimits(y))
            stream.setStatus(QDataStream::ReadCorruptData);
    }
    if (stream.status() == QDataStream::Ok)
        move(x, y);
}

void Dialog::InitTitle()
{
    // A kept bar is a new one's match with its close button shown: a new
    // bar's hidden button was never placed by its layout.
    InitTitleBar(m_CloseButton);
    m_TitleBar->SetTitleContent(m_Title, 9);
    if (!m_CloseButton)
        m_TitleBar->SetButtonType(ButtonNone);
    m_TitleBar->SetTitleWidth(width());
}

void Dialog::closeEvent(QCloseEvent* event)
{
    g_WinControl.SetDialog(m_Number, false);
    event->ignore();
}

void Dialog::mousePressEvent(QMouseEvent* event)
{
    // a keyboard or system dialog over the window keeps it where it is
    if (g_KeyBuff.GetSysKey() != KeyBuff::NoDialog || g_KeyBuff.OpenKey() != KeyBuff::NoKeyboard)
        return;
    m_Dragging = true;
    m_DragOffset = event->globalPos() - pos();
    raise();
}

void Dialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_Dragging)
        return;
    QPoint to = event->globalPos() - m_DragOffset;
    to.setX(qMax(to.x(), 0));
    to.setY(qMax(to.y(), 0));
    if (parentWidget()) {
        if (to.x() + width() > parentWidget()->width())
            to.setX(parentWidget()->width() - width());
        if (to.y() + height() > parentWidget()->height())
            to.setY(parentWidget()->height() - height());
    }
    move(to);
}

void Dialog::mouseReleaseEvent(QMouseEvent*)
{
    m_Dragging = false;
}

bool Dialog::PlainWithin(const QRect& rect, QBrush& brush) const
{
    if (m_Brush.style() != Qt::SolidPattern || !OpaqueFill::Opaque(m_Brush)
        || !QRect(QPoint(0, 0), size()).adjusted(1, 1, -1, -1).contains(rect))
        return false;
    brush = m_Brush;
    return true;
}

bool Dialog::OutlinedWithin(const QRect& rect, QBrush& brush, QPixmap& part) const
{
    const QRect whole(QPoint(0, 0), size());
    if (m_Brush.style() != Qt::SolidPattern || !OpaqueFill::Opaque(m_Brush) || !whole.contains(rect)
        || !PartFits(rect))
        return false;
    brush = m_Brush;
    const qint32 fields[] = {whole.width(), whole.height(), rect.x(), rect.y(), rect.width(), rect.height()};
    const QRgb colour = m_Brush.color().rgba();
    QByteArray key(1, 'D');
    key.append(reinterpret_cast<const char*>(fields), sizeof fields);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    part = KeptPart(key, rect, m_Brush.color(), [&](QPainter& painter) {
        for (const QRect& strip : Outline(whole.size()))
            painter.fillRect(strip, Qt::black);
    });
    return true;
}

std::array<QRect, 4> Dialog::Outline(const QSize& size)
{
    const int w = size.width(), h = size.height();
    return {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)};
}

void Dialog::paintEvent(QPaintEvent* event)
{
    // The window's rectangle filled with its brush and outlined with a
    // black pen two pixels wide: half of that pen lies outside, so the
    // outline is the window's outermost row and column of pixels on each
    // side. Drawn as the fill and four black strips over it, the same
    // pixels cost a fraction of a wide pen's stroke.
    const int w = width(), h = height();
    const QRect whole(0, 0, w, h);
    const std::array<QRect, 4> strips = Outline(size());
    const bool filled = m_Brush.style() != Qt::NoBrush;
    const QRegion& region = event->region();
    // A window of one opaque colour is nothing but fills of two colours:
    // where they can be written straight into the image the window is
    // painted into (DirectFill), each part of the region is its colour
    // within the outline and black on it, with no painter begun at all.
    if (filled && m_Brush.style() == Qt::SolidPattern && w > 0 && h > 0) {
        QPoint redirection;
        if (QImage* direct = DirectFill::Target(redirected(&redirection), m_Brush.color())) {
            NotePaint(direct, -redirection);
            const QRect inner = whole.adjusted(1, 1, -1, -1);
            for (const QRect& part : region) {
                DirectFill::Fill(*direct, (part & inner).translated(-redirection), m_Brush.color());
                for (const QRect& strip : strips)
                    DirectFill::Fill(*direct, (part & strip).translated(-redirection), Qt::black);
            }
            return;
        }
    }
    QPainter painter(this);
    NotePaint(painter);
    if (w <= 0 || h <= 0)
        return;
    // A gradient, pattern or picture is filled over the whole rectangle
    // through the clip Qt set up, as its pixels come out of that fill.
    if (filled && m_Brush.style() != Qt::SolidPattern) {
        painter.fillRect(whole, m_Brush);
        for (const QRect& strip : strips)
            painter.fillRect(strip, Qt::black);
        return;
    }
    // One colour is the same pixels however it is clipped: each part of
    // what is to be painted (the window less its opaque objects) is filled
    // and outlined on its own, instead of the whole rectangle and the four
    // whole strips passing their rows through the spans of the region Qt
    // clips to. A few parts are each filled through a clip of the part
    // alone, at full speed; the many small parts of a busy refresh through
    // the region's clip, as setting a clip intersects the whole region
    // again for every part. (A region of one rectangle is that clip
    // already.)
    const bool clipParts = region.rectCount() > 1 && region.rectCount() <= Frame::ClippedPartsAtMost;
    for (const QRect& part : region) {
        if (clipParts)
            painter.setClipRect(part);
        if (filled)
            painter.fillRect(part & whole, m_Brush);
        for (const QRect& strip : strips) {
            const QRect shown = part & strip;
            if (!shown.isEmpty())
                painter.fillRect(shown, Qt::black);
        }
    }
}
