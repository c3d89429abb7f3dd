#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "FontTextSink.h"
#include "GraphicsRectItem.h"
#include "StcAddr.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

// The stored properties of a slider, with their defaults. Its background is
// the object's own brush (#00FFFF).
struct SliderSwitchData
{
    SliderSwitchData();

    QColor slideRailColor = Qt::white;
    QBrush slideBgBrush;                 // the knob's fill
    QColor slideBorderColor = Qt::red;   // the knob's outline
    quint8 slideDataType = 0;            // EnumDataType of the written register, 0..6
    StcAddr writeAddr;                   // word address
    quint8 scalePos = 0;                 // 0 above, 1 below the rail (horizontal); 2 left, 3 right (vertical)
    bool scaleDirection = true;          // values grow to the right or upwards
    QString rangeMinValue = QStringLiteral("0");       // texts of the data type
    QString rangeMaxValue = QStringLiteral("65535");
    QColor scaleColor = Qt::red;
    quint8 numMajorScale = 5;            // at least 1
    quint8 numMinorScale = 5;            // at least 1
    bool showScale = true;
    bool showScaleMark = true;
    quint8 scaleMarkFontSize = 12;       // pixels
    float scaleMarkMinValue = 0;         // before the decimal point moves
    float scaleMarkMaxValue = 100;
    quint8 scaleMarkTotalDigits = 3;     // the dialog's limit of the fraction digits only
    quint8 scaleMarkFracDigits = 0;
    ObjectConditions conditions;         // touch, notification and display

    // The marks at the scale's ends as shown and as the panel takes them.
    double ScaleMarkMinShown() const;
    double ScaleMarkMaxShown() const;
    QFont ScaleMarkFont() const;
};

class SliderSwitchDlg;

// The slider: a knob on a rail that shows a register's value and writes
// the value the operator drags to, with a scale of ticks and marks beside
// the rail.
class SliderSwitch : public ObjectClass<SliderSwitch, SliderSwitchData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::SliderSwitch };
    using Dialog = SliderSwitchDlg;
    enum Slot { WriteSlot };

    explicit SliderSwitch(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<SliderSwitchData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<SliderSwitch>& Record();
    // The scale-mark font, which draws the scale's numbers.
    void FontTexts(FontTextSink& sink) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 6, the same for every panel version.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

private:
    void DrawScale(QPainter* painter) const;
};
