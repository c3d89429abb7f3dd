#pragma once
#include <QRect>

class QPainter;

// The drawing grid of a frame: dashed lines every 20 units over an area,
// with solid lines on its right and bottom edges.
struct StcGrid
{
    StcGrid(int width, int height);

    // Draws the grid over `rect`: vertical lines from its left edge and
    // horizontal lines from its top edge, one step apart, then the right and
    // bottom border lines. The painter is left as it was.
    void Draw(QPainter* painter, const QRect& rect) const;

    int areaWidth;
    int areaHeight;
    int stepX = 20;
    int stepY = 20;
};
