#pragma once
// The fields of the shared records as the object record tests build them,
// field by field from the stream tables: project-record pieces (addresses,
// text styles, pictures, conditions, picture lists) and panel-record pieces
// (register triples, fonts, the face block), and the golden panel records
// kept as fixtures for the panel's reader tests.
#include "AbstractShapeType.h"
#include "EditorGlobals.h"
#include "ObjectTypeRegistry.h"
#include "RecordContext.h"
#include "ScreenCompile.h"
#include "StreamBytes.h"
#include "common/StateFace.h"
#include "StcAddr.h"
#include "TestAppDir.h"

#include <cmath>
#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtTest>

// Which address form a project record has: before V103T01 no HW flag and a
// one-byte station.
struct AddrForm
{
    bool oldAddr = false;
};

inline void Addr(QDataStream& s, const AddrForm& f, bool word, qint8 conn, qint16 station, const QString& reg, const QString& text)
{
    if (f.oldAddr)
        s << word << conn << quint8(station) << reg << text;
    else
        WriteAddrFields(s, word, conn, 0, station, reg, text);
}

inline void Style(QDataStream& s, const QString& family, qint8 px, bool bold, const QColor& c, qint8 spacing, qint8 align)
{
    s << family << px << bold << false << false << c << spacing << align;
}

inline void Picture(QDataStream& s, const QString& path, bool svg)
{
    s << false << path << svg << true << qint8(4) << qint8(0);
}

inline void CtrlBit(QDataStream& s, const AddrForm& f, bool on, const QString& text, bool active)
{
    s << on;
    Addr(s, f, false, 0, 2, on ? "HW_Bit" : "", text);
    s << active;
}

inline void Level(QDataStream& s, bool on, qint8 mask)
{
    s << on << mask;
}

inline void InformWord(QDataStream& s, const AddrForm& f, bool on)
{
    s << on;
    Addr(s, f, true, 0, 2, on ? "HW" : "", on ? "7" : "");
    s << qint8(0) << QString(on ? "12" : "");
}

inline void ImgList(QDataStream& s, const QStringList& paths, const QList<bool>& svg, const QString& name)
{
    s << qint32(paths.size());
    for (const QString& p : paths)
        s << p;
    s << qint32(svg.size());
    for (bool b : svg)
        s << b;
    s << name;
}

// The conditions of the record fixtures: touch bit 2.1 (active 0), no ban
// sign, no levels, re-login; notification bit 4.0; display levels 1 and 3.
// Touch bit, ban sign, touch levels, re-login.
inline void Touch(QDataStream& s, const AddrForm& f)
{
    CtrlBit(s, f, true, "2.1", false);
    s << false;
    Level(s, false, 0);
    s << true;
}

inline void Inform(QDataStream& s, const AddrForm& f)
{
    s << true;
    Addr(s, f, false, 0, 2, "HW_Bit", "4.0");
    s << false;
    InformWord(s, f, false);
}

inline void Display(QDataStream& s, const AddrForm& f)
{
    CtrlBit(s, f, false, "", true);
    Level(s, true, qint8(0x05));
}

// Attribute word: bit number, area, number base, value class.
inline qint16 Attr(int valueClass, int base, int area, int bit)
{
    return qint16((valueClass << 13) | (base << 10) | (area << 7) | bit);
}

// A panel-memory bit HW_Bit<word>.<bit> as a decimal bit triple.
inline void BitTriple(QDataStream& s, int word, int bit)
{
    s << Attr(6, 2, 0, bit) << qint16(word) << qint16(0);
}

inline QFont PanelFont(const QString& family, int px, int spacing)
{
    QFont font(family);
    font.setPixelSize(px);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

struct FaceFields
{
    bool svg;
    QString path;
    QColor border;
    QBrush fill;
    QColor textColor;
    qint16 textAlign;
    qint8 flags;
    QList<QFont> fonts;
    QStringList texts;
};

inline void FaceBlock(QDataStream& s, const FaceFields& f)
{
    s << f.svg << f.path << true << qint8(4) << qint8(0) << f.border << f.fill << f.textColor << f.textAlign << f.flags
      << f.fonts << f.texts;
}

// The object of every panel-record case: language 1 "Arial" 20 px black
// centred, language 2 "Times New Roman" 18 px red top-left with spacing 2.
inline void SetStyles(StateFace& face, const QString& first, const QString& second)
{
    face.texts[0] = first;
    face.texts[1] = second;
    face.styles[0].font = QFont("Arial");
    face.styles[0].font.setPixelSize(20);
    face.styles[1].font = QFont("Times New Roman");
    face.styles[1].font.setPixelSize(18);
    face.styles[1].color = Qt::red;
    face.styles[1].alignment = 0x21;
    face.styles[1].letterSpacing = 2;
}

inline QList<QFont> TwoFonts()
{
    return {PanelFont("Arial", 20, 0), PanelFont("Times New Roman", 18, 2)};
}

inline bool AtLeast(const QString& target, const char* v)
{
    return target >= QLatin1String(v);
}

inline QByteArray Compile(QGraphicsItem* item, const QString& target)
{
    const RecordContext context = RecordContext::ForPanel(target.mid(1).toInt());
    return StreamBytes([&](QDataStream& s) { ScreenCompile::WriteObject(item, s, context); });
}

// Where two records part, for a failure message.
inline QString FirstDifference(const QByteArray& written, const QByteArray& golden)
{
    int at = 0;
    while (at < written.size() && at < golden.size() && written.at(at) == golden.at(at))
        ++at;
    return QString("first difference at byte %1: %2 / %3")
        .arg(at)
        .arg(QString(written.mid(at, 24).toHex()))
        .arg(QString(golden.mid(at, 24).toHex()));
}

// The golden panel record `name` below fixtures/panel (QN_UPDATE_FIXTURES=1
// writes it anew) equals `golden`, and `written` equals both; a difference
// is shown at its first byte.
inline void CompareGolden(const QString& name, const QByteArray& golden, const QByteArray& written)
{
    const QString path = TestSourceDir() + "/fixtures/panel/" + name;
    if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(golden);
    }
    QFile f(path);
    QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>"), golden);
    QVERIFY2(written == golden, qPrintable(FirstDifference(written, golden)));
}

// What an object of the local rect (-60, -30, 120, 60) paints over a blue
// 120 x 60 picture.
inline QImage PaintedOnBlue(QGraphicsItem* item)
{
    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    painter.translate(60, 30);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    return image;
}

// The pixels of `area` in `image` that are white, and that are red (the
// address label's colour).
inline int WhitePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
    }
    return count;
}

inline int RedPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 200 && qGreen(pixel) < 120 ? 1 : 0;
        }
    }
    return count;
}

// The project record of `source` (an object on the local rect (-20, -10,
// 40, 20) at (123.25, 45.5)), read back by a new object of its type from
// the registry, gives the same object and the same record again.
inline void CompareRoundTrip(QGraphicsItem* source)
{
    auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(source);
    const QByteArray bytes = StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });

    QDataStream in(bytes);
    PanelFormat::Pin(in);
    qint32 storedType = 0;
    in >> storedType;
    QCOMPARE(storedType, qint32(source->type()));
    QScopedPointer<QGraphicsItem> loaded(ObjectTypeRegistry::Create(source->type()));
    auto* loadedShape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(loaded.data());
    QCOMPARE(loadedShape->LoadFromStream(in, ReadingContext(nullptr)), 0);
    QVERIFY(in.atEnd());
    QCOMPARE(loaded->pos(), QPointF(123.25, 45.5));
    QCOMPARE(loadedShape->GetLocalRect(), QRectF(-20, -10, 40, 20));
    QCOMPARE(StreamBytes([&](QDataStream& s) { loadedShape->SaveToStream(s); }), bytes);
}

// A word's register triple: value class, number base (decimal unless
// given), the word, no send code.
inline void WordTriple(QDataStream& s, int valueClass, int base, int word)
{
    s << Attr(valueClass, base, 0, 0) << qint16(word) << qint16(0);
}

inline void WordTriple(QDataStream& s, int valueClass, int word)
{
    WordTriple(s, valueClass, 2, word);
}

inline void WordTriple(QDataStream& s, int word)
{
    WordTriple(s, 0, 2, word);
}

// An address of the panel itself (connection 0, station 2).
inline void LocalAddr(QDataStream& s, bool word, const QString& reg, const QString& text)
{
    WriteAddrFields(s, word, 0, 0, 2, reg, text);
}

// The word HW<word> as an address record.
inline StcAddr PanelWordAddr(int word)
{
    StcAddr addr;
    addr.wordFlag = true;
    addr.regName = "HW";
    addr.addrText = QString::number(word);
    return addr;
}

inline QFont LabelFont(int px)
{
    QFont font("Times New Roman");
    font.setPixelSize(px);
    return font;
}

// The place of a static shape's picture: the whole pixels its area touches
// by more than a 256th of a pixel.
inline QRect Covering(const QRectF& r)
{
    const double e = 1.0 / 256;
    const int left = int(std::floor(r.left() + e)), top = int(std::floor(r.top() + e));
    return QRect(left, top, int(std::ceil(r.right() - e)) - left, int(std::ceil(r.bottom() - e)) - top);
}

// A shape's record as the project file stores it.
inline QByteArray Saved(QGraphicsItem* item)
{
    auto* shape = dynamic_cast<AbstractShapeType<QGraphicsItem>*>(item);
    return StreamBytes([&](QDataStream& s) { shape->SaveToStream(s); });
}

// The messages a record's reader reports.
struct CollectedMessages : RecordMessages
{
    QStringList texts;
    void Message(const QString& text, int) override { texts << text; }
};

// A text in each of the six languages: `first`, then "Lang2" to "Lang6".
inline void LanguageTexts(QDataStream& s, const QString& first)
{
    s << first;
    for (int i = 2; i <= 6; ++i)
        s << QString("Lang%1").arg(i);
}

// A style in each of the six languages, each with a spacing and an
// alignment of its own.
inline void LanguageStyles(QDataStream& s, const QString& family = "Times New Roman")
{
    for (int i = 0; i < 6; ++i)
        Style(s, family, 20, i == 1, QColor(10, 20, 30), qint8(i), qint8(i % 9));
}
