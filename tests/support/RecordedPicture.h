#pragma once
// The picture of a static-shape panel record against the editor's scene:
// what the recorded-picture tests of the shapes share.
#include "PanelFormat.h"
#include "RecordFields.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPicture>

// The pixels where the picture of `item`'s V109 record, drawn as the panel
// draws it (the rectangle it covers at the record's rectangle, nothing
// outside that), differs from what the item paints on an 800 x 480 white
// scene by more than
// the 2 of 255 that an antialiased edge may take from the rounding of the
// replayed transform; -1 for a
// record that is no static shape or a picture that does not cover its
// rectangle. `rect` and `scene` take the record's rectangle and the scene.
inline int RecordedPictureDifferences(QGraphicsItem* item, QRect* rect, QImage* scene)
{
    const QByteArray record = Compile(item, "V109");
    QDataStream s(record);
    PanelFormat::Pin(s);
    qint8 marker = 0, kind = 0;
    QPicture picture;
    s >> marker >> kind >> *rect >> picture;
    if (kind != 7 || picture.boundingRect() != QRect(QPoint(0, 0), rect->size()))
        return -1;
    *scene = QImage(800, 480, QImage::Format_RGB32);
    scene->fill(Qt::white);
    {
        QPainter painter(scene);
        painter.setTransform(item->sceneTransform());
        item->paint(&painter, nullptr, nullptr);
    }
    // the panel draws nothing outside the record's rectangle: what the
    // scene shows beyond it is lost there
    QImage shown(scene->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        painter.setClipRect(*rect);
        painter.drawPicture(rect->topLeft() - picture.boundingRect().topLeft(), picture);
    }
    int differing = 0;
    for (int y = 0; y < scene->height(); ++y) {
        for (int x = 0; x < scene->width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = scene->pixel(x, y);
            const int most =
                qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            differing += most > 2 ? 1 : 0;
        }
    }
    if (differing) {
        shown.save("/tmp/recorded_picture_shown.png");
        scene->save("/tmp/recorded_picture_scene.png");
    }
    return differing;
}
