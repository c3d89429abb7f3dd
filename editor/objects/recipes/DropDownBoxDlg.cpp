/*
 * Edits a drop-down box's options and look: the slots write into Data() as the user acts, and
 * ShowTable and ShowFont put that data back on screen for the language shown. The constructor
 * repairs the lists, fills the combos, loads the widgets and only then connects the slots, so that
 * loading is not taken for editing. Option values are stored as typed and are parsed only in
 * Check, which stops at the first failure.
 */
#include "recipes/DropDownBoxDlg.h"

#include "DataTypes.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "MyTableWidgetItem.h"
#include "StcTextLib.h"
#include "TextLibSet.h"
#include "Utility.h"
#include "UtilityHMI.h"
#include "ui_dropdownboxdlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>

namespace DropDownBoxDialog {

// The data types a drop-down box offers.
const quint8 OfferedTypes[] = {DataType_UInt16, DataType_UInt32};

// Column indexes of tableValue. tableDataItemChanged takes an edit outside ValueColumn for a
// label.
enum Column { ValueColumn, LabelColumn };

} // namespace DropDownBoxDialog

DropDownBoxDlg::DropDownBoxDlg(const DropDownBox* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::DropDownBoxDlg)
{
    ui->setupUi(this);
    SetUpFrame("MeterAnimation");
    DropDownBoxData& d = Data();
    // a stored object whose lists disagree is shown as rows it really holds
    d.MakeListsHold();
    AddPage(ui->language)->Bind(&d.marking);
    // Choosing a library replaces the texts of the rows, so the table has to be filled again.
    AddPage(ui->library)->Bind(&d.marking, [this](const StcTextLib& library) {
        Data().TakeLibraryTexts(library);
        ShowTable();
    });
    ui->library->SetLibraryLocked({ui->language->SameTextBox()});
    UseConditions(&d.conditions);
    // Entry i reads i + 1, so the combo's index is optionIndex itself: 5 options are entry 4.
    for (int count = 1; count <= DropDownBoxData::MaxOptions; ++count)
        ui->cbStateNum->addItem(QString::number(count));
    // The type code travels as item data; LoadOwn finds the entry by it, and it need not equal the
    // entry's index.
    for (quint8 type : DropDownBoxDialog::OfferedTypes)
        ui->cbDataType->addItem(Utility::GetDataTypeName(type), type);
    ui->cbTextFont->addItems(g_InstalledFonts);
    ui->cbFontSize->addItems(g_FontSizeList);
    ui->tableValue->setColumnWidth(DropDownBoxDialog::ValueColumn, 100);
    ui->tableValue->setColumnWidth(DropDownBoxDialog::LabelColumn, 120);
    LoadOwn();
    Finish();
    // Connected last: the first addItem already moves cbStateNum from -1 to 0, and a connected
    // slot would answer with SetOptionIndex(0), cutting the box down to one option.
    ConnectOwn();
}

DropDownBoxDlg::~DropDownBoxDlg()
{
    delete ui;
}

void DropDownBoxDlg::LoadOwn()
{
    const DropDownBoxData& d = Data();
    Utility::SetBtnColor(ui->btnTextColor, d.face.styles[0].color);
    ColourButton(ui->btnBgColor, &Edit().brush);
    ui->cbStateNum->setCurrentIndex(d.optionIndex);
    // a data type the combo does not offer keeps its code; the combo shows its first
    ui->cbDataType->setCurrentIndex(qMax(0, ui->cbDataType->findData(d.dataType)));
    LoadAddressFields();
    if (d.writeAddr.addrText.isEmpty())
        ui->lineControlAddr->setFocus();
    ui->spinPDownNum->setValue(d.rowsShown);
    ShowLanguage();
}

void DropDownBoxDlg::ConnectOwn()
{
    connect(ui->btnTextColor, &QPushButton::clicked, this, &DropDownBoxDlg::btnTextColorClicked);
    connect(ui->cbStateNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DropDownBoxDlg::cbStateNumIndexChanged);
    connect(ui->cbDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DropDownBoxDlg::cbDataTypeIndexChanged);
    connect(ui->btnControlAddr, &QPushButton::clicked, this, &DropDownBoxDlg::btnControlAddrClicked);
    connect(ui->spinPDownNum, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DropDownBoxDlg::spinPDownNumValueChanged);
    connect(ui->tableValue, &QTableWidget::itemChanged, this, &DropDownBoxDlg::tableDataItemChanged);
    connect(ui->cbTextFont, &QComboBox::currentTextChanged, this, &DropDownBoxDlg::cbTextFontTextChanged);
    connect(ui->cbFontSize, &QComboBox::currentTextChanged, this, &DropDownBoxDlg::cbFontSizeTextChanged);
    connect(ui->language, &LanguageRow::languageChanged, this, &DropDownBoxDlg::ShowLanguage);
}

int DropDownBoxDlg::ShownLanguage() const
{
    // The result indexes both texts and face.styles, so a number at or past MaxLangCount falls
    // back to the first language.
    const int lang = Value().data.marking.displayLang;
    return lang < MultiLang::MaxLangCount ? lang : 0;
}

const StcTextLib* DropDownBoxDlg::UsedLibrary() const
{
    // The pointer leads into the project's own list, so use it at once and do not keep it. An
    // index outside the list counts as no library.
    const TextMarking& marking = Value().data.marking;
    if (!marking.useTextLib || !g_HMI || !g_HMI->textLibSet)
        return nullptr;
    const QList<StcTextLib>& libs = g_HMI->textLibSet->libs;
    return marking.textLibIndex >= 0 && marking.textLibIndex < libs.size() ? &libs.at(marking.textLibIndex) : nullptr;
}

void DropDownBoxDlg::ShowLanguage()
{
    ShowTable();
    ShowFont();
    Changed();
}

void DropDownBoxDlg::ShowTable()
{
    const DropDownBoxData& d = Data();
    const int lang = ShownLanguage();
    // Each cell set below would emit itemChanged and come back through tableDataItemChanged as if
    // the user had typed it.
    const QSignalBlocker quiet(ui->tableValue);
    QTableWidget* table = ui->tableValue;
    // With optionIndex 4 there are 6 rows: headers "0" to "4" for the options and "5 (error)" for
    // the last.
    table->setRowCount(d.RowCount());
    for (int row = 0; row < d.RowCount(); ++row) {
        const QString header =
            row == d.ErrorRow() ? QString::number(row) + tr(" (error)") : QString::number(row);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(header));
        table->setItem(row, DropDownBoxDialog::ValueColumn, new MyTableWidgetItem(d.values.value(row)));
        table->setItem(row, DropDownBoxDialog::LabelColumn, new MyTableWidgetItem(d.texts[lang].value(row)));
    }
}

// A family not installed here or a size the list lacks is shown as stored
// and kept through OK.
void DropDownBoxDlg::ShowFont()
{
    const QFont& font = Data().face.styles[ShownLanguage()].font;
    // A change in either combo emits currentTextChanged, whose slot would write the shown entry
    // back into the style.
    const QSignalBlocker quietFont(ui->cbTextFont);
    const QSignalBlocker quietSize(ui->cbFontSize);
    DialogKit::ShowEntry(ui->cbTextFont, font.family());
    DialogKit::ShowEntry(ui->cbFontSize, QString::number(font.pixelSize()));
}

void DropDownBoxDlg::btnTextColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(this, ui->btnTextColor, &colour))
        return;
    // The colour goes to the styles of all languages, while family and size are set for the shown
    // language alone.
    for (StcTextStyle& style : Data().face.styles)
        style.color = colour;
    Changed();
}

void DropDownBoxDlg::cbStateNumIndexChanged(int index)
{
    if (index < 0)
        return;
    // The index is the count less one: 2 means 3 options and 4 rows. The library is passed along
    // so that added rows get its texts, and the table is refilled because the error row has moved.
    Data().SetOptionIndex(index, UsedLibrary());
    ShowTable();
    Changed();
}

void DropDownBoxDlg::cbDataTypeIndexChanged(int index)
{
    if (index < 0)
        return;
    // Values already typed are not converted to the new type; CheckValues judges them against it
    // on OK.
    Data().dataType = quint8(ui->cbDataType->currentData().toUInt());
}

void DropDownBoxDlg::btnControlAddrClicked()
{
    PickAddressFor(ui->lineControlAddr);
}

void DropDownBoxDlg::spinPDownNumValueChanged(int value)
{
    Data().rowsShown = quint8(value);
}

void DropDownBoxDlg::tableDataItemChanged(QTableWidgetItem* item)
{
    DropDownBoxData& d = Data();
    const int row = item->row();
    if (row < 0 || row >= d.RowCount())
        return;
    if (item->column() == DropDownBoxDialog::ValueColumn) {
        // Stored unparsed, so a half-finished or wrong number may stand here until OK.
        d.values[row] = item->text();
        return;
    }
    d.texts[ShownLanguage()][row] = item->text();
    // firstCaption mirrors option 0 in the first language. It is taken afresh after a label edit
    // in whichever language, which changes nothing unless that very cell was edited.
    d.firstCaption = d.texts[0].value(0);
    Changed();
}

void DropDownBoxDlg::cbTextFontTextChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    Data().face.styles[ShownLanguage()].font.setFamily(text);
    Changed();
}

void DropDownBoxDlg::cbFontSizeTextChanged(const QString& text)
{
    // toInt gives 0 for text that is no number, so such text leaves the stored size alone.
    const int size = text.toInt();
    if (size <= 0)
        return;
    Data().face.styles[ShownLanguage()].font.setPixelSize(size);
    Changed();
}

// ---- OK ----

void DropDownBoxDlg::ReadChoices(DropDownBoxData& data) const
{
    // the register is checked against the type the combo shows
    data.dataType = quint8(ui->cbDataType->currentData().toUInt());
}

bool DropDownBoxDlg::CheckValues(QString* failure) const
{
    const DropDownBoxData& d = Value().data;
    // Stops before the error row, whose value " " would not parse as a number. at(row) relies on
    // the lists holding one entry a row, which MakeListsHold sets up in the constructor.
    for (int row = 0; row < d.ErrorRow(); ++row) {
        if (!UtilityHMI::ParseValueText(d.dataType, d.values.at(row))) {
            *failure = tr("选项选项卡-第%1项的数值“%2”不是%3!")
                           .arg(row)
                           .arg(d.values.at(row), Utility::GetDataTypeName(d.dataType));
            return false;
        }
    }
    return true;
}

bool DropDownBoxDlg::Check(QString* failure)
{
    // The && chain ends at the first check that fails, so failure carries one message, that of the
    // earliest check in this order.
    return CheckAddressFields(failure) && CheckValues(failure) && CheckConditionAddresses(failure)
           && CheckNotificationValue(failure);
}
