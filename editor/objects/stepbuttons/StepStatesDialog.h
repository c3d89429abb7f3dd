#pragma once
#include "common/PropertyDialog.h"
#include "stepbuttons/StepStatesPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

// The property dialog of a stepping or radio button class T (whose data is
// a StepStatesData): the state pages (StepStatesPages), the conditions with
// the minimum press time, and the function page's own rows, which both
// forms name alike: the data type ("cbDataType", 16- or 32-bit unsigned),
// the written register ("editWriteAddr", "btnWriteAddr"), the trigger
// ("rdoBtnPress", "rdoBtnRelease") and the confirmation ("ckbNeedConfirm",
// "spinAutoCloseTime", "lbAutoClose", "lbAutoCloseUnit"). A dialog, after
// its form's setupUi, calls UseStepStates; at OK its Check runs the checks
// in its order.
template<typename T>
class StepStatesDialog : public PropertyDialog<T>
{
protected:
    StepStatesDialog(const T* object, QWidget* parent)
        : PropertyDialog<T>(object, parent)
    {
    }

    void UseStepStates(StepStatesPages* pages, quint8* buttonSpace, const char* helpTopic)
    {
        this->SetUpFrame("ButtonLight", helpTopic);
        auto& d = this->Data();
        m_Pages = this->AddPage(pages, static_cast<QWidget*>(this));
        m_Pages->Bind(&d, buttonSpace, this->Preview()->ObjectName());
        this->UseConditions(&d.conditions, &d.minPressTime);

        m_DataType = Need<QComboBox>("cbDataType");
        m_DataType->addItems({Utility::GetDataTypeName(0), Utility::GetDataTypeName(1)});
        m_Press = Need<QRadioButton>("rdoBtnPress");
        auto* trigger = new QButtonGroup(this);
        trigger->addButton(m_Press, 0);
        trigger->addButton(Need<QRadioButton>("rdoBtnRelease"), 1);
        m_Confirm = Need<QCheckBox>("ckbNeedConfirm");
        m_CloseTime = Need<QSpinBox>("spinAutoCloseTime");

        m_DataType->setCurrentIndex(d.TwoWords() ? 1 : 0);
        this->LoadAddressFields();
        (d.triggerOnPress ? m_Press : Need<QRadioButton>("rdoBtnRelease"))->setChecked(true);
        m_Confirm->setChecked(d.needConfirm);
        m_CloseTime->setValue(d.autoCloseTime);
        EnableCloseTime(d.needConfirm);
        this->Finish();
        QObject::connect(Need<QPushButton>("btnWriteAddr"), &QPushButton::clicked, this, [this] {
            this->PickAddressFor(Need<QLineEdit>("editWriteAddr"));
            this->setFocus(Qt::OtherFocusReason);
        });
        QObject::connect(m_Confirm, &QCheckBox::stateChanged, this,
                         [this](int state) { EnableCloseTime(state != Qt::Unchecked); });
    }

    StepStatesPages* Pages() const { return m_Pages; }

    // OK: the custom values as numbers of the data type shown; a value
    // typed for 32 bits is refused once 16 bits are chosen.
    bool CheckCustomValues(QString* failure)
    {
        const auto& d = this->Data();
        if (d.stateType != StepStatesData::CustomValues)
            return true;
        const quint8 type = quint8(qMax(0, m_DataType->currentIndex()));
        for (int state = 0; state < d.StateCount(); ++state) {
            bool number = false;
            const QString text = d.stateValues.value(state);
            if (type == 0)
                text.toUShort(&number);
            else
                text.toUInt(&number);
            if (!number) {
                *failure = QCoreApplication::translate("StepStatesDialog", "功能选项卡-状态%1的自定义状态值“%2”不是%3!")
                               .arg(state)
                               .arg(text, Utility::GetDataTypeName(type));
                return false;
            }
        }
        return true;
    }

    void ReadChoices(typename PropertyDialog<T>::DataType& data) const override
    {
        data.dataType = quint8(qMax(0, m_DataType->currentIndex()));
    }

    void WriteOwn() override
    {
        auto& d = this->Data();
        // the object shows the language the editor shows, whatever the dialog showed
        d.marking.displayLang = quint8(PropertyDialogKit::MainDisplayLanguage());
        if (!d.marking.useTextLib) {
            d.marking.textLibName.clear();
            d.marking.textLibIndex = 0;
        }
        ReadChoices(d);
        d.triggerOnPress = m_Press->isChecked();
        d.needConfirm = m_Confirm->isChecked();
        d.autoCloseTime = quint8(m_CloseTime->value());
    }

private:
    template<typename W>
    W* Need(const char* name)
    {
        return DialogKit::Need<W>(this, QLatin1String(name));
    }

    void EnableCloseTime(bool on)
    {
        m_CloseTime->setEnabled(on);
        Need<QLabel>("lbAutoClose")->setEnabled(on);
        Need<QLabel>("lbAutoCloseUnit")->setEnabled(on);
    }

    StepStatesPages* m_Pages = nullptr;
    QComboBox* m_DataType = nullptr;
    QRadioButton* m_Press = nullptr;
    QCheckBox* m_Confirm = nullptr;
    QSpinBox* m_CloseTime = nullptr;
};
