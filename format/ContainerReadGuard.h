#pragma once
// Qt's readers of counted containers (QList, QVector, QStringList, QMap,
// QHash, QSet) reserve the count the bytes name before reading one entry,
// so one damaged count in a file asks for gigabytes. The programs' libraries
// see this header first (their precompiled header holds it): a second
// reader of the same form for each container makes `stream >> container`
// ambiguous, a compile error, and every container is read through
// StreamRead::Counted, which bounds its count. Writing containers is not
// affected.
#include <QDataStream>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

template<typename T, typename ReadThroughStreamReadCounted = void>
QDataStream& operator>>(QDataStream&, QList<T>&) = delete;
template<typename T, typename ReadThroughStreamReadCounted = void>
QDataStream& operator>>(QDataStream&, QVector<T>&) = delete;
template<typename T, typename ReadThroughStreamReadCounted = void>
QDataStream& operator>>(QDataStream&, QSet<T>&) = delete;
template<typename K, typename V, typename ReadThroughStreamReadCounted = void>
QDataStream& operator>>(QDataStream&, QMap<K, V>&) = delete;
template<typename K, typename V, typename ReadThroughStreamReadCounted = void>
QDataStream& operator>>(QDataStream&, QHash<K, V>&) = delete;
