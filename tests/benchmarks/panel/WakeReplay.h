#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <memory>

class QWidget;

// The moments a window's thread wakes up and what it changes then,
// recorded and played again on a copy of the window's widget tree made of
// plain widgets (same places, sizes, stacking and opaqueness). A copy
// paints what a plain widget of its place paints: an opaque one fills what
// is to be painted with its background, a see-through one nothing. Played,
// the copies are moved, resized, shown and hidden as the originals were,
// and asked for the repaints that the program asked for beyond those the
// moves make: what Qt itself costs for waking, moving and repainting at
// those moments, without the work of the program's own code.
class WakeReplay : public QObject
{
public:
    WakeReplay();
    ~WakeReplay() override;

    // Copies the widget tree of `window`, then records `ms` of the event
    // loop of this thread: a timer or queued call more than a millisecond
    // after the last moment starts a new one; the paints and the geometry
    // changes of copied widgets belong to the moment they follow.
    void Record(QWidget& window, int ms);
    // Shows the copy and lets it settle; false if there is nothing to play.
    bool Show();
    // Plays the recording for `ms`, round after round, on the copy: at
    // every recorded moment a timer wakes the thread, makes the moment's
    // geometry changes and asks for its repaints.
    void Play(int ms);

    double MomentsPerSecond() const;
    double RecordedPaintsPerSecond() const;
    // The geometry and visibility changes recorded, a second.
    double ChangesPerSecond() const;
    // The paint events the copy had while played, a second.
    double PlayedPaintsPerSecond() const;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Paint
    {
        int widget = 0;
        QRegion region;
        // the widget's place in the window when it was painted
        QPoint at;
    };
    // A copied widget's place and visibility after a change.
    struct Change
    {
        int widget = 0;
        QRect geometry;
        bool shown = false;
    };
    struct Moment
    {
        qint64 atNs = 0;
        QVector<Change> changes;
        QVector<Paint> paints;
    };
    void Copy(const QWidget& original, QWidget* parent);
    // Notes a change of the i-th original's place or visibility, and what
    // of the window Qt repaints for it.
    void NoteChange(int i);
    // Keeps of a moment's paints those its program asked for: a paint Qt
    // made only because of another one of the moment, or because a widget
    // moved, would otherwise be asked for twice.
    void KeepAskedFor(Moment& moment) const;

    QWidget* m_Window = nullptr;
    std::unique_ptr<QWidget> m_Page;
    QVector<QWidget*> m_Copies;
    QVector<const QWidget*> m_Originals;
    QHash<const QObject*, int> m_CopyOf;
    // each original's place and visibility as last seen
    QVector<QRect> m_Geometry;
    QVector<bool> m_Shown;
    QVector<Moment> m_Moments;
    // What Qt repaints for the changes made since the last repaint of the
    // window began, in the window's coordinates, and what it repaints for
    // those of the repaint under way: a widget moved, shown or hidden
    // makes its old and new places repaint, whatever else asked.
    QRegion m_MovedSinceSync;
    QRegion m_MovedInSync;
    QElapsedTimer m_Clock;
    qint64 m_RecordedNs = 0;
    int m_RecordedPaints = 0;
    int m_RecordedChanges = 0;
    double m_PlayedPaintsPerSecond = 0;
};
