#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectClass.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "RecordLayout.h"

#include <QBrush>
#include <QList>

#include <array>

// How the weekday display shows one day: its face (border, second fill
// colour, fill style, texts and styles per language), the face's background
// brush and its flashing.
struct WeekDayLook
{
    StateFace face;
    QBrush background{QColor(192, 192, 192), Qt::SolidPattern};
    FaceFlashing flashing;     // 0 none, 1 text, 2 whole object, 3 background switch

    // Border brush, background brush, second colour, fill style, then the
    // six pairs of text and text style; projects before V107 close it with
    // the day's flashing mode.
    static const RecordLayout<WeekDayLook>& LookRecord();
};

// The stored properties of a weekday display, with their defaults: seven
// states, Monday (0) to Sunday (6).
struct WeekShowData
{
    static constexpr int Days = 7;

    WeekShowData();

    quint8 curState = 0;                   // the day the editor paints
    std::array<WeekDayLook, Days> days;
    bool allTransparent = false;           // the dialog keeps every fill style at 0
    TextMarking marking;                   // display language, same text, text library
    bool stateTextPropAllSame = false;     // the dialog gives every day Monday's text styles

    QList<StateFace*> Faces();
};

class WeekShowDlg;

// The weekday display: shows the text of the day of the week of the
// panel's clock, each day with its own face, texts and flashing; the
// panel reads it as a lamp with the weekday face.
class WeekShow : public ObjectClass<WeekShow, WeekShowData>
{
public:
    enum { Type = ObjectTypeNumber::WeekShow };
    using Dialog = WeekShowDlg;
    // Where the panel record takes the forms of its addresses.
    enum Slot { FlashingSlot };

    explicit WeekShow(const QRectF& rect, QGraphicsItem* parent = nullptr);

    static const AddressTable<WeekShowData>& Addresses();
    // The project record after the type number, field by field. A stored
    // day shown outside Monday to Sunday refuses the record.
    static const RecordLayout<WeekShow>& Record();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;

    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint8(qBound(0, wanted, Days - 1)); }
};
