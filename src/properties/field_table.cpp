// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/field_table.h"

#include "kit/check_box.h"
#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/frame.h"
#include "kit/image_combo.h"
#include "kit/option_button.h"
#include "kit/picture_box.h"
#include "kit/text_box.h"
#include "properties/properties_pages.h"

namespace ct380 {

using C = FieldCheck;

// Lists the editable fields with the frame each sits in, its check on leaving and the marks a
// change sets, so that behaviour is chosen by data and not by a handler per field.
// ConnectFieldHandlers walks the rows once and picks the handlers from the control's type and the
// check; MarkChange later takes a row's marks apart and has MarkFlag turn each bit into a flag.
// The rows only point at the controls of the given pages and own none of them, so those controls
// must outlive the table and the handlers connected from it.
std::vector<FieldRow> FieldTable(const PropertiesPages& p)
{
    using namespace field_mark;
    // The X and Y boxes of a point share one mark, so a change of either marks the whole point:
    // both line start boxes carry 1 | 32 = 33. Fields with a finer mark carry Info as well,
    // because ApplyChanges tests InfoChanged before it calls ApplyInfoSettings; a row with
    // StartPoint alone would never get there. The set-up positions belong to four lists: style,
    // width, line type and sheet size. The sheet size list has no focus check but still marks
    // Sheet, while the two option buttons at the end have neither check nor marks.
    return {
        {&p.infoAnnotation.cboCategory, &p.infoAnnotation.picInfoAnnotation, C::Free,
         Info | Category},
        {&p.point.txtPointX, &p.point.picPoint, C::Distance, Info},
        {&p.point.txtPointY, &p.point.picPoint, C::Distance, Info},
        {&p.line.txtLineSPX, &p.line.picLine, C::Distance, Info | StartPoint},
        {&p.line.txtLineSPY, &p.line.picLine, C::Distance, Info | StartPoint},
        {&p.line.txtLineEPX, &p.line.picLine, C::Distance, Info | EndPoint},
        {&p.line.txtLineEPY, &p.line.picLine, C::Distance, Info | EndPoint},
        {&p.line.txtLineAngle, &p.line.picLine, C::Angle, Info | Angle},
        {&p.line.txtLineLength, &p.line.picLine, C::Distance, Info | Length},
        {&p.circle.txtCircleCX, &p.circle.picCircle, C::Distance, Info | CenterPoint},
        {&p.circle.txtCircleCY, &p.circle.picCircle, C::Distance, Info | CenterPoint},
        {&p.circle.txtCircleR, &p.circle.picCircle, C::Distance, Info | Radius},
        {&p.arc.txtArcSPX, &p.arc.picArc, C::Distance, Info | StartPoint},
        {&p.arc.txtArcSPY, &p.arc.picArc, C::Distance, Info | StartPoint},
        {&p.arc.txtArcCPX, &p.arc.picArc, C::Distance, Info | CenterPoint},
        {&p.arc.txtArcCPY, &p.arc.picArc, C::Distance, Info | CenterPoint},
        {&p.arc.txtArcEPX, &p.arc.picArc, C::Distance, Info | EndPoint},
        {&p.arc.txtArcEPY, &p.arc.picArc, C::Distance, Info | EndPoint},
        {&p.arc.txtArcStartAngle, &p.arc.picArc, C::Angle, Info | StartAngle},
        {&p.arc.txtArcSweepAngle, &p.arc.picArc, C::Angle, Info | SweepAngle},
        {&p.ellipse.txtEllipseCX, &p.ellipse.picEllipse, C::Distance, Info | CenterPoint},
        {&p.ellipse.txtEllipseCY, &p.ellipse.picEllipse, C::Distance, Info | CenterPoint},
        {&p.ellipse.txtEllipsePAxis, &p.ellipse.picEllipse, C::Distance, Info | PrimaryAxis},
        {&p.ellipse.txtEllipseSAxis, &p.ellipse.picEllipse, C::Distance, Info | SecondaryAxis},
        {&p.ellipse.txtEllipseRA, &p.ellipse.picEllipse, C::Angle, Info | Angle},
        {&p.ellipticalArc.txtEArcSPX, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | StartPoint},
        {&p.ellipticalArc.txtEArcSPY, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | StartPoint},
        {&p.ellipticalArc.txtEArcCPX, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | CenterPoint},
        {&p.ellipticalArc.txtEArcCPY, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | CenterPoint},
        {&p.ellipticalArc.txtEArcEPX, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | EndPoint},
        {&p.ellipticalArc.txtEArcEPY, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | EndPoint},
        {&p.ellipticalArc.txtEArcPAxis, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | PrimaryAxis},
        {&p.ellipticalArc.txtEArcSAxis, &p.ellipticalArc.picEllipticalArc, C::Distance,
         Info | SecondaryAxis},
        {&p.ellipticalArc.txtEArcRA, &p.ellipticalArc.picEllipticalArc, C::Angle, Info | Angle},
        {&p.ellipticalArc.txtEArcStartAngle, &p.ellipticalArc.picEllipticalArc, C::Angle,
         Info | StartAngle},
        {&p.ellipticalArc.txtEArcSweepAngle, &p.ellipticalArc.picEllipticalArc, C::Angle,
         Info | SweepAngle},
        {&p.rectangle.txtRectCX, &p.rectangle.picRectangle, C::Distance, Info | CenterPoint},
        {&p.rectangle.txtRectCY, &p.rectangle.picRectangle, C::Distance, Info | CenterPoint},
        {&p.rectangle.txtRectH, &p.rectangle.picRectangle, C::Distance, Info},
        {&p.rectangle.txtRectW, &p.rectangle.picRectangle, C::Distance, Info},
        {&p.rectangle.txtRectAngle, &p.rectangle.picRectangle, C::Angle, Info | Angle},
        {&p.infoText.cboTextCategory, &p.infoText.picInfoText, C::Free, Info | Category},
        {&p.infoText.txtTextOriginX, &p.infoText.picInfoText, C::Distance, Info},
        {&p.infoText.txtTextOriginY, &p.infoText.picInfoText, C::Distance, Info},
        {&p.infoText.cboWidthLock, &p.infoText.picInfoText, C::List, Info},
        {&p.infoText.cboHeightLock, &p.infoText.picInfoText, C::List, Info},
        {&p.infoText.txtTextW, &p.infoText.picInfoText, C::Distance, Info},
        {&p.infoText.txtTextH, &p.infoText.picInfoText, C::Distance, Info},
        {&p.infoText.txtTextAngle, &p.infoText.picInfoText, C::Angle, Info},
        {&p.infoText.cboTextOrient, &p.infoText.picInfoText, C::List, Info},
        {&p.infoText.cboTextUnits, &p.infoText.picInfoText, C::List, Info},
        {&p.infoText.cboTextFlow, &p.infoText.picInfoText, C::List, Info},
        {&p.infoText.cboTextJustH, &p.infoText.fraJustification, C::List, Info},
        {&p.infoText.cboTextJustV, &p.infoText.fraJustification, C::List, Info},
        {&p.infoText.cboTextAlignH, &p.infoText.fraAlignment, C::List, Info},
        {&p.infoText.cboTextAlignV, &p.infoText.fraAlignment, C::List, Info},
        {&p.infoText.txtMarginTop, &p.infoText.fraMargins, C::Distance, Info},
        {&p.infoText.txtMarginBottom, &p.infoText.fraMargins, C::Distance, Info},
        {&p.infoText.txtMarginLeft, &p.infoText.fraMargins, C::Distance, Info},
        {&p.infoText.txtMarginRight, &p.infoText.fraMargins, C::Distance, Info},
        {&p.infoCorvane.cboCorvaneCategory, &p.infoCorvane.picInfoCorvane, C::Free,
         Info | Category},
        {&p.infoCorvane.txtCorvaneX, &p.infoCorvane.picInfoCorvane, C::Distance, Info},
        {&p.infoCorvane.txtCorvaneY, &p.infoCorvane.picInfoCorvane, C::Distance, Info},
        {&p.infoCorvane.txtCorvaneAngle, &p.infoCorvane.picInfoCorvane, C::Angle, Info},
        {&p.infoCorvane.txtCorvaneScaleFactor, &p.infoCorvane.picInfoCorvane, C::Fixed, Info},
        {&p.format.cboStyle, &p.format.picFormat, C::List, Format,
         &PropertiesState::InitialStyleIndex},
        {&p.format.hvrColor, &p.format.picFormat, C::None, Format},
        {&p.format.cboFormatWidth, &p.format.picFormat, C::Width, Format,
         &PropertiesState::InitialWidthIndex},
        {&p.format.icboFormatType, &p.format.picFormat, C::None, Format,
         &PropertiesState::InitialLineTypeIndex},
        {&p.textFontBorderFill.cboTextFontName, &p.textFontBorderFill.fraTextFont, C::List,
         Paragraph},
        {&p.textFontBorderFill.cboTextFontStyle, &p.textFontBorderFill.fraTextFont, C::List,
         Paragraph},
        {&p.textFontBorderFill.txtTextFontSize, &p.textFontBorderFill.fraTextFont, C::Distance,
         Paragraph},
        {&p.textFontBorderFill.chkTextFontUnderline, &p.textFontBorderFill.fraTextFont, C::None,
         Paragraph},
        {&p.textFontBorderFill.hvrTextFontColor, &p.textFontBorderFill.fraTextFont, C::None,
         Paragraph},
        {&p.textFontBorderFill.chkTextShowBorder, &p.textFontBorderFill.fraTextBorder, C::None,
         Paragraph},
        {&p.textFontBorderFill.icboTextBorderStyle, &p.textFontBorderFill.fraTextBorder, C::None,
         Paragraph},
        {&p.textFontBorderFill.hvrTextBorderColor, &p.textFontBorderFill.fraTextBorder, C::None,
         Paragraph},
        {&p.textFontBorderFill.cboBorderWidth, &p.textFontBorderFill.fraTextBorder, C::Width,
         Paragraph},
        {&p.textFontBorderFill.chkTextBorderShadow, &p.textFontBorderFill.fraTextBorder, C::None,
         Paragraph},
        {&p.textFontBorderFill.txtTextShadowOffset, &p.textFontBorderFill.fraTextBorder,
         C::Distance, Paragraph},
        {&p.textFontBorderFill.hvrTextFillColor, &p.textFontBorderFill.fraFill, C::None, Paragraph},
        {&p.sheetSetup.cboSheetSize, &p.sheetSetup.picSheetSetup, C::None, Sheet,
         &PropertiesState::InitialSheetSizeIndex},
        {&p.sheetSetup.txtSheetWidth, &p.sheetSetup.picSheetSetup, C::Distance, Sheet},
        {&p.sheetSetup.txtSheetHeight, &p.sheetSetup.picSheetSetup, C::Distance, Sheet},
        {&p.sheetSetup.optSheetSizeMode0, &p.sheetSetup.picSheetSetup, C::None, 0},
        {&p.sheetSetup.optSheetSizeMode1, &p.sheetSetup.picSheetSetup, C::None, 0},
    };
}

// Translates one bit into a pointer to the bool member of PropertiesState that stands for it; the
// caller applies it to a state object with .* and so needs no switch of its own. The argument must
// be a single bit: a combined value such as 33 (Info and StartPoint) matches no case. A new mark
// needs three things that agree: a constant in field_mark, a flag in PropertiesState and a case
// here. The flag should sit in the ChangedFlags part of the state, since ClearChangedFlags resets
// that part alone.
bool PropertiesState::*MarkFlag(std::uint32_t mark)
{
    using namespace field_mark;
    // The cases are the constants of field_mark, each a power of two, so no two can coincide while
    // every mark keeps its own bit.
    switch (mark) {
    // The gate for ApplyInfoSettings: without this flag ApplyChanges does not call it, whatever
    // finer flags are set.
    case Info:
        return &PropertiesState::InfoChanged;
    // Set by the three category combos, of the annotation, text and corvane pages, and there
    // together with Info.
    case Category:
        return &PropertiesState::CategoryChanged;
    // This flag has a second way in: MarkFormatChanged sets it directly, with no row and no
    // position compared.
    case Format:
        return &PropertiesState::FormatChanged;
    // Covers font, border and fill together, so one changed field among them is enough for
    // ApplyChanges to call ApplyParagraphSettings.
    case Paragraph:
        return &PropertiesState::ParagraphChanged;
    // Tested first among the gates in ApplyChanges, so a sheet change is applied before format,
    // paragraph and info changes.
    case Sheet:
        return &PropertiesState::SheetSizeChanged;
    // From here on the flags tell which part of the geometry changed. ApplyChanges does not test
    // them itself; they only narrow down what InfoChanged announces.
    case StartPoint:
        return &PropertiesState::StartPointChanged;
    // Shared by circle, arc, ellipse, elliptical arc and rectangle; one flag is enough because the
    // dialog edits one object at a time.
    case CenterPoint:
        return &PropertiesState::CenterPointChanged;
    case EndPoint:
        return &PropertiesState::EndPointChanged;
    // Used for the line's angle and for the rotation boxes of ellipse, elliptical arc and
    // rectangle. The angles of the text and corvane pages mark Info alone.
    case Angle:
        return &PropertiesState::AngleChanged;
    // Only the line's length box sets this one, apart from its angle and end points, so an edited
    // length can be told from a moved end.
    case Length:
        return &PropertiesState::LengthChanged;
    case Radius:
        return &PropertiesState::RadiusChanged;
    // Kept apart from Angle because an elliptical arc has both: txtEArcRA marks Angle,
    // txtEArcStartAngle marks StartAngle.
    case StartAngle:
        return &PropertiesState::StartAngleChanged;
    case SweepAngle:
        return &PropertiesState::SweepAngleChanged;
    // The two axes have separate flags, unlike the X and Y of a point, so a change of one does not
    // mark the other.
    case PrimaryAxis:
        return &PropertiesState::PrimaryAxisChanged;
    case SecondaryAxis:
        return &PropertiesState::SecondaryAxisChanged;
    // Reached for 0, for combined bits and for a mark without a case. MarkChange dereferences the
    // result without a test, so rows may use only bits listed above.
    default:
        return nullptr;
    }
}

} // namespace ct380
