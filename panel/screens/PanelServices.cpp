/*
 * Gathers pointers to the process's global services in one constant set, built at the first call
 * and shared by later callers.
 */
#include "PanelServices.h"

#include "AlarmEvent.h"
#include "BarsBuff.h"
#include "GraphBuff.h"
#include "KeyBuff.h"
#include "LogVarEvent.h"
#include "Recipe.h"

const PanelServices& PanelServices::Process()
{
    static const PanelServices services{&g_KeyBuff, &g_GraphBuff, &g_BarsBuff, nullptr,
                                        &g_AlarmEvent, &g_LogVarEvent, &g_Recipe, nullptr};
    return services;
}
