/*
 * Renders SVG text through librsvg onto a Cairo image surface and copies the pixels into a Bitmap.
 * Parsing comes first, then drawing, then the copy; a failure in either of the first two throws
 * with the source name and the library's message. The library objects belong to smart pointers, so
 * they are released on the throwing paths too.
 */
#include "SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace zarrow::content {

using platform::Bitmap;

Bitmap SvgRasterizer::render(const std::string& svg, int32_t width, int32_t height, const std::string& source) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        // The text is copied before g_error_free releases it.
        std::string message = error ? error->message : "unknown fault";
        if (error) {
            g_error_free(error);
        }
        throw std::runtime_error(source + ": cannot read SVG: " + message);
    }
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> owner(handle, g_object_unref);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Owners are destroyed in reverse order: the context first, then its surface, then the SVG
    // handle.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface, cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> crOwner(cr, cairo_destroy);

    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // error is still null here, as GLib requires, because a failed parse has already thrown.
    if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
        std::string message = error ? error->message : "unknown fault";
        if (error) {
            g_error_free(error);
        }
        throw std::runtime_error(source + ": cannot draw SVG: " + message);
    }
    // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied 0xAARRGGBB words; the bitmap packs R | G << 8 | B << 16 | A << 24, premultiplied.
    Bitmap out(width, height, 0);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int32_t y = 0; y < height; ++y) {
        // Rows are found by the stride in bytes, which may exceed width * 4.
        const uint32_t* in = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint32_t* row = out.row(y);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t p = in[x];
            // Only the channel order changes: 0x80400000 gives red 0x40 and alpha 0x80, still
            // premultiplied.
            row[x] = Bitmap::pack((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24);
        }
    }
    return out;
}

} // namespace zarrow::content
