#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"

// The stored properties of an alarm roll bar, with their defaults.
struct AlarmRollBarData
{
    AlarmRollBarData();

    // Border, second fill colour, fill style and a text style per
    // language; its background brush is the object's brush. Its texts are
    // the sample the editor draws, never stored.
    StateFace face;
    quint8 lang = 0;                 // the language the editor draws (0 after a load)
    bool enShowAllAlarmMsg = true;   // every alarm of the project, else the range below
    quint8 alarmMsgStartIndex = 0;   // first and last alarm number of the range, both shown
    quint8 alarmMsgEndIndex = 0;
    quint8 speed = 1;                // 1..10: the panel moves the text ten times as many pixels a step
    bool toTheRight = false;         // false: the text moves to the left
    bool timeReversed = false;       // the alarm order: kept, not offered, not sent
    ObjectConditions conditions;     // only the display part is stored
    FaceFlashing flashing;           // modes 0 none, 1 text, 2 whole object, 3 background switch
};

class RollAlarmBarDlg;

// The alarm roll bar: on the panel the messages of the active alarms (all,
// or those of a range of alarm numbers) as one line scrolling through its
// face, which the panel shows as a lamp with the marquee face in its alarm
// mode; in the editor the face with a sample text.
class RollAlarmBar : public ObjectClass<RollAlarmBar, AlarmRollBarData>
{
public:
    enum { Type = ObjectTypeNumber::RollAlarmBar };
    using Dialog = RollAlarmBarDlg;
    enum Slot { FlashingSlot };

    explicit RollAlarmBar(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<AlarmRollBarData>& Addresses();
    // The project record after the type number; the flashing is stored
    // from V107 on.
    static const RecordLayout<RollAlarmBar>& Record();
    // The text bar and the texts of the panel's fonts.
    static void AddOwnOperations(ObjectType& operations);

    // The alarm numbers the panel shows, both included: the range, or every
    // alarm of the project.
    QPair<qint16, qint16> PanelRange() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // A lamp with the marquee face in its alarm mode, for every panel
    // version; V102 has no mode flag.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
};
