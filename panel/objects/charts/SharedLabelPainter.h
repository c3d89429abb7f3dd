#pragma once
// The axis painter of the charts' axes: QCustomPlot's own, except that the
// pictures of the tick labels it makes are kept for the whole run and
// handed to every axis that shows the same text with the same look (font,
// colour, side, rotation, axis side, device pixel ratio). Laying out and
// drawing a label's text is most of what a chart's first replot costs, and
// the charts of a screen, and of the next screens, show the same numbers
// and times again and again; a picture made once looks exactly as the one
// each axis would have made itself. GUI thread only (pixmaps).
#include <qcustomplot.h>

#include <QCache>
#include <QHash>
#include <QPair>
#include <QVector>

class SharedLabelPainter : public QCPAxisPainterPrivate
{
public:
    explicit SharedLabelPainter(QCustomPlot* plot);
    ~SharedLabelPainter() override;

    // Puts a shared-label painter in place of the axis's own painter, with
    // all that the axis has set on it so far.
    static void Install(QCPAxis* axis);
    // The axis's painter forgets the label pictures it holds and the look
    // it took, as a new one (for an axis set up anew).
    static void Forget(QCPAxis* axis);
    // The label pictures kept for the run, at most MaxPictures (enough for
    // the labels of a few screens of charts: a time axis makes new ones
    // as it steps, and each is a small pixmap).
    static int PictureCount();
    static constexpr int MaxPictures = 500;

    // The axis's painter; null before Install.
    static SharedLabelPainter* Of(const QCPAxis* axis);
    // What a drawing of the axis leaves on its painter (what the axis
    // hands it to draw, and the places of the axis's parts, by which a
    // touch finds it), so that a picture of the drawing taken instead of
    // drawing leaves the same.
    struct Drawn
    {
        QPen basePen, tickPen, subTickPen;
        QFont labelFont, tickLabelFont;
        QColor labelColor, tickLabelColor;
        QString label;
        bool substituteExponent = false, abbreviateDecimalPowers = false, reversedEndings = false;
        QRect axisRect, viewportRect;
        QVector<double> tickPositions, subTickPositions;
        QVector<QString> tickLabels;
        QRect axisBox, tickLabelsBox, labelBox;
    };
    Drawn Left() const;
    void Leave(const Drawn& drawn);

    void draw(QCPPainter* painter) override;
    int size() override;

protected:
    // The library's key of the labels' look, made again only when a part
    // of it changed (it costs as much as a label).
    QByteArray generateLabelParameterHash() const override;
    void placeTickLabel(QCPPainter* painter, double position, int distanceToAxis, const QString& text,
                        QSize* tickLabelsSize) override;
    void getMaxTickLabelSize(const QFont& font, const QString& text, QSize* tickLabelsSize) const override;

private:
    // The pictures of the run by look and text.
    static QCache<QPair<QByteArray, QString>, CachedLabel>& Pictures();
    // The sizes of labels laid out as text, by look and text.
    static QHash<QPair<QByteArray, QString>, QSize>& TextSizes();
    // What the labels' look is made of: the parts of the library's key of
    // its cache, and those it leaves out because its cache belongs to one
    // axis (its side, the number format, the parts of the font its key
    // does not name).
    struct LookParts
    {
        QFont font;
        QColor colour;
        double rotation = 0;
        int side = 0;
        bool exponent = false, cross = false, powers = false;
        double pixelRatio = 1;
        int axis = 0;
        bool operator==(const LookParts& other) const
        {
            return font == other.font && colour == other.colour && rotation == other.rotation
                && side == other.side && exponent == other.exponent && cross == other.cross
                && powers == other.powers && pixelRatio == other.pixelRatio && axis == other.axis;
        }
    };
    // The keys of a look, as TakeLook makes them.
    struct LookKeys
    {
        LookParts parts;
        QByteArray library, look;
    };
    // The looks whose keys were made in the run, at most MaxLooks (a
    // linear search: a run has a few).
    static QVector<LookKeys>& Looks();
    static constexpr int MaxLooks = 32;
    // The keys for the look the painter is set to now.
    void TakeLook() const;
    // The shared picture of text into this axis's own cache, where the
    // library looks for it, unless the cache holds one already.
    void Adopt(const QString& text);
    // The picture the library made for text, shared.
    void Share(const QString& text);

    // the look last taken, the library's key for it and the key of the
    // shared pictures
    mutable LookParts m_Parts;
    mutable bool m_Taken = false;
    mutable QByteArray m_LibraryKey, m_Look;
    // the library's draw or size walks the labels
    bool m_InDraw = false, m_InSize = false;
};
