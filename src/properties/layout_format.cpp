#include "properties/layout_tables.h"

namespace ct380 {
namespace {

using K = ControlKind;
using namespace layout_flag;

constexpr LayoutRow kRows[] = {
    // The line format of the edited object.
    {K::PictureBox, "picFormat", "", {10000, 480, 4275, 3075}, "", -1, Hidden | Disabled},
    {K::Label, "lblStyle", "Style:", {120, 270, 1260, 255}, "picFormat"},
    {K::ComboBox, "cboStyle", "", {1440, 225, 2715, 315}, "picFormat"},
    {K::Label, "lblColor", "Colour:", {120, 675, 1260, 255}, "picFormat"},
    {K::ColourTool, "hvrColor", "", {1440, 630, 1215, 315}, "picFormat"},
    {K::Label, "lblFormatWidth", "Width:", {120, 1080, 1260, 255}, "picFormat"},
    {K::ComboBox, "cboFormatWidth", "", {1440, 1035, 2715, 315}, "picFormat"},
    {K::Label, "lblFormatType", "Type:", {120, 1485, 1260, 255}, "picFormat"},
    {K::ImageCombo, "icboFormatType", "", {1440, 1440, 2715, 330}, "picFormat"},
};

} // namespace

std::span<const LayoutRow> FormatLayout()
{
    return kRows;
}

} // namespace ct380
