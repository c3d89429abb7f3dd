#pragma once
// One panel page: it fills the screen, paints its background (a brush, a
// picture, or the alarm-flash colour), carries the page's objects, windows
// and banner as children, and opens the system menu after a long press in
// its top-right corner. Built from the header of a frame file; the stream
// is then at the page's object list.
#include "PlainBackdrop.h"

#include <QBrush>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QDataStream;
class QTimer;

class Frame : public QWidget, public PlainBackdrop
{
    Q_OBJECT
public:
    static constexpr int CornerSize = 100;
    // A paint of a region of more rectangles fills its parts through the
    // region's own clip rather than a clip of each part (paintEvent; a
    // window's too).
    static constexpr int ClippedPartsAtMost = 6;

    Frame(QDataStream& stream, QWidget* parent);

    // The picture of the page header: "./RunTime/..." below the HMI folder;
    // empty for any other path (a damaged file must not make the panel read
    // pictures outside its runtime folder).
    static QString PicturePath(const QString& stored);

    bool HasPicture() const { return !m_Picture.isNull(); }
    // Whether the page paints all its pixels opaquely, whatever the flash
    // phase.
    bool CoversPage() const;
    // Inside its outline a plain page is its brush, or the flash colour in
    // the flash phase.
    bool PlainWithin(const QRect& rect, QBrush& brush) const override;
    bool OutlinedWithin(const QRect& rect, QBrush& brush, QPixmap& part) const override;

public Q_SLOTS:
    void slotMouseRelease();
    void slotTimeOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The pen a painter begun on the page starts with.
    QPen PainterPen() const;

    QTimer* m_PressTimer = nullptr;
    QString m_ScreenType;
    bool m_SystemMenu = false;
    quint8 m_PressTime = 5;
    bool m_Plain = true;
    QBrush m_Brush;
    QString m_PicturePath;
    QPixmap m_Picture;
};
