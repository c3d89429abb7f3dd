#include "FaceRecords.h"

namespace FaceRecords {

void WriteBit(QDataStream& s, const Bit& bit)
{
    s << qint16(bit.bit) << qint16(bit.word) << qint16(0);
}

void WriteLook(QDataStream& s, const Look& look)
{
    s << look.svg << look.path << look.stretch << look.position << look.margin << look.frame << look.fill
      << look.text << look.alignment << look.textMode << look.fonts << look.texts;
}

Look WithText(Look look, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    look.fonts = {font};
    look.texts = QStringList{text};
    return look;
}

void WriteStatic(QDataStream& s, qint8 shape, const Blink& blink, const Look& look)
{
    s << qint8(0) << shape << blink.mode << blink.colour << blink.byBit;
    WriteBit(s, blink.bit);
    WriteLook(s, look);
}

void WriteBitFace(QDataStream& s, qint8 shape, const Bit& lampBit, const Blink& blink1, const Blink& blink0,
                  const Look& look1, const Look& look0)
{
    s << qint8(1) << shape << blink1.mode << blink0.mode << blink1.colour << blink0.colour;
    s << blink1.byBit;
    WriteBit(s, blink1.bit);
    s << blink0.byBit;
    WriteBit(s, blink0.bit);
    WriteBit(s, lampBit);
    WriteLook(s, look1);
    WriteLook(s, look0);
}

void WritePicture(QDataStream& s, qint8 shape, const Blink& blink, const Look& look)
{
    s << qint8(16) << shape << blink.mode << blink.byBit;
    WriteBit(s, blink.bit);
    WriteLook(s, look);
}

} // namespace FaceRecords
