#include "AddressPlace.h"

QString AddressPlace::Location() const
{
    // the walk names a setting in full for the search and the list
    if (setting)
        return use;
    return range + QLatin1Char('-') + use;
}

int AddressPlace::Words() const
{
    int words = 1;
    for (const AddressUse& one : uses.uses)
        words = qMax(words, int(one.words));
    return words;
}
