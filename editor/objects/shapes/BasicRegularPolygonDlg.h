#pragma once
#include "common/PropertyDialog.h"
#include "shapes/BasicRegularPolygon.h"
#include "ui_basicregularpolygondlg.h"

// The property dialog of the regular polygon: its corner count, the
// transparency, the line, the fill and the flashing, with a preview that
// shows every edit as it is made. It has no display tab: the panel always
// shows the polygon. OK checks the flashing bit.
class BasicRegularPolygonDlg : public PropertyDialog<BasicRegularPolygon>
{
public:
    explicit BasicRegularPolygonDlg(const BasicRegularPolygon* object, QWidget* parent = nullptr);

protected:
    bool Check(QString* failure) override;
    // Every field is a page's, which writes it.
    void WriteOwn() override {}

private:
    Ui::BasicRegularPolygonDlg ui;
};
