#include "HMI.h"

#include "Frame.h"
#include "FrameEditForm.h"
#include "GraphicsItem.h"
#include "HMIConfig.h"
#include "HMIStart.h"
#include "MainWindow.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "UiService.h"
#include "Utility.h"
#include "WarningDlg.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace HMIPictures {

// The object types whose pictures the save copies, in copy order: buttons,
// lamps and multi-state buttons, step and single buttons, number and text
// objects, static and multi-state pictures, GIF pictures, multi-function
// buttons, moving graphics, animations and last the bar graphs.
const int PictureTypeOrder[] = {
    65556, // BitButton
    65557, // WordButton
    65558, // FrameButton
    65559, // FuncButton
    65560, // BitLight
    65561, // MStateLight
    65562, // MStateButton
    65598, // StepButton
    65599, // SingleButton
    65563, // NumberShow
    65564, // NumberInput
    65565, // CharShow
    65566, // CharInput
    65571, // StaticImage
    65572, // MStateImage
    65573, // GIFImage
    65582, // MultiFuncButton
    65587, // GraphicsMove
    65589, // AnimationShow
    65567, // BarChart
};

// A hash file holds one short text; anything larger is not one.
constexpr qint64 MaxHashFileBytes = 4096;

void WriteHashFile(const QString& path, const QString& hash)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream s(&file);
    PanelFormat::Pin(s);
    s << hash;
    if (s.status() == QDataStream::Ok)
        file.commit();
}

// The text of a hash file; false when it cannot be read.
bool ReadHashFile(const QString& path, QString& hash)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxHashFileBytes)
        return false;
    const QByteArray bytes = file.readAll();
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    QString text;
    s >> text;
    if (s.status() != QDataStream::Ok)
        return false;
    hash = text;
    return true;
}

// One converted boot logo into the project's Logo folder with its hash file;
// false when the logo exists but cannot be copied.
bool SaveLogo(const QString& logoDir, const QString& logoName, const QString& hashName, const QString& hash)
{
    const QString source = HMIStart::LogoDir() + "/" + logoName;
    if (!QFileInfo::exists(source))
        return true;
    WriteHashFile(logoDir + "/" + hashName, hash);
    const QString target = logoDir + "/" + logoName;
    QFile::remove(target);
    return QFile::copy(source, target);
}

// One saved boot logo back into the work folder; its hash only when the
// logo was copied.
void LoadLogo(const QString& logoDir, const QString& logoName, const QString& hashName, QString& hash)
{
    const QString source = logoDir + "/" + logoName;
    if (QFileInfo::exists(source) && QFile::copy(source, HMIStart::LogoDir() + "/" + logoName))
        ReadHashFile(logoDir + "/" + hashName, hash);
}

} // namespace HMIPictures

int HMI::SavePictures()
{
    const HMIStart& start = hmiConfig->hmiStart;
    if (start.externalPictures) {
        if (!start.stage1Copy.isEmpty() && !Utility::CopyPicToProject(start.stage1Copy))
            return 34;
        if (!start.stage2Copy.isEmpty() && !Utility::CopyPicToProject(start.stage2Copy))
            return 35;
    }
    if (!editForm)
        return 0;

    for (Frame* frame : qAsConst(editForm->frameList)) {
        if (frame->Prop().ColorOrImage == 0 && !frame->Prop().picPath.isEmpty()
            && !Utility::CopyPicToProject(frame->Prop().picPath))
            return 33;
    }

    // The type lists are rebuilt only now and then: take them as they are now.
    editForm->UpdateControlList_Tick();
    for (int type : HMIPictures::PictureTypeOrder) {
        const ObjectType* objectType = ObjectTypeRegistry::Find(type);
        if (!objectType || !objectType->picturePaths)
            continue;
        for (GraphicsItem* object : editForm->ControlList(type)) {
            for (const QString& path : objectType->picturePaths(object)) {
                if (!path.isEmpty() && !Utility::CopyPicToProject(path))
                    return 33;
            }
        }
    }
    return 0;
}

int HMI::SaveBootLogos()
{
    HMIStart& start = hmiConfig->hmiStart;
    // A conversion already under way is waited for in the wait box, which
    // closes once the project's workers have finished.
    if (start.isRunning()) {
        UiService::Instance()->Exec(new WarningDlg(tr("正在保存工程中，请等待！"), MainWindow::GetInstance()));
        Utility::WaitThread(&start);
    }
    if (!start.stage1Ready || !start.stage2Ready) {
        start.start(QThread::InheritPriority);
        Utility::WaitThread(&start);
        if (!start.stage1Ready)
            return 36;
        if (!start.stage2Ready)
            return 37;
    }
    const QString logoDir = ProjectDir() + "/Logo";
    QDir().mkpath(logoDir);
    if (!HMIPictures::SaveLogo(logoDir, "uboot_logo.bmp", "uboot_logo_hash", start.stage1Hash))
        return 34;
    if (!HMIPictures::SaveLogo(logoDir, "kernel_logo.out", "kernel_logo_hash", start.stage2Hash))
        return 35;
    return 0;
}

int HMI::LoadBootLogos()
{
    HMIStart& start = hmiConfig->hmiStart;
    const QString logoDir = ProjectDir() + "/Logo";
    QDir().mkpath(logoDir);
    QDir().mkpath(HMIStart::LogoDir());
    HMIPictures::LoadLogo(logoDir, "uboot_logo.bmp", "uboot_logo_hash", start.stage1Hash);
    HMIPictures::LoadLogo(logoDir, "kernel_logo.out", "kernel_logo_hash", start.stage2Hash);
    return 0;
}
