#pragma once
// One text drawn as QPainter::drawText(rect, flags, text) draws it, but
// laid out once for the run: while a text, its font and flags recur, on any
// object and in any rectangle, a paint places the kept glyphs instead of
// shaping the text anew. Laid out at its first paint, whose glyphs it
// draws: that costs less than drawText, which lays the text out and draws
// it line by line, so a text seen once (a value that changes at every
// paint) costs no more than before. The texts kept are bounded, those least
// recently drawn go first.
// A text whose font's own tables show that none of its glyphs is shaped
// otherwise beside others (FontLookups) is not shaped at all: its line is
// made of its characters' glyphs and advances, each laid out alone once
// for the run, which is the line Qt lays out for it.
// Texts and flags whose placement this does not reproduce (several lines,
// expanded tabs, mnemonics, wrapping, justification, texts of several
// length variants, decorated fonts, a right-to-left painter, a painter that
// does more than shift by whole pixels, marks set on other characters,
// which Qt places by what was drawn before) go to drawText itself. A
// carriage return or a tab (and a line feed on a single line) is kept as
// the space drawText draws for it. GUI thread only.
#include <QGlyphRun>
#include <QList>
#include <QString>

class QPainter;
class QPointF;
class QRectF;

namespace LaidOutText {

void Draw(QPainter* painter, const QRectF& rect, int flags, const QString& text);

// Where Draw places the line of a text it keeps (lays it out now when it
// is not kept yet): the line's origin, and whether it is clipped to rect.
// False for a text Draw hands to drawText.
bool Place(QPainter* painter, const QRectF& rect, int flags, const QString& text, QPointF& origin, bool& clipped);

// The glyphs of the line Draw places for text, from its line's top left;
// none for a text Draw hands to drawText.
QList<QGlyphRun> Glyphs(QPainter* painter, int flags, const QString& text);

// Whether drawText's placement of text with flags is the one kept.
bool Keepable(const QPainter* painter, int flags, const QString& text);

constexpr int KeptTexts = 2048;
// The texts laid out so far, all objects together, and how many of them
// were composed of their characters' glyphs.
int Layouts();
int Composed();

} // namespace LaidOutText
