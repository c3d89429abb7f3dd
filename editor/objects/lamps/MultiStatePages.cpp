/*
 * Edits the appearance of one state at a time, directly in the MultiStateData handed to Bind, and
 * reports changes through m_Changed. The shared rows hold the addresses of list entries at
 * curState, so choosing a state or changing the count leads back to BindRows. Load fills the
 * widgets from the data, and Connect attaches the slots only afterwards. The two "all same" boxes
 * make state 0 the source that is copied to the other states, while ApplyFaceRules and
 * ApplyTextRules decide what can still be edited. CheckFlashing does the last checks at OK.
 */
#include "lamps/MultiStatePages.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "EditPicGroupDlg.h"
#include "HMI.h"
#include "lamps/MultiStateData.h"
#include "MultiLang.h"
#include "TextLibSet.h"
#include "UiService.h"
#include "Utility.h"
#include "ui_multistatepages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>


namespace MultiStatePagesParts {

// Widgets are found by object name below `root`, and a name that is not found is passed over
// silently. The names given must therefore follow the object names in the rows' forms.
void Enable(QWidget* root, const QStringList& names, bool on)
{
    for (const QString& name : names) {
        if (QWidget* widget = root->findChild<QWidget*>(name))
            widget->setEnabled(on);
    }
}

// Null when there is no project or library set, or when the index is outside the list, so callers
// must test the result. The pointer leads into the set's own list and is valid only until that
// list changes.
const StcTextLib* Library(int index)
{
    if (!g_HMI || !g_HMI->textLibSet || index < 0 || index >= g_HMI->textLibSet->libs.size())
        return nullptr;
    return &g_HMI->textLibSet->libs.at(index);
}

} // namespace MultiStatePagesParts

MultiStatePages::MultiStatePages(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MultiStatePages)
{
    ui->setupUi(this);
    ui->text->TextEdit()->setObjectName(QStringLiteral("editStateText"));
    // One choice takes the pictures of every state (the picture-group dialog).
    ui->picture->LeaveChoiceToDialog();
}

MultiStatePages::~MultiStatePages()
{
    delete ui;
}

FaceRows* MultiStatePages::Face() const
{
    return ui->face;
}

FlashingRows* MultiStatePages::Flashing() const
{
    return ui->flashing;
}

LanguageRow* MultiStatePages::Language() const
{
    return ui->language;
}

TextLibraryRow* MultiStatePages::Library() const
{
    return ui->library;
}

TextStyleRows* MultiStatePages::Text() const
{
    return ui->text;
}

PictureRows* MultiStatePages::Picture() const
{
    return ui->picture;
}

// MultiStateDialog passes this list to PropertyDialogKit::LinkTextRows when it binds the pages.
QList<QWidget*> MultiStatePages::LibraryLocked() const
{
    return {ui->text->TextEdit(), ui->ckbStateTextPropAllSame};
}

QStringList MultiStatePages::FlashingModes()
{
    return {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")};
}

// The combo index is stored unchanged in StateScroll::way and selected again by ShowScroll, so
// reordering the entries would change what stored objects mean.
QStringList MultiStatePages::DisplayWays()
{
    return {tr("静态"), tr("向右移动"), tr("向左移动")};
}

// The spin box lowers its value when the new maximum is below it and signals that. After Connect
// this reaches spinNumStateValueChanged: with 10 states and a maximum of 2, states 9 down to 2 are
// removed.
void MultiStatePages::SetMaxStates(int count)
{
    ui->spinNumState->setMaximum(count);
}

// To be called once, since removed tabs are not put back and the display ways are appended to the
// combo at each call.
void MultiStatePages::Use(const Options& options)
{
    m_Options = options;
    // The range has to stand before Load, because setValue there is clamped to it.
    ui->spinNumState->setMinimum(options.minStates);
    SetMaxStates(options.maxStates);
    // removeTab does not delete the page, so the rows on it still exist and can go on being bound
    // and loaded.
    if (!options.pictures)
        ui->tabTextImg->removeTab(ui->tabTextImg->indexOf(ui->tabStateImg));
    if (!options.texts)
        ui->tabTextImg->removeTab(ui->tabTextImg->indexOf(ui->tabStateText));
    if (!options.faces) {
        ui->tabTextImg->removeTab(ui->tabTextImg->indexOf(ui->tabShape));
        // The flashing goes with the pictures, below them.
        ui->flashing->setParent(ui->tabStateImg);
        // setParent moves a widget to (0, 0) of its new parent and hides it, so both the move and
        // the show have to follow it.
        ui->flashing->move(25, 215);
        ui->flashing->show();
    }
    // Stands after the block above, so that switched-off flashing stays hidden even where that
    // block has just shown it.
    if (!options.flashing)
        ui->flashing->hide();
    if (!options.styleAttributes) {
        for (const char* name : {"ckbFontBold", "ckbFontItalic", "ckbFontUnderline", "lbCharSpace", "spinCharSpace",
                                 "gbTextPos"})
            DialogKit::Need<QWidget>(ui->text, name)->hide();
    }
    // Filled before Load, because ShowScroll selects a way by index and would find nothing in an
    // empty combo.
    if (options.scrolling) {
        ui->cbDisplayType->addItems(DisplayWays());
        ui->scrolling->show();
    }
}

// Neither pointer is owned; both must stay valid as long as the pages are used. `changed` must be
// callable, since the slots call it without testing it.
void MultiStatePages::Bind(MultiStateData* data, quint8* faceStyle, const QString& idText,
                           std::function<void()> changed)
{
    m_Data = data;
    m_FaceStyle = faceStyle;
    m_IdText = idText;
    m_Changed = std::move(changed);
    BindRows();
}

// The rows keep addresses of list entries, so this has to run after curState changes and after a
// change of count, which can move the lists in memory. curState must be below the state count. The
// widgets' contents are not refreshed here; ShowState loads them separately. The library row alone
// gets the faces of all states.
void MultiStatePages::BindRows()
{
    MultiStateData& d = *m_Data;
    const size_t cur = d.curState;
    ui->face->Bind(&d.faces[cur], &d.bgBrushes[cur], m_FaceStyle);
    ui->flashing->Bind(&d.flashings[cur]);
    ui->text->Bind(&d.faces[cur]);
    ui->picture->Bind(&d.faces[cur].picture, &d.imgList, int(cur), m_IdText);
    ui->library->Bind(&d.marking, d.Faces());
}

void MultiStatePages::Load()
{
    MultiStateData& d = *m_Data;
    // Adding the first entry to an empty combo makes it current and signals that, which would look
    // like a choice by the user.
    const QSignalBlocker blockCount(ui->spinNumState);
    const QSignalBlocker blockState(ui->cbCurState);
    // Entry index, label and state number are the same number, which the slots and RemoveStates
    // rely on. Entries are appended without clearing, so Load is meant to run once.
    for (int i = 0; i < d.StateCount(); ++i)
        ui->cbCurState->addItem(QString::number(i));
    ui->cbCurState->setCurrentIndex(d.curState);
    ui->spinNumState->setValue(d.StateCount());
    ui->ckbAllStateSetTsp->setChecked(d.allTransparent);
    ui->ckbStateFaceAllSame->setChecked(d.stateFaceAllSame);
    ui->ckbStateTextPropAllSame->setChecked(d.stateTextPropAllSame);
    ShowScroll();
    ApplyFaceRules();
    ApplyTextRules();
}

// Must come after Load, which sets the check boxes without blocking them. With the slots already
// attached, checking the shared text style box there would copy state 0's styles over the other
// states.
void MultiStatePages::Connect()
{
    connect(ui->cbCurState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MultiStatePages::cbCurStateIndexChanged);
    connect(ui->spinNumState, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiStatePages::spinNumStateValueChanged);
    connect(ui->ckbStateFaceAllSame, &QCheckBox::stateChanged, this,
            &MultiStatePages::ckbStateFaceAllSameStateChanged);
    connect(ui->ckbAllStateSetTsp, &QCheckBox::stateChanged, this, &MultiStatePages::slotCkbAllStateSetTspChanged);
    connect(ui->ckbStateTextPropAllSame, &QCheckBox::stateChanged, this,
            &MultiStatePages::ckbStateTextPropAllSameStateChanged);
    connect(ui->picture->SelectButton(), &QPushButton::clicked, this, &MultiStatePages::btnSelectImgClicked);
    connect(ui->cbDisplayType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MultiStatePages::cbDisplayTypeIndexChange);
    connect(ui->spinRollSpeed, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MultiStatePages::spinRollSpeedValueChanged);
    // While state 0's face is every state's, what is chosen on it goes to all.
    auto spread = [this] {
        // No other state can be the source, because ApplyFaceRules locks the face widgets of
        // states above 0 while the face is shared.
        if (m_Data->stateFaceAllSame && m_Data->curState == 0) {
            CopyFaceToAll();
            m_Changed();
        }
    };
    connect(ui->face, &FaceRows::changed, this, spread);
    connect(ui->flashing, &FlashingRows::changed, this, spread);
    // The rows' own enabling runs first; the shared-style rules then hold.
    connect(ui->language, &LanguageRow::languageChanged, this, &MultiStatePages::ApplyTextRules);
    // Qt runs slots in the order of their connection. FinishStates calls Finish, which connects
    // the rows, before this Connect, and that gives the order needed here.
    connect(ui->language->SameTextBox(), &QCheckBox::stateChanged, this, &MultiStatePages::ApplyTextRules);
    connect(DialogKit::Need<QCheckBox>(ui->library, "ckbUseTextLib"), &QCheckBox::stateChanged, this,
            &MultiStatePages::ApplyTextRules);
    connect(ui->library, &TextLibraryRow::changed, this, &MultiStatePages::ApplyTextRules);
}

// ---- Rules ----

void MultiStatePages::ApplyFaceRules()
{
    // With the shared face on, state 0 stays editable as the source and state 2, for example, is
    // locked; with it off, every state is editable.
    const bool editable = !m_Data->stateFaceAllSame || m_Data->curState == 0;
    MultiStatePagesParts::Enable(ui->face, {"btnBorderColor", "btnBgColor", "btnBgStyleColor"}, editable);
    // The fill style is locked as well while all states are transparent, since a new choice would
    // contradict the style 0 given to every face.
    MultiStatePagesParts::Enable(ui->face, {"cbBgStyle"}, editable && !m_Data->allTransparent);
    MultiStatePagesParts::Enable(
        ui->flashing, {"cbFlashingState", "ckbEnControlFlashing", "editControlFlashingAddr", "btnControlFlashingAddr"},
        editable);
}

void MultiStatePages::ApplyTextRules()
{
    // A state's display way is one of its shared text attributes; its speed
    // is edited in the first language.
    PropertyDialogKit::ApplySharedStyleRules(ui->language, ui->library, ui->text, ui->ckbStateTextPropAllSame,
                                             {ui->cbDisplayType});
    // A negative Shown() counts as the first language, as it does in ShowState.
    ui->spinRollSpeed->setEnabled(ui->language->Shown() <= 0);
}

// ---- The state shown ----

void MultiStatePages::ShowState(int state)
{
    // Has to come first: BindRows, ShowScroll and both rule methods read curState.
    m_Data->curState = quint16(state);
    BindRows();
    const int lang = qMax(0, ui->language->Shown());
    ui->face->Load();
    ui->flashing->Load(true);
    ui->text->ShowQuietly(lang);
    PropertyDialogKit::Quietly(ui->picture, [&] { ui->picture->Load(); });
    ui->picture->ShowPicture();
    ShowScroll();
    ApplyFaceRules();
    ApplyTextRules();
    m_Changed();
}

bool MultiStatePages::LeaveState(QString* failure)
{
    // curState still names the state being left, because ShowState changes it later. Example: with
    // 5 states and state 4 shown, the count drops to 4; the combo moves to 3, and since 4 >= 4 the
    // vanishing state is let go unchecked.
    const int left = m_Data->curState;
    // A state that the count has just removed is not checked.
    if (left >= ui->spinNumState->value() || left >= m_Data->StateCount())
        return true;
    return ui->flashing->CheckFlashing(failure);
}

void MultiStatePages::cbCurStateIndexChanged(int index)
{
    // A combo without a current entry gives -1, and an index beyond the data has no lists to bind.
    if (index < 0 || index >= m_Data->StateCount())
        return;
    QString failure;
    if (!LeaveState(&failure)) {
        // the warning comes up over the state that stays shown
        {
            // The combo has already moved to the new entry. Putting it back unblocked would run
            // this slot a second time.
            const QSignalBlocker block(ui->cbCurState);
            ui->cbCurState->setCurrentIndex(m_Data->curState);
        }
        ui->flashing->AddressEdit()->setFocus();
        DialogKit::Warn(window(), failure);
        return;
    }
    ShowState(index);
}

// ---- State count ----

void MultiStatePages::spinNumStateValueChanged(int count)
{
    // The spin box has the new count while the lists still have the old one. Going from 3 to 5
    // appends states 3 and 4; going from 3 to 2 removes state 2.
    if (count > m_Data->StateCount())
        AddStates(count);
    else if (count < m_Data->StateCount())
        RemoveStates(count);
    // The lists may have moved: the rows follow them.
    BindRows();
    m_Changed();
}

void MultiStatePages::AddStates(int count)
{
    MultiStateData& d = *m_Data;
    const bool useLib = d.marking.useTextLib;
    // Null for an index without a library; the new states then get empty texts.
    const StcTextLib* lib = useLib ? MultiStatePagesParts::Library(d.marking.textLibIndex) : nullptr;
    for (int k = d.StateCount(); k < count; ++k) {
        {
            const QSignalBlocker block(ui->cbCurState);
            ui->cbCurState->addItem(QString::number(k));
        }
        d.AppendState();
        // Fetched only after AppendState, which can move the faces in memory; a reference from an
        // earlier round would no longer hold.
        StateFace& face = d.faces.back();
        if (d.stateTextPropAllSame) {
            // With styleEachLanguage, language 2 takes state 0's style for language 2; without it,
            // every language takes state 0's style for language 0.
            for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
                face.styles[lang] = d.faces.front().styles[m_Options.styleEachLanguage ? lang : 0];
            if (m_Options.scrolling)
                d.scrolls.back() = d.scrolls.front();
        }
        if (d.stateFaceAllSame) {
            // The same five values that CopyFaceToAll copies make up the shared face, so the two
            // places must be kept in step. Texts and picture stay the state's own.
            const StateFace& first = d.faces.front();
            face.borderBrush = first.borderBrush;
            face.fgColor = first.fgColor;
            face.bgStyle = first.bgStyle;
            d.bgBrushes.back() = d.bgBrushes.front();
            d.flashings.back() = d.flashings.front();
        } else if (ui->ckbAllStateSetTsp->isChecked()) {
            face.bgStyle = 0;
        }
        // State k takes entry k of the library in each language, so state 4 shows entry 4.
        if (useLib) {
            for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
                face.texts[lang] = lib ? lib->Text(lang, k) : QString();
        }
    }
}

void MultiStatePages::RemoveStates(int count)
{
    MultiStateData& d = *m_Data;
    while (d.StateCount() > count) {
        // Works from the end, so the remaining states keep their numbers. Going from 5 to 2 with
        // state 4 shown, the combo steps through 3 and 2 to 1, and each step runs ShowState.
        const int last = d.StateCount() - 1;
        // Removing the shown state shows the one before it while the
        // removed state's data still exist.
        ui->cbCurState->removeItem(last);
        d.RemoveLastState();
    }
}

// ---- Shared face, transparency, shared text styles ----

void MultiStatePages::CopyFaceToAll()
{
    // Changes the data alone. A caller that may be showing another state has to load the face and
    // flashing rows again.
    MultiStateData& d = *m_Data;
    const StateFace& first = d.faces.front();
    for (int i = 1; i < d.StateCount(); ++i) {
        StateFace& face = d.faces[size_t(i)];
        face.borderBrush = first.borderBrush;
        face.fgColor = first.fgColor;
        face.bgStyle = first.bgStyle;
        d.bgBrushes[size_t(i)] = d.bgBrushes.front();
        d.flashings[size_t(i)] = d.flashings.front();
    }
}

void MultiStatePages::ckbStateFaceAllSameStateChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    // State 0's flashing is the one to be shared, so its typed address must parse first. On a
    // refusal the box goes back with its signals blocked, and stateFaceAllSame keeps its value.
    if (m_Data->curState == 0) {
        QString failure;
        if (!ui->flashing->CheckFlashing(&failure)) {
            ui->flashing->AddressEdit()->setFocus();
            {
                const QSignalBlocker block(ui->ckbStateFaceAllSame);
                ui->ckbStateFaceAllSame->setChecked(!on);
            }
            DialogKit::Warn(window(), failure);
            return;
        }
    }
    // The state shown may be one just overwritten, so its rows are loaded again. They need no new
    // binding, because the entries were assigned in place.
    if (on) {
        CopyFaceToAll();
        ui->face->Load();
        ui->flashing->Load(true);
    }
    m_Data->stateFaceAllSame = on;
    ApplyFaceRules();
    m_Changed();
}

void MultiStatePages::slotCkbAllStateSetTspChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    m_Data->allTransparent = on;
    if (on) {
        // The combo stands for the shown state only, and signals nothing if it is already at 0;
        // the loop therefore sets the style in every face.
        ui->face->FillStyleCombo()->setCurrentIndex(0);
        for (StateFace& face : m_Data->faces)
            face.bgStyle = 0;
    }
    // Unchecking does not bring the earlier styles back.
    ApplyFaceRules();
    m_Changed();
}

void MultiStatePages::ckbStateTextPropAllSameStateChanged(int state)
{
    MultiStateData& d = *m_Data;
    d.stateTextPropAllSame = state != Qt::Unchecked;
    // Copied on every change of the box, either way.
    for (int i = 1; i < d.StateCount(); ++i) {
        // Each language takes state 0's style for that same language; styleEachLanguage matters
        // only when states are added.
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            d.faces[size_t(i)].styles[lang] = d.faces.front().styles[lang];
        if (m_Options.scrolling)
            d.scrolls[size_t(i)] = d.scrolls.front();
    }
    // State 0 is the source, so its widgets are already right; another state has just had its
    // styles replaced.
    if (d.curState != 0) {
        ShowScroll();
        const int lang = qMax(0, ui->language->Shown());
        ui->text->ShowQuietly(lang);
    }
    ApplyTextRules();
    m_Changed();
}

// ---- Scrolling ----

void MultiStatePages::ShowScroll()
{
    // Without scrolling, Use leaves the display way combo unfilled, so there is nothing to select.
    if (!m_Options.scrolling)
        return;
    const MultiStateData::StateScroll& scroll = m_Data->scrolls[m_Data->curState];
    {
        // Unblocked, the slots would write the values just read back into the data and report a
        // change.
        const QSignalBlocker blockWay(ui->cbDisplayType);
        const QSignalBlocker blockSpeed(ui->spinRollSpeed);
        ui->cbDisplayType->setCurrentIndex(scroll.way);
        ui->spinRollSpeed->setValue(scroll.speed);
    }
    // The blocked combo does not run cbDisplayTypeIndexChange, which otherwise shows or hides the
    // speed.
    DialogKit::SetVisible({ui->lbRollSpeed, ui->spinRollSpeed}, scroll.way != MultiStateData::StateScroll::Static);
}

void MultiStatePages::cbDisplayTypeIndexChange(int index)
{
    // No choice arrives as -1, which would be stored as 255 in a quint8.
    if (index < 0)
        return;
    m_Data->scrolls[m_Data->curState].way = quint8(index);
    DialogKit::SetVisible({ui->lbRollSpeed, ui->spinRollSpeed}, index != MultiStateData::StateScroll::Static);
    m_Changed();
}

void MultiStatePages::spinRollSpeedValueChanged(int value)
{
    // Kept in one byte, so the spin box's range has to stay within 0 to 255.
    m_Data->scrolls[m_Data->curState].speed = quint8(value);
    m_Changed();
}

// ---- Pictures ----

void MultiStatePages::btnSelectImgClicked()
{
    MultiStateData& d = *m_Data;
    StcImgList work = d.imgList;
    work.objectName = m_IdText;
    // The picture-group dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new EditPicGroupDlg(&work, d.StateCount(), window())) == QDialog::Accepted) {
        // value() gives a default for an index beyond the list, so a list shorter than the state
        // count is not read past its end.
        for (int i = 0; i < d.StateCount(); ++i)
            d.faces[size_t(i)].picture.SetPath(work.paths.value(i), work.svgFlags.value(i));
    }
    d.imgList = work;
    ui->picture->ShowPicture();
    window()->setFocus();
    m_Changed();
}

// ---- OK ----

bool MultiStatePages::CheckFlashing(QString* failure)
{
    if (!ui->flashing->CheckFlashing(failure))
        return false;
    MultiStateData& d = *m_Data;
    // Follows the check of the shown row, which may just have written state 0's bit. Only the
    // address is copied here.
    if (ui->ckbStateFaceAllSame->isChecked()) {
        for (int i = 1; i < d.StateCount(); ++i)
            d.flashings[size_t(i)].bit = d.flashings.front().bit;
    }
    QStringList refused;
    for (int i = 0; i < d.StateCount(); ++i) {
        FaceFlashing& flashing = d.flashings[size_t(i)];
        // Without bit control an address left from earlier is cleared, so it is neither parsed nor
        // kept.
        if (!flashing.bitUsed) {
            flashing.bit = StcAddr();
            continue;
        }
        // A bit whose connection has gone since it was chosen no longer parses.
        QString error;
        if (!Utility::ParseAddrText(flashing.bit.wordFlag, Utility::GetAddrText(flashing.bit), flashing.bit, error))
            refused << QString::number(i);
    }
    // The loop goes through all states before refusing, so one message names them together, for
    // example "1,3".
    if (refused.isEmpty())
        return true;
    *failure = tr("状态%1的位控制闪烁地址-输入格式错误!").arg(refused.join(QLatin1Char(',')));
    return false;
}
