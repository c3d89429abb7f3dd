// The displayed language and state of the screens: every object of every
// frame and pop-up window is drawn in the language and state chosen on the
// HMI tool bar. Neither is a change of the project nor an undo step.
#include "MainWindow.h"

#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "ObjectTextAccess.h"
#include "ObjectTypeRegistry.h"
#include "PopupForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>

#include <functional>

namespace MainWindowDisplay {

// The frames, then the pop-up windows of the open project's visible editing
// area; system windows keep their own language and state. Empty when there
// is no such area.
QList<Frame*> Screens()
{
    QList<Frame*> screens;
    if (!g_PrjOpened || !g_HMI || !g_HMI->editForm || !g_HMI->editForm->isVisible())
        return screens;
    for (Frame* frame : qAsConst(g_HMI->editForm->frameList))
        screens << frame;
    for (PopupForm* popup : qAsConst(g_HMI->editForm->popupList))
        screens << popup;
    return screens;
}

// Calls `set` for every object of the scene, members of groups included,
// whose type has texts.
void ForEachObject(Frame* scene, const std::function<void(const ObjectTextAccess&, QGraphicsItem*)>& set)
{
    for (QGraphicsItem* item : scene->items()) {
        const ObjectType* type = ObjectTypeRegistry::Find(item->type());
        if (type && type->textAccess)
            set(*type->textAccess, item);
    }
}

} // namespace MainWindowDisplay

void MainWindow::ShowProjectLanguages(const QStringList& names)
{
    textLangCombo->clear();
    curLangCombo->clear();
    textLangCombo->addItem(g_CurLang == QLatin1String("English")
                               ? QStringLiteral("All Language")
                               : QCoreApplication::translate("QObject", "所有语言"));
    textLangCombo->addItems(names);
    curLangCombo->addItems(names);
    textLangCombo->setCurrentIndex(0);
    curLangCombo->setCurrentIndex(0);
}

void MainWindow::cbCurrentLangTextChanged(int index)
{
    // Clearing the selector reports index -1, which is no language.
    if (index < 0)
        return;
    for (Frame* screen : MainWindowDisplay::Screens())
        SetSceneLanguage(screen, index);
}

void MainWindow::cbCurrentStatusTextChanged(int index)
{
    if (index < 0)
        return;
    const QList<Frame*> screens = MainWindowDisplay::Screens();
    // A key typed in the frame view must not switch every object's state.
    Frame* shown = ShownFrame();
    if (shown && shown->hasFocus())
        return;
    for (Frame* screen : screens)
        SetSceneState(screen, index);
}

void MainWindow::SetSceneLanguage(Frame* scene, int index)
{
    if (!scene)
        return;
    MainWindowDisplay::ForEachObject(scene, [&](const ObjectTextAccess& access, QGraphicsItem* item) {
        if (access.setDisplayedLang)
            access.setDisplayedLang(item, index);
    });
    scene->update();
    showFontParam(scene);
}

void MainWindow::SetSceneState(Frame* scene, int index)
{
    if (!scene)
        return;
    MainWindowDisplay::ForEachObject(scene, [&](const ObjectTextAccess& access, QGraphicsItem* item) {
        if (access.showState)
            access.showState(item, index);
    });
    scene->update();
    showFontParam(scene);
}
