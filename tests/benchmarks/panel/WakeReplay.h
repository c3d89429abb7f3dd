#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRegion>
#include <QVector>
#include <memory>

class QWidget;

// The moments a window's thread wakes up and what it repaints then,
// recorded and played again on a copy of the window's widget tree made of
// plain widgets (same places, sizes, stacking and opaqueness; each paints a
// filled rectangle). Played, it shows what Qt itself costs for waking and
// repainting at those moments, without the work of the program's own code.
class WakeReplay : public QObject
{
public:
    WakeReplay();
    ~WakeReplay() override;

    // Copies the widget tree of `window`, then records `ms` of the event
    // loop of this thread: a timer or queued call more than a millisecond
    // after the last moment starts a new one; the paints of copied widgets
    // belong to the moment they follow.
    void Record(QWidget& window, int ms);
    // Shows the copy and lets it settle; false if there is nothing to play.
    bool Show();
    // Plays the recording for `ms`, round after round, on the copy: at
    // every recorded moment a timer wakes the thread and asks for the
    // moment's repaints.
    void Play(int ms);

    double MomentsPerSecond() const;
    double RecordedPaintsPerSecond() const;
    // The paint events the copy had while played, a second.
    double PlayedPaintsPerSecond() const;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Paint
    {
        int widget = 0;
        QRegion region;
    };
    struct Moment
    {
        qint64 atNs = 0;
        QVector<Paint> paints;
    };
    void Copy(const QWidget& original, QWidget* parent);
    // Keeps of a moment's paints those its program asked for: a paint Qt
    // made only because of another one of the moment would otherwise be
    // asked for twice.
    void KeepAskedFor(Moment& moment) const;

    std::unique_ptr<QWidget> m_Page;
    QVector<QWidget*> m_Copies;
    QHash<const QObject*, int> m_CopyOf;
    QVector<Moment> m_Moments;
    QElapsedTimer m_Clock;
    qint64 m_RecordedNs = 0;
    int m_RecordedPaints = 0;
    double m_PlayedPaintsPerSecond = 0;
};
