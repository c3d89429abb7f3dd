// The panel's HsParam file: which history-data groups the panel samples,
// when, how many samples it keeps and which registers make up a sample.
#include "HsParamFile.h"

#include "DataTypes.h"
#include "HMI.h"
#include "HisdataSampleSet.h"
#include "PanelFile.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "StcHisdateCalParam.h"
#include "StcHsParam.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>

namespace HsParamRecords {

StcHsParam PanelGroup(const StcHisdataSample& group, const RecordContext& context)
{
    StcHsParam panel;
    panel.stopWhenFull = group.stopSample;
    panel.notify = group.inform;
    // Every mode other than 1 counts as periodic. Only mode 1 gets a trigger register; otherwise
    // triggerBit keeps its initial value.
    panel.periodic = group.sampleMode != 1;
    panel.interval = qint16(group.interval);
    if (!panel.periodic)
        panel.triggerBit = context.Triple(DataType_Bool, 10, group.triggerAddr);
    panel.autoReset = group.autoReset;
    panel.sampleCount = group.sampleCnt;
    // 1000 samples at 80 percent give 1000 * 80 / 100 - 1 = 799, one less than the 800 samples the
    // percentage stands for.
    panel.threshold = group.sampleCnt * group.percentInform / 100 - 1;
    if (group.inform)
        panel.notifyBit = context.Triple(DataType_Bool, 10, group.informAddr);
    panel.placeholders = QLatin1String("");
    // Registers and question marks grow together: three items give ",?,?,?", with a comma before
    // the first one too.
    for (const StcHisdataItem& item : group.items) {
        panel.items.append(context.Triple(quint8(item.dataType), Utility::GetDataRadix(quint8(item.dataType)),
                                          item.addr));
        panel.placeholders += QStringLiteral(",?");
    }
    return panel;
}

// Four parallel lists: index i in each belongs to item i of the group, the order in which
// PanelGroup appends the registers.
StcHisdateCalParam PanelScaling(const StcHisdataSample& group)
{
    StcHisdateCalParam scaling;
    for (const StcHisdataItem& item : group.items) {
        scaling.fracDigits.append(item.fracDigits);
        scaling.scaling.append(item.scaling);
        scaling.gains.append(item.gain);
        scaling.offsets.append(item.offset);
    }
    return scaling;
}

} // namespace HsParamRecords

bool HsParamFile::Write(const HMI& hmi, const RecordContext& context)
{
    using namespace HsParamRecords;
    const QList<StcHisdataSample>& groups = hmi.hisdataSampleSet->groups;
    const QString path = hmi.GetParamDir(context.target) + QStringLiteral("/HsParam");
    return PanelFile::Write(path, HMI::tr("警告"), HMI::tr("不能打开文件 %1: \n%2"), [&](QDataStream& s) {
        // Without groups the file still holds the flag false and a count of 0, and the later
        // blocks write their own 0.
        s << !groups.isEmpty() << qint32(groups.size());
        for (const StcHisdataSample& group : groups)
            s << PanelGroup(group, context);
        // The blocks do not follow version order: from V106 on the trigger conditions stand
        // between the groups and the scaling, while V105 goes straight from groups to scaling.
        // Each block repeats the count and keeps the group order.
        if (context.TargetAtLeast(106)) {
            s << qint32(groups.size());
            for (const StcHisdataSample& group : groups)
                s << qint32(group.triggerCondition);
        }
        if (context.TargetAtLeast(105)) {
            s << qint32(groups.size());
            for (const StcHisdataSample& group : groups)
                s << PanelScaling(group);
        }
        s << qint8(PanelFormat::EndMarker);
        return true;
    });
}
