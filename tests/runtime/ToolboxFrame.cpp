/*
 * Fills a frame by working the main window with synthetic mouse events and checks the outcome
 * after each step. For each catalogue entry, Make clicks it in the toolbox, draws it in a grid
 * cell, compares the frame's items and the undo stack with their state before the gesture, undoes
 * and redoes it, and only then binds its addresses. The first check that fails ends the run with a
 * text naming the kind. The Placement it fills is what WritePlaces later turns into a text file,
 * so Make has to succeed first.
 */
#include "ToolboxFrame.h"

#include "DrawTool.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "NumberedFrame.h"
#include "MyListWidget.h"
#include "ObjectTypeRegistry.h"
#include "ProjectShell.h"
#include "RegisterBinding.h"
#include "ShapeCatalogue.h"
#include "ToolBoxForm.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTest>
#include <QToolBox>
#include <QUndoStack>

namespace ToolboxFrameSteps {

// One mouse event on the frame's view, as the window system delivers it.
void Mouse(QGraphicsView* view, QEvent::Type type, const QPointF& scenePos, Qt::MouseButtons buttons)
{
    // Rounded to whole viewport pixels, so a gesture can land a fraction of a scene unit off.
    const QPoint at = view->mapFromScene(scenePos);
    // Qt gives a move no causing button, while `buttons` is the state after the event: a release
    // of the left button therefore passes NoButton.
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent returns after the event is handled, so callers can check the result at once.
    QApplication::sendEvent(view->viewport(), &event);
}

void Click(QGraphicsView* view, const QPointF& at)
{
    Mouse(view, QEvent::MouseMove, at, Qt::NoButton);
    Mouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The gesture that draws the armed kind in `inner`.
void Draw(QGraphicsView* view, int kind, const QRectF& inner)
{
    // The kind must be registered, as the result is used without a null check.
    const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(kind);
    // Kind 1 is dragged like the sized kinds even if its type is marked point by point.
    if (type->pointByPoint && kind != 1) {
        // For the cell at (80, 0) inner runs from (86, 6) to (154, 74), so the points are (86, 6),
        // (154, 23) and (120, 74).
        const QPointF last(inner.center().x(), inner.bottom());
        Click(view, inner.topLeft());
        Click(view, QPointF(inner.right(), inner.top() + inner.height() / 4));
        Click(view, last);
        Mouse(view, QEvent::MouseButtonDblClick, last, Qt::LeftButton);
        Mouse(view, QEvent::MouseButtonRelease, last, Qt::NoButton);
        return;
    }
    Mouse(view, QEvent::MouseMove, inner.topLeft(), Qt::NoButton);
    Mouse(view, QEvent::MouseButtonPress, inner.topLeft(), Qt::LeftButton);
    // A stop halfway makes the drag a real movement with the button held, not one jump to the end.
    Mouse(view, QEvent::MouseMove, inner.center(), Qt::LeftButton);
    Mouse(view, QEvent::MouseMove, inner.bottomRight(), Qt::LeftButton);
    Mouse(view, QEvent::MouseButtonRelease, inner.bottomRight(), Qt::NoButton);
}

// Items with a parent are left out, so an object made of several items counts once.
QList<QGraphicsItem*> TopLevelItems(Frame* frame)
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : frame->items()) {
        if (!item->parentItem() && item->type() != 65555)
            items << item;
    }
    return items;
}

} // namespace ToolboxFrameSteps

using ToolboxFrameSteps::Draw;
using ToolboxFrameSteps::TopLevelItems;

bool ToolboxFrame::Make(HMI* root, int connection, bool english, Placement& placement, QString& problem)
{
    // the drawing tools, as the editor's start makes them
    DrawTool::CreateTools();
    MainWindow* window = MainWindow::GetInstance();
    window->resize(1400, 1000);
    window->show();
    root->ShowEditForm();
    ProjectShell::showProjectDocks(true);
    Frame* frame = root->editForm->NewFrame(Number, QStringLiteral("Toolbox"));
    // The gestures go to the form's view, so they would miss the new frame if another one were
    // shown.
    if (window->ShownFrame() != frame) {
        problem = QStringLiteral("the new frame is not shown");
        return false;
    }
    ToolBoxForm* toolbox = ToolBoxForm::GetInstance();
    toolbox->raise();
    if (english) {
        window->SwitchLanguage(QStringLiteral("English"));
        if (toolbox->windowTitle() != QLatin1String("Control Box")) {
            problem = QStringLiteral("the toolbox is titled %1 in English").arg(toolbox->windowTitle());
            return false;
        }
    }
    QGraphicsView* view = root->editForm->view;
    // Rounded down: a scene 800 wide gives 10 columns. The scene has to be at least one cell wide,
    // since the cell's place is found by dividing by this.
    const int columns = int(frame->sceneRect().width()) / Cell;
    // Words and bits are counted separately, both from 1000; BindToRegisters moves them on from
    // object to object.
    RegisterCursor registers{FirstRegister, FirstRegister};
    // Drops what the caller's placement held. After a failure it lists only the objects finished
    // before it, with words and bits still 0.
    placement = Placement();
    for (int index = 0; index < ShapeCatalogue::KindCount; ++index) {
        const ShapeCatalogueEntry& entry = ShapeCatalogue::Entry(index);
        const QString which = QStringLiteral("kind %1 (%2)").arg(entry.kind).arg(QLatin1String(entry.english));
        toolbox->toolBox->setCurrentIndex(entry.page);
        // Lets the page just turned to be laid out before the entry's rectangle is asked for.
        QApplication::processEvents();
        MyListWidget* list = toolbox->lists[entry.page];
        QListWidgetItem* item = list->item(entry.position);
        const QString caption = english ? QString::fromLatin1(entry.english) : ToolBoxForm::tr(entry.chinese);
        if (!item || item->type() != entry.kind || item->text() != caption) {
            problem = which + QStringLiteral(" has no entry on its page");
            return false;
        }
        // An entry scrolled out of sight has its rectangle outside the viewport, where the click
        // would miss it.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        if (DrawTool::s_CurShapeKind != entry.kind || !toolbox->armed || !item->isSelected()) {
            problem = which + QStringLiteral(": its entry clicked arms %1").arg(DrawTool::s_CurShapeKind);
            return false;
        }

        // the first cell is left to the objects whose registers hold 0,
        // which put them at the upper left corner
        const int at = index + 1;
        // With 10 columns, index 0 gets the cell at (80, 0) and index 9, at place 10, starts the
        // next row at (0, 80).
        const QRect cell((at % columns) * Cell, (at / columns) * Cell, Cell, Cell);
        // Both are taken before the gesture, so that what it added can be told from what was
        // there.
        const QList<QGraphicsItem*> before = TopLevelItems(frame);
        const int commands = window->UndoStack()->count();
        Draw(view, entry.kind, QRectF(cell).adjusted(6, 6, -6, -6));
        QList<QGraphicsItem*> made = TopLevelItems(frame);
        for (QGraphicsItem* old : before)
            made.removeOne(old);
        const ObjectType* type = ObjectTypeRegistry::FindByShapeKind(entry.kind);
        // recorded for undo: the new object, and the size a drag gave it
        const int recorded = type->pointByPoint ? 1 : 2;
        // The size is tested first, so made.first() is never called on an empty list. The kind
        // must be back at 0, or the next gesture would start with this one still armed.
        if (made.size() != 1 || made.first()->type() != type->type || DrawTool::s_CurShapeKind != 0
            || window->UndoStack()->count() != commands + recorded) {
            problem = which + QStringLiteral(": the gesture made %1 objects, %2 commands, the kind left at %3")
                                  .arg(made.size())
                                  .arg(window->UndoStack()->count() - commands)
                                  .arg(DrawTool::s_CurShapeKind);
            return false;
        }
        QGraphicsItem* object = made.first();
        const QRectF drawn = object->sceneBoundingRect();
        // An overlap is enough, so an object may reach beyond the area it was drawn in.
        if (!drawn.intersects(QRectF(cell).adjusted(6, 6, -6, -6))) {
            problem = which + QStringLiteral(" is not where it was drawn");
            return false;
        }
        // undone, it goes; done again, it is back as it was drawn
        for (int step = 0; step < recorded; ++step)
            window->UndoStack()->undo();
        // Has to be read between undo and redo. The same pointer is used throughout, so the undo
        // commands must keep the object alive and put back that object, not a new one.
        const bool gone = object->scene() == nullptr;
        for (int step = 0; step < recorded; ++step)
            window->UndoStack()->redo();
        if (!gone || object->scene() != frame || object->sceneBoundingRect() != drawn) {
            problem = which + QStringLiteral(" is not taken back and put back by undo and redo");
            return false;
        }
        // the window's refresh lets go of the entry
        window->timerUpdateGUI_Tick();
        if (toolbox->armed || !list->selectedItems().isEmpty()) {
            problem = which + QStringLiteral(" stays highlighted after it was drawn");
            return false;
        }
        // Bound last, so the checks above compare the object just as it was drawn.
        BindToRegisters(object, connection, registers);
        placement.objects << Placed{entry.kind, cell};
    }
    // The counters hold the next free address: words ending at 1040 means 40 registers taken.
    placement.words = registers.words - FirstRegister;
    placement.bits = registers.bits - FirstRegister;
    frame->clearSelection();
    return true;
}

Frame* ToolboxFrame::Find(HMI* root)
{
    return NumberedFrame(root, Number);
}

bool ToolboxFrame::WritePlaces(HMI* root, const Placement& placement, const QString& path)
{
    // Looked up again rather than kept from Make, as the project may have been reopened from a
    // file since and its frames replaced.
    Frame* frame = Find(root);
    if (!frame)
        return false;
    // Nothing appears at `path` until commit, so a failure leaves an earlier file there as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The first number is the frame's index in the list, which need not equal its Number of 16.
    QByteArray text = QStringLiteral("%1 %2 %3\n")
                          .arg(root->editForm->frameList.indexOf(frame))
                          .arg(placement.words)
                          .arg(placement.bits)
                          .toLatin1();
    for (const Placed& one : placement.objects) {
        text += QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(one.kind)
                    .arg(one.cell.x())
                    .arg(one.cell.y())
                    .arg(one.cell.width())
                    .arg(one.cell.height())
                    .toLatin1();
    }
    file.write(text);
    // Also returns false when the write before it failed, which is why that result is not looked
    // at.
    return file.commit();
}
