// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#include "sim/command_framework.h"

#include "sim/bounded_record.h"
#include "sim/fault_injection.h"
#include <CT380DUDeveviduze/commands/class_factory.h>
#include <CT380DUDeveviduze/commands/command_component.h>
#include <CT380DUDeveviduze/commands/server_entry_points.h>
#include <CT380DUDeveviduze/shared/settings_store.h>

#include <QFileInfo>

#include <dlfcn.h>

namespace ct380::sim {

// The command object handed to Command_Initialize.
class CommandFramework::Command final : public BasicCommand {
public:
    explicit Command(std::weak_ptr<ct380::HostApplication> host) : host_(std::move(host)) {}

    Ref<ct380::HostApplication> HostApplication() const override
    {
        return Ref<ct380::HostApplication>(host_.lock());
    }
    void Attach(CommandEvents* events) override { events_ = events; }
    void SetFinished() override { finished_ = true; }

    bool finished() const { return finished_; }
    CommandEvents* events() const { return events_; }

private:
    std::weak_ptr<ct380::HostApplication> host_;
    CommandEvents* events_ = nullptr;
    bool finished_ = false;
};

namespace {

using GetClassObject = std::int32_t (*)(const char*, ClassFactory**);
using CanUnloadNow = std::int32_t (*)();

} // namespace

// A loaded library with its class object entry point, unloaded when the last user lets go.
class CommandFramework::Library {
public:
    // Null when the file cannot be loaded or has no entry point.
    static std::shared_ptr<Library> Open(const QString& path);

    explicit Library(void* handle, GetClassObject getClassObject)
        : handle_(handle), getClassObject_(getClassObject)
    {}
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    std::int32_t GetClassObject(const QByteArray& classId, ClassFactory** factory) const
    {
        return getClassObject_(classId.constData(), factory);
    }

private:
    void* handle_;
    ::ct380::sim::GetClassObject getClassObject_;
};

struct CommandFramework::Registration {
    QByteArray classId;
    QString path;
    // Loaded by the first start that needs it; a library that could not be loaded is tried
    // again by the next start.
    std::shared_ptr<Library> library;
};

struct CommandFramework::Running {
    QString progId;
    Ref<ServerObject> instance;
    std::shared_ptr<Command> command;
    // Released after instance: the instance's code is the library's.
    std::shared_ptr<Library> library;
};

namespace {

// Finding a command's class is the host's own start-up, not a call of the command: a store that
// fails here fails no command of the library.
QString RegisteredText(const QString& key)
{
    const FaultInjectionPause pause;
    SettingValue value;
    if (CurrentUserStore().QueryValue(key, {}, value) != settings_result::Success ||
        value.type != SettingType::String)
        return {};
    return value.text;
}

// The registered file may be the running program itself when the library is linked into it
// (the tests do so); the loader does not open a program by path, so its own handle stands in.
void* Load(const QString& path)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!path.isEmpty() && QFileInfo(path).canonicalFilePath() == program)
        return dlopen(nullptr, RTLD_NOW);
    return dlopen(path.toLocal8Bit().constData(), RTLD_NOW);
}

} // namespace

std::shared_ptr<CommandFramework::Library> CommandFramework::Library::Open(const QString& path)
{
    void* handle = Load(path);
    if (!handle)
        return nullptr;
    auto getClassObject =
        reinterpret_cast<::ct380::sim::GetClassObject>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject) {
        dlclose(handle);
        return nullptr;
    }
    return std::make_shared<Library>(handle, getClassObject);
}

CommandFramework::Library::~Library()
{
    if (auto canUnload = reinterpret_cast<CanUnloadNow>(dlsym(handle_, "DllCanUnloadNow")))
        canUnload();
    dlclose(handle_);
}

CommandFramework::CommandFramework(std::weak_ptr<HostApplication> host) : host_(std::move(host)) {}

CommandFramework::~CommandFramework()
{
    TerminateAll();
}

std::shared_ptr<CommandFramework::Registration> CommandFramework::Registered(const QString& progId)
{
    // Whatever was looked up under another content of the store may be stale.
    const std::uint64_t generation = CurrentUserStore().Generation();
    if (generation == 0 || generation != registeredAt_) {
        registered_.clear();
        registeredAt_ = generation;
    }
    if (const auto found = registered_.constFind(progId); found != registered_.constEnd())
        return *found;
    const QString classId = RegisteredText(ProgIdKey(progId) + QStringLiteral("\\CLSID"));
    if (classId.isEmpty())
        return nullptr;
    auto registration = std::make_shared<Registration>(Registration{
        classId.toUtf8(), RegisteredText(ClassIdKey(classId) + QStringLiteral("\\InprocServer32")),
        nullptr});
    if (generation != 0)
        registered_.insert(progId, registration);
    return registration;
}

bool CommandFramework::Start(const QString& progId)
{
    if (!Registered(progId)) {
        log_ << QStringLiteral("not a registered command: %1").arg(progId);
        KeepLatest(log_);
        return false;
    }
    queue_.push_back(progId);
    RunQueue();
    return true;
}

void CommandFramework::RunQueue()
{
    // A start from inside a running command's handlers only queues; the outer call runs it
    // once the running command has returned.
    if (dispatching_)
        return;
    ReleaseFinished();
    dispatching_ = true;
    while (!queue_.empty()) {
        const QString progId = queue_.front();
        queue_.pop_front();
        Run(progId);
        ReleaseFinished();
    }
    dispatching_ = false;
    KeepLatest(log_);
}

void CommandFramework::Run(const QString& progId)
{
    // Registered again: a command queued behind another one may meet a changed store.
    const auto registration = Registered(progId);
    auto running = std::make_shared<Running>();
    running->progId = progId;
    if (registration && !registration->library)
        registration->library = Library::Open(registration->path);
    if (registration)
        running->library = registration->library;
    ClassFactory* factory = nullptr;
    if (!running->library ||
        running->library->GetClassObject(registration->classId, &factory) != hresult::Ok ||
        !factory || factory->CreateInstance(running->instance) != hresult::Ok) {
        log_ << QStringLiteral("cannot create %1 from %2")
                    .arg(progId, registration ? registration->path : QString());
        return;
    }
    auto component = QueryInterface<CommandComponent>(running->instance);
    if (!component) {
        log_ << QStringLiteral("%1 is not a command").arg(progId);
        running->instance.reset();
        return;
    }
    running->command = std::make_shared<Command>(host_);
    log_ << QStringLiteral("started %1").arg(progId);
    pending_.push_back(running);
    Ref<BasicCommand> basicCmd(running->command);
    component->Command_Initialize(basicCmd);
}

void CommandFramework::ReleaseFinished()
{
    for (auto it = pending_.begin(); it != pending_.end();) {
        if ((*it)->command->finished()) {
            const auto running = *it;
            it = pending_.erase(it);
            log_ << QStringLiteral("finished %1").arg(running->progId);
            running->instance.reset();
            running->library.reset();
        } else {
            ++it;
        }
    }
}

void CommandFramework::DeactivateAll()
{
    for (const auto& running : std::vector(pending_))
        if (auto* events = running->command->events())
            events->Deactivate();
}

void CommandFramework::TerminateAll()
{
    for (const auto& running : std::vector(pending_))
        if (auto* events = running->command->events())
            events->Terminate();
    for (const auto& running : pending_) {
        running->instance.reset();
        running->library.reset();
    }
    pending_.clear();
}

} // namespace ct380::sim
