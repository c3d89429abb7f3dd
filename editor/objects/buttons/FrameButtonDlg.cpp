#include "buttons/FrameButtonDlg.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "PopupForm.h"
#include "ui_framebuttondlg.h"

#include <QButtonGroup>

namespace FrameButtonDlgScreens {

// The screens a function chooses its target from, in list order; none for
// the functions that act on the button's own screen.
QList<Frame*> TargetScreens(int code)
{
    QList<Frame*> screens;
    if (!g_HMI || !g_HMI->editForm)
        return screens;
    const FrameEditForm* form = g_HMI->editForm;
    switch (code) {
    case FrameButton::OpenFrame:
        screens = form->frameList;
        break;
    case FrameButton::OpenDialog:
        for (PopupForm* window : form->popupList)
            screens << window;
        break;
    case FrameButton::OpenSysDialog:
        for (PopupForm* window : form->sysWindowList)
            screens << window;
        break;
    default:
        break;
    }
    return screens;
}

bool HasTarget(int code)
{
    return code == FrameButton::OpenFrame || code == FrameButton::OpenDialog || code == FrameButton::OpenSysDialog;
}

} // namespace FrameButtonDlgScreens

FrameButtonDlg::FrameButtonDlg(const FrameButton* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::FrameButtonDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    FrameButtonData& d = Data();
    UseOneFacePages(ui, {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")});
    UseConditions(&d.conditions, &d.minPressTime);

    m_FuncGroup = new QButtonGroup(this);
    m_FuncGroup->addButton(ui->rdoOpenFrame, FrameButton::OpenFrame);
    m_FuncGroup->addButton(ui->rdoCloseDialog, FrameButton::CloseDialog);
    m_FuncGroup->addButton(ui->rdoOpenPreFrame, FrameButton::OpenPreFrame);
    m_FuncGroup->addButton(ui->rdoOpenDialog, FrameButton::OpenDialog);
    m_FuncGroup->addButton(ui->rdoOpenSysDialog, FrameButton::OpenSysDialog);
    m_FuncGroup->addButton(ui->rdoCloseSysDialog, FrameButton::CloseSysDialog);
    // Only makes the two trigger buttons exclusive; read at OK.
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    ui->lbOpenFrame->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (QAbstractButton* function = m_FuncGroup->button(d.function))
        function->setChecked(true);
    btngpFuncClicked(d.function);
    (d.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    SelectStoredTarget();
    Finish();
    connect(m_FuncGroup, &QButtonGroup::idClicked, this, &FrameButtonDlg::btngpFuncClicked);
}

FrameButtonDlg::~FrameButtonDlg()
{
    delete ui;
}

void FrameButtonDlg::btngpFuncClicked(int code)
{
    Data().function = quint8(code);
    Changed();
    FillTargetList(code);
}

void FrameButtonDlg::FillTargetList(int code)
{
    const bool hasTarget = FrameButtonDlgScreens::HasTarget(code);
    ui->lbOpenFrame->setVisible(hasTarget);
    ui->cbOpenFrame->setVisible(hasTarget);
    ui->cbOpenFrame->clear();
    // The position of an entry in the box is its screen's position in its list.
    for (const Frame* screen : FrameButtonDlgScreens::TargetScreens(code))
        ui->cbOpenFrame->addItem(FrameButton::TargetNumberText(screen->Number(), quint8(code)) + ':' + screen->Name());
}

void FrameButtonDlg::SelectStoredTarget()
{
    // A target that was renumbered or deleted leaves the first entry current.
    const int found = Preview()->FindTarget();
    if (found >= 0 && found < ui->cbOpenFrame->count())
        ui->cbOpenFrame->setCurrentIndex(found);
}

bool FrameButtonDlg::CheckFunctionPlace(QString* failure)
{
    // 0 frame, 1 pop-up window, 2 system window (which takes every function)
    const int screenKind = g_HMI && g_HMI->editForm ? g_HMI->editForm->curScreenKind : 0;
    const int code = Data().function;
    if (screenKind == 0 && code == FrameButton::CloseDialog)
        *failure = tr("只能在窗口中使用 关闭窗口 功能!");
    else if (screenKind != 2 && code == FrameButton::CloseSysDialog)
        *failure = tr("只能在系统窗口中使用 关闭系统窗口 功能!");
    else if (screenKind == 1 && code == FrameButton::OpenPreFrame)
        *failure = tr("只能在画面中使用 打开前一画面 功能!");
    else
        return true;
    return false;
}

bool FrameButtonDlg::CheckTarget(QString* failure)
{
    if (Data().function == FrameButton::OpenDialog && ui->cbOpenFrame->count() == 0) {
        *failure = tr("没有可以打开的窗口!");
        return false;
    }
    return true;
}

bool FrameButtonDlg::Check(QString* failure)
{
    return CheckFunctionPlace(failure) && CheckTarget(failure) && CheckConditionAddresses(failure)
           && CheckNotificationValue(failure) && ui->flashing->CheckFlashing(failure);
}

void FrameButtonDlg::WriteOwn()
{
    FrameButtonData& d = Data();
    // An empty list stores position 255 and no number.
    const int position = ui->cbOpenFrame->currentIndex();
    d.targetPos = position < 0 ? quint16(255) : quint16(position);
    d.targetNo = ui->cbOpenFrame->count() == 0 ? QString() : ui->cbOpenFrame->currentText().section(':', 0, 0);
    d.actOnPress = ui->rdoBtnPress->isChecked();
}
