#pragma once
// Connections made by the names of their signal and slot (SIGNAL() and
// SLOT() strings) between classes known only at run time: the host window
// and the objects of a screen. Qt finds a named method by comparing its
// name with the class's methods, one by one up the class chain, at every
// connection; a screen makes hundreds of connections to a few classes, so
// each name is found once per class and the connection made to the method
// found, which is the connection the names make (same signal, slot and
// connection type, in the same order). A name a class lacks is left to Qt,
// which reports it as before. GUI thread only.
#include <QMetaObject>
#include <Qt>

class QObject;

namespace NamedConnection {

// The index of a method named as SIGNAL() or SLOT() name it (code digit,
// then the signature) in meta, the method kind matching the code; -1 when
// the class has none.
int MethodIndex(const QMetaObject* meta, const char* codedName);

// QObject::connect(sender, signal, receiver, slot, type) through the
// methods found once per class.
QMetaObject::Connection Connect(const QObject* sender, const char* signal, const QObject* receiver, const char* slot,
                                Qt::ConnectionType type = Qt::AutoConnection);

} // namespace NamedConnection
