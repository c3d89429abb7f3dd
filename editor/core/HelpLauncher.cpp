/*
 * Runs the outside help viewer as one child process, held in g_HelpProcess. A request closes a
 * running viewer, creates the process object if there is none yet and starts it on the topic; a
 * failed start ends in a message box.
 */
#include "HelpLauncher.h"

#include "EditorGlobals.h"
#include "ProcessRunner.h"
#include "UiService.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

const QString HelpLauncher::CatalogTopic = QStringLiteral("Catalog.htm");

QString HelpLauncher::Viewer()
{
    // Read anew at each call, so a changed setting counts from the next request; without an open
    // Config.ini the default applies.
    const QString viewer = g_ConfigIni ? g_ConfigIni->value("Help/Viewer").toString() : QString();
    return viewer.isEmpty() ? QStringLiteral("hh.exe") : viewer;
}

QStringList HelpLauncher::Arguments(const QString& topic)
{
    // For example, D:/a.chm and Catalog.htm give the single argument "D:/a.chm::/Catalog.htm".
    return {g_HelpFile + "::/" + topic};
}

void HelpLauncher::Close()
{
    if (g_HelpProcess && g_HelpProcess->state() != QProcess::NotRunning) {
        // close() kills the viewer, but the process object stays for the next start.
        g_HelpProcess->close();
        g_HelpProcess->waitForFinished(3000);
    }
}

bool HelpLauncher::ShowTopic(const QString& topic, QWidget* parent)
{
    Close();
    if (!g_HelpProcess)
        g_HelpProcess = new QProcess;
    const QString viewer = Viewer();
    if (ProcessRunner::Instance()->Start(*g_HelpProcess, viewer, Arguments(topic), 30000))
        return true;
    // The default viewer exists on Windows only: say which program is
    // missing and where another one is chosen.
    const QString settings = g_ConfigIni ? g_ConfigIni->fileName() : QStringLiteral("Config.ini");
    UiService::Instance()->Message(
        parent, QMessageBox::Critical, QCoreApplication::translate("HelpLauncher", "错误"),
        QCoreApplication::translate("HelpLauncher",
                                    "无法启动帮助查看程序“%1”。\n请在 %2 的“Help/Viewer”设置中填写已安装的帮助查看程序。")
            .arg(viewer, settings),
        QMessageBox::Ok, QMessageBox::Ok);
    return false;
}
