#pragma once
// What a chart kept whole across screens (KeptCharts) knows of how it was
// made: the bytes of its record, once it read them all from a stream that
// can tell them, its host, and what it and its parts took from the screen
// it was made on (font, palette, no style sheet). A chart of the same
// record on a later screen that would take the same looks there may take
// it instead of being made anew. GUI thread only.
#include <QByteArray>
#include <QFont>
#include <QPalette>
#include <QPointer>

class QDataStream;
class QWidget;
struct ObjectContext;

class KeptRecord
{
public:
    // As the chart's constructor begins.
    void MadeOn(const ObjectContext& context);
    // At its end, when it read its record whole.
    void ReadWhole() { m_ReadWhole = true; }
    // After the maker: the bytes read from `start` on, when read whole.
    void Note(QDataStream& stream, qint64 start);
    bool Known() const { return !m_Record.isEmpty(); }
    qint64 Size() const { return m_Record.size(); }

    // Whether the record next on the stream is this one and a chart made of
    // it on context's screen would take the same looks.
    bool MadeAgainBy(QDataStream& stream, const ObjectContext& context) const;
    // Nothing touches chart (or plot, its canvas): no press in it, the
    // pointer not over it. Whether it is not hidden for good by its
    // condition (which it would stay through setParent, where a new chart
    // is not hidden but not shown yet).
    static bool AtRest(const QWidget* chart, const QWidget* plot);
    static bool NotHiddenByCondition(const QWidget* chart);
    // The host's signals let go of chart: the factory connects them again
    // on its next screen.
    void LetGo(QObject* chart) const;
    // Taken onto context's screen, whose host it follows from now on.
    void TakenBy(const ObjectContext& context);
    // The stream past the rest of the record, which began at start.
    void SkipRest(QDataStream& stream, qint64 start) const;

private:
    QByteArray m_Record;
    bool m_ReadWhole = false;
    QPointer<QObject> m_Host;
    QFont m_MadeFont;
    QPalette m_MadePalette;
    bool m_MadeUnderSheet = true;
};
