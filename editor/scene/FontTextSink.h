#pragma once
#include <QString>

class QFont;

// Receives what one screen object draws on the panel and in which fonts, so
// that the panel's font library holds those characters (ObjectType::fontTexts).
class FontTextSink
{
public:
    virtual ~FontTextSink() = default;

    // `text` is drawn in `font`.
    virtual void AddText(const QFont& font, const QString& text) = 0;
    // `font` draws values at run time (numbers, times, typed text): it must
    // hold the characters 0 to 126 as well as `text`.
    virtual void AddAscii(const QFont& font, const QString& text) = 0;

    // The characters space to tilde.
    static QString PrintableAscii();
    // What the panel's pinyin keyboard offers to type: the characters of its
    // dictionary (the embedded ":/underlylib/chineselib" up to its first zero
    // byte), then the printable ASCII ones. `found` tells whether the
    // dictionary opened; without it the text is the ASCII characters alone.
    static QString PinyinKeyboardText(bool* found = nullptr);
};
