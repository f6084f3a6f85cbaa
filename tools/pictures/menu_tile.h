#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "paint.h"

// The game buttons of the day menu, "gfx\menu\game0<gid>a.png", b.png and c.png (gid 1 to 9).
// A game button is a rounded tile in the colour of the game's frame holding a little scene of
// the game, so that a child knows the game at a glance; the other screens show the same
// pictures smaller (the statistics at 60 x 54, the results at 75 x 75), so every scene is built
// from a few large shapes. Frame a is the game to play, frame b the same tile greyed and faded
// (played today or switched off), frame c the tile lifted and lit with a yellow glow under the
// pointer.
//
// The tile is drawn here and in menu_tile.cpp; each game's scene and its three rows live in
// that game's own file. These two files hold no table, so the tool counts them among its
// shared parts: a change to the tile draws every picture again, a change to one scene only the
// pictures of that game's file.
namespace pictures {

// The scene inside the tile's rim, in its own coordinates: 0 to kSceneWidth across, 0 to
// kSceneHeight down.
constexpr double kSceneWidth = 140;
constexpr double kSceneHeight = 130;

// A ridge of ground across the scene through the points, filled down to the bottom.
void SceneGround(cairo_t* cr, std::initializer_list<std::pair<double, double>> ridge,
                 const SShade& shade, double outline);

// One frame of a game button (c.param: 0 available, 1 not available, 2 under the pointer): the
// tile with its rim in the colour rim round the scene.
void GameTile(cairo_t* cr, const SCanvas& c, uint32_t rim, void (*scene)(cairo_t*));

// The three rows of game gid's button, each drawn by draw with its frame as c.param.
std::vector<SPicture> GameButtonFrames(int gid, DrawFn draw);

// The three rows of game gid's button: the tile in the colour Rim (the game's frame on its
// screen) round Scene.
template <uint32_t Rim, void (*Scene)(cairo_t*)>
std::vector<SPicture> GameButton(int gid)
{
    return GameButtonFrames(gid,
                            [](cairo_t* cr, const SCanvas& c) { GameTile(cr, c, Rim, Scene); });
}

}  // namespace pictures
