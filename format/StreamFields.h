#pragma once
// A run of fixed-size numbers and flags taken from a stream in one read.
// QDataStream hands every field to its device by itself, which costs some
// sixty instructions for a byte or two; the fixed runs of a record (a blink
// mode, its flag and its register triple; a button's timings) are read here
// with one device read and cut into their fields. The result is the one
// Qt's readers give field by field: the stream's byte order, a field cut
// short by the end of the bytes reads as 0 (false) and the stream says
// ReadPastEnd, the stream stands where field-by-field reading leaves it, and
// a stream that failed before reads on as Qt's readers read on. Numbers
// whose size depends on the stream (floating point) are not taken here.
#include <QDataStream>

#include <type_traits>

namespace StreamRead {

namespace FieldsImpl {

// The bytes a field takes on the stream: bool is Qt's one-byte flag.
template<typename T>
constexpr int Bytes()
{
    static_assert(std::is_integral_v<T>, "fixed runs hold whole numbers and flags");
    return std::is_same_v<T, bool> ? 1 : int(sizeof(T));
}

template<typename T>
void Decode(const uchar* at, bool bigEndian, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = at[0] != 0;
    } else {
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned bits = 0;
        for (int i = 0; i < int(sizeof(T)); ++i)
            bits = Unsigned(Unsigned(bits << 8) | at[bigEndian ? i : int(sizeof(T)) - 1 - i]);
        value = T(bits);
    }
}

} // namespace FieldsImpl

// Reads fields, in order, as `s >> field` would read each of them.
template<typename... T>
void ReadFields(QDataStream& s, T&... fields)
{
    constexpr int total = (FieldsImpl::Bytes<T>() + ...);
    uchar bytes[total];
    // -1 (no device, or a failed stream in a transaction) reads nothing
    const int got = s.readRawData(reinterpret_cast<char*>(bytes), total);
    const bool bigEndian = s.byteOrder() == QDataStream::BigEndian;
    int at = 0;
    const auto take = [&](auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        constexpr int size = FieldsImpl::Bytes<Field>();
        if (at + size <= got)
            FieldsImpl::Decode(bytes + at, bigEndian, field);
        else
            field = Field{};
        at += size;
    };
    (take(fields), ...);
}

} // namespace StreamRead
