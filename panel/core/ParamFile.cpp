/*
 * Opens a project file for a caller's reader and checks the byte that closes it.
 */
#include "ParamFile.h"

#include "PanelFormat.h"
#include "Utility.h"

#include <QFile>

bool ParamFile::Read(const QString& name, const std::function<bool(QDataStream&)>& read)
{
    QFile file(Utility::s_PathFileFolder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream stream(&file);
    PanelFormat::Pin(stream);
    return read(stream);
}

bool ParamFile::ReadEnd(QDataStream& stream)
{
    qint8 end = 0;
    stream >> end;
    // As a qint8, 0xCD reads as -51; the cast makes it 205 again.
    return stream.status() == QDataStream::Ok && quint8(end) == PanelFormat::EndMarker;
}
