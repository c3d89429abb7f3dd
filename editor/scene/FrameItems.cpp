#include "Frame.h"

#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "GraphicsItemGroup.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "SizeHandleRect.h"
#include "UiService.h"
#include "Utility.h"

#include <QDataStream>

namespace FrameItems {

// The recipe display table: its records cannot be pasted.
constexpr qint32 RecipeShowTableType = QGraphicsItem::UserType + 44;

// A new object of `type` that has read its record, or null (and the stream
// marked corrupt) when the type has no constructor or the record is unusable.
// Groups are not handed to it.
QGraphicsItem* ReadSingle(qint32 type, QDataStream& stream, const RecordContext& context)
{
    QGraphicsItem* item = ObjectTypeRegistry::Create(type);
    auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
    if (!shape) {
        delete item;
        stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    if (shape->LoadFromStream(stream, context) != 0 || stream.status() != QDataStream::Ok) {
        delete item;
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return nullptr;
    }
    return item;
}

// Puts the object and, for a group, every member below it into the type
// lists of the open project's frame editor.
void Register(QGraphicsItem* item)
{
    if (!g_HMI || !g_HMI->editForm)
        return;
    if (dynamic_cast<QGraphicsItemGroup*>(item)) {
        for (QGraphicsItem* child : item->childItems()) {
            if (child->type() != SizeHandleRect::Type)
                Register(child);
        }
    }
    g_HMI->editForm->AddToControlList(item);
}

void ReportDamaged(qint32 type)
{
    Utility::ShowMessage(Frame::tr("图元记录(类型号%1)无法读取，画面中其后的图元未能载入！").arg(type), 2);
}

// The object and every object inside it.
int CountObjects(const QGraphicsItem* item)
{
    int count = 1;
    if (const auto* group = dynamic_cast<const GraphicsItemGroup*>(item)) {
        for (const QGraphicsItem* member : group->Members())
            count += CountObjects(member);
    }
    return count;
}

// Reads records to the end of the stream into `frame`; with `pasting`,
// recipe display tables are dropped and the user is told. More than
// `maxObjects` objects (group members included) end the reading as a
// damaged record does.
bool ReadAll(Frame* frame, QDataStream& stream, QList<QGraphicsItem*>& items, bool pasting, int maxObjects,
             const RecordContext& context)
{
    int objects = 0;
    while (!stream.atEnd()) {
        qint32 type = 0;
        stream >> type;
        QGraphicsItem* item = nullptr;
        if (stream.status() == QDataStream::Ok)
            item = type == GraphicsItemGroup::Type ? frame->LoadGroup(stream, context) : ReadSingle(type, stream, context);
        if (item)
            objects += CountObjects(item);
        if (objects > maxObjects) {
            delete item;
            stream.setStatus(QDataStream::ReadCorruptData);
            Utility::ShowMessage(Frame::tr("图元超过%1个，其后的图元未能载入！").arg(maxObjects), 2);
            return false;
        }
        if (!item || stream.status() != QDataStream::Ok) {
            delete item;
            stream.setStatus(QDataStream::ReadCorruptData);
            ReportDamaged(type);
            return false;
        }
        if (pasting && type == RecipeShowTableType) {
            delete item;
            UiService::Information(UiService::MainWindow(), Frame::tr("提示"),
                                   Frame::tr("<配方显示表>控件拷贝失败,请新建控件"));
            continue;
        }
        frame->addItem(item);
        Register(item);
        items.append(item);
    }
    return true;
}

} // namespace FrameItems

GraphicsItemGroup* Frame::LoadGroup(QDataStream& stream, const RecordContext& context)
{
    return GraphicsItemGroup::ReadGroupRecord(
        stream, [&context](qint32 type, QDataStream& s) { return FrameItems::ReadSingle(type, s, context); });
}

bool Frame::LoadItems(QDataStream& stream, const RecordContext& context)
{
    QList<QGraphicsItem*> items;
    return FrameItems::ReadAll(this, stream, items, false, INT_MAX, context);
}

bool Frame::PasteItems(QDataStream& stream, QList<QGraphicsItem*>& items, int maxObjects)
{
    // Copied objects are in the editor's own version.
    return FrameItems::ReadAll(this, stream, items, true, maxObjects, RecordContext::ForEditor());
}

