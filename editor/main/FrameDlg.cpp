/*
 * Edits a frame's settings in widgets and writes them to a frame only when OK is accepted. The
 * constructor sets defaults and connects signals, then loads the given frame, if there is one.
 * From there the slots keep the visible fields in step with the two radio groups. On OK,
 * CheckFields runs first, then either CreateFrame builds new properties or UpdateFrame changes the
 * existing ones. A picture travels in two parts: the path shown in the line edit and the imported
 * file held in m_PictureFile.
 */
#include "FrameDlg.h"
#include "DialogKit.h"
#include "ui_framedlg.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "QNProject.h"
#include "ScreenDlgKit.h"
#include "StcFrameProp.h"
#include "UiService.h"
#include "Utility.h"

#include <QButtonGroup>
#include <QPushButton>

FrameDlg::FrameDlg(bool isNew, Frame* frame, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::FrameDlg)
    , m_Background(new QButtonGroup(this))
    , m_ScreenKind(new QButtonGroup(this))
    , m_IsNew(isNew)
    , m_Frame(frame)
{
    ui->setupUi(this);
    DialogKit::Prepare(this);
    // InitDlg comes first because LoadFrame looks up buttons by the ids given there and selects
    // from the common-screen list filled there.
    InitDlg();
    if (m_Frame)
        LoadFrame();
}

FrameDlg::~FrameDlg()
{
    delete ui;
}

void FrameDlg::InitDlg()
{
    Utility::SetBtnColor(ui->BtnBgColor, QColor(240, 200, 100));
    DialogKit::SetButtonTexts(ui->BtnBox);
    ui->spinFrameID->setValue(ScreenDlgKit::DefaultNumber());

    // These ids run opposite to StcFrameProp::ColorOrImage, where 1 is colour and 0 is picture, so
    // the code converts them when loading and saving.
    m_Background->addButton(ui->rdoBtnSolidColor, 0);
    m_Background->addButton(ui->rdoBtnPicture, 1);
    ui->rdoBtnSolidColor->setChecked(true);
    // Hidden by hand because the toggle handler is not connected yet when the colour button is
    // checked above.
    ui->LineEditPicturePath->hide();
    ui->BtnPictureSel->hide();

    // The ids are the values stored in prop.screenKind, so loading and saving use them without
    // conversion.
    m_ScreenKind->addButton(ui->rdoStandardScreen, 0);
    m_ScreenKind->addButton(ui->rdoSetPublicScreen, 1);
    m_ScreenKind->addButton(ui->rdoUsePublicScreen, 2);
    ui->rdoStandardScreen->setChecked(true);
    ui->cbPublicScreen->hide();
    // A frame is never offered as its own common screen.
    m_CommonPositions = ScreenDlgKit::FillCommonScreens(ui->cbPublicScreen, false, m_Frame ? m_Frame->Number() : -1);

    Utility::AdjustChildrenSize(this);
    connect(m_Background, &QButtonGroup::idToggled, this, &FrameDlg::rdoBtnGroupToggled);
    connect(ui->BtnBgColor, &QPushButton::clicked, this, &FrameDlg::BtnBgColorClicked);
    connect(ui->BtnPictureSel, &QPushButton::clicked, this, &FrameDlg::BtnPictureSelClicked);
    connect(m_ScreenKind, &QButtonGroup::idClicked, this, &FrameDlg::rdoBtnScreenGroupClicked);
    connect(ui->BtnBox, &QDialogButtonBox::accepted, this, &FrameDlg::accept);
    connect(ui->BtnBox, &QDialogButtonBox::rejected, this, &FrameDlg::reject);
}

void FrameDlg::LoadFrame()
{
    const StcFrameProp& prop = m_Frame->Prop();
    (prop.ColorOrImage == 1 ? ui->rdoBtnSolidColor : ui->rdoBtnPicture)->setChecked(true);
    Utility::SetBtnColor(ui->BtnBgColor, prop.BgColor);
    // Written after the radio buttons are set: switching to picture runs rdoBtnGroupToggled, which
    // clears this path, so a path written earlier would be lost.
    ui->LineEditPicturePath->setText(prop.BgImage);
    // A stored kind without a button leaves the standard screen checked, as InitDlg set it.
    if (QAbstractButton* kind = m_ScreenKind->button(prop.screenKind))
        kind->setChecked(true);
    // Checking a button from code emits no idClicked, so this line and ShowBackgroundFields below
    // do the work of rdoBtnScreenGroupClicked.
    ui->cbPublicScreen->setVisible(ui->rdoUsePublicScreen->isChecked());
    ScreenDlgKit::SelectCommonScreen(ui->cbPublicScreen, prop.commonNo);
    ShowBackgroundFields(m_ScreenKind->checkedId());
    // A copy keeps the proposed number from InitDlg, since only the properties mode loads the
    // frame's own number.
    if (m_IsNew) {
        setWindowTitle(tr("复制画面"));
        ui->editFrameName->setText(m_Frame->Name() + QStringLiteral("_1"));
        ui->grpBoxFrameBg->setEnabled(false);
        // CreateFrame starts from empty properties, so the source's picture file has to be carried
        // over here. In the properties mode m_PictureFile stays empty until a new picture is
        // chosen.
        m_PictureFile = prop.picPath;
    } else {
        setWindowTitle(tr("画面属性"));
        ui->spinFrameID->setValue(m_Frame->Number());
        ui->editFrameName->setText(m_Frame->Name());
    }
}

void FrameDlg::ShowBackgroundFields(int screenKind)
{
    // Kind 2 uses a common screen, so the frame's own background fields are all hidden. For the
    // other kinds the checked background button decides which pair is shown.
    const bool own = screenKind != 2;
    ui->grpBoxFrameBg->setVisible(own);
    ui->lbBgColor->setVisible(own && ui->rdoBtnSolidColor->isChecked());
    ui->BtnBgColor->setVisible(own && ui->rdoBtnSolidColor->isChecked());
    ui->LineEditPicturePath->setVisible(own && ui->rdoBtnPicture->isChecked());
    ui->BtnPictureSel->setVisible(own && ui->rdoBtnPicture->isChecked());
}

// A switch reports twice, once for the button that goes off and once for the one that goes on, so
// each branch only handles its own fields. Choosing the picture, for example, brings (0, false)
// and (1, true).
void FrameDlg::rdoBtnGroupToggled(int id, bool checked)
{
    if (id == 0) {
        ui->lbBgColor->setVisible(checked);
        ui->BtnBgColor->setVisible(checked);
        // A switch between colour and picture asks for the picture again.
        ui->LineEditPicturePath->clear();
    } else if (id == 1) {
        ui->LineEditPicturePath->setVisible(checked);
        ui->BtnPictureSel->setVisible(checked);
    }
}

void FrameDlg::rdoBtnScreenGroupClicked(int id)
{
    ui->cbPublicScreen->setVisible(id == 2);
    ShowBackgroundFields(id);
}

void FrameDlg::BtnBgColorClicked()
{
    ScreenDlgKit::ChooseColour(ui->BtnBgColor, this);
}

void FrameDlg::BtnPictureSelClicked()
{
    const QString chosen = UiService::Instance()->GetOpenFileName(this, tr("选择图片"), QString(),
                                                                  tr("图片文件(*.jpg *.jpeg *.png *.bmp)"));
    if (chosen.isEmpty() || !Utility::CheckPicValid(chosen, this))
        return;
    // A picture already in the project is used again, not copied twice; a
    // copy the full disk refused is told and leaves the earlier choice, so
    // the frame never names a picture that is not there.
    const QString copy = Utility::ImportPicFile(chosen, this);
    if (copy.isEmpty())
        return;
    // The two values differ: the imported file goes to SetBgImage on OK, while the line edit shows
    // the path the user picked.
    m_PictureFile = copy;
    ui->LineEditPicturePath->setText(chosen);
}

bool FrameDlg::CheckFields()
{
    if (ui->rdoBtnPicture->isChecked() && ui->LineEditPicturePath->text().isEmpty()) {
        UiService::Warning(this, tr("警告"), tr("背景图片为空！"));
        return false;
    }
    // A new frame or a copy passes -1, as it has no position yet. The properties mode passes the
    // editor's current position, which relies on the edited frame being the one shown, so that
    // keeping its own number is not a conflict.
    const int editedPosition = m_IsNew ? -1 : g_HMI->editForm->curFrameIndex;
    if (ScreenDlgKit::NumberTaken(ui->spinFrameID->value(), false, editedPosition)) {
        UiService::Warning(this, tr("提示"), tr("画面编号已存在，请重新输入！"));
        return false;
    }
    // The index is -1 when nothing is selected, for instance when the list is empty.
    if (ui->rdoUsePublicScreen->isChecked() && ui->cbPublicScreen->currentIndex() < 0) {
        UiService::Warning(this, tr("提示"), tr("公共画面不能为空!"));
        return false;
    }
    // a nameless frame would stand in the project tree as a bare number
    if (ui->editFrameName->text().trimmed().isEmpty()) {
        UiService::Warning(this, tr("提示"), tr("请输入画面名称!"));
        return false;
    }
    if (!Utility::IsValidName(ui->editFrameName->text())) {
        UiService::Warning(this, tr("提示"), tr("画面名中不能包含下列一下任何字符之一:") + QLatin1Char('\n')
                                                + ScreenDlgKit::ForbiddenNameCharacters());
        return false;
    }
    return true;
}

void FrameDlg::accept()
{
    // The editor is tested before CheckFields, which uses it without a test of its own. Returning
    // here leaves the dialog open with the entries intact.
    if (!g_HMI || !g_HMI->editForm || !CheckFields())
        return;
    const int number = ui->spinFrameID->value();
    // The mode flag decides, not m_Frame, because a copy has a source frame too and that one must
    // stay unchanged.
    if (m_IsNew)
        CreateFrame(number);
    else
        UpdateFrame(number);
    QNProject::SetModified(0, true);
    QDialog::accept();
}

// Only the fields set here differ from a default StcFrameProp. For a copy, other properties of the
// source are not taken over.
void FrameDlg::CreateFrame(int number)
{
    StcFrameProp prop;
    prop.ColorOrImage = m_Background->checkedId() == 0 ? 1 : 0;
    if (prop.ColorOrImage == 0) {
        prop.BgImage = ui->LineEditPicturePath->text();
        if (!m_PictureFile.isEmpty())
            prop.SetBgImage(m_PictureFile);
    } else {
        prop.BgColor = Utility::GetBtnColor(ui->BtnBgColor);
    }
    prop.screenKind = quint8(m_ScreenKind->checkedId());
    if (prop.screenKind == 2 && ui->cbPublicScreen->currentIndex() >= 0)
        ScreenDlgKit::UseCommonScreen(prop, false, ui->cbPublicScreen, m_CommonPositions);
    // The frame must exist before its tree row, which is made from the returned pointer.
    Frame* frame = g_HMI->editForm->NewFrame(number, ui->editFrameName->text(), prop);
    ScreenDlgKit::AppendTreeRow(false, frame);
}

void FrameDlg::UpdateFrame(int number)
{
    // Has to run before SetNumber, because RenumberFrameRefs reads the old number from the frame.
    // Changing 5 to 8 passes 5 and 8; after SetNumber it would pass 8 and 8, and references to 5
    // would remain.
    if (m_Frame->Number() != number)
        RenumberFrameRefs(number);
    m_Frame->SetName(ui->editFrameName->text());
    m_Frame->SetNumber(number);
    StcFrameProp& prop = m_Frame->Prop();
    prop.ColorOrImage = m_Background->checkedId() == 0 ? 1 : 0;
    // Unlike CreateFrame, both the colour and the picture path are written, whichever background
    // is chosen; ColorOrImage records the choice.
    prop.BgColor = Utility::GetBtnColor(ui->BtnBgColor);
    prop.BgImage = ui->LineEditPicturePath->text();
    // An empty m_PictureFile means no picture was imported in this dialog, so SetBgImage is not
    // called.
    if (!m_PictureFile.isEmpty())
        prop.SetBgImage(m_PictureFile);
    ScreenDlgKit::ApplyScreenKind(prop, false, number, m_ScreenKind->checkedId(), ui->cbPublicScreen,
                                  m_CommonPositions);
    m_Frame->update();
}

void FrameDlg::RenumberFrameRefs(int number)
{
    ScreenDlgKit::RenumberReferences(false, m_Frame->Number(), number);
}
