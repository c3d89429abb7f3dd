/*
 * Supplies do-nothing defaults for the screen operations, so project code can call through
 * Instance without a null test; an installed subclass overrides them.
 */
#include "ProjectScreens.h"

static ProjectScreens* s_ProjectScreens = nullptr;

void ProjectScreens::ShowEditor(HMI&, bool) {}

void ProjectScreens::HideEditor(HMI&) {}

void ProjectScreens::CloseEditor(HMI&) {}

void ProjectScreens::StartMacroChecks(HMI&) {}

int ProjectScreens::SaveScreens(HMI&, const QString&)
{
    // 0 is the success code, so having no screens does not count as a failed save.
    return 0;
}

int ProjectScreens::LoadScreens(HMI&, const QString&, const RecordContext&)
{
    return 0;
}

QStringList ProjectScreens::PicturePaths(HMI&)
{
    return QStringList();
}

QList<StcTrendBuffer*> ProjectScreens::TrendBuffers(HMI&, int)
{
    return QList<StcTrendBuffer*>();
}

QList<StcBarBuffer*> ProjectScreens::BarBuffers(HMI&)
{
    return QList<StcBarBuffer*>();
}

QList<int> ProjectScreens::ScreenNumbers(HMI&, ScreenList)
{
    return QList<int>();
}

int ProjectScreens::LeftOutObjects(HMI&)
{
    return 0;
}

void ProjectScreens::ForgetLeftOutObjects(HMI&) {}

ProjectScreens* ProjectScreens::Instance()
{
    // Built on the first call and shared afterwards; it also serves again after
    // SetInstance(nullptr).
    static ProjectScreens none;
    return s_ProjectScreens ? s_ProjectScreens : &none;
}

void ProjectScreens::SetInstance(ProjectScreens* screens)
{
    s_ProjectScreens = screens;
}
