/*
 * Names a hidden, zero-size widget after its kind.
 */
#include "NotBuiltObject.h"

#include "ObjectFactory.h"

NotBuiltObject::NotBuiltObject(int kind, QWidget* parent)
    : QWidget(parent)
    , m_Kind(kind)
{
    setObjectName(QStringLiteral("NotBuilt:%1").arg(ObjectFactory::ClassName(kind)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // Hidden explicitly, so that showing the parent does not show it.
    hide();
}
