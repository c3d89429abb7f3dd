#pragma once
// The texts a message box's buttons read on screen, for the tests of the
// panel's language: mnemonic markers are not shown, so they are dropped.
#include <QStringList>

class QMessageBox;

namespace BoxNames {

// The box's standard Ok, Cancel, Yes and No buttons, in that order, those it has.
QStringList Standard(const QMessageBox* box);
// Every button of the box, its own ones too, sorted.
QStringList All(const QMessageBox* box);

} // namespace BoxNames
