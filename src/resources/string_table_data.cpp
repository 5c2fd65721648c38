// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The resource string table: every text the library shows or uses as a key, by number.
// A translation replaces the texts and keeps the ids; "&" marks a menu or tab access key.
// Rows stay in ascending id order; the lookup relies on it and the build checks it.

#include "resources/string_table_entry_p.h"

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

constexpr std::array kEntries = std::to_array<ResStringEntry>({
    // Category filter dialog: caption, column headers, help, messages
    {101, u"Category View Filter"},
    {102, u"Category"},
    {103, u"Number of Items"},
    {104, u"CVFilter.hlp"},
    {105, u"100"},
    {106, u"Error"},
    {107, u"Warning:"},
    {108, u"Unable to communicate with the Document Proxy Object!"},
    {109, u"Default visible categories currently unavailable."},
    {110, u"Fatal Error encountered in command initialization."},
    {111, u"Command must terminate!"},

    // Properties dialog: caption and tab captions
    {200, u"Properties"},
    {201, u"&Information"},
    {202, u"&Sheet Size"},
    {203, u"&Format"},
    {204, u"Font, &Border and Fill"},
    {205, u"&Window Size"},

    // Properties dialog: message titles and texts
    {210, u"Error"},
    {211, u"- No Object Selected!"},
    {212, u"Please select an object to display the properties for and re-try."},
    {213, u"Invalid Unit Value!"},
    {214, u"Please enter a valid unit value."},
    {215, u"Please select a value from the dropdown list!"},
    {216, u"Please select one object to view properties."},
    {217, u"- Multiple Objects Selected"},
    {218, u"No Properties available for object."},

    // Annotation type captions
    {260, u"Annotation"},
    {261, u"(Point)"},
    {262, u"(Line)"},
    {263, u"(Circle)"},
    {264, u"(Arc)"},
    {265, u"(Ellipse)"},
    {266, u"(Elliptical Arc)"},
    {267, u"(Rectangle)"},
    {268, u"(Text Box)"},

    // Sheet sizes, in the order of the engine's sheet-size codes
    {499, u"*** The following strings are Sheet Sizes ***"},
    {500, u"Folio Tall (8.5in x 13in)"},
    {501, u"Folio Wide (13in x 8.5in)"},
    {502, u"Legal Tall (8.5in x 14in)"},
    {503, u"Legal Wide (14in x 8.5in)"},
    {504, u"Executive Tall (7.5in x 10.5in)"},
    {505, u"Executive Wide (10.5in x 7.5in)"},
    {506, u"Statement Tall (5.5in x 8.5in)"},
    {507, u"Statement Wide (8.5in x 5.5in)"},
    {508, u"Com-10 Tall (4.125in x 9.5in)"},
    {509, u"Com-10 Wide (9.5in x 4.125in)"},
    {510, u"Monarch Tall (3.875in x 7.5in)"},
    {511, u"Monarch Wide (7.5in x 3.875in)"},
    {512, u"A Tall (8.5in x 11in)"},
    {513, u"A Wide (11in x 8.5in)"},
    {514, u"B Tall (11in x 17in)"},
    {515, u"B Wide (17in x 11in)"},
    {516, u"C Tall (17in x22in)"},
    {517, u"C Wide (22in x 17in)"},
    {518, u"D Tall (22in x 34in)"},
    {519, u"D Wide (34in x 22in)"},
    {520, u"E Tall (34in x 44in)"},
    {521, u"E Wide (44in x 34in)"},
    {522, u"Arch. D Tall (24in x 36in)"},
    {523, u"Arch. D Wide (36in x 24in)"},
    {524, u"Arch. E Tall (36in x 48in)"},
    {525, u"Arch. E Wide (48in x 36in)"},
    {526, u"A5 Tall (148mm x 210mm)"},
    {527, u"A5 Wide (210mm x 148mm)"},
    {528, u"A4 Tall (210mm x 297mm)"},
    {529, u"A4 Wide (297mm x 210mm)"},
    {530, u"A3 Tall (297mm x 420mm)"},
    {531, u"A3 Wide (420mm x 297mm)"},
    {532, u"A2 Tall (420mm x 594mm)"},
    {533, u"A2 Wide (594mm x 420mm)"},
    {534, u"A1 Tall (594mm x 841mm)"},
    {535, u"A1 Wide (841mm x 594mm)"},
    {536, u"A0 Tall (841mm x 1189mm)"},
    {537, u"A0 Wide (1189mm x 841mm)"},
    {538, u"B5 Tall (182mm x 257mm)"},
    {539, u"B5 Wide (257mm x 182mm)"},
    {540, u"B4 Tall (250mm x 354mm)"},
    {541, u"B4 Wide (354mm x 250mm)"},
    {542, u"C5 Tall (162mm x 229mm)"},
    {543, u"C5 Wide (229mm x 162mm)"},
    {544, u"DL Tall (110mm x 220mm)"},
    {545, u"DL Wide (220mm x 110mm)"},
    {546, u"Quatro Tall (215mm x 275mm)"},
    {547, u"Quatro Wide (275mm x 215mm)"},

    // Text box layout words
    {599, u"*** The following strings are Text Box Words ***"},
    {600, u"Left"},
    {601, u"Right"},
    {602, u"Center"},
    {603, u"Top"},
    {604, u"Bottom"},
    {605, u"Text"},
    {606, u"Shape"},
    {607, u"to"},
    {608, u"Auto"},
    {609, u"At least"},
    {610, u"Exactly"},
    {611, u"Paper"},
    {612, u"World"},
    {613, u"Horizontal"},
    {614, u"Vertical"},
    {615, u"Justify"},
    {616, u"Baseline"},
    {617, u"Capline"},
    {618, u"Half Ascender"},
    {619, u"Half Cap"},

    // Metric line widths as text; not locale safe, so nothing reads them any more
    {650, u"*** The following strings are Metric Line Widths (Deprecated) ***"},
    {651, u"0.13 mm"},
    {652, u"0.18 mm"},
    {653, u"0.25 mm"},
    {654, u"0.35 mm"},
    {655, u"0.5 mm"},
    {656, u"0.7 mm"},
    {657, u"1.0 mm"},
    {658, u"1.4 mm"},
    {659, u"2.0 mm"},

    // Font styles
    {671, u"regular"},
    {672, u"bold"},
    {673, u"italic"},

    // Context menu: band name and caption, tool keys (t...) and captions
    {700, u"*** The following strings are Context Menu Strings ***"},
    {701, u"tbContext"},
    {702, u"Context Menu"},
    {703, u"tCopy"},
    {705, u"tCut"},
    {706, u"Cu&t"},
    {707, u"tDelete"},
    {708, u"&Delete from drawing"},
    {709, u"tProperties"},
    {710, u"&Properties ..."},
    {713, u"tEditText"},
    {714, u"&Edit Text"},
    {715, u"tSetCase"},
    {716, u"Set C&ase"},
    {717, u"tFlowDir"},
    {718, u"&Flow Direction"},
    {723, u"tDatasheet"},
    {724, u"Data&sheet ..."},
    {725, u"tMethod"},
    {726, u"&Method"},

    // Revision status names; the status label spells them itself
    {750, u"*** The following strings are Revision Status Names ***"},
    {751, u"Submitted"},
    {752, u"Checked"},
    {753, u"Issued"},
    {754, u"Current"},

    // Imperial line widths as text; not locale safe, so nothing reads them any more
    {800, u"*** The following strings are Imperial Line Widths (Deprecated) ***"},
    {801, u"0.01 in"},
    {802, u"0.015 in"},
    {803, u"0.02 in"},
    {804, u"0.028 in"},
    {805, u"0.03 in"},
    {806, u"0.04 in"},
    {807, u"0.05 in"},
    {808, u"0.06 in"},
    {809, u"0.065 in"},
    {810, u"0.07 in"},
    {811, u"0.08 in"},
    {812, u"0.09 in"},
    {813, u"0.1 in"},
    {814, u"0.2 in"},
    {815, u"0.25 in"},

    // Context menu, continued
    {816, u"tDelete_from_WorkSpace"},
    {817, u"Delete from WorkSpace"},
    {818, u"tConnectorGapping"},
    {819, u"Gap/Ungap Connection"},
    {820, u"tPipingSystems"},
    {821, u"Piping System"},
    {822, u"tLinkShtConnector"},
    {823, u"Link Sheet Connector..."},
    {824, u"tUnlinkSheetConnector"},
    {825, u"Unlink Sheet Connector"},
    {826, u"tDatasheetByShtConnector"},
    {827, u"Goto Other Diagram"},
    {828, u"tMakePipe"},
    {829, u"Make A Pipe"},
    {830, u"tHighlightPipe"},
    {831, u"Highlight A Pipe"},
    {832, u"tRedirectPipe"},
    {833, u"Redirect A Pipe"},
    {834, u"tDeletePipe"},
    {835, u"Delete A Pipe"},
    {838, u"tSwapBranch"},
    {839, u"Swap A Branch"},
    {840, u"tAddCentralLoop"},
    {841, u"Add Central Loop"},
    {842, u"tDeleteCentralLoop"},
    {843, u"Delete Central Loop"},
    {844, u"tAddCentralAlarm"},
    {845, u"Add Alarm To Central Loop"},
    {846, u"tDelCentralAlarm"},
    {847, u"Delete Alarm From Central Loop"},
    {848, u"tAddLocalLoop"},
    {849, u"Add Local Loop"},
    {850, u"tDeleteLocalLoop"},
    {851, u"Delete Local Loop"},
    {852, u"tAddLocalAlarm"},
    {853, u"Add Alarm to Local Loop"},
    {854, u"tDelLocalAlarm"},
    {855, u"Delete Alarm From Local Loop"},
    {856, u"tAddFieldLoop"},
    {857, u"Add Field Loop"},
    {858, u"tDeleteFieldLoop"},
    {859, u"Delete Field Loop"},
    {860, u"tAddFieldAlarm"},
    {861, u"Add Alarm To Field Loop"},
    {862, u"tDelFieldAlarm"},
    {863, u"Delete Alarm From Field Loop"},
    {864, u"tSplitBranch"},
    {865, u"Split A Branch"},
    {866, u"tClearHighlight"},
    {867, u"Clear Highlight"},
    {869, u"Change Scale"},
    {870, u"tChangeScale"},

    // Help: the window's fallback title and the title of its messages, then the messages
    // shown when a help file or one of its topics cannot be found (the file name follows)
    {900, u"Help"},
    {901, u"The help file cannot be found:"},
    {902, u"The help file has no topic for this item:"},

    // Data-service failure message: the operation name, then these two lines
    {920, u"Contact your Vudorevorer support centre"},
    {921, u"with the detailed error information below:"},

    // A request value that cannot be sent (the attribute, the character, its position), a
    // reply that cannot be read (the line and column where reading stopped, why), and why
    // a reply with a document type declaration or a character XML cannot carry is not read
    {922, u"The %1 cannot be sent to the data service: its character %2 at position %3 "
          u"cannot be written in XML."},
    {923, u"The data service answered with no readable XML (line %1, column %2: %3)."},
    {924, u"the reply has a document type declaration, which data-service replies never have"},
    {925, u"the character %1, which XML cannot carry"},

    // Category filter: refusing to hide the Default category (text, title)
    {930, u"You cannot hide the Default category."},
    {931, u"Information"},

    // Context menu: the message shown before the flow-direction command
    {940, u"set flow direction"},

    // Watermark test form: the Current Watermark message's first line, and the message shown
    // when no host is running (the host's name follows)
    {950, u"Current Watermark is:"},
    {951, u"The watermark test form works on the active sheet of a running host, and no host is "
          u"running under the name"},

    // Window Size tab: a size too large to be saved as the default
    {960, u"The window size %1 is larger than 32767, the largest that can be saved as the "
          u"default window size. Nothing was saved."},
    {961, u"The default %1 could not be saved: the settings store answered %2."},

    // Colour picker: the palette's colours in palette order, then the palette's own name
    {980, u"Black"},
    {981, u"White"},
    {982, u"Red"},
    {983, u"Green"},
    {984, u"Blue"},
    {985, u"Cyan"},
    {986, u"Magenta"},
    {987, u"Yellow"},
    {988, u"Dark Red"},
    {989, u"Dark Green"},
    {990, u"Dark Blue"},
    {991, u"Dark Cyan"},
    {992, u"Dark Magenta"},
    {993, u"Dark Yellow"},
    {994, u"Light Grey"},
    {995, u"Grey"},
    {996, u"No Colour"},
    {997, u"Colours"},

    // Font list: the error when the system cannot give it
    {998, u"The list of the system's fonts cannot be read."},

    // Properties dialog: an object the Format tab cannot show or write
    {999, u"Unsupported Ostra Object Type"},

    // Settings store: the report of lines kept as they stand, one line each, and why
    {1000, u"The settings file %1 has lines that cannot be read; they are kept as they stand:"},
    {1001, u"line %1: %2"},
    {1002, u"it is no line of a registry export"},
    {1003, u"the key has no closing bracket"},
    {1004, u"the key is not one of HKEY_CURRENT_USER; its values are not read"},
    {1005, u"the key path has an empty part, a NUL character or an unpaired surrogate"},
    {1006, u"the value name holds a NUL character or an unpaired surrogate"},
    {1007, u"the value belongs to no key"},
    {1008, u"a name or text has no closing quote, or holds \\0"},
    {1009, u"there is no = after the value name"},
    {1010, u"the number is not one to eight hex digits"},
    {1011, u"the bytes are not hex numbers up to ff separated by commas"},
    {1012, u"the value type is not one of \"text\", dword:, hex: or hex(type):"},
    {1014, u"the value is followed by more than a comment"},
    {1015, u"the file does not begin with Windows Registry Editor Version 5.00"},

    // Settings store: a write that failed (the file, then why)
    {1020, u"The settings could not be saved in %1: %2"},
    {1021, u"the folder cannot be created (%1)."},
    {1022, u"the file is read-only."},
    {1023, u"the file cannot be read (%1)."},
    {1024, u"the lock file cannot be used (%1)."},
    {1025, u"the file cannot be written (%1)."},
    {1026, u"there is no configuration folder, as neither XDG_CONFIG_HOME nor HOME names one."},
});

constexpr bool AscendingWithoutRepeats()
{
    return std::adjacent_find(kEntries.begin(), kEntries.end(), [](const auto& a, const auto& b) {
               return a.id >= b.id;
           }) == kEntries.end();
}
static_assert(AscendingWithoutRepeats(), "string table rows must ascend by id");

} // namespace

std::span<const ResStringEntry> ResStringEntries() noexcept
{
    return kEntries;
}

} // namespace ct380
