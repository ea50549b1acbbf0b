#pragma once
// Settings: configuration values that are neither scene data nor player progress (the save
// file's library name, the ad service's game identifier, the connectivity probe address). They
// come from an optional "settings.json" in the data directory, a flat JSON object such as
//   {"save.libraryName": "MyLib, Version=1.0.0.0", "probe.address": "http://..."}
// and every read names the value to use when the key is absent.
//
// The file is read once per data directory. A file that is not a JSON object is reported with
// one error line and every read gives its default; a key holding the wrong kind of value is
// reported with a warning and gives the default.
#include <string>
#include <vector>

namespace nf {

std::string settingString(const std::string& key, const std::string& fallback);
// Any JSON number, converted to the nearest float.
float settingFloat(const std::string& key, float fallback);
// A JSON number above 0 (a time limit, where 0 or less would mean none), as settingFloat.
float settingPositiveFloat(const std::string& key, float fallback);
// A JSON integer in int range.
int settingInt(const std::string& key, int fallback);

// Says in one warning line each key of the settings file that is none of `known` (a typo, most
// likely: the program reads only the keys it knows), naming the known keys nearest to it.
void warnOfUnknownSettings(const std::vector<std::string>& known);

} // namespace nf
