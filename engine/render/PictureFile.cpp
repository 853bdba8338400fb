/*
 * Decodes picture files into surfaces of one shared pixel format, shrinks surfaces, and runs
 * decodes on background threads. A decode request is queued, picked up by a worker, run outside
 * the locks, and its result stored in the request's state until someone takes it. The queue and
 * each request's state have separate mutexes, so polling one request does not wait on another's
 * decode. Surfaces are raw pointers with one owner at a time: the request until the result is
 * taken, the taker afterwards. The pixel format should be set before decoding starts, as pictures
 * already converted keep the format they got.
 */
#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/FileRead.h"
#include "engine/render/PictureCheck.h"

namespace engine {

namespace {
// Read by the decoding workers.
std::atomic<uint32_t>& pictureFormat() {
    // Atomic because it can be set on one thread while a worker reads it.
    static std::atomic<uint32_t> format{SDL_PIXELFORMAT_ARGB8888};
    return format;
}
}  // namespace

void setPicturePixelFormat(uint32_t format) { pictureFormat() = format; }

uint32_t picturePixelFormat() { return pictureFormat(); }

DecodedPicture decodePictureBytes(const std::string& bytes, const std::string& path) {
    DecodedPicture picture;
    // The structure check comes before SDL_image sees the bytes, so truncated or oversized
    // pictures do not reach the decoder.
    const PictureCheck check = checkPicture(bytes);
    if (!check.ok) {
        picture.error = "cannot load picture " + path + ": " + check.error;
        return picture;
    }
    // The stream reads straight from the caller's bytes, which must last until loading returns;
    // the final 1 makes the loader close the stream.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) {
        picture.error = "cannot load picture " + path + ": " + IMG_GetError();
        return picture;
    }
    // One pixel format for every picture: the renderer's own, so neither
    // drawing nor handing it to the renderer converts pixel by pixel.
    picture.opaque = !SDL_ISPIXELFORMAT_ALPHA(loaded->format->format) && !loaded->format->palette;
    // Opacity is read before this conversion because the new format may have an alpha channel even
    // when the file had none. A palette counts as not opaque, since its entries may be
    // transparent.
    picture.surface = SDL_ConvertSurfaceFormat(loaded, picturePixelFormat(), 0);
    SDL_FreeSurface(loaded);
    if (!picture.surface) picture.error = "cannot convert picture " + path + ": " + SDL_GetError();
    return picture;
}

DecodedPicture decodePicture(const std::string& path) {
    const FileRead file = readRegularFile(path, kMaxPictureFileBytes);
    if (!file.ok) {
        DecodedPicture picture;
        picture.error = "cannot load picture " + path + ": " + file.error;
        return picture;
    }
    return decodePictureBytes(file.bytes, path);
}

// Averages the source area under each new pixel, so it shrinks or keeps the size but refuses to
// enlarge. The caller owns the returned surface and still owns the one passed in.
SDL_Surface* shrinkPicture(SDL_Surface* picture, int width, int height) {
    if (!picture || width < 1 || height < 1 || width > picture->w || height > picture->h) return nullptr;
    // Both keep opacity in the top byte; the other three channels are
    // averaged alike whatever their order.
    const Uint32 format = picture->format->format;
    SDL_Surface* source = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888
                              ? picture
                              : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    // Takes the source's format, so the channels go back in the order they were read.
    SDL_Surface* out = source ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format) : nullptr;
    if (!out) {
        if (source && source != picture) SDL_FreeSurface(source);
        return nullptr;
    }
    // Which source pixels each new one covers along one axis, and how much of
    // each: weights in 1/256ths that add up to 256 per new pixel.
    struct Span {
        int first;
        std::vector<int> weights;
    };
    // Going from 5 pixels to 2, the step is 2.5. The first new pixel covers source pixels 0, 1 and
    // half of 2, giving weights 102, 102 and 51; the second starts at pixel 2 with 51, 102 and
    // 102.
    auto spans = [](int from, int to) {
        std::vector<Span> out(static_cast<size_t>(to));
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            const double begin = i * step, end = (i + 1) * step;
            Span& span = out[static_cast<size_t>(i)];
            span.first = static_cast<int>(begin);
            int given = 0;
            for (int s = span.first; s < from && s < end; ++s) {
                const double cover = std::min<double>(end, s + 1) - std::max<double>(begin, s);
                const int w = static_cast<int>(cover / step * 256 + 0.5);
                span.weights.push_back(w);
                given += w;
            }
            // Rounding can miss the total, as with 102 + 102 + 51 = 255, so the last weight takes
            // the difference and becomes 52. Without this, flat areas would change brightness
            // slightly.
            if (!span.weights.empty()) span.weights.back() += 256 - given;
        }
        return out;
    };
    const std::vector<Span> columns = spans(source->w, width);
    const std::vector<Span> rows = spans(source->h, height);
    // Row by row: the source rows a new row covers, summed down into
    // opacity-weighted channels, then across.
    std::vector<uint32_t> down(static_cast<size_t>(source->w) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(down.begin(), down.end(), 0);
        const Span& rowSpan = rows[static_cast<size_t>(y)];
        for (size_t k = 0; k < rowSpan.weights.size(); ++k) {
            // Rows are stepped by pitch, not width, because a surface may pad its rows.
            const auto* line = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(source->pixels) + static_cast<size_t>(rowSpan.first + k) * source->pitch);
            const uint32_t weight = static_cast<uint32_t>(rowSpan.weights[k]);
            for (int x = 0; x < source->w; ++x) {
                const uint32_t p = line[x];
                // Colour counts in proportion to opacity, so the hidden colour of transparent
                // pixels does not bleed into edges. A column's row weights add up to 256, so a
                // channel reaches about 256 * 255 * 255, or 16.6 million, which fits in 32 bits.
                const uint32_t wa = weight * (p >> 24);
                uint32_t* to = &down[static_cast<size_t>(x) * 4];
                to[0] += wa;
                to[1] += wa * ((p >> 16) & 0xFF);
                to[2] += wa * ((p >> 8) & 0xFF);
                to[3] += wa * (p & 0xFF);
            }
        }
        auto* out_line =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[static_cast<size_t>(x)];
            uint64_t sum[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < span.weights.size(); ++k) {
                const uint32_t* from = &down[(static_cast<size_t>(span.first) + k) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<uint64_t>(span.weights[k]) * from[c];
            }
            const uint64_t a = sum[0];  // opacity times 65536
            // Two weights of 256 multiply to 65536, and adding half of that rounds. An opaque red
            // pixel averaged equally with a transparent one gives 128 * 256 * 255 = 8355840, which
            // becomes opacity 128.
            uint32_t pixel = static_cast<uint32_t>(std::min<uint64_t>(255, (a + 32768) >> 16)) << 24;
            // Dividing by the summed opacity undoes the weighting, so that red stays 255 rather
            // than dropping to half. A fully transparent result stays 0 and avoids dividing by
            // zero.
            if (a > 0) {
                for (int c = 1; c < 4; ++c)
                    pixel |= static_cast<uint32_t>(std::min<uint64_t>(255, (sum[c] + a / 2) / a)) << (8 * (3 - c));
            }
            out_line[x] = pixel;
        }
    }
    // Frees the converted copy, if one was made, and not the caller's picture.
    if (source != picture) SDL_FreeSurface(source);
    return out;
}

// The mutex covers done, taken and result while the worker and callers share them. The work
// function is set before queueing and then used by the worker alone.
struct PictureDecode::State {
    std::function<DecodedPicture()> work;
    mutable std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool taken = false;
    DecodedPicture result;
};

// A few threads that decode in the order asked. Decodes are shared with
// their textures, so a texture that dies first leaves nothing dangling.
class DecodeWorkers {
public:
    static DecodeWorkers& instance() {
        static DecodeWorkers workers;
        return workers;
    }

    void add(std::shared_ptr<PictureDecode> decode) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Threads start with the first request, and start again if one arrives after a stop.
            if (threads_.empty()) {
                stopping_ = false;
                // This may be 0 when the number of cores is unknown, which gives one worker.
                const unsigned cores = std::thread::hardware_concurrency();
                // Two at most: each holds a whole decoded picture while it works.
                const unsigned count = cores > 2 ? 2 : 1;
                for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
            }
            queue_.push_back(std::move(decode));
        }
        wake_.notify_one();
    }

    // Lets the workers finish what is queued, then joins them. The lock is released before joining
    // because a worker needs it to see the flag and leave. The thread list is changed outside the
    // lock, so no other thread may be adding a request meanwhile.
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }

    ~DecodeWorkers() { stop(); }

private:
    // Serves the queue until it is told to stop. On Linux the nice value belongs to a thread, so
    // passing the thread id lowers this worker alone.
    void work() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
        // Below the threads drawing the frame: a GL drawing in software
        // (llvmpipe) spreads a frame over every core, and a core taken by a
        // decode held whole frames back. A worker still gets any idle core.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
        for (;;) {
            std::shared_ptr<PictureDecode> next;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                // An empty queue after the wait means stopping. Requests still queued are decoded
                // first, so a caller waiting for one is not left hanging.
                if (queue_.empty()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            PictureDecode::State& state = *next->state_;
            // Runs with neither lock held, so adding and polling go on during a slow decode.
            DecodedPicture picture = state.work();
            // Releases whatever the function captured now, not when the request dies.
            state.work = nullptr;
            {
                std::lock_guard<std::mutex> lock(state.mutex);
                state.result = picture;
                state.done = true;
            }
            // The worker's own reference keeps the state alive through this call, even if every
            // other holder has let go.
            state.finished.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PictureDecode>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

PictureDecode::PictureDecode(std::function<DecodedPicture()> work) : state_(new State) {
    state_->work = std::move(work);
}

// Frees a result nobody took. No lock is needed: the queue and the worker hold shared references,
// so by now neither can be using the state.
PictureDecode::~PictureDecode() {
    if (!state_->taken && state_->result.surface) SDL_FreeSurface(state_->result.surface);
}

std::shared_ptr<PictureDecode> PictureDecode::start(const std::string& path) {
    return start([path] { return decodePicture(path); });
}

std::shared_ptr<PictureDecode> PictureDecode::start(std::function<DecodedPicture()> work) {
    std::shared_ptr<PictureDecode> decode(new PictureDecode(std::move(work)));
    DecodeWorkers::instance().add(decode);
    return decode;
}

void PictureDecode::stopWorkers() { DecodeWorkers::instance().stop(); }

bool PictureDecode::isDone() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->done;
}

// Blocks until the worker has stored the result, including the time spent on requests queued
// ahead.
DecodedPicture PictureDecode::take() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->done; });
    // The surface pointer is handed out once; a second call gets an empty picture, so two callers
    // cannot both free it.
    if (state_->taken) return DecodedPicture();
    state_->taken = true;
    return state_->result;
}

}  // namespace engine
