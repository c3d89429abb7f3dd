#pragma once
// Building golden bytes and running records through pinned streams.
#include "PanelFormat.h"
#include "RecordContext.h"
#include "RecordLayout.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QPair>
#include <QString>
#include <QtTest>
#include <functional>

using VersionOrdinals = QList<QPair<QString, uint>>;

// Bytes written by `write` on a pinned stream: build golden bytes field by
// field from a record's field table.
inline QByteArray StreamBytes(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    PanelFormat::Pin(s);
    write(s);
    return bytes;
}

// The context of a record a test reads: of the project version the
// innermost ScopedVersionTable that lives names (TestAppDir.h), else of the
// editor's own version; its messages go to `messages`.
RecordContext ReadingContext(RecordMessages* messages = OutputWindowMessages::Reading());

// What a record writes (its description, or its SaveToStream).
template<typename Record>
QByteArray SaveBytes(const Record& record)
{
    return StreamBytes([&](QDataStream& s) { RecordValue::Write(s, record); });
}

// Reads the record from the bytes as ReadingContext's version wrote it;
// returns the stream status and tells through `atEnd` whether every byte
// was consumed.
template<typename Record>
QDataStream::Status LoadBytes(Record& record, const QByteArray& bytes, bool* atEnd = nullptr)
{
    QDataStream s(bytes);
    PanelFormat::Pin(s);
    RecordValue::Read(s, record, ReadingContext());
    if (atEnd)
        *atEnd = s.atEnd();
    return s.status();
}

// The six fields of an address as a project of V103T01 or later stores them.
inline void WriteAddrFields(QDataStream& s, bool word, qint8 connection, qint8 hw, qint16 station,
                            const QString& reg, const QString& text)
{
    s << word << connection << hw << station << reg << text;
}

// One data row per panel version, named "V102" ..., in a column "version".
inline void AddVersionRows(const QList<int>& versions)
{
    QTest::addColumn<int>("version");
    for (int v : versions)
        QTest::newRow(qPrintable(QStringLiteral("V%1").arg(v))) << v;
}
