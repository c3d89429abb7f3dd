/*
 * Fills the form from a history-data item and writes the form back when OK passes its checks. The
 * chosen data type drives the form: it decides the display formats on offer and the largest total
 * of digits, and that total in turn caps the fraction digits. The address is kept in a separate
 * copy that reaches the item only in accept(), while names and the digit total can reach the item
 * earlier. A caller that wants Cancel to undo everything must therefore pass a copy and drop it on
 * rejection.
 */
#include "HisdataItemDlg.h"
#include "ui_hisdataitemdlg.h"

#include "AddressFields.h"
#include "CalculateZoomDlg.h"
#include "DataTypes.h"
#include "DialogKit.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "MultiLang.h"
#include "StcHisdataItem.h"
#include "UiService.h"
#include "Utility.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace HisdataItemForm {

// The data types a history-data item may have: codes 0 to 6, in code order.
constexpr int DataTypeCount = 7;

// The display formats of a data type and its most total digits.
struct TypeFormats
{
    // The first entry is the one selected when the type changes.
    QList<quint8> formats;
    int maxDigits;
};

// The digit limits follow the widest value: 65535 has five digits and 4294967295 has ten. The BCD
// types share the unsigned decimal formats, and a code without its own case gets the unsigned
// 16-bit set.
TypeFormats FormatsOf(quint8 dataType)
{
    switch (dataType) {
    case DataType_UInt32:
        return {{ShowFormat_UDec32, ShowFormat_Hex32, ShowFormat_Oct32}, 10};
    case DataType_Int16:
        return {{ShowFormat_Dec16}, 5};
    case DataType_Int32:
        return {{ShowFormat_Dec32}, 10};
    case DataType_Bcd16:
        return {{ShowFormat_UDec16}, 5};
    case DataType_Bcd32:
        return {{ShowFormat_UDec32}, 10};
    case DataType_Float:
        return {{ShowFormat_Float}, 10};
    default:
        return {{ShowFormat_UDec16, ShowFormat_Hex16, ShowFormat_Oct16}, 5};
    }
}

// A number with an optional sign and fraction, an empty text or one tab.
const char* const NumberPattern = "^(-?[0]|-?[1-9][0-9]{0,20})(?:\\.\\d{1,20})?$|(^\\t?$)";

} // namespace HisdataItemForm

HisdataItemDlg::HisdataItemDlg(StcHisdataItem* item, bool countEditable, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::HisdataItemDlg)
    , m_Item(item)
    , m_Addr(item->addr)
{
    using namespace HisdataItemForm;
    // The connections are made at the end, so filling the widgets does not run the handlers, one
    // of which writes into the item. Where a handler's effect is needed at the start, it is called
    // directly.
    ui->setupUi(this);
    DialogKit::Prepare(this);

    if (g_HMI)
        ui->cbHisdataLangType->addItems(g_HMI->multiLang->UsedNames());
    ui->cbHisdataLangType->setCurrentIndex(0);
    ui->editHisdataName->setText(item->names[0]);

    for (int code = 0; code < DataTypeCount; ++code)
        ui->cbHisdataType->addItem(Utility::GetDataTypeName(quint8(code)));
    // A stored type outside 0 to 6 is shown as type 0; a 9, for example, selects the first entry.
    const int type = item->dataType >= 0 && item->dataType < DataTypeCount ? item->dataType : 0;
    ui->cbHisdataType->setCurrentIndex(type);
    cbHisdataTypeTextChanged(ui->cbHisdataType->currentText());
    // The format list must already be filled for the stored type. The cast to quint8 matches the
    // unsigned codes kept as item data: a stored -56 is looked up as 200. A format the type does
    // not offer leaves the first one selected.
    const int format = ui->cbHisdataShowType->findData(int(quint8(item->showType)));
    if (format >= 0)
        ui->cbHisdataShowType->setCurrentIndex(format);

    AddressFields::Show(ui->editHisdataAddr, m_Addr);
    // With the count locked it is shown as 1, so accept() checks a run of one item and stores 1.
    ui->spinHisdataAddrCnt->setValue(countEditable ? item->addrCount : 1);
    ui->spinHisdataAddrCnt->setEnabled(countEditable);
    ui->spinHisdataTotalDigits->setValue(item->totalDigits);
    // The limit is taken from the spin box, not from the item, because the box may have clamped
    // the value. A total of 5 allows at most 4 fraction digits, and the limit must be set before
    // the fraction value.
    ui->spinHisdataFracDigits->setMaximum(ui->spinHisdataTotalDigits->value() - 1);
    ui->spinHisdataFracDigits->setValue(item->fracDigits);

    ui->ckbHisdataZoom->setChecked(item->scaling);
    // Six significant digits hide the noise of widening a float to double: 0.1 appears as "0.1",
    // not as 0.100000001.
    ui->editHisdataGain->setText(QString::number(double(item->gain), 'g', 6));
    ui->editHisdataOffset->setText(QString::number(double(item->offset), 'g', 6));
    auto* numbers = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(NumberPattern)), this);
    ui->editHisdataGain->setValidator(numbers);
    ui->editHisdataOffset->setValidator(numbers);
    ckbHisdataZoomStateChanged(item->scaling);

    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);
    // The format combo box is hidden but still in use: it holds the format that accept() stores.
    ui->cbHisdataShowType->hide();
    ui->lbHisdataShowType->hide();

    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &HisdataItemDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &HisdataItemDlg::reject);
    connect(ui->cbHisdataLangType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HisdataItemDlg::cbHisdataLangTypeCurrentIndexChanged);
    connect(ui->cbHisdataType, &QComboBox::currentTextChanged, this, &HisdataItemDlg::cbHisdataTypeTextChanged);
    connect(ui->btnHisdataAddr, &QPushButton::clicked, this, &HisdataItemDlg::btnHisdataAddrClicked);
    connect(ui->ckbHisdataZoom, &QCheckBox::stateChanged, this, &HisdataItemDlg::ckbHisdataZoomStateChanged);
    connect(ui->spinHisdataTotalDigits, qOverload<int>(&QSpinBox::valueChanged), this,
            &HisdataItemDlg::spinTotalDigitsValueChanged);
}

HisdataItemDlg::~HisdataItemDlg()
{
    delete ui;
}

quint8 HisdataItemDlg::ShownDataType() const
{
    // The types were added in code order, so the index is the code. An empty selection gives -1,
    // which becomes 0.
    return quint8(qMax(0, ui->cbHisdataType->currentIndex()));
}

void HisdataItemDlg::cbHisdataLangTypeCurrentIndexChanged(int index)
{
    // m_Lang is the language the text on screen belongs to. That text has to be saved before the
    // new name replaces it, and m_Lang moves on last.
    if (m_Lang >= 0 && m_Lang < StcHisdataItem::LangCount)
        m_Item->names[m_Lang] = ui->editHisdataName->text();
    if (index >= 0 && index < StcHisdataItem::LangCount)
        ui->editHisdataName->setText(m_Item->names[index]);
    m_Lang = index;
}

void HisdataItemDlg::cbHisdataTypeTextChanged(const QString& /*text*/)
{
    // Going from a 10-digit to a 5-digit type clamps a total of 8 to 5, and the fraction limit
    // becomes 4. Once the connections exist, that clamping also runs
    // spinTotalDigitsValueChanged(), which stores the 5 in the item.
    const HisdataItemForm::TypeFormats formats = HisdataItemForm::FormatsOf(ShownDataType());
    ui->cbHisdataShowType->clear();
    for (quint8 format : formats.formats)
        ui->cbHisdataShowType->addItem(Utility::GetShowFormatName(format), int(format));
    ui->cbHisdataShowType->setCurrentIndex(0);
    ui->spinHisdataTotalDigits->setMaximum(formats.maxDigits);
    ui->spinHisdataFracDigits->setMaximum(ui->spinHisdataTotalDigits->value() - 1);
    ckbHisdataZoomStateChanged(ui->ckbHisdataZoom->checkState());
}

void HisdataItemDlg::btnHisdataAddrClicked()
{
    AddressFields::Pick(this, &m_Addr, ui->editHisdataAddr);
}

void HisdataItemDlg::ckbHisdataZoomStateChanged(int state)
{
    // Hiding keeps the texts, so unticking and ticking again brings back the same gain and offset.
    DialogKit::SetVisible({ui->lbHisdataGain, ui->editHisdataGain, ui->lbHisdataOffset, ui->editHisdataOffset,
                           ui->btnCalculateZoom},
                          state != 0);
}

void HisdataItemDlg::spinTotalDigitsValueChanged(int value)
{
    ui->spinHisdataFracDigits->setMaximum(value - 1);
    m_Item->totalDigits = qint8(value);
}

void HisdataItemDlg::on_btnCalculateZoom_clicked()
{
    // The calculator deletes itself when it closes.
    auto* calculator = new CalculateZoomDlg(ShownDataType(), ui->editHisdataGain->text(),
                                            ui->editHisdataOffset->text(), this);
    calculator->setAttribute(Qt::WA_DeleteOnClose);
    connect(calculator, &CalculateZoomDlg::signalSendData, this, &HisdataItemDlg::slotSetData);
    UiService::Instance()->Exec(calculator);
}

void HisdataItemDlg::slotSetData(const QString& gain, const QString& offset)
{
    // Only the fields change here; the item gets the numbers in accept().
    ui->editHisdataGain->setText(gain);
    ui->editHisdataOffset->setText(offset);
}

void HisdataItemDlg::accept()
{
    // Each failed check returns with the dialog still open and before this method writes to the
    // item.
    const quint8 dataType = ShownDataType();
    const QList<ushort> types{dataType};
    QString failure;
    if (!AddressFields::Parse(m_Addr.wordFlag, ui->editHisdataAddr, m_Addr, tr("地址"), &failure, &types)) {
        DialogKit::Warn(this, failure);
        return;
    }
    // the range check tells what is wrong itself
    QString last;
    const int count = ui->spinHisdataAddrCnt->value();
    // The distance runs from the first item to the last: three items of two registers each give (3
    // - 1) * 2 = 4, and a single item gives 0.
    if (!Utility::CheckAddrRange(m_Addr, uint((count - 1) * Utility::GetRegCount(dataType)), last, 3))
        return;
    // Only the name in the language on screen is required; the other languages may stay empty.
    if (ui->editHisdataName->text().isEmpty()) {
        DialogKit::Warn(this, tr("历史数据项名称不能为空!"));
        return;
    }
    if (ui->ckbHisdataZoom->isChecked()) {
        if (ui->editHisdataGain->text().isEmpty()) {
            DialogKit::Warn(this, tr("历史数据项增益不能为空!"));
            return;
        }
        if (ui->editHisdataOffset->text().isEmpty()) {
            DialogKit::Warn(this, tr("历史数据项偏移量不能为空!"));
            return;
        }
    }
    if (m_Lang >= 0 && m_Lang < StcHisdataItem::LangCount)
        m_Item->names[m_Lang] = ui->editHisdataName->text();
    m_Item->dataType = qint8(dataType);
    m_Item->showType = qint8(ui->cbHisdataShowType->currentData().toInt());
    m_Item->addrCount = qint8(count);
    m_Item->totalDigits = qint8(ui->spinHisdataTotalDigits->value());
    m_Item->fracDigits = qint8(ui->spinHisdataFracDigits->value());
    m_Item->scaling = ui->ckbHisdataZoom->isChecked();
    // Gain and offset are stored with scaling off too. An empty field, which is allowed then,
    // gives 0.
    m_Item->gain = ui->editHisdataGain->text().toFloat();
    m_Item->offset = ui->editHisdataOffset->text().toFloat();
    m_Item->addr = m_Addr;
    QDialog::accept();
}
