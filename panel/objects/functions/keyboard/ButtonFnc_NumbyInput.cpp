/*
 * Turns a numeric entry record into requests to g_KeyBuff. The constructor reads the fields in
 * stream order, and two option bits decide which of them are present. At the action CanAct holds
 * everything back while register limits are outstanding, then ReadLimits refreshes m_Maximum and
 * m_Minimum, and the notification, the keypad request and the state table are posted in that
 * order.
 */
#include "ButtonFnc_NumbyInput.h"

#include "DataAccess.h"
#include "functions/NewButtonFnc.h"
#include "KeyBuff.h"
#include "PanelStream.h"
#include "StreamFields.h"
#include "StreamValues.h"

namespace NumbyInputLimits {

template<typename T>
QVariant Value(const StcRegTriple& reg)
{
    return QVariant::fromValue(DataRead<T>(reg.address, reg.sendCode, reg.attribute));
}

} // namespace NumbyInputLimits

ButtonFnc_NumbyInput::ButtonFnc_NumbyInput(QDataStream& stream)
{
    qint8 options = 0;
    StreamRead::ReadFields(stream, m_Hidden, options);
    m_Options = quint8(options);
    // With options 0x30 the record has both the table and the limit registers; with 0 the decimals
    // follow the options byte directly.
    if (m_Options & StateTableOption) {
        qint32 count = 0;
        // A refused count ends the reading, and the later fields keep their defaults, such as gain
        // 1 and offset 0.
        if (!PanelStream::ReadCount(stream, count, 4))
            return;
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            quint32 value = 0;
            stream >> value;
            m_StateTable.append(value);
        }
    }
    qint8 decimals = 0;
    StreamRead::ReadFields(stream, decimals, m_Reg.attribute, m_Reg.address, m_Reg.sendCode, m_ActOnPress);
    m_Decimals = quint8(decimals);
    if (m_Options & LimitRegistersOption) {
        StreamRead::ReadFields(stream, m_MaximumReg.attribute, m_MaximumReg.address, m_MaximumReg.sendCode,
                               m_MinimumReg.attribute, m_MinimumReg.address, m_MinimumReg.sendCode);
    } else {
        StreamValues::ReadVariant(stream, m_Maximum);
        StreamValues::ReadVariant(stream, m_Minimum);
    }
    stream >> m_Gain >> m_Offset;
    m_Inform.Read(stream);
}

// Fills the same members that fixed limits would, so ButtonFnc passes them on alike in both cases.
// A value class outside 0 to 4 leaves them unchanged.
void ButtonFnc_NumbyInput::ReadLimits()
{
    using NumbyInputLimits::Value;
    switch (RegAttr::ValueClass(m_Reg.attribute)) {
    case 0:
        // The 16-bit limits are converted so that the variant holds an int; 32-bit and float
        // limits keep their own type.
        m_Maximum = Value<unsigned short>(m_MaximumReg).toInt();
        m_Minimum = Value<unsigned short>(m_MinimumReg).toInt();
        break;
    case 1:
        m_Maximum = Value<short>(m_MaximumReg).toInt();
        m_Minimum = Value<short>(m_MinimumReg).toInt();
        break;
    case 2:
        m_Maximum = Value<unsigned int>(m_MaximumReg);
        m_Minimum = Value<unsigned int>(m_MinimumReg);
        break;
    case 3:
        m_Maximum = Value<int>(m_MaximumReg);
        m_Minimum = Value<int>(m_MinimumReg);
        break;
    case 4:
        m_Maximum = Value<float>(m_MaximumReg);
        m_Minimum = Value<float>(m_MinimumReg);
        break;
    default:
        break;
    }
}

bool ButtonFnc_NumbyInput::CanAct()
{
    // Fixed limits came with the record, so there is nothing to wait for.
    if (!(m_Options & LimitRegistersOption))
        return true;
    // the limits take the width of the value entered
    const int words = RegAttr::Words(m_Reg.attribute);
    return m_LimitsCame.Came({{m_MaximumReg, words}, {m_MinimumReg, words}});
}

void ButtonFnc_NumbyInput::ButtonFnc()
{
    if (!CanAct())
        return;
    if (m_Options & LimitRegistersOption)
        ReadLimits();
    m_Inform.Post();
    g_KeyBuff.SetNumKey(m_Hidden, m_Options, m_Decimals, m_Reg.attribute, m_Reg.address, m_Reg.sendCode, m_Maximum,
                        m_Minimum, m_Gain, m_Offset);
    if (m_Options & StateTableOption)
        g_KeyBuff.SetStateSelf(m_StateTable);
}

// Code 10.
[[maybe_unused]] static const bool s_ButtonFnc_NumbyInputRegistered =
    ButtonFncFactory::Register(10, "ButtonFnc_NumbyInput", &ButtonFncFactory::Make<ButtonFnc_NumbyInput>);
