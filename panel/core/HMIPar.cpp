#include "HMIPar.h"
#include "DataAccess.h"
#include "DroppedWrites.h"

HMIPar::HMIPar(QDataStream& stream)
{
    stream >> m_Triple;
}

HMIPar::~HMIPar() = default;

void HMIPar::Writer(unsigned short value)
{
    // A write its device missed while it was away is made again, with the
    // value of now, once it answers: the word stands for the panel's state.
    const bool missed = RegAttr::Area(m_Triple.attribute) == RegAttr::AreaPlc
                        && DroppedWrites::TakeBack(m_Triple.address, 1);
    if (value == m_LastValue && !missed)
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
