/*
 * Keeps a list of actions, each with the node it drives, and advances the unpaused ones on every
 * update. Removal stops an action at once but only marks its entry dead; the entry is erased at
 * the end of the next update. Action code can therefore remove actions while update() walks the
 * list by index.
 */
#include "engine/time/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    entries_.push_back(Entry{action, target, paused});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& entry : entries_) {
        if (entry.action.get() == action && !entry.dead) {
            entry.dead = true;
            entry.action->stop();
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& entry : entries_) {
        if (entry.target == target && !entry.dead) {
            entry.dead = true;
            entry.action->stop();
        }
    }
}

void ActionManager::pauseTarget(const Node* target) {
    for (Entry& entry : entries_)
        if (entry.target == target) entry.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    for (Entry& entry : entries_)
        if (entry.target == target) entry.paused = false;
}

// Paused actions count here and dead ones do not, whereas size() includes dead entries until
// update() erases them.
size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.target == target && !e.dead; });
}

void ActionManager::update(float dt) {
    // Only the actions present when the step begins take part in it.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        // Both references last for the whole step: it may remove this action or let go of its
        // node, yet isDone() and stop() still need live objects.
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target(entries_[i].target);
        action->step(dt);
        // entries_ may have grown (and moved) during the step.
        if (!entries_[i].dead && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

}  // namespace engine
