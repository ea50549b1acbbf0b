#include "platform/app/background.h"

#include "platform/storage/write_behind.h"

#include <SDL.h>

#if defined(NF_ANDROID)
#include <jni.h>
#endif

namespace nf {
namespace {
SDL_Window* appWindow = nullptr;
}

void setAppWindow(SDL_Window* window) {
    appWindow = window;
}

void sendAppToBackground() {
    // An app in the background may be ended without notice: the stores go to disk first.
    waitForStoreWriter();
#if defined(NF_ANDROID)
    // Activity.moveTaskToBack(true): the task goes behind the launcher, as the home key does.
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env && activity) {
        jclass type = env->GetObjectClass(activity);
        jmethodID moveTaskToBack = env->GetMethodID(type, "moveTaskToBack", "(Z)Z");
        if (moveTaskToBack)
            env->CallBooleanMethod(activity, moveTaskToBack, JNI_TRUE);
        env->DeleteLocalRef(type);
        env->DeleteLocalRef(activity);
    }
#else
    if (appWindow)
        SDL_MinimizeWindow(appWindow);
#endif
}

} // namespace nf
