#include "buttons/FrameButtonDlg.h"

#include "buttons/FrameButton.h"
#include "common/ConditionsPage.h"
#include "common/FaceRows.h"
#include "common/PictureRows.h"
#include "common/PropertyDialogKit.h"
#include "common/TextLibRows.h"
#include "common/TextStyleRows.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"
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

FrameButtonDlg::FrameButtonDlg(FrameButton* item, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FrameButtonDlg)
{
    ui->setupUi(this);
    PropertyDialogKit::SetWindowFlags(this);
    PropertyDialogKit::LetPromptWrap(this);

    // The preview keeps its own 100 x 100 size whatever the object's.
    m_Copy = new FrameButton(QRectF(10, 10, 100, 100));
    m_Copy->SetControlNo(item->GetControlNo());
    m_Copy->CopyFrom(*item);

    // ---- widget set-up ----
    m_PreviewScene = PropertyDialogKit::SetupPreview(this, ui->gvPreview, m_Copy);
    const QString objectName =
        PropertyDialogKit::ControlIdText(ObjectTypeRegistry::DialogPrefix(FrameButton::Type), m_Copy->GetControlNo());
    ui->editControlID->setText(objectName);
    m_Face = new FaceRows(this, m_Copy, {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")});
    m_Face->Bind(&m_Copy->face, &m_Copy->flashing, nullptr);

    m_FuncGroup = new QButtonGroup(this);
    m_FuncGroup->addButton(ui->rdoOpenFrame, FrameButton::OpenFrame);
    m_FuncGroup->addButton(ui->rdoCloseDialog, FrameButton::CloseDialog);
    m_FuncGroup->addButton(ui->rdoOpenPreFrame, FrameButton::OpenPreFrame);
    m_FuncGroup->addButton(ui->rdoOpenDialog, FrameButton::OpenDialog);
    m_FuncGroup->addButton(ui->rdoOpenSysDialog, FrameButton::OpenSysDialog);
    m_FuncGroup->addButton(ui->rdoCloseSysDialog, FrameButton::CloseSysDialog);
    // Only makes the two trigger buttons exclusive; read at accept.
    m_TriggerGroup = new QButtonGroup(this);
    m_TriggerGroup->addButton(ui->rdoBtnPress, 0);
    m_TriggerGroup->addButton(ui->rdoBtnRelease, 1);

    m_TextStyle = new TextStyleRows(this, TextStyleWidgets::Find(this), &m_Copy->face, m_Copy);
    m_TextLib = new TextLibRows(this, &m_Copy->marking, {&m_Copy->face}, m_Copy);
    m_TextLib->AddStyleRows(m_TextStyle);
    m_TextLib->SetLibraryLocked({ui->editText});
    m_Picture = new PictureRows(this, PictureWidgets::Find(this), &m_Copy->face.picture, &m_Copy->imgList, 0, m_Copy,
                                objectName);
    m_Conditions = new ConditionsPage(this);

    PropertyDialogKit::SetButtonTexts(ui->BtnBox);
    ui->lbOpenFrame->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Utility::AdjustChildrenSize(this);

    // ---- loading ----
    m_Face->Load();
    if (QAbstractButton* function = m_FuncGroup->button(m_Copy->function))
        function->setChecked(true);
    btngpFuncClicked(m_Copy->function);
    (m_Copy->actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    SelectStoredTarget();
    m_TextLib->Load();
    m_TextStyle->Load();
    m_Picture->Load();
    m_Conditions->Load(&m_Copy->conditions, m_Copy->minPressTime);
    m_TextLib->ShowDisplayLanguage();

    // ---- connections ----
    m_Face->Connect();
    connect(m_FuncGroup, &QButtonGroup::idClicked, this, &FrameButtonDlg::btngpFuncClicked);
    m_TextLib->Connect();
    m_TextStyle->Connect();
    m_Picture->Connect();
    m_Conditions->Connect();
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &FrameButtonDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &FrameButtonDlg::reject);
    connect(ui->BtnBox, &QDialogButtonBox::helpRequested, this, &FrameButtonDlg::btnHelpClicked);
}

FrameButtonDlg::~FrameButtonDlg()
{
    delete ui;
}

void FrameButtonDlg::btngpFuncClicked(int code)
{
    m_Copy->function = quint8(code);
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
    const int found = m_Copy->FindTarget();
    if (found >= 0 && found < ui->cbOpenFrame->count())
        ui->cbOpenFrame->setCurrentIndex(found);
}

void FrameButtonDlg::btnHelpClicked()
{
    PropertyDialogKit::ShowHelp(QStringLiteral("FrameButton"), this);
}

bool FrameButtonDlg::CheckFunctionPlace(QString* failure) const
{
    // 0 frame, 1 pop-up window, 2 system window (which takes every function)
    const int screenKind = g_HMI && g_HMI->editForm ? g_HMI->editForm->curScreenKind : 0;
    const int code = m_Copy->function;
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

bool FrameButtonDlg::CheckTarget(QString* failure) const
{
    if (m_Copy->function == FrameButton::OpenDialog && ui->cbOpenFrame->count() == 0) {
        *failure = tr("没有可以打开的窗口!");
        return false;
    }
    return true;
}

void FrameButtonDlg::WriteBackFunction()
{
    // An empty list stores position 255 and no number.
    const int position = ui->cbOpenFrame->currentIndex();
    m_Copy->targetPos = position < 0 ? quint16(255) : quint16(position);
    m_Copy->targetNo = ui->cbOpenFrame->count() == 0 ? QString() : ui->cbOpenFrame->currentText().section(':', 0, 0);
    m_Copy->actOnPress = ui->rdoBtnPress->isChecked();
}

void FrameButtonDlg::accept()
{
    QString failure;
    const bool passed = CheckFunctionPlace(&failure) && CheckTarget(&failure)
                        && m_Conditions->CheckAddresses(m_Copy->conditions, &failure)
                        && m_Conditions->CheckInformValue(&failure) && m_Face->CheckFlashing(&failure);
    if (!passed) {
        PropertyDialogKit::ShowWarning(this, failure);
        return;
    }
    WriteBackFunction();
    m_TextLib->WriteBack();
    m_Conditions->WriteBack(m_Copy->conditions, &m_Copy->minPressTime);
    QNProject::SetModified(5, true);
    QDialog::accept();
}
