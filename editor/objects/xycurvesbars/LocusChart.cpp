/*
 * Describes, draws and compiles the locus chart, a profile whose slots come from one ratio of a
 * project recipe. Addresses() says when each register address applies and Record() fixes the order
 * of the stored fields; both return static objects built on first use. The recipe is held only as
 * an index into the project's list, so PanelRatio() looks it up again through g_HMI on each call,
 * and AddOwnOperations() shifts the index when a recipe is deleted. paint() draws just the empty
 * frame, while CompileToPanel() writes the fields the panel needs, with the ratio PanelRatio()
 * returns.
 */
#include "xycurvesbars/LocusChart.h"

#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecipeDataSet.h"
#include "RecordContext.h"
#include "StcRecipe.h"
#include "Utility.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace LocusChartRecord {

// The panel's object kind.
constexpr qint8 Kind = 17;
// The data types the profile registers may have (EnumDataType 0..6).
constexpr quint8 DataTypeCount = 7;

// A word address. With a text it lies in the HW registers, so a new chart reads its height from HW
// 1 and its width from HW 2; without one the register name and text keep the defaults of StcAddr.
StcAddr Word(const QString& text = QString())
{
    StcAddr addr;
    addr.wordFlag = true;
    if (!text.isEmpty()) {
        addr.regName = QStringLiteral("HW");
        addr.addrText = text;
    }
    return addr;
}

// The recipe at `group` of the project's list, null when there is none.
const StcRecipe* RecipeAt(int group)
{
    // The stored index may be -1 or point past the end after recipes were deleted, so both ends
    // are tested. The result points into the project's own list and must not be kept across a
    // change of that list.
    if (!g_HMI || !g_HMI->recipeDataSet || group < 0 || group >= g_HMI->recipeDataSet->recipes.size())
        return nullptr;
    return &g_HMI->recipeDataSet->recipes.at(group);
}

// An arrow from `from` to `to`: its line, then a filled head 9 pixels long
// spread 0.5 radians to either side.
void Arrow(QPainter* painter, const QPointF& from, const QPointF& to)
{
    painter->drawLine(from, to);
    // The head's corners lie 9 pixels back from the tip along the line's angle turned by 0.5
    // either way. For an arrow pointing right the angle is 0, which puts them about 7.9 pixels
    // left of the tip and 4.3 below and above it.
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF first = to - 9 * QPointF(std::cos(a - 0.5), std::sin(a - 0.5));
    const QPointF second = to - 9 * QPointF(std::cos(a + 0.5), std::sin(a + 0.5));
    QPainterPath head;
    head.setFillRule(Qt::OddEvenFill);
    head.moveTo(first);
    head.lineTo(to);
    head.lineTo(second);
    head.closeSubpath();
    // The path is outlined with the current pen and filled with the current brush, so the caller
    // sets both beforehand.
    painter->drawPath(head);
}

// The text takes the chart's background colour, so it looks cut out of the button. Pen and brush
// stay changed afterwards; PaintFrame calls this last, inside its save and restore.
void ZoomButton(QPainter* painter, const QRectF& r, const QString& text, const QColor& background,
                const QColor& slotColour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(slotColour, Qt::SolidPattern));
    painter->drawRoundedRect(r, 5, 5, Qt::AbsoluteSize);
    painter->setPen(QPen(QBrush(background), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(r, Qt::AlignCenter, text);
}

} // namespace LocusChartRecord

LocusChartData::LocusChartData()
    : heightAddr(LocusChartRecord::Word(QStringLiteral("1")))
    , widthAddr(LocusChartRecord::Word(QStringLiteral("2")))
    , finishAddr(LocusChartRecord::Word())
    , nextAddr(LocusChartRecord::Word())
{
}

LocusChart::LocusChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<LocusChartData>& LocusChart::Addresses()
{
    using Data = LocusChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The panels have the chart from V107 on, its feed correction from V109.
    static const auto onPanel = [](const AddressWalk& walk, int from) {
        // Only the collection walk depends on the target version; any other walk sees the address
        // whatever the target. Collecting for a 107 target therefore takes the height address but
        // leaves out the feed correction, which asks for 109.
        return walk.walker != AddressWalk::Collection || walk.TargetAtLeast(from);
    };
    static const AddressTable<Data> table({
        {Row{QT_TRANSLATE_NOOP("AddressRoles", "-型材高度地址"), [](Data& d) -> StcAddr& { return d.heightAddr; },
             true, [](const Data& d) { return WordRead(d.dataType); },
             [](const Data&, const AddressWalk& walk) { return onPanel(walk, 107); }, nullptr, HeightSlot,
             "editHeightAddr", QT_TRANSLATE_NOOP("AddressRoles", "型材高度地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-型材宽度地址"), [](Data& d) -> StcAddr& { return d.widthAddr; },
             true, [](const Data& d) { return WordRead(d.dataType); },
             [](const Data&, const AddressWalk& walk) { return onPanel(walk, 107); }, nullptr, WidthSlot,
             "editWidthAddr", QT_TRANSLATE_NOOP("AddressRoles", "型材宽度地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-标识已完成读取地址"), [](Data& d) -> StcAddr& { return d.finishAddr; },
             true, [](const Data&) { return WordRead(DataType_UInt16); },
             [](const Data& d, const AddressWalk& walk) { return d.markFinished && onPanel(walk, 107); }, nullptr,
             FinishSlot, "editFinishAddr", QT_TRANSLATE_NOOP("AddressRoles", "已完成读取地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-下一个闪烁读取地址"), [](Data& d) -> StcAddr& { return d.nextAddr; },
             true, [](const Data&) { return WordRead(DataType_UInt16); },
             [](const Data& d, const AddressWalk& walk) { return d.nextFlicker && onPanel(walk, 107); }, nullptr,
             NextSlot, "editNextAddr", QT_TRANSLATE_NOOP("AddressRoles", "下一个闪烁读取地址")},
         Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制标识已完成和下一个闪烁地址"),
             [](Data& d) -> StcAddr& { return d.controlMarkAddr; }, false, [](const Data&) { return BitRead(); },
             [](const Data& d, const AddressWalk& walk) {
                 // The control bit acts on the finished marks and the flashing, so it counts only
                 // while at least one of them is on, even if its own flag is still set.
                 return d.controlMark && (d.markFinished || d.nextFlicker) && onPanel(walk, 107);
             },
             nullptr, ControlSlot, "editControlMark",
             QT_TRANSLATE_NOOP("AddressRoles", "位控制标识已完成和下一个闪烁地址")},
         NamedApart(Row{QT_TRANSLATE_NOOP("AddressRoles", "-使能修正进刀量地址"),
                        [](Data& d) -> StcAddr& { return d.reviseAddr; }, false, [](const Data&) { return BitRead(); },
                        [](const Data& d, const AddressWalk& walk) { return d.enableRevise && onPanel(walk, 109); },
                        nullptr, ReviseSlot, "editReviseFeedAmount",
                        QT_TRANSLATE_NOOP("AddressRoles", "启用进刀量修正地址")},
                    nullptr, QT_TRANSLATE_NOOP("AddressRoles", "-修正进刀量地址")),
         DisplayCondition<Data>()},
    },
        {},
        // what is marked, the profile, the marks' control bit, the feed
        // correction, the display condition
        {2, 3, 0, 1, 4, 5, 6});
    return table;
}

const RecordLayout<LocusChart>& LocusChart::Record()
{
    using Layout = RecordLayout<LocusChart>;
    using T = LocusChart;
    // The entries stand in stream order, so moving one makes existing records unreadable. The
    // version limits nest: a record older than V107T04 has nothing of the first inner block, one
    // from V107T04 up to V108T03 starts that block with the unused address, and a later one starts
    // it with controlMark.
    static const Layout layout = {
        ObjectRecord::HeadRecord<T>(),
        Layout::Value(&T::bgColor),
        Layout::Value(&T::slotColor),
        Layout::As<qint8>(&T::dataType),
        Layout::Value(&T::heightAddr),
        Layout::Value(&T::widthAddr),
        Layout::Value(&T::markFinished),
        Layout::Value(&T::finishColor),
        Layout::Value(&T::finishAddr),
        Layout::Value(&T::nextFlicker),
        Layout::Value(&T::nextAddr),
        Layout::Value(&T::recipeGroup),
        Layout::Value(&T::recipeRatio),
        Layout::Value(&T::ratioFromRegister),
        Layout::Value(&T::dataStartPos),
        Layout{
            // an address these versions stored and nothing ever used
            Layout::Custom([](QDataStream&, const T&) {},
                           [](QDataStream& s, T&, const RecordContext& context) {
                               // The bytes have to be consumed although the value is dropped;
                               // otherwise controlMark and everything after it would be read from
                               // the wrong position.
                               StcAddr unused;
                               unused.LoadFromStream(s, context);
                               return true;
                           })
                .Before("V108T03"),
            Layout::Value(&T::controlMark),
            Layout::Value(&T::controlMarkAddr),
            Layout::Value(&T::slotDataInterval),
        }.Since("V107T04"),
        Layout{
            Layout::Value(&T::enableRevise),
            Layout::Value(&T::reviseAddr),
        }.Since("V109T03"),
        Layout::Block(ObjectConditions::DisplayRecord(), &T::conditions).Since("V107"),
        // the dialog's data-type list and the panel form take only these
        Layout::Custom([](QDataStream&, const T&) {},
                       [](QDataStream&, T& t, const RecordContext&) {
                           // This entry takes no bytes in the stream and only tests the value read
                           // earlier. The field is unsigned, so a stored -1 arrives as 255 and
                           // fails like any other number above 6.
                           return t.dataType < LocusChartRecord::DataTypeCount;
                       }),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

void LocusChart::PaintFrame(QPainter* painter, const QRectF& r, const QColor& background, const QColor& slotColour)
{
    using namespace LocusChartRecord;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const double bottom = h < 40 ? 0 : 40;   // the band of the zoom buttons
    const double left = w < 20 ? 0 : 20;     // the band of the vertical axis mark
    // Centres the 30 pixel buttons in their band: with the full 40 pixels their top is 35 above
    // the lower edge, leaving 5 free on either side. Without the band no button is drawn, so the
    // value does not matter then.
    const double buttonTop = y + h - 30 - (bottom - 30) / 2;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(background, Qt::SolidPattern));
    painter->drawRect(r);
    painter->setPen(QPen(QBrush(slotColour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The outline is three lines, open to the right. In a chart 100 high it runs from 20 below the
    // top edge to 40 above the bottom one, starting 20 in from the left.
    const QPointF topLeft(x + left, y + bottom / 2);
    const QPointF bottomLeft(x + left, y + h - bottom);
    painter->drawLine(topLeft, QPointF(x + w - 1, y + bottom / 2));
    painter->drawLine(topLeft, bottomLeft);
    painter->drawLine(bottomLeft, QPointF(x + w - 1, y + h - bottom));

    // The size is set in pixels, like the fixed offsets below, so the text keeps its proportion to
    // the marks at any screen resolution.
    QFont font(Utility::GetFontSontiOrSimSun().family());
    font.setPixelSize(16);
    painter->setFont(font);
    painter->setPen(QPen(QBrush(Qt::green), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    // Each mark has its own size limit, so a small chart drops those that would not fit. At 130
    // wide and 100 high both labels, both arrows and the plus button appear, but not the minus
    // button, which would end at 160.
    if (w > 50 && h > 20)
        painter->drawText(QPointF(x + 1.5 * left, y + h - bottom / 4), QStringLiteral("Y+"));
    if (h > 35 && w > 20)
        painter->drawText(QPointF(x + 2, y + h - bottom / 4), QStringLiteral("Z+"));
    if (w > 80)
        Arrow(painter, QPointF(x + 50, y + h - bottom / 2), QPointF(x + 80, y + h - bottom / 2));
    if (h > 60)
        Arrow(painter, QPointF(x + left / 2, y + h - 30), QPointF(x + left / 2, y + h - 60));

    // The painter holds its own copy of the font, so the new size takes effect only once it is set
    // again.
    font.setPixelSize(25);
    painter->setFont(font);
    if (w > 120 && h > 40)
        ZoomButton(painter, QRectF(x + 90, buttonTop, 30, 30), QStringLiteral("+"), background, slotColour);
    if (w > 160 && h > 40)
        ZoomButton(painter, QRectF(x + 130, buttonTop, 30, 30), QStringLiteral("-"), background, slotColour);
    painter->restore();
}

void LocusChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    PaintFrame(painter, GetLocalRect(), bgColor, slotColor);
}

void LocusChart::AddOwnOperations(ObjectType& operations)
{
    operations.dataBinding = [](const QGraphicsItem* item) {
        return ObjectType::DataBinding{ObjectType::DataBinding::Recipe,
                                       static_cast<const LocusChart*>(item)->recipeGroup, false};
    };
    operations.followDataRemoval = [](QGraphicsItem* item, int removed) {
        auto* chart = static_cast<LocusChart*>(item);
        // Recipes behind the removed one move up a place: after recipe 2 is removed, index 5
        // becomes 4. A lower index, -1 included, stays as it is.
        if (chart->recipeGroup > removed)
            --chart->recipeGroup;
    };
}

qint16 LocusChart::PanelRatio() const
{
    // No ratio chosen is passed on as it stands, without looking for the recipe.
    if (recipeRatio < 0)
        return recipeRatio;
    // Ratios count from 0, so a recipe with three accepts 0 to 2 and a stored 3 gives -1.
    const StcRecipe* recipe = LocusChartRecord::RecipeAt(recipeGroup);
    return recipe && recipeRatio < recipe->ratioCount ? recipeRatio : qint16(-1);
}

int LocusChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    if (!context.TargetAtLeast(107))
        return 0;
    const AddressTable<LocusChartData>& table = Addresses();
    // Differs from the stored ratio only when one was chosen that the recipe lacks. A stored -1
    // comes back unchanged and so raises no warning below.
    const qint16 ratio = PanelRatio();
    // Said once, in the pass of the panel's own version. With the recipe
    // from registers the stored ratio is not used on the panel.
    if (ratio != recipeRatio && !ratioFromRegister && context.TargetIs(109))
        context.Warn(QCoreApplication::translate("LocusChart",
                                                 "%1：配方组%2中没有配比%3，触摸屏上将不显示刀槽!")
                         .arg(ObjectName())
                         .arg(recipeGroup)
                         .arg(recipeRatio));
    // The fields carry no names or lengths here, so their order and the widths of their C++ types
    // are the format itself. The data type is not written as a field of its own; the height and
    // width rows hand it to WordRead.
    s << qint8(PanelFormat::ObjectMarker) << LocusChartRecord::Kind << PanelRecord::PanelRect(*this);
    conditions.CompileDisplay(s, context);
    s << bgColor << slotColor << table.PanelForm(*this, HeightSlot, context)
      << table.PanelForm(*this, WidthSlot, context) << markFinished << finishColor
      << table.PanelForm(*this, FinishSlot, context) << nextFlicker << table.PanelForm(*this, NextSlot, context);
    // The recipe index goes out as stored, even when the ratio beside it was replaced by -1.
    s << recipeGroup << ratio << ratioFromRegister << dataStartPos << controlMark
      << table.PanelForm(*this, ControlSlot, context) << slotDataInterval;
    // Comes last, so the fields before it keep the same sequence for every target from 107 on.
    if (context.TargetAtLeast(109))
        s << enableRevise << table.PanelForm(*this, ReviseSlot, context);
    return 0;
}
