#pragma once
#include <QList>
#include <QString>

class Frame;
class QComboBox;
class QWidget;
struct StcFrameProp;

// What the frame and the pop-up window property dialogs share. Frames and
// pop-up windows share one number space (0..999); each has its own list,
// whose positions are the panel's numbers for them, and its own common
// screens: a frame uses a frame, a window a window.
namespace ScreenDlgKit {

// A screen number as the references keep it: three digits, padded with 0.
QString NumberText(int number);
// A screen's project-tree text: "<number>:<name>".
QString TreeText(const Frame* screen);
// The open project's frames (window false) or pop-up windows, in list order.
QList<Frame*> Screens(bool window);
// One above the highest number of all frames and pop-up windows, at most
// 999; 0 for a project without either.
int DefaultNumber();
// Whether `number` is taken for a screen of the list `window` names: by any
// screen of the other list, or by a screen of its own list other than the
// one at `editedPosition` (-1 for a new screen).
bool NumberTaken(int number, bool window, int editedPosition);
// Fills `box` with the common screens (kind 1) of the list, but the one
// numbered `ownNumber`, as "<number>:<name>" with the number as item data,
// the first one current; returns their list positions in the same order.
QList<int> FillCommonScreens(QComboBox* box, bool window, int ownNumber);
// Makes the entry whose number is `number` current; none: stays as it is.
void SelectCommonScreen(QComboBox* box, int number);
// The colour chooser on a colour button; a chosen colour is shown on it.
void ChooseColour(QWidget* button, QWidget* parent);
// Renders the common screen at `position` of the list into the backdrop
// picture of `prop` (the application folder's "sheet.png"); a screen that
// cannot be rendered leaves the path empty.
void RenderCommonScreen(StcFrameProp& prop, int position, bool window);
// The common screen of the current entry of `box` (-1 without one),
// rendered into the backdrop picture; `positions` are the entries' list
// positions.
void UseCommonScreen(StcFrameProp& prop, bool window, const QComboBox* box, const QList<int>& positions);
// The screen kind chosen for the edited screen numbered `number`: a common
// screen made another kind leaves its users without one; a screen that
// uses a common screen gets it rendered anew, any other uses none.
void ApplyScreenKind(StcFrameProp& prop, bool window, int number, int kind, const QComboBox* box,
                     const QList<int>& positions);
// Every screen of the list that uses the common screen `number` uses none
// any more (its kind stays).
void DropCommonScreenUsers(bool window, int number);
// Every stored reference to the frame (window false) or pop-up window
// numbered `oldNumber` takes `newNumber`: the PLC's bit-triggered screen
// switches, the frame buttons, the alarms' jumps, the alarm list's own
// window and the screens of the list that use it as their common screen.
void RenumberReferences(bool window, int oldNumber, int newNumber);
// Appends the project-tree row of the new current frame or window and
// selects it.
void AppendTreeRow(bool window, const Frame* screen);
// The characters a screen name must not contain, as the refusal lists them.
QString ForbiddenNameCharacters();

} // namespace ScreenDlgKit
