#pragma once
// The panel's parameter and communication files for its tests, written
// field by field from their layouts (the editor has no writers of them
// yet): a Parameter file, ComData with an optional Modbus TCP master on
// the Ethernet slot and Modbus RTU slave on COM1, AlarmParam, LogParam,
// HsParam, and a frame file without objects.
#include "ComDataBytes.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace PanelFiles {

// The bytes `write` puts on a stream of the panel files' version.
QByteArray Bytes(const std::function<void(QDataStream&)>& write);
// The bytes of a file the panel wrote, "<missing>" when it cannot be read.
QByteArray FileBytes(const QString& path);
// Places a damaged object record may hold that no object may take: sides
// an int cannot hold, or larger than any screen; each with its row name.
QList<QPair<const char*, QRect>> PlacesBeyondMeasure();
// A list whose first record is given another place (it follows the marker
// and the kind, `at` bytes from the start; 3 where a sub-kind follows the
// kind).
QByteArray WithPlace(QByteArray list, const QRect& place, int at = 2);
// A register triple of a local word.
void Triple(QDataStream& s, quint16 address, quint16 attribute = 0);

// The users section of the Parameter file.
struct User
{
    qint8 rights = 0;
    QString name;
    QString password;
    bool enabled = false;
};

struct Users
{
    qint8 start = 0;
    QString master;
    QList<User> users;
    bool autoLogout = false;
    qint16 logoutTime = 60;
    int currentRegister = -1;   // local word or none
    int selectRegister = -1;
    quint16 selectAttribute = 0;   // its area: the panel's memory or the PLC image
};

void WriteUsers(QDataStream& s, const Users& users);

struct Project
{
    int frames = 2;
    int dialogs = 2;
    // local word 500 names the pop-up window to show (0xFFFF: none),
    // local word 501 the frame
    bool windowWord = true;
    // COM1 serves as Modbus RTU slave
    bool com1Slave = false;
    // the Ethernet channel polls a Modbus TCP server at this port (0: none):
    // holding register 0 into image word 0, image word 10 written to
    // holding register 10
    quint16 tcpPort = 0;
    // other maps of that channel, every read entry polled always
    QList<ComDataBytes::MapEntry> tcpReadMap;
    QList<ComDataBytes::MapEntry> tcpWriteMap;
    qint16 imageWords = 20;
    // the project's languages, language 0 shown at start
    qint8 languages = 1;
    // the blink phase turns after this many 100 ms duties and the next one
    qint8 flickerPeriod = 5;
    // the history data and the alarm history are copied to the USB stick
    // into folders of these names (empty: not copied)
    QString dataStick;
    QString alarmStick;
};

QByteArray Parameter(const Project& project);
QByteArray ComData(const Project& project);
// No alarm.
QByteArray AlarmParam();
// One word variable.
QByteArray LogParam();
// One periodic group of two items, sampled every `period` seconds.
QByteArray HsParam(qint16 period = 5);
// No recipe.
QByteArray RecipeParam();
// A plain background and no objects.
QByteArray EmptyFrame();

} // namespace PanelFiles
