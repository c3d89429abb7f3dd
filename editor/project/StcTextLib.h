#pragma once
#include <QDataStream>
#include <QString>
#include <QStringList>

// One text library: texts per state and per project language that multi-state
// objects can take as their state texts.
struct StcTextLib
{
    static constexpr int LangCount = 6;

    QString name;                 // unique within the project
    qint16 stateCount = 0;
    QStringList texts[LangCount]; // list i: the texts of language slot i, one per state

    // The text of a language and state; empty beyond the library's states.
    QString Text(int lang, int state) const
    {
        return lang >= 0 && lang < LangCount && state < stateCount ? texts[lang].value(state) : QString();
    }

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
};
