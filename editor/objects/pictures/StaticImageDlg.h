#pragma once
#include "common/PropertyDialog.h"
#include "pictures/StaticImage.h"

namespace Ui {
class StaticImageDlg;
}

// The property dialog of the static picture (PropertyDialog): where the
// picture comes from (the picture library or a file) and its choice, and
// whether it blinks, optionally only while a bit is 1. A static picture
// without a picture is accepted.
class StaticImageDlg : public PropertyDialog<StaticImage>
{
    Q_OBJECT
public:
    StaticImageDlg(const StaticImage* object, QWidget* parent = nullptr);
    ~StaticImageDlg() override;

protected:
    bool Check(QString* failure) override;
    void WriteOwn() override {}

private:
    Ui::StaticImageDlg* ui;
};
