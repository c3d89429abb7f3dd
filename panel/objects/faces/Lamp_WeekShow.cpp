/*
 * Reads a weekday face from its record and paints the look, blink and text of one day. The
 * constructor takes the parts in stream order: shape, blink settings, one bit per day, day texts,
 * looks. Refresh picks the day from the clock and updates its language and blink. Draw, Opaque and
 * NamePicture find that day through Shown and Drawn, so the name and the painting speak of the
 * same one.
 */
#include "Lamp_WeekShow.h"

#include "FaceClock.h"
#include "KeptDecodings.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"
#include "PanelStream.h"
#include "PublicFnc.h"
#include "StreamRead.h"

#include <QVector>

namespace WeekShowFace {

// The parts of a weekday display's record around its seven blink bits:
// copies bound to other bits carry them byte for byte.
struct Blinks
{
    QList<quint8> modes;
    QVector<QBrush> brushes;
    QList<bool> byBit;
};

struct Texts
{
    qint32 count = 0;
    QVector<QStringList> days;
};

// A part longer than this (long day names in many languages) is not kept.
constexpr int MaxPartBytes = 4096;
constexpr int KeptParts = 64;

KeptDecodings<Blinks>& KeptBlinks()
{
    static KeptDecodings<Blinks> kept(KeptParts, MaxPartBytes);
    return kept;
}

KeptDecodings<Texts>& KeptTexts()
{
    static KeptDecodings<Texts> kept(KeptParts, MaxPartBytes);
    return kept;
}

void Read(QDataStream& stream, Blinks& blinks)
{
    if (KeptBlinks().CopyKept(stream, blinks))
        return;
    // Start goes before the first field and Keep after the last, so that the bytes between them
    // are the whole part.
    const qint64 start = KeptBlinks().Start(stream);
    PanelStream::ReadValues(stream, blinks.modes);
    for (int i = 0; i < Lamp_WeekShow::Days; ++i) {
        QColor colour;
        stream >> StreamRead::Checked(colour);
        blinks.brushes << QBrush(colour);
    }
    PanelStream::ReadValues(stream, blinks.byBit);
    KeptBlinks().Keep(stream, start, blinks);
}

void Read(QDataStream& stream, Texts& texts)
{
    if (KeptTexts().CopyKept(stream, texts))
        return;
    const qint64 start = KeptTexts().Start(stream);
    if (PanelStream::ReadCount(stream, texts.count, 4)) {
        // After damage count can exceed the lists read, but the constructor then makes no look and
        // the face draws nothing.
        for (qint32 i = 0; i < texts.count && stream.status() == QDataStream::Ok; ++i) {
            QStringList day;
            StreamRead::ReadStringList(stream, day);
            texts.days << day;
        }
    }
    KeptTexts().Keep(stream, start, texts);
}

} // namespace WeekShowFace

Lamp_WeekShow::Lamp_WeekShow(QDataStream& stream)
{
    qint8 shape = 0;
    stream >> shape;
    m_Shape = quint8(shape);
    WeekShowFace::Blinks blinks;
    WeekShowFace::Read(stream, blinks);
    m_Days.resize(Days);
    for (int i = 0; i < Days; ++i) {
        FaceBlink& blink = m_Days[size_t(i)].blink.blink;
        m_Days[size_t(i)].blink.brush = blinks.brushes.value(i);
        // The bits lie between the two kept parts, so each face reads its own even when both parts
        // are copied.
        stream >> blink.bit;
        // A short list gives the later days mode 0 and no byBit: with two modes, Wednesday (2)
        // onward gets 0.
        blink.mode = i < blinks.modes.size() ? blinks.modes.at(i) : 0;
        blink.byBit = i < blinks.byBit.size() && blinks.byBit.at(i);
    }
    WeekShowFace::Texts texts;
    WeekShowFace::Read(stream, texts);
    // a day without its texts draws nothing
    for (int i = 0; i < texts.days.size() && i < Days; ++i)
        m_Days[size_t(i)].texts = texts.days.at(i);
    for (DayLook& day : m_Days) {
        if (stream.status() != QDataStream::Ok)
            break;
        day.look.reset(new PaintLamp(stream));
    }
    // Entries past Sunday are dropped: a count of 9 gives 7, while 3 leaves Thursday to Sunday
    // undrawn.
    m_TextCounts = qMin(texts.count, qint32(Days));
}

Lamp_WeekShow::~Lamp_WeekShow() = default;

bool Lamp_WeekShow::Refresh()
{
    // Looks are made in day order and a failure ends the making, so a last look means that all
    // seven exist and the day's can be used below without a test.
    if (!m_Days.back().look)
        return false;
    bool changed = false;
    const qint64 second = FaceClock::Second();
    if (second != m_DaySecond) {
        m_DaySecond = second;
        const int day = FaceClock::Now().date().dayOfWeek() - 1;
        if (day != m_Day) {
            m_Day = day;
            changed = true;
        }
    }
    DayLook& shown = m_Days[size_t(m_Day)];
    // the day texts carry the languages, the looks do not follow them
    const quint8 language = g_PublicFnc.GetLanguage();
    // Monday's list stands for every day's number of languages; a language beyond it leaves the
    // look in its former one.
    if (language != shown.look->Language() && language < m_Days.front().texts.size()) {
        shown.look->SetLanguage(language);
        changed = true;
    }
    FaceBlink& blink = shown.blink.blink;
    // The day's blink takes the shared state and hands it back, so after midnight the new day goes
    // on from where the old one stood.
    blink.lastActive = m_LastActive;
    changed |= shown.blink.Refresh(*shown.look);
    m_LastActive = blink.lastActive;
    return changed;
}

QString Lamp_WeekShow::Text() const
{
    if (m_Day < 0 || m_Day >= m_TextCounts)
        return QString();
    const DayLook& day = m_Days[size_t(m_Day)];
    return day.look ? day.texts.value(day.look->Language()) : QString();
}

bool Lamp_WeekShow::Drawn() const
{
    const int pos = Shown();
    return pos < m_TextCounts && m_Days[size_t(pos)].look;
}

void Lamp_WeekShow::Draw(QPainter* painter, QRectF rect)
{
    if (!Drawn())
        return;
    DayLook& day = m_Days[size_t(Shown())];
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    day.blink.Draw(painter, *day.look, m_Shape, rect, inner, [&] { day.look->DrawText(painter, inner, day.texts); });
}

bool Lamp_WeekShow::Opaque() const
{
    if (!Drawn())
        return false;
    const DayLook& day = m_Days[size_t(Shown())];
    return day.blink.Covers(*day.look, m_Shape);
}

bool Lamp_WeekShow::NamePicture(QByteArray& name, bool& opaque) const
{
    if (!Drawn())
        return false;
    opaque = Opaque();
    const DayLook& day = m_Days[size_t(Shown())];
    name.append('W');
    const bool settled = day.blink.PictureName(*day.look, m_Shape, name);
    // A look's own name holds its reading, language and text phase, not the face's texts; without
    // them two faces with copies of one look but different day names could share a name.
    const QString text = day.texts.value(day.look->Language());
    name.append(reinterpret_cast<const char*>(text.constData()), text.size() * int(sizeof(QChar)));
    return settled;
}

// Face code 8.
[[maybe_unused]] static const bool s_Lamp_WeekShowRegistered =
    LampFncFactory::Register(8, &LampFncFactory::Make<Lamp_WeekShow>);
