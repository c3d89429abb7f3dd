#pragma once
// What a screen object is built with besides its record: the host window
// whose signals it follows, the frame or window it stands on and that
// screen's number, what the object factory knows of the list being read,
// and the services of the running panel (PanelServices). An object hands
// it on to the faces and button functions of its record, which take it
// when they need a service.
#include <QtGlobal>
#include <type_traits>

class QDataStream;
class QObject;
class QWidget;
struct PanelServices;

struct ObjectContext
{
    // An object on parent with the process's services and no host.
    ObjectContext(QWidget* parent = nullptr);

    QObject* host = nullptr;        // the host window
    QWidget* parent = nullptr;      // the frame or window being built
    const PanelServices* services;  // never null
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

// A part of a record (a face, a button function) made from the rest of
// the record: with the context when its class takes one, else from the
// stream alone.
template<typename Class>
Class* NewFromRecord(QDataStream& stream, const ObjectContext& context)
{
    if constexpr (std::is_constructible<Class, QDataStream&, const ObjectContext&>::value)
        return new Class(stream, context);
    else
        return new Class(stream);
}
