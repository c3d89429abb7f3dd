#include "HMIPar.h"
#include "DataAccess.h"

HMIPar::HMIPar(QDataStream& stream)
{
    stream >> m_Triple;
}

HMIPar::~HMIPar() = default;

void HMIPar::Writer(unsigned short value)
{
    if (value == m_LastValue)
        return;
    m_LastValue = value;
    DataWrite<unsigned short>(m_Triple.address, m_Triple.sendCode, m_Triple.attribute, value);
}

void HMIPar::Writer(unsigned char value)
{
    Writer(static_cast<unsigned short>(value));
}

void HMIPar::Writer(bool value)
{
    DataWrite<bool>(m_Triple.address, m_Triple.sendCode, m_Triple.attribute, value);
}

bool HMIPar::Delivered() const
{
    return DataDeliveredSince(m_Triple.address, m_Triple.attribute, 0);
}

bool HMIPar::DeliveredAnew()
{
    // a bit is read from its word, a word is one
    return DataListDeliveredAnew(m_Triple.address, m_Triple.attribute, 1, m_Seen);
}

bool HMIPar::Read(unsigned short& value)
{
    if (!Delivered())
        return false;
    value = DataRead<unsigned short>(m_Triple.address, m_Triple.sendCode, m_Triple.attribute);
    if (value == m_LastValue)
        return false;
    m_LastValue = value;
    return true;
}

bool HMIPar::Read()
{
    return DataRead<bool>(m_Triple.address, m_Triple.sendCode, m_Triple.attribute);
}
