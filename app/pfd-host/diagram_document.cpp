// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "pfd-host/diagram_document.h"

#include "pfd-host/example_diagram.h"
#include "sim/fault_injection.h"
#include "sim/files/diagram_file.h"
#include "sim/sim_host.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ct380::pfd {

DiagramDocument::DiagramDocument(sim::SimHost& host) : host_(host)
{
    saved_ = Current();
}

QString DiagramDocument::Title() const
{
    return path_.isEmpty() ? QCoreApplication::translate("DiagramDocument", "Untitled")
                           : QFileInfo(path_).fileName();
}

QString DiagramDocument::Folder() const
{
    return path_.isEmpty() ? QString() : QFileInfo(path_).absolutePath();
}

bool DiagramDocument::IsModified() const
{
    return !(Current() == saved_);
}

void DiagramDocument::NewEmpty()
{
    Replace([this] {
        host_.Engine().OpenDrawing(sim::SimDrawing::New());
        host_.LinkActiveDrawing({.name = QStringLiteral("Untitled")});
    });
    path_.clear();
    saved_ = Current();
}

void DiagramDocument::NewExample()
{
    Replace([this] {
        host_.Engine().OpenDrawing(sim::SimDrawing::New());
        BuildExampleDiagram(host_);
    });
    path_.clear();
    saved_ = Current();
}

void DiagramDocument::Open(const QString& path)
{
    Replace([&] { sim::LoadDiagramFile(host_, path); });
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = Current();
}

void DiagramDocument::SaveAs(const QString& path)
{
    sim::SaveDiagramFile(host_, path);
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = Current();
}

void DiagramDocument::Recover(const QString& copy, const QString& original)
{
    Replace([&] { sim::LoadDiagramFile(host_, copy); });
    path_ = original.isEmpty() ? QString() : QFileInfo(original).absoluteFilePath();
    // No state of a drawing is this one: the recovered diagram is unsaved until it is saved.
    saved_ = {};
}

DiagramDocument::State DiagramDocument::Current() const
{
    const sim::FaultInjectionPause pause;
    const auto& drawing = host_.Engine().ActiveDrawingPtr();
    State state;
    state.drawing = drawing.get();
    state.revision = drawing->Revision();
    if (const auto diagram = host_.Database().DiagramOf(*drawing)) {
        state.updates = diagram->UndoDepth();
        state.modifyRequests = diagram->ModifyRequests().size();
        state.filteredCategories = diagram->FilteredCategoriesText();
        for (const auto& category : diagram->CategoryList())
            state.categories += category->Name() + (category->IsVisible() ? u'+' : u'-');
    }
    return state;
}

void DiagramDocument::Replace(const std::function<void()>& load)
{
    const std::shared_ptr<sim::SimDrawing> previous = host_.Engine().ActiveDrawingPtr();
    const auto record = host_.Database().DiagramOf(*previous);
    load();
    if (host_.Engine().ActiveDrawingPtr() == previous)
        return;
    // The loader may have closed it already (a diagram of the same identifier).
    host_.Engine().CloseDrawing(*previous);
    if (record && !record->IsClosed())
        host_.Database().RemoveDiagram(record);
}

} // namespace ct380::pfd
