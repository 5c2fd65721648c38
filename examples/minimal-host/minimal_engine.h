// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The engine side of the minimal host: one drawing with a selection, holding one connector
// whose run of segments has gaps, and the engine application that has it open.

#include <CT380DUDeveviduze/host/drawing.h>
#include <CT380DUDeveviduze/host/drawing_object.h>
#include <CT380DUDeveviduze/host/ostra_application.h>

#include <memory>
#include <utility>
#include <vector>

namespace minimal {

struct Point {
    double x = 0.0;
    double y = 0.0;
};
using Segment = std::pair<Point, Point>;

// A connector drawn along straight segments. Its gap service closes every gap between
// consecutive segments up to the tolerance by moving both ends to their midpoint.
class Connector final : public ct380::DrawingObject,
                        public ct380::ConnectorExtension,
                        public ct380::GapService,
                        public std::enable_shared_from_this<Connector> {
public:
    Connector(std::vector<Segment> segments, double tolerance);

    std::int32_t Type() const override;
    ct380::Ref<ct380::ConnectorExtension> ConnectorExtension() const override;
    ct380::Ref<ct380::GapService> GapService() const override;
    void Heal() override;

    int Gaps() const;
    int HealCalls() const { return healCalls_; }

private:
    std::vector<Segment> segments_;
    double tolerance_;
    int healCalls_ = 0;
};

// The selection: the objects the user picked, counted from 1.
class Selection final : public ct380::SelectSet {
public:
    std::int32_t Count() const override;
    ct380::Ref<ct380::DrawingObject> Item(std::int32_t index) const override;
    void Add(ct380::Ref<ct380::DrawingObject> object) { objects_.push_back(std::move(object)); }

private:
    std::vector<ct380::Ref<ct380::DrawingObject>> objects_;
};

class MinimalDrawing final : public ct380::Drawing {
public:
    MinimalDrawing();

    std::int32_t Type() const override;
    ct380::Ref<ct380::SelectSet> SelectSet() const override;
    Selection& Selected() { return *selection_; }

private:
    std::shared_ptr<Selection> selection_;
};

class Engine final : public ct380::OstraApplication {
public:
    explicit Engine(std::shared_ptr<MinimalDrawing> drawing) : drawing_(std::move(drawing)) {}

    ct380::Ref<ct380::Drawing> ActiveDrawing() const override;

private:
    std::shared_ptr<MinimalDrawing> drawing_;
};

} // namespace minimal
