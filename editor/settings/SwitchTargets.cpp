#include "SwitchTargets.h"

#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"
#include "Utility.h"

namespace SwitchTargets {

QStringList Texts(int switchType)
{
    QStringList texts;
    if (!g_HMI || !g_HMI->editForm)
        return texts;
    const int count = switchType == 0 ? g_HMI->editForm->frameList.size() : g_HMI->editForm->popupList.size();
    for (int position = 0; position < count; ++position)
        texts << TextAt(switchType, position);
    return texts;
}

QString GetPopupFormText(int position)
{
    if (!g_HMI || !g_HMI->editForm || g_HMI->editForm->popupList.isEmpty())
        return QString();
    const QList<PopupForm*>& windows = g_HMI->editForm->popupList;
    const int count = windows.size();
    // as for frames: a position past the end wraps once, else the first
    const int index = position >= 0 && position < count ? position
                      : position >= count && position - count < count ? position - count
                                                                     : 0;
    const PopupForm* window = windows.at(index);
    return QStringLiteral("%1:%2").arg(window->Number(), 3, 10, QLatin1Char('0')).arg(window->Name());
}

QString TextAt(int switchType, int position)
{
    return switchType == 0 ? Utility::GetFrameText(position) : GetPopupFormText(position);
}

} // namespace SwitchTargets
