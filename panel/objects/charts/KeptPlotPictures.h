#pragma once
// The pictures of a plot's paint buffers kept for the run, by all that the
// layers of a buffer draw from. A screen of charts, and the next screens,
// mostly show charts of one look and size, whose background, grid and
// axes come out the same picture by picture: the first replot of such a
// chart takes the pictures its buffers would hold instead of drawing them.
//
// Only buffers whose every shown layerable is one whose drawing is known
// are kept: the axis rectangle's background (not a picture), the grids,
// the axes (none selected), an inactive selection rectangle, layouts,
// curves and bar series with no points (which draw nothing: a chart's
// curves as it is first shown), and bar series neither stacked nor
// selected, by their bars (a bar chart shows its values, zeros before the
// first sample, as it is first shown). A buffer holding anything else
// (curves with points, items, a shown legend) is drawn as always. What a kept
// buffer's drawing leaves behind is set as the drawing would: the places
// of each axis's parts (a touch finds an axis by them) and what its
// painter measures labels with.
// GUI thread only (pixmaps).
#include <qcustomplot.h>

#include <QImage>
#include <QList>
#include <QSharedPointer>

#include <functional>

namespace KeptPlotPictures {

// A plot's paint buffer as the library's pixmap buffer, which makes its
// picture and clears it only as something is drawn into it or it is drawn:
// a buffer that takes a kept picture makes none of its own (a chart's
// first replot made three pictures of the chart's size and filled them,
// to throw them away), and a buffer cleared and drawn with nothing in it
// draws nothing, as its transparent picture would.
class Buffer : public QCPPaintBufferPixmap
{
public:
    Buffer(const QSize& size, double devicePixelRatio);

    QCPPainter* startPainting() override;
    void draw(QCPPainter* painter) const override;
    void clear(const QColor& colour) override;

    // The picture, made and cleared as it is due.
    const QPixmap& Picture();
    // Shows picture from now on.
    void Take(const QPixmap& picture);
    // Whether drawing it leaves what lies below as it is (cleared to a
    // see-through colour, nothing drawn into it since).
    bool Blank() const { return m_ClearDue && m_Clear.alpha() == 0; }
    // The kept picture it shows as it took it; null when it was cleared or
    // drawn into since.
    const QPixmap* Taken() const { return m_Taken ? &mBuffer : nullptr; }

protected:
    void reallocateBuffer() override;

private:
    void Make();

    // a picture of the size is to be made, and cleared to the colour
    bool m_MakeDue = false;
    bool m_ClearDue = false;
    bool m_Taken = false;
    QColor m_Clear;
};

// Draws every layer into the paint buffer it was given, as a replot does
// after the plot's layout, its buffers set up and cleared: a buffer whose
// picture is kept takes it, one that can be kept is kept as drawn.
void DrawLayers(const QCustomPlot& plot, const QList<QCPLayer*>& layers,
                const QList<QSharedPointer<QCPAbstractPaintBuffer>>& buffers);

// The pictures kept now and their bytes; at most MaxBytes (a few charts'
// buffers of a whole screen), the older all go when a new one would pass.
int Count();
qint64 Bytes();
// The buffers that took a kept picture in the run.
int Taken();
constexpr qint64 MaxBytes = 8 * 1024 * 1024;
// A run shows a few fonts: the keys name this many at most, and a buffer
// drawing with another is drawn as always, its picture not kept.
constexpr int MaxKeyFonts = 64;

// The one opaque picture a plot's buffers make over the colour under them,
// by `key` (all it is made from), made by `make` when none is kept; kept
// for the run beside the buffers' pictures, at most MaxWholeBytes (all go
// when a new one would pass).
const QImage& Whole(const QByteArray& key, const std::function<QImage()>& make);
int Wholes();
constexpr qint64 MaxWholeBytes = 4 * 1024 * 1024;

} // namespace KeptPlotPictures
