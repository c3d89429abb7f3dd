#include "ObjectAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace ObjectAccessible {

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    Q_UNUSED(className)
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt's classes are named Q...: the first one met decides. A widget
    // being destroyed is met as a plain QWidget already, and left to Qt,
    // which knows not to make an interface for it then.
    const QMetaObject* meta = object->metaObject();
    if (meta == &QWidget::staticMetaObject)
        return nullptr;
    for (; meta; meta = meta->superClass()) {
        if (meta->className()[0] == 'Q')
            break;
    }
    if (meta != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object));
}

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace ObjectAccessible
