/*
 * Works out the runtime's paths from the environment and offers helpers for device files, the
 * stick, fonts and the picture for barred touch. InitPaths keeps the environment and the root
 * folder, which SystemPath, DevicePath and MountedStick read later, so it has to run before them.
 * Until then they see an empty root and no variables.
 */
#include "Utility.h"

#include "PanelLog.h"
#include "StickFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QTextCodec>

#include <sys/stat.h>

QString Utility::s_HMIPath;
QString Utility::s_DataBasePath;
QString Utility::s_ParamPath;
QString Utility::s_ShellPath;
QString Utility::s_PathFileFolder;
QString Utility::s_ReloadFilePath;
QString Utility::s_PressureFilePath;
QString Utility::s_CalibrateFilePath;
QString Utility::s_BanTouchFilePath;
QString Utility::s_SystemMenuFilePath;
QString Utility::s_BrightnessFilePath;
QString Utility::s_AdjtimeFilePath;
QString Utility::s_UdiskCheckPath;
QString Utility::s_UdiskFilePath;
QString Utility::s_SaveRunTimePath;
QString Utility::s_QNTouchVersion;
QString Utility::s_RootPath;
QProcessEnvironment Utility::s_Environment;

void Utility::UseGbkForLocal8Bit()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("gbk"));
}

void Utility::InitPaths(const QProcessEnvironment& env)
{
    s_Environment = env;
    // Must be set before the settings below: their defaults go through SystemPath and would miss
    // the root.
    s_RootPath = env.value(QStringLiteral("QNPANEL_ROOT"));

    const auto setting = [&env](const char* name, const char* fixedDefault) {
        const QString variable = QString::fromLatin1(name);
        // A variable's value is used as it stands, without the root in front, and one set to an
        // empty text still counts as set. With the root /tmp/r, an unset HMI_DIR gives
        // /tmp/r/usr/HMI.
        return env.contains(variable) ? env.value(variable) : SystemPath(QString::fromLatin1(fixedDefault));
    };
    s_HMIPath = setting("HMI_DIR", "/usr/HMI");
    s_DataBasePath = setting("HMI_DATABASE_DIR", "/usr/HMI/DataBase");
    s_ParamPath = setting("HMI_PARAM_DIR", "/usr/param");
    s_ShellPath = setting("HMI_SHELL_DIR", "/etc/HMI");
    s_ReloadFilePath = setting("TSLIB_RELOADFILE", "/usr/HMI/Reload");
    s_PressureFilePath = setting("TSLIB_PRESSUREFILE", "/usr/HMI/pressure");
    s_CalibrateFilePath = setting("HMI_CALIBRATE_DIR", "/usr/HMI/Calibrate");
    s_PathFileFolder = s_HMIPath + "/RunTime/ParamNew" + QCoreApplication::applicationVersion();

    const QString hmi = s_HMIPath;
    const QString param = s_ParamPath;
    const QString shell = s_ShellPath;
    // These values stand when neither folder tested below exists; the branches then replace some
    // of them.
    s_BanTouchFilePath = hmi + "/img/touchinvalid.png";
    s_SystemMenuFilePath = hmi + "/systemMenu";
    s_BrightnessFilePath = hmi + "/brightness";
    s_AdjtimeFilePath = hmi + "/adjtime";
    s_UdiskCheckPath = SystemPath("/opt") + "/usb";
    s_UdiskFilePath = SystemPath("/opt") + "/usb/udisk";
    s_SaveRunTimePath = hmi + "/SaveRunTime.db";
    s_QNTouchVersion = hmi + "/version/version_QNTouch";

    // The version folder wins when both exist. The test is made once, so a folder created later
    // changes nothing until InitPaths runs again.
    if (QFileInfo(param + "/version").isDir()) {
        s_BanTouchFilePath = shell + "/img/touchinvalid.png";
        s_SystemMenuFilePath = shell + "/systemMenu";
        s_BrightnessFilePath = param + "/brightness";
        s_AdjtimeFilePath = param + "/adjtime";
        s_UdiskCheckPath = param + "/usb";
        s_UdiskFilePath = param + "/usb/udisk";
        s_SaveRunTimePath = param + "/SaveRunTime.db";
        s_QNTouchVersion = param + "/version/version_QNTouch";
    } else if (QFileInfo(SystemPath("/usr/HMI_bak")).isDir()) {
        s_UdiskCheckPath = hmi + "/usb";
        s_UdiskFilePath = hmi + "/usb/udisk";
        s_SaveRunTimePath = hmi + "/SaveRunTime.db";
    }
}

// The core is a static library: its resources are linked in only when
// something names them.
static void InitCoreResources()
{
    Q_INIT_RESOURCE(panel_core);
}

QPixmap Utility::BanTouchPicture()
{
    // A missing file is looked for again at every paint, so that one
    // installed while the panel runs shows at once.
    const QString path = s_BanTouchFilePath;
    QPixmap picture;
    if (!path.isEmpty()) {
        if (QPixmapCache::find(path, &picture))
            return picture;
        if (picture.load(path)) {
            // Only a successful load is cached, under its path; the file is read again once the
            // cache has dropped it.
            QPixmapCache::insert(path, picture);
            return picture;
        }
    }
    const QString own = QStringLiteral(":/img/touchinvalid");
    if (!QPixmapCache::find(own, &picture)) {
        InitCoreResources();
        if (picture.load(own))
            QPixmapCache::insert(own, picture);
    }
    // This is a null picture when the built-in one cannot be loaded either.
    return picture;
}

QString Utility::SystemPath(const QString& fixedPath)
{
    // The two are simply joined: the path must begin with a slash, and an empty root leaves it
    // unchanged.
    return s_RootPath + fixedPath;
}

QString Utility::MountedStick()
{
    const QString stick = SystemPath(QStringLiteral("/mnt/usb"));
    const QString setting = s_Environment.value(QStringLiteral("QNPANEL_STICK_MOUNT_CHECK"));
    // An explicit setting decides: 0 skips the check and any other value makes it. Without a
    // setting, a root folder skips it.
    if (setting.isEmpty() ? !s_RootPath.isEmpty() : setting == QLatin1String("0"))
        return stick;
    struct stat own;
    struct stat parent;
    // A mounted file system has another device number than the folder above it; equal numbers mean
    // a bare mount point. A failed stat counts as no stick.
    if (::stat(QFile::encodeName(stick).constData(), &own) == 0
        && ::stat(QFile::encodeName(stick + QStringLiteral("/..")).constData(), &parent) == 0
        && own.st_dev != parent.st_dev)
        return stick;
    WarnOnce(lcData(), QStringLiteral("no stick is mounted at %1 (its marker outlasted it): nothing is written there")
                           .arg(stick));
    return QString();
}

QString Utility::DevicePath(const QString& fixedPath)
{
    QString name = QFileInfo(fixedPath).fileName().toUpper();
    for (QChar& c : name) {
        // isLetterOrNumber also accepts letters outside ASCII, hence the second test. /dev/my-port
        // is looked up as QNPANEL_DEV_MY_PORT.
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80))
            c = QLatin1Char('_');
    }
    const QString variable = QStringLiteral("QNPANEL_DEV_") + name;
    // The variable's value is the whole path and gets no root in front.
    if (s_Environment.contains(variable))
        return s_Environment.value(variable);
    return SystemPath(fixedPath);
}

QFont Utility::GetFontSontiOrSimSun()
{
    return GetFontSontiOrSimSun(QFontDatabase().families());
}

QFont Utility::ApplicationFont()
{
    QFont font = GetFontSontiOrSimSun();
    // A size in pixels does not change with the screen's dots per inch, as one in points would.
    font.setPixelSize(25);
    return font;
}

QFont Utility::GetFontSontiOrSimSun(const QStringList& families)
{
    QFont font(QStringLiteral("宋体"));
    if (families.contains(QStringLiteral("SimSun")))
        font.setFamily(QStringLiteral("SimSun"));
    return font;
}

QFont Utility::SetFontSimSun16ToSonti16(QFont font)
{
    // pixelSize() is -1 for a font sized in points, so such a font passes unchanged, as do bold
    // and italic ones.
    if (font.family() == QLatin1String("SimSun") && font.pixelSize() == 16 && font.style() == QFont::StyleNormal
        && font.weight() == QFont::Normal)
        font.setFamily(QStringLiteral("宋体"));
    return font;
}

bool Utility::CheckPathIsAvailable(const QString& folder)
{
    const QString stem = folder + "/"
        + QString::fromLatin1(QCryptographicHash::hash("TestPath", QCryptographicHash::Md5).toHex()) + "_";
    // a link to nothing stands under a name as much as a file does
    int number = 0;
    // With the numbers 0 and 1 taken, the probe gets 2.
    while (StickFiles::Taken(stem + QString::number(number)))
        ++number;
    QFile probe(stem + QString::number(number));
    // NewOnly makes the open fail if the name has appeared since the loop, so no existing file is
    // emptied or removed. Creating a real file also finds out a read-only file system.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}
