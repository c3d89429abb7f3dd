/*
 * Runs the state pages of a stepping or radio button dialog: each control writes straight into the
 * bound StepStatesData and then announces `changed`. The pages need Prepare for the button groups
 * and lists, Bind for the data, Load to fill the widgets, and Connect only after that, because
 * Load sets most widgets with their signals open. ShowState is the hub: it makes a state current
 * in the data and refills the rows that depend on it, while the slots edit the entry of that
 * current state and the shown language. Shared backgrounds and styles and library texts are copied
 * into every state's own entry, so no reader has to follow the sharing flags. CheckFlashing reads
 * the flashing rows once more and parses the bit address before the data is accepted.
 */
#include "stepbuttons/StepStatesPages.h"

#include "DialogKit.h"

#include "AddressFields.h"
#include "EditPicGroupDlg.h"
#include "EditorGlobals.h"
#include "HMI.h"
#include "ImgItem.h"
#include "MultiLang.h"
#include "StcTextLibSel.h"
#include "TextLibDlg.h"
#include "TextLibSet.h"
#include "UiService.h"
#include "Utility.h"
#include "Utility1.h"
#include "common/PropertyDialogKit.h"
#include "lamps/CustomStateDlg.h"
#include "stepbuttons/StepStatesData.h"
#include "ui_stepstatespages.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QSignalBlocker>

StepStatesPages::StepStatesPages(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::StepStatesPages)
{
    ui->setupUi(this);
}

StepStatesPages::~StepStatesPages()
{
    // This frees only the generated holder of pointers; the widgets it names are children of the
    // page and go with it.
    delete ui;
}

// Some buttons live in the dialog's own form and are looked up there by name, others on this page.
// The ids given here are the stored values: the order ids 0 to 3 match `stateOrder` and the type
// ids 0 to 2 match StateType, so Load and the click slots use them without a table.
void StepStatesPages::Prepare(QWidget* dialog)
{
    m_Dialog = dialog;
    m_Order = new QButtonGroup(this);
    const char* orders[] = {"rdoFromLeftToRight", "rdoFromRightToLeft", "rdoFromUpToDown", "rdoFromDownToUp"};
    for (int id = 0; id < 4; ++id)
        m_Order->addButton(DialogKit::Need<QAbstractButton>(dialog, QLatin1String(orders[id])), id);
    m_Type = new QButtonGroup(this);
    const char* types[] = {"rdoStateNum", "rdoStateNumPower2", "rdoCustomState"};
    for (int id = 0; id < 3; ++id)
        m_Type->addButton(DialogKit::Need<QAbstractButton>(dialog, QLatin1String(types[id])), id);
    m_Custom = DialogKit::Need<QPushButton>(dialog, QStringLiteral("btnCustomState"));
    m_DataType = DialogKit::Need<QComboBox>(dialog, QStringLiteral("cbDataType"));
    m_TextPos = new QButtonGroup(this);
    // The place in this list becomes the id that Utility::AlignToIndex and IndexToAlign work with,
    // so the order in which the positions are found matters.
    const QList<QAbstractButton*> textPositions = PropertyDialogKit::FindPositions(this, QStringLiteral("rdoText"));
    for (int id = 0; id < textPositions.size(); ++id)
        m_TextPos->addButton(textPositions[id], id);
    m_ImgPos = new QButtonGroup(this);
    const QList<QAbstractButton*> imgPositions = PropertyDialogKit::FindPositions(this, QStringLiteral("rdoImg"));
    for (int id = 0; id < imgPositions.size(); ++id)
        m_ImgPos->addButton(imgPositions[id], id);

    if (g_HMI && g_HMI->multiLang) {
        for (const StcLanguage& entry : g_HMI->multiLang->entries) {
            if (entry.used)
                ui->cbLang->addItem(entry.name);
        }
    }
    FillLibraries();
    ui->cbTextFont->addItems(QFontDatabase().families());
    ui->cbFontSize->addItems(g_FontSizeList);
    // The entries stand in the order of FlashingMode, since the index is stored as the mode: 0
    // none, 1 the whole button, 2 the current cell.
    ui->cbFlashingState->addItems({tr("不闪烁"), tr("控件显隐"), tr("当前状态显隐")});
    m_ImgScene = PropertyDialogKit::MakeScene(this, ui->gvShowImg);
    // One item serves every state; ShowPicture only changes its path.
    m_ImgItem = new ImgItem(QString(), 1, QRectF(0, 0, 100, 100));
    m_ImgItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_ImgScene->addItem(m_ImgItem);
    m_ImgItem->setPos(5, 5);
}

// The pointers are kept, not copied, so the data must outlive the page's use of it and edits show
// in it at once. A null `buttonSpace` means a button without cell spacing, and Load then hides
// that row.
void StepStatesPages::Bind(StepStatesData* data, quint8* buttonSpace, const QString& pictureName)
{
    m_Data = data;
    m_ButtonSpace = buttonSpace;
    m_PictureName = pictureName;
}

// ---- Reading the project ----

const StcTextLib* StepStatesPages::Library(int index)
{
    // An index of -1, as an empty combo box gives, or one past the end yields null. The result
    // points into the project's own list and must not be kept across a change of that list.
    if (!g_HMI || !g_HMI->textLibSet || index < 0 || index >= g_HMI->textLibSet->libs.size())
        return nullptr;
    return &g_HMI->textLibSet->libs.at(index);
}

int StepStatesPages::LibraryCount()
{
    return g_HMI && g_HMI->textLibSet ? g_HMI->textLibSet->libs.size() : 0;
}

void StepStatesPages::FillLibraries()
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // Entries are appended in list order, so a combo index is also a library index. Nothing is
    // cleared here; a caller that refills the box empties it first.
    for (const StcTextLib& lib : g_HMI->textLibSet->libs)
        ui->cbTextLib->addItem(lib.name);
}

int StepStatesPages::Shown() const
{
    // The state being edited and the state the object is drawn in are the same field, so choosing
    // a state to edit also changes the drawing.
    return m_Data->curState;
}

int StepStatesPages::ShownLang() const
{
    const int lang = m_Data->marking.displayLang;
    // The language indexes the texts and styles of a face, so a stored value of MaxLangCount or
    // more falls back to language 0.
    return lang < MultiLang::MaxLangCount ? lang : 0;
}

StcTextStyle& StepStatesPages::ShownStyle()
{
    // The reference leads into the faces vector, so it must not be held while states are added or
    // removed.
    return m_Data->faces[size_t(Shown())].styles[ShownLang()];
}

void StepStatesPages::Redraw()
{
    emit changed();
}

// ---- Loading ----

void StepStatesPages::FillStateCombo()
{
    // Clearing moves the combo to -1 and the first entry added moves it to 0, so the caller has to
    // select the wanted state again afterwards.
    ui->cbCurState->clear();
    for (int state = 0; state < m_Data->StateCount(); ++state)
        ui->cbCurState->addItem(QString::number(state));
}

void StepStatesPages::Load()
{
    // This must run before Connect. With state 3 current, refilling the state combo passes through
    // index 0; a connected slot would call ShowState(0) and overwrite `curState` before it is
    // selected below.
    StepStatesData& d = *m_Data;
    if (QAbstractButton* order = m_Order->button(d.stateOrder))
        order->setChecked(true);
    if (QAbstractButton* type = m_Type->button(d.stateType))
        type->setChecked(true);
    m_Custom->setVisible(d.stateType == StepStatesData::CustomValues);
    // The limit is set before the value because a spin box clamps a value to the limit in force at
    // that moment.
    ui->spinNumState->setMaximum(d.stateType == StepStatesData::PowerOfTwo ? StepStatesData::MaxPowerStates
                                                                           : StepStatesData::MaxStates);
    ui->spinNumState->setValue(d.StateCount());
    FillStateCombo();
    ui->cbCurState->setCurrentIndex(d.curState);
    Utility::SetBtnColor(ui->btnSeparatorColor, d.separatorBrush.color());
    Utility::SetBtnColor(ui->btnBgColor, d.curBgBrush.color());
    Utility::SetBtnColor(ui->btnCurTextColor, d.curTextColor);
    ui->ckbStateFaceAllSame->setChecked(d.stateFaceAllSame);
    ui->cbLang->setCurrentIndex(ShownLang());
    ui->ckbLangAllSameFirst->setChecked(d.marking.sameText);
    ui->ckbStateTextPropAllSame->setChecked(d.stateTextPropAllSame);
    ui->ckbUseTextLib->setChecked(d.marking.useTextLib);
    // the library of the stored name at the stored place, else none
    const bool haveLibs = LibraryCount() > 0;
    // Index and name must agree: a stored index 2 counts only if entry 2 still carries the stored
    // name, so a renamed or moved library shows as no choice. With libraries present and no name
    // stored, the first one is merely preselected.
    if (!d.marking.textLibName.isEmpty() || !haveLibs) {
        const bool found = d.marking.textLibIndex >= 0 && d.marking.textLibIndex < ui->cbTextLib->count()
                           && ui->cbTextLib->itemText(d.marking.textLibIndex) == d.marking.textLibName;
        ui->cbTextLib->setCurrentIndex(found ? d.marking.textLibIndex : -1);
    } else {
        ui->cbTextLib->setCurrentIndex(0);
    }
    // a family that is not installed leaves the font box empty
    ui->cbTextFont->setCurrentIndex(-1);
    // Called directly, as the state combo has no slot attached yet. It fills the rows that belong
    // to the current state.
    ShowState(d.curState);
    ui->cbFlashingState->setCurrentIndex(d.flashing.mode);
    ui->ckbEnControlFlashing->setChecked(d.flashing.bitUsed);
    AddressFields::Show(ui->editControlFlashingAddr, d.flashing.bit, true);
    // This reads the combo and the check box, not the data, so it follows the lines that set them.
    ShowFlashingRows();
    ui->lbButtonSpace->setVisible(m_ButtonSpace);
    ui->spinButtonSpace->setVisible(m_ButtonSpace);
    if (m_ButtonSpace)
        ui->spinButtonSpace->setValue(*m_ButtonSpace);
    // Comes last because it asks the language combo, filled above, whether the first language is
    // shown.
    EnableTextRules();
}

// Applies all the enabling rules at once; the slots repeat only the parts their own control
// affects, so a changed rule touches both. While backgrounds are shared only state 0 can be
// recoloured. A used library locks the texts and both sharing boxes. Colour, spacing and position
// are open only in the first language, because they are stored alike for all languages.
void StepStatesPages::EnableTextRules()
{
    const StepStatesData& d = *m_Data;
    const bool haveLibs = LibraryCount() > 0;
    const bool firstLang = ui->cbLang->currentIndex() <= 0;
    ui->btnTextBgColor->setEnabled(!d.stateFaceAllSame || d.curState == 0);
    ui->cbLang->setEnabled(!d.stateTextPropAllSame && !d.marking.sameText);
    ui->ckbUseTextLib->setEnabled(!d.stateTextPropAllSame && haveLibs);
    ui->cbTextLib->setEnabled(d.marking.useTextLib && haveLibs);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(ui->ckbLangAllSameFirst), static_cast<QWidget*>(ui->ckbStateTextPropAllSame),
                            static_cast<QWidget*>(ui->editStateText)})
        widget->setEnabled(!d.marking.useTextLib);
    ui->cbTextFont->setEnabled(!d.stateTextPropAllSame);
    ui->cbFontSize->setEnabled(!d.stateTextPropAllSame);
    for (QWidget* widget : {static_cast<QWidget*>(ui->btnFontColor), static_cast<QWidget*>(ui->spinCharSpace),
                            static_cast<QWidget*>(ui->gbTextPos)})
        widget->setEnabled(!d.stateTextPropAllSame && firstLang);
}

void StepStatesPages::ShowFont()
{
    // Without the blockers, showing a font would count as choosing one, and the slots would write
    // into the style and redraw.
    const QSignalBlocker quietFont(ui->cbTextFont);
    const QSignalBlocker quietSize(ui->cbFontSize);
    const StcTextStyle& style = ShownStyle();
    DialogKit::ShowEntry(ui->cbTextFont, style.font.family());
    ui->cbFontSize->setCurrentText(QString::number(style.font.pixelSize()));
}

void StepStatesPages::ShowPicture()
{
    // The preview reads the face, not `imgList`; the slots for selecting and deleting a picture
    // update both.
    const StcImage& picture = m_Data->faces[size_t(Shown())].picture;
    if (picture.path.isEmpty())
        m_ImgItem->SetPath(QString(), true);
    else
        m_ImgItem->SetPath(picture.path, picture.svg);
    m_ImgItem->update();
}

// `state` must be a valid index, as nothing here checks it.
void StepStatesPages::ShowState(int state)
{
    StepStatesData& d = *m_Data;
    // Set first, because ShowFont and ShowPicture below find their entry through `curState`.
    d.curState = quint8(state);
    const size_t s = size_t(state);
    Utility::SetBtnColor(ui->btnTextBgColor, d.textBgBrushes[s].color());
    ui->btnTextBgColor->setEnabled(!d.stateFaceAllSame || state == 0);
    {
        // Setting the text emits textChanged, which would store it again and redraw while the
        // other rows still show the previous state.
        const QSignalBlocker quiet(ui->editStateText);
        ui->editStateText->setPlainText(d.faces[s].texts[ShownLang()]);
    }
    ShowFont();
    // the colour, spacing and alignment are those of every language
    const StcTextStyle& first = d.faces[s].styles[0];
    Utility::SetBtnColor(ui->btnFontColor, first.color);
    {
        const QSignalBlocker quiet(ui->spinCharSpace);
        ui->spinCharSpace->setValue(first.letterSpacing);
    }
    // Checking a button from code emits no idClicked, so the position groups need no blocker.
    if (QAbstractButton* position = m_TextPos->button(Utility::AlignToIndex(first.alignment)))
        position->setChecked(true);
    const StcImage& picture = d.faces[s].picture;
    {
        const QSignalBlocker quietMargin(ui->spinImgMargin);
        const QSignalBlocker quietFit(ui->ckbEnableFitControl);
        ui->spinImgMargin->setValue(picture.margin);
        ui->ckbEnableFitControl->setChecked(picture.stretch);
    }
    if (QAbstractButton* position = m_ImgPos->button(Utility::AlignToIndex(picture.alignment)))
        position->setChecked(true);
    // A picture stretched to the control has no use for margin and position, so those rows are
    // hidden while their stored values remain.
    DialogKit::SetVisible({ui->lbImgMargin, ui->spinImgMargin, ui->gbImgPos}, !picture.stretch);
    ShowPicture();
    Redraw();
}

// The button groups report clicks by the user only, but spin boxes, combos and check boxes also
// report changes made from code. Some slots block that, others count on it: lowering the maximum
// of the state count is what removes the surplus states.
void StepStatesPages::Connect()
{
    connect(ui->spinNumState, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StepStatesPages::spinNumStateValueChanged);
    connect(ui->cbCurState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StepStatesPages::cbCurStateIndexChanged);
    connect(m_Type, &QButtonGroup::idClicked, this, &StepStatesPages::btngpStateTypeClicked);
    connect(m_Custom, &QAbstractButton::clicked, this, &StepStatesPages::btnCustomStateClicked);
    connect(m_Order, &QButtonGroup::idClicked, this, &StepStatesPages::btngpShowStyleClicked);
    connect(ui->btnSeparatorColor, &QPushButton::clicked, this, &StepStatesPages::btnSeparatorColorClicked);
    connect(ui->btnTextBgColor, &QPushButton::clicked, this, &StepStatesPages::btnTextBgColorClicked);
    connect(ui->btnBgColor, &QPushButton::clicked, this, &StepStatesPages::btnBgColorClicked);
    connect(ui->btnCurTextColor, &QPushButton::clicked, this, &StepStatesPages::btnCurTextColorClicked);
    connect(ui->ckbStateFaceAllSame, &QCheckBox::stateChanged, this,
            &StepStatesPages::ckbStateFaceAllSameStateChanged);
    connect(ui->cbFlashingState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StepStatesPages::slotCbFlashingStateChanged);
    connect(ui->ckbEnControlFlashing, &QCheckBox::toggled, this, &StepStatesPages::slotEnControlFlashingStateChanged);
    connect(ui->btnControlFlashingAddr, &QPushButton::clicked, this,
            &StepStatesPages::slotBtnControlFlashingAddrChanged);
    connect(ui->spinButtonSpace, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StepStatesPages::spinButtonSpaceValueChanged);
    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StepStatesPages::cbLangIndexChanged);
    connect(ui->ckbLangAllSameFirst, &QCheckBox::stateChanged, this,
            &StepStatesPages::ckbLangAllSameFirstStateChanged);
    connect(ui->editStateText, &QTextEdit::textChanged, this, &StepStatesPages::editStateTextTextChanged);
    connect(ui->cbTextFont, &QComboBox::currentTextChanged, this, &StepStatesPages::cbTextFontTextChanged);
    connect(ui->cbFontSize, &QComboBox::currentTextChanged, this, &StepStatesPages::cbFontSizeTextChanged);
    connect(ui->btnFontColor, &QPushButton::clicked, this, &StepStatesPages::btnFontColorClicked);
    connect(ui->spinCharSpace, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StepStatesPages::spinCharSpaceValueChanged);
    connect(m_TextPos, &QButtonGroup::idClicked, this, &StepStatesPages::btngpTextPosClicked);
    connect(ui->ckbStateTextPropAllSame, &QCheckBox::stateChanged, this,
            &StepStatesPages::ckbStateTextPropAllSameStateChanged);
    connect(ui->ckbUseTextLib, &QCheckBox::stateChanged, this, &StepStatesPages::ckbUesTextLib);
    connect(ui->cbTextLib, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &StepStatesPages::cbTextLibIndexChanged);
    connect(ui->btnTextLib, &QPushButton::clicked, this, &StepStatesPages::btnTextLibClicked);
    connect(ui->btnSelectImg, &QPushButton::clicked, this, &StepStatesPages::btnSelectImgClicked);
    connect(ui->btnDeleteImg, &QPushButton::clicked, this, &StepStatesPages::btnDeleteImgClicked);
    connect(ui->spinImgMargin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &StepStatesPages::spinImgMarginValueChanged);
    connect(m_ImgPos, &QButtonGroup::idClicked, this, &StepStatesPages::btngpImgPosClicked);
    connect(ui->ckbEnableFitControl, &QCheckBox::stateChanged, this,
            &StepStatesPages::ckbEnableFitControlStateChanged);
}

// ---- The state count and the state shown ----

void StepStatesPages::spinNumStateValueChanged(int count)
{
    StepStatesData& d = *m_Data;
    // The count is compared with the data, not with the box's earlier value, so a repeated value
    // changes no table. From 3 to 5, states 3 and 4 are appended and the current state stays.
    const int before = d.StateCount();
    if (count > before) {
        // A used library that is gone gives the new states empty texts.
        const StcTextLib none;
        const StcTextLib* library = nullptr;
        // Null and an empty library differ for AppendState: null gives a new state its number and
        // placeholders, while `none` gives it six empty texts.
        if (ui->ckbUseTextLib->isChecked()) {
            library = Library(d.marking.textLibIndex);
            if (!library)
                library = &none;
        }
        for (int k = before; k < count; ++k) {
            d.AppendState(ui->ckbStateFaceAllSame->isChecked(), ui->ckbStateTextPropAllSame->isChecked(), library);
            const QSignalBlocker quiet(ui->cbCurState);
            ui->cbCurState->addItem(QString::number(k));
        }
    } else if (count < before) {
        // Going from 5 states to 3 with state 4 shown, 4 >= 3 holds, so the last remaining state,
        // 2, is shown after the loop. With state 1 shown the selection stays.
        const bool shownGoes = d.curState >= count;
        // Removal runs from the end, so a combo index still equals its state number at each step.
        for (int k = before - 1; k >= count; --k) {
            {
                // Removing the selected entry moves the combo to another one, and the slot would
                // then call ShowState in the middle of the shrinking.
                const QSignalBlocker quiet(ui->cbCurState);
                ui->cbCurState->removeItem(k);
            }
            d.RemoveLastState();
        }
        // The combo may already have moved to this index while blocked, in which case no signal
        // would follow; ShowState is therefore called directly.
        if (shownGoes) {
            const QSignalBlocker quiet(ui->cbCurState);
            ui->cbCurState->setCurrentIndex(count - 1);
            ShowState(count - 1);
        }
    }
    Redraw();
}

void StepStatesPages::cbCurStateIndexChanged(int state)
{
    // The combo reports -1 when it is emptied, which must not reach the per-state tables.
    if (state < 0 || state >= m_Data->StateCount())
        return;
    ShowState(state);
}

// ---- State type and order ----

void StepStatesPages::btngpStateTypeClicked(int type)
{
    // With 20 states, choosing powers of two clamps the box to 16 and its slot removes states 19
    // down to 16. Going back to another type only raises the limit; the removed states do not
    // return.
    m_Data->stateType = quint8(type);
    m_Custom->setVisible(type == StepStatesData::CustomValues);
    // a power of two of 16 bits has 16 states at most: the spin box clamps
    // the count, which shrinks the tables
    ui->spinNumState->setMaximum(type == StepStatesData::PowerOfTwo ? StepStatesData::MaxPowerStates
                                                                    : StepStatesData::MaxStates);
    Redraw();
}

// The type name comes from the combo, because the dialog copies the data type into the data
// separately, in its ReadChoices. No selection counts as type 0.
void StepStatesPages::btnCustomStateClicked()
{
    // the values dialog writes the list only on its OK, and deletes itself
    auto* dialog = new CustomStateDlg(&m_Data->stateValues, Utility::GetDataTypeName(quint8(qMax(0, m_DataType->currentIndex()))),
                                      m_Dialog);
    if (UiService::Instance()->Exec(dialog) == QDialog::Accepted)
        Redraw();
}

void StepStatesPages::btngpShowStyleClicked(int order)
{
    m_Data->stateOrder = quint8(order);
    Redraw();
}

// ---- Colours, flashing and spacing ----

void StepStatesPages::btnSeparatorColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(m_Dialog, ui->btnSeparatorColor, &colour))
        return;
    // Only the colour is replaced; the brush keeps its style.
    m_Data->separatorBrush.setColor(colour);
    Redraw();
}

void StepStatesPages::btnTextBgColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(m_Dialog, ui->btnTextBgColor, &colour))
        return;
    StepStatesData& d = *m_Data;
    // While backgrounds are shared, each state's own brush gets the colour, which keeps the
    // entries equal for code that looks at one state alone.
    if (ui->ckbStateFaceAllSame->isChecked()) {
        for (QBrush& brush : d.textBgBrushes)
            brush.setColor(colour);
    } else {
        d.textBgBrushes[d.curState].setColor(colour);
    }
    Redraw();
}

void StepStatesPages::btnBgColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(m_Dialog, ui->btnBgColor, &colour))
        return;
    m_Data->curBgBrush.setColor(colour);
    Redraw();
}

void StepStatesPages::btnCurTextColorClicked()
{
    if (DialogKit::PickColour(m_Dialog, ui->btnCurTextColor, &m_Data->curTextColor))
        Redraw();
}

void StepStatesPages::ckbStateFaceAllSameStateChanged(int state)
{
    StepStatesData& d = *m_Data;
    d.stateFaceAllSame = state != Qt::Unchecked;
    // Ticking overwrites the other states' backgrounds with that of state 0, and unticking does
    // not bring them back. The colour button is refreshed because the shown state may be one of
    // those overwritten.
    if (d.stateFaceAllSame) {
        d.ShareFaceOfState0();
        Utility::SetBtnColor(ui->btnTextBgColor, d.textBgBrushes[d.curState].color());
    }
    ui->btnTextBgColor->setEnabled(!d.stateFaceAllSame || d.curState == 0);
    Redraw();
}

// Decides from the widgets alone: no mode hides everything, a mode shows the check box, and only a
// ticked box shows the address. The combo and the box must therefore be up to date before the
// call.
void StepStatesPages::ShowFlashingRows()
{
    const int mode = ui->cbFlashingState->currentIndex();
    ui->ckbEnControlFlashing->setVisible(mode > 0);
    const bool byBit = mode > 0 && ui->ckbEnControlFlashing->isChecked();
    ui->editControlFlashingAddr->setVisible(byBit);
    ui->btnControlFlashingAddr->setVisible(byBit);
}

void StepStatesPages::slotCbFlashingStateChanged(int mode)
{
    StepStatesData& d = *m_Data;
    // A combo without a selection gives -1, which is stored as 0, no flashing.
    d.flashing.mode = quint8(qMax(0, mode));
    d.flashing.bitUsed = mode > 0 && ui->ckbEnControlFlashing->isChecked();
    {
        // no flashing leaves no bit control, also when a mode is chosen again
        const QSignalBlocker quiet(ui->ckbEnControlFlashing);
        ui->ckbEnControlFlashing->setChecked(d.flashing.bitUsed);
    }
    ShowFlashingRows();
    Redraw();
}

void StepStatesPages::slotEnControlFlashingStateChanged(bool on)
{
    m_Data->flashing.bitUsed = on;
    ShowFlashingRows();
}

void StepStatesPages::slotBtnControlFlashingAddrChanged()
{
    AddressFields::Pick(m_Dialog, &m_Data->flashing.bit, ui->editControlFlashingAddr);
    m_Dialog->setFocus(Qt::OtherFocusReason);
}

void StepStatesPages::spinButtonSpaceValueChanged(int space)
{
    if (!m_ButtonSpace)
        return;
    *m_ButtonSpace = quint8(space);
    Redraw();
}

// ---- Texts and their styles ----

void StepStatesPages::cbLangIndexChanged(int lang)
{
    if (lang < 0)
        return;
    // Stored before the text and font are refilled, as both look up the language through
    // ShownLang. The choice lasts only while the dialog is open: its WriteOwn sets the editor's
    // language again.
    m_Data->marking.displayLang = quint8(lang);
    for (QWidget* widget : {static_cast<QWidget*>(ui->btnFontColor), static_cast<QWidget*>(ui->spinCharSpace),
                            static_cast<QWidget*>(ui->gbTextPos)})
        widget->setEnabled(lang == 0 && !ui->ckbStateTextPropAllSame->isChecked());
    {
        const QSignalBlocker quiet(ui->editStateText);
        ui->editStateText->setPlainText(m_Data->faces[size_t(Shown())].texts[ShownLang()]);
    }
    ShowFont();
    Redraw();
}

void StepStatesPages::ckbLangAllSameFirstStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    // Going back to the first language runs cbLangIndexChanged, so the text and font rows follow
    // before the combo is disabled.
    if (on && ui->cbLang->currentIndex() > 0)
        ui->cbLang->setCurrentIndex(0);
    ui->cbLang->setEnabled(!on && !ui->ckbStateTextPropAllSame->isChecked());
    // the other languages' texts stay stored
    m_Data->marking.sameText = on;
    Redraw();
}

void StepStatesPages::editStateTextTextChanged()
{
    // Only the shown state's text in the shown language changes.
    m_Data->faces[size_t(Shown())].texts[ShownLang()] = ui->editStateText->toPlainText();
    Redraw();
}

void StepStatesPages::cbTextFontTextChanged(const QString& family)
{
    // The box is empty when the style's family is not installed; returning here keeps the stored
    // family.
    if (family.isEmpty())
        return;
    ShownStyle().font.setFamily(family);
    Redraw();
}

void StepStatesPages::cbFontSizeTextChanged(const QString& size)
{
    bool number = false;
    const int pixels = size.toInt(&number);
    // The size can pass through unusable text: an empty string or "0" is ignored and the last size
    // stays, while "12" sets 12 pixels.
    if (!number || pixels <= 0)
        return;
    ShownStyle().font.setPixelSize(pixels);
    Redraw();
}

void StepStatesPages::btnFontColorClicked()
{
    QColor colour;
    if (!DialogKit::PickColour(m_Dialog, ui->btnFontColor, &colour))
        return;
    // Unlike family and size, which belong to one language, the colour goes to all languages of
    // this state. ShowState relies on that when it reads only the first style.
    for (StcTextStyle& style : m_Data->faces[size_t(Shown())].styles)
        style.color = colour;
    Redraw();
}

void StepStatesPages::spinCharSpaceValueChanged(int spacing)
{
    for (StcTextStyle& style : m_Data->faces[size_t(Shown())].styles)
        style.letterSpacing = quint8(spacing);
    Redraw();
}

void StepStatesPages::btngpTextPosClicked(int position)
{
    // Spread over all languages like the colour. IndexToAlign turns the button id back into an
    // alignment, the reverse of the lookup in ShowState.
    for (StcTextStyle& style : m_Data->faces[size_t(Shown())].styles)
        style.alignment = Utility::IndexToAlign(position);
    Redraw();
}

void StepStatesPages::ckbStateTextPropAllSameStateChanged(int state)
{
    StepStatesData& d = *m_Data;
    const bool on = state != Qt::Unchecked;
    // Several switches lock the same widgets, so each one asks the others before enabling: the
    // language combo opens only when neither styles nor texts are shared.
    ui->cbLang->setEnabled(!on && !ui->ckbLangAllSameFirst->isChecked());
    ui->cbTextLib->setEnabled(!on && ui->ckbUseTextLib->isChecked() && LibraryCount() > 0);
    ui->cbTextFont->setEnabled(!on);
    ui->cbFontSize->setEnabled(!on);
    const bool firstLang = ui->cbLang->currentIndex() <= 0;
    for (QWidget* widget : {static_cast<QWidget*>(ui->btnFontColor), static_cast<QWidget*>(ui->spinCharSpace),
                            static_cast<QWidget*>(ui->gbTextPos)})
        widget->setEnabled(!on && firstLang);
    ui->ckbUseTextLib->setEnabled(!on && LibraryCount() > 0);
    // shared or not, every state starts from state 0's styles
    d.ShareStylesOfState0();
    d.stateTextPropAllSame = on;
    // State 0 is the source of the copy, so its rows already show the right styles; any other
    // state has to be reloaded.
    if (d.curState != 0)
        ShowState(d.curState);
    Redraw();
}

// ---- The text library ----

void StepStatesPages::ckbUesTextLib(int state)
{
    // Ticking replaces every state's texts with those of the selected library. The library slot is
    // called directly for this, since the combo's index has not changed and sends no signal.
    const bool on = state != Qt::Unchecked;
    ui->cbTextLib->setEnabled(on && LibraryCount() > 0);
    for (QWidget* widget : {static_cast<QWidget*>(ui->ckbStateTextPropAllSame),
                            static_cast<QWidget*>(ui->ckbLangAllSameFirst), static_cast<QWidget*>(ui->editStateText)})
        widget->setEnabled(!on);
    m_Data->marking.useTextLib = on;
    // unticked, the texts stay as they are, editable again
    if (on)
        cbTextLibIndexChanged(ui->cbTextLib->currentIndex());
    Redraw();
}

void StepStatesPages::cbTextLibIndexChanged(int index)
{
    const StcTextLib* library = Library(index);
    // With the box unticked, choosing a library only moves the combo; the texts and the stored
    // library stay as they are.
    if (!ui->ckbUseTextLib->isChecked() || !library)
        return;
    m_Data->TakeLibraryTexts(*library);
    // Index and name are stored together, because Load accepts the library only when both match.
    m_Data->marking.textLibIndex = index;
    m_Data->marking.textLibName = ui->cbTextLib->currentText();
    {
        const QSignalBlocker quiet(ui->editStateText);
        ui->editStateText->setPlainText(m_Data->faces[size_t(Shown())].texts[ShownLang()]);
    }
    Redraw();
}

void StepStatesPages::btnTextLibClicked()
{
    if (!g_HMI || !g_HMI->textLibSet)
        return;
    // The library dialog deletes itself when it closes; the request carries
    // its answer: whether the library still exists, and where.
    StcTextLibSel request(m_Data->marking.textLibIndex, m_Data->marking.textLibName, 1);
    if (UiService::Instance()->Exec(new TextLibDlg(g_HMI->textLibSet, &request, m_Dialog)) != QDialog::Accepted)
        return;
    // Stays in force to the end of the method. Emptying and refilling the combo would otherwise
    // select the first library, and with the box ticked its texts would replace those of every
    // state.
    const QSignalBlocker quiet(ui->cbTextLib);
    ui->cbTextLib->clear();
    if (LibraryCount() == 0) {
        // The check box is not blocked, so unticking it runs ckbUesTextLib, which clears the
        // stored flag and leaves the texts in place.
        ui->ckbUseTextLib->setChecked(false);
        ui->ckbUseTextLib->setEnabled(false);
        return;
    }
    ui->ckbUseTextLib->setEnabled(!ui->ckbStateTextPropAllSame->isChecked());
    FillLibraries();
    // `request.states` serves here as the index into the refilled list. The combo is silent, so
    // the texts are taken by the direct call, which does so only if the library box is ticked.
    if (request.chosen) {
        ui->cbTextLib->setCurrentIndex(request.states);
        cbTextLibIndexChanged(request.states);
    } else {
        // Without a chosen library the first one is merely preselected and use of the library
        // ends; no texts are replaced.
        ui->cbTextLib->setCurrentIndex(0);
        ui->ckbUseTextLib->setChecked(false);
    }
}

// ---- Pictures ----

void StepStatesPages::btnSelectImgClicked()
{
    StepStatesData& d = *m_Data;
    // The picture dialog works on a copy that carries the object's name, and the states' faces
    // take over its result only once it is accepted.
    StcImgList work = d.imgList;
    work.objectName = m_PictureName;
    // The picture-group dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new EditPicGroupDlg(&work, d.StateCount(), m_Dialog)) == QDialog::Accepted) {
        // `value` gives an empty path and a false flag where a list is shorter than the state
        // count, so such a state ends up without a picture.
        for (int k = 0; k < d.StateCount(); ++k)
            d.faces[size_t(k)].picture.SetPath(work.paths.value(k), work.svgFlags.value(k));
    }
    d.imgList = work;
    // the list holds one picture per state whatever the dialog left
    while (d.imgList.paths.size() < d.StateCount())
        d.imgList.paths << QString();
    while (d.imgList.svgFlags.size() < d.StateCount())
        d.imgList.svgFlags << false;
    ShowPicture();
    m_Dialog->setFocus(Qt::OtherFocusReason);
    Redraw();
}

void StepStatesPages::btnDeleteImgClicked()
{
    StepStatesData& d = *m_Data;
    // The path is held twice, in the face and in the picture list, and both are cleared so that
    // they agree. The list is checked for length because it may hold fewer entries than there are
    // states.
    const int s = Shown();
    // the margin, position and fit stay for the next picture
    d.faces[size_t(s)].picture.path.clear();
    if (s < d.imgList.paths.size())
        d.imgList.paths[s].clear();
    if (s < d.imgList.svgFlags.size())
        d.imgList.svgFlags[s] = false;
    ShowPicture();
    Redraw();
}

void StepStatesPages::spinImgMarginValueChanged(int margin)
{
    m_Data->faces[size_t(Shown())].picture.margin = quint8(margin);
    Redraw();
}

void StepStatesPages::btngpImgPosClicked(int position)
{
    m_Data->faces[size_t(Shown())].picture.alignment = Utility::IndexToAlign(position);
    Redraw();
}

void StepStatesPages::ckbEnableFitControlStateChanged(int state)
{
    const bool fit = state != Qt::Unchecked;
    // Only the visibility changes; margin and position keep their values and reappear when the fit
    // is switched off.
    DialogKit::SetVisible({ui->lbImgMargin, ui->spinImgMargin, ui->gbImgPos}, !fit);
    m_Data->faces[size_t(Shown())].picture.stretch = fit;
    Redraw();
}

// ---- OK ----

bool StepStatesPages::CheckFlashing(QString* failure)
{
    StepStatesData& d = *m_Data;
    // Mode and bit use are written even if the address is then refused. With no flashing the bit
    // counts as unused whatever the box says, so its address is not parsed and cannot hold up OK.
    d.flashing.mode = quint8(qMax(0, ui->cbFlashingState->currentIndex()));
    d.flashing.bitUsed = d.flashing.mode != StepStatesData::NoFlashing && ui->ckbEnControlFlashing->isChecked();
    if (d.flashing.bitUsed
        && !AddressFields::Parse(d.flashing.bit.wordFlag, ui->editControlFlashingAddr, d.flashing.bit,
                                 tr("位控制闪烁地址"), failure))
        return false;
    // Reached when the bit is unused or its address has parsed; a refused address has already
    // returned with `failure` passed to the parser.
    Utility1::ClearHiddenAddr(ui->editControlFlashingAddr, d.flashing.bit);
    return true;
}
