#pragma once
// A recording that cannot be read or written: the message names the file and, for a bad line,
// its number ("run.rec: line 7: unknown event \"jump\""). The app reports it and exits non-zero.
#include <stdexcept>
#include <string>

namespace nf {

class RecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace nf
