#pragma once
#include <QWizardPage>

namespace Ui {
class NewPrjPage;
}

// First page of the new-project wizard: project name, save folder, panel
// model and orientation. The model reaches the open project's panel
// parameters as soon as the user changes it.
class NewPrjPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit NewPrjPage(QWidget* parent = nullptr);
    ~NewPrjPage() override;

    // Checks the name, makes the save folder when it is missing and asks
    // before an existing project file would be replaced by the first save.
    bool validatePage() override;

public Q_SLOTS:
    // Shows the model's size, resolution and supply and makes it the
    // project's panel model.
    void UpdateModelParam(const QString& model);
    void BtnSelPrjSavePath_Pressed();

private:
    // Shows `folder` in the save folder field, which widens to show it whole
    // (a very long path scrolls; its tooltip holds it whole).
    void ShowSavePath(const QString& folder);

    Ui::NewPrjPage* ui;
};
