#pragma once
// The 5 ms refresh of the objects of one screen (a frame or a window): one
// connection to the host window's signalUpControl per screen instead of one
// per object, and the objects' slotTimeUpdate called in the order they were
// built, skipping those deleted since. A signal sent to three hundred
// receivers spends more in the sending than most objects spend looking at
// their registers. Child of the screen, it goes with it. GUI thread only.
#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

class ScreenRefresh : public QObject
{
    Q_OBJECT
public:
    // The refresh of screen, made on the first call and connected to the
    // host's signalUpControl.
    static ScreenRefresh* Of(QWidget* screen, QObject* host);

    // Adds an object whose class has the slot slotTimeUpdate(); false when
    // it has none.
    bool Add(QObject* object);

    int Objects() const { return int(m_Objects.size()); }

public Q_SLOTS:
    // One refresh tick: every object's slotTimeUpdate.
    void slotTimeUpdate();

private:
    explicit ScreenRefresh(QWidget* screen);

    struct Entry
    {
        QPointer<QObject> object;
        int method;
    };
    QVector<Entry> m_Objects;
};
