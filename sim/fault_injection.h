// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ct380::sim {

// Makes the Nth call into the sim host or engine raise a ComError (ApplicationDefined),
// counted over all of its objects, so a test can sweep N over everything a command calls.
// Every member of a sim object calls Touch() first.
class FaultInjector {
public:
    // Fail the call numbered n (1 is the next call); 0 disarms. Resets the count.
    static void Arm(std::int64_t n) noexcept;
    // Fail the next call to that member ("Class.Member"), whichever number it has, or the
    // occurrence-th call to it from now on.
    static void ArmMember(std::string member, int occurrence = 1);
    // Once the armed call has failed, fail the nth call after it as well: for the path that
    // handles the first failure. Call after Arm; 0 (and every Arm) disarms it.
    static void ArmSecond(std::int64_t n) noexcept;
    static void Disarm() noexcept;
    // Calls counted since the last Arm or Reset.
    static std::int64_t Calls() noexcept;
    static void Reset() noexcept;
    // True once the armed call has failed.
    static bool Fired() noexcept;
    // The member whose call failed, empty until one has.
    static const char* FiredMember() noexcept;
    // The member whose call failed as the second fault, empty until one has.
    static const char* SecondFiredMember() noexcept;

    // Counts one call; throws the injected ComError when it is the armed one.
    static void Touch(const char* member);

    // Called by every write to a drawing: the member last touched is the one writing.
    static void NoteWrite();
};

// Suspends counting and failing for its lifetime: for the sim's own bookkeeping that a real
// host would not do through its object model (loading files, drawing the canvas).
class FaultInjectionPause {
public:
    FaultInjectionPause() noexcept;
    ~FaultInjectionPause();
    FaultInjectionPause(const FaultInjectionPause&) = delete;
    FaultInjectionPause& operator=(const FaultInjectionPause&) = delete;
};

// Keeps the member of every counted call, in order, for its lifetime: for tests of what a
// procedure calls and in which order. One recorder at a time.
class CallRecorder {
public:
    CallRecorder() noexcept;
    ~CallRecorder();
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;

    const std::vector<std::string>& Calls() const noexcept { return calls_; }

private:
    std::vector<std::string> calls_;
};

// Keeps, for its lifetime, the members that wrote to a drawing or a proxy, in order: what a
// command changed, without the reads around it. One recorder at a time.
class WriteRecorder {
public:
    WriteRecorder() noexcept;
    ~WriteRecorder();
    WriteRecorder(const WriteRecorder&) = delete;
    WriteRecorder& operator=(const WriteRecorder&) = delete;

    const std::vector<std::string>& Writes() const noexcept { return writes_; }

private:
    friend class FaultInjector;
    std::vector<std::string> writes_;
};

} // namespace ct380::sim
