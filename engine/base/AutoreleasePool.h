#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds references handed over during a frame and drops them all at the end
// of the frame, so an object removed inside a handler lives until then.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
