/*
 * Gives SDL's objects owners and turns its null results into exceptions. A Handle is a unique_ptr
 * that names its destroying function in its type, and made() checks the result of a creating call
 * on its way into one.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "runtime/embedded.h"

namespace runtime::sdl {

template <auto Destroy>
struct Destroyer {
    template <typename Thing>
    void operator()(Thing* thing) const {
        Destroy(thing);
    }
};

/// Owns something that SDL made.
template <typename Thing, auto Destroy>
using Handle = std::unique_ptr<Thing, Destroyer<Destroy>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws, with SDL's own reason, when SDL could not make `thing`.
template <typename Thing>
Thing* made(Thing* thing, const char* what) {
    if (thing == nullptr) throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
    return thing;
}

// The stream reads the bytes where they lie, so they must outlive it.
inline SDL_RWops* stream_of(Bytes bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace runtime::sdl
