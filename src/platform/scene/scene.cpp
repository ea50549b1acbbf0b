/*
 * Owns a scene's objects and takes their components from awake, onEnable and start through the
 * tick hooks to onDisable and onDestroy. A new component goes through componentAdded, activate and
 * joinTicking, where an open batch or the world lock can hold it back, and the run passes call it
 * once it has started. Objects and components store their own index into the scene's lists, so
 * leaving a list only nulls a slot, and compact later closes the gaps and renumbers. Destruction
 * with a delay waits in a queue until flushDestroyed finds it due. Lookup lists by type are
 * separate: they are built on first use and hold no gaps.
 */
#include "platform/scene/scene.h"

#include "platform/scene/engine.h"

#include <algorithm>

namespace nf {

// SystemSet receives this before construction has finished: engineSystems_, batchDepth_ and the
// flags are declared after systems_ and are not yet initialized at that point.
Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), lock_(engine.worldLock()),
      systems_(std::make_unique<SystemSet>(this)), engineSystems_(engine.systems()) {}

Scene::~Scene() {
    unloading_ = true;
    // Children go with their roots; remove roots last-created first so that onDestroy hooks
    // of later objects can still reach earlier ones.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if (*it && !(*it)->transform().parent())
            removeNow(**it);
    // The scene's own systems are cleared after the objects, so onDestroy hooks run while those
    // systems still exist.
    objects_.clear();
    systems_->clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    // The slot must equal the object's index in objects_, because removeNow and moveRootTo empty
    // that entry without searching for it.
    object.slot_ = objects_.size() - 1;
    if (parent)
        object.transform().setParent(parent, false);
    return object;
}

// Only the outermost close does any work: with two batches open, the first call brings the depth
// from 2 to 1 and returns. By the time the queue runs the depth is 0, so components that the hooks
// create outside a new batch are activated at once.
void Scene::endBatch() {
    if (--batchDepth_ > 0)
        return;
    // Hooks may open batches of their own (instantiate in awake): take the queue first.
    std::vector<Component*> queue;
    queue.swap(batchQueue_);
    // An earlier hook in this loop may have deactivated a later component's object, so activity is
    // checked again just before each activation.
    for (Component* c : queue)
        if (!c->destroyRequested() && c->gameObject().activeInHierarchy())
            activate(*c);
}

// The component must be fully constructed by now, since listByType sorts it by its dynamic type.
// On an inactive object it is listed for lookups but gets no awake yet.
void Scene::componentAdded(Component& c) {
    c.slot_ = components_.size();
    components_.push_back(&c);
    listByType(c);
    ++liveComponents_;
    if (c.gameObject().activeInHierarchy())
        activate(c);
}

void Scene::activate(Component& c) {
    // The same component may be queued twice; awoken_ and enabledInScene_ make the second
    // activation do nothing.
    if (batchDepth_ > 0) {
        batchQueue_.push_back(&c);
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so that an activation triggered from inside awake cannot run awake
        // a second time.
        c.awoken_ = true;
        c.awake();
        // awake may have deactivated its own object.
        if (!c.gameObject().activeInHierarchy())
            return;
        // awake may have moved its object to another scene (kept through loads): that scene
        // lists it from now on.
        if (Scene& moved = c.gameObject().scene(); &moved != this)
            return moved.activate(c);
    }
    if (c.enabled_)
        joinTicking(c);
}

void Scene::joinTicking(Component& c) {
    if (c.enabledInScene_)
        return;
    if (lock_.locked())
        return settleAtFlush(c);
    // The flag and the list entries are in place before onEnable, so a component that disables
    // itself in that hook is found in the lists and can leave them again.
    c.enabledInScene_ = true;
    listForTicks(c);
    c.onEnable();
    // A component disabled and enabled again before its start still holds its place in
    // pendingStart_; the slot check keeps it from being queued twice.
    if (!c.started_ && c.startSlot_ == Component::kNoSlot)
        waitForStart(c);
}

void Scene::listForTicks(Component& c) {
    // Bit n of the component's mask stands for tick list n: a mask of 5 (binary 101) puts it in
    // lists 0 and 2. The slot is taken before the push, so it is the index of the new entry.
    for (size_t list = 0; list < kTickListCount; ++list)
        if (c.tickLists_ >> list & 1u) {
            c.tickSlots_[list] = tickLists_[list].size();
            tickLists_[list].push_back(&c);
        }
}

void Scene::waitForStart(Component& c) {
    c.startSlot_ = pendingStart_.size();
    pendingStart_.push_back(&c);
}

void Scene::deactivate(Component& c) {
    if (!c.enabledInScene_)
        return;
    if (lock_.locked())
        return settleAtFlush(c);
    leaveTicking(c);
}

void Scene::leaveTicking(Component& c) {
    if (!c.enabledInScene_)
        return;
    c.enabledInScene_ = false;
    // Slots are nulled rather than erased, which keeps the other components' tickSlots_ valid and
    // lets a pass that is walking the list carry on. An entry in pendingStart_ stays, and
    // runPendingStarts skips it if the component is still unlisted.
    for (size_t list = 0; list < kTickListCount; ++list)
        if (c.tickLists_ >> list & 1u)
            tickLists_[list][c.tickSlots_[list]] = nullptr;
    needsCompact_ = true;
    c.onDisable();
}

// What counts is the state at the flush, not at the request. A listed component that is switched
// off and on again under the lock therefore stays in its lists and gets neither onDisable nor
// onEnable. The weak reference covers a component that is destroyed in between.
void Scene::settleAtFlush(Component& c) {
    lock_.apply([target = Ref<Component>(&c)] {
        Component* c = target.get();
        if (!c || c->destroyRequested())
            return;
        // The object may have changed scenes since (kept through loads): its scene now lists it.
        Scene& home = c->gameObject().scene();
        if (c->isActiveAndEnabled())
            home.activate(*c);
        else
            home.leaveTicking(*c);
    });
}

// On an inactive object nothing happens here, because activate reads enabled_ once the object
// becomes active. For the same reason enabled_ must already be set when this is called with true,
// or the component would wake without joining the lists.
void Scene::setComponentEnabled(Component& c, bool enabled) {
    if (!c.gameObject().activeInHierarchy())
        return;
    if (enabled)
        activate(c);
    else
        deactivate(c);
}

// Only queues the removal; destroyRequested_ is raised when the removal runs, so lookups still
// return the object until then. At game time 10 a delay of 2 gives a due time of 12, and a
// negative delay counts as 0.
void Scene::destroy(GameObject& object, float delaySeconds) {
    pendingDestroy_.push_back(
        {&object, nullptr, engine_.time().time + std::max(0.0f, delaySeconds)});
}

void Scene::destroy(Component& component, float delaySeconds) {
    pendingDestroy_.push_back(
        {nullptr, &component, engine_.time().time + std::max(0.0f, delaySeconds)});
}

void Scene::flushDestroyed(double now) {
    if (pendingDestroy_.empty()) {
        // Gaps also come from disabled components and moved objects, so lists are compacted even
        // when no destruction is pending.
        compact();
        return;
    }
    // Due entries are taken out first because onDestroy hooks may queue more destruction, which
    // would change pendingDestroy_ during the walk; such requests wait for the next flush. An
    // entry whose target went with its parent reads as null and is skipped.
    std::vector<PendingDestroy> due;
    std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
        if (p.due > now + kTimeEpsilon)
            return false;
        due.push_back(p);
        return true;
    });
    for (const PendingDestroy& p : due) {
        if (GameObject* object = p.object.get())
            removeNow(*object);
        else if (Component* component = p.component.get())
            removeComponentNow(*component);
    }
    compact();
}

void Scene::destroyImmediate(GameObject& object) {
    removeNow(object);
    compact();
}

void Scene::removeComponentNow(Component& c) {
    if (c.destroyRequested())
        return;
    // Raised before the hooks, so a nested removal of the same component returns at once.
    // onDisable, if the component was listed, comes before onDestroy, and a component that never
    // woke gets no onDestroy.
    c.destroyRequested_ = true;
    leaveTicking(c);
    if (c.awoken_)
        c.onDestroy();
    // The scheduler shares ownership of delayed calls, so emptying invokes_ alone would leave them
    // in its heap; they have to be cancelled first. It holds tasks only weakly, so clearing tasks_
    // lets go of them.
    c.cancelInvoke();
    c.invokes_.clear();
    c.tasks_.clear();
    components_[c.slot_] = nullptr;
    unlistByType(c);
    if (c.startSlot_ != Component::kNoSlot)
        pendingStart_[c.startSlot_] = nullptr;
    --liveComponents_;
    // An object's own few components; the last is the usual one to go (removeNow).
    auto& owned = c.owner_->components_;
    // Erasing the owning pointer deletes the component, so everything that needs c, including its
    // dynamic type in unlistByType, has to come before this.
    if (owned.back().get() == &c)
        owned.pop_back();
    else
        std::erase_if(owned, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    needsCompact_ = true;
}

void Scene::removeNow(GameObject& object) {
    if (object.destroyRequested())
        return;
    // Depth first: children are gone before their parent.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        removeNow(child->gameObject());
    object.destroyRequested_ = true;
    while (!object.components_.empty())
        removeComponentNow(*object.components_.back());
    object.transform().setParent(nullptr, false);
    // Deletes the object, so the reference is dead from here on. The empty slot stays until
    // compact, which leaves the other objects' indices valid.
    objects_[object.slot_].reset();
    needsCompact_ = true;
}

// Erasing keeps the remaining order, so creation and joining order survive. The renumbering must
// follow at once: when [A, null, B] becomes [A, B], B's slot has to go from 2 to 1, or its removal
// would null the wrong entry.
void Scene::compact() {
    if (!needsCompact_)
        return;
    needsCompact_ = false;
    std::erase(components_, nullptr);
    for (std::vector<Component*>& list : tickLists_)
        std::erase(list, nullptr);
    std::erase(pendingStart_, nullptr);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    reindex();
}

void Scene::reindex() {
    for (size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->slot_ = i;
    for (size_t i = 0; i < components_.size(); ++i)
        components_[i]->slot_ = i;
    for (size_t list = 0; list < kTickListCount; ++list)
        for (size_t i = 0; i < tickLists_[list].size(); ++i)
            tickLists_[list][i]->tickSlots_[list] = i;
    for (size_t i = 0; i < pendingStart_.size(); ++i)
        pendingStart_[i]->startSlot_ = i;
}

void Scene::moveRootTo(GameObject& root, Scene& other) {
    if (lock_.locked()) {
        // Under the lock the move is queued and checks again at the flush which scene the object
        // is in by then. The target scene is captured by reference, so it must still exist at that
        // flush.
        lock_.apply([target = Ref<GameObject>(&root), &other] {
            if (GameObject* r = target.get(); r && !r->destroyRequested() && &r->scene() != &other)
                r->scene().moveRootTo(*r, other);
        });
        return;
    }
    // Whichever object is passed in, its whole hierarchy moves, starting from the topmost parent.
    Transform& top = root.transform().root();
    std::vector<GameObject*> moved;
    std::vector<Transform*> stack{&top};
    // Parents come before their children, but the stack reverses siblings: a root with children A
    // and B gives root, B, A.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        moved.push_back(&t->gameObject());
        for (Transform* c : t->children())
            stack.push_back(c);
    }
    // The objects leave empty slots here, closed up at the next compaction, and join the end of
    // the other scene's lists in hierarchy order.
    for (GameObject* object : moved) {
        if (object->scene_ != this || !objects_[object->slot_])
            continue;
        other.objects_.push_back(std::move(objects_[object->slot_]));
        object->slot_ = other.objects_.size() - 1;
        object->scene_ = &other;
        for (auto& owned : object->components_) {
            Component& c = *owned;
            components_[c.slot_] = nullptr;
            unlistByType(c);
            --liveComponents_;
            c.slot_ = other.components_.size();
            other.components_.push_back(&c);
            other.listByType(c);
            ++other.liveComponents_;
            // The old entry is nulled first because waitForStart overwrites startSlot_. The tick
            // lists below follow the same order, since listForTicks overwrites tickSlots_.
            if (c.startSlot_ != Component::kNoSlot) {
                pendingStart_[c.startSlot_] = nullptr;
                other.waitForStart(c);
            }
            // Membership passes straight to the other scene with enabledInScene_ still set, so the
            // move triggers neither onDisable nor onEnable.
            if (c.enabledInScene_) {
                for (size_t list = 0; list < kTickListCount; ++list)
                    if (c.tickLists_ >> list & 1u)
                        tickLists_[list][c.tickSlots_[list]] = nullptr;
                other.listForTicks(c);
            }
        }
    }
    needsCompact_ = true;
}

const std::vector<Component*>& Scene::ofType(std::type_index type,
                                             bool (*holds)(const Component&)) const {
    // The size before insertion is the index the new list will get: with three lists present, a
    // new type maps to 3 and emplace_back fills that place.
    const auto [at, made] = typeListOf_.try_emplace(type, typeLists_.size());
    if (made) {
        TypeList& list = typeLists_.emplace_back(TypeList{holds, {}});
        for (Component* c : components_)
            if (c && holds(*c))
                list.members.push_back(c);
    }
    return typeLists_[at->second].members;
}

const std::vector<size_t>& Scene::listsTaking(const Component& c) const {
    OwnType& own = ownTypes_[std::type_index(typeid(c))];
    // Only lists made since the last call for this type are tested: with decided at 2 and three
    // lists, just list 2 is tried. One component can answer for its whole type because the test
    // depends on the dynamic type alone.
    for (; own.decided < typeLists_.size(); ++own.decided)
        if (typeLists_[own.decided].holds(c))
            own.lists.push_back(own.decided);
    return own.lists;
}

void Scene::listByType(Component& c) {
    if (typeLists_.empty())
        return;
    for (size_t list : listsTaking(c))
        typeLists_[list].members.push_back(&c);
}

void Scene::unlistByType(Component& c) {
    if (typeLists_.empty())
        return;
    for (size_t list : listsTaking(c)) {
        std::vector<Component*>& members = typeLists_[list].members;
        // Often the last one: an effect or a sound copy that came and goes.
        const auto at = std::find(members.rbegin(), members.rend(), &c);
        // The base of a reverse iterator lies one past its element, so it is advanced once to
        // erase the match itself: for C in [A, B, C] this gives index 2.
        if (at != members.rend())
            members.erase(std::next(at).base());
    }
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o && !o->transform().parent() && !o->destroyRequested())
            roots.push_back(o.get());
    return roots;
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && o->name == name && o->activeInHierarchy() && !o->destroyRequested())
            return o.get();
    return nullptr;
}

GameObject* Scene::findPath(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "HUD/Canvas/FireButton" splits into "HUD" and "Canvas/FireButton". Without a slash, npos + 1
    // would wrap to 0 and repeat the whole path, hence the separate case.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const auto& o : objects_)
        if (o && !o->transform().parent() && o->name == rootName && !o->destroyRequested())
            if (Transform* t = o->transform().find(rest))
                return &t->gameObject();
    return nullptr;
}

std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_)
        if (o && o->tag == tag && o->activeInHierarchy() && !o->destroyRequested())
            found.push_back(o.get());
    return found;
}

void Scene::runPendingStarts() {
    // Repeats until nothing is waiting, so components that a start adds to the list are started in
    // a further round of the same call.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        // They have left the waiting list: what a start adds waits in a fresh one.
        for (Component* c : batch)
            if (c)
                c->startSlot_ = Component::kNoSlot;
        for (Component* c : batch) {
            // A component skipped because it is unlisted has lost its slot but is still not
            // started, so joinTicking queues it again when it is next enabled.
            if (!c || c->started_ || !c->listed() || c->destroyRequested())
                continue;
            c->started_ = true;
            c->start();
        }
    }
}

template <class Hook> void Scene::runPass(TickList list, Hook hook) {
    // The engine holds the world lock around every pass, so the list keeps its length and order
    // while it is walked; components added during the pass start first and tick from the next.
    const std::vector<Component*>& members = tickLists_[list];
    const size_t count = members.size();
    // A removal during the pass goes through leaveTicking directly and nulls its slot even under
    // the lock, so each entry is checked when it is reached.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = members[i]; c && c->started_)
            hook(*c);
}

void Scene::runUpdate() {
    runPass(kUpdateList, [](Component& c) { c.update(); });
}
void Scene::runLateUpdate() {
    runPass(kLateUpdateList, [](Component& c) { c.lateUpdate(); });
}
void Scene::runFixedUpdate() {
    runPass(kFixedUpdateList, [](Component& c) { c.fixedUpdate(); });
}
void Scene::runApplicationPause(bool inBackground) {
    runPass(kEveryListed, [inBackground](Component& c) { c.onApplicationPause(inBackground); });
}

} // namespace nf
