#pragma once
#include "MultiLang.h"
#include "StcImage.h"
#include "StcTextStyle.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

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
    // Border brush, background brush, foreground colour, background style.
    // A damaged brush or colour sets the stream's status (StreamRead).
    void SaveColours(QDataStream& s, const QBrush& background) const;
    void LoadColours(QDataStream& s, QBrush& background);
    void SaveTexts(QDataStream& s) const;
    void LoadTexts(QDataStream& s);
    void SaveStyles(QDataStream& s) const;
    // After each style whose family is not installed, shows `lostFontText`
    // (%1 the object's name, %2 the language 1..6, %3 the family) as a plain
    // row in the output window; an empty text shows nothing.
    void LoadStyles(QDataStream& s, const QString& lostFontText, const QString& objectName,
                    const RecordContext& context);
    // The first style alone, for an object with one text style for every
    // language; a family that is not installed shows `lostFontText` (%1
    // the object's name, %2 the family) as a plain row.
    void LoadFirstStyle(QDataStream& s, const QString& lostFontText, const QString& objectName,
                        const RecordContext& context);
    // The picture, its path then re-rooted into the open project.
    void LoadPicture(QDataStream& s);

    // Face (when the fill style is not 0), picture (when there is one) and
    // the text of language `lang` into `rect`.
    void Paint(QPainter* painter, const HButton& button, const QRectF& rect, const QBrush& background, int lang);

    // The panel's face block: picture, border colour, fill over the face
    // rectangle of `faceStyle` in an object of `width` x `height`, text
    // colour and alignment of the panel's default language, text flags,
    // fonts (each with its style's letter spacing) and texts of the
    // languages in use (only the first with `sameText`).
    void CompileToPanel(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                        bool sameText) const;
    // The face block of an object whose panel face draws texts of its own
    // (register texts, values) in the first style: the look as above, the
    // first style's colour and alignment, `textOption`, its font alone and
    // no texts.
    void CompileFirstStyle(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height,
                           qint8 textOption) const;

private:
    // Picture, border colour and fill of the face block.
    void CompileLook(QDataStream& s, const QBrush& background, quint8 faceStyle, double width, double height) const;
    // The style of language `lang` as the panel takes its font.
    QFont PanelFont(int lang) const;
};
