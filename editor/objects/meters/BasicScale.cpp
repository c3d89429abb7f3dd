#include "meters/BasicScale.h"

#include "common/ObjectRecord.h"
#include "PanelFormat.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QLine>
#include <QPainter>
#include <QPicture>

namespace BasicScaleRecord {

// The panel's static shape.
constexpr qint8 Kind = 7;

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

QRect Rounded(const QRectF& r)
{
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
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
        if (major && scaleMark) {
            painter->setPen(scaleMarkColor);
            const QString text = BasicScaleRecord::MarkText(*this, low, high, n, i);
            QRectF box;
            int flags = 0;
            if (horizontal) {
                double width = metrics.horizontalAdvance(text);
                const double room = qMin(t - r.x(), r.x() + w - t);
                if (width / 2 > room)
                    width = 2 * room;
                box = QRectF(t - width / 2, scalePos == 0 ? y0 - h : y0 + h / 2, width, h / 2);
                flags = Qt::AlignHCenter | (scalePos == 0 ? Qt::AlignBottom : Qt::AlignTop);
            } else {
                box = QRectF(scalePos == 2 ? x0 - w : x0 + 0.3 * w, t - 0.05 * h, 0.7 * w, 0.1 * h);
                flags = (scalePos == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            }
            painter->drawText(box, flags, text);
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
    using namespace BasicScaleRecord;
    QPicture picture;
    // the picture stands where the local rectangle does; the panel draws
    // it by that place
    picture.setBoundingRect(Rounded(GetLocalRect()));
    QPainter painter(&picture);
    painter.setWorldTransform(transform());
    Draw(&painter);
    painter.end();
    s << qint8(PanelFormat::ObjectMarker) << Kind << Rounded(mapRectToScene(GetLocalRect())) << picture;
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
