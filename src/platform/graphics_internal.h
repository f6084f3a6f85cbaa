#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

// What the two halves of the drawing layer (graphics.cpp, graphics_text.cpp) share.
namespace platform {

// The next number of the counter that pictures and text layouts number their contents with.
uint64_t NextContentSerial();

// Keeps a cairo surface alive for a recorded draw call.
inline std::shared_ptr<cairo_surface_t> Keep(cairo_surface_t* surface)
{
    return std::shared_ptr<cairo_surface_t>(cairo_surface_reference(surface),
                                            cairo_surface_destroy);
}

}  // namespace platform
