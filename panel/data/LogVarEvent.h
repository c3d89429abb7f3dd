#pragma once
// The project's operation-log variables. So far the variables of the
// LogParam file are read and kept; logging the operators' writes into the
// operation log is not built yet.
#include "StcRegTriple.h"

#include <QDataStream>
#include <QList>
#include <QString>

struct StcLogVariable
{
    QString name;
    bool word = false;   // a word variable, else a bit
    StcRegTriple variable;
};

class LogVarEvent
{
public:
    // Reads <project folder>/LogParam; false when it cannot be opened, is
    // damaged or lacks its end byte.
    bool Init();
    bool Init(QDataStream& stream);

    const QList<StcLogVariable>& Variables() const { return m_Variables; }

private:
    QList<StcLogVariable> m_Variables;
};

extern LogVarEvent g_LogVarEvent;
