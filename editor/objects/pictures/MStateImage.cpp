/*
 * Stores, draws and compiles a picture that changes with a bit, a word or a timer. Addresses() and
 * Record() each return one static table: the first gives the compile methods their panel addresses
 * by slot, the second defines the stored order. CompileToPanel writes the lamp head and then one
 * of three face forms, chosen by stateType, which hand their pictures to CompilePictureFace. The
 * faces and flashings lists are indexed by state number, so both must hold StateCount() entries.
 */
#include "pictures/MStateImage.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "UtilityHMI.h"

#include <QDataStream>
#include <QGuiApplication>

namespace MStateImageRecord {

// Face style 1 keeps the picture rectangle the lamp's own.
constexpr quint8 FaceStyle = 1;
// The panel's flashing code of a state that is shown and hidden.
constexpr qint8 WholeFaceFlashing = 2;
// The panel's face codes of the three forms.
constexpr qint8 BitFace = 1;
constexpr qint8 WordFace = 2;
constexpr qint8 TimedFace = 3;

// Reduces the stored mode to the panel's code: mode 0 gives 0, mode 1 gives 2.
qint8 FlashCode(const FaceFlashing& flashing)
{
    return flashing.mode != 0 ? WholeFaceFlashing : 0;
}

} // namespace MStateImageRecord

MStateImageData::MStateImageData()
    : MultiStateData({QString(), QString(), QString()})
{
    stateType = WordState;
}

MStateImage::MStateImage(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = MStateImageRecord::FaceStyle;
}

const AddressTable<MStateImageData>& MStateImage::Addresses()
{
    using Row = AddressRow<MStateImageData>;
    using namespace AddressRows;
    // A picture that cannot reach its address shows nothing: its addresses
    // are strict. The dialog checks the monitor address itself, as a bit
    // or a word by the state type.
    static const AddressTable<MStateImageData> table(
        {Strict<MStateImageData>(
            {Row{QT_TRANSLATE_NOOP("AddressRoles", "-监视地址"),
                 [](MStateImageData& d) -> StcAddr& { return d.readAddr; }, true,
                 [](const MStateImageData& d) { return d.BitForm() ? BitRead() : WordRead(d.dataType); },
                 // pictures switched by time read no address; the search and
                 // the address list dialog still show one that was filled in
                 [](const MStateImageData& d, const AddressWalk& walk) {
                     return d.stateType != MStateImageData::TimedStates || walk.walker == AddressWalk::Search
                            || walk.walker == AddressWalk::Table;
                 },
                 nullptr, ReadSlot, "", ""},
             DisplayCondition<MStateImageData>()})},
        {MultiStateRows::TableNamedFlashingBits<MStateImageData>(FlashingSlot)});
    return table;
}

// The entries stand in stored order. The state count comes before the faces, as its resize makes
// the entries that Each then fills, and the check at the end needs the type, the count and the
// shown state already read.
const RecordLayout<MStateImage>& MStateImage::Record()
{
    using Layout = RecordLayout<MStateImage>;
    const auto count = [](const MStateImage& o) { return o.StateCount(); };
    const auto resize = [](MStateImage& o, int n) { o.ResizeStates(n); };
    static const Layout layout = {
        ObjectRecord::HeadRecord<MStateImage>(),
        Layout::As<qint8>(&MStateImage::curState),
        Layout::Count<qint8>(count, resize, MinStates, MStateImageData::MaxStates),
        Layout::Value(&MStateImage::stateType),
        Layout::Value(&MStateImage::dataType),
        Layout::Value(&MStateImage::readAddr),
        Layout::Value(&MStateImage::timeInterval),
        Layout::Each(&MStateImage::faces, &StateFace::picture),
        Layout::OnRead([](MStateImage& o, const RecordContext& context) {
            for (StateFace& face : o.faces)
                ObjectRecord::LoadPicture(face.picture, o.ObjectName(), context);
        }),
        Layout::Block(ObjectConditions::DisplayRecord(), &MStateImage::conditions),
        Layout::Block(MultiStateData::FlashingRecord()).Since("V107"),
        ObjectRecord::TailRecord<MStateImage>(),
        // Two states and no other in the bit form: a record with another
        // count is damaged; a shown state beyond the states shows the last.
        Layout::Custom(nullptr, [](QDataStream& s, MStateImage& o, const RecordContext&) {
            // BitForm() also holds for a stored type other than 0, 1 and 2, so such a record needs
            // two states as well.
            if (o.BitForm() && o.StateCount() != 2) {
                s.setStatus(QDataStream::ReadCorruptData);
                return false;
            }
            // With 3 states, a stored 5 becomes 2.
            if (o.curState >= o.StateCount())
                o.curState = quint16(o.StateCount() - 1);
            return true;
        }),
    };
    return layout;
}

void MStateImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // A shown state past the end draws the last picture; the list needs at least one face.
    const size_t shown = size_t(qMin(int(curState), StateCount() - 1));
    DrawPicture(painter, GetLocalRect(), faces[shown].picture);
}

// A type that is neither word nor timed takes the bit form, in line with BitForm().
int MStateImage::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    PanelRecord::WriteLampHead(s, *this, conditions, context);
    if (stateType == WordState)
        CompileWordForm(s, context);
    else if (stateType == TimedStates)
        CompileTimedForm(s);
    else
        CompileBitForm(s, context);
    return 0;
}

// The shape and text fields follow the picture with empty values instead of being left out, since
// the stream has no field names and is read by position.
void MStateImage::CompilePictureFace(QDataStream& s, int state) const
{
    const StcImage& picture = faces[size_t(state)].picture;
    s << picture.svg << Utility::GetRunTimePicPath(picture.path) << picture.stretch
      << qint8(Utility::AlignToIndex(picture.alignment)) << qint8(picture.margin);
    s << QColor() << QBrush() << QColor() << qint16(Qt::AlignCenter) << qint8(0);
    s << QList<QFont>{QGuiApplication::font()} << QStringList{QString()};
}

// Reads faces and flashings at 0 and 1 without a test, so two states are a precondition; Record()
// refuses a stored bit form with another count.
void MStateImage::CompileBitForm(QDataStream& s, const RecordContext& context) const
{
    using namespace MStateImageRecord;
    const AddressTable<MStateImageData>& addresses = Addresses();
    // State 1 (the bit is 1) first, then state 0.
    s << BitFace << qint8(m_FaceStyle);
    if (context.TargetAtLeast(107)) {
        s << FlashCode(flashings[1]) << FlashCode(flashings[0]) << QColor() << QColor();
        s << flashings[1].bitUsed << addresses.PanelForm(*this, FlashingSlot, 1, context);
        s << flashings[0].bitUsed << addresses.PanelForm(*this, FlashingSlot, 0, context);
    }
    s << addresses.PanelForm(*this, ReadSlot, context);
    CompilePictureFace(s, 1);
    CompilePictureFace(s, 0);
}

void MStateImage::CompileWordForm(QDataStream& s, const RecordContext& context) const
{
    using namespace MStateImageRecord;
    const AddressTable<MStateImageData>& addresses = Addresses();
    const int n = StateCount();
    s << WordFace << qint8(dataType == 0 ? 0 : 2) << qint8(m_FaceStyle) << addresses.PanelForm(*this, ReadSlot, context);
    // The width of the count depends on the target: two bytes from 105 on, one byte before. The
    // limit of 32 states fits both.
    if (context.TargetAtLeast(105))
        s << qint16(n);
    else
        s << qint8(n);
    s << qint8(0);   // the value read is the state number
    if (context.TargetAtLeast(107)) {
        // One count leads both the flash codes and the colours, a second one the used flags and
        // the bits. The loops over flashings must therefore yield n entries, or the fields after
        // them shift.
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << FlashCode(flashing);
        for (int i = 0; i < n; ++i)
            s << QColor();
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << flashing.bitUsed;
        for (const StcRegTriple& bit : MultiStateRows::FlashingForms(addresses, *this, FlashingSlot, context))
            s << bit;
    }
    for (int i = 0; i < n; ++i)
        CompilePictureFace(s, i);
    if (context.TargetAtLeast(105))
        s << false;   // no scrolling block
}

// Neither flashing nor an address is written and the fields are the same for all targets, so no
// context is needed. A timeInterval of 10 makes each state last one second.
void MStateImage::CompileTimedForm(QDataStream& s) const
{
    using namespace MStateImageRecord;
    s << TimedFace << qint8(m_FaceStyle) << qint8(StateCount()) << timeInterval;
    for (int i = 0; i < StateCount(); ++i)
        CompilePictureFace(s, i);
}
