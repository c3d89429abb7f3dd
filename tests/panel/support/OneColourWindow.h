#pragma once
// A window that fills itself with one colour, under the objects a test
// shows on it: what an object leaves behind or lets through shows against
// that colour.
#include <QColor>
#include <QSize>

class QWidget;

namespace OneColourWindow {

// Makes window fill itself with colour and gives it size.
void Set(QWidget& window, const QColor& colour, const QSize& size);

} // namespace OneColourWindow
