#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// The largest picture file read.
constexpr size_t kMaxPictureFileBytes = size_t(64) << 20;

// The pixel format pictures are decoded into (an SDL_PIXELFORMAT_*): the one
// the renderer takes as it is. ARGB8888, the software renderer's own, unless
// set otherwise before the first picture is decoded.
void setPicturePixelFormat(uint32_t format);
uint32_t picturePixelFormat();

// A picture file read in the pictures' pixel format.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // null when the file could not be decoded
    bool opaque = false;             // no pixel is see-through (a JPEG, say)
    std::string error;               // why not, "cannot load picture PATH: ..."
};

// Decodes a picture file's bytes, checked first (see PictureCheck.h) so that
// a damaged file never reaches the decoder. Safe on any thread: nothing is
// logged, the error is in the result.
DecodedPicture decodePictureBytes(const std::string& bytes, const std::string& path);
// Reads the file, then as above.
DecodedPicture decodePicture(const std::string& path);

// A new picture of width x height, each pixel the average of the ones it
// covers, weighted by how opaque they are (so see-through pixels lend no
// colour to the edges), in the picture's format when that is ARGB8888 or
// ABGR8888. For shrinking only; null when out of memory.
SDL_Surface* shrinkPicture(SDL_Surface* picture, int width, int height);

// A decode running on a worker thread. Whoever holds the last reference
// frees an unclaimed surface.
class PictureDecode {
public:
    // Starts decoding `path` on a worker.
    static std::shared_ptr<PictureDecode> start(const std::string& path);
    // Starts other work making a picture (decoding and shrinking, say).
    static std::shared_ptr<PictureDecode> start(std::function<DecodedPicture()> work);
    // Lets running decodes finish and stops the workers (before IMG_Quit).
    static void stopWorkers();

    bool isDone() const;
    // Waits for the result and hands it over (once; later calls get nothing).
    DecodedPicture take();

    ~PictureDecode();

private:
    struct State;
    explicit PictureDecode(std::function<DecodedPicture()> work);
    std::unique_ptr<State> state_;
    friend class DecodeWorkers;
};

}  // namespace engine
