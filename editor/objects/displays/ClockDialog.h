#pragma once
#include "common/FaceRows.h"
#include "common/FlashingRows.h"
#include "common/PropertyDialog.h"
#include "common/TextStyleRows.h"
#include "texts/TextFlashingModes.h"
#include "StcTextStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QStringList>

// The property dialog of a clock display T (the time or the date display,
// whose data is a ClockFace): the face, flashing and text-style pages, the
// format list, and the preview, drawn as the frame draws the object or, for
// an object that asks for it, as seven-segment digits (the box that would
// switch it is kept hidden). A dialog, after its form's setupUi, calls
// UseClockPages, its own loading, FinishClock instead of Finish, and gives
// the text of its digits (LcdText). OK checks the flashing bit.
template<typename T>
class ClockDialog : public PropertyDialog<T>
{
protected:
    ClockDialog(const T* object, QWidget* parent)
        : PropertyDialog<T>(object, parent)
    {
    }

    struct Widgets
    {
        FaceRows* face;
        FlashingRows* flashing;
        TextStyleRows* text;
        QComboBox* format;
        QCheckBox* lcdBox;
        QLCDNumber* lcd;
    };

    void UseClockPages(const Widgets& widgets, const QStringList& formats)
    {
        m_Widgets = widgets;
        this->SetUpFrame("InputShow");
        auto& d = this->Data();
        this->AddPage(widgets.face)->Bind(&d.face, &this->Edit().brush, &this->Edit().faceStyle);
        this->AddPage(widgets.flashing, TextFlashingModes::Names())->Bind(&d.flashing);
        this->AddPage(widgets.text)->BindStyle(&d.face);
        widgets.format->addItems(formats);
        if (!d.showFormat.isEmpty())
            widgets.format->setCurrentText(d.showFormat);
        widgets.lcdBox->setChecked(d.lcdShow);
        widgets.lcdBox->hide();
    }

    void FinishClock()
    {
        this->Finish();
        FitPreview();
        ShowPreviewKind();
        QObject::connect(m_Widgets.format, &QComboBox::currentTextChanged, this, [this](const QString& format) {
            this->Data().showFormat = format;
            this->Changed();
        });
        QObject::connect(m_Widgets.lcdBox, &QCheckBox::stateChanged, this, [this](int state) {
            this->Data().lcdShow = state != Qt::Unchecked;
            ShowPreviewKind();
            this->Changed();
        });
    }

    // The digits of the seven-segment preview: the editor's clock in the
    // object's format.
    virtual QString LcdText() const = 0;

    void Changed() override
    {
        PropertyDialog<T>::Changed();
        FitPreview();
        if (this->Data().lcdShow)
            UpdateLcd();
    }
    bool Check(QString* failure) override { return m_Widgets.flashing->CheckFlashing(failure); }
    void WriteOwn() override {}

private:
    void FitPreview() { this->FitPreviewToText(this->Preview()->Formatted(), this->Data().face.styles[0]); }

    void ShowPreviewKind()
    {
        const bool lcd = this->Data().lcdShow;
        m_Widgets.lcd->setVisible(lcd);
        DialogKit::Need<QGraphicsView>(this, "gvPreview")->setVisible(!lcd);
        if (lcd)
            UpdateLcd();
    }

    // As many digits as the text has characters, centred on the preview box
    // at the size the text takes in the style's font, in its colour.
    void UpdateLcd()
    {
        const QString text = LcdText();
        const StcTextStyle& style = this->Data().face.styles[0];
        const QRectF bounds = QFontMetricsF(style.font).boundingRect(text);
        m_Widgets.lcd->setDigitCount(text.size());
        m_Widgets.lcd->setGeometry(qRound(77.5 - bounds.width() / 2), qRound(77.5 - bounds.height() / 2),
                                   int(bounds.width()), int(bounds.height()));
        QPalette palette = m_Widgets.lcd->palette();
        palette.setColor(QPalette::WindowText, style.color);
        m_Widgets.lcd->setPalette(palette);
        m_Widgets.lcd->display(text);
    }

    Widgets m_Widgets{};
};
