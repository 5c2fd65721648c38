// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <cstdint>

// Ids of the resource strings the code loads (string_table.h), named for what the text says
// or does. Menu keys end in Key, the texts shown beside them in Caption.
namespace ct380::res {

// Category filter dialog
inline constexpr std::int32_t CategoryViewFilter = 101;
inline constexpr std::int32_t CategoryColumnHeader = 102;
inline constexpr std::int32_t NumberOfItemsColumnHeader = 103;
inline constexpr std::int32_t CategoryFilterHelpFile = 104;
inline constexpr std::int32_t CategoryFilterHelpContext = 105;
inline constexpr std::int32_t CategoryFilterErrorTitle = 106;
inline constexpr std::int32_t DefaultsWarning = 107;
inline constexpr std::int32_t DocumentProxyUnavailable = 108;
inline constexpr std::int32_t DefaultCategoriesUnavailable = 109;
inline constexpr std::int32_t FatalInitializationError = 110;
inline constexpr std::int32_t CommandMustTerminate = 111;

// Properties dialog
inline constexpr std::int32_t PropertiesDialogCaption = 200;
inline constexpr std::int32_t InformationTabCaption = 201;
inline constexpr std::int32_t SheetSizeTabCaption = 202;
inline constexpr std::int32_t FormatTabCaption = 203;
inline constexpr std::int32_t FontBorderFillTabCaption = 204;
inline constexpr std::int32_t WindowSizeTabCaption = 205;
inline constexpr std::int32_t PropertiesErrorTitle = 210;
inline constexpr std::int32_t InvalidUnitValue = 213;
inline constexpr std::int32_t EnterValidUnitValue = 214;
inline constexpr std::int32_t SelectFromDropdownList = 215;
inline constexpr std::int32_t SelectOneObject = 216;
inline constexpr std::int32_t MultipleObjectsSelected = 217;
inline constexpr std::int32_t NoPropertiesAvailable = 218;

// Type captions of drawing primitives: AnnotationTypeCaption, a blank, then the kind
inline constexpr std::int32_t AnnotationTypeCaption = 260;
inline constexpr std::int32_t PointTypeCaption = 261;
inline constexpr std::int32_t LineTypeCaption = 262;
inline constexpr std::int32_t CircleTypeCaption = 263;
inline constexpr std::int32_t ArcTypeCaption = 264;
inline constexpr std::int32_t EllipseTypeCaption = 265;
inline constexpr std::int32_t EllipticalArcTypeCaption = 266;
inline constexpr std::int32_t RectangleTypeCaption = 267;
inline constexpr std::int32_t TextBoxTypeCaption = 268;

// Sheet size of engine code k is FirstSheetSize + k
inline constexpr std::int32_t FirstSheetSize = 500;
inline constexpr std::int32_t SheetSizeCount = 48;

// Words the text box layout lists are built from
inline constexpr std::int32_t LayoutLeft = 600;
inline constexpr std::int32_t LayoutRight = 601;
inline constexpr std::int32_t LayoutCenter = 602;
inline constexpr std::int32_t LayoutTop = 603;
inline constexpr std::int32_t LayoutBottom = 604;
inline constexpr std::int32_t LayoutText = 605;
inline constexpr std::int32_t LayoutShape = 606;
inline constexpr std::int32_t LayoutTo = 607;
inline constexpr std::int32_t LayoutAuto = 608;
inline constexpr std::int32_t LayoutAtLeast = 609;
inline constexpr std::int32_t LayoutExactly = 610;
inline constexpr std::int32_t LayoutPaper = 611;
inline constexpr std::int32_t LayoutWorld = 612;
inline constexpr std::int32_t LayoutHorizontal = 613;
inline constexpr std::int32_t LayoutVertical = 614;
inline constexpr std::int32_t LayoutJustify = 615;
inline constexpr std::int32_t LayoutBaseline = 616;
inline constexpr std::int32_t LayoutCapline = 617;
inline constexpr std::int32_t LayoutHalfAscender = 618;
inline constexpr std::int32_t LayoutHalfCap = 619;

// Font styles
inline constexpr std::int32_t FontStyleRegular = 671;
inline constexpr std::int32_t FontStyleBold = 672;
inline constexpr std::int32_t FontStyleItalic = 673;

// Context menu band
inline constexpr std::int32_t ContextBandName = 701;
inline constexpr std::int32_t ContextBandCaption = 702;

// Context menu tools
inline constexpr std::int32_t CopyKey = 703;
inline constexpr std::int32_t CutKey = 705;
inline constexpr std::int32_t CutCaption = 706;
inline constexpr std::int32_t DeleteKey = 707;
inline constexpr std::int32_t DeleteCaption = 708;
inline constexpr std::int32_t PropertiesKey = 709;
inline constexpr std::int32_t PropertiesCaption = 710;
inline constexpr std::int32_t EditTextKey = 713;
inline constexpr std::int32_t EditTextCaption = 714;
inline constexpr std::int32_t SetCaseKey = 715;
inline constexpr std::int32_t SetCaseCaption = 716;
inline constexpr std::int32_t FlowDirectionKey = 717;
inline constexpr std::int32_t FlowDirectionCaption = 718;
inline constexpr std::int32_t DatasheetKey = 723;
inline constexpr std::int32_t DatasheetCaption = 724;
inline constexpr std::int32_t MethodKey = 725;
inline constexpr std::int32_t MethodCaption = 726;
inline constexpr std::int32_t DeleteFromWorkSpaceKey = 816;
inline constexpr std::int32_t DeleteFromWorkSpaceCaption = 817;
inline constexpr std::int32_t ConnectorGappingKey = 818;
inline constexpr std::int32_t ConnectorGappingCaption = 819;
inline constexpr std::int32_t PipingSystemsKey = 820;
inline constexpr std::int32_t PipingSystemsCaption = 821;
inline constexpr std::int32_t LinkSheetConnectorKey = 822;
inline constexpr std::int32_t LinkSheetConnectorCaption = 823;
inline constexpr std::int32_t UnlinkSheetConnectorKey = 824;
inline constexpr std::int32_t UnlinkSheetConnectorCaption = 825;
inline constexpr std::int32_t GotoOtherDiagramKey = 826;
inline constexpr std::int32_t GotoOtherDiagramCaption = 827;
inline constexpr std::int32_t MakePipeKey = 828;
inline constexpr std::int32_t MakePipeCaption = 829;
inline constexpr std::int32_t HighlightPipeKey = 830;
inline constexpr std::int32_t HighlightPipeCaption = 831;
inline constexpr std::int32_t RedirectPipeKey = 832;
inline constexpr std::int32_t RedirectPipeCaption = 833;
inline constexpr std::int32_t DeletePipeKey = 834;
inline constexpr std::int32_t DeletePipeCaption = 835;
inline constexpr std::int32_t SwapBranchKey = 838;
inline constexpr std::int32_t SwapBranchCaption = 839;
inline constexpr std::int32_t AddCentralLoopKey = 840;
inline constexpr std::int32_t AddCentralLoopCaption = 841;
inline constexpr std::int32_t DeleteCentralLoopKey = 842;
inline constexpr std::int32_t DeleteCentralLoopCaption = 843;
inline constexpr std::int32_t AddCentralAlarmKey = 844;
inline constexpr std::int32_t AddCentralAlarmCaption = 845;
inline constexpr std::int32_t DeleteCentralAlarmKey = 846;
inline constexpr std::int32_t DeleteCentralAlarmCaption = 847;
inline constexpr std::int32_t AddLocalLoopKey = 848;
inline constexpr std::int32_t AddLocalLoopCaption = 849;
inline constexpr std::int32_t DeleteLocalLoopKey = 850;
inline constexpr std::int32_t DeleteLocalLoopCaption = 851;
inline constexpr std::int32_t AddLocalAlarmKey = 852;
inline constexpr std::int32_t AddLocalAlarmCaption = 853;
inline constexpr std::int32_t DeleteLocalAlarmKey = 854;
inline constexpr std::int32_t DeleteLocalAlarmCaption = 855;
inline constexpr std::int32_t AddFieldLoopKey = 856;
inline constexpr std::int32_t AddFieldLoopCaption = 857;
inline constexpr std::int32_t DeleteFieldLoopKey = 858;
inline constexpr std::int32_t DeleteFieldLoopCaption = 859;
inline constexpr std::int32_t AddFieldAlarmKey = 860;
inline constexpr std::int32_t AddFieldAlarmCaption = 861;
inline constexpr std::int32_t DeleteFieldAlarmKey = 862;
inline constexpr std::int32_t DeleteFieldAlarmCaption = 863;
inline constexpr std::int32_t SplitBranchKey = 864;
inline constexpr std::int32_t SplitBranchCaption = 865;
inline constexpr std::int32_t ClearHighlightKey = 866;
inline constexpr std::int32_t ClearHighlightCaption = 867;
// The one pair numbered caption first
inline constexpr std::int32_t ChangeScaleCaption = 869;
inline constexpr std::int32_t ChangeScaleKey = 870;

// Help window and the messages for help that cannot be shown
inline constexpr std::int32_t HelpTitle = 900;
inline constexpr std::int32_t HelpFileNotFound = 901;
inline constexpr std::int32_t HelpTopicNotFound = 902;

// Data-service failure message.
inline constexpr std::int32_t ContactSupportCentre = 920;
inline constexpr std::int32_t DetailedErrorBelow = 921;
// A request value XML cannot carry (the attribute, the character, its position), and a reply
// that is no XML document (why).
inline constexpr std::int32_t CharacterXmlCannotCarry = 922;
inline constexpr std::int32_t UnreadableReply = 923;
inline constexpr std::int32_t ReplyWithDocumentType = 924;
inline constexpr std::int32_t ReplyCharacterXmlCannotCarry = 925;
inline constexpr std::int32_t ReplyNameNotAscii = 926;

// Category filter: refusing to hide the Default category.
inline constexpr std::int32_t CannotHideDefaultCategory = 930;
inline constexpr std::int32_t CannotHideDefaultTitle = 931;

// Context menu: the message shown before the flow-direction command.
inline constexpr std::int32_t SetFlowDirection = 940;

// Watermark test form: the first line of the Current Watermark message, and the message shown
// when no host is running to attach to (the host's name follows it)
inline constexpr std::int32_t CurrentWatermarkIs = 950;
inline constexpr std::int32_t NoRunningHost = 951;

// Window Size tab: a size too large to be saved as the default (the size follows)
inline constexpr std::int32_t WindowSizeTooLarge = 960;
// Window Size tab: a default the settings store refused (the setting, then the store's code)
inline constexpr std::int32_t WindowSizeNotSaved = 961;

// Colour picker: the name of palette index i is FirstPaletteColourName + i - 1, then the
// name of the palette itself.
inline constexpr std::int32_t FirstPaletteColourName = 980;
inline constexpr std::int32_t ColourPaletteName = 997;

// The system's font list could not be read.
inline constexpr std::int32_t FontListUnavailable = 998;

// The Format tab met an object kind it cannot show or write.
inline constexpr std::int32_t UnsupportedObjectType = 999;

// Settings store: lines of the settings file kept as they stand, and writes that failed.
inline constexpr std::int32_t SettingsLinesKept = 1000;
inline constexpr std::int32_t SettingsLineProblem = 1001;
inline constexpr std::int32_t NotARegistryLine = 1002;
inline constexpr std::int32_t NoClosingBracket = 1003;
inline constexpr std::int32_t KeyOfAnotherHive = 1004;
inline constexpr std::int32_t UnstorableKeyPath = 1005;
inline constexpr std::int32_t UnstorableValueName = 1006;
inline constexpr std::int32_t ValueOutsideAnyKey = 1007;
inline constexpr std::int32_t UnterminatedText = 1008;
inline constexpr std::int32_t NoAssignment = 1009;
inline constexpr std::int32_t BadNumber = 1010;
inline constexpr std::int32_t BadByteList = 1011;
inline constexpr std::int32_t UnknownValueType = 1012;
inline constexpr std::int32_t TextAfterValue = 1014;
inline constexpr std::int32_t MissingHeader = 1015;
inline constexpr std::int32_t SettingsNotSaved = 1020;
inline constexpr std::int32_t SettingsFolderNotCreated = 1021;
inline constexpr std::int32_t SettingsFileReadOnly = 1022;
inline constexpr std::int32_t SettingsFileUnreadable = 1023;
inline constexpr std::int32_t SettingsNotLocked = 1024;
inline constexpr std::int32_t SettingsNotWritten = 1025;
inline constexpr std::int32_t NoConfigurationFolder = 1026;
inline constexpr std::int32_t SettingsNotSavedNowhere = 1027;

} // namespace ct380::res
