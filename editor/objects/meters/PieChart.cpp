/*
 * Keeps up to twelve coloured slices whose values lie in consecutive registers, draws them in the
 * editor as equal parts and writes them to the project and panel records. The slice count is
 * stored as count minus one, and SliceCount() turns it back for drawing, for the register run and
 * for the panel record. Record refuses a count beyond the colour array while reading, which
 * CompileToPanel relies on when it indexes that array.
 */
#include "meters/PieChart.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "RecordContext.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QPainter>
#include <QVector>

namespace PieChartRecord {

// The pie face of the panel's lamp.
constexpr qint8 FaceCode = 14;

} // namespace PieChartRecord

const RecordLayout<StcPieDigital>& StcPieDigital::Record()
{
    using Layout = RecordLayout<StcPieDigital>;
    static const Layout layout = {Layout::Value(&StcPieDigital::m_Used), Layout::Value(&StcPieDigital::m_Color)};
    return layout;
}

// All twelve slots get a colour, not just the three in use by default, so a slice added later
// already has its own.
PieChartData::PieChartData()
{
    static const QColor colours[MaxSlices] = {
        QColor(160, 160, 164), QColor(0, 0, 0),   QColor(255, 0, 0),   QColor(128, 0, 0),
        QColor(0, 255, 0),     QColor(0, 128, 0), QColor(0, 0, 255),   QColor(0, 0, 128),
        QColor(0, 255, 255),   QColor(0, 128, 128), QColor(255, 0, 255), QColor(128, 128, 0),
    };
    for (int i = 0; i < MaxSlices; ++i)
        digital[size_t(i)].m_Color = colours[i];
    controlAddr.wordFlag = true;
    controlAddr.regName = QStringLiteral("HW");
    controlAddr.addrText = QStringLiteral("0");
}

// Grows with both the slice count and the width of the type: three slices of a type that takes two
// registers need six.
int PieChartData::RegisterCount() const
{
    return SliceCount() * Utility::GetRegCount(dataType);
}

PieChart::PieChart(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

// One address is stored, but the first row declares a read of RegisterCount() registers from it,
// so a change of the data type or the slice count also changes what the address has to cover.
const AddressTable<PieChartData>& PieChart::Addresses()
{
    using Data = PieChartData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The panel reads every slice's value from the first address on (BCD
    // ones in the BCD base, by which it shares the pie by their digits): the
    // dialog, the address check and the collection take the whole run. A
    // chart that cannot reach its registers shows nothing: the addresses
    // are strict.
    static const AddressTable<Data> table = {
        Strict<Data>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"),
                          [](Data& d) -> StcAddr& { return d.controlAddr; }, true,
                          [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                          [](const Data&) { return true; }, ValueSlot, "editControlAddr",
                          QT_TRANSLATE_NOOP("AddressRoles", "基本选项卡-控制地址"),
                          [](const Data& d, const AddressWalk&) {
                              return QList<AddressUse>{AddressUse{AddressUse::Read, quint8(d.RegisterCount()), false}};
                          },
                          false,
                          [](const Data& d) { return QList<ushort>{d.dataType, ushort(d.SliceCount())}; }},
                      DisplayCondition<Data>()}),
        Strict(FlashingBit<Data, &Data::flashing>(QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"), FlashingSlot)),
    };
    return table;
}

// The slots of digital are stored ahead of the count, and all of them are stored whatever the
// count is. The position of each entry is part of the format.
const RecordLayout<PieChart>& PieChart::Record()
{
    using Layout = RecordLayout<PieChart>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<PieChart>(),
        Layout::Each(&PieChart::digital),
        Layout::Value(&PieChart::totalDigital),
        // the panel's record holds twelve slices at most
        Layout::Custom(nullptr,
                       [](QDataStream& s, PieChart& d, const RecordContext&) {
                           // Since the stored value is the count minus one, 11 passes as twelve
                           // slices and 12 is refused. This step must come after totalDigital,
                           // which it tests. Marking the stream corrupt makes the failure visible
                           // to whoever checks its status.
                           if (d.totalDigital < PieChartData::MaxSlices)
                               return true;
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&PieChart::dataType),
        Layout::Value(&PieChart::controlAddr),
        Layout::Block(ObjectConditions::DisplayRecord(), &PieChart::conditions),
        Layout::Block(FaceFlashing::Record(), &PieChart::flashing).Since("V107"),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// The step cannot divide by zero, because SliceCount() is at least 1.
void PieChart::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    const int n = SliceCount();
    const double step = 360.0 / n;
    double start = 0;
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < n && i < MaxSlices; ++i) {
        painter->setBrush(QBrush(digital[size_t(i)].m_Color, Qt::SolidPattern));
        // Angles are cut to whole sixteenths of a degree. With seven slices the step is 51.43
        // degrees, or 822 sixteenths. Each start is taken from the running double, so the third
        // slice begins at 1645 and not at 2 x 822 = 1644, and the cut-off parts do not add up
        // around the pie.
        painter->drawPie(r, int(start * 16), int(step * 16));
        start += step;
    }
    AddrLabel::Paint(painter, r, controlAddr, true);
}

// Writes the lamp head first, then the face code, value type, first address, slice count and
// colours. Only the colours of slices in use go out, unlike in the project record.
int PieChart::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const AddressTable<PieChartData>& addresses = Addresses();
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    s << PieChartRecord::FaceCode << qint8(UtilityHMI::DataTypeToValueType(dataType));
    const StcRegTriple values = addresses.PanelForm(*this, ValueSlot, context);
    s << values.attribute << values.address << qint16(SliceCount());
    QVector<QColor> colours;
    for (int i = 0; i < SliceCount(); ++i)
        colours << digital[size_t(i)].m_Color;
    // QDataStream puts the vector's own length before the colours, so the number of slices stands
    // in the record twice, and the two must agree.
    s << colours;
    // The flashing fields are appended only for targets from 107 on; for older ones the record
    // ends with the colours.
    if (context.TargetAtLeast(107))
        s << qint8(flashing.mode) << flashing.bitUsed << addresses.PanelForm(*this, FlashingSlot, context);
    return 0;
}
