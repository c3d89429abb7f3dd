#pragma once
// Enters the screen-object kinds of this area into the object factory's
// table: 0 lamp, 1 button. Start-up calls it once before the first screen is built.
namespace ObjectKinds {

void Register();

} // namespace ObjectKinds
