/*
 * Edits one day at a time: the face, flashing and text rows point at the day in curState and are
 * bound again when another is picked, while the language and library rows serve the whole object.
 * A change of day passes through a check of the flashing bit, then ShowDay() moves the rows over.
 * Two boxes work across the week, one clearing the fill styles and one copying Monday's text
 * styles. ApplyRules() runs after each of these, since loading or switching can change what is
 * enabled.
 */
#include "displays/WeekShowDlg.h"
#include "ui_weekshowdlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/LanguageRow.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "texts/TextFlashingModes.h"
#include "MultiLang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

WeekShowDlg::WeekShowDlg(const WeekShow* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::WeekShowDlg)
{
    ui->setupUi(this);
    ui->text->TextEdit()->setObjectName(QStringLiteral("editStateText"));
    SetUpFrame("InputShow");
    WeekShowData& d = Data();
    WeekDayLook& day = d.days[d.curState];
    AddPage(ui->face)->Bind(&day.face, &day.background, &Edit().faceStyle);
    AddPage(ui->flashing, TextFlashingModes::Names())->Bind(&day.flashing);
    AddPage(ui->language)->Bind(&d.marking);
    AddPage(ui->library)->Bind(&d.marking, d.Faces());
    AddPage(ui->text)->Bind(&day.face);
    PropertyDialogKit::LinkTextRows(ui->language, ui->library, {ui->text},
                                    {ui->text->TextEdit(), ui->ckbStateTextPropAllSame});

    // The entries run from 0 to 6, so an entry's index is the day's index and can be used as
    // curState directly.
    for (int i = 0; i < WeekShowData::Days; ++i)
        ui->cbCurState->addItem(QString::number(i));
    ui->cbCurState->setCurrentIndex(d.curState);
    ui->ckbAllStateSetTsp->setChecked(d.allTransparent);
    ui->ckbStateTextPropAllSame->setChecked(d.stateTextPropAllSame);
    Finish();
    // Comes after Finish() and before the connections, so the loaded boxes set the first enabling
    // without running the slots that change data.
    ApplyRules();

    connect(ui->cbCurState, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WeekShowDlg::cbCurStateIndexChanged);
    connect(ui->ckbAllStateSetTsp, &QCheckBox::stateChanged, this, &WeekShowDlg::slotCkbAllStateSetTspChanged);
    connect(ui->ckbStateTextPropAllSame, &QCheckBox::stateChanged, this,
            &WeekShowDlg::ckbStateTextPropAllSameStateChanged);
    // The rows' own enabling runs first; the shared-style rules then hold.
    connect(ui->language, &LanguageRow::languageChanged, this, &WeekShowDlg::ApplyRules);
    connect(ui->language->SameTextBox(), &QCheckBox::stateChanged, this, &WeekShowDlg::ApplyRules);
    connect(DialogKit::Need<QCheckBox>(ui->library, "ckbUseTextLib"), &QCheckBox::stateChanged, this,
            &WeekShowDlg::ApplyRules);
}

WeekShowDlg::~WeekShowDlg()
{
    delete ui;
}

void WeekShowDlg::BindRows()
{
    // The rows keep pointing at the former day until this runs, so curState must be set first.
    WeekDayLook& day = Data().days[Data().curState];
    ui->face->Bind(&day.face, &day.background, &Edit().faceStyle);
    ui->flashing->Bind(&day.flashing);
    ui->text->Bind(&day.face);
}

void WeekShowDlg::ShowDay(int day)
{
    Data().curState = quint8(day);
    BindRows();
    // A negative index from Shown() is taken as the first language.
    const int lang = qMax(0, ui->language->Shown());
    // Binding alone does not refresh the widgets here; each row is loaded from the new day before
    // the rules look at it.
    ui->face->Load();
    ui->flashing->Load();
    ui->text->ShowQuietly(lang);
    ApplyRules();
    Changed();
}

void WeekShowDlg::ApplyRules()
{
    // The flashing of every day is the first's while they share its styles.
    PropertyDialogKit::ApplySharedStyleRules(ui->language, ui->library, ui->text, ui->ckbStateTextPropAllSame,
                                             {ui->flashing->ModeCombo()});
    ui->face->FillStyleCombo()->setEnabled(!Data().allTransparent);
}

void WeekShowDlg::cbCurStateIndexChanged(int index)
{
    // The box reports -1 when it has no selection, which must not reach the array.
    if (index < 0 || index >= WeekShowData::Days)
        return;
    // The day left keeps a flashing bit that parses.
    QString failure;
    // On failure the data still names the old day, so the box can be set back from curState and
    // the rows need no new binding.
    if (!ui->flashing->CheckFlashing(&failure)) {
        {
            // Without the blocker, setting the box back would call this slot again and repeat the
            // check.
            const QSignalBlocker block(ui->cbCurState);
            ui->cbCurState->setCurrentIndex(Data().curState);
        }
        ui->flashing->AddressEdit()->setFocus();
        DialogKit::Warn(this, failure);
        return;
    }
    ShowDay(index);
}

void WeekShowDlg::slotCkbAllStateSetTspChanged(int state)
{
    WeekShowData& d = Data();
    d.allTransparent = state != Qt::Unchecked;
    if (d.allTransparent) {
        // The box covers the day on show; the loop then sets the stored style of all seven,
        // including those no row is bound to.
        ui->face->FillStyleCombo()->setCurrentIndex(0);
        for (WeekDayLook& day : d.days)
            day.face.bgStyle = 0;
    }
    // Unchecking does not bring the earlier styles back.
    ApplyRules();
    Changed();
}

void WeekShowDlg::ckbStateTextPropAllSameStateChanged(int state)
{
    WeekShowData& d = Data();
    d.stateTextPropAllSame = state != Qt::Unchecked;
    // Copied on every change of the box, either way: Monday's text styles
    // and flashing mode go to every other day, the texts stay the days' own.
    const WeekDayLook& first = d.days.front();
    // Starts at 1, as Monday is the source and stays untouched.
    for (int i = 1; i < WeekShowData::Days; ++i) {
        WeekDayLook& day = d.days[size_t(i)];
        for (int lang = 0; lang < MultiLang::MaxLangCount; ++lang)
            day.face.styles[lang] = first.face.styles[lang];
        day.flashing.mode = first.flashing.mode;
        // A day that no longer flashes has no use for a bit, so its flag and address are cleared
        // too; with any other mode the day keeps its own bit.
        if (day.flashing.mode == 0) {
            day.flashing.bitUsed = false;
            day.flashing.bit = StcAddr();
        }
    }
    // With Monday on show nothing in the rows has changed; for another day they still hold the old
    // values and must be loaded from the copied ones.
    if (d.curState != 0) {
        const int lang = qMax(0, ui->language->Shown());
        ui->flashing->Load();
        ui->text->ShowQuietly(lang);
    }
    ApplyRules();
    Changed();
}

bool WeekShowDlg::Check(QString* failure)
{
    // Only the day on show is checked here; a day left through the box has already passed the same
    // check.
    return ui->flashing->CheckFlashing(failure);
}
