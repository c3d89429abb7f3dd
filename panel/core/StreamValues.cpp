/*
 * Reads one QVariant in two steps: a type number and null flag, then a payload whose form the type
 * selects. The caller learns of failure from the stream's status alone, and value is then empty.
 */
#include "StreamValues.h"

void StreamValues::ReadVariant(QDataStream& stream, QVariant& value)
{
    value = QVariant();
    quint32 type = 0;
    // Read to move past its byte; no case below consults it.
    qint8 isNull = 0;
    stream >> type >> isNull;
    if (stream.status() != QDataStream::Ok)
        return;
    switch (type) {
    case QMetaType::UnknownType:
        // An empty value: the type and the null flag, nothing after them.
        return;
    case QMetaType::Bool: {
        bool v = false;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Int: {
        qint32 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::UInt: {
        quint32 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::LongLong: {
        // the number input's limits and the BCD values of notifications
        qint64 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::ULongLong: {
        quint64 v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Float: {
        float v = 0;
        // The stream's floating-point precision sets the bytes taken here: 8 under double
        // precision, though v is a float.
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::Double: {
        double v = 0;
        stream >> v;
        value = v;
        break;
    }
    case QMetaType::QString: {
        QString v;
        stream >> v;
        value = v;
        break;
    }
    default:
        // The payload stays unread, so the stream no longer stands at the next value.
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (stream.status() != QDataStream::Ok)
        value = QVariant();
}
