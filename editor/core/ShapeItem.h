#pragma once
#include <QGraphicsRectItem>
#include <QString>

// One preview of the face-style picker: the face drawn in fixed greys with
// its label on top.
class ShapeItem : public QGraphicsRectItem
{
public:
    ShapeItem(int style, const QRectF& rect, QGraphicsItem* parent = nullptr);

    int Style() const { return m_Style; }
    QString Label() const { return m_Label; }
    void SetLabel(const QString& label);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    int m_Style;
    QString m_Label;
};
