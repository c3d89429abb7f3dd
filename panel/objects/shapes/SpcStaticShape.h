#pragma once
// The static shape (object kind 7): a label that shows the picture the
// editor recorded of its lines, rectangles, arcs, polygons, tables, scales
// and static pictures, hidden by its display condition and, with a flicker
// mode, blinking in the panel's flicker phase (always, or while its flicker
// bit is on). It never takes a touch: presses reach what lies below.
// GUI thread only.
#include "PicturedObject.h"
#include "StcRegTriple.h"

#include <QLabel>
#include <QPicture>
#include <memory>

class BaseExDisplayFnc;
class QDataStream;
struct ObjectContext;

class SpcStaticShape : public QLabel, public PicturedObject
{
    Q_OBJECT
public:
    // Reads the record (rectangle, picture, display condition, flicker mode,
    // flicker by bit, flicker bit) from stream, on context.parent.
    SpcStaticShape(QDataStream& stream, const ObjectContext& context);
    ~SpcStaticShape() override;

    const QPicture& Picture() const { return m_Picture; }
    // Its pixels, where it paints them as they are (paintEvent).
    QPixmap ShownPicture() const override;

public Q_SLOTS:
    // One refresh tick of the host window.
    void slotTimeUpdate();

protected:
    void showEvent(QShowEvent* event) override;
    // What the label paints, put straight on the widget: the picture is
    // drawn at the label's own size, so the label's frame (it has none),
    // margins and alignment through the style leave it where it is. A
    // label that is disabled or given a frame, margins or another picture
    // paints as a label.
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the label, shown, paints these pixels as they are.
    bool PaintsAsIs(const QPixmap& shown) const;
    // Gives the label the picture's pixels, once.
    void DrawPicture();

    std::unique_ptr<BaseExDisplayFnc> m_Display;
    QPicture m_Picture;
    bool m_Undrawn = false;
    // the pixels given the label, and the part of them its picture touched
    qint64 m_Drawn = 0;
    QRect m_Painted;
    qint8 m_FlickerMode = 0;
    StcRegTriple m_FlickerBit;
    bool m_FlickerByBit = false;
};
