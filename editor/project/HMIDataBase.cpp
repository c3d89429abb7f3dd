// Whether the project's data collection fits the panel's database space.
#include "HMI.h"

#include "AlarmItemTable.h"
#include "DataBaseEstimate.h"
#include "HisdataSampleSet.h"
#include "RecipeDataSet.h"
#include "Utility.h"

namespace HMIDataBase {
// The panel's database area, 9728 KB.
constexpr qint64 PanelSpace = 9961472;
// SQLite grows its files in pages; the sizes are compared in these units.
constexpr qint64 Unit = 2048;

// Whole kilobytes for the messages; the division drops the remainder, so 9961472 gives 9728 and
// 2047 gives 1.
QString KiloBytes(qint64 bytes)
{
    return QString::number(bytes / 1024);
}
} // namespace HMIDataBase

// Returns 0 when the total fits and 38 when it does not; both member sizes stay set either way,
// and messages appear only on failure.
int HMI::CheckDataBaseSize()
{
    using HMIDataBase::Unit;
    availableDbSize = HMIDataBase::PanelSpace;
    computedDbSize = 0;

    const bool hasRecipes = !recipeDataSet->recipes.isEmpty();
    const bool hasGroups = !hisdataSampleSet->groups.isEmpty();
    const bool hasAlarms = !alarmItemTable->alarms.isEmpty();
    const auto probeSize = [this](DataBaseEstimate::Kind kind) {
        return Utility::RoundUp(dataBaseEstimate->Result(kind).size, Unit);
    };
    // All four estimates are read up front, but one for an empty collection is neither added nor
    // shown.
    const qint64 recipeSize = probeSize(DataBaseEstimate::Recipe);
    const qint64 historySize = probeSize(DataBaseEstimate::History);
    const qint64 alarmSize = probeSize(DataBaseEstimate::Alarm);
    const qint64 logSize = probeSize(DataBaseEstimate::Log);

    if (hasRecipes)
        computedDbSize += recipeSize;
    if (hasGroups)
        computedDbSize += historySize;
    if (hasAlarms)
        computedDbSize += alarmSize;
    // The log and the two fixed sizes count in every project and get no message, so the sizes
    // shown can add up to less than the total.
    computedDbSize += logSize + Utility::RoundUp(fixedDbSize1, Unit) + Utility::RoundUp(fixedDbSize2, Unit);

    // An exact fit passes: 9961472 bytes returns 0, one 2048-byte unit more returns 38.
    if (computedDbSize <= availableDbSize)
        return 0;

    using HMIDataBase::KiloBytes;
    Utility::ShowMessage(tr("数据库可用大小：%1 KB").arg(KiloBytes(availableDbSize)), 0);
    if (hasRecipes)
        Utility::ShowMessage(tr("配方数据库大小：%1 KB").arg(KiloBytes(recipeSize)), 0);
    if (hasGroups)
        Utility::ShowMessage(tr("历史数据库大小：%1 KB").arg(KiloBytes(historySize)), 0);
    if (hasAlarms)
        Utility::ShowMessage(tr("报警数据库大小：%1 KB").arg(KiloBytes(alarmSize)), 0);
    return 38;
}
