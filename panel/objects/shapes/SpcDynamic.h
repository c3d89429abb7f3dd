#pragma once
// The dynamic shape (object kind 3): a circle or a rectangle that follows
// register values on every refresh. A circle takes its centre, its radius
// or both from the registers; a rectangle its top-left corner, its size
// around a fixed corner, or both. It blinks by showing and hiding (always,
// or while its flashing bit is on), is hidden by its display condition and
// until its device first delivered its registers, and never takes a touch.
// Values are signed, 16-bit or 32-bit by the record. GUI thread only.
#include "FirstAnswer.h"
#include "StcRegTriple.h"
#include "faces/VisibilityBlink.h"

#include <QColor>
#include <QPoint>
#include <QVarLengthArray>
#include <QWidget>
#include <memory>

class BaseExDisplayFnc;
class QDataStream;
struct ObjectContext;

class SpcDynamic : public QWidget
{
    Q_OBJECT
public:
    // Reads the record after the kind byte (rectangle, display condition,
    // value type, shape mode, flashing, monitor register, reference point,
    // outline, colours, corner block) from stream, on context.parent.
    SpcDynamic(QDataStream& stream, const ObjectContext& context);
    ~SpcDynamic() override;

    bool IsRectangle() const { return m_ShapeMode & 0x01; }
    // 0 every value, 1 the size (radius, or width and height), 2 the place.
    int ControlKind() const { return (m_ShapeMode >> 1) & 0x03; }
    qint8 CornerStyle() const { return m_CornerStyle; }
    QPoint Reference() const { return m_Reference; }

    // The values a refresh reads, at most four: kept off the heap, as a
    // shape reads them at every refresh.
    using Values = QVarLengthArray<int, 4>;

    // The rectangle the registers give for the current visibility, from the
    // values read (as many as the control kind takes) and the current one;
    // false where the shape mode names nothing that can be computed, or
    // where the values give a size no object may have.
    bool Place(const Values& values, bool shown, const QRect& current, QRect* placed) const;
    // How many values the shape mode reads.
    int ValueCount() const;
    // Whether the shape drawn at this size sets every pixel of its widget
    // opaquely, whatever lay under it.
    bool PaintsEveryPixel(const QSize& size) const;

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ReadValues(Values* values) const;
    // Place, whatever the size.
    bool Placed(const Values& values, bool shown, const QRect& current, QRect* placed) const;
    // Marks the widget opaque while it paints every pixel at this size.
    void FollowCover(const QSize& size);

    std::unique_ptr<BaseExDisplayFnc> m_Display;
    bool m_WideValues = false;
    qint8 m_ShapeMode = 0;
    VisibilityBlink m_Blink;
    StcRegTriple m_Monitor;
    FirstAnswer m_Answer;
    QPoint m_Reference;
    qint8 m_LineWidth = 1;
    QColor m_Border;
    QColor m_Fill;
    qint8 m_CornerStyle = 0;
    quint16 m_XRadius = 0;
    quint16 m_YRadius = 0;
};
