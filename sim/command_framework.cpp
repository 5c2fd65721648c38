#include "sim/command_framework.h"

#include "commands/class_factory.h"
#include "commands/command_component.h"
#include "commands/server_entry_points.h"
#include "shared/settings_store.h"
#include "sim/bounded_record.h"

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

struct CommandFramework::Running {
    QString progId;
    Ref<ServerObject> instance;
    std::shared_ptr<Command> command;
    void* library = nullptr;
};

namespace {

using GetClassObject = std::int32_t (*)(const char*, ClassFactory**);
using CanUnloadNow = std::int32_t (*)();

QString RegisteredText(const QString& key)
{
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

void Unload(void* library)
{
    if (!library)
        return;
    if (auto canUnload = reinterpret_cast<CanUnloadNow>(dlsym(library, "DllCanUnloadNow")))
        canUnload();
    dlclose(library);
}

} // namespace

CommandFramework::CommandFramework(std::weak_ptr<HostApplication> host) : host_(std::move(host)) {}

CommandFramework::~CommandFramework()
{
    TerminateAll();
}

bool CommandFramework::Start(const QString& progId)
{
    const QString classId = RegisteredText(ProgIdKey(progId) + QStringLiteral("\\CLSID"));
    if (classId.isEmpty()) {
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
    const QString classId = RegisteredText(ProgIdKey(progId) + QStringLiteral("\\CLSID"));
    const QString path = RegisteredText(ClassIdKey(classId) + QStringLiteral("\\InprocServer32"));
    auto running = std::make_shared<Running>();
    running->progId = progId;
    running->library = Load(path);
    auto getClassObject =
        running->library
            ? reinterpret_cast<GetClassObject>(dlsym(running->library, "DllGetClassObject"))
            : nullptr;
    ClassFactory* factory = nullptr;
    if (!getClassObject || getClassObject(classId.toUtf8().constData(), &factory) != hresult::Ok ||
        !factory || factory->CreateInstance(running->instance) != hresult::Ok) {
        log_ << QStringLiteral("cannot create %1 from %2").arg(progId, path);
        Unload(running->library);
        return;
    }
    auto component = QueryInterface<CommandComponent>(running->instance);
    if (!component) {
        log_ << QStringLiteral("%1 is not a command").arg(progId);
        running->instance.reset();
        Unload(running->library);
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
            Unload(running->library);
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
        Unload(running->library);
    }
    pending_.clear();
}

} // namespace ct380::sim
