#pragma once
// The project language a table shows its titles in: the panel's language
// when the record carries texts for it, else the first. A record carries
// one entry per language in use, so a language index beyond them (a
// register written by the device) falls back instead of reaching past the
// lists.
#include "PublicFnc.h"

namespace TableLanguage {

inline int Current(int languagesInRecord)
{
    const int language = g_PublicFnc.GetLanguage();
    return language < languagesInRecord ? language : 0;
}

} // namespace TableLanguage
