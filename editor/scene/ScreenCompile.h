#pragma once
#include <QList>
#include <QString>
#include <functional>

class Frame;
class QDataStream;
class QGraphicsScene;
struct RecordContext;

// What frame and window screen files share: the target-version gates, the
// common screen a screen takes its background and first objects from, the
// order in which objects are written, and the file's opening and closing.
namespace ScreenCompile {

// The common screen that `screen` uses: the first screen of `list` whose user
// number is the screen's commonNo, when the screen uses a common screen and
// that one is a common screen; null otherwise.
Frame* FindCommonScreen(const Frame* screen, const QList<Frame*>& list);

// The scene's objects that are written, bottom first: no resize handles and
// no members of groups (their group writes them).
QList<class QGraphicsItem*> ObjectsToWrite(const QGraphicsScene* scene);

// Writes one object's panel record for the context's panel version, the
// one way the build and its tests reach every object's record: an object
// that caches what its record names (a frame button its target's place)
// brings the cache up to date first.
void WriteObject(QGraphicsItem* item, QDataStream& stream, const RecordContext& context);

// Writes a screen file: `body` writes the header and the objects, the end
// marker follows. The old file is replaced only by a complete new one. A
// file that cannot be opened or written shows the warning (title, text with
// %1 the path and %2 the file's error) and gives 1; success gives 0.
int WriteFile(const QString& path, const QString& title, const QString& text,
              const std::function<void(QDataStream&)>& body);

} // namespace ScreenCompile
