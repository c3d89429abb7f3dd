/*
 * Moves a record of three strings between a file in the save folder and the editor's global state.
 * Saving first refreshes the record from the globals, so values set in the record beforehand are
 * not what gets written. Both directions pin the stream's format and must keep the same order of
 * strings.
 */
#include "SeriableVXProject.h"

#include "EditorGlobals.h"
#include "SafeCommit.h"
#include "UiService.h"
#include "PanelFormat.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

SeriableVXProject::SeriableVXProject()
    : projectName(g_CurPrjName)
{
}

QString SeriableVXProject::FilePath()
{
    return g_SaveDir + "/PrjInfo.vmt";
}

int SeriableVXProject::SaveToFile()
{
    version = g_AppVersion;
    projectName = g_CurPrjName;
    language = g_CurLang;
    QSaveFile file(FilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           tr("不能保存工程信息文件 : \n%1").arg(file.errorString()));
        return 14;
    }
    QDataStream s(&file);
    PanelFormat::Pin(s);
    s << version << projectName << language;
    // Returning before the commit discards the new data, and QSaveFile leaves an earlier file in
    // place.
    if (s.status() != QDataStream::Ok || !SafeCommit::Commit(file))
        return 14;
    return 0;
}

int SeriableVXProject::LoadFromFile()
{
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        UiService::Warning(UiService::MainWindow(), tr("警告"),
                           tr("不能打开工程信息文件 : \n%1").arg(file.errorString()));
        return 15;
    }
    QDataStream s(&file);
    PanelFormat::Pin(s);
    // Read into locals so that a failed read changes neither the record nor the current project
    // name.
    QString readVersion, readName, readLanguage;
    s >> readVersion >> readName >> readLanguage;
    // A damaged file gives no version, and an open without one would read
    // every record in the newest form.
    if (s.status() != QDataStream::Ok)
        return 15;
    version = readVersion;
    projectName = readName;
    language = readLanguage;
    // Only the name goes back to a global; the loaded language stays in the record and g_CurLang
    // is unchanged.
    g_CurPrjName = projectName;
    return 0;
}
