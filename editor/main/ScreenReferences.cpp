// Frame and window positions kept by the project's records and objects,
// moved along with the screens they name.
#include "ScreenReferences.h"

#include "EditShapeCommand.h"
#include "EditorGlobals.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "HMIConfig.h"
#include "PLCControl.h"
#include "ScreenDlgKit.h"
#include "ShapeMimeData.h"
#include "Utility.h"
#include "buttons/FrameButton.h"
#include "functions/MultiFuncButton.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>
#include <QUndoStack>

namespace ScreenReferencesImpl {

// What a stored position means after a removal.
enum { Gone = -1 };

// A position after the screen at `removed` has left its list: one less
// above it, Gone for the screen itself, unchanged below it.
int AfterRemoval(int position, int removed)
{
    if (position == removed)
        return Gone;
    return position > removed ? position - 1 : position;
}

int AfterSwap(int position, int a, int b)
{
    return position == a ? b : position == b ? a : position;
}

// The last positions the one-byte references name: the start and
// screen-saver frames keep 255 for none, bit switches and jump steps take
// the whole byte. A move that carries a reference past them would leave it
// naming another screen: it is reset as for a deleted screen.
constexpr int LastStartPosition = 254;
constexpr int LastTargetPosition = 255;

// The start and screen-saver frames are kept in a signed byte with -1 for
// none; positions from 128 on are stored as negative bytes.
// A bit switch opens a frame (0) or a pop-up window (1).
qint8 SwitchType(bool window)
{
    return window ? 1 : 0;
}

int StoredFrame(qint8 stored)
{
    return stored == -1 ? -1 : int(quint8(stored));
}

void Warn(const QString& text)
{
    Utility::ShowMessage(text, 1);
}

// A frame jump after the screen at `removed` has left its list. True when
// it opened that screen and now opens the first frame (`frameStays`;
// otherwise it is left as it is).
bool DropJump(StcMultiFunc& step, int removed, bool frameStays)
{
    const int target = AfterRemoval(step.targetPos, removed);
    if (target != Gone) {
        step.targetPos = quint8(target);
        return false;
    }
    if (!frameStays)
        return false;
    step.targetKind = StcMultiFunc::AFrame;
    step.targetPos = 0;
    return true;
}

// A jump step after the screens at `a` and `b` changed places. True when
// its target went past what the step can name and it now opens the first
// frame.
bool SwapJump(StcMultiFunc& step, int a, int b)
{
    const int target = AfterSwap(step.targetPos, a, b);
    if (target <= LastTargetPosition) {
        step.targetPos = quint8(target);
        return false;
    }
    step.targetKind = StcMultiFunc::AFrame;
    step.targetPos = 0;
    return true;
}

// The edits among `command` and its children.
void CollectEdits(const QUndoCommand* command, QList<EditShapeCommand*>& edits)
{
    // The stack hands its commands out read-only; the values they keep
    // are rewritten all the same, as a move rewrites the objects.
    if (auto* edit = dynamic_cast<const EditShapeCommand*>(command))
        edits << const_cast<EditShapeCommand*>(edit);
    for (int i = 0; i < command->childCount(); ++i)
        CollectEdits(command->child(i), edits);
}

// The copies that the clipboard holds of another project's objects, the
// members of groups included: they name that project's screens. Copies of
// this project, also from before a save under another name, and of its
// file opened again name this one's.
QSet<const QGraphicsItem*> ForeignClipboardCopies(const HMI& hmi)
{
    QSet<const QGraphicsItem*> copies;
    const auto* mime = qobject_cast<const ShapeMimeData*>(QApplication::clipboard()->mimeData());
    if (!mime || mime->CopiedIn(&hmi) || mime->FromOpenProject(&hmi, g_CurPrjPath))
        return copies;
    QList<QGraphicsItem*> pending = mime->GetShapes();
    while (!pending.isEmpty()) {
        QGraphicsItem* item = pending.takeLast();
        copies.insert(item);
        pending << item->childItems();
    }
    return copies;
}

// Visits the stored properties (T's data) of every T of the project outside
// the screens and of every T's properties that an edit on `undoStack` keeps.
template<typename T, typename Visit>
void VisitKept(const HMI& hmi, QUndoStack* undoStack, Visit visit)
{
    const QSet<const QGraphicsItem*> foreign = ForeignClipboardCopies(hmi);
    for (T* object : LiveInstances<T>::All()) {
        if (!object->scene() && !foreign.contains(object))
            visit(static_cast<typename T::DataType&>(*object));
    }
    if (!undoStack)
        return;
    QList<EditShapeCommand*> edits;
    for (int i = 0; i < undoStack->count(); ++i)
        CollectEdits(undoStack->command(i), edits);
    for (EditShapeCommand* edit : qAsConst(edits)) {
        if (edit->Object()->type() != T::Type)
            continue;
        edit->VisitValues([&visit](std::any& value) {
            if (auto* properties = std::any_cast<typename T::Properties>(&value))
                visit(properties->data);
        });
    }
}

} // namespace ScreenReferencesImpl

using namespace ScreenReferencesImpl;

ScreenReferences::ScreenReferences(HMI& hmi, QUndoStack* undoStack)
    : m_Hmi(hmi)
    , m_UndoStack(undoStack)
{
}

void ScreenReferences::FollowButtonNumbers()
{
    for (FrameButton* button : FrameButtons(false) + FrameButtons(true))
        button->FollowReferences();
}

void ScreenReferences::SwapFrames(int a, int b)
{
    HMIStart& start = m_Hmi.hmiConfig->hmiStart;
    const int startFrame = AfterSwap(StoredFrame(start.startFrame), a, b);
    if (startFrame > LastStartPosition)
        Warn(tr("已重新设置：启动画面"));
    start.startFrame = qint8(startFrame > LastStartPosition ? 0 : startFrame);
    const int saverFrame = AfterSwap(StoredFrame(start.screenSaverFrame), a, b);
    if (saverFrame > LastStartPosition && start.screenSaver)
        Warn(tr("已重新设置：屏保画面"));
    start.screenSaverFrame = qint8(saverFrame > LastStartPosition ? 0 : saverFrame);
    SwapTargets(false, a, b);
}

void ScreenReferences::SwapWindows(int a, int b)
{
    SwapTargets(true, a, b);
}

void ScreenReferences::SwapTargets(bool window, int a, int b)
{
    const QString firstFrame = FirstFrameNumber();
    QList<StcBitSwFrame>& switches = m_Hmi.plcControl->bitSwFrameList;
    for (int k = 0; k < switches.size(); ++k) {
        StcBitSwFrame& entry = switches[k];
        if (entry.switchType != SwitchType(window))
            continue;
        const int target = AfterSwap(entry.frameIndex, a, b);
        if (target <= LastTargetPosition || firstFrame.isEmpty()) {
            entry.frameIndex = quint8(target);
        } else {
            entry.switchType = SwitchType(false);
            ResetSwitch(k, firstFrame);
        }
    }
    for (FrameButton* button : FrameButtons(window))
        button->targetPos = quint16(AfterSwap(button->targetPos, a, b));
    for (MultiFuncButton* button : MultiFuncButtons()) {
        for (StcMultiFunc* step : button->JumpSteps(window)) {
            if (SwapJump(*step, a, b))
                Warn(tr("已重新设置：%1 %2").arg(button->DisplayName()).arg(quint16(button->GetControlNo())));
        }
    }
    for (StcMultiFunc* step : KeptJumpSteps(window))
        SwapJump(*step, a, b);
}

void ScreenReferences::DropFrameFromStart(int removed)
{
    HMIStart& start = m_Hmi.hmiConfig->hmiStart;
    const int startFrame = AfterRemoval(StoredFrame(start.startFrame), removed);
    if (startFrame == Gone)
        Warn(tr("已重新设置：启动画面"));
    start.startFrame = qint8(startFrame == Gone ? 0 : startFrame);

    const int saverFrame = AfterRemoval(StoredFrame(start.screenSaverFrame), removed);
    // A switched-off screen saver follows silently: its frame is not in use.
    if (saverFrame == Gone && start.screenSaver)
        Warn(tr("已重新设置：屏保画面"));
    start.screenSaverFrame = qint8(saverFrame == Gone ? 0 : saverFrame);
}

void ScreenReferences::ReleaseCommonScreen(const QList<Frame*>& screens, const Frame* common, bool windows)
{
    if (common->Prop().screenKind != 1)
        return;
    for (Frame* screen : screens) {
        if (screen == common || screen->Prop().commonNo != common->Number())
            continue;
        screen->Prop().screenKind = 0;
        screen->Prop().commonNo = -1;
        Warn((windows ? tr("窗口ID: %1 : 画面属性已被修改为标准画面") : tr("画面ID: %1 : 画面属性已被修改为标准画面"))
                 .arg(screen->Number()));
    }
}

void ScreenReferences::DropFromTargets(bool window, int removed)
{
    // A reference to a screen that is gone turns to the first frame; in a
    // project without frames there is nothing to turn it to.
    const QString firstFrame = FirstFrameNumber();
    QList<StcBitSwFrame>& switches = m_Hmi.plcControl->bitSwFrameList;
    for (int k = 0; k < switches.size(); ++k) {
        StcBitSwFrame& entry = switches[k];
        if (entry.switchType != SwitchType(window))
            continue;
        const int target = AfterRemoval(entry.frameIndex, removed);
        if (target != Gone) {
            entry.frameIndex = quint8(target);
        } else if (!firstFrame.isEmpty()) {
            entry.switchType = SwitchType(false);
            ResetSwitch(k, firstFrame);
        }
    }
    for (FrameButton* button : FrameButtons(window)) {
        const int target = AfterRemoval(button->targetPos, removed);
        if (target != Gone) {
            button->targetPos = quint16(target);
        } else if (!firstFrame.isEmpty()) {
            button->function = FrameButton::OpenFrame;
            ResetButton(button, firstFrame);
        }
    }
}

void ScreenReferences::DropFromJumps(bool window, int removed)
{
    // A jump to the screen that goes opens the first frame, when a frame
    // stays after the deletion.
    const FrameEditForm* form = m_Hmi.editForm;
    const int frames = form ? form->frameList.size() : 0;
    const bool frameStays = frames > (window ? 0 : 1);
    // The buttons of the screen that goes go with it: nothing of theirs is
    // reset, nor reported.
    const Frame* going = nullptr;
    if (form && removed >= 0)
        going = window ? (removed < form->popupList.size() ? form->popupList.at(removed) : nullptr)
                       : (removed < frames ? form->frameList.at(removed) : nullptr);
    for (MultiFuncButton* button : MultiFuncButtons()) {
        if (going && button->scene() == going)
            continue;
        for (StcMultiFunc* step : button->JumpSteps(window)) {
            if (DropJump(*step, removed, frameStays))
                Warn(tr("已重新设置：%1 %2").arg(button->DisplayName()).arg(quint16(button->GetControlNo())));
        }
    }
    for (StcMultiFunc* step : KeptJumpSteps(window))
        DropJump(*step, removed, frameStays);
}

QList<MultiFuncButton*> ScreenReferences::MultiFuncButtons() const
{
    QList<MultiFuncButton*> buttons;
    FrameEditForm* form = m_Hmi.editForm;
    if (!form)
        return buttons;
    form->UpdateControlList_Tick();
    for (GraphicsItem* item : form->ControlList(MultiFuncButton::Type)) {
        if (auto* button = dynamic_cast<MultiFuncButton*>(item))
            buttons << button;
    }
    return buttons;
}

QList<StcMultiFunc*> ScreenReferences::KeptJumpSteps(bool window) const
{
    QList<StcMultiFunc*> steps;
    VisitKept<MultiFuncButton>(m_Hmi, m_UndoStack, [&steps, window](MultiFuncButtonData& data) {
        steps += MultiFuncButton::JumpSteps(data.steps, window);
    });
    return steps;
}

QList<FrameButtonData*> ScreenReferences::KeptFrameButtons(bool window) const
{
    const quint8 function = window ? FrameButton::OpenDialog : FrameButton::OpenFrame;
    QList<FrameButtonData*> buttons;
    VisitKept<FrameButton>(m_Hmi, m_UndoStack, [&buttons, function](FrameButtonData& data) {
        if (data.function == function)
            buttons << &data;
    });
    return buttons;
}

void ScreenReferences::RenumberKeptButtons(bool window, const QString& oldText, const QString& newText)
{
    for (FrameButtonData* button : KeptFrameButtons(window)) {
        if (button->targetNo == oldText)
            button->targetNo = newText;
    }
}

void ScreenReferences::DropKeptButtons(bool window, const Frame* going)
{
    const QString goingText = ScreenDlgKit::NumberText(going->Number());
    QString firstFrame;
    for (const Frame* frame : m_Hmi.editForm ? m_Hmi.editForm->frameList : QList<Frame*>()) {
        if (frame != going) {
            firstFrame = ScreenDlgKit::NumberText(frame->Number());
            break;
        }
    }
    if (firstFrame.isEmpty())
        return;
    for (FrameButtonData* button : KeptFrameButtons(window)) {
        if (button->targetNo != goingText)
            continue;
        button->function = FrameButton::OpenFrame;
        button->targetPos = 0;
        button->targetNo = firstFrame;
    }
}

QList<FrameButton*> ScreenReferences::FrameButtons(bool window) const
{
    const quint8 function = window ? FrameButton::OpenDialog : FrameButton::OpenFrame;
    QList<FrameButton*> buttons;
    FrameEditForm* form = m_Hmi.editForm;
    if (!form)
        return buttons;
    // The type lists may lag behind the screens by one rebuild: a button on
    // a screen that has just left its list is no reference any more.
    form->UpdateControlList_Tick();
    for (GraphicsItem* item : form->ControlList(FrameButton::Type)) {
        auto* button = dynamic_cast<FrameButton*>(item);
        if (button && button->function == function)
            buttons << button;
    }
    return buttons;
}

QString ScreenReferences::FirstFrameNumber() const
{
    FrameEditForm* form = m_Hmi.editForm;
    if (!form || form->frameList.isEmpty())
        return QString();
    return ScreenDlgKit::NumberText(form->frameList.first()->Number());
}

void ScreenReferences::ResetButton(FrameButton* button, const QString& firstFrame)
{
    button->targetPos = 0;
    button->targetNo = firstFrame;
    Warn(tr("已重新设置：%1 %2").arg(button->DisplayName()).arg(quint16(button->GetControlNo())));
}

void ScreenReferences::ResetSwitch(int entry, const QString& firstFrame)
{
    StcBitSwFrame& sw = m_Hmi.plcControl->bitSwFrameList[entry];
    sw.frameIndex = 0;
    sw.frameNo = firstFrame;
    if (m_Hmi.plcControl->bitSwFrame)
        Warn(tr("已重新设置：位控制画面切换-%1").arg(entry));
}
