#include "PanelPaths.h"

#include "Utility.h"

#include <QDir>

namespace PanelPaths {

QProcessEnvironment Environment(const QString& root)
{
    QProcessEnvironment env;
    env.insert("HMI_DIR", root + "/hmi");
    env.insert("HMI_DATABASE_DIR", root + "/db");
    env.insert("HMI_PARAM_DIR", root + "/param");
    env.insert("QNPANEL_ROOT", root + "/root");
    env.insert("QNPANEL_DEV_PDT_DRV", root + "/pdt_drv");
    // A thread-sanitizer run (scripts/tsan.sh) watches the programs the
    // tests start as well: they get its settings and preload.
    const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"TSAN_OPTIONS", "LD_PRELOAD"}) {
        if (own.contains(name))
            env.insert(name, own.value(name));
    }
    return env;
}

void Use(const QString& root)
{
    Utility::InitPaths(Environment(root));
    QDir().mkpath(Utility::s_DataBasePath);
    QDir().mkpath(Utility::s_HMIPath);
}

} // namespace PanelPaths
