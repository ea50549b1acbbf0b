#pragma once
// Sending the app to the background: on a desktop the window is minimised; on Android the
// activity is moved to the back (built with NF_ANDROID). Either way the window system then says
// so, and the app answers as app_lifecycle.h says.

struct SDL_Window;

namespace nf {

// The window the app runs in (null: headless, where sending to the background does nothing).
void setAppWindow(SDL_Window* window);
void sendAppToBackground();

} // namespace nf
