// The clipboard form of objects: their project records one after another.
#include "Frame.h"

#include "PanelFormat.h"
#include "ShapeOps.h"
#include "Utility.h"

#include <QDataStream>

// ReadPastedRecords has to read these bytes back, so both sides pin their stream the same way
// before the first record.
QByteArray Frame::WriteItemRecords(const QList<QGraphicsItem*>& items)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(stream);
    for (QGraphicsItem* item : items)
        WithShapeOps(item, [&](auto* shape) { shape->SaveToStream(stream); });
    return bytes;
}

bool Frame::ReadPastedRecords(const QByteArray& bytes, QList<QGraphicsItem*>& items)
{
    QDataStream stream(bytes);
    PanelFormat::Pin(stream);
    QList<QGraphicsItem*> read;
    if (PasteItems(stream, read, MaxPastedObjects)) {
        items.append(read);
        return true;
    }
    // PasteItems puts each object on the screen as soon as its record is read, so a failure at the
    // third record leaves two behind; they go again here, and the caller's list stays untouched.
    for (QGraphicsItem* item : qAsConst(read)) {
        removeItem(item);
        delete item;
    }
    Utility::ShowMessage(tr("剪贴板中的图元数据无法读取，未粘贴任何图元！"), 2);
    return false;
}
