/*
 * Switches a dialog between an object's off and on state and copies texts and pictures from one to
 * the other. The face and flashing rows exist once and are rebound to the current state by
 * SwitchState, while text and picture rows exist per state and stay bound. State buttons and inner
 * tabs both end in SwitchState, which can refuse to leave a state. The data belongs to the dialog
 * and is reached through the pointers in m_Parts; m_Changed reports each edit.
 */
#include "common/TwoStatePages.h"

#include "common/FaceFlashing.h"
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/PictureRows.h"
#include "common/PropertyDialogKit.h"
#include "common/StateFace.h"
#include "common/TextStyleRows.h"
#include "EditPicGroupDlg.h"
#include "MultiLang.h"
#include "StcImgList.h"
#include "UiService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TwoStatePages::TwoStatePages(QWidget* dialog, const Parts& parts, const Rows& rows, const QString& idText,
                             std::function<void()> changed)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Parts(parts)
    , m_Rows(rows)
    , m_IdText(idText)
    , m_Changed(std::move(changed))
    , m_State0(DialogKit::Need<QPushButton>(dialog, "btnCurState0"))
    , m_State1(DialogKit::Need<QPushButton>(dialog, "btnCurState1"))
    , m_Pages(DialogKit::Need<QTabWidget>(dialog, "tabControlSetting"))
    , m_TextImg(DialogKit::Need<QTabWidget>(dialog, "tabTextImg"))
    , m_AllTransparent(DialogKit::Need<QCheckBox>(dialog, "ckbAllStateSetTsp"))
{
    // One choice takes the pictures of both states (the picture-group dialog).
    m_Rows.picture[0]->LeaveChoiceToDialog();
    m_Rows.picture[1]->LeaveChoiceToDialog();
}

// Runs before Connect, so setting the check box does not start slotCkbAllStateSetTspChanged, which
// would reset both fill styles.
void TwoStatePages::Load()
{
    ShowStateButtons(*m_Parts.curState);
    m_AllTransparent->setChecked(*m_Parts.allTransparent);
    m_Rows.face->FillStyleCombo()->setEnabled(!*m_Parts.allTransparent);
}

void TwoStatePages::Connect()
{
    auto button = [this](const char* name, void (TwoStatePages::*slot)()) {
        connect(DialogKit::Need<QPushButton>(m_Dialog, name), &QPushButton::clicked, this, slot);
    };
    connect(m_Pages, &QTabWidget::currentChanged, this, &TwoStatePages::tabControlSettingIndexChanged);
    connect(m_TextImg, &QTabWidget::currentChanged, this, &TwoStatePages::tabTextImgIndexChanged);
    connect(m_State0, &QAbstractButton::clicked, this, &TwoStatePages::btnCurState0Clicked);
    connect(m_State1, &QAbstractButton::clicked, this, &TwoStatePages::btnCurState1Clicked);
    button("btnCopyTextToState1", &TwoStatePages::btnCopyTextToState1Clicked);
    button("btnCopyTextToState0", &TwoStatePages::btnCopyTextToState0Clicked);
    button("btnCopyImgToState1", &TwoStatePages::btnCopyImgToState1Clicked);
    button("btnCopyImgToState0", &TwoStatePages::btnCopyImgToState0Clicked);
    connect(m_Rows.picture[0]->SelectButton(), &QPushButton::clicked, this, &TwoStatePages::btnState0SelectImgClicked);
    connect(m_Rows.picture[1]->SelectButton(), &QPushButton::clicked, this, &TwoStatePages::btnState0SelectImgClicked);
    connect(m_AllTransparent, &QCheckBox::stateChanged, this, &TwoStatePages::slotCkbAllStateSetTspChanged);
}

// ---- State, pages and shape ----

void TwoStatePages::ShowStateButtons(bool on)
{
    m_State0->setChecked(!on);
    m_State1->setChecked(on);
}

void TwoStatePages::tabControlSettingIndexChanged(int index)
{
    // Inner page 0 belongs to no state in tabTextImgIndexChanged, so going there keeps the current
    // state.
    if (index == 1 && m_State0->isChecked() != m_State1->isChecked())
        m_TextImg->setCurrentIndex(0);
}

void TwoStatePages::tabTextImgIndexChanged(int index)
{
    // Pages 1 and 3 belong to state 0, pages 2 and 4 to state 1; another page leaves the state
    // alone. If SwitchState refuses, the chosen page stays open while the state remains the old
    // one.
    if (index == 1 || index == 3)
        btnCurState0Clicked();
    else if (index == 2 || index == 4)
        btnCurState1Clicked();
}

void TwoStatePages::btnCurState0Clicked()
{
    SwitchState(false);
}

void TwoStatePages::btnCurState1Clicked()
{
    SwitchState(true);
}

void TwoStatePages::SwitchState(bool target)
{
    const bool left = *m_Parts.curState;
    if (left == target) {
        // A click can toggle the button of the state already shown, so the pair is set again to
        // match.
        ShowStateButtons(target);
        return;
    }
    // The bit of the state being left must be sound before its rows go.
    QString failure;
    const bool sound = m_Rows.flashing->CheckFlashing(&failure);
    // Runs whether or not the check passed; a completed switch reports a second time at its end,
    // with the new state in place.
    m_Changed();
    if (!sound) {
        DialogKit::Warn(m_Dialog, failure);
        m_Rows.flashing->AddressEdit()->setFocus();
        ShowStateButtons(left);
        return;
    }
    ShowStateButtons(target);
    *m_Parts.curState = target;
    // Both rows are bound before either loads: Load reads the bound data, and later edits go to
    // it. For target true that is the on face with its background, then the on flashing.
    m_Rows.face->Bind(&Face(target), target ? m_Parts.onBackground : m_Parts.offBackground, m_Parts.faceStyle);
    m_Rows.flashing->Bind(target ? m_Parts.onFlashing : m_Parts.offFlashing);
    m_Rows.face->Load();
    m_Rows.flashing->Load(true);
    m_Changed();
}

void TwoStatePages::slotCkbAllStateSetTspChanged(int state)
{
    const bool on = state != Qt::Unchecked;
    *m_Parts.allTransparent = on;
    QComboBox* fill = m_Rows.face->FillStyleCombo();
    if (on) {
        fill->setCurrentIndex(0);
        // The face rows are bound to one state at a time, so the style is set on both faces
        // directly to reach the state not shown.
        m_Parts.offFace->bgStyle = 0;
        m_Parts.onFace->bgStyle = 0;
    }
    // Unchecking does not bring the earlier styles back.
    fill->setEnabled(!on);
    m_Changed();
}

// ---- Texts and pictures between the states ----

void TwoStatePages::CopyText(bool toOn)
{
    // Keeps the index inside the text and style arrays: -1 becomes 0, and MaxLangCount becomes the
    // last language.
    const int lang = qBound(0, m_Rows.language->Shown(), MultiLang::MaxLangCount - 1);
    const StateFace& from = Face(!toOn);
    StateFace& to = Face(toOn);
    // Only the shown language's text and style are copied; the other languages of the target keep
    // their texts. The flicker setting has no language and is copied whole.
    to.texts[lang] = from.texts[lang];
    to.styles[lang] = from.styles[lang];
    to.textFlicker = from.textFlicker;
    // The widgets' own slots spread the shared parts (bold, italic,
    // underline, spacing) over all languages wherever they change.
    m_Rows.text[toOn ? 1 : 0]->ShowAll();
    m_Changed();
}

void TwoStatePages::btnCopyTextToState1Clicked()
{
    CopyText(true);
}

void TwoStatePages::btnCopyTextToState0Clicked()
{
    CopyText(false);
}

void TwoStatePages::CopyPicture(bool toOn)
{
    const StcImage& from = Face(!toOn).picture;
    Face(toOn).picture.SetPath(from.path, from.svg);
    StcImgList& list = *m_Parts.imgList;
    // Both lists must reach index 1 before the copy below. With one path and no flags, paths grows
    // to 2 and then svgFlags to 2, and longer lists keep their extra entries.
    while (list.paths.size() < 2)
        list.paths.append(QString());
    while (list.svgFlags.size() < list.paths.size())
        list.svgFlags.append(false);
    // Copying to state 1 reads entry 0 and writes entry 1, the same move as the SetPath above, so
    // the list and the face's picture change together.
    const int src = toOn ? 0 : 1;
    const int dst = toOn ? 1 : 0;
    list.paths[dst] = list.paths[src];
    list.svgFlags[dst] = list.svgFlags[src];
    m_Rows.picture[dst]->ShowPicture();
    m_Changed();
}

void TwoStatePages::btnCopyImgToState1Clicked()
{
    CopyPicture(true);
}

void TwoStatePages::btnCopyImgToState0Clicked()
{
    CopyPicture(false);
}

void TwoStatePages::btnState0SelectImgClicked()
{
    // The dialog works on a copy, which also carries the object's id text as its name.
    StcImgList work = *m_Parts.imgList;
    work.objectName = m_IdText;
    // The picture-group dialog deletes itself when it closes.
    if (UiService::Instance()->Exec(new EditPicGroupDlg(&work, 2, m_Dialog)) == QDialog::Accepted) {
        // value() yields an empty path and a false flag where the group holds fewer than two
        // pictures, so a short list clears that state's picture.
        m_Parts.offFace->picture.SetPath(work.paths.value(0), work.svgFlags.value(0));
        m_Parts.onFace->picture.SetPath(work.paths.value(1), work.svgFlags.value(1));
    }
    *m_Parts.imgList = work;
    m_Rows.picture[0]->ShowPicture();
    m_Rows.picture[1]->ShowPicture();
    m_Changed();
}
