#include "ParamErrorReport.h"

#include "BoxButtons.h"
#include "ProcessRunner.h"
#include "PublicFnc.h"
#include "Utility.h"

#include <QFile>
#include <QMessageBox>

unsigned int ParamErrorReport::ReadFlags()
{
    QFile file(Utility::s_ParamPath + QStringLiteral("/ParamError"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromLatin1(file.readAll()).trimmed().toUInt();
}

void ParamErrorReport::Run(QWidget* parent)
{
    const unsigned int flags = ReadFlags();
    const bool projectData = flags & 6;
    const bool database = flags & 8;
    if (!projectData && !database)
        return;
    const bool english = PublicFnc::GetSysLanguage() == QLatin1String("English");
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes;
    if (projectData)
        text = english ? QStringLiteral("Error using project data,it is recommended to download again!<br>")
                       : QStringLiteral("组态工程数据使用有错误, 建议重新下载!<br>");
    if (database) {
        text += english ? QStringLiteral("Error using database data, whether to format?")
                        : QStringLiteral("数据库读取错误, 是否格式化?");
        buttons = QMessageBox::Yes | QMessageBox::No;
    }
    box.setText(text);
    box.setStandardButtons(buttons);
    BoxButtons::Name(&box, english);
    if (box.exec() != QMessageBox::Yes || !database)
        return;
    ProcessRunner* runner = ProcessRunner::Instance();
    runner->Run(Utility::s_ShellPath + QStringLiteral("/mount_nand.sh"),
                {QStringLiteral("12"), QStringLiteral("3"), Utility::s_DataBasePath, QStringLiteral("data"),
                 QStringLiteral("13631488"), QStringLiteral("1")});
    runner->StartDetached(Utility::s_ShellPath + QStringLiteral("/init.sh"), {QString::number(flags & ~8u)});
}
