// The panel's LogParam file: the registers whose operator writes the panel
// records in its operation log, each with the name the log shows.
#include "LogParamFile.h"

#include "DataTypes.h"
#include "HMI.h"
#include "LogVarTable.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "RecordContext.h"

#include <QDataStream>

bool LogParamFile::Write(const HMI& hmi, const RecordContext& context)
{
    const QList<StcLogVarItem>& variables = hmi.logVarTable->variables;
    const QString path = hmi.GetParamDir(context.target) + QStringLiteral("/LogParam");
    return PanelFile::Write(path, HMI::tr("警告"), HMI::tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
        s << !variables.isEmpty();
        if (!variables.isEmpty()) {
            s << qint16(variables.size());
            for (const StcLogVarItem& variable : variables) {
                const bool word = variable.addrType != 0;
                s << variable.name << word
                  << context.Triple(word ? DataType_UInt16 : DataType_Bool, 10, variable.addr);
            }
        }
        s << qint8(PanelFormat::EndMarker);
        return true;
    });
}
