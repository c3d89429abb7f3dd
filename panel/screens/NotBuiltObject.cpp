#include "NotBuiltObject.h"

#include "ObjectFactory.h"

NotBuiltObject::NotBuiltObject(int kind, QWidget* parent)
    : QWidget(parent)
    , m_Kind(kind)
{
    const ObjectKind* entry = ObjectFactory::Find(kind);
    setObjectName(QStringLiteral("NotBuilt:%1").arg(QLatin1String(entry ? entry->className : "?")));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    hide();
}
