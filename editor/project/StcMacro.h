#pragma once
#include "StcAddr.h"
#include "StcMacroVar.h"
#include "StcRegTriple.h"

#include <QList>
#include <QString>

class QDataStream;
struct RecordContext;

// One macro: its kind, trigger, variables and source text.
struct StcMacro
{
    enum Kind { Init = 0, Close = 1, Timer = 2, BitTrigger = 3, Protocol = 4 };

    qint8 reservedByte = 1;         // carried in the stream only
    qint16 reservedWord = 0;        // carried in the stream only
    quint8 number = 0;              // 0 init, 1 close, 2..199 timer and bit trigger
    QString name = QStringLiteral("Macro0");
    qint8 kind = Init;
    qint32 interval = 1;            // timer period in 20 ms ticks
    qint8 triggerCondition = 0;     // 0 ON, 1 OFF, 2 rising, 3 falling, 4 either edge
    StcAddr triggerAddr;
    bool reservedFlag = true;       // carried in the stream only
    QList<StcMacroVar> vars;        // in declaration order
    QString source;
    bool reservedFlag2 = false;     // carried in the stream only
    StcRegTriple regTriple;         // the trigger address's panel form; not stored

    // The source every new macro starts from: the variable declarations go
    // below its first line, the code below "\t//Add macro code here". The
    // library source finds both by these lines.
    static QString TemplateSource();
    // Whether the user wrote anything into the macro: variables or a
    // source other than the template.
    bool HasUserCode() const;
    // The macro as a list of that kind shows it: "05:Pump", the number in
    // at least two digits; in the user-defined protocols by its name alone.
    QString TreeText(int listKind) const;

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);

    // Writes a list's one-byte count and returns how many records may follow
    // it. A list too long for its count byte would misplace every later
    // record: the stream is marked as failed instead, so that the save
    // reports it (a failed stream writes nothing more).
    static int WriteListCount(QDataStream& s, int size);
};
