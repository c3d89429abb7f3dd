#include "ScreenCompile.h"

#include "AbstractShapeType.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "UiService.h"
#include "Utility.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QSaveFile>

namespace ScreenCompile {

Frame* FindCommonScreen(const Frame* screen, const QList<Frame*>& list)
{
    if (screen->Prop().screenKind != 2 || screen->Prop().commonNo == -1)
        return nullptr;
    for (Frame* candidate : list) {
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

static void ScreenCompileWarn(const QSaveFile& file, const QString& title, const QString& text)
{
    UiService::Warning(UiService::MainWindow(), title, text.arg(file.fileName(), file.errorString()));
}

int WriteFile(const QString& path, const QString& title, const QString& text,
              const std::function<void(QDataStream&)>& body)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ScreenCompileWarn(file, title, text);
        return 1;
    }
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    body(stream);
    stream << qint8(PanelFormat::EndMarker);
    if (stream.status() == QDataStream::Ok && file.commit())
        return 0;
    file.cancelWriting();
    ScreenCompileWarn(file, title, text);
    return 1;
}

} // namespace ScreenCompile
