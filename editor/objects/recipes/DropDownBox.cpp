/*
 * Holds, draws and compiles a drop-down list whose rows are the options followed by one error row.
 * A row has a value and a text per language, so values and the list of each language must be
 * equally long, and optionIndex is that length minus two. SetOptionIndex changes the length,
 * MakeListsHold restores the rule from the values, and ListsHold tests it. CompileToPanel and
 * FontTexts both take their languages from PanelLanguages(), so the fonts are told of the same
 * texts that are sent.
 */
#include "recipes/DropDownBox.h"

#include "common/AddrLabel.h"
#include "common/PanelRecord.h"
#include "FontTextSink.h"
#include "ObjectTypeRegistry.h"
#include "PanelFormat.h"
#include "RecordContext.h"
#include "StcTextLib.h"
#include "Utility.h"
#include "UtilityHMI.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QVariant>

namespace DropDownBoxRecord {

// The panel's object kind.
constexpr qint8 Kind = 2;
// The error row's value: no number, written as 0.
const QString ErrorValue = QStringLiteral(" ");

} // namespace DropDownBoxRecord

DropDownBoxData::DropDownBoxData()
    : reservedBrush(Qt::black)
    , values{QStringLiteral("0"), DropDownBoxRecord::ErrorValue}
{
    writeAddr.wordFlag = true;
    writeAddr.regName = QStringLiteral("HW");
    writeAddr.addrText = QStringLiteral("0");
    errInformAddr.wordFlag = true;
    // Two texts per language, to match the two values above.
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        texts[lang] = QStringList{NewRowText(lang, 0), NewRowText(lang, 1)};
}

// The first language numbers its rows; the others name the language on each row, so language 1
// gives "Lang2" throughout.
QString DropDownBoxData::NewRowText(int lang, int row)
{
    return lang == 0 ? QString::number(row) : QStringLiteral("Lang%1").arg(lang + 1);
}

// Resizes the rows to index + 1 options and the error row. From a new object's values "0" and " ",
// index 2 wants 4 rows: the old error row becomes "1", then "2" and a new " " are added.
void DropDownBoxData::SetOptionIndex(int index, const StcTextLib* library)
{
    // Clamped first, since both the stored index and the row count are derived from it.
    index = qBound(0, index, MaxOptions - 1);
    const int wanted = index + 2;
    const int had = values.size();
    optionIndex = quint8(index);
    // Only the value of the former error row changes; its texts stay and now belong to the new
    // option.
    if (wanted > had) {
        // the former error row becomes an option of its own number
        if (had > 0)
            values[had - 1] = QString::number(had - 1);
        for (int row = had; row < wanted; ++row)
            values << (row == wanted - 1 ? DropDownBoxRecord::ErrorValue : QString::number(row));
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
            QStringList& list = texts[lang];
            // Runs on each list's own length, so a language that was shorter than the others is
            // filled up as well. With a library, rows beyond its states get a blank.
            while (list.size() < wanted) {
                const int row = list.size();
                if (library)
                    list << (row < library->stateCount ? library->Text(lang, row) : QStringLiteral(" "));
                else
                    list << NewRowText(lang, row);
            }
        }
    } else if (wanted < had) {
        values = values.mid(0, wanted);
        // The last row kept was an option until now. Going from "0", "1", "2", " " to index 0
        // keeps "0" and "1", and the "1" turns into the error row, with its texts unchanged.
        values[wanted - 1] = DropDownBoxRecord::ErrorValue;
    }
    // Done outside the branches, so lists that are too long are cut even when the number of rows
    // stays the same.
    for (QStringList& list : texts) {
        if (list.size() > wanted)
            list = list.mid(0, wanted);
    }
    // The caption is a stored copy of the first row in the first language and has to follow the
    // texts; value(0) gives an empty string if there is no row.
    firstCaption = texts[0].value(0);
}

// Replaces the texts of all rows, the error row included, and leaves the values and the number of
// rows alone.
void DropDownBoxData::TakeLibraryTexts(const StcTextLib& library)
{
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        QStringList list;
        for (int row = 0; row < RowCount(); ++row)
            list << library.Text(lang, row);
        texts[lang] = list;
    }
    firstCaption = texts[0].value(0);
}

// Takes the values as the measure: their number sets optionIndex, and the texts are then filled up
// or cut to it. Existing texts within that length are kept.
void DropDownBoxData::MakeListsHold()
{
    if (values.size() < 2) {
        // no option left: a new object's two rows
        const DropDownBoxData fresh;
        values = fresh.values;
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            texts[lang] = fresh.texts[lang];
    }
    // MaxOptions counts the options alone; the one added is the error row.
    if (values.size() > MaxOptions + 1)
        values = values.mid(0, MaxOptions + 1);
    // Five values are four options and the error row, so the index is 3. The steps above keep the
    // size at 2 or more, so this cannot go below 0.
    optionIndex = quint8(values.size() - 2);
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang) {
        QStringList& list = texts[lang];
        while (list.size() < values.size())
            list << NewRowText(lang, list.size());
        if (list.size() > values.size())
            list = list.mid(0, values.size());
    }
}

bool DropDownBoxData::ListsHold() const
{
    if (values.size() != RowCount())
        return false;
    for (const QStringList& list : texts) {
        if (list.size() != RowCount())
            return false;
    }
    return true;
}

DropDownBox::DropDownBox(const QRectF& rect, QGraphicsItem* parent)
    : ObjectClass(rect, parent)
{
    SetBrushColor(Qt::white);
}

const AddressTable<DropDownBoxData>& DropDownBox::Addresses()
{
    using Data = DropDownBoxData;
    using Row = AddressRow<Data>;
    using namespace AddressRows;
    // The panel writes the operator's choice and reads the register back
    // through the same triple.
    static const AddressTable<Data> table(
        {Strict<Data>({Row{QT_TRANSLATE_NOOP("AddressRoles", "-控制地址"),
                           [](Data& d) -> StcAddr& { return d.writeAddr; }, true,
                           [](const Data& d) { return WordRead(d.dataType); }, nullptr,
                           [](const Data&) { return true; }, WriteSlot, "lineControlAddr",
                           QT_TRANSLATE_NOOP("AddressRoles", "基本选项卡-控制地址"),
                           [](const Data& d, const AddressWalk&) {
                               // One register range is used twice, so it is reported both as
                               // written and as read, with the length of the data type.
                               const quint8 words = quint8(Utility::GetRegCount(d.dataType));
                               return QList<AddressUse>{AddressUse{AddressUse::Write, words, false},
                                                        AddressUse{AddressUse::Read, words, false}};
                           }},
                       // stored and listed, never sent to the panel: no field of the dialog edits it
                       Row{QT_TRANSLATE_NOOP("AddressRoles", "-错误通知地址"),
                           [](Data& d) -> StcAddr& { return d.errInformAddr; }, false,
                           [](const Data&) { return BitRead(); },
                           [](const Data& d, const AddressWalk&) { return d.errInformOn; }, nullptr, -1, "", "",
                           [](const Data&, const AddressWalk&) {
                               return QList<AddressUse>{AddressUse{AddressUse::Write, 1, false}};
                           }}}),
         Strict(TouchNamedInList(TouchConditions<Data>())), Strict<Data>({DisplayCondition<Data>()})});
    return table;
}

// The entries are the stored order, so moving or dropping one would misread existing records. That
// is why the reserved fields keep their places.
const RecordLayout<DropDownBox>& DropDownBox::Record()
{
    using Layout = RecordLayout<DropDownBox>;
    static const Layout layout = {
        ObjectRecord::HeadRecord<DropDownBox>(),
        Layout::Value(&DropDownBox::reservedBrush),
        Layout::Value(&DropDownBox::m_Brush),
        Layout::Value(&DropDownBox::reservedColour),
        Layout::Value(&DropDownBox::reservedByte),
        Layout::Value(&DropDownBox::firstCaption),
        Layout::Value(&DropDownBox::optionIndex),
        Layout::Value(&DropDownBox::dataType),
        Layout::Value(&DropDownBox::writeAddr),
        Layout::Value(&DropDownBox::rowsShown),
        Layout::Block(TextMarking::Record(), &DropDownBox::marking),
        Layout::Block(StateFace::StylesRecord(), &DropDownBox::face),
        Layout::Value(&DropDownBox::values),
        Layout::Each(&DropDownBox::texts),
        Layout::Value(&DropDownBox::errInformOn),
        Layout::Value(&DropDownBox::errInformValue),
        Layout::Value(&DropDownBox::errInformAddr),
        Layout::Block(ObjectConditions::TouchRecord(), &DropDownBox::conditions),
        Layout::Block(ObjectConditions::InformRecord(), &DropDownBox::conditions),
        Layout::Block(ObjectConditions::DisplayRecord(), &DropDownBox::conditions),
        Layout::Marker(ObjectRecord::EndMarker),
    };
    return layout;
}

// The cast relies on this operation being called with a DropDownBox only. Without a library from
// relink the present texts stay.
void DropDownBox::AddOwnOperations(ObjectType& operations)
{
    operations.textLibUpdate = [](QGraphicsItem* item, const ObjectType::TextLibRelink& relink) {
        auto* box = static_cast<DropDownBox*>(item);
        const StcTextLib* lib = relink(box->marking.useTextLib, box->marking.textLibIndex, box->marking.textLibName);
        if (lib)
            box->TakeLibraryTexts(*lib);
    };
}

void DropDownBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF r = GetLocalRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    painter->setPen(QPen(QBrush(QColor(127, 157, 185)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_Brush);
    painter->drawRect(r);

    const QColor arrow(100, 100, 100);
    painter->setBrush(QBrush(arrow, Qt::SolidPattern));
    painter->setPen(QPen(QBrush(arrow), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The arrow's corners are fractions of the box and scale with it: at 400 by 200 they lie at
    // (340, 104), (356, 120) and (372, 104), a small triangle pointing down near the right edge.
    const QPointF points[3] = {QPointF(x + w * 340 / 400, y + h * 104 / 200),
                               QPointF(x + w * 356 / 400, y + h * 120 / 200),
                               QPointF(x + w * 372 / 400, y + h * 104 / 200)};
    painter->drawPolygon(points, 3, Qt::OddEvenFill);

    // A stored language outside the range would index past the arrays, so it falls back to the
    // first one.
    const int lang = marking.displayLang < MultiLang::MaxLangCount ? marking.displayLang : 0;
    const StcTextStyle& style = face.styles[lang];
    // The colour comes from the start language and not from the one displayed, as the panel also
    // gets a single text colour, that of the start language.
    painter->setPen(face.styles[StateFace::StartLanguage()].color);
    QFont font = style.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    painter->setFont(font);
    // The closed box shows its first row.
    painter->drawText(r, style.alignment, texts[lang].value(0));

    AddrLabel::Paint(painter, r, writeAddr, true);
}

// With one text for all languages only the first list is sent, whatever the number of panel
// languages.
int DropDownBox::PanelLanguages() const
{
    return marking.sameText ? 1 : StateFace::PanelLanguageCount();
}

int DropDownBox::CompileToPanel(QDataStream& s, const RecordContext& context) const
{
    s << qint8(PanelFormat::ObjectMarker) << DropDownBoxRecord::Kind << PanelRecord::PanelRect(*this);
    s << Addresses().PanelForm(*this, WriteSlot, context);
    QList<QStringList> panelTexts;
    QList<QFont> fonts;
    // Texts and fonts are filled in step, so entry n of both lists belongs to the same language.
    for (int lang = 0; lang < PanelLanguages(); ++lang) {
        panelTexts << texts[lang];
        fonts << face.PanelFont(lang);
    }
    s << panelTexts << fonts;
    // the error row's value is no number and goes as 0 without a word
    QList<QVariant> panelValues;
    for (int row = 0; row < values.size(); ++row) {
        // The error row is known by its position as the last one, not by its value. For a new
        // object "0" goes through ValueVariant and " " through the plain conversion.
        if (row == values.size() - 1)
            panelValues << UtilityHMI::ValueTextToVariant(dataType, values.at(row));
        else
            panelValues << PanelRecord::ValueVariant(dataType, values.at(row), ObjectName(),
                                                     QT_TRANSLATE_NOOP("PanelRecord", "选项数值"), context);
    }
    s << panelValues << qint8(rowsShown);
    // Both colours go as text in the form #rrggbb, which carries no transparency.
    s << m_Brush.color().name() << face.styles[StateFace::StartLanguage()].color.name();
    conditions.CompileToPanel(s, true, context);
    return 0;
}

void DropDownBox::FontTexts(FontTextSink& sink) const
{
    // the panel's box elides a text too wide for it with dots
    for (int lang = 0; lang < PanelLanguages(); ++lang)
        sink.AddText(face.PanelFont(lang), QLatin1Char('.') + texts[lang].join(QString()));
}
