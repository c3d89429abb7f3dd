#pragma once
#include "MultiLang.h"
#include "RecordLayout.h"
#include "StcImage.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class HButton;
class QDataStream;
class QPainter;
class QRectF;
struct RecordContext;

// How one state of a button-like object looks: the colours and fill style of
// its face, its texts and text styles per project language and its picture.
// Buttons keep one (word and frame buttons) or two (bit button, OFF and ON);
// lamps, inputs and displays keep theirs the same way.
//
// The background brush of a face is not part of it: the first face of an
// object uses the object's own brush, the others a brush of their own, so
// every operation that needs it takes it as an argument.
struct StateFace
{
    StateFace();

    QBrush borderBrush;      // its colour is the face's border colour
    QColor fgColor;          // second fill colour; alternate colour of background-switch flashing
    quint8 bgStyle = 1;      // fill style 0..25 (Utility::GetBrush); 0 draws no face
    QString texts[MultiLang::MaxLangCount];
    StcTextStyle styles[MultiLang::MaxLangCount];
    quint8 textFlicker = 0;  // text-flicker flag, carried into the panel's text flags
    StcImage picture;

    // ---- Project record pieces ----
    // The six texts, the six text styles, and the picture (its path then
    // re-rooted into the open project).
    static const RecordLayout<StateFace>& TextsRecord();
    static const RecordLayout<StateFace>& StylesRecord();
    static const RecordLayout<StateFace>& PictureRecord();
    // The first text style alone, for an object whose one style serves
    // every language.
    static const RecordLayout<StateFace>& FirstStyleRecord();
    // Border brush, background brush, foreground colour and background
    // style of the face `face` reaches in a record of `R`; the background
    // is the member `background` reaches.
    template<typename R, typename Face, typename Background>
    static RecordLayout<R> ColoursRecord(Face face, Background background)
    {
        using Layout = RecordLayout<R>;
        return {Layout::Value(face, &StateFace::borderBrush), Layout::Value(background),
                Layout::Value(face, &StateFace::fgColor), Layout::Value(face, &StateFace::bgStyle)};
    }
    // The texts of a new state `state`: its number in the first language,
    // placeholders ("lang2" ... "lang6") in the others.
    void NameForState(int state);
    // The texts of every face of the list `faces` reaches in a record of
    // `R`, as one list of six texts a face (a short list leaves the missing
    // texts empty).
    template<typename R>
    static RecordLayout<R> AllTextsRecord(std::vector<StateFace> R::*faces)
    {
        return RecordLayout<R>::Custom(
            [faces](QDataStream& s, const R& r) { WriteAllTexts(s, r.*faces); },
            [faces](QDataStream& s, R& r, const RecordContext&) { return ReadAllTexts(s, r.*faces); });
    }
    static void WriteAllTexts(QDataStream& s, const std::vector<StateFace>& faces);
    static bool ReadAllTexts(QDataStream& s, std::vector<StateFace>& faces);
    // After the styles of every face of `faces`: `lostFontText` (%1 the
    // object's name, %2 the state, %3 the language 1..6, %4 the family) for
    // every style whose family is not installed.
    static void NoteLostFontsOfStates(const std::vector<StateFace>& faces, const QString& lostFontText,
                                      const QString& objectName, const RecordContext& context);
    // After the styles have been read: `lostFontText` (%1 the object's name,
    // %2 the language 1..6, %3 the family) as a plain row for each style
    // whose family is not installed; an empty text shows nothing.
    // The same rows for the six styles of `styles`, one per language (the
    // title rows of the tables), given to `note` (the tables whose rows
    // carry the icon pass RecordContext::Warn).
    static void NoteLostStyleFonts(const StcTextStyle (&styles)[MultiLang::MaxLangCount], const QString& lostFontText,
                                   const QString& objectName, const RecordContext& context,
                                   void (RecordContext::*note)(const QString&) const = &RecordContext::Note);
    void NoteLostFonts(const QString& lostFontText, const QString& objectName, const RecordContext& context) const;
    // The same for the first style alone (%1 the object's name, %2 the
    // family), for an object with one text style for every language.
    void NoteLostFirstFont(const QString& lostFontText, const QString& objectName,
                           const RecordContext& context) const;

    // Face (when the fill style is not 0), picture (when there is one) and
    // the text of language `lang` into `rect`.
    void Paint(QPainter* painter, const HButton& button, const QRectF& rect, const QBrush& background, int lang);

    // Which fonts and texts the panel's face block carries.
    enum class PanelTexts {
        EachLanguage,        // font and text of every language in use
        FirstLanguage,       // the first language's font and text alone
        FirstTextEachFont,   // every language's font, each with the first language's text
        EachLanguageFixed,   // font and text of every language in use, but always shown in the first
        FontsOnly,           // every language's font and no text (the face shows texts of its own)
    };

    // The panel's face block: picture, border colour, fill over the face
    // rectangle of `faceStyle` in an object of `width` x `height`, text
    // colour and alignment of the panel's default language, text flags,
    // fonts (each with its style's letter spacing) and texts of the
    // languages in use (only the first with `sameText`).
    void CompileToPanel(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                        bool sameText) const
    {
        CompileToPanel(s, background, faceStyle, width, height,
                       sameText ? PanelTexts::FirstLanguage : PanelTexts::EachLanguage);
    }
    // The same with the panel's texts chosen by `panelTexts`; the text flags
    // say "one text per language" for EachLanguage and FontsOnly. The text
    // colour and alignment are those of the panel's start language, or of
    // the first language without `startLanguageLook` (the multi-state faces).
    void CompileToPanel(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                        PanelTexts panelTexts, bool startLanguageLook = true) const;
    // The face block of an object whose panel face draws texts of its own
    // (register texts, values) in the first style: the look as above, the
    // first style's colour and alignment, `textOption`, its font alone and
    // no texts.
    void CompileFirstStyle(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                           qint8 textOption) const;

    // The face block of a face whose texts the record carries elsewhere
    // (the weekday display's day texts): the look as above, the text colour
    // and alignment of the panel's start language, `textOption`, the fonts
    // of the languages in use and one empty text.
    void CompileFonts(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                      qint8 textOption) const;

    // The languages the panel gets a text of: the leading run of the
    // project's languages in use (at least the first).
    static int PanelLanguageCount();
    // Whether the project uses a second language, which the panel's faces
    // follow.
    static bool SecondLanguageUsed();
    // The project language the panel starts in, whose text colour a face
    // block carries.
    static int StartLanguage();
    // The style of language `lang` as the panel takes its font: its letter
    // spacing applied, SimSun 16 px as the panel's own face of it.
    QFont PanelFont(int lang) const;

private:
    // Picture, border colour and fill of the face block.
    void CompileLook(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height) const;
};
