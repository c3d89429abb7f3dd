#pragma once
#include "RecordContext.h"
#include "SizeHandleRect.h"

#include <QBrush>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsItemGroup>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTransform>

// What every screen object answers besides Qt's own item operations: the
// table of sixteen operations through which frames, drawing tools, undo
// commands, the clipboard, property dialogs and the build treat every object
// alike, plus the equipment every object carries (pen, brush, handles, local
// rectangle, control number, nominal size, no-clamp flag).
//
// T is the Qt item base: QGraphicsItem for single objects (GraphicsItem) or
// QGraphicsItemGroup for groups (GraphicsItemGroup). The two instantiations
// share no base with these operations, so generic code casts an item to
// AbstractShapeType<QGraphicsItem> or AbstractShapeType<QGraphicsItemGroup>.
//
// Geometry lives in item coordinates. A resize gesture calls Stretch any
// number of times, then RecenterGeometry once; every Stretch scales the
// geometry recorded by the last RecenterGeometry (or the constructor).
template<typename T>
class AbstractShapeType : public T
{
public:
    explicit AbstractShapeType(QGraphicsItem* parent)
        : T(parent)
    {
    }

    // ---- The sixteen operations, in this order ----

    // 1. The object's class as the user knows it.
    virtual QString DisplayName() const { return QStringLiteral("AbstractType"); }
    // 2. Drags control point `handle` (9 and up) to a scene position.
    virtual void MoveControlPoint(int handle, const QPointF& scenePos)
    {
        Q_UNUSED(handle)
        Q_UNUSED(scenePos)
    }
    // 3. Scales the geometry from the start of the gesture by sx, sy about
    //    `origin` (item coordinates) for a drag of resize handle `handle`.
    virtual void Stretch(int handle, double sx, double sy, const QPointF& origin)
    {
        Q_UNUSED(handle)
        Q_UNUSED(sx)
        Q_UNUSED(sy)
        Q_UNUSED(origin)
    }
    // 4. The geometry in item coordinates.
    virtual QRectF GetLocalRect() const { return m_LocalRect; }
    // 5. Centres the geometry on the item's origin without moving the object
    //    on screen, and records it as the start of the next gesture.
    virtual void RecenterGeometry() {}
    // 6. A copy in no scene. Numbering mode: 1 the smallest free control
    //    number of the class, n >= 2 the highest in use + n - 1, <= 0 number 0
    //    (see GraphicsItem::ControlNoForMode).
    virtual QGraphicsItem* Duplicate(int numberingMode) const
    {
        Q_UNUSED(numberingMode)
        return nullptr;
    }
    // 7.
    virtual int GetHandleCount() const { return m_Handles.size(); }
    // 8. The project record; 0 = success.
    virtual int SaveToStream(QDataStream& stream)
    {
        Q_UNUSED(stream)
        return 0;
    }
    // 9. Reads the project record after its type number, written by the
    //    context's project version; non-zero = the record is unusable and
    //    the object must be discarded.
    virtual int LoadFromStream(QDataStream& stream, const RecordContext& context)
    {
        Q_UNUSED(stream)
        Q_UNUSED(context)
        return 0;
    }
    // 10. The panel's screen-file record for the context's panel version;
    //     0 = success. Writing it leaves the object as it is.
    virtual int CompileToPanel(QDataStream& stream, const RecordContext& context) const
    {
        Q_UNUSED(stream)
        Q_UNUSED(context)
        return 0;
    }
    // 11. Position of the handle with that number (item coordinates); the
    //     last one created wins; 0, 0 when no handle has the number.
    virtual QPointF GetHandlePos(int handle) const
    {
        for (int i = m_Handles.size() - 1; i >= 0; --i) {
            if (m_Handles.at(i)->GetNumber() == handle)
                return m_Handles.at(i)->pos();
        }
        return QPointF(0, 0);
    }
    // 12. Position of the resize handle facing resize handle `handle` (1-8);
    //     0, 0 for any other number.
    virtual QPointF GetOppositeHandlePos(int handle) const
    {
        if (handle < 1 || handle > 8 || m_Handles.size() < 8)
            return QPointF(0, 0);
        return m_Handles.at((handle + 3) % 8)->pos();
    }
    // 13. Highlight state of the object's marks (that of the first one).
    virtual int GetHandleHighlight() const { return m_Handles.isEmpty() ? 0 : m_Handles.first()->GetHighlight(); }
    // 14. 1 marks the reference object of a multi-selection.
    virtual void SetHandleHighlight(int state)
    {
        for (SizeHandleRect* handle : qAsConst(m_Handles)) {
            handle->SetHighlight(state);
            handle->update();
        }
    }
    // 15. Places the marks on the geometry.
    virtual void UpdateHandles() {}
    // 16. 0 hides the marks and clears the highlight; 2 shows them.
    virtual void SetSelectionState(int state)
    {
        for (SizeHandleRect* handle : qAsConst(m_Handles))
            handle->SetVisibleState(state);
        if (state == 0)
            SetHandleHighlight(0);
    }

    // ---- Qt item operations shared by all objects ----

    // An opaque brush hides what lies beneath the object's shape.
    QPainterPath opaqueArea() const override
    {
        if (!m_Brush.isOpaque())
            return this->QGraphicsItem::opaqueArea();
        return this->isClipped() ? this->clipPath() : this->shape();
    }

    // ---- Equipment ----

    QPen GetPen() const { return m_Pen; }
    void SetPen(const QPen& pen) { m_Pen = pen; }
    QBrush GetBrush() const { return m_Brush; }
    void SetBrush(const QBrush& brush) { m_Brush = brush; }
    // The colour forms that the objects' Qt properties read and write.
    QColor PenColor() const { return m_Pen.color(); }
    void SetPenColor(const QColor& color) { m_Pen = QPen(color); }
    QColor BrushColor() const { return m_Brush.color(); }
    void SetBrushColor(const QColor& color) { m_Brush.setColor(color); }

    const QList<SizeHandleRect*>& GetHandles() const { return m_Handles; }
    // The mark under a scene point, searching from the last created one, so
    // that control points win over resize handles where they overlap.
    SizeHandleRect* GetHandleAt(const QPointF& scenePos) const
    {
        for (int i = m_Handles.size() - 1; i >= 0; --i) {
            if (m_Handles.at(i)->IsHitAt(scenePos))
                return m_Handles.at(i);
        }
        return nullptr;
    }

    qint16 GetControlNo() const { return m_ControlNo; }
    void SetControlNo(qint16 number) { m_ControlNo = number; }
    double GetWidth() const { return m_Width; }
    double GetHeight() const { return m_Height; }
    // Width and height are the master of the geometry: setting one rebuilds it.
    void SetWidth(double width)
    {
        m_Width = width;
        RecenterGeometry();
    }
    void SetHeight(double height)
    {
        m_Height = height;
        RecenterGeometry();
    }
    // Set while the object is a member of a group: its position is then
    // relative to the group and not kept inside the scene.
    bool IsNoClamp() const { return m_NoClamp; }
    void SetNoClamp(bool noClamp) { m_NoClamp = noClamp; }

protected:
    // The eight resize handles 1 to 8, hidden children of this object.
    void CreateResizeHandles()
    {
        for (int number = 1; number <= 8; ++number)
            m_Handles.append(new SizeHandleRect(this, number, false));
    }

    // Puts resize handles 1 to 8 on the corners and edge middles of r,
    // clockwise from the top left; control points are left where they are.
    void PlaceResizeHandles(const QRectF& r)
    {
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        for (SizeHandleRect* handle : qAsConst(m_Handles)) {
            switch (handle->GetNumber()) {
            case 1: handle->Move(x, y); break;
            case 2: handle->Move(x + w / 2, y); break;
            case 3: handle->Move(x + w, y); break;
            case 4: handle->Move(x + w, y + h / 2); break;
            case 5: handle->Move(x + w, y + h); break;
            case 6: handle->Move(x + w / 2, y + h); break;
            case 7: handle->Move(x, y + h); break;
            case 8: handle->Move(x, y + h / 2); break;
            default: break;
            }
        }
    }

    // The transform of a resize by handle `handle`: scaling by sx, sy about
    // `origin`; the edge-middle handles scale in one direction only.
    static QTransform StretchTransform(int handle, double sx, double sy, const QPointF& origin)
    {
        if (handle == 2 || handle == 6)
            sx = 1;
        if (handle == 4 || handle == 8)
            sy = 1;
        QTransform t;
        t.translate(origin.x(), origin.y());
        t.scale(sx, sy);
        t.translate(-origin.x(), -origin.y());
        return t;
    }

    // The position an object of bounding size `bounds`, centred on its origin,
    // may take near `proposed` so that its extent stays inside `area`. Only an
    // axis whose extent leaves the area is adjusted.
    static QPointF ClampedPosition(const QPointF& proposed, const QRectF& bounds, const QRectF& area)
    {
        const double halfW = bounds.width() / 2, halfH = bounds.height() / 2;
        const bool xInside = area.contains(QPointF(proposed.x() - halfW, proposed.y()))
                             && area.contains(QPointF(proposed.x() + halfW, proposed.y()));
        const bool yInside = area.contains(QPointF(proposed.x(), proposed.y() - halfH))
                             && area.contains(QPointF(proposed.x(), proposed.y() + halfH));
        QPointF p = proposed;
        if (!xInside)
            p.setX(qMin(qMax(area.x() + halfW, p.x()), area.x() + area.width() - halfW));
        if (!yInside)
            p.setY(qMin(qMax(area.y() + halfH, p.y()), area.y() + area.height() - halfH));
        return p;
    }

    // Gives a copy of this object its place and look: position, pen, brush,
    // item transform, transform origin, rotation, scale and stacking value.
    template<typename U>
    void CopyPlacementTo(AbstractShapeType<U>* copy) const
    {
        copy->setPos(this->pos());
        copy->SetPen(m_Pen);
        copy->SetBrush(m_Brush);
        copy->setTransform(this->transform());
        copy->setTransformOriginPoint(this->transformOriginPoint());
        copy->setRotation(this->rotation());
        copy->setScale(this->scale());
        copy->setZValue(this->zValue());
    }

    // Reaction to ItemSelectedHasChanged: a member of a group never stays
    // selected on its own (returns false after taking the selection back);
    // otherwise the marks follow the selection.
    bool ApplySelectionChange()
    {
        // dynamic_cast: group classes report their own type numbers, which
        // qgraphicsitem_cast would not recognise as groups.
        if (dynamic_cast<QGraphicsItemGroup*>(this->parentItem())) {
            this->setSelected(false);
            return false;
        }
        SetSelectionState(this->isSelected() ? 2 : 0);
        return true;
    }

    QBrush m_Brush = QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern);
    QPen m_Pen = QPen(QColor(Qt::black));
    QList<SizeHandleRect*> m_Handles; // children of this object; Qt deletes them with it
    QRectF m_LocalRect;

    qint16 m_ControlNo = 0;
    double m_Width = 0;
    double m_Height = 0;
    bool m_NoClamp = false;
};
