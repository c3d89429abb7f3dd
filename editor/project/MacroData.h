#pragma once
#include "StcMacro.h"

#include <QList>
#include <QString>
#include <QThread>

class QDataStream;
struct RecordContext;

// One macro set: the project's global set or the set of one frame or pop-up
// window. The set is also the worker thread that checks the syntax of all
// its macros; whoever starts it waits for it before reading checkResult.
class MacroData : public QThread
{
    Q_OBJECT
public:
    explicit MacroData(QObject* parent = nullptr);
    ~MacroData() override;

    QList<StcMacro> initMacros;      // global: at panel start; screen: when the screen opens
    QList<StcMacro> closeMacros;     // screen sets: when the screen closes
    QList<StcMacro> timerMacros;
    QList<StcMacro> bitTriggerMacros;
    QList<StcMacro> protocolMacros;  // global set: the user-defined serial protocols (COM1, COM2)

    QString checkResult;             // first failure of the last check; empty when all passed
    bool isGlobal = false;           // the project's global set
    bool changed = false;            // the macro editor saved or deleted a macro since it opened

    // The list of a macro kind (StcMacro::Kind); null for another number.
    QList<StcMacro>* ListOf(int kind);
    const QList<StcMacro>* ListOf(int kind) const;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

protected:
    // Checks every macro of the set that the panel runs; stops at the first
    // failure. Holds g_MacroMutex throughout and touches no widget.
    void run() override;
};
