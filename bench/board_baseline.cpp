// The plain-SDL2 limit for one memo-board frame: the same textured quads and text that the board
// shows on a 1080x1920 frame, drawn straight with SDL's software renderer and nothing else.
// Usage: board_baseline [ASSET_DIR] [FRAMES] [window]   (synthetic textures when ASSET_DIR is "")
// With "window" it draws into a real window through SDL's accelerated renderer (run under Xvfb).
// Prints: median microseconds per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

static SDL_Texture* load(SDL_Renderer* r, const std::string& dir, const char* name, int w, int h, Uint32 rgba) {
    if (!dir.empty()) {
        std::string path = dir + "/" + name;
        if (SDL_Texture* t = IMG_LoadTexture(r, path.c_str())) return t;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, rgba);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : "";
    int frames = argc > 2 ? std::atoi(argv[2]) : 200;
    const int W = 1080, H = 1920;
    bool window = argc > 3 && std::string(argv[3]) == "window";
    SDL_Init(window ? SDL_INIT_VIDEO : 0);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    TTF_Init();
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Window* win = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        win = SDL_CreateWindow("baseline", 0, 0, W, H, 0);
        r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    } else {
        r = SDL_CreateSoftwareRenderer(screen);
    }
    SDL_Texture* bg = load(r, dir, "background_sister_room.jpg", 1280, 2272, 0x404060ff);
    SDL_Texture* memo = load(r, dir, "memo.png", 340, 340, 0xf0e0c0ff);
    SDL_Texture* mark = load(r, dir, "memo_finish_icon.png", 260, 260, 0xc03030c0);
    SDL_Texture* icon = load(r, dir, "history_btn.png", 144, 144, 0x303030ff);
    SDL_SetTextureBlendMode(memo, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(mark, SDL_BLENDMODE_BLEND);
    std::string font = dir.empty() ? "" : dir + "/../fonts/RiiTN_R.otf";  // ASSET_DIR is assets/images
    TTF_Font* f = TTF_OpenFont(font.c_str(), 96);
    if (!f) f = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 96);
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < 99; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, std::to_string(i + 1).c_str(), SDL_Color{92, 166, 207, 255});
        labels.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_FreeSurface(s);
    }
    const double px = W / 640.0;  // pixels per layout unit
    auto frame = [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, bg, nullptr, nullptr);
        for (int i = 0; i < 99; ++i) {
            double x = (i % 3 == 0 ? 40 : i % 3 == 1 ? 235 : 430), d = 160 + 195 * (i / 3);
            if (d * px > H) break;  // below the visible area
            SDL_Rect m{int(x * px), int(d * px), int(170 * px), int(170 * px)};
            SDL_RenderCopy(r, memo, nullptr, &m);
            int lw, lh;
            SDL_QueryTexture(labels[i], nullptr, nullptr, &lw, &lh);
            SDL_Rect l{int((x + 86) * px - lw * 0.7), int((d + 89) * px - lh * 0.7), int(lw * 1.4), int(lh * 1.4)};
            SDL_RenderCopy(r, labels[i], nullptr, &l);
            SDL_Rect k{int((x + 20) * px), int((d + 59) * px), int(130 * px), int(130 * px)};
            SDL_RenderCopy(r, mark, nullptr, &k);
        }
        SDL_Rect ic{int((640 - 50 - 72) * px), int(50 * px), int(72 * px), int(72 * px)};
        SDL_RenderCopy(r, icon, nullptr, &ic);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 20, 20, 20, 230);
        SDL_Rect banner{0, H - 150, W, 150};
        SDL_RenderFillRect(r, &banner);
        if (window)
            SDL_RenderPresent(r);
        else
            SDL_RenderFlush(r);
    };
    for (int i = 0; i < 10; ++i) frame();
    std::vector<double> us;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    std::printf("board baseline 1080x1920 %s: median %.0f us, min %.0f us\n", info.name, us[us.size() / 2], us.front());
    return 0;
}
