#include "NewFramePage.h"
#include "ui_newframepage.h"

#include "UiService.h"
#include "Utility.h"

#include <QButtonGroup>

NewFramePage::NewFramePage(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::NewFramePage)
    , m_BgGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    setButtonText(QWizard::FinishButton, tr("完成"));
    setButtonText(QWizard::CancelButton, tr("取消"));

    registerField(QStringLiteral("FrameName"), ui->editFrameName);

    m_BgGroup->setExclusive(true);
    m_BgGroup->addButton(ui->rdoBgColor, 0);
    m_BgGroup->addButton(ui->rdoBgPicture, 1);
    Utility::SetBtnColor(ui->btnBgColor, QColor(240, 200, 100));
    ui->editPicturePath->hide();
    ui->btnPictureSel->hide();

    connect(m_BgGroup, &QButtonGroup::idToggled, this,
            &NewFramePage::rdoBtnGroupToggled);
    connect(ui->btnBgColor, &QPushButton::pressed, this, &NewFramePage::BtnBgColorPressed);
    connect(ui->btnPictureSel, &QPushButton::pressed, this, &NewFramePage::BtnPictureSel_Pressed);
    connect(ui->editFrameName, &QLineEdit::textChanged, this, &NewFramePage::PrjFrameNameChanged);
}

NewFramePage::~NewFramePage()
{
    delete ui;
}

bool NewFramePage::isComplete() const
{
    return m_Complete;
}

bool NewFramePage::validatePage()
{
    if (BackgroundKind() != 1 || !m_PictureCopyPath.isEmpty())
        return true;
    UiService::Warning(this, tr("警告"), tr("请选择背景图片，或选择纯色背景!"));
    ui->btnPictureSel->setFocus();
    return false;
}

int NewFramePage::BackgroundKind() const
{
    return m_BgGroup->checkedId();
}

QColor NewFramePage::BackgroundColor() const
{
    return Utility::GetBtnColor(ui->btnBgColor);
}

QString NewFramePage::PicturePath() const
{
    return ui->editPicturePath->text();
}

void NewFramePage::SetComplete(bool complete)
{
    m_Complete = complete;
    emit completeChanged();
}

void NewFramePage::rdoBtnGroupToggled(int id, bool on)
{
    if (id == 0) {
        ui->labBgColor->setVisible(on);
        ui->btnBgColor->setVisible(on);
    } else if (id == 1) {
        ui->editPicturePath->setVisible(on);
        ui->btnPictureSel->setVisible(on);
    }
}

void NewFramePage::BtnBgColorPressed()
{
    const QColor colour =
        UiService::Instance()->GetColor(Utility::GetBtnColor(ui->btnBgColor), this, tr("选择颜色"));
    if (colour.isValid())
        Utility::SetBtnColor(ui->btnBgColor, colour);
}

void NewFramePage::BtnPictureSel_Pressed()
{
    const QString path = UiService::Instance()->GetOpenFileName(
        this, tr("选择图片"), QString(), tr("图片文件(*.jpg *.jpeg *.png *.bmp)"));
    if (path.isEmpty() || !Utility::CheckPicValid(path, this))
        return;

    // a picture already imported is used as it is; a failed copy leaves the
    // earlier choice in place
    const QString copy = Utility::ImportPicFile(path, this);
    if (copy.isEmpty())
        return;
    m_PictureCopyPath = copy;
    ui->editPicturePath->setText(path);
}

void NewFramePage::PrjFrameNameChanged(const QString& text)
{
    if (text.isEmpty()) {
        SetComplete(false);
        ui->editFrameName->setFocus();
        UiService::Warning(this, tr("警告"), tr("请输入画面名称!"));
    } else if (!Utility::IsValidName(text)) {
        SetComplete(false);
        UiService::Instance()->Message(nullptr, QMessageBox::Warning, tr("警告"),
                                       tr("文件名不能包含下列一下任何字符之一:")
                                           + QStringLiteral("\n\\:?\"/*<>|"),
                                       QMessageBox::Ok, QMessageBox::Ok);
    } else {
        SetComplete(true);
    }
}
