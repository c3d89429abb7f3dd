#pragma once
// The controls of one class kept from screens that went, for a screen shown
// again (ObjectFactory::KeepObjectsOf, a window's title bar): oldest first,
// at most MaxKept, on a hidden holder of their own inside the window they
// were taken from. A control moved off a screen and onto the next one of
// the same window so stays in that window, where Qt does not walk every
// widget of the window to take it out of the window's chain of focus and
// put it into another's, and back again. The holder goes with its window
// or before the application does, and the kept controls with it. GUI
// thread only.
#include <QCoreApplication>
#include <QList>
#include <QWidget>

template<class Control, int Max = 64>
class KeptControls
{
public:
    static constexpr int MaxKept = Max;

    static QList<Control*>& List()
    {
        static QList<Control*> kept;
        return kept;
    }

    // The keeper of a class whose objects say whether they can be kept
    // (Keepable) and set themselves back when they are (PutAway): takes
    // object off a screen about to go when it is of exactly that class and
    // can be kept; false for any other object.
    static bool KeepKeepable(QWidget* object)
    {
        if (object->metaObject() != &Control::staticMetaObject)
            return false;
        auto* control = static_cast<Control*>(object);
        if (!control->Keepable())
            return false;
        control->PutAway();
        Keep(control);
        return true;
    }

    // Hands back, no longer kept, the oldest kept control that fits says
    // serves; nullptr when none does.
    template<class Fits>
    static Control* Take(Fits fits)
    {
        QList<Control*>& kept = List();
        for (int i = 0; i < kept.size(); ++i) {
            if (fits(kept.at(i)))
                return kept.takeAt(i);
        }
        return nullptr;
    }

    // Takes control off its screen onto the holder, the newest kept; the
    // oldest goes when there are MaxKept already.
    static void Keep(Control* control)
    {
        // a screen that is a window of its own leaves no window behind
        QWidget* window = control->window();
        if (window == control->parentWidget())
            window = nullptr;
        QWidget*& holder = Holder();
        if (!holder) {
            holder = new QWidget(window);
            QObject::connect(holder, &QObject::destroyed, &Forget);
            static const bool dropped = (qAddPostRoutine(&Drop), true);
            Q_UNUSED(dropped)
        } else if (window && holder->parentWidget() != window) {
            holder->setParent(window);
        }
        holder->hide();
        QList<Control*>& kept = List();
        if (kept.size() >= MaxKept)
            delete kept.takeFirst();
        control->setParent(holder);
        kept << control;
    }

private:
    static QWidget*& Holder()
    {
        static QWidget* holder = nullptr;
        return holder;
    }

    static void Drop()
    {
        List().clear();
        delete Holder();
        Holder() = nullptr;
    }

    // The holder went (with its window): so did the controls on it.
    static void Forget()
    {
        List().clear();
        Holder() = nullptr;
    }
};
