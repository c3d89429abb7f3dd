/*
 * Notes the stream position of each triple read, then zeroes those bytes in a copy of the record,
 * so the reads must come before the masking.
 */
#include "RegisterPlaces.h"

#include <QIODevice>
#include <algorithm>

namespace RegisterPlacesBytes {

// Attribute word, address and send code, a qint16 each.
constexpr int TripleBytes = 6;

} // namespace RegisterPlacesBytes

void RegisterPlaces::Read(QDataStream& stream, StcRegTriple& reg)
{
    QIODevice* device = stream.device();
    const qint64 at = device && !device->isSequential() ? device->pos() : -1;
    stream >> reg;
    if (at >= 0 && stream.status() == QDataStream::Ok)
        m_Places.append(at);
}

QByteArray RegisterPlaces::Masked(const QByteArray& record, qint64 start)
{
    QByteArray masked = record;
    for (const qint64 at : qAsConst(m_Places)) {
        const qint64 offset = at - start;
        // With start 100, a triple noted at 110 zeroes bytes 10 to 15; one not wholly inside the
        // record is skipped.
        if (offset >= 0 && offset + RegisterPlacesBytes::TripleBytes <= masked.size())
            std::fill_n(masked.begin() + offset, RegisterPlacesBytes::TripleBytes, '\0');
    }
    m_Places.clear();
    m_Places.squeeze();
    return masked;
}
