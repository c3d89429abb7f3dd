/*
 * Turns the editor clock's time into text with the stored format, which goes to the panel
 * unchanged, as there is no separator to put in. The project record is just the shared head, look
 * and text parts, in that order.
 */
#include "displays/TimeShow.h"

#include "Clock.h"

namespace TimeShowRecord {

const char* const LostFontChinese =
    "编号为%1 的时间显示控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The time show control with the number %1 loses the font %2.The touch screen may not be able to display "
    "the font after downloading, please reset the font of the control!";

} // namespace TimeShowRecord

TimeShowData::TimeShowData()
    : ClockFace(QStringLiteral("hh:mm"))
{
}

QString TimeShow::Formatted() const
{
    // With "hh:mm" five past nine in the evening gives "21:05", since the format has no AM/PM
    // mark.
    return Clock::Instance()->Now().time().toString(showFormat);
}

const RecordLayout<TimeShow>& TimeShow::Record()
{
    using namespace TimeShowRecord;
    using Layout = RecordLayout<TimeShow>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<TimeShow>(),
        ClockFace::LookRecord<TimeShow>(&TimeShow::m_FaceStyle, &TimeShow::m_Brush),
        ClockFace::TextRecord<TimeShow>(LostFontChinese, LostFontEnglish),
    };
    return layout;
}
