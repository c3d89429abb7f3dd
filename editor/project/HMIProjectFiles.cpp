#include "HMI.h"

#include "EditorGlobals.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "ProjectScreens.h"
#include "Utility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace HMIProjectFiles {

// The leading run of decimal digits of a screen file's name.
QString LeadingDigits(const QString& baseName)
{
    int n = 0;
    while (n < baseName.size() && baseName.at(n) >= QLatin1Char('0') && baseName.at(n) <= QLatin1Char('9'))
        ++n;
    return baseName.left(n);
}

// The name of a screen file without its suffix. A screen name may hold a
// dot, so only the last suffix is cut.
QString ScreenBaseName(const QFileInfo& file)
{
    return file.completeBaseName();
}

// Copies the picture files of one project picture folder into the work
// folder; a file already there is kept. False when a picture could not be
// copied (a full disk): the objects would then name a file that is not
// there, and the next save would write the project without it for good.
bool CopyPicturesToWork(const QString& from, const QString& to)
{
    static const QStringList patterns = {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.svg", "*.gif", "*.ppm"};
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(patterns, QDir::Files)) {
        const QString target = to + QLatin1Char('/') + file.fileName();
        if (!QFileInfo::exists(target) && !QFile::copy(file.filePath(), target))
            return false;
    }
    return true;
}

} // namespace HMIProjectFiles

bool CompareFilePosition(const QFileInfo& a, const QFileInfo& b)
{
    auto position = [](const QFileInfo& file) {
        QString digits = HMIProjectFiles::LeadingDigits(HMIProjectFiles::ScreenBaseName(file));
        if (digits.size() >= 3)
            digits.chop(3);
        // A run too long for a number counts as the last position.
        bool ok = true;
        const qulonglong value = digits.isEmpty() ? 0 : digits.toULongLong(&ok);
        return ok ? value : ~qulonglong(0);
    };
    return position(a) < position(b);
}

QString HMI::FrameFolder(const QString& projectDir)
{
    return projectDir + QStringLiteral("/Frame");
}

QString HMI::SysDialogFolder(const QString& projectDir)
{
    return projectDir + QStringLiteral("/SysDialog");
}

QString HMI::FrameFileName(int position, int number)
{
    return QString::number(position) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))
           + QStringLiteral("-frame") + QString::number(quint16(position + 1)) + QStringLiteral(".frm");
}

QString HMI::PopupFileName(int frameCount, int position, int number)
{
    return QString::number(frameCount + position) + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'))
           + QStringLiteral("-window") + QString::number(quint16(position + 1)) + QStringLiteral(".pfm");
}

QString HMI::SysWindowFileName(int place, int number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')) + QStringLiteral("-sysWindow")
           + QString::number(quint16(place)) + QStringLiteral(".pfm");
}

QFileInfoList HMI::ScreenFiles(const QString& folder, const QString& pattern)
{
    using namespace HMIProjectFiles;
    QFileInfoList files = QDir(folder).entryInfoList(QStringList(pattern), QDir::Files, QDir::Name);
    if (!files.isEmpty() && LeadingDigits(ScreenBaseName(files.first())).size() > 3)
        std::stable_sort(files.begin(), files.end(), CompareFilePosition);
    return files;
}

void HMI::ParseScreenFileName(const QFileInfo& file, bool oldNaming, int& number, QString& name)
{
    using namespace HMIProjectFiles;
    const QString base = ScreenBaseName(file);
    const QString digits = LeadingDigits(base);
    number = digits.right(3).toInt();
    name = base.mid(digits.size() + (oldNaming ? 0 : 1));
}

int HMI::SaveProject()
{
    using namespace HMIProjectFiles;
    // The project folder is removed and rebuilt: a name that is not one
    // folder inside the save folder would make that remove something else.
    if (!IsSafePanelName(hmiParam->name)) {
        Utility::ShowMessage(tr("触摸屏名称“%1”不能用作工程文件夹名称，工程未保存！").arg(hmiParam->name), 2);
        return 16;
    }
    const QString dir = ProjectDir();
    QDir(dir).removeRecursively();
    for (const QString& folder : {dir + "/Piclib/Customlib", dir + "/Piclib/ExtPiclib", FrameFolder(dir),
                                  SysDialogFolder(dir)})
        QDir().mkpath(folder);

    for (int (HMI::*step)() : {&HMI::SaveHMIParam, &HMI::SaveHMIConfig, &HMI::SavePictures}) {
        const int code = (this->*step)();
        if (code != 0) {
            Utility::ShowMessage(Utility::GetErrorText(code), 2);
            return code;
        }
    }

    const int code = ProjectScreens::Instance()->SaveScreens(*this, dir);
    if (code != 0)
        return code;

    if (hmiConfig->hmiStart.externalPictures)
        return SaveBootLogos();
    return 0;
}

int HMI::LoadProject(const RecordContext& context)
{
    using namespace HMIProjectFiles;
    int code = LoadHMIParam();
    if (code == 0)
        code = LoadHMIConfig(context);
    if (code != 0) {
        Utility::ShowMessage(Utility::GetErrorText(code), 2);
        return code;
    }
    if (!CopyPicturesToWork(ProjectDir() + "/Piclib/ExtPiclib", g_ExtPiclibDir)
        || !CopyPicturesToWork(ProjectDir() + "/Piclib/Customlib", g_CustomlibDir)) {
        Utility::ShowMessage(Utility::GetErrorText(33), 2);
        return 33;
    }
    return LoadScreens(context);
}

int HMI::LoadScreens(const RecordContext& context)
{
    return ProjectScreens::Instance()->LoadScreens(*this, ProjectDir(), context);
}
