// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/files/diagram_file_errors.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace ct380::testing {
namespace {

// Gives the loader spoiled copies of one sample diagram and checks that it refuses them with the
// right error at the right place, leaving the host unchanged. Tests of wrong values take a fresh
// BaseDocument, break it, and pass the result of Text to ExpectRefused, which writes, loads and
// compares. Tests of syntax build the bytes themselves, since a parsed document cannot hold such
// errors. Many expected places contain fixed indexes into the sample, so a change to its layout
// can break these tests.
constexpr const char* BaseSample = "feed-preparation.pfd.json";

// Parses the file again on each call, so a caller may spoil its copy without touching the next
// one.
nlohmann::json BaseDocument()
{
    const QByteArray bytes = ReadBytes(SamplePath(QString::fromLatin1(BaseSample)));
    return nlohmann::json::parse(bytes.begin(), bytes.end());
}

// The members come out sorted by name and indented by two, so lines and columns need not match
// those of the sample file. Tests that count lines in the sample read its bytes instead.
QByteArray Text(const nlohmann::json& document)
{
    return QByteArray::fromStdString(document.dump(2));
}

// The first object that has links to other objects, and those links.
std::pair<std::string, nlohmann::json*> FirstLinks(nlohmann::json& document)
{
    // Members are kept in the order of their names as text, so "10" comes before "9" and the first
    // entry need not have the lowest id. There must be at least one entry. The returned pointer
    // leads into the document and is good only while that document and the entry exist.
    auto& links = document.at("drawing").at("links");
    return {links.begin().key(), &links.begin().value()};
}

// Every bad file starts from a diagram the host already shows, under the same identifier, so
// a load that went part of the way would show up as a changed or replaced diagram.
class MalformedFile : public FilesFixture {
protected:
    MalformedFile() { sim::LoadDiagramFile(host(), SamplePath(QString::fromLatin1(BaseSample))); }

    // Loads the text and checks the error and that the host is as it was.
    void ExpectRefused(const QByteArray& text, const QString& place)
    {
        const QString path = TempPath(QStringLiteral("bad.pfd.json"));
        WriteBytes(path, text);
        // Taken after the file is written and just before the load, so only the load can make a
        // difference. Tests that call this in a loop keep one host, and each case relies on the
        // one before it having left the host alone.
        const HostState before = StateOf(host());
        const ComError error = ErrorOf([&] { sim::LoadDiagramFile(host(), path); });
        EXPECT_EQ(error.Number(), error_number::InvalidFileFormat);
        EXPECT_TRUE(error.Description().contains(path)) << error.Description().toStdString();
        // A plain search for a piece of text, so a caller may give just the end of a path when the
        // part before it depends on the sample.
        EXPECT_TRUE(error.Description().contains(place)) << error.Description().toStdString();
        EXPECT_TRUE(StateOf(host()) == before);
    }
};

TEST_F(MalformedFile, BadJsonNamesTheLineAndColumn)
{
    const QByteArray text = "{\n"
                            "  \"format\": \"ct380-pfd-diagram\",\n"
                            "  \"version\": 1,\n"
                            "  \"drawing\": {\"units\": {\"distance\": 2 \"angle\": 1}}\n"
                            "}\n";
    // Reading stops at the end of the string that should have been a comma.
    ExpectRefused(text, QStringLiteral("line 4, column 45"));
}

TEST_F(MalformedFile, TruncatedFileSaysItEndsEarly)
{
    const QByteArray whole = ReadBytes(SamplePath(QString::fromLatin1(BaseSample)));
    const QByteArray cut = whole.left(whole.size() / 2);
    const int lines = static_cast<int>(cut.count('\n')) + 1;
    ExpectRefused(cut, QStringLiteral("line %1,").arg(lines));
    ExpectRefused(cut, QStringLiteral("ends before the diagram does"));
}

TEST_F(MalformedFile, EntriesThatAreWrongNameTheirPath)
{
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        QString place;
    };
    const std::vector<Case> cases{
        {"a represented object on an object that does not exist",
         [](nlohmann::json& d) { d["diagram"]["representedObjects"][2]["graphic"] = 99999; },
         QStringLiteral("/diagram/representedObjects/2/graphic: no drawing object has the id "
                        "99999")},
        {"a label attached to an object that does not exist",
         [](nlohmann::json& d) { (*FirstLinks(d).second)["attached"][0] = 99999; },
         QStringLiteral("/attached/0: no drawing object has the id 99999")},
        {"links of an object that does not exist",
         [](nlohmann::json& d) {
             // Assigning to a key that is not there adds it, so the good links stay and one entry
             // for an unknown object joins them.
             d["drawing"]["links"]["88888"] = {{"attached", {}}};
         },
         QStringLiteral("/drawing/links/88888")},
        {"a kind that is not a number",
         [](nlohmann::json& d) { d["diagram"]["representedObjects"][0]["kind"] = "2"; },
         QStringLiteral("/diagram/representedObjects/0/kind: expected a whole number")},
        {"a missing identifier", [](nlohmann::json& d) { d["diagram"].erase("identifier"); },
         QStringLiteral("/diagram: the member \"identifier\" is missing")},
        {"a drawing object of no known kind",
         [](nlohmann::json& d) { d["drawing"]["sheets"][0]["objects"][1]["kind"] = "Hexagon"; },
         QStringLiteral("/drawing/sheets/0/objects/1/kind: unknown kind \"Hexagon\"")},
        {"a width that is not above zero",
         [](nlohmann::json& d) {
             // Every rectangle directly on the sheet is spoiled, yet the expected place names
             // object 0. The sample must therefore start with a rectangle, and the loader must
             // report that one.
             for (auto& object : d["drawing"]["sheets"][0]["objects"])
                 if (object["kind"] == "Rectangle")
                     object["state"]["width"] = -1.0;
         },
         QStringLiteral("/drawing/sheets/0/objects/0/state/width: ")},
        {"two objects with one id",
         [](nlohmann::json& d) { d["drawing"]["sheets"][0]["objects"][1]["id"] = 1; },
         QStringLiteral("/drawing/sheets/0/objects/1/id: ")},
        {"a distance unit the engine does not have",
         [](nlohmann::json& d) { d["drawing"]["units"]["distance"] = 999; },
         QStringLiteral("/drawing/units/distance")},
        {"another format", [](nlohmann::json& d) { d["format"] = "something-else"; },
         QStringLiteral("/format: this is no diagram file")},
        {"a later version of the format", [](nlohmann::json& d) { d["version"] = 2; },
         QStringLiteral("/version: this host reads versions 1 to 1")},
        {"a label that reports an object the diagram does not represent",
         [](nlohmann::json& d) {
             auto& represented = d["diagram"]["representedObjects"];
             std::set<std::int64_t> graphics;
             for (const auto& object : represented)
                 graphics.insert(object["graphic"].get<std::int64_t>());
             // Finds the first object on the sheet that no represented object uses as its graphic;
             // 0 means none found yet. With objects 1, 2 and 3 and graphics 1 and 3, it ends as 2.
             // The id is real, so the load cannot fail merely because the object is missing.
             std::int64_t plain = 0;
             for (const auto& object : d["drawing"]["sheets"][0]["objects"])
                 if (plain == 0 && !graphics.contains(object["id"].get<std::int64_t>()))
                     plain = object["id"].get<std::int64_t>();
             // The check for the member matters, because operator[] would otherwise add one to
             // objects that are no labels.
             for (auto& object : represented)
                 if (object.contains("labelled"))
                     object["labelled"] = plain;
         },
         QStringLiteral("/labelled: the object a label reports must be represented")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json document = BaseDocument();
        c.spoil(document);
        ExpectRefused(Text(document), c.place);
    }
}

// Whole numbers are read through one checked conversion: a value that does not fit the member
// is refused where it is, never cut to fit.
TEST_F(MalformedFile, NumbersThatDoNotFitTheirMemberAreRefusedThere)
{
    struct Case {
        const char* member;
        nlohmann::json value;
        const char* message;
    };
    const std::string box = "/drawing/sheets/0/objects/1";
    const std::string stream = "/drawing/sheets/0/objects/6/members/0";
    // Several values would turn into acceptable ones if they were cut to fit: 4294967551 is 2^32 +
    // 255 and would leave 255 in 32 bits, while 65536 would leave 0 in 16 bits. Values such as
    // 1e10 are parsed as floating point and refused as no whole number before any range matters.
    // An alignment of 3 fits its type and is refused by the property itself.
    const std::vector<Case> cases{
        {"/id", 1.5, "expected a whole number, found 1.5"},
        {"/id", 0, "an id is a whole number above zero, not 0"},
        {"/id", 1e19, "expected a whole number, found 1e+19"},
        {"/id", 18446744073709551615u, "18446744073709551615 is outside"},
        {"/state/edit/color", 4294967551, "4294967551 is outside -2147483648 to 2147483647"},
        {"/state/fill/color", 1e10, "expected a whole number, found 10000000000.0"},
        {"/state/edit/paragraphAlignment", 65536, "65536 is outside -32768 to 32767"},
        {"/state/edit/paragraphAlignment", 3, "Invalid property value: paragraph alignment 3"},
        {"/state/widthLock", 4294967296, "4294967296 is outside"},
        {"/state/margins/2", -0.001, "Invalid property value: a margin cannot be negative"},
        {"/state/origin/0", 1e300, "1e+300 is larger than any drawing holds"},
        {"/state/width", 1e10, "10000000000.0 is larger than any drawing holds"},
        {"/state/edit/bold", 1, "expected true or false, found 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + c.value.dump());
        nlohmann::json document = BaseDocument();
        const nlohmann::json::json_pointer pointer(box + c.member);
        // Assigning through a pointer would create a missing member, and the case would then spoil
        // something the sample never had. This stops the test instead.
        ASSERT_TRUE(document.contains(pointer));
        document[pointer] = c.value;
        ExpectRefused(Text(document), QString::fromStdString(box + c.member + ": ") +
                                          QString::fromLatin1(c.message));
    }
    nlohmann::json document = BaseDocument();
    // One below the lowest 32-bit value, inside a member of a group, so the place must carry the
    // path through the group as well.
    document[nlohmann::json::json_pointer(stream + "/state/style/color")] = -2147483649;
    ExpectRefused(Text(document), QString::fromStdString(stream + "/state/style/color: "));
    document = BaseDocument();
    document[nlohmann::json::json_pointer(stream + "/state/segments/0/1/1")] = "0.1";
    ExpectRefused(Text(document),
                  QString::fromStdString(stream + "/state/segments/0/1/1: "
                                                  "expected a number, found string"));
}

// The text is one JSON value before it is a diagram; a number beyond a double is refused by the
// parser at its place, as a syntax error is.
TEST_F(MalformedFile, NumberTooLargeForADoubleIsMalformedAtItsPlace)
{
    // The largest double is about 1.8e308. The text has five characters, and column 5 is the last
    // of them.
    ExpectRefused("1e309", QStringLiteral("line 1, column 5: number overflow parsing '1e309'"));
    ExpectRefused("{\n  \"format\": -1e400\n}\n", QStringLiteral("line 2, column "));
}

TEST_F(MalformedFile, TextNestedDeeperThanAnyDiagramIsRefusedWhereItGoesTooDeep)
{
    // The opening text takes six columns and its brace is the first level, so bracket n stands in
    // column 6 + n at level n + 1. Level 101 is the first beyond 100, which makes n 100 and the
    // column 106.
    const QByteArray text = "{\"a\": " + QByteArray(200, '[') + QByteArray(200, ']') + "}";
    ExpectRefused(text, QStringLiteral("line 1, column 106: values are nested more than 100 deep"));
}

// The library's own parser keeps the last of two members of one name, so a file given one twice
// would load as whichever came last.
TEST_F(MalformedFile, AMemberGivenTwiceIsRefusedNamingItAndItsObject)
{
    QByteArray sample = Text(BaseDocument());
    const QByteArray identifier = "\"identifier\": ";
    ASSERT_TRUE(sample.contains(identifier));
    // Only the first occurrence is changed, and it must be the diagram's own member. The new text
    // ends with the same name again, so the original value follows the second one.
    sample.replace(sample.indexOf(identifier), identifier.size(),
                   identifier + "\"DGM-OTHER\",\n    " + identifier);
    ExpectRefused(sample, QStringLiteral("at /diagram: the member \"identifier\" is given twice"));

    // The same value given twice is refused too. Places are JSON pointers, in which the slash of
    // "a/b" is written ~1, while the member's name is quoted as it stands.
    const std::pair<QByteArray, QString> cases[] = {
        {"{\"format\": \"a\", \"version\": 1, \"format\": \"a\"}",
         QStringLiteral("at /: the member \"format\" is given twice")},
        {"{\"drawing\": {\"sheets\": [{}, {\"id\": 1, \"id\": 1}]}}",
         QStringLiteral("at /drawing/sheets/1: the member \"id\" is given twice")},
        {"{\"a/b\": [[{\"x~\": null, \"x~\": null}]]}",
         QStringLiteral("at /a~1b/0/0: the member \"x~\" is given twice")},
    };
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(text.toStdString());
        ExpectRefused(text, place);
    }
}

// The library's parser stops at a NUL byte as at the end of the text.
TEST_F(MalformedFile, BytesAfterTheDocumentAreRefusedWhateverTheyAre)
{
    const QByteArray sample = ReadBytes(SamplePath(QString::fromLatin1(BaseSample)));
    // The sample ends with a newline, so whatever is appended starts in column 1 of the line after
    // it.
    const int lastLine = static_cast<int>(sample.count('\n')) + 1;
    // Built from a count and a character, because a QByteArray made from the literal "\0" would
    // end at the NUL and be empty.
    const QByteArray nul(1, '\0');
    // Blanks after the document are allowed: in the third case the two spaces are passed over and
    // the NUL in column 3 is reported.
    const std::pair<QByteArray, QString> cases[] = {
        {sample + nul, QStringLiteral("line %1, column 1: the file goes on").arg(lastLine)},
        {sample + nul + "{\"format\": 2}",
         QStringLiteral("line %1, column 1: the file goes on").arg(lastLine)},
        {sample + "  " + nul + nul,
         QStringLiteral("line %1, column 3: the file goes on").arg(lastLine)},
        {sample + "}", QStringLiteral("line %1, column 1: ").arg(lastLine)},
    };
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(place.toStdString());
        ExpectRefused(text, place);
    }
}

// Does without ExpectRefused, which would create the file and expect another error number.
// TempPath only builds the name.
TEST_F(MalformedFile, MissingFileIsNotFound)
{
    const QString path = TempPath(QStringLiteral("missing.pfd.json"));
    const HostState before = StateOf(host());
    const ComError error = ErrorOf([&] { sim::LoadDiagramFile(host(), path); });
    EXPECT_EQ(error.Number(), error_number::FileNotFound);
    EXPECT_TRUE(error.Description().contains(path));
    EXPECT_TRUE(StateOf(host()) == before);
}

} // namespace
} // namespace ct380::testing
