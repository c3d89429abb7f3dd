/*
 * Builds the folder tree a panel process runs on, below a temporary directory that goes away with
 * the object. Write creates the folders, then the version and parameter files, the macro library,
 * the recipe file and last the screens, and stops at the first failure. The path methods give
 * tests the same locations that Write fills, and Environment points a process at them.
 */
#include "RuntimeFolder.h"

#include "PanelProcess.h"

#include "buttons/BitButton.h"
#include "functions/FuncButton.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"
#include "RecipeParamFile.h"
#include "RecordContext.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The function list's index of switching the backlight off.
constexpr quint8 BacklightOffFunction = 3;

// Creates the parent folders first and replaces an existing file; a short write counts as failure.
bool Put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

RuntimeFolder::RuntimeFolder(HMI* root)
    : m_Root(root)
{
}

QString RuntimeFolder::ProjectFile(const QString& name) const
{
    return m_Dir.filePath(QStringLiteral("hmi/RunTime/ParamNewV109/") + name);
}

QString RuntimeFolder::VersionFile() const
{
    return m_Dir.filePath(QStringLiteral("hmi/version/version_QNTouch"));
}

QString RuntimeFolder::LibraryFile() const
{
    return m_Dir.filePath(QStringLiteral("hmi/RunTime/libMacro.so"));
}

QString RuntimeFolder::ParamErrorFile() const
{
    return m_Dir.filePath(QStringLiteral("param/ParamError"));
}

QString RuntimeFolder::CommandLog() const
{
    return m_Dir.filePath(QStringLiteral("commands.log"));
}

QProcessEnvironment RuntimeFolder::Environment(const QString& com1Device) const
{
    QProcessEnvironment env = PanelProcess::Environment(m_Dir.path());
    // With no device given the variable is left as inherited from the test's own environment.
    if (!com1Device.isEmpty())
        env.insert(QStringLiteral("QNPANEL_DEV_TTYO1"), com1Device);
    return env;
}

bool RuntimeFolder::Write(const Project& project)
{
    for (const char* folder : {"db", "param", "shell", "hmi/RunTime/ParamNewV109", "hmi/version"})
        QDir().mkpath(m_Dir.filePath(QLatin1String(folder)));
    if (!Put(VersionFile(), project.version.toUtf8())
        || !Put(ProjectFile("Parameter"), PanelFiles::Parameter(project))
        || !Put(ProjectFile("ComData"), PanelFiles::ComData(project))
        || !Put(ProjectFile("AlarmParam"), PanelFiles::AlarmParam())
        || !Put(ProjectFile("LogParam"), PanelFiles::LogParam()) || !Put(ProjectFile("HsParam"), PanelFiles::HsParam()))
        return false;
    // QFile::copy refuses to overwrite, so a library left by an earlier Write has to go first.
    QFile::remove(LibraryFile());
    if (!QFile::copy(QStringLiteral(QNP_ECHO_MACRO), LibraryFile()))
        return false;
    // the editor's build folder holds the runtime folder the panel reads
    g_MakeDir = m_Dir.filePath(QStringLiteral("hmi"));
    // RecipeParamFile::Write is given no path, so g_MakeDir has to be set before this call; it
    // keeps pointing here afterwards.
    return RecipeParamFile::Write(*m_Root, RecordContext::ForPanel(109)) && WriteScreens(project);
}

// The screens are made in the editor project itself and stay in it after their files are written.
bool RuntimeFolder::WriteScreens(const Project& project)
{
    const RecordContext context = RecordContext::ForPanel(109);
    for (int i = 0; i < project.frames; ++i) {
        StcFrameProp prop;
        // Screens are numbered from 1 but their files from 0: frame number 1, "F1", is written to
        // frame_0.
        prop.BgColor = QColor(200, 220, 240);
        ::Frame* frame = m_Root->editForm->NewFrame(i + 1, QStringLiteral("F%1").arg(i + 1), prop);
        // Only the first frame carries buttons, and they are added before the frame is compiled,
        // or its file would lack them.
        if (i == 0 && project.bitButtonOnStartFrame) {
            auto* button = new BitButton(QRectF(0, 0, 80, 40));
            frame->addItem(button);
            button->setPos(100, 100);
        }
        if (i == 0 && project.backlightButton) {
            auto* button = new FuncButton(QRectF(0, 0, 80, 40));
            button->function = BacklightOffFunction;
            frame->addItem(button);
            button->setPos(300, 100);
        }
        // Zero from CompileToFile means success.
        if (frame->CompileToFile(ProjectFile(QStringLiteral("frame_%1").arg(i)), context) != 0)
            return false;
    }
    for (int i = 0; i < project.dialogs; ++i) {
        // Windows count as the frames do, from 1 again: window 1, "W1", goes to dialog_0.
        auto* window = new PopupForm(i + 1, QStringLiteral("W%1").arg(i + 1), m_Root->editForm);
        window->setSceneRect(0, 0, window->width, window->height);
        m_Root->editForm->NewPopupForm(window);
        if (window->CompileToFile(ProjectFile(QStringLiteral("dialog_%1").arg(i)), context) != 0)
            return false;
    }
    return true;
}

