// qn_syswindows <install folder>: writes the system windows installed with
// the editor, one login window per interface language and orientation, into
// <install folder>/SysDialog/<language>[-ver]. Runs without a display
// (QT_QPA_PLATFORM=offscreen).
#include "PopupForm.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

struct SysWindowsFolder
{
    const char* folder;
    const char* fileName;   // "<number>-<name>.pfm"
    const char* title;
};

int WriteSysWindow(const QString& installDir, const SysWindowsFolder& entry)
{
    const QString dir = installDir + QStringLiteral("/SysDialog/") + QString::fromUtf8(entry.folder);
    if (!QDir().mkpath(dir))
        return 1;
    const QString fileName = QString::fromUtf8(entry.fileName);
    // Small enough for the smallest panel in either orientation (480 wide).
    PopupForm window(1, fileName.mid(5).section(QLatin1Char('.'), 0, 0), nullptr);
    window.width = 360;
    window.height = 200;
    window.FormTitle = QString::fromUtf8(entry.title);
    window.setSceneRect(0, 0, window.width, window.height);
    return window.SaveToFile(dir + QLatin1Char('/') + fileName);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: qn_syswindows <install folder>\n";
        return 2;
    }
    const QString installDir = QString::fromLocal8Bit(argv[1]);
    const SysWindowsFolder folders[] = {
        {"Chinese", "0001-登录.pfm", "登录"},
        {"Chinese-ver", "0001-登录.pfm", "登录"},
        {"English", "0001-Login.pfm", "Login"},
        {"English-ver", "0001-Login.pfm", "Login"},
    };
    for (const SysWindowsFolder& entry : folders) {
        if (WriteSysWindow(installDir, entry) != 0) {
            QTextStream(stderr) << "cannot write the system windows of " << entry.folder << "\n";
            return 1;
        }
    }
    return 0;
}
