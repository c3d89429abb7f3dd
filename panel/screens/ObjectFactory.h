#pragma once
// The object factory of the host window: reads the object list of a screen
// file (0xAB, kind, record, ... 0xCD) and builds one screen object per
// record, choosing its class by the kind byte (0 to 19). Each object
// family enters the constructor of its kind with one registration in its
// own files, a static object there:
//
//     [[maybe_unused]] static const bool s_LampRegistered = ObjectFactory::Register(0, &ObjectFactory::Make<Lamp>);
//
// The objects area is linked whole into every program (panel/CMakeLists.txt),
// so that no registration is dropped.
//
// A kind without a constructor is not built yet: its record cannot be read
// (records carry no length), so the factory shows a NotBuiltObject for it
// and none of the objects after it, and reports the kind once.
#include "ObjectContext.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class QDataStream;
class QRect;
struct QMetaObject;
class QWidget;

class ObjectFactory
{
public:
    static constexpr int KindCount = 20;
    static constexpr int LocusChartKind = 17;
    static constexpr int RecipeSelectorKind = 12;

    // Largest side of an object's rectangle: twice the side of the largest
    // panel screen. Objects paint through pictures of their own size (kept
    // layers, drawn shapes, charts' buffers), so a larger rectangle is
    // damage that would ask for gigabytes.
    static constexpr int MaxObjectSide = 2048;

    using Maker = std::function<QWidget*(QDataStream&, const ObjectContext&)>;

    // Enters the constructor of a kind, and the second host signal its
    // objects follow besides the 5 ms refresh with the slot it goes to
    // (SIGNAL and SLOT names), if any. A later registration of a kind
    // replaces the earlier one (a test stands in objects of its own); one
    // without a constructor leaves the kind not built. False for a kind
    // outside 0 to 19.
    static bool Register(int kind, Maker make, const char* hostSignal = nullptr, const char* slot = nullptr);

    // The maker of a class whose constructor takes the record's stream and
    // the context.
    template<typename Object>
    static QWidget* Make(QDataStream& stream, const ObjectContext& context)
    {
        return new Object(stream, context);
    }

    // The maker of a class that, as Make, reads its place from its record
    // before it is first shown, and takes no move or resize events: where
    // it is and how large it is, it asks when it paints. It is shown
    // without the two events Qt keeps for a widget's first showing, which
    // would only tell it the place it holds.
    template<typename Object>
    static QWidget* MakeInPlace(QDataStream& stream, const ObjectContext& context)
    {
        return WithoutPlaceEvents(new Object(stream, context));
    }
    // Drops the move and resize events an object not shown yet keeps for
    // its first showing; gives the object back.
    static QWidget* WithoutPlaceEvents(QWidget* object);

    // True when a rectangle's sides are within 0..MaxObjectSide. They are
    // measured in 64 bits: a damaged rectangle's corners may lie further
    // apart than an int can tell.
    static bool SizeFits(const QRect& rect);

    // Gives an object the place that starts its record. Objects lay their
    // parts out from their size: a place SizeFits refuses (a damaged
    // record's corners) is not taken, the stream is marked damaged, and the
    // object keeps a size that can be measured.
    static void TakePlace(QWidget* object, QDataStream& stream, const QRect& place);
    // Reads the place that starts an object's record, for objects that are
    // given it as they are made: a place SizeFits refuses marks the stream
    // damaged and comes back empty, a size the object can be laid out from.
    static QRect ReadPlace(QDataStream& stream);

    // The class name of a kind as the screen files know it, for reports;
    // "?" for a kind outside 0 to 19.
    static QString ClassName(int kind);

    // Builds the object of a registered kind from its record and connects
    // it to the host: its slotTimeUpdate to signalUpControl through its
    // screen's refresh (ScreenRefresh), and the kind's second signal. Null
    // for a kind without a constructor. An object larger than SizeFits
    // allows makes the record damaged (the stream's status is set).
    static QWidget* Create(int kind, QDataStream& stream, const ObjectContext& context);

    // A kind whose objects can be kept for a screen shown again registers
    // a keeper of the objects of exactly one class. Offered each object of
    // that class on a screen about to be deleted, it returns true when it
    // took the object off the screen (its maker then finds it again for a
    // record like its own), false when the object is to go with the screen.
    using Keeper = bool (*)(QWidget* object);
    // True, so that it can stand beside Register in one registration.
    static bool RegisterKeeper(const QMetaObject* kept, Keeper keeper);
    // Offers every object of a screen about to be deleted to the keeper of
    // its class.
    static void KeepObjectsOf(QWidget* screen);

    // Reads a screen's object list and builds its objects on
    // context.parent. False for a kind outside 0 to 19 or a list that does
    // not end with 0xCD; the objects built before stay.
    static bool ReadList(QDataStream& stream, ObjectContext context);

    // Reports a kind that is not built yet, once per kind and process.
    static void ReportNotBuilt(int kind, const QString& where);
};
