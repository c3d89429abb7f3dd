#pragma once
class QPainter;
class QRectF;
struct StcAddr;

// The red address text that objects writing to a register show at their
// top-left corner in the editor.
struct AddrLabel
{
    // The label of `addr` in "Times New Roman" 9 px, over a white box as
    // large as the label (clipped to `rect`) when `whiteBox`.
    static void Paint(QPainter* painter, const QRectF& rect, const StcAddr& addr, bool whiteBox);
};
