#pragma once
// A pop-up or system window on the current frame, built from the header of
// its window file; the stream is then at the window's object list. A header
// whose geometry no window can have marks the stream damaged. The
// finger drags it within its frame. Closing it only asks the screen state
// to close it: the main loop removes it at its next tick.
#include "BaseDialog.h"
#include "PlainBackdrop.h"

#include <QBrush>
#include <QPoint>
#include <QString>

#include <array>

class QDataStream;

class Dialog : public BaseDialog, public PlainBackdrop
{
    Q_OBJECT
public:
    Dialog(quint8 number, QDataStream& stream, QWidget* parent);

    // Builds the title bar (a window with a title bar or a close button).
    void InitTitle();

    bool HasTitleBar() const { return m_TitleBarOn; }
    bool HasCloseButton() const { return m_CloseButton; }
    quint8 Number() const { return m_Number; }
    QString Title() const { return m_Title; }
    // Inside its black outline a window of a plain brush is that brush.
    bool PlainWithin(const QRect& rect, QBrush& brush) const override;
    // Across that outline, the brush and the black outline.
    bool OutlinedWithin(const QRect& rect, QBrush& brush, QPixmap& part) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The outline's strips: the outermost row and column on each side.
    static std::array<QRect, 4> Outline(const QSize& size);

    bool m_Dragging = false;
    QPoint m_DragOffset;
    QBrush m_Brush;
    quint8 m_Number;
    bool m_Centred = false;
    bool m_TitleBarOn = false;
    bool m_CloseButton = false;
    QString m_Title;
};
