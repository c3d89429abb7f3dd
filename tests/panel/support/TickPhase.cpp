#include "TickPhase.h"

#include "RefreshDemand.h"

#include <QCoreApplication>
#include <QImage>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>

#include <memory>

namespace TickPhase {

QByteArray Pixels(QWidget* object)
{
    // a queued replot or a deferred paint is done first
    QCoreApplication::sendPostedEvents();
    const QImage image = object->grab().toImage();
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

Run EveryTick(const std::function<QWidget*()>& make, int ticks, const std::function<QByteArray(QWidget*)>& look)
{
    std::unique_ptr<QWidget> object(make());
    Run run;
    run.looks << look(object.get());
    for (int tick = 1; tick <= ticks; ++tick) {
        RefreshDemand::Advance(1);
        QMetaObject::invokeMethod(object.get(), "slotTimeUpdate", Qt::DirectConnection);
        run.looks << look(object.get());
    }
    return run;
}

Run Sleeping(const std::function<QWidget*()>& make, int ticks, const std::function<QByteArray(QWidget*)>& look)
{
    std::unique_ptr<QWidget> object(make());
    Run run;
    run.looks << look(object.get());
    // As the host window: after each tick it runs, it sleeps until the
    // first holder is due (none: until a change, which never comes here).
    const auto nextRun = [](int tick) {
        const qint64 due = RefreshDemand::TicksToFirstDue();
        return due == 0 ? -1 : tick + int(due);
    };
    int next = nextRun(0);
    for (int tick = 1; tick <= ticks; ++tick) {
        RefreshDemand::Advance(1);
        if (tick == next) {
            run.wakes << tick;
            RefreshDemand::TickHolders();
            next = nextRun(tick);
        }
        run.looks << look(object.get());
    }
    return run;
}

QList<int> Changes(const Run& run)
{
    QList<int> changes;
    for (int tick = 1; tick < run.looks.size(); ++tick) {
        if (run.looks.at(tick) != run.looks.at(tick - 1))
            changes << tick;
    }
    return changes;
}

} // namespace TickPhase
