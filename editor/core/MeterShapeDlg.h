#pragma once
#include "ShapeDlg.h"

// Picker of the meter's face: four previews in one row; the first press on
// one stores its style into the caller's byte and closes the dialog.
class MeterShapeDlg : public ShapeDlg
{
    Q_OBJECT
public:
    MeterShapeDlg(quint8* style, QWidget* parent = nullptr);
};
