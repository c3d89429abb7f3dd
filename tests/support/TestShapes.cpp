#include "TestShapes.h"

#include "FrameEditForm.h"
#include "ObjectTypeRow.h"
#include "ObjectTypeRegistry.h"

#include <QDataStream>
#include <QDialog>

BareShape::BareShape(const QRectF& localRect, QGraphicsItem* parent)
    : GraphicsItem(parent)
{
    m_LocalRect = localRect;
    UpdateHandles();
}

void RegisterTestShapes()
{
    ObjectTypeRegistry::RegisterFactory(BareShape::Type, ObjectTypeRegistry::RectFactory<BareShape>());
}

RecordRect::RecordRect(int type, const QRectF& rect, QGraphicsItem* parent)
    : GraphicsRectItem(rect, parent)
    , m_Type(type)
{
    addr.wordFlag = true;
}

QGraphicsItem* RecordRect::Duplicate(int numberingMode) const
{
    auto* copy = new RecordRect(m_Type, GetLocalRect());
    CopyPlacementTo(copy);
    copy->CopyFrom(*this);
    // CopyFrom brings only the text and the address, so the control number is set separately, from
    // the type list and the numbering mode.
    copy->SetControlNo(qint16(FrameEditForm::ControlNoForCopy(m_Type, numberingMode)));
    copy->RecenterGeometry();
    return copy;
}

int RecordRect::SaveToStream(QDataStream& stream)
{
    // The type number goes first and LoadFromStream does not read it: the caller must have
    // consumed it already. The other fields must keep the same order in both.
    stream << qint32(m_Type) << pos().x() << pos().y() << m_Width << m_Height << m_ControlNo << text << addr
           << EndMarker;
    return 0;
}

int RecordRect::LoadFromStream(QDataStream& stream, const RecordContext& context)
{
    // Position, size and number are read into locals, so a refused record leaves the object's
    // geometry and control number as they were.
    double x = 0, y = 0, w = 0, h = 0;
    qint16 number = 0, marker = 0;
    stream >> x >> y >> w >> h >> number >> text;
    addr.LoadFromStream(stream, context);
    stream >> marker;
    if (stream.status() != QDataStream::Ok || marker != EndMarker)
        return 1;
    // Must come before the rectangle changes, so that the scene can drop the old bounds from its
    // index.
    prepareGeometryChange();
    m_Width = w;
    m_Height = h;
    // The rectangle is centred on the item's origin: a width of 40 and a height of 20 give (-20,
    // -10, 40, 20).
    m_LocalRect = QRectF(-w / 2, -h / 2, w, h);
    m_InitialRect = m_LocalRect;
    m_ControlNo = number;
    setPos(x, y);
    UpdateHandles();
    return 0;
}

void RecordRect::CopyFrom(const RecordRect& other)
{
    SetProperties(other.GetProperties());
}

void RecordRect::SetProperties(const Properties& properties)
{
    text = properties.text;
    addr = properties.addr;
}

void RegisterRecordShapes(const QList<int>& types)
{
    for (int type : types) {
        // Every operation of the type is the stand-in's: none of the real
        // class's may meet a RecordRect.
        ObjectType operations;
        // The type is captured by value, since the registry calls this after the loop has ended.
        operations.create = [type](const QRectF& rect) -> QGraphicsItem* { return new RecordRect(type, rect); };
        operations.copyFrom = ObjectTypeRegistry::CopyFromOf<RecordRect>();
        operations.readProperties = ObjectTypeRegistry::PropertiesReaderOf<RecordRect>();
        operations.writeProperties = ObjectTypeRegistry::PropertiesWriterOf<RecordRect>();
        // a dialog that is always cancelled: the kind counts as built
        operations.openPropertyDialog = [](QGraphicsItem*, QWidget*) { return int(QDialog::Rejected); };
        // The pointer leads into the item itself, so a change through it alters the item's
        // address, and it is valid only while the item lives.
        operations.copyAddresses = [](QGraphicsItem* item) {
            return QList<StcAddr*>{&static_cast<RecordRect*>(item)->addr};
        };
        ObjectTypeRegistry::RegisterOperations(type, operations);
    }
}

void RegisterShapeKinds(const QList<int>& kinds)
{
    QList<int> types;
    for (int kind : kinds) {
        // A kind the registry does not know is skipped.
        if (const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind))
            types << type->type;
    }
    RegisterRecordShapes(types);
}

const ObjectTypeRow* UnbuiltToolboxRow()
{
    const ObjectTypeRow* unbuilt = nullptr;
    for (const ObjectTypeRow* row = ObjectTypeRows::Begin(); row != ObjectTypeRows::End(); ++row) {
        if (row->toolbox.page < 0 || !row->toolbox.action || (row->traits & PointByPoint))
            continue;
        const ObjectType* type = ObjectTypeRegistry::Find(row->type);
        // There is no early exit, so a later match replaces an earlier one. A type missing from
        // the registry counts as unbuilt too.
        if (!type || !type->create || !type->openPropertyDialog)
            unbuilt = row;
    }
    return unbuilt;
}
