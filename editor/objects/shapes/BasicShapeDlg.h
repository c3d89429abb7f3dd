#pragma once
#include "common/PropertyDialog.h"
#include "common/PropertyDialogKit.h"
#include "shapes/BasicShapeDlgFrame.h"
#include "shapes/BasicShapeScreen.h"
#include "shapes/ShapeStyleRows.h"
#include "ui_basicshapedlg.h"

#include <QCoreApplication>

// The property dialog of a basic shape (PropertyDialog), without preview:
// on the basic tab the look rows the shape has (T::StyleRows, a set of
// ShapeStyleRows::Row) and the flashing, on the display tab the display
// condition (none for a shape shown always); a line's two points on the basic tab too, up to the size of
// the screen that holds it, and a rectangle's radii up to half the panel's. OK checks the display bit, then the flashing bit, and
// gives the line and fill colours the transparency as their alpha. The
// window is titled with the type's name and has its size (T::DialogSize).
template<typename T>
class BasicShapeDlg : public PropertyDialog<T>
{
public:
    BasicShapeDlg(const T* object, QWidget* parent = nullptr)
        : PropertyDialog<T>(object, parent)
    {
        ui.setupUi(this);
        this->SetUpFrameWithoutPreview("BasicGraph");
        this->setWindowTitle(ObjectTypeRegistry::DisplayName(T::Type));
        auto& d = this->Data();
        ShapeStyleRows* style = this->AddPage(ui.style, T::StyleRows, BasicShapeScreen::Size());
        style->Bind(&d, &this->Edit().brush);
        if constexpr ((T::StyleRows & ShapeStyleRows::Points) != 0)
            style->BindPoints(&this->Edit().points, object->pos(), PropertyDialogKit::ScreenSize(object));
        this->AddPage(ui.flashing, QStringList{QCoreApplication::translate("BasicShapeDlg", "不闪烁"),
                                               QCoreApplication::translate("BasicShapeDlg", "控件显隐")})
            ->Bind(&d.flashing);
        if constexpr (T::ShownAlways)
            delete ui.tabDisplay;
        else
            this->UseConditions(&d.conditions);
        this->Finish();
        BasicShapeDlgFrame::Fit(this, ui.tabControlSetting, ui.style, ui.flashing, ui.BtnBox, T::DialogSize);
    }

protected:
    bool Check(QString* failure) override
    {
        return this->CheckConditionAddresses(failure) && ui.flashing->CheckFlashing(failure);
    }
    // Every field is a page's, which writes it.
    void WriteOwn() override {}

private:
    Ui::BasicShapeDlg ui;
};
