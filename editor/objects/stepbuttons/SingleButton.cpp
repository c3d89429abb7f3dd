/*
 * Joins the radio button to the shared step-state code: the address table, the project record and
 * the panel record are put together from StepStatesData parts, and buttonSpace is the one stored
 * field added to them. Painting and compiling both read that field, so the gaps drawn and the gaps
 * between the touch areas come from the same setting.
 */
#include "stepbuttons/SingleButton.h"

#include "stepbuttons/StepCells.h"

#include <QDataStream>

namespace SingleButtonRecord {

const char* const LostFontChinese =
    "编号为%1 的单选按钮的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
// The places are numbered, so the sentence may name the state before the button as long as %1
// stays the button, %2 the state, %3 the language and %4 the font.
const char* const LostFontEnglish =
    "The state %2 of the radio button with the number %1 loses the font %4 in the language %3.The touch screen "
    "may not be able to display the font after downloading, please reset the font of the control!";

// The panel's radio function.
constexpr qint8 FunctionCode = 42;

} // namespace SingleButtonRecord

SingleButton::SingleButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<SingleButtonData>& SingleButton::Addresses()
{
    static const AddressTable<SingleButtonData> table = StepStatesData::AddressesOf<SingleButtonData>();
    return table;
}

const RecordLayout<SingleButton>& SingleButton::Record()
{
    using namespace SingleButtonRecord;
    using Layout = RecordLayout<SingleButton>;
    // The order of the entries is the order of the fields in the stream, with the spacing between
    // the head part and the states; moving one makes saved projects unreadable.
    static const Layout layout = {
        ObjectRecord::HeadRecord<SingleButton>(),
        StepStatesData::HeadPart<SingleButton>(),
        Layout::Value(&SingleButton::buttonSpace),
        StepStatesData::StatesPart<SingleButton>(LostFontChinese, LostFontEnglish),
        ObjectRecord::TailRecord<SingleButton>(),
        StepStatesData::FitPictureList<SingleButton>(),
    };
    return layout;
}

void SingleButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, buttonSpace);
}

int SingleButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    const QRectF r = GetLocalRect();
    const QList<QRectF> areas = StepCells::TouchAreas(r.width(), r.height(), StateCount(), stateOrder, buttonSpace);
    StepStatesData::CompilePanel(s, *this, SingleButtonRecord::FunctionCode, buttonSpace, context,
                                 [&areas](QDataStream& stream) {
                                     // Holds the list by reference, so it may run only while
                                     // CompileToPanel lasts. The rectangles follow one another
                                     // with no count in front.
                                     for (const QRectF& area : areas)
                                         stream << area;
                                 });
    return 0;
}
