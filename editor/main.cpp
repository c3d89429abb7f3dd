#include "DrawTool.h"
#include "EditorGlobals.h"
#include "MainWindow.h"
#include "QNProject.h"
#include "StartUp.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Vorlex");
    QCoreApplication::setApplicationName("QNTouch");
    QCoreApplication::setApplicationVersion(g_AppVersion);
    QLocale::setDefault(QLocale::c());
    QFont appFont("Times New Roman");
    appFont.setPixelSize(13);
    QApplication::setFont(appFont);

    if (!StartUp::InitGlobals()) {
        QMessageBox::critical(nullptr, QObject::tr("错误"), QObject::tr("无法创建应用程序文件夹！"));
        return 1;
    }
    g_ShowMessageOn = true;

    DrawTool::CreateTools();
    MainWindow* window = MainWindow::GetInstance();
    window->showMaximized();
    const int result = app.exec();
    QNProject::RemoveWorkDir();
    return result;
}
