#pragma once
// Calls of registered component methods at given frames, from the command line:
//   --call 120:thePlayer:Controllers.TakeDamage=150
// calls TakeDamage(150) on the Controllers of the object at path "thePlayer" just before frame
// 120 runs. Methods may take nothing, a float or an int (the number after "=").
#include <optional>
#include <string>
#include <string_view>

namespace nf {

class Engine;

struct ScheduledCall {
    long frame = 0;
    std::string objectPath;
    std::string type;
    std::string method;
    std::optional<float> argument;
};

// Throws CommandLineError with a clear message for a malformed text.
ScheduledCall parseScheduledCall(const std::string& text);
// Makes the call in the engine's scenes; a missing object, component or method is an error on
// stderr after the program's name, and the run goes on.
void runScheduledCall(Engine& engine, const ScheduledCall& call, std::string_view program);

} // namespace nf
