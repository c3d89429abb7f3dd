#include "HMI.h"

#include "HMIConfig.h"
#include "HMIStart.h"
#include "PanelFormat.h"
#include "ProjectScreens.h"
#include "SafeCommit.h"
#include "UiService.h"
#include "Utility.h"
#include "WarningDlg.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace HMIPictures {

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
        SafeCommit::Commit(file);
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
    for (const QString& path : ProjectScreens::Instance()->PicturePaths(*this)) {
        if (!Utility::CopyPicToProject(path))
            return 33;
    }
    return 0;
}

int HMI::SaveBootLogos()
{
    HMIStart& start = hmiConfig->hmiStart;
    // A conversion already under way is waited for in the wait box, which
    // closes once the project's workers have finished.
    if (start.isRunning()) {
        UiService::Instance()->Exec(new WarningDlg(tr("正在保存工程中，请等待！"), UiService::MainWindow()));
        Utility::WaitThread(&start);
    }
    // Only a stage in use must have made its logo: a stage turned off after a
    // failed conversion keeps its false flag (the conversion skips it), and
    // the project could never be saved again while it stays open.
    const bool stage1Missing = start.stage1On && !start.stage1Ready;
    const bool stage2Missing = start.stage2On && !start.stage2Ready;
    if (stage1Missing || stage2Missing) {
        start.start(QThread::InheritPriority);
        Utility::WaitThread(&start);
        if (start.stage1On && !start.stage1Ready)
            return 36;
        if (start.stage2On && !start.stage2Ready)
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
