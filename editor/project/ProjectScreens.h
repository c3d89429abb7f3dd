#pragma once
// The open project's screens as its root (HMI) sees them. The frames, pop-up
// windows and system windows and the frame editor holding them belong to the
// scene area above the project, so the editor's start-up installs the scene
// area's implementation. Until then a project has no screens: nothing is
// shown, and the parameter files alone are saved and loaded.
#include <QList>
#include <QStringList>

class HMI;
struct RecordContext;
struct StcTrendBuffer;
struct StcBarBuffer;

class ProjectScreens
{
public:
    virtual ~ProjectScreens() = default;

    // Makes the root's frame editor when it has none, in the main window's
    // page stack, and shows it or leaves it hidden.
    virtual void ShowEditor(HMI& hmi, bool show);
    virtual void HideEditor(HMI& hmi);
    // Closes and deletes the frame editor with every screen in it.
    virtual void CloseEditor(HMI& hmi);
    // Starts the macro check of every frame and pop-up window, each thread
    // watched by the root.
    virtual void StartMacroChecks(HMI& hmi);
    // Every screen into its file below the project folder, and back (the
    // frame editor is made when missing); 0, or the error code of the first
    // screen that failed, which is reported in the output window.
    virtual int SaveScreens(HMI& hmi, const QString& projectDir);
    // The screens' files are read as the context's project version wrote
    // them; the installed system windows in the editor's own version.
    virtual int LoadScreens(HMI& hmi, const QString& projectDir, const RecordContext& context);
    // The pictures the screens use, in the order the save copies them:
    // the frames' backgrounds, then the objects' pictures type by type.
    virtual QStringList PicturePaths(HMI& hmi);
    // The curve buffers of the charts of an object type, in the order of the
    // type's list over every screen (rebuilt first).
    virtual QList<StcTrendBuffer*> TrendBuffers(HMI& hmi, int type);
    // The bar buffers of the data-group displays, in the order of their
    // type's list over every screen (rebuilt first).
    virtual QList<StcBarBuffer*> BarBuffers(HMI& hmi);
    // The user numbers of the frames, pop-up windows or system windows, in
    // list order: the panel files name a screen by its list position.
    enum ScreenList { Frames, PopupWindows, SystemWindows };
    virtual QList<int> ScreenNumbers(HMI& hmi, ScreenList list);
    // How many objects of the screens' files loading left out (they could
    // not be read), until ForgetLeftOutObjects: a save over the project
    // file would lose them for good.
    virtual int LeftOutObjects(HMI& hmi);
    virtual void ForgetLeftOutObjects(HMI& hmi);

    static ProjectScreens* Instance();
    // Installs the scene area's screens (null: none); the caller keeps
    // ownership.
    static void SetInstance(ProjectScreens* screens);
};
