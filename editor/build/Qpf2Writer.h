#pragma once
#include "StcCharRange.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>

class QFontEngine;

// One font in Qt's pre-rendered font format QPF2 (version 2.0), as the
// panel draws its texts from it: a tagged header with the font's names and
// metrics, the font's character map, a glyph map with one word for every
// glyph of the font and 8-bit alpha maps of only the glyphs of the
// characters asked for. Numbers are big-endian throughout.
//
// The glyphs, metrics and tables come from Qt's own font engine, so that
// the panel's Qt draws the characters as the editor's Qt would.
class Qpf2Writer
{
public:
    enum Option {
        IncludeCharacterMap = 1,   // write the character-map block
        RenderGlyphs = 2           // render the glyphs; without it the glyph block stays empty
    };

    // The whole file for `font` with the glyphs of the ranges, rendered in
    // the ranges' order (a character in two ranges is rendered twice and
    // the glyph map points at the later record). The font's engine is the
    // one Qt lays out a text in this font with. Where the system shows
    // another face in place of a family that is not installed under its
    // name, the face among those it would show that holds most of the
    // characters is rendered, under the family name asked for. Empty when
    // Qt has no engine for the font.
    QByteArray Generate(const QFont& font, int options, const QList<StcCharRange>& ranges);
    // The same for a font engine, under the engine's family name.
    QByteArray Generate(QFontEngine* engine, int options, const QList<StcCharRange>& ranges);

    // A TrueType 'cmap' table with one format-4 subtable for the characters
    // the engine maps to a glyph of its own; empty when the engine has no
    // glyphs. For fonts that carry no character map of their own.
    static QByteArray BuildCharacterMap(QFontEngine* engine);
    // The five bytes of the writing-systems entry: bit i for Qt's writing
    // system i, from the Unicode-range and code-page bits of an 'OS/2' table.
    static QByteArray WritingSystems(const QByteArray& os2Table);

private:
    QByteArray Write(QFontEngine* engine, const QString& family, int options, const QList<StcCharRange>& ranges);
    void AddHeader(QFontEngine* engine, const QString& family);
    void AddCharacterMap(QFontEngine* engine);
    void AddGlyphs(QFontEngine* engine, const QList<StcCharRange>& ranges);
    void AddBlock(quint16 tag, const QByteArray& data);
    void AddTaggedString(quint16 tag, const QByteArray& bytes);
    void AddTaggedUInt8(quint16 tag, quint8 value);
    void AddTaggedUInt32(quint16 tag, quint32 value);
    // a 26.6 fixed-point value
    void AddTaggedFixed(quint16 tag, qint32 value);

    QByteArray m_File;
    int m_Options = 0;
};
