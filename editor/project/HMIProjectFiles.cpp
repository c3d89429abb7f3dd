#include "HMI.h"

#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "HMIConfig.h"
#include "HMIParam.h"
#include "PopupForm.h"
#include "Utility.h"
#include "Utility1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace HMIProjectFiles {

const QString FrameFolder = QStringLiteral("/Frame");
const QString SysDialogFolder = QStringLiteral("/SysDialog");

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

// The screen files of a folder in name order; with the position sort when
// the first one carries a list position in front of its number.
QFileInfoList ScreenFiles(const QString& folder, const QString& pattern)
{
    QFileInfoList files = QDir(folder).entryInfoList(QStringList(pattern), QDir::Files, QDir::Name);
    if (!files.isEmpty() && LeadingDigits(ScreenBaseName(files.first())).size() > 3)
        std::stable_sort(files.begin(), files.end(), CompareFilePosition);
    return files;
}

// Number and name of a frame or pop-up window from its file name: the
// number is the last three leading digits; the name follows the digits and,
// since V103T04, the separator after them.
void ParseScreenFileName(const QFileInfo& file, bool oldNaming, int& number, QString& name)
{
    const QString base = ScreenBaseName(file);
    const QString digits = LeadingDigits(base);
    number = digits.right(3).toInt();
    name = base.mid(digits.size() + (oldNaming ? 0 : 1));
}

// Copies the picture files of one project picture folder into the work
// folder; a file already there is kept.
void CopyPicturesToWork(const QString& from, const QString& to)
{
    static const QStringList patterns = {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.svg", "*.gif", "*.ppm"};
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(patterns, QDir::Files))
        QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName());
}

void ReportScreenError(int code, const QString& screen)
{
    Utility::ShowMessage(Utility::GetErrorText(code) + ": " + screen, 2);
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
    for (const QString& sub : {QStringLiteral("/Piclib/Customlib"), QStringLiteral("/Piclib/ExtPiclib"), FrameFolder,
                               SysDialogFolder})
        QDir().mkpath(dir + sub);

    for (int (HMI::*step)() : {&HMI::SaveHMIParam, &HMI::SaveHMIConfig, &HMI::SavePictures}) {
        const int code = (this->*step)();
        if (code != 0) {
            Utility::ShowMessage(Utility::GetErrorText(code), 2);
            return code;
        }
    }

    if (editForm) {
        const int frameCount = editForm->frameList.size();
        for (int i = 0; i < frameCount; ++i) {
            Frame* frame = editForm->frameList.at(i);
            const int code = frame->SaveToFile(dir + FrameFolder + "/" + FrameFileName(i, frame->Number()));
            if (code != 0) {
                ReportScreenError(code, frame->Name());
                return code;
            }
        }
        for (int j = 0; j < editForm->popupList.size(); ++j) {
            PopupForm* popup = editForm->popupList.at(j);
            const int code =
                popup->SaveToFile(dir + FrameFolder + "/" + PopupFileName(frameCount, j, popup->Number()));
            if (code != 0) {
                ReportScreenError(code, popup->Name());
                return code;
            }
        }
        for (int k = 0; k < editForm->sysWindowList.size(); ++k) {
            PopupForm* window = editForm->sysWindowList.at(k);
            const int code =
                window->SaveToFile(dir + SysDialogFolder + "/" + SysWindowFileName(k + 1, window->Number()));
            if (code != 0) {
                ReportScreenError(code, window->Name());
                return code;
            }
        }
    }

    if (hmiConfig->hmiStart.externalPictures)
        return SaveBootLogos();
    return 0;
}

int HMI::LoadProject()
{
    using namespace HMIProjectFiles;
    for (int (HMI::*step)() : {&HMI::LoadHMIParam, &HMI::LoadHMIConfig}) {
        const int code = (this->*step)();
        if (code != 0) {
            Utility::ShowMessage(Utility::GetErrorText(code), 2);
            return code;
        }
    }
    CopyPicturesToWork(ProjectDir() + "/Piclib/ExtPiclib", g_ExtPiclibDir);
    CopyPicturesToWork(ProjectDir() + "/Piclib/Customlib", g_CustomlibDir);
    return LoadScreens();
}

int HMI::LoadScreens()
{
    using namespace HMIProjectFiles;
    const QString dir = ProjectDir();
    if (!editForm)
        ShowEditForm();
    FrameEditForm* form = editForm;
    const int width = hmiParam->width;
    const int height = hmiParam->height;

    const QFileInfoList frameFiles = ScreenFiles(dir + FrameFolder, QStringLiteral("*.frm"));
    if (frameFiles.isEmpty())
        return 3;
    bool oldNaming = false;
    for (const QFileInfo& file : frameFiles) {
        oldNaming = Utility::IsProjectOlderThan(QStringLiteral("V103T04"));
        int number = 0;
        QString name;
        ParseScreenFileName(file, oldNaming, number, name);
        auto* frame = new Frame(number, name, StcFrameProp(), form);
        frame->setSceneRect(0, 0, width, height);
        const int code = frame->LoadFromFile(file.filePath());
        if (code != 0) {
            delete frame;
            ReportScreenError(code, ScreenBaseName(file));
            return code;
        }
        form->frameList.append(frame);
    }
    form->ShowFrame(form->frameList.first());
    form->curFrameIndex = 0;

    for (const QFileInfo& file : ScreenFiles(dir + FrameFolder, QStringLiteral("*.pfm"))) {
        int number = 0;
        QString name;
        ParseScreenFileName(file, oldNaming, number, name);
        auto* popup = new PopupForm(number, name, form);
        const int code = popup->LoadFromFile(file.filePath());
        if (code != 0) {
            delete popup;
            ReportScreenError(code, ScreenBaseName(file));
            return code;
        }
        form->popupList.append(popup);
    }

    const bool hasSysDialogs = QFileInfo(dir + SysDialogFolder).isDir();
    if (hasSysDialogs) {
        const QFileInfoList files =
            QDir(dir + SysDialogFolder).entryInfoList(QStringList(QStringLiteral("*.pfm")), QDir::Files, QDir::Name);
        for (const QFileInfo& file : files) {
            const QString base = ScreenBaseName(file);
            auto* window = new PopupForm(base.left(4).toInt(), base.mid(5), form);
            const int code = window->LoadFromFile(file.filePath());
            if (code != 0) {
                delete window;
                ReportScreenError(code, base);
                return code;
            }
            form->sysWindowList.append(window);
            window->setSceneRect(0, 0, width, height);
        }
    }

    if (!hasSysDialogs || (g_OlderPrjOpened && hmiParam->orientation != 0)) {
        g_ProjectVersion = g_AppVersion;
        // The installed windows take the place of the loaded ones.
        const QList<PopupForm*> loaded = form->sysWindowList;
        form->sysWindowList.clear();
        qDeleteAll(loaded);
        const int code = Utility1::LoadSysDialogs(hmiParam->orientation, hmiParam->model);
        if (code != 0) {
            Utility::ShowMessage(Utility::GetErrorText(code), 2);
            return 0;
        }
    }

    Utility::ChangeScreenSize(hmiParam->model, hmiParam->orientation != 0, false);
    return 0;
}
