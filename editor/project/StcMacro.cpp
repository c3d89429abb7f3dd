/*
 * Supplies the starting text of a macro, labels macros for lists and streams them with their
 * variables. Both stream methods return 0 whatever happens, so a caller learns of a failure from
 * the stream's status.
 */
#include "StcMacro.h"

#include "RecordContext.h"
#include <QDataStream>

QString StcMacro::TemplateSource()
{
    return QStringLiteral("//Address Variable Define\n\nvoid macro()\n{\t//Please Don't change the default code!\n"
                          "\t//Add macro code here\n\n}\t//end of macro");
}

bool StcMacro::HasUserCode() const
{
    // The comparison is exact: even one added space makes the source count as user code.
    return !vars.isEmpty() || source != TemplateSource();
}

QString StcMacro::TreeText(int listKind) const
{
    if (listKind == Protocol)
        return name;
    // The name is appended after the substitution, so a "%1" inside it stays as typed.
    return QStringLiteral("%1:").arg(int(number), 2, 10, QLatin1Char('0')) + name;
}

int StcMacro::WriteListCount(QDataStream& s, int size)
{
    if (size > 255) {
        s.setStatus(QDataStream::WriteFailed);
        return 0;
    }
    // The byte keeps its bits: 200 goes out as 0xC8, and the load reads it as unsigned 200.
    s << qint8(quint8(size));
    return size;
}

int StcMacro::SaveToStream(QDataStream& s) const
{
    // the name goes twice; readers keep the second copy
    s << reservedByte << reservedWord << qint8(number) << name << name << kind << interval << triggerCondition;
    triggerAddr.SaveToStream(s);
    s << reservedFlag;
    const int count = WriteListCount(s, vars.size());
    for (int i = 0; i < count; ++i)
        vars[i].SaveToStream(s);
    s << source << reservedFlag2;
    return 0;
}

int StcMacro::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    *this = StcMacro();
    qint8 numberByte = 0;
    quint8 count = 0;
    s >> reservedByte >> reservedWord >> numberByte >> name >> name >> kind >> interval >> triggerCondition;
    number = quint8(numberByte);
    triggerAddr.LoadFromStream(s, context);
    s >> reservedFlag >> count;
    for (int i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        StcMacroVar var;
        var.LoadFromStream(s, context);
        // A variable cut off by a stream error is dropped, while those read before it stay.
        if (s.status() == QDataStream::Ok)
            vars << var;
    }
    s >> source >> reservedFlag2;
    return 0;
}
