/*
 * Keeps a project's screens between disk and the edit form held in hmi.editForm, whose frameList,
 * popupList and sysWindowList are the shared state here. ShowEditor creates that form on demand
 * and LoadScreens asks for it through hmi.ShowEditForm, then fills the lists from the project
 * folders; SaveScreens writes them back in list order. The calls that walk the lists treat a null
 * form as having no screens. File work returns 0 for success or an error code, and stops at the
 * first screen that fails. CloseEditor deletes the form and leaves the pointer null for a later
 * load.
 */
#include "FrameScreens.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "FrameHost.h"
#include "GraphicsItem.h"
#include "HMI.h"
#include "HMIParam.h"
#include "MacroCheck.h"
#include "ObjectTypeNumbers.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace FrameScreensImpl {

void ReportScreenError(int code, const QString& screen)
{
    Utility::ShowMessage(Utility::GetErrorText(code) + ": " + screen, 2);
}

// Saves one screen; false (after the report) when it fails.
bool SaveScreen(Frame* screen, const QString& path, int& code)
{
    // The result goes out through `code` as well, so that a caller can return the exact error
    // after a false.
    code = screen->SaveToFile(path);
    if (code != 0)
        ReportScreenError(code, screen->Name());
    return code == 0;
}

// Loads one screen that `screen` was made for; deletes it and reports when
// the file cannot be read.
bool LoadScreen(Frame* screen, const QFileInfo& file, const QString& reportedName, const RecordContext& context,
                int& code)
{
    code = screen->LoadFromFile(file.filePath(), context);
    if (code == 0)
        return true;
    // On false the pointer is dead, so callers append a screen to its list only after true. The
    // name to report comes in separately because the screen is gone by then.
    delete screen;
    ReportScreenError(code, reportedName);
    return false;
}

} // namespace FrameScreensImpl

void FrameScreens::ShowEditor(HMI& hmi, bool show)
{
    QStackedWidget* stack = FrameHost::Instance()->EditorStack();
    // The form is created even when it is only to be hidden, so after this call hmi.editForm is
    // set either way. Without a stack it stays a child of the main window and is shown there.
    if (!hmi.editForm) {
        hmi.editForm = new FrameEditForm(UiService::MainWindow());
        if (stack)
            stack->addWidget(hmi.editForm);
    }
    if (!show) {
        hmi.editForm->hide();
        return;
    }
    if (stack)
        stack->setCurrentWidget(hmi.editForm);
    hmi.editForm->show();
}

void FrameScreens::HideEditor(HMI& hmi)
{
    if (hmi.editForm)
        hmi.editForm->hide();
}

void FrameScreens::CloseEditor(HMI& hmi)
{
    if (!hmi.editForm)
        return;
    // Screens own their macro threads and wait for them when deleted.
    FrameEditForm* form = hmi.editForm;
    // Cleared before close() and delete, so code that runs during the teardown and looks at
    // hmi.editForm finds null instead of a form that is half destroyed.
    hmi.editForm = nullptr;
    form->close();
    delete form;
}

void FrameScreens::StartMacroChecks(HMI& hmi)
{
    if (!hmi.editForm)
        return;
    // Frames and popups are gathered as Frame pointers to share one loop. System windows are not
    // checked here.
    QList<Frame*> screens;
    for (Frame* frame : hmi.editForm->frameList)
        screens << frame;
    for (PopupForm* popup : hmi.editForm->popupList)
        screens << popup;
    for (Frame* screen : screens)
        StartMacroCheck(hmi, screen);
}

void FrameScreens::StartMacroCheck(HMI& hmi, Frame* screen)
{
    QThread* thread = screen->GetMacroCheck();
    // a thread is watched once, however often the checks are started
    if (!thread->property("hmiWatched").toBool()) {
        // The mark is a dynamic property of the thread object itself, so a different thread object
        // starts unmarked and gets watched in its turn. Watching comes before the start below, so
        // the project already knows the thread when it begins to run.
        thread->setProperty("hmiWatched", true);
        hmi.WatchThread(thread);
    }
    screen->StartMacroThread();
}

int FrameScreens::SaveScreens(HMI& hmi, const QString& projectDir)
{
    using namespace FrameScreensImpl;
    FrameEditForm* form = hmi.editForm;
    // No form means there is nothing to write, which counts as success.
    if (!form)
        return 0;
    const QString frameDir = HMI::FrameFolder(projectDir) + "/";
    const int frameCount = form->frameList.size();
    int code = 0;
    // The list position goes into the file name along with the screen's own number, so reordering
    // the list changes the names. A failure returns at once; files already written stay as they
    // are.
    for (int i = 0; i < frameCount; ++i) {
        Frame* frame = form->frameList.at(i);
        if (!SaveScreen(frame, frameDir + HMI::FrameFileName(i, frame->Number()), code))
            return code;
    }
    // Popups are named with the frame count as well as their own index: with 3 frames, the second
    // popup gets its name from PopupFileName(3, 1, number).
    for (int j = 0; j < form->popupList.size(); ++j) {
        PopupForm* popup = form->popupList.at(j);
        if (!SaveScreen(popup, frameDir + HMI::PopupFileName(frameCount, j, popup->Number()), code))
            return code;
    }
    const QString sysDialogDir = HMI::SysDialogFolder(projectDir) + "/";
    // System windows have their own folder and count from 1, hence k + 1.
    for (int k = 0; k < form->sysWindowList.size(); ++k) {
        PopupForm* window = form->sysWindowList.at(k);
        if (!SaveScreen(window, sysDialogDir + HMI::SysWindowFileName(k + 1, window->Number()), code))
            return code;
    }
    return 0;
}

int FrameScreens::LoadScreens(HMI& hmi, const QString& projectDir, const RecordContext& context)
{
    using namespace FrameScreensImpl;
    // The form is used unchecked from here on, so ShowEditForm has to leave hmi.editForm set.
    if (!hmi.editForm)
        hmi.ShowEditForm();
    FrameEditForm* form = hmi.editForm;
    const HMIParam* param = hmi.hmiParam;
    const int width = param->width;
    const int height = param->height;
    const QString frameDir = HMI::FrameFolder(projectDir);
    int code = 0;

    const QFileInfoList frameFiles = HMI::ScreenFiles(frameDir, QStringLiteral("*.frm"));
    // A project needs at least one frame. Code 3 is returned without a message here, whereas an
    // unreadable screen file has already been reported by LoadScreen.
    if (frameFiles.isEmpty())
        return 3;
    // Projects before V103T04 named their screen files after list positions.
    const bool oldNaming = !context.ProjectAtLeast("V103T04");
    for (const QFileInfo& file : frameFiles) {
        int number = 0;
        QString name;
        HMI::ParseScreenFileName(file, oldNaming, number, name);
        auto* frame = new Frame(number, name, StcFrameProp(), form);
        frame->setSceneRect(0, 0, width, height);
        // On failure the screens loaded so far remain in the form's lists, and the caller gets the
        // code.
        if (!LoadScreen(frame, file, file.completeBaseName(), context, code))
            return code;
        form->frameList.append(frame);
    }
    // first() is valid because the file list was not empty and each file either added a frame or
    // ended the load.
    form->ShowFrame(form->frameList.first());
    form->curFrameIndex = 0;

    // Unlike frames, popups may be missing altogether; the loop then does nothing.
    for (const QFileInfo& file : HMI::ScreenFiles(frameDir, QStringLiteral("*.pfm"))) {
        int number = 0;
        QString name;
        HMI::ParseScreenFileName(file, oldNaming, number, name);
        auto* popup = new PopupForm(number, name, form);
        if (!LoadScreen(popup, file, file.completeBaseName(), context, code))
            return code;
        form->popupList.append(popup);
    }

    const QString sysDialogDir = HMI::SysDialogFolder(projectDir);
    const bool hasSysDialogs = QFileInfo(sysDialogDir).isDir();
    if (hasSysDialogs) {
        const QFileInfoList files =
            QDir(sysDialogDir).entryInfoList(QStringList(QStringLiteral("*.pfm")), QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString base = file.completeBaseName();
            // The first four characters are the number, the fifth is skipped and the rest is the
            // name: "0012_Keys" gives 12 and "Keys". If the four characters are not a number,
            // toInt() gives 0.
            auto* window = new PopupForm(base.left(4).toInt(), base.mid(5), form);
            if (!LoadScreen(window, file, base, context, code))
                return code;
            form->sysWindowList.append(window);
            window->setSceneRect(0, 0, width, height);
        }
    }

    // Installed windows are used when the project has no system dialog folder, or when
    // g_OlderPrjOpened is set and the orientation is not 0. With that flag set and orientation 0,
    // an existing folder's windows are kept.
    if (!hasSysDialogs || (g_OlderPrjOpened && param->orientation != 0)) {
        // The installed windows take the place of the loaded ones.
        const QList<PopupForm*> loaded = form->sysWindowList;
        // The list is emptied before the windows are deleted, so it never holds dangling pointers
        // while their destructors run.
        form->sysWindowList.clear();
        qDeleteAll(loaded);
        code = Utility1::LoadSysDialogs(param->orientation, param->model);
        if (code != 0) {
            Utility::ShowMessage(Utility::GetErrorText(code), 2);
            // The user sees the error, but the load still returns 0 and the project's own screens
            // stay open.
            return 0;
        }
    }

    Utility::ChangeScreenSize(param->model, param->orientation != 0, false);
    return 0;
}

QStringList FrameScreens::PicturePaths(HMI& hmi)
{
    QStringList paths;
    FrameEditForm* form = hmi.editForm;
    if (!form)
        return paths;
    for (Frame* frame : qAsConst(form->frameList)) {
        // A frame's background picture counts only while ColorOrImage is 0; a path left over from
        // another setting is passed over. Paths are not made unique, so a picture used by two
        // frames is listed twice.
        if (frame->Prop().ColorOrImage == 0 && !frame->Prop().picPath.isEmpty())
            paths << frame->Prop().picPath;
    }
    form->VisitObjectPictures(PictureWalk::Save, [&](const GraphicsItem*, const QString& path) {
        if (!path.isEmpty())
            paths << path;
    });
    return paths;
}

QList<StcTrendBuffer*> FrameScreens::TrendBuffers(HMI& hmi, int type)
{
    QList<StcTrendBuffer*> buffers;
    FrameEditForm* form = hmi.editForm;
    const ObjectType* objectType = ObjectTypeRegistry::Find(type);
    if (!form)
        return buffers;
    // Refreshes the form's control lists before ControlList is read below. This also happens when
    // the type turns out to have no trend buffers.
    form->UpdateControlList_Tick();
    if (!objectType || !objectType->trendBuffer)
        return buffers;
    for (GraphicsItem* chart : form->ControlList(type)) {
        if (StcTrendBuffer* buffer = objectType->trendBuffer(chart))
            buffers.append(buffer);
    }
    return buffers;
}

QList<StcBarBuffer*> FrameScreens::BarBuffers(HMI& hmi)
{
    QList<StcBarBuffer*> buffers;
    FrameEditForm* form = hmi.editForm;
    const ObjectType* objectType = ObjectTypeRegistry::Find(ObjectTypeNumber::DataGroup);
    // Here the type is checked first, so the control lists are refreshed only if there is a
    // barBuffer function to call.
    if (!form || !objectType || !objectType->barBuffer)
        return buffers;
    form->UpdateControlList_Tick();
    for (GraphicsItem* display : form->ControlList(ObjectTypeNumber::DataGroup)) {
        if (StcBarBuffer* buffer = objectType->barBuffer(display))
            buffers.append(buffer);
    }
    return buffers;
}

QList<int> FrameScreens::ScreenNumbers(HMI& hmi, ScreenList list)
{
    QList<int> numbers;
    const FrameEditForm* form = hmi.editForm;
    if (!form)
        return numbers;
    QList<Frame*> screens;
    // A list value other than Frames or PopupWindows selects the system windows.
    if (list == Frames)
        screens = form->frameList;
    else
        for (PopupForm* window : list == PopupWindows ? form->popupList : form->sysWindowList)
            screens.append(window);
    for (const Frame* screen : screens)
        numbers.append(screen->Number());
    return numbers;
}

namespace FrameScreensImpl {

// Every screen of the three lists.
QList<Frame*> AllScreens(const FrameEditForm& form)
{
    // This is a copy, so the appends below leave the form's own frame list unchanged.
    QList<Frame*> screens = form.frameList;
    for (PopupForm* window : form.popupList)
        screens.append(window);
    for (PopupForm* window : form.sysWindowList)
        screens.append(window);
    return screens;
}

} // namespace FrameScreensImpl

int FrameScreens::LeftOutObjects(HMI& hmi)
{
    int count = 0;
    if (hmi.editForm) {
        // Adds up the counts of frames, popups and system windows; without a form the total is 0.
        for (const Frame* screen : FrameScreensImpl::AllScreens(*hmi.editForm))
            count += screen->LeftOutObjects();
    }
    return count;
}

void FrameScreens::ForgetLeftOutObjects(HMI& hmi)
{
    if (hmi.editForm) {
        for (Frame* screen : FrameScreensImpl::AllScreens(*hmi.editForm))
            screen->ForgetLeftOutObjects();
    }
}
