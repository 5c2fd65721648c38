// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "kit/event_boundary.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ct380 {

class EventBase {
public:
    virtual void DisconnectAll() noexcept = 0;

protected:
    ~EventBase() = default;
};

// The events of one owner, so they can all be cut off at once when the owner goes away.
class EventGroup final {
public:
    void Add(EventBase& event) { events_.push_back(&event); }
    void DisconnectAll() noexcept
    {
        for (EventBase* event : events_)
            event->DisconnectAll();
    }

private:
    std::vector<EventBase*> events_;
};

// What an event is created from: the group it joins and the two parts of the name of its
// handlers ("cmdOK" and "Click" make "cmdOK_Click"), under which errors escaping them are
// reported. The owner's name must outlive the event.
struct EventDeclaration {
    EventGroup& group;
    const QString& owner;
    const char* event;
};

// One event of a control or form: handlers connect to it, the control raises it.
template <class... Args> class Event final : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    explicit Event(EventDeclaration declaration)
        : owner_(&declaration.owner), event_(declaration.event)
    {
        declaration.group.Add(*this);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Connect(Handler handler)
    {
        if (!handler)
            return;
        // Raise reports under the name, and must not fail to make it.
        HandlerName();
        handlers_.push_back(std::move(handler));
    }
    void DisconnectAll() noexcept override { handlers_.clear(); }
    bool IsConnected() const noexcept { return !handlers_.empty(); }
    // Put together when first asked for or connected to: most events of a form never are.
    const QString& HandlerName() const
    {
        if (handlerName_.isEmpty())
            handlerName_ = *owner_ + QLatin1Char('_') + QLatin1String(event_);
        return handlerName_;
    }

    // Calls the handlers in the order they were connected. A handler may connect another or
    // cut the event off (its form is going away), so each is copied before it runs; what one
    // throws goes to the unhandled-error hook, never to the code that raised the event.
    void Raise(Args... args) noexcept
    {
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            RunGuarded(handlerName_, [&] {
                const Handler handler = handlers_[i];
                handler(args...);
            });
        }
    }

private:
    const QString* owner_;
    const char* event_;
    mutable QString handlerName_;
    std::vector<Handler> handlers_;
};

} // namespace ct380
