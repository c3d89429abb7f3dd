/*
 * Helpers that property dialogs call on their own forms and preview items. SetupPreview puts an
 * item into a new scene, and FitPreviewToText can later enlarge that item and scale the view down
 * to match. LinkTextRows joins the language, library and text rows, while ApplySharedStyleRules
 * decides which of their widgets can be edited. The state lives in the widgets and scenes passed
 * in.
 */
#include "PropertyDialogKit.h"

#include "FrameEditForm.h"
#include "HelpLauncher.h"
#include "HMI.h"
#include "HMIParam.h"
#include "common/LanguageRow.h"
#include "common/TextLibraryRow.h"
#include "common/TextStyleRows.h"
#include "GraphicsItem.h"
#include "ShownState.h"
#include "StcTextStyle.h"
#include "Utility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

void PropertyDialogKit::LetPromptWrap(QDialog* dialog)
{
    auto* prompt = dialog->findChild<QLabel*>(QStringLiteral("lbPrompt"));
    if (!prompt)
        return;
    // a zero-width space after each comma is a place to break that shows nothing
    QString text = prompt->text();
    text.replace(QLatin1Char(','), QStringLiteral(",\u200B"));
    prompt->setText(text);
}

QGraphicsScene* PropertyDialogKit::MakeScene(QObject* dialog, QGraphicsView* view)
{
    auto* scene = new QGraphicsScene(dialog);
    scene->setSceneRect(0, 0, view->width() - 10, view->height() - 10);
    view->setScene(scene);
    view->setSceneRect(scene->sceneRect());
    return scene;
}

QGraphicsScene* PropertyDialogKit::SetupPreview(QObject* dialog, QGraphicsView* view, QGraphicsItem* copy)
{
    view->setBackgroundBrush(QBrush(QColor(240, 240, 240), Qt::SolidPattern));
    QGraphicsScene* scene = MakeScene(dialog, view);
    copy->setFlag(QGraphicsItem::ItemIsSelectable, false);
    copy->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene->addItem(copy);
    copy->setPos(0, 0);
    return scene;
}

void PropertyDialogKit::FitPreviewToText(QGraphicsView* view, GraphicsItem* copy, quint8 faceStyle,
                                         const QString& text, const StcTextStyle& style)
{
    constexpr double Side = 100;
    constexpr double Margin = 10;
    QFont font = style.font;
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    const QSizeF needed = QFontMetricsF(font).size(0, text) + QSizeF(2, 2);
    // The face is inset by a fixed share of the object's size.
    const QRectF unitFace = Utility::GetTextRect(0, 0, Side, Side, faceStyle);
    // The text size is scaled up by the face's share of the side: if the face is 80 wide for a
    // side of 100, a text needing 120 gives a width of 150. A shorter text keeps the width at 100.
    const double width = std::max(Side, std::ceil(needed.width() * Side / unitFace.width()));
    const double height = std::max(Side, std::ceil(needed.height() * Side / unitFace.height()));
    QGraphicsScene* scene = copy->scene();
    if (!scene)
        return;
    const QRectF sceneRect(0, 0, width + 2 * Margin, height + 2 * Margin);
    // The scene covers both the old and the new area while the item is resized and moved, and
    // takes its exact size once the item is in place.
    scene->setSceneRect(scene->sceneRect().united(sceneRect));
    copy->SetWidth(width);
    copy->SetHeight(height);
    const QRectF placed = copy->mapRectToScene(copy->GetLocalRect());
    // Shifts the item so that its rectangle starts at the margin: one that starts at (4, 6) moves
    // by (6, 4) to (10, 10).
    copy->setPos(copy->pos() + QPointF(Margin, Margin) - placed.topLeft());
    scene->setSceneRect(sceneRect);
    view->setSceneRect(sceneRect);
    const double shown = view->width() - Margin;
    // The smaller ratio shows both sides whole, and 1 keeps a small preview from being enlarged: a
    // 240 x 120 scene in a 130 x 130 view gives min(1, 0.5, 1) = 0.5.
    const double scale = std::min(1.0, std::min(shown / sceneRect.width(), shown / sceneRect.height()));
    view->setTransform(QTransform::fromScale(scale, scale));
}

QString PropertyDialogKit::ControlIdText(const QString& prefix, int number)
{
    return prefix + QString("%1").arg(number, 4, 10, QChar('0'));
}

QList<QAbstractButton*> PropertyDialogKit::FindPositions(QWidget* dialog, const QString& prefix)
{
    static const char* const places[] = {"TopLeft",    "TopCenter", "TopRight",     "CenterLeft", "Center",
                                         "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    QList<QAbstractButton*> buttons;
    // A missing button is appended as null, so the list keeps nine entries and an index still
    // means its place.
    for (const char* place : places)
        buttons.append(dialog->findChild<QAbstractButton*>(prefix + place));
    return buttons;
}

void PropertyDialogKit::ShowHelp(const QString& folder, const QString& typeName, QWidget* dialog)
{
    HelpLauncher::ShowTopic("Controls/" + folder + "/" + typeName + ".htm", dialog);
}

void PropertyDialogKit::LinkTextRows(LanguageRow* language, TextLibraryRow* library,
                                     const QList<TextStyleRows*>& texts, const QList<QWidget*>& locked)
{
    library->SetLibraryLocked(QList<QWidget*>{language->SameTextBox()} + locked);
    language->AddTextRows(texts);
    library->AddTextRows(texts);
}

void PropertyDialogKit::ApplySharedStyleRules(LanguageRow* language, TextLibraryRow* library, TextStyleRows* text,
                                              QCheckBox* sameStyles, const QList<QWidget*>& alsoShared)
{
    const bool same = sameStyles->isChecked();
    const bool sameText = language->SameTextBox()->isChecked();
    const bool firstLanguage = language->Shown() <= 0;
    auto* useLib = Need<QCheckBox>(library, "ckbUseTextLib");
    const bool haveLibs = Need<QComboBox>(library, "cbTextLib")->count() > 0;
    const auto enable = [](QWidget* root, const QStringList& names, bool on) {
        for (const QString& name : names) {
            if (QWidget* widget = root->findChild<QWidget*>(name))
                widget->setEnabled(on);
        }
    };
    enable(language, {"cbLang"}, !same && !sameText);
    // Unless the styles are shared, font and size stay open in any language; the rest of the style
    // can be edited only while the first language is shown.
    enable(text, {"cbTextFont", "cbFontSize"}, !same);
    enable(text, {"ckbFontBold", "ckbFontItalic", "ckbFontUnderline", "btnFontColor", "spinCharSpace", "gbTextPos"},
           !same && firstLanguage);
    for (QWidget* widget : alsoShared)
        widget->setEnabled(!same && firstLanguage);
    // Each of these two boxes locks the other while it is checked.
    useLib->setEnabled(!same && haveLibs);
    sameStyles->setEnabled(!useLib->isChecked());
}

void PropertyDialogKit::Quietly(QWidget* rows, const std::function<void()>& show)
{
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    // Only the widgets below rows are blocked; signals of rows itself still go out. The blockers
    // restore the earlier state when the function ends, even if show throws.
    for (QWidget* widget : rows->findChildren<QWidget*>())
        blockers.emplace_back(new QSignalBlocker(widget));
    show();
}

int PropertyDialogKit::MainDisplayLanguage()
{
    const int shown = ShownState::Instance()->LanguageIndex();
    return shown > 0 ? shown : 0;
}

QSize PropertyDialogKit::ScreenSize(const QGraphicsItem* object)
{
    const QGraphicsScene* scene = object ? object->scene() : nullptr;
    if (!scene && g_HMI && g_HMI->editForm && g_HMI->editForm->view)
        scene = g_HMI->editForm->view->scene();
    if (scene) {
        const QRectF r = scene->sceneRect();
        return QSize(int(r.width()), int(r.height()));
    }
    if (g_HMI && g_HMI->hmiParam)
        return QSize(g_HMI->hmiParam->width, g_HMI->hmiParam->height);
    return QSize(800, 480);
}

bool PropertyDialogKit::UncheckPartner(int state, QCheckBox* partner)
{
    // A partly checked box counts as on. If the partner's handler calls this too, it arrives with
    // the unchecked state and goes no further, so the two cannot keep switching each other.
    const bool on = state != Qt::Unchecked;
    if (on && partner->isChecked())
        partner->setChecked(false);
    return on;
}

quint8 PropertyDialogKit::LevelMask(const QList<QCheckBox*>& boxes)
{
    quint8 mask = 0;
    // Box i sets bit i, so boxes 0 and 2 checked give 1 + 4 = 5; boxes past the eighth are
    // ignored.
    for (int i = 0; i < boxes.size() && i < 8; ++i) {
        if (boxes[i]->isChecked())
            mask |= quint8(1 << i);
    }
    return mask;
}

QString PropertyDialogKit::NameForState(const QString& oneStateName, const QString& state,
                                        const QList<StateName>& names, const char* positionPrefix)
{
    if (state.isEmpty())
        return oneStateName;
    for (const StateName& name : names) {
        if (oneStateName == QLatin1String(name.oneState))
            return QString::fromLatin1(name.twoState).arg(state);
    }
    // Only the prefix is looked up and the place is put back after it: with rdoImg listed as
    // rdo%1Img, rdoImgTopLeft becomes rdoState0ImgTopLeft for State0. The prefix itself must be in
    // names, since the inner call would otherwise reach this branch again without end.
    if (oneStateName.startsWith(QLatin1String(positionPrefix)))
        return NameForState(QString::fromLatin1(positionPrefix), state, names, positionPrefix)
               + oneStateName.mid(int(qstrlen(positionPrefix)));
    return oneStateName;
}

void PropertyDialogKit::RenameWidgets(QWidget* root, const std::function<QString(const QString&)>& rename)
{
    // The root keeps its own name. Lookups by name must use the new names from here on.
    for (QWidget* widget : root->findChildren<QWidget*>())
        widget->setObjectName(rename(widget->objectName()));
}
