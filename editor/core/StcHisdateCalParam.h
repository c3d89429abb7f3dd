#pragma once
#include <QList>

// How the panel scales and shows the items of one history-data group, one
// entry per item in item order.
struct StcHisdateCalParam
{
    QList<qint8> fracDigits;
    QList<bool> scaling;
    QList<float> gains;
    QList<float> offsets;
};
