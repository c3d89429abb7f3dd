/*
 * Handles screen numbers, common screens and tree rows for both property dialogs, with `window`
 * choosing the frame or the pop-up list. Most functions read the project through Screens(), whose
 * order gives list positions their meaning. Stored references hold the padded text of
 * NumberText(), whereas commonNo holds the plain number. Nothing is kept here: changes go to the
 * passed properties, the objects behind g_HMI or the project tree.
 */
#include "ScreenDlgKit.h"

#include "AlarmItemTable.h"
#include "AppPaths.h"
#include "Frame.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PrjManagerForm.h"
#include "ScreenReferences.h"
#include "UiService.h"
#include "Utility.h"
#include "buttons/FrameButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QTreeWidget>
#include <algorithm>

namespace ScreenDlgKit {

QString NumberText(int number)
{
    // Three is a minimum width: 7 gives "007". References are matched by comparing these texts, so
    // the padding must stay the same everywhere.
    return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString TreeText(const Frame* screen)
{
    return NumberText(screen->Number()) + QLatin1Char(':') + screen->Name();
}

QList<Frame*> Screens(bool window)
{
    QList<Frame*> screens;
    if (!g_HMI || !g_HMI->editForm)
        return screens;
    if (!window)
        return g_HMI->editForm->frameList;
    // A list of PopupForm pointers does not convert to a list of Frame pointers, so they are
    // copied over singly, in order.
    for (PopupForm* popup : qAsConst(g_HMI->editForm->popupList))
        screens.append(popup);
    return screens;
}

int DefaultNumber()
{
    // Starting at -1 gives an empty project 0. Numbers 0, 4 and 7 give 8, as gaps are not filled;
    // with 999 in use the result is 999 again, which NumberTaken() reports.
    int highest = -1;
    for (const Frame* screen : Screens(false) + Screens(true))
        highest = qMax(highest, screen->Number());
    return qMin(highest + 1, 999);
}

bool NumberTaken(int number, bool window, int editedPosition)
{
    for (const Frame* other : Screens(!window)) {
        if (other->Number() == number)
            return true;
    }
    const QList<Frame*> own = Screens(window);
    for (int i = 0; i < own.size(); ++i) {
        // The edited screen is skipped by position, so it may keep its number; -1 equals no index
        // and skips nothing.
        if (own.at(i)->Number() == number && i != editedPosition)
            return true;
    }
    return false;
}

QList<int> FillCommonScreens(QComboBox* box, bool window, int ownNumber)
{
    QList<int> positions;
    const QList<Frame*> screens = Screens(window);
    for (int i = 0; i < screens.size(); ++i) {
        const Frame* screen = screens.at(i);
        if (screen->Prop().screenKind != 1 || screen->Number() == ownNumber)
            continue;
        box->addItem(NumberText(screen->Number()) + QLatin1Char(':') + screen->Name(), screen->Number());
        // Keeps the position in the whole list: if only screens 1 and 2 of three are common, box
        // entries 0 and 1 map to [1, 2]. The box must come in empty for the two to run parallel.
        positions.append(i);
    }
    if (box->count() > 0)
        box->setCurrentIndex(0);
    return positions;
}

void SelectCommonScreen(QComboBox* box, int number)
{
    const int index = box->findData(number);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void ChooseColour(QWidget* button, QWidget* parent)
{
    const QColor colour = UiService::Instance()->GetColor(Utility::GetBtnColor(button), parent,
                                                          QCoreApplication::translate("ScreenDlgKit", "选择颜色"));
    if (colour.isValid())
        Utility::SetBtnColor(button, colour);
}

void RenderCommonScreen(StcFrameProp& prop, int position, bool window)
{
    // One fixed file serves all screens, so each rendering replaces the previous picture.
    prop.sheetPath = AppPaths::AppDir() + QStringLiteral("/sheet.png");
    Utility::SaveFrameImage(position, !window, prop.sheetPath);
}

void UseCommonScreen(StcFrameProp& prop, bool window, const QComboBox* box, const QList<int>& positions)
{
    const int entry = box->currentIndex();
    prop.commonNo = entry < 0 ? qint16(-1) : qint16(box->itemData(entry).toInt());
    // `entry` counts box rows, not screens: with positions [1, 2], row 1 renders the screen at
    // list position 2.
    if (entry >= 0)
        RenderCommonScreen(prop, positions.at(entry), window);
}

void ApplyScreenKind(StcFrameProp& prop, bool window, int number, int kind, const QComboBox* box,
                     const QList<int>& positions)
{
    // Runs before screenKind is overwritten, since the old kind tells whether other screens may be
    // using this one.
    if (prop.screenKind == 1 && kind != 1)
        DropCommonScreenUsers(window, number);
    prop.screenKind = quint8(kind);
    if (kind == 2) {
        if (!prop.sheetPath.isEmpty() && QFile::exists(prop.sheetPath))
            QFile::remove(prop.sheetPath);
        UseCommonScreen(prop, window, box, positions);
    } else {
        prop.commonNo = -1;
    }
}

void DropCommonScreenUsers(bool window, int number)
{
    for (Frame* screen : Screens(window)) {
        if (screen->Prop().commonNo == number)
            screen->Prop().commonNo = -1;
    }
}

void RenumberReferences(bool window, int oldNumber, int newNumber)
{
    if (!g_HMI)
        return;
    // Renumbering moves no screen within its list, so only numbers are rewritten and stored
    // positions stay valid. Going from 5 to 12 turns "005" into "012".
    const QString oldText = NumberText(oldNumber);
    const QString newText = NumberText(newNumber);
    if (g_HMI->plcControl) {
        for (StcBitSwFrame& entry : g_HMI->plcControl->bitSwFrameList) {
            if (entry.switchType == (window ? 1 : 0) && entry.frameNo == oldText)
                entry.frameNo = newText;
        }
    }
    if (g_HMI->editForm) {
        // The type lists may lag behind the screens by one rebuild.
        g_HMI->editForm->UpdateControlList_Tick();
        const quint8 function = window ? FrameButton::OpenDialog : FrameButton::OpenFrame;
        for (GraphicsItem* item : g_HMI->editForm->ControlList(FrameButton::Type)) {
            // The unchecked cast relies on ControlList() returning only objects of the requested
            // type.
            auto* button = static_cast<FrameButton*>(item);
            if (button->function == function && button->targetNo == oldText)
                button->targetNo = newText;
        }
    }
    if (AlarmItemTable* table = g_HMI->alarmItemTable) {
        if (window && table->popupOnAlarm && table->popupNumber == oldText)
            table->popupNumber = newText;
        for (StcAlarmItem& alarm : table->alarms) {
            if (alarm.jumpKind == (window ? 1 : 0) && alarm.jumpNumber == oldText)
                alarm.jumpNumber = newText;
        }
    }
    for (Frame* screen : Screens(window)) {
        if (screen->Prop().screenKind == 2 && screen->Prop().commonNo == oldNumber)
            screen->Prop().commonNo = qint16(newNumber);
    }
    // Buttons outside the screens and properties held by undo commands are not reached above; left
    // alone, an undo would bring the old number back.
    ScreenReferences(*g_HMI, MainWindow::GetInstance()->UndoStack()).RenumberKeptButtons(window, oldText, newText);
}

void AppendTreeRow(bool window, const Frame* screen)
{
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    QTreeWidgetItem* branch = window ? tree->itemDialogs : tree->itemFrames;
    auto* row = new QTreeWidgetItem(branch);
    row->setText(0, TreeText(screen));
    row->setIcon(0, QIcon(window ? QStringLiteral(":/miscellaneous/dialog") : QStringLiteral(":/miscellaneous/frame")));
    tree->treePrj->setCurrentIndex(QModelIndex());
    // The row is found by list position, so the current index must already name the new screen and
    // the rows must follow list order. An index without a row selects nothing.
    const int position = window ? g_HMI->editForm->curPopupIndex : g_HMI->editForm->curFrameIndex;
    if (QTreeWidgetItem* current = branch->child(position))
        current->setSelected(true);
}

QString ForbiddenNameCharacters()
{
    return QStringLiteral("\\:?\"/*<>|");
}

} // namespace ScreenDlgKit
