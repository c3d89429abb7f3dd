#pragma once
#include "GraphicsRectItem.h"
#include "StcAddr.h"

#include <QList>
#include <QString>

// A screen object that keeps every default of the shape operations: it only
// has a local rect (its bounding rectangle) and paints nothing. For tests of
// the bases and of code that walks, moves or copies objects generically.
class BareShape : public GraphicsItem
{
public:
    explicit BareShape(const QRectF& localRect = QRectF(), QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return m_LocalRect; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// Registers the test shapes with the object-type registry: BareShape is the
// constructor of type 65537, whose own class paints nothing and has none.
void RegisterTestShapes();

// The type the editing tests give a RecordRect: a multi-state image, which
// has no text tool bar and whose copies advance their address.
constexpr int RecordShapeType = 65572;

// A rectangle object with a complete project record, standing for a real
// object class of the type number it is given: qint32 type, x, y, width,
// height (doubles), qint16 control number, a text, an address, end marker
// qint16 -21931. Its copies take their control numbers from the editing
// area's type list (FrameEditForm::ControlNoForCopy); its property copy
// (CopyFrom) takes the text and the address.
class RecordRect : public GraphicsRectItem
{
public:
    static constexpr qint16 EndMarker = -21931;

    explicit RecordRect(int type, const QRectF& rect = QRectF(-20, -10, 40, 20), QGraphicsItem* parent = nullptr);

    int type() const override { return m_Type; }
    QGraphicsItem* Duplicate(int numberingMode) const override;
    int SaveToStream(QDataStream& stream) override;
    // Refuses (1) a record whose end marker is wrong.
    int LoadFromStream(QDataStream& stream, const RecordContext& context) override;
    void CopyFrom(const RecordRect& other);

    struct Properties
    {
        QString text;
        StcAddr addr;
    };
    Properties GetProperties() const { return {text, addr}; }
    void SetProperties(const Properties& properties);

    QString text;
    StcAddr addr;

private:
    int m_Type;
};

// Registers RecordRect as the constructor, property copy, properties and
// multiple-copy address (its one address) of each type number.
void RegisterRecordShapes(const QList<int>& types);

// Makes shape kinds (1..57) buildable with RecordRect standing for their
// object classes, so that the tools and palettes offer them: for tests of
// the rules around kinds whose own classes come later.
void RegisterShapeKinds(const QList<int>& kinds);

struct ObjectTypeRow;
// The row of the last kind of the toolbox that is drawn on a rectangle and
// not built yet (no property dialog registered), for tests of how the
// editor offers such a kind; null once every kind is built.
const ObjectTypeRow* UnbuiltToolboxRow();
