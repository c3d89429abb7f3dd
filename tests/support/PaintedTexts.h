#pragma once
// The texts a painting draws, each with the box its glyphs take, recorded
// by a paint device that draws nothing: what a test of labels reads to see
// whether a text stands inside its object and apart from the others.
#include <QGraphicsItem>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

struct PaintedText
{
    QString text;
    QRectF box;  // from the top of its ascent to the bottom of its descent
};

class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_Transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.append({item.text(), m_Transform.mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<PaintedText> texts;

private:
    QTransform m_Transform;
};

class TextRecordingDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_Engine; }
    const QList<PaintedText>& Texts() const { return m_Engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
        case PdmWidthMM:
        case PdmHeightMM:
            return 2000;
        case PdmNumColors:
            return 256;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 0;
        }
    }

private:
    mutable TextRecordingEngine m_Engine;
};

// The texts `item` paints, in its own coordinates.
inline QList<PaintedText> PaintedTexts(QGraphicsItem* item)
{
    TextRecordingDevice device;
    QPainter painter(&device);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    return device.Texts();
}

// What of `texts` reaches out of `area` or runs into another text, one
// line each; empty when every text stands whole and apart.
inline QStringList TextsCutOrOverlapping(const QList<PaintedText>& texts, const QRectF& area)
{
    QStringList found;
    // a glyph box may reach a fraction of a pixel past the rounded edge
    const QRectF room = area.adjusted(-0.5, -0.5, 0.5, 0.5);
    auto describe = [](const PaintedText& t) {
        return QString("'%1' at %2,%3 %4x%5")
            .arg(t.text)
            .arg(t.box.x(), 0, 'f', 1)
            .arg(t.box.y(), 0, 'f', 1)
            .arg(t.box.width(), 0, 'f', 1)
            .arg(t.box.height(), 0, 'f', 1);
    };
    for (int i = 0; i < texts.size(); ++i) {
        if (!room.contains(texts.at(i).box))
            found << describe(texts.at(i)) + " leaves the object";
        for (int j = i + 1; j < texts.size(); ++j)
            if (texts.at(i).box.intersects(texts.at(j).box))
                found << describe(texts.at(i)) + " runs into " + describe(texts.at(j));
    }
    return found;
}
