/*
 * Reports unreadable pictures once per path and draws a crossed red box in their place. Report
 * queues a row and the first row of a batch schedules Flush, which shows the whole batch from the
 * event loop. The path set and the queue have no lock, so Report turns other threads away.
 */
#include "MissingPicture.h"

#include "Utility.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QTimer>

namespace MissingPictureStore {

QSet<QString>& Reported()
{
    static QSet<QString> reported;
    return reported;
}

QStringList& Queued()
{
    static QStringList queued;
    return queued;
}

bool InGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace MissingPictureStore

void MissingPicture::Report(const QString& path, const QString& reason)
{
    using namespace MissingPictureStore;
    // Workers (the build's helpers) report nothing from here: the rows are
    // the GUI thread's, and their own callers report what failed.
    if (!InGuiThread() || Reported().contains(path))
        return;
    Reported().insert(path);
    const QString row = reason.isEmpty() ? Utility::tr("图片无法读取：%1").arg(path)
                                         : Utility::tr("图片无法读取：%1 (%2)").arg(path, reason);
    // A queue that already holds rows has a Flush pending: three failures in one repaint start one
    // timer and show three rows together.
    const bool first = Queued().isEmpty();
    Queued().append(row);
    if (first)
        QTimer::singleShot(0, QCoreApplication::instance(), &MissingPicture::Flush);
}

void MissingPicture::Draw(QPainter* painter, const QRectF& rect, const QString& path)
{
    // Comes before the checks below, so a picture with no area to draw is still reported.
    Report(path, QString());
    if (!painter || rect.isEmpty())
        return;
    painter->save();
    QPen pen(QColor(200, 40, 40));
    pen.setWidthF(1.0);
    // A cosmetic pen stays one pixel wide however the painter is scaled.
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRect(box);
    painter->drawLine(box.topLeft(), box.bottomRight());
    painter->drawLine(box.topRight(), box.bottomLeft());
    painter->restore();
}

void MissingPicture::Flush()
{
    // Copied and cleared before showing, so that a row reported meanwhile starts a batch and timer
    // of its own.
    const QStringList rows = MissingPictureStore::Queued();
    MissingPictureStore::Queued().clear();
    for (const QString& row : rows)
        Utility::ShowMessage(row, 1);
}

void MissingPicture::Forget()
{
    // Lets the same paths be reported again; rows already queued are still shown.
    MissingPictureStore::Reported().clear();
}
