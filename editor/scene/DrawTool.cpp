#include "DrawTool.h"

int DrawTool::s_DragMode = 0;
