#include "ObjectKinds.h"

#include "Lamp.h"
#include "ObjectFactory.h"

namespace ObjectKinds {

constexpr int LampKind = 0;

void Register()
{
    ObjectFactory::Register(LampKind, [](QDataStream& stream, const ObjectContext& context) -> QWidget* {
        auto* lamp = new Lamp(stream, context.parent);
        context.recordOpen = !lamp->RecordRead();
        return lamp;
    });
}

} // namespace ObjectKinds
