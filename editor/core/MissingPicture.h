#pragma once
#include <QString>

class QPainter;
class QRectF;

// What painting does with a picture it cannot read. A paint routine may not
// open a window or change other widgets (a modal box from paint re-enters the
// paint and brings the program down), so the picture is drawn as a crossed
// frame and the problem is queued; the output window gets one row per path,
// after the paint has finished.
class MissingPicture
{
public:
    MissingPicture() = delete;

    // Queues one output-window row for `path` with `reason`, unless that path
    // was reported before. Safe to call from paint.
    static void Report(const QString& path, const QString& reason);
    // Draws the placeholder, a frame with both diagonals, inside `rect` and
    // reports `path`.
    static void Draw(QPainter* painter, const QRectF& rect, const QString& path);
    // Writes the queued rows now; the event loop does it by itself.
    static void Flush();
    // Lets every path be reported again (a project was opened).
    static void Forget();
};
