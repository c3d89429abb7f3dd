/*
 * Holds the states shared by the multi-state objects and carries them to the project record, the
 * screen and the panel record. Faces, backgrounds, flashings and scrolls are parallel vectors
 * indexed by state, and the number of faces is the state count, so they have to grow and shrink
 * together. Custom values and pictures run alongside in lists of their own. On loading,
 * ResizeStates sizes the vectors before the record pieces fill them state by state.
 * CompileStatesFace writes a layout that depends on the target panel's version.
 */
#include "lamps/MultiStateData.h"

#include "common/AddrLabel.h"
#include "common/ObjectRecord.h"
#include "GraphicsItem.h"
#include "HButton.h"
#include "MultiLang.h"
#include "RecordContext.h"
#include "StreamRead.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QDataStream>

namespace MultiStateRecord {

// The panels before V105 count the states in one byte.
int PanelStateCount(int count, const RecordContext& context)
{
    // With 300 states a panel from 105 on gets all 300, an older one the first 255.
    return context.TargetAtLeast(105) ? count : qMin(count, 255);
}

} // namespace MultiStateRecord

MultiStateData::MultiStateData(const QStringList& pictures)
{
    readAddr.wordFlag = true;
    readAddr.regName = QStringLiteral("HW");
    readAddr.addrText = QStringLiteral("0");
    for (const QString& picture : pictures) {
        AppendState();
        faces.back().picture.path = picture;
    }
    // AppendState has already added an empty entry per state, so the list is reset before the real
    // paths and flags go in.
    ObjectRecord::ResetPictureList(imgList, {});
    for (const StateFace& face : faces) {
        imgList.paths << face.picture.path;
        imgList.svgFlags << face.picture.svg;
    }
}

// The pointers lead into the vector, so they hold only until a state is added or removed.
QList<StateFace*> MultiStateData::Faces()
{
    QList<StateFace*> list;
    for (StateFace& face : faces)
        list << &face;
    return list;
}

void MultiStateData::AppendState()
{
    // Read before the face is added, so k is the new state's own index: the fourth state gets 3 as
    // its number and custom value.
    const int k = StateCount();
    faces.emplace_back();
    faces.back().NameForState(k);
    bgBrushes.emplace_back(QColor(192, 192, 192), Qt::SolidPattern);
    flashings.emplace_back();
    scrolls.emplace_back();
    customValues << QString::number(k);
    imgList.paths << QString();
    imgList.svgFlags << false;
}

// Needs at least one state, as pop_back on an empty vector is undefined. The two lists of strings
// and flags are checked because they may hold fewer entries than there are states.
void MultiStateData::RemoveLastState()
{
    faces.pop_back();
    bgBrushes.pop_back();
    flashings.pop_back();
    scrolls.pop_back();
    if (!customValues.isEmpty())
        customValues.removeLast();
    if (!imgList.paths.isEmpty())
        imgList.paths.removeLast();
    if (!imgList.svgFlags.isEmpty())
        imgList.svgFlags.removeLast();
}

// ---- Project record ----

void MultiStateData::ResizeStates(int count)
{
    // Replaces every entry, so nothing of the former states survives, even when the count stays
    // the same. Custom values and the picture list are not touched; StateValuesRecord evens out
    // the former after reading.
    faces.assign(size_t(count), StateFace());
    bgBrushes.assign(size_t(count), QBrush());
    flashings.assign(size_t(count), FaceFlashing());
    scrolls.assign(size_t(count), StateScroll());
}

const RecordLayout<MultiStateData>& MultiStateData::StateValuesRecord()
{
    using Layout = RecordLayout<MultiStateData>;
    static const Layout layout = {
        Layout::Value(&MultiStateData::stateType),
        Layout::Value(&MultiStateData::customValues),
        Layout::OnRead([](MultiStateData& d, const RecordContext&) {
            // Relies on the state count being loaded already. With five states and three stored
            // values, "3" and "4" are added; with seven stored values the last two are dropped.
            while (d.customValues.size() < d.StateCount())
                d.customValues << QString::number(d.customValues.size());
            while (d.customValues.size() > d.StateCount())
                d.customValues.removeLast();
        }),
    };
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::MarkingRecord()
{
    using Layout = RecordLayout<MultiStateData>;
    // The marking is stored in two pieces because the flag for equal text styles lies between them
    // in the record.
    static const Layout layout = {
        Layout::Block(TextMarking::LanguageRecord(), &MultiStateData::marking),
        Layout::Value(&MultiStateData::stateTextPropAllSame),
        Layout::Block(TextMarking::LibraryRecord(), &MultiStateData::marking),
    };
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::TextsRecord()
{
    static const RecordLayout<MultiStateData> layout = {StateFace::AllTextsRecord(&MultiStateData::faces)};
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::WholeTextsRecord()
{
    static const RecordLayout<MultiStateData> layout = {RecordLayout<MultiStateData>::Custom(
        [](QDataStream& s, const MultiStateData& d) { StateFace::WriteAllTexts(s, d.faces); },
        [](QDataStream& s, MultiStateData& d, const RecordContext&) {
            QStringList texts;
            StreamRead::ReadStringList(s, texts);
            // Tested before any face changes, so a refused list leaves the texts as they were. The
            // list runs state by state: with six languages, three states need 18 texts and entry 7
            // is state 1's second text. Surplus texts are ignored.
            if (s.status() != QDataStream::Ok || texts.size() < d.StateCount() * MultiLang::MaxLangCount)
                return false;
            int i = 0;
            for (StateFace& face : d.faces) {
                for (QString& text : face.texts)
                    text = texts.at(i++);
            }
            return true;
        })};
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::StylesRecord()
{
    static const RecordLayout<MultiStateData> layout = {
        RecordLayout<MultiStateData>::EachBlock(&MultiStateData::faces, StateFace::StylesRecord())};
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::PicturesRecord()
{
    static const RecordLayout<MultiStateData> layout = {
        RecordLayout<MultiStateData>::EachBlock(&MultiStateData::faces, StateFace::PictureRecord())};
    return layout;
}

const RecordLayout<MultiStateData>& MultiStateData::FlashingRecord()
{
    static const RecordLayout<MultiStateData> layout = {
        RecordLayout<MultiStateData>::EachBlock(&MultiStateData::flashings, FaceFlashing::Record())};
    return layout;
}

void MultiStateData::NoteLostFonts(const QString& lostFontText, const QString& objectName,
                                   const RecordContext& context) const
{
    StateFace::NoteLostFontsOfStates(faces, lostFontText, objectName, context);
}

// ---- Painting and panel record ----

void MultiStateData::Paint(QPainter* painter, const HButton& object, const StcAddr& label)
{
    const QRectF r = object.GetLocalRect();
    // A curState past the end paints the last state: 5 with three states gives index 2. At least
    // one state must exist.
    const size_t shown = size_t(qMin(int(curState), StateCount() - 1));
    StateFace& face = faces[shown];
    face.Paint(painter, object, r, bgBrushes[shown], marking.displayLang);
    AddrLabel::Paint(painter, r, label, face.bgStyle != 0);
}

void MultiStateData::CompileStatesFace(QDataStream& s, const GraphicsItem& item, quint8 faceStyle,
                                       const StcRegTriple& watched, const QList<StcRegTriple>& flashingBits,
                                       const RecordContext& context, StateFace::PanelTexts sameTexts) const
{
    const int n = StateCount();
    s << qint8(2) << qint8(UtilityHMI::DataTypeToValueType(dataType)) << qint8(faceStyle) << watched;
    // The count written must equal the number of face blocks that follow, so both are limited
    // alike.
    const int written = MultiStateRecord::PanelStateCount(n, context);
    if (context.TargetAtLeast(105))
        s << qint16(n);
    else
        s << quint8(written);
    s << qint8(stateType);
    // Every target that gets this part also takes the full count, so n matches the face blocks
    // here. `flashingBits` has no count of its own in the stream and must therefore hold exactly
    // one entry per state.
    if (context.TargetAtLeast(107)) {
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << qint8(flashing.mode);
        for (const StateFace& face : faces)
            s << face.fgColor;
        s << qint32(n);
        for (const FaceFlashing& flashing : flashings)
            s << flashing.bitUsed;
        for (const StcRegTriple& bit : flashingBits)
            s << bit;
    }
    // `sameTexts` matters only while all languages share one text; otherwise each face carries the
    // text of every language.
    const StateFace::PanelTexts texts =
        marking.sameText ? sameTexts : StateFace::PanelTexts::EachLanguage;
    for (int i = 0; i < written; ++i)
        faces[size_t(i)].CompileToPanel(s, bgBrushes[size_t(i)], faceStyle, item.GetWidth(), item.GetHeight(), texts,
                                        false);
    if (stateType == CustomValues) {
        // A text that is no number of the word's width counts as 0. The
        // panel reads the values as wide as the register it watches, a
        // 16-bit BCD or signed one too.
        const bool narrow = Utility::GetRegCount(dataType) == 1;
        // For a one-register type "70000" does not fit 16 bits and is written as 0, while a wider
        // type keeps it. A negative text such as "-1" gives 0 in both cases.
        s << qint32(customValues.size());
        for (const QString& value : customValues) {
            if (narrow)
                s << value.toUShort();
            else
                s << value.toUInt();
        }
    }
    if (context.TargetAtLeast(105))
        s << false;
}
