#include "ConditionsPage.h"

#include "MyDoubleValidator.h"
#include "ObjectConditions.h"
#include "PropertyDialogKit.h"
#include "Utility.h"
#include "Utility1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

template<typename T>
T* ConditionsPage::Find(const QString& name) const
{
    return PropertyDialogKit::Need<T>(m_Dialog, name);
}

ConditionsPage::Labels ConditionsPage::DefaultLabels()
{
    return {tr("触摸选项卡-控制位地址"), tr("触摸选项卡-通知位地址"), tr("触摸选项卡-通知寄存器地址"),
            tr("显示选项卡-控制位地址"), tr("触摸选项卡-通知寄存器-设置值 不能为空!")};
}

ConditionsPage::ConditionsPage(QDialog* dialog)
    : QObject(dialog)
    , m_Dialog(dialog)
    , m_Labels(DefaultLabels())
{
    m_TouchBit = Find<QCheckBox>("ckbTouchBitCtrl");
    m_TouchBitEdit = Find<QLineEdit>("editTouchBitCtrl");
    m_TouchBitBtn = Find<QPushButton>("btnTouchBitCtrl");
    m_InvalidFlag = dialog->findChild<QCheckBox*>("ckbEnableInvalidFlag");
    if (!m_InvalidFlag)
        m_InvalidFlag = Find<QCheckBox>("ckbEnInvalidFlag");
    m_TouchGrade = Find<QCheckBox>("ckbTouchGradeCtrl");
    m_Relogin = Find<QCheckBox>("ckbEnPswWhenLowerGrade");
    m_MinPress = dialog->findChild<QSpinBox*>("spinMinimumPressTime");
    if (!m_MinPress)
        m_MinPress = dialog->findChild<QSpinBox*>("cbMinimumPressTime");
    m_InformBit = Find<QCheckBox>("ckbInformBit");
    m_InformBitEdit = Find<QLineEdit>("editInformBitAddr");
    m_InformBitBtn = Find<QPushButton>("btnInformBitAddr");
    m_InformReg = Find<QCheckBox>("ckbInformReg");
    m_InformRegEdit = Find<QLineEdit>("editInformRegAddr");
    m_InformRegBtn = Find<QPushButton>("btnInformRegAddr");
    m_InformType = Find<QComboBox>("cbInformDataType");
    m_InformValue = Find<QLineEdit>("editInformValue");
    m_ShowBit = Find<QCheckBox>("ckbShowBitCtrl");
    m_ShowBitEdit = Find<QLineEdit>("editShowBitCtrl");
    m_ShowBitBtn = Find<QPushButton>("btnShowBitCtrl");
    m_ShowGrade = Find<QCheckBox>("ckbShowGradeCtrl");
    for (int i = 0; i < 8; ++i) {
        m_TouchGrades[i] = Find<QCheckBox>(QString("ckbTouchGrade%1").arg(i + 1));
        m_ShowGrades[i] = Find<QCheckBox>(QString("ckbShowGrade%1").arg(i + 1));
    }

    // Index = data-type code 0..6.
    m_InformType->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("16位BCD正整数"),
                            tr("32位BCD正整数"), tr("32位浮点数")});

    auto makeGroup = [this](const QString& prefix) {
        auto* group = new QButtonGroup(m_Dialog);
        group->addButton(Find<QRadioButton>(prefix + "0"), 0);
        group->addButton(Find<QRadioButton>(prefix + "1"), 1);
        return group;
    };
    m_TouchState = makeGroup("rdoTouchValidState");
    m_InformState = makeGroup("rdoInformState");
    m_ShowState = makeGroup("rdoShowValidState");
}

void ConditionsPage::Load(ObjectConditions* conditions, int minPressTime)
{
    m_Record = conditions;
    const ObjectConditions& c = *conditions;

    m_TouchBit->setChecked(c.touchBitCtrl.enable);
    PropertyDialogKit::ShowAddr(m_TouchBitEdit, c.touchBitCtrl.address);
    m_TouchState->button(c.touchBitCtrl.activeState ? 1 : 0)->setChecked(true);
    m_InvalidFlag->setChecked(c.showBanSign);
    m_TouchGrade->setChecked(c.touchGradeCtrl.enable);
    for (int i = 0; i < 8; ++i)
        m_TouchGrades[i]->setChecked(c.touchGradeCtrl.userLevel & (1 << i));
    m_Relogin->setChecked(c.reloginOnLowLevel);
    ShowTouchBitRow(c.touchBitCtrl.enable);
    ShowTouchGradeRow(c.touchGradeCtrl.enable);
    if (m_MinPress)
        m_MinPress->setValue(minPressTime);

    m_InformBit->setChecked(c.informBit.enable);
    PropertyDialogKit::ShowAddr(m_InformBitEdit, c.informBit.address);
    m_InformState->button(c.informBit.value ? 1 : 0)->setChecked(true);
    ShowInformBitRow(c.informBit.enable);

    m_InformReg->setChecked(c.informWord.enable);
    PropertyDialogKit::ShowAddr(m_InformRegEdit, c.informWord.address);
    m_InformType->setCurrentIndex(c.informWord.dataType);
    SetInformValidator(c.informWord.dataType);
    m_InformValue->setText(c.informWord.value);
    ShowInformRegRow(c.informWord.enable);

    m_ShowBit->setChecked(c.showBitCtrl.enable);
    PropertyDialogKit::ShowAddr(m_ShowBitEdit, c.showBitCtrl.address);
    m_ShowState->button(c.showBitCtrl.activeState ? 1 : 0)->setChecked(true);
    ShowShowBitRow(c.showBitCtrl.enable);
    m_ShowGrade->setChecked(c.showGradeCtrl.enable);
    for (int i = 0; i < 8; ++i)
        m_ShowGrades[i]->setChecked(c.showGradeCtrl.userLevel & (1 << i));
    ShowShowGradeRow(c.showGradeCtrl.enable);
}

void ConditionsPage::Connect()
{
    connect(m_TouchBit, &QCheckBox::stateChanged, this, &ConditionsPage::ckbTouchBitCtrlStateChanged);
    connect(m_TouchGrade, &QCheckBox::stateChanged, this, &ConditionsPage::ckbTouchGradeCtrlStateChanged);
    connect(m_InformBit, &QCheckBox::stateChanged, this, &ConditionsPage::ckbInformBitStateChanged);
    connect(m_InformReg, &QCheckBox::stateChanged, this, &ConditionsPage::ckbInformRegStateChanged);
    connect(m_ShowBit, &QCheckBox::stateChanged, this, &ConditionsPage::ckbShowBitCtrlStateChanged);
    connect(m_ShowGrade, &QCheckBox::stateChanged, this, &ConditionsPage::ckbShowGradeCtrlStateChanged);
    connect(m_InformType, &QComboBox::currentTextChanged, this, &ConditionsPage::cbInformDataTypeTextChanged);
    connect(m_TouchBitBtn, &QPushButton::clicked, this, &ConditionsPage::btnTouchBitCtrlClicked);
    connect(m_InformBitBtn, &QPushButton::clicked, this, &ConditionsPage::btnInformBitAddrClicked);
    connect(m_InformRegBtn, &QPushButton::clicked, this, &ConditionsPage::btnInformRegAddrClicked);
    connect(m_ShowBitBtn, &QPushButton::clicked, this, &ConditionsPage::btnShowBitCtrlClicked);
}

bool ConditionsPage::CheckAddresses(ObjectConditions& conditions, QString* failure)
{
    if (m_TouchBit->isChecked()
        && !PropertyDialogKit::ParseField(false, m_TouchBitEdit, conditions.touchBitCtrl.address, m_Labels.touchBit,
                                          failure))
        return false;
    Utility1::ClearHiddenAddr(m_TouchBitEdit, conditions.touchBitCtrl.address);

    if (m_InformBit->isChecked()
        && !PropertyDialogKit::ParseField(false, m_InformBitEdit, conditions.informBit.address, m_Labels.informBit,
                                          failure))
        return false;
    Utility1::ClearHiddenAddr(m_InformBitEdit, conditions.informBit.address);

    if (m_InformReg->isChecked()) {
        const int type = Utility::GetDataType(m_InformType->currentText());
        const QList<ushort> types{ushort(type < 0 ? 0 : type)};
        if (!PropertyDialogKit::ParseField(true, m_InformRegEdit, conditions.informWord.address, m_Labels.informWord,
                                           failure, &types))
            return false;
    }
    Utility1::ClearHiddenAddr(m_InformRegEdit, conditions.informWord.address);

    if (m_ShowBit->isChecked()
        && !PropertyDialogKit::ParseField(false, m_ShowBitEdit, conditions.showBitCtrl.address, m_Labels.showBit,
                                          failure))
        return false;
    Utility1::ClearHiddenAddr(m_ShowBitEdit, conditions.showBitCtrl.address);
    return true;
}

bool ConditionsPage::CheckInformValue(QString* failure)
{
    if (m_InformReg->isChecked() && m_InformValue->text().isEmpty()) {
        if (failure)
            *failure = m_Labels.informValue;
        return false;
    }
    return true;
}

quint8 ConditionsPage::LevelMask(QCheckBox* const boxes[8])
{
    quint8 mask = 0;
    for (int i = 0; i < 8; ++i) {
        if (boxes[i]->isChecked())
            mask |= quint8(1 << i);
    }
    return mask;
}

void ConditionsPage::WriteBack(ObjectConditions& conditions, quint8* minPressTime)
{
    conditions.touchBitCtrl.enable = m_TouchBit->isChecked();
    conditions.touchBitCtrl.activeState = m_TouchState->checkedId() == 1;
    conditions.showBanSign = m_InvalidFlag->isChecked();
    conditions.reloginOnLowLevel = m_Relogin->isChecked();
    conditions.touchGradeCtrl.enable = m_TouchGrade->isChecked();
    conditions.touchGradeCtrl.userLevel = LevelMask(m_TouchGrades);
    if (m_MinPress && minPressTime)
        *minPressTime = quint8(m_MinPress->value());
    conditions.informBit.enable = m_InformBit->isChecked();
    conditions.informBit.value = m_InformState->checkedId() == 1;
    conditions.informWord.enable = m_InformReg->isChecked();
    conditions.informWord.value = m_InformValue->text();
    conditions.showBitCtrl.enable = m_ShowBit->isChecked();
    conditions.showBitCtrl.activeState = m_ShowState->checkedId() == 1;
    conditions.showGradeCtrl.enable = m_ShowGrade->isChecked();
    conditions.showGradeCtrl.userLevel = LevelMask(m_ShowGrades);
}

// ---- Rows ----

void ConditionsPage::SetVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets) {
        if (widget)
            widget->setVisible(visible);
    }
}

void ConditionsPage::ShowTouchBitRow(bool on)
{
    SetVisible({m_Dialog->findChild<QLabel*>("lbTouchBitCtrl"), m_TouchBitEdit, m_TouchBitBtn,
                m_Dialog->findChild<QLabel*>("lbTouchValidState"), m_TouchState->button(0), m_TouchState->button(1)},
               on);
    m_InvalidFlag->setVisible(m_TouchBit->isChecked() || m_TouchGrade->isChecked());
}

void ConditionsPage::ShowTouchGradeRow(bool on)
{
    QList<QWidget*> widgets{m_Relogin};
    for (QCheckBox* box : m_TouchGrades)
        widgets.append(box);
    SetVisible(widgets, on);
    m_InvalidFlag->setVisible(m_TouchBit->isChecked() || m_TouchGrade->isChecked());
}

void ConditionsPage::ShowInformBitRow(bool on)
{
    SetVisible({m_Dialog->findChild<QLabel*>("lbInformBitAddr"), m_InformBitEdit, m_InformBitBtn,
                m_Dialog->findChild<QLabel*>("lbInformState"), m_InformState->button(0), m_InformState->button(1)},
               on);
}

void ConditionsPage::ShowInformRegRow(bool on)
{
    SetVisible({m_Dialog->findChild<QLabel*>("lbInformRegAddr"), m_InformRegEdit, m_InformRegBtn,
                m_Dialog->findChild<QLabel*>("lbInformDataType"), m_InformType,
                m_Dialog->findChild<QLabel*>("lbInformValue"), m_InformValue},
               on);
}

void ConditionsPage::ShowShowBitRow(bool on)
{
    SetVisible({m_Dialog->findChild<QLabel*>("lbShowBitCtrl"), m_ShowBitEdit, m_ShowBitBtn,
                m_Dialog->findChild<QLabel*>("lbShowValidState"), m_ShowState->button(0), m_ShowState->button(1)},
               on);
}

void ConditionsPage::ShowShowGradeRow(bool on)
{
    QList<QWidget*> widgets;
    for (QCheckBox* box : m_ShowGrades)
        widgets.append(box);
    SetVisible(widgets, on);
}

void ConditionsPage::SetInformValidator(int dataType)
{
    QValidator* old = const_cast<QValidator*>(m_InformValue->validator());
    MyDoubleValidator* validator = Utility::GetValidator(Utility::GetDataTypeName(quint8(dataType)));
    if (validator)
        validator->setParent(m_InformValue);
    m_InformValue->setValidator(validator);
    if (old && old->parent() == m_InformValue)
        delete old;
}

// ---- Slots ----

// The two boxes of a pair exclude each other: checking one unchecks its
// partner (which runs the partner's slot). Returns whether `state` is on.
static bool ConditionsPageUncheckPartner(int state, QCheckBox* partner)
{
    const bool on = state != Qt::Unchecked;
    if (on && partner->isChecked())
        partner->setChecked(false);
    return on;
}

void ConditionsPage::ckbTouchBitCtrlStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_TouchGrade);
    ShowTouchBitRow(on);
}

void ConditionsPage::ckbTouchGradeCtrlStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_TouchBit);
    ShowTouchGradeRow(on);
}

void ConditionsPage::ckbInformBitStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_InformReg);
    ShowInformBitRow(on);
}

void ConditionsPage::ckbInformRegStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_InformBit);
    ShowInformRegRow(on);
}

void ConditionsPage::ckbShowBitCtrlStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_ShowGrade);
    ShowShowBitRow(on);
}

void ConditionsPage::ckbShowGradeCtrlStateChanged(int state)
{
    const bool on = ConditionsPageUncheckPartner(state, m_ShowBit);
    ShowShowGradeRow(on);
}

void ConditionsPage::cbInformDataTypeTextChanged(const QString& text)
{
    const int type = Utility::GetDataType(text);
    if (type < 0)
        return;
    if (m_Record)
        m_Record->informWord.dataType = quint8(type);
    SetInformValidator(type);
}

void ConditionsPage::Pick(StcAddr* addr, QLineEdit* edit)
{
    if (PropertyDialogKit::PickAddress(m_Dialog, addr, edit) && m_Refocus)
        m_Dialog->setFocus(Qt::OtherFocusReason);
}

void ConditionsPage::btnTouchBitCtrlClicked()
{
    if (m_Record)
        Pick(&m_Record->touchBitCtrl.address, m_TouchBitEdit);
}

void ConditionsPage::btnInformBitAddrClicked()
{
    if (m_Record)
        Pick(&m_Record->informBit.address, m_InformBitEdit);
}

void ConditionsPage::btnInformRegAddrClicked()
{
    if (m_Record)
        Pick(&m_Record->informWord.address, m_InformRegEdit);
}

void ConditionsPage::btnShowBitCtrlClicked()
{
    if (m_Record)
        Pick(&m_Record->showBitCtrl.address, m_ShowBitEdit);
}
