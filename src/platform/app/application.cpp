#include "platform/app/application.h"

#include "platform/app/app_lifecycle.h"
#include "platform/app/content.h"
#include "platform/app/exit_report.h"
#include "platform/app/front_end.h"
#include "platform/app/game_figures.h"
#include "platform/app/navmesh_bake.h"
#include "platform/app/platform_setup.h"
#include "platform/app/render_report.h"
#include "platform/app/sample_report.h"
#include "platform/app/scheduled_call.h"
#include "platform/app/tick_report.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_cache.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/settings.h"
#include "platform/storage/store_leftovers.h"
#include "platform/storage/write_behind.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#ifndef NF_INSTALL_DATA_DIR
#define NF_INSTALL_DATA_DIR ""
#endif
#ifndef NF_SOURCE_DIR
#define NF_SOURCE_DIR ""
#endif

namespace nf {
namespace {

// Headless runs step every frame by this much, so runs with the same seed and input repeat.
constexpr float kHeadlessFrameTime = 1.0f / 60.0f; // [Units: s]
// A real frame longer than this (a stall, a debugger) counts as this much game time.
constexpr float kLongestFrame = 0.1f; // [Units: s]

using Clock = std::chrono::steady_clock;

class MainLoop {
public:
    MainLoop(const AppDescription& app, const AppOptions& options, FrontEnd& front, Engine& engine)
        : app_(app), options_(options), front_(front), engine_(engine) {
        for (const std::string& text : options.calls)
            calls_.push_back(parseScheduledCall(text));
    }

    int run(const Content& content) {
        engine_.setSceneSource([&content](int index, Scene& scene) {
            if (index < 0 || index >= static_cast<int>(content.sceneFiles.size()))
                throw SceneError("there is no scene with build index " + std::to_string(index));
            loadSceneFile(scene, content.sceneFiles[static_cast<size_t>(index)]);
        });
        front_.attach(engine_);
        if (options_.stats) {
            front_.recordRendering(&rendering_);
            engine_.collectTimings(&timings_);
        }

        const auto loadStart = Clock::now();
        engine_.loadSceneNow(options_.scene);
        loadMs_ = std::chrono::duration<float, std::milli>(Clock::now() - loadStart).count();
        for (const ScheduledCall& call : calls_)
            if (const std::string problem = scheduledCallProblem(engine_, call); !problem.empty())
                throw CommandLineError(problem);

        // Recording steps by the same fixed frame time as a headless replay, so the replay of a
        // recorded game is that game exactly.
        const bool fixedStep = options_.headless || options_.fixedStep ||
                               !options_.timedemoFile.empty() || !options_.recordFile.empty();
        const long frameLimit = frameLimitFor(fixedStep);
        bool callFailed = false;
        long callsRunFor = -1; // the frame whose scheduled calls have run
        const auto runStart = Clock::now();
        auto last = Clock::now();
        long frames = 0;
        while (frameLimit < 0 || frames < frameLimit) {
            if (!fixedStep && options_.seconds &&
                std::chrono::duration<double>(Clock::now() - runStart).count() >= *options_.seconds)
                break;
            if (!front_.pumpEvents(frames) || engine_.quitRequested())
                break;
            // Once per frame, though a frame in the background is read again and again.
            if (callsRunFor != frames) {
                callsRunFor = frames;
                for (const ScheduledCall& call : calls_)
                    if (call.frame == frames && !runScheduledCall(engine_, call, app_.program))
                        callFailed = true;
            }
            for (InputEvent::Kind event : Input::takeAppEvents())
                answerAppEvent(engine_, event);
            if (engine_.quitRequested())
                break;
            if (Input::inBackground()) {
                // No ticks while in the background, and no catch-up on return. A played
                // recording's frames there pass untouched, so its later lines come in turn.
                if (front_.replaying())
                    ++frames;
                else
                    front_.waitWhileBackgrounded();
                last = Clock::now();
                continue;
            }
            const auto now = Clock::now();
            float dt = fixedStep ? kHeadlessFrameTime
                                 : std::min(kLongestFrame,
                                            std::chrono::duration<float>(now - last).count());
            last = now;
            engine_.frame(dt);
            sampleWhenDue(dt);
            front_.present(engine_);
            ++frames;
            // A recording made before recordings marked their end: a timedemo ends with its input.
            if (front_.inputFinished() && !options_.timedemoFile.empty())
                break;
            if (!fixedStep)
                front_.waitForNextFrame(Time::targetFrameRate());
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
        front_.endRecording(frames);

        int code = callFailed ? 1 : 0;
        if (!options_.screenshot.empty() && !front_.screenshot(options_.screenshot))
            code = 1;
        if (!options_.timedemoFile.empty())
            std::printf("timedemo: %ld frames in %.3f seconds: %.1f frames per second\n", frames,
                        seconds, seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
        front_.recordRendering(nullptr);
        // The game: line stays last, right after the digest.
        if (options_.stats)
            std::printf("%s%s%s%s", tickReport(loadMs_, timings_).c_str(),
                        renderReport(rendering_).c_str(), stateReport(engine_).c_str(),
                        gameFiguresReport(engine_).c_str());
        for (const std::string& name : options_.watch)
            std::printf("%s\n", positionReport(engine_, name).c_str());
        std::printf("%s", exitReports().c_str());
        front_.detach(engine_);
        return code;
    }

private:
    // Prints a sample line each --sample-every seconds of game time, counted over every frame
    // (scene loads and time scale 0 included), at most one per frame.
    void sampleWhenDue(float dt) {
        if (!options_.sampleEvery)
            return;
        played_ += dt;
        // Half a frame of slack: frame times summed in floats land a hair either side.
        if (played_ < nextSample_ - dt / 2)
            return;
        std::fputs(sampleReport(engine_, played_).c_str(), stdout);
        std::fflush(stdout); // whole lines as they come: a watcher reads them while the run goes on
        while (nextSample_ <= played_ + dt / 2)
            nextSample_ += *options_.sampleEvery;
    }

    // The frames to run: as --frames or --seconds say, else as long as the played recording;
    // -1: until the player quits.
    long frameLimitFor(bool fixedStep) const {
        if (options_.frames)
            return *options_.frames;
        if (options_.seconds)
            return fixedStep ? static_cast<long>(*options_.seconds / kHeadlessFrameTime + 0.5)
                             : -1; // windowed runs with --seconds stop on the wall clock
        return front_.recordingLength().value_or(-1);
    }

    const AppDescription& app_;
    const AppOptions& options_;
    FrontEnd& front_;
    Engine& engine_;
    TickTimings timings_;
    RenderRecord rendering_;
    std::vector<ScheduledCall> calls_;
    float loadMs_ = 0;
    double played_ = 0; // [Units: s] game time of the frames run so far
    double nextSample_ = options_.sampleEvery.value_or(0);
};

} // namespace

int runApplication(const AppDescription& app, const AppOptions& options,
                   const std::function<void()>& installServices) {
    try {
        int code = 0;
        {
            // First the engine: what follows is kept in its context, and what its last scene
            // saved on its way out is on disk once it is gone.
            Engine engine{platformSetup()};
            setDataFolderName(app.dataFolder);
            if (!options.dataDir.empty())
                setDataDirectory(options.dataDir);
            // Before any scene: a scene that never reads a store must not keep its leftover.
            removeStoreLeftovers(app.storeFiles);
            if (!app.settings.empty())
                warnOfUnknownSettings(app.settings);
            random().seed(options.seed);
            if (installServices)
                installServices();
            const Content content =
                findContent(options.contentDir, NF_INSTALL_DATA_DIR, NF_SOURCE_DIR);
            setPrefabDirectory(content.scenesDir / "prefabs");
            setBakedNavMeshDirectory(
                bakedNavMeshDirectoryFor(content.scenesDir.string(), NF_BAKED_NAVMESH_DIR));
            std::unique_ptr<FrontEnd> front = makeFrontEnd(app, options);
            MainLoop loop(app, options, *front, engine);
            code = loop.run(content);
        }
        return code;
    } catch (const CommandLineError& e) {
        // Found once the first scene is there: a --call naming what it does not hold.
        std::cerr << app.program << ": " << e.what() << "\n";
        return 2;
    } catch (const SceneError& e) {
        std::cerr << app.program << ": bad scene data: " << e.what() << "\n";
        return 1;
    } catch (const FrontEndError& e) {
        std::cerr << app.program << ": " << e.what() << "\n";
        return 1;
    } catch (const std::runtime_error& e) {
        std::cerr << app.program << ": " << e.what() << "\n";
        return 1;
    }
}

} // namespace nf
