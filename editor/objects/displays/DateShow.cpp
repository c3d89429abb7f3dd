/*
 * Builds the date text from two stored values, a format with blanks and a separator, joined only
 * on demand. Formatted() and PanelFormat() both go through SeparatedFormat(), so the editor and
 * the panel get the same pattern.
 */
#include "displays/DateShow.h"

#include "Clock.h"

namespace DateShowRecord {

const char* const LostFontChinese =
    "编号为%1 的日期显示控件丢失字体%2，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The date show control numbered %1 loses the font %2.The touch screen may not be able to display the font "
    "after downloading, please reset the font of the control!";

} // namespace DateShowRecord

DateShowData::DateShowData()
    : ClockFace(QStringLiteral("yyyy MM dd"))
{
}

QString DateShowData::SeparatedFormat() const
{
    // replace() changes the string in place, so it works on a copy: "dd MM yyyy" with "-" gives
    // "dd-MM-yyyy", and an empty separator gives "ddMMyyyy".
    QString format = showFormat;
    return format.replace(QLatin1Char(' '), splitChar);
}

QString DateShow::Formatted() const
{
    return Clock::Instance()->Now().date().toString(SeparatedFormat());
}

const RecordLayout<DateShow>& DateShow::Record()
{
    using namespace DateShowRecord;
    using Layout = RecordLayout<DateShow>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<DateShow>(),
        ClockFace::LookRecord<DateShow>(&DateShow::m_FaceStyle, &DateShow::m_Brush),
        Layout::Value(&DateShow::splitChar),
        ClockFace::TextRecord<DateShow>(LostFontChinese, LostFontEnglish),
    };
    return layout;
}
