#pragma once
#include <QSize>

class QDialog;
class QTabWidget;
class QWidget;

namespace BasicShapeDlgFrame {
// Gives a basic shape's dialog the size of its kind: the tabs fill it above
// the buttons, which keep to the lower right corner, and on the basic tab
// the look rows stand above the flashing row. Where the interface
// language's texts need more room than that size has, the dialog grows to
// fit them rather than cut them off.
void Fit(QDialog* dialog, QTabWidget* tabs, QWidget* rows, QWidget* flashing, QWidget* buttons, const QSize& size);
} // namespace BasicShapeDlgFrame
