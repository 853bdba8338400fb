/*
 * Carries a picture from file or surface to a renderer's texture, decoding and shrinking it on the
 * way. textureFor() drives this at each drawing: it takes the decoded pixels, may send them to a
 * worker to be shrunk, and uploads the result when the caller allows it. The pixels have one owner
 * at a time, either surface_ or the work in resize_. Pictures from a file drop their pixels once
 * uploaded and can be decoded again from path_, while those made from a surface keep them so that
 * later changes can be sent.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/render/FrameWork.h"
#include "engine/render/LoadFailure.h"
#include "engine/render/PictureCheck.h"
#include "engine/render/PictureFile.h"
#include "engine/render/SpareTextures.h"

namespace engine {

namespace {
// Never destroyed: textures held by other statics may die after it would.
std::set<Texture*>& liveTextures() {
    static auto* textures = new std::set<Texture*>();
    return *textures;
}
}  // namespace

bool& Texture::decodeAhead() {
    static bool on = false;
    return on;
}

bool& Texture::shrinkToDrawnSize() {
    static bool on = false;
    return on;
}

// Pictures stay usable: the next textureFor() uploads again from surface_, or decodes the file
// again where the pixels were freed.
void Texture::releaseRendererTextures() {
    SpareTextures::instance().clear();
    for (Texture* texture : liveTextures()) {
        if (texture->texture_) SDL_DestroyTexture(texture->texture_);
        texture->texture_ = nullptr;
        texture->owner_ = nullptr;
    }
}

size_t Texture::liveCount() { return liveTextures().size(); }

size_t Texture::liveBytes() {
    size_t bytes = 0;
    for (const Texture* texture : liveTextures()) bytes += texture->bytes();
    return bytes;
}

// Counts four bytes a pixel for each copy held. A 100 x 100 picture with its surface and a 50 x 50
// texture comes to 40,000 + 10,000 bytes.
size_t Texture::bytes() const {
    size_t bytes = 0;
    if (surface_) bytes += static_cast<size_t>(width_) * height_ * 4;
    if (texture_) bytes += static_cast<size_t>(uploadedWidth_) * uploadedHeight_ * 4;
    return bytes;
}

Texture* Texture::createFromFile(const std::string& path) {
    // The bytes are checked now, so a damaged file is refused while its
    // screen is built; the pixels are decoded later.
    FileRead file = readRegularFile(path, kMaxPictureFileBytes);
    const PictureCheck check = file.ok ? checkPicture(file.bytes) : PictureCheck{};
    if (!check.ok) {
        reportLoadFailure("cannot load picture " + path + ": " + (file.ok ? check.error : file.error));
        return nullptr;
    }
    auto* texture = new Texture();
    texture->path_ = path;
    // Until something is uploaded, the uploaded size stands at the full size.
    texture->width_ = texture->uploadedWidth_ = check.width;
    texture->height_ = texture->uploadedHeight_ = check.height;
    if (decodeAhead()) {
        // The worker's function shares the bytes, so they live until the decode is over, whatever
        // happens to this texture. Without decoding ahead they are dropped here and the file is
        // read again on first use.
        auto bytes = std::make_shared<std::string>(std::move(file.bytes));
        texture->decode_ = PictureDecode::start([bytes, path] { return decodePictureBytes(*bytes, path); });
    }
    liveTextures().insert(texture);
    texture->autorelease();
    return texture;
}

// Takes over the surface and frees it in the destructor. path_ stays empty, which keeps
// textureFor() from shrinking the picture or freeing its pixels after upload.
Texture* Texture::createFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    texture->surface_ = surface;
    texture->width_ = texture->uploadedWidth_ = surface->w;
    texture->height_ = texture->uploadedHeight_ = surface->h;
    liveTextures().insert(texture);
    texture->autorelease();
    return texture;
}

Texture::~Texture() {
    liveTextures().erase(this);
    SpareTextures::instance().giveBack(owner_, texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Waits for the worker if one was started, else decodes on the calling thread. failed_ makes a
// failure final, so it is reported once and not tried at every drawing.
void Texture::takeDecoded() {
    if (surface_ || failed_) return;
    DecodedPicture picture = decode_ ? decode_->take() : decodePicture(path_);
    decode_.reset();
    if (!picture.surface) {
        failed_ = true;
        reportLoadFailure(picture.error);
        return;
    }
    surface_ = picture.surface;
    opaque_ = picture.opaque;
}

bool Texture::load() {
    if (texture_) return true;
    takeDecoded();
    return surface_ != nullptr;
}

// The caller keeps ownership of `pixels`, which may be surface_ or a shrunk copy. If no texture
// can be made, the previous one stays in place.
void Texture::upload(SDL_Renderer* renderer, SDL_Surface* pixels) {
    const auto start = FrameClock::now();
    FrameWork& work = frameWork();
    SDL_Texture* made = SpareTextures::instance().take(renderer, pixels->format->format, pixels->w, pixels->h);
    if (made) {
        SDL_UpdateTexture(made, nullptr, pixels->pixels, pixels->pitch);
    } else {
        made = SDL_CreateTextureFromSurface(renderer, pixels);
        ++work.texturesMade;
    }
    if (pixels == surface_) changedX_ = changedY_ = changedRight_ = changedBottom_ = 0;  // sent whole
    ++work.uploads;
    work.uploadedPixels += static_cast<size_t>(pixels->w) * pixels->h;
    work.uploadSeconds += secondsSince(start);
    if (!made) return;
    SpareTextures::instance().giveBack(owner_, texture_);
    texture_ = made;
    owner_ = renderer;
    uploadedWidth_ = pixels->w;
    uploadedHeight_ = pixels->h;
    // A spare arrives with the modes its last picture left, so both are set again to agree with
    // sharp_.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    sharp_ = false;
}

// A surface passed as `full` belongs to the work from here on, so the caller must let go of it;
// with null the file is decoded again. Path and opacity are copied so that the work never touches
// this texture, which may be gone by then.
void Texture::startResize(SDL_Surface* full, int width, int height) {
    const std::string path = path_;
    const bool opaque = opaque_;
    resize_ = PictureDecode::start([full, path, width, height, opaque] {
        DecodedPicture picture;
        if (full) {
            picture.surface = full;
            picture.opaque = opaque;
        } else {
            picture = decodePicture(path);
        }
        // Shrinks only if both sides get smaller; otherwise, or if shrinking fails, the full
        // picture is the result.
        if (picture.surface && width < picture.surface->w && height < picture.surface->h) {
            SDL_Surface* shrunk = shrinkPicture(picture.surface, width, height);
            if (shrunk) {
                SDL_FreeSurface(picture.surface);
                picture.surface = shrunk;
            }
        }
        return picture;
    });
}

// Returns the texture to draw with now, or null if there is none yet. uploadDue_ tells the caller
// that an upload was held back only because of NoUpload, so a later call allowed to upload can
// finish the job.
SDL_Texture* Texture::textureFor(SDL_Renderer* renderer, Fetch fetch, int drawnWidth, int drawnHeight) {
    const bool wait = fetch == Fetch::Wait;
    const bool mayUpload = fetch != Fetch::NoUpload;
    const bool mine = texture_ && owner_ == renderer;
    const bool shrinking = shrinkToDrawnSize() && !path_.empty() && drawnWidth > 0 && drawnHeight > 0;
    uploadDue_ = false;
    // Drawn larger than the shrunk copy: make it again, drawing this one meanwhile.
    if (mine && shrinking && uploadedWidth_ < width_ &&
        (drawnWidth > uploadedWidth_ * 1.02 + 1 || drawnHeight > uploadedHeight_ * 1.02 + 1)) {
        // The margin keeps small size changes from starting new work: a copy 100 wide is remade
        // from a drawn width of 104, not at 103. The size is capped at the picture's own.
        if (!resize_) startResize(nullptr, std::min(drawnWidth, width_), std::min(drawnHeight, height_));
        if (wait || resize_->isDone()) {
            uploadDue_ = !mayUpload;
            // The finished work stays in resize_ for the call that may upload, and the smaller
            // copy is drawn until then.
            if (uploadDue_) return texture_;
            DecodedPicture picture = resize_->take();
            resize_.reset();
            if (picture.surface) {
                upload(renderer, picture.surface);
                SDL_FreeSurface(picture.surface);
            }
        }
        return texture_;
    }
    if (mine) {
        sendChanges();
        return texture_;
    }
    if (!wait && !isReady()) return nullptr;
    // Any texture still held here belongs to another renderer, so it goes back under that owner
    // before owner_ changes.
    SpareTextures::instance().giveBack(owner_, texture_);
    texture_ = nullptr;
    owner_ = renderer;
    // Worth shrinking: a tenth or more smaller each way.
    const bool shrink = shrinking && drawnWidth < width_ * 0.9 && drawnHeight < height_ * 0.9;
    if (shrink && !resize_) {
        takeDecoded();
        if (!surface_) return nullptr;
        startResize(surface_, drawnWidth, drawnHeight);
        // The worker owns the surface now; keeping the pointer would free it twice.
        surface_ = nullptr;
        if (!wait) return nullptr;
    }
    if (resize_) {
        if (!wait && !resize_->isDone()) return nullptr;
        uploadDue_ = !mayUpload;
        if (uploadDue_) return nullptr;
        DecodedPicture picture = resize_->take();
        resize_.reset();
        if (!picture.surface) {
            failed_ = true;
            reportLoadFailure(picture.error);
            return nullptr;
        }
        upload(renderer, picture.surface);
        SDL_FreeSurface(picture.surface);
        return texture_;
    }
    // A failed picture is never due, or it would be queued again in every frame. One not yet
    // decoded is due as well, and the call that uploads it decodes it first.
    uploadDue_ = !mayUpload && !failed_;
    if (uploadDue_) return nullptr;
    takeDecoded();
    if (!surface_) return nullptr;
    upload(renderer, surface_);
    // The file can be read again should another renderer need it.
    if (texture_ && !path_.empty()) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return texture_;
}

// Means that no work is running, not that there are pixels: it also holds for a failed picture or
// one whose decoding has not begun.
bool Texture::isReady() const { return (!decode_ || decode_->isDone()) && (!resize_ || resize_->isDone()); }

void Texture::setSharp(SDL_Renderer* renderer, bool sharp) {
    if (!texture_ || sharp == sharp_) return;
    // The setting applies at once, so quads queued with the old one go first.
    SDL_RenderFlush(renderer);
    SDL_SetTextureScaleMode(texture_, sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    sharp_ = sharp;
}

// Grows one rectangle around all changes since the last upload; equal left and right edges mean
// none. Changes at 0,0 and 50,20, each 10 x 10, give 0,0 to 60,30. Before the first upload nothing
// is noted, since that sends the whole surface.
void Texture::updated(const SDL_Rect& area) {
    if (!texture_ || !surface_ || area.w <= 0 || area.h <= 0) return;
    if (changedRight_ == changedX_) {
        changedX_ = area.x;
        changedY_ = area.y;
        changedRight_ = area.x + area.w;
        changedBottom_ = area.y + area.h;
        return;
    }
    changedX_ = std::min(changedX_, area.x);
    changedY_ = std::min(changedY_, area.y);
    changedRight_ = std::max(changedRight_, area.x + area.w);
    changedBottom_ = std::max(changedBottom_, area.y + area.h);
}

void Texture::sendChanges() {
    if (changedRight_ == changedX_) return;
    const SDL_Rect area{changedX_, changedY_, changedRight_ - changedX_, changedBottom_ - changedY_};
    changedX_ = changedY_ = changedRight_ = changedBottom_ = 0;
    if (!texture_ || !surface_) return;
    const auto start = FrameClock::now();
    // Points at the first changed pixel, at four bytes each: x = 3, y = 2 with a pitch of 400
    // starts at byte 812. Passing the surface's pitch lets SDL step over the rest of each row.
    const auto* pixels = static_cast<const Uint8*>(surface_->pixels) + area.y * surface_->pitch + area.x * 4;
    SDL_UpdateTexture(texture_, &area, pixels, surface_->pitch);
    FrameWork& work = frameWork();
    ++work.pageUpdates;
    work.pageUpdateSeconds += secondsSince(start);
}
}  // namespace engine
