// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "files_fixture.h"

#include "sim/host/sim_host_errors.h"
#include <CT380DUDeveviduze/host/document_proxy.h>
#include <CT380DUDeveviduze/host/host_ui_services.h>
#include <CT380DUDeveviduze/host/ictpfd.h>

namespace ct380::testing {
namespace {

// Opens diagrams by identifier through the host's UI services and checks which drawing ends up
// active. The constructor loads one sample, so each test starts with a diagram from the samples
// folder; Open then passes on a request made of an identifier, a space and a mode. Counts and
// addresses of drawings tell a fresh load from a return to an open one.
class OpenDiagram : public FilesFixture {
protected:
    OpenDiagram()
    {
        sim::LoadDiagramFile(host(), SamplePath(QStringLiteral("unit-operations.pfd.json")));
    }

    void Open(const QString& identifierAndMode)
    {
        host().DBServer().UIServices()->OpenDiagram(identifierAndMode);
    }
    QString ActiveIdentifier() { return host().ActiveDiagram().Details().identifier; }
};

TEST_F(OpenDiagram, LoadingAFileReplacesTheUntouchedNewDrawing)
{
    EXPECT_EQ(host().Engine().Drawings().size(), 1u);
    EXPECT_EQ(ActiveIdentifier(), QStringLiteral("unit-operations"));
}

TEST_F(OpenDiagram, IdentifierOpensTheDiagramOfTheSameFolder)
{
    // Kept only for its address, which shows below that the same drawing came back.
    const sim::SimDrawing* units = host().Engine().ActiveDrawingPtr().get();
    Open(QStringLiteral("feed-preparation 1"));
    EXPECT_EQ(ActiveIdentifier(), QStringLiteral("feed-preparation"));
    EXPECT_EQ(host().Engine().Drawings().size(), 2u);

    // Going back shows the drawing that is open instead of loading it again.
    Open(QStringLiteral("unit-operations 1"));
    EXPECT_EQ(host().Engine().ActiveDrawingPtr().get(), units);
    EXPECT_EQ(host().Engine().Drawings().size(), 2u);
    EXPECT_EQ(host().Database().Diagrams().size(), 2u);
}

TEST_F(OpenDiagram, IdentifierWithoutAFileIsRefused)
{
    // Taken once before the loop, so a change left by any of the requests also fails the later
    // checks. The second request spells out a path instead of a bare identifier.
    const HostState before = StateOf(host());
    for (const char* request : {"no-such-diagram 1", "../samples/feed-preparation 1", ""}) {
        SCOPED_TRACE(request);
        EXPECT_THAT([&] { Open(QString::fromLatin1(request)); },
                    RaisesComError(sim::host_error::OpenDiagramFailed));
        EXPECT_TRUE(StateOf(host()) == before);
    }
}

} // namespace
} // namespace ct380::testing
