#pragma once

#include <memory>
#include <vector>

#include <SDL_render.h>

#include "Platform/Scene/DrawList.hpp"
#include "Platform/Sdl/Viewport.hpp"

namespace quenzy {

/// One frame of the game turned into plain SDL calls, ready to be drawn again and again by a loop that
/// knows nothing of the scene: the floor against which the game's own frames are measured.
class BareFrame {
public:
    /// Keeps the frame's pictures alive for as long as it lives.
    BareFrame(const DrawList& frame, const Viewport& viewport);

    void draw(SDL_Renderer& renderer) const;
    /// The pixels of the different pictures it shows, four bytes each.
    std::size_t pictureBytes() const;

private:
    struct Call {
        SDL_Rect clip;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{};
        SDL_Rect source{};
        SDL_FRect target{};
        /// For a turned picture, or a run of flat triangles.
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void addPicture(const DrawList::Item& item, const Viewport& viewport);
    void addTriangles(const DrawList::Item& item, std::span<const DrawList::Vertex> vertices,
                      const Viewport& viewport);

    std::vector<Call> calls_;
    std::vector<std::shared_ptr<const Texture>> pictures_;
};

}  // namespace quenzy
