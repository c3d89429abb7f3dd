#pragma once
// The table of the panel's screen-object kinds (0 to 19): for each its class
// name, the constructor that reads its record, and the host signals it
// follows besides the 5 ms refresh. A kind registers its constructor with
// one call; the object factory of the host window reads the table.
//
// A kind without a constructor is not built yet: its record cannot be read
// (records carry no length), so the factory shows a NotBuiltObject for it
// and none of the objects after it, and reports the kind once.
#include <QString>
#include <QtGlobal>
#include <functional>

class HsDataSpl;
class QDataStream;
class QObject;
class QWidget;

struct ObjectContext
{
    QObject* host = nullptr;        // the host window
    HsDataSpl* sampler = nullptr;   // its history-data sampler
    QWidget* parent = nullptr;      // the frame or window being built
    quint16 screen = 0;
    bool isFrame = true;
    quint16 locusIndex = 0;         // locus charts built before on this screen
    bool selector = false;          // kind 12: a selection box, else a list
    // Set by a constructor that built its object but left the rest of its
    // record unread (a part of a class not built yet, reported by its own
    // factory): the list stops after this object as after a kind that is
    // not built.
    mutable bool recordOpen = false;
};

struct ObjectKind
{
    const char* className;
    // A second host signal the object follows, and its slot (SIGNAL/SLOT
    // names), or none.
    const char* hostSignal;
    const char* slot;
    std::function<QWidget*(QDataStream&, const ObjectContext&)> create;
};

class ObjectFactory
{
public:
    static constexpr int KindCount = 20;
    static constexpr int LocusChartKind = 17;
    static constexpr int RecipeSelectorKind = 12;

    // The kind's entry; null for a kind outside 0 to 19.
    static const ObjectKind* Find(int kind);
    // Installs the constructor of a kind (kinds outside 0 to 19 are ignored).
    static void Register(int kind, std::function<QWidget*(QDataStream&, const ObjectContext&)> create);

    // Builds the object of a registered kind from its record and connects
    // it to the host: its slotTimeUpdate to signalUpControl, and the kind's
    // second signal. Null for a kind without a constructor.
    static QWidget* Create(int kind, QDataStream& stream, const ObjectContext& context);

    // Reads a screen's object list (0xAB, kind, record, ... 0xCD) and builds
    // its objects on context.parent. False for a kind outside 0 to 19 or a
    // list that does not end with 0xCD; the objects built before stay.
    static bool ReadList(QDataStream& stream, ObjectContext context);

    // Reports a kind that is not built yet, once per kind and process.
    static void ReportNotBuilt(int kind, const QString& where);
};
