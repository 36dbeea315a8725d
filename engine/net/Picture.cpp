// Pictures as plain RGBA pixels: decoding PNG/JPEG bytes and encoding PNG/JPEG.
#include "engine/net/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <mutex>

namespace kq {
namespace {

// Returns the mask of the formats that SDL_image managed to start. call_once makes a second thread
// wait until the mask is written, so no caller reads a premature 0.
int ImageFormats() {
    static int formats = 0;
    static std::once_flag once;
    std::call_once(once, [] { formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    return formats;
}

// An SDL stream that appends whatever is written to a byte vector.
struct GrowingBuffer {
    // Borrowed: the vector must outlive the stream that points at this struct.
    std::vector<std::uint8_t>* bytes;
    Sint64 position = 0;
};

Sint64 BufferSize(SDL_RWops* rw) {
    return Sint64(static_cast<GrowingBuffer*>(rw->hidden.unknown.data1)->bytes->size());
}

// The position may go past the end of the data; the next write then grows the vector and the gap
// is filled with zeros. A target before the start leaves the position alone and returns the -1 of
// SDL_SetError.
Sint64 BufferSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? buffer->position
                                          : Sint64(buffer->bytes->size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    buffer->position = base + offset;
    return buffer->position;
}

size_t BufferRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Overwrites from the current position and grows the vector just as far as needed: with 5 bytes
// stored and the position at 3, writing 4 bytes ends at 7, so two are replaced and two added. SDL
// expects the number of objects back, not of bytes.
size_t BufferWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* buffer = static_cast<GrowingBuffer*>(rw->hidden.unknown.data1);
    size_t length = size * count;
    size_t end = size_t(buffer->position) + length;
    if (buffer->bytes->size() < end) buffer->bytes->resize(end);
    std::memcpy(buffer->bytes->data() + buffer->position, data, length);
    buffer->position = Sint64(end);
    return count;
}

// Frees the SDL_RWops alone. The GrowingBuffer and its vector are locals of Encode, which still
// needs the bytes after the stream is closed.
int BufferClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

// Converts a decoded surface (freed here) to RGBA pixels; false with a reason for none.
bool TakePixels(SDL_Surface* decoded, RgbaImage& image, std::string& error);

// Shared by both encoders. It wraps the pixels in a surface, gives save a stream that fills the
// byte vector, and turns a failure into an empty vector. save must return 0 on success and must
// close the stream itself.
template <class Save>
std::vector<std::uint8_t> Encode(const RgbaImage& image, std::string* error, Save save) {
    std::vector<std::uint8_t> bytes;
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return std::vector<std::uint8_t>{};
    };
    // SDL gets a bare pointer and would read past the end of a short vector, so the count must
    // match exactly: a 2 x 3 image needs 24 bytes.
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4)
        return fail("the image has no pixels or the wrong number of them");
    // The row length given to SDL is width * 4 in an int and would overflow beyond this width.
    if (image.width > INT_MAX / 4) return fail("the image is too wide");
    ImageFormats();
    // The surface uses the image's own memory without a copy, so the image must stay alive and
    // unchanged until the surface is freed. Freeing it leaves the pixels in place. The const_cast
    // is there because SDL takes a non-const pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return fail(std::string("cannot wrap the pixels: ") + SDL_GetError());
    GrowingBuffer buffer{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return fail("out of memory");
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = BufferSize;
    rw->seek = BufferSeek;
    rw->read = BufferRead;
    rw->write = BufferWrite;
    rw->close = BufferClose;
    rw->hidden.unknown.data1 = &buffer;
    int result = save(surface, rw);  // closes rw
    SDL_FreeSurface(surface);
    if (result != 0 || bytes.empty()) return fail(std::string("cannot encode: ") + IMG_GetError());
    return bytes;
}

}  // namespace

bool DecodeImage(std::string_view bytes, RgbaImage& image, std::string& error) {
    // Cleared before any check, so a failed call leaves an empty image and not the previous
    // picture.
    image = {};
    if (bytes.empty()) {
        error = "no picture data";
        return false;
    }
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > size_t(INT_MAX)) {
        error = "picture data too large";
        return false;
    }
    int formats = ImageFormats();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        error = std::string("cannot read the picture data: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* decoded = nullptr;
    // The format is judged by the leading bytes. Both tests put the stream back where it was, so
    // the next test or the loader starts at the beginning.
    if (IMG_isPNG(rw)) {
        // A format whose support did not start gives a null surface, which TakePixels reports as
        // an undecodable picture.
        decoded = (formats & IMG_INIT_PNG) ? IMG_LoadPNG_RW(rw) : nullptr;
    } else if (IMG_isJPG(rw)) {
        decoded = (formats & IMG_INIT_JPG) ? IMG_LoadJPG_RW(rw) : nullptr;
    } else {
        SDL_RWclose(rw);
        error = "not a PNG or JPEG picture";
        return false;
    }
    // These loaders leave the stream open, so it is closed here whether or not decoding worked.
    // The surface owns its pixels and does not depend on it.
    SDL_RWclose(rw);
    return TakePixels(decoded, image, error);
}

bool RasteriseSvg(std::string_view svg, int width, int height, RgbaImage& image,
                  std::string& error) {
    image = {};
    if (svg.empty() || svg.size() > size_t(INT_MAX) || width <= 0 || height <= 0) {
        error = "no drawing, or no size to draw it at";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) {
        error = std::string("cannot read the drawing: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return TakePixels(drawn, image, error);
}

namespace {

bool TakePixels(SDL_Surface* decoded, RgbaImage& image, std::string& error) {
    if (!decoded) {
        error = std::string("undecodable picture: ") + IMG_GetError();
        return false;
    }
    // RGBA32 names the byte order R, G, B, A in memory on little- and big-endian machines alike,
    // which is the layout RgbaImage promises.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(rgba);
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(size_t(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface may pad its rows: at width 3 a row holds 12 bytes of
    // pixels, while pitch, the distance to the next row, can be larger.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels.data() + size_t(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbaImage& image, int quality, std::string* error) {
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    return Encode(image, error, [quality](SDL_Surface* surface, SDL_RWops* rw) {
        // The 1 tells SDL_image to close the stream, which runs BufferClose; Encode therefore must
        // not close it again.
        return IMG_SaveJPG_RW(surface, rw, 1, quality);
    });
}

std::vector<std::uint8_t> EncodePng(const RgbaImage& image, std::string* error) {
    return Encode(image, error, [](SDL_Surface* surface, SDL_RWops* rw) {
        return IMG_SavePNG_RW(surface, rw, 1);
    });
}

}  // namespace kq
