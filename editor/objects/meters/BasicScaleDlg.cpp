/*
 * Builds the scale's dialog on the generated form and ties its widgets to the BasicScaleData that
 * Data() returns. Ticks, labels, colours and flashing go through pages bound to pointers into that
 * data, while the side and direction of the scale are radio buttons handled here. Their click
 * handlers store into Data() at once and then call Changed(), so nothing is left for WriteOwn to
 * do.
 */
#include "meters/BasicScaleDlg.h"

#include "common/FlashingRows.h"
#include "meters/ScaleMarksPage.h"
#include "ui_basicscaledlg.h"

#include <QButtonGroup>

BasicScaleDlg::BasicScaleDlg(const BasicScale* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::BasicScaleDlg)
{
    ui->setupUi(this);
    SetUpFrame("BasicGraph");
    BasicScaleData& d = Data();
    ScaleMarksPage::Rules rules;
    rules.minEmpty = tr("最小值不能为空!");
    rules.maxEmpty = tr("最大值不能为空!");
    rules.misordered = tr("最大值不能小于或等于最小值!");
    rules.wholeNumbers = true;
    m_Scale = AddPage(new ScaleMarksPage(this, rules));
    m_Scale->Bind(ScaleMarksPage::Fields{&d.showScale, &d.numMajorScale, &d.numMinorScale, &d.scaleMark,
                                         &d.scaleMarkFontSize, &d.scaleMarkMinValue, &d.scaleMarkMaxValue,
                                         &d.scaleMarkTotalDigits, &d.scaleMarkFracDigits});
    m_Scale->AddColour("btnScaleColor", "lbScaleColor", &d.scaleColor, true);
    m_Scale->AddColour("btnScaleMarkColor", "lbScaleMarkColor", &d.scaleMarkColor, false);
    m_Scale->AddNumberRows({ui->gbScalePos, ui->gbScaleDirection});
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("控件显隐")})->Bind(&d.flashing);

    m_Position = new QButtonGroup(this);
    m_Position->addButton(ui->rdoScalePosUp, 0);
    m_Position->addButton(ui->rdoScalePosDown, 1);
    m_Position->addButton(ui->rdoScalePosLeft, 2);
    m_Position->addButton(ui->rdoScalePosRight, 3);
    // The record's layout does not check the stored side, and button() returns null for an id
    // outside 0 to 3: a value of 7 leaves the four buttons unchecked.
    if (QAbstractButton* position = m_Position->button(d.scalePos))
        position->setChecked(true);
    m_Direction = new QButtonGroup(this);
    m_Direction->addButton(ui->rdoScaleDirectionLeft, 0);
    m_Direction->addButton(ui->rdoScaleDirectionRight, 1);
    m_Direction->button(d.scaleDirection ? 1 : 0)->setChecked(true);
    Finish();

    connect(m_Position, &QButtonGroup::idClicked, this, [this](int id) {
        Data().scalePos = quint8(id);
        Changed();
    });
    connect(m_Direction, &QButtonGroup::idClicked, this, [this](int id) {
        Data().scaleDirection = id != 0;
        Changed();
    });
}

BasicScaleDlg::~BasicScaleDlg()
{
    // Frees only the struct of widget pointers; the widgets themselves are children of the dialog
    // and go with it.
    delete ui;
}

bool BasicScaleDlg::Check(QString* failure)
{
    // The first refusal wins: && skips the flashing rows once the scale page has failed, so its
    // message is kept.
    return m_Scale->Check(failure) && ui->flashing->CheckFlashing(failure);
}
