#pragma once

#include <string>

namespace engine {

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The game's one application object. The platform calls the hooks: the
// drawing-surface query, launch finished once, then background/foreground.
class Application {
public:
    static Application* getInstance() { return instance_; }

    Application();
    virtual ~Application();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Opens a link in the system browser (recorded only when headless).
    bool openURL(const std::string& url);

    static void setGLContextAttrs(const GLContextAttrs& attrs) { attrs_ = attrs; }
    static const GLContextAttrs& getGLContextAttrs() { return attrs_; }

private:
    static inline Application* instance_ = nullptr;
    static inline GLContextAttrs attrs_;
};

}  // namespace engine
