#pragma once
#include "StcUserPsw.h"

#include <QObject>
#include <QString>

class QDataStream;
struct RecordContext;

// The eight panel users and the passwords for upload and USB-disk update.
class HMIUserPsw : public QObject
{
    Q_OBJECT
public:
    enum { UserCount = 8 };

    explicit HMIUserPsw(QObject* parent = nullptr);

    StcUserPsw users[UserCount];
    qint8 defaultUser = 0;            // 0 none, 1..8 the user logged in at start
    bool masterPswOn = false;         // highest-authority password
    bool masterMayUpload = false;
    bool masterOperatesLevels = false;
    QString masterPassword;
    bool uploadAllowed = false;
    bool uploadNeedsPsw = false;
    QString uploadPassword;
    bool usbUpdateNeedsPsw = false;
    QString usbUpdatePassword;
    bool timedLogout = false;
    qint16 logoutTime = 60;           // seconds

    int SaveToStream(QDataStream& s) const;
    int LoadFromStream(QDataStream& s, const RecordContext& context);
};
