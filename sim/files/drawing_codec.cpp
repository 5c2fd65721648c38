// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/files/drawing_codec.h"

#include "sim/engine/json_state.h"
#include "sim/engine/object_codec.h"
#include "sim/engine/sim_drawing.h"
#include "sim/engine/unit_text.h"
#include "sim/files/json_entry.h"
#include <CT380DUDeveviduze/host/window.h>

#include <algorithm>
#include <set>
#include <string>

namespace ct380::sim {
namespace {

using json_state::Text;

// The patterns every new drawing has; a file lists only the ones its drawing adds.
const std::set<QString>& StandardPatternNames()
{
    // The set is built on the first call from a throwaway drawing and kept for the life of the
    // program. Taking the names from a fresh drawing keeps them in step with what SimDrawing::New
    // makes, with no second list to maintain here.
    static const std::set<QString> names = [] {
        std::set<QString> standard;
        const auto fresh = SimDrawing::New();
        for (const auto& pattern : fresh->Patterns())
            standard.insert(pattern->PatternName());
        return standard;
    }();
    return names;
}

// Patterns are compared by name alone, so one that bears a standard name is left out whatever its
// dashes are. DecodePatterns adds each pattern it reads to a fresh drawing, which already has the
// standard ones.
nlohmann::json EncodePatterns(const SimDrawing& drawing)
{
    const std::set<QString>& standard = StandardPatternNames();
    auto patterns = nlohmann::json::array();
    for (const auto& pattern : drawing.Patterns()) {
        if (standard.contains(pattern->PatternName()))
            continue;
        patterns.push_back({{"name", Text(pattern->PatternName())},
                            {"dashes", pattern->Dashes()},
                            {"endGap", pattern->EndGap()}});
    }
    return patterns;
}

// Unlike patterns, every named style is written, including those a new drawing already has, since
// their values may have been changed. DecodeStyles therefore has to update a style that exists. A
// style without a pattern gets an empty pattern name.
nlohmann::json EncodeStyles(const SimDrawing& drawing)
{
    auto styles = nlohmann::json::array();
    for (const auto& style : drawing.NamedStyles()) {
        const auto& pattern = style->StylePattern();
        styles.push_back({{"name", Text(style->StyleName())},
                          {"color", style->StyleColor()},
                          {"width", style->StyleWidth()},
                          {"pattern", pattern ? Text(pattern->PatternName()) : std::string()},
                          {"modifiable", style->IsModifiable()}});
    }
    return styles;
}

// The index counts from zero: with three sheets and the last one active, the result is 2. An
// active sheet that is not in the list gives 0, so the index written is one DecodeDrawing accepts
// for a drawing with at least one sheet.
std::size_t ActiveSheetIndex(const SimDrawing& drawing)
{
    const auto& sheets = drawing.Sheets();
    const auto it = std::ranges::find(sheets, drawing.ActiveSheetPtr());
    return it == sheets.end() ? 0 : static_cast<std::size_t>(it - sheets.begin());
}

// Zero passes here, for instance as a dash length or line width, while -0.5 is refused at its own
// entry.
double NotNegative(const JsonEntry& entry)
{
    const double value = entry.Number();
    if (value < 0.0)
        entry.Fail(QStringLiteral("the value cannot be negative"));
    return value;
}

// Stricter than NotNegative: zero is refused too, because a sheet needs a real width and height.
double Positive(const JsonEntry& entry)
{
    const double value = entry.Number();
    if (value <= 0.0)
        entry.Fail(QStringLiteral("the value must be above zero"));
    return value;
}

// A missing key gives the fallback unchecked; a value in the file must lie from 0 to
// MaxUnitPrecision, both ends included.
std::int32_t Precision(const JsonEntry& units, const char* key, std::int32_t fallback)
{
    const auto entry = units.OptionalMember(key);
    if (!entry)
        return fallback;
    const std::int32_t decimals = entry->Int32();
    if (decimals < 0 || decimals > MaxUnitPrecision)
        entry->Fail(QStringLiteral("a precision is 0 to %1 decimals, not %2")
                        .arg(MaxUnitPrecision)
                        .arg(decimals));
    return decimals;
}

void DecodeUnits(SimDrawing& drawing, const JsonEntry& units)
{
    const JsonEntry distance = units.Member("distance");
    distance.Guard([&] { drawing.SetDistanceUnits(distance.Int32()); });
    const JsonEntry angle = units.Member("angle");
    angle.Guard([&] { drawing.SetAngleUnits(angle.Int32()); });
    // The fallbacks are read from the drawing after its units are set, so a file without
    // precisions keeps whatever the drawing has under the new units.
    drawing.SetDistancePrecision(
        Precision(units, "distancePrecision", drawing.DistancePrecision()));
    drawing.SetAnglePrecision(Precision(units, "anglePrecision", drawing.AnglePrecision()));
}

void DecodeWindow(SimDrawing& drawing, const JsonEntry& window)
{
    const JsonEntry state = window.Member("state");
    // The code is checked here, at the state entry, so that SetGeometry gets only one of the three
    // known states. Width and height may be zero but not negative.
    const std::int32_t code = state.Int32();
    if (code != window_state::Normal && code != window_state::Minimized &&
        code != window_state::Maximized)
        state.Fail(QStringLiteral("%1 is no window state").arg(code));
    drawing.Window().SetGeometry(code, NotNegative(window.Member("width")),
                                 NotNegative(window.Member("height")));
}

void DecodePatterns(SimDrawing& drawing, const JsonEntry& patterns)
{
    for (const JsonEntry& entry : patterns.Items()) {
        std::vector<double> dashes;
        for (const JsonEntry& dash : entry.Member("dashes").Items())
            dashes.push_back(NotNegative(dash));
        // A pattern without an end gap is valid and gets 0.0.
        const double endGap = entry.Has("endGap") ? NotNegative(entry.Member("endGap")) : 0.0;
        const QString name = entry.Member("name").Text();
        // The dashes can be moved out because the vector is made anew for each pattern, so nothing
        // carries over to the next one.
        entry.Guard([&] { drawing.AddDashPattern(name, std::move(dashes), endGap); });
    }
}

void DecodeStyles(SimDrawing& drawing, const JsonEntry& styles)
{
    for (const JsonEntry& entry : styles.Items()) {
        const QString name = entry.Member("name").Text();
        const std::int32_t color = entry.Member("color").Int32();
        const double width = NotNegative(entry.Member("width"));
        const JsonEntry patternEntry = entry.Member("pattern");
        const QString patternName = patternEntry.Text();
        const auto pattern = drawing.FindDashPattern(patternName);
        // An empty name stands for a style without a pattern and leaves the pointer null. Any
        // other name must be found by now, which is why DecodeDrawing reads the patterns before
        // the styles.
        if (!patternName.isEmpty() && !pattern)
            patternEntry.Fail(
                QStringLiteral("the drawing has no dash pattern \"%1\"").arg(patternName));
        const bool modifiable = entry.Member("modifiable").Flag();
        entry.Guard([&] {
            // A style the new drawing already has is changed in place instead of being added a
            // second time under the same name. This branch takes the pattern object, while
            // AddLinearStyle takes its name.
            if (const auto existing = drawing.FindLinearStyle(name)) {
                existing->SetNameAndModifiable(name, modifiable);
                existing->SetValues(color, width, pattern);
            } else {
                drawing.AddLinearStyle(name, color, width, patternName, modifiable);
            }
        });
    }
}

// Every whole number in an object's links names another object of the drawing.
void CheckReferences(const JsonEntry& entry, const SimDrawing& drawing)
{
    // The walk goes down through arrays and objects until it meets whole numbers; other values,
    // such as text or fractions, pass unchecked. For links like {"7": {"a": [12, 15]}}, the entry
    // under "7" leads to checks of 12 and 15, and a missing 15 fails at that very array item.
    const nlohmann::json& value = entry.Value();
    if (value.is_number_integer()) {
        const std::int64_t id = entry.Int64();
        if (!drawing.ObjectById(id))
            entry.Fail(QStringLiteral("no drawing object has the id %1").arg(id));
    } else if (value.is_array()) {
        for (const JsonEntry& item : entry.Items())
            CheckReferences(item, drawing);
    } else if (value.is_object()) {
        for (const auto& [key, member] : entry.Members())
            CheckReferences(member, drawing);
    }
}

void DecodeLinks(SimDrawing& drawing, const JsonEntry& links)
{
    const ObjectLookup lookup = [&drawing](std::int64_t id) { return drawing.ObjectById(id); };
    for (const auto& [key, entry] : links.Members()) {
        bool numeric = false;
        // JSON keys are text, so the owner's id has to be parsed. A key that is no number, such as
        // "x7", clears the flag and is reported like an id no object has.
        const std::int64_t id = key.toLongLong(&numeric);
        const auto object = numeric ? drawing.ObjectById(id) : nullptr;
        if (!object)
            entry.Fail(QStringLiteral("no drawing object has the id \"%1\"").arg(key));
        // All ids are checked before ReadLinks touches the object, so an unknown id is reported at
        // its own place and not from inside the object.
        CheckReferences(entry, drawing);
        const nlohmann::json& value = entry.Value();
        entry.Guard([&] { object->ReadLinks(value, lookup); });
    }
}

void DecodeSheet(SimDrawing& drawing, SimSheet& sheet, const JsonEntry& entry)
{
    sheet.SetName(entry.Member("name").Text());
    const JsonEntry size = entry.Member("size");
    sheet.Setup().Assign(size.Member("code").Int32(), Positive(size.Member("width")),
                         Positive(size.Member("height")));
    // Links are read once every sheet's objects exist, so a label may report an object of any
    // sheet.
    const JsonEntry objects = entry.Member("objects");
    // The ids of the file are kept because the links and the host's represented objects find their
    // objects by them. Appending in list order also restores the display order.
    for (auto& object : ReadObjects(drawing, objects.Value(), nullptr, ObjectIds::Keep))
        sheet.Append(std::move(object));
}

// An arrow keeps what it was attached to after that was deleted (the undo steps hold it, so
// an undo can give it back), but the file holds only the sheets' objects: a link to any other
// could not be read back, and the whole file would be refused.
void DropLinksOffTheSheets(const SimDrawing& drawing, nlohmann::json& links)
{
    // The levels are the owner's id, the kind of link and the list of ids. For example, [12, 15]
    // becomes [12] when 15 is no longer on a sheet. A list that loses all its ids stays as an
    // empty array, and a value that is not an array is left as it is.
    for (auto& [owner, own] : links.items()) {
        for (auto& [kind, ids] : own.items()) {
            if (!ids.is_array())
                continue;
            nlohmann::json kept = nlohmann::json::array();
            for (const auto& id : ids) {
                const auto target =
                    id.is_number_integer() ? drawing.ObjectById(id.get<std::int64_t>()) : nullptr;
                if (target && target->IsOnSheet())
                    kept.push_back(id);
            }
            ids = std::move(kept);
        }
    }
}

} // namespace

void EncodeDrawing(const SimDrawing& drawing, nlohmann::json& entry, StreamedArrays& streamed)
{
    const SimWindow& window = drawing.Window();
    entry = {
        {"name", Text(drawing.Name())},
        {"readOnly", drawing.IsReadOnly()},
        {"units",
         {{"distance", drawing.DistanceUnitEntry().code},
          {"distancePrecision", drawing.DistancePrecision()},
          {"angle", drawing.AngleUnits()},
          {"anglePrecision", drawing.AnglePrecision()}}},
        {"healTolerance", drawing.HealTolerance()},
        {"window",
         {{"state", window.State()},
          {"width", window.PixelWidth()},
          {"height", window.PixelHeight()}}},
        {"activeSheet", ActiveSheetIndex(drawing)},
        {"dashPatterns", EncodePatterns(drawing)},
        {"linearStyles", EncodeStyles(drawing)},
    };
    auto sheets = nlohmann::json::array();
    for (const auto& sheet : drawing.Sheets()) {
        const SimSheetSetup& setup = sheet->Setup();
        sheets.push_back(
            {{"name", Text(sheet->Name())},
             {"size",
              {{"code", setup.SizeCode()}, {"width", setup.Width()}, {"height", setup.Height()}}},
             {"objects", nlohmann::json::array()}});
    }
    // The array of sheets is complete before pointers to its elements are handed out below. Adding
    // a sheet later could move the elements and leave those pointers dangling.
    entry["sheets"] = std::move(sheets);
    // The links are complete by the time they are written: they come after the sheets.
    nlohmann::json* links = &entry["links"];
    *links = nlohmann::json::object();
    for (std::size_t i = 0; i < drawing.Sheets().size(); ++i) {
        const auto& objects = drawing.Sheets()[i]->Objects().Items();
        const bool last = i + 1 == drawing.Sheets().size();
        // Each sheet queues a producer that makes one object per call. A sheet with two objects
        // returns true twice and then false. The position lives in the lambda, hence mutable, and
        // the objects are captured by reference.
        streamed.emplace_back(&entry["sheets"][i]["objects"],
                              [&drawing, &objects, links, last,
                               next = std::size_t{0}](nlohmann::json& object) mutable {
                                  if (next == objects.size()) {
                                      // The links can be filtered only when all sheets have added
                                      // theirs, so this step belongs to the last sheet's producer
                                      // and relies on the producers running in the order they were
                                      // queued.
                                      if (last)
                                          DropLinksOffTheSheets(drawing, *links);
                                      return false;
                                  }
                                  const SimDrawingObject& source = *objects[next++];
                                  object = EncodeObject(source);
                                  EncodeLinks(source, *links);
                                  return true;
                              });
    }
}

std::shared_ptr<SimDrawing> DecodeDrawing(const JsonEntry& entry)
{
    auto drawing = SimDrawing::New();
    drawing->SetName(entry.TextOr("name", QString()));
    DecodeUnits(*drawing, entry.Member("units"));
    // Without this entry the drawing keeps the tolerance it was created with.
    if (const auto tolerance = entry.OptionalMember("healTolerance"))
        tolerance->Guard([&] { drawing->SetHealTolerance(NotNegative(*tolerance)); });
    if (const auto window = entry.OptionalMember("window"))
        DecodeWindow(*drawing, *window);
    if (const auto patterns = entry.OptionalMember("dashPatterns"))
        DecodePatterns(*drawing, *patterns);
    if (const auto styles = entry.OptionalMember("linearStyles"))
        DecodeStyles(*drawing, *styles);

    const JsonEntry sheets = entry.Member("sheets");
    const std::vector<JsonEntry> sheetEntries = sheets.Items();
    if (sheetEntries.empty())
        sheets.Fail(QStringLiteral("a drawing has at least one sheet"));
    for (std::size_t i = 0; i < sheetEntries.size(); ++i) {
        // A new drawing comes with its first sheet.
        SimSheet& sheet = i == 0 ? *drawing->Sheets().front() : drawing->AddSheet(QString());
        DecodeSheet(*drawing, sheet, sheetEntries[i]);
    }
    // Links wait until the loop above has filled all sheets, since an object may refer to one on a
    // later sheet.
    if (const auto links = entry.OptionalMember("links"))
        DecodeLinks(*drawing, *links);

    if (const auto active = entry.OptionalMember("activeSheet")) {
        // Indexes count from zero: with three sheets, 0 to 2 are accepted and 3 is refused.
        const std::int32_t index = active->Int32();
        if (index < 0 || static_cast<std::size_t>(index) >= sheetEntries.size())
            active->Fail(QStringLiteral("the drawing has no sheet %1").arg(index));
        drawing->SetActiveSheet(static_cast<std::size_t>(index));
    }
    // This comes last, so all the changes above are made while the drawing has not yet been given
    // the file's read-only state.
    drawing->SetReadOnly(entry.FlagOr("readOnly", false));
    return drawing;
}

} // namespace ct380::sim
