/*
 * Ties the stepping button to the code it shares through StepStatesData. Its address table and
 * record layout are built from that structure's parts, and painting and compiling pass on to it
 * with a spacing of 0, so the cells touch. What the button adds itself is its font warnings and
 * its function code.
 */
#include "stepbuttons/StepButton.h"

#include <QDataStream>

namespace StepButtonRecord {

// The placeholders are filled by number, not by place, so the English text can use them in another
// order than the Chinese one.
const char* const LostFontChinese =
    "编号为%1 的步进按钮的状态%2在语言%3下丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The state %2 of the stepping button with the number %1 loses the font %4 in the language %3.The touch "
    "screen may not be able to display the font after downloading, please reset the font of the control!";

// The panel's stepping function.
constexpr qint8 FunctionCode = 37;

} // namespace StepButtonRecord

StepButton::StepButton(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
}

const AddressTable<StepButtonData>& StepButton::Addresses()
{
    // A function-local static: built at the first call, then shared by all stepping buttons.
    static const AddressTable<StepButtonData> table = StepStatesData::AddressesOf<StepButtonData>();
    return table;
}

const RecordLayout<StepButton>& StepButton::Record()
{
    using namespace StepButtonRecord;
    // The order of the parts is the order of the fields in the project record, so moving one
    // changes the stored format.
    static const RecordLayout<StepButton> layout = {
        ObjectRecord::HeadRecord<StepButton>(),
        StepStatesData::HeadPart<StepButton>(),
        StepStatesData::StatesPart<StepButton>(LostFontChinese, LostFontEnglish),
        ObjectRecord::TailRecord<StepButton>(),
        StepStatesData::FitPictureList<StepButton>(),
    };
    return layout;
}

void StepButton::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Paint(painter, *this, 0);
}

int StepButton::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    // The empty lambda adds nothing to the stream.
    StepStatesData::CompilePanel(s, *this, StepButtonRecord::FunctionCode, 0, context, [](QDataStream&) {});
    return 0;
}
