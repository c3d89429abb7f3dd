/*
 * Fills the function button's page from the edited value, shows the options that fit the chosen
 * function, and copies the page back into that value in WriteOwn. The constructor selects the
 * stored function and calls cbFuncIndexChanged itself; later choices reach it through the signal.
 * Import and export share one password box and one password field, so ChosenFunction decides which
 * stored settings those widgets stand for. Check skips the file name and the password when the
 * chosen function does not use them.
 */
#include "functions/FuncButtonDlg.h"

#include "EditorGlobals.h"
#include "HMI.h"
#include "MultiLang.h"
#include "ui_funcbuttondlg.h"

#include <QButtonGroup>
#include <QRegularExpressionValidator>

FuncButtonDlg::FuncButtonDlg(const FuncButton* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::FuncButtonDlg)
{
    ui->setupUi(this);
    SetUpFrame();
    FuncButtonData& d = Data();
    UseOneFacePages(ui, {tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")});
    UseConditions(&d.conditions, &d.minPressTime);

    // Only makes the two trigger buttons exclusive; read at OK.
    auto* trigger = new QButtonGroup(this);
    trigger->addButton(ui->rdoBtnPress, 0);
    trigger->addButton(ui->rdoBtnRelease, 1);
    // The entry's data is the function's index: the list has no 21, so an
    // entry's position is not its index from "确认报警" on.
    for (const FuncButton::Function& function : FuncButton::Functions())
        ui->cbFunc->addItem(tr(function.caption), int(function.index));
    // The position in this list is what switchLang stores, and unused languages take no position:
    // with the entries used, unused, used, the third one is number 1.
    if (g_HMI && g_HMI->multiLang) {
        for (const StcLanguage& entry : g_HMI->multiLang->entries) {
            if (entry.used)
                ui->cbSwitchLang->addItem(entry.name);
        }
    }
    ui->lineEditPassword->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-zA-Z0-9]+$")), ui->lineEditPassword));
    ui->lineEditPassword->setText(FuncButtonData::DefaultCsvPassword());

    // findData gives -1 for a stored index the list lacks; the box then has no choice, and
    // WriteOwn leaves that index as it was.
    ui->cbFunc->setCurrentIndex(ui->cbFunc->findData(int(d.function)));
    // Called by hand, as the signal is connected only further down; it also sets a trigger, so the
    // stored one has to be checked after it.
    cbFuncIndexChanged(ui->cbFunc->currentIndex());
    ui->cbSwitchLang->setCurrentIndex(d.switchLang);
    // The stored trigger, not the one choosing the function sets.
    (d.actOnPress ? ui->rdoBtnPress : ui->rdoBtnRelease)->setChecked(true);
    Finish();
    connect(ui->cbFunc, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FuncButtonDlg::cbFuncIndexChanged);
    connect(ui->ckbPassword, &QCheckBox::stateChanged, this, &FuncButtonDlg::ckbPasswordStateChanged);
}

FuncButtonDlg::~FuncButtonDlg()
{
    delete ui;
}

int FuncButtonDlg::ChosenFunction() const
{
    // Without a choice the QVariant is invalid, and toInt would turn it into 0, which could not be
    // told from a function with index 0.
    const QVariant chosen = ui->cbFunc->currentData();
    return chosen.isValid() ? chosen.toInt() : -1;
}

bool FuncButtonDlg::CsvChosen() const
{
    const int function = ChosenFunction();
    return function == FuncButton::ImportCsvRecipe || function == FuncButton::ExportCsvRecipe;
}

void FuncButtonDlg::cbFuncIndexChanged(int entry)
{
    const FuncButtonData& d = Data();
    const int function = entry < 0 ? -1 : ui->cbFunc->itemData(entry).toInt();
    const bool import = function == FuncButton::ImportCsvRecipe;
    const bool exportCsv = function == FuncButton::ExportCsvRecipe;
    DialogKit::SetVisible({ui->lbSwitchLang, ui->cbSwitchLang}, function == FuncButton::SwitchLanguage);
    ui->ckbPassword->setVisible(import || exportCsv);
    ui->groupBoxImportSelect->setVisible(import);
    DialogKit::SetVisible({ui->lbStartRatio, ui->spinBoxStartRatio, ui->lbRatioNumber, ui->spinBoxRatioNumber,
                           ui->lbFileName, ui->lineEditFileName, ui->lbSuffix, ui->rdoBtnFixedName, ui->rdoBtnIndex,
                           ui->rdoBtnTime},
                          exportCsv);
    // The import and the export keep a password each; the stored settings
    // come back whenever their function is chosen.
    if (import) {
        // Text typed for the import but not yet taken over by WriteOwn is lost when another
        // function is chosen and then the import again.
        ui->ckbPassword->setChecked(d.importProtected);
        ui->lineEditPassword->setText(d.importPassword);
        (d.importMode != 0 ? ui->rdoBtnAppend : ui->rdoBtnReplaceAll)->setChecked(true);
    } else if (exportCsv) {
        ui->ckbPassword->setChecked(d.exportProtected);
        ui->lineEditPassword->setText(d.exportPassword);
        ui->spinBoxStartRatio->setValue(d.exportStartRatio);
        ui->spinBoxRatioNumber->setValue(d.exportRatioCount);
        ui->lineEditFileName->setText(d.exportFileName);
        QRadioButton* const names[] = {ui->rdoBtnFixedName, ui->rdoBtnIndex, ui->rdoBtnTime};
        // Guards the array of three: a stored mode of 3 or more checks no button here and leaves
        // the group as it stands.
        if (d.exportNameMode < 3)
            names[d.exportNameMode]->setChecked(true);
    }
    // The check box keeps its state while hidden, and setChecked sends no signal when nothing
    // changes, so the field's visibility is worked out here as well as in ckbPasswordStateChanged.
    ui->lineEditPassword->setVisible((import || exportCsv) && ui->ckbPassword->isChecked());
    const FuncButton::Function* chosen = function < 0 ? nullptr : FuncButton::FindFunction(quint8(function));
    (chosen && chosen->onRelease ? ui->rdoBtnRelease : ui->rdoBtnPress)->setChecked(true);
}

void FuncButtonDlg::ckbPasswordStateChanged(int state)
{
    ui->lineEditPassword->setVisible(state != 0);
    // Protection without a password protects nothing: it asks for one.
    if (state != 0)
        ui->lineEditPassword->setFocus(Qt::OtherFocusReason);
}

bool FuncButtonDlg::CheckExportName(QString* failure)
{
    // The file name field is hidden for the other functions, so its content must not hold up their
    // OK.
    if (ChosenFunction() != FuncButton::ExportCsvRecipe)
        return true;
    const QString name = ui->lineEditFileName->text();
    if (name.isEmpty()) {
        *failure = tr("导出CSV配方数据的文件名称不能为空!");
        return false;
    }
    if (!Utility::IsValidName(name)) {
        *failure = tr("导出CSV配方数据的文件名称中不能包含下列一下任何字符之一:") + QLatin1Char('\n')
                   + tr("\\:?\"/*<>|");
        RefuseAsNote();
        return false;
    }
    return true;
}

bool FuncButtonDlg::CheckPassword(QString* failure)
{
    // CsvChosen is needed because the hidden box may still be checked from an earlier choice: a
    // protected import followed by a language switch leaves it checked.
    if (CsvChosen() && ui->ckbPassword->isChecked() && ui->lineEditPassword->text().isEmpty()) {
        *failure = tr("密码保护的密码不能为空!");
        return false;
    }
    return true;
}

bool FuncButtonDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure) && CheckNotificationValue(failure) && CheckExportName(failure)
           && CheckPassword(failure) && ui->flashing->CheckFlashing(failure);
}

void FuncButtonDlg::WriteOwn()
{
    FuncButtonData& d = Data();
    const int function = ChosenFunction();
    if (function >= 0)
        d.function = quint8(function);
    // An empty language list has the index -1, which the cast would store as 255; qMax makes it 0.
    d.switchLang = quint8(qMax(ui->cbSwitchLang->currentIndex(), 0));
    d.actOnPress = ui->rdoBtnPress->isChecked();
    // Only the chosen side is written: the shared password widgets hold its values, and writing
    // both sides would copy one password over the other.
    if (function == FuncButton::ImportCsvRecipe) {
        d.importProtected = ui->ckbPassword->isChecked();
        d.importPassword = ui->lineEditPassword->text();
        d.importMode = ui->rdoBtnAppend->isChecked() ? 1 : 0;
    } else if (function == FuncButton::ExportCsvRecipe) {
        d.exportProtected = ui->ckbPassword->isChecked();
        d.exportPassword = ui->lineEditPassword->text();
        d.exportStartRatio = qint16(ui->spinBoxStartRatio->value());
        d.exportRatioCount = qint16(ui->spinBoxRatioNumber->value());
        d.exportFileName = ui->lineEditFileName->text();
        if (ui->rdoBtnFixedName->isChecked())
            d.exportNameMode = 0;
        else if (ui->rdoBtnIndex->isChecked())
            d.exportNameMode = 1;
        else if (ui->rdoBtnTime->isChecked())
            d.exportNameMode = 2;
    }
}
