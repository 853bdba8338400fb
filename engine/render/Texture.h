#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class PictureDecode;

// A picture for drawing. A picture file is only measured when made: its
// pixels are decoded when first needed, or at once on a worker thread where
// decoding ahead is on (the window), and the decoded copy is dropped once the
// renderer holds it. Pictures made in memory keep their pixels.
//
// Where shrinking is on (the window), a picture file drawn smaller than its
// pixels is shrunk once, on a worker, to the size it is drawn at: the
// renderer then holds fewer pixels and draws them one for one. Drawn larger
// later, it is made again from the file at the new size.
class Texture : public Ref {
public:
    // Null (with a message) when the file is missing or is no picture.
    static Texture* createFromFile(const std::string& path);
    // Takes ownership of the surface, which stays editable (see updated()).
    static Texture* createFromSurface(SDL_Surface* surface);

    // Start decoding picture files on a worker as soon as they are made.
    static void setDecodeAhead(bool on) { decodeAhead() = on; }
    static void setShrinkToDrawnSize(bool on) { shrinkToDrawnSize() = on; }
    // Drops every GPU-side texture; call before destroying a renderer.
    static void releaseRendererTextures();
    // Pictures alive now, and the bytes their decoded and GPU-side copies take.
    static size_t liveCount();
    static size_t liveBytes();
    // The bytes its decoded and GPU-side copies take.
    size_t bytes() const;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // How textureFor() may come by the renderer's copy.
    enum class Fetch {
        Wait,      // decoding, shrinking and uploading now, waiting for workers
        IfReady,   // uploading once the pixels are ready; null before
        NoUpload,  // starting what is needed but uploading nothing; see uploadDue()
    };
    // The renderer's copy, made on first use. `drawnWidth` and `drawnHeight`
    // are the output pixels it covers (0: any size).
    SDL_Texture* textureFor(SDL_Renderer* renderer, Fetch fetch = Fetch::Wait, int drawnWidth = 0, int drawnHeight = 0);
    // The last textureFor() with NoUpload stopped short of an upload it could
    // have made at once: the pixels are ready.
    bool uploadDue() const { return uploadDue_; }
    // The size of the renderer's copy: the picture's, or smaller if shrunk.
    int uploadedWidth() const { return uploadedWidth_; }
    int uploadedHeight() const { return uploadedHeight_; }
    // Decodes now if not yet done; false when the file cannot be decoded.
    bool load();
    // Not waiting for a decode on a worker.
    bool isReady() const;
    // Nearest-pixel sampling (for pictures drawn pixel for pixel) or smooth.
    void setSharp(SDL_Renderer* renderer, bool sharp);
    // The pixels of a picture made in memory; call updated() after editing.
    // The changed area goes to the renderer when the picture is next drawn,
    // all changes at once: a renderer made to take pixels for a picture it
    // still has to draw from waits for that drawing first.
    SDL_Surface* surface() const { return surface_; }
    void updated(const SDL_Rect& area);
    // No pixel of it is see-through: drawn fully opaque it needs no blending.
    bool isOpaque() const { return opaque_; }

private:
    Texture() = default;
    ~Texture() override;
    static bool& decodeAhead();
    static bool& shrinkToDrawnSize();
    void takeDecoded();
    void upload(SDL_Renderer* renderer, SDL_Surface* pixels);
    void sendChanges();
    // Starts making the picture at width x height on a worker, from `full`
    // (taken over) or else from the file.
    void startResize(SDL_Surface* full, int width, int height);

    std::string path_;  // empty for pictures made in memory
    std::shared_ptr<PictureDecode> decode_;
    std::shared_ptr<PictureDecode> resize_;  // the picture at another size
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int uploadedWidth_ = 0;
    int uploadedHeight_ = 0;
    int changedX_ = 0, changedY_ = 0, changedRight_ = 0, changedBottom_ = 0;  // not yet sent; empty when equal
    bool opaque_ = false;
    bool failed_ = false;
    bool sharp_ = false;
    bool uploadDue_ = false;
};

}  // namespace engine
