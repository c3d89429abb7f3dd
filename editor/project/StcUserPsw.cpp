/*
 * Streams one panel user, writing the enabled flag and the eight grades as bools so that other
 * nonzero values come back as 1.
 */
#include "StcUserPsw.h"

#include "AppPaths.h"

#include <QDataStream>

QString StcUserPsw::DefaultPassword()
{
    return AppPaths::ConfigSetting(QStringLiteral("User/DefaultPassword"), QStringLiteral("6041"));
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
    // The result is 0 even after a short read; only the stream's status tells.
    return 0;
}
