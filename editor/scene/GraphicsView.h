#pragma once
#include <QGraphicsView>

// The view of the screen being edited: Control with the mouse wheel zooms
// (one step of 1.05 per wheel event, no limits); the wheel with any other
// modifiers scrolls as usual. Before it paints a new zoom or a new screen,
// the shown resize marks take their size on screen again. Files dragged
// over it go on to the window around it: no screen object takes a file,
// and a project file dropped on the screen shown is to be opened.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    // What the marks were last sized for.
    QTransform m_MarksTransform;
    const QGraphicsScene* m_MarksScene = nullptr;
};
