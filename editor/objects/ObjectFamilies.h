#pragma once
// Registers the operations of every object family of this area with the
// object-type registry. The registry is in the scene area below and cannot
// call up here, so the editor's start-up installs this function
// (ObjectTypeRegistry::SetFamilies). A new family adds its call to it.
void RegisterObjectFamilies();
