#pragma once
#include "PagedDialog.h"
#include "common/ConditionsPage.h"

#include <QColor>
#include <QString>

#include <functional>

class QBrush;
class QColor;
class QGraphicsItem;
class QPushButton;
class QWidget;
struct ObjectConditions;

// What every object property dialog does alike, whatever its type: the
// frame (fixed size, preview, ID field, OK, Cancel and Help), the
// conditions every object has, and the pages of the dialog (PagedDialog)
// bound to the parts of the edited value; OK runs the type's checks in its
// own order, the pages' and the type's write-back, and marks the change
// kind 5.
//
// PropertyDialog<T> holds the value; a type's dialog derives from it and,
// in its constructor, after its form's setupUi:
//   SetUpFrame();                                     // PropertyDialog<T>'s
//   AddPage(ui->face)->Bind(...); AddPage(ui->flashing, modes)->Bind(...); ...
//   UseConditions(&d.conditions, &d.minPressTime);
//   ... its own widgets, filled from Data() ...
//   Finish();                                         // pages loaded and connected
//   ... its own connections ...
// and implements Check (its order of the checks) and WriteOwn.
class PropertyDialogBase : public PagedDialog
{
    Q_OBJECT
public:
    ~PropertyDialogBase() override;

protected:
    explicit PropertyDialogBase(QWidget* parent);

    // Window flags, the description's wrapping, the preview of `preview`
    // in "gvPreview" where the form has one, the ID text in
    // "editControlID", and the button box
    // "BtnBox" (its texts, OK, Cancel, and Help opening the topic
    // `helpTopic` of the help folder `helpFolder`).
    void SetUpFrame(QGraphicsItem* preview, const QString& idText, const QString& helpFolder,
                    const QString& helpTopic);
    // The frame of a form that shows no preview and no ID (the text label's):
    // `preview` stays in a scene of the dialog that no view shows.
    void SetUpFrameWithoutPreview(QGraphicsItem* preview, const QString& idText, const QString& helpFolder,
                                  const QString& helpTopic);

    // The touch, notification and display conditions the form places, and
    // the minimum press time where it has one, as a page of the dialog.
    void UseConditions(ObjectConditions* conditions, quint8* pressTime = nullptr,
                       const ConditionsPage::Labels& labels = ConditionsPage::DefaultLabels());
    // Loads and connects the pages (FinishPages). Run once the dialog's own
    // widgets are filled.
    void Finish() { FinishPages(); }

    // A colour button of the dialog's own: it shows `colour` (or the
    // colour of `brush`, which then takes a chosen colour as a solid
    // brush), and a click on it sets it from the colour chooser and
    // repaints the preview. Made while the widgets are filled; runs nothing
    // until clicked.
    void ColourButton(QPushButton* button, QColor* colour);
    void ColourButton(QPushButton* button, QBrush* brush);
    // A click on `button` hands the chosen colour to `store` and repaints
    // the preview; cancelling the chooser changes nothing.
    void ColourPicked(QPushButton* button, const std::function<void(const QColor&)>& store);
    // The colour the choosers of these buttons open on; by default the one
    // the clicked button shows.
    void SetColourChooserStart(const QColor& start) { m_ColourStart = start; }

    // OK's checks of the conditions, for the type's Check.
    bool CheckConditionAddresses(QString* failure);
    bool CheckNotificationValue(QString* failure);
    // CheckConditionAddresses in two halves: touch and notification, then
    // the display bit.
    bool CheckTouchAddresses(QString* failure);
    bool CheckDisplayAddress(QString* failure);

    // The preview shows the value as it is now.
    void Changed() override = 0;
    // The type's checks, in its order; false with the refusal's text.
    bool Check(QString* failure) override = 0;
    // Writes the type's own fields at OK, after the checks passed.
    void WriteOwn() override = 0;
    // Change kind 5, object properties.
    void Accepted() override;

    QString IdText() const { return m_IdText; }

private:
    // Window flags, the description's wrapping, the ID text kept, the
    // button box.
    void SetUpButtons(const QString& idText, const QString& helpFolder, const QString& helpTopic);

    QString m_IdText;
    QColor m_ColourStart;
    QString m_HelpFolder;
    QString m_HelpTopic;
    ConditionsPage* m_Conditions = nullptr;
};
