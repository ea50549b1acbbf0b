/*
 * Implements what components share: pooled memory, the enabled switch, delayed calls by method
 * name and waiting tasks. Delayed calls and tasks are kept in this component's own lists and also
 * handed to the engine's scheduler, so both sides work on the same entries. Everything that
 * reaches the scene or engine goes through the owner, which must be set first; typeInfo alone
 * accepts a missing one.
 */
#include "platform/scene/component.h"

#include "platform/scene/component_pool.h"
#include "platform/scene/scene.h"

namespace nf {

void* Component::operator new(std::size_t size) {
    return allocateComponentMemory(size);
}
void Component::operator delete(void* block, std::size_t size) {
    releaseComponentMemory(block, size);
}

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Set before the scene is told, so that isActiveAndEnabled already gives the new answer in
    // whatever the scene calls.
    enabled_ = enabled;
    owner_->scene().setComponentEnabled(*this, enabled);
}

} // namespace nf

#include "platform/core/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/engine.h"

#include <algorithm>

namespace nf {

Component::~Component() {
    // The scheduler was handed these same entries, so the flag marks them there too, even if it
    // keeps them longer than this object lives.
    for (auto& entry : invokes_)
        entry->cancelled = true;
}

const TypeInfo* Component::typeInfo() const {
    if (!owner_)
        return nullptr;
    const ComponentTypeLookup& types = owner_->scene().engine().componentTypes();
    return types.typeOf ? types.typeOf(*this) : nullptr;
}

namespace {
// Looks the name up in the component's registered type. An unregistered type or unknown name is
// logged and gives an empty function, which callers must test for.
std::function<void(Component&)> methodOf(const Component& c, std::string_view method) {
    const ComponentTypeLookup& types = c.gameObject().scene().engine().componentTypes();
    const TypeInfo* type = c.typeInfo();
    const auto* call = type ? types.methodOf(*type, method) : nullptr;
    if (!call) {
        logError("delayed call: " + std::string(type ? types.nameOf(*type) : typeid(c).name()) +
                 " has no method \"" + std::string(method) + "\"");
        return {};
    }
    return *call;
}
} // namespace

void Component::invoke(std::string_view method, float delaySeconds) {
    // A negative period means a single call; 0 would already count as repeating.
    invokeRepeating(method, delaySeconds, -1);
}

void Component::invokeRepeating(std::string_view method, float delaySeconds, float periodSeconds) {
    auto call = methodOf(*this, method);
    if (!call)
        return;
    // Spent entries are dropped here, so the list does not grow with every call made over a long
    // life.
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled || e->finished; });
    auto entry = std::make_shared<InvokeEntry>();
    entry->owner = this;
    entry->method = std::string(method);
    entry->call = std::move(call);
    Engine& engine = owner_->scene().engine();
    // At game time 10 a delay of 2.5 falls due at 12.5, and a negative delay at 10.
    entry->due = engine.time().time + std::max(0.0f, delaySeconds);
    entry->repeating = periodSeconds >= 0;
    entry->period = std::max(0.0f, periodSeconds);
    invokes_.push_back(entry);
    engine.scheduler().add(std::move(entry));
}

void Component::cancelInvoke(std::string_view method) {
    for (auto& entry : invokes_)
        if (entry->method == method)
            entry->cancelled = true;
}

void Component::cancelInvoke() {
    for (auto& entry : invokes_)
        entry->cancelled = true;
}

bool Component::isInvoking(std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        return e->method == method && !e->cancelled && !e->finished;
    });
}

bool Component::isInvoking() const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [](const auto& e) { return !e->cancelled && !e->finished; });
}

void Component::startCoroutine(Task task) {
    auto slot = std::make_shared<TaskSlot>();
    slot->owner = this;
    slot->task = std::move(task);
    try {
        // The first stretch runs at once, inside this call. A task that throws or finishes in it
        // is never listed or scheduled.
        slot->task.resume();
    } catch (const std::exception& e) {
        logError(std::string("waiting task failed: ") + e.what());
        return;
    }
    if (slot->task.done())
        return;
    tasks_.push_back(slot);
    owner_->scene().engine().scheduler().add(std::move(slot));
}

void Component::stopAllCoroutines() {
    tasks_.clear();
}

} // namespace nf
