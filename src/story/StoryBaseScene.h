#pragma once

#include <initializer_list>
#include <string>

#include "data/ConstantsDeal.h"
#include "frame/BaseScene.h"

class LabelRPG;

namespace engine {
class LayerColor;
class Label;
class Sprite;
struct Color4B;
}  // namespace engine

// The stage every story screen plays on: background pictures, the four
// friends on a transparent character layer, the text window with its
// run-text label and blinking next marker, the SKIP control, the pictures,
// covers and animations of the scripts, and the step runner.
class StoryBaseScene : public BaseScene {
public:
    ~StoryBaseScene() override;
    // The stage's set-up: hides the footer banner, sets textAreaTop, then the
    // frame's own set-up. Concrete scenes run it first.
    bool init() override;

    // Text window and input.
    void prepareStory();
    void insertTextAreaGrd();
    void insertNobelLabel();
    void insertTriagnle();
    void startTriagnleFlash();
    void outputNobelText(std::string text, int highlightStart, int highlightCount);
    void findWhoIsTalk(std::string text);
    void deleteLabelText();

    // The four friends.
    void displaySakurako(bool lit);
    void displayNatsumi(bool lit);
    void displayMomoji(bool lit);
    void displayFubuki(bool lit);
    void displayAllChara(bool lit);
    void coverCharaLayer();
    void removeAllChara();
    void talkMomiji();

    // Skipping.
    void insertSkipLabel();
    void insertSkipButton();
    void pushSkipButton();

    // The step runner.
    int countUp();
    void touchByCode();
    void startNextScene(float delay);
    void touchByCodeFirst(float dt);
    void touchByCodeSecond(float dt);
    void endAnimation(engine::Node* node);
    void displayFadeout();

    // Backgrounds, pictures, covers and effects.
    void insertBgImageByEnum(ConstantsDeal::backgroundImageName name);
    void fadeInMemoOrder();
    void blackFadeInCatchMemo02();
    void fadeInAoiSmile();
    void fadeInMomijiMemo();
    void fadeInMemoCompare();
    void fadeInMomijiCry();
    void story04FadeInAoiSmaile();
    void fadeInDialy01();
    void fadeInDialy02();
    void removeCathcMemo01();
    void removeCathcMemo02();
    void removeCathcMemoOrder();
    void removeSisterRoom();
    void removeMomijiMemo();
    void removeMemoCompare();
    void removeSisterDown();
    void removeAllBlackLayer();
    void coverClearBlackLayer();
    void coverHalfBlackLayer();
    void coverAllBlackLayer();
    void coverOpeningClearLayer();
    void blackFadeInAllChara(float duration);
    void blackFadeInAllCharaAndRemoveMomijiMemo(float duration);
    void blackFadeInAllCharaAndRemoveMemoCompare(float duration);
    void openingNobelAnimation();
    void eraserOpeningText(float dt);
    void displayOpeningText(std::string text, int position);
    void fadeInCatchMemo00();

    int storyStep = 0;
    int stepCursor = 0;
    float textAreaTop = 0;
    engine::Node* sakurakoChara = nullptr;
    engine::Node* natsumiChara = nullptr;
    engine::Node* momijiChara = nullptr;
    engine::Node* fubukiChara = nullptr;
    engine::Node* charaLayer = nullptr;
    int storyNum = -1;
    engine::Node* clearBlackLayer = nullptr;
    engine::Node* dialy01Image = nullptr;
    engine::Node* dialy02Image = nullptr;
    engine::Node* triangleImage = nullptr;
    engine::Node* textAreaImage = nullptr;
    LabelRPG* nobelLabel = nullptr;
    std::string nobelText;
    bool isAnimating = false;
    bool isSkipped = false;
    engine::Node* openingLabel = nullptr;
    engine::Node* openingClearLayer = nullptr;
    bool isSecondTimer = false;
    engine::Node* allBlackLayer = nullptr;

protected:
    // Script helpers, so a chapter's touch handler reads as its step table:
    //     if (!passGate()) return true;
    //     if (isStep()) say(1);
    //     if (isStep()) { blackFadeInAllChara(1); }
    //     if (isStep()) say(6, 22, 16);
    //     endCheck();
    //     return true;
    // passGate(): false while an animation locks or (unless skipping) while a
    // line is still typing, which it then completes; otherwise advances
    // storyStep and resets stepCursor. isStep(): countUp() == storyStep.
    // say(step, start, count): outputNobelText with the chapter's line of that
    // step. endCheck(): displayFadeout() when the steps are over or on skip.
    bool passGate();
    bool isStep() { return countUp() == storyStep; }
    void say(int step, int highlightStart = 0, int highlightCount = 0);
    void endCheck();
    // The story file of this scene: "opening" for -1, "story00" ... "story04".
    std::string storyFile() const;
    // What the end check does: the chapters' fade to the memo board; the
    // opening goes to the board at once.
    virtual void endOfScript() { displayFadeout(); }
    // Moves to the memo board once (or, after the final chapter's first end,
    // to the ending voice screen); later calls (a second fade ending in the
    // same frame) change nothing.
    void leaveToBoard();
    static constexpr int kFinalChapter = 4;  // storyNum of Story04Scene
    // A chapter's set-up after its first picture: text window, skip
    // controls, music (preloading `preload`, starting "serious.mp3"), step 1.
    void startChapter(std::initializer_list<const char*> preload);
    // Takes a picture off the stage and forgets it; null is skipped.
    template <typename T>
    void removePicture(T*& picture) {
        if (!picture) return;
        picture->removeFromParent();
        picture = nullptr;
    }

    // Starts a locking animation: isAnimating set, the next marker hidden.
    void lockAnimation();
    void hideNextMarker();

private:
    enum class Speaker { Sakurako, Natsumi, Momiji, Fubuki };
    void highlight(Speaker speaker);
    // One friend's picture on the character layer; the reference is replaced.
    void displayChara(engine::Node*& slot, const char* file, float width, float x, float y);
    engine::LayerColor* newCover(const engine::Color4B& color, int z);
    // A picture across the full visible width, transparent, for a fade-in.
    engine::Sprite* newFullWidthPicture(const char* file, int z);
    bool isShortScreen() const;
    bool leaving = false;
    bool leadsToEnding = false;  // this end raised the unlock number to 5
};
