#pragma once
// A fixture that runs the shipped game headless, as `nightfall --headless` would, in a data
// directory of its own, and reads what it printed.
#include "game/nightfall_app.h"
#include "platform/app/application.h"
#include "platform/core/math.h"
#include "platform/reflect/scene_loader.h"
#include "platform/storage/data_dir.h"
#include "platform/storage/write_behind.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nf::test {

inline const std::filesystem::path kScenes = std::filesystem::path(NF_SOURCE_DIR) / "scenes";

class ShippedRun : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir =
            std::filesystem::temp_directory_path() /
            ("nf-scenes-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        nf::setDataDirectory(dataDir);
        nf::setPrefabDirectory(kScenes / "prefabs");
    }
    // The stores are written behind: the writer may still be busy with this test's folder.
    void TearDown() override {
        nf::waitForStoreWriter();
        std::filesystem::remove_all(dataDir);
    }

    // Runs the game headless, returning what it printed.
    std::string run(std::vector<std::string> args) {
        args.push_back("--headless");
        return runInWindowUnlessHeadless(std::move(args));
    }

    // Runs the game as `args` say: in a window, with sound, unless they say --headless.
    std::string runInWindowUnlessHeadless(std::vector<std::string> args) {
        args.insert(args.end(), {"--content", NF_SOURCE_DIR, "--data-dir", dataDir.string()});
        ::testing::internal::CaptureStdout();
        exitCode = nf::runApplication(nightfallApp(), nf::parseCommandLine(args, nightfallApp()),
                                      installServices);
        return ::testing::internal::GetCapturedStdout();
    }

    // Writes a recording (the header and a 1280 x 720 surface come first) and returns its path.
    std::string recording(const std::string& name, const std::string& events) {
        const auto file = dataDir / name;
        std::ofstream(file) << "nightfall-input 1\n0 resize 1280 720\n" << events;
        return file.string();
    }

    // Where `--watch NAME` said the object ended up; none when it was not found (hidden).
    static std::optional<Vec3> watched(const std::string& output, const std::string& name) {
        const auto at = output.find(name + " at ");
        if (at == std::string::npos)
            return std::nullopt;
        Vec3 p{0};
        if (std::sscanf(output.c_str() + at + name.size() + 4, "%f %f %f", &p.x, &p.y, &p.z) != 3)
            return std::nullopt;
        return p;
    }

    std::filesystem::path dataDir;
    int exitCode = -1;
    // Services the run installs in its engine (the game's ad placements, as the program does);
    // none: the platform's ad service without placements, where no ad is ever ready.
    std::function<void()> installServices;
};

} // namespace nf::test
