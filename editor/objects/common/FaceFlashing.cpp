#include "common/FaceFlashing.h"


#include <QDataStream>

void FaceFlashing::SaveToStream(QDataStream& s) const
{
    s << mode;
    SaveBit(s);
}

void FaceFlashing::LoadFromStream(QDataStream& s)
{
    s >> mode;
    LoadBit(s);
}

void FaceFlashing::SaveBit(QDataStream& s) const
{
    s << bitUsed;
    bit.SaveToStream(s);
}

void FaceFlashing::LoadBit(QDataStream& s)
{
    s >> bitUsed;
    bit.LoadFromStream(s);
}

const RecordLayout<FaceFlashing>& FaceFlashing::BitRecord()
{
    using Layout = RecordLayout<FaceFlashing>;
    static const Layout layout = {Layout::Value(&FaceFlashing::bitUsed), Layout::Value(&FaceFlashing::bit)};
    return layout;
}

const RecordLayout<FaceFlashing>& FaceFlashing::Record()
{
    using Layout = RecordLayout<FaceFlashing>;
    static const Layout layout = {Layout::Value(&FaceFlashing::mode), BitRecord()};
    return layout;
}
