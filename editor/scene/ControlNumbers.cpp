/*
 * Keeps the next free control number at hand by noting, whenever the highest number rises, the
 * numbers it jumps over.
 */
#include "ControlNumbers.h"

void ControlNumbers::Clear()
{
    m_Used.clear();
    m_Gaps.clear();
    m_Top = -1;
}

void ControlNumbers::Add(int number)
{
    // Counted before the range check, so numbers outside 0 to 9999 still show in the two
    // highest-number queries.
    ++m_Used[number];
    if (number < 0 || number >= Limit)
        return;
    if (number > m_Top) {
        // With 0 and 1 used, adding 5 makes 2, 3 and 4 gaps, and 2 becomes the smallest free
        // number.
        for (int free = m_Top + 1; free < number; ++free)
            m_Gaps.insert(m_Gaps.end(), free);
        m_Top = number;
    } else {
        m_Gaps.erase(number);
    }
}

int ControlNumbers::SmallestFree() const
{
    return m_Gaps.empty() ? m_Top + 1 : *m_Gaps.begin();
}

int ControlNumbers::Highest() const
{
    return m_Used.isEmpty() ? -1 : m_Used.lastKey();
}

int ControlNumbers::HighestUnsigned() const
{
    if (m_Used.isEmpty())
        return -1;
    // Negative numbers read as 32768..65535, above every non-negative one;
    // among them the one closest to zero is the highest.
    auto firstNonNegative = m_Used.lowerBound(0);
    // With -3, -1 and 4 carried, the step back lands on -1, returned as 65535.
    if (firstNonNegative != m_Used.constBegin())
        return quint16((--firstNonNegative).key());
    return m_Used.lastKey();
}
