#pragma once
// The ammunition counter's text: bullets left, " / ", magazine size, e.g. "12 / 30".
#include <string>

std::string bulletCounterText(int bullets, int magazine);
