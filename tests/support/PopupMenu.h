#pragma once
// Tests of right-click menus: the menu that `open` shows (with its own
// event loop) is handed to `use` and closed again.
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

// Whether a menu opened.
inline bool WithPopupMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& use)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        opened = true;
        use(menu);
        menu->close();
    });
    open();
    return opened;
}
