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
    MarkSaved();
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
    const State now = Current();
    // What the drawing holds, and what a command writes back to the host's data with it, is
    // the undo stack's to tell, so undoing back to the saved state is no change. The host's
    // lists of the diagram are compared as they were saved.
    return now.drawing != saved_.drawing ||
           !host_.Engine().ActiveSimDrawing().UndoStack().IsClean() ||
           now.modifyRequests != saved_.modifyRequests ||
           now.filteredCategories != saved_.filteredCategories ||
           now.categories != saved_.categories;
}

void DiagramDocument::MarkSaved()
{
    host_.Engine().ActiveSimDrawing().UndoStack().MarkClean();
    saved_ = Current();
}

void DiagramDocument::NewEmpty()
{
    Replace([this] {
        host_.Engine().OpenDrawing(sim::SimDrawing::New());
        host_.LinkActiveDrawing({.name = QStringLiteral("Untitled")});
    });
    path_.clear();
    MarkSaved();
}

void DiagramDocument::NewExample()
{
    Replace([this] {
        host_.Engine().OpenDrawing(sim::SimDrawing::New());
        BuildExampleDiagram(host_);
    });
    path_.clear();
    MarkSaved();
}

void DiagramDocument::Open(const QString& path)
{
    Replace([&] { sim::LoadDiagramFile(host_, path); });
    path_ = QFileInfo(path).absoluteFilePath();
    MarkSaved();
}

void DiagramDocument::SaveAs(const QString& path)
{
    sim::SaveDiagramFile(host_, path);
    path_ = QFileInfo(path).absoluteFilePath();
    MarkSaved();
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
    // Tells apart two drawings whose counters happen to agree. The address is compared and not
    // followed.
    state.drawing = drawing.get();
    state.revision = drawing->Revision();
    if (const auto diagram = host_.Database().DiagramOf(*drawing)) {
        state.updates = diagram->UndoDepth();
        state.modifyRequests = diagram->ModifyRequests().size();
        state.filteredCategories = diagram->FilteredCategoriesText();
        // A visible category Flows and a hidden one Notes give "Flows+Notes-", so renaming,
        // reordering, showing or hiding one changes the text.
        for (const auto& category : diagram->CategoryList())
            state.categories += category->Name() + (category->IsVisible() ? u'+' : u'-');
    }
    return state;
}

void DiagramDocument::Replace(const std::function<void()>& load)
{
    // Both are looked up before the load, since afterwards the active drawing is the new one. The
    // shared pointer keeps the old drawing alive until it has been closed.
    const std::shared_ptr<sim::SimDrawing> previous = host_.Engine().ActiveDrawingPtr();
    const auto record = host_.Database().DiagramOf(*previous);
    load();
    // The loader left the same drawing active, and closing it would take away the one still in
    // use.
    if (host_.Engine().ActiveDrawingPtr() == previous)
        return;
    // The loader may have closed it already (a diagram of the same identifier).
    host_.Engine().CloseDrawing(*previous);
    if (record && !record->IsClosed())
        host_.Database().RemoveDiagram(record);
}

} // namespace ct380::pfd
