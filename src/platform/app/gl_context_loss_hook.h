#pragma once
// Does to a window run what a phone does to an app in the background: before the next frame is
// drawn the window's GL context is deleted, with every GPU object in it, and a new one made, on
// which the renderer and the UI pass make theirs again. Tests call it mid-run; the live ways a
// context is lost (SDL_RENDER_DEVICE_RESET, a context that cannot be made current on coming
// back) take the same road. Does nothing in a headless run.
namespace nf {

void loseGlContextBeforeNextFrame();
// Taken by the window, once a frame: true when a loss was asked for since the last call.
bool takeGlContextLossRequest();

} // namespace nf
