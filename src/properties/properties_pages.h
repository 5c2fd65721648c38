// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

// The pages of frmProperties as structs of typed references, one member for each row of the
// page's layout table (layout_*.cpp) and in the table's order: BuildPage checks the count and
// each member's class against its row. A control array's elements are members named with
// their index (optSheetSizeMode0).

namespace ct380 {

class CheckBox;
class ColourTool;
class ComboBox;
class CommandButton;
class Form;
class Frame;
class ImageCombo;
class ImageList;
class Label;
class OptionButton;
class PictureBox;
class TabStrip;
class TextBox;

// The dialog's own controls: the tab strip, and what is never shown.
struct DialogPage {
    TabStrip& tabMain;
    TextBox& txtHidden;
    PictureBox& picTextTest;
    ImageList& imlLinearStyles;
    static DialogPage Build(Form& form);
};

// The Information page of a drawing primitive: its kind and category.
struct InfoAnnotationPage {
    PictureBox& picInfoAnnotation;
    Label& lblType;
    Label& lblCategory;
    ComboBox& cboCategory;
    static InfoAnnotationPage Build(Form& form);
};

// The geometry pages inside picInfoAnnotation, one for each kind of primitive.
struct InfoPointPage {
    PictureBox& picPoint;
    Label& lblPointPosition;
    TextBox& txtPointX;
    TextBox& txtPointY;
    static InfoPointPage Build(Form& form);
};

struct InfoLinePage {
    PictureBox& picLine;
    Label& lblLineSP;
    TextBox& txtLineSPX;
    TextBox& txtLineSPY;
    Label& lblLineEP;
    TextBox& txtLineEPX;
    TextBox& txtLineEPY;
    Label& lblLineAngle;
    TextBox& txtLineAngle;
    Label& lblLineLength;
    TextBox& txtLineLength;
    static InfoLinePage Build(Form& form);
};

struct InfoCirclePage {
    PictureBox& picCircle;
    Label& lblCircleCP;
    TextBox& txtCircleCX;
    TextBox& txtCircleCY;
    Label& lblCircleR;
    TextBox& txtCircleR;
    static InfoCirclePage Build(Form& form);
};

struct InfoArcPage {
    PictureBox& picArc;
    Label& lblArcSP;
    TextBox& txtArcSPX;
    TextBox& txtArcSPY;
    Label& lblArcCP;
    TextBox& txtArcCPX;
    TextBox& txtArcCPY;
    Label& lblArcEP;
    TextBox& txtArcEPX;
    TextBox& txtArcEPY;
    Label& lblArcStartAngle;
    TextBox& txtArcStartAngle;
    Label& lblArcSweepAngle;
    TextBox& txtArcSweepAngle;
    static InfoArcPage Build(Form& form);
};

struct InfoEllipsePage {
    PictureBox& picEllipse;
    Label& lblEllipseCP;
    TextBox& txtEllipseCX;
    TextBox& txtEllipseCY;
    Label& lblEllipsePAxis;
    TextBox& txtEllipsePAxis;
    Label& lblEllipseSAxis;
    TextBox& txtEllipseSAxis;
    Label& lblEllipseRA;
    TextBox& txtEllipseRA;
    static InfoEllipsePage Build(Form& form);
};

struct InfoEllipticalArcPage {
    PictureBox& picEllipticalArc;
    Label& lblEArcSP;
    TextBox& txtEArcSPX;
    TextBox& txtEArcSPY;
    Label& lblEArcCP;
    TextBox& txtEArcCPX;
    TextBox& txtEArcCPY;
    Label& lblEArcEP;
    TextBox& txtEArcEPX;
    TextBox& txtEArcEPY;
    Label& lblEArcPAxis;
    TextBox& txtEArcPAxis;
    Label& lblEArcSAxis;
    TextBox& txtEArcSAxis;
    Label& lblEArcRA;
    TextBox& txtEArcRA;
    Label& lblEArcStartAngle;
    TextBox& txtEArcStartAngle;
    Label& lblEArcSweepAngle;
    TextBox& txtEArcSweepAngle;
    static InfoEllipticalArcPage Build(Form& form);
};

struct InfoRectanglePage {
    PictureBox& picRectangle;
    Label& lblRectCP;
    TextBox& txtRectCX;
    TextBox& txtRectCY;
    Label& lblRectH;
    TextBox& txtRectH;
    Label& lblRectW;
    TextBox& txtRectW;
    Label& lblRectAngle;
    TextBox& txtRectAngle;
    static InfoRectanglePage Build(Form& form);
};

// The Information page of a text box.
struct InfoTextPage {
    PictureBox& picInfoText;
    Label& lblInfoTextType;
    Label& lblTextCategory;
    ComboBox& cboTextCategory;
    Label& lblTextOrigin;
    TextBox& txtTextOriginX;
    TextBox& txtTextOriginY;
    Label& lblWidthLock;
    ComboBox& cboWidthLock;
    TextBox& txtTextW;
    Label& lblHeightLock;
    ComboBox& cboHeightLock;
    TextBox& txtTextH;
    Label& lblTextAngle;
    TextBox& txtTextAngle;
    Label& lblTextOrient;
    ComboBox& cboTextOrient;
    Label& lblTextUnits;
    ComboBox& cboTextUnits;
    Label& lblTextFlow;
    ComboBox& cboTextFlow;
    Frame& fraJustification;
    Label& lblTextJustH;
    ComboBox& cboTextJustH;
    Label& lblTextJustV;
    ComboBox& cboTextJustV;
    Frame& fraAlignment;
    Label& lblTextAlignH;
    ComboBox& cboTextAlignH;
    Label& lblTextAlignV;
    ComboBox& cboTextAlignV;
    Frame& fraMargins;
    Label& lblMarginTop;
    TextBox& txtMarginTop;
    Label& lblMarginBottom;
    TextBox& txtMarginBottom;
    Label& lblMarginLeft;
    TextBox& txtMarginLeft;
    Label& lblMarginRight;
    TextBox& txtMarginRight;
    static InfoTextPage Build(Form& form);
};

// The Information page of a represented object.
struct InfoCorvanePage {
    PictureBox& picInfoCorvane;
    Label& lblInfoCorvaneTypeCaption;
    Label& lblInfoCorvaneType;
    Label& lblInfoCorvaneCreationDateCaption;
    Label& lblInfoCorvaneCreationDate;
    Label& lblInfoCorvaneCreatedByCaption;
    Label& lblInfoCorvaneCreatedBy;
    Label& lblInfoCorvaneReasonCaption;
    Label& lblInfoCorvaneReason;
    Label& lblInfoCorvaneOtherDiagramsCaption;
    Label& lblInfoCorvaneOtherDiagrams;
    Label& lblInfoCorvaneOtherConnectionCaption;
    Label& lblInfoCorvaneOtherConnection;
    Frame& fraCorvane;
    Label& lblRepObjNameCaption;
    Label& txtRepObjName;
    Label& lblRepObjName;
    Label& lblRepObjTypeCaption;
    Label& lblRepObjType;
    Label& lblCorvaneCategory;
    ComboBox& cboCorvaneCategory;
    Label& lblCorvaneX;
    Label& lblCorvaneY;
    Label& lblCorvanePosition;
    TextBox& txtCorvaneX;
    TextBox& txtCorvaneY;
    Label& lblCorvaneAngle;
    TextBox& txtCorvaneAngle;
    Label& lblCorvaneScaleFactor;
    TextBox& txtCorvaneScaleFactor;
    static InfoCorvanePage Build(Form& form);
};

// The Information page of the document.
struct InfoDocPage {
    PictureBox& picInfoDoc;
    Label& lblNameCaption;
    TextBox& txtName;
    Label& lblRevisionCaption;
    Label& lblRevision;
    Label& lblDocumentCaseCaption;
    Label& lblDocumentCase;
    CommandButton& cmdDocSetCase;
    static InfoDocPage Build(Form& form);
};

// The line format of a primitive.
struct FormatPage {
    PictureBox& picFormat;
    Label& lblStyle;
    ComboBox& cboStyle;
    Label& lblColor;
    ColourTool& hvrColor;
    Label& lblFormatWidth;
    ComboBox& cboFormatWidth;
    Label& lblFormatType;
    ImageCombo& icboFormatType;
    static FormatPage Build(Form& form);
};

// The font, border and fill of a text box.
struct TextFontBorderFillPage {
    PictureBox& picTextFontBorderFill;
    Frame& fraTextFont;
    Label& lblTextFontName;
    ComboBox& cboTextFontName;
    Label& lblTextFontSize;
    TextBox& txtTextFontSize;
    Label& lblTextFontStyle;
    ComboBox& cboTextFontStyle;
    CheckBox& chkTextFontUnderline;
    Label& lblTextFontColor;
    ColourTool& hvrTextFontColor;
    Frame& fraTextBorder;
    CheckBox& chkTextShowBorder;
    Label& lblTextBorderStyle;
    ImageCombo& icboTextBorderStyle;
    Label& lblTextBorderColor;
    ColourTool& hvrTextBorderColor;
    Label& lblBorderWidth;
    ComboBox& cboBorderWidth;
    CheckBox& chkTextBorderShadow;
    TextBox& txtTextShadowOffset;
    Frame& fraFill;
    Label& lblTextFillColor;
    ColourTool& hvrTextFillColor;
    static TextFontBorderFillPage Build(Form& form);
};

// The sheet size of the document.
struct SheetSetupPage {
    PictureBox& picSheetSetup;
    Label& lblSheetSetupHeader;
    OptionButton& optSheetSizeMode0;
    ComboBox& cboSheetSize;
    OptionButton& optSheetSizeMode1;
    Label& lblSheetWidth;
    TextBox& txtSheetWidth;
    Label& lblSheetHeight;
    TextBox& txtSheetHeight;
    static SheetSetupPage Build(Form& form);
};

// The window size of the document.
struct WindowSizePage {
    PictureBox& picWindowSize;
    Label& lblWindowSizeHeader;
    Label& lblWindowHeight;
    TextBox& txtWindowHeight;
    Label& lblWindowWidth;
    TextBox& txtWindowWidth;
    CheckBox& chkMaximize;
    CommandButton& cmdWindowSize;
    static WindowSizePage Build(Form& form);
};

// OK, Cancel and Help along the bottom.
struct ButtonsPage {
    PictureBox& picButtons;
    CommandButton& cmdOK;
    CommandButton& cmdCancel;
    CommandButton& cmdHelp;
    static ButtonsPage Build(Form& form);
};

// Every page of the dialog, built in this order: the tab strip first so the pages lie over it.
struct PropertiesPages {
    DialogPage dialog;
    InfoAnnotationPage infoAnnotation;
    InfoPointPage point;
    InfoLinePage line;
    InfoCirclePage circle;
    InfoArcPage arc;
    InfoEllipsePage ellipse;
    InfoEllipticalArcPage ellipticalArc;
    InfoRectanglePage rectangle;
    InfoTextPage infoText;
    InfoCorvanePage infoCorvane;
    InfoDocPage infoDoc;
    FormatPage format;
    TextFontBorderFillPage textFontBorderFill;
    SheetSetupPage sheetSetup;
    WindowSizePage windowSize;
    ButtonsPage buttons;
    static PropertiesPages Build(Form& form);
};

} // namespace ct380
