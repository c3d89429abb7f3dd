// The panel's LogParam file: the registers whose operator writes the panel
// records in its operation log, each with the name the log shows.
#include "HMI.h"

#include "DataTypes.h"
#include "LogVarTable.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "RecordContext.h"

#include <QDataStream>

bool HMI::WriteLogParam(const RecordContext& context)
{
    const QList<StcLogVarItem>& variables = logVarTable->variables;
    const QString path = GetParamDir(context.target) + QStringLiteral("/LogParam");
    return PanelFile::Write(path, tr("警告"), tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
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
