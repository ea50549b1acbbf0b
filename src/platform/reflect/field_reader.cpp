/*
 * Builds error messages that name their place and runs the queue of deferred work. Each queued
 * item keeps the object path and field it was queued under, and runLater() restores them first, so
 * fail() still names the right place.
 */
#include "platform/reflect/field_reader.h"

#include "platform/core/json_preview.h"

namespace nf {

void FieldReader::fail(const std::string& problem) const {
    std::string where = file_;
    if (!objectPath_.empty())
        where += ": object \"" + objectPath_ + "\"";
    if (!field_.empty())
        where += ": field \"" + field_ + "\"";
    throw SceneError(where + ": " + problem);
}

void FieldReader::later(std::function<void(FieldReader&)> work) {
    deferred_.push_back({objectPath_, field_, std::move(work)});
}

void FieldReader::runLater() {
    // Work may queue more work (a prefab placed by a reference): take turns until none is left.
    while (!deferred_.empty()) {
        // The batch is swapped out so that work calling later() cannot grow the vector being
        // walked.
        std::vector<Deferred> batch;
        batch.swap(deferred_);
        for (Deferred& d : batch) {
            setPlace(d.objectPath, d.field);
            d.work(*this);
        }
    }
    setPlace("", "");
}

GameObject* FieldReader::resolve(const std::string& reference) {
    return resolver_(reference);
}

void FieldReader::expect(bool ok, const char* what, const nlohmann::json& value) const {
    if (!ok)
        fail(std::string("expected ") + what + ", got " + jsonPreview(value));
}

} // namespace nf
