#include "ObjectFactory.h"

#include "NamedConnection.h"
#include "NotBuiltObject.h"
#include "PanelFormat.h"
#include "PanelLog.h"
#include "ScreenRefresh.h"

#include <QDataStream>
#include <QIODevice>
#include <QMetaObject>
#include <QMutex>
#include <QRect>
#include <QSet>
#include <QWidget>
#include <array>
#include <vector>

namespace ObjectFactoryTable {

// The names of the kinds as the screen files know them.
constexpr const char* ClassNames[ObjectFactory::KindCount] = {
    "Lamp", "Button", "SpcComboBox", "SpcDynamic", "SpcMove", "SpcGif", "SpcSlider",
    "SpcStaticShape", "AlarmTable", "HsDataTable", "RealTimeCurve", "HistoryCurve", "RecipeSelBox",
    "RecipeTable", "SpcSign", "RealTimeBar", "LogVarTable", "LocusChart", "XYTrendChart", "XYCurveChart",
};

struct Kind
{
    ObjectFactory::Maker make;
    const char* hostSignal = nullptr;
    const char* slot = nullptr;
};

// Filled by the families' registrations as the program loads.
std::array<Kind, ObjectFactory::KindCount>& Kinds()
{
    static std::array<Kind, ObjectFactory::KindCount> kinds;
    return kinds;
}

// The keepers, each with the one class whose objects it keeps.
struct KeptClass
{
    const QMetaObject* kept;
    ObjectFactory::Keeper keeper;
};

std::vector<KeptClass>& Keepers()
{
    static std::vector<KeptClass> keepers;
    return keepers;
}

bool InRange(int kind)
{
    return kind >= 0 && kind < ObjectFactory::KindCount;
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

// Create, with the refresh of context.parent found before (null at the
// first object of a list: found then, and kept for the objects after it).
QWidget* Create(int kind, QDataStream& stream, const ObjectContext& context, ScreenRefresh*& refresh)
{
    if (!InRange(kind))
        return nullptr;
    const Kind& entry = Kinds()[size_t(kind)];
    if (!entry.make)
        return nullptr;
    QWidget* object = entry.make(stream, context);
    if (object && !ObjectFactory::SizeFits(object->geometry()))
        stream.setStatus(QDataStream::ReadCorruptData);
    if (!object || !context.host)
        return object;
    // An object without a refresh slot is left out of its screen's refresh.
    if (context.parent) {
        if (!refresh)
            refresh = ScreenRefresh::Of(context.parent, context.host);
        refresh->Add(object);
    } else if (ScreenRefresh::RefreshSlot(object) >= 0) {
        NamedConnection::Connect(context.host, SIGNAL(signalUpControl()), object, SLOT(slotTimeUpdate()));
    }
    // the host's other signal through the screen's refresh where the host
    // relays it, by a connection of the object's own elsewhere
    if (entry.hostSignal && !(refresh && context.parent && refresh->Follow(object, entry.hostSignal, entry.slot)))
        NamedConnection::Connect(context.host, entry.hostSignal, object, entry.slot);
    return object;
}

} // namespace ObjectFactoryTable

bool ObjectFactory::Register(int kind, Maker make, const char* hostSignal, const char* slot)
{
    if (!ObjectFactoryTable::InRange(kind))
        return false;
    ObjectFactoryTable::Kinds()[size_t(kind)] = {std::move(make), hostSignal, slot};
    return true;
}

QWidget* ObjectFactory::WithoutPlaceEvents(QWidget* object)
{
    // each would pass the application and the widget on its way to a
    // handler that does nothing; a place taken later, while the object is
    // hidden, keeps its events as before
    object->setAttribute(Qt::WA_PendingMoveEvent, false);
    object->setAttribute(Qt::WA_PendingResizeEvent, false);
    return object;
}

bool ObjectFactory::SizeFits(const QRect& rect)
{
    const qint64 width = qint64(rect.right()) - rect.left() + 1;
    const qint64 height = qint64(rect.bottom()) - rect.top() + 1;
    return width >= 0 && height >= 0 && width <= MaxObjectSide && height <= MaxObjectSide;
}

void ObjectFactory::TakePlace(QWidget* object, QDataStream& stream, const QRect& place)
{
    if (SizeFits(place))
        object->setGeometry(place);
    else
        stream.setStatus(QDataStream::ReadCorruptData);
}

bool ObjectFactory::RegisterKeeper(const QMetaObject* kept, Keeper keeper)
{
    ObjectFactoryTable::Keepers().push_back({kept, keeper});
    return true;
}

void ObjectFactory::KeepObjectsOf(QWidget* screen)
{
    const std::vector<ObjectFactoryTable::KeptClass>& keepers = ObjectFactoryTable::Keepers();
    if (!screen || keepers.empty())
        return;
    // each object's class read once, and only its own keeper called
    const QObjectList objects = screen->children();
    for (QObject* object : objects) {
        if (!object->isWidgetType())
            continue;
        const QMetaObject* meta = object->metaObject();
        for (const ObjectFactoryTable::KeptClass& keeping : keepers) {
            if (keeping.kept == meta) {
                keeping.keeper(static_cast<QWidget*>(object));
                break;
            }
        }
    }
}

QRect ObjectFactory::ReadPlace(QDataStream& stream)
{
    QRect place;
    stream >> place;
    if (SizeFits(place))
        return place;
    stream.setStatus(QDataStream::ReadCorruptData);
    return QRect();
}

QString ObjectFactory::ClassName(int kind)
{
    return QLatin1String(ObjectFactoryTable::InRange(kind) ? ObjectFactoryTable::ClassNames[kind] : "?");
}

QWidget* ObjectFactory::Create(int kind, QDataStream& stream, const ObjectContext& context)
{
    ScreenRefresh* refresh = nullptr;
    return ObjectFactoryTable::Create(kind, stream, context, refresh);
}

bool ObjectFactory::ReadList(QDataStream& stream, ObjectContext context)
{
    ScreenRefresh* refresh = nullptr;
    qint8 marker = 0;
    stream >> marker;
    while (stream.status() == QDataStream::Ok && quint8(marker) == PanelFormat::ObjectMarker) {
        qint8 kind = -1;
        stream >> kind;
        if (!ObjectFactoryTable::InRange(kind)) {
            qCWarning(lcScreens).noquote()
                << QStringLiteral("%1: unknown object kind %2").arg(ObjectFactoryTable::Where(context)).arg(kind);
            return false;
        }
        if (kind == RecipeSelectorKind)
            stream >> context.selector;
        if (!ObjectFactoryTable::Create(kind, stream, context, refresh)) {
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
    qCWarning(lcScreens).noquote() << QStringLiteral("object kind %1 (%2) is not built yet: %3 shows neither it "
                                                     "nor the objects after it")
                                          .arg(kind)
                                          .arg(ClassName(kind), where);
}
