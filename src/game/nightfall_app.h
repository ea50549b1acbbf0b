#pragma once
// Nightfall Strike as the platform runs it: its command, window title, data folder, scenes by
// build index and the tools for its two stores. The executable's main hands it in.
#include "platform/app/app_description.h"

const nf::AppDescription& nightfallApp();
