#include "ReorderedScreens.h"

#include "EditorGlobals.h"
#include "FakeUiService.h"
#include "Frame.h"
#include "FrameDlg.h"
#include "FrameEditForm.h"
#include "HMI.h"
#include "MainWindow.h"
#include "PLCControl.h"
#include "PopupForm.h"
#include "PopupFormDlg.h"
#include "PrjManagerForm.h"
#include "StcBitSwFrame.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringList>
#include <QTreeWidget>

namespace ReorderedScreensSteps {

QString Listed(const QList<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(' '));
}

MainWindow* Window()
{
    return MainWindow::GetInstance();
}

template<typename Screen>
QList<int> Numbers(const QList<Screen*>& screens)
{
    QList<int> numbers;
    for (const Screen* screen : screens)
        numbers << screen->Number();
    return numbers;
}

// A rising coil of the device that switches to (opens) the screen at
// `position`, numbered `number`.
StcBitSwFrame Switch(int connection, int coil, qint8 type, int position, int number)
{
    StcBitSwFrame entry;
    entry.addr.connection = connection;
    entry.addr.regName = QStringLiteral("MB");
    entry.addr.addrText = QString::number(coil);
    entry.switchType = type;
    entry.frameIndex = quint8(position);
    entry.frameNo = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    return entry;
}

// OK in `dialog`; what it closed with.
int PressOk(QDialog* dialog)
{
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->findChild<QDialogButtonBox*>(QStringLiteral("BtnBox"))->button(QDialogButtonBox::Ok)->click();
    return finished.isEmpty() ? int(QDialog::Rejected) : finished.first().first().toInt();
}

// A frame made with the main window's new-frame command: the name typed,
// the background colour picked when `colour` is valid, or the picture
// `picture` chosen, the number left as the dialog offers it.
bool NewFrame(FakeUiService& answers, const QString& name, const QColor& colour, const QString& picture = {})
{
    bool filled = false;
    answers.onExec = [&](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("editFrameName"))->setText(name);
        if (colour.isValid()) {
            answers.colour = colour;
            dialog->findChild<QPushButton*>(QStringLiteral("BtnBgColor"))->click();
        }
        if (!picture.isEmpty()) {
            dialog->findChild<QRadioButton*>(QStringLiteral("rdoBtnPicture"))->click();
            answers.fileName = picture;
            dialog->findChild<QPushButton*>(QStringLiteral("BtnPictureSel"))->click();
        }
        filled = true;
        return PressOk(dialog);
    };
    const int before = g_HMI->editForm->frameList.size();
    Window()->actNewFrame_triggered();
    answers.onExec = nullptr;
    return filled && g_HMI->editForm->frameList.size() == before + 1;
}

// Window "Note" made with the main window's new-window command.
bool NewNote(FakeUiService& answers)
{
    answers.onExec = [](QDialog* dialog) {
        const auto spin = [dialog](const char* name) { return dialog->findChild<QSpinBox*>(QLatin1String(name)); };
        dialog->findChild<QLineEdit*>(QStringLiteral("editFormName"))->setText(QStringLiteral("Note"));
        spin("spinWidth")->setValue(300);
        spin("spinHeight")->setValue(120);
        dialog->findChild<QRadioButton*>(QStringLiteral("rdoSpecifyPos"))->click();
        spin("spinXPos")->setValue(40);
        spin("spinYPos")->setValue(60);
        dialog->findChild<QCheckBox*>(QStringLiteral("chkTitleBar"))->setChecked(false);
        dialog->findChild<QCheckBox*>(QStringLiteral("chkCloseBtn"))->setChecked(false);
        return PressOk(dialog);
    };
    const int before = g_HMI->editForm->popupList.size();
    Window()->actNewPopupForm_triggered();
    answers.onExec = nullptr;
    return g_HMI->editForm->popupList.size() == before + 1;
}

// The screen numbered `number` moved up to `position`, one command at a
// time, as the user presses "move up" on its row; the current position
// stays where the screen was, so it is set again for each move.
void MoveUp(bool window, int number, int position)
{
    FrameEditForm* form = g_HMI->editForm;
    for (;;) {
        const QList<int> numbers = window ? Numbers(form->popupList) : Numbers(form->frameList);
        const int at = numbers.indexOf(number);
        if (at <= position)
            return;
        if (window) {
            form->curPopupIndex = at;
            Window()->actMoveUpPopupForm_triggered();
        } else {
            form->curFrameIndex = at;
            Window()->actMoveUpFrame_triggered();
        }
    }
}

// The screen numbered `number` deleted from its row's menu, Yes answered.
void Delete(FakeUiService& answers, bool window, int number)
{
    FrameEditForm* form = g_HMI->editForm;
    const int at = window ? Numbers(form->popupList).indexOf(number) : Numbers(form->frameList).indexOf(number);
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    tree->treePrj->clearSelection();
    (window ? tree->itemDialogs : tree->itemFrames)->child(at)->setSelected(true);
    answers.answers = {QMessageBox::Yes};
    if (window)
        Window()->actDeletePopupForm_triggered();
    else
        Window()->actDeleteFrame_triggered();
}

} // namespace ReorderedScreensSteps

bool ReorderedScreens::Make(HMI* root, int connection, const QString& folder, QString& problem)
{
    namespace Steps = ReorderedScreensSteps;
    FakeUiService answers;
    // the commands act on the project the user has open
    const bool opened = g_PrjOpened;
    g_PrjOpened = true;
    const auto reopened = qScopeGuard([opened] { g_PrjOpened = opened; });
    Steps::Window()->show();
    root->ShowEditForm();
    PrjManagerForm* tree = PrjManagerForm::GetInstance();
    tree->ClearTree();
    tree->LoadTree(false);
    FrameEditForm* form = root->editForm;
    if (Steps::Numbers(form->frameList) != QList<int>{0, 1, 2, 3, 4, 8} || Steps::Numbers(form->popupList) != QList<int>{10, 11}) {
        problem = QStringLiteral("the project is not the one of \"bits\" and \"screens\": frames %1, windows %2")
                      .arg(Steps::Listed(Steps::Numbers(form->frameList)), Steps::Listed(Steps::Numbers(form->popupList)));
        return false;
    }
    PLCControl& control = *root->plcControl;
    control.bitSwFrame = true;
    control.bitSwFrameList = {Steps::Switch(connection, CoilToSecond, 0, 1, 1), Steps::Switch(connection, CoilToWindow11, 1, 1, 11)};

    // a picture of one colour, so that every pixel of the frame shows it
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(PictureColour));
    const QString pictureFile = folder + QStringLiteral("/background.png");
    if (!picture.save(pictureFile)) {
        problem = QStringLiteral("the background picture cannot be written");
        return false;
    }
    if (!Steps::NewFrame(answers, QStringLiteral("Spare"), QColor::fromRgb(SpareColour))
        || !Steps::NewFrame(answers, QStringLiteral("Gone"), QColor()) || !Steps::NewNote(answers)
        || !Steps::NewFrame(answers, QStringLiteral("Picture"), QColor(), pictureFile)) {
        problem = QStringLiteral("a screen dialog refused its screen: ") + answers.MessageTexts().join(QLatin1Char('|'));
        return false;
    }
    // the numbers the dialogs offered: one past the highest of frames and
    // windows together
    if (Steps::Numbers(form->frameList) != QList<int>{0, 1, 2, 3, 4, 8, 12, 13, 15} || Steps::Numbers(form->popupList) != QList<int>{10, 11, 14}) {
        problem = QStringLiteral("the dialogs made frames %1, windows %2")
                      .arg(Steps::Listed(Steps::Numbers(form->frameList)), Steps::Listed(Steps::Numbers(form->popupList)));
        return false;
    }
    control.bitSwFrameList << Steps::Switch(connection, CoilToNote, 1, 2, 14);

    Steps::MoveUp(false, 13, 1);
    Steps::MoveUp(false, 12, 2);
    Steps::Delete(answers, false, 13);
    Steps::MoveUp(true, 14, 1);
    Steps::Delete(answers, true, 10);
    if (Steps::Numbers(form->frameList) != QList<int>{0, 12, 1, 2, 3, 4, 8, 15} || Steps::Numbers(form->popupList) != QList<int>{14, 11}) {
        problem = QStringLiteral("the commands left frames %1, windows %2")
                      .arg(Steps::Listed(Steps::Numbers(form->frameList)), Steps::Listed(Steps::Numbers(form->popupList)));
        return false;
    }
    return true;
}
