#include "LampFnc_Pie.h"

#include "DataAccess.h"
#include "LampFncFactory.h"
#include "PanelLog.h"
#include "StreamRead.h"

#include <QPainter>

#include <algorithm>

// Face code 14.
[[maybe_unused]] static const bool s_LampFnc_PieRegistered =
    LampFncFactory::Register(14, &LampFncFactory::MakeUnsigned<LampFnc_Pie>);

namespace PieFace {

// A colour takes 11 bytes on the stream; a damaged count is not trusted
// beyond what is left of the record.
constexpr qint64 ColourBytes = 11;
constexpr quint64 MostColours = 0xFFFF;

void ReadColours(QDataStream& stream, QVector<QColor>& colours)
{
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || !StreamRead::CountFits(stream, count, ColourBytes, MostColours))
        return;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QColor colour;
        stream >> StreamRead::Checked(colour);
        colours << colour;
    }
}

} // namespace PieFace

template<typename T>
LampFnc_Pie<T>::LampFnc_Pie(QDataStream& stream)
{
    qint16 attribute = 0, address = 0, count = 0;
    stream >> attribute >> address >> count;
    m_Attribute = quint16(attribute);
    m_Address = quint16(address);
    m_Count = quint16(count);
    m_Digits = BcdDigits<T>(m_Attribute);
    m_Valid = m_Count <= MaxSlices;
    const bool read = stream.status() == QDataStream::Ok;
    PieFace::ReadColours(stream, m_Colours);
    m_Blink.Read(stream);
    // a slice without a colour would have none to be drawn in
    m_Valid = m_Valid && m_Colours.size() >= m_Count;
    if (read)
        TakeValues();
    else
        m_Arcs = Arcs();
    if (!m_Valid && stream.status() == QDataStream::Ok)
        WarnOnce(lcScreens(), QStringLiteral("a pie record has %1 slices and %2 colours: it is not shown")
                                  .arg(m_Count)
                                  .arg(m_Colours.size()));
}

template<typename T>
BaseLampFnc* LampFnc_Pie<T>::Copy() const
{
    auto* copy = new LampFnc_Pie(*this);
    copy->TakeValues();
    return copy;
}

template<typename T>
void LampFnc_Pie<T>::TakeValues()
{
    m_Values.clear();
    if (m_Count <= MaxSlices)
        DataListRead<T>(m_Address, m_Attribute, m_Count, m_Values);
    // the slices of values no device sent are none
    m_Arcs = Came() ? Arcs() : QVector<int>();
    // a pie that is not shown keeps no values
    if (!m_Valid)
        m_Values.clear();
}

template<typename T>
bool LampFnc_Pie<T>::Came()
{
    return m_Answer.Came({{StcRegTriple {m_Attribute, m_Address, 0}, m_Count * FirstAnswer::WordsOf<T>}});
}

template<typename T>
bool LampFnc_Pie<T>::Refresh()
{
    if (!m_Valid)
        return false;
    // a blinking pie shows or hides itself as the phase turns, and between
    // two turns draws what it drew
    const bool blinked = m_Blink.Refresh();
    const int n = quint8(m_Values.size());
    T fresh[MaxSlices] = {};
    if (DataListRead<T>(m_Address, m_Attribute, n, fresh) < 0)
        return false;
    const bool known = m_Answer.Known();
    if (!Came())
        return blinked;
    // the first delivery draws the slices, even of the values read before
    bool moved = !known;
    for (int i = 0; i < n; ++i) {
        moved = moved || m_Values.at(i) != fresh[i];
        m_Values[i] = fresh[i];
    }
    if (!moved)
        return blinked;
    // the slices are drawn from their arcs alone: values whose shares move
    // by less than a sixteenth of a degree draw the same pixels; worked out
    // on the stack, kept only when they moved
    int arcs[2 * MaxSlices];
    int count = 0;
    EachArc([&](int start, int span) {
        if (count + 2 <= 2 * MaxSlices) {
            arcs[count++] = start;
            arcs[count++] = span;
        }
    });
    if (count == m_Arcs.size() && std::equal(arcs, arcs + count, m_Arcs.cbegin()))
        return blinked;
    // into the arcs kept, mostly as many as before: no new list each time
    m_Arcs.resize(count);
    std::copy(arcs, arcs + count, m_Arcs.begin());
    return true;
}

template<typename T>
template<typename Take>
void LampFnc_Pie<T>::EachAngle(Take take) const
{
    // the sum in 64 bits: twelve 32-bit values overflow 32; registers of
    // BCD digits share the pie by the numbers they stand for
    quint64 sum = 0;
    for (T value : m_Values)
        sum += m_Digits.Plain(value);
    if (!m_Values.isEmpty() && sum != 0) {
        for (T value : m_Values)
            take(double(m_Digits.Plain(value)) * 360.0 / double(sum));
    } else {
        for (int i = 0; i < m_Count; ++i)
            take(360.0 / m_Count);
    }
}

template<typename T>
template<typename Put>
void LampFnc_Pie<T>::EachArc(Put put) const
{
    double start = 0;
    EachAngle([&](double angle) {
        put(int(start * 16), int(angle * 16));
        start += angle;
    });
}

template<typename T>
QList<double> LampFnc_Pie<T>::Angles() const
{
    QList<double> angles;
    EachAngle([&](double angle) { angles << angle; });
    return angles;
}

template<typename T>
void LampFnc_Pie<T>::Draw(QPainter* painter, QRectF rect)
{
    m_Name.Painted();
    if (!m_Valid || !m_Blink.visible)
        return;
    const QVector<int>& arcs = m_Arcs;
    painter->setPen(Qt::NoPen);
    for (int i = 0; i + 1 < arcs.size(); i += 2) {
        painter->setBrush(QBrush(m_Colours.at(i / 2), Qt::SolidPattern));
        painter->drawPie(rect, arcs.at(i), arcs.at(i + 1));
    }
}

template<typename T>
bool LampFnc_Pie<T>::NamePicture(QByteArray& name, bool& opaque) const
{
    // the slices' arcs and colours are all it draws
    const bool shown = m_Valid && m_Blink.visible;
    if (!m_Name.Name(name, opaque, 'p', shown, false))
        return false;
    if (!shown)
        return true;
    const QVector<int>& arcs = m_Arcs;
    for (int i = 0; i + 1 < arcs.size(); i += 2) {
        FirstPaintName::Append(name, arcs.at(i));
        FirstPaintName::Append(name, arcs.at(i + 1));
        FirstPaintName::Append(name, m_Colours.at(i / 2).rgba64());
    }
    return true;
}

template<typename T>
QVector<int> LampFnc_Pie<T>::Arcs() const
{
    QVector<int> arcs;
    EachArc([&](int start, int span) { arcs << start << span; });
    return arcs;
}

template class LampFnc_Pie<unsigned short>;
template class LampFnc_Pie<unsigned int>;
