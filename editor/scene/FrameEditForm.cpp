#include "FrameEditForm.h"

#include "Frame.h"
#include "PopupForm.h"

#include <QGraphicsView>

FrameEditForm::FrameEditForm(QWidget* parent)
    : QStackedWidget(parent)
    , view(new QGraphicsView(this))
{
    addWidget(view);
}

void FrameEditForm::ShowFrame(Frame* frame)
{
    view->setScene(frame);
    curScreenKind = 0;
    curFrameIndex = frameList.indexOf(frame);
}

Frame* FrameEditForm::NewFrame(int number, const QString& name)
{
    auto* frame = new Frame(number, name, StcFrameProp(), this);
    frameList.append(frame);
    ShowFrame(frame);
    return frame;
}

void FrameEditForm::NewPopupForm(PopupForm* popup)
{
    popupList.append(popup);
    view->setScene(popup);
    curScreenKind = 1;
    curPopupIndex = popupList.indexOf(popup);
}
