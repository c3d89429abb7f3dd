#include "StcUserPsw.h"

#include "AppPaths.h"

#include <QDataStream>
#include <QSettings>

QString StcUserPsw::DefaultPassword()
{
    const QString key = QStringLiteral("User/DefaultPassword");
    const QString user = AppPaths::InstalledFile("Config.ini");
    const QString installed = AppPaths::InstallDir() + "/Config.ini";
    for (const QString& path : {user, installed}) {
        const QSettings config(path, QSettings::IniFormat);
        if (config.contains(key))
            return config.value(key).toString();
    }
    return QString();
}

int StcUserPsw::SaveToStream(QDataStream& s) const
{
    s << (enabled != 0) << name << password;
    for (quint8 grade : grades)
        s << (grade != 0);
    return 0;
}

int StcUserPsw::LoadFromStream(QDataStream& s)
{
    bool flag = false;
    s >> flag >> name >> password;
    enabled = flag ? 1 : 0;
    for (quint8& grade : grades) {
        s >> flag;
        grade = flag ? 1 : 0;
    }
    return 0;
}
