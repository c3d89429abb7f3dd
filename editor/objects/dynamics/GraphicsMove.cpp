#include "dynamics/GraphicsMove.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>

GraphicsMoveData::GraphicsMoveData()
    : MultiStateData({QString(), QString(), QString()})
{
    for (QBrush& brush : bgBrushes)
        brush = QBrush(QColor(192, 192, 192), Qt::SolidPattern);
    for (StateFace& face : faces) {
        face.borderBrush = QBrush(QColor(224, 224, 224), Qt::SolidPattern);
        face.fgColor = Qt::black;
        face.bgStyle = 1;
    }
    if (g_HMI && g_HMI->hmiParam) {
        xUpper = qint16(g_HMI->hmiParam->width);
        yUpper = qint16(g_HMI->hmiParam->height);
    }
}

int GraphicsMoveData::ValueWidth() const
{
    return Utility::GetRegCount(dataType);
}

const AddressTable<GraphicsMoveData>& GraphicsMove::Addresses()
{
    using Row = AddressRow<GraphicsMoveData>;
    using namespace AddressRows;
    // The watched word, then the move values after it: the panel reads the
    // state, one value for a single axis and a second for X and Y together,
    // which the scan reads as one run. An object that cannot reach its word
    // neither shows nor moves: its addresses are strict.
    static const AddressTable<GraphicsMoveData> table(
        {Strict<GraphicsMoveData>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
             [](GraphicsMoveData& d) -> StcAddr& { return d.readAddr; }, true,
             [](const GraphicsMoveData& d) { return WordRead(d.dataType); }, nullptr,
             [](const GraphicsMoveData&) { return true; }, ReadSlot, "editMontorAddr",
             QT_TRANSLATE_NOOP("AddressRoles", "基本选项卡-监视地址"),
             [](const GraphicsMoveData& d, const AddressWalk&) {
                 return QList<AddressUse>{AddressUse{AddressUse::Read, quint8(3 * d.ValueWidth()), false}};
             }},
                                   DisplayCondition<GraphicsMoveData>()})},
        {MultiStateRows::TableNamedFlashingBits<GraphicsMoveData>(FlashingSlot)});
    return table;
}

GraphicsMove::GraphicsMove(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 0;
}

void GraphicsMove::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, readAddr);
}

const RecordLayout<GraphicsMove>& GraphicsMove::Record()
{
    using Layout = RecordLayout<GraphicsMove>;
    const auto count = [](const GraphicsMove& d) { return d.StateCount(); };
    const auto resize = [](GraphicsMove& d, int n) { d.ResizeStates(n); };
    static const Layout layout = {
        ObjectRecord::HeadRecord<GraphicsMove>(),
        Layout::As<qint8>(&GraphicsMove::curState),
        Layout::Value(&GraphicsMove::m_FaceStyle),
        // a damaged or hand-made record without states would leave the
        // painting, the dialog and the build nothing to index
        Layout::Count<quint8>(count, resize, MinStates, 255),
        Layout::Each(&GraphicsMove::faces, &StateFace::borderBrush),
        Layout::Each(&GraphicsMove::bgBrushes),
        Layout::Each(&GraphicsMove::faces, &StateFace::fgColor),
        Layout::Each(&GraphicsMove::faces, &StateFace::bgStyle),
        Layout::Custom(nullptr, [](QDataStream&, GraphicsMove& d, const RecordContext&) {
            return d.curState < d.StateCount();
        }),
        Layout::Value(&GraphicsMove::stateFaceAllSame),
        Layout::Value(&GraphicsMove::dataType),
        Layout::Value(&GraphicsMove::readAddr),
        Layout::Value(&GraphicsMove::moveStyle),
        Layout::Value(&GraphicsMove::xUpper),
        Layout::Value(&GraphicsMove::xLower),
        Layout::Value(&GraphicsMove::yUpper),
        Layout::Value(&GraphicsMove::yLower),
        Layout::Value(&GraphicsMove::ratioUpper),
        Layout::Value(&GraphicsMove::ratioLower),
        Layout::Block(MultiStateData::MarkingRecord()),
        // six texts a state: a shorter list is refused, not padded
        Layout::Block(MultiStateData::WholeTextsRecord()),
        Layout::Block(MultiStateData::StylesRecord()),
        Layout::Block(MultiStateData::PicturesRecord()),
        Layout::Block(ObjectConditions::DisplayRecord(), &GraphicsMove::conditions),
        Layout{
            Layout::Block(MultiStateData::FlashingRecord()),
            Layout::Value(&GraphicsMove::allTransparent),
        }.Since("V107"),
        Layout::Value(&GraphicsMove::imgList).Since("V107").Otherwise([](GraphicsMove& d, const RecordContext&) {
            ObjectRecord::ResetPictureList(d.imgList, d.FacePictures());
            d.imgList.objectName = d.ObjectName();
        }),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

qint8 GraphicsMove::PanelMode(quint8 moveStyle)
{
    switch (moveStyle) {
    case AlongX: return 4;
    case AlongY: return 0;
    case ProportionalX: return 5;
    case ProportionalY: return 1;
    case ReversedX: return 6;
    case ReversedY: return 2;
    default: return 4;
    }
}

int GraphicsMove::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<GraphicsMoveData>& addresses = Addresses();
    s << qint8(PanelFormat::ObjectMarker) << Kind << PanelRecord::PanelRect(*this) << false;
    conditions.CompileDisplay(s, context);
    const StcRegTriple watched = addresses.PanelForm(*this, ReadSlot, context);
    CompileStatesFace(s, *this, m_FaceStyle, watched, MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context),
                      context, StateFace::PanelTexts::EachLanguageFixed);
    StcRegTriple moveRegister = watched;
    moveRegister.address = quint16(moveRegister.address + ValueWidth());
    // the limits travel as their unsigned 16-bit values
    const auto wide = [](qint16 v) { return qint32(quint16(v)); };
    if (moveStyle == XAndY) {
        // the limits take the width the panel reads for the value kind
        s << qint8(3) << qint8(UtilityHMI::DataTypeToValueType(dataType)) << moveRegister;
        if (ValueWidth() == 1)
            s << xLower << xUpper << yLower << yUpper;
        else
            s << wide(xLower) << wide(xUpper) << wide(yLower) << wide(yUpper);
    } else {
        const bool alongY = MovesAlongY();
        const qint16 low = alongY ? yLower : xLower;
        const qint16 high = alongY ? yUpper : xUpper;
        s << qint8(2) << moveRegister << PanelMode(moveStyle) << wide(low) << wide(high);
        if (Proportional())
            s << wide(ratioLower) << wide(ratioUpper);
        else
            s << wide(low) << wide(high);
    }
    if (!context.TargetIs(102))
        s << false;
    return 0;
}
