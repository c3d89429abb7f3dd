/*
 * Gives a face its starting texts, describes how its parts are stored in the project record,
 * paints it in the editor and compiles it into the panel's stream. The three compile functions all
 * begin with CompileLook and take their fonts from PanelFont; they differ in the text colour,
 * flags, fonts and texts they append. How many languages go out, and which one sets the colour, is
 * asked of the project through the shared g_HMI, with the first language as the fallback. The
 * order of the stream writes is the format itself, so moving one shifts everything after it.
 */
#include "common/StateFace.h"

#include "EditorGlobals.h"
#include "HButton.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QList>
#include <QRectF>
#include <QStringList>

namespace StateFaceLanguages {

// The languages the panel gets texts for: the leading run of languages the
// project uses (the first is always used).
int UsedCount()
{
    // Both pointers are tested before the call. Without a project or language table the count is
    // 1, so the loops that run up to it still write the first language's font.
    return g_HMI && g_HMI->multiLang ? g_HMI->multiLang->UsedCount() : 1;
}

bool SecondUsed()
{
    return g_HMI && g_HMI->multiLang && g_HMI->multiLang->entries[1].used;
}

// The panel's start-up language, whose text colour and alignment the record
// carries; a stored index outside the six languages counts as the first.
int Default()
{
    if (!g_HMI || !g_HMI->hmiConfig)
        return 0;
    const int lang = g_HMI->hmiConfig->hmiStart.defaultLanguage;
    // With six languages a stored 7 or -1 gives 0, so callers can index the styles with the result
    // unchecked.
    return lang >= 0 && lang < MultiLang::MaxLangCount ? lang : 0;
}

} // namespace StateFaceLanguages

StateFace::StateFace()
    : borderBrush(QColor(224, 224, 224), Qt::SolidPattern)
    , fgColor(Qt::black)
{
    // The loop starts at 1, so the first language's text stays empty; the numbers shown count from
    // 1, which makes texts[1] "Lang2".
    for (int i = 1; i < MultiLang::MaxLangCount; ++i)
        texts[i] = QStringLiteral("Lang%1").arg(i + 1);
}

namespace StateFaceFonts {

bool Lost(const QString& lostFontText, const QString& family)
{
    // An empty message ends the test before the installed fonts are asked, so a caller passing one
    // gets no rows at all.
    return !lostFontText.isEmpty() && !Utility::FontInstalled(family);
}

} // namespace StateFaceFonts

const RecordLayout<StateFace>& StateFace::TextsRecord()
{
    // Built at the first call and then shared; the other layouts below are kept the same way,
    // which lets them be returned by reference.
    static const RecordLayout<StateFace> layout = {RecordLayout<StateFace>::Each(&StateFace::texts)};
    return layout;
}

const RecordLayout<StateFace>& StateFace::StylesRecord()
{
    static const RecordLayout<StateFace> layout = {RecordLayout<StateFace>::Each(&StateFace::styles)};
    return layout;
}

const RecordLayout<StateFace>& StateFace::FirstStyleRecord()
{
    // A member pointer cannot name a single array element, hence the lambda; its auto& parameter
    // accepts a const face when writing and a changeable one when reading.
    static const RecordLayout<StateFace> layout = {
        RecordLayout<StateFace>::Value([](auto& face) -> auto& { return face.styles[0]; })};
    return layout;
}

const RecordLayout<StateFace>& StateFace::PictureRecord()
{
    using Layout = RecordLayout<StateFace>;
    static const Layout layout = {
        Layout::Value(&StateFace::picture),
        Layout::OnRead([](StateFace& face, const RecordContext& context) {
            // The step stands after the picture value because it works on the path just read, and
            // the path is re-rooted before LoadImage so that the image is loaded with the new one.
            face.picture.path = Utility::LoadPicPath(face.picture.path, face.picture.external, context);
            face.picture.LoadImage();
        }),
    };
    return layout;
}

void StateFace::NameForState(int state)
{
    texts[0] = QString::number(state);
    for (int lang = 1; lang < MultiLang::MaxLangCount; ++lang)
        texts[lang] = QStringLiteral("lang%1").arg(lang + 1);
}

void StateFace::WriteAllTexts(QDataStream& s, const std::vector<StateFace>& faces)
{
    QStringList texts;
    for (const StateFace& face : faces) {
        // Face by face, and within a face language by language: with six languages, the text of
        // face 1 in language index 2 lands at 1 * 6 + 2 = 8. ReadAllTexts relies on this order.
        for (const QString& text : face.texts)
            texts << text;
    }
    s << texts;
}

// Fills the faces already in the list and adds none, so the list must have its final size before
// this runs.
bool StateFace::ReadAllTexts(QDataStream& s, std::vector<StateFace>& faces)
{
    QStringList texts;
    StreamRead::ReadStringList(s, texts);
    int i = 0;
    for (StateFace& face : faces) {
        // value() gives an empty string past the end of the list, where at() or [] would be an
        // invalid access; surplus texts are ignored.
        for (QString& text : face.texts)
            text = texts.value(i++);
    }
    return true;
}

void StateFace::NoteLostFontsOfStates(const std::vector<StateFace>& faces, const QString& lostFontText,
                                      const QString& objectName, const RecordContext& context)
{
    for (size_t state = 0; state < faces.size(); ++state) {
        // The state number goes in first; the face fills in the rest.
        QString text = lostFontText;
        // With %2 gone, the text still holds %1, %3 and %4. The three-argument arg() in
        // NoteLostStyleFonts fills the markers left in ascending order, so name, language and
        // family land in the right places although the numbers have a gap.
        text.replace(QLatin1String("%2"), QString::number(state));
        faces[state].NoteLostFonts(text, objectName, context);
    }
}

void StateFace::NoteLostFonts(const QString& lostFontText, const QString& objectName,
                              const RecordContext& context) const
{
    NoteLostStyleFonts(styles, lostFontText, objectName, context);
}

void StateFace::NoteLostStyleFonts(const StcTextStyle (&styles)[MultiLang::MaxLangCount], const QString& lostFontText,
                                   const QString& objectName, const RecordContext& context,
                                   void (RecordContext::*note)(const QString&) const)
{
    for (int i = 0; i < MultiLang::MaxLangCount; ++i) {
        const QString family = styles[i].font.family();
        // The language is shown counted from 1, so styles[0] is reported as 1. The row goes to the
        // context method the caller picked.
        if (StateFaceFonts::Lost(lostFontText, family))
            (context.*note)(lostFontText.arg(objectName, QString::number(i + 1), family));
    }
}

void StateFace::NoteLostFirstFont(const QString& lostFontText, const QString& objectName,
                                  const RecordContext& context) const
{
    const QString family = styles[0].font.family();
    if (StateFaceFonts::Lost(lostFontText, family))
        context.Note(lostFontText.arg(objectName, family));
}

void StateFace::Paint(QPainter* painter, const HButton& button, const QRectF& rect, const QBrush& background,
                      int lang)
{
    // Face, picture and text are drawn in this order so that each lies over the one before.
    if (bgStyle != 0)
        button.DrawShape(painter, rect, borderBrush, background, fgColor, bgStyle);
    if (!picture.path.isEmpty())
        button.DrawPicture(painter, rect, picture);
    const int i = lang >= 0 && lang < MultiLang::MaxLangCount ? lang : 0;
    button.DrawText(painter, rect, texts[i], styles[i]);
}

void StateFace::CompileLook(QDataStream& s, const QBrush& background, quint8 faceStyle, double width,
                            double height) const
{
    s << picture.svg << Utility::GetRunTimePicPath(picture.path) << picture.stretch
      << qint8(Utility::AlignToIndex(picture.alignment)) << qint8(picture.margin);
    s << borderBrush.color();
    const QRectF face = Utility::GetTextRect(0, 0, width, height, faceStyle);
    // The caller's brush is const, so GetBrush is handed a local copy.
    QBrush fill = background;
    s << Utility::GetBrush(face.x(), face.y(), face.width(), face.height(), fill, fgColor, bgStyle);
}

QFont StateFace::PanelFont(int lang) const
{
    // Works on a copy: the spacing, absolute and not a percentage, never reaches the stored style.
    // The index is not checked here, so lang must be a valid language.
    QFont font = styles[lang].font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, styles[lang].letterSpacing);
    return Utility::SetFontSimSun16ToSonti16(font);
}

void StateFace::CompileToPanel(QDataStream& s, const QBrush& background, quint8 faceStyle, double width,
                               double height, PanelTexts panelTexts, bool startLanguageLook) const
{
    CompileLook(s, background, faceStyle, width, height);
    const StcTextStyle& shown = styles[startLanguageLook ? StateFaceLanguages::Default() : 0];
    s << shown.color << qint16(shown.alignment);
    // EachLanguageFixed is left out on purpose of the format: it writes several texts but without
    // the per-language flag.
    const bool perLanguage = (panelTexts == PanelTexts::EachLanguage || panelTexts == PanelTexts::FontsOnly)
        && StateFaceLanguages::SecondUsed();
    // Flicker adds 1 and per-language texts add 16, so a flickering face with both gives 17.
    s << qint8((textFlicker != 0 ? 1 : 0) + (perLanguage ? 16 : 0));

    const int count = panelTexts == PanelTexts::FirstLanguage ? 1 : StateFaceLanguages::UsedCount();
    const bool eachText = panelTexts == PanelTexts::EachLanguage || panelTexts == PanelTexts::EachLanguageFixed;
    QList<QFont> fonts;
    QStringList list;
    for (int i = 0; i < count; ++i) {
        fonts << PanelFont(i);
        // With three languages in use, EachLanguage writes three fonts and texts 0, 1, 2;
        // FirstTextEachFont writes three fonts and text 0 three times; FontsOnly writes three
        // fonts and an empty list.
        if (panelTexts != PanelTexts::FontsOnly)
            list << texts[eachText ? i : 0];
    }
    s << fonts << list;
}

void StateFace::CompileFirstStyle(QDataStream& s, const QBrush& background, quint8 faceStyle, double width,
                                  double height, qint8 textOption) const
{
    CompileLook(s, background, faceStyle, width, height);
    s << styles[0].color << qint16(styles[0].alignment) << textOption;
    // The text list is written even though it is empty, so the block has the same sequence of
    // fields as the one from CompileToPanel.
    s << QList<QFont>{PanelFont(0)} << QStringList();
}

void StateFace::CompileFonts(QDataStream& s, const QBrush& background, quint8 faceStyle, double width,
                             double height, qint8 textOption) const
{
    CompileLook(s, background, faceStyle, width, height);
    const StcTextStyle& shown = styles[StateFaceLanguages::Default()];
    s << shown.color << qint16(shown.alignment) << textOption;
    QList<QFont> fonts;
    for (int i = 0; i < StateFaceLanguages::UsedCount(); ++i)
        fonts << PanelFont(i);
    // One empty string, not an empty list: the stream carries a count of 1 here, against 0 in
    // CompileFirstStyle.
    s << fonts << QStringList{QString()};
}

int StateFace::PanelLanguageCount()
{
    return StateFaceLanguages::UsedCount();
}

bool StateFace::SecondLanguageUsed()
{
    return StateFaceLanguages::SecondUsed();
}

int StateFace::StartLanguage()
{
    return StateFaceLanguages::Default();
}
