#include "ObjectKinds.h"

#include "Button.h"
#include "Lamp.h"
#include "ObjectFactory.h"

namespace ObjectKinds {

constexpr int LampKind = 0;
constexpr int ButtonKind = 1;

// An object that tells whether it read its whole record.
template<typename Object>
QWidget* Build(QDataStream& stream, const ObjectContext& context)
{
    auto* object = new Object(stream, context.parent);
    context.recordOpen = !object->RecordRead();
    return object;
}

void Register()
{
    ObjectFactory::Register(LampKind, &Build<Lamp>);
    ObjectFactory::Register(ButtonKind, &Build<Button>);
}

} // namespace ObjectKinds
