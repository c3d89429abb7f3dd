#include "PopupFormDlg.h"
#include "DialogKit.h"
#include "ui_popupformdlg.h"

#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIParam.h"
#include "PopupForm.h"
#include "QNProject.h"
#include "ScreenDlgKit.h"
#include "UiService.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QPushButton>

namespace PopupFormDlgSizes {

// What a title bar or a close button takes of the panel's height.
constexpr int TitleBarHeight = 30;

} // namespace PopupFormDlgSizes

PopupFormDlg::PopupFormDlg(bool isNew, PopupForm* window, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupFormDlg)
    , m_Position(new QButtonGroup(this))
    , m_ScreenKind(new QButtonGroup(this))
    , m_IsNew(isNew)
    , m_Window(window)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    InitDlg();
    if (m_Window)
        LoadWindow();
    LimitHeight();
    connect(ui->chkTitleBar, &QCheckBox::stateChanged, this, &PopupFormDlg::TitleBarstateChanged);
    connect(ui->chkCloseBtn, &QCheckBox::stateChanged, this, &PopupFormDlg::TitleBarstateChanged);
}

PopupFormDlg::~PopupFormDlg()
{
    delete ui;
}

void PopupFormDlg::InitDlg()
{
    const HMIParam defaults;
    const HMIParam* param = g_HMI && g_HMI->hmiParam ? g_HMI->hmiParam : &defaults;
    m_PanelHeight = param->height;
    ui->spinWidth->setRange(1, param->width);
    ui->spinHeight->setRange(1, param->height);
    ui->spinXPos->setRange(0, param->width);
    ui->spinYPos->setRange(0, param->height);

    m_Position->addButton(ui->rdoDisplayCenter, 0);
    m_Position->addButton(ui->rdoSpecifyPos, 1);
    ui->rdoDisplayCenter->setChecked(true);

    Utility::SetBtnColor(ui->BtnBgColor, QColor(240, 200, 100));
    DialogKit::SetButtonTexts(ui->BtnBox);
    ui->spinFormID->setValue(ScreenDlgKit::DefaultNumber());

    ui->spinWidth->setValue(240);
    ui->spinHeight->setValue(180);
    ui->chkTitleBar->setChecked(true);
    ui->chkCloseBtn->setChecked(true);
    for (QWidget* field : {static_cast<QWidget*>(ui->lbXPos), static_cast<QWidget*>(ui->spinXPos),
                           static_cast<QWidget*>(ui->lbYPos), static_cast<QWidget*>(ui->spinYPos)})
        field->hide();

    m_ScreenKind->addButton(ui->rdoStandardScreen, 0);
    m_ScreenKind->addButton(ui->rdoSetPublicScreen, 1);
    m_ScreenKind->addButton(ui->rdoUsePublicScreen, 2);
    ui->rdoStandardScreen->setChecked(true);
    // A window is never offered as its own common screen.
    m_CommonPositions = ScreenDlgKit::FillCommonScreens(ui->cbPublicScreen, true, m_Window ? m_Window->Number() : -1);
    ui->cbPublicScreen->hide();

    Utility::AdjustChildrenSize(this);
    connect(m_Position, &QButtonGroup::idToggled, this, &PopupFormDlg::btngpDisplayPosToggled);
    connect(ui->BtnBgColor, &QPushButton::pressed, this, &PopupFormDlg::BtnBgColorPressed);
    connect(m_ScreenKind, &QButtonGroup::idClicked, this, &PopupFormDlg::btngpSetingScreenClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &PopupFormDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &PopupFormDlg::reject);
}

void PopupFormDlg::LoadWindow()
{
    // A window larger than the panel (after a change of model) opens cut to it.
    ui->spinWidth->setValue(m_Window->width);
    ui->spinHeight->setValue(m_Window->height);
    (m_Window->IsDisplayCenter ? ui->rdoDisplayCenter : ui->rdoSpecifyPos)->setChecked(true);
    ui->spinXPos->setValue(m_Window->xpos);
    ui->spinYPos->setValue(m_Window->ypos);
    ui->chkTitleBar->setChecked(m_Window->EnableTitleBar);
    ui->chkCloseBtn->setChecked(m_Window->EnableCloseButton);
    ui->editFormTitle->setText(m_Window->FormTitle);
    Utility::SetBtnColor(ui->BtnBgColor, m_Window->Prop().BgColor);
    if (QAbstractButton* kind = m_ScreenKind->button(m_Window->Prop().screenKind))
        kind->setChecked(true);
    ScreenDlgKit::SelectCommonScreen(ui->cbPublicScreen, m_Window->Prop().commonNo);
    ui->cbPublicScreen->setVisible(ui->rdoUsePublicScreen->isChecked());
    if (m_IsNew) {
        setWindowTitle(tr("复制窗口"));
        ui->editFormName->setText(m_Window->Name() + QStringLiteral("_1"));
        ui->gbFormProp->setEnabled(false);
    } else {
        setWindowTitle(tr("窗口属性"));
        ui->editFormName->setText(m_Window->Name());
        ui->spinFormID->setValue(m_Window->Number());
    }
}

void PopupFormDlg::LimitHeight()
{
    const bool titled = ui->chkTitleBar->isChecked() || ui->chkCloseBtn->isChecked();
    ui->spinHeight->setRange(1, titled ? m_PanelHeight - PopupFormDlgSizes::TitleBarHeight : m_PanelHeight);
}

void PopupFormDlg::btngpDisplayPosToggled(int id, bool checked)
{
    if (id != 0 && id != 1)
        return;
    const bool show = id == 0 ? !checked : checked;
    ui->lbXPos->setVisible(show);
    ui->spinXPos->setVisible(show);
    ui->lbYPos->setVisible(show);
    ui->spinYPos->setVisible(show);
}

void PopupFormDlg::BtnBgColorPressed()
{
    ScreenDlgKit::ChooseColour(ui->BtnBgColor, this);
}

void PopupFormDlg::btngpSetingScreenClicked(int id)
{
    ui->cbPublicScreen->setVisible(id == 2);
}

void PopupFormDlg::TitleBarstateChanged(int)
{
    ui->lbFormTitle->setVisible(ui->chkTitleBar->isChecked());
    ui->editFormTitle->setVisible(ui->chkTitleBar->isChecked());
    LimitHeight();
}

bool PopupFormDlg::CheckFields()
{
    const int editedPosition = m_IsNew ? -1 : g_HMI->editForm->curPopupIndex;
    if (ScreenDlgKit::NumberTaken(ui->spinFormID->value(), true, editedPosition)) {
        UiService::Warning(this, tr("提示"), tr("窗口编号已存在，请重新输入！"));
        return false;
    }
    if (ui->editFormName->text().trimmed().isEmpty()) {
        UiService::Warning(this, tr("提示"), tr("请输入窗口名称!"));
        return false;
    }
    if (!Utility::IsValidName(ui->editFormName->text())) {
        UiService::Warning(this, tr("警告"), tr("窗口名不能包含下列一下任何字符之一:") + QLatin1Char('\n')
                                                + ScreenDlgKit::ForbiddenNameCharacters());
        return false;
    }
    if (ui->rdoUsePublicScreen->isChecked() && ui->cbPublicScreen->currentIndex() < 0) {
        UiService::Warning(this, tr("提示"), tr("公共画面不能为空!"));
        return false;
    }
    return true;
}

void PopupFormDlg::accept()
{
    if (!g_HMI || !g_HMI->editForm || !CheckFields())
        return;
    const int number = ui->spinFormID->value();
    if (m_IsNew)
        CreateWindow(number);
    else
        UpdateWindow(number);
    QNProject::SetModified(0, true);
    QDialog::accept();
}

void PopupFormDlg::WriteFields(PopupForm* window) const
{
    window->width = ui->spinWidth->value();
    window->height = ui->spinHeight->value();
    window->IsDisplayCenter = m_Position->checkedId() == 0;
    // The place is kept also for a centred window.
    window->xpos = ui->spinXPos->value();
    window->ypos = ui->spinYPos->value();
    window->EnableTitleBar = ui->chkTitleBar->isChecked();
    window->EnableCloseButton = ui->chkCloseBtn->isChecked();
    window->FormTitle = ui->editFormTitle->text();
    window->Prop().BgColor = Utility::GetBtnColor(ui->BtnBgColor);
}

void PopupFormDlg::CreateWindow(int number)
{
    auto* window = new PopupForm(number, ui->editFormName->text(), g_HMI->editForm);
    WriteFields(window);
    window->Prop().screenKind = quint8(m_ScreenKind->checkedId());
    if (window->Prop().screenKind == 2)
        ScreenDlgKit::UseCommonScreen(window->Prop(), true, ui->cbPublicScreen, m_CommonPositions);
    g_HMI->editForm->NewPopupForm(window);
    ScreenDlgKit::AppendTreeRow(true, window);
}

void PopupFormDlg::UpdateWindow(int number)
{
    if (m_Window->Number() != number)
        RenumberWindowRefs(number);
    m_Window->SetName(ui->editFormName->text());
    m_Window->SetNumber(number);
    WriteFields(m_Window);
    ScreenDlgKit::ApplyScreenKind(m_Window->Prop(), true, number, m_ScreenKind->checkedId(), ui->cbPublicScreen,
                                  m_CommonPositions);
    m_Window->update();
}

void PopupFormDlg::RenumberWindowRefs(int number)
{
    ScreenDlgKit::RenumberReferences(true, m_Window->Number(), number);
}
