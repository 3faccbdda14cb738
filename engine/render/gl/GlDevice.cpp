/*
 * Draws lists of quads with OpenGL ES and owns the GL textures and programs they need. A preloaded
 * texture goes from _waiting to _decoding, where a thread makes its pixels, and on to _textures
 * when load uploads it; one that a batch needs is started at once. drawToWindow draws first, then
 * uploads finished pictures and starts decoding more. The threads only run Texture::pixels; GL
 * calls need the context current on the calling thread. The maps use addresses as keys, so a
 * texture must be forgotten before it is gone.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/GlProgram.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <future>
#include <unordered_map>

namespace pipwall {

namespace {

/// A longer batch is sent in portions, so that the driver fills the pixels of one while it sets up the next.
constexpr std::size_t MAX_QUADS_PER_CALL = 1024;
/// Once a frame has uploaded this much, pictures that it does not show wait for the next.
constexpr int UPLOADED_PIXELS_A_FRAME = 500'000;
/// Pictures that are decoded before a frame shows them; each holds its pixels until it is uploaded.
constexpr std::size_t MAX_DECODED_AHEAD = 4;

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void clear(Pixel color)
{
    // glClear obeys the scissor, which the last batch may have left on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Leaves the new texture bound. Null pixels only reserve the storage, as a drawing target needs.
// OpenGL ES 2 asks for clamping where sizes are not powers of two.
GLuint createTexture(PixelSize size, const Pixel* pixels, bool mipmaps)
{
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Told the filter first, a driver makes room for the mipmaps at once, and need not move the picture for them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

void applyScissor(const std::optional<Rect>& scissor, Size area, const PixelRect& viewport)
{
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    // Edges are rounded, not widths, so neighbours meet: at 1.5 pixels a point, 0 to 1 covers 0 to
    // 2, and 1 to 2 covers 2 to 3.
    const auto column = [&](float x) { return static_cast<GLint>(std::lround(x * viewport.size.width / area.width)); };
    const auto row = [&](float y) { return static_cast<GLint>(std::lround(y * viewport.size.height / area.height)); };
    const GLint left = column(scissor->minX());
    const GLint bottom = row(scissor->minY());
    glScissor(viewport.x + left, viewport.y + bottom, std::max(0, column(scissor->maxX()) - left),
              std::max(0, row(scissor->maxY()) - bottom));
}

class GlDevice final : public GraphicsDevice {
public:
    GlDevice()
    {
        _indices.reserve(MAX_QUADS_PER_CALL * 6);
        for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad) {
            // The two triangles share corners 1 and 2; quad 1 gives 4 5 6 6 5 7. The largest
            // index, 1023 * 4 + 3 = 4095, fits an unsigned short.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                _indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }

    ~GlDevice() override
    {
        for (const auto& [texture, loaded] : _textures)
            glDeleteTextures(1, &loaded.id);
        for (const auto& [shader, program] : _programs)
            glDeleteProgram(program.id);
    }

    void preload(const Texture& texture) override
    {
        if (_textures.contains(&texture) || _decoding.contains(&texture))
            return; // the placeholder is asked for under many names
        _waiting.push_back(&texture);
        decodeAhead();
    }

    // Has to run while the texture is still whole, as a decoding thread works on it by pointer and
    // must end first.
    void forget(const Texture& texture) override
    {
        std::erase(_waiting, &texture);
        _decoding.erase(&texture); // which waits for the thread
        if (const auto entry = _textures.extract(&texture))
            glDeleteTextures(1, &entry.mapped().id);
    }

    void recoverFromLostContext() override
    {
        // The GL names died with the context, so they are dropped without deleting. What is in
        // _decoding is no GL object and stays.
        _textures.clear();
        _programs.clear();
    }

    void drawToWindow(const DrawList& list, const PixelRect& viewport) override
    {
        clear({0, 0, 0, 255});
        draw(list, viewport);
        // Comes after draw, so the pictures that the frame shows use up the upload budget first.
        uploadDecoded();
        decodeAhead();
        glFlush(); // an offscreen window has no swap that would start the work
    }

    Image drawToImage(const DrawList& list, PixelSize size, Pixel background) override
    {
        const GLuint target = createTexture(size, nullptr, /*mipmaps*/ false);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);

        clear(background);
        draw(list, {0, 0, size});
        Image image(size);
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
        // glReadPixels starts with the bottom row.
        image.flipRows();

        glDeleteFramebuffers(1, &framebuffer); // which binds the window again
        glDeleteTextures(1, &target);
        return image;
    }

private:
    struct LoadedTexture {
        GLuint id = 0;
        bool opaque = false;
    };

    struct Program {
        GLuint id = 0;
        GLint scale = -1;
    };

    // Without the extension, OpenGL ES 2 mipmaps only powers of two: 256 x 128 passes, 300 x 128
    // does not and is filtered linearly.
    static bool canMipmap(PixelSize size)
    {
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        return (extensions && std::strstr(extensions, "GL_OES_texture_npot")) ||
               (std::has_single_bit<unsigned>(size.width) && std::has_single_bit<unsigned>(size.height));
    }

    const LoadedTexture& load(const Texture& texture)
    {
        const auto [entry, isNew] = _textures.try_emplace(&texture);
        if (isNew) {
            const auto decoding = _decoding.extract(&texture);
            // Waits if the thread is not done yet; a texture that was never started is decoded
            // right here.
            const Image image = decoding ? decoding.mapped().get() : texture.pixels();
            // Pictures of the frame itself count too: one of 1000 x 600 passes the 500,000 limit,
            // and preloaded ones wait.
            _uploadedPixels += image.width() * image.height();
            const bool mipmaps = texture.filter() == Texture::Filter::Mipmaps && canMipmap(image.size());
            entry->second = {createTexture(image.size(), image.data(), mipmaps), image.isOpaque()};
        }
        return entry->second;
    }

    /// Does nothing unless the texture is waiting.
    void startDecoding(const Texture* texture)
    {
        // A texture may have been queued twice; erase takes out every copy, so it is decoded once.
        // The null of a batch without a texture is never in the queue.
        if (std::erase(_waiting, texture) > 0)
            _decoding[texture] = std::async(std::launch::async, &Texture::pixels, texture);
    }

    void decodeAhead()
    {
        // Each turn moves the front picture to _decoding, so the loop ends. Pictures that draw
        // starts may exceed the limit.
        while (!_waiting.empty() && _decoding.size() < MAX_DECODED_AHEAD)
            startDecoding(_waiting.front());
    }

    void uploadDecoded()
    {
        const auto isReady = [](const auto& entry) {
            return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        // Checked before an upload, so the last one may overshoot. As load takes the entry out of
        // _decoding, the search starts anew.
        while (_uploadedPixels < UPLOADED_PIXELS_A_FRAME) {
            const auto ready = std::ranges::find_if(_decoding, isReady);
            if (ready == _decoding.end())
                break;
            load(*ready->first);
        }
        _uploadedPixels = 0;
    }

    const Program& program(const Shader& shader)
    {
        // A shader that fails keeps a standard program under its own address, so it is not linked
        // and reported again each frame.
        const auto [entry, isNew] = _programs.try_emplace(&shader);
        if (isNew) {
            GLuint id = linkProgram(shader);
            if (id == 0) {
                reportMissing("shader", shader.key);
                id = linkProgram(ShaderCache::shared().standard());
            }
            entry->second = {id, glGetUniformLocation(id, "u_scale")};
        }
        return entry->second;
    }

    void draw(const DrawList& list, const PixelRect& viewport)
    {
        glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
        glDisable(GL_DITHER);
        // Expects colours already multiplied by alpha: half-transparent red is (0.5, 0, 0, 0.5).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const GLuint attribute : {Shader::POSITION, Shader::COLOR, Shader::TEX_COORD})
            glEnableVertexAttribArray(attribute);

        for (const Batch& batch : list.batches)
            startDecoding(batch.texture); // side by side, before the first is waited for

        // Batches take their quads from one array in order, so the pointer moves on by each
        // batch's count.
        const Quad* quads = list.quads.data();
        for (const Batch& batch : list.batches) {
            applyScissor(batch.scissor, list.area, viewport);
            applyMaterial(batch, list.area);
            // 2500 quads go as 1024, 1024 and 452; an empty batch draws nothing.
            for (std::size_t done = 0; done < batch.quadCount; done += MAX_QUADS_PER_CALL) {
                if (done > 0)
                    glFlush();
                drawQuads(quads + done, std::min(MAX_QUADS_PER_CALL, batch.quadCount - done));
            }
            quads += batch.quadCount;
        }
    }

    void applyMaterial(const Batch& batch, Size area)
    {
        // Blending is off only if both the batch and its texture, if it has one, are opaque.
        bool opaque = !batch.translucent;
        if (batch.texture) {
            const LoadedTexture& texture = load(*batch.texture);
            glBindTexture(GL_TEXTURE_2D, texture.id);
            opaque &= texture.opaque;
        }
        setEnabled(GL_BLEND, !opaque); // backgrounds are most of the pixels, and a software renderer feels each one

        const Program& used = program(*batch.shader);
        glUseProgram(used.id);
        glUniform2f(used.scale, 2 / area.width, 2 / area.height);
    }

    void drawQuads(const Quad* quads, std::size_t count)
    {
        // With no buffer object bound, GL reads the vertices straight from this memory during the
        // draw call. The pointers start at the portion's first quad, which lets every call use the
        // same indices from 0. Colour bytes are scaled to 0..1.
        const Vertex& first = quads->front();
        glVertexAttribPointer(Shader::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(Shader::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(Shader::TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, _indices.data());
    }

    std::vector<GLushort> _indices;
    std::unordered_map<const Texture*, LoadedTexture> _textures;
    std::vector<const Texture*> _waiting; // preloaded, oldest first
    std::unordered_map<const Texture*, std::future<Image>> _decoding;
    std::int64_t _uploadedPixels = 0; // in this frame
    std::unordered_map<const Shader*, Program> _programs;
};

} // namespace

std::unique_ptr<GraphicsDevice> makeGlDevice()
{
    return std::make_unique<GlDevice>();
}

} // namespace pipwall
