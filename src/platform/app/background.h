#pragma once
// Sending the app to the background: on a desktop the window is minimised; on Android the
// activity is moved to the back (built with NF_ANDROID). While in the background no ticks run
// and no sound plays; the game goes on unchanged when it comes back.

struct SDL_Window;

namespace nf {

// The window the app runs in (null: headless, where sending to the background does nothing).
void setAppWindow(SDL_Window* window);
void sendAppToBackground();

} // namespace nf
