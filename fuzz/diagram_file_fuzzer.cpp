// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

// Any text given to the diagram file loader either loads or raises the file error of a
// malformed file, and a text that is refused leaves the host as it was. A text that loads is
// saved, and what was saved loads again: the saver never writes what the loader refuses.
#include "sim/files/diagram_file.h"
#include "sim/files/diagram_file_errors.h"
#include "sim/sim_host.h"
#include <CT380DUDeveviduze/host/com_error.h>
#include <CT380DUDeveviduze/shared/in_memory_settings_store.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace ct380;

class Environment {
public:
    Environment()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
        SetCurrentUserStore(std::make_shared<InMemorySettingsStore>());
        NewHost();
    }

    sim::SimHost& Host() { return *host_; }
    QString Path() const { return folder_.filePath(QStringLiteral("input.pfd.json")); }
    QString SavedPath() const { return folder_.filePath(QStringLiteral("saved.pfd.json")); }
    // A diagram that loaded stays in the host; a fresh host keeps the runs independent.
    void NewHost()
    {
        host_.reset();
        host_ = std::make_unique<sim::SimHost>();
        host_->Reporter().SetLogging(false);
    }

private:
    int argc_ = 1;
    char name_[8] = "fuzzer";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    QTemporaryDir folder_;
    std::unique_ptr<sim::SimHost> host_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Environment environment;
    {
        QFile file(environment.Path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    sim::SimHost& host = environment.Host();
    const auto active = host.Engine().ActiveDrawingPtr();
    const auto drawings = host.Engine().Drawings().size();
    const auto diagrams = host.Database().Diagrams().size();
    try {
        sim::LoadDiagramFile(host, environment.Path());
    } catch (const ComError& error) {
        if (error.Number() != error_number::InvalidFileFormat)
            std::abort();
        if (host.Engine().ActiveDrawingPtr() != active ||
            host.Engine().Drawings().size() != drawings ||
            host.Database().Diagrams().size() != diagrams)
            std::abort();
        return 0;
    }
    try {
        sim::SaveDiagramFile(host, environment.SavedPath());
        environment.NewHost();
        sim::LoadDiagramFile(environment.Host(), environment.SavedPath());
    } catch (const ComError&) {
        std::abort();
    }
    environment.NewHost();
    return 0;
}
