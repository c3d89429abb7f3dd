#include "HelpLauncher.h"

#include "EditorGlobals.h"
#include "ProcessRunner.h"

#include <QProcess>
#include <QSettings>

const QString HelpLauncher::CatalogTopic = QStringLiteral("Catalog.htm");

QString HelpLauncher::Viewer()
{
    const QString viewer = g_ConfigIni ? g_ConfigIni->value("Help/Viewer").toString() : QString();
    return viewer.isEmpty() ? QStringLiteral("hh.exe") : viewer;
}

QStringList HelpLauncher::Arguments(const QString& topic)
{
    return {g_HelpFile + "::/" + topic};
}

void HelpLauncher::Close()
{
    if (g_HelpProcess && g_HelpProcess->state() != QProcess::NotRunning) {
        g_HelpProcess->close();
        g_HelpProcess->waitForFinished(3000);
    }
}

bool HelpLauncher::ShowTopic(const QString& topic)
{
    Close();
    if (!g_HelpProcess)
        g_HelpProcess = new QProcess;
    return ProcessRunner::Instance()->Start(*g_HelpProcess, Viewer(), Arguments(topic), 30000);
}
