#pragma once
#include <QString>
#include <functional>

class QDataStream;

// Writing one file of the panel's runtime folder. The file is replaced only
// by a complete new one: a write that fails, or a body that gives up, leaves
// whatever was there before.
namespace PanelFile {

using Body = std::function<bool(QDataStream&)>;

// Opens `path` for a pinned data stream and runs `body`, which returns false
// to give up (the file is then not written). True when the file is
// complete. A file that cannot be opened or written sets `fileError` to the
// file's error text (it stays empty when the body gave up).
bool Write(const QString& path, const Body& body, QString* fileError = nullptr);

// The same, and a file that cannot be opened or written shows a warning box
// over the main window, titled `title`, with `text` whose %1 is the path
// and %2 the file's error.
bool Write(const QString& path, const QString& title, const QString& text, const Body& body);

} // namespace PanelFile
