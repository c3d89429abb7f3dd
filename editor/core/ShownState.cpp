/*
 * Holds the shared state pointer and the neutral answers given while none is installed.
 */
#include "ShownState.h"

static ShownState* s_ShownState = nullptr;

int ShownState::LanguageIndex()
{
    return 0;
}

int ShownState::StateIndex(int)
{
    return 0;
}

void ShownState::ShowLanguages(const QStringList&) {}

void ShownState::ShowTitle(const QString&) {}

void ShownState::ShowBusy(bool) {}

QUndoStack* ShownState::UndoStack()
{
    return nullptr;
}

ShownState* ShownState::Instance()
{
    static ShownState none;
    // Instance is never null, but UndoStack on the fallback is, so its callers must check.
    return s_ShownState ? s_ShownState : &none;
}

void ShownState::SetInstance(ShownState* state)
{
    s_ShownState = state;
}
