#pragma once
#include <QList>
#include <QStackedWidget>

class Frame;
class PopupForm;
class QGraphicsView;

// The project's editing area: the one view and the project's screen lists.
class FrameEditForm : public QStackedWidget
{
    Q_OBJECT
public:
    explicit FrameEditForm(QWidget* parent);

    void ShowFrame(Frame* frame);
    // Creates, lists and shows a new frame.
    Frame* NewFrame(int number, const QString& name);
    // Lists and shows a pop-up window.
    void NewPopupForm(PopupForm* popup);

    QGraphicsView* view;
    QList<Frame*> frameList;
    QList<PopupForm*> popupList;
    QList<PopupForm*> sysWindowList;
    int curFrameIndex = -1;
    int curPopupIndex = -1;
    int curScreenKind = 0;
};
