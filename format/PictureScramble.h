#pragma once
// The stored form of the system picture library. The editor keeps its library
// pictures in this form, the build copies them to the panel unchanged, and the
// panel restores them before decoding, so both programs must agree on it byte
// for byte.
//
// A stored file is the Base64 text of the picture file (standard alphabet,
// with padding, no line breaks) with a run of filler bytes inserted at a fixed
// offset, after which a fixed window of bytes is bit-inverted. Restoring
// inverts the same window of the stored bytes, removes the filler run and
// decodes the rest.
//
// Only Qt 5.6 API is used here: the panel builds this header with its own Qt.
#include <QByteArray>

namespace PictureScramble {

constexpr int InvertStart = 3;    // first stored byte of the inverted window
constexpr int InvertLength = 29;  // bytes in the inverted window
constexpr int FillerOffset = 11;  // where the filler run starts in the stored bytes
constexpr int FillerLength = 7;   // bytes of filler

// Inverts every bit of the window, as far as the bytes reach.
inline void InvertWindow(QByteArray& bytes)
{
    const int end = qMin(bytes.size(), InvertStart + InvertLength);
    for (int i = InvertStart; i < end; ++i)
        bytes[i] = char(~uchar(bytes.at(i)));
}

// True when the bytes are Base64 text in the standard form: only alphabet
// characters, a length that is a multiple of four and at most two trailing
// "=". Qt's decoder skips anything else, which would hide a damaged file.
inline bool IsStrictBase64(const QByteArray& text)
{
    if (text.size() % 4 != 0)
        return false;
    int padding = 0;
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '=') {
            ++padding;
            continue;
        }
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
                              || c == '+' || c == '/';
        if (!alphabet || padding > 0)
            return false;
    }
    return padding <= 2;
}

// The stored form of a picture file; empty when the picture is too small to
// reach the filler offset (no real picture file is).
inline QByteArray Scramble(const QByteArray& picture)
{
    QByteArray stored = picture.toBase64();
    if (stored.size() < FillerOffset)
        return QByteArray();
    // The filler is valid Base64, so a reader that forgets to remove it decodes
    // wrong bytes instead of silently skipping it.
    stored.insert(FillerOffset, QByteArray(FillerLength, 'Q'));
    InvertWindow(stored);
    return stored;
}

// The picture file restored from its stored form; empty when the bytes are
// not in that form.
inline QByteArray Unscramble(const QByteArray& stored)
{
    if (stored.size() < FillerOffset + FillerLength)
        return QByteArray();
    QByteArray text = stored;
    InvertWindow(text);
    text.remove(FillerOffset, FillerLength);
    if (!IsStrictBase64(text))
        return QByteArray();
    return QByteArray::fromBase64(text);
}

} // namespace PictureScramble
