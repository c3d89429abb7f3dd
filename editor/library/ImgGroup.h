#pragma once

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QStringList>

class ImgItem;

// One picture group: its states as picture cells and a cell showing the first
// state's picture with the group number and the state count. The state list
// only refers to the items; whoever made them (or the scene holding them)
// deletes them.
class ImgGroup : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    enum { Type = 65638 };

    ImgGroup(const QString& name, const QRectF& rect, QGraphicsItem* parent = nullptr);
    ~ImgGroup() override;

    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    QString name;
    QList<ImgItem*> states;
    quint16 stateCount = 0;  // recomputed from the list whenever the cell is painted
    QStringList objNames;    // project library: objects using the group
    int groupNo = 0;         // 1-based position shown in the cell; set by the holder
};
