#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/time/Action.h"

namespace engine {

class Node;

// Steps the running actions of every node, in the order they were started.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    size_t numberOfRunningActionsInTarget(const Node* target) const;
    size_t size() const { return entries_.size(); }

    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool paused;
        bool dead = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
