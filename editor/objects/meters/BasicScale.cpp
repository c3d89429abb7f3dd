#include "meters/BasicScale.h"

#include "common/AxisLabels.h"
#include "common/ObjectRecord.h"
#include "RecordContext.h"
#include "shapes/StaticShapeRecord.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QLine>
#include <QPainter>
#include <QStringList>

namespace BasicScaleRecord {

bool Horizontal(int scalePos)
{
    return scalePos == 0 || scalePos == 1;
}

// The label values' range: the stored ends with the decimal point moved,
// one multiplication by 0.1 a digit, each result a float.
void ShownRange(const BasicScaleData& d, float& low, float& high)
{
    low = d.scaleMarkMinValue;
    high = d.scaleMarkMaxValue;
    for (int i = 0; i < d.scaleMarkFracDigits; ++i) {
        low = float(low * 0.1);
        high = float(high * 0.1);
    }
}

// The label of tick `i` of `n`: horizontal scales are read from the left,
// vertical ones from the top.
QString MarkText(const BasicScaleData& d, float low, float high, int n, int i)
{
    const double step = (high - low) / n;
    const bool fromStart = Horizontal(d.scalePos) == d.scaleDirection;
    return QString::number(low + (fromStart ? i : n - i) * step, 'f', d.scaleMarkFracDigits);
}

} // namespace BasicScaleRecord

QFont BasicScaleData::ScaleMarkFont() const
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(qMax(1, int(scaleMarkFontSize)));
    return font;
}

BasicScale::BasicScale(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<BasicScaleData>& BasicScale::Addresses()
{
    using Data = BasicScaleData;
    using namespace AddressRows;
    // The flicker bit is read for the panel and shown in the address table,
    // but the address search does not find it and the project's address
    // list (whose entries the build checks) does not hold it.
    static const AddressTable<Data> table = [] {
        QList<AddressRow<Data>> flicker =
            Strict(FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot));
        flicker.first().inUse = [](const Data& d, const AddressWalk& walk) {
            return d.flashing.bitUsed && walk.walker != AddressWalk::Search && walk.walker != AddressWalk::List
                   && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(107));
        };
        return AddressTable<Data>{flicker};
    }();
    return table;
}

const RecordLayout<BasicScale>& BasicScale::Record()
{
    using Layout = RecordLayout<BasicScale>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<BasicScale>(),
        Layout::Value(&BasicScale::scalePos),
        Layout::Value(&BasicScale::scaleDirection),
        Layout::Value(&BasicScale::scaleColor),
        Layout::Value(&BasicScale::numMajorScale),
        Layout::Value(&BasicScale::numMinorScale),
        // the drawing divides by both counts: a damaged record is not loaded
        Layout::Custom(nullptr,
                       [](QDataStream& s, BasicScale& d, const RecordContext&) {
                           if (d.numMajorScale > 0 && d.numMinorScale > 0)
                               return true;
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&BasicScale::showScale),
        Layout::Value(&BasicScale::scaleMark),
        Layout::Value(&BasicScale::scaleMarkFontSize),
        Layout::Value(&BasicScale::scaleMarkColor),
        Layout::As<double>(&BasicScale::scaleMarkMinValue),
        Layout::As<double>(&BasicScale::scaleMarkMaxValue),
        Layout::Value(&BasicScale::scaleMarkTotalDigits),
        Layout::Value(&BasicScale::scaleMarkFracDigits),
        Layout::Block(FaceFlashing::Record(), &BasicScale::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void BasicScale::Draw(QPainter* painter) const
{
    const QRectF r = GetLocalRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QLineF base;
    switch (scalePos) {
    case 0:
        base = QLineF(x + 0.05 * w, y + h - 1, x + 0.95 * w, y + h - 1);
        break;
    case 1:
        base = QLineF(x + 0.05 * w, y + 1, x + 0.95 * w, y + 1);
        break;
    case 2:
        base = QLineF(x + w - 1, y + 0.05 * h, x + w - 1, y + 0.95 * h);
        break;
    case 3:
        base = QLineF(x + 1, y + 0.05 * h, x + 1, y + 0.95 * h);
        break;
    default:
        return;
    }
    painter->setPen(QPen(QBrush(scaleColor, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(base);
    if (showScale)
        DrawTicks(painter, base);
}

void BasicScale::DrawTicks(QPainter* painter, const QLineF& base) const
{
    if (numMajorScale == 0 || numMinorScale == 0)
        return;
    const QRectF r = GetLocalRect();
    const double w = r.width(), h = r.height();
    const QFont font = ScaleMarkFont();
    painter->setFont(font);
    float low = 0, high = 0;
    BasicScaleRecord::ShownRange(*this, low, high);
    const int n = numMajorScale * numMinorScale;
    const bool horizontal = BasicScaleRecord::Horizontal(scalePos);
    double t = horizontal ? base.x1() : base.y1();
    const double advance =
        (horizontal ? (base.x2() - base.x1()) : (base.y2() - base.y1())) / numMajorScale / numMinorScale;
    const double x0 = base.x1(), y0 = base.y1();
    const QFontMetricsF metrics(font);
    // First the labels' boxes, each kept inside the object along the scale,
    // and which of them stand apart; then the ticks, each major one with
    // its label.
    QList<QRectF> boxes;
    QStringList texts;
    if (scaleMark) {
        // the places step as the ticks below do, to the same last bit
        double at = t;
        for (int i = 0; i <= n; ++i, at += advance) {
            if (i % numMinorScale != 0)
                continue;
            const QString text = BasicScaleRecord::MarkText(*this, low, high, n, i);
            if (horizontal) {
                const double width = metrics.horizontalAdvance(text);
                boxes << AxisLabels::Within(
                    QRectF(at - width / 2, scalePos == 0 ? y0 - h : y0 + h / 2, width, h / 2), true, r.x(), r.x() + w);
            } else {
                const double height = qMax(0.1 * h, metrics.height());
                boxes << AxisLabels::Within(
                    QRectF(scalePos == 2 ? x0 - w : x0 + 0.3 * w, at - height / 2, 0.7 * w, height), false, r.y(),
                    r.y() + h);
            }
            texts << text;
        }
    }
    const QList<int> shown =
        AxisLabels::Apart(boxes, horizontal, horizontal ? metrics.horizontalAdvance(QLatin1Char(' ')) : 0);
    const int flags = horizontal ? Qt::AlignHCenter | (scalePos == 0 ? Qt::AlignBottom : Qt::AlignTop)
                                 : (scalePos == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    for (int i = 0; i <= n; ++i) {
        painter->setPen(scaleColor);
        const bool major = i % numMinorScale == 0;
        QLine tick;
        switch (scalePos) {
        case 0:
            tick = QLine(int(t), int(y0), int(t), int(y0 - (major ? 0.5 : 0.25) * h));
            break;
        case 1:
            tick = QLine(int(t), int(y0), int(t), int(y0 + (major ? 0.5 : 0.25) * h));
            break;
        case 2:
            tick = QLine(int(x0), int(t), int(x0 - (major ? 0.3 : 0.15) * w), int(t));
            break;
        default:
            tick = QLine(int(x0), int(t), int(x0 + (major ? 0.3 : 0.15) * w), int(t));
            break;
        }
        painter->drawLine(tick);
        if (major && shown.contains(i / numMinorScale)) {
            painter->setPen(scaleMarkColor);
            painter->drawText(boxes.at(i / numMinorScale), flags, texts.at(i / numMinorScale));
        }
        t += advance;
    }
}

void BasicScale::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Draw(painter);
}

int BasicScale::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // Recorded in scene coordinates as the basic shapes are: the panel
    // places the picture by the rectangle of the turned scale, so a turned
    // scale lands where the editor shows it.
    StaticShapeRecord::WritePicture(s, *this, GetLocalRect(), [this](QPainter* painter) { Draw(painter); });
    s << qint8(0) << qint8(flashing.mode);
    if (context.TargetAtLeast(107))
        s << flashing.bitUsed << Addresses().PanelForm(*this, FlashingSlot, context);
    return 0;
}

void BasicScale::FontTexts(FontTextSink& sink) const
{
    if (!showScale || !scaleMark || numMajorScale == 0 || numMinorScale == 0)
        return;
    float low = 0, high = 0;
    BasicScaleRecord::ShownRange(*this, low, high);
    const int n = numMajorScale * numMinorScale;
    QString texts;
    for (int i = 0; i <= n; i += numMinorScale)
        texts += BasicScaleRecord::MarkText(*this, low, high, n, i);
    sink.AddText(ScaleMarkFont(), texts);
}
