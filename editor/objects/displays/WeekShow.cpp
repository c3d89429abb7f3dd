/*
 * Holds seven day looks side by side and paints, stores and compiles them by the day's index,
 * Monday being 0. The editor paints the one day that curState names, while the project record and
 * the panel record carry all seven. Both records depend on versions: flashing moved out of the
 * day's look at V107, and panels below 107 get no flashing block. The order of writes in each is
 * the format itself, so a reordered line makes the data unreadable to its reader.
 */
#include "displays/WeekShow.h"

#include "common/ObjectRecord.h"
#include "common/PanelRecord.h"
#include "MultiLang.h"
#include "RecordContext.h"

#include <QDataStream>
#include <QStringList>

namespace WeekShowRecord {

// %1 the object's name, %2 the day 1..7, %3 the language 1..6, %4 the family.
const char* const LostFontChinese =
    "编号为%1 的星期显示控件的星期%2在语言%3丢失字体%4，下载后触摸屏可能无法显示字体,请重新设置该控件的字体!";
const char* const LostFontEnglish =
    "The day of the week %2 of the week display control with the number %1 loses the font %4 in the language "
    "%3.The touch screen may not be able to display the font after downloading, please reset the font of the "
    "control!";

// The panel's face code of the weekday display.
constexpr qint8 WeekFace = 8;

const char* const DayNames[WeekShowData::Days] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

} // namespace WeekShowRecord

const RecordLayout<WeekDayLook>& WeekDayLook::LookRecord()
{
    using Layout = RecordLayout<WeekDayLook>;
    // The layout is built once, on first use, by growing it through the loop, because the number
    // of fields depends on the language count.
    static const Layout layout = [] {
        Layout look = StateFace::ColoursRecord<WeekDayLook>(&WeekDayLook::face, &WeekDayLook::background);
        // Each language's text and then its style.
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            // Each accessor captures lang by value, since it is called long after the loop has
            // ended; a reference would dangle.
            look = {look, Layout::Value(&WeekDayLook::face, [lang](auto& face) -> auto& { return face.texts[lang]; }),
                    Layout::Value(&WeekDayLook::face, [lang](auto& face) -> auto& { return face.styles[lang]; })};
        }
        // Only the mode was stored here; from V107 on, WeekShow::Record() reads the whole flashing
        // block after all the looks instead, so the two version limits must stay matched.
        return Layout{look, Layout::Value(&WeekDayLook::flashing, &FaceFlashing::mode).Before("V107")};
    }();
    return layout;
}

WeekShowData::WeekShowData()
{
    // The first language gets the English day name; the others get a placeholder numbered from 1,
    // so index 1 reads "lang2" and index 5 "lang6".
    for (int day = 0; day < Days; ++day) {
        StateFace& face = days[size_t(day)].face;
        face.texts[0] = QString::fromLatin1(WeekShowRecord::DayNames[day]);
        for (int lang = 1; lang < MultiLang::MaxLangCount; ++lang)
            face.texts[lang] = QStringLiteral("lang%1").arg(lang + 1);
    }
}

QList<StateFace*> WeekShowData::Faces()
{
    // The pointers lead into this object's own array, so they hold only as long as the object does
    // and a copy needs its own list.
    QList<StateFace*> faces;
    for (WeekDayLook& day : days)
        faces << &day.face;
    return faces;
}

const AddressTable<WeekShowData>& WeekShow::Addresses()
{
    using Data = WeekShowData;
    // No single addresses, but one list row with an entry per day; the entry's index is the day's,
    // which CompileToPanel() relies on when it asks for a form by day.
    static const AddressTable<Data> table(
        {},
        {AddressListRow<Data>{
            QT_TRANSLATE_NOOP("AddressRoles", "-状态"), QT_TRANSLATE_NOOP("AddressRoles", "闪烁-位控制闪烁"),
            [](const Data&) { return int(Data::Days); },
            [](Data& d, int i) -> StcAddr& { return d.days[size_t(i)].flashing.bit; },
            [](const Data& d, int i, const AddressWalk& walk) {
                // A day's bit counts only when it is in use. The collecting walk also skips it for
                // targets below 107, because their panel record has no place for the flashing
                // bits.
                return d.days[size_t(i)].flashing.bitUsed
                       && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(107));
            },
            FlashingSlot, false, nullptr, nullptr, nullptr, nullptr,
            QT_TRANSLATE_NOOP("AddressRoles", "状态")}});
    return table;
}

WeekShow::WeekShow(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    m_FaceStyle = 1;
}

void WeekShow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The clamp keeps the index inside the array whatever curState holds: 9 would paint Sunday, 6.
    WeekDayLook& day = days[size_t(qMin(int(curState), Days - 1))];
    day.face.Paint(painter, *this, GetLocalRect(), day.background, marking.displayLang);
}

const RecordLayout<WeekShow>& WeekShow::Record()
{
    using namespace WeekShowRecord;
    using Layout = RecordLayout<WeekShow>;
    // The shown day is checked right after it is read, so a bad value stops the reading before the
    // days follow. Lost fonts are noted only once the looks, and with them the fonts, have been
    // read.
    static const Layout layout = {
        ObjectRecord::HeadRecord<WeekShow>(),
        Layout::Value(&WeekShow::curState),
        // Every list of the object holds the seven days only.
        Layout::Custom(nullptr, [](QDataStream&, WeekShow& w, const RecordContext&) { return w.curState < Days; }),
        Layout::Value(&WeekShow::m_FaceStyle),
        Layout::EachBlock(&WeekShow::days, WeekDayLook::LookRecord()),
        Layout::OnRead([](WeekShow& w, const RecordContext& context) {
            const QString lost = ObjectRecord::LostFontText(LostFontChinese, LostFontEnglish);
            for (int day = 0; day < Days; ++day) {
                // The day goes in first; the face fills in the rest.
                QString text = lost;
                // Days are numbered from 1 for the user, so Monday is 1 and Sunday 7.
                text.replace(QLatin1String("%2"), QString::number(day + 1));
                w.days[size_t(day)].face.NoteLostFonts(text, w.ObjectName(), context);
            }
        }),
        Layout{
            Layout::EachBlock(&WeekShow::days,
                              RecordLayout<WeekDayLook>{RecordLayout<WeekDayLook>::Block(
                                  FaceFlashing::Record(), &WeekDayLook::flashing)}),
            Layout::Value(&WeekShow::allTransparent),
        }.Since("V107"),
        Layout::Block(TextMarking::LanguageRecord(), &WeekShow::marking),
        Layout::Value(&WeekShow::stateTextPropAllSame),
        Layout::Block(TextMarking::LibraryRecord(), &WeekShow::marking),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

int WeekShow::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    using namespace WeekShowRecord;
    PanelRecord::WriteLampHead(s, *this);
    s << WeekFace << qint8(m_FaceStyle);
    // The flashing goes out by column, not by day: seven modes, seven second colours, seven use
    // flags, then seven address forms, with the count of 7 ahead of the modes and again ahead of
    // the flags.
    if (context.TargetAtLeast(107)) {
        s << qint32(Days);
        for (const WeekDayLook& day : days)
            s << qint8(day.flashing.mode);
        for (const WeekDayLook& day : days)
            s << day.face.fgColor;
        s << qint32(Days);
        for (const WeekDayLook& day : days)
            s << day.flashing.bitUsed;
        for (int day = 0; day < Days; ++day)
            s << Addresses().PanelForm(*this, FlashingSlot, day, context);
    }
    // Only the languages the panel takes are written, which may be fewer than the editor stores;
    // each day's texts go as one string list.
    const int languages = StateFace::PanelLanguageCount();
    s << qint32(Days);
    for (const WeekDayLook& day : days) {
        QStringList texts;
        for (int lang = 0; lang < languages; ++lang)
            texts << day.face.texts[lang];
        s << texts;
    }
    const bool perLanguage = StateFace::SecondLanguageUsed() && !marking.sameText;
    for (const WeekDayLook& day : days) {
        // Bit 0 says that the day flashes, bit 4 that fonts differ by language. A flashing day
        // with separate languages gives 1 + 16 = 17, a still one with shared text 0.
        const qint8 option = qint8((day.flashing.mode != 0 ? 1 : 0) + (perLanguage ? 16 : 0));
        day.face.CompileFonts(s, day.background, m_FaceStyle, m_Width, m_Height, option);
    }
    return 0;
}
