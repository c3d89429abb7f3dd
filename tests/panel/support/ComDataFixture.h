#pragma once
// A communication file the editor's tests keep in fixtures/panel/comdata,
// read as the start-up and the channel threads read it.
#include "ComDataFile.h"

#include <QList>
#include <QMap>
#include <QString>

struct ComDataFixture
{
    StcComDataHead head;
    QList<int> markers;
    QMap<int, StcComChannel> masters;
    QMap<int, QString> texts;  // the slave's driver name, a user protocol's text
    QList<int> ends;           // the end byte of every used slot
    bool whole = false;        // read to the last byte, the stream in order
};

// The fixture of that name, of a project with `frames` frames and
// `dialogs` pop-up windows. The control bits go to g_CtrlAddr.
ComDataFixture ReadComDataFixture(const QString& name, int frames = 1, int dialogs = 1);
// The same of a communication file's bytes.
ComDataFixture ReadComData(const QByteArray& file, int frames = 1, int dialogs = 1);
