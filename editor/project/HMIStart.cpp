#include "HMIStart.h"

#include "AppPaths.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PictureBound.h"
#include "ProcessRunner.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <dlfcn.h>

namespace HMIStartRules {
// A first-stage BMP of the panel's screen is larger than this; a smaller file
// is no usable boot picture.
const qint64 MinUbootLogoBytes = 1048576;
// The compiled second-stage logo of a full screen is larger than this.
const qint64 MinKernelLogoBytes = 389120;
const int KernelLogoColours = 120;
const int ToolTimeoutMs = 30000;

// A picture copy stored by another editor instance lies below that
// instance's work folder: keep its last three parts below ours.
QString RerootCopyPath(const QString& stored)
{
    const QStringList parts = stored.split('/');
    if (parts.size() <= 3)
        return stored;
    return g_WorkDir + "/" + parts.mid(parts.size() - 3).join('/');
}

// Only pictures inside this editor's work folder are converted: the copy path
// comes from a project file, and the conversion writes and removes files
// beside the picture.
bool IsWorkPicture(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QString root = QDir(g_WorkDir).canonicalPath();
    return !root.isEmpty() && info.canonicalFilePath().startsWith(root + "/");
}

// Plain PPM of the picture, rows from the top, one pixel a line as red,
// green and blue each followed by a space.
bool WriteKernelPpm(const cv::Mat& bgr, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QByteArray text;
    text.reserve(bgr.rows * bgr.cols * 12 + 32);
    text += "P3\n" + QByteArray::number(bgr.cols) + " " + QByteArray::number(bgr.rows) + "\n255\n";
    for (int y = 0; y < bgr.rows; ++y) {
        const cv::Vec3b* row = bgr.ptr<cv::Vec3b>(y);
        for (int x = 0; x < bgr.cols; ++x) {
            text += QByteArray::number(row[x][2]) + ' ' + QByteArray::number(row[x][1]) + ' '
                    + QByteArray::number(row[x][0]) + " \n";
        }
    }
    return file.write(text) == text.size();
}

// cv::imread, from OpenCV's image reader loaded on first use (the build
// checks that the library holds it under this name): the libraries it
// brings in took every start of the editor a tenth of a second, for a
// picture read only when a second-stage logo is made. An empty picture
// where it cannot be loaded, as for a picture it cannot read.
cv::Mat ReadColourPicture(const std::string& path)
{
    using Read = decltype(&cv::imread);
    static const Read read = [] {
        void* library = dlopen(QN_OPENCV_IMGCODECS, RTLD_NOW | RTLD_LOCAL);
        return library ? reinterpret_cast<Read>(dlsym(library, QN_OPENCV_IMREAD)) : nullptr;
    }();
    return read ? read(path, cv::IMREAD_COLOR) : cv::Mat();
}

// The picture reduced to at most 120 colours by k-means; empty when the
// picture cannot be read or has fewer pixels than colours.
cv::Mat ReduceColours(const QString& path)
{
    try {
        const cv::Mat image = ReadColourPicture(QFile::encodeName(path).toStdString());
        if (image.empty() || image.total() < size_t(KernelLogoColours))
            return cv::Mat();
        cv::Mat samples;
        image.reshape(1, int(image.total())).convertTo(samples, CV_32F, 1, 0);
        cv::Mat labels, centres;
        cv::kmeans(samples, KernelLogoColours, labels, cv::TermCriteria(0, 0, 0), 1, cv::KMEANS_PP_CENTERS,
                   centres);
        cv::Mat quantised(samples.size(), CV_32F);
        for (int i = 0; i < samples.rows; ++i)
            centres.row(labels.at<int>(i)).copyTo(quantised.row(i));
        cv::Mat reduced;
        quantised.reshape(3, image.rows).convertTo(reduced, CV_8U);
        return reduced;
    } catch (const cv::Exception&) {
        return cv::Mat();
    }
}

// Runs the logo converter and the cross compiler of the application folder;
// their exit codes say nothing, only their output files count.
bool CompileKernelLogo(const QString& ppm, const QString& source, const QString& out)
{
    ProcessRunner* runner = ProcessRunner::Instance();
    const QString tools = AppPaths::InstallDir();
    const ProcessResult converted = runner->Run(
        tools + "/PpmToLogoC.exe", {"-t", "clut224", "-n", "logo_linux_clut224", "-o", source, ppm}, ToolTimeoutMs);
    if (!converted.finished || !QFileInfo::exists(source))
        return false;
    const ProcessResult compiled =
        runner->Run(tools + "/Macro/CortexA8/bin/arm-linux-gnueabihf-gcc.exe", {source, "-o", out}, ToolTimeoutMs);
    const QFileInfo result(out);
    return compiled.finished && result.exists() && result.size() > MinKernelLogoBytes;
}
} // namespace HMIStartRules

HMIStart::HMIStart(QObject* parent)
    : QThread(parent)
{
}

HMIStart::~HMIStart()
{
    // The record dies with its project; a running conversion ends first.
    wait();
}

QString HMIStart::LogoDir()
{
    return g_WorkDir + "/PreCompiled/Logo";
}

int HMIStart::SaveToStream(QDataStream& s) const
{
    s << startFrame << touchSound << flashPeriod << screenSaver << screenSaverFrame << screenSaverTime;
    s << externalPictures << stage1Path << stage1Copy;
    s << stage1On << stage2On << stage2Path << stage2Copy << fitScreen;
    s << defaultLanguage << pressEffect << pressEffectColor;
    s << systemMenu << systemMenuPressTime;
    return 0;
}

int HMIStart::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    s >> startFrame >> touchSound >> flashPeriod >> screenSaver >> screenSaverFrame >> screenSaverTime;
    if (context.ProjectAtLeast("V107")) {
        s >> externalPictures >> stage1Path >> stage1Copy;
        stage1Copy = HMIStartRules::RerootCopyPath(stage1Copy);
    }
    if (context.ProjectAtLeast("V108")) {
        s >> stage1On >> stage2On >> stage2Path >> stage2Copy >> fitScreen;
        stage2Copy = HMIStartRules::RerootCopyPath(stage2Copy);
    }
    s >> defaultLanguage >> pressEffect >> StreamRead::Checked(pressEffectColor);
    if (context.ProjectAtLeast("V104"))
        s >> systemMenu >> systemMenuPressTime;
    return 0;
}

const HMIParam* HMIStart::Panel() const
{
    if (panelParam)
        return panelParam;
    return g_HMI ? g_HMI->hmiParam : nullptr;
}

QSize HMIStart::NativeScreenSize() const
{
    const HMIParam* panel = Panel();
    if (!panel)
        return QSize();
    // A vertical panel keeps its portrait size; the boot pictures are landscape.
    return panel->orientation != 0 ? QSize(panel->height, panel->width) : QSize(panel->width, panel->height);
}

QImage HMIStart::LoadFitted(const QString& path) const
{
    const QImage picture = PictureBound::Read(path);
    if (picture.isNull() || !fitScreen)
        return picture;
    const QSize size = NativeScreenSize();
    if (size.isEmpty())
        return QImage();
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void HMIStart::run()
{
    QMutexLocker lock(&g_LogoMutex);
    QDir().mkpath(LogoDir());
    if (stage1On)
        RunStage(stage1Copy, stage1Hash, stage1Ready, "uboot_logo.bmp", &HMIStart::MakeUbootLogo);
    if (stage2On)
        RunStage(stage2Copy, stage2Hash, stage2Ready, "kernel_logo.out", &HMIStart::MakeKernelLogo);
}

void HMIStart::RunStage(const QString& copy, QString& hash, bool& ready, const QString& resultName,
                        void (HMIStart::*convert)(const QString&))
{
    // A stage whose picture is missing keeps its flag, hash and files.
    if (!HMIStartRules::IsWorkPicture(copy))
        return;
    const QString current = Utility::GetFileHash(copy);
    const bool upToDate = current == hash && !forceConversion && ready
                          && QFileInfo::exists(LogoDir() + "/" + resultName);
    if (upToDate)
        return;
    (this->*convert)(copy);
    hash = current;
}

void HMIStart::MakeUbootLogo(const QString& copyPath)
{
    using namespace HMIStartRules;
    stage1Ready = false;
    // A palette or grey picture would be written as a small 8-bit BMP that
    // the size check refuses: the boot loader's logo is always 24-bit.
    const QImage picture = LoadFitted(copyPath).convertToFormat(QImage::Format_RGB888);
    const QString saved = QFileInfo(copyPath).absolutePath() + "/uboot_logo.bmp";
    QFile::remove(saved);
    if (picture.isNull() || !picture.save(saved, "BMP", 100))
        return;
    const QFileInfo savedInfo(saved);
    if (!savedInfo.exists() || savedInfo.size() <= MinUbootLogoBytes)
        return;
    const QString target = LogoDir() + "/uboot_logo.bmp";
    QFile::remove(target);
    if (QFile::copy(saved, target)) {
        QFile::remove(saved);
        stage1Ready = true;
    }
}

void HMIStart::MakeKernelLogo(const QString& copyPath)
{
    using namespace HMIStartRules;
    stage2Ready = false;
    const QString logoDir = QFileInfo(LogoDir() + "/kernel_logo.ppm").absolutePath();
    const QString ppm = logoDir + "/kernel_logo.ppm";
    const QString source = logoDir + "/kernel_logo.c";
    const QString out = logoDir + "/kernel_logo.out";
    const QFileInfo picture(copyPath);
    const QString tmp = picture.absolutePath() + "/tmp_kernel_logo." + picture.suffix();
    // No result of an earlier run may survive a failed one.
    for (const QString& old : {tmp, ppm, source, out})
        QFile::remove(old);

    const QImage fitted = LoadFitted(copyPath);
    if (!fitted.isNull() && fitted.save(tmp, "JPG", 100)) {
        const cv::Mat reduced = ReduceColours(tmp);
        if (!reduced.empty() && WriteKernelPpm(reduced, ppm) && CompileKernelLogo(ppm, source, out)) {
            stage2Ready = true;
            QFile::remove(source);
            QFile::remove(ppm);
        }
    }
    QFile::remove(tmp);
}

bool HMIStart::CopyDefaultUbootLogo()
{
    return CopyDefaultLogo("bmp", "uboot_logo.bmp", stage1Path, stage1Copy, stage1Hash);
}

bool HMIStart::CopyDefaultKernelLogo()
{
    return CopyDefaultLogo("out", "kernel_logo.out", stage2Path, stage2Copy, stage2Hash);
}

bool HMIStart::CopyDefaultLogo(const QString& suffix, const QString& targetName, QString& path, QString& copy,
                               QString& hash)
{
    QDir().mkpath(LogoDir());
    const HMIParam* panel = Panel();
    QString name;
    if (panel && panel->model == QLatin1String("QN07000"))
        name = "logo-070.";
    else if (panel && panel->model == QLatin1String("QN10100"))
        name = "logo-101.";
    else
        return false;   // QN10200 has no boot pictures
    const QString source = AppPaths::InstallDir() + "/powerupImg/" + name + suffix;
    if (!QFileInfo::exists(source))
        return false;
    const QString target = LogoDir() + "/" + targetName;
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return false;
    path.clear();
    copy.clear();
    hash = Utility::GetFileHash(target);
    return true;
}
