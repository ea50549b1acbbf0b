#pragma once
// What a field needs while a scene file is read: where it is (for messages), how to find the
// objects that references name, and a queue of work that waits until every object exists.
#include "platform/reflect/scene_error.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nf {

class GameObject;
class Scene;

class FieldReader {
public:
    // Finds an object by a reference text: a path from the scene roots ("HUD/Canvas/Fire"), in
    // a prefab a path from the prefab root ("." is the root), or "prefab:Name" for a template.
    using Resolver = std::function<GameObject*(const std::string& reference)>;

    FieldReader(std::string file, Resolver resolver)
        : file_(std::move(file)), resolver_(std::move(resolver)) {}

    // The place being read, for messages.
    void setPlace(std::string objectPath, std::string field) {
        objectPath_ = std::move(objectPath);
        field_ = std::move(field);
    }
    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }
    const std::string& fieldName() const { return field_; }

    [[noreturn]] void fail(const std::string& problem) const;

    // Runs `work` after every object of the file exists, at the same place for messages.
    void later(std::function<void(FieldReader&)> work);
    void runLater();

    GameObject* resolve(const std::string& reference);

    // Checks that `value` has the JSON type named, or fails with "expected <what>".
    void expect(bool ok, const char* what, const nlohmann::json& value) const;

private:
    struct Deferred {
        std::string objectPath;
        std::string field;
        std::function<void(FieldReader&)> work;
    };
    std::string file_;
    Resolver resolver_;
    std::string objectPath_;
    std::string field_;
    std::vector<Deferred> deferred_;
};

} // namespace nf
