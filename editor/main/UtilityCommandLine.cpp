/*
 * Takes the start-up project from the program's arguments: the first existing file with the suffix
 * tq wins and ends the search, and each unusable argument before it gets its own error box.
 */
#include "EditorGlobals.h"
#include "MainWindow.h"
#include "UiService.h"
#include "Utility.h"

#include <QFileInfo>

void Utility::ParseCommandLine(QStringList arguments)
{
    g_StartUpPrjPath.clear();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const QFileInfo info(argument);
        QString text;
        if (info.exists()) {
            // Case does not matter: both Demo.tq and Demo.TQ are taken, with the path kept as
            // typed.
            if (info.suffix().toLower() == QLatin1String("tq")) {
                g_StartUpPrjPath = argument;
                return;
            }
            text = tr("不是支持的文件格式，打开失败！");
        } else {
            if (argument == QLatin1String("SkipBackupRecover"))
                continue;
            text = tr("%1\n工程文件不存在，打开失败！").arg(argument);
        }
        UiService::Instance()->Message(MainWindow::GetInstance(), QMessageBox::Critical, tr("错误"), text,
                                       QMessageBox::Ok, QMessageBox::Ok);
    }
}
