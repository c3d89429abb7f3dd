#pragma once
#include "ObjectTypeNumbers.h"

// What the editor knows of one type number before any object family has
// registered its operations: one row of the object-type table
// (ObjectTypeRows.cpp) per type. Everything about types that is not an
// operation of the class reads these rows through ObjectTypeRegistry: the
// stream factory's numbers, the object names and ID prefixes, the display
// names, the toolbox and its catalogue, the common-controls dock, the menu
// actions, the picture walks of the save and the build, and the drawing
// tools' rules.

// The ASCII prefixes a type's objects are shown with, each kept as the
// place that shows it gives it (never derived from each other, and no type
// is derived from one). Null: the same as the abbreviation; an empty
// abbreviation means the type has no object names.
struct ObjectTypePrefixes
{
    const char* abbreviation = "";    // object and picture-list names (Utility::GetShapeName)
    const char* dialog = nullptr;     // the property dialog's ID field
    const char* warning = nullptr;    // load and font-library warnings
    const char* pickList = nullptr;   // pick lists, for a type without object names
};

// The type's display name (undo texts, reports), in the translation
// context "GraphicsItem"; the English one replaces it in the English
// interface (null: the translated Chinese one).
struct ObjectTypeNames
{
    const char* chinese = "";
    const char* english = nullptr;
};

// The object toolbox's entry of a screen-object type (the toolbox shows its
// six pages in page and position order). The common-controls dock shows the
// same caption, translated in its own context ("CommonToolForm"), whose
// English wording differs in places.
struct ShapeCatalogueEntry
{
    int page = -1;                  // 0..5; -1: not in the toolbox
    int position = 0;               // place on its page, from 0
    int kind = 0;                   // shape kind 1..57
    const char* chinese = nullptr;  // caption: source text in the translation context "ToolBoxForm"
    const char* english = nullptr;  // caption after a switch to English
    const char* icon = nullptr;     // resource image
    const char* action = nullptr;   // object name of the Draw- or Control-menu action that arms the kind
};

// What a type is and needs, as bits.
enum ObjectTypeTrait : unsigned {
    PointByPoint = 0x01,      // drawn point by point; constructed without a rectangle
    PointOutline = 0x02,      // its outline is the points it was drawn with (mirrored point by point)
    TextBar = 0x04,           // the text tool bar shows its texts (refreshed after a property swap)
    NeedsHistoryData = 0x08,  // armed only while the project has a history-data group
    NeedsRecipe = 0x10,       // armed only while the project has a recipe
};

// The two walks over every picture the screens' objects show.
enum class PictureWalk {
    Save,   // the project save's copy into the project folder
    Build   // the build's conversion for the panel
};

// Where the pictures of a type's objects stand in the two walks; 1 is
// first, 0: the type's pictures are not in that walk.
struct PictureOrder
{
    int save = 0;
    int build = 0;
};

// What a property swap does to the geometry besides the copy.
enum class SwapGeometry {
    None,
    Recenter,             // re-centre after the copy
    PositionAndRecenter   // take the source's position and re-centre (see Utility::ApplyShapeProperty)
};

struct ObjectTypeRow
{
    int type = 0;                   // ObjectTypeNumber
    const char* className = "";
    ObjectTypePrefixes prefixes;
    ObjectTypeNames names;
    ShapeCatalogueEntry toolbox;    // page -1 for the bases and the group
    unsigned traits = 0;            // ObjectTypeTrait bits
    PictureOrder pictures;
    SwapGeometry swap = SwapGeometry::None;
};

// The table, in type-number order.
namespace ObjectTypeRows {
const ObjectTypeRow* Begin();
const ObjectTypeRow* End();
} // namespace ObjectTypeRows
