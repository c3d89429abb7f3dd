/*
 * Hands the look rows and the flashing row pointers into the edited data, so they store their own
 * fields and this class copies none by hand.
 */
#include "shapes/BasicRegularPolygonDlg.h"

#include "shapes/BasicShapeScreen.h"

#include <QCoreApplication>

BasicRegularPolygonDlg::BasicRegularPolygonDlg(const BasicRegularPolygon* object, QWidget* parent)
    : PropertyDialog<BasicRegularPolygon>(object, parent)
{
    ui.setupUi(this);
    SetUpFrame("BasicGraph");
    setWindowTitle(ObjectTypeRegistry::DisplayName(BasicRegularPolygon::Type));
    BasicShapeData& d = Data();
    ShapeStyleRows* style = AddPage(ui.style, BasicRegularPolygon::StyleRows, BasicShapeScreen::Size());
    style->Bind(&d, &Edit().brush);
    // The preview shows edits as they are made, so the rows must write while the user works.
    style->WriteEachEdit();
    AddPage(ui.flashing, QStringList{QCoreApplication::translate("BasicShapeDlg", "不闪烁"),
                                     QCoreApplication::translate("BasicShapeDlg", "控件显隐")})
        ->Bind(&d.flashing);
    Finish();
}

bool BasicRegularPolygonDlg::Check(QString* failure)
{
    return ui.flashing->CheckFlashing(failure);
}
