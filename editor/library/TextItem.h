#pragma once

#include <QGraphicsRectItem>
#include <QString>

// A text centred in a rectangle; labels the cells of the picture group editor.
// Never selectable.
class TextItem : public QGraphicsRectItem
{
public:
    enum { Type = 65639 };

    TextItem(const QString& text, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~TextItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    int type() const override { return Type; }

    QString text;
};
