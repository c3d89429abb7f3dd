#include "ObjectFactory.h"

#include "NotBuiltObject.h"
#include "PanelFormat.h"
#include "PanelLog.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaObject>
#include <QMutex>
#include <QSet>
#include <QWidget>
#include <array>

namespace ObjectFactoryTable {

std::array<ObjectKind, ObjectFactory::KindCount>& Kinds()
{
    static std::array<ObjectKind, ObjectFactory::KindCount> kinds{{
        {"Lamp", nullptr, nullptr, {}},
        {"Button", SIGNAL(signalOpenDialog()), SLOT(slotDialogMouseRelease()), {}},
        {"SpcComboBox", nullptr, nullptr, {}},
        {"SpcDynamic", nullptr, nullptr, {}},
        {"SpcMove", nullptr, nullptr, {}},
        {"SpcGif", nullptr, nullptr, {}},
        {"SpcSlider", nullptr, nullptr, {}},
        {"SpcStaticShape", nullptr, nullptr, {}},
        {"AlarmTable", nullptr, nullptr, {}},
        {"HsDataTable", nullptr, nullptr, {}},
        {"RealTimeCurve", SIGNAL(signalUpRealGraph()), SLOT(slotGraphUpdate()), {}},
        {"HistoryCurve", nullptr, nullptr, {}},
        {"RecipeSelBox", nullptr, nullptr, {}},
        {"RecipeTable", nullptr, nullptr, {}},
        {"SpcSign", nullptr, nullptr, {}},
        {"RealTimeBar", SIGNAL(signalUpRealBar()), SLOT(slotBarUpdate()), {}},
        {"LogVarTable", nullptr, nullptr, {}},
        {"LocusChart", nullptr, nullptr, {}},
        {"XYTrendChart", SIGNAL(signalUpRealGraph()), SLOT(SlotGraphUpdate()), {}},
        {"XYCurveChart", nullptr, nullptr, {}},
    }};
    return kinds;
}

// Whether the list the stream reads ends with the end marker: the last byte
// of its file (a list whose records cannot all be read).
bool FileEndsWithMarker(QDataStream& stream)
{
    QIODevice* device = stream.device();
    if (!device || device->isSequential() || device->size() < 1 || !device->seek(device->size() - 1))
        return false;
    char last = 0;
    return device->getChar(&last) && quint8(last) == PanelFormat::EndMarker;
}

QString Where(const ObjectContext& context)
{
    return (context.isFrame ? QStringLiteral("frame %1") : QStringLiteral("window %1")).arg(context.screen);
}

} // namespace ObjectFactoryTable

const ObjectKind* ObjectFactory::Find(int kind)
{
    if (kind < 0 || kind >= KindCount)
        return nullptr;
    return &ObjectFactoryTable::Kinds()[size_t(kind)];
}

void ObjectFactory::Register(int kind, std::function<QWidget*(QDataStream&, const ObjectContext&)> create)
{
    if (kind >= 0 && kind < KindCount)
        ObjectFactoryTable::Kinds()[size_t(kind)].create = std::move(create);
}

QWidget* ObjectFactory::Create(int kind, QDataStream& stream, const ObjectContext& context)
{
    const ObjectKind* entry = Find(kind);
    if (!entry || !entry->create)
        return nullptr;
    QWidget* object = entry->create(stream, context);
    if (!object || !context.host)
        return object;
    // A refresh slot the object does not have is not connected; Qt reports it.
    if (object->metaObject()->indexOfSlot("slotTimeUpdate()") >= 0)
        QObject::connect(context.host, SIGNAL(signalUpControl()), object, SLOT(slotTimeUpdate()));
    if (entry->hostSignal)
        QObject::connect(context.host, entry->hostSignal, object, entry->slot);
    return object;
}

bool ObjectFactory::ReadList(QDataStream& stream, ObjectContext context)
{
    qint8 marker = 0;
    stream >> marker;
    while (stream.status() == QDataStream::Ok && quint8(marker) == PanelFormat::ObjectMarker) {
        qint8 kind = -1;
        stream >> kind;
        if (!Find(kind)) {
            qCWarning(lcScreens).noquote()
                << QStringLiteral("%1: unknown object kind %2").arg(ObjectFactoryTable::Where(context)).arg(kind);
            return false;
        }
        if (kind == RecipeSelectorKind)
            stream >> context.selector;
        if (!Create(kind, stream, context)) {
            ReportNotBuilt(kind, ObjectFactoryTable::Where(context));
            new NotBuiltObject(kind, context.parent);
            return ObjectFactoryTable::FileEndsWithMarker(stream);
        }
        if (context.recordOpen)
            return stream.status() == QDataStream::Ok && ObjectFactoryTable::FileEndsWithMarker(stream);
        if (kind == LocusChartKind)
            ++context.locusIndex;
        stream >> marker;
    }
    return stream.status() == QDataStream::Ok && quint8(marker) == PanelFormat::EndMarker;
}

void ObjectFactory::ReportNotBuilt(int kind, const QString& where)
{
    static QMutex mutex;
    static QSet<int> reported;
    QMutexLocker lock(&mutex);
    if (reported.contains(kind))
        return;
    reported.insert(kind);
    const ObjectKind* entry = Find(kind);
    qCWarning(lcScreens).noquote() << QStringLiteral("object kind %1 (%2) is not built yet: %3 shows neither it "
                                                     "nor the objects after it")
                                          .arg(kind)
                                          .arg(QLatin1String(entry ? entry->className : "?"), where);
}
