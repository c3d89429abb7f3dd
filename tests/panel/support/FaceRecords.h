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
// The look with that fill and the defaults otherwise.
Look Filled(const QColor& colour);
// The attribute of a word of value class `valueClass` shown in decimal.
qint16 WordAttribute(int valueClass);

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

// A register triple of a word; attribute carries the value class (bits
// 13-15) and the number base (bits 10-12).
struct Word
{
    quint16 address = 0;
    quint16 attribute = 0;
};
void WriteWord(QDataStream& s, const Word& word);

// Face code 5 with its value-type byte (0 unsigned 16-bit, 1 signed
// 16-bit, 2 unsigned 32-bit, 3 signed 32-bit, 4 float).
struct Number
{
    qint8 valueType = 0;
    qint8 shape = 1;
    Blink blink;
    Word value;
    qint8 decimals = 0;
    bool scaled = false;
    double gain = 1;
    double offset = 0;
    bool limits = false;
    bool limitRegisters = false;
    Word upperReg, lowerReg;
    double upper = 0, lower = 0;   // written in the width of the value type
    QBrush aboveBrush = QBrush(QColor(255, 0, 0));
    QBrush belowBrush = QBrush(QColor(0, 0, 255));
    QColor aboveText = QColor(255, 255, 0);
    QColor belowText = QColor(0, 255, 255);
    Look look;
};
void WriteNumber(QDataStream& s, const Number& number);

// Face code 6.
void WriteCharacters(QDataStream& s, qint8 shape, const Blink& blink, const Word& first, qint8 mode, qint8 length,
                     const Look& look);
// Face code 7.
void WriteDateTime(QDataStream& s, qint8 shape, const Blink& blink, const QString& format, const Look& look);
// Face code 8: seven days, each with its blink, texts per language and look.
struct Day
{
    Blink blink;
    QStringList texts;
    Look look;
};
void WriteWeek(QDataStream& s, qint8 shape, const QList<Day>& days);

// One state of the multi-state faces.
struct State
{
    Blink blink;
    qint8 scrollKind = 0;
    qint8 scrollStep = 0;
    Look look;
};
// Face code 2; valueType 0 unsigned 16-bit, 2 unsigned 32-bit, 5 bit. The
// custom values are written with the width of the value type; scroll
// settings follow when scrolls is set.
struct States
{
    qint8 valueType = 0;
    qint8 shape = 1;
    Word value;
    qint8 mode = 0;
    QList<State> states;
    QList<quint32> custom;
    bool scrolls = false;
    bool twoState = false;
};
void WriteStates(QDataStream& s, const States& states);
// Face code 3.
void WriteTimeStates(QDataStream& s, qint8 shape, qint16 period, const QList<Look>& looks);
// Face code 4.
void WriteFollowStates(QDataStream& s, qint8 shape, const QList<Look>& looks);
// Face code 17.
struct Steps
{
    qint8 valueType = 0;
    Word value;
    qint8 mode = 0;
    qint8 layout = 0;
    QBrush highlight = QBrush(QColor(255, 0, 0));
    QColor highlightText = QColor(255, 255, 0);
    qint8 blinkMode = 0;
    bool byBit = false;
    Bit bit;
    QList<Look> looks;
    QList<quint32> custom;
    qint8 gap = 0;
};
void WriteSteps(QDataStream& s, const Steps& steps);

} // namespace FaceRecords
