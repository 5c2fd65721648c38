// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/fault_injection.h"

#include <CT380DUDeveviduze/host/com_error.h>

namespace ct380::sim {
namespace {

// Counts the calls that sim members report through Touch and throws an injected ComError at the
// armed one, then at a chosen later one if asked. Arming, counting, pausing and recording all work
// on the single State that TheState returns. Arm clears what an earlier round left, so ArmSecond
// has to follow it.
struct State {
    std::int64_t armed = 0;
    std::int64_t calls = 0;
    int paused = 0;
    bool fired = false;
    const char* firedMember = "";
    std::vector<std::string>* recording = nullptr;
    const char* lastMember = "";
    std::string armedMember;
    int memberCallsToPass = 0;
    std::int64_t secondArmed = 0;
    std::int64_t callsSinceFired = 0;
    const char* secondFiredMember = "";
    WriteRecorder* recorder = nullptr;
};

State& TheState() noexcept
{
    static State state;
    return state;
}

} // namespace

void FaultInjector::Arm(std::int64_t n) noexcept
{
    auto& s = TheState();
    s.armed = n;
    s.armedMember.clear();
    s.calls = 0;
    s.fired = false;
    s.firedMember = "";
    s.secondArmed = 0;
    s.callsSinceFired = 0;
    s.secondFiredMember = "";
}

void FaultInjector::ArmMember(std::string member, int occurrence)
{
    auto& s = TheState();
    // Arm also clears the armed member, so it has to run before the new name is stored.
    Arm(0);
    s.armedMember = std::move(member);
    s.memberCallsToPass = occurrence - 1;
}

void FaultInjector::ArmSecond(std::int64_t n) noexcept
{
    TheState().secondArmed = n;
}

void FaultInjector::Disarm() noexcept
{
    TheState().armed = 0;
    TheState().armedMember.clear();
    TheState().secondArmed = 0;
}

std::int64_t FaultInjector::Calls() noexcept
{
    return TheState().calls;
}

void FaultInjector::Reset() noexcept
{
    auto& s = TheState();
    s.calls = 0;
    s.fired = false;
}

bool FaultInjector::Fired() noexcept
{
    return TheState().fired;
}

const char* FaultInjector::FiredMember() noexcept
{
    return TheState().firedMember;
}

const char* FaultInjector::SecondFiredMember() noexcept
{
    return TheState().secondFiredMember;
}

void FaultInjector::Touch(const char* member)
{
    auto& s = TheState();
    if (s.paused > 0)
        return;
    ++s.calls;
    if (s.recording)
        s.recording->emplace_back(member);
    s.lastMember = member;
    const bool armedMemberCalled = !s.armedMember.empty() && s.armedMember == member;
    // An occurrence of 3 leaves 2 calls to pass: the first two matching calls return here and the
    // third goes on to throw.
    if (armedMemberCalled && s.memberCallsToPass > 0) {
        --s.memberCallsToPass;
        return;
    }
    const bool first = (s.armed != 0 && s.calls == s.armed) || armedMemberCalled;
    // The count since the first fault moves only after that fault has fired, not on the failing
    // call itself. With Arm(5) and ArmSecond(2), call 5 throws, call 6 makes the count 1 and call
    // 7 throws.
    const bool second =
        !first && s.fired && s.secondArmed != 0 && ++s.callsSinceFired == s.secondArmed;
    if (!first && !second)
        return;
    if (first) {
        // Without disarming, each later call to an armed member would throw too, as would a call
        // that reaches the armed number again after Reset.
        s.armed = 0;
        s.armedMember.clear();
        s.fired = true;
        s.firedMember = member;
    } else {
        s.secondArmed = 0;
        s.secondFiredMember = member;
    }
    throw ComError(error_number::ApplicationDefined,
                   QStringLiteral("Injected failure in %1").arg(QLatin1String(member)),
                   QStringLiteral("SimHost"));
}

void FaultInjector::NoteWrite()
{
    auto& s = TheState();
    if (s.recorder && s.paused == 0)
        s.recorder->writes_.emplace_back(s.lastMember);
}

WriteRecorder::WriteRecorder() noexcept
{
    TheState().recorder = this;
}

WriteRecorder::~WriteRecorder()
{
    TheState().recorder = nullptr;
}

FaultInjectionPause::FaultInjectionPause() noexcept
{
    // A count rather than a flag, so the end of an inner pause does not resume counting while an
    // outer one lasts.
    ++TheState().paused;
}

FaultInjectionPause::~FaultInjectionPause()
{
    --TheState().paused;
}

CallRecorder::CallRecorder() noexcept
{
    TheState().recording = &calls_;
}

CallRecorder::~CallRecorder()
{
    TheState().recording = nullptr;
}

} // namespace ct380::sim
