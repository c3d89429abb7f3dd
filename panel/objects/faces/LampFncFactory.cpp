#include "LampFncFactory.h"

#include "BaseLampFnc.h"
#include "KeptDecodings.h"
#include "PanelLog.h"
#include "ScreenFile.h"

#include <QDataStream>
#include <QIODevice>

#include <array>
#include <memory>

namespace LampFncFactoryTable {

// Value-type bytes a typed face accepts, as a mask of 1 << byte.
constexpr unsigned Untyped = 0;
constexpr unsigned Numbers = 0x1F;             // 0 to 4
constexpr unsigned Unsigned = 0x05;            // 0 and 2
constexpr unsigned UnsignedOrBit = 0x25;       // 0, 2 and 5 (a bit)

struct FaceCode
{
    const char* className;
    unsigned valueTypes;
};

// The face codes of the screen files; a null className is no face.
constexpr FaceCode Codes[] = {
    {"LampFnc_Static", Untyped},
    {"LampFnc_Bit", Untyped},
    {"LampFnc_StatesShow", UnsignedOrBit},
    {"LampFnc_TimeStates", Untyped},
    {"LampFnc_FollowStates", Untyped},
    {"Lamp_NumberShow", Numbers},
    {"Lamp_ASCIIShow", Untyped},
    {"Lamp_DateTime", Untyped},
    {"Lamp_WeekShow", Untyped},
    {"Lamp_TrotAlarm", Untyped},
    {"LampFnc_Histogram", Numbers},
    {"LampFnc_ArchMeter", Numbers},
    {"LampFnc_PointerMeter", Numbers},
    {nullptr, Untyped},
    {"LampFnc_Pie", Unsigned},
    {"LampFnc_FlowBlock", Untyped},
    {"StaticImage", Untyped},
    {"LampFnc_StepStates", Unsigned},
    {"LampFnc_CornerFlowBlock", Untyped},
};
constexpr int CodeCount = int(sizeof(Codes) / sizeof(Codes[0]));

// The registered face classes by code; filled as the program loads.
std::array<LampFncFactory::Maker, CodeCount>& Makers()
{
    static std::array<LampFncFactory::Maker, CodeCount> makers{};
    return makers;
}

// A face read before in the run, kept as it was read for copying
// (BaseLampFnc::Copy): the faces of a screen's objects mostly recur, their
// registers and all, on the screen and on the screens shown again.
struct KeptFace
{
    std::shared_ptr<const BaseLampFnc> face;
};

// Faces longer than this (many states, long texts) are not kept.
constexpr int MaxFaceBytes = 8192;
// A kept face longer than this counts as several: a code's kept records
// stay below LampFncFactory::KeptFaces times this many bytes (2 MB).
constexpr int FaceUnitBytes = 2048;

// Kept per face code: the faces of a code that are not copied keep
// nothing, and their records are looked up at no length.
KeptDecodings<KeptFace>& Faces(int code)
{
    static std::array<std::unique_ptr<KeptDecodings<KeptFace>>, CodeCount> kept;
    std::unique_ptr<KeptDecodings<KeptFace>>& faces = kept[size_t(code)];
    if (!faces)
        faces = std::make_unique<KeptDecodings<KeptFace>>(LampFncFactory::KeptFaces, MaxFaceBytes, 16, FaceUnitBytes);
    return *faces;
}

// The kind a face's record is kept under: its value-type byte (-1 for an
// untyped face), one shared array each, made once rather than per face.
const QByteArray& KindOf(int valueType)
{
    static const std::array<QByteArray, 7> kinds = [] {
        std::array<QByteArray, 7> made;
        for (int type = -1; type <= 5; ++type)
            made[size_t(type + 1)] = QByteArray(1, char(type));
        return made;
    }();
    return kinds[size_t(valueType + 1)];
}

int s_Reads = 0;

// Gives a face that keeps fixed layers its record from `start` to where
// the device stands: from where the device holds it, or read again.
void ShareLayers(BaseLampFnc& face, QIODevice& device, qint64 start)
{
    const qint64 end = device.pos();
    if (const QByteArray* held = ScreenFile::HeldBytes(&device); held && end <= held->size()) {
        face.ShareFixedLayers(held->mid(int(start), int(end - start)), start);
    } else if (device.seek(start)) {
        const QByteArray record = device.read(end - start);
        if (device.seek(end) && record.size() == end - start)
            face.ShareFixedLayers(record, start);
    }
}

FaceRecord Damaged(QDataStream& stream, const QString& text)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
    WarnOnce(lcScreens(), text);
    return FaceRecord::Damaged;
}

} // namespace LampFncFactoryTable

int LampFncFactory::Reads()
{
    return LampFncFactoryTable::s_Reads;
}

bool LampFncFactory::Register(int code, Maker make)
{
    using namespace LampFncFactoryTable;
    if (code < 0 || code >= CodeCount || !Codes[code].className)
        return false;
    Makers()[size_t(code)] = make;
    return true;
}

FaceRecord NewLampFnc(QDataStream& stream, BaseLampFnc*& face, const ObjectContext& context)
{
    using namespace LampFncFactoryTable;
    face = nullptr;
    QIODevice* device = stream.device();
    const qint64 start = device && !device->isSequential() ? device->pos() : -1;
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
    const LampFncFactory::Maker make = Makers()[size_t(code)];
    if (!make) {
        WarnOnce(lcScreens(), QStringLiteral("face code %1 (%2) is not built yet: its object draws no face and the "
                                        "objects after it on its screen are not shown")
                             .arg(code)
                             .arg(QLatin1String(entry.className)));
        return FaceRecord::NotBuilt;
    }
    // the code and value type choose the class the rest is read as
    KeptDecodings<KeptFace>& faces = Faces(code);
    const QByteArray& kind = KindOf(valueType);
    KeptFace kept;
    BaseLampFnc* made = nullptr;
    if (faces.CopyKept(stream, kept, kind)) {
        // the same bytes name the same layers: the copy shares them as
        // the face it copies does
        made = kept.face->Copy();
        if (made)
            made->TakeContext(context);
    } else {
        const qint64 partStart = faces.Start(stream);
        ++s_Reads;
        made = make(stream, valueType, context);
        if (made && stream.status() == QDataStream::Ok) {
            if (start >= 0 && made->HasFixedLayers())
                ShareLayers(*made, *device, start);
            if (const BaseLampFnc* copy = made->Copy())
                faces.Keep(stream, partStart, KeptFace{std::shared_ptr<const BaseLampFnc>(copy)}, kind);
        }
    }
    if (stream.status() != QDataStream::Ok) {
        delete made;
        return FaceRecord::Damaged;
    }
    face = made;
    return FaceRecord::Read;
}
