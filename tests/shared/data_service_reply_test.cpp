// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "shared/data_service_xml.h"
#include <CT380DUDeveviduze/host/com_error.h>

#include <gtest/gtest.h>

#include <optional>

namespace ct380 {
namespace {

// The error a reply raises, or nothing when it reads.
std::optional<ComError> ErrorOf(const QString& reply)
{
    try {
        // Constructing the reply is what parses it. The braces matter: with parentheses this line
        // would declare a variable named reply and parse nothing.
        DataServiceReply{reply};
    } catch (const ComError& error) {
        // Only ComError is turned into a result; an exception of another type leaves the function
        // and fails the test.
        return error;
    }
    return std::nullopt;
}

// One reply that must not be read, with the parts of the error text expected for it.
struct Malformed {
    const char* what;
    QString reply;
    // Where reading stopped and what the reader says, as the error names them.
    QString place;
    // May be empty where the wording is left open; every text contains the empty string, so the
    // check then passes.
    QString why;
};

TEST(DataServiceReply, EveryMalformedReplyIsRefusedNamingThePlace)
{
    const Malformed cases[] = {
        {"a reference to NUL", QStringLiteral("<R A=\"a&#0;b\"/>"), "line 1, column 11",
         "character reference"},
        {"a reference to U+FFFE", QStringLiteral("<R A=\"&#xFFFE;\"/>"), "line 1, column",
         "character reference"},
        {"U+0001 as it stands", QStringLiteral("<R A=\"a") + QChar(0x1) + QStringLiteral("\"/>"),
         "line 1, column 8", "U+0001"},
        {"U+FFFE as it stands", QStringLiteral("<R A=\"a") + QChar(0xFFFE) + QStringLiteral("\"/>"),
         "line 1, column 8", "U+FFFE"},
        {"a NUL inside the tag",
         QStringLiteral("<R A=\"1\" B") + QChar::Null + QStringLiteral("=\"2\"/>"),
         "line 1, column 11", "U+0000"},
        {"an unpaired surrogate",
         QStringLiteral("<R\nA=\"") + QChar(0xD800) + QStringLiteral("\"/>"), "line 2, column 4",
         "the character U+D800, which XML cannot carry"},
        {"an attribute given twice", QStringLiteral("<R A=\"1\" A=\"2\"/>"), "line 1, column 16",
         "redefined"},
        {"a raw '<' in a value", QStringLiteral("<R A=\"<\"/>"), "line 1, column 7", "'<'"},
        {"a bare '&'", QStringLiteral("<R A=\"a & b\"/>"), "line 1, column", ""},
        {"two roots", QStringLiteral("<R/><R/>"), "line 1, column 8", "Extra content"},
        {"text after the root", QStringLiteral("<R A=\"1\"/>\nx"), "line 2, column 1",
         "Extra content"},
        {"an entity nobody declared", QStringLiteral("<R A=\"&e;\"/>"), "line 1, column", "'e'"},
        {"an unclosed root", QStringLiteral("<R><S/>"), "line 1, column", ""},
        {"no root at all", QString(), "line 1, column", ""},
        {"a declaration after the start", QStringLiteral(" <?xml version=\"1.0\"?><R/>"),
         "line 1, column", ""},
        {"a character no name has", QStringLiteral("<R A$=\"1\"/>"), "line 1, column",
         "the name \"A$\" is not made of ASCII"},
        {"a name beyond ASCII", QStringLiteral("<R \u00c4=\"1\"/>"), "line 1, column",
         "the name \"\u00c4\""},
        {"a processing instruction's name", QStringLiteral("<R/><?p$ x?>"), "line 1, column", "p$"},
        {"a document type declaration", QStringLiteral("<!DOCTYPE R><R A=\"1\"/>"),
         "line 1, column 12", "document type declaration"},
        {"a document type declaration with entities and defaults",
         QStringLiteral("<!DOCTYPE R [<!ENTITY e \"x\"><!ATTLIST R B CDATA \"d\">]><R A=\"&e;\"/>"),
         "line 1, column", "document type declaration"},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.what);
        const auto error = ErrorOf(c.reply);
        // Has to stop the test here, since the lines below read the error.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Number(), error_number::ApplicationDefined);
        const QString description = error->Description();
        // Compared as a beginning, because the reader's reason follows the place in the same text.
        EXPECT_TRUE(description.startsWith(QStringLiteral("The data service answered with no "
                                                          "readable XML (") +
                                           c.place))
            << description.toStdString();
        EXPECT_TRUE(description.contains(c.why)) << description.toStdString();
    }
}

TEST(DataServiceReply, AWellFormedReplyReadsItsRootsAttributesAsXmlHasThem)
{
    // The inner element has an attribute A too, and the comments, text, CDATA and closing
    // instruction surround the root's own data; none of them may change what is read from the
    // root.
    const DataServiceReply reply(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- answer -->\n"
        "<R A='&amp;&lt;&gt;&quot;&apos;&#x41;&#66;' B=\"a\tb\nc\" C=\"&#9;&#10;\" "
        "D=\"\" p:E=\"\U0001F600\"><S A=\"inner\"/>text<![CDATA[<&>]]></R>\n<?done?>"));
    // The last two references are numeric, hexadecimal 41 for "A" and decimal 66 for "B".
    EXPECT_EQ(reply.Text("A"), QStringLiteral("&<>\"'AB"));
    // Attribute values are normalised: a literal tab or line feed is a blank, a reference not.
    EXPECT_EQ(reply.Text("B"), QStringLiteral("a b c"));
    EXPECT_EQ(reply.Text("C"), QStringLiteral("\t\n"));
    // Has() tells an attribute that is present but empty from one that is missing; Text() answers
    // an empty string for both.
    EXPECT_TRUE(reply.Has("D"));
    EXPECT_EQ(reply.Required("D"), QString());
    // No namespace is declared for the prefix, and the attribute is found under its name as
    // written.
    EXPECT_EQ(reply.Text("p:E"), QStringLiteral("\U0001F600"));
    EXPECT_FALSE(reply.Has("F"));
    EXPECT_EQ(reply.Text("F"), QString());
    try {
        // Required() accepts the empty D but raises an error for the missing F. Reaching the next
        // line means that it did not, so the failure is recorded there.
        reply.Required("F");
        ADD_FAILURE() << "a missing attribute was required without an error";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Number(), error_number::InvalidUseOfNull);
    }
}

} // namespace
} // namespace ct380
