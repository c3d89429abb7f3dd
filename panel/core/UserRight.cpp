#include "UserRight.h"

#include "StreamValues.h"

UserRight g_UserRight;

UserRight::UserRight() = default;
UserRight::~UserRight() = default;

bool UserRight::Init(QDataStream& stream)
{
    m_Users.clear();
    stream >> m_CurrentUser >> m_MasterPassword;
    quint32 count = 0;
    stream >> count;
    // a user takes at least its mask, two empty texts and its flag
    if (stream.status() != QDataStream::Ok || !StreamValues::Fits(stream, count, 10, UserCount))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        StcUser user;
        qint8 rights = 0;
        stream >> rights >> user.name >> user.password >> user.enabled;
        if (stream.status() != QDataStream::Ok)
            return false;
        user.rights = quint8(rights);
        m_Users.append(user);
    }
    qint8 flags = 0;
    stream >> m_AutoLogout >> m_LogoutTime >> flags;
    m_CurrentUserRegister.reset(flags & 1 ? new HMIPar(stream) : nullptr);
    m_UserSelectRegister.reset(flags & 2 ? new HMIPar(stream) : nullptr);
    return stream.status() == QDataStream::Ok;
}
