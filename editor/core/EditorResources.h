#pragma once
// Registers the editor's embedded resources (icons, style sheet,
// translations). The resources live in a static library, so they must be
// pulled in explicitly; calling this more than once is harmless.
void InitEditorResources();
