#pragma once
// The stored form of a recipe group's ratio or element names in Recipe.db:
// six lists, one per project language.
//
// The first form wrote each language's names each followed by "\n" and
// one more "\n" after the language, and was read by splitting at "\n\n".
// An empty name makes that split go wrong, and the stored recipes were then
// thrown away. The form written now is a marker byte sequence followed by
// the six lists as a pinned QDataStream, which keeps empty names; both
// forms are read.
#include <QByteArray>
#include <QStringList>

namespace RecipeNames {

constexpr int LanguageCount = 6;

// The current form.
QByteArray Encode(const QStringList (&names)[LanguageCount]);

// Either form; false (names untouched) when the bytes are neither.
bool Decode(const QByteArray& bytes, QStringList (&names)[LanguageCount]);

// The first form (kept for reading old databases and for tests).
QByteArray EncodeLineForm(const QStringList (&names)[LanguageCount]);

} // namespace RecipeNames
