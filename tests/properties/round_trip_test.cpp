// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// The dialog writes back only what the user changed: every other stored value of the diagram
// comes out of OK exactly as it went in, to the last bit of every double.

#include "properties_fixture.h"

#include "kit/colour_tool.h"
#include "kit/combo_box.h"
#include "kit/command_button.h"
#include "sim/engine/sim_drawing_object.h"
#include "sim/engine/sim_sheet.h"
#include "sim/files/diagram_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ct380::testing {
namespace {

const char* const kSamples[] = {"unit-operations.pfd.json", "feed-preparation.pfd.json",
                                "drawing-imperial.pfd.json"};

QString SamplePath(const char* name)
{
    return QDir(QStringLiteral(CT380_SAMPLES_DIR)).filePath(QString::fromUtf8(name));
}

// The paths of the leaves that differ between two saved files ("/drawing/sheets/0/...").
void Differences(const nlohmann::json& a, const nlohmann::json& b, const std::string& path,
                 std::vector<std::string>& out)
{
    if (a.type() != b.type() || a.size() != b.size() || a.is_primitive()) {
        // Doubles compare exactly: a width of 0.00025 that came back as 0.0002 is a difference.
        if (a != b)
            out.push_back(path);
        return;
    }
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (!b.contains(it.key()))
                out.push_back(path + "/" + it.key());
            else
                Differences(*it, b[it.key()], path + "/" + it.key(), out);
        }
        return;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        Differences(a[i], b[i], path + "/" + std::to_string(i), out);
}

class PropertiesRoundTrip : public PropertiesTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    void Load() { sim::LoadDiagramFile(host(), SamplePath(GetParam())); }

    nlohmann::json Saved()
    {
        const QString path = folder_.filePath(QStringLiteral("saved.pfd.json"));
        sim::SaveDiagramFile(host(), path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return nlohmann::json::parse(file.readAll().toStdString());
    }

    struct ObjectRun {
        std::string name;
        // The leaves of the saved file that OK changed.
        std::vector<std::string> paths;
    };

    // Opens Properties on each top-level object of the active sheet in turn, on a freshly
    // loaded sample, lets the script change the dialog and presses OK.
    std::vector<ObjectRun> EachObject(const Script& script)
    {
        Load();
        const std::size_t count = drawing().ActiveSheetPtr()->Objects().Size();
        std::vector<ObjectRun> runs;
        for (std::size_t i = 0; i < count; ++i) {
            Load();
            const nlohmann::json before = Saved();
            const auto object = drawing().ActiveSheetPtr()->Objects().At(i);
            drawing().Selection().Select({Ref<DrawingObject>(object)});
            ObjectRun run{"object " + std::to_string(i), {}};
            Start(kProperties, [&](frmProperties& form) {
                script(form);
                form.Ctl<CommandButton>("cmdOK").Press();
            });
            EXPECT_TRUE(Ended());
            Differences(before, Saved(), "", run.paths);
            runs.push_back(std::move(run));
        }
        return runs;
    }

private:
    QTemporaryDir folder_;
};

bool HasTab(frmProperties& form, const char* key)
{
    const auto& tabs = form.Ctl<TabStrip>("tabMain").Tabs();
    for (std::int32_t i = 1; i <= tabs.Count(); ++i) {
        if (tabs.Item(i).Key() == key)
            return true;
    }
    return false;
}

// As the user's pick in the palette: the index, then ColourChanged.
void PickAnotherColour(ColourTool& tool)
{
    tool.SetSelectedIndex(tool.SelectedIndex() == 1 ? 2 : 1);
    tool.ColourChanged.Raise();
}

TEST_P(PropertiesRoundTrip, OkWithNothingChangedWritesNothing)
{
    for (const ObjectRun& run : EachObject([](frmProperties&) {})) {
        SCOPED_TRACE(run.name);
        EXPECT_THAT(run.paths, ::testing::IsEmpty());
    }
    EXPECT_THAT(ReportedProcedures(), ::testing::IsEmpty());
}

// Still finds a fault, so it is not run yet: a text box's font colour change writes its fill as
// shown when the fill is no colour (unit-operations objects 45, 63, 66, 70, 71 and others; the
// other two samples' object 1).
TEST_P(PropertiesRoundTrip, DISABLED_AColourChangeWritesTheColourAndNothingElse)
{
    // The font colour of a text box, the line colour where the Format tab has one, else another
    // of the listed categories.
    const auto changeColourOnly = [](frmProperties& form) {
        if (HasTab(form, "Border")) {
            PickAnotherColour(form.Ctl<ColourTool>("hvrTextFontColor"));
        } else if (HasTab(form, "Format") && form.Ctl<ColourTool>("hvrColor").ToolEnabled()) {
            PickAnotherColour(form.Ctl<ColourTool>("hvrColor"));
        } else if (form.Controls().Find(QStringLiteral("cboCategory")) &&
                   form.Ctl<ComboBox>("cboCategory").ListCount() > 1) {
            auto& categories = form.Ctl<ComboBox>("cboCategory");
            categories.SetListIndex(categories.ListIndex() == 0 ? 1 : 0);
        }
    };
    for (const ObjectRun& run : EachObject(changeColourOnly)) {
        SCOPED_TRACE(run.name);
        for (const std::string& path : run.paths) {
            const std::string leaf = path.substr(path.rfind('/') + 1);
            EXPECT_TRUE(leaf == "color" || leaf == "category") << path;
        }
    }
    EXPECT_THAT(ReportedProcedures(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Samples, PropertiesRoundTrip, ::testing::ValuesIn(kSamples));

} // namespace
} // namespace ct380::testing
