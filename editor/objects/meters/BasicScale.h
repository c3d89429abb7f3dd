#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "FontTextSink.h"
#include "GraphicsRectItem.h"

#include <QColor>
#include <QFont>
#include <QString>

// The stored properties of a scale, with their defaults: a vertical ruler
// along the left edge, labelled 0 to 100 from the bottom up.
struct BasicScaleData
{
    // 0 up (the base line along the bottom edge), 1 down (along the top),
    // 2 left (along the right edge), 3 right (along the left edge)
    quint8 scalePos = 3;
    bool scaleDirection = true;          // values grow to the right or upwards
    QColor scaleColor = QColor(255, 0, 0);   // base line and ticks
    quint8 numMajorScale = 5;            // major divisions
    quint8 numMinorScale = 5;            // minor divisions of a major one
    bool showScale = true;               // ticks and labels; off leaves the base line
    bool scaleMark = true;               // labels at the major ticks
    quint8 scaleMarkFontSize = 12;       // pixels
    QColor scaleMarkColor = QColor(0, 0, 0);
    float scaleMarkMinValue = 0;         // before the decimal point moves
    float scaleMarkMaxValue = 100;
    quint8 scaleMarkTotalDigits = 3;     // the dialog's limit of the fraction digits only
    quint8 scaleMarkFracDigits = 0;
    FaceFlashing flashing;               // 0 none, 1 the scale is shown and hidden

    // The labels' font: "Times New Roman" at the font size.
    QFont ScaleMarkFont() const;
};

class BasicScaleDlg;

// The scale: a ruler of a base line, major and minor ticks and labels,
// placed beside bars and meters. It reads no register: the panel shows the
// drawing the build records of it, only its flashing is live.
class BasicScale : public ObjectClass<BasicScale, BasicScaleData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::BasicScale };
    using Dialog = BasicScaleDlg;
    enum Slot { FlashingSlot };

    explicit BasicScale(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<BasicScaleData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<BasicScale>& Record();

    // Base line, ticks and labels in item coordinates: the one drawing of
    // the editor's scenes and of the panel's picture.
    void Draw(QPainter* painter) const;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 7 (static shape): the drawing recorded as a picture.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The labels the picture draws, for the panel's fonts.
    void FontTexts(FontTextSink& sink) const;

private:
    void DrawTicks(QPainter* painter, const QLineF& base) const;
};
