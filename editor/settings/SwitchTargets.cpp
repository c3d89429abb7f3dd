#include "SwitchTargets.h"

#include "FrameEditForm.h"
#include "HMI.h"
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

QString TextAt(int switchType, int position)
{
    return switchType == 0 ? Utility::GetFrameText(position) : Utility::GetPopupWindowText(position);
}

} // namespace SwitchTargets
