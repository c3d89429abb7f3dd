#pragma once
// The panel files the editor's tests keep in tests/fixtures/panel, written
// there from the files' field tables: the panel's tests read them as the
// runtime does.
#include <QString>

namespace PanelFixtures {

// The path of fixtures/panel/<path> ("buttons/bitbutton_V109.bin").
QString Path(const QString& path);

} // namespace PanelFixtures
