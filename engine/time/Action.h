#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. Actions run on the frame's action
// step; the first step after runAction() is at time 0.
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop() { target_ = nullptr; }
    Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action with a duration: update(t) receives progress from 0 to 1.
class ActionInterval : public Action {
public:
    float getDuration() const { return duration_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    virtual void update(float t) = 0;

protected:
    explicit ActionInterval(float duration) : duration_(duration) {}

private:
    float duration_;
    float elapsed_ = 0;
    bool firstTick_ = true;
    bool done_ = false;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

private:
    using ActionInterval::ActionInterval;
};

// Fades from the opacity at start to `to`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t to);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t to) : ActionInterval(duration), to_(to) {}

private:
    uint8_t from_ = 0;
    uint8_t to_;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    using FadeTo::FadeTo;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    using FadeTo::FadeTo;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    Color3B from_;
    Color3B to_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    Vec2 start_;
    Vec2 delta_;
};

// Calls a function once, instantly.
class CallFunc : public ActionInterval {
public:
    static CallFunc* create(std::function<void()> function);
    // The function receives the node the action runs on.
    static CallFunc* create(std::function<void(Node*)> function);
    void update(float t) override;

private:
    CallFunc() : ActionInterval(0) {}
    std::function<void(Node*)> function_;
    bool called_ = false;
};

// Runs actions one after the other; an action of no duration runs in the
// same step as the one before it ends.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<ActionInterval*> actions);
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return create(std::vector<ActionInterval*>{actions...});
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Sequence(float duration, std::vector<RefPtr<ActionInterval>> actions)
        : ActionInterval(duration), actions_(std::move(actions)) {}
    std::vector<RefPtr<ActionInterval>> actions_;
    size_t next_ = 0;  // first action not yet finished
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace engine
