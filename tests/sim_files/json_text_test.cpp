// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/files/json_text.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ct380::testing {
namespace {

// The samples are the saver's own text. Written again from their parsed values, in parts of
// any size and with the represented objects made only while the text is written, they come out
// the same to the byte: the parts are cut where nothing written is taken back.
TEST(JsonTextParts, SamplesComeOutTheSameInPartsOfAnySize)
{
    for (const char* name :
         {"unit-operations.pfd.json", "drawing-imperial.pfd.json", "feed-preparation.pfd.json"}) {
        const QByteArray sample = ReadBytes(SamplePath(QString::fromLatin1(name)));
        for (const std::size_t partSize : {std::size_t{1}, std::size_t{80}, std::size_t{4096}}) {
            SCOPED_TRACE(std::string(name) + " in parts of " + std::to_string(partSize));
            nlohmann::json document = nlohmann::json::parse(sample.begin(), sample.end());
            nlohmann::json& objects = document["diagram"]["representedObjects"];
            std::vector<nlohmann::json> entries = objects.get<std::vector<nlohmann::json>>();
            objects = nlohmann::json::array();
            sim::StreamedArrays streamed;
            streamed.emplace_back(&objects,
                                  [&, next = std::size_t{0}](nlohmann::json& entry) mutable {
                                      if (next == entries.size())
                                          return false;
                                      entry = entries[next++];
                                      return true;
                                  });
            std::string text;
            std::size_t parts = 0;
            sim::WriteJsonText(
                document, std::move(streamed),
                [&](std::string_view part) {
                    text += part;
                    ++parts;
                },
                partSize);

            EXPECT_EQ(text, sample.toStdString());
            EXPECT_GT(parts, partSize < std::size_t(sample.size()) ? 1u : 0u);
        }
    }
}

} // namespace
} // namespace ct380::testing
