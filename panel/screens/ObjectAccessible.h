#pragma once
// The accessible interface of the panel's own widgets, answered at once.
// Qt asks for the accessible interface of every widget it shows, whether
// anything listens or not, and finds it by walking the widget's classes up
// to one it knows, comparing each name against the long list of its own
// widget classes and asking the plugin loader on the way. A screen object
// derived straight from QWidget pays that walk at every show of every
// screen; it ends in the plain widget interface Qt gives every QWidget,
// which this factory makes at the first step. Widgets whose classes pass
// through any other Qt class (labels, buttons, combo boxes) get Qt's own
// answer as before.
#include <QString>

class QAccessibleInterface;
class QObject;

namespace ObjectAccessible {

// Installs the factory once per process; later calls do nothing.
void Install();

// The factory itself: the plain widget interface for a widget whose
// classes reach QWidget through none of Qt's own; null for any other
// object, which Qt's own factories then answer.
QAccessibleInterface* Factory(const QString& className, QObject* object);

} // namespace ObjectAccessible
