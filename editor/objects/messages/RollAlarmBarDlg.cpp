/*
 * Fills the roll bar's property dialog and brings its own widgets back into Data(). The face,
 * flashing and font pages are bound to members of Data(), so WriteOwn() handles only the widgets
 * without a page: the range, the speed, the direction and the order. The constructor fills the
 * widgets first, calls Finish() and connects its own signals last. ShowRange() runs once at the
 * start and again at each change of the check box.
 */
#include "messages/RollAlarmBarDlg.h"
#include "ui_rollalarmbardlg.h"

#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PropertyDialogKit.h"
#include "datatables/AlarmRangeWidgets.h"
#include "datatables/ColumnTitleRows.h"

#include <QButtonGroup>
#include <QCheckBox>

RollAlarmBarDlg::RollAlarmBarDlg(const RollAlarmBar* object, QWidget* parent)
    : PropertyDialog(object, parent)
    , ui(new Ui::RollAlarmBarDlg)
    , m_Direction(new QButtonGroup(this))
    , m_Order(new QButtonGroup(this))
{
    ui->setupUi(this);
    SetUpFrame("GraphicsChart");
    AlarmRollBarData& d = Data();
    AddPage(ui->face)->Bind(&d.face, &Edit().brush, &Edit().faceStyle);
    // The items stand in the order of the flashing modes 0 to 3.
    AddPage(ui->flashing, QStringList{tr("不闪烁"), tr("文字显隐"), tr("控件显隐"), tr("背景切换")})->Bind(&d.flashing);
    // the font of the language chosen, which the preview draws
    auto* fonts = AddPage(new ColumnTitleRows(
        this, {ui->cbLang, ui->cbTextFont, ui->cbTextFontSize, {}, {ui->lbTextColor, ui->btnTextColor}}));
    fonts->Bind(d.face.styles, {}, d.lang);
    // The preview draws the language in Data().lang, so it has to follow the language picked in
    // the font rows.
    connect(fonts, &ColumnTitleRows::changed, this, [this, fonts] {
        Data().lang = quint8(fonts->Shown());
        Changed();
    });
    UseConditions(&d.conditions);

    // One button stands for all languages and shows the colour of the first. Styles that differ
    // stay as they are until a colour is picked.
    Utility::SetBtnColor(ui->btnTextColor, d.face.styles[0].color);
    AlarmRangeWidgets::Fill(this, Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    // Comes after Fill(), because it reads the state of the check box.
    ShowRange();
    ui->spinRollSpeed->setValue(d.speed);
    // The button ids are the stored flag: 0 is false, to the left, and 1 is true, to the right.
    m_Direction->addButton(ui->rdoRollToLeft, 0);
    m_Direction->addButton(ui->rdoRollToRight, 1);
    m_Direction->button(d.toTheRight ? 1 : 0)->setChecked(true);
    m_Order->addButton(ui->rdoTimePosSequence, 0);
    m_Order->addButton(ui->rdoTimeNegSequence, 1);
    m_Order->button(d.timeReversed ? 1 : 0)->setChecked(true);
    // The order buttons are hidden but still set above, so WriteOwn() reads the stored order back
    // unchanged.
    DialogKit::SetVisible({ui->lbAlarmShowTimeSeq, ui->rdoTimePosSequence, ui->rdoTimeNegSequence}, false);
    Finish();
    ConnectOwn();
}

AlarmRangeWidgets::Widgets RollAlarmBarDlg::Range() const
{
    return {ui->ckbEnShowAllAlarmMsg, ui->spinAlarmMsgStartIndex, ui->spinAlarmMsgEndIndex};
}

RollAlarmBarDlg::~RollAlarmBarDlg()
{
    delete ui;
}

void RollAlarmBarDlg::ShowRange()
{
    // A disabled check box hides the range too, even when it is not checked.
    const bool range = ui->ckbEnShowAllAlarmMsg->isEnabled() && !ui->ckbEnShowAllAlarmMsg->isChecked();
    DialogKit::SetVisible({ui->lbAlarmMsgShowRange, ui->spinAlarmMsgStartIndex, ui->lbAlarmMsgFromTo,
                           ui->spinAlarmMsgEndIndex},
                          range);
}

void RollAlarmBarDlg::ConnectOwn()
{
    // one text colour for every language
    connect(ui->btnTextColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        if (!DialogKit::PickColour(this, ui->btnTextColor, &chosen))
            return;
        // The colour is part of each language's style, so it is written to all of them to keep
        // them alike.
        for (StcTextStyle& style : Data().face.styles)
            style.color = chosen;
        Changed();
    });
    connect(ui->ckbEnShowAllAlarmMsg, &QCheckBox::stateChanged, this, [this] { ShowRange(); });
}

// The flashing is checked only if the condition addresses pass, so the first failure is the one
// reported.
bool RollAlarmBarDlg::Check(QString* failure)
{
    return CheckConditionAddresses(failure) && ui->flashing->CheckFlashing(failure);
}

void RollAlarmBarDlg::WriteOwn()
{
    AlarmRollBarData& d = Data();
    AlarmRangeWidgets::Write(Range(), d.enShowAllAlarmMsg, d.alarmMsgStartIndex, d.alarmMsgEndIndex);
    d.speed = quint8(ui->spinRollSpeed->value());
    d.toTheRight = m_Direction->checkedId() == 1;
    d.timeReversed = m_Order->checkedId() == 1;
    // drawn in the editor's language again
    d.lang = quint8(PropertyDialogKit::MainDisplayLanguage());
}
