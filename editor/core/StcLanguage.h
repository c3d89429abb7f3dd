#pragma once
#include <QString>

// One entry of the project's language table.
struct StcLanguage
{
    StcLanguage();

    bool used;      // the language is in use
    quint8 number;  // the entry's index 0..5
    QString name;   // shown in the language selectors
};
