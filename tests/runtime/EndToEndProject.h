#pragma once
// The project a user makes first: one frame with a bit button that toggles
// coil 0, a word button whose keyboard sets holding register 100 and a frame
// button that shows frame 1, all on a Modbus TCP device at 127.0.0.1 on
// connection 3; frame 1 is empty.
#include <QtGlobal>

class BitButton;
class FrameButton;
class HMI;
class WordButton;

struct EndToEndProject
{
    BitButton* bit = nullptr;
    WordButton* word = nullptr;
    FrameButton* frame = nullptr;

    // Fills the open project root; the device listens on `port`.
    void Make(HMI* root, quint16 port);
};
