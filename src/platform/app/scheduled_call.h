#pragma once
// Calls of registered component methods at given frames, from the command line:
//   --call 120:thePlayer:Controllers.TakeDamage=150
// calls TakeDamage(150) on the Controllers of the object at path "thePlayer" just before frame
// 120 runs. Methods may take nothing, a float or an int (the number after "=", finite, and
// whole for an int).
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

// Throws CommandLineError with a clear message for a malformed text or a number that is not
// finite.
ScheduledCall parseScheduledCall(const std::string& text);
// What stops the call being made in the engine's scenes as they are now (no such component
// type, method, object, or component on it), in one line; empty when it can be made. The
// application asks before the first frame, so a call naming what is not there ends the run
// before it starts.
std::string scheduledCallProblem(Engine& engine, const ScheduledCall& call);
// Makes the call in the engine's scenes; false, with the problem on stderr after the program's
// name, when it cannot be made (its object was destroyed meanwhile, say).
bool runScheduledCall(Engine& engine, const ScheduledCall& call, std::string_view program);

} // namespace nf
