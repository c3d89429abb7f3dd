#pragma once

#include <QGraphicsRectItem>
#include <QString>

// One picture cell of the picture dialogs and of the property-dialog previews:
// a picture path with its SVG flag, drawn inset, framed while selected.
// Never a screen object (65637 is also LocusChart's number in frames).
class ImgItem : public QGraphicsRectItem
{
public:
    enum { Type = 65637 };

    ImgItem(const QString& path, int svg, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~ImgItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    // Replaces the picture and invalidates the cached image.
    void SetPath(const QString& path, bool svg);

    // The frame of a selected picture cell or group cell.
    static void PaintSelectionFrame(QPainter* painter, const QGraphicsRectItem* item);

    QString imgPath;      // ":" resource of the system library, a file, or empty
    bool isSvg = false;
    quint8 colorCount = 0;   // colour variants of the picture; 0 until a holder sets it
    quint16 stateIndex = 0;  // position among an object's states
};
