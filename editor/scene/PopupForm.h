#pragma once
#include "Frame.h"

// A pop-up window or system window as an editable scene: a frame with its
// own size, place on the panel screen and title bar. Its scene rectangle is
// (0, 0, width, height); whoever sets the size keeps it in step.
//
// A window's background is always a plain colour. It may be a common screen
// for other windows or use one; their common screens are pop-up windows.
class PopupForm : public Frame
{
    Q_OBJECT
public:
    // A new window of 240 x 180, centred, with title bar, close button and
    // the title "窗口" on RGB(240, 200, 100). The scene rectangle is left to
    // the caller.
    PopupForm(int number, const QString& name, QObject* parent);

    // The window file and the window's panel file; 0 = success, else the
    // code of the editor's error table.
    int SaveToFile(const QString& path) override;
    int LoadFromFile(const QString& path, const RecordContext& context) override;
    int CompileToFile(const QString& path, const RecordContext& context) override;

    int xpos = 0;                 // left edge on the panel when not centred
    int ypos = 0;                 // top edge on the panel when not centred
    int width = 240;
    int height = 180;             // without the panel's title bar
    bool IsDisplayCenter = true;
    bool EnableTitleBar = true;
    bool EnableCloseButton = true;
    QString FormTitle = QStringLiteral("窗口");
};
