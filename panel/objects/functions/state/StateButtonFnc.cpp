/*
 * Reads the record part that the step and radio functions share. It has to consume the value table
 * in mode 2, and nothing in its place in other modes, so that a derived constructor reads on at
 * the right field.
 */
#include "StateButtonFnc.h"

#include "PanelStream.h"

template<typename T>
StateButtonFnc<T>::StateButtonFnc(QDataStream& stream)
    : RegisterButtonFnc(stream)
{
    qint8 mode = 0;
    qint8 count = 0;
    stream >> m_ActOnPress >> mode >> count;
    m_Mode = quint8(mode);
    m_StateCount = quint8(count);
    m_Step = FncValue::Read<T>(stream);
    m_Minimum = FncValue::Read<T>(stream);
    m_Maximum = FncValue::Read<T>(stream);
    if (m_Mode != 2)
        return;
    qint32 size = 0;
    // A refused count leaves m_Table empty, and both derived classes then write nothing in mode 2.
    if (!PanelStream::ReadCount(stream, size, int(sizeof(FncValue::Stored<T>))))
        return;
    m_Table.reserve(size);
    for (qint32 i = 0; i < size && stream.status() == QDataStream::Ok; ++i)
        m_Table.append(FncValue::Read<T>(stream));
}

// The derived classes are compiled in other sources, which do not see the constructor's body and
// link to these instantiations.
template class StateButtonFnc<unsigned short>;
template class StateButtonFnc<unsigned int>;
