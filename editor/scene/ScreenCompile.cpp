/*
 * Collects the steps for putting a screen into a panel file: finding its common screen, choosing
 * the objects, writing each record and closing the file. WriteFile frames the output and leaves
 * the content to its callback, while WriteObject prefers the writer registered for the object's
 * type and falls back on the object's own CompileToPanel.
 */
#include "ScreenCompile.h"

#include "AbstractShapeType.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "ObjectTypeRegistry.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "Utility.h"

#include <QDataStream>
#include <QGraphicsScene>

namespace ScreenCompile {

Frame* FindCommonScreen(const Frame* screen, const QList<Frame*>& list)
{
    if (screen->Prop().screenKind != 2 || screen->Prop().commonNo == -1)
        return nullptr;
    for (Frame* candidate : list) {
        // The first screen with this number decides: if its kind is not 1 the answer is null, and
        // later screens are not tried.
        if (candidate && candidate->Number() == screen->Prop().commonNo)
            return candidate->Prop().screenKind == 1 ? candidate : nullptr;
    }
    return nullptr;
}

QList<QGraphicsItem*> ObjectsToWrite(const QGraphicsScene* scene)
{
    QList<QGraphicsItem*> result;
    for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
        if (Utility::IsTopLevelShape(item))
            result.append(item);
    }
    return result;
}

void WriteObject(QGraphicsItem* item, QDataStream& stream, const RecordContext& context)
{
    const ObjectType* type = ObjectTypeRegistry::Find(item->type());
    // References are followed before either way of writing, so the record is built from the
    // refreshed state.
    if (type && type->followReferences)
        type->followReferences(item);
    if (type && type->writePanelRecord) {
        type->writePanelRecord(item, stream, context);
        return;
    }
    // Groups and the bases have no family of their own; dynamic_cast:
    // groups report their own type numbers.
    if (auto* group = dynamic_cast<AbstractShapeType<QGraphicsItemGroup>*>(item))
        group->CompileToPanel(stream, context);
    else if (auto* single = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item))
        single->CompileToPanel(stream, context);
}

int WriteFile(const QString& path, const QString& title, const QString& text,
              const std::function<void(QDataStream&)>& body)
{
    const bool written = PanelFile::Write(path, title, text, [&](QDataStream& stream) {
        body(stream);
        // The marker goes into the same stream right after whatever the body wrote.
        stream << qint8(PanelFormat::EndMarker);
        return true;
    });
    return written ? 0 : 1;
}

} // namespace ScreenCompile
