/*
 * Fills the form from a component, lets the user change copies of its names and address, and
 * writes everything back when OK passes. The type box drives the rest: its entry index leads
 * through TypeEntries to a data type, and RulesOf gives that type its formats and default digits,
 * which ApplyDataType puts into the widgets. The constructor and later type changes both go
 * through ApplyDataType. The address gets the recipe-memory test after picking and again at OK,
 * through RecipePartRules.
 */
#include "RecipePartDlg.h"
#include "ui_recipepartdlg.h"

#include "AddressFields.h"
#include "DataTypes.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "RecipePartRules.h"
#include "StcRecipePart.h"
#include "UiService.h"
#include "Utility.h"

namespace RecipePartForm {

// The type box's entries: every type a component may have (never a bit).
struct TypeEntry
{
    quint8 dataType;
    const char* name;
};
// The order here is the order of the box, and DataTypeOfEntry turns a box index straight back into
// a type, so the box must be filled from this table without sorting or gaps.
const TypeEntry TypeEntries[] = {
    {DataType_UInt16, QT_TRANSLATE_NOOP("RecipePartDlg", "16位正整数")},
    {DataType_UInt32, QT_TRANSLATE_NOOP("RecipePartDlg", "32位正整数")},
    {DataType_Int16, QT_TRANSLATE_NOOP("RecipePartDlg", "16位整数")},
    {DataType_Int32, QT_TRANSLATE_NOOP("RecipePartDlg", "32位整数")},
    {DataType_Bcd16, QT_TRANSLATE_NOOP("RecipePartDlg", "16位BCD正整数")},
    {DataType_Bcd32, QT_TRANSLATE_NOOP("RecipePartDlg", "32位BCD正整数")},
    {DataType_Float, QT_TRANSLATE_NOOP("RecipePartDlg", "32位浮点数")},
    {DataType_String, QT_TRANSLATE_NOOP("RecipePartDlg", "ASCII字符串")},
};
constexpr int EntryCount = int(sizeof TypeEntries / sizeof TypeEntries[0]);

// The display formats a type offers, its digits and its fraction digits.
struct TypeRules
{
    QList<quint8> formats;   // EnumShowFormat; ASCII has none
    int totalDigits;
    int fracDigits;
};

// The first format is the one preselected after a type change. A float, for example, starts with 7
// digits, 3 of them fractional.
TypeRules RulesOf(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {{ShowFormat_UDec32, ShowFormat_Hex32, ShowFormat_Oct32}, 10, 0};
    case DataType_Int16:
        return {{ShowFormat_Dec16}, 5, 0};
    case DataType_Int32:
        return {{ShowFormat_Dec32}, 10, 0};
    case DataType_Bcd16:
        return {{ShowFormat_UDec16}, 4, 0};
    case DataType_Bcd32:
        return {{ShowFormat_UDec32}, 8, 0};
    case DataType_Float:
        return {{ShowFormat_Float}, 7, 3};
    case DataType_String:
        return {{}, 10, 0};
    // The 16-bit unsigned type lands here, and so does a type the table does not list.
    default:
        return {{ShowFormat_UDec16, ShowFormat_Hex16, ShowFormat_Oct16}, 5, 0};
    }
}

// The showType of an ASCII component, which has no display format.
constexpr quint8 NoFormat = 0xFF;

} // namespace RecipePartForm

RecipePartDlg::RecipePartDlg(StcRecipePart* part, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::RecipePartDlg)
    , m_Part(part)
    , m_Addr(part->dataAddr)
{
    using namespace RecipePartForm;
    ui->setupUi(this);
    DialogKit::Prepare(this);
    // Each language gets its own working copy, so switching languages or cancelling leaves the
    // component's names alone.
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        m_Names[lang] = part->names[lang];

    if (g_HMI)
        ui->cbLang->addItems(g_HMI->multiLang->UsedNames());
    ui->cbLang->setCurrentIndex(0);
    ui->editPartName->setText(m_Names[0]);

    // A stored type that is missing from the table falls back to the first entry.
    int entry = 0;
    for (int i = 0; i < EntryCount; ++i) {
        ui->cbPartDataType->addItem(tr(TypeEntries[i].name));
        if (TypeEntries[i].dataType == part->dataType)
            entry = i;
    }
    ui->cbPartDataType->setCurrentIndex(entry);
    // This must come before the stored digits and format are set, because it overwrites both with
    // the type's defaults. The change signals are connected further down, so nothing has called it
    // yet.
    ApplyDataType(entry);
    ui->spinTotalDigits->setValue(part->totalDigits);
    // The limit is raised or lowered before the value, since a spin box clamps what it is given: 7
    // total digits allow up to 6 fraction digits. The slot that normally keeps this limit is not
    // connected yet.
    ui->spinFracDigits->setMaximum(part->totalDigits - 1);
    ui->spinFracDigits->setValue(part->fracDigits);
    // A stored format the type does not offer gives -1, and the first format chosen by
    // ApplyDataType stays.
    const int format = ui->cbPartShowType->findData(part->showType);
    if (format >= 0)
        ui->cbPartShowType->setCurrentIndex(format);
    AddressFields::Show(ui->editPartDataAddr, m_Addr);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    // The format box is hidden but stays filled, because OK still stores its current entry as the
    // showType.
    ui->lbPartShowType->hide();
    ui->cbPartShowType->hide();

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &RecipePartDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &RecipePartDlg::reject);
    connect(ui->cbLang, qOverload<int>(&QComboBox::currentIndexChanged), this, &RecipePartDlg::cbLangIndexChanged);
    connect(ui->cbPartDataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RecipePartDlg::cbPartDataTypeIndexChanged);
    connect(ui->btnPartDataAddr, &QPushButton::clicked, this, &RecipePartDlg::btnPartDataAddrClicked);
    connect(ui->spinTotalDigits, qOverload<int>(&QSpinBox::valueChanged), this,
            &RecipePartDlg::spinTotalDigitsValueChanged);
}

RecipePartDlg::~RecipePartDlg()
{
    delete ui;
}

// The dialog holds a pointer to `part`, so the component must outlive the call. Since accept is
// the one place that writes it, a false result means it is unchanged.
bool RecipePartDlg::Edit(StcRecipePart& part, QWidget* parent)
{
    // The dialog deletes itself when it closes.
    return UiService::Instance()->Exec(new RecipePartDlg(&part, parent)) == QDialog::Accepted;
}

quint8 RecipePartDlg::DataTypeOfEntry(int entry)
{
    using namespace RecipePartForm;
    // An index outside the table, such as the -1 of an empty selection, counts as entry 0.
    return TypeEntries[entry >= 0 && entry < EntryCount ? entry : 0].dataType;
}

quint8 RecipePartDlg::ChosenDataType() const
{
    return DataTypeOfEntry(ui->cbPartDataType->currentIndex());
}

void RecipePartDlg::ApplyDataType(int entry)
{
    using namespace RecipePartForm;
    const quint8 dataType = DataTypeOfEntry(entry);
    const bool isFloat = dataType == DataType_Float;
    const bool isText = dataType == DataType_String;
    DialogKit::SetVisible({ui->lbTotalDigits, ui->spinTotalDigits}, isFloat || isText);
    DialogKit::SetVisible({ui->lbFracDigits, ui->spinFracDigits}, isFloat);
    ui->lbTotalDigits->setText(isText ? tr("字符个数：") : tr("总位数："));
    // the two captions differ in length: the label is fitted to the one shown
    ui->lbTotalDigits->adjustSize();
    // The formats of the former type go first, otherwise findData and the stored showType could
    // pick one that does not belong to the new type.
    ui->cbPartShowType->clear();
    const TypeRules rules = RulesOf(dataType);
    for (quint8 format : rules.formats)
        ui->cbPartShowType->addItem(Utility::GetShowFormatName(format), format);
    if (isText)
        ui->cbPartShowType->addItem(tr("ASCII字符串"), NoFormat);
    ui->cbPartShowType->setCurrentIndex(0);
    // Only the float and text types change the digits' upper limit; the
    // hidden box still carries the integer types' digits, which OK stores.
    if (isFloat)
        ui->spinTotalDigits->setMaximum(10);
    else if (isText)
        ui->spinTotalDigits->setMaximum(32);
    // The limit set above has to be in place first: a text's default of 10 characters or a float's
    // 7 digits would otherwise be clamped to the former type's maximum.
    ui->spinTotalDigits->setValue(rules.totalDigits);
    // Read back from the box rather than from the rules, so the limit follows the value really
    // held. A float ends up with 7 total digits, a fraction limit of 6 and a fraction of 3.
    ui->spinFracDigits->setMaximum(qMax(0, ui->spinTotalDigits->value() - 1));
    ui->spinFracDigits->setValue(rules.fracDigits);
}

void RecipePartDlg::cbPartDataTypeIndexChanged(int index)
{
    ApplyDataType(index);
}

void RecipePartDlg::cbLangIndexChanged(int index)
{
    // An emptied box reports -1, which must not reach the name array.
    if (index < 0 || index >= MultiLang::MaxLangCount)
        return;
    // The text still belongs to the language being left, so it is saved under m_Lang before the
    // field is overwritten and m_Lang moves on.
    m_Names[m_Lang] = ui->editPartName->text();
    ui->editPartName->setText(m_Names[index]);
    m_Lang = index;
}

void RecipePartDlg::btnPartDataAddrClicked()
{
    if (!AddressFields::Pick(this, &m_Addr, ui->editPartDataAddr))
        return;
    if (RecipePartRules::InRecipeMemory(m_Addr)) {
        DialogKit::Warn(this, RecipePartRules::RecipeMemoryRefusal());
        // The pick has already gone into m_Addr, so a refusal empties the address and the field
        // together; the address held before the pick does not come back.
        m_Addr.regName.clear();
        m_Addr.addrText.clear();
        ui->editPartDataAddr->clear();
    }
}

void RecipePartDlg::spinTotalDigitsValueChanged(int value)
{
    // Lowering the limit also pulls the fraction down: with 3 fraction digits, a total of 3 sets
    // the limit to 2 and the fraction becomes 2.
    ui->spinFracDigits->setMaximum(qMax(0, value - 1));
}

void RecipePartDlg::accept()
{
    const quint8 dataType = ChosenDataType();
    // Taken from the widgets, not from m_Part, which still holds the old type and digits at this
    // point.
    const QList<ushort> types = RecipePartRules::AddressTypes(dataType, ui->spinTotalDigits->value());
    QString failure;
    // Nothing has been written to the component yet, so a refusal just returns and leaves the
    // dialog open for correction.
    if (!AddressFields::Parse(true, ui->editPartDataAddr, m_Addr, tr("地址"), &failure, &types)) {
        DialogKit::Warn(this, failure);
        return;
    }
    if (RecipePartRules::InRecipeMemory(m_Addr)) {
        DialogKit::Warn(this, RecipePartRules::RecipeMemoryRefusal());
        m_Addr.regName.clear();
        m_Addr.addrText.clear();
        ui->editPartDataAddr->clear();
        return;
    }
    // The name on screen is copied to m_Names on a language switch, so the last one edited has to
    // be fetched here. Without any language entries the index is -1 and the name goes to slot 0.
    m_Names[qMax(0, ui->cbLang->currentIndex())] = ui->editPartName->text();
    m_Part->dataType = dataType;
    m_Part->totalDigits = qint16(ui->spinTotalDigits->value());
    m_Part->fracDigits = qint16(ui->spinFracDigits->value());
    // Type and digits are assigned above because the words per value depend on them. A 32-bit type
    // with three values gives 2 x 3 = 6 words.
    m_Part->wordLength = qint16(m_Part->WordsPerValue() * m_Part->values.size());
    m_Part->showType = quint8(ui->cbPartShowType->currentData().toUInt());
    m_Part->dataAddr = m_Addr;
    for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
        m_Part->names[lang] = m_Names[lang];
    // The component is complete before the dialog closes, since the caller of Edit goes on with it
    // as soon as Exec returns.
    QDialog::accept();
}
