/*
 * Anchors the host interface's vtable in one place, through its out-of-line destructor.
 */
#include "ScreenHost.h"

ScreenHost::~ScreenHost() = default;
