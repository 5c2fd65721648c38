// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// The resource string table: every text the library shows or uses as a key, by number.
// A translation replaces the texts and keeps the ids; "&" marks a menu or tab access key.
// The texts a user sees are marked for Qt Linguist (context "StringTable"); keys, names and
// texts nothing shows are not, so no translation can change them.
// Rows stay in ascending id order; the lookup relies on it and the build checks it.

#include "resources/string_table_entry_p.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace ct380 {
namespace {

constexpr std::array kEntries = std::to_array<ResStringEntry>({
    // Category filter dialog: caption, column headers, help, messages
    {101, QT_TRANSLATE_NOOP("StringTable", "Category View Filter")},
    {102, QT_TRANSLATE_NOOP("StringTable", "Category")},
    {103, QT_TRANSLATE_NOOP("StringTable", "Number of Items")},
    {104, "CVFilter.hlp"},
    {105, "100"},
    {106, QT_TRANSLATE_NOOP("StringTable", "Error")},
    {107, QT_TRANSLATE_NOOP("StringTable", "Warning:")},
    {108,
     QT_TRANSLATE_NOOP("StringTable", "Unable to communicate with the Document Proxy Object!")},
    {109, QT_TRANSLATE_NOOP("StringTable", "Default visible categories currently unavailable.")},
    {110, QT_TRANSLATE_NOOP("StringTable", "Fatal Error encountered in command initialization.")},
    {111, QT_TRANSLATE_NOOP("StringTable", "Command must terminate!")},

    // Properties dialog: caption and tab captions
    {200, QT_TRANSLATE_NOOP("StringTable", "Properties")},
    {201, QT_TRANSLATE_NOOP("StringTable", "&Information")},
    {202, QT_TRANSLATE_NOOP("StringTable", "&Sheet Size")},
    {203, QT_TRANSLATE_NOOP("StringTable", "&Format")},
    {204, QT_TRANSLATE_NOOP("StringTable", "Font, &Border and Fill")},
    {205, QT_TRANSLATE_NOOP("StringTable", "Wi&ndow Size")},

    // Properties dialog: message titles and texts
    {210, QT_TRANSLATE_NOOP("StringTable", "Error")},
    {211, QT_TRANSLATE_NOOP("StringTable", "- No Object Selected!")},
    {212, QT_TRANSLATE_NOOP("StringTable",
                            "Please select an object to display the properties for and re-try.")},
    {213, QT_TRANSLATE_NOOP("StringTable", "Invalid Unit Value!")},
    {214, QT_TRANSLATE_NOOP("StringTable", "Please enter a valid unit value.")},
    {215, QT_TRANSLATE_NOOP("StringTable", "Please select a value from the dropdown list!")},
    {216, QT_TRANSLATE_NOOP("StringTable", "Please select one object to view properties.")},
    {217, QT_TRANSLATE_NOOP("StringTable", "- Multiple Objects Selected")},
    {218, QT_TRANSLATE_NOOP("StringTable", "No Properties available for object.")},

    // Annotation type captions
    {260, QT_TRANSLATE_NOOP("StringTable", "Annotation")},
    {261, QT_TRANSLATE_NOOP("StringTable", "(Point)")},
    {262, QT_TRANSLATE_NOOP("StringTable", "(Line)")},
    {263, QT_TRANSLATE_NOOP("StringTable", "(Circle)")},
    {264, QT_TRANSLATE_NOOP("StringTable", "(Arc)")},
    {265, QT_TRANSLATE_NOOP("StringTable", "(Ellipse)")},
    {266, QT_TRANSLATE_NOOP("StringTable", "(Elliptical Arc)")},
    {267, QT_TRANSLATE_NOOP("StringTable", "(Rectangle)")},
    {268, QT_TRANSLATE_NOOP("StringTable", "(Text Box)")},

    // Sheet sizes, in the order of the engine's sheet-size codes
    {499, "*** The following strings are Sheet Sizes ***"},
    {500, QT_TRANSLATE_NOOP("StringTable", "Folio Tall (8.5in x 13in)")},
    {501, QT_TRANSLATE_NOOP("StringTable", "Folio Wide (13in x 8.5in)")},
    {502, QT_TRANSLATE_NOOP("StringTable", "Legal Tall (8.5in x 14in)")},
    {503, QT_TRANSLATE_NOOP("StringTable", "Legal Wide (14in x 8.5in)")},
    {504, QT_TRANSLATE_NOOP("StringTable", "Executive Tall (7.5in x 10.5in)")},
    {505, QT_TRANSLATE_NOOP("StringTable", "Executive Wide (10.5in x 7.5in)")},
    {506, QT_TRANSLATE_NOOP("StringTable", "Statement Tall (5.5in x 8.5in)")},
    {507, QT_TRANSLATE_NOOP("StringTable", "Statement Wide (8.5in x 5.5in)")},
    {508, QT_TRANSLATE_NOOP("StringTable", "Com-10 Tall (4.125in x 9.5in)")},
    {509, QT_TRANSLATE_NOOP("StringTable", "Com-10 Wide (9.5in x 4.125in)")},
    {510, QT_TRANSLATE_NOOP("StringTable", "Monarch Tall (3.875in x 7.5in)")},
    {511, QT_TRANSLATE_NOOP("StringTable", "Monarch Wide (7.5in x 3.875in)")},
    {512, QT_TRANSLATE_NOOP("StringTable", "A Tall (8.5in x 11in)")},
    {513, QT_TRANSLATE_NOOP("StringTable", "A Wide (11in x 8.5in)")},
    {514, QT_TRANSLATE_NOOP("StringTable", "B Tall (11in x 17in)")},
    {515, QT_TRANSLATE_NOOP("StringTable", "B Wide (17in x 11in)")},
    {516, QT_TRANSLATE_NOOP("StringTable", "C Tall (17in x22in)")},
    {517, QT_TRANSLATE_NOOP("StringTable", "C Wide (22in x 17in)")},
    {518, QT_TRANSLATE_NOOP("StringTable", "D Tall (22in x 34in)")},
    {519, QT_TRANSLATE_NOOP("StringTable", "D Wide (34in x 22in)")},
    {520, QT_TRANSLATE_NOOP("StringTable", "E Tall (34in x 44in)")},
    {521, QT_TRANSLATE_NOOP("StringTable", "E Wide (44in x 34in)")},
    {522, QT_TRANSLATE_NOOP("StringTable", "Arch. D Tall (24in x 36in)")},
    {523, QT_TRANSLATE_NOOP("StringTable", "Arch. D Wide (36in x 24in)")},
    {524, QT_TRANSLATE_NOOP("StringTable", "Arch. E Tall (36in x 48in)")},
    {525, QT_TRANSLATE_NOOP("StringTable", "Arch. E Wide (48in x 36in)")},
    {526, QT_TRANSLATE_NOOP("StringTable", "A5 Tall (148mm x 210mm)")},
    {527, QT_TRANSLATE_NOOP("StringTable", "A5 Wide (210mm x 148mm)")},
    {528, QT_TRANSLATE_NOOP("StringTable", "A4 Tall (210mm x 297mm)")},
    {529, QT_TRANSLATE_NOOP("StringTable", "A4 Wide (297mm x 210mm)")},
    {530, QT_TRANSLATE_NOOP("StringTable", "A3 Tall (297mm x 420mm)")},
    {531, QT_TRANSLATE_NOOP("StringTable", "A3 Wide (420mm x 297mm)")},
    {532, QT_TRANSLATE_NOOP("StringTable", "A2 Tall (420mm x 594mm)")},
    {533, QT_TRANSLATE_NOOP("StringTable", "A2 Wide (594mm x 420mm)")},
    {534, QT_TRANSLATE_NOOP("StringTable", "A1 Tall (594mm x 841mm)")},
    {535, QT_TRANSLATE_NOOP("StringTable", "A1 Wide (841mm x 594mm)")},
    {536, QT_TRANSLATE_NOOP("StringTable", "A0 Tall (841mm x 1189mm)")},
    {537, QT_TRANSLATE_NOOP("StringTable", "A0 Wide (1189mm x 841mm)")},
    {538, QT_TRANSLATE_NOOP("StringTable", "B5 Tall (182mm x 257mm)")},
    {539, QT_TRANSLATE_NOOP("StringTable", "B5 Wide (257mm x 182mm)")},
    {540, QT_TRANSLATE_NOOP("StringTable", "B4 Tall (250mm x 354mm)")},
    {541, QT_TRANSLATE_NOOP("StringTable", "B4 Wide (354mm x 250mm)")},
    {542, QT_TRANSLATE_NOOP("StringTable", "C5 Tall (162mm x 229mm)")},
    {543, QT_TRANSLATE_NOOP("StringTable", "C5 Wide (229mm x 162mm)")},
    {544, QT_TRANSLATE_NOOP("StringTable", "DL Tall (110mm x 220mm)")},
    {545, QT_TRANSLATE_NOOP("StringTable", "DL Wide (220mm x 110mm)")},
    {546, QT_TRANSLATE_NOOP("StringTable", "Quatro Tall (215mm x 275mm)")},
    {547, QT_TRANSLATE_NOOP("StringTable", "Quatro Wide (275mm x 215mm)")},

    // Text box layout words
    {599, "*** The following strings are Text Box Words ***"},
    {600, QT_TRANSLATE_NOOP("StringTable", "Left")},
    {601, QT_TRANSLATE_NOOP("StringTable", "Right")},
    {602, QT_TRANSLATE_NOOP("StringTable", "Center")},
    {603, QT_TRANSLATE_NOOP("StringTable", "Top")},
    {604, QT_TRANSLATE_NOOP("StringTable", "Bottom")},
    {605, QT_TRANSLATE_NOOP("StringTable", "Text")},
    {606, QT_TRANSLATE_NOOP("StringTable", "Shape")},
    {607, QT_TRANSLATE_NOOP("StringTable", "to")},
    {608, QT_TRANSLATE_NOOP("StringTable", "Auto")},
    {609, QT_TRANSLATE_NOOP("StringTable", "At least")},
    {610, QT_TRANSLATE_NOOP("StringTable", "Exactly")},
    {611, QT_TRANSLATE_NOOP("StringTable", "Paper")},
    {612, QT_TRANSLATE_NOOP("StringTable", "World")},
    {613, QT_TRANSLATE_NOOP("StringTable", "Horizontal")},
    {614, QT_TRANSLATE_NOOP("StringTable", "Vertical")},
    {615, QT_TRANSLATE_NOOP("StringTable", "Justify")},
    {616, QT_TRANSLATE_NOOP("StringTable", "Baseline")},
    {617, QT_TRANSLATE_NOOP("StringTable", "Capline")},
    {618, QT_TRANSLATE_NOOP("StringTable", "Half Ascender")},
    {619, QT_TRANSLATE_NOOP("StringTable", "Half Cap")},

    // Metric line widths as text; not locale safe, so nothing reads them any more
    {650, "*** The following strings are Metric Line Widths (Deprecated) ***"},
    {651, "0.13 mm"},
    {652, "0.18 mm"},
    {653, "0.25 mm"},
    {654, "0.35 mm"},
    {655, "0.5 mm"},
    {656, "0.7 mm"},
    {657, "1.0 mm"},
    {658, "1.4 mm"},
    {659, "2.0 mm"},

    // Font styles
    {671, QT_TRANSLATE_NOOP("StringTable", "regular")},
    {672, QT_TRANSLATE_NOOP("StringTable", "bold")},
    {673, QT_TRANSLATE_NOOP("StringTable", "italic")},

    // Context menu: band name and caption, tool keys (t...) and captions
    {700, "*** The following strings are Context Menu Strings ***"},
    {701, "tbContext"},
    {702, QT_TRANSLATE_NOOP("StringTable", "Context Menu")},
    {703, "tCopy"},
    {705, "tCut"},
    {706, QT_TRANSLATE_NOOP("StringTable", "Cu&t")},
    {707, "tDelete"},
    {708, QT_TRANSLATE_NOOP("StringTable", "&Delete from drawing")},
    {709, "tProperties"},
    {710, QT_TRANSLATE_NOOP("StringTable", "&Properties ...")},
    {713, "tEditText"},
    {714, QT_TRANSLATE_NOOP("StringTable", "&Edit Text")},
    {715, "tSetCase"},
    {716, QT_TRANSLATE_NOOP("StringTable", "Set C&ase")},
    {717, "tFlowDir"},
    {718, QT_TRANSLATE_NOOP("StringTable", "&Flow Direction")},
    {723, "tDatasheet"},
    {724, QT_TRANSLATE_NOOP("StringTable", "Data&sheet ...")},
    {725, "tMethod"},
    {726, QT_TRANSLATE_NOOP("StringTable", "&Method")},

    // Revision status names; the status label spells them itself
    {750, "*** The following strings are Revision Status Names ***"},
    {751, QT_TRANSLATE_NOOP("StringTable", "Submitted")},
    {752, QT_TRANSLATE_NOOP("StringTable", "Checked")},
    {753, QT_TRANSLATE_NOOP("StringTable", "Issued")},
    {754, QT_TRANSLATE_NOOP("StringTable", "Current")},

    // Imperial line widths as text; not locale safe, so nothing reads them any more
    {800, "*** The following strings are Imperial Line Widths (Deprecated) ***"},
    {801, "0.01 in"},
    {802, "0.015 in"},
    {803, "0.02 in"},
    {804, "0.028 in"},
    {805, "0.03 in"},
    {806, "0.04 in"},
    {807, "0.05 in"},
    {808, "0.06 in"},
    {809, "0.065 in"},
    {810, "0.07 in"},
    {811, "0.08 in"},
    {812, "0.09 in"},
    {813, "0.1 in"},
    {814, "0.2 in"},
    {815, "0.25 in"},

    // Context menu, continued
    {816, "tDelete_from_WorkSpace"},
    {817, QT_TRANSLATE_NOOP("StringTable", "Delete from WorkSpace")},
    {818, "tConnectorGapping"},
    {819, QT_TRANSLATE_NOOP("StringTable", "Gap/Ungap Connection")},
    {820, "tPipingSystems"},
    {821, QT_TRANSLATE_NOOP("StringTable", "Piping System")},
    {822, "tLinkShtConnector"},
    {823, QT_TRANSLATE_NOOP("StringTable", "Link Sheet Connector...")},
    {824, "tUnlinkSheetConnector"},
    {825, QT_TRANSLATE_NOOP("StringTable", "Unlink Sheet Connector")},
    {826, "tDatasheetByShtConnector"},
    {827, QT_TRANSLATE_NOOP("StringTable", "Goto Other Diagram")},
    {828, "tMakePipe"},
    {829, QT_TRANSLATE_NOOP("StringTable", "Make A Pipe")},
    {830, "tHighlightPipe"},
    {831, QT_TRANSLATE_NOOP("StringTable", "Highlight A Pipe")},
    {832, "tRedirectPipe"},
    {833, QT_TRANSLATE_NOOP("StringTable", "Redirect A Pipe")},
    {834, "tDeletePipe"},
    {835, QT_TRANSLATE_NOOP("StringTable", "Delete A Pipe")},
    {838, "tSwapBranch"},
    {839, QT_TRANSLATE_NOOP("StringTable", "Swap A Branch")},
    {840, "tAddCentralLoop"},
    {841, QT_TRANSLATE_NOOP("StringTable", "Add Central Loop")},
    {842, "tDeleteCentralLoop"},
    {843, QT_TRANSLATE_NOOP("StringTable", "Delete Central Loop")},
    {844, "tAddCentralAlarm"},
    {845, QT_TRANSLATE_NOOP("StringTable", "Add Alarm To Central Loop")},
    {846, "tDelCentralAlarm"},
    {847, QT_TRANSLATE_NOOP("StringTable", "Delete Alarm From Central Loop")},
    {848, "tAddLocalLoop"},
    {849, QT_TRANSLATE_NOOP("StringTable", "Add Local Loop")},
    {850, "tDeleteLocalLoop"},
    {851, QT_TRANSLATE_NOOP("StringTable", "Delete Local Loop")},
    {852, "tAddLocalAlarm"},
    {853, QT_TRANSLATE_NOOP("StringTable", "Add Alarm to Local Loop")},
    {854, "tDelLocalAlarm"},
    {855, QT_TRANSLATE_NOOP("StringTable", "Delete Alarm From Local Loop")},
    {856, "tAddFieldLoop"},
    {857, QT_TRANSLATE_NOOP("StringTable", "Add Field Loop")},
    {858, "tDeleteFieldLoop"},
    {859, QT_TRANSLATE_NOOP("StringTable", "Delete Field Loop")},
    {860, "tAddFieldAlarm"},
    {861, QT_TRANSLATE_NOOP("StringTable", "Add Alarm To Field Loop")},
    {862, "tDelFieldAlarm"},
    {863, QT_TRANSLATE_NOOP("StringTable", "Delete Alarm From Field Loop")},
    {864, "tSplitBranch"},
    {865, QT_TRANSLATE_NOOP("StringTable", "Split A Branch")},
    {866, "tClearHighlight"},
    {867, QT_TRANSLATE_NOOP("StringTable", "Clear Highlight")},
    {869, QT_TRANSLATE_NOOP("StringTable", "Change Scale")},
    {870, "tChangeScale"},

    // Help: the window's fallback title and the title of its messages, then the messages
    // shown when a help file or one of its topics cannot be found (the file name follows)
    {900, QT_TRANSLATE_NOOP("StringTable", "Help")},
    {901, QT_TRANSLATE_NOOP("StringTable", "The help file cannot be found:")},
    {902, QT_TRANSLATE_NOOP("StringTable", "The help file has no topic for this item:")},

    // Data-service failure message: the operation name, then these two lines
    {920, QT_TRANSLATE_NOOP("StringTable", "Contact your Vudorevorer support centre")},
    {921, QT_TRANSLATE_NOOP("StringTable", "with the detailed error information below:")},

    // A request value that cannot be sent (the attribute, the character, its position), a
    // reply that cannot be read (the line and column where reading stopped, why), and why
    // a reply with a document type declaration, a character XML cannot carry or a name other
    // than an ASCII one is not read
    {922,
     QT_TRANSLATE_NOOP("StringTable",
                       "The %1 cannot be sent to the data service: its character %2 at position %3 "
                       "cannot be written in XML.")},
    {923,
     QT_TRANSLATE_NOOP("StringTable",
                       "The data service answered with no readable XML (line %1, column %2: %3).")},
    {924, QT_TRANSLATE_NOOP(
              "StringTable",
              "the reply has a document type declaration, which data-service replies never have")},
    {925, QT_TRANSLATE_NOOP("StringTable", "the character %1, which XML cannot carry")},
    {926, QT_TRANSLATE_NOOP("StringTable",
                            "the name \"%1\" is not made of ASCII letters, digits, '.', '-' and "
                            "'_' (with at most one ':'), as every name in a reply is")},

    // Category filter: refusing to hide the Default category (text, title)
    {930, QT_TRANSLATE_NOOP("StringTable", "You cannot hide the Default category.")},
    {931, QT_TRANSLATE_NOOP("StringTable", "Information")},

    // Context menu: the message shown before the flow-direction command
    {940, QT_TRANSLATE_NOOP("StringTable", "set flow direction")},

    // Watermark test form: the Current Watermark message's first line, and the message shown
    // when no host is running (the host's name follows)
    {950, QT_TRANSLATE_NOOP("StringTable", "Current Watermark is:")},
    {951, QT_TRANSLATE_NOOP(
              "StringTable",
              "The watermark test form works on the active sheet of a running host, and no host is "
              "running under the name")},

    // Window Size tab: a size too large to be saved as the default
    {960, QT_TRANSLATE_NOOP(
              "StringTable",
              "The window size %1 is larger than 32767, the largest that can be saved as the "
              "default window size. Nothing was saved.")},
    {961, QT_TRANSLATE_NOOP("StringTable",
                            "The default %1 could not be saved: the settings store answered %2.")},

    // Colour picker: the palette's colours in palette order, then the palette's own name
    {980, QT_TRANSLATE_NOOP("StringTable", "Black")},
    {981, QT_TRANSLATE_NOOP("StringTable", "White")},
    {982, QT_TRANSLATE_NOOP("StringTable", "Red")},
    {983, QT_TRANSLATE_NOOP("StringTable", "Green")},
    {984, QT_TRANSLATE_NOOP("StringTable", "Blue")},
    {985, QT_TRANSLATE_NOOP("StringTable", "Cyan")},
    {986, QT_TRANSLATE_NOOP("StringTable", "Magenta")},
    {987, QT_TRANSLATE_NOOP("StringTable", "Yellow")},
    {988, QT_TRANSLATE_NOOP("StringTable", "Dark Red")},
    {989, QT_TRANSLATE_NOOP("StringTable", "Dark Green")},
    {990, QT_TRANSLATE_NOOP("StringTable", "Dark Blue")},
    {991, QT_TRANSLATE_NOOP("StringTable", "Dark Cyan")},
    {992, QT_TRANSLATE_NOOP("StringTable", "Dark Magenta")},
    {993, QT_TRANSLATE_NOOP("StringTable", "Dark Yellow")},
    {994, QT_TRANSLATE_NOOP("StringTable", "Light Grey")},
    {995, QT_TRANSLATE_NOOP("StringTable", "Grey")},
    {996, QT_TRANSLATE_NOOP("StringTable", "No Colour")},
    {997, QT_TRANSLATE_NOOP("StringTable", "Colours")},

    // Font list: the error when the system cannot give it
    {998, QT_TRANSLATE_NOOP("StringTable", "The list of the system's fonts cannot be read.")},

    // Properties dialog: an object the Format tab cannot show or write
    {999, QT_TRANSLATE_NOOP("StringTable", "Unsupported Ostra Object Type")},

    // Settings store: the report of lines kept as they stand, one line each, and why
    {1000, QT_TRANSLATE_NOOP(
               "StringTable",
               "The settings file %1 has lines that cannot be read; they are kept as they stand:")},
    {1001, QT_TRANSLATE_NOOP("StringTable", "line %1: %2")},
    {1002, QT_TRANSLATE_NOOP("StringTable", "it is no line of a registry export")},
    {1003, QT_TRANSLATE_NOOP("StringTable", "the key has no closing bracket")},
    {1004, QT_TRANSLATE_NOOP("StringTable",
                             "the key is not one of HKEY_CURRENT_USER; its values are not read")},
    {1005,
     QT_TRANSLATE_NOOP("StringTable",
                       "the key path has an empty part, a NUL character or an unpaired surrogate")},
    {1006, QT_TRANSLATE_NOOP("StringTable",
                             "the value name holds a NUL character or an unpaired surrogate")},
    {1007, QT_TRANSLATE_NOOP("StringTable", "the value belongs to no key")},
    {1008, QT_TRANSLATE_NOOP("StringTable", "a name or text has no closing quote, or holds \\0")},
    {1009, QT_TRANSLATE_NOOP("StringTable", "there is no = after the value name")},
    {1010, QT_TRANSLATE_NOOP("StringTable", "the number is not one to eight hex digits")},
    {1011, QT_TRANSLATE_NOOP("StringTable",
                             "the bytes are not hex numbers up to ff separated by commas")},
    {1012, QT_TRANSLATE_NOOP("StringTable",
                             "the value type is not one of \"text\", dword:, hex: or hex(type):")},
    {1014, QT_TRANSLATE_NOOP("StringTable", "the value is followed by more than a comment")},
    {1015, QT_TRANSLATE_NOOP("StringTable",
                             "the file does not begin with Windows Registry Editor Version 5.00")},

    // Settings store: a write that failed (the file, then why)
    {1020, QT_TRANSLATE_NOOP("StringTable", "The settings could not be saved in %1: %2")},
    {1021, QT_TRANSLATE_NOOP("StringTable", "the folder cannot be created (%1).")},
    {1022, QT_TRANSLATE_NOOP("StringTable", "the file is read-only.")},
    {1023, QT_TRANSLATE_NOOP("StringTable", "the file cannot be read (%1).")},
    {1024, QT_TRANSLATE_NOOP("StringTable", "the lock file cannot be used (%1).")},
    {1025, QT_TRANSLATE_NOOP("StringTable", "the file cannot be written (%1).")},
    {1026, QT_TRANSLATE_NOOP(
               "StringTable",
               "there is no configuration folder, as neither XDG_CONFIG_HOME nor HOME names one.")},
    // ... when there is no file to name (why says which folder is missing)
    {1027, QT_TRANSLATE_NOOP("StringTable", "The settings could not be saved: %1")},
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
