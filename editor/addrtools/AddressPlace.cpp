#include "AddressPlace.h"

#include <QCoreApplication>

QString AddressPlace::Location() const
{
    if (setting)
        return QCoreApplication::translate("AddrListDlg", "位置: 工程管理器-") + use;
    return range + QLatin1Char('-') + use;
}

int AddressPlace::Words() const
{
    int words = 1;
    for (const AddressUse& one : uses.uses)
        words = qMax(words, int(one.words));
    return words;
}
