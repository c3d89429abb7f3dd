/*
 * Edits the screen a multi-function button jumps to. The radio button ids are the stored target
 * kinds, so btngpFuncClicked can keep the clicked id in m_Target and fill the list to match. The
 * constructor takes the same path to load a step, and accept checks the choice before writing
 * kind, trigger and list position back.
 */
#include "functions/FrameJogFuncDlg.h"

#include "DialogKit.h"
#include "EditorGlobals.h"
#include "FrameEditForm.h"
#include "functions/StcMultiFunc.h"
#include "HMI.h"
#include "Utility.h"
#include "ui_framejogfuncdlg.h"

#include <QButtonGroup>

namespace FrameJogFuncTargets {

// The largest value of the quint8 the position is stored in: position 256 would be stored as 0 and
// open the first screen.
constexpr int MaxPosition = 255;

// "005:Main" per frame (or pop-up window) of the project's list, in list
// order: an entry's position is the screen's index on the panel.
QStringList Texts(bool windows)
{
    QStringList texts;
    // Without an open project the list is simply empty.
    if (!g_HMI || !g_HMI->editForm)
        return texts;
    const int count = windows ? g_HMI->editForm->popupList.size() : g_HMI->editForm->frameList.size();
    for (int i = 0; i < count; ++i)
        texts << (windows ? Utility::GetPopupWindowText(i) : Utility::GetFrameText(i));
    return texts;
}

} // namespace FrameJogFuncTargets

FrameJogFuncDlg::FrameJogFuncDlg(StcMultiFunc* step, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FrameJogFuncDlg)
    , m_Step(step)
{
    ui->setupUi(this);
    DialogKit::SetWindowFlags(this);
    m_Targets = new QButtonGroup(this);
    m_Targets->addButton(ui->rdoFirstFrame, StcMultiFunc::StartFrame);
    m_Targets->addButton(ui->rdoFrontFrame, StcMultiFunc::PreviousFrame);
    m_Targets->addButton(ui->rdoFrameOrder, StcMultiFunc::AFrame);
    m_Targets->addButton(ui->rdoScreenOrder, StcMultiFunc::AWindow);
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    // Filled with frames up front, because btngpFuncClicked returns before filling it for the
    // start and previous frame.
    ui->cbSelectFrame->addItems(FrameJogFuncTargets::Texts(false));
    DialogKit::SetButtonTexts(ui->BtnBox);
    Utility::AdjustChildrenSize(this);

    (step->actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    // A target kind beyond the four opens a pop-up window on the panel.
    const int target = qMin(int(step->targetKind), int(StcMultiFunc::AWindow));
    m_Targets->button(target)->setChecked(true);
    // Called by hand, since checking a button from code doesn't emit idClicked.
    btngpFuncClicked(target);
    // Has to follow the call above, which refills the list and so resets its selection.
    ui->cbSelectFrame->setCurrentIndex(step->targetPos);

    connect(m_Targets, &QButtonGroup::idClicked, this, &FrameJogFuncDlg::btngpFuncClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &FrameJogFuncDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &FrameJogFuncDlg::reject);
}

FrameJogFuncDlg::~FrameJogFuncDlg()
{
    delete ui;
}

void FrameJogFuncDlg::btngpFuncClicked(int id)
{
    m_Target = id;
    const bool listed = id == StcMultiFunc::AFrame || id == StcMultiFunc::AWindow;
    ui->cbSelectFrame->setEnabled(listed);
    // The entries and the selection stay as they are while the list is disabled.
    if (!listed)
        return;
    ui->cbSelectFrame->clear();
    ui->cbSelectFrame->addItems(FrameJogFuncTargets::Texts(id == StcMultiFunc::AWindow));
}

void FrameJogFuncDlg::accept()
{
    // A window jump needs a window to open, so an empty list is refused before anything is
    // written.
    if (m_Target == StcMultiFunc::AWindow && ui->cbSelectFrame->count() == 0) {
        DialogKit::Warn(this, tr("没有可以打开的窗口!"));
        return;
    }
    // The step keeps its target's list position in one byte: a later
    // screen would make the button jump to another.
    const bool listed = m_Target == StcMultiFunc::AFrame || m_Target == StcMultiFunc::AWindow;
    if (listed && ui->cbSelectFrame->currentIndex() > FrameJogFuncTargets::MaxPosition) {
        DialogKit::Warn(this, tr("只能跳转到前256个画面或窗口!"));
        return;
    }
    m_Step->targetKind = quint8(m_Target);
    m_Step->actOnPress = ui->rdoBtnPress->isChecked();
    // For the start and previous frame this stores the disabled list's position, which means
    // nothing for those targets.
    m_Step->targetPos = quint8(ui->cbSelectFrame->currentIndex());
    QDialog::accept();
}
