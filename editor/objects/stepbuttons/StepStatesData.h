#pragma once
#include "common/AddressTable.h"
#include "common/FaceFlashing.h"
#include "common/ObjectConditions.h"
#include "common/ObjectRecord.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "RecordLayout.h"
#include "StcAddr.h"
#include "StcImgList.h"
#include "StcRegTriple.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QStringList>

#include <vector>

class GraphicsItem;
class HButton;
class QDataStream;
class QPainter;
struct RecordContext;
struct StcTextLib;

// What the stepping button and the radio button keep alike: 2 to 32 states
// drawn side by side, each with its cell background, its texts and text
// styles per language and its picture, the current state's own background
// and text colour, the register they write and watch, how a state's value
// is formed (its number, 2 to the power of it, or a custom value), the text
// marking, the confirmation, the conditions, the flashing and the picture
// list.
//
// The per-state parts are vectors that hold one entry per state, the faces'
// texts and styles six per state (one per language); the dialog keeps them
// so whenever the count changes (AppendState, RemoveLastState).
struct StepStatesData
{
    // How a state's value is formed.
    enum StateType : quint8 { StateNumber = 0, PowerOfTwo = 1, CustomValues = 2 };
    static constexpr int MinStates = 2;
    static constexpr int MaxStates = 32;
    // 2 to the power of a state number fits 16 bits up to state 15.
    static constexpr int MaxPowerStates = 16;
    // The flashing modes: none, the whole button, the current cell.
    enum FlashingMode : quint8 { NoFlashing = 0, WholeFlashing = 1, CurrentFlashing = 2 };

    // Three states with the defaults of a new button.
    StepStatesData();

    quint8 curState = 0;                     // the state the editor draws as current
    quint8 stateOrder = 0;                   // 0 left to right, 1 right to left, 2 top to bottom, 3 bottom to top
    QBrush separatorBrush;                   // its colour outlines the cells
    QBrush curBgBrush;                       // the current state's background
    QColor curTextColor;                     // the current state's text colour
    std::vector<StateFace> faces;            // texts, text styles and picture of each state
    std::vector<QBrush> textBgBrushes;       // each state's background when it is not current
    bool stateFaceAllSame = false;           // the dialog gives every state state 0's background
    quint8 dataType = 0;                     // 0 16-bit, 1 32-bit unsigned
    StcAddr writeAddr;                       // word address
    bool reservedFlag = true;                // stored and read back only
    quint8 stateType = StateNumber;
    QStringList stateValues;                 // one unsigned decimal text per state
    TextMarking marking;                     // display language, first language for all, text library
    bool stateTextPropAllSame = false;       // the dialog gives every state state 0's text styles
    bool needConfirm = false;
    quint8 autoCloseTime = 10;               // seconds, 1 to 99
    ObjectConditions conditions;
    quint8 minPressTime = 0;                 // units of 100 ms, 0 to 70
    FaceFlashing flashing;                   // FlashingMode, and the bit that allows it
    bool triggerOnPress = true;
    StcImgList imgList;

    int StateCount() const { return int(faces.size()); }
    QList<StateFace*> Faces();
    int ShownState() const { return curState; }
    void ShowState(int wanted) { curState = quint8(qBound(0, wanted, StateCount() - 1)); }
    // Whether every per-state list holds one entry per state.
    bool TablesHold() const;

    // A state appended as the dialog grows the count: no picture, its number
    // as its value, state 0's text styles (`shareStyles`) or the default
    // ones, state 0's background (`shareFace`) or light grey, and the texts
    // of `library` for its state (six empty ones beyond the library's
    // states), else its number and placeholders.
    void AppendState(bool shareFace, bool shareStyles, const StcTextLib* library);
    void RemoveLastState();
    // Every state's texts from `library` (empty beyond its states).
    void TakeLibraryTexts(const StcTextLib& library);
    // Every state the background, or the text styles, of state 0.
    void ShareFaceOfState0();
    void ShareStylesOfState0();

    // The value of state `state` in the width of the data type; a custom
    // value that is no unsigned number of that width gives 0 and `ok` false.
    quint32 StateValue(int state, bool* ok = nullptr) const;
    // A value of two registers. Only 16-bit and 32-bit unsigned are offered;
    // another stored type keeps its own width, so that the panel reads and
    // writes as many words as the address check and the read blocks count.
    bool TwoWords() const { return Utility::GetRegCount(dataType) == 2; }
    // The panel's value type: 0 (16-bit) or 2 (32-bit unsigned).
    qint8 ValueType() const { return TwoWords() ? 2 : 0; }

    // ---- Project record pieces ----
    // Shown state, state count (2..32, else the stream is damaged), order
    // and the three colours; a shown state beyond the states refuses the
    // record.
    template<typename Object>
    static RecordLayout<Object> HeadPart();
    // From the per-state backgrounds to act on press, with the lost-font
    // rows of `lostChinese`, `lostEnglish` naming the object by its warning
    // name.
    template<typename Object>
    static RecordLayout<Object> StatesPart(const char* lostChinese, const char* lostEnglish);
    void ResizeStates(int count);
    // After the picture list: one path and one SVG flag per state (a list a
    // damaged record left short takes the states' own pictures).
    template<typename Object>
    static RecordLayout<Object> FitPictureList();

    // ---- Painting and panel record ----
    // The cells (`spacing` for the radio button's gaps), then the address
    // label over the corner.
    void Paint(QPainter* painter, const HButton& object, int spacing);
    // The whole record of a button with `functionCode`; `spacing` is the
    // cell spacing; `tail` writes what the function has after the values.
    // Nothing for targets before V105.
    template<typename Object, typename Tail>
    static void CompilePanel(QDataStream& s, const Object& object, qint8 functionCode, int spacing,
                             const RecordContext& context, Tail tail);
    // What the build says once, in its first pass: the button is left out
    // of the panels before V105, its press time is clamped for V105 and
    // V106, and its custom values that are no numbers of its width.
    void WarnOnce(const QString& objectName, const RecordContext& context) const;

    // The slots of the panel forms.
    enum Slot { WriteSlot, FlashingSlot };
    template<typename Data>
    static AddressTable<Data> AddressesOf();

private:
    // The face and the text of each state, the address label aside.
    void PaintCells(QPainter* painter, const HButton& object, const QList<QRectF>& cells);
    // The button head, the conditions and the states face.
    void CompileHeadAndFace(QDataStream& s, const GraphicsItem& item, const StcRegTriple& write,
                            const StcRegTriple& flashingBit, int spacing, const RecordContext& context) const;
    void CompileFunctionHead(QDataStream& s, qint8 functionCode, const StcRegTriple& write,
                             const RecordContext& context) const;
    void CompileCustomValues(QDataStream& s) const;
};

// ---- Templates ----

template<typename Object>
RecordLayout<Object> StepStatesData::HeadPart()
{
    using Layout = RecordLayout<Object>;
    const auto count = [](const Object& d) { return d.StateCount(); };
    const auto resize = [](Object& d, int n) { d.ResizeStates(n); };
    return {
        Layout::Value(&Object::curState),
        Layout::template Count<quint8>(count, resize, MinStates, MaxStates),
        Layout::Custom(nullptr,
                       [](QDataStream& s, Object& d, const RecordContext&) {
                           if (d.curState < d.StateCount())
                               return true;
                           s.setStatus(QDataStream::ReadCorruptData);
                           return false;
                       }),
        Layout::Value(&Object::stateOrder),
        Layout::Value(&Object::separatorBrush),
        Layout::Value(&Object::curBgBrush),
        Layout::Value(&Object::curTextColor),
    };
}

template<typename Object>
RecordLayout<Object> StepStatesData::StatesPart(const char* lostChinese, const char* lostEnglish)
{
    using Layout = RecordLayout<Object>;
    return {
        Layout::Each(&Object::textBgBrushes),
        Layout::Value(&Object::stateFaceAllSame),
        Layout::Value(&Object::dataType),
        Layout::Value(&Object::writeAddr),
        Layout::Value(&Object::reservedFlag),
        Layout::Value(&Object::stateType),
        Layout::Value(&Object::stateValues),
        // one value per state, whatever the record held
        Layout::OnRead([](Object& d, const RecordContext&) {
            while (d.stateValues.size() < d.StateCount())
                d.stateValues << QString::number(d.stateValues.size());
            while (d.stateValues.size() > d.StateCount())
                d.stateValues.removeLast();
        }),
        Layout::Block(TextMarking::LanguageRecord(), &Object::marking),
        Layout::Value(&Object::stateTextPropAllSame),
        Layout::Value(&Object::marking, &TextMarking::useTextLib),
        Layout::Value(&Object::marking, &TextMarking::textLibIndex),
        Layout::Value(&Object::marking, &TextMarking::textLibName),
        StateFace::AllTextsRecord<Object>(&Object::faces),
        Layout::Value(&Object::needConfirm),
        Layout::Value(&Object::autoCloseTime),
        Layout::EachBlock(&Object::faces, StateFace::StylesRecord()),
        Layout::OnRead([lostChinese, lostEnglish](Object& d, const RecordContext& context) {
            StateFace::NoteLostFontsOfStates(d.faces, ObjectRecord::LostFontText(lostChinese, lostEnglish),
                                             d.WarningName(), context);
        }),
        Layout::EachBlock(&Object::faces, StateFace::PictureRecord()),
        Layout::Block(ObjectConditions::TouchRecord(), &Object::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &Object::conditions),
        Layout::Value(&Object::minPressTime),
        Layout::Block(ObjectConditions::DisplayRecord(), &Object::conditions),
        Layout{
            Layout::Block(FaceFlashing::Record(), &Object::flashing),
            Layout::Value(&Object::triggerOnPress),
        }.Since("V107"),
    };
}

template<typename Object>
RecordLayout<Object> StepStatesData::FitPictureList()
{
    return RecordLayout<Object>::OnRead([](Object& d, const RecordContext&) {
        StcImgList& list = d.imgList;
        while (list.paths.size() > d.StateCount())
            list.paths.removeLast();
        while (list.svgFlags.size() > d.StateCount())
            list.svgFlags.removeLast();
        while (list.paths.size() < d.StateCount())
            list.paths << d.faces[size_t(list.paths.size())].picture.path;
        while (list.svgFlags.size() < d.StateCount())
            list.svgFlags << d.faces[size_t(list.svgFlags.size())].picture.svg;
    });
}

template<typename Object, typename Tail>
void StepStatesData::CompilePanel(QDataStream& s, const Object& object, qint8 functionCode, int spacing,
                                  const RecordContext& context, Tail tail)
{
    if (context.FirstPass())
        object.WarnOnce(object.ObjectName(), context);
    // The panels before V105 have neither the states face nor its functions.
    if (!context.TargetAtLeast(105))
        return;
    const auto& addresses = Object::Addresses();
    const StcRegTriple write = addresses.PanelForm(object, WriteSlot, context);
    const StepStatesData& data = object;
    data.CompileHeadAndFace(s, object, write, addresses.PanelForm(object, FlashingSlot, context), spacing, context);
    data.CompileFunctionHead(s, functionCode, write, context);
    tail(s);
}

template<typename Data>
AddressTable<Data> StepStatesData::AddressesOf()
{
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The panel reads the register for the state it shows and writes the
    // next state's value into it.
    return AddressTable<Data>(
        {Strict<Data>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-写入地址"),
                           [](Data& d) -> StcAddr& { return d.writeAddr; }, true,
                           [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                           [](const Data&) { return true; }, WriteSlot, "editWriteAddr",
                           QT_TRANSLATE_NOOP("AddressRoles", "写入地址"),
                           [](const Data& d, const AddressWalk&) {
                               return ReadAndWrite(quint8(Utility::GetRegCount(d.dataType)));
                           }}}),
         Strict(TouchConditions<Data>()), Strict<Data>({DisplayCondition<Data>()}),
         {Row{QT_TRANSLATE_NOOP("AddressRoles", "-闪烁-位控制闪烁"),
              [](Data& d) -> StcAddr& { return d.flashing.bit; }, false, [](const Data&) { return BitRead(); },
              [](const Data& d, const AddressWalk& walk) {
                  return d.flashing.mode != NoFlashing && d.flashing.bitUsed
                         && (walk.walker != AddressWalk::Collection || walk.TargetAtLeast(107));
              },
              nullptr, FlashingSlot, "", ""}}});
}
