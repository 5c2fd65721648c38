// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <CT380DUDeveviduze/host/com_error.h>

#include <memory>
#include <utility>

namespace ct380 {

/// A reference to a host or library object. Empty means "Nothing": reaching through it raises
/// error 91 instead of dereferencing null, so a missing object becomes a reported error.
template <class T> class Ref {
public:
    Ref() = default;
    /// Nothing.
    Ref(std::nullptr_t) {}
    /// A reference to the object p owns.
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    /// A reference to the same object as another type's reference.
    Ref(const Ref<U>& other) : p_(other.shared())
    {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    /// A reference to the object p owns, as a base type.
    Ref(std::shared_ptr<U> p) : p_(std::move(p))
    {}

    /// The object; raises ObjectVariableNotSet (error 91) on Nothing.
    T* operator->() const
    {
        if (!p_)
            RaiseError(error_number::ObjectVariableNotSet);
        return p_.get();
    }
    /// The object; raises ObjectVariableNotSet (error 91) on Nothing.
    T& operator*() const { return *operator->(); }

    /// Whether the reference holds an object.
    explicit operator bool() const noexcept { return static_cast<bool>(p_); }
    /// Whether the reference is Nothing.
    bool IsNothing() const noexcept { return !p_; }
    /// The object, or null.
    T* get() const noexcept { return p_.get(); }
    /// The shared pointer behind the reference.
    const std::shared_ptr<T>& shared() const noexcept { return p_; }
    /// Makes the reference Nothing.
    void reset() noexcept { p_.reset(); }

    /// "Is" of the object model: the same object, not an equal one.
    template <class U> bool Is(const Ref<U>& other) const noexcept
    {
        return static_cast<const void*>(p_.get()) == static_cast<const void*>(other.get());
    }

    /// Whether the reference is Nothing.
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return !a.p_; }

private:
    std::shared_ptr<T> p_;
};

template <class T, class... Args> Ref<T> MakeRef(Args&&... args)
{
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Asks an object for another of its interfaces: Nothing when it has none.
template <class To, class From> Ref<To> QueryInterface(const Ref<From>& from)
{
    return Ref<To>(std::dynamic_pointer_cast<To>(from.shared()));
}

/// The conversion of a typed assignment: an object that lacks the interface is error 13.
template <class To, class From> Ref<To> CastInterface(const Ref<From>& from)
{
    if (!from)
        return {};
    auto to = std::dynamic_pointer_cast<To>(from.shared());
    if (!to)
        RaiseError(error_number::TypeMismatch);
    return Ref<To>(std::move(to));
}

} // namespace ct380
