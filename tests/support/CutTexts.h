#pragma once
#include <QStringList>

class QWidget;

// What of a shown window's texts a user cannot read whole, one line each
// ("lbDriveVesion: 'Driver version:' touches editDriveVesion"):
// - a label, button, check box or radio button narrower than its text;
// - a combo box narrower than one of its entries (but for the lists of
//   font families and of fill styles, whose longest names no box of a form
//   can show; the open list shows them whole);
// - a group box narrower than its title, a tab bar narrower than its tabs;
// - a shown control that overlaps another shown control of the same parent,
//   or the frame or title of a group box it is not inside;
// - a shown control that reaches out of its parent;
// - a label whose text ends less than 3 pixels before the field beside it.
// Every page of every tab widget is looked at. The window should be shown
// and laid out (its fonts and style as the program has them).
QStringList CutTexts(QWidget* window);

// The buttons of the window's button boxes narrower than their texts, by
// the rule above: one line each. The boxes' layouts are brought up to date
// first, so a window not yet shown is measured as it will be shown.
QStringList CutButtonBoxTexts(QWidget* window);

// The combo boxes of the window narrower than one of their entries, by the
// rule above, one line each: every combo box the user can see, also those
// on the pages of tab and stacked widgets not turned to.
QStringList CutComboTexts(QWidget* window);
