#pragma once
#include <QDataStream>

// User-level condition of a screen object.
struct StcCtrlLevel
{
    bool enable = false;   // the condition is in use
    quint8 userLevel = 0;  // one bit per user level (bit n-1 = level n), compared bitwise on the panel

    void SaveToStream(QDataStream& s) const;
    void LoadFromStream(QDataStream& s);
};
