#include "Lamp_ASCIIShow.h"

#include "DataAccess.h"
#include "GbkPairs.h"
#include "LampFncFactory.h"
#include "PaintLamp.h"

#include <QTextCodec>
#include <algorithm>
#include <cstring>

Lamp_ASCIIShow::Lamp_ASCIIShow(QDataStream& stream)
{
    qint8 shape = 0, mode = 0, length = 0;
    stream >> shape;
    m_Blink.Read(stream);
    stream >> m_First >> mode >> length;
    m_Shape = quint8(shape);
    m_Mode = quint8(mode);
    m_Look = HeldLook(new PaintLamp(stream));
    m_Buffer = QByteArray(quint8(length), '\0');
    TakeRegisters();
}

Lamp_ASCIIShow::~Lamp_ASCIIShow() = default;

BaseLampFnc* Lamp_ASCIIShow::Copy() const
{
    auto* copy = new Lamp_ASCIIShow(*this);
    copy->RetakeRegisters();
    return copy;
}

void Lamp_ASCIIShow::RetakeRegisters()
{
    // masked, the row of "*" stands
    if (Masked())
        return;
    char bytes[256];
    const bool read = ReadBytes(bytes);
    if (!Came() || !read) {
        m_Buffer.fill('\0');
        m_Text = Decoded();
        return;
    }
    // the same bytes show the text decoded of them already
    if (std::memcmp(bytes, m_Buffer.constData(), size_t(m_Buffer.size())) == 0)
        return;
    std::memcpy(m_Buffer.data(), bytes, size_t(m_Buffer.size()));
    m_Text = Decoded();
}

void Lamp_ASCIIShow::TakeRegisters()
{
    m_Buffer.fill(Masked() ? '*' : '\0');
    m_Text.clear();
    // a text that came from the registers is decoded already
    if (Masked() || !ArrayRefresh())
        m_Text = Decoded();
}

bool Lamp_ASCIIShow::ReadBytes(char (&bytes)[256]) const
{
    const int length = m_Buffer.size();
    if (length == 0)
        return false;
    const int count = ReadCount();
    // a length is one byte: 255 bytes, 256 exchanged
    char read[256];
    if (DataListRead<char>(m_First.address, m_First.attribute, count, read) < count)
        return false;
    for (int i = 0; i < length; ++i) {
        // exchanged: the high byte of each word first
        bytes[i] = Exchanged() ? read[i % 2 == 0 ? i + 1 : i - 1] : read[i];
    }
    return true;
}

int Lamp_ASCIIShow::ReadCount() const
{
    const int length = m_Buffer.size();
    return Exchanged() ? (length + 1) / 2 * 2 : length;
}

bool Lamp_ASCIIShow::Came()
{
    return m_Answer.Came({{m_First, (ReadCount() + 1) / 2}});
}

bool Lamp_ASCIIShow::ArrayRefresh()
{
    // read first, so that the screen follows the registers before their
    // first delivery too; the buffer stays empty until then, and an empty
    // text is what a first answer of zero bytes shows as well
    char bytes[256];
    if (!ReadBytes(bytes) || !Came())
        return false;
    const int length = m_Buffer.size();
    bool changed = false;
    char* buffer = m_Buffer.data();
    for (int i = 0; i < length; ++i) {
        if (buffer[i] != bytes[i]) {
            buffer[i] = bytes[i];
            changed = true;
        }
    }
    if (!changed)
        return false;
    // decoded once per change, not on every repaint; bytes after the text's
    // end, or a byte that decodes as before, show nothing new
    QString text = Decoded();
    if (text == m_Text)
        return false;
    m_Text = std::move(text);
    return true;
}

bool Lamp_ASCIIShow::Refresh()
{
    bool changed = m_Blink.Refresh(*m_Look, FaceBlink::ShowSteady);
    if (!Masked())
        changed |= ArrayRefresh();
    return changed;
}

QString Lamp_ASCIIShow::Decoded() const
{
    const char* bytes = m_Buffer.constData();
    const int end = m_Buffer.indexOf('\0');
    const int size = end < 0 ? m_Buffer.size() : end;
    // GBK's single bytes below 0x80 are ASCII: plain text needs none of the
    // codec's converter, which it would set up anew for every text
    if (std::all_of(bytes, bytes + size, [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes, size);
    static QTextCodec* const gbk = QTextCodec::codecForName("GBK");
    if (!gbk)
        return QString::fromLatin1(bytes, size);
    QString text;
    if (GbkPairs::Decode(gbk, bytes, size, text))
        return text;
    // A kept converter state keeps the codec's converter too. It carries
    // over only a character begun at the end: a text whose last byte may
    // begin one is decoded on its own, so that the next text never starts
    // with what this one left.
    static QTextCodec::ConverterState kept;
    if (uchar(bytes[size - 1]) > 0x80)
        return gbk->toUnicode(bytes, size);
    return gbk->toUnicode(bytes, size, &kept);
}

void Lamp_ASCIIShow::Draw(QPainter* painter, QRectF rect)
{
    const QRectF inner = PaintLamp::EffRect(rect, m_Shape);
    m_Blink.Draw(painter, *m_Look, m_Shape, rect, inner, [&] {
        // the face's own texts are none: the registers' text goes in the
        // first font, colour and alignment
        m_Look->DrawStaticText(painter, inner, m_Text);
    });
}

bool Lamp_ASCIIShow::Opaque() const
{
    return m_Look && m_Blink.Covers(*m_Look, m_Shape);
}

bool Lamp_ASCIIShow::NamePicture(QByteArray& name, bool& opaque) const
{
    if (!m_Look)
        return false;
    opaque = Opaque();
    name.append('A');
    const bool settled = m_Blink.PictureName(*m_Look, m_Shape, name);
    name.append(reinterpret_cast<const char*>(m_Text.constData()), m_Text.size() * int(sizeof(QChar)));
    return settled;
}

// Face code 6.
[[maybe_unused]] static const bool s_Lamp_ASCIIShowRegistered =
    LampFncFactory::Register(6, &LampFncFactory::Make<Lamp_ASCIIShow>);
