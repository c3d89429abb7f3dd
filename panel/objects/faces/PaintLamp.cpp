// The face look's record, its blink and language checks and its texts; the
// frame shapes and pictures are in PaintLampBack.cpp.
#include "PaintLamp.h"

#include "FramedCell.h"
#include "KeptDecodings.h"
#include "PanelStream.h"
#include "PublicFnc.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QCache>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace PaintLampText {

// Qt's QFont form takes more than a family's length on the stream.
constexpr int MinFontBytes = 8;
// A project has at most six languages; a longer list is damage.
constexpr qint32 MaxLanguages = 64;

bool Blinks(quint8 textMode)
{
    return (textMode & 0x0F) != 0;
}

bool FollowsLanguage(quint8 textMode)
{
    return (textMode & 0xF0) != 0;
}

// A scrolling text's width in a font, measured once for the run: copies of
// a look each measure their text at their first paint, and measuring lays
// the text out.
struct Measured
{
    QString text;
    QFont font;
    bool operator==(const Measured& o) const { return text == o.text && font == o.font; }
};

uint qHash(const Measured& m, uint seed = 0)
{
    return ::qHash(m.text, seed) ^ ::qHash(m.font, seed);
}

constexpr int KeptWidths = 1024;

int Width(const QFont& font, const QString& text)
{
    static QCache<Measured, int> widths(KeptWidths);
    // fonts added to or taken from the program may change a text's width
    static const bool followed = [] {
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [] { widths.clear(); });
        return true;
    }();
    Q_UNUSED(followed)
    const Measured key{text, font};
    if (const int* width = widths.object(key))
        return *width;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, new int(width));
    return width;
}

} // namespace PaintLampText

namespace PaintLampKept {

// A look longer than this (many languages, long texts) is not kept.
constexpr int MaxLookBytes = 4096;

KeptDecodings<PaintLamp>& Looks()
{
    static KeptDecodings<PaintLamp> kept(PaintLamp::KeptLooks, MaxLookBytes);
    return kept;
}

int s_Reads = 0;

} // namespace PaintLampKept

int PaintLamp::Reads()
{
    return PaintLampKept::s_Reads;
}

PaintLamp::PaintLamp(QDataStream& stream)
{
    using namespace PaintLampKept;
    if (Looks().CopyKept(stream, *this)) {
        // the same bytes read the same way: all but the display language,
        // which is the one of the look's making
        TakeLanguageAsRead();
        return;
    }
    const qint64 start = Looks().Start(stream);
    Read(stream);
    Looks().Keep(stream, start, *this);
}

void PaintLamp::TakeLanguageAsRead()
{
    m_Language = PaintLampText::FollowsLanguage(m_TextMode) ? g_PublicFnc.GetLanguage() : 0;
}

void PaintLamp::Read(QDataStream& stream)
{
    m_Reading = quint32(++PaintLampKept::s_Reads);
    QString path;
    qint8 position = 4, margin = 0, textMode = 0;
    stream >> m_Vector >> path >> m_Stretch >> position >> margin;
    stream >> StreamRead::Checked(m_FrameColor) >> StreamRead::Checked(m_BackBrush)
           >> StreamRead::Checked(m_TextColor);
    stream >> m_Alignment >> textMode;
    qint32 count = 0;
    if (PanelStream::ReadCount(stream, count, PaintLampText::MinFontBytes, PaintLampText::MaxLanguages)) {
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QFont font;
            stream >> font;
            m_Fonts.append(Utility::SetFontSimSun16ToSonti16(font));
        }
    }
    StreamRead::ReadStringList(stream, m_Texts);
    if (stream.status() != QDataStream::Ok) {
        m_Fonts.clear();
        m_Texts.clear();
        return;
    }
    m_PicturePosition = position;
    m_PictureMargin = quint8(margin);
    m_TextMode = quint8(textMode);
    // The editor writes "./RunTime/<library>/<file>": "." stands for the
    // runtime's HMI folder.
    if (!path.isEmpty())
        m_PicturePath = Utility::s_HMIPath + path.mid(1);
    // split once for the reading: the looks copied from it take the parts
    if (!m_PicturePath.isEmpty())
        PictureSplit(true);
    if (PaintLampText::FollowsLanguage(m_TextMode))
        m_Language = g_PublicFnc.GetLanguage();
}

bool PaintLamp::PictureName(QByteArray& name) const
{
    const quint32 reading = m_Reading;
    name.append(reinterpret_cast<const char*>(&reading), sizeof reading);
    name.append(char(m_Language));
    name.append(char(m_TextPhase));
    return PictureSettled();
}

QRectF PaintLamp::EffRect(QRectF rect, unsigned char shape)
{
    qreal part = 0;
    switch (shape) {
    case 0: case 2: case 5: case 6: case 12: case 14: case 16: case 17: case 18:
        part = 20;
        break;
    case 4: case 7: case 8: case 9: case 10: case 11: case 13: case 15:
        part = 10;
        break;
    default:
        return rect;
    }
    const qreal dx = rect.width() / part;
    const qreal dy = rect.height() / part;
    return QRectF(rect.x() + dx, rect.y() + dy, rect.width() - 2 * dx, rect.height() - 2 * dy);
}

bool PaintLamp::LanguageRefresh()
{
    if (!PaintLampText::FollowsLanguage(m_TextMode))
        return false;
    const quint8 language = g_PublicFnc.GetLanguage();
    if (language == m_Language || language >= m_Texts.size())
        return false;
    m_Language = language;
    return true;
}

bool PaintLamp::ControlRefresh(bool& textVisible, bool& backVisible, unsigned char mode)
{
    bool changed = false;
    // a face that does not blink never reads the phase: its refresh is left
    // out when only the phase turns
    const bool phase = mode != 0 && g_PublicFnc.GetFlick();
    if (mode == 0) {
        textVisible = true;
        backVisible = true;
    } else if (mode == 1) {
        backVisible = true;
        if (textVisible != phase) {
            textVisible = phase;
            changed = true;
        }
    } else if (textVisible != phase) {
        textVisible = phase;
        backVisible = phase;
        changed = true;
    }
    // both steps run: a language change is not hidden by a blink change
    const bool language = LanguageRefresh();
    return changed || language;
}

bool PaintLamp::SbtnControlRefresh(bool& first, bool& second, unsigned char mode)
{
    if (mode == 0) {
        first = true;
        second = true;
        return false;
    }
    const bool phase = g_PublicFnc.GetFlick();
    if (first == phase)
        return false;
    first = phase;
    second = phase;
    return true;
}

bool PaintLamp::TextRefresh()
{
    if (m_TextMode == 0)
        return false;
    bool changed = false;
    if (PaintLampText::Blinks(m_TextMode)) {
        const bool phase = g_PublicFnc.GetFlick();
        if (m_TextPhase != phase) {
            m_TextPhase = phase;
            changed = true;
        }
    }
    const bool language = LanguageRefresh();
    return changed || language;
}

void PaintLamp::PaintText(QPainter* painter, QRectF rect, const QString& text, const QFont& font, QColor colour)
{
    const QFont& languageFont = m_Fonts.at(m_Language);
    // italics lean out of a right-aligned box
    if (languageFont.style() != QFont::StyleNormal && (m_Alignment & Qt::AlignRight))
        rect.setWidth(rect.width() * 485 / 500);
    painter->setPen(colour);
    painter->setFont(font);
    LaidOutText::Draw(painter, rect, int(m_Alignment), text);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, QColor colour)
{
    if (!m_TextPhase)
        DrawStaticText(painter, rect, colour);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect)
{
    DrawText(painter, rect, m_TextColor);
}

void PaintLamp::DrawStaticText(QPainter* painter, QRectF rect, QColor colour)
{
    if (m_Language >= m_Texts.size() || m_Language >= m_Fonts.size())
        return;
    PaintText(painter, rect, m_Texts.at(m_Language), m_Fonts.at(m_Language), colour);
}

void PaintLamp::DrawStaticText(QPainter* painter, QRectF rect)
{
    DrawStaticText(painter, rect, m_TextColor);
}

void PaintLamp::DrawPrefixed(QPainter* painter, QRectF rect, const QString& prefix, QColor colour)
{
    // the first font carries the text; the italic test is the language's
    if (m_Fonts.isEmpty() || m_Language >= m_Fonts.size())
        return;
    const QString text = m_Language < m_Texts.size() ? prefix + m_Texts.at(m_Language) : prefix;
    PaintText(painter, rect, text, m_Fonts.first(), colour);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, QString prefix, QColor colour)
{
    if (!m_TextPhase)
        DrawPrefixed(painter, rect, prefix, colour);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, QString prefix)
{
    DrawText(painter, rect, prefix, m_TextColor);
}

void PaintLamp::DrawStaticText(QPainter* painter, QRectF rect, QString prefix)
{
    DrawPrefixed(painter, rect, prefix, m_TextColor);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, QStringList& texts)
{
    if (m_TextPhase || m_Language >= texts.size() || m_Language >= m_Fonts.size())
        return;
    PaintText(painter, rect, texts.at(m_Language), m_Fonts.at(m_Language), m_TextColor);
}

bool PaintLamp::ScrollBox(QRectF rect, const QString& text, unsigned short& offset, bool rightwards, QRectF& box,
                          int& flags)
{
    if (m_Language >= m_Fonts.size())
        return false;
    const QFont& font = m_Fonts.at(m_Language);
    const int width = int(rect.width());
    if (m_MeasuredLanguage != m_Language || m_MeasuredText != text) {
        m_MeasuredText = text;
        m_MeasuredLanguage = m_Language;
        m_MeasuredWidth = PaintLampText::Width(font, text);
    }
    const int textWidth = m_MeasuredWidth;
    if (offset >= textWidth + width) {
        offset = 0;
        return false;
    }
    if (rightwards) {
        box = QRectF(rect.x(), rect.y(), offset, rect.height());
        flags = Qt::AlignRight | Qt::AlignVCenter;
    } else {
        const qreal left = int(rect.x()) + width - offset;
        box = QRectF(left, rect.y(), textWidth, rect.height());
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    }
    return true;
}

void PaintLamp::StartScrolled(QPainter* painter, QRectF rect) const
{
    painter->setPen(m_TextColor);
    painter->setFont(m_Fonts.at(m_Language));
    painter->setClipRect(rect);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, const QString& text, unsigned short& offset, bool rightwards)
{
    QRectF box;
    int flags = 0;
    if (!ScrollBox(rect, text, offset, rightwards, box, flags))
        return;
    StartScrolled(painter, rect);
    LaidOutText::Draw(painter, box, flags, text);
}

void PaintLamp::DrawText(QPainter* painter, QRectF rect, unsigned short& offset, bool rightwards)
{
    if (m_Language < m_Texts.size())
        DrawText(painter, rect, m_Texts.at(m_Language), offset, rightwards);
}

void PaintLamp::DrawRect(QPainter* painter, QRectF rect, QBrush brush)
{
    FramedCell::Draw(painter, rect, m_FrameColor, brush);
}

void PaintLamp::DrawRect(QPainter* painter, QRectF rect)
{
    DrawRect(painter, rect, m_BackBrush);
}
