// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "properties/field_table.h"

#include <array>

namespace ct380 {
namespace {

using C = FieldCheck;
using namespace field_mark;

constexpr FieldRow kFields[] = {
    {"cboCategory", "picInfoAnnotation", C::Free, Info | Category},
    {"txtPointX", "picPoint", C::Distance, Info},
    {"txtPointY", "picPoint", C::Distance, Info},
    {"txtLineSPX", "picLine", C::Distance, Info | StartPoint},
    {"txtLineSPY", "picLine", C::Distance, Info | StartPoint},
    {"txtLineEPX", "picLine", C::Distance, Info | EndPoint},
    {"txtLineEPY", "picLine", C::Distance, Info | EndPoint},
    {"txtLineAngle", "picLine", C::Angle, Info | Angle},
    {"txtLineLength", "picLine", C::Distance, Info | Length},
    {"txtCircleCX", "picCircle", C::Distance, Info | CenterPoint},
    {"txtCircleCY", "picCircle", C::Distance, Info | CenterPoint},
    {"txtCircleR", "picCircle", C::Distance, Info | Radius},
    {"txtArcSPX", "picArc", C::Distance, Info | StartPoint},
    {"txtArcSPY", "picArc", C::Distance, Info | StartPoint},
    {"txtArcCPX", "picArc", C::Distance, Info | CenterPoint},
    {"txtArcCPY", "picArc", C::Distance, Info | CenterPoint},
    {"txtArcEPX", "picArc", C::Distance, Info | EndPoint},
    {"txtArcEPY", "picArc", C::Distance, Info | EndPoint},
    {"txtArcStartAngle", "picArc", C::Angle, Info | StartAngle},
    {"txtArcSweepAngle", "picArc", C::Angle, Info | SweepAngle},
    {"txtEllipseCX", "picEllipse", C::Distance, Info | CenterPoint},
    {"txtEllipseCY", "picEllipse", C::Distance, Info | CenterPoint},
    {"txtEllipsePAxis", "picEllipse", C::Distance, Info | PrimaryAxis},
    {"txtEllipseSAxis", "picEllipse", C::Distance, Info | SecondaryAxis},
    {"txtEllipseRA", "picEllipse", C::Angle, Info | Angle},
    {"txtEArcSPX", "picEllipticalArc", C::Distance, Info | StartPoint},
    {"txtEArcSPY", "picEllipticalArc", C::Distance, Info | StartPoint},
    {"txtEArcCPX", "picEllipticalArc", C::Distance, Info | CenterPoint},
    {"txtEArcCPY", "picEllipticalArc", C::Distance, Info | CenterPoint},
    {"txtEArcEPX", "picEllipticalArc", C::Distance, Info | EndPoint},
    {"txtEArcEPY", "picEllipticalArc", C::Distance, Info | EndPoint},
    {"txtEArcPAxis", "picEllipticalArc", C::Distance, Info | PrimaryAxis},
    {"txtEArcSAxis", "picEllipticalArc", C::Distance, Info | SecondaryAxis},
    {"txtEArcRA", "picEllipticalArc", C::Angle, Info | Angle},
    {"txtEArcStartAngle", "picEllipticalArc", C::Angle, Info | StartAngle},
    {"txtEArcSweepAngle", "picEllipticalArc", C::Angle, Info | SweepAngle},
    {"txtRectCX", "picRectangle", C::Distance, Info | CenterPoint},
    {"txtRectCY", "picRectangle", C::Distance, Info | CenterPoint},
    {"txtRectH", "picRectangle", C::Distance, Info},
    {"txtRectW", "picRectangle", C::Distance, Info},
    {"txtRectAngle", "picRectangle", C::Angle, Info | Angle},
    {"cboTextCategory", "picInfoText", C::Free, Info | Category},
    {"txtTextOriginX", "picInfoText", C::Distance, Info},
    {"txtTextOriginY", "picInfoText", C::Distance, Info},
    {"cboWidthLock", "picInfoText", C::List, Info},
    {"cboHeightLock", "picInfoText", C::List, Info},
    {"txtTextW", "picInfoText", C::Distance, Info},
    {"txtTextH", "picInfoText", C::Distance, Info},
    {"txtTextAngle", "picInfoText", C::Angle, Info},
    {"cboTextOrient", "picInfoText", C::List, Info},
    {"cboTextUnits", "picInfoText", C::List, Info},
    {"cboTextFlow", "picInfoText", C::List, Info},
    {"cboTextJustH", "fraJustification", C::List, Info},
    {"cboTextJustV", "fraJustification", C::List, Info},
    {"cboTextAlignH", "fraAlignment", C::List, Info},
    {"cboTextAlignV", "fraAlignment", C::List, Info},
    {"txtMarginTop", "fraMargins", C::Distance, Info},
    {"txtMarginBottom", "fraMargins", C::Distance, Info},
    {"txtMarginLeft", "fraMargins", C::Distance, Info},
    {"txtMarginRight", "fraMargins", C::Distance, Info},
    {"cboCorvaneCategory", "picInfoCorvane", C::Free, Info | Category},
    {"txtCorvaneX", "picInfoCorvane", C::Distance, Info},
    {"txtCorvaneY", "picInfoCorvane", C::Distance, Info},
    {"txtCorvaneAngle", "picInfoCorvane", C::Angle, Info},
    {"txtCorvaneScaleFactor", "picInfoCorvane", C::Fixed, Info},
    {"cboStyle", "picFormat", C::List, Format, &PropertiesState::InitialStyleIndex},
    {"hvrColor", "picFormat", C::None, Format},
    {"cboFormatWidth", "picFormat", C::Width, Format, &PropertiesState::InitialWidthIndex},
    {"icboFormatType", "picFormat", C::None, Format, &PropertiesState::InitialLineTypeIndex},
    {"cboTextFontName", "fraTextFont", C::List, Paragraph},
    {"cboTextFontStyle", "fraTextFont", C::List, Paragraph},
    {"txtTextFontSize", "fraTextFont", C::Distance, Paragraph},
    {"chkTextFontUnderline", "fraTextFont", C::None, Paragraph},
    {"hvrTextFontColor", "fraTextFont", C::None, Paragraph},
    {"chkTextShowBorder", "fraTextBorder", C::None, Paragraph},
    {"icboTextBorderStyle", "fraTextBorder", C::None, Paragraph},
    {"hvrTextBorderColor", "fraTextBorder", C::None, Paragraph},
    {"cboBorderWidth", "fraTextBorder", C::Width, Paragraph},
    {"chkTextBorderShadow", "fraTextBorder", C::None, Paragraph},
    {"txtTextShadowOffset", "fraTextBorder", C::Distance, Paragraph},
    {"hvrTextFillColor", "fraFill", C::None, Paragraph},
    {"cboSheetSize", "picSheetSetup", C::None, Sheet, &PropertiesState::InitialSheetSizeIndex},
    {"txtSheetWidth", "picSheetSetup", C::Distance, Sheet},
    {"txtSheetHeight", "picSheetSetup", C::Distance, Sheet},
    {"optSheetSizeMode", "picSheetSetup", C::None, 0},
};

} // namespace

std::span<const FieldRow> FieldTable()
{
    return kFields;
}

bool PropertiesState::*MarkFlag(std::uint32_t mark)
{
    switch (mark) {
    case Info:
        return &PropertiesState::InfoChanged;
    case Category:
        return &PropertiesState::CategoryChanged;
    case Format:
        return &PropertiesState::FormatChanged;
    case Paragraph:
        return &PropertiesState::ParagraphChanged;
    case Sheet:
        return &PropertiesState::SheetSizeChanged;
    case StartPoint:
        return &PropertiesState::StartPointChanged;
    case CenterPoint:
        return &PropertiesState::CenterPointChanged;
    case EndPoint:
        return &PropertiesState::EndPointChanged;
    case Angle:
        return &PropertiesState::AngleChanged;
    case Length:
        return &PropertiesState::LengthChanged;
    case Radius:
        return &PropertiesState::RadiusChanged;
    case StartAngle:
        return &PropertiesState::StartAngleChanged;
    case SweepAngle:
        return &PropertiesState::SweepAngleChanged;
    case PrimaryAxis:
        return &PropertiesState::PrimaryAxisChanged;
    case SecondaryAxis:
        return &PropertiesState::SecondaryAxisChanged;
    default:
        return nullptr;
    }
}

} // namespace ct380
