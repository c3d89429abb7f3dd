#pragma once
#include <QtGlobal>

// The rights of the user logged in, as the objects under test see them once
// Rights is installed (ConditionRights::Install(&Rights)); a test sets them.
inline quint8 TestRights = 0;

inline quint8 Rights()
{
    return TestRights;
}
