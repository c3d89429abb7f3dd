#include "NewPrjPage.h"
#include "ui_newprjpage.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "HMIParam.h"
#include "Platform.h"
#include "QNProject.h"
#include "UiService.h"
#include "Utility.h"

#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QFileInfo>

NewPrjPage::NewPrjPage(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::NewPrjPage)
{
    ui->setupUi(this);
    setButtonText(QWizard::NextButton, tr("下一步"));
    setButtonText(QWizard::CancelButton, tr("取消"));

    const QString folder = !g_LastPrjPath.isEmpty()
        ? g_LastPrjPath
        : Platform::DocumentsDir() + QStringLiteral("/QNTouch");
    ShowSavePath(folder);

    for (const QStringList& row : qAsConst(g_PanelModels)) {
        if (!row.isEmpty())
            ui->cbHMIModel->addItem(row.at(0));
    }
    ui->cbHMIModel->setCurrentIndex(0);
    ui->cbHMIDir->setCurrentIndex(0);

    registerField(QStringLiteral("PrjName*"), ui->editPrjName);
    registerField(QStringLiteral("PrjSavePath"), ui->editPrjSavePath);
    registerField(QStringLiteral("HMIDir"), ui->cbHMIDir);

    // connected after the initial selection: the project keeps its default
    // model, the first row's, until the user picks another
    connect(ui->cbHMIModel, &QComboBox::currentTextChanged, this, &NewPrjPage::UpdateModelParam);
    connect(ui->btnSelPrjSavePath, &QPushButton::pressed, this, &NewPrjPage::BtnSelPrjSavePath_Pressed);
}

NewPrjPage::~NewPrjPage()
{
    delete ui;
}

void NewPrjPage::UpdateModelParam(const QString& model)
{
    for (const QStringList& row : qAsConst(g_PanelModels)) {
        if (row.size() < 4 || row.at(0) != model)
            continue;
        ui->labSizeValue->setText(row.at(3) + QStringLiteral(" inch"));
        ui->labResolutionValue->setText(row.at(1) + QStringLiteral(" x ") + row.at(2));
        ui->labPowerValue->setText(QStringLiteral("DC24V(+/-20%)"));
    }
    if (g_HMI)
        g_HMI->hmiParam->model = model;
}

void NewPrjPage::BtnSelPrjSavePath_Pressed()
{
    const QString folder = UiService::Instance()->GetExistingDirectory(nullptr, QString(), QString());
    if (!folder.isEmpty())
        ShowSavePath(folder);
}

bool NewPrjPage::validatePage()
{
    const QString name = ui->editPrjName->text();
    const QString folder = QDir::fromNativeSeparators(ui->editPrjSavePath->text());
    bool valid = true;

    if (!Utility::IsValidName(name)) {
        UiService::Instance()->Message(nullptr, QMessageBox::Warning, tr("警告"),
                                       tr("文件名长度不能超过127，且不能包含下列一下任何字符之一:")
                                           + QStringLiteral("\n\\:?\"/*<>|"),
                                       QMessageBox::Ok, QMessageBox::Ok);
        valid = false;
    }

    // The folder is made one level deep; a folder the project file cannot
    // be written to is refused here rather than at the first save.
    const QFileInfo folderInfo(folder);
    const bool usable = !folder.isEmpty()
        && (folderInfo.isDir() || (!folderInfo.exists() && QDir().mkdir(folder)))
        && Utility::CheckPathIsAvailable(folder);
    if (!usable) {
        UiService::Instance()->Message(nullptr, QMessageBox::Critical, tr("错误"), tr("路径不可用!"),
                                       QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }

    // the path the first save writes to
    if (QFileInfo::exists(QNProject::PrjFilePath(folder, name))) {
        const QMessageBox::StandardButton answer =
            UiService::Question(this, tr("询问"), tr("文件已存在，是否进行覆盖？"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return false;
    }
    return valid;
}

void NewPrjPage::ShowSavePath(const QString& folder)
{
    // Wider than this the page would leave a small screen.
    const int widest = 640;
    QLineEdit* edit = ui->editPrjSavePath;
    edit->setText(QDir::toNativeSeparators(folder));
    edit->setToolTip(edit->text());
    edit->setCursorPosition(0);
    // The text, the field's own text margins and the cursor, in the
    // style's frame.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right() + 2 * 2 + 1,
                     edit->sizeHint().height());
    const int width = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
    edit->setMinimumWidth(qMin(width, widest));
}
