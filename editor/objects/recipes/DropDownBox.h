#pragma once
#include "common/AddressTable.h"
#include "common/ObjectClass.h"
#include "common/ObjectConditions.h"
#include "common/StateFace.h"
#include "common/TextMarking.h"
#include "GraphicsRectItem.h"
#include "MultiLang.h"
#include "StcAddr.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

struct StcTextLib;

// The stored properties of a drop-down box, with their defaults. Its
// background is the object's own brush (white). The option lists hold one
// row per option and, last, the error row, whose text the panel shows while
// the register holds a value no option has.
struct DropDownBoxData
{
    DropDownBoxData();

    static constexpr int MaxOptions = 255;

    QBrush reservedBrush;                 // kept as stored, used by nothing
    QColor reservedColour = Qt::black;    // kept as stored, used by nothing
    qint8 reservedByte = 1;               // kept as stored, used by nothing
    QString firstCaption = QStringLiteral("0");   // the first language's text of option 0
    quint8 optionIndex = 0;               // options - 1, 0..254
    quint8 dataType = 0;                  // EnumDataType of the register: 16- or 32-bit unsigned
    StcAddr writeAddr;                    // word address shown and written
    quint8 rowsShown = 5;                 // rows the open list shows at once
    TextMarking marking;
    StateFace face;                       // only its six text styles: the options' look per language
    QStringList values;                   // one value text per row; the error row's is " "
    QStringList texts[MultiLang::MaxLangCount];   // one text per row, per language
    // The error notification: kept, listed and copied, never sent to the panel.
    bool errInformOn = false;
    bool errInformValue = true;
    StcAddr errInformAddr;
    ObjectConditions conditions;          // touch, notification and display

    QList<StateFace*> Faces() { return {&face}; }

    // The rows: the options and the error row.
    int RowCount() const { return int(optionIndex) + 2; }
    int ErrorRow() const { return RowCount() - 1; }
    // The default text of a new row `row` in language `lang`: its number
    // in the first language, "Lang2" ... "Lang6" in the others.
    static QString NewRowText(int lang, int row);
    // The option count set to `index` + 1 as the dialog's count choice
    // sets it: a growing list turns the error row into an option and adds
    // rows of their own numbers (from `library` when one is used, " "
    // beyond its states), a shrinking one drops rows from the end; the new
    // last row is the error row with the value " ".
    void SetOptionIndex(int index, const StcTextLib* library);
    // Every row's texts from `library` ("" beyond its states).
    void TakeLibraryTexts(const StcTextLib& library);
    // The lists made to hold exactly the rows of the option count, whatever
    // a stored project held: an empty list gives a new object's two rows,
    // a count that disagrees with the values follows the values.
    void MakeListsHold();
    // Whether every list holds one entry a row.
    bool ListsHold() const;
};

class DropDownBoxDlg;
class ObjectType;
class FontTextSink;

// The drop-down box: a closed combo box bound to one register. Picking an
// option on the panel writes its value; the box shows the option whose
// value the register holds, else the error row's text.
class DropDownBox : public ObjectClass<DropDownBox, DropDownBoxData, GraphicsRectItem>
{
public:
    enum { Type = ObjectTypeNumber::DropDownBox };
    using Dialog = DropDownBoxDlg;
    enum Slot { WriteSlot };

    explicit DropDownBox(const QRectF& rect, QGraphicsItem* parent = nullptr);

    // Its dialog previews it as a closed combo box, 100 x 20.
    static QRectF PreviewRect() { return QRectF(10, 50, 100, 20); }

    static const AddressTable<DropDownBoxData>& Addresses();
    // The project record after the type number, field by field.
    static const RecordLayout<DropDownBox>& Record();
    // The option texts follow their text library when it is edited.
    static void AddOwnOperations(ObjectType& operations);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Object kind 2, the same for every panel version.
    int CompileToPanel(QDataStream& s, const RecordContext& context) const override;
    // The option texts in the font of their language, as the panel gets them.
    void FontTexts(FontTextSink& sink) const;

private:
    // How many text lists and fonts the panel gets.
    int PanelLanguages() const;
};
