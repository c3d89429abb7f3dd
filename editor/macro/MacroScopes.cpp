#include "MacroScopes.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"

QString MacroScopes::ScreenText(const Frame* screen)
{
    return QStringLiteral("%1:").arg(screen->Number(), 3, 10, QLatin1Char('0')) + screen->Name();
}

QList<MacroScopes::Scope> MacroScopes::All()
{
    QList<Scope> scopes;
    if (!g_HMI || !g_HMI->macroData)
        return scopes;
    scopes << Scope{Scope::Global, 0, nullptr, g_HMI->macroData, QString()};
    if (!g_HMI->editForm)
        return scopes;
    const QList<Frame*>& frames = g_HMI->editForm->frameList;
    for (int i = 0; i < frames.size(); ++i)
        scopes << Scope{Scope::FrameScope, i, frames.at(i), frames.at(i)->GetMacroData(), ScreenText(frames.at(i))};
    const QList<PopupForm*>& popups = g_HMI->editForm->popupList;
    for (int i = 0; i < popups.size(); ++i)
        scopes << Scope{Scope::PopupScope, i, popups.at(i), popups.at(i)->GetMacroData(), ScreenText(popups.at(i))};
    return scopes;
}
