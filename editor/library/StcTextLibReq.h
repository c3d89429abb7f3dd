#pragma once
#include <QString>

// What the library dialog asks AddTextDlg for, and what it answers: a new
// library's name and state count, or (modify) a new state count only.
struct StcTextLibReq
{
    QString name = QStringLiteral("NonName");
    quint16 stateCount = 1;
    bool modify = false;
};
