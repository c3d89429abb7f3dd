#pragma once
// The frame shared by the readers of the display, touch and notification
// records: a qint8 type, then the type's fields. make(type) reads the
// fields and builds the object, or returns nullptr for a type outside the
// table. A damaged record (stream not Ok afterwards) or an unknown type
// (stream marked ReadCorruptData: the rest of the object record cannot be
// read in step) hands out nullptr and gives false.
#include <QDataStream>

template<typename Base, typename Make>
bool ReadConditionRecord(QDataStream& stream, Base*& out, Make make)
{
    out = nullptr;
    qint8 type = -1;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return false;
    Base* made = make(type);
    if (!made) {
        if (stream.status() == QDataStream::Ok)
            stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    if (stream.status() != QDataStream::Ok) {
        delete made;
        return false;
    }
    out = made;
    return true;
}
