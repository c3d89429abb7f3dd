#pragma once
// The weekday display face (face code 8): one look, one blink and one text
// per language for each day of the week, Monday (0) to Sunday (6); the day
// shown is the panel clock's.
#include "BaseLampFnc.h"
#include "PaintLamp.h"
#include "TextFaceBlink.h"

#include <QDataStream>
#include <QList>
#include <QStringList>
#include <vector>

class Lamp_WeekShow : public BaseLampFnc
{
public:
    static constexpr int Days = 7;

    explicit Lamp_WeekShow(QDataStream& stream);
    ~Lamp_WeekShow() override;
    BaseLampFnc* Copy() const override { return new Lamp_WeekShow(*this); }

    bool Refresh() override;
    void Draw(QPainter* painter, QRectF rect) override;
    bool Covers() const override { return Opaque(); }
    bool NamePicture(QByteArray& name, bool& opaque) const override;

    int Day() const { return m_Day; }
    // The text shown: the day's entry in the language its look shows (none
    // before the first refresh or for a day without texts).
    QString Text() const;

private:
    // Whether the face as it stands paints every pixel opaquely.
    bool Opaque() const;
    // The day drawn: Monday before the first refresh.
    int Shown() const { return m_Day < 0 || m_Day >= Days ? 0 : m_Day; }
    // Whether the day drawn has a look and a text entry.
    bool Drawn() const;

    struct DayLook
    {
        TextFaceBlink blink;
        QStringList texts;
        HeldLook look;
    };

    quint8 m_Shape = 0;
    std::vector<DayLook> m_Days;
    int m_Day = -1;
    qint64 m_DaySecond = -1;
    // the days that have a text entry
    int m_TextCounts = 0;
    // one blink-active state for all days
    bool m_LastActive = false;
};
