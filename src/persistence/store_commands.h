#pragma once
// The command-line tools for the two stores, run by the app when its first argument is "save" or
// "prefs":
//   save show        the save record as one line of JSON (see player_record_json.h), or "none"
//   save write JSON  replaces the save record with the one given as that JSON object
//   prefs show       the preferences store as one JSON object
// "--data-dir DIR" may stand anywhere among the arguments and picks the data directory.
#include <ostream>
#include <string>
#include <vector>

// `args` are the command-line arguments after the program name. Returns the exit code: 0 done,
// 1 a store could not be read or written (an unreadable file is left as it is), 2 bad usage or
// bad input (nothing is written).
int runStoreCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
