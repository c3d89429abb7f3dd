#pragma once
// Golden panel records built field by field from the record tables: the
// forms of register triples, and the fixture files that keep the records
// for the panel's reader tests.
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace PanelGolden {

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

// The fixture `name` of an object family ("buttons", "numbers"), as kept in
// tests/fixtures/panel/<family>; with QN_UPDATE_FIXTURES=1 `golden` is
// written there first. "<missing>" when there is none.
inline QByteArray Fixture(const QString& family, const QString& name, const QByteArray& golden)
{
    const QString path = QStringLiteral(QN_TEST_SOURCE_DIR) + "/fixtures/panel/" + family + "/" + name;
    if (qEnvironmentVariableIsSet("QN_UPDATE_FIXTURES")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(golden);
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Where a written record first leaves its golden bytes, with the bytes
// from there on; empty when they are the same.
inline QString Difference(const QByteArray& written, const QByteArray& golden)
{
    if (written == golden)
        return QString();
    int at = 0;
    while (at < written.size() && at < golden.size() && written.at(at) == golden.at(at))
        ++at;
    return QString("first difference at byte %1: %2 / %3")
        .arg(at)
        .arg(QString(written.mid(at, 24).toHex()))
        .arg(QString(golden.mid(at, 24).toHex()));
}

} // namespace PanelGolden
