#pragma once
// The project's screens as the frame editor holds them: the scene area's
// ProjectScreens, which the editor's start-up installs for the project root.
#include "ProjectScreens.h"

class Frame;

class FrameScreens : public ProjectScreens
{
public:
    void ShowEditor(HMI& hmi, bool show) override;
    void HideEditor(HMI& hmi) override;
    void CloseEditor(HMI& hmi) override;
    void StartMacroChecks(HMI& hmi) override;
    // Starts the syntax check of one screen's macro set, watched by the
    // project like every other check.
    static void StartMacroCheck(HMI& hmi, Frame* screen);
    int SaveScreens(HMI& hmi, const QString& projectDir) override;
    int LoadScreens(HMI& hmi, const QString& projectDir, const RecordContext& context) override;
    QStringList PicturePaths(HMI& hmi) override;
    QList<StcTrendBuffer*> TrendBuffers(HMI& hmi, int type) override;
    QList<StcBarBuffer*> BarBuffers(HMI& hmi) override;
    QList<int> ScreenNumbers(HMI& hmi, ScreenList list) override;
    int LeftOutObjects(HMI& hmi) override;
    void ForgetLeftOutObjects(HMI& hmi) override;
};
