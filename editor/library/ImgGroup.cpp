/*
 * Draws a group cell: the first state's picture, with the group number and the state count, taken
 * from the list at paint time, below it.
 */
#include "ImgGroup.h"

#include "ImgItem.h"
#include "Utility.h"

#include <QPainter>

ImgGroup::ImgGroup(const QString& name, const QRectF& rect, QGraphicsItem* parent)
    : QObject(nullptr), QGraphicsRectItem(rect, parent), name(name)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // The painted cell is kept and reused, so a change to groupNo, states or the first picture
    // needs an update() to show.
    setCacheMode(QGraphicsItem::ItemCoordinateCache, QSize(qRound(rect.width()), qRound(rect.height())));
}

ImgGroup::~ImgGroup() = default;

void ImgGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    stateCount = quint16(states.size());
    if (!states.isEmpty() && states.first())
        Utility::DrawPic(painter, QRectF(15, 0, 60, 60), states.first()->imgPath, states.first()->isSvg);
    painter->drawText(QRectF(0, 65, 90, 20), Qt::AlignCenter, tr("编号：%1").arg(groupNo));
    painter->drawText(QRectF(0, 85, 90, 20), Qt::AlignCenter, tr("状态数：%1").arg(stateCount));
    ImgItem::PaintSelectionFrame(painter, this);
}
