/*
 * Draws a register's address as a small red label, over a white box if asked.
 */
#include "common/AddrLabel.h"

#include "StcAddr.h"
#include "Utility.h"

#include <QFontMetrics>
#include <QPainter>

void AddrLabel::Paint(QPainter* painter, const QRectF& rect, const StcAddr& addr, bool whiteBox)
{
    const QString text = Utility::GetAddrText(addr);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(9);
    // The box is measured in the font the text is drawn in, and filled first because filling later
    // would cover the text.
    if (whiteBox) {
        const QFontMetrics metrics(font);
        const int width = qMin(metrics.horizontalAdvance(text), int(rect.width()));
        const int height = qMin(metrics.height(), int(rect.height()));
        painter->fillRect(QRect(int(rect.x()), int(rect.y()), width, height), Qt::white);
    }
    painter->setFont(font);
    painter->setPen(QColor(255, 25, 25));
    painter->drawText(rect, text);
}
