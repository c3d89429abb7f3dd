#include "LampFncFactory.h"

#include "BaseLampFnc.h"
#include "LampFnc_Bit.h"
#include "LampFnc_FollowStates.h"
#include "LampFnc_Static.h"
#include "LampFnc_StatesShow.h"
#include "LampFnc_StepStates.h"
#include "LampFnc_TimeStates.h"
#include "Lamp_ASCIIShow.h"
#include "Lamp_DateTime.h"
#include "Lamp_NumberShow.h"
#include "Lamp_WeekShow.h"
#include "PanelLog.h"
#include "StaticImage.h"


namespace LampFncFactory {

// Value-type bytes a typed face accepts, as a mask of 1 << byte.
constexpr unsigned Untyped = 0;
constexpr unsigned Numbers = 0x1F;             // 0 to 4
constexpr unsigned Unsigned = 0x05;            // 0 and 2
constexpr unsigned UnsignedOrBit = 0x25;       // 0, 2 and 5 (a bit)

struct FaceCode
{
    const char* className;
    unsigned valueTypes;
    BaseLampFnc* (*make)(QDataStream& stream, int valueType);
};

template<typename Face>
BaseLampFnc* Make(QDataStream& stream, int)
{
    return new Face(stream);
}

// The typed faces, by the value-type byte the table lets through.
template<template<typename> class Face>
BaseLampFnc* MakeNumber(QDataStream& stream, int valueType)
{
    switch (valueType) {
    case 0:
        return new Face<unsigned short>(stream);
    case 1:
        return new Face<short>(stream);
    case 2:
        return new Face<unsigned int>(stream);
    case 3:
        return new Face<int>(stream);
    default:
        return new Face<float>(stream);
    }
}

template<template<typename> class Face>
BaseLampFnc* MakeUnsigned(QDataStream& stream, int valueType)
{
    if (valueType == 2)
        return new Face<unsigned int>(stream);
    return new Face<unsigned short>(stream);
}

template<template<typename> class Face>
BaseLampFnc* MakeUnsignedOrBit(QDataStream& stream, int valueType)
{
    if (valueType == 5)
        return new Face<bool>(stream);
    return MakeUnsigned<Face>(stream, valueType);
}

// Indexed by face code; a null className is no face, a null make a face
// not built yet.
const FaceCode Codes[] = {
    {"LampFnc_Static", Untyped, &Make<LampFnc_Static>},
    {"LampFnc_Bit", Untyped, &Make<LampFnc_Bit>},
    {"LampFnc_StatesShow", UnsignedOrBit, &MakeUnsignedOrBit<LampFnc_StatesShow>},
    {"LampFnc_TimeStates", Untyped, &Make<LampFnc_TimeStates>},
    {"LampFnc_FollowStates", Untyped, &Make<LampFnc_FollowStates>},
    {"Lamp_NumberShow", Numbers, &MakeNumber<Lamp_NumberShow>},
    {"Lamp_ASCIIShow", Untyped, &Make<Lamp_ASCIIShow>},
    {"Lamp_DateTime", Untyped, &Make<Lamp_DateTime>},
    {"Lamp_WeekShow", Untyped, &Make<Lamp_WeekShow>},
    {"Lamp_TrotAlarm", Untyped, nullptr},
    {"LampFnc_Histogram", Numbers, nullptr},
    {"LampFnc_ArchMeter", Numbers, nullptr},
    {"LampFnc_PointerMeter", Numbers, nullptr},
    {nullptr, Untyped, nullptr},
    {"LampFnc_Pie", Unsigned, nullptr},
    {"LampFnc_FlowBlock", Untyped, nullptr},
    {"StaticImage", Untyped, &Make<StaticImage>},
    {"LampFnc_StepStates", Unsigned, &MakeUnsigned<LampFnc_StepStates>},
    {"LampFnc_CornerFlowBlock", Untyped, nullptr},
};
constexpr int CodeCount = int(sizeof(Codes) / sizeof(Codes[0]));

FaceRecord Damaged(QDataStream& stream, const QString& text)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    WarnOnce(lcScreens(), text);
    return FaceRecord::Damaged;
}

} // namespace LampFncFactory

FaceRecord NewLampFnc(QDataStream& stream, BaseLampFnc*& face)
{
    using namespace LampFncFactory;
    face = nullptr;
    qint8 codeByte = 0;
    stream >> codeByte;
    if (stream.status() != QDataStream::Ok)
        return FaceRecord::Damaged;
    const int code = quint8(codeByte);
    if (code >= CodeCount || !Codes[code].className)
        return Damaged(stream, QStringLiteral("face code %1 is no face: the record is damaged").arg(code));
    const FaceCode& entry = Codes[code];
    int valueType = -1;
    if (entry.valueTypes != Untyped) {
        qint8 typeByte = 0;
        stream >> typeByte;
        valueType = quint8(typeByte);
        if (stream.status() != QDataStream::Ok)
            return FaceRecord::Damaged;
        if (valueType > 5 || !(entry.valueTypes & (1u << valueType)))
            return Damaged(stream, QStringLiteral("face code %1 (%2) has no value type %3: the record is damaged")
                               .arg(code)
                               .arg(QLatin1String(entry.className))
                               .arg(valueType));
    }
    if (!entry.make) {
        WarnOnce(lcScreens(), QStringLiteral("face code %1 (%2) is not built yet: its object draws no face and the "
                                        "objects after it on its screen are not shown")
                             .arg(code)
                             .arg(QLatin1String(entry.className)));
        return FaceRecord::NotBuilt;
    }
    BaseLampFnc* made = entry.make(stream, valueType);
    if (stream.status() != QDataStream::Ok) {
        delete made;
        return FaceRecord::Damaged;
    }
    face = made;
    return FaceRecord::Read;
}
