// The address collection of a build pass: every PLC address of the project
// in its device's addressing, in the scans' fixed order.
#include "CommData.h"

#include "HMI.h"
#include "RecipeDataSet.h"
#include "StcAddr.h"

bool CommData::IsPlcAddr(const StcAddr& addr)
{
    return !addr.addrText.isEmpty() && addr.connection != 0;
}

quint8 CommData::RecipeConnections(const HMI& hmi)
{
    quint8 mask = 0;
    if (!hmi.recipeDataSet)
        return mask;
    for (const StcRecipe& recipe : qAsConst(hmi.recipeDataSet->recipes)) {
        for (const StcRecipePart& part : recipe.parts) {
            if (part.dataAddr.connection >= 1 && part.dataAddr.connection <= 3)
                mask |= quint8(1u << (part.dataAddr.connection - 1));
        }
    }
    return mask;
}
