#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

// A button with normal, pressed and (optional) disabled pictures and an
// optional caption. Touch handling is on and it swallows touches unless told
// otherwise. Without a disabled picture a disabled button is drawn greyed.
class Button : public Widget {
public:
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "") {
        return createWith<Button>(normal, pressed, disabled);
    }
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    void setTitleText(const std::string& text);
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    Label* getTitleLabel() const { return title_; }

    void draw(Renderer& renderer, const Transform& world, uint8_t opacity, const Color3B& color) override;

public:
    Button() = default;

private:
    void updateTitle();

    RefPtr<Texture> normal_;
    RefPtr<Texture> pressed_;
    RefPtr<Texture> disabled_;
    Label* title_ = nullptr;
    std::string titleText_;
    std::string titleFont_;
    float titleSize_ = 14;
    Color3B titleColor_ = Color3B::white();
};

}  // namespace engine
