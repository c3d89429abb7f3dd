#include "LocalText.h"

#include "LocalCodec.h"

#include <QCoreApplication>
#include <QList>
#include <QTextCodec>

#include <algorithm>

namespace LocalTextImpl {

// The line (from 1) of position `at` of the text.
int LineAt(const QString& text, int at)
{
    return 1 + text.leftRef(at).count(QLatin1Char('\n'));
}

// The text of bytes that are valid UTF-8 and hold a character beyond ASCII;
// a null string otherwise.
QString StrictUtf8(const QByteArray& bytes)
{
    const bool beyondAscii = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; });
    if (!beyondAscii)
        return QString();
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0 ? text : QString();
}

// Whether the text holds a character of three UTF-8 bytes or more, as every
// Chinese character is.
bool BeyondTwoBytes(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x800; });
}

// Whether GBK bytes hold a character outside the common GB2312 set, whose
// two bytes both lie in A1 to FE (F7 for the first).
bool BeyondGb2312(const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        const uchar lead = uchar(bytes.at(i));
        if (lead < 0x80)
            continue;
        const uchar trail = i + 1 < bytes.size() ? uchar(bytes.at(i + 1)) : 0;
        if (lead < 0xA1 || lead > 0xF7 || trail < 0xA1 || trail > 0xFE)
            return true;
        ++i;
    }
    return false;
}

} // namespace LocalTextImpl

QByteArray LocalText::Encode(const QString& text, const QString& path, QString& problem)
{
    problem.clear();
    QTextCodec* codec = LocalCodec();
    if (codec->canEncode(text))
        return codec->fromUnicode(text);
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!codec->canEncode(character)) {
            problem = QCoreApplication::translate("LocalText", "文件%1未写入：第%2行的字符“%3”无法以%4编码保存！")
                          .arg(path)
                          .arg(LocalTextImpl::LineAt(text, i))
                          .arg(character, QString::fromLatin1(codec->name()));
            return QByteArray();
        }
        i += length - 1;
    }
    return codec->fromUnicode(text);
}

QString LocalText::Decode(const QByteArray& bytes, const QString& path, QString& problem)
{
    problem.clear();
    auto refuse = [&](int line, QTextCodec* codec) {
        problem = QCoreApplication::translate("LocalText", "文件%1未读取：第%2行含有不是%3编码文本的字节！")
                      .arg(path)
                      .arg(line)
                      .arg(QString::fromLatin1(codec->name()));
        return QString();
    };
    // A byte-order mark chooses a Unicode encoding, whose decoder counts
    // what it cannot read.
    if (QTextCodec* unicode = QTextCodec::codecForUtfText(bytes, nullptr)) {
        QTextCodec::ConverterState state;
        const QString text = unicode->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars == 0 && state.remainingChars == 0)
            return text;
        return refuse(LocalTextImpl::LineAt(text, text.indexOf(QChar::ReplacementCharacter)), unicode);
    }
    // The local decoder replaces or drops what it cannot read without
    // saying so: the text is good when it gives back the same bytes.
    QTextCodec* codec = LocalCodec();
    const QString text = codec->toUnicode(bytes);
    const bool local = codec->fromUnicode(text) == bytes;
    // Spreadsheet programs also save UTF-8 without a mark. Chinese text in
    // UTF-8 mostly pairs up as GBK too, but into rare characters beyond
    // GB2312; GBK text, for its part, is hardly ever valid UTF-8, and when
    // it is, mostly as letters of two UTF-8 bytes.
    const QString utf8 = LocalTextImpl::StrictUtf8(bytes);
    if (!utf8.isNull()
        && (!local || (LocalTextImpl::BeyondGb2312(bytes) && LocalTextImpl::BeyondTwoBytes(utf8))))
        return utf8;
    if (local)
        return text;
    // No character of the local code page holds a line feed byte, so the
    // lines can be tried one by one.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (codec->fromUnicode(codec->toUnicode(lines.at(i))) != lines.at(i))
            return refuse(i + 1, codec);
    }
    return refuse(lines.size(), codec);
}
