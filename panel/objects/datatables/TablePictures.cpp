#include "datatables/TablePictures.h"

#include "DirectFill.h"

#include <cstring>

namespace TablePictures {

bool SameFont(const QFont& a, const QFont& b)
{
    return a == b && a.resolve() == b.resolve();
}

bool ExactlyCompared(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QColor:
    case QMetaType::QBrush:
    case QMetaType::QFont:
    case QMetaType::QSize:
        return true;
    default:
        return false;
    }
}

namespace {

bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.userType() != b.userType() || a.isNull() != b.isNull())
        return false;
    switch (a.userType()) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case QMetaType::QFont:
        return SameFont(qvariant_cast<QFont>(a), qvariant_cast<QFont>(b));
    default:
        return a == b;
    }
}

} // namespace

bool Key::operator==(const Key& other) const
{
    if (!(style == other.style && delegate == other.delegate && size == other.size && format == other.format
          && group == other.group && own == other.own && dpi == other.dpi && state == other.state
          && strut == other.strut && rowHeight == other.rowHeight && rows == other.rows && columns == other.columns
          && widths == other.widths && hidden == other.hidden && flags == other.flags
          && values.size() == other.values.size() && locale == other.locale && SameFont(font, other.font)
          && (palette.cacheKey() == other.palette.cacheKey() || palette == other.palette)))
        return false;
    for (int i = 0; i < 5; ++i) {
        if (colours[i] != other.colours[i])
            return false;
    }
    for (int i = 0; i < values.size(); ++i) {
        if (!SameValue(values.at(i), other.values.at(i)))
            return false;
    }
    return true;
}

uint qHash(const Key& key, uint seed)
{
    uint hash = ::qHash(quintptr(key.style), seed) ^ ::qHash(key.size.width() * 65536 + key.size.height(), seed)
        ^ ::qHash(key.rows * 256 + key.columns, seed);
    for (const QVariant& value : key.values) {
        if (value.userType() == QMetaType::QString)
            hash = hash * 31 + ::qHash(value.toString(), seed);
    }
    return hash;
}

const Picture* Store::Find(const Key& key) const
{
    const auto found = m_Kept.constFind(key);
    return found == m_Kept.cend() ? nullptr : &found.value();
}

bool Store::ToKeep(const Key& key)
{
    if (m_Open.contains(key))
        return false;
    if (m_Seen.remove(key))
        return true;
    if (m_Seen.size() >= Kept)
        m_Seen.clear();
    m_Seen.insert(key);
    return false;
}

void Store::Refuse(const Key& key)
{
    if (m_Open.size() >= Kept)
        m_Open.clear();
    m_Open.insert(key);
}

const Picture& Store::Keep(const Key& key, const QImage& pixels)
{
    const qint64 bytes = pixels.sizeInBytes();
    if (m_Kept.size() >= Kept || m_Bytes + bytes > KeptBytes) {
        m_Kept.clear();
        m_Bytes = 0;
    }
    m_Bytes += bytes;
    return *m_Kept.insert(key, {pixels, DirectFill::RepeatedRows(pixels)});
}

} // namespace TablePictures
