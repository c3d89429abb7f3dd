#pragma once
// Text files the editor exchanges with other programs (CSV tables): written
// in the local code page, read in it unless a Unicode byte-order mark says
// otherwise or the bytes are Chinese text in UTF-8 (a spreadsheet program's
// file without a mark), which GBK reads as rare characters or not at all.
// A character the code page cannot hold, or bytes that are no text of the
// file's encoding, are reported: they are never turned into "?" or
// replacement characters that a later save would keep for good.
#include <QByteArray>
#include <QString>

namespace LocalText {

// The text in the local code page. When a character cannot be held, the
// result is empty and `problem` names the file `path`, the character and its
// line, for a warning box; otherwise `problem` is empty.
QByteArray Encode(const QString& text, const QString& path, QString& problem);

// The text of the bytes of file `path`. When bytes are no text of the
// file's encoding, the result is empty and `problem` names the file, the
// line and the encoding; otherwise `problem` is empty.
QString Decode(const QByteArray& bytes, const QString& path, QString& problem);

} // namespace LocalText
