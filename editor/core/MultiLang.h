#pragma once
#include "StcLanguage.h"

#include <QDataStream>
#include <QObject>
#include <QStringList>

// The project's language table: which of the six languages are in use and
// what they are called. Objects keep their texts per language index 0..5
// whatever the table says. Creating or loading the table shows the languages
// in use in the main window's language selectors.
class MultiLang : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxLangCount = 6;

    explicit MultiLang(QObject* parent = nullptr);

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s);

    // Shows the names of the languages in use in the main window's
    // language selectors, the first one chosen.
    void RefillLangCombos() const;
    // The names of the languages in use, in order: a selector's index is the
    // language's number.
    QStringList UsedNames() const;
    // How many languages the panel gets texts for: the leading run of
    // languages in use (the first is always one of them).
    int UsedCount() const;

    quint8 count = 1;                    // number of languages in use, 1..6
    StcLanguage entries[MaxLangCount];   // entry i has number i
};
