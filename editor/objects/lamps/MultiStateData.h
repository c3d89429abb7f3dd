#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "RecordLayout.h"
#include "StcAddr.h"
#include "StcImgList.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QList>
#include <QStringList>

#include <type_traits>
#include <vector>

class QDataStream;
class QPainter;
class GraphicsItem;
class HButton;
struct RecordContext;

// What the multi-state lamp and the multi-state button keep alike: 2 to
// 512 states, each with its face (colours, fill style, texts and styles per
// language, picture), its background brush and its flashing; the watched
// word, whose value selects the state shown; the state values (the state
// number, 2 to the power of it, or a custom value per state); the text
// marking, the picture list and the conditions.
//
// The per-state parts are vectors: the dialog's rows keep pointers to the
// shown state's entries, which a shared (copy-on-write) list would move
// away from under them.
struct MultiStateData
{
    // How the watched value selects a state.
    enum StateType : quint8 { StateNumber = 0, PowerOfTwo = 1, CustomValues = 2 };
    static constexpr int MaxStates = 512;
    static constexpr int MinStates = 2;

    // Three states with the pictures `pictures`.
    explicit MultiStateData(const QStringList& pictures);

    // How a state's text moves through the face on the panel (the message
    // display's; the lamps' texts stand still).
    struct StateScroll
    {
        enum Way : quint8 { Static = 0, ToTheRight = 1, ToTheLeft = 2 };
        quint8 way = Static;
        quint8 speed = 10;   // 1..10
    };

    quint16 curState = 0;                 // the state the editor paints
    std::vector<StateFace> faces;         // border brush, second colour, fill style, texts, styles, picture
    std::vector<QBrush> bgBrushes;
    std::vector<FaceFlashing> flashings;  // modes 0 none, 1 text, 2 whole face, 3 background switch
    std::vector<StateScroll> scrolls;
    bool stateFaceAllSame = false;        // the dialog gives every state state 0's face
    quint8 dataType = 0;                  // of the watched word (and the written one): 0 16-bit, 1 32-bit unsigned
    StcAddr readAddr;                     // the watched word
    quint8 stateType = StateNumber;
    QStringList customValues;             // one decimal text per state
    TextMarking marking;
    bool stateTextPropAllSame = false;    // the dialog gives every state state 0's text styles
    ObjectConditions conditions;
    bool allTransparent = false;          // the dialog keeps every fill style at 0
    StcImgList imgList;

    int StateCount() const { return int(faces.size()); }
    QList<StateFace*> Faces();

    // A state appended with the defaults of a new state `k`: grey face,
    // solid fill, its number as the first language's text and as its
    // custom value, no picture, no flashing, a text that stands still.
    void AppendState();
    void RemoveLastState();

    // ---- Project record pieces ----
    // Shown state, face style (the member `faceStyle` reaches in the
    // object), state count, then state by state the faces' border brushes,
    // background brushes, second colours and fill styles. Projects before
    // V105 keep the shown state and the count in one byte each; a count
    // outside 2..512 marks the stream damaged.
    template<typename Object, typename FaceStyle>
    static RecordLayout<Object> FacesRecord(FaceStyle faceStyle)
    {
        using Layout = RecordLayout<Object>;
        const auto count = [](const Object& d) { return d.StateCount(); };
        const auto resize = [](Object& d, int n) { d.ResizeStates(n); };
        return {
            Layout::template As<qint16>(&Object::curState).Since("V105"),
            Layout::template As<quint8>(&Object::curState).Before("V105"),
            Layout::Value(faceStyle),
            Layout::template Count<qint16>(count, resize, MinStates, MaxStates).Since("V105"),
            Layout::template Count<quint8>(count, resize, MinStates, MaxStates).Before("V105"),
            Layout::Each(&Object::faces, &StateFace::borderBrush),
            Layout::Each(&Object::bgBrushes),
            Layout::Each(&Object::faces, &StateFace::fgColor),
            Layout::Each(&Object::faces, &StateFace::bgStyle),
            // A shown state beyond the states shows the last one.
            Layout::OnRead([](Object& d, const RecordContext&) {
                if (d.curState >= d.StateCount())
                    d.curState = quint16(d.StateCount() - 1);
            }),
        };
    }
    // State type, custom values (one per state, whatever the record held).
    static const RecordLayout<MultiStateData>& StateValuesRecord();
    // Display language, same text, same text styles, and from V103T03 on
    // the text library; the load sets the display language to 0.
    static const RecordLayout<MultiStateData>& MarkingRecord();
    // One list of six texts per state (a short list leaves the missing
    // texts empty).
    static const RecordLayout<MultiStateData>& TextsRecord();
    // The same list for a type whose record must hold six texts a state:
    // a shorter list refuses the record.
    static const RecordLayout<MultiStateData>& WholeTextsRecord();
    // Six styles per state; a picture per state; per state the flashing
    // mode, used flag and bit.
    static const RecordLayout<MultiStateData>& StylesRecord();
    static const RecordLayout<MultiStateData>& PicturesRecord();
    static const RecordLayout<MultiStateData>& FlashingRecord();
    // After the styles: `lostFontText` (%1 the object's name, %2 the state,
    // %3 the language 1..6, %4 the family) for every style whose family is
    // not installed.
    void NoteLostFonts(const QString& lostFontText, const QString& objectName, const RecordContext& context) const;
    // `count` states of the defaults of a read record: the faces, the
    // backgrounds and the flashing.
    void ResizeStates(int count);

    // ---- Painting and panel record ----
    // The shown state's face, picture and text, and `label` over the corner.
    void Paint(QPainter* painter, const HButton& object, const StcAddr& label);
    // The states face (face code 2): value type, face style, the watched
    // word `watched`, state count and type, from V107 on the flashing
    // modes, colours, used flags and bits `flashingBits`, a face block per
    // state, the custom values and, from V105 on, the closing flag.
    // Panels before V105 take 255 states at most. `sameTexts` is what the
    // faces carry while every language uses the first text.
    void CompileStatesFace(QDataStream& s, const GraphicsItem& item, quint8 faceStyle, const StcRegTriple& watched,
                           const QList<StcRegTriple>& flashingBits, const RecordContext& context,
                           StateFace::PanelTexts sameTexts = StateFace::PanelTexts::FirstLanguage) const;
};

namespace MultiStateRows {

// The per-state flashing bits of a multi-state type, in use while the
// state flashes by its bit; they reach the panel, and so the collection,
// from V107 on.
template<typename Data>
AddressListRow<Data> FlashingBits(int slot)
{
    AddressListRow<Data> row{
        QT_TRANSLATE_NOOP("AddressRoles", "-状态"), QT_TRANSLATE_NOOP("AddressRoles", "闪烁-位控制闪烁"),
        [](const Data& d) { return d.StateCount(); },
        [](Data& d, int i) -> StcAddr& { return d.flashings[size_t(i)].bit; },
        [](const Data& d, int i, const AddressWalk& walk) {
            return d.flashings[size_t(i)].bitUsed && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(107));
        },
        slot, true};
    return row;
}

// The flashing bits of a lamp or button whose states all take state 0's
// face, its flashing included, while that is on: the address list edits
// the states' bits together.
template<typename Data>
AddressListRow<Data> LinkedFlashingBits(int slot)
{
    AddressListRow<Data> row = FlashingBits<Data>(slot);
    row.linked = [](const Data& d) { return bool(d.stateFaceAllSame); };
    return row;
}

// The flashing bits of a picture or message display, which the address
// list dialog's table names "状态0闪烁-位控制闪烁" (no dash before the state).
template<typename Data>
AddressListRow<Data> TableNamedFlashingBits(int slot)
{
    AddressListRow<Data> row = FlashingBits<Data>(slot);
    row.tableRolePrefix = QT_TRANSLATE_NOOP("AddressRoles", "状态");
    return row;
}

// The panel forms of every state's flashing bit (`d` an object of the
// table's type).
template<typename Data>
QList<StcRegTriple> FlashingForms(const AddressTable<Data>& table, const std::common_type_t<Data>& d, int slot,
                                  const RecordContext& context)
{
    QList<StcRegTriple> forms;
    for (int i = 0; i < d.StateCount(); ++i)
        forms << table.PanelForm(d, slot, i, context);
    return forms;
}

} // namespace MultiStateRows
