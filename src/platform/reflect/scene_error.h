#pragma once
// Bad scene or prefab data: one message naming the file, the object path and the field.
#include <stdexcept>
#include <string>

namespace nf {

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nf
