#pragma once
#include "DialogPage.h"

#include <QPointF>
#include <QPolygonF>
#include <QWidget>

class QBrush;
struct BasicShapeData;

namespace Ui {
class ShapeStyleRows;
}

// The look rows of a basic shape's dialog: transparency, line type, width
// and colour (framed as the border of a filled shape), and as the shape
// has them the corner style (with the corner radii of a rectangle), the
// end arrow, the end-point style and the fill (style, fill and pattern
// colours, framed) and, for a line, its two points.
// Colours are written at once, the rest
// at OK, which also gives the line and fill colours the transparency as
// their alpha; a dialog with a preview has every edit written at once.
//
// Prepare (the rows the shape has), Bind, Load, then Connect.
class ShapeStyleRows : public QWidget, public DialogPage
{
    Q_OBJECT
public:
    enum Row : unsigned {
        Fill = 1,           // fill style and colours
        Join = 2,           // corner style as the pen join
        CornerShape = 4,    // corner style as the rectangle's corners, with radii
        EndStyle = 8,       // the pen cap
        EndArrow = 16,
        Points = 32,        // a line's two points in scene coordinates
        Sides = 64,         // the regular polygon's corners, its line at most 9 wide
    };

    explicit ShapeStyleRows(QWidget* parent = nullptr);
    ~ShapeStyleRows() override;

    // `rows` a set of Row; the radii go up to half the panel's size, as a
    // rectangle's corners round nothing more beyond it.
    void Prepare(unsigned rows, const QSize& panel);
    // `fill` is the shape's brush, whose colour is the fill colour.
    void Bind(BasicShapeData* data, QBrush* fill);
    // A line's points (item coordinates) of an object at `position`: shown
    // as whole scene coordinates from 0 to the size of the screen that
    // holds the line (a pop-up window's, not the panel's), and written back
    // so at OK.
    void BindPoints(QPolygonF* points, const QPointF& position, const QSize& screen);
    // Every edit is written back at once (before Connect), so that a
    // preview shows it.
    void WriteEachEdit() { m_WriteEachEdit = true; }
    void Load() override;
    void Connect() override;
    void WriteBack() override;

Q_SIGNALS:
    void changed();   // after every write

private:
    void ShowRadii(int cornerStyle);
    // Moves one of the form's widgets to that cell of the page's own grid.
    void Place(QWidget* widget, int row, int column);
    void PickColour(QWidget* button, const std::function<void(const QColor&)>& store);

    Ui::ShapeStyleRows* ui;
    unsigned m_Rows = 0;
    bool m_WriteEachEdit = false;
    BasicShapeData* m_Data = nullptr;
    QBrush* m_Fill = nullptr;
    QPolygonF* m_Points = nullptr;
    QPointF m_Position;
};
