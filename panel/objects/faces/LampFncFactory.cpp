#include "LampFncFactory.h"

#include "BaseLampFnc.h"
#include "LampFnc_Bit.h"
#include "LampFnc_Static.h"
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

// Indexed by face code; a null className is no face, a null make a face
// not built yet.
const FaceCode Codes[] = {
    {"LampFnc_Static", Untyped, &Make<LampFnc_Static>},
    {"LampFnc_Bit", Untyped, &Make<LampFnc_Bit>},
    {"LampFnc_StatesShow", UnsignedOrBit, nullptr},
    {"LampFnc_TimeStates", Untyped, nullptr},
    {"LampFnc_FollowStates", Untyped, nullptr},
    {"Lamp_NumberShow", Numbers, nullptr},
    {"Lamp_ASCIIShow", Untyped, nullptr},
    {"Lamp_DateTime", Untyped, nullptr},
    {"Lamp_WeekShow", Untyped, nullptr},
    {"Lamp_TrotAlarm", Untyped, nullptr},
    {"LampFnc_Histogram", Numbers, nullptr},
    {"LampFnc_ArchMeter", Numbers, nullptr},
    {"LampFnc_PointerMeter", Numbers, nullptr},
    {nullptr, Untyped, nullptr},
    {"LampFnc_Pie", Unsigned, nullptr},
    {"LampFnc_FlowBlock", Untyped, nullptr},
    {"StaticImage", Untyped, &Make<StaticImage>},
    {"LampFnc_StepStates", Unsigned, nullptr},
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
