#include "ScaleNumbers.h"

const QVector<ScaleNumbers::Number>& ScaleNumbers::For(const QRectF& rect, const Place& place)
{
    if (!m_Placed || rect != m_Rect) {
        m_Numbers.clear();
        place(m_Numbers);
        m_Rect = rect;
        m_Placed = true;
    }
    return m_Numbers;
}

void ScaleNumbers::Draw(QPainter* painter, const QRectF& rect, const Place& place)
{
    const QVector<Number>& numbers = For(rect, place);
    m_Texts.resize(numbers.size());
    for (int i = 0; i < numbers.size(); ++i)
        m_Texts[i].Draw(painter, numbers.at(i).box, Qt::AlignLeft | Qt::AlignTop, numbers.at(i).text);
}
