#include "texts/CharInputDlg.h"
#include "ui_charinputdlg.h"

#include "common/TextStyleRows.h"
#include "texts/TextFlashingModes.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

namespace CharInputDlgTables {

// The whole seconds a touch must last, "0" to "7".
constexpr int LongestPressTime = 7;
// The keyboards, in EnumKeyboardKind order.
const char* const Keyboards[] = {
    QT_TRANSLATE_NOOP("CharInputDlg", "内置字符键盘"),
    QT_TRANSLATE_NOOP("CharInputDlg", "内置拼音键盘"),
};
// The pinyin keyboard's text: the default family at this pixel size.
constexpr int PinyinFontSize = 25;

} // namespace CharInputDlgTables

CharInputDlg::CharInputDlg(const CharInput* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::CharInputDlg)
{
    using namespace CharInputDlgTables;
    ui->setupUi(this);
    SetUpFrame("InputShow");
    CharInputData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    AddPage(ui->flashing, TextFlashingModes::Names())->Bind(&d.flashing);
    AddPage(ui->text)->BindStyle(&d.face);
    // The picture list carries the object's name, as a load of an older
    // project names it, not the ID text of the dialog ("AscI").
    AddPage(ui->picture)->Bind(&d.face.picture, &d.imgList, 0, Preview()->ObjectName());
    AddPage(ui->pictureSource)->Bind(&d.face.picture);
    UseConditions(&d.conditions);

    // An item's index equals its number of seconds, so LoadOwn and WriteOwn use the index itself
    // as the stored time.
    for (int seconds = 0; seconds <= LongestPressTime; ++seconds)
        ui->cbMinimumPressTime->addItem(QString::number(seconds));
    // The index here is the stored keyboardKind; reordering the table would change the meaning of
    // saved records.
    for (const char* keyboard : Keyboards)
        ui->cbKeyBoard->addItem(tr(keyboard));
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    // Needs the filled lists: with no items in cbKeyBoard, its range check would turn a valid kind
    // into -1.
    LoadOwn();
    // The offset addresses and the UNICODE choice are not offered; what a
    // record holds of them stays as it is.
    for (QWidget* hidden : QList<QWidget*>{ui->ckbWOffsetAddr, ui->editWOffsetAddr, ui->btnWOffsetAddr,
                                           ui->ckbROffsetAddr, ui->editROffsetAddr, ui->btnROffsetAddr,
                                           ui->ckbUNICODE})
        hidden->hide();
    Finish();
    // Changed() repeats this fit after later edits; the opening size has to be set here.
    FitPreviewToText(d.face.texts[0], d.face.styles[0]);
    // Called directly instead of through cbKeyBoardIndexChanged, which would also overwrite the
    // stored font and untick the byte order of a pinyin record just by opening the dialog.
    EnableForKeyboard(ui->cbKeyBoard->currentIndex());
    ConnectOwn();
}

CharInputDlg::~CharInputDlg()
{
    delete ui;
}

void CharInputDlg::LoadOwn()
{
    const CharInputData& d = Data();
    LoadAddressFields();
    ui->ckbEnRead->setChecked(d.readEnabled);
    ui->ckbWRAddrSame->setChecked(d.readSameAsWrite);
    ui->ckbWOffsetAddr->setChecked(d.useWriteOffset);
    ui->ckbROffsetAddr->setChecked(d.useReadOffset);
    ShowReadRows();
    ui->spinNumChar->setValue(d.charCount);
    ui->ckbInputSwapByte->setChecked(d.inputSwapBytes);
    ui->ckbShowSwapByte->setChecked(d.showSwapBytes);
    ui->ckbPswShowMode->setChecked(d.passwordMode);
    ui->ckbUNICODE->setChecked(d.useUnicode);
    // A kind the editor does not offer (a damaged record) shows as none.
    ui->cbKeyBoard->setCurrentIndex(d.keyboardKind < ui->cbKeyBoard->count() ? d.keyboardKind : -1);
    ui->ckbNeedConfirm->setChecked(d.needConfirm);
    ui->spinAutoCloseTime->setValue(d.confirmTimeout);
    // The box's signal is not connected yet, so the time-out widgets get their enabled state from
    // this direct call.
    ckbNeedConfirmStateChanged(d.needConfirm ? Qt::Checked : Qt::Unchecked);
    (d.triggerOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    // Caps the index at the last item: a stored 12 shows as 7, and WriteOwn then stores 7.
    ui->cbMinimumPressTime->setCurrentIndex(qMin<int>(d.minPressTime, CharInputDlgTables::LongestPressTime));
}

void CharInputDlg::ConnectOwn()
{
    connect(ui->btnWriteAddr, &QPushButton::clicked, this, &CharInputDlg::btnWriteAddrClicked);
    connect(ui->editWriteAddr, &QLineEdit::textChanged, this, &CharInputDlg::editWriteAddrTextChanged);
    connect(ui->ckbEnRead, &QCheckBox::stateChanged, this, &CharInputDlg::ckbEnReadStateChanged);
    connect(ui->ckbWRAddrSame, &QCheckBox::stateChanged, this, &CharInputDlg::ckbWRAddrSameStateChanged);
    connect(ui->btnReadAddr, &QPushButton::clicked, this, &CharInputDlg::btnReadAddrClicked);
    connect(ui->spinNumChar, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CharInputDlg::spinNumCharValueChanged);
    connect(ui->ckbPswShowMode, &QCheckBox::stateChanged, this, &CharInputDlg::ckbPswShowModeStateChanged);
    connect(ui->ckbNeedConfirm, &QCheckBox::stateChanged, this, &CharInputDlg::ckbNeedConfirmStateChanged);
    connect(ui->cbKeyBoard, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CharInputDlg::cbKeyBoardIndexChanged);
}

// The monitor box decides whether the read row is visible, the same-address box whether its
// address can be edited. The two are independent, so a hidden row already has the right enabled
// state when it appears again.
void CharInputDlg::ShowReadRows()
{
    const bool reading = ui->ckbEnRead->isChecked();
    const bool same = ui->ckbWRAddrSame->isChecked();
    for (QWidget* row : QList<QWidget*>{ui->ckbWRAddrSame, ui->lbReadAddr, ui->editReadAddr, ui->btnReadAddr})
        row->setVisible(reading);
    ui->editReadAddr->setEnabled(!same);
    ui->btnReadAddr->setEnabled(!same);
}

void CharInputDlg::CopyWriteToRead()
{
    Data().readAddr = Data().writeAddr;
    ui->editReadAddr->setText(ui->editWriteAddr->text());
    Changed();
}

void CharInputDlg::btnWriteAddrClicked()
{
    if (!PickAddressFor(ui->editWriteAddr))
        return;
    // Runs after the pick, since it copies from Data().writeAddr; a cancelled pick has already
    // returned and leaves both addresses alone.
    if (ui->ckbWRAddrSame->isChecked())
        CopyWriteToRead();
    setFocus(Qt::OtherFocusReason);
}

void CharInputDlg::Changed()
{
    PropertyDialog::Changed();
    FitPreviewToText(Data().face.texts[0], Data().face.styles[0]);
}

void CharInputDlg::editWriteAddrTextChanged(const QString& text)
{
    // The record follows only at OK, when the text is parsed.
    if (ui->ckbWRAddrSame->isChecked())
        ui->editReadAddr->setText(text);
}

void CharInputDlg::ckbEnReadStateChanged(int state)
{
    ShowReadRows();
    // Switching the monitor on brings back the row with its same-address choice, so the address is
    // copied again to match the write address of this moment.
    if (state != Qt::Unchecked && ui->ckbWRAddrSame->isChecked())
        CopyWriteToRead();
}

void CharInputDlg::ckbWRAddrSameStateChanged(int state)
{
    ShowReadRows();
    if (state != Qt::Unchecked)
        CopyWriteToRead();
}

void CharInputDlg::btnReadAddrClicked()
{
    if (PickAddressFor(ui->editReadAddr))
        setFocus(Qt::OtherFocusReason);
}

void CharInputDlg::spinNumCharValueChanged(int value)
{
    // The record takes the count before RebuildText runs, and Changed() comes last so that the fit
    // measures the rebuilt text.
    Data().charCount = quint8(value);
    Data().RebuildText();
    Changed();
}

void CharInputDlg::ckbPswShowModeStateChanged(int state)
{
    Data().passwordMode = state != Qt::Unchecked;
    Data().RebuildText();
    Changed();
}

void CharInputDlg::ckbNeedConfirmStateChanged(int state)
{
    // Works from the passed state and not from the box, which lets LoadOwn call it with the
    // record's value.
    const bool on = state != Qt::Unchecked;
    for (QWidget* widget : QList<QWidget*>{ui->spinAutoCloseTime, ui->lbAutoClose, ui->lbAutoCloseUnit})
        widget->setEnabled(on);
}

void CharInputDlg::EnableForKeyboard(int index)
{
    // An index of -1, shown for a kind that is not offered, counts as the character keyboard and
    // leaves the widgets usable.
    const bool characters = index != CharInputData::PinyinKeyboard;
    const TextStyleWidgets text = TextStyleWidgets::Find(ui->text);
    text.size->setEnabled(true);
    for (QWidget* widget : QList<QWidget*>{text.font, text.bold, text.italic, text.underline, ui->ckbInputSwapByte})
        widget->setEnabled(characters);
}

void CharInputDlg::cbKeyBoardIndexChanged(int index)
{
    using namespace CharInputDlgTables;
    // Choosing the pinyin keyboard overwrites the font in the record. Going back to the character
    // keyboard only enables the widgets again; the former font is not restored.
    if (index == CharInputData::PinyinKeyboard) {
        // The pinyin keyboard writes in the default font only, at 25 px and
        // without styles, and knows no byte order.
        QFont& font = Data().face.styles[0].font;
        font.setFamily(Utility::GetFontSontiOrSimSun().family());
        font.setPixelSize(PinyinFontSize);
        font.setWeight(QFont::Normal);
        font.setItalic(false);
        font.setUnderline(false);
        ui->ckbInputSwapByte->setChecked(false);
        // The font was changed in the record, past the text page's widgets, so the page has to
        // show it anew before the preview is refitted.
        ui->text->ShowAll();
        Changed();
    }
    EnableForKeyboard(index);
}

// Writes into the record it is given and leaves Data() alone, being const; WriteOwn passes Data()
// itself.
void CharInputDlg::ReadChoices(CharInputData& data) const
{
    data.charCount = quint8(ui->spinNumChar->value());
    data.readEnabled = ui->ckbEnRead->isChecked();
    data.readSameAsWrite = ui->ckbWRAddrSame->isChecked();
}

bool CharInputDlg::Check(QString* failure)
{
    // Comes first because it brings the typed addresses into the record; the copy below would
    // otherwise take a write address that is out of date.
    if (!CheckAddressFields(failure))
        return false;
    // A monitor address that is the write address is not typed in.
    if (ui->ckbEnRead->isChecked() && ui->ckbWRAddrSame->isChecked())
        Data().readAddr = Data().writeAddr;
    // The chain stops at the first failure, so the later checks cannot replace its message.
    return CheckConditionAddresses(failure) && CheckNotificationValue(failure) && ui->flashing->CheckFlashing(failure);
}

// Leaves out the password mode, which its slot has already stored, and the hidden offset and
// UNICODE choices, which keep the record's values.
void CharInputDlg::WriteOwn()
{
    CharInputData& d = Data();
    ReadChoices(d);
    d.inputSwapBytes = ui->ckbInputSwapByte->isChecked();
    d.showSwapBytes = ui->ckbShowSwapByte->isChecked();
    // With no keyboard selected the index is -1, which a quint8 would turn into 255; the stored
    // kind is kept instead.
    if (ui->cbKeyBoard->currentIndex() >= 0)
        d.keyboardKind = quint8(ui->cbKeyBoard->currentIndex());
    d.needConfirm = ui->ckbNeedConfirm->isChecked();
    d.confirmTimeout = quint8(ui->spinAutoCloseTime->value());
    d.triggerOnPress = ui->rdoBtnPress->isChecked();
    d.minPressTime = quint8(ui->cbMinimumPressTime->currentIndex());
}
