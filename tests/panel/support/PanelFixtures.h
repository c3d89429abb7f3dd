#pragma once
// The panel files the editor's tests keep in tests/fixtures/panel, written
// there from the files' field tables: the panel's tests read them as the
// runtime does.
#include <QString>

class QWidget;

namespace PanelFixtures {

// The path of fixtures/panel/<path> ("buttons/bitbutton_V109.bin").
QString Path(const QString& path);

// Reads the records of fixtures/panel/<path> onto `page` as a screen's
// object list; true when the list's end marker came right after them.
bool ReadOnto(const QString& path, QWidget* page);

} // namespace PanelFixtures
