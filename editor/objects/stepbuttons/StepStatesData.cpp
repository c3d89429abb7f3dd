/*
 * Keeps the states of a stepping or radio button in parallel tables, draws them and writes their
 * part of the panel record. A state is an index shared by the faces, background brushes, values
 * and picture lists, so methods that add or remove a state have to change all of them together.
 * StateValue() turns the index into the register value, which the panel's list of custom values
 * and its warnings use. When compiling, head and face come from one method and the start of the
 * function block from another; both repeat the custom values.
 */
#include "stepbuttons/StepStatesData.h"

#include "common/AddrLabel.h"
#include "common/PanelRecord.h"
#include "GraphicsItem.h"
#include "HButton.h"
#include "RecordContext.h"
#include "StcTextLib.h"
#include "stepbuttons/StepCells.h"
#include "Utility.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPen>

namespace StepStatesDefaults {

const QColor CellGrey(224, 224, 224);

} // namespace StepStatesDefaults

StepStatesData::StepStatesData()
    : separatorBrush(Qt::black)
    , curBgBrush(Qt::white)
    , curTextColor(Qt::black)
{
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
    // Makes only faces and brushes; the loop below brings the values and picture lists to the same
    // three entries.
    ResizeStates(3);
    for (int state = 0; state < 3; ++state) {
        faces[size_t(state)].NameForState(state);
        stateValues << QString::number(state);
        imgList.paths << QString();
        imgList.svgFlags << faces[size_t(state)].picture.svg;
    }
}

// The pointers lead into the faces table itself, so they must not be kept across adding or
// removing states.
QList<StateFace*> StepStatesData::Faces()
{
    QList<StateFace*> list;
    for (StateFace& face : faces)
        list << &face;
    return list;
}

// True when the count is within its limits, each table has one entry per state and the current
// state exists.
bool StepStatesData::TablesHold() const
{
    const int n = StateCount();
    return n >= MinStates && n <= MaxStates && int(textBgBrushes.size()) == n && stateValues.size() == n
           && imgList.paths.size() == n && imgList.svgFlags.size() == n && curState < n;
}

// Replaces all faces and brushes with defaults instead of keeping the first ones. Values, picture
// lists and curState are left to the caller.
void StepStatesData::ResizeStates(int count)
{
    faces.assign(size_t(count), StateFace());
    textBgBrushes.assign(size_t(count), QBrush(StepStatesDefaults::CellGrey));
}

void StepStatesData::AppendState(bool shareFace, bool shareStyles, const StcTextLib* library)
{
    // The old count is the new state's index: after three states, the fourth gets k = 3, the value
    // "3" and library text 3.
    const int k = StateCount();
    StateFace face;
    if (shareStyles && !faces.empty()) {
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            face.styles[lang] = faces.front().styles[lang];
    }
    if (library) {
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            face.texts[lang] = library->Text(lang, k);
    } else {
        face.NameForState(k);
    }
    faces.push_back(face);
    textBgBrushes.push_back(shareFace && !textBgBrushes.empty() ? textBgBrushes.front()
                                                                 : QBrush(StepStatesDefaults::CellGrey));
    stateValues << QString::number(k);
    imgList.paths << QString();
    imgList.svgFlags << false;
}

// Each list is tested by itself, so tables of unequal length do not lead to removal from an empty
// one. The lower limit MinStates is not enforced here.
void StepStatesData::RemoveLastState()
{
    if (faces.empty())
        return;
    faces.pop_back();
    textBgBrushes.pop_back();
    if (!stateValues.isEmpty())
        stateValues.removeLast();
    if (!imgList.paths.isEmpty())
        imgList.paths.removeLast();
    if (!imgList.svgFlags.isEmpty())
        imgList.svgFlags.removeLast();
    // If the last of three states was current, curState goes from 2 to 1.
    if (curState >= StateCount())
        curState = quint8(qMax(0, StateCount() - 1));
}

void StepStatesData::TakeLibraryTexts(const StcTextLib& library)
{
    for (int state = 0; state < StateCount(); ++state) {
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            faces[size_t(state)].texts[lang] = library.Text(lang, state);
    }
}

void StepStatesData::ShareFaceOfState0()
{
    // With no state or only one the loop does not run, so front() is not called on an empty table.
    for (size_t state = 1; state < textBgBrushes.size(); ++state)
        textBgBrushes[state] = textBgBrushes.front();
}

void StepStatesData::ShareStylesOfState0()
{
    for (size_t state = 1; state < faces.size(); ++state) {
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            faces[state].styles[lang] = faces.front().styles[lang];
    }
}

// The result is 0 both for a real 0 and for a custom text that is no number; only ok tells them
// apart.
quint32 StepStatesData::StateValue(int state, bool* ok) const
{
    if (ok)
        *ok = true;
    switch (stateType) {
    case PowerOfTwo:
        // State 5 gives 32. Shifting a 32-bit value by 32 or more is undefined in C++, hence the
        // limit.
        return state < 32 ? quint32(1) << state : 0;
    case CustomValues: {
        bool number = false;
        const QString text = stateValues.value(state);
        // The register's width sets the limit: "70000" is a number for two words but fails for
        // one, which ends at 65535.
        const quint32 value = TwoWords() ? text.toUInt(&number) : text.toUShort(&number);
        if (ok)
            *ok = number;
        return number ? value : 0;
    }
    default:
        return quint32(state);
    }
}

// ---- Painting ----

void StepStatesData::Paint(QPainter* painter, const HButton& object, int spacing)
{
    const QRectF r = object.GetLocalRect();
    PaintCells(painter, object, StepCells::Cells(r, StateCount(), stateOrder, spacing));
    AddrLabel::Paint(painter, r, writeAddr, true);
}

void StepStatesData::PaintCells(QPainter* painter, const HButton& object, const QList<QRectF>& cells)
{
    // A language number beyond the table falls back to the first language.
    const int lang = marking.displayLang < MultiLang::MaxLangCount ? marking.displayLang : 0;
    for (int state = 0; state < StateCount(); ++state) {
        StateFace& face = faces[size_t(state)];
        const QRectF cell = cells.value(state);
        const bool current = state == curState;
        painter->setPen(QPen(separatorBrush.color(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(current ? curBgBrush : textBgBrushes[size_t(state)]);
        painter->drawRect(cell);
        if (!face.picture.path.isEmpty())
            object.DrawPicture(painter, cell, face.picture);
        // Works on a copy, so the current state's text colour does not get into the stored style.
        StcTextStyle style = face.styles[lang];
        if (current)
            style.color = curTextColor;
        object.DrawText(painter, cell, face.texts[lang], style);
    }
}

// ---- Panel record ----

void StepStatesData::WarnOnce(const QString& objectName, const RecordContext& context) const
{
    context.Warn(QCoreApplication::translate("StepStatesData",
                                             "%1：V105之前版本的触摸屏没有该控件，V102至V104的画面中不含它!")
                     .arg(objectName));
    PanelRecord::WarnPressTimeForOldPanels(minPressTime, objectName, context);
    if (stateType != CustomValues)
        return;
    // Names each unusable state separately; the value itself is written as 0 by
    // CompileCustomValues().
    for (int state = 0; state < StateCount(); ++state) {
        bool ok = false;
        StateValue(state, &ok);
        if (!ok)
            context.Warn(QCoreApplication::translate("StepStatesData", "%1：状态%2的自定义状态值“%3”不是%4，按0写入!")
                             .arg(objectName)
                             .arg(state)
                             .arg(stateValues.value(state), Utility::GetDataTypeName(dataType)));
    }
}

void StepStatesData::CompileHeadAndFace(QDataStream& s, const GraphicsItem& item, const StcRegTriple& write,
                                        const StcRegTriple& flashingBit, int spacing,
                                        const RecordContext& context) const
{
    // V105 and V106 count the press time in 10 ms; the first pass warned of a clamp.
    const quint8 pressTime = context.TargetAtLeast(107) ? minPressTime : quint8(qMin(int(minPressTime) * 10, 255));
    // The order of writes from here on is the record's format: head, conditions, face block, state
    // faces, custom values if used, and the spacing last.
    PanelRecord::WriteHead(s, item, pressTime, 0, needConfirm, autoCloseTime, context);
    conditions.CompileToPanel(s, true, context);
    s << qint8(17) << ValueType() << write << qint8(StateCount()) << qint8(stateType)
      << qint8(StepCells::LayoutFlags(stateOrder)) << curBgBrush << curTextColor;
    // Panels before 107 get a record without the flashing fields, so these must stay behind the
    // version test.
    if (context.TargetAtLeast(107))
        s << qint8(flashing.mode) << flashing.bitUsed << flashingBit;
    const StateFace::PanelTexts texts =
        marking.sameText ? StateFace::PanelTexts::FirstLanguage : StateFace::PanelTexts::EachLanguage;
    for (int state = 0; state < StateCount(); ++state) {
        // A cell is outlined in the separator's colour and filled solid.
        StateFace cell = faces[size_t(state)];
        // The face is a copy, so these panel settings do not alter the stored one.
        cell.borderBrush = separatorBrush;
        cell.bgStyle = 1;
        cell.textFlicker = 0;
        cell.CompileToPanel(s, textBgBrushes[size_t(state)], 0, item.GetWidth(), item.GetHeight(), texts, false);
    }
    if (stateType == CustomValues)
        CompileCustomValues(s);
    s << qint8(spacing);
}

void StepStatesData::CompileFunctionHead(QDataStream& s, qint8 functionCode, const StcRegTriple& write,
                                         const RecordContext& context) const
{
    s << functionCode << ValueType() << write;
    if (context.TargetAtLeast(107))
        s << triggerOnPress;
    // Type comes before count here, the reverse of the face block. With 5 states the step, first
    // and last that follow are 1, 0 and 4, in 32 or 16 bits by the register's width.
    s << qint8(stateType) << qint8(StateCount());
    // Step 1 between 0 and the last state.
    if (TwoWords())
        s << qint32(1) << qint32(0) << qint32(StateCount() - 1);
    else
        s << qint16(1) << qint16(0) << qint16(StateCount() - 1);
    if (stateType == CustomValues)
        CompileCustomValues(s);
}

void StepStatesData::CompileCustomValues(QDataStream& s) const
{
    // The count is always 32 bits wide, the values follow the register: three one-word values take
    // 4 + 6 = 10 bytes.
    s << quint32(StateCount());
    for (int state = 0; state < StateCount(); ++state) {
        // For one word StateValue() has already refused anything above 65535, so the narrowing
        // below loses nothing.
        const quint32 value = StateValue(state);
        if (TwoWords())
            s << value;
        else
            s << quint16(value);
    }
}
