#include "LogVarEvent.h"

#include "ParamFile.h"

LogVarEvent g_LogVarEvent;

namespace LogVarEventFile {
// An empty name, the flag and the register.
constexpr int MinRecordBytes = 4 + 1 + 6;
} // namespace LogVarEventFile

bool LogVarEvent::Init()
{
    m_Variables.clear();
    return ParamFile::Read(QStringLiteral("LogParam"), [this](QDataStream& stream) { return Init(stream); });
}

bool LogVarEvent::Init(QDataStream& stream)
{
    m_Variables.clear();
    bool enabled = false;
    stream >> enabled;
    if (enabled) {
        quint16 count = 0;
        stream >> count;
        if (stream.status() != QDataStream::Ok
            || !StreamRead::CountFits(stream, count, LogVarEventFile::MinRecordBytes))
            return false;
        for (int i = 0; i < count; ++i) {
            StcLogVariable variable;
            stream >> variable.name >> variable.word >> variable.variable;
            m_Variables.append(variable);
        }
    }
    return ParamFile::ReadEnd(stream);
}
