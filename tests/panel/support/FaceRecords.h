#pragma once
// Face records of the screen files for the panel's object tests, written
// field by field from their layouts: the face look and the static, bit and
// picture faces, each opened by its face code.
#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace FaceRecords {

// A register triple of bit `bit` of local word `word`.
struct Bit
{
    quint16 word = 0;
    quint16 bit = 0;
};
void WriteBit(QDataStream& s, const Bit& bit);

struct Look
{
    bool svg = false;
    QString path;
    bool stretch = true;
    qint8 position = 4;
    qint8 margin = 0;
    QColor frame = QColor(0, 0, 255);
    QBrush fill = QBrush(QColor(0, 200, 0));
    QColor text = QColor(0, 0, 0);
    qint16 alignment = Qt::AlignCenter;
    qint8 textMode = 0;
    QList<QFont> fonts;
    QStringList texts;
};
void WriteLook(QDataStream& s, const Look& look);

// A large plain font and text whose strokes show whole pixels of the text
// colour.
Look WithText(Look look, const QString& text = QStringLiteral("MMM"));

struct Blink
{
    qint8 mode = 0;
    QColor colour = QColor(255, 0, 255);
    bool byBit = false;
    Bit bit;
};

// Face code 0 with its record.
void WriteStatic(QDataStream& s, qint8 shape, const Blink& blink, const Look& look);
// Face code 1: the lamp bit, then the blink and look of value 1 and of value 0.
void WriteBitFace(QDataStream& s, qint8 shape, const Bit& lampBit, const Blink& blink1, const Blink& blink0,
                  const Look& look1, const Look& look0);
// Face code 16.
void WritePicture(QDataStream& s, qint8 shape, const Blink& blink, const Look& look);

} // namespace FaceRecords
