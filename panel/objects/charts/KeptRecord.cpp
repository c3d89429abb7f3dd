/*
 * Remembers how a chart was made, so that a later screen can tell whether its next record would
 * give the same chart. MadeOn stores the looks, Note then stores the record bytes, and MadeAgainBy
 * compares both before a kept chart is taken.
 */
#include "charts/KeptRecord.h"

#include "ObjectContext.h"
#include "ScreenFile.h"

#include <QDataStream>
#include <QWidget>

namespace KeptRecordBytes {

// The longest record kept to be compared.
constexpr qint64 MaxRecordBytes = 4096;

} // namespace KeptRecordBytes

void KeptRecord::MadeOn(const ObjectContext& context)
{
    m_Host = context.host;
    // With no parent m_MadeUnderSheet stays true, so MadeAgainBy refuses this chart.
    if (!context.parent)
        return;
    m_MadeFont = context.parent->font();
    m_MadePalette = context.parent->palette();
    m_MadeUnderSheet = context.parent->testAttribute(Qt::WA_StyleSheet);
}

void KeptRecord::Note(QDataStream& stream, qint64 start)
{
    if (m_ReadWhole)
        m_Record = ScreenFile::ReadSince(stream, start, KeptRecordBytes::MaxRecordBytes);
}

bool KeptRecord::MadeAgainBy(QDataStream& stream, const ObjectContext& context) const
{
    const QWidget* parent = context.parent;
    // QFont's == ignores which attributes were set explicitly, yet children inherit by that mask,
    // so it is compared too.
    return parent && !m_MadeUnderSheet && !parent->testAttribute(Qt::WA_StyleSheet)
        && ScreenFile::NextAre(stream, m_Record) && parent->font() == m_MadeFont
        && parent->font().resolve() == m_MadeFont.resolve() && parent->palette() == m_MadePalette;
}

bool KeptRecord::AtRest(const QWidget* chart, const QWidget* plot)
{
    const QWidget* grabber = QWidget::mouseGrabber();
    return !chart->underMouse() && !plot->underMouse() && !(grabber && chart->isAncestorOf(grabber));
}

bool KeptRecord::NotHiddenByCondition(const QWidget* chart)
{
    return !(chart->isHidden() && chart->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void KeptRecord::LetGo(QObject* chart) const
{
    if (m_Host)
        QObject::disconnect(m_Host, nullptr, chart, nullptr);
}

void KeptRecord::TakenBy(const ObjectContext& context)
{
    m_Host = context.host;
}

void KeptRecord::SkipRest(QDataStream& stream, qint64 start) const
{
    // For a 300-byte record begun at 1000 with the stream now at 1040, this skips 260 bytes.
    stream.skipRawData(int(m_Record.size() - (ScreenFile::Position(stream) - start)));
}
