#include "HMIDnld.h"

#include <QDataStream>

HMIDnld::HMIDnld(QObject* parent)
    : QObject(parent)
{
}

int HMIDnld::SaveToStream(QDataStream& s) const
{
    s << mode << ip.toString() << port;
    s << clearHistoryData << clearHistoryAlarms << clearRetained << downloadRecipes << picturesToJpg;
    return 0;
}

int HMIDnld::LoadFromStream(QDataStream& s)
{
    QString ipText;
    s >> mode >> ipText >> port;
    // A text that is no address leaves the address as it was.
    QHostAddress parsed;
    if (parsed.setAddress(ipText))
        ip = parsed;
    s >> clearHistoryData >> clearHistoryAlarms >> clearRetained >> downloadRecipes >> picturesToJpg;
    return 0;
}
