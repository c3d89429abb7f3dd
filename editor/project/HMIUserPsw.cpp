/*
 * Streams the user table and the password settings as one flat record whose field order saving and
 * loading share.
 */
#include "HMIUserPsw.h"

#include "RecordContext.h"
#include "Utility.h"

#include <QDataStream>

HMIUserPsw::HMIUserPsw(QObject* parent)
    : QObject(parent)
{
}

int HMIUserPsw::SaveToStream(QDataStream& s) const
{
    // No count is written, so changing UserCount would shift each later field of a stored project.
    for (const StcUserPsw& user : users)
        user.SaveToStream(s);
    s << defaultUser << masterPswOn << masterMayUpload << masterOperatesLevels << masterPassword;
    s << uploadAllowed << uploadNeedsPsw << uploadPassword << usbUpdateNeedsPsw << usbUpdatePassword;
    s << timedLogout << logoutTime;
    return 0;
}

int HMIUserPsw::LoadFromStream(QDataStream& s, const RecordContext& context)
{
    for (StcUserPsw& user : users)
        user.LoadFromStream(s);
    s >> defaultUser >> masterPswOn >> masterMayUpload >> masterOperatesLevels >> masterPassword;
    s >> uploadAllowed >> uploadNeedsPsw >> uploadPassword >> usbUpdateNeedsPsw >> usbUpdatePassword;
    // Older projects lack these two fields, which then keep their values, false and 60 in a new
    // object.
    if (context.ProjectAtLeast("V107"))
        s >> timedLogout >> logoutTime;
    return 0;
}
