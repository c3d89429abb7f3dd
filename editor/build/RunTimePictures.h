#pragma once

class HMI;

// The pictures the panel shows, converted into the runtime folder's picture
// folders: the frames' backgrounds at the panel's size, then the pictures of
// the objects of every screen, type by type, each at its object's size (a
// picture used at several sizes is kept at the largest). A picture that
// cannot be converted is reported in the output window; the build goes on.
class RunTimePictures
{
public:
    RunTimePictures() = delete;

    // Empties the registries of pictures converted in this build.
    static void Clear();
    static void Convert(HMI& hmi);
};
